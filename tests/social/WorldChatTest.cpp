// The world chat of the friend-chat manager: the records poll and its device cache, the read
// marks, sending, the settings and the sensitive words; and the JSON names of every record.

#include <algorithm>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "engine/PlayerPrefs.h"
#include "social/FriendChatKit.h"

namespace friendtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::PlayerPrefs;
using M = FriendChatManager;

constexpr int kSendWorld = 55, kWorld = 58, kSettings = 61, kWords = 64;

class WorldChatTest : public FriendChatTest {
 protected:
  // Answers the records poll and runs it.
  void PollRecords(nlohmann::json records, int lastRecordID) {
    AnswerData(kWorld, {{"Records", std::move(records)}, {"LastRecordID", lastRecordID}});
    Mgr().GetWorldChatRecords();
    ASSERT_TRUE(Settle());
  }
  std::vector<std::int64_t> CachedIds() {
    std::vector<std::int64_t> ids;
    if (Mgr().mWorldChatRecords)
      for (const auto& r : *Mgr().mWorldChatRecords) ids.push_back(r.RecordID);
    return ids;
  }
  static std::vector<std::int64_t> Range(std::int64_t from, std::int64_t to) {
    std::vector<std::int64_t> v(static_cast<std::size_t>(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
  }
  // The ids held in the stored cache text.
  static std::vector<std::int64_t> StoredIds() {
    std::vector<std::int64_t> ids;
    const nlohmann::json stored = nlohmann::json::parse(PlayerPrefs::GetString(M::SAVEKEY_WORLDCHAT_RECORDS), nullptr, false);
    if (stored.is_array())
      for (const auto& r : stored) ids.push_back(r.value("RecordID", std::int64_t{-1}));
    return ids;
  }
};

TEST_F(WorldChatTest, SixtyNewRecordsInAnyOrderLeaveTheFiftyLatestOldestFirst) {
  StartManager();
  nlohmann::json records = nlohmann::json::array();
  for (int i = 1; i <= 60; ++i) records.push_back(World(100 + i, 1000 * i));  // id and time rise together
  std::shuffle(records.begin(), records.end(), std::mt19937(7));
  PollRecords(records, 160);
  EXPECT_EQ(CachedIds(), Range(111, 160));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Chat.RefreshSheet2RedPoint", "Main.RefreshChatRedPoint",
                                               "Main.RefreshChatInfoContent", "Chat.RefreshWordChatList",
                                               "Chat.ResetRefreshNextTime"}));
  EXPECT_EQ(Mgr().mWorldChatLastRecordID, 160);
  // Both device keys were saved: the cache text and the last record id.
  EXPECT_EQ(StoredIds(), Range(111, 160));
  EXPECT_EQ(PlayerPrefs::GetInt(M::SAVEKEY_WORLDCHAT_RECORDID), 160);
  EXPECT_EQ(Bodies(kWorld)[0]["Data"]["LastRecordID"], 0);

  // The next poll carries the newest id; a later batch appends after the cache, dropping the oldest.
  PollRecords({World(161, 5), World(150, 1)}, 161);
  EXPECT_EQ(Bodies(kWorld)[1]["Data"]["LastRecordID"], 160);
  std::vector<std::int64_t> expected = Range(112, 161);
  EXPECT_EQ(CachedIds(), expected);  // 150 was cached: only 161 came in, at the end
}

TEST_F(WorldChatTest, ABatchAlreadyCachedLeavesTheCacheAndIsStillSaved) {
  StartManager();
  nlohmann::json records = nlohmann::json::array();
  for (int i = 1; i <= 50; ++i) records.push_back(World(i, i));
  PollRecords(records, 50);
  PlayerPrefs::DeleteKey(M::SAVEKEY_WORLDCHAT_RECORDS);
  Calls().clear();
  PollRecords(records, 50);
  EXPECT_EQ(CachedIds(), Range(1, 50));
  EXPECT_EQ(StoredIds(), Range(1, 50));
  EXPECT_EQ(Count("Chat.RefreshWordChatList"), 1);
}

TEST_F(WorldChatTest, AFailedOrEmptyReplyStillReArmsTheChatWindowsTimer) {
  StartManager();
  Answer(kWorld, Script{3});
  Mgr().GetWorldChatRecords();
  ASSERT_TRUE(Settle());
  EXPECT_THAT(Calls(), ElementsAre("Chat.ResetRefreshNextTime"));
  Calls().clear();
  PollRecords(nlohmann::json::array(), 4);
  // Any id is taken, even a lower one; no records: no merge, no save, no list redraw.
  EXPECT_THAT(Calls(), ElementsAre("Chat.RefreshSheet2RedPoint", "Main.RefreshChatRedPoint", "Chat.ResetRefreshNextTime"));
  EXPECT_EQ(Mgr().mWorldChatLastRecordID, 4);
  EXPECT_FALSE(PlayerPrefs::HasKey(M::SAVEKEY_WORLDCHAT_RECORDS));
  PollRecords(nlohmann::json::array(), 2);
  EXPECT_EQ(Mgr().mWorldChatLastRecordID, 2);
}

