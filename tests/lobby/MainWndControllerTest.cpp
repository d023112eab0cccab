#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_TaskConfig.h"
#include "windows/EGameMsg.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "grounds/MagicGoldExchangeSureWndController.h"
#include "grounds/MagicGoldExchangeWndController.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/LobbyKit.h"
#include "lobby/MainWnd.h"
#include "lobby/MainWndController.h"
#include "match/MatchGoldRoomWndController.h"
#include "match/MatchGrandPrixRoomWndController.h"
#include "match/MatchTicketGetWndController.h"
#include "minigames/GemMazeWndController.h"
#include "minigames/KingKongMainWndController.h"
#include "minigames/PearlExchangeWndController.h"
#include "player/PhoneBlindWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/RoleInfoWnd.h"
#include "player/ServiceCenterWnd.h"
#include "player/SetupWnd.h"
#include "rewards/BackpackWndController.h"
#include "rewards/ReliefPaymentWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/ShopWndNewController.h"
#include "social/AllChatWndController.h"
#include "social/FriendChatManager.h"
#include "social/FriendWndController.h"
#include "social/MailManager.h"
#include "social/MailWndController.h"
#include "tasks/ActivityWndController.h"
#include "tasks/HeroGameRewardWndController.h"
#include "tasks/RewardVideoWndController.h"
#include "tasks/SignIn7DayWndController.h"
#include "tasks/SinInWndController.h"
#include "tasks/TaskWndController.h"
#include "vip/ChargeActivityWndController.h"
#include "vip/ChargeGiftWndController.h"
#include "vip/MonthCardWndController.h"
#include "vip/PiggyBankWndController.h"
#include "vip/VIPWndController.h"

namespace {

using lobbytest::Calls;
using lobbytest::Strings;

// Appends to the log shared by the whole program, so entries from different windows keep their
// relative order. The log is not emptied here; whoever compares it must clear it first.
void Note(std::string what) { Calls().push_back(std::move(what)); }
// Callables cannot be compared with each other, so the log records only whether one was passed.
// Which callback it was shows when a test invokes the stored one and reads what follows.
std::string Cb(const GLOBAL::Callback& callback) { return callback ? "cb" : "none"; }

// --- recording stand-ins for the windows the lobby opens ---

class RecMusic : public lobbytest::RecSound {
 public:
  // The override replaces the real playback; the entry is the first one expected when the lobby is
  // shown.
  void PlayMainBgMusic() override { Note("music main"); }
};
class RecBackground : public BackgroundWndController {
 public:
  void ShowWnd(int style) override { Note("Background(" + std::to_string(style) + ")"); }
};
class RecRoleInfo : public RoleInfoWndController {
 public:
  void ShowWnd(bool isme) override { Note(std::string("RoleInfo(") + (isme ? "me" : "other") + ")"); }
};
class RecShop : public ShopWndNewController {
 public:
  // The sheet is logged as its integer value, so the expected texts hold numbers such as
  // "Shop(2,none)" and change if the enum is renumbered.
  void ShowWnd(ShopWndNew::SheetType sheet, GLOBAL::Callback callback) override {
    Note("Shop(" + std::to_string(static_cast<int>(sheet)) + "," + Cb(callback) + ")");
  }
};
class RecPhoneBlind : public PhoneBlindWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override { Note("PhoneBlind(" + Cb(callback) + ")"); }
};
class RecRelief : public ReliefPaymentWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override { Note("Relief(" + Cb(callback) + ")"); }
  // Answers from a plain flag, so a test decides the red point without building the data the real
  // window would look at. The flag starts false, which means no point until a test raises it.
  bool CheckRedPoint() override { return mRedPoint; }
  bool mRedPoint = false;
};
class RecActivity : public ActivityWndController {
 public:
  void ShowWnd(int sheet, GLOBAL::Callback callback) override {
    Note("Activity(" + std::to_string(sheet) + "," + Cb(callback) + ")");
  }
};
class RecPiggy : public PiggyBankWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override { Note("PiggyBank(" + Cb(callback) + ")"); }
  bool CheckRedPoint() override { return mRedPoint; }
  bool mRedPoint = false;
};
// Keeps the callback it was shown with, because the next popup of the daily chain opens only when
// that callback is invoked. Calling mCallback stands for the player closing the window.
class RecSignIn : public SignIn7DayWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    // The log text must be built before the callback is moved away on the next line; a moved-from
    // callable may test as empty and would be logged as "none".
    Note("SignIn(" + Cb(callback) + ")");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};
