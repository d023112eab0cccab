#pragma once
// The skill states and public cool-downs of the own seat. Only the start-up and login-phase calls are here so
// far.

#include "core/ZR_Singleton.h"

class SkillManager : public ManagerBase<SkillManager> {};
