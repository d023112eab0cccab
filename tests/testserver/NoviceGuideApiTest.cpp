// The test server's novice settings: a new account with the tutorial still ahead, and the
// tutorial's end (1018) setting the flag and the gold and returning the whole record.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/web/NetErrorCode.h"
#include "player/PlayerDataGLOBAL.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using nlohmann::json;
using testserver::TestServer;

constexpr int kLogin = 4, kNoviceGuideFinish = 1018;

class NoviceGuideApiTest : public ServedTree {
 protected:
  void Start(bool noviceGuide) {
    mServer = std::make_unique<TestServer>();
    TestServer::Options options;
    options.port = 0;
    options.resources = Tree();
    options.web.noviceGuide = noviceGuide;
    std::string error;
    ASSERT_TRUE(mServer->Start(options, error)) << error;
    mServer->RunInBackground();
  }
  Reply Login(const std::string& device) {
    return Call(Port(), kLogin, {{"Account", device}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
  }
  static std::uint64_t Flag(const Reply& login) {
    return login.data["PlayerData"]["mRoleBaseData"]["ulStateFlag"].get<std::uint64_t>();
  }
};

TEST_F(NoviceGuideApiTest, NewAccountsStartPastTheTutorialUnlessTheSettingSaysOtherwise) {
  Start(false);
  Reply done = Login("999DONE");
  ASSERT_EQ(done.errorCode, 0u);
  EXPECT_TRUE(PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(Flag(done)));
  mServer.reset();
  Start(true);
  Reply fresh = Login("999FRESH");
  ASSERT_EQ(fresh.errorCode, 0u);
  EXPECT_FALSE(PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(Flag(fresh)));
}

TEST_F(NoviceGuideApiTest, TheEndSetsTheFlagAndTheGoldAndReturnsTheRecord) {
  Start(true);
  Reply login = Login("999NOVICE");
  const std::string token = login.data.value("Token", std::string());
  ASSERT_FALSE(token.empty());

  Reply end = Call(Port(), kNoviceGuideFinish, {{"GoldNum", 11234}}, token);
  ASSERT_EQ(end.errorCode, 0u);
  const json& record = end.data["PlayerData"];
  ASSERT_TRUE(record.is_object()) << end.data.dump();
  EXPECT_TRUE(PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(record["mRoleBaseData"]["ulStateFlag"].get<std::uint64_t>()));
  std::int64_t gold = -1;
  for (const json& item : record["mRoleItemPackage"]["drDatas"])
    if (item.value("iItemType", 0) == 1) gold = item.value("lItemCount", std::int64_t{-1});
  EXPECT_EQ(gold, 11234);
  // The account keeps it: the next login is past the tutorial.
  Reply again = Login("999NOVICE");
  EXPECT_TRUE(PlayerDataGLOBAL::PSF_IsFinishNoviceGuide(Flag(again)));

  // A negative amount, and a call without a login, are refused.
  const std::string token2 = again.data.value("Token", std::string());
  Reply negative = Call(Port(), kNoviceGuideFinish, {{"GoldNum", -5}}, token2);
  EXPECT_EQ(negative.status, 200);
  EXPECT_EQ(negative.errorCode, NetErrorCode::ParError);
  EXPECT_EQ(Call(Port(), kNoviceGuideFinish, {{"GoldNum", 5}}).status, 401);
}

}  // namespace
}  // namespace testservertest
