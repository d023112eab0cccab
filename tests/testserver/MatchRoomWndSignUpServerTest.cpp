// The gold and grand-prix match room windows against the test server, each case for both
// windows: sign-up and highest sign-up with their prompts and payments, continue and close
// (the list, the round panel and the ranking: MatchRoomWndServerTest.cpp).

#include "MatchRoomWndServerKit.h"

namespace testservertest::matchroom {
namespace {

TEST_P(MatchRoomWndServerTest, AFreeSignUpPaysNothingAndEntersTheGround) {
  testserver::LobbyMatch free = Match(7);
  // Without tiers a sign-up costs nothing; the 4 tickets held must still be 4 at the end.
  free.Config.SignConfigs.clear();
  ServeMatches({free});
  Hold(7, 4);
  Open();
  EXPECT_TRUE(Active(mRoot + "SignUpBtn/FreeTips"));
  EXPECT_FALSE(Active(mRoot + "SignUpBtn/Tips"));
  EXPECT_FALSE(Active(mRoot + "HighestSignUpBtn")) << "no tiers, no highest sign-up";
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "SignUpBtn"));
  // The move to the ground is the last step waited for, so the request, the balance and the booked
  // session are read after it.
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
  // The server's own count must agree with the client's cached one; they are kept apart and both
  // have to be charged.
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
  // The number after "ticket" is the shortfall: 5 - 1 = 4, and for the highest sign-up 2 + 0 + 4 =
  // 6 against 5 held leaves 1, a tier without an item costing nothing. Short gold leads to the
  // shop instead; the tickets held do not help there, as Hold sets item 7 and the price is in item
  // 1.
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
  // This is 2^62. Two tiers already add up to 2^63, one past the 64-bit limit, so the second
  // addition must stop at the limit and the third must leave it there.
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
  // Counted after the clock is set. The round runs from 02:30 to 03:30 and sign-up ends at 03:20,
  // so 03:25 is refused while the round still runs, and no rebuild at a round's end mixes into the
  // count.
  const int before = ListRebuilds();
  ASSERT_TRUE(widgets::Click(mRoot + "SignUpBtn"));
  TickFor(std::chrono::milliseconds(100));
  EXPECT_EQ(ListRebuilds() - before, GetParam().refreshOnRefusal ? 1 : 0);
  EXPECT_TRUE(Asked(kSignAction).empty());
  // A match gone from the cache refreshes the list in both.
  MatchManager::Instance().GetMatchData(7)->Config->MatchID = 70;
  // The cached config now carries the ID 70 while the window still has 7 selected, which stands
  // for the match being gone.
  const int gone = ListRebuilds();
  // Called directly; the rebuild is counted right after it, so it has to happen within the call.
  mCtl->OnSignUp();
  EXPECT_EQ(ListRebuilds() - gone, 1);
}

