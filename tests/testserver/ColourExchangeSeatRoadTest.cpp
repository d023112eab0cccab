// The client seated at the colour ground's table of the test server trades colour items in the
// colour info window: the exchange goes over the room connection (common logic) and is answered
// there; a reply with a lucky score holds the gold, diamonds and cost it brings back from the
// own seat while the roll plays and lets them go when it closes, and a later exchange without
// a lucky score lets nothing go twice.

// Asio first, as in the server's own files: its configuration depends on which standard
// headers come before it, and every file running its handlers must agree on it.
#include "testserver/TestServer.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "grounds/ColorInfoWndController.h"
#include "grounds/LuckyScoreRandWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/AbstractBaseRoom.h"
#include "room/ClassicsGround2Room.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"
#include "testserver/PaidRoadFixture.h"

namespace testservertest {
namespace {

constexpr int kColourGround = 2;
constexpr std::int64_t kRowGold = 100000;  // the first row of the colour exchange table
constexpr std::int64_t kDiamonds = 30;
constexpr std::int64_t kCost = 40;
constexpr std::int64_t kLucky = 12000;
constexpr const char* kDevice = "999COLOURSEATROAD";
constexpr const char* kFreeFireClose = "FreeFireStartTipsWnd/AniMove/CloseBtn";
// The colour panel's info button, in whichever of its two layouts the panel shows.
constexpr const char* kInfoBtns[] = {"GroundBaseFunctionWnd/ColorInfo/MoveObj/Type0/OpenBtn",
                                     "GroundBaseFunctionWnd/ColorInfo/MoveObj/Type1/OpenBtn"};
constexpr const char* kRowExchange = "ColorInfoWnd/Sheet1Info/ScrollViewObj/ScrollView/Grid/Item1/ExchangeBtn";

// What the own seat shows: coins, diamonds and the cost counter.
struct Figures {
  std::int64_t gold = 0;
  std::int64_t diamonds = 0;
  std::int64_t cost = 0;
  bool operator==(const Figures&) const = default;
};

void PrintTo(const Figures& f, std::ostream* os) {
  *os << "{gold " << f.gold << ", diamonds " << f.diamonds << ", cost " << f.cost << "}";
}

class ColourExchangeSeatRoadTest : public PaidRoadFixture {
 protected:
  ColourExchangeSeatRoadTest() : PaidRoadFixture("fishcolourseatroad", kDevice) {}

  // No fish: no drop brings up the ground's first-drop guide.
  void EditOptions(testserver::TestServer::Options& options) override { options.room.table.birthEveryMs = 0; }

  std::uint32_t Me() const { return PlayerDataGLOBAL::mPlayerData->mUserID; }

  // Two full sets of the colour items and the cannon level the ground asks, on both sides; then
  // the client enters the colour ground through the room phase.
  void EnterColourGround() {
    auto ready = [](PlayerData& p) {
      for (int type = 121; type <= 125; ++type) p.mRoleItemPackage.drDatas[type] = RoleItemBase(type, 2, 0);
      p.mRoleClassicCannonLevel.iLevel = 10;
    };
    ASSERT_TRUE(mServer.Web().EditAccount(GLOBAL::GetMachineID(),
                                          [&](testserver::WebApi::Account& a) { ready(a.player); }));
    ready(*PlayerDataGLOBAL::mPlayerData);
    mServer.SnapshotClientTables();
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    phase.QueryUserPos(kColourGround);
    ASSERT_TRUE(RunUntil([&] { return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM; }))
        << static_cast<int>(phase.Status()) << "\n"
        << widgets::DumpTree();
    ASSERT_EQ(phase.mCurrentRoom, &ClassicsGround2Room::Instance());
    auto seat = mServer.Room().HeldSeat(Me());
    ASSERT_TRUE(seat);
    ASSERT_TRUE(seat->seated);
    mTable = seat->tableID;
    for (int i = 0; i < 240; ++i) {
      if (Shows(kFreeFireClose)) widgets::Click(kFreeFireClose);
      Tick();
    }
  }

