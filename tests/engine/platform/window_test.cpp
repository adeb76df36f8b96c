#include "engine/platform/window.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/world.h"

extern char** environ;

namespace dunholt {
namespace {

bool Installed(const char* program) {
  return std::system(fmt::format("command -v {} >/dev/null 2>&1", program).c_str()) == 0;
}

// Whether a client can connect to the server of that display.
bool TakesClients(int display) {
  sockaddr_un address{.sun_family = AF_UNIX};
  std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%d", display);
  const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool taken =
      ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(client);
  return taken;
}

// A display of its own, with no window manager: nobody answers a window's requests but the server.
// Servers that chose their own numbers at the same time now and then told one that another had,
// or none that worked, so each test picks its numbers by its process and waits for the server.
class BareDisplay {
 public:
  explicit BareDisplay(std::string size) {
    const std::string screen = size + "x24";
    const int first = kFirstDisplay + ::getpid() % kDisplays;
    for (int display = first; display < first + kTries && name_.empty(); ++display) {
      if (TakesClients(display)) continue;
      const std::string number = fmt::format(":{}", display);
      // Without -noreset the server forgets what was set on its root whenever its last client
      // has gone.
      const char* argv[] = {"Xvfb",      number.c_str(), "-screen",  "0",    screen.c_str(),
                            "-nolisten", "tcp",          "-noreset", nullptr};
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
      const int failed =
          posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
      posix_spawn_file_actions_destroy(&actions);
      if (failed) return;
      if (AwaitServer(display)) name_ = number;
    }
  }
  ~BareDisplay() { Stop(); }

  const std::string& Name() const { return name_; }

  // Where the server has the window with this title, as "WxH+X+Y".
  std::string Geometry(const std::string& title) const {
    const std::string command = fmt::format("DISPLAY={} xwininfo -root -tree", name_);
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    const std::regex line("\"" + title + "\".*\\)  ([0-9]+x[0-9]+\\+-?[0-9]+\\+-?[0-9]+)");
    char buffer[512];
    while (output && std::fgets(buffer, sizeof buffer, output.get())) {
      if (std::cmatch found; std::regex_search(buffer, found, line)) return found[1];
    }
    return "none";
  }

 private:
  static constexpr int kFirstDisplay = 100;
  static constexpr int kDisplays = 800;
  static constexpr int kTries = 5;

