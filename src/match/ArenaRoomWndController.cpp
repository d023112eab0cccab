/*
 * Runs the entry window for two kinds of match room. Button presses become messages with the
 * window's major, HandleMessage routes them by command, and both items end in OpenRoom, which
 * opens a room only if its kind can be shown and neither room is already open. ShowWnd keeps the
 * caller's callback for OnClose and refreshes the match data that OpenRoom's check relies on.
 */
#include "match/ArenaRoomWndController.h"

#include <utility>

#include "fx/SoundManager.h"
#include "match/MatchGoldRoomWndController.h"
#include "match/MatchGrandPrixRoomWndController.h"
#include "match/MatchManager.h"
#include "match/MatchSignUpFlow.h"
#include "popups/SysMessageWnd.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ArenaRoomWnd);

}  // namespace

const std::string ArenaRoomWndController::TEXT_NO_MATCH = "လက္ရွိတြင္ၿပိဳင္ပြဲမရွိေသးပါ။";

// --- ArenaRoomWnd ---

ArenaRoomWnd::ArenaRoomWnd() : Window("ArenaRoomWnd", EWindowId::ArenaRoomWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void ArenaRoomWnd::OnInit() {
  // Makes one click handler per command. The inner lambda copies cmd, since send's parameter is
  // gone by the time a button is pressed; it also holds this, so the window must outlive its
  // handlers.
  auto send = [this](int cmd) {
    return [this, cmd](engine::GameObject&) {
      mNotifyMsg.cmd = cmd;
      SendMessage(&mNotifyMsg);
    };
  };
  // Looks the button up inside its holder, which matters for "BackBtn", where both objects have
  // the same name. A missing holder gives null.
  auto button = [this](const char* holder, const char* name) -> engine::GameObject* {
    engine::GameObject* go = Child(holder);
    return go ? Child(name, go) : nullptr;
  };
  mButtons = {
      SetupClickButton(send(BUTTON_CLOSE), button("BackBtn", "BackBtn"), true),
      SetupClickButton(send(BUTTON_ITEM1), button("Item1", "Button"), true),
      SetupClickButton(send(BUTTON_ITEM2), button("Item2", "Button"), true),
  };
}

void ArenaRoomWnd::OnDestroy() { mButtons.clear(); }

// --- ArenaRoomWndController ---

ArenaRoomWndController::ArenaRoomWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ArenaRoomWnd::Instance();
}

void ArenaRoomWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  // The cover must be up before the request starts, or an immediate reply would hide it too early
  // and leave it showing.
  matchflow::ShowRequestWaiting();
  MatchManager::Instance().GetMatchAllData([](const GLOBAL::Params&) { matchflow::HideWaiting(); });
}

void ArenaRoomWndController::HideWnd() {
  mCallback = nullptr;
  mWindow->Hide();
}

bool ArenaRoomWndController::IsShow() { return mWindow->isShow(); }

void ArenaRoomWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case ArenaRoomWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case ArenaRoomWnd::BUTTON_ITEM1:
      OnItem1();
      break;
    case ArenaRoomWnd::BUTTON_ITEM2:
      OnItem2();
      break;
    default:
      break;
  }
}

void ArenaRoomWndController::OnClose() {
  if (mCallback) {
    // The copy keeps the running function alive if the callback leads to ShowWnd or HideWnd, both
    // of which overwrite mCallback.
    GLOBAL::Callback callback = mCallback;
    callback(GLOBAL::Params{});
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
  mCallback = nullptr;
  mWindow->Hide();
}

void ArenaRoomWndController::OnItem1() { OpenRoom(true); }

void ArenaRoomWndController::OnItem2() { OpenRoom(false); }

void ArenaRoomWndController::OpenRoom(bool gold) {
  MatchManager& manager = MatchManager::Instance();
  // Only the pressed entry's kind is checked: with a gold match on show and no grand-prix match,
  // item 1 opens its room while item 2 brings the no-match text.
  const bool onShow = gold ? manager.IsGoldMatchCanShow() : manager.IsGrandPrixMatchCanShow();
  if (!onShow) {
    SysMessageWndController::Instance().ShowNormalMsg1(TEXT_NO_MATCH, nullptr, true, nullptr);
    return;
  }
  // One room at a time: while either is shown, a further press on either item does nothing.
  if (MatchGoldRoomWndController::Instance().IsShow() || MatchGrandPrixRoomWndController::Instance().IsShow()) return;
  if (gold)
    MatchGoldRoomWndController::Instance().ShowWnd(nullptr);
  else
    MatchGrandPrixRoomWndController::Instance().ShowWnd(nullptr);
}
