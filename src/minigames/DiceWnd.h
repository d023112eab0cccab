#pragma once
// The dice window (id 34, layer 3): a double-or-nothing guess of high or low on the reward of a
// catch. Each round the player has 15 s to guess; the die shakes for 1.5 s and the server's
// result is shown with a face that fits the guess. A win doubles the reward and, while rounds
// remain, starts the next round by itself after its animation (or at once by Again); a loss or
// the last round's win closes the window. Timers run on the frame clock.
//
// Layout "DiceWnd": "Panel1" (reward label "CaiDuiCaiCuo"/"CaiCuoLe"/"JiangLi"), "Panel2"
// ("CloseBtn", "RuleBtn", the guesses "ShuLiYouAnNiu"/"UpBtn" and "DiShangPaoAnNiu"/"UpBtn",
// "AgainBtn"/"AgainBtn" with "Cover", "ExitBtn"/"ExitBtn", the round label
// "DangQianLunShu"/"Bg1"/"ShuZi", the die "Dice"/"Dice", "BtnLightEffect" with "Left" and
// "Right", "CountDown" with "LessTime"), "TipsPanel" (the rules, with its "CloseBtn"),
// "WinEffect" (the reward number labels), "SoundControl" (the six sources) and the effect
// objects the sorting orders name.

#include <cstdint>
#include <string>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/TweenScale.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"

class DiceWndUpdateMsg : public Message {
 public:
  DiceWndUpdateMsg();
  void Reset() {
    updateForShow = false;
    updateForPlay = false;
  }

  bool updateForShow = false;
  std::string mCount;
  std::int64_t mRewardScore = 0;
  int mDiceNum = 1;
  bool updateForPlay = false;
  std::string mResultAniName;
  float mResultAniTime = 0;
  int mResultIndex = 0;
  int mResultRound = 0;
};

class DiceWnd : public Window, public ZR_Singleton<DiceWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int TIPS_PANEL_ID = 2;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_CHOOSERESULT = 3;
  static constexpr int BUTTON_EXIT = 4;

  // Window states.
  static constexpr int STATE_INTRO = 0;
  static constexpr int STATE_CHOICE = 1;
  static constexpr int STATE_SHAKE = 90;
  static constexpr int STATE_WAIT_RESULT = 91;
  static constexpr int STATE_WIN = 110;
  static constexpr int STATE_WIN_SHOWN = 111;
  static constexpr int STATE_WIN_NEXT = 112;
  static constexpr int STATE_LOSE = 102;
  static constexpr int STATE_LOSE_SHOWN = 103;

  static constexpr float INTRO_SECONDS = 1.5f;
  static constexpr float AGAIN_INTRO_SECONDS = 0.95f;
  static constexpr float CHOICE_SECONDS = 15;
  static constexpr float SHAKE_SECONDS = 1.5f;
  static constexpr float WIN_SECONDS = 2.5f;
  static constexpr float WIN_NEXT_SECONDS = 5;
  static constexpr float LOSE_SHOWN_SECONDS = 2;
  // How long a sent guess may wait for its result before the game ends as a close press would;
  // without it a lost bet would keep the window (and the room's guns) waiting for ever.
  static constexpr float DEFAULT_RESULT_WAIT_SECONDS = 10;

  // The light that marks the two guess buttons in turn during the choice.
  class BtnLightEffect {
   public:
    static constexpr float SLOW_SECONDS = 12;
    static constexpr float END_SECONDS = 15;
    static constexpr float FAST_STEP = 0.3f;

    void Init(engine::GameObject* go);
    void Destroy();
    void Show();
    void Hide();
    void Update();

    engine::Ref<engine::GameObject> mGo, mLeft, mRight;
    int mStatu = 0;  // 0 off, 1 slow, 2 fast
    float mStatuEndTime = 0;
    float mStatuEndTime2 = 0;
    bool mShowFlag = false;
    float mStartTime = 0;
    int mLastSecond = 0;
    int mLastIndex = 0;

   private:
    void UpdateLights();
  };

  // The window's six audio sources.
  class SoundControl {
   public:
    void Init(engine::GameObject* go);
    void Destroy();
    // The music volume on the music sources, the sound volume on the count-down and button.
    void SetVolumes();
    void PlayCountDown();
    void PlayBtn();

    engine::Ref<engine::AudioSource> mBg, mCountDown, mShake, mWin, mLose, mBtn;
  };

  DiceWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // The buttons.
  void OnClickClose();
  void OnClickRule();
  void OnClickTipsClose();
  // guess 1 high, 2 low.
  void OnClickGuess(int guess);
  void OnClickAgain();

  // Where the two win-effect labels go so that the pair is centred: w1 - (w1 + w2) / 2.
  static int CentredX(int w1, int w2) { return w1 - (w1 + w2) / 2; }

  // --- state ---
  Message mNotifyMsg;
  int mWndAniStatu = STATE_INTRO;
  float mWndAniStatuEndTime = 0;
  int mDiceNum = 1;
  float mResultAniTime = 0;
  int mResult = 1;
  std::int64_t mResultScore = 0;
  int mResultRound = 1;
  int mCountDownLastSecond = 0;
  float mResultWaitSeconds = DEFAULT_RESULT_WAIT_SECONDS;

  // The result kept while the shake still runs; mMSGResultIndex -1: none.
  std::string mMSGResultAniName;
  float mMSGResultAniTime = 0;
  int mMSGResultIndex = -1;
  int mMSGResultRound = 0;
  int mMSGDiceNum = 1;
  std::int64_t mMSGRewardScore = 0;

  engine::Ref<engine::Animator> mWndAniCon;
  engine::Ref<widgets::UILabel> mRewardLabel, mCurRoundLabel, mCountDownLabel, mWinEffectNum1, mWinEffectNum2;
  engine::Ref<widgets::UISprite> mDiceIcon;
  engine::Ref<engine::BoxCollider> mShuLiYouBtnCollider, mDiShangPaoBtnCollider, mAgainBtnCollider;
  engine::Ref<engine::GameObject> mAgainBtnCover, mCoundDown;
  engine::Ref<engine::GameObject> mTipsPanel;
  engine::Ref<widgets::TweenScale> mTipsTween;
  BtnLightEffect mBtnLightEffect;
  SoundControl mSoundControl;

 private:
  static int MaxDiceCount();
  void Send(int cmd, int arg1 = 0);
  void Enter(int state, float seconds);
  void SetGuessesEnabled(bool on);
  static void SetEnabled(engine::Ref<engine::BoxCollider>& c, bool on);
  void SetFace(int face);
  void ShowRewardLabel(std::int64_t score);
  void EnterChoice();
  void UpdateCountDown();
  // The close press's command: a cash-out while a reward is held and rounds remain.
  void Close();
  void PlayResult(const std::string& aniName, float aniTime, int result, int round, int face,
                  std::int64_t score);
  void SetSortingOrders();
};
