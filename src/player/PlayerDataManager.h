#pragma once
// The heads and game data of the users at the current table.

#include "core/ZR_Singleton.h"

class PlayerDataManager : public ManagerBase<PlayerDataManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
};
