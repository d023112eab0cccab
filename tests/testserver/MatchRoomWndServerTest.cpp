// The gold and grand-prix match room windows against the test server, each case for both
// windows: the list of the window's match type and its selection, the round panel with its
// times, countdown, prices and additions, the ranking rows and the player's line, sign-up and
// highest sign-up with their prompts and payments, continue, close, and the rebuild at a
// match's last millisecond.

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/StringFormat.h"
#include "match/MatchGoldRoomWndController.h"
#include "match/MatchGrandPrixRoomWndController.h"
#include "match/MatchRoundResultWndController.h"
#include "match/MatchSessionResultWndController.h"
#include "match/MatchSignUpFlow.h"
#include "net/tcp/RoomSocketManager.h"
#include "popups/WaitingWnd.h"
#include "roomui/GroundBaseWndController.h"
#include "tables/ZR_ConstantConfig.h"
#include "widgets/UIPointer.h"
#include "testserver/MatchWndFakes.h"
#include "testserver/MatchWndServerFixture.h"

namespace testservertest {
namespace {

constexpr int kRankAction = 43;
constexpr int kSignAction = 45;
const std::string kBox = "SysMessageWnd/MessageBox/NormalMsg1/";

int& ListRebuilds() {
  static int count = 0;
  return count;
}
int& PanelDraws() {
  static int count = 0;
  return count;
}
// The number of listed matches at the last rebuild.
int& ListedCount() {
  static int count = 0;
  return count;
}
// The window with its list rebuilds counted.
template <class Wnd>
class CountingRoom : public Wnd {
 public:
  void OnRefresh() override {
    auto* msg = dynamic_cast<MatchRoomWndUpdateMsg*>(this->refreshMsg());
    if (msg && msg->updateMatchListItems) {
      ++ListRebuilds();
      ListedCount() = msg->mMatchListItemsNum;
    }
    if (msg && msg->updateMatchInfo) ++PanelDraws();
    Wnd::OnRefresh();
  }
};
// A click on an object that has no unique path (a cloned row).
bool ClickObject(engine::GameObject& go) {
  const std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(go);
  if (!at || widgets::UIPointer::HitTest(*at) != &go) return false;
  widgets::UIPointer::Press(*at);
  widgets::UIPointer::Release();
  return true;
}

class ShownHud : public GroundBaseWndController {
 public:
  bool IsShow() override { return true; }
};

struct Kind {
  const char* name;
  EMatchType type;
  EMatchType other;
  std::string root;
  bool refreshOnRefusal;
};

MatchRankInfoBase Row(std::uint32_t id, std::int64_t base, std::int64_t time = 0, std::int64_t vip = 0) {
  MatchRankInfoBase r;
  r.dwUserID = id;
  r.szNickName = "P|1";
  r.iFaceID = 2;
  r.iVipLevel = 3;
  r.iVipPercent = 25;
  r.lBaseScore = base;
  r.lTimeScore = time;
  r.lVipScore = vip;
  return r;
}

class MatchRoomWndServerTest : public MatchWndServerFixture, public ::testing::WithParamInterface<Kind> {
 protected:
  MatchRoomWndServerTest() : MatchWndServerFixture("fishmatchroom", "999MATCHROOM") {}
  void SetUp() override {
    MatchWndServerFixture::SetUp();
    if (HasFatalFailure()) return;
    InstallMatchWndFakes();
    if (GetParam().type == EMatchType::Gold) {
      MatchGoldRoomWnd::Install<CountingRoom<MatchGoldRoomWnd>>();
      mCtl = &MatchGoldRoomWndController::Install<MatchGoldRoomWndController>();
    } else {
      MatchGrandPrixRoomWnd::Install<CountingRoom<MatchGrandPrixRoomWnd>>();
      mCtl = &MatchGrandPrixRoomWndController::Install<MatchGrandPrixRoomWndController>();
    }
    mRoot = GetParam().root + "/";
    ListRebuilds() = 0;
    PanelDraws() = 0;
    ListedCount() = 0;
    // Day 0 at 02:45: round 1 (02:30 to 03:30) runs.
    At(mBase + 2 * kHour + 45 * kMinute);
  }
  void TearDown() override {
    if (mCtl && mCtl->IsShow()) mCtl->HideWnd();
    RoomSocketManager::Instance().Close();
    MatchWndServerFixture::TearDown();
  }

