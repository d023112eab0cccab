/*
 * Shows the cannon unlock dialog of a battle room and carries out its three buttons. The
 * controller works out the cost of the next cannon level, opens the window and hands it an update
 * message that picks the unlock or the go-to-charge layout. Clicks travel back as messages with
 * the same major number, so HandleMessage tells updates and buttons apart by cmd. The cost and the
 * player's holdings are read again when unlock is pressed, since they may have changed while the
 * dialog was open.
 */
#include "roomui/RoomBattleTipsWnd.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/RoomPlayPhase.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/RoomBattleTipsWndController.h"
#include "shop/ShopWndNewController.h"

namespace {

// The controller's registration, the update message and the button message all use this number,
// which is what ties the window to its controller.
constexpr int MSG = static_cast<int>(EGameMsg::RoomBattleTipsWnd);

// --- the layout's names ---
constexpr const char* TIPS_PANEL = "CannonLvUnLockTipsPanel";
constexpr const char* TITLE = "Title";
constexpr const char* CONTENT = "Content";
constexpr const char* GOTO_CHARGE_BTN = "GotoChargeBtn";
constexpr const char* UNLOCK_BTN = "UnLockBtn";
constexpr const char* CONTINUE_BTN = "ContinueBtn";
constexpr const char* LABEL = "Label";

// An unknown text id gives an empty string, so the label goes blank.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

void SetText(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// The unlock cost of a level row of either table.
struct LevelCost {
  int ItemType = 0;
  std::int64_t ItemNum = 0;
};

int CurrentGroundType() {
  const ZR_GroundCfg* row = RoomPlayPhase::Instance().mGroundCfg;
  // -1 stands for no ground row and is not among the classic grounds.
  return row ? row->GroundType : -1;
}

// The next level's cost on the ground type: the row of max(level, 1) + 1 of the ground's table.
std::optional<LevelCost> NextLevelCost(int groundType) {
  if (RoomBattleTipsWndController::IsClassicGround(groundType)) {
    // Levels 0 and 1 both lead to row 2, and level 5 leads to row 6. Where the table has no such
    // row, as past its last level, there is no cost and the dialog does not open.
    const int level = std::max(PlayerDataGLOBAL::ClassicCannonLevel(), 1) + 1;
    const ZR_CannonLevelConfig* row = ZR_CannonLevelConfigManager::Instance().GetItem(level);
    if (!row) return std::nullopt;
    return LevelCost{row->OpenConsumeItemType, row->OpenConsumeItemNum};
  }
  // The pearl ground has a cannon level and a table of its own, apart from the classic ones.
  if (groundType == RoomBattleTipsWndController::PEARL_GROUND) {
    const int level = std::max(PlayerDataGLOBAL::PearlCannonLevel(), 1) + 1;
    const ZR_PearlGroundCannonLevelConfig* row =
        ZR_PearlGroundCannonLevelConfigManager::Instance().GetItem(level);
    if (!row) return std::nullopt;
    return LevelCost{row->OpenConsumeItemType, row->OpenConsumeItemNum};
  }
  return std::nullopt;
}

// A row with an item type or a count below 1 is free to unlock.
bool HasCost(const LevelCost& cost) { return cost.ItemType >= 1 && cost.ItemNum >= 1; }

}  // namespace

// --- RoomBattleTipsWndUpdateMsg ---

RoomBattleTipsWndUpdateMsg::RoomBattleTipsWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- RoomBattleTipsWnd ---

RoomBattleTipsWnd::RoomBattleTipsWnd()
    : Window("RoomBattleTipsWnd", EWindowId::RoomBattleTipsWnd), mCannonLvUnLockTipsPanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(CANNON_LV_UNLOCK_TIPS_PANEL_ID, &mCannonLvUnLockTipsPanel);
}

void RoomBattleTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mCannonLvUnLockTipsPanel.Init(Child(TIPS_PANEL));
}

void RoomBattleTipsWnd::OnDestroy() {
  mCannonLvUnLockTipsPanel.Destroy();
  mResetDepth1.Reset();
}

void RoomBattleTipsWnd::OnShow() {
  // Leaves a gap of 100 between window depths: depth 3 gives order 300.
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth() * 100);
  // The panel stays hidden until an update message has chosen a layout, so the text of the last
  // visit is not seen.
  mCannonLvUnLockTipsPanel.Hide();
}

