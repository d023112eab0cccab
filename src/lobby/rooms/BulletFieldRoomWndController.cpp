/*
 * Turns the buttons of a small room window into moves to other windows and marks which of its two
 * grounds are locked. Button presses arrive in HandleMessage, and lock updates pass through the
 * same switch on their way to the window. A closed magic-hunt ground starts a chain of callbacks:
 * the not-open box, then the unlock offer, then, for the gift only, a second look at the ground.
 * mCallback is where closing returns to, and the pearl small-game room inherits it.
 */
#include "lobby/rooms/BulletFieldRoomWndController.h"

#include <optional>
#include <string>

#include "tables/ZR_BulletFieldRoomWndCfg.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_GroundUnLockConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "windows/WindowManager.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "grounds/GroundShowWndController.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "lobby/GroundNotOpenTipsWnd.h"
#include "lobby/MainWndController.h"
#include "minigames/PearlExchangeWndController.h"
#include "minigames/PearlSmallGameRoomWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "tasks/TaskWndController.h"
#include "vip/EasyUpGiftWndController.h"
#include "vip/VIPWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::BulletFieldRoomWnd);
constexpr int ITEM_PEARL = 6;

// The pearl gate of the small games; {0} is the limit.
constexpr const char* PEARL_SHORT_TEXT = "၀င္ေရာက္ရန္ ပုလဲအေရအတြက္  {0} ထက္ပို (သို႔) ညီမွ်ရန္လိုသည္";

// Returning from the magic-hunt room window brings the lobby back.
void BackToLobby(const GLOBAL::Params&) { MainWndController::Instance().ShowWnd(nullptr); }

// Run when the player leaves the pearl ground entered from here.
void PearlGroundOutCallback(const GLOBAL::Params&) {
  if (BulletFieldRoomWnd::Instance().isShow()) return;
  WindowManager::Instance().HideActiveWnds();
  MainWndController::Instance().ShowWnd(nullptr);
}

// The unlock offer of a ground's unlock row: the VIP window (type 2) or the easy-up gift
// (type 1, with its return); any other type or a missing row offers nothing.
void OfferUnlock(int unlockID, GLOBAL::Callback easyUpReturn) {
  const ZR_GroundUnLockConfig* unlock = ZR_GroundUnLockConfigManager::Instance().GetItem(unlockID);
  if (!unlock) return;
  if (unlock->Type == static_cast<int>(EGroundUnLockType::VIPWnd)) {
    // A TypeParam of 0 stands for the player's current VIP level and any other value is the level
    // itself: with 3 in the row the window opens at level 3 whatever the player has.
    const int level = unlock->TypeParam == 0 ? PlayerDataGLOBAL::VIPLevel() : unlock->TypeParam;
    VIPWndController::Instance().ShowWnd(level, nullptr, GLOBAL::Params{});
  } else if (unlock->Type == static_cast<int>(EGroundUnLockType::EasyUpGiftWnd)) {
    const ZR_EasyUpGiftConfig* gift = ZR_EasyUpGiftConfigManager::Instance().GetItem(unlock->TypeParam);
    if (gift) EasyUpGiftWndController::Instance().ShowWnd(gift->GiftID, std::move(easyUpReturn));
  }
}

}  // namespace

BulletFieldRoomWndController::BulletFieldRoomWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &BulletFieldRoomWnd::Instance();
}

void BulletFieldRoomWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  // Show must come before RefreshLockFlag, which gives up while the window is not shown and would
  // leave the locks uncomputed.
  mWindow->Show();
  RefreshLockFlag();
  SoundManager::Instance().PlayWndSound_Open2();
}

void BulletFieldRoomWndController::HideWnd() { mWindow->Hide(); }

void BulletFieldRoomWndController::RefreshLockFlag() {
  if (!mWindow->isShow()) return;
  // The argument is a row key of the room table, and the ground to test is read from that row. The
  // click handlers use the fixed numbers 11 and 21 instead, so rows 1 and 2 have to name those
  // grounds for a lock to match its entry. A missing row asks about ground 0.
  const auto locked = [](int roomID) {
    const ZR_BulletFieldRoomWndCfg* room = ZR_BulletFieldRoomWndCfgManager::Instance().GetItem(roomID);
    return !GLOBAL::IsGroundOpen(room ? room->GroundID : 0);
  };
  mMsg.Reset();
  mMsg.mMagicGoldLockFlag = locked(1);
  mMsg.mPearlLockFlag = locked(2);
  mMsg.updateWnd = true;
  HandleMessage(&mMsg);
}

void BulletFieldRoomWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case BulletFieldRoomWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case BulletFieldRoomWnd::BUTTON_MAGICGOLDGROUND:
      OnMagicGoldGround();
      break;
    case BulletFieldRoomWnd::BUTTON_PEARLGROUND:
      OnPearlGround();
      break;
    case BulletFieldRoomWnd::BUTTON_MAGICGOLDGROUND_MORE:
      GroundShowWndController::Instance().ShowWnd(MAGIC_HUNT_GROUND, nullptr);
      break;
    case BulletFieldRoomWnd::BUTTON_PEARLGROUND_MORE:
      GroundShowWndController::Instance().ShowWnd(PEARL_GROUND, nullptr);
      break;
    case BulletFieldRoomWnd::BUTTON_PEARLSMALLGAME:
      OnPearlSmallGame();
      break;
    default:
      break;
  }
}

void BulletFieldRoomWndController::OnClose() {
  // Hidden before the callback runs, so that a callback which shows this window again is not
  // undone by a later hide. With a callback the close sound is not played, and mCallback stays
  // set.
  HideWnd();
  if (mCallback) {
    GLOBAL::Callback callback = mCallback;  // a copy: the callback may show this window again
    callback(GLOBAL::Params{});
    return;
  }
  SoundManager::Instance().PlayWndSound_Close1();
}

void BulletFieldRoomWndController::OnMagicGoldGround() {
  const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(MAGIC_HUNT_GROUND);
  if (!row) return;
  if (GLOBAL::IsGroundOpen(MAGIC_HUNT_GROUND)) {
    HideWnd();
    MagicHuntGroundRoomWndController::Instance().ShowWnd(BackToLobby);
    return;
  }
  // A closed ground leaves this window open and asks first. The row is copied by value into the
  // parameter list, so the answer handler works on that copy and needs no table pointer.
  GroundNotOpenTipsWndController::Instance().ShowNormalMsg1(
      TEXT_GROUND_NOT_OPEN,
      [this](bool OK, std::shared_ptr<GLOBAL::Params> Params) { OnMagicGoldUnlockAnswer(OK, Params); }, true,
      std::make_shared<GLOBAL::Params>(GLOBAL::Params{*row}));
}

void BulletFieldRoomWndController::OnMagicGoldUnlockAnswer(bool OK,
                                                           const std::shared_ptr<GLOBAL::Params>& Params) {
  if (!OK || !Params || Params->empty()) return;
  // The pointer form of any_cast gives null instead of throwing when the stored type differs, so
  // this type must stay exactly the one that OnMagicGoldGround puts in the list.
  const auto* row = std::any_cast<ZR_GroundCfg>(&Params->front());
  if (!row) return;
  OfferUnlock(row->UnLockID, [this](const GLOBAL::Params&) { OnMagicGoldEasyUpReturn(); });
}

void BulletFieldRoomWndController::OnMagicGoldEasyUpReturn() {
  // The gift window can close with the ground still locked, so the state is asked again here.
  if (!GLOBAL::IsGroundOpen(MAGIC_HUNT_GROUND)) return;
  const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(MAGIC_HUNT_GROUND);
  if (!row) return;
  // A NeedItemType of 0 or less means that no item is required. Otherwise an open ground is not
  // enough: a player short of the item gets a message naming it and goes no further.
  if (row->NeedItemType > 0 && !PlayerDataGLOBAL::IsItemEnough(row->NeedItemType, row->NeedItemNum)) {
    const std::string pattern = ZR_StringCfgManager::Instance().GetContent(TEXT_ITEM_SHORT).value_or("");
    const std::string name =
        ZR_ItemTypeConfigManager::GetItemName(row->NeedItemType, false, false).value_or("");
    RoleInfoTipsWndController::Instance().ShowWnd(1, engine::StringFormat::Format(pattern, {name}));
    return;
  }
  MagicHuntGroundRoomWndController::Instance().ShowWnd(BackToLobby);
}

void BulletFieldRoomWndController::OnPearlGround() {
  TaskWndController::Instance().GotoGround(PEARL_GROUND, PearlGroundOutCallback);
}

void BulletFieldRoomWndController::OnPearlSmallGame() {
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  // The pearl gate comes first, so a player who fails both sees only the pearl box. The limit
  // itself passes: with a limit of 100, 99 pearls bring the offer to exchange and 100 go on to the
  // VIP test.
  if (PlayerDataGLOBAL::ItemNum(ITEM_PEARL) < c->PearlSmallGamePearlLimit) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        engine::StringFormat::Format(PEARL_SHORT_TEXT, {std::to_string(c->PearlSmallGamePearlLimit)}),
        [](bool OK, std::shared_ptr<GLOBAL::Params>) {
          if (OK) PearlExchangeWndController::Instance().ShowWnd(nullptr);
        },
        true, nullptr);
    return;
  }
  if (PlayerDataGLOBAL::VIPLevel() < c->PearlSmallGameVIPLimit) {
    const int level = c->PearlSmallGameVIPLimit;
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_VIP_SHORT,
        [level](bool OK, std::shared_ptr<GLOBAL::Params>) {
          if (OK) VIPWndController::Instance().ShowWnd(level, nullptr, GLOBAL::Params{});
        },
        true, nullptr);
    return;
  }
  PearlSmallGameRoomWndController::Instance().ShowWnd(mCallback);
  HideWnd();
}
