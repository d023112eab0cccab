#pragma once
// The function window's panels of the pearl ground (exchange, boss summon, pearl cannon and
// boss-record buttons, the summoned boss's count-down) and of the beginners' classic ground
// (the novice task block and the phone-credit bar). Each is made once by the window, bound to
// the node of its own name and fed by the window's refresh flags.

#include <cstdint>
#include <string>

#include "engine/Animator.h"
#include "roomui/GroundBaseFunctionWnd.h"
#include "widgets/UIProgressBar.h"

// One of the pearl ground's four buttons: shown at once on the pearl ground, hidden elsewhere.
class PearlButtonInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  static constexpr int GROUND_TYPE = 21;
  PearlButtonInfo() : GroundPanel({GROUND_TYPE}, false) {}
  void Show() override;
};

// The pearl exchange button with the red point of the first visit of each server day.
class PearlExchangeInfo : public PearlButtonInfo {
 public:
  void Show() override;
};

// The boss-summon button: the held summon cards, or the diamond price marker without a card.
class PearlSummonInfo : public PearlButtonInfo {
 public:
  static constexpr int SUMMON_CARD_ITEM = 171;
  void Init(engine::GameObject* go) override;
  // Shows the count held at this moment.
  void Show() override;
  // Applied whether or not the panel belongs to the ground.
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundBaseFunctionWnd::GroundData data) override;
  void Refresh(std::int64_t summonCardNum);
  void Destroy() override;

  engine::Ref<engine::GameObject> mSummonCard, mDiamond, mCoverObj;
  engine::Ref<widgets::UILabel> mSummonNum;
  engine::Ref<widgets::UISprite> mCoverSprite;
};

// The pearl cannon level-up button; its "Word" label carries text 3213.
class PearlCannonInfo : public PearlButtonInfo {
 public:
  static constexpr int TEXT_WORD = 3213;
  void Init(engine::GameObject* go) override;
  // The table writes a line break as the four characters \r\n.
  static std::string WithLineBreaks(std::string text);
};

class PearlBossRecordInfo : public PearlButtonInfo {};

// The summoned boss's count-down: drops in ("down") when the boss enters, shows the whole
// seconds of its remaining path time and leaves ("up") when the time is over or the boss is gone.
class PearlBossCountDownInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  static constexpr int IDLE = 0, COUNTING = 1, LEFT = 2;
  static constexpr const char* TIME_FORMAT = "[b]{0:D2}:{1:D2}[/b]";
  static constexpr const char* ANIM_DOWN = "down";
  static constexpr const char* ANIM_UP = "up";

  PearlBossCountDownInfo() : GroundPanel({PearlButtonInfo::GROUND_TYPE}, false) {}
  void Init(engine::GameObject* go) override;
  void SetGroundType(int groundType) override;
  void Hide() override;
  void Update() override;
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundBaseFunctionWnd::GroundData data) override;
  void Refresh(float time, std::uint32_t fishServerID);
  void StartCount(float totalTime, std::uint32_t fishServerID);
  void StopCount();
  void Destroy() override;

  // Whole seconds left of the fish's path, rounded up; 0 once the fish is gone or past its end.
  static std::int64_t LessSeconds(std::uint32_t fishServerID);

  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<widgets::UILabel> mTimeLabel;
  int mAnimState = IDLE;
  std::uint32_t mFishServerID = 0;  // server fish ids are unsigned
  std::int64_t mLessSeconds = 0;

 private:
  void Play(const char* state);
  void RefreshLabel();
};

// The beginners' novice task block: the current task's progress text and reward, the finished
// button with its finger, sliding in from above and away when the novice tasks are over.
class NoviceTaskInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  static constexpr int GROUND_TYPE = 1;
  // Heights of "MoveObj": shown, the short form without the phone-credit bar, out of view.
  static constexpr float Y_SHOWN = 0, Y_SHORT = 35, Y_OUT = 130;
  static constexpr double MOVE_SECONDS = 0.3;
  static constexpr double SHORT_MOVE_SECONDS = 0.2;  // state 5 holds for the first 0.1 s
  // mMoveStatu: 0 none, 1 shown, 2 short, 3 shown -> short, 4 out -> shown, 5 out -> short,
  // 200 shown -> out, 201 short -> out (both hide at their end).
  static constexpr int STATU_NONE = 0, STATU_SHOWN = 1, STATU_SHORT = 2, STATU_TO_SHORT = 3, STATU_IN = 4,
                       STATU_IN_SHORT = 5, STATU_OUT = 200, STATU_SHORT_OUT = 201;

  NoviceTaskInfo() : GroundPanel({GROUND_TYPE}, true) {}
  void Init(engine::GameObject* go) override;
  void SetGroundType(int groundType) override;
  void Show() override;
  void Hide() override;
  void Update() override;
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundBaseFunctionWnd::GroundData data) override;
  void Refresh(std::int64_t curProgress, std::int64_t targetProgress, std::int64_t rewardNum, bool endFlag,
               bool costShowFlag, const std::string& content);
  void Destroy() override;

  engine::Ref<engine::GameObject> mFinishedBtn, mFingerObj, mProgress, mMoveObj;
  engine::Ref<widgets::UILabel> mProgressValue, mRewardNum;
  int mMoveStatu = STATU_NONE;
  double mMoveStartTime = 0;  // frame time at which the slide ends
  engine::Vector3 mMoveStartPos{}, mMoveEndPos{};

 private:
  void Place(float y);
  void Slide(float fromY, float toY, int statu);
  // One frame of a slide of `seconds`; true when it has ended (the node is at its end).
  bool Step(double seconds);
};

// The phone-credit bar: the held Cost item against its target, with the button that lists
// where Cost comes from. Its Hide only switches the root: the flag stays.
class MyCostInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  static constexpr int GROUND_TYPE = 1;
  static constexpr int TEXT_MY_COST = 3201, TEXT_TARGET = 3202, TEXT_SOURCES = 3203;

  MyCostInfo() : GroundPanel({GROUND_TYPE}, false, false) {}
  void Init(engine::GameObject* go) override;
  void SetGroundType(int groundType) override;
  void Show() override;
  void Hide() override;
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundBaseFunctionWnd::GroundData data) override;
  void Refresh(bool finished, std::int64_t curNum, std::int64_t maxNum);
  void Destroy() override;

  engine::Ref<widgets::UIProgressBar> mBar;
  engine::Ref<widgets::UILabel> mBarShuZi;
  // The value last given to the bar; above 1 when more is held than the target (the bar
  // itself shows full).
  double mBarValue = 0;
};
