#pragma once
// The lobby: the player's head, name, level and five currency bars, the four mode buttons
// into the grounds, the feature buttons with their red points, the newest world-chat line
// and three timed reward buttons (share, reward video, hero game) that count down to their
// next availability. Its controller (MainWndController) decides what a button opens; the
// window owns the slide of its panels, the gates and side effects of its mode buttons and
// the three countdowns.
//
// Layout "MainWnd": eight panels ("TopLeft", "TopRight", "CenterLeft", "CenterCenter",
// "CenterRight", "DownLeft", "DownCenter", "DownRight"), each with an animator child
// "AniMove" ("MoveIn", "MoveOut", "Idle"). The controls are found by name under their panel:
//   TopLeft: "HeadIcon" ("IconClip"/"Icon"), "Name", "Level" ("Bar"), the bars "Gold",
//     "Diamond", "Cost", "MatchTicket", "Pearl" (each "Value" and "AddBtn"),
//     "PhoneBlindBtn", "HeroGameOpenBtn"
//   TopRight: "MailBtn", "NoblegiftbagBtn"
//   CenterLeft: "VIPBtn", "PiggybankBtn", "SigninBtn", "ChatBtn", "ChatInfo" ("Content",
//     "Face", "HeadIcon", "VIPIcon", "MsgBg", "MsgLabel")
//   CenterCenter: "ClassicModel", "ArenaModel", "SmallGame", "BulletField"
//   CenterRight: "TopupgiftbagBtn", "TaskBtn", "ActivitysBtn", "FacebookShareBtn",
//     "LuckyTreasureBtn", "RewardVideoBtn"
//   DownLeft: "ShopBtn"
//   DownCenter: "ExchangeBtn", "BackpackBtn", "RankBtn", "FortBtn", "FriendBtn", "MoreBtn"
//     ("IconUp" with the more red point, "IconDown"), the animator "MoreInfo" whose "Obj"
//     holds "SetBtn", "ActivityBtn", "RelieffundBtn", "ServerBtn"
//   DownRight: "QuickplayBtn"
// The timed buttons hold "RewardNum", "Colling" (with "Time") and "RedPoint"; the reward
// video also "RewardIcon". Red points are the "RedPoint" child of their button.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "net/web/RewardItemBase.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class MainWndUpdateMsg : public Message {
 public:
  MainWndUpdateMsg();
  // Clears the seven update flags; the values keep their last contents.
  void Reset();

  bool updateBase = false;
  bool updateRedPoint = false;  // apply the nine red points below
  bool mMailRedPoint = false;
  bool mPiggybankRedPoint = false;
  bool mSigninRedPoint = false;
  bool mTaskRedPoint = false;
  bool mExchangeRedPoint = false;
  bool mRankRedPoint = false;
  bool mVIPRedPoint = false;
  bool mRelieffundPoint = false;
  bool mActivitysRedPoint = false;
  bool updateChatRedPoint = false;
  bool mChatRedPoint = false;
  bool updateFriendRedPoint = false;
  bool mFriendRedPoint = false;
  bool updateChatInfoContent = false;
  std::string mChatInfoContent;      // the text, or a face sprite name
  int mChatInfoContentType = 1;      // 1 text, 2 face
  std::uint32_t mChatInfoUserID = 0;  // the sender; 0: no message
  std::string mChatInfoHeadIcon;
  std::string mChatInfoVIPIcon;
  bool updateRewardVideo = false;
  bool updateHeroGameOpen = false;
};

class MainWnd : public Window, public ZR_Singleton<MainWnd> {
 public:
  static constexpr int WINDOW_LAYER = 1;

