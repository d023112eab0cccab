// The client at a table of the test server: its leave syncs its coins and frees its seat, and
// the way back finds it; back from the background, after a lost link or a re-logon it sits at
// its chair again or is refused; a card dropped at the table still counts after the leave (the
// play itself: TableRoadTest.cpp).

#include "TableRoadKit.h"

#include "tables/ZR_StringCfg.h"
#include "tasks/TaskWndController.h"

namespace testservertest::tableroad {
namespace {

TEST_F(TableRoadTest, TheClientsLeaveSyncsItsCoinsFreesItsSeatAndTheWayBackFindsIt) {
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  IBaseRoom* table = phase.mCurrentRoom;
  const std::uint16_t me = phase.mMyChairID;
  RawSeat second;
  ASSERT_NO_FATAL_FAILURE(Join("999SECONDSEAT", 1, second));
  ASSERT_TRUE(RunUntil([&] { return SeatTaken(second.chair); }));

  const std::int64_t start = table->PlayerCoin(me);
  ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
  EXPECT_EQ(second.room->NextIds(1), (std::vector<std::string>{"200/200"}));
  ASSERT_TRUE(RunUntil([&] { return table->PlayerCoin(me) < start; }));
  const std::int64_t coins = table->PlayerCoin(me);
  // The player data is what the web API gives back after the leave, not what the client
  // counted.
  const int coinItem = phase.mGroundCfg->CoinItemType;
  PlayerDataGLOBAL::SetItemNum(coinItem, 1);

  // What the go-to-ground entry leaves as the follow-up: back to the lobby. It runs once the
  // player data is synced.
  RawSeat client;
  client.user = PlayerDataGLOBAL::mPlayerData->mUserID;
  client.chair = me;
  client.table = held.tableID;
  int followUps = 0;
  std::int64_t coinsAtFollowUp = 0;
  phase.mOutCallback = [&](const GLOBAL::Params&) {
    ++followUps;
    coinsAtFollowUp = PlayerDataGLOBAL::ItemNum(coinItem);
    MainWndController::Instance().ShowWnd(nullptr);
  };
  phase.ExitRoom();
  // The server frees the seat and tells the seat beside.
  EXPECT_TRUE(RunUntil([&] { return !mServer.Room().HeldSeat(client.user); }));
  ExpectFreed(*second.room, client);
  EXPECT_TRUE(RunUntil([&] { return followUps == 1; })) << widgets::DumpTree();
  EXPECT_EQ(phase.Status(), RoomPlayPhase::PlayStatus::NONE_ROOM);
  EXPECT_EQ(phase.mCurrentRoom, nullptr);
  EXPECT_FALSE(Shows(kOwnCoins));
  // The room wrote the coins back; the player data sync (action 19) brought them before the
  // follow-up ran.
  auto account = mServer.Room().Account(client.user);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->fishCoin, coins);
  EXPECT_EQ(coinsAtFollowUp, coins);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(coinItem), coins);
  // The lobby shows them.
  EXPECT_TRUE(RunUntil([&] { return Label(kLobbyCoins) == GLOBAL::NumToShowString(coins); }))
      << Label(kLobbyCoins);
  // No second follow-up later.
  Frames(120);
  EXPECT_EQ(followUps, 1);

  // The way back in finds the table as it is: the seat again, the synced coins, the seat beside.
  phase.QueryUserPos(kClassicGround);
  ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
      << static_cast<int>(phase.Status()) << "\n"
      << widgets::DumpTree();
  auto again = mServer.Room().HeldSeat(client.user);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->seated);
  EXPECT_TRUE(RunUntil([&] { return Label(kOwnCoins) == GLOBAL::NumToShowString(coins); }))
      << Label(kOwnCoins);
  EXPECT_TRUE(RunUntil([&] { return SeatTaken(second.chair); }));
}

// The exit codes of the room phase, kept.
class ExitCodePhase : public RoomPlayPhase {
 public:
  engine::Task WaitForExit(std::uint32_t code) override {
    mExits.push_back(code);
    return RoomPlayPhase::WaitForExit(code);
  }
  std::vector<std::uint32_t> mExits;
};

