/*
 * Runs the guide as a timed state machine: mStatu names the wait in progress, mStatuEndTime says
 * when it ends, and OnUpdate moves on once it is due. The handlers that advance a step check
 * mStatu first, and the timer calls the same ones, so a click and an expiry cannot both count.
 * SetStep swaps the visible step and its voice clip but leaves mStatu to the caller, except for
 * step 6. The tutorial room's catch reports push the machine on from outside, and the end and
 * finish reports go out through mNotifyMsg.
 */
#include "tasks/NoviceGuideWnd.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "roomui/GroundBaseWndController.h"
#include "tasks/NoviceGuideManager.h"
#include "windows/EGameMsg.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::NoviceGuideWnd);

float Now() { return static_cast<float>(engine::Time::time()); }

// Loads the clip, then plays it on the window's voice source unless a newer clip was asked
// for meanwhile or the window went away.
engine::Task LoadAndPlay(std::string name, std::uint64_t serial) {
  std::shared_ptr<engine::Asset> asset =
      co_await engine::Resources::LoadAsync(NoviceGuideWnd::SOUND_FOLDER + name, engine::AssetType::AudioClip);
  if (!NoviceGuideWnd::HasInstance()) co_return;
  NoviceGuideWnd& wnd = NoviceGuideWnd::Instance();
  // With two quick requests numbered 4 and 5, the load of 4 finds 5 here and leaves without
  // touching the source, in whatever order the loads end.
  if (wnd.mSoundSerial != serial) co_return;
  engine::AudioSource* source = wnd.mUISoundSource.Get();
  if (!source) co_return;
  source->Stop();
  source->SetLoop(false);
  source->SetVolume(SoundManager::Instance().SoundVolume());
  // The type check makes the cast below valid. A failed load or another asset type clears the
  // clip, so Play does not repeat the previous one.
  if (asset && asset->GetType() == engine::AssetType::AudioClip) {
    auto clip = std::static_pointer_cast<engine::AudioClip>(asset);
    source->SetClip(clip->GetName(), clip->GetLength());
  } else {
    source->ClearClip();
  }
  source->Play();
}

}  // namespace

NoviceGuideWndUpdateMsg::NoviceGuideWndUpdateMsg() {
  major = MSG;
  cmd = Window::UPDATE_WND;
}

// --- the confirmation panel ---

void NoviceGuideWnd::QuickSecondSurePanel::OnInit() {
  engine::GameObject* ani = Child("AniMove");
  if (!ani) return;
  mCloseBtn = SetupClickButton([this](engine::GameObject&) { OnClickContinue(); }, Child("CloseBtn", ani), true);
  mContinueBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickContinue(); }, Child("ContinueBtn", ani), true);
  mJumpOverBtn =
      SetupClickButton([this](engine::GameObject&) { OnClickJumpOver(); }, Child("JumpOverBtn", ani), true);
}

void NoviceGuideWnd::QuickSecondSurePanel::OnDestroy() {
  mCloseBtn.reset();
  mContinueBtn.reset();
  mJumpOverBtn.reset();
}

void NoviceGuideWnd::QuickSecondSurePanel::OnClickJumpOver() {
  Hide();
  // The report has to go out here: SetStep(6) enters state 18, where OnClickSetp6Next, the other
  // sender, no longer reacts.
  mOwner.SendNoviceGuideEnd();
  mOwner.SetStep(6);
}

// --- the window ---

NoviceGuideWnd::NoviceGuideWnd()
    : Window("NoviceGuideWnd", EWindowId::NoviceGuideWnd), mQuickSecondSurePanel(*this) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = MSG;
  AddPanel(QUICKSECONDSURE_PANEL_ID, &mQuickSecondSurePanel);
}

