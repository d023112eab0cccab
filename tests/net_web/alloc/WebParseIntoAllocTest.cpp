// Reading a reply of the same shape again into a kept record takes no new memory: this
// program counts every operator new of the reading thread while a read runs (AllocCount.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "net/web/IWebRequestBase.h"
#include "net/web/WebMailActions.h"
#include "net_web/WebStreamRecords.h"
#include "social/FriendChatManager.h"

#include "AllocCount.h"

namespace {

using namespace webstream_test;

// Reads texts of one shape (the same lists' lengths, dictionaries' keys and members present
// or null) in turn into one record twice over, so that its room grows to the largest, then
// counts the allocations of a third round.
template <class T>
void ExpectNoNewMemoryOnceWarm(std::initializer_list<std::string> texts) {
  // Lives through all rounds, because the room its members have gained is what the later reads
  // rely on.
  T kept;
  // The second round also takes the step from the last text back to the first, which the first
  // round never makes and the counted round begins with.
  for (int round = 0; round < 2; ++round)
    for (const std::string& text : texts) ASSERT_TRUE(WebParseInto(text, kept)) << text;
  for (const std::string& text : texts) {
    // Set inside the counted call but checked after it, so that the checks' own allocations stay
    // out of the count.
    bool read = false;
    const long news = alloccount::During([&] { read = WebParseInto(text, kept); });
    EXPECT_TRUE(read) << text;
    EXPECT_EQ(news, 0) << text;
  }
}

// Guards the other cases: if the counting operator new were not in use, their expected zeros would
// prove nothing.
TEST(WebParseIntoAllocTest, TheCountingSeesAllocations) {
  std::string* s = nullptr;
  // The string object alone gives one allocation; its 100 characters normally need another, so the
  // check asks only for at least one.
  EXPECT_GE(alloccount::During([&] { s = new std::string(100, 'x'); }), 1);
  delete s;
}

// Ints goes from four numbers to three and Bools from three to one, which a vector does without
// giving up its room. Leaves, Texts, SharedList and the dictionaries keep their counts and keys,
// because a dropped element would take its own text's room with it.
TEST(WebParseIntoAllocTest, EveryKindOfMemberReadsAgainWithoutNewMemory) {
  // Beside the plain members, the first text has a name spelt in escapes, a name in another case
  // and an unknown member with nested content. The second leaves out OptI, sets Nested to null,
  // gives I32 twice and lists the keys of ByNumber in the other order.
  ExpectNoNewMemoryOnceWarm<Every>({
      R"({"B":false,"I8":-100,"U64":18000000000000000000,"F":-2.25,"D":1e300,"C":1,
          "S":"a text long enough to live outside the string itself","T":"a nullable text of some length",
          "OptI":42,"OptLeaf":{"Id":8,"Name":"eight with a long enough name"},"Shared":{"Id":11},
          "Ints":[9,8,7,6],"Texts":["first text that is long enough","second text, long enough"],
          "Leaves":[{"Id":1,"Name":"one with a name long enough to need room"},{"Id":2,"Name":"two"}],
          "Bools":[true,false,true],"Grid":[[1],[2,3]],"SharedList":[{"Id":21},{"Id":22}],
          "Fixed":[7,8,9],"FixedLeaves":[{"Id":31,"Name":"x"}],"ByNumber":{"1":"one","2":"two"},
          "KeyedMap":{"10":{"Value":"ten"}},"SmallKeys":{"1":{"Id":1}},"Nested":{"Id":12,"Name":"twelve"},
          "\u0049\u0033\u0032":5,"i16":4,"Unknown":{"x":[1,2,{"y":"z"}]}})",
      // The same shape with other values, an escape in a text, a member gone and back.
      R"({"B":true,"I8":100,"U64":1,"F":2.5,"D":-1e-300,"C":2,
          "S":"another text long enough to live outside\n","T":"a nullable text \u00e9",
          "OptLeaf":{"Id":9,"Name":"nine with a long enough name"},"Shared":{"Id":12,"Name":"n"},
          "Ints":[1,2,3],"Texts":["third text that is long enough","fourth text, long enough"],
          "Leaves":[{"Id":3,"Name":"three with a name long enough to need room"},{"Id":4}],
          "Bools":[false],"Grid":[[4],[5,6]],"SharedList":[{"Id":23},{"Id":24}],
          "Fixed":[1],"FixedLeaves":[null,{"Id":33}],"ByNumber":{"2":"deux","1":"un"},
          "KeyedMap":{"10":{"Value":"dix"}},"SmallKeys":{"1":{"Id":2}},"Nested":null,
          "I32":6,"I32":7})",
  });
}

