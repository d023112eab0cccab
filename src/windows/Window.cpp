/*
 * Adds loading, the manager's list of top windows, an opening animation and an alpha fade to the
 * panel's life cycle. mStatus steers it: WND_NONE until Init has bound an object, then WND_HIDE,
 * WND_OPENING and WND_SHOW. Show pushes the window to the manager, and FinishHide, reached
 * directly or at the end of a fade-out, pops it. Animation and fade report back through callbacks
 * that capture this window, so the destructor unhooks both.
 */
#include "windows/Window.h"

#include <utility>

#include "windows/MessageManager.h"
#include "windows/WindowManager.h"

Window::Window(std::string name, EWindowId id) : mName(std::move(name)), mID(id) {}

Window::~Window() {
  if (widgets::TweenAlpha* fade = mTweenAlpha.Get()) fade->RemoveOnFinished(mTweenFinishedId);
  if (UIShowAnimation* anim = mShowAnimation.Get()) anim->OnFinish = nullptr;
  if (WindowManager::HasInstance()) WindowManager::Instance().Forget(this);
}

bool Window::SendMessage(Message* msg) { return MessageManager::Instance().SendMessage(msg); }

bool Window::Open() {
  if (mStatus != WND_NONE) return true;
  engine::GameObject* go = WindowManager::Instance().LoadWindow(Name(), ID());
  if (!go) return false;
  Init(go);
  return true;
}

void Window::Init(engine::GameObject* go) {
  if (mStatus != WND_NONE || !go) return;
  // Bound before Panel::Init, because Child, which finds the mask and is there for OnInit,
  // searches below this node.
  mWndNode.Reset(go);
  mTweenAlpha.Reset(go->GetComponent<widgets::TweenAlpha>());
  if (widgets::TweenAlpha* fade = mTweenAlpha.Get())
    mTweenFinishedId = fade->AddOnFinished([this] { OnTweenAlphaFinished(); });
  go->SetActive(true);
  mUIPanels.clear();
  // Makes the next SetDepth take each panel's own depth from its current value again.
  mDepthBandSet = false;
  for (widgets::UIPanel* p : go->GetComponentsInChildren<widgets::UIPanel>(true)) mUIPanels.emplace_back(p);
  mShowAnimation.Reset(go->GetComponent<UIShowAnimation>());
  if (UIShowAnimation* anim = mShowAnimation.Get())
    anim->OnFinish = [this](bool IsOpen) { OnEffectCompleted(IsOpen); };
  Panel::Init(go);
  // Panel::Init switches the object off through OnVisible; this holds even when a subclass
  // overrides that hook.
  go->SetActive(false);
  WindowManager::Instance().CacheWindow(ID(), this);
  mStatus = WND_HIDE;
}

void Window::Show() {
  if (!Open()) return;
  // OnShow runs in this state. On a window already shown, Panel::Show skips the hooks, but the
  // push, the animation and the fade happen again.
  mStatus = WND_OPENING;
  WindowManager::Instance().PushTopWindow(this);
  Panel::Show();
  ShowEffect();
  if (widgets::TweenAlpha* fade = mTweenAlpha.Get()) {
    // Marks a fade-in, whose end OnTweenAlphaFinished ignores; false marks a fade-out, whose end
    // hides the window.
    mTweenAlphaFlag = true;
    fade->from = 0;
    fade->to = 1;
    fade->ResetToBeginning();
    fade->PlayForward();
  }
}

void Window::ShowEffect() {
  if (UIShowAnimation* anim = mShowAnimation.Get()) {
    anim->Stop();  // an open still running starts again from its beginning
    anim->ChangeStatus(UIShowAnimation::EStatus::Open);
  } else {
    mStatus = WND_SHOW;
  }
}

void Window::OnEffectCompleted(bool IsOpen) { mStatus = IsOpen ? WND_SHOW : WND_HIDE; }

void Window::Hide() {
  // The scale animation may still be running here, so the window goes without a fade-out.
  if (mStatus == WND_OPENING) {
    HideAtOnce();
    return;
  }
  if (mStatus != WND_SHOW) return;
  if (widgets::TweenAlpha* fade = mTweenAlpha.Get()) {
    // Starting over would throw the alpha back to 1.
    if (IsFadingOut()) return;  // the fade that runs ends it
    mTweenAlphaFlag = false;
    fade->from = 1;
    fade->to = 0;
    fade->ResetToBeginning();
    fade->PlayForward();
    return;
  }
  FinishHide();
}

bool Window::IsFadingOut() const {
  const widgets::TweenAlpha* fade = mTweenAlpha.Get();
  // The flag alone is not enough: it also stays false after HideAtOnce, when no fade runs.
  return fade && !mTweenAlphaFlag && fade->IsEnabled() && mStatus == WND_SHOW;
}