  static constexpr int BUTTON_HEADICON = 3;
  static constexpr int BUTTON_GOLDADD = 4;
  static constexpr int BUTTON_DIAMONDADD = 5;
  static constexpr int BUTTON_PHONEBLIND = 6;
  static constexpr int BUTTON_RELIEFFUND = 7;
  static constexpr int BUTTON_ACTIVITY = 8;
  static constexpr int BUTTON_PIGGYBANK = 9;
  static constexpr int BUTTON_SIGNIN = 10;
  static constexpr int BUTTON_TASK = 11;
  static constexpr int BUTTON_SERVICE = 12;
  static constexpr int BUTTON_SET = 13;
  static constexpr int BUTTON_SHOP = 14;
  static constexpr int BUTTON_CHAT = 15;
  static constexpr int BUTTON_EXCHANGE = 16;
  static constexpr int BUTTON_VIP = 17;
  static constexpr int BUTTON_RANK = 18;
  static constexpr int BUTTON_FORT = 19;
  static constexpr int BUTTON_BACKPACK = 20;
  static constexpr int BUTTON_FRIEND = 21;
  static constexpr int BUTTON_QUICKPLAY = 22;
  static constexpr int BUTTON_CLASSICMODEL = 23;
  static constexpr int BUTTON_ARENAMODEL = 24;
  static constexpr int BUTTON_SMALLGAME = 25;
  static constexpr int BUTTON_BULLETFIELD = 26;
  static constexpr int BUTTON_TOPUPGIFTBAG = 27;
  static constexpr int BUTTON_NOBLEGIFTBAG = 28;
  static constexpr int BUTTON_MAIL = 29;
  static constexpr int BUTTON_COSTADD = 30;
  static constexpr int BUTTON_ACTIVITYS = 31;
  static constexpr int BUTTON_FACEBOOK_SHARE = 32;
  static constexpr int BUTTON_MATCHTICKETADD = 33;
  static constexpr int BUTTON_PEARLADD = 34;
  static constexpr int BUTTON_LUCKY_TREASURE = 35;
  static constexpr int BUTTON_REWARDVIDEO = 36;
  static constexpr int BUTTON_HEROGAMEOPEN = 37;

  // Slide states.
  static constexpr int STATU_MOVEIN = 1;
  static constexpr int STATU_IDLE = 2;
  static constexpr int STATU_MOVEOUT = 3;
  static constexpr int STATU_OUT = 4;
  static constexpr double SLIDE_SECONDS = 0.3;  // game time

  // Layout numbers.
  static constexpr float HEROGAME_X_WITH_PHONEBIND = 270;
  static constexpr float HEROGAME_X = 170;
  static constexpr float EXPBAR_GAP = 5;
  static constexpr int CHATBG_PADDING = 30;
  static constexpr int CHATBG_MAX = 156;
  static constexpr int CHATBG_MIN = 70;
  static constexpr int CHATBG_FACE = 80;

  static constexpr const char* LEVEL_FORMAT = "[b]LV{0}[/b]";
  static constexpr const char* COUNTDOWN_FORMAT = "{0:D2}:{1:D2}:{2:D2}";
  // The arena's cannon-level need, {0} the bet per shot of the needed cannon.
  static constexpr const char* ARENA_CANNON_TEXT =
      "ဤနယ္ပယ္အားေသာ့ဖြင့္ရန္ အေျမာက္အဆ {0} လိုအပ္ပါသည္";

  // One timed button's countdown: status 0 ready or hidden, 1 counting; the end as a server
  // stamp (ms); the whole second last written (-1: none yet).
  struct CountDown {
    int mCountStatu = 0;
    std::int64_t mCountEndTimeStamp = 0;
    std::int64_t mLastShowSecond = -1;
    engine::Ref<engine::GameObject> mButton;
    engine::Ref<engine::GameObject> mColling;
    engine::Ref<widgets::UILabel> mTime;
    engine::Ref<engine::GameObject> mRedPoint;
    engine::Ref<widgets::UILabel> mRewardNum;
  };

  // What the reward-video and hero-game buttons read of their activity record.
  struct TimedActivity {
    std::int64_t StartTimestamp = 0;
    std::int64_t EndTimestamp = 0;
    const std::map<std::int32_t, std::vector<RewardItemBase>>* RewardItems = nullptr;
    std::int32_t TimeInterval = 0;  // seconds
    bool IsResetEveryDay = false;
    std::int32_t RewardedCount = 0;
    std::int64_t LastRewardTimestamp = 0;
  };

  MainWnd();

  void OnInit() override;
  void OnDestroy() override;
  // Slide in, the red points on (the activity's off), then RefreshBase.
  void OnShow() override;
  // Only a MainWndUpdateMsg, in the order of its flags.
  void OnRefresh() override;
  // The slide state and the three countdowns.
  void OnUpdate() override;

  // Head, name, level, exp bar, the five bars, the phone-bind, top-up gift, lucky-treasure
  // and hero-game button places, then the share button.
  void RefreshBase();
  void RefreshFacebookShare();
  void RefreshRewardVideo();
  void RefreshHeroGameOpen();
  // One countdown tick each, while counting.
  void UpdateFacebookShare() { Tick(mFacebookShareCount); }
  void UpdateRewardVideoCoolingTime() { Tick(mRewardVideoCount); }
  void UpdateHeroGameOpenCoolingTime() { Tick(mHeroGameOpenCount); }

