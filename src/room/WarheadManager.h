#pragma once
// The warheads chosen and thrown in a room. Only the start-up and login-phase calls are here so far.

#include "core/ZR_Singleton.h"

class WarheadManager : public ManagerBase<WarheadManager> {};
