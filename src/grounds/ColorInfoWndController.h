#pragma once
// The colour ground's info window controller: the score rankings of the colour and colour A
// grounds (reward configurations and today's and yesterday's lists) and their look-ups. Only
// what the ranking collection reads is here so far: the rank-all loaders and the
// configuration loads they run.

#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebRankActions.h"

class ColorInfoWndController : public ZR_Singleton<ColorInfoWndController> {
 public:
  // The colour ground's info window (the colour A ground's with is_A); not in the client yet.
  virtual void ShowWnd(GLOBAL::Callback /*callback*/, bool /*is_A*/) {}
  // The window's first-exchange pointer shows when it opens (one flag per colour ground).
  bool mFirstExchangeGuideFlag = false;
  bool mFirstExchangeGuideFlag_A = false;
  using RankData = std::shared_ptr<WebResponse_FisheryScoreRankData>;

  // Reloads both colour configurations, then today's and yesterday's score and lucky-score
  // lists; the callback gets {true} after the last step or {false} at the first failure.
  virtual void GetColorRankAll(GLOBAL::Callback callback);
  // The same for the colour A ground.
  virtual void GetColorRankAll_A(GLOBAL::Callback callback);

  // Each clears its configuration, then loads it by GetConfig; the callback gets {loaded}.
  void GetColorScoreRankRewardConfigs(GLOBAL::Callback callback);
  void GetColorLuckyScoreRankRewardConfigs(GLOBAL::Callback callback);
  void GetColorScoreRankRewardConfigs_A(GLOBAL::Callback callback);
  void GetColorLuckyScoreRankRewardConfigs_A(GLOBAL::Callback callback);

  std::int32_t GetColorScoreRankScoreLimit() const;
  std::int32_t GetColorLuckyScoreRankScoreLimit() const;
  std::int32_t GetColorScoreRankScoreLimit_A() const;
  std::int32_t GetColorLuckyScoreRankScoreLimit_A() const;
  std::int32_t GetColorScoreRankNumLimit() const;
  std::int32_t GetColorLuckyScoreRankNumLimit() const;
  std::int32_t GetColorScoreRankNumLimit_A() const;
  std::int32_t GetColorLuckyScoreRankNumLimit_A() const;
  std::int64_t GetColorScoreRankScoreLimit(std::int32_t rank) const;
  std::int64_t GetColorLuckyScoreRankScoreLimit(std::int32_t rank) const;
  std::int64_t GetColorScoreRankScoreLimit_A(std::int32_t rank) const;
  std::int64_t GetColorLuckyScoreRankScoreLimit_A(std::int32_t rank) const;
  const Http_ColorScoreRankRewardConfig* GetColorScoreRankRewardConfig(std::int32_t rank) const;
  const Http_ColorLuckyScoreRankRewardConfig* GetColorLuckyScoreRankRewardConfig(std::int32_t rank) const;
  const Http_ColorScoreRankRewardConfig* GetColorScoreRankRewardConfig_A(std::int32_t rank) const;
  const Http_ColorLuckyScoreRankRewardConfig* GetColorLuckyScoreRankRewardConfig_A(std::int32_t rank) const;

  // The configurations; missing until loaded.
  std::shared_ptr<Http_ColorScoreRankRewardConfigs> mHttp_ColorScoreRankRewardConfigs;
  std::shared_ptr<Http_ColorLuckyScoreRankRewardConfigs> mHttp_ColorLuckyScoreRankRewardConfigs;
  std::shared_ptr<Http_ColorScoreRankRewardConfigs> mHttp_ColorScoreRankRewardConfigs_A;
  std::shared_ptr<Http_ColorLuckyScoreRankRewardConfigs> mHttp_ColorLuckyScoreRankRewardConfigs_A;
  // The day lists; missing until first loaded.
  RankData mTodayScoreRandData;
  RankData mYesterScoreRandData;
  RankData mTodayLuckyScoreRandData;
  RankData mYesterLuckyScoreRandData;
  RankData mTodayScoreRandData_A;
  RankData mYesterScoreRandData_A;
  RankData mTodayLuckyScoreRandData_A;
  RankData mYesterLuckyScoreRandData_A;
  // The callbacks waiting for each load; a later load of the same kind replaces the earlier.
  GLOBAL::Callback mGetColorScoreRankRewardConfigsCallback;
  GLOBAL::Callback mGetColorLuckyScoreRankRewardConfigsCallback;
  GLOBAL::Callback mGetColorScoreRankRewardConfigsCallback_A;
  GLOBAL::Callback mGetColorLuckyScoreRankRewardConfigsCallback_A;
  GLOBAL::Callback mGetColorRankAllCallback;
  GLOBAL::Callback mGetColorRankAllCallback_A;
};
