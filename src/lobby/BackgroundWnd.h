#pragma once
// The full-screen background window behind the login, loading and lobby windows.

class BackgroundWnd {
 public:
  // The festival switch from the package-control record: the login phase then loads the
  // festival bundle and the lobby background shows the festival effect.
  static bool IS_SHOW_FESTIVALEFFECT;
};
