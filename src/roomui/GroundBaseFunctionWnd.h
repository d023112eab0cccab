#pragma once
// The in-room function window: the buttons and small panels over the fishing table while a
// ground is played (system menu, auto fire, warheads, cannon change, exchange, charge gift,
// tasks, the special grounds' panels), the chat button, the ping label and the touch zone that
// skips boss-entry effects. Every button sends a command to the controller; the controller's
// update message says what the panels show.
//
// Layout "GroundBaseFunctionWnd": one node per panel, found by name anywhere under the root
// ("SystemInfo", "BulletInfo", "AutoInfo", "CannonChangeInfo", "ExchangeInfo", "ChargeInfo",
// "TaskInfo", "BoxTips", "UseSkillGuide", the ground panels' nodes), "ChatBtn" with its
// "RedPoint", "BossEnterEffectPanel" with its touch zone "Zone__", "PingValue", "PingStatu" and
// "DebugOpenBtn".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UISprite.h"
#include "widgets/UIWidget.h"

class GroundBaseFunctionWndUpdateMsg : public Message {
 public:
  GroundBaseFunctionWndUpdateMsg();
  // Clears the flags; the data stay, so a flag raised again re-applies the earlier data.
  void Reset();

  bool updateGroundType = false;
  int mGroundType = 0;
  bool updateAutoInfo = false;
  bool mAutoInfoFlag = false;
  bool updateChargeGiftSuccess = false;
  bool updateBulletInfo = false;
  std::int64_t mBulletInfoNum1 = 0, mBulletInfoNum2 = 0, mBulletInfoNum3 = 0, mBulletInfoNum4 = 0;
  bool updateLotteryInfo = false;
  std::int32_t mLotteryInfoKilledNum = 0;
  std::int64_t mLotteryInfoCumulativeNum = 0;
  bool updateCannonLevelUpInfo = false;
  std::int32_t mCannonLevelUpInfoCannonLv = 0;
  std::int64_t mCannonLevelUpInfoDiamondNum = 0;
  bool updateColorSummonInfo = false;
  bool updateColorSummonInfo_A = false;
  std::int64_t mColorSummonInfoNum = 0;
  bool mColorSummonInfoActive = false;
  bool updateMyCostInfo = false;
  bool mMyCostInfoFinished = false;
  std::int64_t mMyCostInfoCurNum = 0, mMyCostInfoMaxNum = 0;
  bool updateNoviceTaskInfo = false;
  std::int64_t mNoviceTaskInfoCurProgress = 0, mNoviceTaskInfoTargetProgress = 0, mNoviceTaskInfoRewardNum = 0;
  bool mNoviceTaskInfoEndFlag = false;
  bool mNoviceTaskInfoCostShowFlag = false;
  std::string mNoviceTaskInfoContent;
  bool updateColorInfo = false;
  bool updateColorInfo_A = false;
  bool mColorInfoCostFlag = false;
  std::int64_t mColorInfoNum1 = 0, mColorInfoNum2 = 0, mColorInfoNum3 = 0, mColorInfoNum4 = 0, mColorInfoNum5 = 0;
  bool updateRoughInfo = false;
  std::int64_t mRoughInfoNum1 = 0, mRoughInfoNum2 = 0, mRoughInfoNum3 = 0;
  bool updateRoughtInfoJackpot = false;
  std::int64_t mRoughInfoJackpot = 0, mRoughInfoJackpotTime = 0;
  bool mRoughInfoJackpotMoveFlag = false;
  bool updateGemStoneInfo = false;
  bool updateGemStoneInfo2 = false;
  std::int32_t mGemStoneInfoID = 1;
  std::int64_t mGemStoneHaveNum = 0;
  bool updateMagicHuntInfo = false;
  std::int64_t mMagicHuntInfoMyMagicGold = 0;
  bool updatePearlSummonInfo = false;
  std::int64_t mPearlSummonInfoNum = 0;
  bool updatePearlBossCountDownInfo = false;
  float mPearlBossCountDownInfoTime = 0;
  std::uint32_t mPearlBossCountDownInfoFishServerID = 0;  // server fish ids are unsigned
  bool updateRedPoint = false;
  bool mCannonLevelRedPoint = false, mLotteryRedPoint = false, mExchangeRedPoint = false, mTaskRedPoint = false;
};