void RoomBattleTipsWnd::OnRefresh() {
  auto* msg = dynamic_cast<RoomBattleTipsWndUpdateMsg*>(updateMsg());
  // The cast gives null for any other kind of message, which is then ignored, as is a message
  // without the panel flag.
  if (!msg || !isShow() || !msg->updateCannonLvUnLockTipsPanel) return;
  switch (msg->mCannonLvUnLockTipsPanelType) {
    case TYPE_UNLOCK:
      mCannonLvUnLockTipsPanel.ShowUnlock(msg->mCannonLvUnLockTipsPanelNum);
      break;
    case TYPE_GOTO_CHARGE:
      mCannonLvUnLockTipsPanel.ShowGotoCharge(msg->mCannonLvUnLockTipsPanelNum);
      break;
    default:
      break;
  }
}

// One message object serves every button; its major is fixed in the constructor and only cmd
// changes.
void RoomBattleTipsWnd::Press(int button) {
  mNotifyMsg.cmd = button;
  SendMessage(&mNotifyMsg);
}

void RoomBattleTipsWnd::CannonLvUnLockTipsPanel::OnInit() {
  mContent.Reset(Control<widgets::UILabel>(CONTENT));
  engine::GameObject* charge = Child(GOTO_CHARGE_BTN);
  engine::GameObject* unlock = Child(UNLOCK_BTN);
  engine::GameObject* cont = Child(CONTINUE_BTN);
  mGotoChargeBtn.Reset(charge);
  mUnLockBtn.Reset(unlock);
  mContinueBtn.Reset(cont);
  engine::GameObject* node = panelNode();
  mScaleTween.Reset(node ? node->GetComponent<widgets::TweenScale>() : nullptr);
  // The title and button texts are set once here, while the content text is filled in at each
  // showing.
  SetText(Control<widgets::UILabel>(TITLE), Text(TEXT_TITLE));
  if (charge) SetText(Control<widgets::UILabel>(LABEL, charge), Text(TEXT_GOTO_CHARGE));
  if (cont) SetText(Control<widgets::UILabel>(LABEL, cont), Text(TEXT_CONTINUE));
  if (unlock) SetText(Control<widgets::UILabel>(LABEL, unlock), Text(TEXT_UNLOCK));
  // The three handlers capture this, and the objects returned are kept in members until OnDestroy
  // releases them.
  mGotoChargeButton =
      SetupClickButton([this](engine::GameObject&) { mOwner.Press(BUTTON_GOTO_CHARGE); }, charge, true);
  mContinueButton =
      SetupClickButton([this](engine::GameObject&) { mOwner.Press(BUTTON_CONTINUE); }, cont, true);
  mUnLockButton =
      SetupClickButton([this](engine::GameObject&) { mOwner.Press(BUTTON_UNLOCK); }, unlock, true);
}

void RoomBattleTipsWnd::CannonLvUnLockTipsPanel::OnDestroy() {
  mContent.Reset();
  mGotoChargeBtn.Reset();
  mUnLockBtn.Reset();
  mContinueBtn.Reset();
  mScaleTween.Reset();
  mGotoChargeButton.reset();
  mUnLockButton.reset();
  mContinueButton.reset();
}