  // A match of this window's type: three one-hour rounds a day from 01:00, 30 minutes apart;
  // tiers of 2 tickets (+5%), 3 tickets (+10%) and 4 tickets (+12.5%); rank 1 wins 500 gold,
  // ranks 2 and 3 win 100.
  testserver::LobbyMatch Match(int id, std::vector<MatchRankInfoBase> records = {}) {
    testserver::LobbyMatch match;
    match.Config = Config(id, 60, 3, 1, 30, 2);
    match.Config.MatchType = GetParam().type;
    // A ground of the client's tables.
    match.Config.GroundID = 3;
    match.Config.SignUpDeadline = 10;
    match.Config.SignConfigs = {{50, RewardItemBase(7, 2, false)}, {100, RewardItemBase(7, 3, false)},
                                {125, RewardItemBase(7, 4, false)}};
    match.Config.RankRewards = {{1, 1, RewardItemBase(1, 500, false)}, {2, 3, RewardItemBase(1, 100, false)}};
    testserver::LobbyMatchRank rank;
    rank.Day = 0;
    rank.MatchSession = 1;
    rank.Records = std::move(records);
    match.Ranks.push_back(rank);
    return match;
  }
  // Shows the window (with a match to select, or none) and waits until the panel is drawn.
  void Open(std::optional<int> matchID = std::nullopt, bool expectPanel = true) {
    const int draws = PanelDraws();
    GLOBAL::Callback callback = [](const GLOBAL::Params&) { MatchCalls().push_back("callback"); };
    if (matchID)
      mCtl->ShowWnd(*matchID, callback);
    else
      mCtl->ShowWnd(callback);
    if (expectPanel) {
      ASSERT_TRUE(RunUntil([&] { return PanelDraws() > draws; })) << widgets::DumpTree();
    }
  }
  // The list rebuilt and the panel drawn again.
  void Refresh() {
    const int draws = PanelDraws();
    mCtl->RefreshMatchList();
    ASSERT_TRUE(RunUntil([&] { return PanelDraws() > draws; }));
  }
  // The player's cached session in the current round.
  void Signed(int id, int count, std::int64_t coins = 0) {
    const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(id);
    data->Session = count;
    data->SessionTimestamp = mNow.load();
    data->SessionMatchCoin = coins;
  }
  void Hold(int itemType, std::int64_t count) {
    mServer.Web().SetItemCount(mMe, itemType, count);
    PlayerDataGLOBAL::SetItemNum(itemType, count);
  }
  bool Called(const std::string& what) {
    const std::vector<std::string>& calls = MatchCalls();
    return std::find(calls.begin(), calls.end(), what) != calls.end();
  }
  const MatchRoomWndUpdateMsg& Msg() { return mCtl->mMsg; }

  MatchRoomWndControllerBase* mCtl = nullptr;
  std::string mRoot;
};

TEST_P(MatchRoomWndServerTest, TheListOfTheTypeSelectsAMatchAndDrawsItsRound) {
  testserver::LobbyMatch other = Match(9);
  other.Config.MatchType = GetParam().other;
  ServeMatches({Match(7, {Row(1, 90000, 300, 200), Row(mMe, 1950, 50, 0)}), other, Match(8)});
  Open();
  ASSERT_EQ(ListedCount(), 2) << "only the window's type";
  EXPECT_EQ(Label(mRoot + "MatchList/SheetBtn/Normal/Label1"), "[b]Cup[/b]");
  EXPECT_EQ(Label(mRoot + "MatchList/SheetBtn/Normal/Label2"), "[b]7[/b]");
  EXPECT_EQ(Label(mRoot + "MatchList/SheetBtn/Normal/Label3"), "");
  EXPECT_TRUE(Active(mRoot + "MatchList/SheetBtn/ExtentGiftFlag"));
  EXPECT_EQ(mCtl->mSelectedMatchID, 7);
  EXPECT_TRUE(Active(mRoot + "MatchList/SheetBtn/Selected"));
  EXPECT_FALSE(Active(mRoot + "MatchList/SheetBtn/Normal"));
  const WebJson asked = Asked(kRankAction).back();
  EXPECT_EQ(asked["MatchID"], 7);
  EXPECT_EQ(asked["IsNewest"], true);
  EXPECT_EQ(asked["MatchDayTimestamp"], mBase + 2 * kHour + 30 * kMinute);
  EXPECT_EQ(asked["MatchSession"], 1);
  // The second row: a copy 100 below the first.
  const auto& rows = mCtl->mWindow->mMatchListItems;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].mGo->GetLocalPosition().y, rows[0].mGo->GetLocalPosition().y - 100);