class GroundBaseFunctionWnd : public Window, public ZR_Singleton<GroundBaseFunctionWnd> {
 public:
  static constexpr int WINDOW_LAYER = 2;
  // Two presses on the boss-entrance panel within this many seconds of real time skip.
  static constexpr double BOSS_PANEL_PRESS_SECONDS = 2;
  static constexpr double RESET_WIDGET_DELAY = 0.3;
  static constexpr double DAY_CHECK_SECONDS = 10;
  static constexpr double PING_WAIT_SECONDS = 600000;  // a ping in flight waits for its reply
  static constexpr double PING_NEXT_SECONDS = 1;
  static constexpr float AUTO_INFO_Y = -178;
  static constexpr int TEXT_NO_WARHEAD = 3226;  // + warhead 1..4
  static constexpr int MAGIC_HUNT_GROUND_ID = 11;
  static constexpr const char* SAVEKEY_CHATBTN_REDPOINT = "SAVEKEY_GROUNDBASEFUNCTIONWND_CHATBTN_REDPOINT_{0}";

  // Whether a panel that serves the classic grounds belongs to the ground type.
  static bool IsClassicOrMagicHunt(int groundType) {
    return (groundType >= 1 && groundType <= 7) || groundType == 11;
  }

  // --- the general panels ---

  // The shared two-step drop-down of the system menu and the warhead bar.
  struct DropDown {
    static constexpr int CLOSED = 0, OPENING = 1, CLOSING = 2, OPEN = 3;
    static constexpr double MOVE_SECONDS = 0.2;
    static constexpr double OPEN_SECONDS = 5;
    static const engine::Vector3 VecXZero;
    static const engine::Vector3 VecXOne;
  };

  class SystemInfo {
   public:
    void Init(engine::GameObject* go);
    void SetGroundType(int groundType);
    void Show();
    void Hide();
    void Update();
    void Open();
    void Close();
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIWidget> mGoWidget;
    bool mShowFlag = false;
    engine::Ref<engine::GameObject> mOpenBtn, mCloseBtn, mInfo, mSetupBtn, mFishShowBtn, mExitBtn;
    int mInfoStatu = DropDown::CLOSED;
    double mInfoEndTime = 0;
  };

  class BulletInfo {
   public:
    void Init(engine::GameObject* go);
    void SetGroundType(int groundType);
    void Show();
    void Hide();
    void Update();
    // Opens from closed, closes from open, nothing while it moves.
    void Open();
    void Close();
    void Refresh(std::int64_t num1, std::int64_t num2, std::int64_t num3, std::int64_t num4);
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIWidget> mGoWidget;
    bool mShowFlag = false;
    engine::Ref<engine::GameObject> mOpenBtn, mInfo;
    engine::Ref<engine::GameObject> mBulletBtn[4];
    engine::Ref<widgets::UILabel> mBulletNum[4];
    engine::Ref<widgets::UISprite> mBulletNumBg[4];
    int mInfoStatu = DropDown::CLOSED;
    double mInfoEndTime = 0;
  };

  class AutoInfo {
   public:
    static constexpr int STATU_PAID = 0, STATU_COUNTING = 1, STATU_IDLE = 2;
    static constexpr double TICK_SECONDS = 1;
    static constexpr double IDLE_CHECK_SECONDS = 10;

    void Init(engine::GameObject* go);
    void SetGroundType(int groundType);
    void Show();
    void Hide();
    void Update();
    void Set(bool flag);
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIWidget> mGoWidget;
    bool mShowFlag = false;
    engine::Ref<engine::GameObject> mOpenBtn, mCloseBtn, mAutoFireFreeTips, mAutoFireFreeTipsLabel;
    engine::Ref<widgets::UILabel> mAutoFireFreeTipsTime;
    int mFreeTimeCountStatu = STATU_IDLE;
    std::int64_t mLessFreeTime = 0;
    std::int64_t mCountDayTime = 0;
    double mLastTickTime = 0;

   private:
    void WriteTime();
  };

  // A panel that is only its open button (cannon change, exchange, charge gift, tasks).
  class ButtonInfo {
   public:
    void Init(engine::GameObject* go);
    void Show();
    void Hide();
    void SetRedPoint(bool show);
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIWidget> mGoWidget;
    bool mShowFlag = false;
    engine::Ref<engine::GameObject> mOpenBtn, mRedPoint;
  };
  class CannonChangeInfo : public ButtonInfo {
   public:
    void SetGroundType(int groundType);
  };
  class ExchangeInfo : public ButtonInfo {
   public:
    void SetGroundType(int groundType);
  };
  class TaskInfo : public ButtonInfo {
   public:
    void SetGroundType(int groundType);
  };
  class ChargeInfo : public ButtonInfo {
   public:
    void SetGroundType(int groundType);
    // Shown only while a next charge gift exists.
    void ShowIfGift();
    void ChargeSuccess();
  };

