#pragma once
// The gem stone ground's info window controller: its score ranking (reward configuration and
// today's and yesterday's lists) and the look-ups. Only what the ranking collection reads is
// here so far: the rank-all loader and the configuration load it runs.

#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebRankActions.h"

class GemStoneInfoWndController : public ZR_Singleton<GemStoneInfoWndController> {
 public:
  using RankData = std::shared_ptr<WebResponse_FisheryScoreRankData>;

  // Reloads the configuration, then today's and yesterday's lists; {true} after the last
  // step or {false} at the first failure.
  virtual void GetGemStoneRankAll(GLOBAL::Callback callback);
  // Clears the configuration, then loads it by GetConfig; the callback gets {loaded}.
  void GetGemStoneScoreRankRewardConfigs(GLOBAL::Callback callback);

  std::int32_t GetGemStoneScoreRankScoreLimit() const;
  std::int32_t GetGemStoneScoreRankNumLimit() const;
  std::int64_t GetGemStoneScoreRankScoreLimit(std::int32_t rank) const;
  const Http_GemStoneScoreRankRewardConfig* GetGemStoneScoreRankRewardConfig(std::int32_t rank) const;

  std::shared_ptr<Http_GemStoneScoreRankRewardConfigs> mHttp_GemStoneScoreRankRewardConfigs;
  RankData mTodayScoreRandData;
  RankData mYesterScoreRandData;
  // The callbacks waiting for each load; a later load of the same kind replaces the earlier.
  GLOBAL::Callback mGetGemStoneScoreRankRewardConfigsCallback;
  GLOBAL::Callback mGetGemStoneRankAllCallback;
};
