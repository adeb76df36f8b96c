// The game's window: a GLES 3 context, and the source of touches, mouse and keys.
#pragma once

#include <memory>
#include <utility>

#include "engine/platform/screen.h"

struct SDL_Window;
union SDL_Event;

namespace dunholt {

struct WindowOptions {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool fullScreen = false;
};

// A part of the screen in pixels, from its top left.
struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// How far the window manager's frame, with its title bar, reaches out from each side of a window.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Where a window of the asked size goes, its frame and all, within the usable part of a screen: as
// large as asked where that fits, else as large as fits in the same shape; centred there.
ScreenArea PlaceWindow(int width, int height, const ScreenArea& usable,
                       const WindowFrame& frame = {});
// Where a window that has been resized goes so that it lies, frame and all, within the usable part
// of a screen: where it is, if it does; else no larger than fits, moved no further than it must.
ScreenArea KeepWithin(const ScreenArea& window, const ScreenArea& usable, const WindowFrame& frame);

// What the system last said about the window.
struct WindowState {
  bool focused = true;
  bool inBackground = false;
  // The player has pressed the window's close button since the last TakeCloseRequest.
  bool closeRequested = false;
  // The system ends the game (an interrupt or a termination signal): no time to ask.
  bool closed = false;
};

class Window {
 public:
  // Throws one line that says what the machine lacks.
  explicit Window(const WindowOptions& options);
  ~Window();

  // Hands what has happened to InputFeed and Screen. In the background it waits for an event.
  const WindowState& ReadEvents();
  void Present();
  bool TakeCloseRequest() { return std::exchange(state_.closeRequested, false); }
  // Back from the task bar and in front, for a question that the player must see.
  void ComeForward();

 private:
  struct Library {
    Library();
    ~Library();
  };

  void Dispatch(const SDL_Event& event);
  void DispatchWindow(const SDL_Event& event);
  void DispatchPointer(const SDL_Event& event);
  // Once the window manager has put its frame round the window, the window shrinks into the
  // screen with it; and so it does whenever a resize has taken it past the screen's usable part.
  void FitFrame();
  void MeasureScreen();
  void FollowTyping();
  Vec2 MouseToPixels(int x, int y) const;

  Library library_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  WindowState state_;
  int swapInterval_ = -1;
  // The size that was asked for, at least the smallest that the window takes.
  int askedWidth_ = 0, askedHeight_ = 0;
  // The window manager has framed the window, and the window has been fitted to it.
  bool framed_ = false;
  // Since the last ReadEvents: the system has moved, resized or shown the window.
  bool placeChanged_ = false;
  bool resized_ = false;
};

}  // namespace dunholt