  class BoxTipsInfo {
   public:
    void Init(engine::GameObject* go);
    // The tips of the level; a level without a tips row hides them.
    void Show(int cannonLv);
    // Hides (with the close sound) only when shown.
    void Hide();
    bool IsShowing() const;
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mName, mDesc;
  };

  class UseSkillGuide {
   public:
    static constexpr int STATU_NONE = 0, STATU_WAITING = 1, STATU_SHOWN = 2, STATU_FINISHED = 3, STATU_MOVING_OUT = 4;
    static constexpr double WAIT_SECONDS = 5;
    static constexpr double SHOW_SECONDS = 5;
    static constexpr double MOVE_OUT_SECONDS = 0.5;

    void Init(engine::GameObject* go);
    void Show();
    void Hide();
    void Update();
    void UseSkillSuccess();
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIWidget> mGoWidget;
    int mStatu = STATU_NONE;
    double mStatuEndTime = 0;
    engine::Ref<engine::Animator> mAniCon;
    engine::Ref<engine::GameObject> mLock, mFrost, mWild, mShadowCopy;
  };

  // --- the ground panels ---

  // Which part of an update a ground panel is given.
  enum class GroundData {
    CannonLevelUp,
    Lottery,
    ColorSummon,
    MyCost,
    MyCostBar,  // the phone-credit push, as the colour panels' cost bars take it
    NoviceTask,
    Color,
    Rough,
    RoughJackpot,
    GemStone,
    GemStoneNum,
    MagicHunt,
    PearlSummon,
    PearlBossCountDown,
  };

  // The slot of one panel of the special grounds and the classic pop-out boxes. This form
  // shows the panel's node on its ground types (data panels wait for their first data) and
  // leaves its contents as the layout has them; the panels' own classes derive from it.
  class GroundPanel {
   public:
    // groundTypes: where the panel belongs; showOnData: it shows with its first data.
    GroundPanel(std::vector<int> groundTypes, bool showOnData, bool hasWidget = true)
        : mGroundTypes(std::move(groundTypes)), mShowOnData(showOnData), mHasWidget(hasWidget) {}
    virtual ~GroundPanel() = default;
    GroundPanel(const GroundPanel&) = delete;
    GroundPanel& operator=(const GroundPanel&) = delete;

    virtual void Init(engine::GameObject* go);
    virtual void SetGroundType(int groundType);
    virtual void Show();
    virtual void Hide();
    virtual void Update() {}
    virtual void UpdateToplistLessTime() {}
    // The part `data` of the message; ignored while the panel does not belong to the ground.
    virtual void Refresh(const GroundBaseFunctionWndUpdateMsg& msg, GroundData data);
    virtual void ChargeSuccess() {}
    // The pop-out boxes open and close themselves.
    virtual void Open() {}
    // The open button's red point (cannon level-up and lottery).
    virtual void SetRedPoint(bool show);
    // Disables and re-enables the root's widget, which lays it out again.
    virtual void ResetUIWidget();
    virtual void Destroy();
    bool Belongs(int groundType) const;

    std::vector<int> mGroundTypes;
    bool mShowOnData = false;
    bool mHasWidget = true;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIWidget> mGoWidget;
    bool mShowFlag = false;
    engine::Ref<engine::GameObject> mOpenBtn, mRedPoint;
  };

  // The ground panels' own forms (GroundBaseFunctionWndPanels.h).
  class BoxGiftInfo;
  class ColorInfo;
  class RoughInfo;  // GroundPanelsRough.h, with the two below
  class GemStoneInfo;
  class MagicHuntInfo;
  class ColorSummonInfo;
  class CannonLevelUpInfo;
  class LotteryInfo;

  // The text of the daily ranking count-down: the time left to the server's next midnight
  // less one second, never negative, as "HH:MM:SS".
  static std::string ToplistLessTimeText();

  // The slide-in of a panel's content node "MoveObj": from (0, H, 0) to (0, 0, 0) in 0.3 s.
  struct SlideIn {
    static constexpr double MOVE_SECONDS = 0.3;
    static constexpr int DONE = 1;
    void Init(engine::GameObject* panelRoot);
    // Places the node at the start and marks it moving with the panel's value.
    void Start(float height, int movingStatu);
    // One frame of the slide while it moves.
    void Update();
    void Reset();
    bool Moving() const { return mMoveStatu != 0 && mMoveStatu != DONE; }

    engine::Ref<engine::GameObject> mMoveObj;
    int mMoveStatu = 0;
    double mMoveStartTime = 0;
    engine::Vector3 mMoveStartPos{}, mMoveEndPos{};
  };