void NoviceGuideWnd::OnInit() {
  engine::GameObject* root = wndNode();
  mResetDepth1.Reset(root ? root->GetComponent<widgets::UIPanel>() : nullptr);
  mUISoundSource.Reset(Control<engine::AudioSource>("Zone__"));
  for (int i = 0; i < MAX_STEP; ++i) mStepObjs[i].Reset(Child("Step" + std::to_string(i), nullptr, false));
  auto step = [this](int i) { return mStepObjs[i].Get(); };
  for (int i = 0; i < 5; ++i)
    mStepAniCon[i].Reset(step(i) ? step(i)->GetComponent<engine::Animator>() : nullptr);
  mStep6SoundBg.Reset(step(6) ? Control<engine::AudioSource>("sound_bg", step(6)) : nullptr);
  mResetDepth2.Reset(step(0) ? Control<engine::Armature>("MermaidAnimation", step(0)) : nullptr);
  mResetDepth3.Reset(step(3) ? Control<engine::Armature>("MermaidAnimation", step(3)) : nullptr);
  mResetDepth4.Reset(step(5) ? Control<engine::Armature>("MermaidAnimation", step(5)) : nullptr);

  // The next free slot. Six skip buttons, six next buttons, the level-up button and Step6's button
  // take 14 of the 16; past the last slot bind does nothing, so more than two further buttons need
  // a larger array.
  std::size_t b = 0;
  auto bind = [&](engine::GameObject* go, auto handler) {
    if (b < mButtons.size()) mButtons[b++] = SetupClickButton(handler, go, true);
  };
  for (int i = 0; i < 6; ++i)
    if (step(i)) bind(Child("JumpOverBtn", step(i)), [this](engine::GameObject&) { OnClickJumpOver(); });
  auto next = [&](int i) { return step(i) ? Child("NextBtn", step(i)) : nullptr; };
  bind(next(0), [this](engine::GameObject&) { OnClickSetp1Next(); });
  bind(next(1), [this](engine::GameObject&) { OnClickSetp2Next(true); });
  bind(next(2), [this](engine::GameObject&) { OnClickSetp3Next(); });
  bind(next(3), [this](engine::GameObject&) { OnClickSetp4Next(); });
  bind(step(3) ? Child("CannonLevelUpBtn", step(3)) : nullptr,
       [this](engine::GameObject&) { OnClickCannonLevelUp(); });
  bind(next(4), [this](engine::GameObject&) { OnClickSetp5Next(); });
  bind(next(5), [this](engine::GameObject&) { OnClickSetp6Next(); });
  engine::GameObject* ani6 = step(6) ? Child("AniMove", step(6)) : nullptr;
  bind(ani6 ? Child("NextBtn", ani6) : nullptr, [this](engine::GameObject&) { OnClickSetp7Next(); });

  engine::GameObject* panel = Child("QuickSecondSurePanel");
  mResetDepth5.Reset(panel ? panel->GetComponent<widgets::UIPanel>() : nullptr);
  mQuickSecondSurePanel.Init(panel);
}

void NoviceGuideWnd::OnDestroy() {
  mQuickSecondSurePanel.Destroy();
  for (auto& button : mButtons) button.reset();
  for (auto& obj : mStepObjs) obj.Reset();
  for (auto& ani : mStepAniCon) ani.Reset();
  mUISoundSource.Reset();
  mStep6SoundBg.Reset();
  mResetDepth1.Reset();
  mResetDepth2.Reset();
  mResetDepth3.Reset();
  mResetDepth4.Reset();
  mResetDepth5.Reset();
}

void NoviceGuideWnd::OnShow() {
  const float volume = SoundManager::Instance().SoundVolume();
  if (engine::AudioSource* voice = mUISoundSource.Get()) voice->SetVolume(volume);
  if (engine::AudioSource* bg = mStep6SoundBg.Get()) bg->SetVolume(volume);
  mEndReported = false;
  mStatu = 0;
  After(0.5f);
  for (auto& obj : mStepObjs)
    if (engine::GameObject* go = obj.Get()) go->SetActive(false);
  mShownStep = -1;
  mQuickSecondSurePanel.Hide();
  SetStep(0);
  ResetDepthShow(depth() * 100);
}

void NoviceGuideWnd::OnHide() { mQuickSecondSurePanel.Hide(); }

