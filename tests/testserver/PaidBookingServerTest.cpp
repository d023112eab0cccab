// What the test server keeps of a purchase and of a cannon unlock, from the shipped tables as
// the client reads them: a collected order sets or raises the classic cannon level and books
// the payment (pay counters, VIP experience and level) as the client does, and a fresh login
// hands the same values back; the classic unlock (1101) over the room socket moves to the next
// cannon-level row, takes its cost and names its rewards.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "net/web/NetErrorCode.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerData.h"
#include "player/PlayerDataJson.h"
#include "tables/TableParser.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_RoughGiftConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "testserver/SeatedPlayerKit.h"

namespace testservertest {
namespace {

// Loads (or, with no source, empties) the tables the server's booking reads.
void LoadBookingTables() {
  ZR_PayBaseConfigManager::Instance().LoadTable();
  ZR_ChargeGiftConfigManager::Instance().LoadTable();
  ZR_EasyUpGiftConfigManager::Instance().LoadTable();
  ZR_ColorGiftConfigManager::Instance().LoadTable();
  ZR_ColorGiftConfigManager_A::Instance().LoadTable();
  ZR_RoughGiftConfigManager::Instance().LoadTable();
  ZR_GemStoneGiftConfigManager::Instance().LoadTable();
  ZR_MagicHuntGiftConfigManager::Instance().LoadTable();
  ZR_MonthCardConfigManager::Instance().LoadTable();
  ZR_VIPLevelConfigManager::Instance().LoadTable();
  ZR_ConstantConfigManager::Instance().LoadTable();
  ZR_CannonLevelConfigManager::Instance().LoadTable();
}

class PaidBookingServerTest : public SeatedServerTest {
 protected:
  void SetUp() override {
    SeatedServerTest::SetUp();
    // The built-in tables the build compiled from assets/tables, as the client loads them.
    TableParser::SetSource([](const std::string& name) -> std::optional<std::string> {
      std::ifstream in(std::string(FISH_BINARY_DIR) + "/builtin/tables/" + name + ".bytes", std::ios::binary);
      if (!in) return std::nullopt;
      std::stringstream s;
      s << in.rdbuf();
      return s.str();
    });
    LoadBookingTables();
    StartServer();
  }
  void TearDown() override {
    TableParser::SetSource({});
    LoadBookingTables();
    SeatedServerTest::TearDown();
  }
  // Orders the goods, has the provider mark them paid, and collects them.
  void Buy(const SeatedPlayer& p, int payType, int shopID) {
    ActionAnswer order =
        HttpAction(p, EActionID::CashOrder, {{"PayType", payType}, {"ShopID", shopID}, {"ThirdPayType", 1}});
    ASSERT_EQ(order.errorCode, 0u) << payType << "/" << shopID;
    const std::string token = order.data.value("CheckToken", "");
    ASSERT_TRUE(mServer->Web().MarkOrderPaid(token));
    ActionAnswer check = HttpAction(p, EActionID::CheckCashOrder, {{"CheckToken", token}});
    ASSERT_EQ(check.errorCode, 0u);
    ActionAnswer reward =
        HttpAction(p, EActionID::GetCashOrderReward, {{"OrderInfo", check.data.value("OrderInfo", "")}});
    ASSERT_EQ(reward.errorCode, 0u) << reward.data.dump();
  }
  // The account as a fresh login of the device reports it.
  PlayerData FreshLogin(const std::string& device) {
    Reply r = Call(Port(), 4, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    EXPECT_EQ(r.errorCode, 0u);
    auto login = WebParse<WebResponse_LoginData>(r.data.dump());
    EXPECT_TRUE(login);
    std::optional<PlayerData> player = login ? PlayerDataJson::Read<PlayerData>(login->PlayerData) : std::nullopt;
    EXPECT_TRUE(player);
    return player.value_or(PlayerData{});
  }
};

// The shipped VIP rows (0, 100, 1000, 5000 experience) and MoneyToVIPExp 100: a payment's
// price in hundredths is its experience, spent level by level up to the last row.
TEST_F(PaidBookingServerTest, AnOrderBooksTheCannonLevelAndThePaymentAsTheClientDoesAndALoginReportsThem) {
  const struct {
    const char* device;
    int payType;
    int shopID;
    std::int32_t classic;  // the level before
    std::int32_t classicAfter;
    std::int32_t bigOnce;
    std::int32_t vipLevel;
    std::int64_t vipExp;
  } cases[] = {
      // Easy upgrade: exactly its CannonLv (8), also downwards from a higher level.
      {"999PAIDEASYUP", 5, 1, 3, 8, 300000, 3, 300000 - 0 - 100 - 1000},
      {"999PAIDEASYDOWN", 5, 1, 9, 8, 300000, 3, 300000 - 0 - 100 - 1000},
      // Charge pack 1: at least its OpenCannonLv (5), never lowered.
      {"999PAIDCHARGE", 4, 1, 2, 5, 200000, 3, 200000 - 0 - 100 - 1000},
      {"999PAIDCHARGEHIGH", 4, 1, 7, 7, 200000, 3, 200000 - 0 - 100 - 1000},
      // A box gift: its pay row's 99,900.
      {"999PAIDBOXGIFT", 7, 1, 1, 1, 99900, 3, 99900 - 0 - 100 - 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    const SeatedPlayer p = Login(c.device);
    ASSERT_TRUE(mServer->Web().EditAccount(
        c.device, [&](testserver::WebApi::Account& a) { a.player.mRoleClassicCannonLevel.iLevel = c.classic; }));
    Buy(p, c.payType, c.shopID);
    for (const PlayerData& player : {PlayerOf(p), FreshLogin(c.device)}) {
      EXPECT_EQ(player.mRoleClassicCannonLevel.iLevel, c.classicAfter);
      EXPECT_EQ(player.mTaskData.iExchargeTimes, 1);
      EXPECT_EQ(player.mTaskData.iDayExchargeTimes, 1);
      EXPECT_EQ(player.mTaskData.iPayBigOnce, c.bigOnce);
      EXPECT_EQ(player.mTaskData.iDayPayBigOnce, c.bigOnce);
      EXPECT_EQ(player.mRoleVIPData.iLevel, c.vipLevel);
      EXPECT_EQ(player.mRoleVIPData.lEXP, c.vipExp);
    }
  }
}

TEST_F(PaidBookingServerTest, TwoPaymentsCountTwiceAndKeepTheBiggerPrice) {
  const SeatedPlayer p = Login("999PAIDTWICE");
  Buy(p, 7, 2);  // 499,900
  Buy(p, 8, 1);  // 99,900
  const PlayerData player = FreshLogin("999PAIDTWICE");
  EXPECT_EQ(player.mTaskData.iExchargeTimes, 2);
  EXPECT_EQ(player.mTaskData.iPayBigOnce, 499900);
  EXPECT_EQ(player.mRoleVIPData.iLevel, 3);
  EXPECT_EQ(player.mRoleVIPData.lEXP, 499900 + 99900 - 1100);
  EXPECT_EQ(player.mRoleColorBoxGift.iBuyedIDs, std::vector<std::int32_t>{2});
  EXPECT_EQ(player.mRoleRoughBoxGift.iBuyedIDs, std::vector<std::int32_t>{1});
}

// Shipped cannon-level rows: level 2 costs 10 diamonds and gives 200 gold, level 3 costs 15
// and gives 300.
TEST_F(PaidBookingServerTest, TheClassicUnlockOverTheRoomSocketMovesOneLevelTakesItsCostAndNamesItsRewards) {
  const SeatedPlayer p = Login("999CLASSICUP");
  ASSERT_TRUE(mServer->Web().EditAccount(p.device, [](testserver::WebApi::Account& a) {
    a.player.mRoleClassicCannonLevel.iLevel = 2;
    a.player.mRoleItemPackage.drDatas[2] = RoleItemBase(2, 20, 0);
  }));
  const std::int64_t gold = Owned(p, 1);
  auto room = Sit(p);
  ASSERT_TRUE(room);
  ActionAnswer up = RoomAction(*room, static_cast<int>(EActionID::UpgradeClassic), nlohmann::json::object());
  ASSERT_EQ(up.errorCode, 0u) << up.data.dump();
  auto reply = WebParse<WebResponse_UpgradeClassicData>(up.data.dump());
  ASSERT_TRUE(reply) << up.data.dump();
  EXPECT_EQ(reply->CannonLv, 3);
  ASSERT_EQ(reply->Rewards.size(), 1u);
  EXPECT_EQ(reply->Rewards[0].ItemType, 1);
  EXPECT_EQ(reply->Rewards[0].ItemNum, 300);
  EXPECT_EQ(PlayerOf(p).mRoleClassicCannonLevel.iLevel, 3);
  EXPECT_EQ(Owned(p, 2), 5);
  EXPECT_EQ(Owned(p, 1), gold + 300);

  // Level 4 costs 20 diamonds: with 5 left the unlock changes nothing, by either road.
  ActionAnswer short_ = RoomAction(*room, static_cast<int>(EActionID::UpgradeClassic), nlohmann::json::object());
  EXPECT_EQ(short_.errorCode, NetErrorCode::DiamondNotEnough);
  EXPECT_EQ(HttpAction(p, EActionID::UpgradeClassic, nlohmann::json::object()).errorCode,
            NetErrorCode::DiamondNotEnough);
  EXPECT_EQ(PlayerOf(p).mRoleClassicCannonLevel.iLevel, 3);
  EXPECT_EQ(Owned(p, 2), 5);
  // With the cost held, the lobby's unlock (HTTP) moves on as well.
  ASSERT_TRUE(mServer->Web().EditAccount(
      p.device, [](testserver::WebApi::Account& a) { a.player.mRoleItemPackage.drDatas[2] = RoleItemBase(2, 20, 0); }));
  ActionAnswer http = HttpAction(p, EActionID::UpgradeClassic, nlohmann::json::object());
  ASSERT_EQ(http.errorCode, 0u);
  EXPECT_EQ(http.data.value("CannonLv", 0), 4);
  EXPECT_EQ(Owned(p, 2), 0);
}

// The last row of the cannon-level table has no next: ParError, nothing taken.
TEST_F(PaidBookingServerTest, TheClassicUnlockPastTheLastRowIsRefused) {
  const SeatedPlayer p = Login("999CLASSICTOP");
  const auto* rows = ZR_CannonLevelConfigManager::Instance().GetAllItem();
  ASSERT_TRUE(rows && !rows->empty());
  const std::int32_t top = rows->back().CannonLv;
  ASSERT_TRUE(mServer->Web().EditAccount(p.device, [&](testserver::WebApi::Account& a) {
    a.player.mRoleClassicCannonLevel.iLevel = top;
    a.player.mRoleItemPackage.drDatas[2] = RoleItemBase(2, 1000, 0);
  }));
  EXPECT_EQ(HttpAction(p, EActionID::UpgradeClassic, nlohmann::json::object()).errorCode, NetErrorCode::ParError);
  EXPECT_EQ(PlayerOf(p).mRoleClassicCannonLevel.iLevel, top);
  EXPECT_EQ(Owned(p, 2), 1000);
}

}  // namespace
}  // namespace testservertest
