/*
 * Implements three tips windows, each paired with a controller under one message ID. A close click
 * sends a command through the window's own message, and the controller registered for that ID
 * hides the window and handles the sound and, where there is one, the callback. On show, each
 * window derives its drawing orders from its current depth, and the two with a scroll view also
 * return it to the top. The ground tips additionally lock scrolling for a short time, which
 * OnUpdate ends.
 */
#include "grounds/MagicHuntTipsWnds.h"

#include <string>

#include "engine/Armature.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "widgets/UIEventListener.h"
#include "widgets/UILabel.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "windows/PanelPath.h"

namespace {

constexpr int COUNT_TIPS_MSG = static_cast<int>(EGameMsg::MagicHuntExchangeCountTipsWnd);
constexpr int INFO_TIPS_MSG = static_cast<int>(EGameMsg::MagicHuntInfoTipsWnd);
constexpr int GROUND_TIPS_MSG = static_cast<int>(EGameMsg::MagicHuntGroundTipsWnd);

// Passes a null object through as a null component, so a node missing from the prefab ends up as
// an empty reference that the order helpers skip.
template <class T>
T* Own(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

void SetOrder(const engine::Ref<widgets::UIPanel>& panel, int order) {
  if (widgets::UIPanel* p = panel.Get()) p->SetSortingOrder(order);
}

void SetArmatureOrder(const engine::Ref<engine::GameObject>& go, int order) {
  if (engine::Armature* a = Own<engine::Armature>(go.Get())) a->SetSortingOrder(order);
}

// One fixed command serves all three windows, so each window's BUTTON_CLOSE has to equal it for
// the controller to react.
void SendClose(Window& wnd, Message& msg) {
  msg.cmd = 2;
  wnd.SendMessage(&msg);
}

// The parameter refers to the controller's mCallback. Calling a copy keeps the function alive if
// it calls ShowWnd and so replaces that member during the call.
void Invoke(const GLOBAL::Callback& callback) {
  if (!callback) return;
  GLOBAL::Callback copy = callback;
  copy(GLOBAL::Params{});
}

}  // namespace

// Stops the spring first, since a running one would go on moving the panel after the reset.
// Position and clip offset are set together because scrolling shifts both; resetting just one
// would leave the visible area beside the content. Each pointer is checked separately, so a
// missing view does not prevent the panel's reset.
void MagicHuntScrollToTop(widgets::UIScrollView* view, widgets::UIPanel* panel) {
  if (view) view->DisableSpring();
  if (!panel) return;
  panel->GetGameObject().SetLocalPosition(engine::Vector3{0, 0, 0});
  panel->SetClipOffset(engine::Vector2{0, 0});
}

// --- exchange-count tips ---

MagicHuntExchangeCountTipsWnd::MagicHuntExchangeCountTipsWnd()
    : Window("MagicHuntExchangeCountTipsWnd", EWindowId::MagicHuntExchangeCountTipsWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = COUNT_TIPS_MSG;
}

void MagicHuntExchangeCountTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(Own<widgets::UIPanel>(root));
  SetupClickButton([this](engine::GameObject&) { SendClose(*this, mNotifyMsg); }, panelpath::Obj(root, "AniMove/CloseBtn"),
                   true);
  engine::GameObject* info = panelpath::Obj(root, "AniMove/CountInfo");
  const auto* rows = ZR_VIPLevelConfigManager::Instance().GetAllItem();
  // Leaves only after the close button is set up, so the window can still be closed without its
  // table or list.
  if (!info || !rows) return;
  // The row's index picks the node, while the text shows the row's own level. Row 3 fills the node
  // VIP3 and prints "VIP" with that row's VIPLv, so the two agree only while the table starts at
  // level 0 and has no gaps. Rows without a node are skipped.
  for (std::size_t i = 0; i < rows->size(); ++i) {
    engine::GameObject* item = Panel::FindChildObj(engine::StringFormat::Format("VIP{0}", {static_cast<int>(i)}), info,
                                                   false);
    if (!item) continue;
    const ZR_VIPLevelConfig& row = (*rows)[i];
    panelpath::SetLabel(panelpath::Comp<widgets::UILabel>(item, "Level/Labe"),
                        engine::StringFormat::Format("VIP{0}", {row.VIPLv}));
    panelpath::SetLabel(panelpath::Comp<widgets::UILabel>(item, "Count/Labe"),
                        engine::StringFormat::Format("{0}", {row.MagicGoldExchangeCount}));
  }
}