  // The panel: sign-up with its price and addition, the highest sign-up, the times.
  EXPECT_EQ(Label(mRoot + "LessSignInCount/Label"), "[b]3[/b]");
  EXPECT_TRUE(Active(mRoot + "SignUpBtn"));
  EXPECT_FALSE(Active(mRoot + "SignUpBtn2"));
  EXPECT_FALSE(Active(mRoot + "ContinueBtn"));
  EXPECT_EQ(Label(mRoot + "SignUpBtn/Tips/Label"), "[b][i]X2[/i][/b]");
  EXPECT_FALSE(Active(mRoot + "SignUpBtn/FreeTips"));
  EXPECT_EQ(Label(mRoot + "SignUpBtn/AdditionTips/Label"), "5%");
  EXPECT_TRUE(Active(mRoot + "HighestSignUpBtn"));
  EXPECT_EQ(Label(mRoot + "HighestSignUpBtn/Tips/Label"), "[b][i]X9[/i][/b]");
  EXPECT_EQ(Label(mRoot + "HighestSignUpBtn/AdditionTips/Label"), "12.5%");
  engine::GameObject* label = widgets::FindUIObject(mRoot + "SignUpBtn/Tips/Label");
  engine::GameObject* icon = widgets::FindUIObject(mRoot + "SignUpBtn/Tips/GoldIcon");
  const int width = label->GetComponent<widgets::UILabel>()->GetWidth();
  EXPECT_EQ(icon->GetLocalPosition().x, static_cast<float>((-width - 50) / 2));
  EXPECT_EQ(label->GetLocalPosition().x, static_cast<float>((-width - 50) / 2 + 34));
  EXPECT_EQ(Label(mRoot + "RankInfo/UpTips/Tips3/Time1"), "2023.11.14 02:30~03:30");
  EXPECT_EQ(Label(mRoot + "RankInfo/UpTips/Tips3/Time2"), "03:20");
  // The server clock runs on: half a second of margin for whole seconds.
  At(mBase + 2 * kHour + 45 * kMinute - 500);
  Tick();
  EXPECT_TRUE(Active(mRoot + "RankInfo/UpTips/Tips2"));
  EXPECT_FALSE(Active(mRoot + "RankInfo/UpTips/Tips1"));
  EXPECT_EQ(Label(mRoot + "RankInfo/UpTips/Tips2/Time"), "00:45:00");
  const int showDay = ZR_ConstantConfigManager::Instance().Const()->MatchOverShowDay;
  EXPECT_EQ(Active(mRoot + "MatchOverTips"), 2 <= showDay);
  if (2 <= showDay) {
    EXPECT_EQ(Label(mRoot + "MatchOverTips/Label"), engine::StringFormat::Format(matchflow::TEXT_CLOSE_DAYS, {2}));
  }

  // The champion, the rows and the player's line.
  EXPECT_TRUE(Active(mRoot + "ChampionInfo/NickName"));
  EXPECT_EQ(Label(mRoot + "ChampionInfo/VIPLevel"), "VIP3");
  EXPECT_EQ(Label(mRoot + "ChampionInfo/Reward/Label"), "500");
  EXPECT_EQ(mCtl->mWindow->mTotalRankNum, 3);
  EXPECT_EQ(Msg().mMatchInfoRankInfos[2].UserID, 0xFFFFFFFFu);
  EXPECT_EQ(Msg().mMatchInfoRankInfos[2].RewardItemNum, 100);
  EXPECT_EQ(Label(mRoot + "RankInfo/MyInfo/Rank/Rank"), "[b]2[/b]");
  EXPECT_EQ(Label(mRoot + "RankInfo/MyInfo/Score/Score"), "20");
  EXPECT_EQ(Label(mRoot + "RankInfo/MyInfo/Reward/Num"), "X100");
  EXPECT_EQ(Label(mRoot + "RankInfo/MyInfo/Addition/Score"), "0");
  EXPECT_TRUE(Active(mRoot + "RankInfo/MyInfo/Addition/VIPAddition2"));
  EXPECT_EQ(Label(mRoot + "RankInfo/MyInfo/Addition/VIPAddition2/ShuZi"), "2.5%");
  EXPECT_TRUE(Active(mRoot + "RankInfo/FastMovePanel"));
  EXPECT_TRUE(Active(mRoot + "RankInfo/SupperScrollView/ScrollView"));
  const int order = mCtl->mWindow->depth() * 100;
  EXPECT_EQ(mCtl->mWindow->mResetDepth1->GetSortingOrder(), order + 10);
  EXPECT_EQ(mCtl->mWindow->mScrollPanel->GetSortingOrder(), order + 11);
  EXPECT_EQ(mCtl->mWindow->mFastMovePanel->GetSortingOrder(), order + 12);
  // Row 1 drawn by the shared row: the addition group with the VIP score.
  engine::GameObject& wrapper = mCtl->mWindow->mWrapper->GetGameObject();
  ASSERT_FALSE(wrapper.GetChildren().empty());
  auto* row = wrapper.GetChildren()[0]->GetComponent<ZR_MatchGoldRoomWndRankInfoScrollViewItem>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->mUserID, 1u);
  EXPECT_EQ(row->mTypeItems[0].mScore->GetText(), "905");
  EXPECT_EQ(row->mTypeItems[0].mScoreAddition1Num->GetText(), "5");
  EXPECT_TRUE(row->mTypeItems[0].mVIP1.mGo->GetActiveSelf());
  EXPECT_EQ(row->mTypeItems[0].mVIP1.mShuZi->GetText(), "+2.5%");
}