TEST_F(WorldChatTest, TwoAccountsShareTheCacheButKeepTheirOwnReadMarks) {
  StartManager();
  PollRecords({World(9, 9)}, 9);
  EXPECT_TRUE(Mgr().IsWorldChatCheckRedPoint());
  Calls().clear();
  Mgr().SetWorldChatCheck();
  EXPECT_FALSE(Mgr().IsWorldChatCheckRedPoint());
  EXPECT_THAT(Calls(), ElementsAre("Main.RefreshChatRedPoint"));
  EXPECT_EQ(PlayerPrefs::GetInt("SAVEKEY_WORLDCHAT_CHECK_RECORDID_1001"), 9);
  Calls().clear();
  Mgr().SetWorldChatCheck();  // already read: nothing
  EXPECT_THAT(Calls(), IsEmpty());

  // Another account on the device: same cache and last id, its own (unset) mark.
  Mgr().Clear();
  SignIn(2002);
  StartManager();
  EXPECT_EQ(CachedIds(), std::vector<std::int64_t>{9});
  EXPECT_EQ(Mgr().mWorldChatCheckRecordID, 0);
  EXPECT_TRUE(Mgr().IsWorldChatCheckRedPoint());
  EXPECT_FALSE(PlayerPrefs::HasKey("SAVEKEY_WORLDCHAT_CHECK_RECORDID_2002"));

  // A restart keeps what was saved on the device.
  Mgr().Clear();
  SignIn(kMe);
  Mgr().Initialize();
  StartManager();
  EXPECT_EQ(CachedIds(), std::vector<std::int64_t>{9});
  EXPECT_EQ(Mgr().mWorldChatLastRecordID, 9);
  EXPECT_FALSE(Mgr().IsWorldChatCheckRedPoint());
}

TEST_F(WorldChatTest, StoredCacheTextsThatAreNotAListReadAsEmptyOrNull) {
  struct Case {
    const char* text;
    bool null;  // the cache reads as null, not as an empty list
  };
  for (const Case& c : {Case{"{not json", false}, Case{"[1,2]", false}, Case{"{}", false},
                        Case{"[{\"RecordID\":\"x\"}]", false}, Case{"", false}, Case{"null", true}}) {
    SCOPED_TRACE(c.text);
    PlayerPrefs::SetString(M::SAVEKEY_WORLDCHAT_RECORDS, c.text);
    PlayerPrefs::SetInt(M::SAVEKEY_WORLDCHAT_RECORDID, 12);
    Calls().clear();
    Mgr().Initialize();
    EXPECT_EQ(Mgr().mWorldChatRecords.has_value(), !c.null);
    EXPECT_THAT(CachedIds(), IsEmpty());
    EXPECT_EQ(Mgr().mWorldChatLastRecordID, 12);
    EXPECT_THAT(Calls(), IsEmpty());
  }
  // A null cache takes new records into a new list.
  StartManager();
  PollRecords({World(13, 1)}, 13);
  EXPECT_EQ(CachedIds(), std::vector<std::int64_t>{13});

  // A stored list loads in its order and puts its last record on the lobby's chat line.
  PlayerPrefs::SetString(M::SAVEKEY_WORLDCHAT_RECORDS, nlohmann::json({World(5, 9), World(4, 1)}).dump());
  Calls().clear();
  Mgr().Initialize();
  EXPECT_EQ(CachedIds(), (std::vector<std::int64_t>{5, 4}));
  EXPECT_THAT(Calls(), ElementsAre("Main.RefreshChatInfoContent"));
}

TEST_F(WorldChatTest, SendingPollsTheRecordsAndAnswersTheRecordId) {
  StartManager();
  AnswerData(kSendWorld, {{"RecordID", 77}});
  AnswerData(kWorld, {{"Records", {World(77, 1)}}, {"LastRecordID", 77}});
  std::vector<std::string> got;
  Mgr().SendWorldChat("hi|1", 0, Recorder(got));
  ASSERT_TRUE(Settle());
  EXPECT_THAT(got, ElementsAre("true 77"));
  EXPECT_EQ(Bodies(kSendWorld)[0]["Data"], nlohmann::json({{"Content", "hi|1"}, {"SendType", 0}}));
  EXPECT_EQ(Sent(kWorld), 1u);
  EXPECT_EQ(CachedIds(), std::vector<std::int64_t>{77});

  // Error code 0 without a reply record, or an error code: {false} and no records poll.
  for (const Script& s : {Script{0, nullptr}, Script{0, std::string("")}, Script{8, {{"RecordID", 1}}}}) {
    Answer(kSendWorld, s);
    got.clear();
    Mgr().SendWorldChat("3", 1, Recorder(got));
    ASSERT_TRUE(Settle());
    EXPECT_THAT(got, ElementsAre("false"));
    EXPECT_EQ(Sent(kWorld), 1u);
  }
}

