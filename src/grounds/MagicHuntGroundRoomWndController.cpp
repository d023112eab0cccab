/*
 * Runs the magic-hunt room window in two asynchronous flows. Opening first requests the
 * rank-reward configuration and shows the window only from the answer. The ranking panel's request
 * arrives as a command with a sheet number, and the matching callback fills the panel's record.
 * Both flows write to the shared mMsg and deliver it by calling HandleMessage with command 0. The
 * stored close callback is kept after use, so the way back from the ground can open the window
 * with it again.
 */
#include "grounds/MagicHuntGroundRoomWndController.h"

#include <utility>

#include "fx/SoundManager.h"
#include "grounds/MagicGoldExchangeWndController.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "grounds/RankFill.h"
#include "grounds/RankLoads.h"
#include "player/PlayerDataGLOBAL.h"
#include "tasks/TaskWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/WindowManager.h"

namespace {
using Self = MagicHuntGroundRoomWndController;
}  // namespace

MagicHuntGroundRoomWndController::MagicHuntGroundRoomWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::MagicHuntGroundRoomWnd), 0);
}

void MagicHuntGroundRoomWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  MagicHuntToplistWndController::Instance().GetMagicHuntGroundRankRewardConfigs(
      [](const GLOBAL::Params& p) { Self::Instance().GetMagicHuntGroundRankRewardConfigsForOpen(p); });
}

void MagicHuntGroundRoomWndController::GetMagicHuntGroundRankRewardConfigsForOpen(const GLOBAL::Params& params) {
  // A failed load stops here with the other windows untouched, although ShowWnd has already stored
  // the new callback.
  if (!rankloads::Loaded(params)) return;
  // Runs before Show, so that the room window is not among the active windows being hidden.
  WindowManager::Instance().HideActiveWnds();
  MagicHuntGroundRoomWnd::Instance().Show();
  RefreshMyInfo();
  SoundManager::Instance().PlayWndSound_Open2();
  SoundManager::Instance().PlayMainBgMusic();
}

void MagicHuntGroundRoomWndController::RefreshMyInfo() {
  if (!MagicHuntGroundRoomWnd::Instance().isShow()) return;
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  // Also clears the ranking record's update flag and items, so this message carries the player's
  // numbers without a ranking update.
  mMsg.Reset();
  mMsg.mMyInfoMagicGold = PlayerDataGLOBAL::ItemNum(5);
  mMsg.mMyInfoMagicExchangeToken = PlayerDataGLOBAL::ItemNum(111);
  mMsg.mMyInfoMagicExchangeCount = PlayerDataGLOBAL::MagicGoldExchangeFreeCount();
  mMsg.updateMyInfo = true;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void MagicHuntGroundRoomWndController::HideWnd() { MagicHuntGroundRoomWnd::Instance().Hide(); }

void MagicHuntGroundRoomWndController::OutCallback(const GLOBAL::Params&) {
  if (MagicHuntGroundRoomWnd::Instance().isShow()) return;
  // ShowWnd takes its parameter by value, so mCallback is copied before it is assigned again and
  // survives the round trip.
  ShowWnd(mCallback);
}

void MagicHuntGroundRoomWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case 0:
      MagicHuntGroundRoomWnd::Instance().SetUpdateMsg(msg);
      break;
    case MagicHuntGroundRoomWnd::BUTTON_CLOSE:
      HideWnd();
      // Holds a copy during the call, since the callback may reopen the window and overwrite
      // mCallback.
      if (GLOBAL::Callback callback = mCallback) callback({});
      SoundManager::Instance().PlayWndSound_Close1();
      break;
    case MagicHuntGroundRoomWnd::BUTTON_ENTER:
      // 11 is the magic-hunt ground type; OutCallback is what brings the player back to this
      // window.
      TaskWndController::Instance().GotoGround(11, [](const GLOBAL::Params& p) { Self::Instance().OutCallback(p); });
      break;
    case MagicHuntGroundRoomWnd::BUTTON_EXCHANGE:
      MagicGoldExchangeWndController::OpenExchangeSure(msg->arg1, [](const GLOBAL::Params&) {
        if (Self::HasInstance()) Self::Instance().RefreshMyInfo();
      });
      break;
    case MagicHuntGroundRoomWnd::BUTTON_GETTOPLISTDATA:
      OnGetToplistData(msg->arg1);
      break;
    default:
      break;
  }
}

void MagicHuntGroundRoomWndController::OnGetToplistData(int sheet) {
  if (sheet != 1 && sheet != 2) return;
  // The sheet sets both the day flag and the callback, and the two must agree: sheet 1 requests
  // with true and answers in the today callback, sheet 2 with false and the yesterday one.
  rankfill::Request<Self>(EGroundScoreRankType::MagicHuntScore, sheet == 1,
                          sheet == 1 ? &Self::GetTodayScoreRankCallback : &Self::GetYestodayScoreRankCallback);
}

void MagicHuntGroundRoomWndController::GetTodayScoreRankCallback(const GLOBAL::Params& params) {
  using Panel = MagicHuntGroundRoomWndUpdateMsg::ToplistPanelUpdateMsg;
  // When the fill reports false, nothing is sent and the window keeps what it shows. On success
  // mMsg goes out without a reset, so the numbers of the last RefreshMyInfo travel along and the
  // labels are written again with the same values.
  if (!rankfill::FillMagicHunt<Panel, false>(params, mMsg.mToplistPanelUpdateMsg, true,
                                             MagicHuntToplistWndController::Instance().ScoreLimits()))
    return;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void MagicHuntGroundRoomWndController::GetYestodayScoreRankCallback(const GLOBAL::Params& params) {
  using Panel = MagicHuntGroundRoomWndUpdateMsg::ToplistPanelUpdateMsg;
  // Differs from the today callback only in the false day flag; it writes to the same record, so
  // the later answer replaces the earlier one.
  if (!rankfill::FillMagicHunt<Panel, false>(params, mMsg.mToplistPanelUpdateMsg, false,
                                             MagicHuntToplistWndController::Instance().ScoreLimits()))
    return;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}