TEST_P(MatchRoomWndServerTest, TheSignUpButtonsFollowTheSignUpsMade) {
  struct Case {
    int signedCount;
    bool second;
    bool highest;
    std::string highestPrice;
  };
  const std::vector<Case> cases = {{0, false, true, "[b][i]X9[/i][/b]"}, {1, true, true, "[b][i]X7[/i][/b]"},
                                   {2, false, false, ""}};
  ServeMatches({Match(7)});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signedCount);
    Signed(7, c.signedCount);
    Refresh();
    EXPECT_EQ(Active(mRoot + "SignUpBtn2"), c.second);
    EXPECT_EQ(Active(mRoot + "SignUpBtn"), !c.second);
    EXPECT_EQ(Active(mRoot + "HighestSignUpBtn"), c.highest);
    if (c.highest) {
      EXPECT_EQ(Label(mRoot + "HighestSignUpBtn/Tips/Label"), c.highestPrice);
    }
    EXPECT_EQ(Label(mRoot + "LessSignInCount/Label"), "[b]" + std::to_string(3 - c.signedCount) + "[/b]");
  }
  // Coins left: continue instead.
  Signed(7, 1, 500);
  Refresh();
  EXPECT_TRUE(Active(mRoot + "ContinueBtn"));
  EXPECT_FALSE(Active(mRoot + "SignUpBtn"));
  EXPECT_FALSE(Active(mRoot + "SignUpBtn2"));
  EXPECT_FALSE(Active(mRoot + "HighestSignUpBtn"));
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "ContinueBtn"));
  EXPECT_TRUE(Called("goto ground 3"));
}

// Server counts and additions at their limits: a sign-up count of -1 under a limit of 2^31 - 1
// leaves the most sign-ups; the additions' sums stop at the 32-bit limit.
TEST_P(MatchRoomWndServerTest, SignUpsLeftAndAdditionsStopAtTheirLimits) {
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    int signedCount, signLimit;
    std::vector<int> tiers;
    int vip;
    int left, addition, highest;
  };
  const std::vector<Case> cases = {
      {0, 3, {50, 100, 125}, 0, 3, 50, 125},
      {-1, kMax, {kMax, 100, kMax}, -10, kMax, kMax - 10, kMax - 10},
      {-1, kMax, {kMax, 100, kMax}, kMax, kMax, kMax, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.addition);
    testserver::LobbyMatch match = Match(7);
    match.Config.SignLimit = c.signLimit;
    match.Config.SignConfigs.clear();
    for (int addition : c.tiers) match.Config.SignConfigs.push_back({addition, RewardItemBase(7, 2, false)});
    match.Config.VIPAdditions = {c.vip};
    ServeMatches({match});
    Open();
    Signed(7, c.signedCount);
    Refresh();
    EXPECT_EQ(Msg().mMatchInfoLessCount, c.left);
    EXPECT_EQ(Msg().mMatchInfoCountAddition, c.addition);
    EXPECT_EQ(Msg().mHighestSignAddition, c.highest);
    EXPECT_EQ(Label(mRoot + "LessSignInCount/Label"), "[b]" + std::to_string(c.left) + "[/b]");
    mCtl->HideWnd();
  }
}

TEST_P(MatchRoomWndServerTest, ARebuildKeepsTheSelectionElsePrefersContinueThenSignUp) {
  ServeMatches({Match(7), Match(8), Match(9)});
  Signed(8, 1, 500);
  Open();
  EXPECT_EQ(mCtl->mSelectedMatchID, 8) << "the continuable match first";
  // A click selects; a rebuild keeps it.
  const auto& rows = mCtl->mWindow->mMatchListItems;
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_TRUE(ClickObject(*rows[2].mNormal.Get()));
  ASSERT_TRUE(RunUntil([&] { return mCtl->mSelectedMatchID == 9; }));
  Refresh();
  EXPECT_EQ(mCtl->mSelectedMatchID, 9);
  mCtl->HideWnd();
  // A match not on show: the continuable one; without one, the first signable. This form
  // hides the round and session results first.
  MatchRoundResultWndController::Instance().mWindow->Show();
  MatchSessionResultWndController::Instance().mWindow->Show();
  Open(42);
  EXPECT_FALSE(MatchRoundResultWndController::Instance().IsShow());
  EXPECT_FALSE(MatchSessionResultWndController::Instance().IsShow());
  EXPECT_EQ(mCtl->mSelectedMatchID, 8);
  mCtl->HideWnd();
  Signed(8, 3);
  Signed(7, 3);
  Open(42);
  EXPECT_EQ(mCtl->mSelectedMatchID, 9);
}

