#pragma once
// Keeps the loaded windows, their layers and the stack of top windows.

#include "core/ZR_Singleton.h"

class WindowManager : public ManagerBase<WindowManager> {
 public:
  void Initialize() override {}
  void Update() override {}
  // Hides every window that is shown.
  virtual void HideActiveWnds() {}
};
