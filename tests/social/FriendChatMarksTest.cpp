// Friend chats: the read marks and message caches per signed-in player, fetching and sending
// messages, and the poll of the friends' last chat ids, against a scripted server.

#include <algorithm>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "social/FriendChatKit.h"

namespace friendtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::PlayerPrefs;
using M = FriendChatManager;

constexpr int kFriends = 50, kSendChat = 56, kChatRecords = 57, kLastChat = 63;
constexpr std::uint32_t kA = 7, kB = 8;

nlohmann::json Message(std::int64_t recordID, std::uint32_t sender, std::uint32_t receiver, std::int64_t addTime) {
  return {{"RecordID", recordID}, {"SendType", 0},        {"Sender", sender},
          {"Receiver", receiver}, {"Content", "hey|0"},   {"AddTime", addTime}};
}

class FriendChatMarksTest : public FriendChatTest {
 protected:
  // Started, with friends A (first by order) and B.
  void StartWithFriends() {
    StartManager();
    AnswerData(kFriends, {{"Records", {Friend(kA, 900, 1, true), Friend(kB, 10, 0, false)}}});
    Mgr().GetMyFriends(nullptr);
    ASSERT_TRUE(Settle());
    Calls().clear();
  }
  std::vector<std::int64_t> Cached(std::uint32_t friendID) {
    std::vector<std::int64_t> ids;
    if (const auto* cache = Mgr().GetCacheFriendChatRecords(friendID))
      for (const auto& r : *cache) ids.push_back(r.RecordID);
    return ids;
  }
  // Gives the friend these marks (data and server ids).
  void Marks(std::uint32_t friendID, std::int64_t data, std::int64_t server) {
    Mgr().SetLocalFriendChatDataRecordID(friendID, data);
    Mgr().SetLocalFriendChatServerRecordID(friendID, server);
  }
};

TEST_F(FriendChatMarksTest, AFreshDeviceShowsEveryFriendsRedPointUntilALastChatIdReply) {
  StartWithFriends();
  EXPECT_TRUE(Mgr().IsFriendChatNewRedPoint(kA));
  EXPECT_TRUE(Mgr().IsFriendChatNewRedPoint(kB));
  EXPECT_TRUE(Mgr().IsFriendSheetRedPoint());
  EXPECT_TRUE(Mgr().IsNeedGetFriendChatServerRecords(kA));

  // A has a message; B was never chatted with (its last id is 0: no red point).
  AnswerData(kLastChat, {{"Records", {{{"FriendID", kA}, {"LastRecordID", 5}}, {{"FriendID", kB}, {"LastRecordID", 0}}}}});
  Mgr().GetFriendLastChatID();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Sent(kLastChat), 1u);
  EXPECT_EQ(Bodies(kLastChat)[0]["Data"], nlohmann::json({{"FriendIDs", {kA, kB}}}));
  EXPECT_TRUE(Mgr().IsFriendChatNewRedPoint(kA));
  EXPECT_FALSE(Mgr().IsFriendChatNewRedPoint(kB));
  EXPECT_TRUE(Mgr().IsFriendSheetRedPoint());
  EXPECT_FALSE(Mgr().IsNeedGetFriendChatServerRecords(kB));
  // Each id refreshed the lobby's chat and friend red points; the window looked for news.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Main.RefreshChatRedPoint", "Main.RefreshFriendRedPoint",
                                               "Main.RefreshChatRedPoint", "Main.RefreshFriendRedPoint",
                                               "Chat.CheckNewFriendChat"}));
  // The marks are stored for this player, as an object named by the friends' ids.
  EXPECT_EQ(PlayerPrefs::GetString("SAVEKEY_FRIENDCHAT_RECORD_IDS_1001"),
            R"({"7":{"CheckRecordID":0,"DataRecordID":0,"ServerRecordID":5},)"
            R"("8":{"CheckRecordID":0,"DataRecordID":0,"ServerRecordID":0}})");

  // Showing A's messages marks them read, saves and refreshes the lobby.
  Calls().clear();
  Mgr().SetLocalFriendChatCheckRecordID(kA);
  EXPECT_FALSE(Mgr().IsFriendChatNewRedPoint(kA));
  EXPECT_FALSE(Mgr().IsFriendSheetRedPoint());
  EXPECT_THAT(Calls(), ElementsAre("Main.RefreshChatRedPoint", "Main.RefreshFriendRedPoint"));
  EXPECT_NE(PlayerPrefs::GetString("SAVEKEY_FRIENDCHAT_RECORD_IDS_1001").find(R"("CheckRecordID":5)"),
            std::string::npos);
}