class RecTask : public TaskWndController {
 public:
  void ShowWnd(int sheet, int mainTaskSheet, GLOBAL::Callback callback) override {
    Note("Task(" + std::to_string(sheet) + "," + std::to_string(mainTaskSheet) + "," + Cb(callback) + ")");
  }
  void QuickInClassicsRoom() override { Note("QuickInClassicsRoom"); }
};
class RecService : public ServiceCenterWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override { Note("ServiceCenter(" + Cb(callback) + ")"); }
};
class RecSetup : public SetupWndController {
 public:
  void ShowWnd() override { Note("Setup"); }
};
class RecAllChat : public AllChatWndController {
 public:
  void ShowWordWnd(GLOBAL::Callback callback) override { Note("AllChat.ShowWordWnd(" + Cb(callback) + ")"); }
};
class RecVIP : public VIPWndController {
 public:
  // Params is logged by its size only, so "VIP(4,none,0)" reads as level 4, no callback and an
  // empty parameter list.
  void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params Params) override {
    Note("VIP(" + std::to_string(vipLevel) + "," + Cb(callback) + "," + std::to_string(Params.size()) + ")");
  }
  bool CheckRedPoint() override { return mRedPoint; }
  bool mRedPoint = false;
};
class RecBackpack : public BackpackWndController {
 public:
  void ShowWnd(int selectedID, int sheet, GLOBAL::Callback callback, GLOBAL::Params params) override {
    Note("Backpack(" + std::to_string(selectedID) + "," + std::to_string(sheet) + "," + Cb(callback) + "," +
         std::to_string(params.size()) + ")");
  }
};
class RecFriend : public FriendWndController {
 public:
  void ShowWnd(int sheet, GLOBAL::Callback callback) override {
    Note("Friend(" + std::to_string(sheet) + "," + Cb(callback) + ")");
  }
  void RefreshSheet1RedPoint() override { Note("Friend.RefreshSheet1RedPoint"); }
  void RefreshSheet1ListRedPoint() override { Note("Friend.RefreshSheet1ListRedPoint"); }
};
// The second link of the daily chain: its stored callback leads on to the month card window, or
// past it when a card is active.
class RecChargeGift : public ChargeGiftWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Note("ChargeGift(" + Cb(callback) + ")");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};
class RecMonthCard : public MonthCardWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override {
    Note("MonthCard(" + Cb(callback) + ")");
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};
class RecMail : public MailWndController {
 public:
  void ShowWnd(int sheetType, GLOBAL::Callback callback) override {
    Note("Mail(" + std::to_string(sheetType) + "," + Cb(callback) + ")");
  }
};
class RecCharge : public ChargeActivityWndController {
 public:
  bool IsChargeAccumulativeOpen() override { return mAccumulative; }
  bool IsDailyGiftOpen() override { return mDailyGift; }
  bool RedPoint() override { return mRedPoint; }
  void ShowWnd(int sheet, GLOBAL::Callback callback) override {
    Note("ChargeActivity(" + std::to_string(sheet) + "," + Cb(callback) + ")");
    mCallback = std::move(callback);
  }
  bool mAccumulative = false;
  bool mDailyGift = false;
  bool mRedPoint = false;
  GLOBAL::Callback mCallback;
};
class RecMatchTicket : public MatchTicketGetWndController {
 public:
  void ShowWnd(std::int64_t target, GLOBAL::Callback callback) override {
    Note("MatchTicket(" + std::to_string(target) + "," + Cb(callback) + ")");
  }
};
class RecPearlExchange : public PearlExchangeWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override { Note("PearlExchange(" + Cb(callback) + ")"); }
};
class RecLuckyShow : public lobbytest::RecLucky {
 public:
  void ShowWnd() override { Note("LuckyTreasure"); }
};
class RecRewardVideo : public RewardVideoWndController {
 public:
  void ShowWnd() override { Note("RewardVideo"); }
};
class RecHeroGame : public HeroGameRewardWndController {
 public:
  void ShowWnd() override { Note("HeroGameReward"); }
};
class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) override {
    Note("Rewards(" + std::to_string(itemBases.size()) + "," + Cb(callback) + ")");
  }
};
// Covers the lobby's links to ranking and exchange and the check for unfinished orders. Calls it
// does not override fall through to the base recorder.
class RecLinksAll : public lobbytest::RecLinks {
 public:
  bool RankingCheckRedPoint() override { return mRank; }
  void RankingShowWnd(int type) override { Note("Ranking(" + std::to_string(type) + ")"); }
  void RankingRefreshGoldAndDiamond() override { Note("Ranking.RefreshGoldAndDiamond"); }
  void ExchangeShowWnd(int sheet) override { Note("Exchange(" + std::to_string(sheet) + ")"); }
  bool ExchangeCheckCostRedPoint() override { return mExchange; }
  void CheckResidualInfo(GLOBAL::Callback callback) override {
    Note("CheckResidualInfo(" + Cb(callback) + ")");
    if (callback) callback(GLOBAL::Params{true});
  }
  bool mRank = false;
  bool mExchange = false;
};
class RecMailManager : public MailManager {
 public:
  bool CheckSysMailRedPoint() const override { return mSys; }
  bool CheckFriendMailRedPoint() const override { return mFriend; }
  bool mSys = false;
  bool mFriend = false;
};
// The three flags are independent inputs, which lets the red point table switch on one source at a
// time and see which of the chat and friend buttons reacts.
class RecChatManager : public FriendChatManager {
 public:
  bool IsWorldChatCheckRedPoint() const override { return mWorld; }
  bool IsFriendSheetRedPoint() const override { return mSheet; }
  bool IsFriendApplyRedPoint() const override { return mApply; }
  bool mWorld = false;
  bool mSheet = false;
  bool mApply = false;
};
// A separate class from the 7-day sign-in window above: this one supplies only the sign-in
// button's red point, while that one records the popup.
class RecSignInPoint : public SinInWndController {
 public:
  bool CheckRedPoint() override { return mRedPoint; }
  bool mRedPoint = false;
};
class RecGemMaze : public GemMazeWndController {
 public:
  void RefreshGoldNum() override { Note("GemMaze.RefreshGoldNum"); }
};
class RecKingKong : public KingKongMainWndController {
 public:
  void UpdateBaseInfo() override { Note("KingKong.UpdateBaseInfo"); }
};
class RecMagicHunt : public MagicHuntGroundRoomWndController {
 public:
  void RefreshMyInfo() override { Note("MagicHunt.RefreshMyInfo"); }
};
class RecMagicGold : public MagicGoldExchangeWndController {
 public:
  void RefreshMyInfo() override { Note("MagicGoldExchange.RefreshMyInfo"); }
};
class RecMagicGoldSure : public MagicGoldExchangeSureWndController {
 public:
  void RefreshMyInfo() override { Note("MagicGoldExchangeSure.RefreshMyInfo"); }
};
class RecMatchGold : public MatchGoldRoomWndController {
 public:
  void RefreshBase() override { Note("MatchGold.RefreshBase"); }
};
class RecMatchGrandPrix : public MatchGrandPrixRoomWndController {
 public:
  void RefreshBase() override { Note("MatchGrandPrix.RefreshBase"); }
};

