#pragma once
// The rough toplist window's controller: its opening chain and the requests and fills of its
// rank sheet, with the limits of RoughInfoWndController's configurations.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/RankFill.h"
#include "grounds/RoughToplistWnd.h"
#include "windows/Message.h"

class RoughToplistWndController : public ZR_Singleton<RoughToplistWndController>, public IMessageHandler {
 public:
  RoughToplistWndController();

  // Opens on the score ranking of today; the window shows once both rank-reward
  // configurations have loaded.
  virtual void ShowWnd(GLOBAL::Callback callback);
  void HandleMessage(Message* msg) override;
  // Commands 3 and 4: a new sheet (back to today) or a new day, then its request; the same
  // value again asks for nothing.
  void OnMainSheet(int sheet);
  void OnSheetInfoDayType(int dayType);
  void HideWnd();
  // Command 2: hides the window; the callback, when given, takes the close sound's place.
  void OnClose();
  void GetRoughScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  void GetRoughLuckyScoreRankRewardConfigsForOpen(const GLOBAL::Params& params);
  // Today's or yesterday's score or lucky-score list.
  virtual void RefreshSheetInfoPanel();
  void GetTodayScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayScoreRankCallback(const GLOBAL::Params& params);
  void GetTodayLuckyScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayLuckyScoreRankCallback(const GLOBAL::Params& params);

  GLOBAL::Callback mCallback;
  RoughToplistWndUpdateMsg mMsg;
  int mCurSheet = 1;          // 1 score, 2 lucky score
  int mSheetInfoDayType = 1;  // 1 today, 2 yesterday

 private:
  void Fill(const GLOBAL::Params& params, int rankType, bool today);
};