TEST_F(WorldChatTest, TheSettingsAreFetchedWithoutAPollingCheckAndKeptOnlyWhileOn) {
  AnswerData(kSettings, {{"Settings", {{"0", {{"FreeCount", 3}, {"DiamondNum", 10}, {"AllowSend", false}}},
                                       {"12", {{"FreeCount", 9}, {"DiamondNum", 2}, {"AllowSend", true}}}}},
                         {"SendCount", 4},
                         {"SendCountTimestamp", 1700000000000LL}});
  Mgr().GetWorldChatSettings();  // off: sent, and its reply dropped
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kSettings), 1u);
  EXPECT_EQ(Mgr().mWebResponse_GetWorldChatSettingsData, nullptr);

  StartManager();
  const auto& s = Mgr().mWebResponse_GetWorldChatSettingsData;
  ASSERT_TRUE(s);
  EXPECT_EQ(s->SendCount, 4);
  EXPECT_EQ(s->SendCountTimestamp, 1700000000000LL);
  ASSERT_EQ(s->Settings.size(), 2u);
  EXPECT_EQ(s->Settings.at(12).FreeCount, 9);
  EXPECT_EQ(s->Settings.at(12).DiamondNum, 2);
  EXPECT_TRUE(s->Settings.at(12).AllowSend);
  EXPECT_FALSE(s->Settings.at(0).AllowSend);

  Answer(kSettings, Script{5});
  Mgr().GetWorldChatSettings();
  EXPECT_EQ(Mgr().mWebResponse_GetWorldChatSettingsData, nullptr);  // dropped while fetching
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Mgr().mWebResponse_GetWorldChatSettingsData, nullptr);  // and a failure leaves it so
}

TEST_F(WorldChatTest, SensitiveWordsAreExactOrContainedCaseSensitiveAndNeverForEmptyText) {
  EXPECT_FALSE(Mgr().IsSensitiveWord("abc"));  // no list yet
  AnswerData(kWords, {{"Records",
                       {{{"Words", "b"}, {"IsAccurate", false}},
                        nullptr,
                        {{"Words", nullptr}, {"IsAccurate", false}},
                        {{"Words", ""}, {"IsAccurate", false}},
                        {{"Words", "xyz"}, {"IsAccurate", true}},
                        {{"Words", "Hello"}, {"IsAccurate", false}}}}});
  StartManager();
  struct Case {
    const char* content;
    bool hit;
  };
  for (const Case& c : {Case{"abc", true}, Case{"xyz", true}, Case{"xyzz", false}, Case{"axyz", false},
                        Case{"hello", false}, Case{"say Hello", true}, Case{"", false}, Case{"ac", false}}) {
    EXPECT_EQ(Mgr().IsSensitiveWord(c.content), c.hit) << c.content;
  }

  // The exact/contained rule on its own: "b" free hits, "b" exact does not, "abc" exact does.
  AnswerData(kWords, {{"Records", {{{"Words", "b"}, {"IsAccurate", true}}, {{"Words", "abc"}, {"IsAccurate", true}}}}});
  M::GetSensitiveWords();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Mgr().IsSensitiveWord("abc"));
  EXPECT_FALSE(Mgr().IsSensitiveWord("ab"));

  // Error codes keep the list, also while off; a success replaces it even while off.
  Mgr().Clear();
  Answer(kWords, Script{4});
  M::GetSensitiveWords();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Mgr().IsSensitiveWord("abc"));
  AnswerData(kWords, {{"Records", nlohmann::json::array()}});
  M::GetSensitiveWords();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Mgr().IsSensitiveWord("abc"));
}

// --- JSON names -------------------------------------------------------------------------------

using FriendChatRecordNames = engine::testing::EngineTest;

template <class T>
std::vector<std::string> Keys(const T& record) {
  std::vector<std::string> keys;
  const WebJson json = WebToJson(record);
  for (const auto& [k, v] : json.items()) keys.push_back(k);
  return keys;
}
using Names = std::vector<std::string>;