// The controller with its refreshes noted before they run.
class NotingMain : public MainWndController {
 public:
  void RefreshBase() override {
    Note("RefreshBase");
    MainWndController::RefreshBase();
  }
  void RefreshRedPoint() override {
    Note("RefreshRedPoint");
    MainWndController::RefreshRedPoint();
  }
  void RefreshChatRedPoint() override {
    Note("RefreshChatRedPoint");
    MainWndController::RefreshChatRedPoint();
  }
  void RefreshFriendRedPoint() override {
    Note("RefreshFriendRedPoint");
    MainWndController::RefreshFriendRedPoint();
  }
  void RefreshChatInfoContent() override {
    Note("RefreshChatInfoContent");
    MainWndController::RefreshChatInfoContent();
  }
  void RefreshRewardVideo() override {
    Note("RefreshRewardVideo");
    MainWndController::RefreshRewardVideo();
  }
  void RefreshHeroGameOpen() override {
    Note("RefreshHeroGameOpen");
    MainWndController::RefreshHeroGameOpen();
  }
};

// Builds a UTC time in Unix milliseconds, the unit the clock and the stored day marks use. Parts
// that form no valid date give 0, which is the epoch and not an error, so a typing mistake in a
// test date shows up as a wrong day.
std::int64_t Utc(int year, int month, int day, int hour, int minute, int second, int ms) {
  auto t = engine::DateTime::FromParts(year, month, day, hour, minute, second, ms, engine::DateTimeKind::Utc);
  return t ? t->ToUnixMilliseconds() : 0;
}

class MainWndControllerTest : public lobbytest::LobbyTest {
 protected:
  // 6.5 hours times 3,600,000 ms. The half hour puts the server's midnight at 17:30 UTC, so code
  // that compared UTC dates or whole-hour offsets would fail the day tests.
  static constexpr std::int64_t kZone = 23400000;  // +06:30

  void SetUp() override {
    LobbyTest::SetUp();
    if (HasFatalFailure()) return;
    // Showing the lobby makes "Empty" the active scene; registering it with a loader that does
    // nothing lets that switch happen without any content.
    engine::SceneManager::RegisterScene("Empty", [] {});
    GLOBAL::s_lTimeZone = kZone;
    // Each Install puts the recording subclass in place as the instance its controller class hands
    // out, so the code under test reaches it without knowing. The returned reference has the
    // concrete type, which is how the pointers below can reach flags and callbacks the controller
    // class lacks.
    SoundManager::Install<RecMusic>();
    RoleInfoWndController::Install<RecRoleInfo>();
    ShopWndNewController::Install<RecShop>();
    PhoneBlindWndController::Install<RecPhoneBlind>();
    mRelief = &ReliefPaymentWndController::Install<RecRelief>();
    ActivityWndController::Install<RecActivity>();
    mPiggy = &PiggyBankWndController::Install<RecPiggy>();
    mSignIn = &SignIn7DayWndController::Install<RecSignIn>();
    TaskWndController::Install<RecTask>();
    ServiceCenterWndController::Install<RecService>();
    SetupWndController::Install<RecSetup>();
    AllChatWndController::Install<RecAllChat>();
    mVIP = &VIPWndController::Install<RecVIP>();
    BackpackWndController::Install<RecBackpack>();
    FriendWndController::Install<RecFriend>();
    mChargeGift = &ChargeGiftWndController::Install<RecChargeGift>();
    mMonthCard = &MonthCardWndController::Install<RecMonthCard>();
    MailWndController::Install<RecMail>();
    mCharge = &ChargeActivityWndController::Install<RecCharge>();
    MatchTicketGetWndController::Install<RecMatchTicket>();
    PearlExchangeWndController::Install<RecPearlExchange>();
    LuckyTreasureWndController::Install<RecLuckyShow>();
    BackgroundWndController::Install<RecBackground>();
    RewardVideoWndController::Install<RecRewardVideo>();
    HeroGameRewardWndController::Install<RecHeroGame>();
    RewardGettedWndController::Install<RecRewards>();
    mLinks = &LobbyLinks::Install<RecLinksAll>();
    mMail = &MailManager::Install<RecMailManager>();
    mChat = &FriendChatManager::Install<RecChatManager>();
    mSignInPoint = &SinInWndController::Install<RecSignInPoint>();
    GemMazeWndController::Install<RecGemMaze>();
    KingKongMainWndController::Install<RecKingKong>();
    MagicHuntGroundRoomWndController::Install<RecMagicHunt>();
    MagicGoldExchangeWndController::Install<RecMagicGold>();
    MagicGoldExchangeSureWndController::Install<RecMagicGoldSure>();
    MatchGoldRoomWndController::Install<RecMatchGold>();
    MatchGrandPrixRoomWndController::Install<RecMatchGrandPrix>();
    Calls().clear();
  }