TEST_F(FriendChatMarksTest, TheLastChatIdPollAsksOnlyForFriendsWhoseMarksMayHaveMoved) {
  StartWithFriends();
  Mgr().SetLocalFriendChatServerRecordID(kA, 3);
  Mgr().SetLocalFriendChatCheckRecordID(kA);  // check 3 = server 3: still asked for
  AnswerData(kLastChat, nullptr);
  Mgr().GetFriendLastChatID();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Sent(kLastChat), 1u);
  EXPECT_EQ(Bodies(kLastChat)[0]["Data"]["FriendIDs"], nlohmann::json({kA, kB}));
  EXPECT_EQ(Count("Chat.CheckNewFriendChat"), 1);  // also after a null reply

  // A check mark above the server's leaves the friend out; with nobody left, no request.
  (*Mgr().mFriendChatRecordIDs)[kA].CheckRecordID = 9;
  Mgr().GetFriendLastChatID();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Sent(kLastChat), 2u);
  EXPECT_EQ(Bodies(kLastChat)[1]["Data"]["FriendIDs"], nlohmann::json({kB}));
  (*Mgr().mFriendChatRecordIDs)[kB].CheckRecordID = 9;
  Calls().clear();
  Mgr().GetFriendLastChatID();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kLastChat), 2u);
  EXPECT_THAT(Calls(), ElementsAre("Chat.CheckNewFriendChat"));
  EXPECT_DOUBLE_EQ(Mgr().mGetFriendLastChatIDNextGetTime, engine::Time::realtimeSinceStartup() + 18);
}

TEST_F(FriendChatMarksTest, FetchesAskFromTheDataMarkAndNotAtAllWhenCurrent) {
  StartWithFriends();
  AnswerData(kChatRecords, {{"Records", nlohmann::json::array()}, {"LastRecordID", 20}});
  struct Case {
    std::int64_t data;
    std::int64_t sent;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{7, 7}}) {
    SCOPED_TRACE(c.data);
    Marks(kA, c.data, c.data + 5);
    std::vector<std::string> got;
    Mgr().GetFriendChatRecords(kA, Recorder(got));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Bodies(kChatRecords).back()["Data"], nlohmann::json({{"FriendID", kA}, {"LastRecordID", c.sent}}));
    EXPECT_THAT(got, ElementsAre("true"));
    // The reply's id became both the data and the server mark.
    EXPECT_EQ(Mgr().GetLocalFriendChatDataRecordID(kA), 20);
    EXPECT_FALSE(Mgr().IsNeedGetFriendChatServerRecords(kA));
  }
  // Equal marks: answered at once, nothing sent.
  const std::size_t sent = Sent(kChatRecords);
  std::vector<std::string> got;
  Mgr().GetFriendChatRecords(kA, Recorder(got));
  EXPECT_THAT(got, ElementsAre("true"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kChatRecords), sent);

  // No entry at all: a fetch from 1.
  Mgr().GetFriendChatRecords(kB, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Bodies(kChatRecords).back()["Data"], nlohmann::json({{"FriendID", kB}, {"LastRecordID", 1}}));

  // A failed fetch answers false and moves no mark.
  Marks(kA, 20, 25);
  Answer(kChatRecords, Script{6});
  got.clear();
  Mgr().GetFriendChatRecords(kA, Recorder(got));
  ASSERT_TRUE(Settle());
  EXPECT_THAT(got, ElementsAre("false"));
  EXPECT_EQ(Mgr().GetLocalFriendChatDataRecordID(kA), 20);
}

TEST_F(FriendChatMarksTest, OnlyTheChatsOwnMessagesAreCachedAndTheFiftyLatestKept) {
  StartWithFriends();
  nlohmann::json records = nlohmann::json::array();
  for (int i = 1; i <= 60; ++i)
    records.push_back(i % 2 ? Message(i, kA, kMe, 100 * i) : Message(i, kMe, kA, 100 * i));
  records.push_back(Message(900, kB, kMe, 1));    // another friend's
  records.push_back(Message(901, kA, 5555, 2));   // someone else's chat with A
  records.push_back(Message(902, 5555, kMe, 3));  // a stranger's
  std::shuffle(records.begin(), records.end(), std::mt19937(3));
  AnswerData(kChatRecords, {{"Records", records}, {"LastRecordID", 60}});
  Mgr().GetFriendChatRecords(kA, nullptr);
  ASSERT_TRUE(Settle());
  std::vector<std::int64_t> expected(50);
  std::iota(expected.begin(), expected.end(), 11);
  EXPECT_EQ(Cached(kA), expected);
  EXPECT_THAT(Cached(kB), IsEmpty());
  // Saved under this player and friend, oldest first, with the six names.
  const nlohmann::json stored = nlohmann::json::parse(PlayerPrefs::GetString("SAVEKEY_FRIENDCHAT_RECORDS_1001_7"));
  ASSERT_EQ(stored.size(), 50u);
  EXPECT_EQ(stored[0], Message(11, kA, kMe, 1100));

  // A new start reads the cache from the device on first use.
  Mgr().Clear();
  StartWithFriends();
  EXPECT_EQ(Mgr().GetCacheFriendChatRecords(kA), nullptr);  // not loaded yet
  Mgr().LoadLocalFriendChatRecords(kA);
  EXPECT_EQ(Cached(kA), expected);
  EXPECT_EQ(Mgr().GetLocalFriendChatDataRecordID(kA), 60);
}

