#pragma once
// The colour toplist window's controller (either colour ground): its opening chain and the
// requests and fills of its rank sheet, with the limits of ColorInfoWndController's
// configurations.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/ColorToplistWnd.h"
#include "grounds/RankFill.h"
#include "windows/Message.h"

class ColorToplistWndController : public ZR_Singleton<ColorToplistWndController>, public IMessageHandler {
 public:
  ColorToplistWndController();

  // Opens on the score ranking of today, for the colour A ground with is_A; the window shows
  // once both rank-reward configurations have loaded.
  virtual void ShowWnd(GLOBAL::Callback callback, bool is_A);
  void HandleMessage(Message* msg) override;
  // Commands 3 and 4: a new sheet (back to today) or a new day, then its request; the same
  // value again asks for nothing.
  void OnMainSheet(int sheet);
  void OnSheetInfoDayType(int dayType);
  void HideWnd();
  // Command 2: hides the window; the callback, when given, takes the close sound's place.
  void OnClose();
  void GetColorScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  void GetColorLuckyScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  // Today's or yesterday's score or lucky-score list.
  virtual void RefreshSheetInfoPanel();
  void GetTodayScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayScoreRankCallback(const GLOBAL::Params& params);
  void GetTodayLuckyScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayLuckyScoreRankCallback(const GLOBAL::Params& params);

  GLOBAL::Callback mCallback;
  ColorToplistWndUpdateMsg mMsg;
  int mCurSheet = 1;          // 1 score, 2 lucky score
  int mSheetInfoDayType = 1;  // 1 today, 2 yesterday
  bool mIsA = false;

 private:
  void Fill(const GLOBAL::Params& params, int rankType, bool today);
};
