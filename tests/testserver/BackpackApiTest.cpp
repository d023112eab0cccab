// The cannon skins of the web API: a new account owns the content's start cannons, and the
// equip (1007) answers over HTTP and as common logic the same way: an owned skin, or type 0,
// is put on; one not owned, or run out, is an error code and changes nothing.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/web/EActionID.h"
#include "net/web/NetErrorCode.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using nlohmann::json;

constexpr int kEquip = static_cast<int>(EActionID::CannonTypeDeal);

class BackpackApiTest : public ServedTree {
 protected:
  // The base SetUp and Serve come first because Port() needs a running server. The login is sent
  // without a token, and its reply supplies the token and user ID for the later calls.
  void SetUp() override {
    ServedTree::SetUp();
    Serve();
    Reply r =
        Call(Port(), 4, {{"Account", "999BACKPACK"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
    // A failed login stops here, before the fields below are read from a reply that may lack them.
    ASSERT_EQ(r.errorCode, 0u) << r.data.dump();
    mToken = r.data["Token"];
    mUserID = r.data["PlayerData"]["mUserID"];
    mLogin = r.data["PlayerData"];
  }
  // Reads the server's own record instead of a reply, so a refused equip that still changed the
  // skin would show. A missing account gives -1, which matches no expected type.
  std::int32_t Using() {
    auto account = mServer->Web().FindAccount("999BACKPACK");
    return account ? account->player.mRoleCannonPackage.iUsingType : -1;
  }
  std::string mToken;
  std::uint32_t mUserID = 0;
  json mLogin;
};

TEST_F(BackpackApiTest, ANewAccountOwnsTheStartCannonsOfTheContent) {
  const json& cannons = mLogin["mRoleCannonPackage"];
  EXPECT_EQ(cannons["iUsingType"], 0);
  // The skins are keyed by type, and JSON object keys are text, hence "401" and not 401.
  ASSERT_TRUE(cannons["drDatas"].is_object()) << cannons.dump();
  EXPECT_TRUE(cannons["drDatas"].contains("1")) << cannons.dump();
  EXPECT_TRUE(cannons["drDatas"].contains("401")) << cannons.dump();
  EXPECT_FALSE(cannons["drDatas"].contains("101")) << cannons.dump();
}

TEST_F(BackpackApiTest, TheEquipOverHttpAndAsCommonLogic) {
  struct Case {
    bool http;
    int type;
    std::uint32_t error;
    int usingAfter;
  };
  // The order matters, since the cases share one account and each starts from the skin the last
  // one left: 101 is refused while 1 is on, so 1 stays; 301 is refused after 401, so 401 stays.
  const Case cases[] = {
      {true, 1, 0, 1},      {true, 101, NetErrorCode::SaveCannonPackageError, 1},
      {false, 401, 0, 401}, {false, 301, NetErrorCode::SaveCannonPackageError, 401},
      {true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.http ? " http" : " common"));
    if (c.http) {
      Reply r = Call(Port(), kEquip, {{"CannonType", c.type}}, mToken);
      EXPECT_EQ(r.status, 200);
      EXPECT_EQ(r.errorCode, c.error);
      if (c.error == 0) {
        EXPECT_EQ(r.data["CannonType"], c.type) << r.data.dump();
      }
    } else {
      // This way in takes the user ID in place of a token, and carries JSON as text both ways, so
      // the answer is parsed before comparing.
      auto answer = mServer->Web().CommonLogic(mUserID, kEquip, json{{"CannonType", c.type}}.dump(), 0);
      EXPECT_EQ(answer.errorCode, c.error);
      if (c.error == 0) {
        EXPECT_EQ(json::parse(answer.data)["CannonType"], c.type) << answer.data;
      }
    }
    EXPECT_EQ(Using(), c.usingAfter);
  }
}

TEST_F(BackpackApiTest, ASkinThatRanOutAndABadRequestAreRefused) {
  // The entry for 401 stays in the map and only its time changes, so the refusal below comes from
  // expiry, not from a missing skin.
  mServer->Web().EditAccount("999BACKPACK", [](testserver::WebApi::Account& a) {
    a.player.mRoleCannonPackage.drDatas[401].lValidTime = 1000;  // long gone
  });
  EXPECT_EQ(Call(Port(), kEquip, {{"CannonType", 401}}, mToken).errorCode,
            NetErrorCode::SaveCannonPackageError);
  EXPECT_EQ(Call(Port(), kEquip, {{"CannonType", "x"}}, mToken).errorCode, NetErrorCode::ParError);
  // The body is valid here, leaving the unknown user ID as the cause of the error.
  EXPECT_EQ(mServer->Web().CommonLogic(mUserID + 999, kEquip, R"({"CannonType":1})", 0).errorCode,
            NetErrorCode::AccountNotExists);
  // Still the type the account began with, after all three refusals.
  EXPECT_EQ(Using(), 0);
}

}  // namespace
}  // namespace testservertest
