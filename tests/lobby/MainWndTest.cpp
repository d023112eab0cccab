/*
 * Drives the lobby's main window through its widget tree: tests fill config tables and player
 * data, press buttons by path, then check shown nodes, texts and the recorded log of calls. Most
 * tests go through Open(), which brings the window to its idle state and empties that log, so that
 * what follows comes from the test alone. The window's slide state decides whether a press has an
 * effect, and time moves on with Frames(), so the number of frames run is part of each expected
 * countdown. Changed data reaches the widgets only after a refresh call such as RefreshBase().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_FacebookShareRewardConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "windows/EGameMsg.h"
#include "popups/SysMessageWnd.h"
#include "engine/DateTime.h"
#include "lobby/LobbyKit.h"
#include "lobby/MainWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace {

using lobbytest::Calls;
using lobbytest::Strings;

// Paths are relative to the window's root; Path() turns them into full ones. The node names must
// match the window's tree exactly, since buttons and labels are found by them alone.
constexpr const char* kHead = "TopLeft/AniMove/MoveObj/HeadIcon";
constexpr const char* kGoldAdd = "TopLeft/AniMove/MoveObj/Gold/AddBtn";
constexpr const char* kClassic = "CenterCenter/AniMove/ClassicModel";
constexpr const char* kArena = "CenterCenter/AniMove/ArenaModel";
constexpr const char* kSmallGame = "CenterCenter/AniMove/SmallGame";
constexpr const char* kBulletField = "CenterCenter/AniMove/BulletField";
constexpr const char* kMore = "DownCenter/AniMove/MoveObj/MoreBtn";
constexpr const char* kMoreRedPoint = "DownCenter/AniMove/MoveObj/MoreBtn/IconUp/RedPoint";
// Ends with a slash because a button name is appended directly. The other constants have none, so
// their users add "/" before a child's name.
constexpr const char* kMoreObj = "DownCenter/AniMove/MoveObj/MoreInfo/Obj/";
constexpr const char* kShare = "CenterRight/AniMove/MoveObj/FacebookShareBtn";
constexpr const char* kVideo = "CenterRight/AniMove/MoveObj/RewardVideoBtn";
constexpr const char* kChat = "CenterLeft/AniMove/MoveObj/ChatInfo";
constexpr const char* kLevel = "TopLeft/AniMove/MoveObj/Level";

// Gives Unix milliseconds, the unit of the countdown end stamps: 2023-11-15 17:29:59.999 becomes
// 1700069399999. Parts that FromParts rejects give 0, which the share button's cases read as
// "ready", so the dates passed in have to exist.
std::int64_t Utc(int year, int month, int day, int hour, int minute, int second, int ms) {
  auto t = engine::DateTime::FromParts(year, month, day, hour, minute, second, ms, engine::DateTimeKind::Utc);
  return t ? t->ToUnixMilliseconds() : 0;
}

// Runs the main window against the doubles of LobbyTest. Both the commands and the opened windows
// end up as strings in Calls(), in the order they happened, so one comparison checks what was
// called and in which order.
class MainWndTest : public lobbytest::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // Puts in the controller that records commands; a button's command shows up in Calls() as
    // "cmd" and its number.
    MainWndController::Install<lobbytest::RecMainCommands>();
  }
  MainWnd& Wnd() { return MainWnd::Instance(); }
  // Shows the lobby and lets it slide in.
  void Open() {
    // One frame brings the window up, and 20 more at 1/60 s make about 0.33 s, just past the 0.3 s
    // slide. With fewer frames the state would still be STATU_MOVEIN and the presses in the tests
    // would do nothing.
    Wnd().Show();
    Frames(1);
    // ASSERT needs a function returning void, and its failure leaves only Open(), not the calling
    // test. After such a failure the test's later messages are follow-ups of this one.
    ASSERT_TRUE(Wnd().isShow());
    Frames(20);
    ASSERT_EQ(Wnd().mStatu, MainWnd::STATU_IDLE);
    // Drops what showing the window recorded, so tests can compare the whole log and not just its
    // end.
    Calls().clear();
  }
  // A false result means that no shown button was reached at the path. True says nothing about the
  // effect, because the window may still ignore the press in its current state.
  bool PressIn(const std::string& rest) { return Press(Path(rest)); }
  bool ShowsIn(const std::string& rest) { return Shows(Path(rest)); }
  std::string TextIn(const std::string& rest) { return Text(Path(rest)); }
  // Grounds 1, 2, 3, 7 and 4 by the classic cannon level they need; ground 4 also asks for
  // 100 cost.
  void Grounds() {
    std::vector<ZR_GroundCfg> rows;
    // The first element names std::pair so that the list's type can be deduced for the bare braces
    // after it. Row order matters to the cases: ground 7 stands fourth and is expected as card 4,
    // ground 4 stands fifth and is expected as card 5.
    for (auto [id, level] : {std::pair{1, 1}, {2, 10}, {3, 20}, {7, 30}, {4, 25}}) {
      ZR_GroundCfg row;
      row.GroundID = id;
      row.GroundType = id;
      row.NeedCannonLV = level;
      if (id == 4) {
        // Item 3 is the one the Cost bar shows, so tests meet this demand with SetItemNum(3, 100).
        row.NeedItemType = 3;
        row.NeedItemNum = 100;
      }
      rows.push_back(row);
    }
    Table<ZR_GroundCfgManager>(rows);
  }
  // The window handles the message during the call, so tests check the widgets right afterwards
  // without running a frame. The message keeps its flags and can be changed and sent again.
  void Refresh(MainWndUpdateMsg& msg) { Wnd().SetUpdateMsg(&msg); }
  void ChatLine(std::uint32_t sender, int type, const std::string& content) {
    MainWndUpdateMsg msg;
    // Reset() comes before the fields are set, as it clears the message. Only the chat content
    // flag is raised afterwards, which leaves the red points as they were.
    msg.Reset();
    msg.updateChatInfoContent = true;
    msg.mChatInfoUserID = sender;
    msg.mChatInfoContentType = type;
    msg.mChatInfoContent = content;
    msg.mChatInfoHeadIcon = "3";
    msg.mChatInfoVIPIcon = "allchatwnd_vipicon_4";
    Refresh(msg);
  }
  void ShareRows(std::vector<ZR_FacebookShareRewardConfig> rows) {
    Table<ZR_FacebookShareRewardConfigManager>(rows);
  }
};

// --- slide states and gates ---

TEST_F(MainWndTest, ModeButtonsWaitForTheSlideInAndTheHeadButtonWorksInStatesTwoAndFour) {
  Wnd().Show();
  Frames(1);
  ASSERT_EQ(Wnd().mStatu, MainWnd::STATU_MOVEIN);
  Calls().clear();
  // These presses land on shown buttons and return true; it is the window's state that keeps them
  // from acting. The log therefore has to be checked apart from the press result.
  EXPECT_TRUE(PressIn(kSmallGame));
  EXPECT_TRUE(PressIn(kHead));
  EXPECT_TRUE(PressIn(kGoldAdd));
  EXPECT_EQ(Calls(), Strings{}) << "nothing acts while the panels slide in";

  Frames(20);
  ASSERT_EQ(Wnd().mStatu, MainWnd::STATU_IDLE);
  EXPECT_TRUE(PressIn(kHead));
  EXPECT_TRUE(PressIn(kSmallGame));
  // The mode button sends its command first and opens the window second. The state changes within
  // the press itself, with no frame in between, so a second tap already meets the closed gate.
  EXPECT_EQ(Calls(), (Strings{"cmd 3", "cmd 25", "SmallGame"}));
  EXPECT_EQ(Wnd().mStatu, MainWnd::STATU_MOVEOUT);

  Calls().clear();
  EXPECT_TRUE(PressIn(kHead));
  EXPECT_TRUE(PressIn(kGoldAdd));
  EXPECT_EQ(Calls(), Strings{}) << "nothing while sliding out";
  Frames(20);
  ASSERT_EQ(Wnd().mStatu, MainWnd::STATU_OUT);
  // The top left never slides out: head and add buttons work while a mode window is open;
  // the other panels are put away once out, so no tap reaches another mode button.
  EXPECT_TRUE(Shows(Path(kHead)));
  EXPECT_TRUE(PressIn(kHead));
  EXPECT_TRUE(PressIn(kGoldAdd));
  EXPECT_FALSE(Shows(Path(kBulletField)));
  EXPECT_FALSE(PressIn(kBulletField));
  EXPECT_EQ(Calls(), (Strings{"cmd 3", "cmd 4"}));
  // The animator states show the difference between the panels: the top left still holds the state
  // of its slide-in, while the bottom row has played its slide-out.
  const engine::Animator* topLeft = Wnd().mPanelAnimators[MainWnd::TOPLEFT_PANEL].Get();
  const engine::Animator* downCenter = Wnd().mPanelAnimators[6].Get();
  EXPECT_EQ(topLeft->GetCurrentStateName(), "MoveIn");
  EXPECT_EQ(downCenter->GetCurrentStateName(), "MoveOut");
}

// The slide moves the panels: out of the screen over the state's 0.3 s (the head panel
// stays), put away once out, and back in place after the return.
TEST_F(MainWndTest, TheSlideMovesThePanelsOffTheScreenAndBack) {
  Open();
  // The centre panel moves at AniMove itself, the bottom and head panels one node lower at
  // MoveObj. Positions are read from the node that moves; any other would stay at zero.
  engine::GameObject* modes = widgets::FindUIObject(Path("CenterCenter/AniMove"));
  engine::GameObject* bottom = widgets::FindUIObject(Path("DownCenter/AniMove/MoveObj"));
  engine::GameObject* head = widgets::FindUIObject(Path("TopLeft/AniMove/MoveObj"));
  ASSERT_TRUE(modes && bottom && head);
  EXPECT_EQ(modes->GetLocalPosition(), engine::Vector3(0, 0, 0));
  ASSERT_TRUE(PressIn(kSmallGame));
  // Nine frames at 1/60 s are 0.15 s of the 0.3 s slide. The bounds are wide, so the test asks for
  // a movement in progress and not for an exact curve.
  Frames(9);  // halfway
  EXPECT_LT(modes->GetLocalPosition().y, -200);
  EXPECT_GT(modes->GetLocalPosition().y, -500);
  Frames(20);
  ASSERT_EQ(Wnd().mStatu, MainWnd::STATU_OUT);
  // Out of the 720-unit-high screen: the mode buttons' top and the bottom row's top.
  EXPECT_LT(modes->GetLocalPosition().y + 130, -360);
  // At rest the row's top is at -300 + 30 = -270, so it passes the lower edge at -360 once the
  // panel is more than 90 units down. The mode buttons, with their top at 130, need more than 490.
  EXPECT_LT(bottom->GetLocalPosition().y - 300 + 30, -360);
  EXPECT_FALSE(modes->GetActiveInHierarchy());
  EXPECT_EQ(head->GetLocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_TRUE(head->GetActiveInHierarchy());

  // Running the callback that the lobby handed to the mode window stands for closing that window.
  // The panels must be active again at once and still outside, or the first frame would show them
  // jump into place.
  mSmallGame->mCallback(GLOBAL::Params{});
  EXPECT_TRUE(modes->GetActiveInHierarchy());
  EXPECT_LT(modes->GetLocalPosition().y, -360) << "the slide-in starts from outside";
  Frames(20);
  ASSERT_EQ(Wnd().mStatu, MainWnd::STATU_IDLE);
  EXPECT_EQ(modes->GetLocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(bottom->GetLocalPosition(), engine::Vector3(0, 0, 0));
  Calls().clear();
  EXPECT_TRUE(PressIn(kSmallGame));
  EXPECT_EQ(Calls(), (Strings{"cmd 25", "SmallGame"}));
}

// Covers the way back from a mode window: the sound, the guides in their order, the festival
// window, the currency bars and the more panel. The log is compared as a whole, so changing the
// order of these steps fails the test.
TEST_F(MainWndTest, TheReturnFromAModeWindowSlidesInAndRunsTheGuidesOrTheFestivalWindow) {
  Open();
  // The more panel left open when a mode window opens.
  ASSERT_TRUE(PressIn(kMore));
  ASSERT_EQ(Wnd().mMoreBtnStatu, 1);
  // Bullet field swaps the Cost bar for the Pearl bar and sends the more panel's animator to Idle.
  // mMoreBtnStatu stays 1 until the return, which sets it to 0 together with the arrow icons.
  ASSERT_TRUE(PressIn(kBulletField));
  EXPECT_FALSE(ShowsIn("TopLeft/AniMove/MoveObj/Cost"));
  EXPECT_TRUE(ShowsIn("TopLeft/AniMove/MoveObj/Pearl"));
  EXPECT_EQ(Wnd().mMoreInfoAnimator->GetCurrentStateName(), "Idle");
  Frames(20);
  ASSERT_EQ(Wnd().mMoreBtnStatu, 1);
  Calls().clear();

  mBulletField->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Calls(), (Strings{"sound close2", "KingKongGuide", "PearlGuide", "Festival"}));
  EXPECT_EQ(Wnd().mStatu, MainWnd::STATU_MOVEIN);
  EXPECT_EQ(Wnd().mMoreBtnStatu, 0);
  EXPECT_TRUE(ShowsIn("DownCenter/AniMove/MoveObj/MoreBtn/IconUp"));
  EXPECT_FALSE(ShowsIn("DownCenter/AniMove/MoveObj/MoreBtn/IconDown"));
  EXPECT_TRUE(ShowsIn("TopLeft/AniMove/MoveObj/Cost"));
  EXPECT_FALSE(ShowsIn("TopLeft/AniMove/MoveObj/Pearl"));
  EXPECT_FALSE(ShowsIn("TopLeft/AniMove/MoveObj/MatchTicket"));
  EXPECT_EQ(Wnd().mMoreInfoAnimator->GetCurrentStateName(), "Idle");
  ASSERT_NE(mFestival->mCallback, nullptr);

  // A guide that shows stops the chain there.
  Frames(20);
  // The frames above are needed because the return has only started the slide-in, and a mode
  // button acts in the idle state only.
  ASSERT_TRUE(PressIn(kSmallGame));
  mPearlGuide->mShows = true;
  Calls().clear();
  mSmallGame->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Calls(), (Strings{"sound close2", "KingKongGuide", "PearlGuide"}));
}

// --- mode buttons ---

TEST_F(MainWndTest, TheClassicButtonPutsTheCardOfTheHighestEnterableGroundInFront) {
  // The case table holds the expected card, which is a position and not a GroundID. With level 26
  // and cost 100 ground 4 is open but ground 7 is not, giving card 5; with level 30 and no cost it
  // is the other way round, giving card 4.
  Grounds();
  struct Case {
    int cannonLevel;
    std::int64_t cost;
    int card;
  } cases[] = {
      {1, 0, 1},     // only ground 1
      {10, 0, 2},    // ground 2
      {20, 0, 3},    // ground 3
      {26, 100, 5},  // ground 4 without ground 7
      {30, 0, 4},    // ground 7; ground 4 lacks its cost
      {30, 100, 5},  // both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("cannon level " + std::to_string(c.cannonLevel) + ", cost " + std::to_string(c.cost));
    // Both values are set before Open() and the press, and every case sets both, so nothing
    // carries over from the case before.
    Record().mRoleClassicCannonLevel.iLevel = c.cannonLevel;
    PlayerDataGLOBAL::SetItemNum(3, c.cost);
    Open();
    ASSERT_TRUE(PressIn(kClassic));
    EXPECT_EQ(Calls(), (Strings{"cmd 23", "Classics(" + std::to_string(c.card) + ")"}));
    EXPECT_EQ(Wnd().mStatu, MainWnd::STATU_MOVEOUT);
    EXPECT_TRUE(ShowsIn("TopLeft/AniMove/MoveObj/Cost"));
    EXPECT_FALSE(ShowsIn("TopLeft/AniMove/MoveObj/MatchTicket"));
    EXPECT_FALSE(ShowsIn("TopLeft/AniMove/MoveObj/Pearl"));
    // The press left the window sliding out. Hiding it lets the next Open() start over and reach
    // the idle state it asserts.
    Wnd().Hide();
    Frames(1);
  }
}

// The limit comes from the constants row, the text's number from the cannon level row of that
// limit. Level 14 is refused and level 15 passes, so the limit itself is enough to enter.
TEST_F(MainWndTest, TheArenaBelowItsCannonLevelShowsTheNeededBetOrNothingWithoutTheRow) {
  ZR_ConstantConfig constants;
  constants.ID = 1;
  constants.MatchCannonLevelLimit = 15;
  Table<ZR_ConstantConfigManager>(std::vector<ZR_ConstantConfig>{constants});
  Record().mRoleClassicCannonLevel.iLevel = 14;
  Open();

  // No row for level 15: nothing at all.
  ASSERT_TRUE(PressIn(kArena));
  EXPECT_EQ(Calls(), Strings{});
  EXPECT_FALSE(Shows("SysMessageWnd/MessageBox"));
  EXPECT_EQ(Wnd().mStatu, MainWnd::STATU_IDLE);

  ZR_CannonLevelConfig level;
  level.CannonLv = 15;
  level.Coin = 300;
  // The table is filled while the window is open, so the same button now finds the row for level
  // 15. The 300 in the message is that row's Coin, not the level.
  Table<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{level});
  ASSERT_TRUE(PressIn(kArena));
  Frames(30);
  EXPECT_EQ(Text("SysMessageWnd/MessageBox/NormalMsg1/Content"),
            "ဤနယ္ပယ္အားေသာ့ဖြင့္ရန္ အေျမာက္အဆ 300 လိုအပ္ပါသည္")
      << widgets::DumpTree();
  EXPECT_EQ(Calls(), Strings{"sound open2"});
  EXPECT_EQ(Wnd().mStatu, MainWnd::STATU_IDLE);
  // The message box is closed and given 30 frames to go before the arena is pressed again, so that
  // this press meets the lobby without the box.
  SysMessageWndController::Instance().HideWnd();
  Frames(30);

  // At the level: the arena opens with the match-ticket bar.
  Record().mRoleClassicCannonLevel.iLevel = 15;
  Calls().clear();
  ASSERT_TRUE(PressIn(kArena));
  EXPECT_EQ(Calls(), (Strings{"cmd 24", "Arena"}));
  EXPECT_FALSE(ShowsIn("TopLeft/AniMove/MoveObj/Cost"));
  EXPECT_TRUE(ShowsIn("TopLeft/AniMove/MoveObj/MatchTicket"));
  EXPECT_EQ(Wnd().mStatu, MainWnd::STATU_MOVEOUT);
}

// The two handlers are called directly, as code does, and not through a press. They work during
// the slide-in and log no "cmd" entry, and the second still opens its window after the first has
// started the slide-out.
TEST_F(MainWndTest, TheCodeEntriesOpenTheirWindowsWithoutGateOrCommand) {
  Wnd().Show();
  Frames(1);
  ASSERT_EQ(Wnd().mStatu, MainWnd::STATU_MOVEIN);
  Calls().clear();
  Wnd().OnClickSmallGameBtn();
  Wnd().OnClickBulletFieldBtn();
  EXPECT_EQ(Calls(), (Strings{"SmallGame", "BulletField"}));
  EXPECT_EQ(Wnd().mStatu, MainWnd::STATU_MOVEOUT);
}

// --- the feature buttons ---

TEST_F(MainWndTest, EachButtonSendsItsCommandWithItsRedPointSideEffects) {
  // Each path is tied to the full list of calls its press makes. The rank button also reports to
  // the ranking, and the more button, which only toggles its panel, makes none.
  Open();
  struct Case {
    std::string path;
    Strings calls;
  } cases[] = {
      {kHead, {"cmd 3"}},
      {kGoldAdd, {"cmd 4"}},
      {"TopLeft/AniMove/MoveObj/Diamond/AddBtn", {"cmd 5"}},
      {"TopLeft/AniMove/MoveObj/Cost/AddBtn", {"cmd 30"}},
      {"TopLeft/AniMove/MoveObj/PhoneBlindBtn", {"cmd 6"}},
      {std::string(kMoreObj) + "RelieffundBtn", {"cmd 7"}},
      {std::string(kMoreObj) + "ActivityBtn", {"cmd 8"}},
      {"CenterLeft/AniMove/MoveObj/PiggybankBtn", {"cmd 9"}},
      {"CenterLeft/AniMove/MoveObj/SigninBtn", {"cmd 10"}},
      {"CenterRight/AniMove/MoveObj/TaskBtn", {"cmd 11"}},
      {std::string(kMoreObj) + "ServerBtn", {"cmd 12"}},
      {std::string(kMoreObj) + "SetBtn", {"cmd 13"}},
      {"DownLeft/AniMove/ShopBtn", {"cmd 14"}},
      {"CenterLeft/AniMove/MoveObj/ChatBtn", {"cmd 15"}},
      {"DownCenter/AniMove/MoveObj/ExchangeBtn", {"cmd 16"}},
      {"CenterLeft/AniMove/MoveObj/VIPBtn", {"cmd 17"}},
      {"DownCenter/AniMove/MoveObj/RankBtn", {"cmd 18", "Ranking.SetRedPointFlag"}},
      {"DownCenter/AniMove/MoveObj/FortBtn", {"cmd 19"}},
      {"DownCenter/AniMove/MoveObj/BackpackBtn", {"cmd 20"}},
      {"DownCenter/AniMove/MoveObj/FriendBtn", {"cmd 21"}},
      {"DownRight/AniMove/QuickplayBtn", {"cmd 22"}},
      {"CenterRight/AniMove/MoveObj/TopupgiftbagBtn", {"cmd 27"}},
      {"TopRight/AniMove/MoveObj/NoblegiftbagBtn", {"cmd 28"}},
      {"TopRight/AniMove/MoveObj/MailBtn", {"cmd 29"}},
      {"CenterRight/AniMove/MoveObj/ActivitysBtn", {"cmd 31"}},
      {kShare, {"cmd 32"}},
      {"TopLeft/AniMove/MoveObj/MatchTicket/AddBtn", {"cmd 33"}},
      {"TopLeft/AniMove/MoveObj/Pearl/AddBtn", {"cmd 34"}},
      {"CenterRight/AniMove/MoveObj/LuckyTreasureBtn", {"cmd 35"}},
      {kMore, {}},
  };
  // The buttons shown only in some states, and the hidden bars, for the clicks.
  Record().mRoleBaseData.szPhoneNum.clear();
  mLucky->mShow = true;
  // The phone number and the raffle flag must be set before this call, which reads them to show
  // their buttons. The top-up button is switched on after it, because without a next charge gift
  // the refresh would hide it again.
  Wnd().RefreshBase();
  Wnd().Child("TopupgiftbagBtn")->SetActive(true);
  Wnd().ShowMatchTicket(true);
  Wnd().ShowPearl(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Calls().clear();
    EXPECT_TRUE(PressIn(c.path));
    EXPECT_EQ(Calls(), c.calls);
  }
  // The timed buttons the window hides when built send theirs once shown.
  for (auto [path, cmd] : {std::pair{kVideo, "cmd 36"}, {"TopLeft/AniMove/MoveObj/HeroGameOpenBtn", "cmd 37"}}) {
    // The path is compared as std::string, since == on two character pointers would compare
    // addresses and not text.
    Wnd().Child(path == std::string(kVideo) ? "RewardVideoBtn" : "HeroGameOpenBtn")->SetActive(true);
    Calls().clear();
    EXPECT_TRUE(PressIn(path));
    EXPECT_EQ(Calls(), Strings{cmd});
  }
}

// Follows the red points from the first show, through presses, to refresh messages. The more
// button's point has no value of its own: it is on when the activity's or the relief fund's point
// is on.
TEST_F(MainWndTest, ButtonsHideTheirRedPointsAndTheMorePanelFollowsActivityAndReliefFund) {
  Open();
  using Btn = MainWnd::Btn;
  // On show every red point is on but the activity's.
  for (Btn b : {Btn::Mail, Btn::Noblegiftbag, Btn::PhoneBlind, Btn::Topupgiftbag, Btn::Rank, Btn::Relieffund})
    EXPECT_TRUE(Wnd().RedPointOn(b));
  EXPECT_FALSE(Wnd().RedPointOn(Btn::Activity));
  EXPECT_TRUE(ShowsIn(kMoreRedPoint));

  Record().mRoleBaseData.szPhoneNum.clear();
  Wnd().RefreshBase();
  Wnd().Child("TopupgiftbagBtn")->SetActive(true);
  for (auto [path, btn] : {std::pair{"TopRight/AniMove/MoveObj/NoblegiftbagBtn", Btn::Noblegiftbag},
                           {"TopLeft/AniMove/MoveObj/PhoneBlindBtn", Btn::PhoneBlind},
                           {"CenterRight/AniMove/MoveObj/TopupgiftbagBtn", Btn::Topupgiftbag},
                           {"DownCenter/AniMove/MoveObj/RankBtn", Btn::Rank},
                           {"TopRight/AniMove/MoveObj/MailBtn", Btn::Mail}}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(PressIn(path));
    // One comparison covers both outcomes: true is expected for mail alone, false for the four
    // others.
    EXPECT_EQ(Wnd().RedPointOn(btn), btn == Btn::Mail) << "only the mail's red point is left to its owner";
  }

  // The more panel opens and closes.
  ASSERT_TRUE(PressIn(kMore));
  EXPECT_EQ(Wnd().mMoreBtnStatu, 1);
  EXPECT_FALSE(ShowsIn("DownCenter/AniMove/MoveObj/MoreBtn/IconUp"));
  EXPECT_TRUE(ShowsIn("DownCenter/AniMove/MoveObj/MoreBtn/IconDown"));
  EXPECT_EQ(Wnd().mMoreInfoAnimator->GetCurrentStateName(), "MoveIn");
  ASSERT_TRUE(PressIn(kMore));
  EXPECT_EQ(Wnd().mMoreBtnStatu, 0);
  EXPECT_TRUE(ShowsIn("DownCenter/AniMove/MoveObj/MoreBtn/IconUp"));
  EXPECT_EQ(Wnd().mMoreInfoAnimator->GetCurrentStateName(), "MoveOut");

  // The more red point: activity or relief fund.
  MainWndUpdateMsg msg;
  // Reset() clears the message, then only the red point group is flagged. With the relief fund off
  // and the activity's point off since the show, the more point must go out.
  msg.Reset();
  msg.updateRedPoint = true;
  msg.mRelieffundPoint = false;
  Refresh(msg);
  EXPECT_FALSE(ShowsIn(kMoreRedPoint));
  msg.mRelieffundPoint = true;
  Refresh(msg);
  EXPECT_TRUE(ShowsIn(kMoreRedPoint));
  msg.mRelieffundPoint = false;
  Refresh(msg);
  // The message carries no activity value here, so the point is set on the window itself. The
  // refresh that follows leaves it alone and still counts it, even with the relief fund off.
  Wnd().SetRedPoint(Btn::Activity, true);
  Refresh(msg);
  EXPECT_TRUE(ShowsIn(kMoreRedPoint));
  // The activity button sends, hides its red point and recomputes the more one.
  Calls().clear();
  ASSERT_TRUE(PressIn(std::string(kMoreObj) + "ActivityBtn"));
  EXPECT_EQ(Calls(), Strings{"cmd 8"});
  EXPECT_FALSE(Wnd().RedPointOn(Btn::Activity));
  EXPECT_FALSE(ShowsIn(kMoreRedPoint));
}

// Shows what a refresh leaves alone: groups without a flag, everything while the window is hidden,
// and messages of another type.
TEST_F(MainWndTest, TheRefreshAppliesOnlyWhileShownAndOnlyItsFlags) {
  Open();
  MainWndUpdateMsg msg;
  msg.Reset();
  msg.updateRedPoint = true;  // all nine off
  msg.updateChatRedPoint = true;
  msg.mChatRedPoint = false;
  Refresh(msg);
  using Btn = MainWnd::Btn;
  // Nine of these belong to the updateRedPoint group, where Reset() left the values off. Chat is
  // the tenth and goes out through its own flag.
  for (Btn b : {Btn::Mail, Btn::VIP, Btn::Piggybank, Btn::Signin, Btn::Task, Btn::Exchange, Btn::Rank,
                Btn::Activitys, Btn::Relieffund, Btn::Chat})
    EXPECT_FALSE(Wnd().RedPointOn(b));
  EXPECT_TRUE(Wnd().RedPointOn(Btn::Friend)) << "not flagged";

  Wnd().Hide();
  Frames(1);
  msg.Reset();
  msg.updateFriendRedPoint = true;
  msg.mFriendRedPoint = false;
  Refresh(msg);
  EXPECT_TRUE(Wnd().RedPointOn(Btn::Friend)) << "a hidden lobby drops the message";

  // A message of another kind is not read.
  Wnd().Show();
  Frames(1);
  // The major number matches, but the object is a plain Message without the update fields. Going
  // by the major alone would read past its end, so the window has to tell the two apart before
  // using any field.
  Message other;
  other.major = static_cast<int>(EGameMsg::MainWnd);
  Wnd().SetUpdateMsg(&other);
  EXPECT_TRUE(Wnd().isShow());
}

// --- the chat line ---

TEST_F(MainWndTest, TheChatLineSizesItsBackgroundToTheTextOrShowsAFace) {
  // The background is the label's width plus 30, kept between 70 and 156. The expected value is
  // worked out from the measured label, so the test holds for any font.
  Open();
  const std::string bg = Path(std::string(kChat) + "/MsgBg");
  const std::string label = Path(std::string(kChat) + "/MsgLabel");
  struct Case {
    std::string text;
  } cases[] = {{std::string(60, 'W') + "|0"}, {"Hi|0"}, {""}, {"[ff0000]x[-]|1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ChatLine(77, 1, c.text);
    EXPECT_TRUE(Shows(Path(kChat)));
    const int width = Label(label)->GetWidth();
    // A width of 0 gives 30 and is raised to 70, a width of 100 gives 130 and stays, and a width
    // of 200 gives 230 and is cut to 156.
    const int expected = width + 30 > 156 ? 156 : (width + 30 < 70 ? 70 : width + 30);
    EXPECT_EQ(Sprite(bg)->GetWidth(), expected);
    EXPECT_TRUE(Shows(Path(std::string(kChat) + "/Content")));
    EXPECT_FALSE(Shows(Path(std::string(kChat) + "/Face")));
    EXPECT_EQ(Wnd().mChatInfoUserID, 77u);
  }
  // A text 200 units wide is capped at 156; an empty one is raised to 70.
  ChatLine(77, 1, std::string(60, 'W') + "|0");
  ASSERT_GE(Label(label)->GetWidth(), 200);
  EXPECT_EQ(Sprite(bg)->GetWidth(), 156);
  ChatLine(77, 1, "");
  EXPECT_EQ(Label(label)->GetWidth(), 0);
  EXPECT_EQ(Sprite(bg)->GetWidth(), 70);
  // A player's markup is shown as typed.
  ChatLine(77, 1, "[ff0000]x[-]|1");
  // The "|1" at the end is cut off and the rest is printed with its brackets. If the label read
  // them as markup, only the x would remain.
  EXPECT_EQ(Label(Path(std::string(kChat) + "/Content"))->GetPrintedText(), "[ff0000]x[-]");
  EXPECT_EQ(Sprite(Path(std::string(kChat) + "/HeadIcon"))->GetSpriteName(), "3");
  EXPECT_EQ(Sprite(Path(std::string(kChat) + "/VIPIcon"))->GetSpriteName(), "allchatwnd_vipicon_4");

  // For content type 2 the content is the sprite name of a face. The background then has a fixed
  // width of 80, and the text gives way to the face.
  ChatLine(78, 2, "faceicon_7");
  EXPECT_EQ(Sprite(bg)->GetWidth(), 80);
  EXPECT_EQ(Sprite(Path(std::string(kChat) + "/Face"))->GetSpriteName(), "faceicon_7");
  EXPECT_TRUE(Shows(Path(std::string(kChat) + "/Face")));
  EXPECT_FALSE(Shows(Path(std::string(kChat) + "/Content")));

  // Sender 0 stands for no chat line, and the whole line is hidden.
  ChatLine(0, 1, "");
  EXPECT_FALSE(Shows(Path(kChat)));
  EXPECT_EQ(Wnd().mChatInfoUserID, 0u);
}

// --- the base panel ---

TEST_F(MainWndTest, TheBasePanelShowsThePlayerAndItsBarsAndButtons) {
  // The bar's fill is the exp divided by OpenNeedExp of the current level's own row: 50 of 100 at
  // level 1 gives 0.5. The later cases depend on the 0 in row 2 and on the missing row 5.
  Table<ZR_PlayerLevelConfigManager>(std::vector<ZR_PlayerLevelConfig>{{.PlayerLv = 1, .OpenNeedExp = 100},
                                                                       {.PlayerLv = 2, .OpenNeedExp = 0},
                                                                       {.PlayerLv = 3, .OpenNeedExp = 500},
                                                                       {.PlayerLv = 4, .OpenNeedExp = 900}});
  Record().mRoleLevel.iLevel = 1;
  Record().mRoleLevel.lLevelExp = 50;
  // These calls fix which item each bar shows: 1 gold, 2 diamond, 3 cost, 7 match ticket and 6
  // pearl. The values differ in size so that both the grouping commas and a mixed-up bar would be
  // noticed.
  PlayerDataGLOBAL::SetItemNum(1, 1234567);
  PlayerDataGLOBAL::SetItemNum(2, 999);
  PlayerDataGLOBAL::SetItemNum(3, 1000);
  PlayerDataGLOBAL::SetItemNum(7, 12);
  PlayerDataGLOBAL::SetItemNum(6, 45678);
  Open();
  EXPECT_EQ(Sprite(Path("TopLeft/AniMove/MoveObj/HeadIcon/IconClip/Icon"))->GetSpriteName(), "2");
  EXPECT_EQ(TextIn("TopLeft/AniMove/MoveObj/Name"), "Ko");
  EXPECT_EQ(TextIn(kLevel), "[b]LV1[/b]");
  const std::string screen = widgets::DumpTree();
  EXPECT_NE(screen.find("MainWnd UIPanel layer=1"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Gold/Value UILabel \"1,234,567\""), std::string::npos) << screen;
  // The dump leaves out hidden nodes, so a missing name proves that the button is not shown.
  EXPECT_EQ(screen.find("RewardVideoBtn"), std::string::npos) << screen;
  for (auto [bar, value] : {std::pair{"Gold", "1,234,567"},
                            {"Diamond", "999"},
                            {"Cost", "1,000"},
                            {"MatchTicket", "12"},
                            {"Pearl", "45,678"}})
    EXPECT_EQ(TextIn(std::string("TopLeft/AniMove/MoveObj/") + bar + "/Value"), value) << bar;

  widgets::UISprite* expBar = Sprite(Path(std::string(kLevel) + "/Bar"));
  EXPECT_FLOAT_EQ(expBar->GetFillAmount(), 0.5f);
  // The bar is placed 5 units after the level label, so it moves with the label's width as the
  // level gets more digits.
  EXPECT_FLOAT_EQ(expBar->GetGameObject().GetLocalPosition().x,
                  static_cast<float>(Label(Path(kLevel))->GetWidth()) + 5);
  // A level row asking for no exp, and the top level without a next row: an empty bar.
  struct Case {
    int level;
    std::int64_t exp;
  } empty[] = {{2, 10}, {4, 10}, {9, 10}};
  // Level 2 would divide by 0, level 4 has no row 5 and level 9 has no row at all. Each has to
  // give exactly 0 and not a leftover fill from the 0.5 before.
  for (const Case& c : empty) {
    Record().mRoleLevel.iLevel = c.level;
    Record().mRoleLevel.lLevelExp = c.exp;
    Wnd().RefreshBase();
    EXPECT_EQ(expBar->GetFillAmount(), 0.0f) << "level " << c.level;
  }

  // A bound phone hides the phone-bind button and moves the hero-game button left.
  engine::GameObject* hero = Wnd().Child("HeroGameOpenBtn");
  EXPECT_FALSE(ShowsIn("TopLeft/AniMove/MoveObj/PhoneBlindBtn"));
  EXPECT_EQ(hero->GetLocalPosition().x, 170);
  Record().mRoleBaseData.szPhoneNum.clear();
  Wnd().RefreshBase();
  EXPECT_TRUE(ShowsIn("TopLeft/AniMove/MoveObj/PhoneBlindBtn"));
  EXPECT_EQ(hero->GetLocalPosition().x, 270);
  // No next charge gift, no raffle list: both buttons hidden.
  EXPECT_FALSE(ShowsIn("CenterRight/AniMove/MoveObj/TopupgiftbagBtn"));
  EXPECT_FALSE(ShowsIn("CenterRight/AniMove/MoveObj/LuckyTreasureBtn"));
  mLucky->mShow = true;
  Wnd().RefreshBase();
  EXPECT_TRUE(ShowsIn("CenterRight/AniMove/MoveObj/LuckyTreasureBtn"));
  // The timed buttons start hidden.
  EXPECT_FALSE(ShowsIn("CenterRight/AniMove/MoveObj/RewardVideoBtn"));
  EXPECT_FALSE(ShowsIn("TopLeft/AniMove/MoveObj/HeroGameOpenBtn"));
}

// --- the share button ---

TEST_F(MainWndTest, TheShareButtonCountsDownByTheSharesMadeToday) {
  // The zone offset in milliseconds: 6.5 x 3600000 = 23400000. The server day then ends at
  // 23:59:59.999 local time, which is 17:29:59.999 UTC, the end expected once no share is left.
  GLOBAL::s_lTimeZone = 23400000;  // +06:30
  const std::string share = Path(kShare);
  Open();
  // No rows: reward 0, ready.
  EXPECT_EQ(Text(share + "/RewardNum"), "0");
  EXPECT_FALSE(Shows(share + "/Colling"));
  EXPECT_TRUE(Shows(share + "/RedPoint"));
  EXPECT_EQ(Wnd().mFacebookShareCount.mCountStatu, 0);

  ShareRows({{.Count = 1, .CoolingTime = 30, .Reward1ItemNum = 100},
             {.Count = 2, .CoolingTime = 60, .Reward1ItemNum = 200},
             {.Count = 3, .CoolingTime = 90, .Reward1ItemNum = 300}});
  // The wait comes from the row of the share just made, the reward from the next row. With one
  // share made 10 minutes ago, row 1 asks for 30 minutes, so 20 remain, and row 2 offers 200.
  struct Case {
    std::int32_t shared;
    std::int64_t lastShare;
    std::string reward;
    std::int64_t end;  // 0: ready
    std::string time;
  } cases[] = {
      {0, 0, "100", 0, ""},
      {-1, 0, "100", 0, ""},  // a negative count reads as none made
      {1, kNow - 10 * 60000, "200", kNow + 20 * 60000, "00:19:59"},
      {2, kNow - 61 * 60000, "300", 0, ""},  // row 1's hour has passed
      // None left: the first row's reward, counting to the end of the server day.
      {3, kNow - 1000, "100", Utc(2023, 11, 15, 17, 29, 59, 999), "19:16:39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("shared " + std::to_string(c.shared));
    Record().mFacebookShareData.iSharedCount = c.shared;
    Record().mFacebookShareData.lLastShareTime = c.lastShare;
    // No frame runs inside this loop, so the clock stays 0.35 s past kNow, where Open() left it.
    // That is why 20 minutes read 00:19:59: the time is cut down to whole seconds, not rounded.
    Wnd().RefreshBase();
    EXPECT_EQ(Text(share + "/RewardNum"), c.reward);
    EXPECT_EQ(Wnd().mFacebookShareCount.mCountStatu, c.end ? 1 : 0);
    EXPECT_EQ(Shows(share + "/Colling"), c.end != 0);
    EXPECT_EQ(Shows(share + "/RedPoint"), c.end == 0);
    if (c.end) {
      EXPECT_EQ(Wnd().mFacebookShareCount.mCountEndTimeStamp, c.end);
      EXPECT_EQ(Text(share + "/Colling/Time"), c.time);
      const std::string screen = widgets::DumpTree();
      EXPECT_NE(screen.find("FacebookShareBtn/Colling/Time UILabel \"" + c.time + "\""), std::string::npos)
          << screen;
    }
  }
}

// A cooling time of 1 is one minute. The label cuts off fractions, so the last second would read
// 00:00:00 if the button did not turn ready as soon as less than one second is left.
TEST_F(MainWndTest, ACountdownTurnsReadyBelowOneSecondAndNeverShowsZero) {
  ShareRows({{.Count = 1, .CoolingTime = 1, .Reward1ItemNum = 100},
             {.Count = 2, .CoolingTime = 1, .Reward1ItemNum = 200}});
  Record().mFacebookShareData.iSharedCount = 1;
  Record().mFacebookShareData.lLastShareTime = kNow - 57500;  // 2.5 s left
  Open();
  const std::string time = Path(std::string(kShare) + "/Colling/Time");
  // The lobby took 21 frames to open: the clock moved on by 0.35 s.
  EXPECT_EQ(Text(time), "00:00:02");
  Strings shown;
  // 180 frames are 3 s, more than the 2.15 s left after opening. The text is collected only while
  // it is shown, so the last entry is the final value a player would see.
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    if (Shows(time)) shown.push_back(Text(time));
  }
  EXPECT_EQ(Wnd().mFacebookShareCount.mCountStatu, 0);
  EXPECT_FALSE(Shows(time));
  EXPECT_TRUE(Shows(Path(std::string(kShare) + "/RedPoint")));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "00:00:01");
  for (const std::string& s : shown) EXPECT_NE(s, "00:00:00");
}

// --- the reward-video and hero-game buttons ---

TEST_F(MainWndTest, TheRewardVideoButtonHidesWhenItsNextTimeIsNotBeforeTheActivityEnd) {
  // The button shows while a further reward can still be had before the activity ends. The last
  // reward was 60 s ago with an interval of 600 s, so the next one is due at kNow + 540 s.
  WebResponse_GetRewardVideoActivityData video;
  video.StartTimestamp = kNow - 1000;
  video.EndTimestamp = kNow + 3600000;
  video.RewardItems[1] = {RewardItemBase(2, 50, false)};
  video.TimeInterval = 600;
  video.IsResetEveryDay = true;
  video.RewardedCount = 0;
  video.LastRewardTimestamp = kNow - 60000;
  mFestival->mRewardVideoActivityData = video;
  Open();
  Wnd().RefreshRewardVideo();
  const std::string path = Path(kVideo);
  EXPECT_TRUE(Shows(path));
  EXPECT_EQ(Sprite(path + "/RewardIcon")->GetSpriteName(), "2");
  EXPECT_EQ(Text(path + "/RewardNum"), "50");
  EXPECT_EQ(Wnd().mRewardVideoCount.mCountStatu, 1);
  // 540 s less the 0.35 s spent opening the lobby leaves 539.65 s, shown as 00:08:59.
  EXPECT_EQ(Text(path + "/Colling/Time"), "00:08:59");

  struct Case {
    std::string what;
    std::int64_t end;
    int rewarded;
    bool reset;
  } hidden[] = {
      {"next at the end", kNow + 540000, 0, true},
      {"next after the end", kNow + 100000, 0, true},
      {"out of lists, no daily reset", kNow + 3600000, 1, false},
      {"ended", kNow - 1, 0, true},
  };
  // Each case sets the three fields it varies, so the cases do not depend on their order. In the
  // first, the next time equals the end exactly, which already hides the button. In the third, one
  // reward is taken, key 2 has no list, and without a daily reset nothing follows.
  for (const Case& c : hidden) {
    SCOPED_TRACE(c.what);
    video.EndTimestamp = c.end;
    video.RewardedCount = c.rewarded;
    video.IsResetEveryDay = c.reset;
    mFestival->mRewardVideoActivityData = video;
    Wnd().RefreshRewardVideo();
    EXPECT_FALSE(Shows(path));
    EXPECT_EQ(Wnd().mRewardVideoCount.mCountStatu, 0);
  }
  // With no activity data at all the button is hidden as well, and the refresh must cope with the
  // empty value.
  mFestival->mRewardVideoActivityData.reset();
  Wnd().RefreshRewardVideo();
  EXPECT_FALSE(Shows(path));
}

// Two rewards were taken today and key 3 has no list, so the daily reset leads back to key 1,
// which opens at the end of the server day and not after the 60 s interval.
TEST_F(MainWndTest, TheHeroGameButtonShowsItsGoldAndRestartsADailyListAtKeyOne) {
  GLOBAL::s_lTimeZone = 23400000;
  WebResponse_GetHeroGameOpenActivityData hero;
  hero.StartTimestamp = kNow - 1000;
  hero.EndTimestamp = kNow + 10LL * 86400000;
  // Item 1 is the gold and stands second in the list, so the shown 7000 proves that the button
  // looks for the item and does not take the first entry.
  hero.RewardItems[1] = {RewardItemBase(2, 5, false), RewardItemBase(1, 7000, false)};
  hero.RewardItems[2] = {RewardItemBase(1, 9000, false)};
  hero.TimeInterval = 60;
  hero.IsResetEveryDay = true;
  hero.RewardedCount = 2;                         // key 3 has no list
  hero.LastRewardTimestamp = kNow - 30000;        // today
  mFestival->mHeroGameOpenActivityData = hero;
  Open();
  Wnd().RefreshHeroGameOpen();
  const std::string path = Path("TopLeft/AniMove/MoveObj/HeroGameOpenBtn");
  EXPECT_TRUE(Shows(path));
  EXPECT_EQ(Text(path + "/RewardNum"), "7000") << "key 1's gold, for the end of the day";
  EXPECT_EQ(Wnd().mHeroGameOpenCount.mCountEndTimeStamp, Utc(2023, 11, 15, 17, 29, 59, 999));

  // Yesterday's last reward restarts at key 1 with its interval.
  hero.RewardedCount = 1;
  // One reward taken would normally lead to key 2 and its 9000. As it was taken on an earlier
  // server day, the count starts again and key 1's 7000 is shown, ready at once.
  hero.LastRewardTimestamp = kNow - 86400000;
  mFestival->mHeroGameOpenActivityData = hero;
  Wnd().RefreshHeroGameOpen();
  EXPECT_EQ(Text(path + "/RewardNum"), "7000");
  EXPECT_EQ(Wnd().mHeroGameOpenCount.mCountStatu, 0) << "its interval has long passed";
  EXPECT_TRUE(Shows(path + "/RedPoint"));
}

// The raffle's button follows the cached raffle reply.
TEST_F(MainWndTest, TheRaffleButtonShowsOnlyForAReplyListingATreasure) {
  // Puts the controller that reads the cached reply in place of the double whose mShow flag the
  // other tests set. It is installed before Open(), since showing the lobby already refreshes the
  // button.
  LuckyTreasureWndController::Install<LuckyTreasureWndController>();
  Open();
  const std::string button = Path("CenterRight/AniMove/MoveObj/LuckyTreasureBtn");
  struct Case {
    std::string reply;  // empty: nothing cached
    bool shows;
  } cases[] = {{"", false},
               {R"({"LuckyTreasureDatas": []})", false},
               {R"({"LuckyTreasureDatas": null})", false},
               {R"({"Other": [1]})", false},
               {R"({"LuckyTreasureDatas": [{"ID": 1}]})", true}};
  // Nothing cached, an empty list, a null list and a reply without the field must all hide the
  // button; one entry is enough to show it. RefreshBase() is needed after each change, as the
  // button does not watch the cache.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    auto& data = LuckyTreasureWndController::Instance().mGetLuckyTreasureData;
    if (c.reply.empty())
      data.reset();
    else
      data = WebParse<WebResponse_GetLuckyTreasureData>(c.reply);
    Wnd().RefreshBase();
    EXPECT_EQ(Shows(button), c.shows);
  }
}

}  // namespace
