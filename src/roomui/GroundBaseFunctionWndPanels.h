#pragma once
// The function window's ground panels: the five box-gift buttons, the colour grounds' counters
// and summon buttons, and the classic grounds' cannon level-up and lottery pop-out boxes. Each
// is made once by the window, bound to the node of its own name and fed by the window's
// refresh flags.

#include <cstdint>

#include "roomui/GroundBaseFunctionWnd.h"
#include "widgets/UIProgressBar.h"

// One box-gift button: shown on its ground with the red point of its day-first check; a click
// (bound by the window) sends its command and closes the red point for the server day.
class GroundBaseFunctionWnd::BoxGiftInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  BoxGiftInfo(int groundType, bool (*dayFirst)()) : GroundPanel({groundType}, false), mDayFirst(dayFirst) {}
  void Show() override;

  bool (*mDayFirst)();
};

// The colour counters: five counts in two layouts ("Type0" with the phone-credit bar, "Type1"
// without), the toplist count-down and the highlight when every colour is held.
class GroundBaseFunctionWnd::ColorInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  static constexpr const char* COUNT_FORMAT = "[b]{0}[/b]";
  explicit ColorInfo(int groundType) : GroundPanel({groundType}, true) {}
  void Init(engine::GameObject* go) override;
  void SetGroundType(int groundType) override;
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) override;
  void UpdateToplistLessTime() override;
  void Destroy() override;

  void RefreshCounts(const std::int64_t (&nums)[5], bool costShowFlag);
  // Runs whatever the ground: it only switches and fills the two layouts.
  void RefreshBar(bool finished, std::int64_t curNum, std::int64_t maxNum);

  struct Layout {
    engine::Ref<engine::GameObject> mObj, mTipsBtn, mToplistBtn, mOpenBtn, mActive;
    engine::Ref<widgets::UILabel> mColorNum[5], mToplistTime;
  };
  Layout mType0, mType1;
  engine::Ref<widgets::UIProgressBar> mType0Bar;
  engine::Ref<widgets::UILabel> mType0BarNum;
  engine::Ref<engine::GameObject> mType0CostGetBtn;
};

// The boss-summon button: the held summon cards and a grey cover while a summon is not possible.
class GroundBaseFunctionWnd::ColorSummonInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  static constexpr const char* NUM_FORMAT = "[b]{0}[/b]";
  explicit ColorSummonInfo(int groundType) : GroundPanel({groundType}, false) {}
  void Init(engine::GameObject* go) override;
  void Show() override;
  // Applied whether or not the panel belongs to the ground.
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) override;
  void Destroy() override;
  void Set(std::int64_t num, bool active);

  engine::Ref<widgets::UISprite> mOpenBtnIcon;
  engine::Ref<widgets::UILabel> mOpenBtnNum;
  engine::Ref<engine::GameObject> mCoverObj;
};

// The box that pops out sideways from a classic ground's button: X scale 0 -> 0.9 in 0.2 s,
// a stay, and back.
class PopOutBox {
 public:
  static constexpr int CLOSED = 0, OPENING = 1, CLOSING = 2, OPEN = 3;
  static constexpr double MOVE_SECONDS = 0.2;
  static constexpr double STAY_SECONDS = 5;

  void Reset();
  // Opens from closed, closes from open, nothing while it moves.
  void Open();
  void Close();
  // One frame: the states opening, closing and open in that order. keepOpen says whether an
  // open box whose stay ran out stays; it is asked only then.
  void Update(double stay, bool (*keepOpen)(), double keepSeconds);

  engine::Ref<engine::GameObject> mInfo;
  int mInfoStatu = CLOSED;
  double mInfoEndTime = 0;
};

class GroundBaseFunctionWnd::CannonLevelUpInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  static constexpr double TIPS_KEEP_SECONDS = 3;
  static constexpr double AFFORDABLE_STAY_SECONDS = 600000;
  static constexpr float LABEL_GAP = 5;
  static constexpr int FINGER_BELOW_COIN = 301;
  static constexpr int ITEM_DIAMOND = 2;

  CannonLevelUpInfo();
  void Init(engine::GameObject* go) override;
  void Show() override;
  void Hide() override;
  void Update() override;
  void Open() override;
  void Close();
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) override;
  void Destroy() override;
  void Set(int cannonLv, std::int64_t curDiamondNum);

  PopOutBox mBox;
  double mInfoStayTime = PopOutBox::STAY_SECONDS;
  engine::Ref<widgets::UILabel> mCannonLv1;
  engine::Ref<engine::GameObject> mCannonLv2, mUnLockBtn, mActived, mFingerObj, mUnActived, mTipsObj;
  engine::Ref<widgets::UILabel> mActivedValue, mUnActivedValue;
  engine::Ref<widgets::UIProgressBar> mUnActivedBar;
  engine::Ref<widgets::UISprite> mTipsIcon;
  std::int64_t mCurDiamondNum = -1;

 private:
  // Keeps the box open for the affordable stay, opening it when closed or closing.
  void StayOpen();
};

class GroundBaseFunctionWnd::LotteryInfo : public GroundBaseFunctionWnd::GroundPanel {
 public:
  LotteryInfo();
  void Init(engine::GameObject* go) override;
  void Show() override;
  void Hide() override;
  void Update() override;
  void Open() override;
  void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data) override;
  void Destroy() override;
  void Set(std::int32_t killedNum, std::int64_t cumulativeNum);

  PopOutBox mBox;
  engine::Ref<widgets::UILabel> mCumulativeValue, mUnActivedBarValue;
  engine::Ref<engine::GameObject> mActived, mUnActived;
  engine::Ref<widgets::UIProgressBar> mUnActivedBar;
  std::int32_t mLastKilledNum = -1;
  std::int64_t mLastCumulativeNum = -1;
};
