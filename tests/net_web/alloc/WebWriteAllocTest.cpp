// Writing a request again into the buffer of the last one allocates nothing. This program
// counts the main thread's operator new calls while a case asks it to.

#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebShopActions.h"
#include "social/FriendChatManager.h"
#include "support/EngineTest.h"

#include "AllocCount.h"

namespace {

class WebWriteAllocTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GLOBAL::MashineID = "999dev-a-device-id-longer-than-a-short-string";
    GLOBAL::PACKAGECHANNEL = 7;
  }
};

TEST_F(WebWriteAllocTest, CountsTheAllocationsItIsShown) {
  EXPECT_EQ(alloccount::During([] { ::operator delete(::operator new(100)); }), 1);
}

TEST_F(WebWriteAllocTest, ASecondWriteIntoTheSameBufferAllocatesNothing) {
  const WebRequest_GetRedPointInfo redPoint;
  const WebRequest_GetEmailList mailList(1);
  const WebRequest_GetBroadCastInfos broadcasts;
  const WebRequest_GetSystemBroadcast systemBroadcast;
  const FriendChatManager::WebRequest_GetApplyFriendsRecords applies(true);
  const FriendChatManager::WebRequest_GetWorldChatRecords world(123456);
  const WebRequest_DeleteEmail deleteMail(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  const WebRequest_GetActivitysData noData;
  const IWebRequest* requests[] = {&redPoint, &broadcasts, &systemBroadcast, &applies,
                                   &world,    &deleteMail, &mailList,        &noData};

  std::string out;
  for (const IWebRequest* request : requests) {
    ASSERT_TRUE(request->WriteJson(out));  // the first write may grow the buffer
    const std::string first = out;
    EXPECT_EQ(alloccount::During([&] { EXPECT_TRUE(request->WriteJson(out)); }), 0) << first;
    EXPECT_EQ(out, first);
  }
  // The Data record alone, and the room socket's text of a longer message.
  FriendChatManager::WebRequest_SendWorldChatData chat;
  chat.Content = std::string(200, 'a') + "\n\"\xe4\xbd\xa0\"";
  ASSERT_TRUE(chat.WriteJson(out));
  EXPECT_EQ(alloccount::During([&] { EXPECT_TRUE(chat.WriteJson(out)); }), 0);
  EXPECT_EQ(alloccount::During([&] { EXPECT_TRUE(deleteMail.Data.WriteJson(out)); }), 0);

  // A kept tree, written member by member.
  const WebJson kept =
      WebJson::parse(R"({"Items":[{"Id":1,"Rate":0.5,"Name":"\u00e9\n"},null,true],"Big":-9})");
  out.clear();
  ASSERT_TRUE(WebWriteJson(kept, out));
  EXPECT_EQ(alloccount::During([&] {
              out.clear();
              EXPECT_TRUE(WebWriteJson(kept, out));
            }),
            0);
}

}  // namespace