TEST_F(FriendChatRecordNames, EveryRecordWritesItsMembersInOrder) {
  EXPECT_EQ(Keys(M::WebMyFriendBase{}), (Names{"UserID", "Nickname", "FaceID", "Gold", "VIPLevel", "IsOnline", "Order"}));
  EXPECT_EQ(Keys(M::WebApplyFriendsRecordBase{}),
            (Names{"RecordID", "Sender", "SenderNickname", "SenderFaceID", "Receiver", "ReceiverNickname",
                   "ReceiverFaceID", "State", "RefuseReason", "AddTime", "UpdateTime"}));
  EXPECT_EQ(Keys(M::WebWorldChatRecordBase{}),
            (Names{"RecordID", "SendType", "Sender", "Nickname", "VipLevel", "FaceID", "Content", "AddTime"}));
  EXPECT_EQ(Keys(M::WebWorldChatSettingBase{}), (Names{"FreeCount", "DiamondNum", "AllowSend"}));
  EXPECT_EQ(Keys(M::WebResponse_GetWorldChatSettingsData{}), (Names{"Settings", "SendCount", "SendCountTimestamp"}));
  EXPECT_EQ(Keys(M::SensitiveWordsBase{}), (Names{"Words", "IsAccurate"}));
  EXPECT_EQ(Keys(M::WebResponse_GetMyFriendsData{}), Names{"Records"});
  EXPECT_EQ(Keys(M::WebResponse_SearchFriendData{}),
            (Names{"UserID", "Nickname", "FaceID", "Gold", "VIPLevel", "IsOnline"}));
  EXPECT_EQ(Keys(M::WebResponse_DeleteFriendData{}), Names{"FriendID"});
  EXPECT_EQ(Keys(M::WebResponse_AddFriendData{}), (Names{"FriendID", "Nickname", "FaceID"}));
  EXPECT_EQ(Keys(M::WebResponse_ApprovalFriendData{}), (Names{"RecordID", "IsAgree"}));
  EXPECT_EQ(Keys(M::WebResponse_GetApplyFriendsRecordsData{}), Names{"Records"});
  EXPECT_EQ(Keys(M::WebResponse_GiveFriendPropData{}), (Names{"FriendID", "ItemType", "ItemCount"}));
  EXPECT_EQ(Keys(M::WebResponse_SendWorldChatData{}), Names{"RecordID"});
  EXPECT_EQ(Keys(M::WebResponse_GetWorldChatRecordsData{}), (Names{"Records", "LastRecordID"}));
  EXPECT_EQ(Keys(M::WebResponse_GetSensitiveWordsData{}), Names{"Records"});
  // A new sensitive word holds null.
  EXPECT_EQ(WebToJson(M::SensitiveWordsBase{})["Words"], nullptr);
}

// The requests as the server reads them: action id and Data, written from the tables.
TEST_F(FriendChatRecordNames, EveryRequestCarriesItsActionAndData) {
  struct Case {
    const char* name;
    WebJson json;
    int action;
    const char* data;  // the Data member as JSON text; null when there is none
  };
  const Case cases[] = {
      {"GetMyFriends", M::WebRequest_GetMyFriends().ToJson(), 50, nullptr},
      {"SearchFriend", M::WebRequest_SearchFriend(4000000000u).ToJson(), 51, R"({"GameID":4000000000})"},
      {"DeleteFriend", M::WebRequest_DeleteFriend(7).ToJson(), 52, R"({"FriendID":7})"},
      {"AddFriend", M::WebRequest_AddFriend(7, "me|0", 2, "you|1", 3).ToJson(), 53,
       R"({"FriendID":7,"Nickname":"me|0","FaceID":2,"FriendNickname":"you|1","FriendFaceID":3})"},
      {"ApprovalFriend", M::WebRequest_ApprovalFriend(12, false).ToJson(), 54, R"({"RecordID":12,"IsAgree":false})"},
      {"SendWorldChat", M::WebRequest_SendWorldChat("5", 1).ToJson(), 55, R"({"Content":"5","SendType":1})"},
      {"GetWorldChatRecords", M::WebRequest_GetWorldChatRecords(33).ToJson(), 58, R"({"LastRecordID":33})"},
      {"GetApplyFriendsRecords", M::WebRequest_GetApplyFriendsRecords(true).ToJson(), 59, R"({"IsApproval":true})"},
      {"GiveFriendProp", M::WebRequest_GiveFriendProp(7, 2, 9000000000LL).ToJson(), 60,
       R"({"FriendID":7,"ItemType":2,"ItemCount":9000000000})"},
      {"GetWorldChatSettings", M::WebRequest_GetWorldChatSettings().ToJson(), 61, nullptr},
      {"GetFriendLastChatID", M::WebRequest_GetFriendLastChatID({3, 4}).ToJson(), 63, R"({"FriendIDs":[3,4]})"},
      {"GetSensitiveWords", M::WebRequest_GetSensitiveWords().ToJson(), 64, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.json["ActionId"], c.action);
    if (c.data)
      EXPECT_EQ(c.json["Data"].dump(), c.data);
    else
      EXPECT_FALSE(c.json.contains("Data"));
  }
}

}  // namespace
}  // namespace friendtest
