#pragma once
// The interim effects between game stages. Only the start-up and login-phase calls and whether
// the wave shows are here so far.

#include "core/ZR_Singleton.h"

class InterimManager : public ManagerBase<InterimManager> {
 public:
  bool mIsShow = false;  // the stage-change wave is showing
};
