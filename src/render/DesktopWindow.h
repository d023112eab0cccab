#pragma once
// A desktop window (SDL2) that shows the frames as the renderer draws them and plays the
// phone's part: the mouse is the finger (press, drag and release through the toolkit's
// pointer, so a press and release in place is a click), the keyboard types into the selected
// text input (Backspace, Delete, Return to submit), and closing the window (or Escape) asks
// the application to quit, as the platform's back and quit would.

#include <memory>
#include <string>

#include "engine/Math.h"

namespace render {

class DesktopWindow {
 public:
  // Opens a window of width x height pixels; null with the reason when there is no display
  // to open it on (no X server or Wayland compositor, or SDL cannot reach it).
  static std::unique_ptr<DesktopWindow> Open(int width, int height, const std::string& title, std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Handles the window's pending events; false once it was closed.
  bool HandleEvents();
  // Draws the world's current frame and shows it.
  void Present();
  bool Closed() const { return mClosed; }

  // The window pixel (from its top-left corner) over a screen point, and back.
  engine::Vector2 WindowPointOf(engine::Vector2 screen) const;
  engine::Vector2 ScreenPointOf(int windowX, int windowY) const;
  // Queues a left-button press and release at a window pixel, as the mouse sends them;
  // HandleEvents delivers them (tests and scripted runs).
  void PushClick(int windowX, int windowY);
  // What the window shows now: the colour at a window pixel of the last frame presented.
  struct Shown {
    int r = 0, g = 0, b = 0;
  };
  Shown ShownAt(int windowX, int windowY) const;

 private:
  struct State;
  explicit DesktopWindow(std::unique_ptr<State> state);
  std::unique_ptr<State> mState;
  bool mClosed = false;
};

}  // namespace render
