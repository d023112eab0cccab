#pragma once
// The floors of a ground. Only the start-up and login-phase calls are here so far.

#include "core/ZR_Singleton.h"

class FloorManager : public ManagerBase<FloorManager> {};
