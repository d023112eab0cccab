// The saving pot of the test server: the pot and item package (1015) and the payout of the
// whole pot for the fee of the VIP row (1016), by HTTP and over a seated player's room socket
// (common logic) alike.

#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tables/TableParser.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/tcp/Common.h"
#include "net/web/EActionID.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebAccountActions.h"
#include "testserver/SeatedPlayerKit.h"
#include "testserver/TestServerSupport.h"
#include "testserver_room/RoomPeer.h"

namespace testservertest {
namespace {

using nlohmann::json;
using testserver::TestServer;

using Who = SeatedPlayer;
using Got = ActionAnswer;

// Each case runs against a VIP table of three rows built in SetUp, so the expected fees rest on
// the numbers here and not on the shipped table. Login sets the VIP level that selects the row,
// Give sets the balances, and the checks read the server's account back through PlayerOf.
class SavingPotServerTest : public SeatedServerTest {
 protected:
  void SetUp() override {
    SeatedServerTest::SetUp();
    ZR_VIPLevelConfig one{.VIPLv = 1, .OpenNeedExp = 100};
    one.PiggyBankGetConsumeItemType = 2;
    one.PiggyBankGetConsumeItemNum = 50;
    // Level 2 leaves both PiggyBank fields at their defaults, which makes its payout free.
    ZR_VIPLevelConfig two{.VIPLv = 2, .OpenNeedExp = 200};
    const std::string table =
        ZR_VIPLevelConfig::Schema().EncodeTable({ZR_VIPLevelConfig{.VIPLv = 0, .OpenNeedExp = 10}, one, two});
    // The lambda holds its own copy of the table text because the source is still installed after
    // SetUp returns. Any other table name gets nullopt.
    TableParser::SetSource([table](const std::string& name) -> std::optional<std::string> {
      if (name == ZR_VIPLevelConfigManager::TABLE_NAME) return table;
      return std::nullopt;
    });
    ZR_VIPLevelConfigManager::Instance().LoadTable();

    // Started last, so the server never runs without the rows above.
    StartServer();
  }
  // The table manager and the source are shared by the whole process: a new manager drops the
  // three rows and the null source removes the lambda, so later tests don't inherit them.
  void TearDown() override {
    SeatedServerTest::TearDown();
    ZR_VIPLevelConfigManager::Install<ZR_VIPLevelConfigManager>();
    TableParser::SetSource(nullptr);
  }

  // This overload hides the base's one-argument Login, hence the qualified call.
  Who Login(const std::string& device, int vipLevel) {
    Who p = SeatedServerTest::Login(device);
    EXPECT_TRUE(mServer->Web().SetVIP(device, vipLevel, 5));
    return p;
  }
  Got Http(const Who& p, EActionID action, const json& data) { return HttpAction(p, action, data); }
  Got Room(roomtest::Peer& room, EActionID action, const json& data) { return RoomAction(room, action, data); }
  // Overwrites the pot and the diamonds instead of adding to them. Today's part is half the pot by
  // integer division, so 7000 gives 3500, a value that can be told apart from the pot in the
  // answers.
  void Give(const Who& p, std::int64_t pot, std::int64_t diamonds) {
    EXPECT_TRUE(mServer->Web().EditAccount(p.device, [&](testserver::WebApi::Account& a) {
      a.player.mRoleSavingPot.lPotNum = pot;
      a.player.mRoleSavingPot.lTodayAddNum = pot / 2;
      a.player.mRoleItemPackage.drDatas[2] = RoleItemBase{};
      a.player.mRoleItemPackage.drDatas[2].iItemType = 2;
      a.player.mRoleItemPackage.drDatas[2].lItemCount = diamonds;
    }));
  }
};

TEST_F(SavingPotServerTest, PayoutTakesTheFeeAndEmptiesThePot) {
  const Who p = Login("999POTFEE", 1);
  Give(p, 7000, 60);
  // The gold a new account starts with isn't fixed here, so the payout is checked as a difference.
  const std::int64_t gold = Count(PlayerOf(p), 1);
  // A stale amount is refused and changes nothing.
  EXPECT_EQ(Http(p, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 6999}}).errorCode, NetErrorCode::ParError);
  const Got got = Http(p, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 7000}});
  ASSERT_EQ(got.errorCode, 0u);
  // Only lPotNum drops to 0; today's 3500 outlives the payout.
  EXPECT_EQ(got.data, json::parse(R"({"GetNum":7000,"RoleSavingPot":{"lPotNum":0,"lTodayAddNum":3500}})"));
  EXPECT_EQ(Count(PlayerOf(p), 1), gold + 7000);
  // 60 diamonds less the fee of 50.
  EXPECT_EQ(Count(PlayerOf(p), 2), 10);
  // The empty pot cannot be paid again.
  EXPECT_EQ(Http(p, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 0}}).errorCode, NetErrorCode::ParError);
}

TEST_F(SavingPotServerTest, ShortFeeIsRefusedAndSyncTellsTheTruth) {
  const Who p = Login("999POTSHORT", 1);
  // One diamond below level 1's fee of 50.
  Give(p, 7000, 49);
  EXPECT_EQ(Http(p, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 7000}}).errorCode,
            NetErrorCode::DiamondNotEnough);
  const Got sync = Http(p, EActionID::RoleSavingPotDeal_Sync, json::object());
  ASSERT_EQ(sync.errorCode, 0u);
  EXPECT_EQ(sync.data["RoleSavingPot"], json::parse(R"({"lPotNum":7000,"lTodayAddNum":3500})"));
  // JSON object keys are strings, so item type 2 is looked up as "2".
  EXPECT_EQ(sync.data["RoleItemPackage"]["drDatas"]["2"]["lItemCount"], 49);
  // Level 2 has no fee.
  EXPECT_TRUE(mServer->Web().SetVIP(p.device, 2, 0));
  // The same pot and the same 49 diamonds now pass, so only the fee stood in the way.
  EXPECT_EQ(Http(p, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 7000}}).errorCode, 0u);
  EXPECT_EQ(Count(PlayerOf(p), 2), 49);
}

TEST_F(SavingPotServerTest, TheRoomSocketAnswersAsHttpDoes) {
  const Who seated = Login("999POTSEATED", 1);
  // A payout empties the pot, so comparing the channels takes two accounts with equal balances.
  const Who lobby = Login("999POTLOBBY", 1);
  Give(seated, 500, 100);
  Give(lobby, 500, 100);
  auto room = Sit(seated);
  ASSERT_TRUE(room);
  const Got byRoom = Room(*room, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 500}});
  const Got byHttp = Http(lobby, EActionID::RoleSavingPotDeal_GetReward, {{"GetNum", 500}});
  EXPECT_EQ(byRoom.errorCode, 0u);
  EXPECT_EQ(byRoom.data, byHttp.data);
  EXPECT_EQ(Room(*room, EActionID::RoleSavingPotDeal_Sync, json::object()).data["RoleSavingPot"]["lPotNum"], 0);
  // Read from the account while the player still sits at the table: 100 less the fee of 50.
  EXPECT_EQ(Count(PlayerOf(seated), 2), 50);
}

}  // namespace
}  // namespace testservertest
