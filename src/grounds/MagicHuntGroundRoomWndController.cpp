#include "grounds/MagicHuntGroundRoomWndController.h"

#include <utility>

#include "fx/SoundManager.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "grounds/RankFill.h"
#include "grounds/RankLoads.h"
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
  if (!rankloads::Loaded(params)) return;
  WindowManager::Instance().HideActiveWnds();
  MagicHuntGroundRoomWnd::Instance().Show();
  RefreshMyInfo();
  SoundManager::Instance().PlayWndSound_Open2();
  SoundManager::Instance().PlayMainBgMusic();
}

void MagicHuntGroundRoomWndController::HandleMessage(Message* msg) {
  if (msg->cmd == 0) MagicHuntGroundRoomWnd::Instance().SetUpdateMsg(msg);
}

void MagicHuntGroundRoomWndController::OnGetToplistData(int sheet) {
  if (sheet != 1 && sheet != 2) return;
  rankfill::Request<Self>(EGroundScoreRankType::MagicHuntScore, sheet == 1,
                          sheet == 1 ? &Self::GetTodayScoreRankCallback : &Self::GetYestodayScoreRankCallback);
}

void MagicHuntGroundRoomWndController::GetTodayScoreRankCallback(const GLOBAL::Params& params) {
  using Panel = MagicHuntGroundRoomWndUpdateMsg::ToplistPanelUpdateMsg;
  if (!rankfill::FillMagicHunt<Panel, false>(params, mMsg.mToplistPanelUpdateMsg, true,
                                             MagicHuntToplistWndController::Instance().ScoreLimits()))
    return;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}

void MagicHuntGroundRoomWndController::GetYestodayScoreRankCallback(const GLOBAL::Params& params) {
  using Panel = MagicHuntGroundRoomWndUpdateMsg::ToplistPanelUpdateMsg;
  if (!rankfill::FillMagicHunt<Panel, false>(params, mMsg.mToplistPanelUpdateMsg, false,
                                             MagicHuntToplistWndController::Instance().ScoreLimits()))
    return;
  mMsg.cmd = 0;
  HandleMessage(&mMsg);
}