TEST_P(MatchRoomWndServerTest, ASignUpFromAFishingRoomLeavesItFirstAndAFailureRefreshes) {
  ServeMatches({Match(7)});
  Hold(7, 10);
  Open();
  RoomSocketManager::Instance().SetStatus(RoomSocketManager::EStatus::Sitted);
  // Cleared so that a raised flag below stems from this click; the object is shared between tests.
  RoomPlayPhase::Instance().mExitRoomFlag = false;
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "SignUpBtn"));
  // Read straight after the click, with no wait: the flag is raised and the room connection
  // dropped before the sign-up's outcome is waited for.
  EXPECT_TRUE(RoomPlayPhase::Instance().mExitRoomFlag);
  EXPECT_EQ(RoomSocketManager::Instance().Status(), RoomSocketManager::EStatus::None);
  ASSERT_TRUE(RunUntil([&] { return Called("goto ground 3"); }));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(7), 8);
  EXPECT_EQ(MatchManager::Instance().GetMatchData(7)->Session, 1);
  RoomPlayPhase::Instance().mExitRoomFlag = false;

  // The server refuses (it holds no tickets): the list is rebuilt, nothing booked.
  mServer.Web().SetItemCount(mMe, 7, 0);
  // The tickets were taken away on the server alone; the client still counts 8, enough for the
  // second tier's 3, so its own check passes and the refusal comes from the server. The redraw
  // brings up SignUpBtn2, the button shown after one sign-up.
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
  // The whole list is compared: with a callback set, closing records the callback and no close
  // sound.
  EXPECT_EQ(TakeMatchCalls(), std::vector<std::string>{"callback"});
  EXPECT_FALSE(mCtl->IsShow());
  EXPECT_FALSE(mCtl->mCallback);
  mCtl->ShowWnd(nullptr);
  TakeMatchCalls();
  // ShowWnd was called without Open's wait for the panel, so the click is tried again until it
  // lands; RunUntil stops at the first hit, which leaves one sound.
  ASSERT_TRUE(RunUntil([&] { return widgets::Click(mRoot + "BackBtn"); }));
  EXPECT_EQ(TakeMatchCalls(), std::vector<std::string>{"sound close1"});
  // Opened over a fishing room: the room is left for the lobby.
  GroundBaseWndController::Install<ShownHud>();
  Open();
  TakeMatchCalls();
  ASSERT_TRUE(widgets::Click(mRoot + "BackBtn"));
  // The callback given by Open is not among the calls: with a room underneath, closing sets the
  // background and then leaves the room.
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
  // One reward for ranks 1 to 5 makes five places for four players, so the fifth row is a filler
  // with user ID 0xFFFFFFFF.
  match.Config.RankRewards = {{1, 5, RewardItemBase(1, 10, false)}};
  ServeMatches({match});
  Open();
  EXPECT_EQ(Label(mRoot + "MatchList/SheetBtn/Normal/Label3"), "[b]Single[/b]");
  EXPECT_EQ(Label(mRoot + "MatchList/SheetBtn/Normal/Label1"), "");
  EXPECT_EQ(Label(mRoot + "MatchList/SheetBtn/Selected/Label3"), "[b]Single[/b]");
  engine::GameObject& wrapper = mCtl->mWindow->mWrapper->GetGameObject();
  // Indexed by user ID, so the order of the wrapper's children does not matter: 0 stays unused and
  // 5 takes the empty place.
  std::vector<ZR_MatchGoldRoomWndRankInfoScrollViewItem*> rows(6, nullptr);
  for (const auto& child : wrapper.GetChildren())
    if (auto* r = child->GetComponent<ZR_MatchGoldRoomWndRankInfoScrollViewItem>())
      for (std::size_t t = 0; t < 4; ++t)
        if (r->mTypeItems[t].mGo && r->mTypeItems[t].mGo->GetActiveSelf() && child->GetActiveSelf()) {
          const std::uint32_t id = r->mUserID;
          // The range check keeps the filler's huge ID from being used as an index.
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
  // iVipPercent counts tenths of a percent: 25 is drawn as 2.5%.
  EXPECT_EQ(first.mVIP2.mShuZi->GetText(), "+2.5%");
  EXPECT_EQ(first.mRankIcon->GetSpriteName(), "type1_scrollview_itemicon1");
  // Rank 2: a time addition without VIP score, the first score group with the second VIP group.
  const auto& second = rows[2]->mTypeItems[1];
  EXPECT_TRUE(second.mGo->GetActiveSelf());
  EXPECT_FALSE(rows[2]->mTypeItems[0].mGo->GetActiveSelf());
  // Scores are kept in hundredths: 300 is drawn as 3.
  EXPECT_EQ(second.mScoreAddition1Num->GetText(), "3");
  EXPECT_TRUE(second.mVIP2.mGo->GetActiveSelf());
  EXPECT_FALSE(second.mVIP1.mGo->GetActiveSelf());
  // Rank 4 in the fourth form with its number; its VIP score picks the first group.
  const auto& fourth = rows[4]->mTypeItems[3];
  EXPECT_TRUE(fourth.mGo->GetActiveSelf());
  EXPECT_EQ(fourth.mRank->GetText(), "[b]4[/b]");
  EXPECT_TRUE(fourth.mVIP1.mGo->GetActiveSelf());
  // Time and VIP score are summed and cut to whole points: 0 + 150 gives 1, not 1.5 or 2.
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
  // The choice of the highest sign-up has to survive leaving the room; a plain request would book
  // one tier and not three.
  EXPECT_EQ(Asked(kSignAction).back()["HightestBet"], true);
  EXPECT_EQ(MatchManager::Instance().GetMatchData(7)->Session, 3);
  // Lowered again for tests that run later, since the object outlives this one.
  RoomPlayPhase::Instance().mExitRoomFlag = false;
}

}  // namespace

// Both windows, for the cases of this file and of MatchRoomWndServerTest.cpp.
INSTANTIATE_TEST_SUITE_P(Rooms, MatchRoomWndServerTest,
                         ::testing::Values(Kind{"Gold", EMatchType::Gold, EMatchType::GrandPrix, "MatchGoldRoomWnd", true},
                                           Kind{"GrandPrix", EMatchType::GrandPrix, EMatchType::Gold,
                                                "MatchGrandPrixRoomWnd", false}),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace testservertest::matchroom
