#pragma once
// The seats' cannons and their root object. Only the start-up and login-phase calls are here so far.

#include "core/ZR_Singleton.h"

class CannonManager : public ManagerBase<CannonManager> {};