void NoviceGuideWnd::OnRefresh() {
  auto* msg = dynamic_cast<NoviceGuideWndUpdateMsg*>(refreshMsg());
  if (!msg || !isShow() || !msg->updateShowStep) return;
  // 1 becomes step 0; 0 becomes -1, which SetStep ignores. The visible step changes while mStatu
  // keeps its own course, except that 7 leads to step 6 and so to state 18.
  SetStep(msg->mShowStep - 1);
}

// For a depth of 300 the window's panel gets 300, the guide figures 301 and the confirmation panel
// 310, so the confirmation ranks above the figures and the figures above the window.
void NoviceGuideWnd::ResetDepthShow(int depth) {
  if (widgets::UIPanel* panel = mResetDepth1.Get()) panel->SetSortingOrder(depth);
  for (auto* figure : {mResetDepth2.Get(), mResetDepth3.Get(), mResetDepth4.Get()})
    if (figure) figure->SetSortingOrder(depth + 1);
  if (widgets::UIPanel* panel = mResetDepth5.Get()) panel->SetSortingOrder(depth + 10);
}

bool NoviceGuideWnd::Due() const { return Now() >= mStatuEndTime; }
void NoviceGuideWnd::After(float seconds) { mStatuEndTime = Now() + seconds; }

void NoviceGuideWnd::PlayAnimation(int step, const char* state) {
  if (step < 0 || step >= static_cast<int>(mStepAniCon.size())) return;
  if (engine::Animator* ani = mStepAniCon[step].Get()) ani->Play(state, 0, 0);
}

void NoviceGuideWnd::SetStep(int step) {
  if (step < 0 || step >= MAX_STEP) return;
  if (step == 6) {
    // A skip in the middle of the shooting passes here too and stops the gun. State 18 is what
    // OnClickSetp7Next requires.
    NoviceGuideManager::Instance().Finish();
    mStatu = 18;
    After(0.5f);
  }
  for (int i = 0; i < MAX_STEP; ++i)
    if (engine::GameObject* go = mStepObjs[i].Get()) go->SetActive(i == step);
  mShownStep = step;
  if (step == 6) {
    ++mSoundSerial;  // a clip still loading stays silent
    if (engine::AudioSource* voice = mUISoundSource.Get()) voice->Stop();
  } else {
    PlayUISound(engine::StringFormat::Format("{0}", step + 1));
  }
}

void NoviceGuideWnd::PlayUISound(const std::string& name) {
  GameEntry* main = GameEntry::Instance();
  if (!main) return;
  // The serial goes up before the load starts, which at once outdates any request still loading.
  main->StartInnerTask(LoadAndPlay(name, ++mSoundSerial));
}

void NoviceGuideWnd::OnUpdate() {
  // Steps 0, 1, 3, 4 and 5 share this pattern: the button that moves the guide on is ignored for
  // half a second, then counts for ten seconds before the window presses it. Shown at second 20,
  // the guide enters state 1 at 20.5 and presses for itself at 30.5. A transition sets a later
  // deadline, so the checks further down do not fire in the same pass.
  if (mStatu == 0 && Due()) {
    mStatu = 1;
    After(10);
  }
  if (mStatu == 1 && Due()) OnClickSetp1Next();
  if (mStatu == 2 && Due()) {
    SetStep(1);
    mStatu = 3;
    After(0.5f);
  }
  if (mStatu == 3 && Due()) {
    mStatu = 4;
    After(10);
  }
  if (mStatu == 4 && Due()) OnClickSetp2Next(false);
  // If no catch is reported within five seconds of the first shot, the guide goes on as though
  // there had been one.
  if (mStatu == 6 && Due()) FirstKillSmallFish();
  if (mStatu == 7 && Due()) {
    mStatu = 8;
    After(0.5f);
    PlayAnimation(2, "MoveOut");
  }
  if (mStatu == 8 && Due()) {
    mStatu = 9;
    After(0.5f);
    SetStep(3);
  }
  if (mStatu == 9 && Due()) {
    mStatu = 10;
    After(10);
  }
  if (mStatu == 10 && Due()) OnClickCannonLevelUp();
  if (mStatu == 11 && Due()) {
    // Step 3 stays up after the big fish is spawned, and its shots are accepted through states 11
    // and 12, until step 4 appears four seconds from now.
    NoviceGuideManager::Instance().ProduceBigFish();
    mStatu = 12;
    After(4);
  }
  if (mStatu == 12 && Due()) {
    mStatu = 13;
    After(0.5f);
    SetStep(4);
  }
  if (mStatu == 13 && Due()) {
    mStatu = 14;
    After(10);
  }
  if (mStatu == 14 && Due()) OnClickSetp5Next();
  // Reached when no big catch was reported in the 16 seconds after the Lock skill. A report
  // switches to state 100 instead, and both routes meet at state 16 with step 5.
  if (mStatu == 15 && Due()) {
    NoviceGuideManager::Instance().Finish();
    mStatu = 16;
    After(0.5f);
    SetStep(5);
  }
  if (mStatu == 100 && Due()) {
    mStatu = 16;
    After(0.5f);
    SetStep(5);
  }
  if (mStatu == 16 && Due()) {
    mStatu = 17;
    After(10);
  }
  if (mStatu == 17 && Due()) OnClickSetp6Next();
}