  // Looks the instance up on each call instead of caching it, because some tests install
  // NotingMain after SetUp and must then get that one.
  MainWndController& Ctl() { return MainWndController::Instance(); }
  MainWnd& Wnd() { return MainWnd::Instance(); }
  // Shows the lobby without a callback, lets twenty frames run and discards what this logged.
  // Tests that start here see only the calls caused by their own steps.
  void Open() {
    Ctl().ShowWnd(nullptr);
    Frames(20);
    Calls().clear();
  }
  // Sends a button's number through the message handler, the same entry for all commands, rather
  // than calling a method of the controller directly. The message lives on this stack frame, so
  // the pointer is valid only during the call.
  void Command(int cmd) {
    Message msg;
    msg.major = static_cast<int>(EGameMsg::MainWnd);
    msg.cmd = cmd;
    Ctl().HandleMessage(&msg);
  }
  // Replaces the constants table with a single row of ID 1 that carries the two order numbers.
  // They matter when both charge sheets are open, since the larger one then picks the sheet.
  void Constants(int dailyGiftOrder, int chargeAccumulativeOrder) {
    ZR_ConstantConfig row;
    row.ID = 1;
    row.DailyGiftOrder = dailyGiftOrder;
    row.ChargeAccumulativeOrder = chargeAccumulativeOrder;
    Table<ZR_ConstantConfigManager>(std::vector<ZR_ConstantConfig>{row});
  }
  // Reads the stored mark of one account; the ID is part of the key. An absent mark reads as an
  // empty string, the same as a mark stored empty.
  std::string DayMark(std::uint32_t gameID) {
    return engine::PlayerPrefs::GetString("OPENWNDFORDAYFIRSTENTERGAME_KEY_" + std::to_string(gameID), "");
  }
  using ChatRec = FriendChatManager::WebWorldChatRecordBase;
  // Makes a world chat record with a fixed head and VIP level, so only type, sender and content
  // vary. With type 0 the content is text followed by a bar and a number, as in "hello|0"; with
  // type 1 it is the number of a face icon.
  ChatRec ChatRecord(std::int32_t sendType, std::uint32_t sender, std::string content) {
    ChatRec r;
    r.SendType = sendType;
    r.Sender = sender;
    r.Content = std::move(content);
    r.FaceID = 11;  // head "3"
    r.VipLevel = 5;
    return r;
  }
  // Path of the chat line itself. Its child nodes are reached by appending to it, and the bare
  // path is what disappears when there is no record.
  const std::string kChat = "CenterLeft/AniMove/MoveObj/ChatInfo";

  RecRelief* mRelief = nullptr;
  RecPiggy* mPiggy = nullptr;
  RecSignIn* mSignIn = nullptr;
  RecVIP* mVIP = nullptr;
  RecChargeGift* mChargeGift = nullptr;
  RecMonthCard* mMonthCard = nullptr;
  RecCharge* mCharge = nullptr;
  RecLinksAll* mLinks = nullptr;
  RecMailManager* mMail = nullptr;
  RecChatManager* mChat = nullptr;
  RecSignInPoint* mSignInPoint = nullptr;
};

// --- showing the lobby ---

TEST_F(MainWndControllerTest, ShowWndRunsItsStepsInOrder) {
  // Installed before ShowWnd so the controller's own refreshes are logged too, between the entries
  // of the windows they touch.
  MainWndController::Install<NotingMain>();
  bool called = false;
  Ctl().ShowWnd([&called](const GLOBAL::Params&) { called = true; });
  // These follow directly on RefreshBase because the real refresh, run after its name is logged,
  // notifies the other windows that display currency or player data.
  const Strings others = {"GemMaze.RefreshGoldNum",       "KingKong.UpdateBaseInfo",
                          "MagicHunt.RefreshMyInfo",      "MagicGoldExchange.RefreshMyInfo",
                          "MagicGoldExchangeSure.RefreshMyInfo", "Ranking.RefreshGoldAndDiamond",
                          "MatchGold.RefreshBase",        "MatchGrandPrix.RefreshBase"};
  Strings expected = {"music main", "Background(2)", "RefreshBase"};
  expected.insert(expected.end(), others.begin(), others.end());
  for (const char* step : {"RefreshRedPoint", "RefreshChatRedPoint", "RefreshFriendRedPoint"})
    expected.push_back(step);
  // Both come from inside the friend refresh, so they stand after its name and before the chat
  // content step.
  expected.push_back("Friend.RefreshSheet1RedPoint");
  expected.push_back("Friend.RefreshSheet1ListRedPoint");
  for (const char* step :
       {"RefreshChatInfoContent", "RefreshRewardVideo", "RefreshHeroGameOpen", "KingKongGuide", "PearlGuide", "Festival"})
    expected.push_back(step);
  EXPECT_EQ(Calls(), expected);
  // ShowWnd also has effects the log cannot show: the scene switch, the showing flag, and the cost
  // bar being visible while the match ticket and pearl bars are not.
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Empty");
  EXPECT_TRUE(Ctl().IsShowing());
  EXPECT_TRUE(Shows(Path("TopLeft/AniMove/MoveObj/Cost")));
  EXPECT_FALSE(Shows(Path("TopLeft/AniMove/MoveObj/MatchTicket")));
  EXPECT_FALSE(Shows(Path("TopLeft/AniMove/MoveObj/Pearl")));
  EXPECT_FALSE(called) << "the callback is kept, never called";
  EXPECT_NE(Ctl().mCallback, nullptr);

  // The festival window's answer starts the entry popups.
  Calls().clear();
  // The festival window comes from the base fixture and stores its callback as well. No charge
  // sheet is open and no day mark is stored, so the answer passes straight on to the sign-in
  // window.
  mFestival->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Calls(), Strings{"SignIn(cb)"});

  // A guide that shows ends the steps there.
  Ctl().HideWnd();
  Frames(1);
  EXPECT_FALSE(Ctl().IsShowing());
  // With the guide reporting that it shows, its entry must be the last one: neither the pearl
  // guide nor the festival check may run after it, as popups would cover the guide.
  mKingKongGuide->mShows = true;
  Calls().clear();
  Ctl().ShowWnd(nullptr);
  // Guards the next line, since back() on an empty vector is undefined behaviour.
  ASSERT_FALSE(Calls().empty());
  EXPECT_EQ(Calls().back(), "KingKongGuide");
}

// --- the buttons ---