TEST_P(MatchRoomWndServerTest, NoMatchOfTheTypeShowsAnEmptyListAndNoPanel) {
  testserver::LobbyMatch other = Match(9);
  other.Config.MatchType = GetParam().other;
  ServeMatches({other});
  Open(std::nullopt, false);
  TickFor(std::chrono::milliseconds(200));
  EXPECT_EQ(ListedCount(), 0);
  EXPECT_EQ(mCtl->mSelectedMatchID, -1);
  EXPECT_EQ(PanelDraws(), 0);
  EXPECT_TRUE(Asked(kRankAction).empty());
  EXPECT_FALSE(Active(mRoot + "MatchList/SheetBtn"));
  EXPECT_FALSE(Active(mRoot + "RankInfo/FastMovePanel"));
  EXPECT_FALSE(Active(mRoot + "RankInfo/SupperScrollView/ScrollView"));
}

TEST_P(MatchRoomWndServerTest, MoreRecordsThanPlacesLeaveAPlayerBelowUnranked) {
  ServeMatches({Match(7, {Row(1, 900), Row(2, 800), Row(3, 700), Row(4, 600), Row(mMe, 500)})});
  Open();
  EXPECT_EQ(mCtl->mWindow->mTotalRankNum, 3);
  EXPECT_EQ(Msg().mMatchInfoRankInfos[2].UserID, 3u);
  EXPECT_EQ(Msg().mMatchInfoMyRankInfo.Rank, -1);
  EXPECT_TRUE(Active(mRoot + "RankInfo/MyInfo/Rank/None"));
  EXPECT_EQ(Label(mRoot + "RankInfo/MyInfo/Score/Score"), "5") << "the server's own row";
  // Fewer than five places: the fast move changes its state but does not scroll.
  MatchRoomWndBase& w = *mCtl->mWindow;
  EXPECT_EQ(w.mFastMove.mStatu, 3);
  w.mWrapper->SetProgress(0);
  ASSERT_TRUE(widgets::Click(mRoot + "RankInfo/FastMovePanel/FastMoveBtn"));
  EXPECT_EQ(w.mFastMove.mStatu, 1);
  EXPECT_NEAR(w.mWrapper->GetProgress(), 0, 0.001);
}

TEST_P(MatchRoomWndServerTest, TheRoundsEndRefetchesAndTheCountdownRunsToTheNextRound) {
  ServeMatches({Match(7)});
  Open();
  const std::size_t asked = Asked(kRankAction).size();
  // At the round's end the window asks again: the next round has not started.
  int draws = PanelDraws();
  At(mBase + 3 * kHour + 30 * kMinute + 500);
  ASSERT_TRUE(RunUntil([&] { return PanelDraws() > draws; }));
  EXPECT_EQ(Asked(kRankAction).size(), asked);
  EXPECT_EQ(Label(mRoot + "RankInfo/UpTips/Tips3/Time1"), "2023.11.14 04:00~05:00");
  Tick();
  EXPECT_TRUE(Active(mRoot + "RankInfo/UpTips/Tips1"));
  EXPECT_EQ(Label(mRoot + "RankInfo/UpTips/Tips1/Time"), "00:29:59");
  EXPECT_TRUE(Active(mRoot + "SignUpBtn")) << "a fresh round";
  EXPECT_EQ(Label(mRoot + "LessSignInCount/Label"), "[b]3[/b]");
  // Across an hour: after the day's last round, the next day's first.
  draws = PanelDraws();
  At(mBase + 5 * kHour);
  ASSERT_TRUE(RunUntil([&] { return PanelDraws() > draws; }));
  At(mBase + kDay - 2500);
  Tick();
  EXPECT_EQ(Label(mRoot + "RankInfo/UpTips/Tips1/Time"), "01:00:02");
  At(mBase + kDay + 500);
  Tick();
  EXPECT_EQ(Label(mRoot + "RankInfo/UpTips/Tips1/Time"), "00:59:59");
  engine::GameObject* tips = widgets::FindUIObject(mRoot + "RankInfo/UpTips/Tips1");
  engine::GameObject* time = widgets::FindUIObject(mRoot + "RankInfo/UpTips/Tips1/Time");
  engine::GameObject* second = widgets::FindUIObject(mRoot + "RankInfo/UpTips/Tips1/Label2");
  const float label2X = time->GetLocalPosition().x + static_cast<float>(time->GetComponent<widgets::UILabel>()->GetWidth()) + 5;
  EXPECT_EQ(second->GetLocalPosition().x, label2X);
  EXPECT_EQ(tips->GetLocalPosition().x,
            -(label2X + static_cast<float>(second->GetComponent<widgets::UILabel>()->GetWidth())) / 2);
}

