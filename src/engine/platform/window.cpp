#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/file_chooser.h"

namespace dunholt {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

// SDL makes an interrupt and a termination the player's quit, which saves; the hang-up of a closed
// terminal ended the game unsaved. It is passed on as a termination, unless it was meant to be
// ignored, as under nohup.
void QuitOnHangUp() {
  struct sigaction hangUp {};
  if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || hangUp.sa_handler == SIG_IGN) return;
  hangUp.sa_handler = [](int) { std::raise(SIGTERM); };
  sigemptyset(&hangUp.sa_mask);
  hangUp.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &hangUp, nullptr);
}

Key KeyOf(SDL_Scancode code) {
  static const std::map<SDL_Scancode, Key> kKeys = {
      {SDL_SCANCODE_W, Key::W},
      {SDL_SCANCODE_A, Key::A},
      {SDL_SCANCODE_S, Key::S},
      {SDL_SCANCODE_D, Key::D},
      {SDL_SCANCODE_E, Key::E},
      {SDL_SCANCODE_UP, Key::Up},
      {SDL_SCANCODE_DOWN, Key::Down},
      {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_RIGHT, Key::Right},
      {SDL_SCANCODE_SPACE, Key::Space},
      {SDL_SCANCODE_RETURN, Key::Enter},
      {SDL_SCANCODE_KP_ENTER, Key::Enter},
      {SDL_SCANCODE_ESCAPE, Key::Escape},
      {SDL_SCANCODE_AC_BACK, Key::Escape},
      {SDL_SCANCODE_BACKSPACE, Key::Backspace},
  };
  const auto found = kKeys.find(code);
  return found == kKeys.end() ? Key::Other : found->second;
}

// What a keypad on the screen takes. Without a text field to type into the system gives no text,
// and these keys type all the same.
std::optional<char> KeypadCharacter(const SDL_Keysym& key) {
  if (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return std::nullopt;
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return static_cast<char>(key.sym);
  if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9)
    return static_cast<char>('1' + key.sym - SDLK_KP_1);
  if (key.sym == SDLK_KP_0) return '0';
  if (key.sym == SDLK_PERIOD || key.sym == SDLK_KP_PERIOD) return '.';
  return std::nullopt;
}

Vec2 FingerToPixels(const SDL_TouchFingerEvent& finger) {
  return Vec2(finger.x, 1 - finger.y) * Screen::Size();
}

// Left to itself, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER overrides this.
const char* VideoDrivers() { return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM"; }

// The window takes no less than its smallest size: asked for less, it opened placed as if it had
// that size, off the middle of the screen.
WindowOptions AtLeastTheSmallest(WindowOptions options) {
  options.width = std::max(options.width, kSmallestWidth);
  options.height = std::max(options.height, kSmallestHeight);
  return options;
}

// The usable part of a screen: without the panels and docks of the desktop.
std::optional<ScreenArea> UsableArea(int display = 0) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) != 0 || usable.w <= 0 ||
      usable.h <= 0) {
    return std::nullopt;
  }
  return ScreenArea{usable.x, usable.y, usable.w, usable.h};
}

SDL_Window* Open(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  // A window asked to be larger than the screen opened partly off it, its title bar out of reach.
  if (const std::optional<ScreenArea> usable = UsableArea(); usable && !options.fullScreen) {
    const ScreenArea area = PlaceWindow(options.width, options.height, *usable);
    place = {area.x, area.y, area.width, area.height};
  }
  // Without a window manager nobody answers the request for the whole screen, and the window
  // would keep the size it was opened with: so it is opened the size of the screen.
  if (options.fullScreen && SDL_GetDisplayBounds(0, &place) != 0) {
    place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  }
  return SDL_CreateWindow(Application::kName.data(), place.x, place.y, place.w, place.h, flags);
}

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

ScreenArea PlaceWindow(int width, int height, const ScreenArea& usable, const WindowFrame& frame) {
  const int roomX = std::max(usable.width - frame.left - frame.right, 1);
  const int roomY = std::max(usable.height - frame.top - frame.bottom, 1);
  const double scale = std::min({1.0, 1.0 * roomX / width, 1.0 * roomY / height});
  const int fittedX = std::clamp(static_cast<int>(std::lround(width * scale)), 1, roomX);
  const int fittedY = std::clamp(static_cast<int>(std::lround(height * scale)), 1, roomY);
  return {usable.x + frame.left + (roomX - fittedX) / 2,
          usable.y + frame.top + (roomY - fittedY) / 2, fittedX, fittedY};
}

ScreenArea KeepWithin(const ScreenArea& window, const ScreenArea& usable,
                      const WindowFrame& frame) {
  const int roomX = std::max(usable.width - frame.left - frame.right, 1);
  const int roomY = std::max(usable.height - frame.top - frame.bottom, 1);
  const int width = std::clamp(window.width, 1, roomX);
  const int height = std::clamp(window.height, 1, roomY);
  const int left = usable.x + frame.left, top = usable.y + frame.top;
  return {std::clamp(window.x, left, left + roomX - width),
          std::clamp(window.y, top, top + roomY - height), width, height};
}