TEST_F(MainWndControllerTest, EachCommandOpensItsWindowWithItsArguments) {
  // The VIP command passes the player's current level, so a value other than zero proves that it
  // is read from the record; it returns as the 4 in "VIP(4,none,0)".
  Record().mRoleVIPData.iLevel = 4;
  // One row per command number with the full log it must leave. An empty list means the command
  // opens nothing. Opening by button passes no callback, which is why the texts say "none", while
  // the entry popups say "cb".
  struct Case {
    int cmd;
    Strings calls;
  } cases[] = {
      {3, {"RoleInfo(me)"}},
      {4, {"Shop(2,none)"}},
      {5, {"Shop(3,none)"}},
      {6, {"PhoneBlind(none)"}},
      {7, {"Relief(none)"}},
      {8, {"Activity(0,none)"}},
      {9, {"PiggyBank(none)"}},
      {10, {"SignIn(none)"}},
      {11, {"Task(1,0,none)"}},
      {12, {"ServiceCenter(none)"}},
      {13, {"Setup"}},
      {14, {"Shop(1,none)"}},
      {15, {"AllChat.ShowWordWnd(none)"}},
      {16, {"Exchange(1)"}},
      {17, {"VIP(4,none,0)"}},
      {18, {"Ranking(1)"}},
      {19, {"Shop(5,none)"}},
      {20, {"Backpack(-1,1,none,0)"}},
      {21, {"Friend(1,none)"}},
      {22, {"sound open1", "QuickInClassicsRoom"}},
      {23, {}},
      {24, {}},
      {25, {}},
      {26, {}},
      {27, {"ChargeGift(none)"}},
      {28, {"MonthCard(none)"}},
      {29, {"Mail(1,none)"}},
      {30, {"Exchange(1)"}},
      {31, {"ChargeActivity(1,none)"}},
      {33, {"MatchTicket(0,none)"}},
      {34, {"PearlExchange(none)"}},
      {35, {"LuckyTreasure"}},
      {36, {"RewardVideo"}},
      {37, {"HeroGameReward"}},
      {1, {}},
      {38, {}},
  };
  for (const Case& c : cases) {
    // Names the command in a failure message, because the rows share one assertion.
    SCOPED_TRACE("command " + std::to_string(c.cmd));
    Calls().clear();
    Command(c.cmd);
    EXPECT_EQ(Calls(), c.calls);
  }
}

TEST_F(MainWndControllerTest, AShareShowsItsRewardsOnlyWhenRewardedAndAlwaysRefreshesTheBase) {
  MainWndController::Install<NotingMain>();
  // The answer's first value tells whether the share was rewarded, and the second holds the items
  // only in that case. The rows cover a filled list, an empty list, a refusal whose second value
  // is a number instead of a list, and no values at all; so the handler must check before it reads
  // the second value.
  struct Case {
    GLOBAL::Params answer;
    bool rewards;
  } cases[] = {
      {{true, std::vector<RewardItemBase>{RewardItemBase(2, 10, false)}}, true},
      {{true, std::vector<RewardItemBase>{}}, false},
      {{false, 2}, false},
      {{}, false},
  };
  // The button's share: with no shares to reward it answers at once, and the base follows.
  Command(MainWnd::BUTTON_FACEBOOK_SHARE);
  // Searches the log instead of comparing it whole, as the base refresh adds the entries of the
  // other windows after its own.
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "RefreshBase"), Calls().end());
  EXPECT_EQ(std::find(Calls().begin(), Calls().end(), "Rewards(1,none)"), Calls().end());
  for (const Case& c : cases) {
    Calls().clear();
    Ctl().OnFacebookShareCallback(c.answer);
    // Protects front() below and also shows that an answer without rewards still leaves entries.
    ASSERT_FALSE(Calls().empty());
    // The reward window has to come before the base refresh, so it is looked for in first place
    // only.
    EXPECT_EQ(Calls().front() == "Rewards(1,none)", c.rewards);
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "RefreshBase"), Calls().end());
  }
}

// --- refreshes while hidden ---

TEST_F(MainWndControllerTest, AHiddenLobbyStillRefreshesTheOtherWindowsAndTheTimedButtonsPush) {
  Open();
  Ctl().HideWnd();
  Frames(1);
  ASSERT_FALSE(Ctl().IsShowing());
  // A purchase: the gem maze (and the other currency windows) still redraw.
  Calls().clear();
  // A purchase reaches the controller through the player data rather than by a direct call, which
  // shows that the refresh is not skipped at that end while the lobby is hidden.
  PlayerDataGLOBAL::CashOrderRewarded(1, 0, {RewardItemBase(1, 5000, false)}, 0);
  EXPECT_NE(std::find(Calls().begin(), Calls().end(), "GemMaze.RefreshGoldNum"), Calls().end());
  Calls().clear();
  // The plain controller is installed here, so the refresh's own name is not logged and the list
  // begins with the first window it notifies.
  Ctl().RefreshBase();
  EXPECT_EQ(Calls(), (Strings{"GemMaze.RefreshGoldNum", "KingKong.UpdateBaseInfo", "MagicHunt.RefreshMyInfo",
                              "MagicGoldExchange.RefreshMyInfo", "MagicGoldExchangeSure.RefreshMyInfo",
                              "Ranking.RefreshGoldAndDiamond", "MatchGold.RefreshBase",
                              "MatchGrandPrix.RefreshBase"}));
  Calls().clear();
  Ctl().RefreshFriendRedPoint();
  EXPECT_EQ(Calls(), (Strings{"Friend.RefreshSheet1RedPoint", "Friend.RefreshSheet1ListRedPoint"}));

  Calls().clear();
  // Cleared by hand so the later check proves that a hidden red point refresh leaves the message
  // untouched, rather than finding an older value.
  Ctl().mMsg.updateRedPoint = false;
  Ctl().RefreshRedPoint();
  Ctl().RefreshChatRedPoint();
  Ctl().RefreshChatInfoContent();
  EXPECT_EQ(Calls(), Strings{});
  EXPECT_FALSE(Ctl().mMsg.updateRedPoint);
  // The two timed buttons differ from the refreshes above: they set their update flag even while
  // hidden.
  Ctl().RefreshRewardVideo();
  EXPECT_TRUE(Ctl().mMsg.updateRewardVideo);
  Ctl().RefreshHeroGameOpen();
  EXPECT_TRUE(Ctl().mMsg.updateHeroGameOpen);
  EXPECT_FALSE(Ctl().mMsg.updateRewardVideo) << "each refresh clears the other flags";
}