  // True once it takes clients; false when it has ended instead, or is stopped for being slow.
  bool AwaitServer(int display) {
    for (int wait = 0; wait < 1000; ++wait) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        return false;
      }
      if (TakesClients(display)) return true;
      ::usleep(10'000);
    }
    Stop();
    return false;
  }

  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  pid_t pid_ = 0;
  std::string name_;
};

void UseDisplay(const BareDisplay& display) {
  setenv("DISPLAY", display.Name().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

// These run on a machine that has a virtual X server, and are skipped on one that has none.

TEST(WindowTest, FullScreenFillsAScreenThatNoWindowManagerLooksAfter) {
  if (!Installed("Xvfb") || !Installed("xwininfo")) GTEST_SKIP() << "no Xvfb or xwininfo here";
  const BareDisplay display("1600x900");
  ASSERT_FALSE(display.Name().empty());
  UseDisplay(display);

  World world;
  Window window({.fullScreen = true});
  for (int frame = 0; frame < 10; ++frame) {
    window.ReadEvents();
    window.Present();
  }
  EXPECT_EQ(display.Geometry("Dunholt"), "1600x900+0+0");
  EXPECT_EQ(Screen::Size(), Vec2(1600, 900));
}

// The usable part of the screen is what the desktop's panels leave, as a window manager tells it.
void LeaveUsable(const BareDisplay& display, const ScreenArea& usable) {
  const std::string command =
      fmt::format("DISPLAY={} xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA '{}, {}, {}, {}'",
                  display.Name(), usable.x, usable.y, usable.width, usable.height);
  ASSERT_EQ(std::system(command.c_str()), 0);
}

// Opened partly off the screen, a large window had its title bar and the HUD out of reach.
TEST(WindowTest, AWindowOpensWithinTheUsablePartOfTheScreen) {
  if (!Installed("Xvfb") || !Installed("xwininfo") || !Installed("xprop")) {
    GTEST_SKIP() << "no Xvfb, xwininfo or xprop here";
  }
  const BareDisplay display("1600x900");
  ASSERT_FALSE(display.Name().empty());
  UseDisplay(display);
  // A panel 40 pixels high along the bottom.
  LeaveUsable(display, {0, 0, 1600, 860});

  struct Case {
    WindowOptions asked;
    const char* geometry;
  };
  const Case cases[] = {
      {{.width = 2520, .height = 1080}, "1600x686+0+87"},
      {{.width = 1280, .height = 720}, "1280x720+160+70"},
  };
  for (const Case& each : cases) {
    World world;
    Window window(each.asked);
    for (int frame = 0; frame < 10; ++frame) window.ReadEvents();
    EXPECT_EQ(display.Geometry("Dunholt"), each.geometry) << each.asked.width;
  }
}

// The window manager's frame and title bar count too.
TEST(WindowTest, AWindowIsPlacedWithItsFrameWithinTheUsableArea) {
  struct Case {
    int width, height;
    ScreenArea usable;
    WindowFrame frame;
    ScreenArea placed;
  };
  const Case cases[] = {
      // Below a panel along the top.
      {2520, 1080, {0, 32, 1600, 868}, {30, 2, 2, 2}, {2, 138, 1596, 684}},
      // On a second screen, to the right of the first; the title bar takes some of its height.
      {1280, 720, {1600, 0, 1280, 720}, {30, 0, 0, 0}, {1626, 30, 1227, 690}},
  };
  for (const Case& each : cases) {
    const ScreenArea placed = PlaceWindow(each.width, each.height, each.usable, each.frame);
    EXPECT_EQ(placed, each.placed)
        << each.width << "x" << each.height << " in " << each.usable.width << "x"
        << each.usable.height << " at " << each.usable.x;
  }
}

// With no text field to type into, the system gives no text: what a keypad takes is typed all the
// same, the digits of both rows and the point, and nothing else.
TEST(WindowTest, TheKeysOfAKeypadTypeWithoutATextField) {
  if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "no Xvfb or xdotool here";
  const BareDisplay display("640x360");
  ASSERT_FALSE(display.Name().empty());
  UseDisplay(display);

  World world;
  Window window({.fullScreen = true});
  const auto run = [&](int frames) {
    std::string typed;
    for (int frame = 0; frame < frames; ++frame) {
      window.ReadEvents();
      world.Step(1 / 60.f);
      typed += Input::TypedText();
    }
    return typed;
  };
  run(10);
  const std::string keys =
      fmt::format("DISPLAY={} xdotool key 4 KP_2 w period KP_0 KP_Decimal", display.Name());
  ASSERT_EQ(std::system(keys.c_str()), 0);
  EXPECT_EQ(run(30), "42.0.");
}

// What a window manager sends when its close button is pressed: WM_DELETE_WINDOW to the window.
constexpr const char* kPressCloseButton = R"(
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("rest", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = ClientMessage(type=33, window=window, format=32)
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
)";

// The close button is the player's request, which the game may answer with a question; a
// termination signal ends the game at once.
TEST(WindowTest, TheCloseButtonAsksToCloseAndATerminationSignalCloses) {
  if (!Installed("Xvfb") || !Installed("xdotool") || !Installed("python3")) {
    GTEST_SKIP() << "no Xvfb, xdotool or python3 here";
  }
  const BareDisplay display("640x360");
  ASSERT_FALSE(display.Name().empty());
  UseDisplay(display);

  World world;
  Window window({});
  const auto run = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) window.ReadEvents();
  };
  run(10);
  const std::string press =
      fmt::format("DISPLAY={0} python3 -c '{1}' $(DISPLAY={0} xdotool search --name '^Dunholt$')",
                  display.Name(), kPressCloseButton);
  ASSERT_EQ(std::system(press.c_str()), 0);
  run(30);
  EXPECT_TRUE(window.TakeCloseRequest());
  EXPECT_FALSE(window.TakeCloseRequest()) << "a request is taken once";
  EXPECT_FALSE(window.ReadEvents().closed);

  ::raise(SIGTERM);
  EXPECT_TRUE(window.ReadEvents().closed);
}

}  // namespace
}  // namespace dunholt
