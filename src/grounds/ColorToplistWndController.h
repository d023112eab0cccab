#pragma once
// The colour toplist window's controller (either colour ground): its opening chain and the
// requests and fills of its rank sheet, with the limits of ColorInfoWndController's
// configurations.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/ColorToplistWnd.h"
#include "grounds/RankFill.h"
#include "grounds/RankToplistWndControllerBase.h"
#include "windows/Message.h"

class ColorToplistWndController : public ZR_Singleton<ColorToplistWndController>, public RankToplistWndControllerBase {
 public:
  ColorToplistWndController();

  // Opens on the score ranking of today, for the colour A ground with is_A; the window shows
  // once both rank-reward configurations have loaded.
  virtual void ShowWnd(GLOBAL::Callback callback, bool is_A);
  void GetColorScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  void GetColorLuckyScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  void RefreshSheetInfoPanel() override;
  void GetTodayScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayScoreRankCallback(const GLOBAL::Params& params);
  void GetTodayLuckyScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayLuckyScoreRankCallback(const GLOBAL::Params& params);

  ColorToplistWndUpdateMsg mMsg;
  bool mIsA = false;

 protected:
  Window& ToplistWindow() override { return ColorToplistWnd::Instance(); }

 private:
  void Fill(const GLOBAL::Params& params, int rankType, bool today);
};
