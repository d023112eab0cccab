/*
 * Runs the ranking windows that share two tabs: it wires the buttons, gives the "SheetInfo"
 * subtree to a rank sheet panel and passes that panel the window's lifecycle calls. A click goes
 * out as a command in the one reused mNotifyMsg, and the answer comes back as the window's refresh
 * message, from which the derived class picks the sheet record. A record reaches the panel only
 * while the window is shown and its ranking belongs to the selected tab. The two derived windows
 * add the armature name, the message type and the arguments for the tips and gift windows.
 */
#include "grounds/RankToplistWnd.h"

#include <utility>

#include "engine/Time.h"
#include "grounds/ColorToplistWnd.h"
#include "grounds/RoughToplistWnd.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "vip/GroundBoxGiftWndController.h"
#include "windows/PanelPath.h"

using panelpath::Under;

namespace {

double RealNow() { return engine::Time::realtimeSinceStartup(); }

template <class T>
T* CompOf(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

RankToplistWnd::RankToplistWnd(std::string name, EWindowId id, int major, std::string armature)
    : Window(std::move(name), id), mArmature(std::move(armature)) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = major;
}

// The message is reused, so both fields are written on each call; otherwise an old argument would
// travel with a new command.
void RankToplistWnd::Send(int cmd, int arg1) {
  mNotifyMsg.cmd = cmd;
  mNotifyMsg.arg1 = arg1;
  SendMessage(&mNotifyMsg);
}

void RankToplistWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mWndAniCon.Reset(CompOf<engine::Animator>(root));
  engine::GameObject* ani = Under(root, "AniMove");
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { Send(BUTTON_CLOSE, 0); }, Under(ani, "CloseBtn"), true));
  mSheet1Item.Bind(Under(Under(ani, "Sheet1"), "Sheet1Btn"), 1);
  mSheet2Item.Bind(Under(Under(ani, "Sheet2"), "Sheet2Btn"), 2);
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickSheet(1); }, mSheet1Item.mNormal.Get(), true));
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickSheet(2); }, mSheet2Item.mNormal.Get(), true));
  engine::GameObject* sheet = Under(root, "SheetInfo");
  mButtons.push_back(SetupClickButton([this](engine::GameObject&) { OnClickTips(); }, Under(sheet, "TipsBtn"), true));
  mButtons.push_back(
      SetupClickButton([this](engine::GameObject&) { OnClickGiftBox(); }, Under(sheet, "GiftBoxBtn"), true));
  if (mSheetPanel) {
    // The flag is read when the panel asks, not when this is set, so the gate opens by itself once
    // OnUpdate clears the flag.
    mSheetPanel->mMayAnimate = [this] { return !mWndAniConFlag; };
    mSheetPanel->Init(sheet);
  }
  mResetDepth1.Reset(CompOf<widgets::UIPanel>(root));
  mResetDepth2.Reset(CompOf<engine::Armature>(Under(Under(ani, "Background"), mArmature.c_str())));
  mResetDepth3.Reset(CompOf<widgets::UIPanel>(panelpath::Obj(ani, "SheetInfo/SupperScrollView/ScrollView", true)));
  mResetDepth4.Reset(CompOf<widgets::UIPanel>(panelpath::Obj(ani, "SheetInfo/ScrollViewObj/FastMovePanel", true)));
}

void RankToplistWnd::OnDestroy() {
  // The pointer is kept after Destroy because it names a member of the derived window, which a
  // later OnInit can set up again.
  if (mSheetPanel) mSheetPanel->Destroy();
  mButtons.clear();
  mSheet1Item = {};
  mSheet2Item = {};
  mWndAniCon.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
}

void RankToplistWnd::OnShow() {
  ClearOnShow();
  mSheet1Item.Set(true);
  mSheet2Item.Set(false);
  mWndAniConFlag = true;
  mWndAniConFlagEndTime = RealNow() + ANIMATION_HOLD_SECONDS;
  // Each depth has a range of 100 orders. At depth 3 the root panel gets 300, the list 301, the
  // armature 302 and the fast-move panel 303.
  const int d = depth() * 100;
  if (widgets::UIPanel* p = mResetDepth1.Get()) p->SetSortingOrder(d);
  if (widgets::UIPanel* p = mResetDepth3.Get()) p->SetSortingOrder(d + 1);
  if (engine::Armature* a = mResetDepth2.Get()) a->SetSortingOrder(d + 2);
  if (widgets::UIPanel* p = mResetDepth4.Get()) p->SetSortingOrder(d + 3);
  if (mSheetPanel) mSheetPanel->Show();
}

