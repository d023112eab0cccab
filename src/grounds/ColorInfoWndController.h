#pragma once
// The colour ground's info window controller: the score rankings of the colour and colour A
// grounds (reward configurations and today's and yesterday's lists) and their look-ups, the
// window's opening chain and the rank tab's requests and fills.

#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebRankActions.h"
#include "grounds/ColorInfoWnd.h"
#include "grounds/RankFill.h"
#include "windows/Message.h"

class ColorInfoWndController : public ZR_Singleton<ColorInfoWndController>, public IMessageHandler {
 public:
  // The window's first-exchange pointer shows when it opens (one flag per colour ground); the
  // callers set it before each opening and the pointer's exchange clears it.
  bool mFirstExchangeGuideFlag = false;
  bool mFirstExchangeGuideFlag_A = false;
  using RankData = std::shared_ptr<WebResponse_FisheryScoreRankData>;

  ColorInfoWndController();

  // Opens the window for the colour ground, or the colour A ground with is_A: main tab 1,
  // score, today; the window shows once both rank-reward configurations have loaded.
  virtual void ShowWnd(GLOBAL::Callback callback, bool is_A);
  void HandleMessage(Message* msg) override;
  // The opening chain's steps, each with the load's {loaded}; a false ends it quietly.
  void GetColorScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  void GetColorLuckyScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  // The exchange tab (main tab 1 only): the day rollover, then the ground's colour counts.
  virtual void RefreshSheet1InfoPanel();
  // Command 3: a new main tab (the rank tab back to the score ranking of today).
  void OnMainSheet(int mainSheet);
  // Commands 6 and 7: one exchange of a row, or as many as the stock allows (at most 1000).
  void OnSheet1InfoExchange(int exchangeID);
  void OnSheet1InfoFastExchange(int exchangeID);
  // The exchange reply {transport ok, error code, data}.
  void OnSheet1InfoExchangeCallback(const GLOBAL::Params& Params);
  // {rewards}: releases what the roll held back and shows the rewards.
  void Sheet1InfoExchangeSuccessEnd(const GLOBAL::Params& Params);
  // Command 2: hides the window; the callback, when given, takes the close sound's place.
  void OnClose();
  void HideWnd();
  // The rank tab (main tab 2 only): today's or yesterday's score or lucky-score list.
  virtual void RefreshSheet2InfoPanel();
  // Commands 4 and 5: a new ranking (back to today) or a new day, then its request.
  void OnSheet2InfoSheet(int sheet);
  void OnSheet2InfoDayType(int dayType);
  // The rank tab's replies.
  void GetTodayScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayScoreRankCallback(const GLOBAL::Params& params);
  void GetTodayLuckyScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayLuckyScoreRankCallback(const GLOBAL::Params& params);
  // The limits of the score or lucky ranking of the ground on show.
  rankfill::Limits ScoreLimits() const;
  rankfill::Limits LuckyScoreLimits() const;

  GLOBAL::Callback mCallback;
  ColorInfoWndUpdateMsg mMsg;
  int mMainSheet = 1;          // 1 exchange, 2 rank
  int mSheet2InfoSheet = 1;    // 1 score, 2 lucky score
  int mSheet2InfoDayType = 1;  // 1 today, 2 yesterday
  bool mIsA = false;
  // What an exchange reply brought of gold, diamonds and cost, held back from the seat while
  // the lucky score rolls.
  std::int64_t mCacheGold = 0;
  std::int64_t mCacheDiamond = 0;
  std::int64_t mCacheCost = 0;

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
