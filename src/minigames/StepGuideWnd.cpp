/*
 * Runs the two-step guide as a small state machine: opening, step 1, pause, step 2, done. Time
 * moves it out of the opening and the pause in OnUpdate, and a press on the step's target moves it
 * out of the two steps. Enter sets the state, restarts its clock and switches the mask and step
 * objects together. Derived windows supply the target paths and what each press does.
 */
#include "minigames/StepGuideWnd.h"

#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/UIEventListener.h"
#include "windows/PanelPath.h"

namespace {

constexpr const char* MASK = "Mask__";
constexpr const char* STEP1 = "Step1";
constexpr const char* STEP2 = "Step2";

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

StepGuideWnd::StepGuideWnd(std::string name, EWindowId id, int major, std::string step1Target,
                           std::string step2Target)
    : Window(std::move(name), id), mStep1Target(std::move(step1Target)), mStep2Target(std::move(step2Target)) {
  mNotifyMsg.major = major;
}

void StepGuideWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mMask__.Reset(panelpath::Obj(root, MASK));
  mStep1Obj.Reset(panelpath::Obj(root, STEP1));
  mStep2Obj.Reset(panelpath::Obj(root, STEP2));
  mStep1Btn.Reset(panelpath::Obj(mStep1Obj.Get(), mStep1Target));
  mStep2Btn.Reset(panelpath::Obj(mStep2Obj.Get(), mStep2Target));
  // Bound to the press and not the click, so the step moves on when the finger goes down; the
  // release is ignored.
  if (engine::GameObject* go = mStep1Btn.Get())
    widgets::UIEventListener::Get(*go).mOnPress = [this](engine::GameObject&, bool down) {
      if (down) OnStep1Press();
    };
  if (engine::GameObject* go = mStep2Btn.Get())
    widgets::UIEventListener::Get(*go).mOnPress = [this](engine::GameObject&, bool down) {
      if (down) OnStep2Press();
    };
  InitContent();
}

void StepGuideWnd::OnDestroy() {
  // The handlers capture this window, so they are removed while the button references can still
  // reach them.
  for (engine::GameObject* go : {mStep1Btn.Get(), mStep2Btn.Get()})
    if (auto* l = go ? go->GetComponent<widgets::UIEventListener>() : nullptr) l->mOnPress = nullptr;
  DestroyContent();
  mMask__.Reset();
  mStep1Obj.Reset();
  mStep2Obj.Reset();
  mStep1Btn.Reset();
  mStep2Btn.Reset();
}

void StepGuideWnd::OnShow() {
  // Nothing is visible during the opening, not even the mask; it appears together with step 1.
  Enter(STATE_OPENING, false, false, false);
  ResetDepths(depth() * 100);
}

void StepGuideWnd::OnUpdate() {
  // Measured from the last state change: a press on step 1 at 7.0 s starts the pause, and step 2
  // comes in the first frame after 8.0 s.
  const float elapsed = Now() - mGameStateStartTime;
  if (mGameState == STATE_OPENING && elapsed >= OPENING_SECONDS)
    Enter(STATE_STEP1, true, true, false);
  else if (mGameState == STATE_PAUSE && elapsed > PAUSE_SECONDS)
    Enter(STATE_STEP2, true, false, true);
}

void StepGuideWnd::Enter(int state, bool mask, bool step1, bool step2) {
  mGameState = state;
  mGameStateStartTime = Now();
  panelpath::SetActive(mMask__, mask);
  panelpath::SetActive(mStep1Obj, step1);
  panelpath::SetActive(mStep2Obj, step2);
}

void StepGuideWnd::OnStep1Press() {
  // Drops presses outside the step, so a second press cannot run the action twice.
  if (mGameState != STATE_STEP1) return;
  OnStep1Action();
  Enter(STATE_PAUSE, true, false, false);
}

void StepGuideWnd::OnStep2Press() {
  if (mGameState != STATE_STEP2) return;
  OnStep2Action();
  // Set directly and not through Enter, so the mask stays as it is until the window is hidden. The
  // state changes before the message goes out, so a further press is already ignored.
  mGameState = STATE_DONE;
  mGameStateStartTime = Now();
  panelpath::SetActive(mStep1Obj, false);
  panelpath::SetActive(mStep2Obj, false);
  mNotifyMsg.cmd = BUTTON_CLOSE;
  SendMessage(&mNotifyMsg);
}

bool StepGuideWnd::ShowOnce(int minCannonLevel, const std::string& key) {
  // Too low a level stores nothing, so the guide can still come later: with a minimum of 12, level
  // 11 returns false and a later call at level 12 shows it.
  if (PlayerDataGLOBAL::ClassicCannonLevel() < minCannonLevel) return false;
  if (engine::PlayerPrefs::GetInt(key, 0) == 1) return false;
  Show();
  engine::PlayerPrefs::SetInt(key, 1);
  engine::PlayerPrefs::Save();
  return true;
}
