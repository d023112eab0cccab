#pragma once
// The controller of MagicHuntGroundRoomWnd: the opening chain and the ranking panel's
// requests and fills (with the limits of MagicHuntToplistWndController's configuration).

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/MagicHuntGroundRoomWnd.h"
#include "windows/Message.h"

class MagicHuntGroundRoomWndController : public ZR_Singleton<MagicHuntGroundRoomWndController>,
                                         public IMessageHandler {
 public:
  MagicHuntGroundRoomWndController();

  // While shown: refreshes the own player's info (VIP level, free exchanges, magic gold).
  virtual void RefreshMyInfo();
  // Opens the magic-hunt room window once its rank-reward configuration has loaded; the
  // callback runs when the player returns from it.
  virtual void ShowWnd(GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  // The go-to-ground flow's callback on the way back: reopens the window with the first close
  // callback when it is not shown.
  void OutCallback(const GLOBAL::Params& params);
  void GetMagicHuntGroundRankRewardConfigsForOpen(const GLOBAL::Params& params);
  // The ranking panel: 1 today, 2 yesterday; other values send nothing.
  void OnGetToplistData(int sheet);
  void GetTodayScoreRankCallback(const GLOBAL::Params& params);
  void GetYestodayScoreRankCallback(const GLOBAL::Params& params);

  GLOBAL::Callback mCallback;
  MagicHuntGroundRoomWndUpdateMsg mMsg;
};
