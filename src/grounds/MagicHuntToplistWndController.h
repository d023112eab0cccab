#pragma once
// The magic hunt ground's toplist controller: its score ranking (reward configuration and
// today's and yesterday's lists) and the look-ups, the window's opening chain and its
// requests and fills.

#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebRankActions.h"
#include "grounds/MagicHuntToplistWnd.h"
#include "grounds/RankFill.h"
#include "windows/Message.h"

class MagicHuntToplistWndController : public ZR_Singleton<MagicHuntToplistWndController>, public IMessageHandler {
 public:
  using RankData = std::shared_ptr<WebResponse_FisheryScoreRankData>;

  MagicHuntToplistWndController();

  // Opens the window once the rank-reward configuration has loaded.
  virtual void ShowWnd(GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void GetMagicHuntGroundRankRewardConfigsForOpen(const GLOBAL::Params& params);
  // Today's or yesterday's list.
  void RefreshTodayToplistInfo();
  void RefreshYesTodayToplistInfo();
  void GetTodayScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayScoreRankCallback(const GLOBAL::Params& params);
  rankfill::Limits ScoreLimits() const;

  GLOBAL::Callback mCallback;
  MagicHuntToplistWndUpdateMsg mMsg;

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
