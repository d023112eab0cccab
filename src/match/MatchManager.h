#pragma once
// The cached match schedule, the match reminder and the round-result pushes.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class MatchManager : public ManagerBase<MatchManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
  // Fetches every match; {ok}.
  virtual void GetMatchAllData(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{true});
  }
  // After entering the game: the user's saved round-result pushes are read back.
  virtual void EnterGameSuccess() {}
};
