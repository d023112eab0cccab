// The task actions of the test server, by HTTP and through the room's common-logic entry:
// novice claims of the current stage once each, the ground-guide step, redeem codes once per
// account, and the charge gift and novice-task gift orders' bookkeeping.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/web/EActionID.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebAccountActions.h"
#include "tables/TableParser.h"
#include "tables/ZR_TaskConfig.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using nlohmann::json;
using testserver::TestServer;

// Sends the same player actions to a running TestServer by two roads and checks both the answer
// and the stored account. The fixture encodes a small task table and hands it to the table manager
// before the server starts. Login then gets the token that Http sends along, while Room calls the
// server object directly and names the player by user ID. Both roads return the same Reply, so one
// set of checks fits either, and Record reads the result from the server's own accounts. The
// cash-order case needs no login and works on a bare PlayerData.
struct Player {
  std::string device;
  std::string token;
  std::uint32_t userID = 0;
};

class TasksApiTest : public ServedTree {
 protected:
  void SetUp() override {
    ServedTree::SetUp();
    std::vector<ZR_TaskConfig> rows;
    // Stage equals the task ID, so task 2 can only follow task 1. The first reward grows with the
    // ID, 1000 then 2000, which lets a reply show which row it was paid from.
    for (int id : {1, 2}) {
      ZR_TaskConfig row;
      row.TaskID = id;
      row.TaskType = ZR_TaskConfigManager::TASKTYPE_NOVICE;
      row.TaskConditionType = 12;
      row.TaskConditionValue = 10;
      row.Stage = id;
      row.Reward1ItemType = 1;
      row.Reward1ItemNum = 1000 * id;
      row.Reward2ItemType = 3;
      row.Reward2ItemNum = 5;
      row.Reward2BindFlag = 1;
      rows.push_back(row);
    }
    ZR_TaskConfig day;
    day.TaskID = 3;
    day.TaskType = 1;
    rows.push_back(day);
    const std::string table = ZR_TaskConfig::Schema().EncodeTable(rows);
    // The lambda keeps its own copy of the encoded table, so it outlives SetUp. Any other table
    // name is answered with nullopt.
    TableParser::SetSource([table](const std::string& name) -> std::optional<std::string> {
      if (name == ZR_TaskConfigManager::TABLE_NAME) return table;
      return std::nullopt;
    });
    // The source has to be in place before this call, as the rows are loaded through it.
    ZR_TaskConfigManager::Instance().LoadTable();
    mServer = std::make_unique<TestServer>();
    TestServer::Options options;
    options.port = 0;
    options.resources = Tree();
    options.web.redeemCodes["FREEGEMS"] = {RewardItemBase(2, 30, false)};
    std::string error;
    ASSERT_TRUE(mServer->Start(options, error)) << error;
    mServer->RunInBackground();
  }
  void TearDown() override {
    // The server stops first, while the table source still stands. Clearing the source afterwards
    // keeps later suites from reading this table.
    ServedTree::TearDown();
    TableParser::SetSource(nullptr);
  }
  Player Login(const std::string& device) {
    Reply r = Call(Port(), 4, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    EXPECT_EQ(r.errorCode, 0u);
    Player p;
    p.device = device;
    auto login = WebParse<WebResponse_LoginData>(r.data.dump());
    if (login) p.token = login->Token;
    // The token comes from the reply but the user ID from the server's store, so the account must
    // exist by the time the login action returns.
    p.userID = mServer->Web().FindAccount(device)->player.mUserID;
    return p;
  }
  Reply Http(const Player& p, EActionID action, const json& data) {
    return Call(Port(), static_cast<int>(action), data, p.token);
  }
  // Through the room server's entry for a seated player.
  Reply Room(const Player& p, EActionID action, const json& data) {
    // No token is passed here; the user ID alone names the player. Status 200 is filled in by hand
    // because no HTTP takes place, and empty data leaves a null record, as Call does for a reply
    // without Data.
    auto answer = mServer->Web().CommonLogic(p.userID, static_cast<std::int32_t>(action), data.dump(), 0);
    Reply r;
    r.status = 200;
    r.errorCode = answer.errorCode;
    if (!answer.data.empty()) r.data = json::parse(answer.data);
    return r;
  }
  // Returns a snapshot by value, so call it again after each action to see the change.
  PlayerData Record(const Player& p) { return mServer->Web().FindAccount(p.device)->player; }
};

TEST_F(TasksApiTest, NoviceClaimsFollowTheStagesOnceEach) {
  const Player p = Login("999NOVICEAPI");
  // Both rounds share one account: HTTP claims task 1, then the room entry claims task 2. The
  // second claim passes only if the stage reached over HTTP also counts for the room.
  for (bool room : {false, true}) {
    SCOPED_TRACE(room);
    // The inner braces make a JSON array, so id 1 is sent as a TaskID list holding 1.
    auto send = [&](int id) { return room ? Room(p, EActionID::RoleTask_GetReward, {{"TaskID", {id}}})
                                          : Http(p, EActionID::RoleTask_GetReward, {{"TaskID", {id}}}); };
    const int first = room ? 2 : 1;
    // Only the first round has a later novice task to try too early; in the second, first + 1
    // would be task 3. The refusal must not use up task 2, which is claimed next round.
    if (!room) {
      EXPECT_EQ(send(first + 1).errorCode, NetErrorCode::ParError);  // not its stage yet
    }
    Reply r = send(first);
    ASSERT_EQ(r.errorCode, 0u);
    EXPECT_EQ(r.data["TaskID"], json::array({first}));
    EXPECT_EQ(r.data["Rewards"].size(), 2u);
    EXPECT_EQ(r.data["Rewards"][0]["ItemNum"], 1000 * first);
    EXPECT_EQ(r.data["Rewards"][1]["BindFlag"], true);
    EXPECT_EQ(send(first).errorCode, NetErrorCode::RewardAlreadyClaimed);
  }
  const PlayerData d = Record(p);
  EXPECT_EQ(d.mTaskData.NoviceGettedIDs, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(d.mTaskData.NoviceStage, 10000);  // task 3 is no novice row: the chain ended
  // Two claims of 5 bound pieces each, one by either road, make 10.
  EXPECT_EQ(d.mRoleItemPackage.drDatas.at(3).lBindCount, 10);
  // A task id that is no novice row is left to the rules of the other tasks: here none, so
  // it is answered like any action without rules (no reply record) and changes nothing.
  EXPECT_TRUE(Http(p, EActionID::RoleTask_GetReward, {{"TaskID", {3}}}).data.is_null());
  EXPECT_EQ(Record(p).mTaskData.NoviceGettedIDs, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(TasksApiTest, TheGroundGuideStepIsStoredByBothRoads) {
  const Player p = Login("999GUIDEAPI");
  EXPECT_EQ(Record(p).mRoleBaseData.iGroundGuideStep, 1);  // new accounts start past it by default
  // Zero goes first because the account already stands at 1; each of the two writes then makes a
  // visible change.
  ASSERT_EQ(Http(p, EActionID::SetGroundGuideStep, {{"GroundGuideStep", 0}}).errorCode, 0u);
  EXPECT_EQ(Record(p).mRoleBaseData.iGroundGuideStep, 0);
  Reply r = Room(p, EActionID::SetGroundGuideStep, {{"GroundGuideStep", 1}});
  ASSERT_EQ(r.errorCode, 0u);
  EXPECT_EQ(r.data["GroundGuideStep"], 1);
  EXPECT_EQ(Record(p).mRoleBaseData.iGroundGuideStep, 1);
}

TEST_F(TasksApiTest, ANewAccountCanStartAtStepZero) {
  // The fixture's server already runs with the default step, so it is replaced before the first
  // login creates the account.
  mServer.reset();
  mServer = std::make_unique<TestServer>();
  TestServer::Options options;
  options.port = 0;
  options.resources = Tree();
  options.web.newAccountGroundGuideStep = 0;
  std::string error;
  ASSERT_TRUE(mServer->Start(options, error)) << error;
  mServer->RunInBackground();
  const Player p = Login("999GUIDEZERO");
  EXPECT_EQ(Record(p).mRoleBaseData.iGroundGuideStep, 0);
}

TEST_F(TasksApiTest, RedeemCodesPayOncePerAccountByEitherRoad) {
  const Player a = Login("999REDEEMA");
  const Player b = Login("999REDEEMB");
  // The index operator works on the snapshot, so reading an item the account lacks neither throws
  // nor touches the stored record.
  const std::int64_t before = Record(a).mRoleItemPackage.drDatas[2].lItemCount;
  Reply r = Http(a, EActionID::GetRedeemCodeReward, {{"Code", "FREEGEMS"}});
  ASSERT_EQ(r.errorCode, 0u);
  EXPECT_EQ(r.data["rewards"][0]["ItemType"], 2);
  EXPECT_EQ(r.data["rewards"][0]["ItemNum"], 30);
  EXPECT_EQ(Http(a, EActionID::GetRedeemCodeReward, {{"Code", "FREEGEMS"}}).errorCode, NetErrorCode::RewardAlreadyClaimed);
  EXPECT_EQ(Room(a, EActionID::GetRedeemCodeReward, {{"Code", "FREEGEMS"}}).errorCode, NetErrorCode::RewardAlreadyClaimed);
  // Codes match by exact case, and a failed try leaves the account free to redeem the right one.
  EXPECT_EQ(Room(b, EActionID::GetRedeemCodeReward, {{"Code", "freegems"}}).errorCode, NetErrorCode::Fail);
  ASSERT_EQ(Room(b, EActionID::GetRedeemCodeReward, {{"Code", "FREEGEMS"}}).errorCode, 0u);
  // Three tries by this account paid once: 30, not 90.
  EXPECT_EQ(Record(a).mRoleItemPackage.drDatas[2].lItemCount, before + 30);
  EXPECT_EQ(mServer->Web().FindAccount(b.device)->redeemedCodes, std::set<std::string>{"FREEGEMS"});
}

TEST_F(TasksApiTest, CollectedOrdersBookTheChargeGiftChainAndTheNoviceGift) {
  PlayerData player;
  testserver::WebApi::BookCashOrderKind(player, 1, 2, 0);  // any order: the chain is at least 1
  EXPECT_EQ(player.mRoleChargeGift.iBuyedID, 1);
  // Kind 4 moves the chain to its own number, 3, where kind 1 with number 2 only raised it to the
  // minimum.
  testserver::WebApi::BookCashOrderKind(player, 4, 3, 0);
  EXPECT_EQ(player.mRoleChargeGift.iBuyedID, 3);
  EXPECT_NE(player.mTaskData.NoviceStage, 10000);
  // Kind 12 ends the novice chain with the same 10000 that claiming the last stage leaves, and its
  // number 1 does not pull iBuyedID back from 3.
  testserver::WebApi::BookCashOrderKind(player, 12, 1, 0);
  EXPECT_EQ(player.mTaskData.NoviceStage, 10000);
  EXPECT_EQ(player.mRoleChargeGift.iBuyedID, 3);
}

}  // namespace
}  // namespace testservertest
