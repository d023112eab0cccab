#pragma once
// The lucky score roll: five digit wheels spin and stop one after the other on the digits of
// a score the caller gives, two lamps blink faster while they run, and, when the player's
// score addition raised the score, a popup shows the score before and after the addition.
// Closing runs the caller's callback with the caller's parameters. No number is drawn here.
//
// Layout "LuckyScoreRandWnd": the root (UIPanel) holds "Zone__" (close click area),
// "AniMove" with "CoverPanel" (UIPanel: "CloseBtn", "ColorBoxInfo"/"OpenBtn", "DengGuang"
// with "DengGuang1" and "DengGuang2", "JinBiFei") and "NumPanel" (UIPanel: "Num1" … "Num5",
// each a strip of the digits 0 to 9 spaced 120 apart), and "AdditionEffect" (UIPanel:
// "Zone__", "JiFenJiaChengTanChuDongHua"/"ShuZiTiaoFu" with "ShuZi"/"AdditionScore" and
// "BaiFenShu"/"ShuZi", "Guang" with "OldNum" and "NewNum" ("Num1" … "Num5" labels each) and
// "liziguang"/"Particle System").

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "windows/EGameMsg.h"
#include "windows/Message.h"
#include "windows/Window.h"

class LuckyScoreRandWndUpdateMsg : public Message {
 public:
  LuckyScoreRandWndUpdateMsg() {
    major = static_cast<int>(EGameMsg::LuckyScoreRandWnd);
    cmd = 0;
  }
  void Reset() {
    updateWnd = false;
    mIsA = false;
  }
  bool updateWnd = false;
  bool mIsA = false;
  std::int64_t mScoreValue = 0;
  std::int64_t mAdditionValue = 0;
  std::int64_t mAddition = 0;
};

class LuckyScoreRandWnd : public Window, public ZR_Singleton<LuckyScoreRandWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHOWFINISHED = 3;
  static constexpr float DIGIT_SPACING = 120;
  static constexpr float STRIP_LENGTH = 1200;

  // The digit of v at a place (0 the units … 4 the ten-thousands).
  static int Digit(std::int64_t v, int place);

  // One digit wheel: digit d sits at local y = -120 d.
  class NumMoveEffect {
   public:
    // y - trunc(y / 1200) * 1200: the strip repeats every ten digits.
    static float Wrap(float y);
    void StartRun(float delayTime, float endTime, int num);
    void Update();
    void SetEnd();
    void SetEnd(int value);
    void Show();
    void Hide();
    void Destroy() {}
    void SetY(float y);

    engine::Ref<engine::GameObject> mGo;
    int mStatu = 0;
    float mStatuTime = 0;
    float mStatuEndTime = 0;
    int mValue = 0;
    engine::Vector3 mStartPos;
    engine::Vector3 mPos;
  };

  // Two lamps lit in turn: an odd step lights lamp 2, an even one lamp 1.
  class LightEffect {
   public:
    static constexpr float IDLE_STEP = 1.0f, RUN_STEP = 0.5f, RESULT_STEP = 0.2f, RUN_SECONDS = 6.5f;
    void Init(engine::GameObject* go);
    void Update();
    void Show();
    void StartRun();
    void StartResult();
    void RefreshIconForNormalIndex(int index);
    void RefreshIconForRunIndex(int index);
    void RefreshIconForResultIndex(int index);
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    std::array<engine::Ref<engine::GameObject>, 2> mLightObjs;
    int mStatu = 0;  // 0 idle, 1 running, 2 result
    float mStatuTime = 0;
    int mIndex = 0;
    float mStatuEndTime = 0;

   private:
    void Light(int index);
  };

  LuckyScoreRandWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // Starts the roll (state 0 only).
  void OnClickStartBtn();
  void OnClickClose();
  void OnClickAddition();
  void OnClickBoxGift();

  std::vector<engine::Ref<widgets::UIPanel>> mResetDepths;  // root, cover, numbers, coins, popup
  std::vector<int> mResetDepthOffsets;
  engine::Ref<engine::Renderer> mResetDepth6;
  Message mNotifyMsg;
  int mState = 0;
  float mStateEndTime = 0;
  std::int64_t mCostValue = 0;
  std::int64_t mAdditionValue = 0;
  bool mIsA = false;
  std::array<NumMoveEffect, 5> mNumMoveEffects;
  LightEffect mLightEffect;
  engine::Ref<engine::GameObject> mAdditionEffect;
  engine::Ref<widgets::UILabel> mAdditionEffect_AdditionScore;
  engine::Ref<widgets::UILabel> mAdditionEffect_AdditionPercent;
  std::array<engine::Ref<widgets::UILabel>, 5> mAdditionEffect_OldNums;
  std::array<engine::Ref<widgets::UILabel>, 5> mAdditionEffect_NewNums;

 private:
  void Finish();
  void SnapAndPause();
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class LuckyScoreRandWndController : public ZR_Singleton<LuckyScoreRandWndController>, public IMessageHandler {
 public:
  LuckyScoreRandWndController();
  // Opens a new roll of scoreNum (S) with its addition part additionNum (A) and percent; the
  // callback gets Params when the window closes.
  virtual void ShowWnd(bool isA, std::int64_t scoreNum, std::int64_t additionNum, int addition,
                       GLOBAL::Callback callback, GLOBAL::Params Params);
  void HandleMessage(Message* msg) override;
  // Hide, then the callback with its parameters.
  void OnClose();
  void OnShowFinished() { OnClose(); }
  // Hides without the callback.
  void HideWnd();
  bool IsShow() const;

  GLOBAL::Callback mCallback;
  GLOBAL::Params mCallbackParams;
  LuckyScoreRandWndUpdateMsg mMsg;
  std::int64_t mScoreNum = 0;
  std::int64_t mAdditionNum = 0;
  int mAddition = 0;
  bool mIsA = false;
};
