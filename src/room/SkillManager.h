#pragma once
// The skill states and public cool-downs of the own seat. Only the start-up and login-phase calls are here so
// far.

#include "core/ZR_Singleton.h"

class SkillManager : public ManagerBase<SkillManager> {
 public:
  // The skill of the type (1 lock, 2 frost, 3 wild, 4 shadow copy) the player can use; -1 when none.
  virtual int GetOpenSkillID(int /*skillType*/) const { return -1; }
};
