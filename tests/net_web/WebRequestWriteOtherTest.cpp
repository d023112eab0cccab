// The request classes that other parts of the client define, written as JSON text: each one
// against the dump of its tree, and a chat message's golden envelope.

#include <string>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "net_web/WebWriteKit.h"
#include "social/FriendChatManager.h"
#include "support/EngineTest.h"
#include "tasks/FestivalActivityWndController.h"

namespace {

using FCM = FriendChatManager;

class WebRequestWriteOtherTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GLOBAL::MashineID = "999dev";
    GLOBAL::PACKAGECHANNEL = 7;
  }
};

TEST_F(WebRequestWriteOtherTest, WritesAChatMessagesGoldenEnvelope) {
  std::string out;
  ASSERT_TRUE(FCM::WebRequest_SendChat("hi <b>\"you\"</b>\n\xe4\xbd\xa0", 0, 4000000001u).WriteJson(out));
  EXPECT_EQ(out, R"({"ActionId":56,"Lang":"zh","ClientVersion":"12.0.0","MachineID":"999dev","Channel":7,)"
                 R"("Data":{"Content":"hi <b>\"you\"</b>\n)"
                 "\xe4\xbd\xa0"
                 R"(","SendType":0,"FriendID":4000000001}})");
  webwrite::ExpectRequestWritesItsDump<IWebRequest>(FCM::WebRequest_SendChat("x", 1, 2));
}

TEST_F(WebRequestWriteOtherTest, EveryRequestWritesWhatItsTreeDumps) {
  webwrite::ExpectRequestWritesItsDump<IWebRequest>(FCM::WebRequest_GetMyFriends());
  webwrite::ExpectRequestWritesItsDump<IWebRequest>(FCM::WebRequest_GetWorldChatSettings());
  webwrite::ExpectRequestWritesItsDump<IWebRequest>(FCM::WebRequest_GetSensitiveWords());
  webwrite::ExpectRequestWritesItsDump<IWebRequest>(
      FestivalActivityWndController::WebRequest_GetFestivalActivityData());

#define FISH_CHECK_DATA(D) webwrite::ExpectDataRecordWritesItsDump<FCM::D>(#D);
  FISH_CHECK_DATA(WebRequest_SearchFriendData)
  FISH_CHECK_DATA(WebRequest_DeleteFriendData)
  FISH_CHECK_DATA(WebRequest_AddFriendData)
  FISH_CHECK_DATA(WebRequest_ApprovalFriendData)
  FISH_CHECK_DATA(WebRequest_GetApplyFriendsRecordsData)
  FISH_CHECK_DATA(WebRequest_GiveFriendPropData)
  FISH_CHECK_DATA(WebRequest_SendWorldChatData)
  FISH_CHECK_DATA(WebRequest_GetWorldChatRecordsData)
  FISH_CHECK_DATA(WebRequest_SendChatData)
  FISH_CHECK_DATA(WebRequest_GetFriendChatRecordsData)
  FISH_CHECK_DATA(WebRequest_GetFriendLastChatIDData)
#undef FISH_CHECK_DATA
}

}  // namespace