// --- red points ---

TEST_F(MainWndControllerTest, RedPointsComeFromTheirOwners) {
  Open();
  using Btn = MainWnd::Btn;
  Ctl().RefreshRedPoint();
  // Baseline with all flags down, so the points found after raising them are known to come from
  // the flags.
  for (Btn b : {Btn::Mail, Btn::VIP, Btn::Piggybank, Btn::Signin, Btn::Task, Btn::Exchange, Btn::Rank,
                Btn::Activitys, Btn::Relieffund})
    EXPECT_FALSE(Wnd().RedPointOn(b));
  // Only the friend mail flag is raised and the system mail flag stays down, so one of the two
  // sources is enough to light the mail button.
  mMail->mFriend = true;
  mVIP->mRedPoint = true;
  mPiggy->mRedPoint = true;
  mSignInPoint->mRedPoint = true;
  mLinks->mExchange = true;
  mLinks->mRank = true;
  mRelief->mRedPoint = true;
  mCharge->mRedPoint = true;
  Ctl().RefreshRedPoint();
  for (Btn b : {Btn::Mail, Btn::VIP, Btn::Piggybank, Btn::Signin, Btn::Exchange, Btn::Rank, Btn::Activitys,
                Btn::Relieffund})
    EXPECT_TRUE(Wnd().RedPointOn(b));
  EXPECT_TRUE(Shows(Path("DownCenter/AniMove/MoveObj/MoreBtn/IconUp/RedPoint")));

  // Chat: unseen world messages or a friend's; friend: pending requests or a friend's.
  struct Case {
    bool world, sheet, apply, chat, friendPoint;
  } cases[] = {{false, false, false, false, false},
               {true, false, false, true, false},
               {false, true, false, true, true},
               {false, false, true, false, true}};
  // Both refreshes run for each row, since a friend message lights the two buttons together while
  // a world message or a pending request lights just one of them.
  for (const Case& c : cases) {
    mChat->mWorld = c.world;
    mChat->mSheet = c.sheet;
    mChat->mApply = c.apply;
    Ctl().RefreshChatRedPoint();
    Ctl().RefreshFriendRedPoint();
    EXPECT_EQ(Wnd().RedPointOn(Btn::Chat), c.chat);
    EXPECT_EQ(Wnd().RedPointOn(Btn::Friend), c.friendPoint);
  }
}

TEST_F(MainWndControllerTest, OnlyNoviceTasksClaimableLeaveTheTaskPointOff) {
  // Condition 2 (today's sign-ins) reached by the player.
  Record().mTaskData.lDaySignin = 1;
  // All rows share a condition the player has already met, a sign-in count of 1 against a required
  // 1. The type and the claimed list are then the only things that can change the result.
  auto task = [](int id, int type) {
    ZR_TaskConfig row;
    row.TaskID = id;
    row.TaskType = type;
    row.TaskConditionType = 2;
    row.TaskConditionValue = 1;
    return row;
  };
  Table<ZR_TaskConfigManager>(std::vector<ZR_TaskConfig>{task(1, 5), task(2, 5)});
  Open();
  Ctl().RefreshRedPoint();
  EXPECT_FALSE(Wnd().RedPointOn(MainWnd::Btn::Task));

  // The two type 5 rows stay in place and a type 1 row joins them: the point now lights because of
  // task 3 alone.
  Table<ZR_TaskConfigManager>(std::vector<ZR_TaskConfig>{task(1, 5), task(2, 5), task(3, 1)});
  Ctl().RefreshRedPoint();
  EXPECT_TRUE(Wnd().RedPointOn(MainWnd::Btn::Task));
  // Recording task 3 as claimed leaves only the type 5 rows claimable, which again do not count.
  Record().mTaskData.DayGettedIDs = {3};
  Ctl().RefreshRedPoint();
  EXPECT_FALSE(Wnd().RedPointOn(MainWnd::Btn::Task)) << "claimed already";
}

// --- the chat line ---

TEST_F(MainWndControllerTest, TheChatLineShowsTheNewestWorldRecord) {
  Open();
  // The newest record is the last in the list. Here that is the face record from sender 9, so the
  // older text must not appear.
  mChat->mWorldChatRecords = std::vector<ChatRec>{ChatRecord(0, 8, "older|0"), ChatRecord(1, 9, "7")};
  Ctl().RefreshChatInfoContent();
  // The content type follows the record: 2 for a face, where the icon node shows and the text node
  // hides, and 1 for text, where the part before the bar is displayed.
  EXPECT_EQ(Ctl().mMsg.mChatInfoContentType, 2);
  EXPECT_EQ(Wnd().mChatInfoUserID, 9u);
  EXPECT_TRUE(Shows(Path(kChat + "/Face")));
  EXPECT_FALSE(Shows(Path(kChat + "/Content")));
  EXPECT_EQ(Sprite(Path(kChat + "/Face"))->GetSpriteName(), "faceicon_7");
  EXPECT_EQ(Sprite(Path(kChat + "/HeadIcon"))->GetSpriteName(), "3");
  EXPECT_EQ(Sprite(Path(kChat + "/VIPIcon"))->GetSpriteName(), "allchatwnd_vipicon_5");

  mChat->mWorldChatRecords->push_back(ChatRecord(0, 10, "hello|0"));
  Ctl().RefreshChatInfoContent();
  EXPECT_EQ(Ctl().mMsg.mChatInfoContentType, 1);
  EXPECT_EQ(Text(Path(kChat + "/Content")), "hello");
  EXPECT_TRUE(Shows(Path(kChat + "/Content")));

  // An empty list and no list at all must both hide the line. In each pass a record is added in
  // between and the line is seen to return, so the hiding with no list is a real change and not
  // left over from the empty one.
  for (bool null : {false, true}) {
    SCOPED_TRACE(null ? "no list" : "an empty list");
    mChat->mWorldChatRecords->clear();
    Ctl().RefreshChatInfoContent();
    EXPECT_FALSE(Shows(Path(kChat)));
    // The sender is reset to 0 along with hiding, so the window no longer holds the user of a
    // record that is gone.
    EXPECT_EQ(Wnd().mChatInfoUserID, 0u);
    mChat->mWorldChatRecords->push_back(ChatRecord(0, 10, "again|0"));
    Ctl().RefreshChatInfoContent();
    ASSERT_TRUE(Shows(Path(kChat)));
    if (null) {
      mChat->mWorldChatRecords.reset();
      Ctl().RefreshChatInfoContent();
      EXPECT_FALSE(Shows(Path(kChat)));
      // Puts an empty list back, as adding records needs a list to exist.
      mChat->mWorldChatRecords = std::vector<ChatRec>();
    }
  }
}