void NoviceGuideWnd::FirstKillSmallFish() {
  PlayAnimation(2, "MoveIn");
  mStatu = 7;
  After(3);
}

void NoviceGuideWnd::FirstKillBigFish() {
  NoviceGuideManager::Instance().Finish();
  mStatu = 100;
  After(2.5f);
}

// The machine keeps running behind the confirmation. If it reaches step 6 by itself meanwhile, the
// end is already reported, and a later skip finds mEndReported set and sends nothing more.
void NoviceGuideWnd::OnClickJumpOver() { mQuickSecondSurePanel.Show(); }

void NoviceGuideWnd::OnClickSetp1Next() {
  if (mStatu != 1) return;
  mStatu = 2;
  After(0.5f);
  PlayAnimation(0, "MoveOut");
}

void NoviceGuideWnd::OnClickSetp2Next(bool resetAngle) {
  if (mStatu != 4) return;
  mStatu = 6;
  SetStep(2);
  After(5);
  // Fired last, so that the state and the five-second limit are in place before the shot can lead
  // to a catch.
  NoviceGuideManager::Instance().Fire(resetAngle);
}

void NoviceGuideWnd::OnClickSetp3Next() {
  // Extra shots leave the deadline alone, so clicking does not prolong the step.
  if (mStatu == 6 || mStatu == 7) NoviceGuideManager::Instance().Fire(true);
}

void NoviceGuideWnd::OnClickSetp4Next() {
  if (mStatu == 11 || mStatu == 12) NoviceGuideManager::Instance().Fire(true);
}

void NoviceGuideWnd::OnClickCannonLevelUp() {
  if (mStatu != 10) return;
  mStatu = 11;
  After(0.5f);
  PlayAnimation(3, "MoveOut");
  NoviceGuideManager::Instance().CannonLevelUp();
  PlayUISound(SOUND_CANNON_UP);
}

void NoviceGuideWnd::OnClickSetp5Next() {
  if (mStatu != 14) return;
  mStatu = 15;
  After(16);
  PlayAnimation(4, "MoveOut");
  GroundBaseWndController::Instance().OnUseSkill(LOCK_SKILL);
}

void NoviceGuideWnd::OnClickSetp6Next() {
  if (mStatu != 17) return;
  SendNoviceGuideEnd();
  mStatu = 18;
  After(0.5f);
  SetStep(6);
}

void NoviceGuideWnd::OnClickSetp7Next() {
  // Step 6 has no timer: OnUpdate does nothing in state 18, so the guide stays until this click.
  if (mStatu != 18) return;
  Hide();
  mNotifyMsg.cmd = BUTTON_FINISH;
  SendMessage(&mNotifyMsg);
}

void NoviceGuideWnd::SendNoviceGuideEnd() {
  // Once per showing: a second report would be refused by the server, and its failure box
  // would send a player who has finished back to the login.
  if (mEndReported) return;
  mEndReported = true;
  mNotifyMsg.cmd = BUTTON_NOVICEGUIDE_END;
  SendMessage(&mNotifyMsg);
}
