#pragma once
// The cached match schedule, the match reminder and the round-result pushes.

#include <cstdint>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebJson.h"

class MatchManager : public ManagerBase<MatchManager> {
 public:
  void Initialize() override { mAllMatchsData.reset(); }
  void Clear() override { mAllMatchsData.reset(); }
  void Update() override {}
  // Drops the cached matches and fetches them all, keeping the reply; {ok}.
  virtual void GetMatchAllData(GLOBAL::Callback callback);
  // After entering the game: the user's saved round-result pushes are read back.
  virtual void EnterGameSuccess() {}
  // The player's current values in the match of the ground; false when there is no such match.
  virtual bool GetMatchStartData(int groundID, std::int64_t& matchCoin, std::int64_t& baseScore,
                                 std::int64_t& timeScore, std::int64_t& vipScore, std::int64_t& bulletCoin) {
    (void)groundID;
    (void)matchCoin;
    (void)baseScore;
    (void)timeScore;
    (void)vipScore;
    (void)bulletCoin;
    return false;
  }

  // The match a ground belongs to (0: none) and the match coins one shot of that match costs.
  virtual int GetMatchIDByGroundID(int groundID) {
    (void)groundID;
    return 0;
  }
  virtual std::int64_t MatchBulletCoin(int matchID) {
    (void)matchID;
    return 0;
  }

  // The match list record as the server sent it; read by the match windows.
  std::optional<WebJson> mAllMatchsData;
};