TEST_F(TableRoadTest, BackFromTheBackgroundTheClientSitsAtItsChairAgain) {
  ExitCodePhase& phase = RoomPlayPhase::Install<ExitCodePhase>();
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  IBaseRoom* table = phase.mCurrentRoom;
  const std::uint16_t me = phase.mMyChairID;
  const std::int64_t start = table->PlayerCoin(me);
  ASSERT_TRUE(RunUntil([&] { return FireOwnSeat(); }));
  ASSERT_TRUE(RunUntil([&] { return table->PlayerCoin(me) < start; }));
  const std::int64_t coins = table->PlayerCoin(me);
  // A raw seat beside sees the client's chair freed and taken again.
  RawSeat second;
  ASSERT_NO_FATAL_FAILURE(Join("999SECONDSEAT", 1, second));

  phase.BackToFont();
  ASSERT_NO_FATAL_FAILURE(ExpectBackAtTheTable(held, coins));
  EXPECT_EQ(phase.mCurrentRoom, table);  // the room and its scene stayed
  EXPECT_TRUE(phase.mExits.empty());
  RawSeat client;
  client.user = PlayerDataGLOBAL::mPlayerData->mUserID;
  ExpectFreed(*second.room, client);
  EXPECT_TRUE(RunUntil([&] { return SeatTaken(second.chair); }));
}

TEST_F(TableRoadTest, ALostLinkAnsweredOkSitsAtTheChairAgain) {
  ExitCodePhase& phase = RoomPlayPhase::Install<ExitCodePhase>();
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  const std::int64_t coins = phase.mCurrentRoom->PlayerCoin(phase.mMyChairID);

  DropClientLink();
  SysMessageWndController& box = SysMessageWndController::Instance();
  ASSERT_TRUE(RunUntil([&] { return box.IsAsking(); })) << widgets::DumpTree();
  EXPECT_TRUE(phase.mTimeOutFlag);
  box.OnOK();
  ASSERT_NO_FATAL_FAILURE(ExpectBackAtTheTable(held, coins));
  EXPECT_TRUE(phase.mExits.empty());
}

TEST_F(TableRoadTest, AReLogonAfterTheHoldsTimeOutEndsWithTheSitDownRefused) {
  ExitCodePhase& phase = RoomPlayPhase::Install<ExitCodePhase>();
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  const std::uint32_t user = PlayerDataGLOBAL::mPlayerData->mUserID;
  // The hold ends as soon as the socket closes.
  mServer.Room().SetHoldAfterClose(std::chrono::milliseconds(0));
  phase.BackToFont();
  ASSERT_TRUE(RunUntil([&] { return !phase.mExits.empty(); })) << widgets::DumpTree();
  EXPECT_EQ(phase.mExits, (std::vector<std::uint32_t>{RoomPlayPhase::EXIT_SIT_DOWN}));
  EXPECT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::NONE_ROOM; }));
  EXPECT_EQ(phase.mCurrentRoom, nullptr);
  EXPECT_FALSE(mServer.Room().HeldSeat(user));
  EXPECT_FALSE(mServer.Room().SeatedUser(kClassicGround, held.tableID, held.chairID));
}