void Window::HideAtOnce() {
  if (mStatus == WND_NONE) return;
  // Stopped without its callback, which would otherwise set a hidden window to WND_SHOW later.
  if (UIShowAnimation* anim = mShowAnimation.Get()) anim->Stop();
  if (widgets::TweenAlpha* fade = mTweenAlpha.Get()) {
    fade->SetEnabled(false);
    mTweenAlphaFlag = false;
  }
  FinishHide();
}

void Window::OnTweenAlphaFinished() {
  if (mTweenAlphaFlag) return;
  FinishHide();
}

void Window::FinishHide() {
  // Set before the hooks, so a Hide called from OnHide finds WND_HIDE and returns instead of
  // recursing.
  mStatus = WND_HIDE;
  Panel::Hide();
  WindowManager::Instance().PopTopWindow(this);
}

void Window::Destroy() {
  if (mStatus == WND_NONE) return;
  // An opening or fading window would otherwise stay on the stack after its object is gone.
  if (mStatus != WND_HIDE) HideAtOnce();
  if (widgets::TweenAlpha* fade = mTweenAlpha.Get()) fade->RemoveOnFinished(mTweenFinishedId);
  mTweenFinishedId = 0;
  mTweenAlpha.Reset();
  mShowAnimation.Reset();
  mUIPanels.clear();
  // OnDestroy runs in here, while mWndNode is still bound and the object not yet unloaded, so
  // Child still works for the subclass.
  Panel::Destroy();
  WindowManager& wm = WindowManager::Instance();
  wm.UncacheWindow(ID());
  wm.UnloadWindow(ID());
  mWndNode.Reset();
  mStatus = WND_NONE;
}

void Window::Update() {
  // No updates while the window opens; during a fade-out they go on, as the status stays WND_SHOW
  // until FinishHide.
  if (mStatus == WND_SHOW) OnUpdate();
}

void Window::SetAlpha(float value) {
  engine::GameObject* node = wndNode();
  if (!node) return;
  if (auto* panel = node->GetComponent<widgets::UIPanel>()) panel->SetAlpha(value);
}

// A depth of 305 moved to band 2 keeps its 5 and becomes 205, then 405 in band 4. A depth of -3
// becomes 197 in band 2; the next move takes 197 - 200 = -3 again and gives 397 in band 4.
void Window::SetDepth(int value) {
  for (auto& ref : mUIPanels) {
    widgets::UIPanel* panel = ref.Get();
    if (!panel) continue;
    // A panel's own depth is what lies beyond the window's band: the remainder of 100 (with
    // the sign of the depth) at the first move, then the offset from the band it was moved
    // to, so a negative own depth stays below the root instead of turning positive.
    int below = mDepthBandSet ? panel->GetDepth() - mDepthBand * 100 : panel->GetDepth() % 100;
    // A depth changed elsewhere between two moves may lie further off; an offset of 130 is cut to
    // 30.
    if (below <= -100 || below >= 100) below %= 100;
    panel->SetDepth(value * 100 + below);
  }
  mDepthBand = value;
  mDepthBandSet = true;
}

int Window::depth() const {
  engine::GameObject* node = wndNode();
  const widgets::UIPanel* panel = node ? node->GetComponent<widgets::UIPanel>() : nullptr;
  return panel ? panel->GetDepth() / 100 : 0;
}

void Window::AddPanel(int panelId, Panel* panel) {
  if (!mPanelsInNS_IntKey) mPanelsInNS_IntKey = std::make_unique<std::map<int, Panel*>>();
  // The first panel under an id stays. The map holds plain pointers and deletes nothing, so a
  // panel has to outlive its entry.
  mPanelsInNS_IntKey->emplace(panelId, panel);
}

Panel* Window::FindPanel(int panelId) {
  if (!mPanelsInNS_IntKey) return nullptr;
  auto it = mPanelsInNS_IntKey->find(panelId);
  return it == mPanelsInNS_IntKey->end() ? nullptr : it->second;
}

WndControl* Window::FindControl(int panelId, int controlId) {
  if (!isShow()) return nullptr;
  Panel* panel = FindPanel(panelId);
  return panel ? panel->FindInNameSpace(controlId) : nullptr;
}

void Window::ClearNameSpace() { mPanelsInNS_IntKey.reset(); }

// Panel's own lookups, such as the one for the mask, arrive here too.
engine::GameObject* Window::Child(const std::string& name, engine::GameObject* parent, bool recursion) {
  return FindChildObj(name, parent ? parent : wndNode(), recursion);
}