// --- the entry popups ---

TEST_F(MainWndControllerTest, TheFirstLobbyOfADayWalksThroughTheDailyWindows) {
  // 2023-11-15 10:00 in the +06:30 zone.
  SetNow(Utc(2023, 11, 15, 3, 30, 0, 0));
  // Enters the chain where the festival window's answer would, without showing the lobby. From
  // here each window opens only when the one before it is answered.
  MainWndController::CheckFestivalActivityCallback(GLOBAL::Params{});
  EXPECT_EQ(Calls(), Strings{"SignIn(cb)"});
  // The mark is the plain UTC stamp, 1700019000000, not one shifted to the server's zone. Since it
  // is written before the window opens, a player who leaves during sign-in does not get the day's
  // windows again.
  EXPECT_EQ(DayMark(802233), std::to_string(Utc(2023, 11, 15, 3, 30, 0, 0))) << "marked before the window";
  mSignIn->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Calls(), (Strings{"SignIn(cb)", "ChargeGift(cb)"}));
  mChargeGift->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Calls(), (Strings{"SignIn(cb)", "ChargeGift(cb)", "MonthCard(cb)"}));
  mMonthCard->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Calls(), (Strings{"SignIn(cb)", "ChargeGift(cb)", "MonthCard(cb)", "CheckResidualInfo(cb)"}));

  // Later the same server day: the unfinished orders only.
  Calls().clear();
  // The result tells whether the day's windows were started. With false, the chain goes straight
  // to the check for unfinished orders, which therefore runs on every later entry of the day.
  SetNow(Utc(2023, 11, 15, 17, 29, 59, 999));  // 23:59:59.999 there
  EXPECT_FALSE(MainWndController::OpenWndForDayFirstEnterGame());
  EXPECT_EQ(Calls(), Strings{"CheckResidualInfo(cb)"});
  // Past the server's midnight the day's windows come again.
  Calls().clear();
  // One millisecond later than the step above. In UTC it is still 15 November, but with 6.5 hours
  // added it is 00:00 on the 16th, so the day has to be taken in the server's zone.
  SetNow(Utc(2023, 11, 15, 17, 30, 0, 0));
  EXPECT_TRUE(MainWndController::OpenWndForDayFirstEnterGame());
  EXPECT_EQ(Calls(), Strings{"SignIn(cb)"});
}

