/*
 * Runs the life of a panel: Init binds it to an object and leaves it hidden, Show and Hide switch
 * mShowState and call the hooks, and Update and Refresh get through only while it is set. The
 * mask's press listener captures this panel, so both Destroy and the destructor cut that link. The
 * control registry comes into being with the first AddControl.
 */
#include "windows/Panel.h"

#include "foundation/GLOBAL.h"

#include <utility>

#include "widgets/UIButton.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "widgets/UIWidget.h"

engine::GameObject* Panel::FindChildObj(const std::string& name, engine::GameObject* parent, bool recursion) {
  return GLOBAL::findChildObj(name, parent, recursion);
}

Panel::~Panel() { ReleaseMaskListener(); }

void Panel::ReleaseMaskListener() {
  if (engine::GameObject* mask = mPanelMask.Get())
    if (auto* listener = mask->GetComponent<widgets::UIEventListener>()) listener->mOnPress = nullptr;
}

void Panel::SetAlpha(float value) {
  engine::GameObject* node = panelNode();
  if (!node) return;
  // The widget is tried before the drawing panel, and what is found is kept for later calls. With
  // neither, the cast below gives null and the alpha is left alone.
  if (!mPanel) {
    engine::Component* c = node->GetComponent<widgets::UIWidget>();
    if (!c) c = node->GetComponent<widgets::UIPanel>();
    mPanel.Reset(c);
  }
  if (auto* target = dynamic_cast<widgets::IAlphaTarget*>(mPanel.Get())) target->SetAlpha(value);
}

void Panel::SetMaskAlpha(float alpha) {
  engine::GameObject* mask = mPanelMask.Get();
  if (!mask) return;
  if (auto* sprite = mask->GetComponent<widgets::UISprite>()) sprite->SetAlpha(alpha);
}

void Panel::SetStyle(int value) {
  if (!mPanelMask) return;
  // Both bits are read afresh on each call: 3 gives a dark mask (0.7) that hides on a press, 1 a
  // clear one (0.005) that hides, 0 a clear one that does nothing.
  mTouchHide = (value & STYLE_TOUCH_HIDE) != 0;
  SetMaskAlpha((value & STYLE_BLACK_MASK) != 0 ? MASK_ALPHA_DARK : MASK_ALPHA_CLEAR);
}

void Panel::OnTouchMask() {
  if (mTouchHide) Hide();
}

void Panel::OnVisible(bool val) {
  if (engine::GameObject* node = panelNode()) node->SetActive(val);
}

void Panel::Init(engine::GameObject* go) {
  // Has to be bound first: the mask lookup below starts at the panel's root.
  mPanelNode.Reset(go);
  mPanelMask.Reset(Child(MASK_NAME, nullptr, true));
  if (engine::GameObject* mask = mPanelMask.Get()) {
    mTouchHide = false;
    widgets::UIEventListener::Get(*mask).mOnPress = [this](engine::GameObject& g, bool state) {
      OnTouchMask(g, state);
    };
    if (auto* button = mask->GetComponent<widgets::UIButton>()) button->mEffect = widgets::ButtonEffect::None;
    SetMaskAlpha(MASK_ALPHA_CLEAR);
  }
  InitNameSpace();
  OnInit();
  // Hide would return at once here, as the panel was not shown, so the object is switched off
  // directly and OnHide does not run without an OnShow.
  mShowState = false;
  OnVisible(false);
}

void Panel::Destroy() {
  // The subclass cleans up while its objects and registry are still reachable. The listener is
  // released before mPanelMask is reset, because it is found through that reference.
  OnDestroy();
  ClearNameSpace();
  ReleaseMaskListener();
  mPanelNode.Reset();
  mPanelMask.Reset();
  mPanel.Reset();
}

void Panel::Show() {
  if (mShowState) return;
  // Set before the hooks, so a Refresh sent from OnShow gets through and a nested Show returns.
  mShowState = true;
  OnVisible(true);
  OnShow();
  OnLanChange();
}

void Panel::Hide() {
  if (!mShowState) return;
  // Runs while the object is still active and mShowState still set, so FindInNameSpace works
  // inside the hook.
  OnHide();
  OnVisible(false);
  mShowState = false;
}

void Panel::Update() {
  if (mShowState) OnUpdate();
}

void Panel::Refresh(Message* msg) {
  if (!mShowState) return;
  mRefreshMsg = msg;
  OnRefresh();
}

WndControl* Panel::FindInNameSpace(int controlId) { return mShowState ? FindControl(controlId) : nullptr; }

void Panel::ClearNameSpace() { mControlsInNS.reset(); }

engine::GameObject* Panel::Child(const std::string& name, engine::GameObject* parent, bool recursion) {
  return FindChildObj(name, parent ? parent : panelNode(), recursion);
}

std::shared_ptr<ZR_Button> Panel::SetupClickButton(ZR_ClickButtonMethod clickMethod, engine::GameObject* go,
                                                   bool buttoneffect) {
  return ZR_Button::Create(std::move(clickMethod), go, buttoneffect);
}

void Panel::AddControl(engine::GameObject* go, int controlId) {
  if (!mControlsInNS) mControlsInNS = std::make_unique<std::map<int, WndControl>>();
  if (mControlsInNS->count(controlId)) return;
  WndControl ctrl;
  ctrl.controlId = controlId;
  ctrl.go.Reset(go);
  // Map nodes do not move, so a pointer from FindControl survives later additions, until
  // ClearNameSpace drops the registry.
  mControlsInNS->emplace(controlId, std::move(ctrl));
}

WndControl* Panel::FindControl(int controlId) {
  if (!mControlsInNS) return nullptr;
  auto it = mControlsInNS->find(controlId);
  return it == mControlsInNS->end() ? nullptr : &it->second;
}

WndControl* Panel::FindControl(const engine::GameObject* go) {
  if (!mControlsInNS || !go) return nullptr;
  // Walked by ascending id: an object registered under 3 and 7 yields the entry of 3.
  for (auto& [id, ctrl] : *mControlsInNS)
    if (ctrl.go.Get() == go) return &ctrl;
  return nullptr;
}

void Panel::SetupControl(int controlId, const WndControl& ctrl) {
  if (mControlsInNS) (*mControlsInNS)[controlId] = ctrl;
}

void Panel::OnTouchMask(engine::GameObject&, bool state) {
  if (state) OnTouchMask();
}
