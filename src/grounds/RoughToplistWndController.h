#pragma once
// The rough toplist window's controller: its opening chain and the requests and fills of its
// rank sheet, with the limits of RoughInfoWndController's configurations.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/RankFill.h"
#include "grounds/RankToplistWndControllerBase.h"
#include "grounds/RoughToplistWnd.h"
#include "windows/Message.h"

class RoughToplistWndController : public ZR_Singleton<RoughToplistWndController>, public RankToplistWndControllerBase {
 public:
  RoughToplistWndController();

  // Opens on the score ranking of today; the window shows once both rank-reward
  // configurations have loaded.
  virtual void ShowWnd(GLOBAL::Callback callback);
  void GetRoughScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  void GetRoughLuckyScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  void RefreshSheetInfoPanel() override;
  void GetTodayScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayScoreRankCallback(const GLOBAL::Params& params);
  void GetTodayLuckyScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayLuckyScoreRankCallback(const GLOBAL::Params& params);

  RoughToplistWndUpdateMsg mMsg;

 protected:
  Window& ToplistWindow() override { return RoughToplistWnd::Instance(); }

 private:
  void Fill(const GLOBAL::Params& params, int rankType, bool today);
};