Window::Library::Library() {
  // The mouse and the fingers each arrive once, as what they are.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The game runs without vertical sync; the desktop's compositor keeps it from tearing.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The program is linked with the EGL family of drivers.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers());
  // The close button is the player's request, which the game may answer with a question; SDL would
  // make it the same as a termination signal.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const std::string why = SDL_GetError();
    SDL_Quit();
    Fail(
        "There is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY leads to "
        "one: {})",
        why);
  }
  QuitOnHangUp();
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(const WindowOptions& options)
    : window_(Open(AtLeastTheSmallest(options)), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!context_) Fail("This display does not offer OpenGL ES 3.0 ({})", SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  const WindowOptions asked = AtLeastTheSmallest(options);
  askedWidth_ = asked.width;
  askedHeight_ = asked.height;
  Application::SetLinkOpener(OpenInBrowser);
  FileChooser::Use(FileChooser::AskDesktop);
  MeasureScreen();
}

Window::~Window() = default;

const WindowState& Window::ReadEvents() {
  FollowTyping();
  if (state_.inBackground) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
  if (std::exchange(placeChanged_, false)) FitFrame();
  MeasureScreen();
  return state_;
}

void Window::Present() {
  const int wanted = Screen::VerticalSync() ? 1 : 0;
  if (std::exchange(swapInterval_, wanted) != wanted) SDL_GL_SetSwapInterval(wanted);
  SDL_GL_SwapWindow(window_.get());
}

void Window::ComeForward() {
  SDL_RestoreWindow(window_.get());
  SDL_RaiseWindow(window_.get());
}

void Window::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      state_.closed = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      state_.inBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
      break;
    case SDL_WINDOWEVENT:
      DispatchWindow(event);
      break;
    case SDL_KEYDOWN:
      if (const Key key = KeyOf(event.key.keysym.scancode);
          !event.key.repeat || key == Key::Backspace) {
        InputFeed::PressKey(key);
      }
      if (const auto typed = KeypadCharacter(event.key.keysym); typed && !SDL_IsTextInputActive()) {
        InputFeed::Type(std::string(1, *typed));
      }
      break;
    case SDL_KEYUP:
      InputFeed::ReleaseKey(KeyOf(event.key.keysym.scancode));
      break;
    case SDL_TEXTINPUT:
      InputFeed::Type(event.text.text);
      break;
    default:
      DispatchPointer(event);
  }
}

void Window::DispatchWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      state_.focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      state_.inBackground = true;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      state_.closeRequested = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      state_.inBackground = false;
      placeChanged_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      resized_ = true;
      placeChanged_ = true;
      break;
    case SDL_WINDOWEVENT_MOVED:
      placeChanged_ = true;
      break;
  }
}

void Window::DispatchPointer(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      InputFeed::Press(InputFeed::kMouse, MouseToPixels(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      InputFeed::Move(InputFeed::kMouse, MouseToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) InputFeed::Release(InputFeed::kMouse);
      break;
    case SDL_MOUSEWHEEL:
      InputFeed::TurnWheel(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      InputFeed::Press(event.tfinger.fingerId, FingerToPixels(event.tfinger));
      break;
    case SDL_FINGERMOTION:
      InputFeed::Move(event.tfinger.fingerId, FingerToPixels(event.tfinger));
      break;
    case SDL_FINGERUP:
      InputFeed::Release(event.tfinger.fingerId);
      break;
  }
}

// The window manager frames the window only once it is shown: fitted when it was made, the window
// kept a size that put its bottom, with the joystick and the hand button, below the screen.
void Window::FitFrame() {
  const bool resized = std::exchange(resized_, false);
  const Uint32 flags = SDL_GetWindowFlags(window_.get());
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom,
                               &frame.right) != 0) {
    return;
  }
  const bool hasFrame = frame.top || frame.left || frame.bottom || frame.right;
  const bool firstFrame = hasFrame && !framed_;
  framed_ = framed_ || hasFrame;
  if (!firstFrame && !resized) return;
  const std::optional<ScreenArea> usable = UsableArea(SDL_GetWindowDisplayIndex(window_.get()));
  if (!usable) return;
  ScreenArea now;
  SDL_GetWindowPosition(window_.get(), &now.x, &now.y);
  SDL_GetWindowSize(window_.get(), &now.width, &now.height);
  // A window resized past the screen by hand stayed so, its title bar or its controls out of reach.
  const ScreenArea fitted = firstFrame ? PlaceWindow(askedWidth_, askedHeight_, *usable, frame)
                                       : KeepWithin(now, *usable, frame);
  if (fitted == now) return;
  SDL_SetWindowSize(window_.get(), fitted.width, fitted.height);
  SDL_SetWindowPosition(window_.get(), fitted.x, fitted.y);
}

// On a dense display the window is measured in points and its picture in more pixels.
void Window::MeasureScreen() {
  int width = 0, height = 0, points = 0;
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  SDL_GetWindowSize(window_.get(), &points, nullptr);
  Guarded(
      [&] { Screen::Resize(width, height, Screen::kDefaultDpi * width / std::max(points, 1)); });
}

// This also raises and lowers an on-screen keyboard.
void Window::FollowTyping() {
  const bool active = SDL_IsTextInputActive();
  if (Input::IsTyping() && !active) SDL_StartTextInput();
  if (!Input::IsTyping() && active) SDL_StopTextInput();
}

Vec2 Window::MouseToPixels(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return Vec2((x + 0.5f) / width, 1 - (y + 0.5f) / height) * Screen::Size();
}

}  // namespace dunholt
