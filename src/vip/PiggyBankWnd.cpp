/*
 * Shows the pot's figures and passes clicks on as messages, while the tips panel opens and closes
 * here without the controller. OnInit looks up the nodes, records what has to be sorted and builds
 * the tips panel. OnShow gives the recorded targets their sorting orders and starts a half-second
 * opening phase; the click handlers do nothing until OnUpdate ends it. Figures arrive in OnRefresh
 * as strings that are already formatted.
 */
#include "vip/PiggyBankWnd.h"

#include <string>

#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "vip/PiggyBankWndUpdateMsg.h"
#include "windows/EGameMsg.h"
#include "windows/PanelPath.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PiggyBankWnd);

// This window's names are looked up through each object's whole subtree.
engine::GameObject* Obj(engine::GameObject* parent, const std::string& path) {
  return panelpath::Obj(parent, path, true);
}

template <class T>
T* Comp(engine::GameObject* parent, const std::string& path) {
  return panelpath::Comp<T>(parent, path, true);
}

using panelpath::SetLabel;

}  // namespace

PiggyBankWndUpdateMsg::PiggyBankWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- TipsPanel ---

void PiggyBankWnd::TipsPanel::OnInit() {
  engine::GameObject* root = panelNode();
  mTweenScale.Reset(root ? root->GetComponent<widgets::TweenScale>() : nullptr);
  mScrollViewUIPanel.Reset(Comp<widgets::UIPanel>(root, "ScrollViewObj/ScrollView"));
  mCloseBtn = SetupClickButton(
      [this](engine::GameObject&) {
        if (mOwner) mOwner->OnClickTipsClose();
      },
      root ? FindChildObj("CloseBtn", root, false) : nullptr, true);
}

void PiggyBankWnd::TipsPanel::OnDestroy() {
  mTweenScale.Reset();
  mScrollViewUIPanel.Reset();
  mCloseBtn.reset();
}

void PiggyBankWnd::TipsPanel::OnShow() {
  // Scrolling shifts the panel and its clip offset together, so both return to zero; resetting one
  // alone would leave the text out of line with its clipping area.
  if (widgets::UIPanel* p = mScrollViewUIPanel.Get()) {
    engine::GameObject& go = p->GetGameObject();
    go.SetLocalPosition({0, 0, 0});
    p->SetClipOffset({0, 0});
  }
  if (widgets::TweenScale* t = mTweenScale.Get()) {
    t->ResetToBeginning();
    t->SetEnabled(true);
    t->PlayForward();
  }
}

// --- PiggyBankWnd ---

PiggyBankWnd::PiggyBankWnd() : Window("PiggyBankWnd", EWindowId::PiggyBankWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
}

// Appends to both vectors or to neither, so entry k of the offsets belongs to entry k of the
// panels. A missing node or component is passed over and simply goes unsorted.
void PiggyBankWnd::AddPanelTarget(engine::GameObject* go, int offset) {
  widgets::UIPanel* p = go ? go->GetComponent<widgets::UIPanel>() : nullptr;
  if (!p) return;
  mResetDepthPanels.emplace_back(p);
  mResetDepthPanelOffsets.push_back(offset);
}

void PiggyBankWnd::AddArmatureTarget(engine::GameObject* go, int offset) {
  engine::Armature* a = go ? go->GetComponent<engine::Armature>() : nullptr;
  if (!a) return;
  mResetDepthArmatures.emplace_back(a);
  mResetDepthArmatureOffsets.push_back(offset);
}

void PiggyBankWnd::OnInit() {
  engine::GameObject* root = wndNode();
  // Sorting targets and their offsets from the window's base order.
  AddPanelTarget(root, 0);
  AddArmatureTarget(Obj(root, "Swimming"), 1);
  AddArmatureTarget(Obj(root, "SharkAndLittleFish/LittleFishAnimation"), 2);
  AddArmatureTarget(Obj(root, "SharkAndLittleFish/PinkSharkAnimation"), 1);
  AddPanelTarget(Obj(root, "JingBiYu"), 6);
  engine::GameObject* glow = Obj(root, "JingZhuHeJingBi/GoldenPig/XinGuang");
  for (int k = 1; k <= 5; ++k) AddArmatureTarget(Obj(glow, "JingBiXinGuang" + std::to_string(k)), 5);
  AddPanelTarget(Obj(root, "GoldCoinAndPear/GoldCoinAndPear1"), 3);
  engine::GameObject* tips = root ? Panel::FindChildObj("TipsPanel", root, false) : nullptr;
  // The tips lie over the rest: their offsets 10 and 11 exceed the highest other one, 6, and the
  // scroll view sorts one above its own panel.
  AddPanelTarget(tips, 10);
  AddPanelTarget(Obj(tips, "ScrollViewObj/ScrollView"), 11);

  // The outer and inner nodes share the name CloseBtn, so the lookup takes two steps; the inner
  // one receives the click.
  engine::GameObject* closeOuter = root ? Panel::FindChildObj("CloseBtn", root, false) : nullptr;
  mCloseBtn.Reset(closeOuter ? Panel::FindChildObj("CloseBtn", closeOuter, false) : nullptr);
  engine::GameObject* get = Obj(root, "JingZhuHeJingBi/AnNiu/GetBtn");
  mGetBtnDisable.Reset(get ? Panel::FindChildObj("Disable", get, false) : nullptr);
  mConsumeValue.Reset(Comp<widgets::UILabel>(get, "ConsumeLabel"));
  mCurScore.Reset(Comp<widgets::UILabel>(root, "JingZhuHeJingBi/YuanMen/CurScore"));
  mVIPLv.Reset(Comp<widgets::UILabel>(root, "JingZhuHeJingBi/VIPDengJi/VipLv"));
  mTips2.Reset(Comp<widgets::UILabel>(root, "BlueBialog/Label2"));
  mTips4.Reset(Comp<widgets::UILabel>(root, "BlueBialog/Label4"));
  mCloseButton = SetupClickButton([this](engine::GameObject&) { OnClickClose(); }, mCloseBtn.Get(), true);
  mGetButton = SetupClickButton([this](engine::GameObject&) { OnClickGet(); }, get, true);
  mVIPUpButton = SetupClickButton([this](engine::GameObject&) { OnClickVIPUp(); },
                                  Obj(root, "JingZhuHeJingBi/VIPDengJi/VIPUpBtn"), true);
  mTipsButton = SetupClickButton([this](engine::GameObject&) { OnClickTips(); },
                                 root ? Panel::FindChildObj("TipsBtn", root, false) : nullptr, true);

  mTipsPanel.Reset(tips);
  if (tips) {
    mTips = std::make_unique<TipsPanel>();
    // The owner is set before Init, so it is in place when the panel wires its close button. The
    // window owns the panel, which keeps this raw pointer valid.
    mTips->mOwner = this;
    mTips->Init(tips);
    AddPanel(TIPS_PANEL_ID, mTips.get());
  }
}