  static BaseRoom* Room() { return dynamic_cast<BaseRoom*>(RoomPlayPhase::Instance().mCurrentRoom); }
  static RoomPlayer* OwnSeat() { return Room()->Player(RoomPlayPhase::Instance().mMyChairID); }
  static Figures Shown() {
    return {OwnSeat()->mShowingScore, OwnSeat()->mShowingDiamond, Room()->mMyCost() - Room()->mMyCacheCost()};
  }
  // The seat's coins as the server's table keeps them.
  std::int64_t TableCoins() {
    auto user = mServer.Room().SeatedUser(kColourGround, mTable, RoomPlayPhase::Instance().mMyChairID);
    return user ? user->fishCoin : -1;
  }
  // Closes the rewards popup once it has settled.
  bool CloseRewards() {
    Settle();
    return RunUntil([&] {
      widgets::PressAt("RewardGettedWnd/Zone__");
      Tick();
      return !Shows("RewardGettedWnd/Mask__");
    });
  }

  std::uint16_t mTable = 0;
};

TEST_F(ColourExchangeSeatRoadTest, TheRollHoldsTheSeatFiguresBackAndASecondExchangeReleasesNothing) {
  ToLobby();
  EnterColourGround();
  ASSERT_EQ(RoomPlayPhase::Instance().Status(), RoomPlayPhase::PlayStatus::PLAY_ROOM);
  ASSERT_TRUE(RunUntil([] {
    for (const char* path : kInfoBtns)
      if (Shows(path)) return widgets::Click(path);
    return false;
  })) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([] { return Shows(kRowExchange); })) << widgets::DumpTree();

  const Figures before = Shown();
  const std::int64_t gold = PlayerDataGLOBAL::ItemNum(1);
  const std::int64_t tableCoins = TableCoins();
  ASSERT_GE(tableCoins, 0);

  // First exchange: the server adds diamonds, cost and a lucky score to the row's gold.
  mServer.Web().ScriptColourExchange(
      {{RewardItemBase(2, kDiamonds, false), RewardItemBase(3, kCost, false), RewardItemBase(500002, kLucky, false)}},
      std::nullopt);
  ASSERT_TRUE(widgets::Click(kRowExchange));
  LuckyScoreRandWndController& roll = LuckyScoreRandWndController::Instance();
  ASSERT_TRUE(RunUntil([&] { return roll.IsShow(); })) << widgets::DumpTree();
  // Answered by the room: the table's own coins took the row's gold, and the client booked it.
  EXPECT_EQ(TableCoins(), tableCoins + kRowGold);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), gold + kRowGold);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(121), 1);
  EXPECT_EQ(roll.mScoreNum, kLucky);
  // While the wheels turn the seat still shows what it showed before.
  Settle();
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(OwnSeat()->mGoldCacheScore, kRowGold);
  EXPECT_EQ(OwnSeat()->mCacheDiamond, kDiamonds);
  EXPECT_EQ(Room()->mMyCacheCost(), kCost);

  ASSERT_TRUE(RunUntil([&] { return !roll.IsShow(); }));
  const Figures after{before.gold + kRowGold, before.diamonds + kDiamonds, before.cost + kCost};
  EXPECT_EQ(Shown(), after);
  EXPECT_EQ(OwnSeat()->mGoldCacheScore, 0);
  EXPECT_EQ(OwnSeat()->mCacheDiamond, 0);
  EXPECT_EQ(Room()->mMyCacheCost(), 0);
  ASSERT_TRUE(CloseRewards()) << widgets::DumpTree();

  // Second exchange, no lucky score: the rewards show at once and nothing more is let go.
  ASSERT_TRUE(widgets::Click(kRowExchange));
  ASSERT_TRUE(RunUntil([] { return Shows("RewardGettedWnd/Mask__"); })) << widgets::DumpTree();
  EXPECT_FALSE(roll.IsShow());
  Settle();
  EXPECT_EQ(TableCoins(), tableCoins + 2 * kRowGold);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(121), 0);
  EXPECT_EQ(Shown(), (Figures{after.gold + kRowGold, after.diamonds, after.cost}));
  EXPECT_EQ(OwnSeat()->mGoldCacheScore, 0);
  EXPECT_EQ(OwnSeat()->mCacheDiamond, 0);
  EXPECT_EQ(Room()->mMyCacheCost(), 0);
  ASSERT_TRUE(CloseRewards());
}

}  // namespace
}  // namespace testservertest
