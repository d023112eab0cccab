#pragma once
// The function window's panels of the rough, gem-stone and magic-hunt grounds. The rough panel
// shows the three pieces, the keys of the pot phase and the pot; it merges a full set of pieces
// into keys on its own and polls the pot every 5 s. The gem-stone panel shows the chosen
// pirate ship against the gem stones held; the magic-hunt panel shows the magic gold held.
// Each slides its content in with its first data.

#include <cstdint>
#include <memory>

#include "roomui/GroundBaseFunctionWnd.h"
#include "widgets/TweenAlpha.h"
#include "widgets/TweenPosition.h"
#include "widgets/UIProgressBar.h"

class GroundBaseFunctionWnd::RoughInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  static constexpr int GROUND_TYPE = 3;
  static constexpr int ROUGH_ITEMS[3] = {141, 142, 143};
  static constexpr float MOVE_HEIGHT = 160;
  static constexpr int MOVE_SLIDING = 4;
  static constexpr double JACKPOT_MOVE_SECONDS = 5;
  static constexpr double SYNC_JACKPOT_SECONDS = 5;  // real time after each pot answer
  static constexpr std::int64_t MAX_MERGE_COUNT = 100;
  static constexpr const char* COUNT_FORMAT = "[b]{0}[/b]";
  static constexpr const char* KEY_FORMAT = "[b]X{0}[/b]";

  // The "+k" that rises over the key count after a merge.
  class KeyAddEffect {
   public:
    static constexpr const char* FORMAT = "[b]+{0}[/b]";
    void Init(engine::GameObject* go);
    // Restarts both tweens and hides itself when the position tween's time has passed.
    void Show(std::int64_t addNum);
    void Update();
    void Hide();
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UILabel> mNumLabel;
    engine::Ref<widgets::TweenPosition> mTweenPos;
    engine::Ref<widgets::TweenAlpha> mAlphaTween;
    bool mState = false;
    double mStateTime = 0;  // real time since start-up
  };

  RoughInfo();
  void Init(engine::GameObject* go) override;
  void SetGroundType(int groundType) override;
  void Hide() override;
  void Update() override;
  void UpdateToplistLessTime() override;
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) override;
  void Destroy() override;

  // The pieces the room pushes; ignored until the player's keys have been read.
  void Refresh(std::int64_t num1, std::int64_t num2, std::int64_t num3);
  // Shows the pieces (keyNum is not used: the key label has its own path) and merges a full set.
  void Refresh(std::int64_t num1, std::int64_t num2, std::int64_t num3, std::int64_t keyNum);
  // The pot: set at once, or rolled to over 5 s when moveFlag. time is not used.
  void RefreshJackpot(std::int64_t num, std::int64_t time, bool moveFlag);

  void GetCurRoughPotInfoForShowCallback(const GLOBAL::Params& Params);
  void RGetCurRoughPotRoleNumsCallback(const GLOBAL::Params& Params);
  void GetCurRoughPotInfoCallback(const GLOBAL::Params& Params);
  void RoughMergeEffectFinishCallback(const GLOBAL::Params& Params);
  void OnMergeCallback(const GLOBAL::Params& Params);

  engine::Ref<widgets::UILabel> mJackpotNum;
  engine::Ref<engine::GameObject> mToplistBtn, mTipsBtn, mActive;
  engine::Ref<widgets::UILabel> mToplistTime;
  engine::Ref<widgets::UILabel> mRough1Num, mRough2Num, mRough3Num, mKeyNum;
  KeyAddEffect mKeyAddEffect;
  SlideIn mSlide;

  bool mJackpotFirstFlag = true;
  int mJackpotMoveStatu = 0;  // 0 still, 1 rolling
  std::int64_t mJackpotCurNum = 0, mJackpotStartNum = 0, mJackpotTargetNum = 0;
  double mJackpotMoveStartTime = 0, mJackpotMoveEndTime = 0;  // frame time

  bool mSyncJackpotInfo = false;
  double mSyncJackpotInfoEndTime = 0;  // real time since start-up

  bool mFirstEnterFlag = false;
  std::int64_t mRoughNum1 = 0, mRoughNum2 = 0, mRoughNum3 = 0;
  std::int64_t mRoughKeyNum = 0;
  std::int64_t mPhase = 0;
  bool mMergeing = false;

 private:
  // A callback of this panel that is dropped once the panel is gone.
  GLOBAL::Callback Bound(void (RoughInfo::*method)(const GLOBAL::Params&));
  void ShowKeyNum();
  void SetJackpotLabel();
  void AskPot(void (RoughInfo::*answer)(const GLOBAL::Params&));

  std::shared_ptr<int> mLife = std::make_shared<int>(0);
};

class GroundBaseFunctionWnd::GemStoneInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  static constexpr int GROUND_TYPE = 4;
  static constexpr float MOVE_HEIGHT = 130;
  static constexpr int MOVE_SLIDING = 4;
  static constexpr const char* SHIP_SPRITE = "JuniorShip{0}";
  static constexpr const char* COST_FORMAT = "[b]{0}[/b]";

  GemStoneInfo();
  void Init(engine::GameObject* go) override;
  void SetGroundType(int groundType) override;
  void Hide() override;
  void Update() override;
  void UpdateToplistLessTime() override;
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) override;
  void Destroy() override;

  // The ship choice, with the gem stones last pushed; the root's visibility stays.
  void Refresh(int ID);
  // The ship choice and the gem stones held; shows the root.
  void RefreshNum(int ID, std::int64_t num);

  engine::Ref<engine::GameObject> mChuanBtn;
  engine::Ref<widgets::UISprite> mChuanIcon;
  engine::Ref<widgets::UILabel> mChuanNum;
  engine::Ref<engine::GameObject> mSummonBtn, mSummonBtnDisable;
  engine::Ref<widgets::UIProgressBar> mBar;
  engine::Ref<widgets::UILabel> mBarValue;
  engine::Ref<engine::GameObject> mToplistBtn, mTipsBtn, mActive, mChuanChangeBtn;
  engine::Ref<widgets::UILabel> mToplistTime;
  SlideIn mSlide;
  int mCurIndex = -1;
  std::int64_t mHaveNum = 0;
  // The share of the cost held as given to the bar, which shows at most a full bar.
  double mBarRatio = 0;

 private:
  // False when the ship has no row.
  bool Apply(int ID);
};

class GroundBaseFunctionWnd::MagicHuntInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  static constexpr int GROUND_TYPE = 11;
  static constexpr float MOVE_HEIGHT = 130;
  static constexpr int MOVE_SLIDING = 2;

  MagicHuntInfo();
  void Init(engine::GameObject* go) override;
  void SetGroundType(int groundType) override;
  void Hide() override;
  void Update() override;
  void UpdateToplistLessTime() override;
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) override;
  void Destroy() override;

  void Refresh(std::int64_t myMagicGold);

  engine::Ref<engine::GameObject> mPlayTipsBtn, mRankBtn, mExchangeBtn, mToplistBtn, mTipsBtn;
  engine::Ref<widgets::UILabel> mMyMagicGold, mToplistTime;
  SlideIn mSlide;
};