void RankToplistWnd::OnHide() {
  if (mSheetPanel) mSheetPanel->Hide();
}

void RankToplistWnd::OnUpdate() {
  if (mSheetPanel) mSheetPanel->Update();
  // Opened at 12.0, the hold ends on the first update at or after 13.0. The panel is updated
  // first, so during that update it still sees the hold.
  if (mWndAniConFlag && RealNow() >= mWndAniConFlagEndTime) mWndAniConFlag = false;
}

void RankToplistWnd::OnRefresh() {
  const Message* msg = refreshMsg();
  const GroundRankSheetMsg* sheet = SheetOf(msg);
  if (!sheet || !isShow()) return;
  // Type 1 belongs to the first tab and type 2 to the second; a record of another type is dropped.
  if (sheet->mRankType == 1 ? !mSheet1Item.IsSelected() : sheet->mRankType == 2 ? !mSheet2Item.IsSelected() : true)
    return;
  // Accept comes after the tab test, so a dropped record can't change what the window keeps.
  Accept(msg);
  if (mSheetPanel) mSheetPanel->Refresh(const_cast<GroundRankSheetMsg*>(sheet));
}

void RankToplistWnd::OnClickSheet(int sheet) {
  // The tabs switch before the command goes out, because OnRefresh compares the reply with the
  // selected tab. The day button is put back too, since the controller returns to today on a new
  // sheet.
  mSheet1Item.Set(sheet == 1);
  mSheet2Item.Set(sheet == 2);
  if (mSheetPanel) mSheetPanel->ShowTodayInfoBtn(false);
  Send(BUTTON_MAIN_SHEET, sheet);
}

// --- the colour toplist ---

ColorToplistWnd::ColorToplistWnd()
    : RankToplistWnd("ColorToplistWnd", EWindowId::ColorToplistWnd, static_cast<int>(EGameMsg::ColorToplistWnd),
                     "1PlayingFish"),
      mTopListInfoPanel(*this) {
  // The base constructor has finished before the panel member exists, so the pointer can only be
  // set here; the base tests it for null before each use.
  mSheetPanel = &mTopListInfoPanel;
  AddPanel(TOPLISTINFO_PANEL_ID, &mTopListInfoPanel);
}

const GroundRankSheetMsg* ColorToplistWnd::SheetOf(const Message* msg) const {
  const auto* m = dynamic_cast<const ColorToplistWndUpdateMsg*>(msg);
  return m ? &m->mSheetInfoPanelUpdateMsg : nullptr;
}

void ColorToplistWnd::Accept(const Message* msg) {
  if (const auto* m = dynamic_cast<const ColorToplistWndUpdateMsg*>(msg)) mIsA = m->mIsA;
}

void ColorToplistWnd::OnClickTips() { GroundInfoTipsWndController::Instance().ShowWnd(mIsA ? 13 : 2, nullptr); }

void ColorToplistWnd::OnClickGiftBox() { GroundBoxGiftWndController::Instance().ShowWnd(mIsA ? 5 : 1, nullptr); }

// --- the rough toplist ---

RoughToplistWnd::RoughToplistWnd()
    : RankToplistWnd("RoughToplistWnd", EWindowId::RoughToplistWnd, static_cast<int>(EGameMsg::RoughToplistWnd),
                     "05OctopusAnimation"),
      mTopListInfoPanel(*this) {
  mSheetPanel = &mTopListInfoPanel;
  AddPanel(TOPLISTINFO_PANEL_ID, &mTopListInfoPanel);
}

const GroundRankSheetMsg* RoughToplistWnd::SheetOf(const Message* msg) const {
  const auto* m = dynamic_cast<const RoughToplistWndUpdateMsg*>(msg);
  return m ? &m->mSheetInfoPanelUpdateMsg : nullptr;
}

// Page 4 and box kind 2 are also what the ranking sheet of RoughInfoWnd opens, so a change to one
// belongs in both.
void RoughToplistWnd::OnClickTips() { GroundInfoTipsWndController::Instance().ShowWnd(4, nullptr); }

void RoughToplistWnd::OnClickGiftBox() { GroundBoxGiftWndController::Instance().ShowWnd(2, nullptr); }
