/*
 * Opens the chooser, answers its buttons and checks a player's pearls and VIP level before
 * starting a game. ShowWnd keeps the bullet-field room's callback for as long as the chooser is
 * open; OnClose gives it back when the player returns there. Both entry buttons end in Enter,
 * which gets that game's limits from the constants table and either opens the game or shows one
 * message offering a way to meet the missing need.
 */
#include "minigames/PearlSmallGameRoomWndController.h"

#include <memory>
#include <string>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "lobby/rooms/BulletFieldRoomWndController.h"
#include "match/MatchManager.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "minigames/PearlExchangeWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "tables/ZR_ConstantConfig.h"
#include "vip/VIPWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlSmallGameRoomWnd);
constexpr int ITEM_PEARL = 6;  // the pearls, also the games' bet item type

// {0}: the pearl limit in plain digits. The two blanks before it are the text's own.
constexpr const char* PEARL_SHORT_TEXT = "၀င္ေရာက္ရန္ ပုလဲအေရအတြက္  {0} ထက္ပို (သို႔) ညီမွ်ရန္လိုသည္";

}  // namespace

PearlSmallGameRoomWndController::PearlSmallGameRoomWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &PearlSmallGameRoomWnd::Instance();
}

void PearlSmallGameRoomWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // The cover goes up before the request, so that a reply hides a cover already shown; in the
  // other order an immediate reply would leave it standing.
  WaitingWndController::Instance().ShowWnd(MATCH_RELOAD_WAITING_TIME, true, nullptr);
  MatchManager::Instance().GetMatchAllData(
      [](const GLOBAL::Params&) { WaitingWndController::Instance().HideWnd(); });
}

void PearlSmallGameRoomWndController::HideWnd() {
  // Clearing the callback releases whatever it captured. Anyone who still needs it must copy it
  // before calling this, as OnClose does.
  mCallback = nullptr;
  mWindow->Hide();
}

void PearlSmallGameRoomWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case PearlSmallGameRoomWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case PearlSmallGameRoomWnd::BUTTON_ITEM1:
      OnItem1();
      break;
    case PearlSmallGameRoomWnd::BUTTON_ITEM2:
      OnItem2();
      break;
    default:
      break;
  }
}

void PearlSmallGameRoomWndController::OnClose() {
  GLOBAL::Callback callback = mCallback;  // a copy: the bullet-field room keeps its own
  BulletFieldRoomWndController::Instance().ShowWnd(std::move(callback));
  // Comes after the hand-over because it clears mCallback; the room window already has its own
  // copy by then.
  HideWnd();
}

void PearlSmallGameRoomWndController::OnItem1() {
  // The limits are read at each click and not kept from the time the cards were filled.
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  Enter(true, c->PearlSmallGamePearlLimit_GemMaze, c->PearlSmallGameVIPLimit_GemMaze);
}

void PearlSmallGameRoomWndController::OnItem2() {
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  Enter(false, c->PearlSmallGamePearlLimit_KingKong, c->PearlSmallGameVIPLimit_KingKong);
}

// The limits are inclusive: with P = 1000, 999 pearls stop here and 1000 pass. A limit of 0 lets a
// player with none through. Each failed check returns, so a player short of both sees only the
// pearl message.
void PearlSmallGameRoomWndController::Enter(bool gemMaze, std::int64_t P, int V) {
  if (PlayerDataGLOBAL::ItemNum(ITEM_PEARL) < P) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        engine::StringFormat::Format(PEARL_SHORT_TEXT, {std::to_string(P)}),
        [](bool OK, std::shared_ptr<GLOBAL::Params>) {
          // Confirming only opens the exchange; the entry is not resumed, so the player has to
          // press the card again and both checks run anew.
          if (OK) PearlExchangeWndController::Instance().ShowWnd(nullptr);
        },
        true, nullptr);
    return;
  }
  if (PlayerDataGLOBAL::VIPLevel() < V) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_VIP_SHORT,
        [](bool OK, std::shared_ptr<GLOBAL::Params>) {
          // The level is read when the player confirms, not when the message was put up.
          if (OK) VIPWndController::Instance().ShowWnd(PlayerDataGLOBAL::VIPLevel(), nullptr, GLOBAL::Params{});
        },
        true, nullptr);
    return;
  }
  if (gemMaze)
    GemMazeWndController::Instance().ShowWnd(ITEM_PEARL);
  else
    KingKongMainWndController::Instance().ShowWnd(ITEM_PEARL, nullptr);
}
