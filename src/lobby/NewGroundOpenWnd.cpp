/*
 * Announces a ground whose required cannon level equals the player's present one and offers to
 * take the player there. The controller picks the ground, shows the window and sends it an update
 * message; the window then turns on the one matching picture. Clicks travel back as commands in
 * mNotifyMsg, and the controller closes the window or checks the entry cost and permission before
 * it leaves for the ground. The window must be shown before the update is sent, because OnRefresh
 * ignores messages while it is hidden.
 */
#include "lobby/NewGroundOpenWnd.h"

#include <optional>
#include <string>

#include "foundation/GLOBAL.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "windows/WindowManager.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/EnterGroundGoldLimitTipsWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "tasks/TaskWndController.h"

namespace {

// One number serves as the major of the update message, the major of the click message and the
// handler's registration; they have to stay equal for clicks to reach the controller.
constexpr int MSG = static_cast<int>(EGameMsg::NewGroundOpenWnd);

// --- the layout's names ---
constexpr const char* ANI_MOVE = "AniMove";
constexpr const char* BTN_GOTO = "BtnGoto";
constexpr const char* CLOSE_BTN = "CloseBtn";

constexpr int TEXT_ITEM_SHORT = 3001;
constexpr int ITEM_GOLD = 1;
constexpr int BACKGROUND_ROOM_STYLE = 2;
constexpr float GOTO_WAITING_TIME = 600;

}  // namespace

// --- NewGroundOpenWndUpdateMsg ---

NewGroundOpenWndUpdateMsg::NewGroundOpenWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- NewGroundOpenWnd ---

const std::array<NewGroundOpenWnd::GroundShow, NewGroundOpenWnd::GROUND_NUM>&
NewGroundOpenWnd::GroundShows() {
  // The index ties a row to mGrounds[i] and mArmatures[i]. Pictures are chosen by groundType, so
  // the rows need no numeric order, but a new ground also needs a place in kOrder and in OnGoto's
  // list of ids.
  static const std::array<GroundShow, GROUND_NUM> shows = {{
      {2, "Ground2", "002MechanicalCrab"},
      {3, "Ground3", "004SongOfSeaMonster"},
      {4, "Ground4", "003PirateCaptain"},
      {11, "Ground11", "PurpleOctopusAnimation"},
      {7, "Ground7", "006AncientPterosaur"},
  }};
  return shows;
}

NewGroundOpenWnd::NewGroundOpenWnd() : Window("NewGroundOpenWnd", EWindowId::NewGroundOpenWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

void NewGroundOpenWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mRootPanel.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* move = Child(ANI_MOVE);
  mGotoBtn = SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_GOTO); },
                              move ? Child(BTN_GOTO, move) : nullptr, true);
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { Notify(BUTTON_CLOSE); },
                               move ? Child(CLOSE_BTN, move) : nullptr, true);
  // A missing node leaves its reference empty, and OnShow and OnRefresh test each one, so a layout
  // lacking one ground still works for the others.
  for (int i = 0; i < GROUND_NUM; ++i) {
    engine::GameObject* go = move ? Child(GroundShows()[i].object, move) : nullptr;
    mGrounds[i].Reset(go);
    engine::GameObject* armature = go ? Child(GroundShows()[i].armature, go) : nullptr;
    mArmatures[i].Reset(armature ? armature->GetComponent<engine::Armature>() : nullptr);
  }
}

void NewGroundOpenWnd::OnDestroy() {
  mRootPanel.Reset();
  mGotoBtn.reset();
  mCloseBtn.reset();
  for (auto& g : mGrounds) g.Reset();
  for (auto& a : mArmatures) a.Reset();
}

void NewGroundOpenWnd::OnShow() {
  // All pictures start hidden, so the ground of an earlier show does not appear again before the
  // new update arrives.
  for (auto& g : mGrounds)
    if (engine::GameObject* go = g.Get()) go->SetActive(false);
  // The armatures are placed one step above the panel to be drawn over it: depth 3 gives 300 for
  // the panel and 301 for them.
  const int order = depth() * 100;
  if (widgets::UIPanel* panel = mRootPanel.Get()) panel->SetSortingOrder(order);
  for (auto& a : mArmatures)
    if (engine::Armature* armature = a.Get()) armature->SetSortingOrder(order + 1);
}

