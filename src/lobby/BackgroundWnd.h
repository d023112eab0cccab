#pragma once
// The full-screen background window behind the login, loading and lobby windows.

#include "engine/Math.h"

class BackgroundWnd {
 public:
  // The screen-fit scale of full-screen pictures, from the application's screen size: set at
  // start-up and again whenever the size changes (FitScreen).
  static engine::Vector3 mWndScale;
  // Recomputes mWndScale when the application's screen size differs from the one it was
  // last computed for. The entry object calls it at start and every frame.
  static void FitScreen();
  // Forgets the size last fitted for: the next FitScreen computes afresh.
  static void FitScreenReset();
  // (1, 1, 1) stretched in x by aspect / (16:9) on screens at least 16:9 wide, else in y by
  // (16:9) / aspect.
  static engine::Vector3 ScreenFitScale(int width, int height);
  static constexpr float DESIGN_ASPECT = 1.7777778f;
  // The festival switch from the package-control record: the login phase then loads the
  // festival bundle and the lobby background shows the festival effect.
  static bool IS_SHOW_FESTIVALEFFECT;

 private:
  static int sFitWidth;  // the screen size mWndScale was computed for; 0: not yet
  static int sFitHeight;
};
