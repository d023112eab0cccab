#pragma once
// The cost roll: when a fish drops Cost items to the own seat, three digit strips roll and stop
// one after the other on the hundreds, tens and units of the amount, with a ring of twelve
// chasing lights and its own music. The roll starts on the start button or by itself 10 s after
// the show; the close button skips it. Once the result has been held 1.5 s of real time the
// window asks its controller to finish (command 3).
//
// Layout "CostRandWnd": "AniMove" holding "CoverPanel" (with "StartBtn", "StartBtnDisable" and
// "Lights" with "Light1".."Light12"), "CloseBtn" and "NumPanel" (with the strips "Num1",
// "Num2", "Num3"); "Zone__" (acts as the close button); the sound sources "Bg", "Roll", "Wen".

#include <array>
#include <cstdint>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class CostRandWndUpdateMsg : public Message {
 public:
  CostRandWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  std::int64_t mCostValue = 0;
};

class CostRandWnd : public Window, public ZR_Singleton<CostRandWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHOWFINISHED = 3;

  // Window states.
  static constexpr int STATE_WAIT = 0;
  static constexpr int STATE_ROLL = 1;
  static constexpr int STATE_HOLD = 2;
  // Strip states.
  static constexpr int STRIP_IDLE = 0;
  static constexpr int STRIP_DELAY = 1;
  static constexpr int STRIP_SPEED_UP = 2;
  static constexpr int STRIP_FULL = 3;
  static constexpr int STRIP_SLOW_DOWN = 4;
  static constexpr int STRIP_STOPPED = 5;

  static constexpr float AUTO_START_SECONDS = 10;
  static constexpr float HOLD_SECONDS = 1.5f;
  static constexpr float DIGIT_HEIGHT = 130;
  static constexpr float STRIP_LENGTH = 1300;  // ten digits
  static constexpr float REST_Y = -5;
  static constexpr int LIGHT_COUNT = 12;
  static constexpr float LIGHT_IDLE_STEP = 0.5f;
  static constexpr float LIGHT_FAST_STEP = 0.05f;
  static constexpr float LIGHT_FAST_SECONDS = 5;

  // The chasing lights.
  class LightEffect {
   public:
    void Init(engine::GameObject* go);
    void Destroy();
    // State 0 with the idle pattern at index 0.
    void Reset();
    // The fast chase for the given seconds, then the result flashing.
    void StartFast(float seconds);
    void Update();

    engine::Ref<engine::GameObject> mGo;
    std::array<engine::Ref<widgets::UISprite>, LIGHT_COUNT> mIcons;
    int mStatu = 0;  // 0 idle chase, 1 fast chase, 2 result flashing
    float mStatuTime = 0;
    int mIndex = 0;
    float mStatuEndTime = 0;

   private:
    void ChaseStep(float interval);
    void ResultStep();
    void Paint(int index, const char* sprite);
  };

  CostRandWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // The start button (and the automatic start): only while waiting.
  void OnClickStartBtn();
  // The close button and "Zone__": a skip while waiting or rolling; the end of the hold.
  void OnClickCloseBtn();

  // The digits of the last three places of an amount: hundreds, tens, units.
  static std::array<int, 3> Digits(std::int64_t value);
  // A strip position wrapped into (-1300, 1300), the quotient truncated toward zero.
  static float Wrap(float y);

  // --- state ---
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2, mResetDepth3;
  Message mNotifyMsg;
  int mState = STATE_WAIT;
  float mStateEndTime = 0;  // game clock: the automatic start
  std::int64_t mCostValue = 0;
  engine::Ref<engine::GameObject> mStartBtn, mStartBtnDisable;
  double mShowCartoonEndTime = 0;  // real-time clock: the end of the hold

  engine::Ref<engine::GameObject> mNum1Tran;
  int mNum1Statu = STRIP_IDLE;
  float mNum1StatuTime = 0;
  float mNum1StatuEndTime = 0;
  int mNum1Value = 0;
  engine::Vector3 mNum1StartPos;
  engine::Vector3 mPos;
  engine::Ref<engine::GameObject> mNum2Tran;
  int mNum2Statu = STRIP_IDLE;
  float mNum2StatuTime = 0;
  float mNum2StatuEndTime = 0;
  int mNum2Value = 0;
  engine::Vector3 mNum2StartPos;
  engine::Ref<engine::GameObject> mNum3Tran;
  int mNum3Statu = STRIP_IDLE;
  float mNum3StatuTime = 0;
  float mNum3StatuEndTime = 0;
  int mNum3Value = 0;
  engine::Vector3 mNum3StartPos;

  LightEffect mLightEffect;
  engine::Ref<engine::AudioSource> mBgSound, mRollSound, mWenSound;

 private:
  // One strip's fields, so the three strips share their steps.
  struct Strip {
    engine::Ref<engine::GameObject>& tran;
    int& statu;
    float& statuTime;
    float& statuEndTime;
    int& value;
    engine::Vector3& startPos;
  };
  Strip StripOf(int k);
  void SetStripY(Strip s, float y);
  // The strip starts after delay seconds, at full speed until fullEnd seconds from now.
  void StartStrip(Strip s, float delay, float fullEnd, int digit);
  void UpdateStrip(Strip s, bool last);
  // The targets and starts of the three strips.
  void StartStrips();
  void StopSound();
  void PlayStopSound();
  void SendFinished();
};
