// The VIP day and level rewards of the test server: the VIP table row's rewards, the day
// stamp and the claimed levels kept per account, by HTTP and over a seated player's room
// socket (common logic) alike.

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

// Puts three VIP rows behind the table parser before the server starts. Http and Room send the
// same one-field body by two roads, so their answers can be compared directly.
class VIPRewardsServerTest : public SeatedServerTest {
 protected:
  void SetUp() override {
    SeatedServerTest::SetUp();
    ZR_VIPLevelConfig one{.VIPLv = 1, .OpenNeedExp = 100};
    // Each row has its own amounts (10 and 2000 here, 20 and 3000 for level 2), so an answer shows
    // which row it was paid from.
    one.OpenReward1ItemType = 2;
    one.OpenReward1ItemNum = 10;
    one.DayReward1ItemType = 1;
    one.DayReward1ItemNum = 2000;
    ZR_VIPLevelConfig two{.VIPLv = 2, .OpenNeedExp = 200};
    two.OpenReward1ItemType = 2;
    two.OpenReward1ItemNum = 20;
    // The second slot is the bound one: its flag of 1 must come back as BindFlag true, while the
    // untouched flag of the first slot comes back false.
    two.OpenReward2ItemType = 11;
    two.OpenReward2ItemNum = 1;
    two.OpenReward2BindFlag = 1;
    two.DayReward1ItemType = 1;
    two.DayReward1ItemNum = 3000;
    const std::string table =
        ZR_VIPLevelConfig::Schema().EncodeTable({ZR_VIPLevelConfig{.VIPLv = 0, .OpenNeedExp = 10}, one, two});
    // The lambda holds its own copy of the table because the parser keeps it after SetUp returns.
    TableParser::SetSource([table](const std::string& name) -> std::optional<std::string> {
      if (name == ZR_VIPLevelConfigManager::TABLE_NAME) return table;
      return std::nullopt;
    });
    ZR_VIPLevelConfigManager::Instance().LoadTable();

    StartServer();
  }
  void TearDown() override {
    SeatedServerTest::TearDown();
    // Manager and source are static state that outlives the fixture, so both are replaced here, or
    // later tests in the process would still read these three rows.
    ZR_VIPLevelConfigManager::Install<ZR_VIPLevelConfigManager>();
    TableParser::SetSource(nullptr);
  }

  Who Login(const std::string& device, int vipLevel) {
    Who p = SeatedServerTest::Login(device);
    // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(mServer->Web().SetVIP(device, vipLevel, 5));
    return p;
  }
  Got Http(const Who& p, EActionID action, int level) { return HttpAction(p, action, {{"VIPLevel", level}}); }
  Got Room(roomtest::Peer& room, EActionID action, int level) {
    return RoomAction(room, action, {{"VIPLevel", level}});
  }
  // The device must have logged in before, because the account found is dereferenced at once.
  RoleVIPData VIPOf(const Who& p) { return mServer->Web().FindAccount(p.device)->player.mRoleVIPData; }

};

TEST_F(VIPRewardsServerTest, DayRewardOncePerServerDayByHttp) {
  const Who p = Login("999VIPDAY", 2);
  // This refusal must not use up the day: the claim for level 2 right after it still has to
  // succeed.
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetDayReward, 1).errorCode,
            NetErrorCode::ParError);  // not the own level
  const Got first = Http(p, EActionID::VIPDeal_GetDayReward, 2);
  ASSERT_EQ(first.errorCode, 0u);
  EXPECT_EQ(first.data,
            json::parse(R"({"VIPLevel":2,"rewards":[{"ItemType":1,"ItemNum":3000,"BindFlag":false}]})"));
  EXPECT_EQ(VIPOf(p).lDayRewardGettedTime, mNow.load());
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetDayReward, 2).errorCode, NetErrorCode::RewardAlreadyClaimed);
  constexpr std::int64_t DAY = 86400000;
  // Division drops the part of the day already gone: 100,000,000 gives 86,400,000 for the day's
  // start, plus one day 172,800,000. The claim thus reopens at the first millisecond of the new
  // day, not 24 hours after the last one.
  mNow = mNow / DAY * DAY + DAY;  // the next day
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetDayReward, 2).errorCode, 0u);
}

TEST_F(VIPRewardsServerTest, LevelRewardsOnceEachUpToTheOwnLevel) {
  const Who p = Login("999VIPLEVEL", 2);
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetLevelReward, 3).errorCode, NetErrorCode::ParError);
  const Got two = Http(p, EActionID::VIPDeal_GetLevelReward, 2);
  ASSERT_EQ(two.errorCode, 0u);
  EXPECT_EQ(two.data, json::parse(R"({"VIPLevel":2,"rewards":[{"ItemType":2,"ItemNum":20,"BindFlag":false},)"
                                  R"({"ItemType":11,"ItemNum":1,"BindFlag":true}]})"));
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetLevelReward, 2).errorCode, NetErrorCode::RewardAlreadyClaimed);
  // A lower level may be claimed after a higher one; the stored list keeps the order of claiming,
  // and refused requests add nothing to it.
  EXPECT_EQ(Http(p, EActionID::VIPDeal_GetLevelReward, 1).errorCode, 0u);
  EXPECT_EQ(VIPOf(p).iLevelRewardGettedLevels, (std::vector<std::int32_t>{2, 1}));
}

TEST_F(VIPRewardsServerTest, TheRoomSocketAnswersAsHttpDoes) {
  const Who seated = Login("999VIPSEATED", 2);
  // Two accounts of equal level are needed, as a second claim on one account would be refused
  // whichever road it took.
  const Who lobby = Login("999VIPLOBBY", 2);
  auto room = Sit(seated);
  ASSERT_TRUE(room);
  for (EActionID action : {EActionID::VIPDeal_GetDayReward, EActionID::VIPDeal_GetLevelReward}) {
    SCOPED_TRACE(static_cast<int>(action));
    const Got byRoom = Room(*room, action, 2);
    const Got byHttp = Http(lobby, action, 2);
    EXPECT_EQ(byRoom.errorCode, 0u);
    EXPECT_EQ(byRoom.data, byHttp.data);
    EXPECT_EQ(Room(*room, action, 2).errorCode, NetErrorCode::RewardAlreadyClaimed);
  }
  EXPECT_EQ(VIPOf(seated).iLevelRewardGettedLevels, (std::vector<std::int32_t>{2}));
}

}  // namespace
}  // namespace testservertest