// Exactly one of the charge and unlock buttons is visible at a time; the continue button is not
// touched. The scale tween is rewound on each call, so it plays again for every showing.
void RoomBattleTipsWnd::CannonLvUnLockTipsPanel::ShowChoice(bool unlock, int textID, std::int64_t num) {
  SetActive(mGotoChargeBtn, !unlock);
  SetActive(mUnLockBtn, unlock);
  SetText(mContent.Get(), engine::StringFormat::Format(Text(textID), {num}));
  Show();
  if (widgets::TweenScale* tween = mScaleTween.Get()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// Here num is the amount still missing, whereas ShowUnlock is given the whole cost.
void RoomBattleTipsWnd::CannonLvUnLockTipsPanel::ShowGotoCharge(std::int64_t num) {
  ShowChoice(false, TEXT_SHORTFALL, num);
}

void RoomBattleTipsWnd::CannonLvUnLockTipsPanel::ShowUnlock(std::int64_t num) {
  ShowChoice(true, TEXT_COST, num);
}

// --- RoomBattleTipsWndController ---

RoomBattleTipsWndController::RoomBattleTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RoomBattleTipsWnd::Instance();
}

// These grounds share the classic cannon level and its table. Among them are the rough (3),
// gem-stone (4) and magic-hunt (11) grounds.
bool RoomBattleTipsWndController::IsClassicGround(int groundType) {
  switch (groundType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 11:
      return true;
    default:
      return false;
  }
}

// The ground comes from the room's current row, not from the argument. If there is no next level,
// nothing opens and the callback is not called.
void RoomBattleTipsWndController::ShowWnd(int /*groundType*/, GLOBAL::Callback callback) {
  const std::optional<LevelCost> cost = NextLevelCost(CurrentGroundType());
  if (!cost) return;
  const std::int64_t held = PlayerDataGLOBAL::ItemNum(cost->ItemType);
  // With a cost of 500 and 320 held, the dialog asks for the missing 180. With 500 or more held,
  // or a free level, it offers the unlock.
  if (HasCost(*cost) && held < cost->ItemNum)
    ShowWndForCannonLvUnLockTips(RoomBattleTipsWnd::TYPE_GOTO_CHARGE, cost->ItemNum - held,
                                 std::move(callback));
  else
    ShowWndForCannonLvUnLockTips(RoomBattleTipsWnd::TYPE_UNLOCK, cost->ItemNum, std::move(callback));
}

void RoomBattleTipsWndController::ShowWndForCannonLvUnLockTips(int type, std::int64_t num,
                                                               GLOBAL::Callback callback) {
  // The window has to be shown before the message is handed over, because OnRefresh drops messages
  // while it is not shown and OnShow hides the panel.
  ShowWnd(std::move(callback));
  mMsg.Reset();
  mMsg.updateCannonLvUnLockTipsPanel = true;
  mMsg.mCannonLvUnLockTipsPanelType = type;
  mMsg.mCannonLvUnLockTipsPanelNum = num;
  // The message is a member, so the pointer handed to the window outlasts this call.
  HandleMessage(&mMsg);
}

void RoomBattleTipsWndController::ShowWnd(GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open1();
  mCallback = std::move(callback);
  mWindow->Show();
}

void RoomBattleTipsWndController::HideWnd() { mWindow->Hide(); }

void RoomBattleTipsWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case RoomBattleTipsWnd::BUTTON_GOTO_CHARGE:
      OnGotoCharge();
      break;
    case RoomBattleTipsWnd::BUTTON_CONTINUE:
      OnContinue();
      break;
    case RoomBattleTipsWnd::BUTTON_UNLOCK:
      OnUnlock();
      break;
    default:
      break;
  }
}

// Unlike OnContinue, this does not cancel the unlock in RoomPlayPhase.
void RoomBattleTipsWndController::OnGotoCharge() {
  HideWnd();
  ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Diamond, nullptr);
}

void RoomBattleTipsWndController::OnContinue() {
  RoomPlayPhase::Instance().CancelUnLockCannonLevel();
  SoundManager::Instance().PlayWndSound_Close1();
  HideWnd();
}

void RoomBattleTipsWndController::OnUnlock() {
  const int groundType = CurrentGroundType();
  const std::optional<LevelCost> cost = NextLevelCost(groundType);
  if (!cost) return;
  if (IsClassicGround(groundType)) {
    // Too few items leave the dialog open and send nothing.
    if (HasCost(*cost) && PlayerDataGLOBAL::ItemNum(cost->ItemType) < cost->ItemNum) return;
    // A classic unlock is passed on as a button press to the function window's controller, while
    // the pearl unlock is sent from here.
    GroundBaseFunctionWndController::Instance().OnCannonLevelUpInfoBtn(UNLOCK_BUTTON);
    HideWnd();
    return;
  }
  if (groundType != PEARL_GROUND) return;
  // A shortage on the pearl ground shows a tip naming the missing item, and the dialog stays open
  // behind it.
  if (!PlayerDataGLOBAL::IsItemEnough(cost->ItemType, cost->ItemNum)) {
    const std::string name = ZR_ItemTypeConfigManager::GetItemName(cost->ItemType, false, false).value_or("");
    RoleInfoTipsWndController::Instance().ShowWnd(1,
                                                  engine::StringFormat::Format(Text(TEXT_ITEM_LACK), {name}));
    return;
  }
  // The handler captures nothing and looks the controller up when the answer comes. The dialog is
  // not hidden at this point.
  SendPearlUnlock(WAITING_SECONDS, [](const GLOBAL::Params& result) {
    RoomBattleTipsWndController::Instance().OnUnlockPearlCannonLevelCallback(result);
  });
}
