/*
 * Handles the messages of the two-card window and decides whether a press opens a game. ShowWnd
 * stores the caller's callback and covers the window until the match data reply arrives; OnClose
 * runs that callback and then hides. OnEnter reads its limits from the same constant table as the
 * card texts, but at the moment of the press, and answers a failed check with a message box.
 */
#include "lobby/rooms/SmallGameRoomWndController.h"

#include <string>

#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "match/MatchManager.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "player/PlayerDataGLOBAL.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::SmallGameRoomWnd);
// Equal in value but not in role: ITEM_GOLD selects the item count to check, BET_GOLD is passed to
// the game being opened.
constexpr int ITEM_GOLD = 1;
constexpr int BET_GOLD = 1;  // the games' bet item type

// {0}: the gold limit. The text begins with a blank.
constexpr const char* GOLD_SHORT_TEXT = " ၀င္ရန္အတြက္ ေ႐ႊဒဂၤါးမ်ားသည္ {0} ထက္ႀကီးသည္သို႔မဟုတ္ညီမွ်ရမည္";
// {0}: the bet of the cannon level limit.
constexpr const char* CANNON_SHORT_TEXT = "၀င္ရန္အတြက္ အေျမာက္အဆင့္ သည္ {0} ထက္ႀကီးသည္သို႔မဟုတ္ညီမွ်ရမည္";

void ShowBox(const std::string& text) {
  SysMessageWndController::Instance().ShowNormalMsg1(text, nullptr, true, std::make_shared<GLOBAL::Params>());
}

}  // namespace

SmallGameRoomWndController::SmallGameRoomWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &SmallGameRoomWnd::Instance();
}

void SmallGameRoomWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // The cover goes up before the request. In the other order, a reply that came at once would hide
  // nothing and the cover would then stay up.
  WaitingWndController::Instance().ShowWnd(MATCH_RELOAD_WAITING_TIME, true, nullptr);
  MatchManager::Instance().GetMatchAllData(
      [](const GLOBAL::Params&) { WaitingWndController::Instance().HideWnd(); });
}

void SmallGameRoomWndController::HideWnd() {
  mCallback = nullptr;
  mWindow->Hide();
}

void SmallGameRoomWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case SmallGameRoomWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case SmallGameRoomWnd::BUTTON_ITEM1:
    case SmallGameRoomWnd::BUTTON_ITEM2:
      OnEnter(msg->cmd);
      break;
    default:
      break;
  }
}

void SmallGameRoomWndController::OnClose() {
  if (mCallback) {
    GLOBAL::Callback callback = mCallback;  // a copy: the callback may show this window again
    callback(GLOBAL::Params{});
  } else {
    // The close sound belongs to the case without a callback; with one, any sound is left to the
    // callback.
    SoundManager::Instance().PlayWndSound_Close1();
  }
  HideWnd();
}

void SmallGameRoomWndController::OnEnter(int cmd) {
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  const bool gemMaze = cmd == SmallGameRoomWnd::BUTTON_ITEM1;
  // Both limits come from the pressed card's game, so a new entry needs its own pair here as well
  // as in the window's texts.
  const std::int64_t G = gemMaze ? c->GemMazeGoldLimit : c->KingKongGoldLimit;
  const int L = gemMaze ? c->GemMazeCannonLevelLimit : c->KingKongCannonLevelLimit;
  // Reaching the limit is enough: with G = 1000, 999 gold brings the box and 1000 passes. When
  // both needs fail, only the gold box appears, because of the return.
  if (PlayerDataGLOBAL::ItemNum(ITEM_GOLD) < G) {
    ShowBox(engine::StringFormat::Format(GOLD_SHORT_TEXT, {std::to_string(G)}));
    return;
  }
  if (PlayerDataGLOBAL::ClassicCannonLevel() >= L) {
    if (gemMaze)
      GemMazeWndController::Instance().ShowWnd(BET_GOLD);
    else
      KingKongMainWndController::Instance().ShowWnd(BET_GOLD, nullptr);
    return;
  }
  // L is a level, but the text names a bet, so the level is converted through the cannon table
  // before it is shown, as on the card.
  const int bet = ZR_CannonLevelConfigManager::Instance().GetCoin(L);
  ShowBox(engine::StringFormat::Format(CANNON_SHORT_TEXT, {std::to_string(bet)}));
}
