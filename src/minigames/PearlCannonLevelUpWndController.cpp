/*
 * Relays between the level-up window and the player's data: button commands and the controller's
 * own updates all go through HandleMessage, which hands an update to the window and turns the
 * other commands into closing or unlocking. An unlock is checked against the table, the player's
 * level and the stock before a request goes out, and the cards change when the reply books a
 * level. The full refresh and the opened-level update share one message object, mMsg, so both
 * start by resetting it.
 */
#include "minigames/PearlCannonLevelUpWndController.h"

#include <utility>

#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "room/RoomPlayPhase.h"
#include "roomui/RoomBattleTipsWndController.h"
#include "shop/ShopWndNewController.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlCannonLevelUpWnd);
constexpr int ITEM_DIAMOND = 2;

}  // namespace

PearlCannonLevelUpWndController::PearlCannonLevelUpWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &PearlCannonLevelUpWnd::Instance();
}

void PearlCannonLevelUpWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  Refresh(true);
  SoundManager::Instance().PlayWndSound_Open2();
}

void PearlCannonLevelUpWndController::HideWnd() { mWindow->Hide(); }

void PearlCannonLevelUpWndController::Refresh(bool resetPos) {
  mMsg.Reset();
  mMsg.mCurCannonLv = PlayerDataGLOBAL::PearlCannonLevel();
  mMsg.mResetScrollviewPos = resetPos;
  mMsg.mMyDiamondNum = PlayerDataGLOBAL::ItemNum(ITEM_DIAMOND);
  mMsg.updateCannonLv = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void PearlCannonLevelUpWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case PearlCannonLevelUpWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case PearlCannonLevelUpWnd::BUTTON_UNLOCK:
      OnUnLock(msg->arg1);
      break;
    default:
      break;
  }
}

void PearlCannonLevelUpWndController::OnClose() {
  // Hiding comes before the callback, so a callback that shows the window again is not undone by
  // this hide.
  HideWnd();
  if (mCallback) {
    GLOBAL::Callback callback = mCallback;  // a copy: the callback may show this window again
    callback({});
  }
  SoundManager::Instance().PlayWndSound_Close1();
}

void PearlCannonLevelUpWndController::OnUnLock(int cannonLv) {
  const ZR_PearlGroundCannonLevelConfig* row = ZR_PearlGroundCannonLevelConfigManager::Instance().GetItem(cannonLv);
  if (!row) {
    GLOBAL::Log("ZR_PearlGroundCannonLevelConfig Not Found!");
    return;
  }
  // Levels open strictly in order: at level 4 a click on card 5 goes on, while 4 or 6 gets the
  // tip.
  if (cannonLv != PlayerDataGLOBAL::PearlCannonLevel() + 1) {
    RoleInfoTipsWndController::Instance().ShowWnd(1, TEXT_NOT_NEXT_LEVEL);
    return;
  }
  if (PlayerDataGLOBAL::IsItemEnough(row->OpenConsumeItemType, row->OpenConsumeItemNum)) {
    // The handler captures nothing and finds the controller through Instance() when the reply
    // comes.
    RoomBattleTipsWndController::SendPearlUnlock(WAITING_TIME, [](const GLOBAL::Params& Params) {
      PearlCannonLevelUpWndController::Instance().OnUnLockCallback(Params);
    });
    return;
  }
  SysMessageWndController::Instance().ShowNormalMsg1(
      TEXT_NOT_ENOUGH,
      [](bool OK, std::shared_ptr<GLOBAL::Params> Params) {
        PearlCannonLevelUpWndController::Instance().DiamondNotEnoughTipsCallback(OK, std::move(Params));
      },
      true, std::make_shared<GLOBAL::Params>());
}

void PearlCannonLevelUpWndController::DiamondNotEnoughTipsCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  (void)Params;
  if (!OK) return;
  // HideWnd and not OnClose: the stored callback and the close sound belong to a real close, not
  // to the detour through the shop.
  HideWnd();
  ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Diamond, [](const GLOBAL::Params& p) {
    PearlCannonLevelUpWndController::Instance().ShopWndNewCloseCallback(p);
  });
}

void PearlCannonLevelUpWndController::ShopWndNewCloseCallback(const GLOBAL::Params& Params) {
  (void)Params;
  // Showing the window in full also rereads the diamonds, so a purchase is visible at once. The
  // null callback replaces the stored one.
  ShowWnd(nullptr);
}

void PearlCannonLevelUpWndController::OnUnLockCallback(const GLOBAL::Params& Params) {
  const std::optional<int> level = RoomBattleTipsWndController::BookPearlUnlock(Params);
  // No booked level means nothing was unlocked, so neither the card nor the room is told.
  if (!level) return;
  RefreshCannonOpen(*level);
  RoomPlayPhase::Instance().CannonLevelUpSuccess();
}

// Sends a partial update: the newly opened level alone, without the diamonds and current level
// that Refresh fills in.
void PearlCannonLevelUpWndController::RefreshCannonOpen(int cannonLv) {
  mMsg.Reset();
  mMsg.mCannonLvOpenLv = cannonLv;
  mMsg.updateCannonLvOpen = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}