void MagicHuntExchangeCountTipsWnd::OnDestroy() { mResetDepth1.Reset(); }

// Read at each show because the depth can differ between openings; depth 3 gives order 300, and
// the next depth starts 100 higher.
void MagicHuntExchangeCountTipsWnd::OnShow() { SetOrder(mResetDepth1, depth() * 100); }

MagicHuntExchangeCountTipsWndController::MagicHuntExchangeCountTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, COUNT_TIPS_MSG, 0);
  mWindow = &MagicHuntExchangeCountTipsWnd::Instance();
}

void MagicHuntExchangeCountTipsWndController::ShowWnd() {
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void MagicHuntExchangeCountTipsWndController::HideWnd() { mWindow->Hide(); }

void MagicHuntExchangeCountTipsWndController::HandleMessage(Message* msg) {
  if (msg->cmd == Window::UPDATE_WND) {
    mWindow->SetUpdateMsg(msg);
  } else if (msg->cmd == MagicHuntExchangeCountTipsWnd::BUTTON_CLOSE) {
    HideWnd();
    SoundManager::Instance().PlayWndSound_Close1();
  }
}

// --- info tips ---

MagicHuntInfoTipsWnd::MagicHuntInfoTipsWnd() : Window("MagicHuntInfoTipsWnd", EWindowId::MagicHuntInfoTipsWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = INFO_TIPS_MSG;
}

void MagicHuntInfoTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(Own<widgets::UIPanel>(root));
  mWndAniCon.Reset(Own<engine::Animator>(root));
  SetupClickButton([this](engine::GameObject&) { SendClose(*this, mNotifyMsg); }, panelpath::Obj(root, "AniMove/CloseBtn"),
                   true);
  engine::GameObject* view = panelpath::Obj(root, "Sheet1Info/ScrollViewObj/ScrollView", true);
  mSheet1InfoScrollViewPanel.Reset(Own<widgets::UIPanel>(view));
  mSheet1InfoUIScrollView.Reset(Own<widgets::UIScrollView>(view));
  // The same panel as the scroll panel above, kept a second time for the ordering in OnShow.
  mResetDepth2.Reset(mSheet1InfoScrollViewPanel.Get());
  mResetDepth3.Reset(panelpath::Obj(root, "Sheet2Info/FallingPictureDong", true));
  const char* tabs[2] = {"Sheet1Info/Sheet1/Sheet1Btn/Normal", "Sheet1Info/Sheet2/Sheet2Btn/Normal"};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* tab = panelpath::Obj(root, tabs[i], true);
    if (!tab) continue;
    // Captured by value in the handler below, which outlives this loop pass; the first tab plays
    // the state Sheet1 and the second Sheet2.
    const std::string state = i == 0 ? "Sheet1" : "Sheet2";
    widgets::UIEventListener::Get(*tab).mOnPress = [this, state](engine::GameObject&, bool pressed) {
      // The listener reports press and release alike; only the press switches the sheet.
      if (!pressed) return;
      if (engine::Animator* a = mWndAniCon.Get()) a->Play(state);
    };
  }
}

void MagicHuntInfoTipsWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mWndAniCon.Reset();
  mSheet1InfoScrollViewPanel.Reset();
  mSheet1InfoUIScrollView.Reset();
}

void MagicHuntInfoTipsWnd::OnShow() {
  // Stacks the layers inside this window's own range: at depth 3 the root gets 300, the scroll
  // panel 301 and the armature 302. Equal orders would leave it open which of them is drawn on
  // top.
  const int d = depth() * 100;
  SetOrder(mResetDepth1, d);
  SetOrder(mResetDepth2, d + 1);
  SetArmatureOrder(mResetDepth3, d + 2);
  MagicHuntScrollToTop(mSheet1InfoUIScrollView.Get(), mSheet1InfoScrollViewPanel.Get());
}

MagicHuntInfoTipsWndController::MagicHuntInfoTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, INFO_TIPS_MSG, 0);
  mWindow = &MagicHuntInfoTipsWnd::Instance();
}

