#pragma once
// The full-screen background window behind the login, loading and lobby windows.

#include "engine/Math.h"

class BackgroundWnd {
 public:
  // The screen-fit scale of full-screen pictures, set when the background window initialises.
  static engine::Vector3 mWndScale;
  // (1, 1, 1) stretched in x by aspect / (16:9) on screens at least 16:9 wide, else in y by
  // (16:9) / aspect.
  static engine::Vector3 ScreenFitScale(int width, int height);
  static constexpr float DESIGN_ASPECT = 1.7777778f;
  // The festival switch from the package-control record: the login phase then loads the
  // festival bundle and the lobby background shows the festival effect.
  static bool IS_SHOW_FESTIVALEFFECT;
};
