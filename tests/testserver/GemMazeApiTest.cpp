// The test server's gem maze actions over loopback: the data of a bet item (48) and a bet
// (49) whose round the client's own logic replays to the same win, booked in the account.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "minigames/gemmaze/Game.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebTaskActions.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using nlohmann::json;
using namespace GemMazeBase::Logic;

// Each bet's reply is checked by playing the same round in the client's game logic, started from
// the configuration, bomb count and random seed the reply carries. The test keeps its own running
// balance and bomb count beside the server's and compares them after every round, so a booking
// error shows in the round that made it. SetUp logs the account in, and the token and user ID it
// stores serve the later calls and account lookups.
class GemMazeApiTest : public ServedTree {
 protected:
  void SetUp() override {
    ServedTree::SetUp();
    Serve();
    Reply r = Call(Port(), 4, {{"Account", "999GEMMAZE"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    mToken = r.data["Token"];
    mUserID = r.data["PlayerData"]["mUserID"];
  }
  std::int64_t Owned(int itemType) {
    auto a = mServer->Web().FindUser(mUserID);
    if (!a) return -1;
    auto it = a->player.mRoleItemPackage.drDatas.find(itemType);
    return it == a->player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
  }
  std::string mToken;
  std::uint32_t mUserID = 0;
};

TEST_F(GemMazeApiTest, ABetPlaysTheRoundTheClientReplaysAndBooksIt) {
  // Twelve bets of 1,000 cost at most 12,000, so the account cannot run short whatever the rounds
  // pay.
  mServer->Web().SetItemCount(mUserID, 1, 1000000);
  Reply data = Call(Port(), 48, {{"ItemType", 1}}, mToken);
  ASSERT_EQ(data.errorCode, 0u);
  auto d = WebParse<WebResponse_GetGemMazeData>(data.data.dump());
  ASSERT_TRUE(d);
  EXPECT_EQ(d->BetNums.size(), 7u);
  EXPECT_EQ(d->CumulateBoom, 0);
  ASSERT_TRUE(GameConfig::FromJson(d->GameConfig));

  std::int32_t boom = 0;
  std::int64_t balance = 1000000;
  for (int round = 0; round < 12; ++round) {
    Reply bet = Call(Port(), 49, {{"BetIndex", 2}, {"ItemType", 1}}, mToken);
    ASSERT_EQ(bet.errorCode, 0u) << round;
    auto b = WebParse<WebResponse_GemMazeBet>(bet.data.dump());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Game_Bet, 1000);
    // The reply carries the bomb count from before the round, so it is compared before this
    // round's bombs are added.
    EXPECT_EQ(b->Game_CumulateBoom, boom);
    Game game;
    ASSERT_TRUE(game.Star(b->Game_CtrlConfig, *GameConfig::FromJson(b->Game_GameConfig), b->Game_CumulateBoom,
                          b->Game_Bet, b->Game_CumulateBet, b->Game_RandSeed))
        << round;
    // The body is empty because Playing() itself moves the round on; the win and the bombs are
    // read once it returns false.
    while (game.Playing()) {
    }
    EXPECT_EQ(b->RewardNum, game.LinkTotalReward()) << round;
    // A win of 1,500 on a bet of 1,000 raises the balance by 500.
    balance += b->RewardNum - 1000;
    boom += game.CreateBoom();
    // At 45 bombs the maze is passed and the count restarts at 0 with no remainder kept: 44 plus 2
    // gives 0, not 1. The prize touches this balance only if it is gold, item type 1.
    if (boom >= 45) {
      ASSERT_EQ(b->PassOptions.size(), 5u);
      ASSERT_GE(b->PassRewardIndex, 0);
      const RewardItemBase& won = b->PassOptions[static_cast<std::size_t>(b->PassRewardIndex)];
      if (won.ItemType == 1) balance += won.ItemNum;
      boom = 0;
    } else {
      EXPECT_EQ(b->PassRewardIndex, -1);
    }
    EXPECT_EQ(Owned(1), balance) << round;
  }
  Reply after = Call(Port(), 48, {{"ItemType", 1}}, mToken);
  auto a = WebParse<WebResponse_GetGemMazeData>(after.data.dump());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->CumulateBoom, boom);
  EXPECT_EQ(a->LastBetNum, 1000);
  EXPECT_EQ(a->LastBetRound, 12);
}

TEST_F(GemMazeApiTest, BadBetsAreRefusedAndChangeNothing) {
  mServer->Web().SetItemCount(mUserID, 6, 5);
  const json rows[] = {{{"BetIndex", 0}, {"ItemType", 6}},  // 10 pearls, 5 held
                       {{"BetIndex", 9}, {"ItemType", 6}},
                       {{"BetIndex", -1}, {"ItemType", 1}},
                       {{"BetIndex", 0}, {"ItemType", 2}}};
  // The rows vary the stock, the index above and below its range, and the item type; the five
  // pearls must survive them all.
  for (const json& row : rows) {
    Reply r = Call(Port(), 49, row, mToken);
    EXPECT_NE(r.errorCode, 0u) << row.dump();
  }
  EXPECT_EQ(Owned(6), 5);
  EXPECT_NE(Call(Port(), 48, {{"ItemType", 3}}, mToken).errorCode, 0u);
}

}  // namespace
}  // namespace testservertest