void MagicHuntInfoTipsWndController::ShowWnd(GLOBAL::Callback callback) {
  // Replaces the earlier callback even when the new one is empty, so a callback from a previous
  // opening is not run for this one.
  mCallback = std::move(callback);
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void MagicHuntInfoTipsWndController::HideWnd() { mWindow->Hide(); }

void MagicHuntInfoTipsWndController::HandleMessage(Message* msg) {
  if (msg->cmd == Window::UPDATE_WND) {
    mWindow->SetUpdateMsg(msg);
  } else if (msg->cmd == MagicHuntInfoTipsWnd::BUTTON_CLOSE) {
    // Hides before the callback runs, so a callback that shows this window again is not undone by
    // the hide.
    HideWnd();
    Invoke(mCallback);
    SoundManager::Instance().PlayWndSound_Close1();
  }
}

// --- ground tips ---

MagicHuntGroundTipsWnd::MagicHuntGroundTipsWnd()
    : Window("MagicHuntGroundTipsWnd", EWindowId::MagicHuntGroundTipsWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = GROUND_TIPS_MSG;
}

void MagicHuntGroundTipsWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(Own<widgets::UIPanel>(root));
  SetupClickButton([this](engine::GameObject&) { SendClose(*this, mNotifyMsg); }, Child("CloseBtn"), true);
  engine::GameObject* view = panelpath::Obj(root, "AniObj/ScrollViewObj/ScrollView", true);
  mScrollViewPanel.Reset(Own<widgets::UIPanel>(view));
  mUIScrollView.Reset(Own<widgets::UIScrollView>(view));
  mResetDepth2.Reset(mScrollViewPanel.Get());
  mResetDepth3.Reset(panelpath::Obj(root, "AniObj/Background/Tips/PurplefishAnimation", true));
}

void MagicHuntGroundTipsWnd::OnDestroy() {
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mScrollViewPanel.Reset();
  mUIScrollView.Reset();
}

// Resets the scroll view and then disables it until the end time. The deadline is taken anew at
// each show, so reopening the window during a lock starts the full wait again.
void MagicHuntGroundTipsWnd::OnShow() {
  const int d = depth() * 100;
  SetOrder(mResetDepth1, d);
  SetOrder(mResetDepth2, d + 1);
  SetArmatureOrder(mResetDepth3, d + 2);
  MagicHuntScrollToTop(mUIScrollView.Get(), mScrollViewPanel.Get());
  if (widgets::UIScrollView* v = mUIScrollView.Get()) v->SetEnabled(false);
  mFlag = true;
  // Uses real time, which goes on when the game's time scale is changed or zero. Shown at 12.0
  // seconds, the lock ends at 12.0 plus SCROLL_LOCK_SECONDS.
  mFlagEndTime = engine::Time::realtimeSinceStartup() + SCROLL_LOCK_SECONDS;
}

void MagicHuntGroundTipsWnd::OnUpdate() {
  // mFlag limits the unlocking to once per show; after that each frame returns here without
  // reading the clock. The comparison is strict, so a frame exactly at the end time already
  // unlocks.
  if (!mFlag || engine::Time::realtimeSinceStartup() < mFlagEndTime) return;
  // Goes to the top once more before scrolling is enabled, which discards any shift of the panel
  // during the lock.
  MagicHuntScrollToTop(mUIScrollView.Get(), mScrollViewPanel.Get());
  if (widgets::UIScrollView* v = mUIScrollView.Get()) v->SetEnabled(true);
  mFlag = false;
}

MagicHuntGroundTipsWndController::MagicHuntGroundTipsWndController() {
  MessageManager::Instance().RegisterHandler(this, GROUND_TIPS_MSG, 0);
  mWindow = &MagicHuntGroundTipsWnd::Instance();
}

void MagicHuntGroundTipsWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  SoundManager::Instance().PlayWndSound_Open2();
}

void MagicHuntGroundTipsWndController::HideWnd() { mWindow->Hide(); }

void MagicHuntGroundTipsWndController::HandleMessage(Message* msg) {
  if (msg->cmd == Window::UPDATE_WND) {
    mWindow->SetUpdateMsg(msg);
  } else if (msg->cmd == MagicHuntGroundTipsWnd::BUTTON_CLOSE) {
    HideWnd();
    // Unlike the info tips, the close sound plays only when there is no callback; with one, any
    // sound is left to the callback.
    if (mCallback)
      Invoke(mCallback);
    else
      SoundManager::Instance().PlayWndSound_Close1();
  }
}
