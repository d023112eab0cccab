#include "lobby/BackgroundWnd.h"

#include "engine/Engine.h"
#include "engine/Registry.h"

engine::Vector3 BackgroundWnd::mWndScale = engine::Vector3::One();
bool BackgroundWnd::IS_SHOW_FESTIVALEFFECT = false;
int BackgroundWnd::sFitWidth = 0;
int BackgroundWnd::sFitHeight = 0;

namespace {
[[maybe_unused]] const bool kBackgroundWndReset =
    (engine::Registry::AddReset("BackgroundWnd",
                                [] {
                                  BackgroundWnd::mWndScale = engine::Vector3::One();
                                  BackgroundWnd::IS_SHOW_FESTIVALEFFECT = false;
                                  BackgroundWnd::FitScreenReset();
                                }),
     true);
}  // namespace

engine::Vector3 BackgroundWnd::ScreenFitScale(int width, int height) {
  engine::Vector3 scale = engine::Vector3::One();
  if (width <= 0 || height <= 0) return scale;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  if (aspect >= DESIGN_ASPECT)
    scale.x = aspect / DESIGN_ASPECT;
  else
    scale.y = DESIGN_ASPECT / aspect;
  return scale;
}

void BackgroundWnd::FitScreen() {
  const int width = engine::Application::screenWidth;
  const int height = engine::Application::screenHeight;
  if (width == sFitWidth && height == sFitHeight) return;
  sFitWidth = width;
  sFitHeight = height;
  mWndScale = ScreenFitScale(width, height);
}

void BackgroundWnd::FitScreenReset() {
  sFitWidth = 0;
  sFitHeight = 0;
}
