#pragma once
// The gem stone ground's info window controller: its score ranking (reward configuration and
// today's and yesterday's lists) and the look-ups, the window's opening chain and the
// ranking tab's requests and fills.

#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebRankActions.h"
#include "grounds/GemStoneInfoWnd.h"
#include "grounds/RankFill.h"
#include "windows/Message.h"

class GemStoneInfoWndController : public ZR_Singleton<GemStoneInfoWndController>, public IMessageHandler {
 public:
  using RankData = std::shared_ptr<WebResponse_FisheryScoreRankData>;

  GemStoneInfoWndController();

  // Opens on the ships (then on the ranking when mainSheet is 2) with the ship chosen; the
  // window shows once the rank-reward configuration has loaded.
  virtual void ShowWnd(int mainSheet, int mSelectedID, GLOBAL::Callback callback);
  void HandleMessage(Message* msg) override;
  void GetGemStoneScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  // A new main tab: the ranking starts at today; then the three refreshes.
  virtual void OnMainSheet(int mainSheet);
  void OnSheet2InfoDayType(int dayType);
  // Command 4: the chosen ship becomes the in-room choice.
  void OnSheet1InfoItem(int selectedIndex);
  // The ships tab's gem-stone count and ship choice (shown and on the ships tab only).
  virtual void RefreshMyGemStoneNum();
  virtual void RefreshSelectedIndex();
  void HideWnd();
  // Command 2: hides the window; the callback, when given, takes the close sound's place.
  void OnClose();
  // The ranking tab (main tab 2 only): today's or yesterday's list.
  virtual void RefreshSheet2InfoPanel();
  void GetTodayScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayScoreRankCallback(const GLOBAL::Params& params);
  rankfill::Limits ScoreLimits() const;

  GLOBAL::Callback mCallback;
  GemStoneInfoWndUpdateMsg mMsg;
  int mMainSheet = 1;  // 1 ships, 2 ranking
  int mSheet1SelectedID = 1;
  int mSheet2InfoDayType = 1;  // 1 today, 2 yesterday
  int mStartShowMainSheet = 1;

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
