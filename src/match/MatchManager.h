#pragma once
// The cached match schedule, the match reminder and the round-result pushes.

#include "core/ZR_Singleton.h"

class MatchManager : public ManagerBase<MatchManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
};