TEST_P(MatchRoomWndServerTest, AtTheLastMillisecondTheListIsRebuiltOnceAndStops) {
  testserver::LobbyMatch last = Match(7);
  last.Config.OpenDays = 1;
  ServeMatches({last});
  const std::int64_t end = *MatchManager::LastEndTimestamp(*MatchManager::Instance().GetMatchData(7)->Config);
  At(end);
  Open(std::nullopt, false);
  TickFor(std::chrono::milliseconds(200));
  EXPECT_EQ(ListRebuilds(), 2) << "the show's list and one rebuild";
  EXPECT_EQ(PanelDraws(), 0);
  EXPECT_TRUE(Asked(kRankAction).empty());
  // Once the clock passes the end the match leaves the list.
  At(end + 1);
  mCtl->RefreshMatchList();
  EXPECT_EQ(ListedCount(), 0);
}

TEST_P(MatchRoomWndServerTest, AFreeSignUpPaysNothingAndEntersTheGround) {
  testserver::LobbyMatch free = Match(7);
  free.Config.SignConfigs.clear();
  ServeMatches({free});
  Hold(7, 4);
  Open();
  EXPECT_TRUE(Active(mRoot + "SignUpBtn/FreeTips"));
  EXPECT_FALSE(Active(mRoot + "SignUpBtn/Tips"));
  EXPECT_FALSE(Active(mRoot + "HighestSignUpBtn")) << "no tiers, no highest sign-up";
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "SignUpBtn"));
  ASSERT_TRUE(RunUntil([&] { return Called("goto ground 3"); }));
  EXPECT_EQ(Asked(kSignAction).back()["HightestBet"], false);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(7), 4);
  EXPECT_EQ(MatchManager::Instance().GetMatchData(7)->Session, 1);
  EXPECT_EQ(MatchManager::Instance().mResultPushDatas.size(), 1u);
  EXPECT_FALSE(WaitingWndController::Instance().IsShow());
}

TEST_P(MatchRoomWndServerTest, TheHighestSignUpPaysEveryTierLeftAndBooksThemAll) {
  ServeMatches({Match(7)});
  Hold(7, 10);
  Signed(7, 0);
  Open();
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "HighestSignUpBtn"));
  ASSERT_TRUE(RunUntil([&] { return Called("goto ground 3"); }));
  EXPECT_EQ(Asked(kSignAction).back()["HightestBet"], true);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(7), 1) << "2 + 3 + 4 tickets";
  EXPECT_EQ(mServer.Web().FindUser(mMe)->player.mRoleItemPackage.drDatas.at(7).lItemCount, 1);
  EXPECT_EQ(MatchManager::Instance().GetMatchData(7)->Session, 3);
}