TEST_F(MainWndControllerTest, TheChargeActivityWindowOpensOncePerGameEntryOnItsSheet) {
  // With both sheets open the larger order number wins: 4 against 3 gives the daily gift on sheet
  // 2, and 2 against 3 gives the accumulated charge on sheet 1. Equal numbers, 3 and 3, go to the
  // daily gift.
  struct Case {
    std::string what;
    bool accumulative, dailyGift;
    int dailyOrder, accumulativeOrder;
    std::string window;  // empty: none
  } cases[] = {
      {"none open", false, false, 0, 0, ""},
      {"accumulated charge", true, false, 0, 5, "ChargeActivity(1,cb)"},
      {"daily gift", false, true, 5, 0, "ChargeActivity(2,cb)"},
      {"both, equal orders", true, true, 3, 3, "ChargeActivity(2,cb)"},
      {"both, daily gift first", true, true, 4, 3, "ChargeActivity(2,cb)"},
      {"both, accumulated charge first", true, true, 2, 3, "ChargeActivity(1,cb)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The flag is static and outlives a case, so it has to be lowered by hand; otherwise a case
    // after a shown window would skip its own.
    MainWndController::mOpenWndForEveryEnterGameFlag = false;
    // Removes the day mark left by the case before. With it still there, the chain would end in
    // the order check where the sign-in window is expected.
    engine::PlayerPrefs::DeleteAll();
    Constants(c.dailyOrder, c.accumulativeOrder);
    mCharge->mAccumulative = c.accumulative;
    mCharge->mDailyGift = c.dailyGift;
    Calls().clear();
    MainWndController::OpenWndForEveryEnterGame();
    if (c.window.empty()) {
      EXPECT_EQ(Calls(), Strings{"SignIn(cb)"});
      // The flag is raised only when a window was really shown. There is then no stored callback
      // to answer either, so the rest of the case is skipped.
      EXPECT_FALSE(MainWndController::mOpenWndForEveryEnterGameFlag);
      continue;
    }
    EXPECT_EQ(Calls(), Strings{c.window});
    EXPECT_TRUE(MainWndController::mOpenWndForEveryEnterGameFlag);
    mCharge->mCallback(GLOBAL::Params{});
    EXPECT_EQ(Calls(), (Strings{c.window, "SignIn(cb)"}));
    // The second lobby of the entry: no charge-activity window, the unfinished orders only.
    Calls().clear();
    // Both memories take effect here: the raised flag suppresses the charge window, and the day
    // mark written just before the sign-in window suppresses the daily ones.
    MainWndController::OpenWndForEveryEnterGame();
    EXPECT_EQ(Calls(), Strings{"CheckResidualInfo(cb)"});
  }
}

TEST_F(MainWndControllerTest, AnActiveMonthCardIsSkipped) {
  // The card counts as active only if it was bought and its end lies after the current server
  // time. An end exactly at the current time, the offset 0, counts as expired, and an end one day
  // ahead without the purchase bit does not count at all.
  struct Case {
    bool bought;
    std::int64_t validFromNow;
    bool offered;
  } cases[] = {{true, 86400000, false}, {true, 0, true}, {false, 86400000, true}};
  for (const Case& c : cases) {
    // The purchase is bit 3 of the state flags, value 8. The field is overwritten as a whole, so
    // no other state bit is set in these cases.
    Record().mRoleBaseData.ulStateFlag = c.bought ? (1u << 3) : 0;
    Record().mRoleMonthCard.lValidTime = PlayerDataGLOBAL::ServerTimeStamp() + c.validFromNow;
    Calls().clear();
    MainWndController::OpenWndForDayFirstEnterGame_ChargeGiftCallback(GLOBAL::Params{});
    // Skipping the card must not break the chain: the next step, the order check, follows at once.
    EXPECT_EQ(Calls(), Strings{c.offered ? "MonthCard(cb)" : "CheckResidualInfo(cb)"});
  }
}

TEST_F(MainWndControllerTest, ADamagedDayMarkRunsTheDayAndEachGameIdHasItsOwn) {
  // Values that must not be taken for a stamp: empty, no digits, digits with a trailing letter,
  // and a number with more digits than a 64-bit integer can hold. Each must count as no mark
  // instead of failing or being read in part.
  for (const char* mark : {"", "abc", "12x", "99999999999999999999999"}) {
    SCOPED_TRACE(mark);
    engine::PlayerPrefs::SetString("OPENWNDFORDAYFIRSTENTERGAME_KEY_802233", mark);
    Calls().clear();
    EXPECT_TRUE(MainWndController::OpenWndForDayFirstEnterGame());
    // The bad value is replaced by a good stamp, so the damage costs at most one additional run of
    // the day's windows.
    EXPECT_EQ(DayMark(802233), std::to_string(PlayerDataGLOBAL::ServerTimeStamp()));
  }
  // Another account on the device: its own mark.
  Record().mRoleBaseData.iGameID = 4000000001u;
  Calls().clear();
  EXPECT_TRUE(MainWndController::OpenWndForDayFirstEnterGame());
  EXPECT_FALSE(DayMark(4000000001u).empty());
  EXPECT_FALSE(MainWndController::OpenWndForDayFirstEnterGame());
  Record().mRoleBaseData.iGameID = 802233;
  // Going back to the first account still finds its mark from the loop, so the second account's
  // visit has not overwritten it.
  EXPECT_FALSE(MainWndController::OpenWndForDayFirstEnterGame());
}

TEST_F(MainWndControllerTest, BoxRedPointsLastUntilOpenedOnTheServerDay) {
  using Pred = bool (*)();
  using Close = void (*)();
  // Pairs the two functions of one box with the key they must share. Static member functions
  // convert to plain function pointers, so the four boxes can go through the same steps.
  struct Box {
    std::string key;
    Pred redPoint;
    Close close;
  } boxes[] = {
      {"COLORBOXREDPOINTFORDAYFIRSTENTERGAME_KEY_802233", &MainWndController::ColorBoxRedPointForDayFirstEnterGame,
       &MainWndController::CloseColorBoxRedPointForDayFirstEnterGame},
      {"ROUGHBOXREDPOINTFORDAYFIRSTENTERGAME_KEY_802233", &MainWndController::RoughBoxRedPointForDayFirstEnterGame,
       &MainWndController::CloseRoughBoxRedPointForDayFirstEnterGame},
      {"GEMSTONEBOXREDPOINTFORDAYFIRSTENTERGAME_KEY_802233",
       &MainWndController::GemStoneBoxRedPointForDayFirstEnterGame,
       &MainWndController::CloseGemStoneBoxRedPointForDayFirstEnterGame},
      {"MAGICHUNTBOXREDPOINTFORDAYFIRSTENTERGAME_KEY_802233",
       &MainWndController::MagicHuntBoxRedPointForDayFirstEnterGame,
       &MainWndController::CloseMagicHuntBoxRedPointForDayFirstEnterGame},
  };
  const std::int64_t lastMs = Utc(2023, 11, 15, 17, 29, 59, 999);  // 23:59:59.999 at +06:30
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.key);
    // Starts each box at 22:59:59.999 server time, moving the clock back after the box before it.
    // The boxes already opened have marks for this day, so finding no mark here also proves that
    // each box has its own key.
    SetNow(lastMs - 3600000);
    EXPECT_TRUE(b.redPoint()) << "no mark";
    engine::PlayerPrefs::SetString(b.key, "not a stamp");
    // Asking for the red point does not mark the box as opened; only the close call writes the
    // stamp, which also replaces the damaged one.
    EXPECT_TRUE(b.redPoint()) << "a damaged mark";
    b.close();
    EXPECT_EQ(engine::PlayerPrefs::GetString(b.key, ""), std::to_string(lastMs - 3600000));
    EXPECT_FALSE(b.redPoint());
    SetNow(lastMs);
    EXPECT_FALSE(b.redPoint()) << "the last millisecond of that server day";
    // Only one more millisecond has passed, about an hour after the box was opened. The point
    // returns because the server's date changed, not because 24 hours went by.
    SetNow(lastMs + 1);
    EXPECT_TRUE(b.redPoint()) << "the server's midnight";
  }
}

}  // namespace
