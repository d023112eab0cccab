// The gold and grand-prix match room windows against the test server, each case for both
// windows: the list of the window's match type and its selection, the round panel with its
// times, countdown, prices and additions, the ranking rows and the player's line, and the
// rebuild at a match's last millisecond (sign-up, continue and close:
// MatchRoomWndSignUpServerTest.cpp; the two windows' instantiation is there).

#include "MatchRoomWndServerKit.h"

namespace testservertest::matchroom {
namespace {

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

}  // namespace
}  // namespace testservertest::matchroom
