// The client at a classic table of the test server: the card lottery opened from the function
// window, drawn, picked and booked on both sides; a pick whose answer the server holds back
// ending the draw by the waiting cover's time-out while the late answer still ends the room's
// display; and a mermaid play awarded to the own seat rolling, closing and booked.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "minigames/MermaidPlayWnd.h"
#include "minigames/MermaidPlayWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/LotteryWnd.h"
#include "rewards/LotteryWndController.h"
#include "rewards/RewardGettedWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "tables/ZR_LotteryConfig.h"
#include "tables/ZR_MermaidPlayConfig.h"
#include "tasks/GroundGuideWndController.h"
#include "testserver/PaidRoadFixture.h"
#include "widgets/DumpTree.h"

namespace testservertest {
namespace {

constexpr int kClassicGround = 1;
constexpr const char* kDevice = "999AWARDPLAYS";
constexpr const char* kLotteryOpen = "GroundBaseFunctionWnd/LotteryInfo/OpenBtn";
constexpr const char* kLotteryInfo = "GroundBaseFunctionWnd/LotteryInfo/Info";
constexpr const char* kBegin = "LotteryWndNew/NormalPanel/Actived/BeginBtn";
constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";
constexpr const char* kStart = "LotteryWndNew/DrawPanel/Background/StartBtn";
constexpr const char* kCard2 = "LotteryWndNew/DrawPanel/Background/Item2";
constexpr const char* kFreeFireClose = "FreeFireStartTipsWnd/AniMove/CloseBtn";
constexpr const char* kDrawClose = "LotteryWndNew/DrawPanel/ResultShow/CloseBtn";

class AwardPlaysRoadTest : public PaidRoadFixture {
 protected:
  AwardPlaysRoadTest() : PaidRoadFixture("fishawardplays", kDevice) {}

  void EditOptions(testserver::TestServer::Options& options) override {
    // The tables advance only when the test says so, by the test's clock.
    options.room.tick = std::chrono::milliseconds(0);
    mClock = std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::system_clock::now().time_since_epoch())
                 .count();
    options.room.clock = [this] { return mClock.load(); };
  }

