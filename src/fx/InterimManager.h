#pragma once
// The interim effects between game stages. Only the start-up and login-phase calls are here so far.

#include "core/ZR_Singleton.h"

class InterimManager : public ManagerBase<InterimManager> {};