void NewGroundOpenWnd::OnRefresh() {
  auto* msg = dynamic_cast<NewGroundOpenWndUpdateMsg*>(updateMsg());
  if (!msg || !isShow() || !msg->updateWnd) return;
  // Each picture is set on or off, so at most one stays visible; a type that is not in the table
  // hides them all.
  for (int i = 0; i < GROUND_NUM; ++i)
    if (engine::GameObject* go = mGrounds[i].Get())
      go->SetActive(GroundShows()[i].groundType == msg->mGroundType);
}

void NewGroundOpenWnd::Notify(int cmd) {
  mNotifyMsg.cmd = cmd;
  SendMessage(&mNotifyMsg);
}

// --- NewGroundOpenWndController ---

NewGroundOpenWndController::NewGroundOpenWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &NewGroundOpenWnd::Instance();
}

void NewGroundOpenWndController::ShowWnd() {
  static constexpr int kOrder[] = {2, 7, 3, 4, 11};
  const int level = PlayerDataGLOBAL::ClassicCannonLevel();
  int found = 0;
  for (int ground : kOrder) {
    const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(ground);
    // Only an exact match counts: with a required level of 300, level 300 finds the ground and
    // level 301 does not. If two rows share a level, the one earlier in kOrder wins.
    if (row && row->MinCannonLevel == level) {
      found = ground;
      break;
    }
  }
  // Without a match nothing is shown and mGroundType keeps its earlier value.
  if (found == 0) return;
  mGroundType = found;
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
  mMsg.Reset();
  mMsg.updateWnd = true;
  mMsg.mGroundType = mGroundType;
  HandleMessage(&mMsg);
}

void NewGroundOpenWndController::HideWnd() { mWindow->Hide(); }

void NewGroundOpenWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case NewGroundOpenWnd::BUTTON_GOTO:
      OnGoto();
      break;
    case NewGroundOpenWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void NewGroundOpenWndController::OnClose() {
  SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}

void NewGroundOpenWndController::OnGoto() {
  const bool sameID = mGroundType == 2 || mGroundType == 3 || mGroundType == 4 || mGroundType == 7;
  // An id outside the listed four falls back to ground 11, so 7 stays 7 and 11 stays 11.
  const int groundID = sameID ? mGroundType : 11;
  const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(groundID);
  if (!row) return;
  // A NeedItemType below 1 means that entry costs no item, and the player's stock is then not
  // asked.
  if (row->NeedItemType < 1 || PlayerDataGLOBAL::IsItemEnough(row->NeedItemType, row->NeedItemNum)) {
    TaskWndController& task = TaskWndController::Instance();
    if (!task.CanGotoGround(groundID)) {
      // Refused (closed for the VIP or cannon level, already there, ...): the windows stay
      // as they are and the entry's box or tip shows over them.
      task.GotoGround(groundID, nullptr);
      return;
    }
    SoundManager::Instance().PlayWndSound_Close1();
    HideWnd();
    // Comes before the background and waiting windows are shown; run after them, it could hide
    // those as well.
    WindowManager::Instance().HideActiveWnds();
    BackgroundWndController::Instance().ShowWnd(BACKGROUND_ROOM_STYLE);
    WaitingWndController::Instance().ShowWnd(GOTO_WAITING_TIME, true, nullptr);
    task.GotoGround(groundID, nullptr);
    return;
  }
  // Reached when the player has too little of the needed item. Gold gets its own limit window,
  // other items the general tip, and this window stays open in both cases.
  if (row->NeedItemType == ITEM_GOLD) {
    EnterGroundGoldLimitTipsWndController::Instance().ShowWnd(row->GroundID);
    return;
  }
  // A missing text or item name becomes an empty string, so the tip still opens.
  const std::optional<std::string> pattern = ZR_StringCfgManager::Instance().GetContent(TEXT_ITEM_SHORT);
  const std::string name =
      ZR_ItemTypeConfigManager::GetItemName(row->NeedItemType, false, false).value_or("");
  RoleInfoTipsWndController::Instance().ShowWnd(1,
                                                engine::StringFormat::Format(pattern.value_or(""), {name}));
}
