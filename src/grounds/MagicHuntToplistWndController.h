#pragma once
// The magic hunt ground's toplist controller: its score ranking (reward configuration and
// today's and yesterday's lists) and the look-ups. Only what the ranking collection reads is
// here so far: the rank-all loader and the configuration load it runs.

#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebRankActions.h"

class MagicHuntToplistWndController : public ZR_Singleton<MagicHuntToplistWndController> {
 public:
  using RankData = std::shared_ptr<WebResponse_FisheryScoreRankData>;

  // Reloads the configuration, then today's and yesterday's lists; {true} after the last
  // step or {false} at the first failure.
  virtual void GetRankAll(GLOBAL::Callback callback);
  // Clears the configuration, then loads it by GetConfig; the callback gets {loaded}.
  void GetMagicHuntGroundRankRewardConfigs(GLOBAL::Callback callback);

  // The limits come from the options of the first reward configuration only.
  std::int32_t GetMagicHuntScoreRankScoreLimit() const;
  std::int32_t GetMagicHuntScoreRankNumLimit() const;
  std::int64_t GetMagicHuntScoreRankScoreLimit(std::int32_t rank) const;
  const Http_MagicHuntGroundRankRewardConfigOption* GetMagicHuntGroundRankRewardConfigOption(
      std::int32_t rank) const;

  std::shared_ptr<Http_MagicHuntGroundRankRewardConfigs> mHttp_MagicHuntGroundRankRewardConfigs;
  RankData mTodayScoreRandData;
  RankData mYesterScoreRandData;
  // The callbacks waiting for each load; a later load of the same kind replaces the earlier.
  GLOBAL::Callback mGetMagicHuntGroundRankRewardConfigsCallback;
  GLOBAL::Callback mGetRankAllCallback;
};
