#pragma once
// The mermaid play: a cover over the table with three number strips that roll and stop one
// after the other on the three values of the play's row, in the order the server's seed
// picks, then the window closes by itself (a close tap skips the roll or ends the hold).
//
// Layout "MermaidPlayWnd": "AniMove" › "CoverPanel" (panel, with "CloseBtn" and the skeletal
// animation "08MermaidAnimat"), "AniMove" › "NumPanel" (panel) › "Option1".."Option3" (the
// strips), "AniMove" › "FontPanel" (panel) › "TipsBtn", "JinBiFei" (panel), "Zone__" (the
// click area) and "Music" (the window's music source).

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Armature.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class MermaidPlayWnd : public Window, public ZR_Singleton<MermaidPlayWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHOWFINISHED = 3;
  static constexpr int TIPS_TYPE = 6;
  static constexpr float START_DELAY = 0.5f;
  static constexpr float ROLL_CAP = 7;
  static constexpr float HOLD_SECONDS = 1;
  static constexpr float SKIP_HOLD_SECONDS = 2;

  enum State { WAITING = 0, ROLLING = 1, HOLDING = 2, FINISHED = 3 };

  // One number strip: moves along its local y only; a cell is 170 high, the picture repeats
  // every 680 (four cells), value v rests at y = -170 v.
  class NumMoveEffect {
   public:
    static constexpr float CELL = 170;
    static constexpr float TURN = 680;
    enum Statu { IDLE = 0, DELAY = 1, SPEEDUP = 2, FULLSPEED = 3, SLOWDOWN = 4, STOPPED = 5 };

    void Bind(engine::GameObject* go);
    void Reset();
    void StartRun(float delayTime, float endTime, std::int32_t num);
    void Step();
    void SetEnd();
    // y less the whole turns in it, both steps truncating toward zero.
    static float Wrap(float y);

    engine::Ref<engine::GameObject> mGo;
    int mStatu = IDLE;
    double mStatuTime = 0;
    double mStatuEndTime = 0;
    std::int32_t mValue = 0;
    engine::Vector3 mStartPos{};
    engine::Vector3 mPos{};

   private:
    void SetY(float y);
  };

  MermaidPlayWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  void OnUpdate() override;

  void OnClickClose();
  void OnClickTips();

  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2, mResetDepth3, mResetDepth5, mResetDepth6;
  engine::Ref<engine::Armature> mResetDepth4;
  Message mNotifyMsg;
  int mState = WAITING;
  double mStateEndTime = 0;  // frame clock
  std::int32_t mID = 0;
  std::int64_t mRandSeed = 0;
  double mShowCartoonEndTime = 0;  // real time since start-up
  std::array<NumMoveEffect, 3> mNumMoveEffects;
  engine::Ref<engine::AudioSource> mMusic;

 private:
  void Finish();
  std::shared_ptr<ZR_Button> mCloseButton, mZoneButton, mTipsButton;
};
