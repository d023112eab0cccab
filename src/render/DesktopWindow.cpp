/*
 * Runs the game's frames and input through an SDL window. Open checks for a display, starts SDL
 * video and creates the window, and the destructor undoes those steps in reverse. A main loop is
 * expected to call HandleEvents, which turns SDL events into pointer and text input calls, and
 * Present, which draws into a memory picture and copies it to the window. Mouse positions are
 * converted between window pixels, counted from the top, and screen points, counted from the
 * bottom.
 */
#include "render/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "render/FrameRenderer.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"

namespace render {

// Keeps the SDL types out of the header. The picture is made by the first Present, and buttonDown
// pairs each pointer press with one release.
struct DesktopWindow::State {
  SDL_Window* window = nullptr;
  std::unique_ptr<Picture> picture;
  bool buttonDown = false;
};

namespace {

// A variable that is set but empty counts as missing. This only reads the environment; whether the
// display answers is found out by SDL_InitSubSystem.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

}  // namespace

DesktopWindow::DesktopWindow(std::unique_ptr<State> state) : mState(std::move(state)) {}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(int width, int height, const std::string& title,
                                                   std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "the window needs a positive size";
    return nullptr;
  }
  if (!HasDisplay()) {
    error = "there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
    return nullptr;
  }
  // The frames are drawn in memory and copied to the window: no GPU context (and no shader
  // cache of the driver's below HOME) is wanted for that.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot reach the display: ") + SDL_GetError();
    return nullptr;
  }
  auto state = std::make_unique<State>();
  state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                   SDL_WINDOW_SHOWN);
  if (!state->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    // No DesktopWindow exists yet whose destructor would do this, so the video start is undone by
    // hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL sends SDL_TEXTINPUT events only while text input is on; typing into a UIInput depends on
  // it.
  SDL_StartTextInput();
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(state)));
}

DesktopWindow::~DesktopWindow() {
  // Ends a press still in progress, so the pointer is not left held after its window is gone.
  if (mState->buttonDown) widgets::UIPointer::Release();
  SDL_StopTextInput();
  SDL_DestroyWindow(mState->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Maps the centre of a window pixel to a screen point and flips y. With a 200x100 window on a
// 400x200 screen, pixel (10, 20) gives x = 10.5 * 2 = 21 and y = (80 - 0.5) * 2 = 159.
// WindowPointOf turns that into (10.5, 20.5), which truncates to the same pixel.
engine::Vector2 DesktopWindow::ScreenPointOf(int windowX, int windowY) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(mState->window, &w, &h);
  const float sx = engine::Camera::ScreenWidth() / static_cast<float>(std::max(1, w));
  const float sy = engine::Camera::ScreenHeight() / static_cast<float>(std::max(1, h));
  return {(static_cast<float>(windowX) + 0.5f) * sx, (static_cast<float>(h - windowY) - 0.5f) * sy};
}

engine::Vector2 DesktopWindow::WindowPointOf(engine::Vector2 screen) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(mState->window, &w, &h);
  const float sx = static_cast<float>(w) / engine::Camera::ScreenWidth();
  const float sy = static_cast<float>(h) / engine::Camera::ScreenHeight();
  return {screen.x * sx, static_cast<float>(h) - screen.y * sy};
}

bool DesktopWindow::HandleEvents() {
  SDL_Event e;
  const Uint32 id = SDL_GetWindowID(mState->window);
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        mClosed = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID == id && e.window.event == SDL_WINDOWEVENT_CLOSE) mClosed = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !mState->buttonDown) {
          mState->buttonDown = true;
          widgets::UIPointer::Press(ScreenPointOf(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (mState->buttonDown) widgets::UIPointer::Move(ScreenPointOf(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mState->buttonDown) {
          mState->buttonDown = false;
          // Moves to the release position first, as the button may come up somewhere no motion
          // event reported.
          widgets::UIPointer::Move(ScreenPointOf(e.button.x, e.button.y));
          widgets::UIPointer::Release();
        }
        break;
      case SDL_TEXTINPUT:
        // Characters come from here and not from SDL_KEYDOWN, so keyboard layout and composed
        // input are already applied; the key case handles only editing keys.
        if (widgets::UIInput* input = widgets::UIInput::GetSelected()) input->Insert(e.text.text);
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_ESCAPE) {
          mClosed = true;
          break;
        }
        widgets::UIInput* input = widgets::UIInput::GetSelected();
        if (!input) break;
        if (key == SDLK_BACKSPACE)
          input->DeleteBackward();
        else if (key == SDLK_DELETE)
          input->DeleteForward();
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
          input->Submit();
        break;
      }
      default:
        break;
    }
  }
  // Closing does not cut the loop short: the remaining events are still delivered. mClosed is not
  // reset, so later calls also return false.
  if (mClosed) engine::Application::Quit();
  return !mClosed;
}

void DesktopWindow::Present() {
  // Fetched for each frame, because SDL invalidates the window surface when the window is resized;
  // the picture is remade to match its size.
  SDL_Surface* target = SDL_GetWindowSurface(mState->window);
  if (!target) return;
  if (!mState->picture || mState->picture->Width() != target->w || mState->picture->Height() != target->h)
    mState->picture = std::make_unique<Picture>(target->w, target->h);
  DrawFrame(*mState->picture);
  // Wraps the picture's memory without copying it. The picture must outlive this surface, and
  // SDL_FreeSurface leaves the pixels alone.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(mState->picture->Data(), mState->picture->Width(),
                                                          mState->picture->Height(), 32,
                                                          mState->picture->StrideBytes(), SDL_PIXELFORMAT_ARGB8888);
  if (!frame) return;
  // A surface with an alpha channel blends by default; without this, translucent pixels would mix
  // with the previous frame.
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(frame, nullptr, target, nullptr);
  SDL_FreeSurface(frame);
  SDL_UpdateWindowSurface(mState->window);
}

void DesktopWindow::PushClick(int windowX, int windowY) {
  const Uint32 id = SDL_GetWindowID(mState->window);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = id;
  e.motion.x = windowX;
  e.motion.y = windowY;
  SDL_PushEvent(&e);
  // The press must be queued before the release, or HandleEvents would ignore the release and
  // leave the button held.
  for (Uint32 type : {static_cast<Uint32>(SDL_MOUSEBUTTONDOWN), static_cast<Uint32>(SDL_MOUSEBUTTONUP)}) {
    SDL_Event b{};
    b.type = type;
    b.button.windowID = id;
    b.button.button = SDL_BUTTON_LEFT;
    b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    b.button.clicks = 1;
    b.button.x = windowX;
    b.button.y = windowY;
    SDL_PushEvent(&b);
  }
}

DesktopWindow::Shown DesktopWindow::ShownAt(int windowX, int windowY) const {
  SDL_Surface* s = SDL_GetWindowSurface(mState->window);
  // A point outside the surface, or no surface at all, reads as black.
  if (!s || windowX < 0 || windowY < 0 || windowX >= s->w || windowY >= s->h) return {};
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  // Rows are pitch bytes apart, which can exceed width times pixel size. With a pitch of 800 and 4
  // bytes per pixel, (3, 2) lies at 1600 + 12 = 1612.
  const auto* row = static_cast<const Uint8*>(s->pixels) + windowY * s->pitch;
  Uint32 pixel = 0;
  const int bpp = s->format->BytesPerPixel;
  std::memcpy(&pixel, row + windowX * bpp, static_cast<std::size_t>(std::min(bpp, 4)));
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, s->format, &r, &g, &b);
  return {r, g, b};
}

}  // namespace render
