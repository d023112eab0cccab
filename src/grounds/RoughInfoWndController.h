#pragma once
// The rough ground's info window controller: its score and lucky-score rankings (reward
// configurations and today's and yesterday's lists) and their look-ups, the window's opening
// chain, the ranking tab's requests and fills, and the pot requests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebRankActions.h"
#include "grounds/RankFill.h"
#include "grounds/RoughPotData.h"
#include "grounds/RoughInfoWnd.h"
#include "windows/Message.h"

class RoughInfoWndController : public ZR_Singleton<RoughInfoWndController>, public IMessageHandler {
 public:
  using RankData = std::shared_ptr<WebResponse_FisheryScoreRankData>;

  RoughInfoWndController();

  // Opens on main tab 1 (score, today); the window shows once both rank-reward
  // configurations have loaded.
  virtual void ShowWnd(GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  // Close: silent with a callback (which gets an empty list), else the close sound.
  void OnClose();
  // Another main sheet: its tabs back to 1 and the sheets' loads, in order.
  void OnMainSheet(int sheet);
  // The ranking tab or the day type changed: the ranking again (a new tab starts on today).
  void OnSheet3InfoSheet(int sheet);
  void OnSheet3InfoDayType(int dayType);
  // Opens the key merge window, whose close reopens this window, and hides this one.
  void OnSheet1InfoMerge();
  void GetRoughScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  void GetRoughLuckyScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  // The jackpot tab's load chain (pot, history, the running and the previous phase's keys),
  // only while the window shows its main tab 1.
  virtual void RefreshSheet1InfoPanel();
  // Whether the jackpot tab's chain may run now.
  virtual bool CanRefreshSheet1InfoPanel();
  // The mermaid kill records (main tab 2 only, while shown).
  virtual void RefreshSheet2InfoRecords();
  void GetKillMermaidRecordsCallback(const GLOBAL::Params& params);
  // The content line of one kill record; nullopt (logged) for a record without a fish id
  // of the fish table as its second parameter or without a reward.
  static std::optional<std::string> MermaidRecordContent(const WebDtoBroadCastInfo& record);
  // The ranking tab (main tab 3 only): today's or yesterday's score or lucky-score list.
  virtual void RefreshSheet3InfoPanel();
  void GetTodayScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayScoreRankCallback(const GLOBAL::Params& params);
  void GetTodayLuckyScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayLuckyScoreRankCallback(const GLOBAL::Params& params);
  // The limits of the score or the lucky-score ranking.
  rankfill::Limits ScoreLimits() const;
  rankfill::Limits LuckyScoreLimits() const;

  GLOBAL::Callback mCallback;
  RoughInfoWndUpdateMsg mMsg;
  int mMainSheet = 1;          // 1 jackpot, 2 records, 3 rankings
  int mSheet3InfoSheet = 1;    // 1 score, 2 lucky score
  int mSheet3InfoDayType = 1;  // 1 today, 2 yesterday
  int mSheet1InfoSheet = 1;    // key tab: 1 running phase, 2 previous phase

  // Reloads both configurations, then today's and yesterday's score and lucky-score lists;
  // the callback gets {true} after the last step or {false} at the first failure.
  virtual void GetRoughRankAll(GLOBAL::Callback callback);
  // Each clears its configuration, then loads it by GetConfig; the callback gets {loaded}.
  void GetRoughScoreRankRewardConfigs(GLOBAL::Callback callback);
  void GetRoughLuckyScoreRankRewardConfigs(GLOBAL::Callback callback);
  // Requests the current rough pot behind the waiting cover; the callback gets {true, the reply
  // (std::shared_ptr<WebResponse_GetCurRoughPotInfoData>)} or {false}.
  virtual void GetCurRoughPotInfo(GLOBAL::Callback callback);
  // The same for the history of ended phases (std::shared_ptr<WebResponse_GetRoughPotHistoryRewardData>).
  virtual void GetRoughPotHistoryReward(GLOBAL::Callback callback);
  // Requests the player's keys of one pot phase; the callback gets {true, the reply
  // (std::shared_ptr<WebResponse_GetRoughPotRoleNumsData>)} or {false}.
  virtual void GetRoughPotRoleNums(std::int64_t phase, GLOBAL::Callback callback);
  // The key tab changed: the header and the key list again from the stored replies.
  void OnSheet1InfoMyKeyInfoSheet(int sheet);
  // The most keys the jackpot tab lists.
  static constexpr std::size_t MY_KEY_LIMIT = 1000;
  roughpot::Chain mPotChain;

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