  void EnterClassicGround() {
    mServer.SnapshotClientTables();
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    phase.QueryUserPos(kClassicGround);
    ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
        << static_cast<int>(phase.Status()) << "\n"
        << widgets::DumpTree();
    auto seat = mServer.Room().HeldSeat(User());
    ASSERT_TRUE(seat);
    ASSERT_TRUE(seat->seated);
    mHeld = *seat;
    Settle();
    // The day's first table offers the free auto fire, and the ground's first-entry guide
    // covers the room: this road is about the awards.
    if (Shows(kFreeFireClose)) {
      ASSERT_TRUE(widgets::Click(kFreeFireClose));
    }
    GroundGuideWndController::Instance().HideWnd();
    Settle();
  }
  static std::uint32_t User() { return PlayerDataGLOBAL::mPlayerData->mUserID; }
  std::int64_t ServerCoins() {
    auto user = mServer.Room().SeatedUser(kClassicGround, mHeld.tableID, mHeld.chairID);
    return user ? user->fishCoin : -1;
  }
  static std::int64_t ClientCoins() {
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    return phase.mCurrentRoom ? phase.mCurrentRoom->PlayerCoin(phase.mMyChairID) : -1;
  }
  static RoomPlayer* MySeat() {
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    auto* room = dynamic_cast<BaseRoom*>(phase.mCurrentRoom);
    return room && phase.mMyChairID < room->mPlayers.size() ? room->mPlayers[phase.mMyChairID].get()
                                                            : nullptr;
  }
  // Moves the server's clock on and advances the tables on the server's thread, waiting for it.
  void Advance(std::int64_t ms) {
    mClock += ms;
    std::atomic<bool> done{false};
    asio::post(mServer.Io(), [&] {
      mServer.Room().Advance();
      done = true;
    });
    for (int i = 0; i < 3000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The lottery window from the function window, on counters the server set, with the draw
  // started (the question for the tier above answered OK) and the cards ready to be picked.
  void ToPick() {
    ASSERT_TRUE(mServer.Room().SetLottery(User(), 50, 20000));
    ASSERT_TRUE(RunUntil([] { return PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum == 20000; }));
    if (!Shows(kLotteryInfo)) {
      ASSERT_TRUE(ClickWhenShown(kLotteryOpen)) << widgets::DumpTree();
    }
    ASSERT_TRUE(ClickWhenShown(kLotteryInfo)) << widgets::DumpTree();
    ASSERT_TRUE(ClickWhenShown(kBegin)) << widgets::DumpTree();
    ASSERT_TRUE(ClickWhenShown(kBoxOk)) << widgets::DumpTree();
    ASSERT_TRUE(ClickWhenShown(kStart)) << widgets::DumpTree();
    EXPECT_TRUE(LotteryWndController::Instance().mIsDrawing);
    EXPECT_EQ(LotteryWndController::Instance().mLotteryType, 2);
    ASSERT_TRUE(
        RunUntil([] { return LotteryWnd::Instance().mDrawPanel.mStatu == LotteryWnd::DrawPanel::PICKING; }));
  }
  // The count of option `result` of tier 2.
  static std::int64_t Tier2Prize(int result) {
    auto prize = ZR_LotteryConfigManager::Instance().GetReward(2, result);
    return prize ? prize->ItemNum : -1;
  }

  std::atomic<std::int64_t> mClock{0};
  testserver::RoomServer::Held mHeld;
};

TEST_F(AwardPlaysRoadTest, TheLotteryFromTheFunctionWindowDrawsAPickedCardAndBooksThePrize) {
  ToLobby();
  EnterClassicGround();
  ToPick();
  ASSERT_TRUE(RunUntil([&] { return ClientCoins() == ServerCoins(); }));
  const std::int64_t before = ServerCoins();
  ASSERT_TRUE(ClickWhenShown(kCard2));
  LotteryWndController& lottery = LotteryWndController::Instance();
  ASSERT_TRUE(RunUntil([] {
    return LotteryWnd::Instance().mDrawPanel.mStatu == LotteryWnd::DrawPanel::REVEALED;
  })) << widgets::DumpTree();
  ASSERT_TRUE(lottery.mLotteryResult);
  EXPECT_EQ(lottery.mLotteryResult->iSelectedIndex, 2);
  const std::int64_t prize = Tier2Prize(lottery.mLotteryResult->iResultIndex);
  ASSERT_GT(prize, 0);
  EXPECT_EQ(ServerCoins(), before + prize);
  EXPECT_EQ(ClientCoins(), before + prize);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mLotteryData.iRewardFishNum, 0);
  ASSERT_TRUE(ClickWhenShown(kDrawClose));
  EXPECT_FALSE(lottery.mIsDrawing);
  ASSERT_TRUE(MySeat());
  EXPECT_FALSE(MySeat()->mIsFreeLotterying);
  ASSERT_TRUE(RunUntil([] { return RewardGettedWndController::Instance().mWindow->isShow(); }));
  EXPECT_EQ(RoomPlayPhase::Instance().Status(), RoomPlayPhase::PlayStatus::PLAY_ROOM);
}

TEST_F(AwardPlaysRoadTest, APickAnsweredOnlyAfterTheCoversTimeOutStillEndsTheRoomsDisplay) {
  ToLobby();
  EnterClassicGround();
  ASSERT_TRUE(mServer.Room().HoldLotteryAnswers(User(), true));
  ToPick();
  ASSERT_TRUE(ClickWhenShown(kCard2));
  LotteryWndController& lottery = LotteryWndController::Instance();
  // The waiting cover's 100 s, in big frames.
  const double start = engine::Time::time();
  while (engine::Time::time() < start + 101) {
    engine::Engine::Tick(0.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(lottery.mIsDrawing);
  EXPECT_FALSE(LotteryWnd::Instance().isShow());
  ASSERT_TRUE(MySeat());
  EXPECT_TRUE(MySeat()->mIsFreeLotterying);
  ASSERT_TRUE(mServer.Room().HoldLotteryAnswers(User(), false));
  ASSERT_TRUE(RunUntil([] { return !MySeat()->mIsFreeLotterying; })) << widgets::DumpTree();
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum, 0);
  EXPECT_EQ(ClientCoins(), ServerCoins());
  EXPECT_FALSE(LotteryWnd::Instance().isShow());
}

TEST_F(AwardPlaysRoadTest, AMermaidPlayOfTheOwnSeatRollsClosesAndIsBooked) {
  ToLobby();
  EnterClassicGround();
  const std::int64_t before = ServerCoins();
  CMD_S_GetSpecialPlay award;
  award.iSpecialPlayType = testserver::TableState::MERMAID_PLAY;
  award.lSpecialPlayParam = 1;
  award.lStartTime = 6;  // |6| mod 4 = 2: the third option first
  award.stCatch.lReceiveCoin = 5000;
  ASSERT_TRUE(mServer.Room().AwardSpecialPlay(User(), award));
  MermaidPlayWndController& mermaid = MermaidPlayWndController::Instance();
  ASSERT_TRUE(RunUntil([&] { return mermaid.IsShow(); })) << widgets::DumpTree();
  ASSERT_TRUE(MySeat());
  EXPECT_TRUE(MySeat()->mIsSpecialPlaying);
  ASSERT_TRUE(RunUntil([] { return MermaidPlayWnd::Instance().mState == MermaidPlayWnd::ROLLING; }));
  int o1 = 0, o2 = 0, o3 = 0;
  ASSERT_TRUE(ZR_MermaidPlayConfigManager::Instance().GetOptions(1, 6, o1, o2, o3));
  ASSERT_TRUE(RunUntil([&] { return !mermaid.IsShow(); })) << widgets::DumpTree();
  const auto& strips = MermaidPlayWnd::Instance().mNumMoveEffects;
  EXPECT_EQ(strips[0].mGo->GetLocalPosition().y, -170.0f * o1);
  EXPECT_EQ(strips[1].mGo->GetLocalPosition().y, -170.0f * o2);
  EXPECT_EQ(strips[2].mGo->GetLocalPosition().y, -170.0f * o3);
  EXPECT_FALSE(MySeat()->mIsSpecialPlaying);
  EXPECT_EQ(ServerCoins(), before + 5000);
  // The room's end of the play brings the seat's coins to the server's.
  Advance(testserver::TableState::MERMAID_PLAY_MS);
  ASSERT_TRUE(RunUntil([&] { return ClientCoins() == before + 5000; })) << ClientCoins();
  EXPECT_EQ(RoomPlayPhase::Instance().Status(), RoomPlayPhase::PlayStatus::PLAY_ROOM);
}

}  // namespace
}  // namespace testservertest