TEST_F(FriendChatMarksTest, ASendIsAnsweredOnceByTheFetchThatFollows) {
  StartWithFriends();
  Marks(kA, 4, 4);
  AnswerData(kSendChat, {{"RecordID", 5}, {"FriendID", kA}});
  AnswerData(kChatRecords, {{"Records", {Message(5, kMe, kA, 50)}}, {"LastRecordID", 5}});
  std::vector<std::string> got;
  Mgr().SendFriendChat("hey|0", 0, kA, Recorder(got));
  ASSERT_TRUE(Settle());
  EXPECT_THAT(got, ElementsAre("true"));
  EXPECT_EQ(Bodies(kSendChat)[0]["Data"], nlohmann::json({{"Content", "hey|0"}, {"SendType", 0}, {"FriendID", kA}}));
  EXPECT_EQ(Bodies(kChatRecords)[0]["Data"]["LastRecordID"], 4);
  EXPECT_EQ(Cached(kA), std::vector<std::int64_t>{5});

  // A failed send: {false} once, no fetch.
  for (const Script& s : {Script{3}, Script{0, nullptr}}) {
    Answer(kSendChat, s);
    got.clear();
    Mgr().SendFriendChat("x|0", 0, kA, Recorder(got));
    ASSERT_TRUE(Settle());
    EXPECT_THAT(got, ElementsAre("false"));
    EXPECT_EQ(Sent(kChatRecords), 1u);
  }
}

struct OrderCase {
  const char* name;
  std::uint32_t held;  // the friend whose reply comes last
};

class OverlappingFetches : public FriendChatMarksTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OverlappingFetches, EachReplyLandsOnItsOwnFriendAndOnlyTheLatestCallIsAnswered) {
  const std::uint32_t held = GetParam().held;
  StartWithFriends();
  AnswerBy([held](const nlohmann::json& body, Script& out) {
    if (body.value("ActionId", 0) != kChatRecords) return false;
    const std::uint32_t f = body["Data"].value("FriendID", 0u);
    out = Script{0, {{"Records", {Message(f * 10, f, kMe, 1)}}, {"LastRecordID", f * 10}}, f == held};
    return true;
  });
  std::vector<std::string> gotA, gotB;
  Mgr().GetFriendChatRecords(kA, Recorder(gotA));
  Mgr().GetFriendChatRecords(kB, Recorder(gotB));
  ASSERT_TRUE(RunUntil([&] { return mServer.RequestCount() >= 5; }));  // words, settings, list, A, B
  ASSERT_TRUE(RunUntil([&] { return Cached(held == kA ? kB : kA).size() == 1; }));
  mServer.Release();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Cached(kA), std::vector<std::int64_t>{70});
  EXPECT_EQ(Cached(kB), std::vector<std::int64_t>{80});
  EXPECT_EQ(Mgr().GetLocalFriendChatDataRecordID(kA), 70);
  EXPECT_EQ(Mgr().GetLocalFriendChatDataRecordID(kB), 80);
  EXPECT_THAT(gotA, IsEmpty());
  EXPECT_THAT(gotB, ElementsAre("true"));
}