void PiggyBankWnd::OnDestroy() {
  // Targets and offsets are cleared together; entries left behind would stay in front of those a
  // later OnInit appends.
  mResetDepthPanels.clear();
  mResetDepthPanelOffsets.clear();
  mResetDepthArmatures.clear();
  mResetDepthArmatureOffsets.clear();
  mCloseButton.reset();
  mGetButton.reset();
  mVIPUpButton.reset();
  mTipsButton.reset();
  mCloseBtn.Reset();
  mCurScore.Reset();
  mVIPLv.Reset();
  mTips2.Reset();
  mTips4.Reset();
  mConsumeValue.Reset();
  mGetBtnDisable.Reset();
  mTipsPanel.Reset();
  if (mTips) {
    mTips->Destroy();
    mTips.reset();
  }
}

void PiggyBankWnd::OnShow() {
  if (mTips) mTips->Hide();
  // Each depth step spans 100 orders: at depth 3 the base is 300, the tips get 310 and their
  // scroll view 311. Offsets must stay below 100 to keep out of the next depth's span.
  const int base = depth() * 100;
  for (std::size_t k = 0; k < mResetDepthPanels.size(); ++k)
    if (widgets::UIPanel* p = mResetDepthPanels[k].Get()) p->SetSortingOrder(base + mResetDepthPanelOffsets[k]);
  for (std::size_t k = 0; k < mResetDepthArmatures.size(); ++k)
    if (engine::Armature* a = mResetDepthArmatures[k].Get()) a->SetSortingOrder(base + mResetDepthArmatureOffsets[k]);
  mStatu = STATU_OPENING;
  mStatuEndTime = static_cast<float>(engine::Time::time()) + OPENING_SECONDS;
}

void PiggyBankWnd::OnUpdate() {
  if (mStatu == STATU_OPENING && engine::Time::time() >= mStatuEndTime) {
    mStatu = STATU_READY;
    if (engine::GameObject* root = wndNode()) root->SetActive(true);
  }
}

void PiggyBankWnd::OnRefresh() {
  auto* msg = dynamic_cast<PiggyBankWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->updateWnd) return;
  SetLabel(mCurScore.Get(), msg->mCurScore);
  SetLabel(mVIPLv.Get(), msg->mVipLevel);
  SetLabel(mTips2.Get(), msg->mTips2);
  SetLabel(mTips4.Get(), msg->mTips4);
  if (widgets::UILabel* fee = mConsumeValue.Get()) {
    // The width is read after the new text is set, since it depends on that text. The label then
    // moves left by half of it: a width of 40 gives x = 14 - 20 = -6, and 60 gives -16.
    fee->SetText(msg->mConsumeValue);
    engine::GameObject& go = fee->GetGameObject();
    const engine::Vector3 p = go.GetLocalPosition();
    go.SetLocalPosition({static_cast<float>(14 - fee->GetWidth() / 2), p.y, p.z});
  }
  // This only shows or hides the Disable node and does not block the click; the controller's OnGet
  // turns an empty pot away.
  if (engine::GameObject* disable = mGetBtnDisable.Get()) disable->SetActive(!msg->mIsCanGet);
}

void PiggyBankWnd::OnClickClose() {
  if (mStatu != STATU_READY) return;
  // One message object serves the three buttons that notify the controller, so cmd is written
  // before each send.
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

void PiggyBankWnd::OnClickGet() {
  if (mStatu != STATU_READY) return;
  mNotifyMsg.cmd = BUTTON_GET;
  SendMessage(&mNotifyMsg);
}

void PiggyBankWnd::OnClickVIPUp() {
  if (mStatu != STATU_READY) return;
  mNotifyMsg.cmd = BUTTON_VIPUP;
  SendMessage(&mNotifyMsg);
}

void PiggyBankWnd::OnClickTips() {
  // mTips is null when the layout has no TipsPanel node, and the click then does nothing.
  if (mStatu != STATU_READY || !mTips) return;
  SoundManager::Instance().PlayWndSound_Open2();
  mTips->Show();
}

void PiggyBankWnd::OnClickTipsClose() {
  if (mStatu != STATU_READY || !mTips) return;
  SoundManager::Instance().PlayWndSound_Close1();
  mTips->Hide();
}