// The server restarted meanwhile: it knows neither the client's web token nor its room
// password. The lost-link question answered OK, the re-logon is refused, and a web request of
// the session gets 401 while it runs. The exit's follow-up hides every window, yet the player
// keeps a box to read: it stays until a button is pressed, and only then the client is back
// at the login screen.
TEST_F(TableRoadTest, ARefusedReLogonWithA401MeanwhileEndsWithABoxThenTheLoginScreen) {
  constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";
  constexpr const char* kBoxText = "SysMessageWnd/MessageBox/NormalMsg1/Content";
  ExitCodePhase& phase = RoomPlayPhase::Install<ExitCodePhase>();
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  // As the go-to-ground entry leaves it: hide the windows, then open the lobby.
  phase.mOutCallback = [](const GLOBAL::Params& p) {
    TaskWndController::Instance().GotoGround_NewOutGroundCallback(p);
  };
  auto account = mServer.Web().FindUser(PlayerDataGLOBAL::mPlayerData->mUserID);
  ASSERT_TRUE(account);
  ASSERT_TRUE(mServer.Web().EditAccount(account->account, [](testserver::WebApi::Account& a) {
    a.token.clear();
    a.dynamicPass = "known to the server before its restart only";
  }));

  DropClientLink();
  SysMessageWndController& box = SysMessageWndController::Instance();
  ASSERT_TRUE(RunUntil([&] { return box.IsAsking(); })) << widgets::DumpTree();
  PlayerDataGLOBAL::SyncPlayerData(nullptr);
  ASSERT_TRUE(RunUntil([&] { return box.mWaiting.size() == 1; }));  // the kick-out, behind the question
  ASSERT_TRUE(widgets::Click(kBoxOk));
  ASSERT_TRUE(RunUntil([&] { return !phase.mExits.empty(); })) << widgets::DumpTree();
  EXPECT_EQ(phase.mExits, (std::vector<std::uint32_t>{RoomPlayPhase::EXIT_LOGON}));
  EXPECT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::NONE_ROOM; }));

  // Two seconds on, the box is still there, over the lobby the follow-up opened.
  const auto start = std::chrono::steady_clock::now();
  RunUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::seconds(2); });
  ASSERT_TRUE(Shows(kBoxOk)) << widgets::DumpTree();
  EXPECT_EQ(Label(kBoxText), ZR_StringCfgManager::Instance().GetContent(GLOBAL::TEXT_KICK_OUT).value_or("?"));
  EXPECT_EQ(SceneMain::Instance()->GameStatus(), EGameStatus::Playing);
  EXPECT_FALSE(Shows(kQuick));

  ASSERT_TRUE(widgets::Click(kBoxOk));
  EXPECT_TRUE(RunUntil([] { return Shows(kQuick); })) << widgets::DumpTree();
  EXPECT_EQ(SceneMain::Instance()->GameStatus(), EGameStatus::Login);
  EXPECT_FALSE(box.IsAsking());
}

TEST_F(TableRoadTest, ACardDroppedAtTheTableIsStillCountedAfterTheLeave) {
  ToLobby();
  Advance();
  testserver::RoomServer::Held held;
  ASSERT_NO_FATAL_FAILURE(EnterClassicGround(held));
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  const std::int64_t cards = PlayerDataGLOBAL::ItemNum(kLockCard);
  ASSERT_NO_FATAL_FAILURE(CatchAFish(held));
  // The drop: the store counts the card, the HUD once its icon has landed.
  ASSERT_TRUE(RunUntil([&] { return PlayerDataGLOBAL::ItemNum(kLockCard) == cards + 1; }));
  EXPECT_TRUE(RunUntil([&] { return Label(kLockCards) == std::to_string(cards + 1); })) << Label(kLockCards);

  // The leave's player-data sync (action 19) answers from the account: the card is there.
  int followUps = 0;
  std::int64_t cardsAtFollowUp = -1;
  phase.mOutCallback = [&](const GLOBAL::Params&) {
    ++followUps;
    cardsAtFollowUp = PlayerDataGLOBAL::ItemNum(kLockCard);
    MainWndController::Instance().ShowWnd(nullptr);
  };
  phase.ExitRoom();
  // A stand-up gives the hold back at once.
  EXPECT_TRUE(RunUntil([&] { return !mServer.Room().HeldSeat(PlayerDataGLOBAL::mPlayerData->mUserID); }));
  ASSERT_TRUE(RunUntil([&] { return followUps == 1; })) << widgets::DumpTree();
  EXPECT_EQ(cardsAtFollowUp, cards + 1);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(kLockCard), cards + 1);
}

}  // namespace
}  // namespace testservertest::tableroad