  GroundBaseFunctionWnd();
  ~GroundBaseFunctionWnd() override;

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // --- what other parts call ---
  // Shown or opening.
  virtual bool IsShow() { return isShow(); }
  // The client ping came back after `disTime` seconds of real time.
  virtual void OnPingClientCallback(float disTime);
  // The ping step: at its time, sends the room ping and waits for the reply.
  void ClientPingUpdate();
  // Starts the ping step again: the next step sends at once, and a ping still waiting for its
  // reply (one sent into a link that was lost since) is given up.
  void ClientPingShow();
  void ShowBoxTipsInfo(int cannonLv);
  bool IsBoxTipsInfoShowing() const { return mBoxTipsInfo.IsShowing(); }
  bool IsAutoFiring();
  // Closes the warhead bar (the warhead guide lays its own over the table).
  void ForceCloseSystemInfo();
  // While shown: the full-screen boss-entrance panel shows / hides, press count and time 0.
  virtual void BossEnterEffectPanelShow();
  virtual void BossEnterEffectPanelReset();
  // A release on the panel: the second release (2 s or less after the first) skips the
  // entrance effects and resets the panel.
  void OnBossEnterEffectPanelPress();
  // A skill of the own seat was used (the HUD's success callback).
  virtual void UseSkillSuccess(const GLOBAL::Params& /*Params*/) { mUseSkillGuide.UseSkillSuccess(); }
  std::string GetRoughInfoJackPotText();

  // Places the buttons of the ground type.
  void ResetBtnPosForGround(int groundType);
  // Every panel with a widget disables and re-enables it.
  void ResetUIWidget();

  // --- button handlers (each but the chat button first passes the warhead-aim gate) ---
  // False while the warhead guide runs; otherwise the warhead targeting is closed.
  bool PassWarheadGate();
  void Send(int cmd, int arg1);
  void OnSystemInfoBtn(engine::GameObject* go);
  void OnBulletInfoBtn(engine::GameObject* go);
  void OnCannonLevelUpTipsBtn();
  void OnChatBtn();

  Message mNotifyMsg;
  SystemInfo mSystemInfo;
  BulletInfo mBulletInfo;
  AutoInfo mAutoInfo;
  CannonChangeInfo mCannonChangeInfo;
  ExchangeInfo mExchangeInfo;
  ChargeInfo mChargeInfo;
  TaskInfo mTaskInfo;
  BoxTipsInfo mBoxTipsInfo;
  UseSkillGuide mUseSkillGuide;

  std::unique_ptr<GroundPanel> mCannonLevelUpInfo, mLotteryInfo;
  std::unique_ptr<GroundPanel> mColorSummonInfo, mColorSummonInfo_A;
  std::unique_ptr<GroundPanel> mColorBoxInfo, mColorBoxInfo_A, mRoughBoxInfo, mGemStoneBoxInfo, mMagicHuntBoxInfo;
  std::unique_ptr<GroundPanel> mMyCostInfo, mNoviceTaskInfo;
  std::unique_ptr<GroundPanel> mColorInfo, mColorInfo_A, mRoughInfo, mGemStoneInfo, mMagicHuntInfo;
  std::unique_ptr<GroundPanel> mPearlExchangeInfo, mPearlSummonInfo, mPearlCannonInfo, mPearlBossRecordInfo,
      mPearlBossCountDownInfo;

  engine::Ref<engine::GameObject> mChatBtn, mChatBtnRedPoint;
  engine::Ref<engine::GameObject> mBossEnterEffectPanel;
  engine::Ref<widgets::UILabel> mClientPingPingValue;
  engine::Ref<engine::GameObject> mClientPingStatuSending;

  int mBossEnterEffectPressCount = 0;
  double mBossEnterEffectPressTime = 0;  // real time since start-up of the last counted release
  bool mBossEnterEffectPanelActive = false;
  double mNextCheckDayAcrossTime = 0;
  bool mResetUIWidgetFlag = false;
  double mResetUIWidgetEndTime = 0;
  double mClientPingNextTime = 0;
  std::int64_t mClientPingSendTime = 0;  // server ms of the last ping sent

 private:
  // The ground panels, in the order the ground type is given to them.
  std::vector<GroundPanel*> GroundPanelsInOrder() const;
  // Every panel hides, in the ground-type order.
  void HideAllPanels();
  void ApplyGroundType(int groundType);
  // Binds a button of a ground panel's node to a command (or a local action).
  void BindGroundButton(GroundPanel* panel, const char* node, int cmd, int arg1, bool effect = true,
                        std::function<void()> after = nullptr);
  void Bind(engine::GameObject* go, std::function<void(engine::GameObject&)> method, bool effect);

  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
