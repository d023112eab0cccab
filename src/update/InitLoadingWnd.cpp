/*
 * Runs a loading screen whose progress, texts and glow state live in plain members, while engine
 * objects are touched only when their references resolve. The constructor instantiates the layout,
 * finds the widgets and leaves the node hidden; Show retries the parenting and restarts the bar.
 * SetProgress only records a target, so Update has to be called each frame to move towards it,
 * while SetProgressForce jumps there. Both paths write the value first and then apply the glow
 * rule, which reads that value.
 */
#include "update/InitLoadingWnd.h"

#include <algorithm>
#include <memory>

#include "foundation/GLOBAL.h"
#include "windows/WindowManager.h"
#include "engine/Engine.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"

InitLoadingWnd::InitLoadingWnd() {
  const std::string path = std::string(WindowManager::BUILTIN_WINDOW_FOLDER) + LAYOUT_NAME;
  std::shared_ptr<engine::LayoutTemplate> layout = engine::Resources::Load<engine::LayoutTemplate>(path);
  // A layout that did not load and one without a template end in the same branch; only the second
  // has an error text to append.
  const engine::GameObject* root = layout ? layout->GetTemplate() : nullptr;
  if (!root) {
    GLOBAL::LogError(std::string(WindowManager::ERROR_LOAD_FAILED) + LAYOUT_NAME +
                     (layout ? " (" + layout->GetError() + ")" : std::string()));
  } else {
    engine::GameObject& node = engine::Instantiate(*root);
    // Kept across scene loads until it sits under the (kept) layer root.
    engine::DontDestroyOnLoad(node);
    mWndNode.Reset(&node);
    if (engine::GameObject* bar = GLOBAL::findChildObj(CHILD_PROGRESS_BAR, &node, true)) {
      mProgressBar.Reset(bar->GetComponent<widgets::UIProgressBar>());
      if (engine::GameObject* start = GLOBAL::findChildObj(CHILD_BAR_START, bar, true))
        m_ProgressEffect.Reset(GLOBAL::findChildObj(CHILD_PROGRESS_EFFECT, start, true));
    }
    if (engine::GameObject* tips = GLOBAL::findChildObj(CHILD_TIPS, &node, true))
      mTips.Reset(tips->GetComponent<widgets::UILabel>());
    if (engine::GameObject* version = GLOBAL::findChildObj(CHILD_VERSION, &node, true))
      mVersion.Reset(version->GetComponent<widgets::UILabel>());
    // Only logged: later uses test each reference, so the screen runs on without the absent part.
    if (!mProgressBar || !m_ProgressEffect || !mTips || !mVersion)
      GLOBAL::LogError("InitLoadingWnd: the layout lacks a child it names");
  }
  // Has to follow the lookup above, or the label would not receive the text.
  SetVersion(VERSION_TEXT);
  AttachToRoot();
  Hide();
}

InitLoadingWnd::~InitLoadingWnd() {
  if (engine::GameObject* node = mWndNode.Get()) engine::Destroy(node);
}

void InitLoadingWnd::AttachToRoot() {
  if (!mWndRoot) mWndRoot.Reset(engine::SceneManager::FindObject(ROOT_NAME));
  engine::GameObject* root = mWndRoot.Get();
  engine::GameObject* node = mWndNode.Get();
  // Makes repeated calls harmless, so both the constructor and Show can call this.
  if (!root || !node || node->GetParent() == root) return;
  node->SetParent(root, false);
  GLOBAL::RecursiveSetLayer(node, root->GetLayer());
  node->SetLocalPosition({0, 0, 0});
  node->SetLocalScale({1, 1, 1});
}

void InitLoadingWnd::Show() {
  // The window manager makes the layer roots after the version manager made this screen.
  AttachToRoot();
  SetBarValue(0);
  mMoveFlag = false;
  mTargetProgress = 0;
  // Switched off unconditionally, because ApplyEffectRule would skip an effect that the layout has
  // active while mEffectOn is already false.
  SetEffect(false);
  if (engine::GameObject* root = mWndRoot.Get()) root->SetActive(true);
  if (engine::GameObject* node = mWndNode.Get()) node->SetActive(true);
}

void InitLoadingWnd::Hide() {
  if (engine::GameObject* node = mWndNode.Get()) node->SetActive(false);
}

void InitLoadingWnd::Close() {
  Hide();
  if (engine::GameObject* node = mWndNode.Get()) engine::Destroy(node);
  // With the reference cleared, the destructor does not destroy the node a second time.
  mWndNode.Reset();
}

bool InitLoadingWnd::IsShow() const {
  const engine::GameObject* root = mWndRoot.Get();
  return root && root->GetActiveSelf();
}

void InitLoadingWnd::SetTips(std::string text) {
  mTipsText = std::move(text);
  if (widgets::UILabel* label = mTips.Get()) label->SetText(mTipsText);
}

void InitLoadingWnd::SetVersion(std::string text) {
  mVersionText = std::move(text);
  if (widgets::UILabel* label = mVersion.Get()) label->SetText(mVersionText);
}

void InitLoadingWnd::SetProgress(float value) {
  mTargetProgress = value;
  mMoveFlag = true;
}

void InitLoadingWnd::SetProgressForce(float value) {
  mMoveFlag = false;
  SetBarValue(value);
  ApplyEffectRule();
}

void InitLoadingWnd::Update() {
  if (!mMoveFlag) return;
  // From 0.2 towards 0.5, a 0.1 s frame gives 0.3. From 0.45 the sum 0.55 passes the target, so
  // the bar lands on 0.5 and stops. A target below the current value is reached in a single step.
  float next = mValue + static_cast<float>(engine::Time::deltaTime()) * MOVE_SPEED;
  if (next >= mTargetProgress) {
    next = mTargetProgress;
    mMoveFlag = false;
  }
  mTmpValue = next;
  SetBarValue(next);
  ApplyEffectRule();
}

void InitLoadingWnd::SetBarValue(float value) {
  // The bar keeps its value within 0 ... 1, whatever the target.
  mValue = std::clamp(value, 0.0f, 1.0f);
  if (widgets::UIProgressBar* bar = mProgressBar.Get()) bar->SetValue(mValue);
}

void InitLoadingWnd::ApplyEffectRule() {
  // Comparing with mEffectOn limits SetActive calls to the moments when the value crosses the
  // threshold.
  if (mValue >= EFFECT_THRESHOLD && !mEffectOn)
    SetEffect(true);
  else if (mValue < EFFECT_THRESHOLD && mEffectOn)
    SetEffect(false);
}

void InitLoadingWnd::SetEffect(bool on) {
  mEffectOn = on;
  if (engine::GameObject* effect = m_ProgressEffect.Get()) effect->SetActive(on);
}