  // The return from a mode window: bars, more panel closed, slide in, "close2", then the
  // first-entry guides or the festival window. Params is ignored.
  void OnClassicModelCallback(const GLOBAL::Params& Params);
  // The small-game and bullet-field buttons from code: no gate, no command.
  void OnClickSmallGameBtn();
  void OnClickBulletFieldBtn();
  void ShowCostObj(bool show);
  void ShowMatchTicket(bool show);
  void ShowPearl(bool show);

  // --- clicks ---
  void OnClickHeadIcon();
  void OnClickAddBtn(int cmd);
  void OnClickBtn(engine::GameObject& go);

  // --- state ---
  int mStatu = 0;
  double mStatuEndTime = 0;
  int mMoreBtnStatu = 0;
  CountDown mFacebookShareCount;
  CountDown mRewardVideoCount;
  CountDown mHeroGameOpenCount;
  std::uint32_t mChatInfoUserID = 0;
  Message mNotifyMsg;

  // --- controls ---
  static constexpr int PANEL_COUNT = 8;
  static constexpr int TOPLEFT_PANEL = 0;
  std::array<engine::Ref<engine::Animator>, PANEL_COUNT> mPanelAnimators;
  engine::Ref<engine::Animator> mMoreInfoAnimator;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UISprite> mHeadIcon;
  engine::Ref<widgets::UILabel> mName;
  engine::Ref<widgets::UILabel> mLevel;
  engine::Ref<widgets::UISprite> mExpBar;
  // Gold, diamond, cost, match ticket, pearl.
  static constexpr int BAR_COUNT = 5;
  std::array<engine::Ref<engine::GameObject>, BAR_COUNT> mBars;
  std::array<engine::Ref<widgets::UILabel>, BAR_COUNT> mBarValues;
  engine::Ref<engine::GameObject> mPhoneBlindBtn;
  engine::Ref<engine::GameObject> mTopupgiftbagBtn;
  engine::Ref<engine::GameObject> mLuckyTreasureBtn;
  engine::Ref<widgets::UISprite> mRewardVideoIcon;
  engine::Ref<engine::GameObject> mMoreIconUp;
  engine::Ref<engine::GameObject> mMoreIconDown;
  engine::Ref<engine::GameObject> mMoreRedPoint;
  // The chat line.
  engine::Ref<engine::GameObject> mChatInfo;
  engine::Ref<widgets::UILabel> mChatContent;
  engine::Ref<widgets::UISprite> mChatFace;
  engine::Ref<widgets::UISprite> mChatHeadIcon;
  engine::Ref<widgets::UISprite> mChatVIPIcon;
  engine::Ref<widgets::UISprite> mChatMsgBg;
  engine::Ref<widgets::UILabel> mChatMsgLabel;

  // The buttons of the shared click handler and their red points ("RedPoint" child).
  enum class Btn {
    Mail, Noblegiftbag, Service, VIP, Piggybank, Signin, PhoneBlind, ClassicModel, ArenaModel,
    SmallGame, BulletField, Topupgiftbag, Task, Activitys, FacebookShare, LuckyTreasure, Shop,
    Chat, Exchange, Backpack, Rank, Fort, Friend, More, Set, Activity, Relieffund, Quickplay,
    RewardVideo, HeroGameOpen, Count
  };
  std::array<engine::Ref<engine::GameObject>, static_cast<int>(Btn::Count)> mBtns;
  std::array<engine::Ref<engine::GameObject>, static_cast<int>(Btn::Count)> mRedPoints;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;

  void SetRedPoint(Btn btn, bool on);
  bool RedPointOn(Btn btn) const;

 private:
  void Send(int cmd);
  void PlayPanels(const char* state, bool withTopLeft);
  void PutPanelsAway();
  void SlideIn(bool withTopLeft);
  void SlideOut();
  void CloseMorePanel();
  void OnClickMoreBtn();
  void RefreshMoreRedPoint();
  void OnClickModelBtn(Btn btn);
  void OpenSmallGame();
  void OpenBulletField();
  void RefreshChatInfo(const MainWndUpdateMsg& msg);
  // One of the timed activity buttons; heroGame: the gold count, no icon.
  void RefreshTimedActivity(CountDown& count, const TimedActivity* record, bool heroGame);
  // Counting when now is before the end (ticked at once), else ready.
  void StartCountDown(CountDown& count);
  void Ready(CountDown& count);
  void Tick(CountDown& count);
};
