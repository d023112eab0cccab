#pragma once
// The rough ground's info window controller: its score and lucky-score rankings (reward
// configurations and today's and yesterday's lists) and their look-ups. Only what the ranking
// collection reads is here so far: the rank-all loader, the configuration loads it runs and
// the pot request.

#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebRankActions.h"

class RoughInfoWndController : public ZR_Singleton<RoughInfoWndController> {
 public:
  // The rough ground's info window; not in the client yet.
  virtual void ShowWnd(GLOBAL::Callback /*callback*/) {}
  using RankData = std::shared_ptr<WebResponse_FisheryScoreRankData>;

  // Reloads both configurations, then today's and yesterday's score and lucky-score lists;
  // the callback gets {true} after the last step or {false} at the first failure.
  virtual void GetRoughRankAll(GLOBAL::Callback callback);
  // Each clears its configuration, then loads it by GetConfig; the callback gets {loaded}.
  void GetRoughScoreRankRewardConfigs(GLOBAL::Callback callback);
  void GetRoughLuckyScoreRankRewardConfigs(GLOBAL::Callback callback);
  // Requests the current rough pot behind the waiting cover; the callback gets {true, the reply
  // (std::shared_ptr<WebResponse_GetCurRoughPotInfoData>)} or {false}.
  virtual void GetCurRoughPotInfo(GLOBAL::Callback callback);
  // Requests the player's keys of one pot phase; the callback gets {true, the reply
  // (std::shared_ptr<WebResponse_GetRoughPotRoleNumsData>)} or {false}.
  virtual void GetRoughPotRoleNums(std::int64_t phase, GLOBAL::Callback callback);

  std::int32_t GetRoughScoreRankScoreLimit() const;
  std::int32_t GetRoughLuckyScoreRankScoreLimit() const;
  std::int32_t GetRoughScoreRankNumLimit() const;
  std::int32_t GetRoughLuckyScoreRankNumLimit() const;
  std::int64_t GetRoughScoreRankScoreLimit(std::int32_t rank) const;
  std::int64_t GetRoughLuckyScoreRankScoreLimit(std::int32_t rank) const;
  const Http_RoughScoreRankRewardConfig* GetRoughScoreRankRewardConfig(std::int32_t rank) const;
  const Http_RoughLuckyScoreRankRewardConfig* GetRoughLuckyScoreRankRewardConfig(std::int32_t rank) const;

  std::shared_ptr<Http_RoughScoreRankRewardConfigs> mHttp_RoughScoreRankRewardConfigs;
  std::shared_ptr<Http_RoughLuckyScoreRankRewardConfigs> mHttp_RoughLuckyScoreRankRewardConfigs;
  RankData mTodayScoreRandData;
  RankData mYesterScoreRandData;
  RankData mTodayLuckyScoreRandData;
  RankData mYesterLuckyScoreRandData;
  // The callbacks waiting for each load; a later load of the same kind replaces the earlier.
  GLOBAL::Callback mGetRoughScoreRankRewardConfigsCallback;
  GLOBAL::Callback mGetRoughLuckyScoreRankRewardConfigsCallback;
  GLOBAL::Callback mGetRoughRankAllCallback;
};