INSTANTIATE_TEST_SUITE_P(Orders, OverlappingFetches,
                         ::testing::Values(OrderCase{"FirstAnsweredLast", kA}, OrderCase{"LatestAnsweredLast", kB}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FriendChatMarksTest, MarksAndCachesAreEachPlayersOwnAndUnreadableTextsReadAsAbsent) {
  PlayerPrefs::SetString("SAVEKEY_FRIENDCHAT_RECORD_IDS_2002",
                         R"({"7":{"CheckRecordID":0,"DataRecordID":0,"ServerRecordID":9}})");
  PlayerPrefs::SetString("SAVEKEY_FRIENDCHAT_RECORDS_2002_7", nlohmann::json({Message(1, kA, 2002, 1)}).dump());
  StartWithFriends();
  EXPECT_TRUE(Mgr().mFriendChatRecordIDs && Mgr().mFriendChatRecordIDs->empty());  // not 2002's
  Mgr().LoadLocalFriendChatRecords(kA);
  EXPECT_EQ(Mgr().GetCacheFriendChatRecords(kA), nullptr);

  struct Case {
    const char* marks;
    const char* cache;
    bool nullMarks;
  };
  for (const Case& c : {Case{"{oops", "[oops", false}, Case{"[1]", "{}", false},
                        Case{R"({"x":{}})", R"([{"RecordID":"1"}])", false}, Case{"null", "null", true}}) {
    SCOPED_TRACE(c.marks);
    PlayerPrefs::SetString("SAVEKEY_FRIENDCHAT_RECORD_IDS_1001", c.marks);
    PlayerPrefs::SetString("SAVEKEY_FRIENDCHAT_RECORDS_1001_7", c.cache);
    Mgr().Clear();
    Mgr().Start();
    EXPECT_EQ(Mgr().mFriendChatRecordIDs.has_value(), !c.nullMarks);
    if (Mgr().mFriendChatRecordIDs) {
      EXPECT_TRUE(Mgr().mFriendChatRecordIDs->empty());
    }
    Mgr().LoadLocalFriendChatRecords(kA);
    EXPECT_EQ(Mgr().GetCacheFriendChatRecords(kA), nullptr);
    // The setters and merges start new ones.
    Mgr().SetLocalFriendChatDataRecordID(kA, 2);
    EXPECT_EQ(Mgr().GetLocalFriendChatDataRecordID(kA), 2);
    M::WebFriendChatRecordBase r;
    r.RecordID = 3;
    r.Sender = kA;
    r.Receiver = kMe;
    Mgr().AddCacheFriendChatRecord(kA, r);
    EXPECT_EQ(Cached(kA), std::vector<std::int64_t>{3});
  }
  ASSERT_TRUE(Settle());
}

TEST_F(FriendChatMarksTest, NoFriendListMeansNoSheetRedPointAndEmptyMarksMeanOne) {
  StartManager();
  EXPECT_FALSE(Mgr().IsFriendSheetRedPoint());
  AnswerData(kFriends, {{"Records", nlohmann::json::array()}});
  Mgr().GetMyFriends(nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Mgr().IsFriendSheetRedPoint());
  AnswerData(kFriends, {{"Records", {Friend(kA, 1, 0, false)}}});
  Mgr().GetMyFriends(nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Mgr().IsFriendSheetRedPoint());
  // The empty map is never written.
  Mgr().SaveLocalFriendChatRecordIDs();
  EXPECT_FALSE(PlayerPrefs::HasKey("SAVEKEY_FRIENDCHAT_RECORD_IDS_1001"));
  // Clear drops the marks without saving them.
  Mgr().SetLocalFriendChatServerRecordID(kA, 4);
  Mgr().Clear();
  EXPECT_FALSE(Mgr().mFriendChatRecordIDs.has_value());
  EXPECT_FALSE(PlayerPrefs::HasKey("SAVEKEY_FRIENDCHAT_RECORD_IDS_1001"));
}


TEST_F(FriendChatMarksTest, FetchAndSendRepliesAfterClearCallNothing) {
  StartWithFriends();
  Answer(kChatRecords, Script{0, {{"Records", {Message(1, kA, kMe, 1)}}, {"LastRecordID", 1}}, true});
  Answer(kSendChat, Script{0, {{"RecordID", 2}, {"FriendID", kB}}, true});
  std::vector<std::string> got;
  Mgr().GetFriendChatRecords(kA, Recorder(got));
  Mgr().SendFriendChat("x|0", 0, kB, Recorder(got));
  ASSERT_TRUE(RunUntil([&] { return mServer.RequestCount() >= 5; }));  // words, settings, list, these two
  Mgr().Clear();
  mServer.Release();
  ASSERT_TRUE(Settle());
  EXPECT_THAT(got, IsEmpty());
  EXPECT_FALSE(Mgr().mFriendChatRecordIDs.has_value());
  EXPECT_TRUE(Mgr().mFriendChatRecords.empty());
  EXPECT_EQ(Sent(kChatRecords), 1u);  // the send's reply started no fetch
}

}  // namespace
}  // namespace friendtest