TEST_P(MatchRoomWndServerTest, AShortBalancePromptsForTheShortfall) {
  struct Case {
    const char* name;
    bool highest;
    std::vector<Match_Config_Sign> tiers;
    std::int64_t tickets;
    const std::string& text;
    std::string opened;
  };
  const std::vector<Case> cases = {
      {"tickets", false, {{50, RewardItemBase(7, 5, false)}}, 1, matchflow::TEXT_TICKET_SHORT, "ticket 4"},
      {"gold", false, {{50, RewardItemBase(1, 900000000, false)}}, 1, matchflow::TEXT_GOLD_SHORT, "shop 2"},
      {"highest tickets", true, {{50, RewardItemBase(7, 2, false)}, {60, std::nullopt}, {70, RewardItemBase(7, 4, false)}},
       5, matchflow::TEXT_TICKET_SHORT, "ticket 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testserver::LobbyMatch match = Match(7);
    match.Config.SignConfigs = c.tiers;
    ServeMatches({match});
    Hold(7, c.tickets);
    Open();
    TakeMatchCalls();
    ASSERT_TRUE(widgets::Click(mRoot + (c.highest ? "HighestSignUpBtn" : "SignUpBtn")));
    ASSERT_TRUE(RunUntil([&] { return Active(kBox + "BtnOk"); }));
    EXPECT_EQ(Label(kBox + "Content"), c.text);
    ASSERT_TRUE(widgets::Click(kBox + "BtnOk"));
    EXPECT_TRUE(Called(c.opened));
    EXPECT_TRUE(Asked(kSignAction).empty());
    mCtl->HideWnd();
  }
}

TEST_P(MatchRoomWndServerTest, AHostileTierListSaturatesTheHighestPrice) {
  testserver::LobbyMatch match = Match(7);
  const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2 + 1;
  match.Config.SignConfigs = {{50, RewardItemBase(7, big, false)}, {60, RewardItemBase(7, big, false)},
                              {70, RewardItemBase(7, big, false)}};
  ServeMatches({match});
  Open();
  EXPECT_EQ(Msg().mHighestSignConsumeItemNum, std::numeric_limits<std::int64_t>::max());
  ASSERT_TRUE(widgets::Click(mRoot + "HighestSignUpBtn"));
  ASSERT_TRUE(RunUntil([&] { return Active(kBox + "BtnOk"); })) << "never affordable";
  EXPECT_TRUE(Asked(kSignAction).empty());
}

TEST_P(MatchRoomWndServerTest, ARefusedSignUpRefreshesTheListOnlyInTheGoldRoom) {
  ServeMatches({Match(7)});
  Hold(7, 10);
  Open();
  // The sign-up closed 10 minutes before the round's end.
  At(mBase + 3 * kHour + 25 * kMinute);
  const int before = ListRebuilds();
  ASSERT_TRUE(widgets::Click(mRoot + "SignUpBtn"));
  TickFor(std::chrono::milliseconds(100));
  EXPECT_EQ(ListRebuilds() - before, GetParam().refreshOnRefusal ? 1 : 0);
  EXPECT_TRUE(Asked(kSignAction).empty());
  // A match gone from the cache refreshes the list in both.
  MatchManager::Instance().GetMatchData(7)->Config->MatchID = 70;
  const int gone = ListRebuilds();
  mCtl->OnSignUp();
  EXPECT_EQ(ListRebuilds() - gone, 1);
}

TEST_P(MatchRoomWndServerTest, ASignUpFromAFishingRoomLeavesItFirstAndAFailureRefreshes) {
  ServeMatches({Match(7)});
  Hold(7, 10);
  Open();
  RoomSocketManager::Instance().SetStatus(RoomSocketManager::EStatus::Sitted);
  RoomPlayPhase::Instance().mExitRoomFlag = false;
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "SignUpBtn"));
  EXPECT_TRUE(RoomPlayPhase::Instance().mExitRoomFlag);
  EXPECT_EQ(RoomSocketManager::Instance().Status(), RoomSocketManager::EStatus::None);
  ASSERT_TRUE(RunUntil([&] { return Called("goto ground 3"); }));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(7), 8);
  EXPECT_EQ(MatchManager::Instance().GetMatchData(7)->Session, 1);
  RoomPlayPhase::Instance().mExitRoomFlag = false;

  // The server refuses (it holds no tickets): the list is rebuilt, nothing booked.
  mServer.Web().SetItemCount(mMe, 7, 0);
  Refresh();
  const int before = ListRebuilds();
  ASSERT_TRUE(widgets::Click(mRoot + "SignUpBtn2"));
  ASSERT_TRUE(RunUntil([&] { return ListRebuilds() > before; }));
  EXPECT_EQ(MatchManager::Instance().GetMatchData(7)->Session, 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(7), 8);
}

TEST_P(MatchRoomWndServerTest, CloseCallsBackInTheLobbyAndLeavesAFishingRoom) {
  ServeMatches({Match(7)});
  Open();
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "BackBtn"));
  EXPECT_EQ(TakeMatchCalls(), std::vector<std::string>{"callback"});
  EXPECT_FALSE(mCtl->IsShow());
  EXPECT_FALSE(mCtl->mCallback);
  mCtl->ShowWnd(nullptr);
  TakeMatchCalls();
  ASSERT_TRUE(RunUntil([&] { return widgets::Click(mRoot + "BackBtn"); }));
  EXPECT_EQ(TakeMatchCalls(), std::vector<std::string>{"sound close1"});
  // Opened over a fishing room: the room is left for the lobby.
  GroundBaseWndController::Install<ShownHud>();
  Open();
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "BackBtn"));
  EXPECT_EQ(TakeMatchCalls(), (std::vector<std::string>{"background 2", "exit room from ground 1"}));
  EXPECT_FALSE(mCtl->IsShow());
  RoomPlayPhase::Instance().mGroundID = 0;
  // The buttons of the window's type.
  GroundBaseWndController::Install<GroundBaseWndController>();
  Open();
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "TipsBtn"));
  ASSERT_TRUE(widgets::Click(mRoot + "MatchTicket/AddBtn"));
  ASSERT_TRUE(widgets::Click(mRoot + "Gold/AddBtn"));
  EXPECT_EQ(TakeMatchCalls(), (std::vector<std::string>{"rule " + std::to_string(static_cast<int>(GetParam().type)) + ",7",
                                                        "ticket 0", "shop 2"}));
}