TEST(WebParseIntoAllocTest, TableFrameRepliesReadAgainWithoutNewMemory) {
  // Data is JSON held inside a JSON string, so its escaped quotes have to be resolved while
  // reading. The second title is one letter shorter, so the length of Data changes between reads.
  ExpectNoNewMemoryOnceWarm<IWebResponse>({
      R"({"ErrorCode":0,"Action":"17","Message":"","ServerTime":1767225600000,"Data":"{\"Records\":[{\"RecordID\":1,\"Title\":\"a mail title\"}],\"TotalCount\":1}"})",
      R"({"ErrorCode":0,"Action":"17","Message":"","ServerTime":1767225600123,"Data":"{\"Records\":[{\"RecordID\":2,\"Title\":\"a mail titl\"}],\"TotalCount\":1}"})",
  });
  // SendNickname is present in the first record of one text and in the second record of the other,
  // so each entry's text must keep its room through a read that leaves it out.
  ExpectNoNewMemoryOnceWarm<WebResponse_GetEmailListData>({
      R"({"Records":[{"RecordID":1,"SendGameID":5,"SendNickname":"a sender with a long name","Title":"a mail title long enough","IsRead":false,"SendTime":1767225600000},
                     {"RecordID":2,"Title":"second"}],"TotalCount":2,"EmailType":1})",
      R"({"Records":[{"RecordID":3,"Title":"third"},{"RecordID":4,"SendNickname":"a sender, long name too","IsRead":true}],"TotalCount":2})",
  });
  // The empty object covers a reply in which every member is absent.
  ExpectNoNewMemoryOnceWarm<WebResponse_GetRedPointInfoData>({R"({"HasSystemEmail":false,"HasGiveEmail":true})", "{}"});
  // Params shrinks from two texts to one and grows again. The entry that comes back, "b", is short
  // enough for a usual std::string to hold without the heap.
  ExpectNoNewMemoryOnceWarm<WebResponse_GetBroadCastInfosData>({
      R"({"Records":[{"UserID":1,"Nickname":"a player with a long name","BroadCastType":2,"Params":["a parameter that is long","b"],
                      "AddTime":5,"Rewards":[{"ItemType":1,"ItemNum":100}]}]})",
      R"({"Records":[{"UserID":2,"Nickname":"another player, long name","BroadCastType":1,"Params":["c"],"AddTime":6,"Rewards":[]}]})",
  });
  ExpectNoNewMemoryOnceWarm<FriendChatManager::WebResponse_GetWorldChatRecordsData>({
      R"({"Records":[{"RecordID":5,"SendType":1,"Sender":9,"Nickname":"a chatter","VipLevel":3,"FaceID":2,
                      "Content":"a chat line that is long enough to need room","AddTime":17}],"LastRecordID":5})",
      R"({"Records":[{"RecordID":6,"Content":"another chat line, long enough to need room"}],"LastRecordID":6})",
  });
  // A short nickname follows a long one, and the long one is then read again, so the short read
  // must not give up the room.
  ExpectNoNewMemoryOnceWarm<FriendChatManager::WebResponse_GetApplyFriendsRecordsData>({
      R"({"Records":[{"RecordID":1,"Sender":2,"SenderNickname":"a friend with a long name","State":1,"AddTime":3}]})",
      R"({"Records":[{"RecordID":2,"Sender":3,"SenderNickname":"short","State":2}]})",
  });
}

}  // namespace
