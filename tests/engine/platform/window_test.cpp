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
#include <functional>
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
      // Placed as what it becomes: the smallest window.
      {{.width = 64, .height = 64}, "480x270+560+295"},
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

// A window resized past the usable area comes back into it where it stands, no larger than fits.
TEST(WindowTest, AWindowResizedPastTheScreenIsKeptWithinIt) {
  struct Case {
    ScreenArea window;
    WindowFrame frame;
    ScreenArea kept;
  };
  const ScreenArea usable{0, 32, 1600, 868};
  const Case cases[] = {
      // Within it, frame and all: left as it is.
      {{100, 60, 800, 600}, {26, 1, 1, 1}, {100, 60, 800, 600}},
      // Taller than the room, and its bottom below the screen.
      {{300, 100, 700, 1100}, {26, 1, 1, 1}, {300, 58, 700, 841}},
      // Wider than the screen, its title bar above it.
      {{-50, 10, 1800, 500}, {26, 1, 1, 1}, {1, 58, 1598, 500}},
      // Past the right-hand edge only.
      {{1200, 200, 600, 400}, {26, 1, 1, 1}, {999, 200, 600, 400}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(KeepWithin(each.window, usable, each.frame), each.kept)
        << each.window.width << "x" << each.window.height << " at " << each.window.x << ", "
        << each.window.y;
  }
}

// A real window manager of its own on that display, which frames every window with a title bar.
class WindowManager {
 public:
  explicit WindowManager(const BareDisplay& display) : display_(display.Name()) {
    const char* argv[] = {"openbox", "--sm-disable", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed =
        posix_spawnp(&pid_, "openbox", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) pid_ = 0;
  }
  ~WindowManager() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }

  // Once it looks after the screen; false when it has not begun to in ten seconds.
  bool AwaitStart() const {
    const std::string command = fmt::format(
        "DISPLAY={} xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'id #'", display_);
    for (int wait = 0; pid_ > 0 && wait < 1000; ++wait) {
      if (std::system(command.c_str()) == 0) return true;
      ::usleep(10'000);
    }
    return false;
  }

  // The part of the screen that the window with this title takes, its frame and all.
  ScreenArea Framed(const std::string& title) const {
    const auto read = [](const std::string& command) {
      std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
      std::string text;
      char buffer[512];
      while (output && std::fgets(buffer, sizeof buffer, output.get())) text += buffer;
      return text;
    };
    const std::string info = read(fmt::format("DISPLAY={} xwininfo -name '{}'", display_, title));
    const std::string extents =
        read(fmt::format("DISPLAY={} xprop -name '{}' _NET_FRAME_EXTENTS", display_, title));
    const auto number = [](const std::string& text, const std::string& pattern) {
      std::smatch found;
      return std::regex_search(text, found, std::regex(pattern)) ? std::stoi(found[1]) : -9999;
    };
    std::smatch frame;
    if (!std::regex_search(extents, frame,
                           std::regex("= ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)"))) {
      return {};
    }
    const int left = std::stoi(frame[1]), right = std::stoi(frame[2]);
    const int top = std::stoi(frame[3]), bottom = std::stoi(frame[4]);
    return {number(info, "Absolute upper-left X: +(-?[0-9]+)") - left,
            number(info, "Absolute upper-left Y: +(-?[0-9]+)") - top,
            number(info, "Width: ([0-9]+)") + left + right,
            number(info, "Height: ([0-9]+)") + top + bottom};
  }

 private:
  std::string display_;
  pid_t pid_ = 0;
};

// Framed by a window manager, the window shrinks into the screen with its frame and title bar, and
// comes back into it after a resize that took it past the screen.
TEST(WindowTest, AFramedWindowFitsTheScreenFrameAndAll) {
  if (!Installed("Xvfb") || !Installed("openbox") || !Installed("xwininfo") ||
      !Installed("xprop") || !Installed("xdotool")) {
    GTEST_SKIP() << "no Xvfb, openbox, xwininfo, xprop or xdotool here";
  }
  const BareDisplay display("1600x900");
  ASSERT_FALSE(display.Name().empty());
  UseDisplay(display);
  const WindowManager manager(display);
  ASSERT_TRUE(manager.AwaitStart());

  World world;
  Window window({.width = 720, .height = 1280});
  const auto onScreen = [](const ScreenArea& framed) {
    return framed.x >= 0 && framed.y >= 0 && framed.x + framed.width <= 1600 &&
           framed.y + framed.height == 900;
  };
  // Runs frames until the window, frame and all, is as wanted, for five seconds at most; then a few
  // more, for the game to measure it.
  const auto settle = [&](const std::function<bool(const ScreenArea&)>& wanted) {
    ScreenArea framed;
    for (int frame = 0; frame < 330 && !wanted(framed); ++frame) {
      window.ReadEvents();
      ::usleep(15'000);
      if (frame % 10 == 9) framed = manager.Framed("Dunholt");
    }
    for (int frame = 0; frame < 5; ++frame) window.ReadEvents();
    return framed;
  };

  const ScreenArea opened = settle(onScreen);
  EXPECT_TRUE(onScreen(opened)) << opened.width << "x" << opened.height << "+" << opened.x << "+"
                                << opened.y << ", frame and all";
  // In its shape, within a pixel.
  EXPECT_NEAR(1.0 * Screen::Width() / Screen::Height(), 720.0 / 1280, 0.003);

  const std::string resize = fmt::format(
      "DISPLAY={0} xdotool windowsize $(DISPLAY={0} xdotool search --name '^Dunholt$') 1000 1100",
      display.Name());
  ASSERT_EQ(std::system(resize.c_str()), 0);
  const ScreenArea resized =
      settle([&](const ScreenArea& framed) { return onScreen(framed) && Screen::Width() == 1000; });
  EXPECT_TRUE(onScreen(resized)) << resized.width << "x" << resized.height << "+" << resized.x
                                 << "+" << resized.y << ", frame and all, resized";
  EXPECT_EQ(Screen::Width(), 1000);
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