TEST_P(MatchRoomWndServerTest, RowsDrawTheirFormAndAdditionGroup) {
  testserver::LobbyMatch match = Match(7, {Row(1, 900, 0, 0), Row(2, 800, 300, 0), Row(3, 700), Row(4, 600, 0, 150)});
  match.Config.Name = "Single";
  match.Config.RankRewards = {{1, 5, RewardItemBase(1, 10, false)}};
  ServeMatches({match});
  Open();
  EXPECT_EQ(Label(mRoot + "MatchList/SheetBtn/Normal/Label3"), "[b]Single[/b]");
  EXPECT_EQ(Label(mRoot + "MatchList/SheetBtn/Normal/Label1"), "");
  EXPECT_EQ(Label(mRoot + "MatchList/SheetBtn/Selected/Label3"), "[b]Single[/b]");
  engine::GameObject& wrapper = mCtl->mWindow->mWrapper->GetGameObject();
  std::vector<ZR_MatchGoldRoomWndRankInfoScrollViewItem*> rows(6, nullptr);
  for (const auto& child : wrapper.GetChildren())
    if (auto* r = child->GetComponent<ZR_MatchGoldRoomWndRankInfoScrollViewItem>())
      for (std::size_t t = 0; t < 4; ++t)
        if (r->mTypeItems[t].mGo && r->mTypeItems[t].mGo->GetActiveSelf() && child->GetActiveSelf()) {
          const std::uint32_t id = r->mUserID;
          if (id >= 1 && id <= 4) rows[id] = r;
          if (id == 0xFFFFFFFF) rows[5] = r;
        }
  ASSERT_TRUE(rows[1] && rows[2] && rows[4] && rows[5]);
  // Rank 1: no addition, the second group with the plain sum.
  const auto& first = rows[1]->mTypeItems[0];
  EXPECT_TRUE(first.mGo->GetActiveSelf());
  EXPECT_TRUE(first.mScoreAddition2->GetActiveSelf());
  EXPECT_FALSE(first.mScoreAddition1->GetActiveSelf());
  EXPECT_EQ(first.mScoreAddition2Num->GetText(), "0");
  EXPECT_TRUE(first.mVIP2.mGo->GetActiveSelf());
  EXPECT_EQ(first.mVIP2.mShuZi->GetText(), "+2.5%");
  EXPECT_EQ(first.mRankIcon->GetSpriteName(), "type1_scrollview_itemicon1");
  // Rank 2: a time addition without VIP score, the first score group with the second VIP group.
  const auto& second = rows[2]->mTypeItems[1];
  EXPECT_TRUE(second.mGo->GetActiveSelf());
  EXPECT_FALSE(rows[2]->mTypeItems[0].mGo->GetActiveSelf());
  EXPECT_EQ(second.mScoreAddition1Num->GetText(), "3");
  EXPECT_TRUE(second.mVIP2.mGo->GetActiveSelf());
  EXPECT_FALSE(second.mVIP1.mGo->GetActiveSelf());
  // Rank 4 in the fourth form with its number; its VIP score picks the first group.
  const auto& fourth = rows[4]->mTypeItems[3];
  EXPECT_TRUE(fourth.mGo->GetActiveSelf());
  EXPECT_EQ(fourth.mRank->GetText(), "[b]4[/b]");
  EXPECT_TRUE(fourth.mVIP1.mGo->GetActiveSelf());
  EXPECT_EQ(fourth.mScoreAddition1Num->GetText(), "1");
  // The empty fifth place.
  const auto& empty = rows[5]->mTypeItems[3];
  EXPECT_TRUE(empty.mNonePlayer->GetActiveSelf());
  EXPECT_EQ(empty.mScore->GetText(), "");
  EXPECT_EQ(empty.mRewardNum->GetText(), "10");
}

TEST_P(MatchRoomWndServerTest, AHighestSignUpFromAFishingRoomAsksForEveryTier) {
  ServeMatches({Match(7)});
  Hold(7, 10);
  Open();
  RoomSocketManager::Instance().SetStatus(RoomSocketManager::EStatus::Sitted);
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "HighestSignUpBtn"));
  EXPECT_TRUE(RoomPlayPhase::Instance().mExitRoomFlag);
  ASSERT_TRUE(RunUntil([&] { return Called("goto ground 3"); }));
  EXPECT_EQ(Asked(kSignAction).back()["HightestBet"], true);
  EXPECT_EQ(MatchManager::Instance().GetMatchData(7)->Session, 3);
  RoomPlayPhase::Instance().mExitRoomFlag = false;
}

INSTANTIATE_TEST_SUITE_P(Rooms, MatchRoomWndServerTest,
                         ::testing::Values(Kind{"Gold", EMatchType::Gold, EMatchType::GrandPrix, "MatchGoldRoomWnd", true},
                                           Kind{"GrandPrix", EMatchType::GrandPrix, EMatchType::Gold,
                                                "MatchGrandPrixRoomWnd", false}),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testservertest
