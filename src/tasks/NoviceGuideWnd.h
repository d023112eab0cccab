#pragma once
// The novice guide: seven full-screen steps over the tutorial table, with guide figures and
// voice clips, each waiting for its button or pressing it itself after a fixed time. Through
// it the player fires the first shots, catches a first small fish, raises the cannon, shoots a
// big fish with the Lock skill and ends the tutorial. A confirmation panel lets the player skip
// to the last step.
//
// Layout "NoviceGuideWnd": steps "Step0" … "Step6" under the root, each with "JumpOverBtn"
// (not Step6) and "NextBtn" ("AniMove/NextBtn" in Step6), "CannonLevelUpBtn" in Step3, guide
// figures "MermaidAnimation" in Step0, Step3 and Step5, the sound source "sound_bg" in Step6;
// the voice source on "Zone__"; the panel "QuickSecondSurePanel" with "AniMove/CloseBtn",
// "AniMove/ContinueBtn" and "AniMove/JumpOverBtn".

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

// The controller's refresh of the shown step (1-based); the controller itself sends none.
class NoviceGuideWndUpdateMsg : public Message {
 public:
  NoviceGuideWndUpdateMsg();
  void Reset() { updateShowStep = false; }

  bool updateShowStep = false;
  int mShowStep = 0;
};

class NoviceGuideWnd : public Window, public ZR_Singleton<NoviceGuideWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int QUICKSECONDSURE_PANEL_ID = 2;
  static constexpr int BUTTON_NOVICEGUIDE_END = 2;
  static constexpr int BUTTON_FINISH = 3;
  static constexpr int MAX_STEP = 7;
  static constexpr const char* SOUND_FOLDER = "QXSound/noviceguide/";
  static constexpr const char* SOUND_CANNON_UP = "cannonupsuccess";
  static constexpr int LOCK_SKILL = 1;

  // The confirmation before skipping the tutorial.
  class QuickSecondSurePanel : public Panel {
   public:
    explicit QuickSecondSurePanel(NoviceGuideWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    // "CloseBtn" and "ContinueBtn": the panel hides.
    void OnClickContinue() { Hide(); }
    // Hides, reports the end and shows the last step.
    void OnClickJumpOver();

   private:
    NoviceGuideWnd& mOwner;
    std::shared_ptr<ZR_Button> mCloseBtn, mContinueBtn, mJumpOverBtn;
  };

  NoviceGuideWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnRefresh() override;
  // The step machine, once per frame while shown.
  void OnUpdate() override;

  // Step 6 first closes the gun and enters state 18; then only that step shows and its voice
  // clip plays (the voice stops for step 6).
  void SetStep(int step);
  // Loads the clip on the entry object and plays it on the voice source.
  void PlayUISound(const std::string& name);
  void ResetDepthShow(int depth);

  // The tutorial room's reports.
  void FirstKillSmallFish();
  void FirstKillBigFish();

  // --- buttons ---
  void OnClickJumpOver();
  void OnClickSetp1Next();
  // A real click turns the cannon toward the touch point; the window's own press does not.
  void OnClickSetp2Next(bool resetAngle);
  void OnClickSetp3Next();
  void OnClickSetp4Next();
  void OnClickCannonLevelUp();
  void OnClickSetp5Next();
  void OnClickSetp6Next();
  void OnClickSetp7Next();

  // Sends the end report (cmd 2) unless this showing sent it already.
  void SendNoviceGuideEnd();

  Message mNotifyMsg;
  engine::Ref<engine::AudioSource> mUISoundSource;
  engine::Ref<engine::AudioSource> mStep6SoundBg;
  std::array<engine::Ref<engine::GameObject>, MAX_STEP> mStepObjs;
  std::int32_t mStatu = 0;
  float mStatuEndTime = 0;
  std::array<engine::Ref<engine::Animator>, 5> mStepAniCon;  // Step0 … Step4
  QuickSecondSurePanel mQuickSecondSurePanel;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Armature> mResetDepth2, mResetDepth3, mResetDepth4;
  engine::Ref<widgets::UIPanel> mResetDepth5;
  bool mEndReported = false;  // the end report of this showing went out
  int mShownStep = -1;        // the step on screen
  // Bumped on every clip request: a clip that loads after a newer request is dropped.
  std::uint64_t mSoundSerial = 0;

 private:
  bool Due() const;
  void After(float seconds);
  void PlayAnimation(int step, const char* state);
  std::array<std::shared_ptr<ZR_Button>, 16> mButtons{};
};
