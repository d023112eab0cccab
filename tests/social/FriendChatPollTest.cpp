// The friend-chat manager's lifecycle and poll schedule against a scripted server.

#include <gmock/gmock.h>

#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "social/FriendChatKit.h"

namespace friendtest {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

constexpr int kFriends = 50, kSendWorld = 55, kWorld = 58, kApply = 59, kSettings = 61, kLastChat = 63,
              kWords = 64;

using PollTest = FriendChatTest;

TEST_F(PollTest, StartFetchesWordsAndSettingsThenTheFirstFrameSendsThreePolls) {
  Mgr().Start();
  ASSERT_TRUE(Settle());
  EXPECT_THAT(Actions(), UnorderedElementsAre(kWords, kSettings));
  EXPECT_TRUE(Mgr().IsStarted());

  Poll();
  ASSERT_TRUE(Settle());
  // Requests, world records and the friend list; the last-chat-id poll finds no friend list.
  EXPECT_THAT(Actions(), UnorderedElementsAre(kWords, kSettings, kApply, kApply, kWorld, kFriends));
  EXPECT_EQ(Sent(kLastChat), 0u);
  EXPECT_EQ(Bodies(kApply)[0]["Data"], nlohmann::json({{"IsApproval", false}}));
  EXPECT_EQ(Bodies(kWorld)[0]["Data"], nlohmann::json({{"LastRecordID", 0}}));  // a fresh device
  EXPECT_FALSE(Bodies(kFriends)[0].contains("Data"));
  EXPECT_FALSE(Bodies(kSettings)[0].contains("Data"));
  EXPECT_EQ(Count("Chat.CheckNewFriendChat"), 1);
}

TEST_F(PollTest, NothingIsPolledOrSentWhileOff) {
  Poll();
  std::vector<std::string> got;
  Mgr().SendWorldChat("hi|0", 0, Recorder(got));
  Mgr().GetMyFriends(Recorder(got));
  Mgr().GetFriendApplyDatas();
  Mgr().GetWorldChatRecords();
  Mgr().GetFriendLastChatID();
  ASSERT_TRUE(Settle());
  for (int i = 0; i < 5; ++i) Poll(1);
  EXPECT_TRUE(Actions().empty());
  EXPECT_TRUE(got.empty());  // the callbacks are never called
}

// Each poll pushes itself ahead while in flight, and is due 15 to 44 s after its reply.
TEST_F(PollTest, EachPollIsHeldWhileInFlightAndRescheduledByItsReply) {
  StartManager();
  Answer(kFriends, Script{0, {{"Records", nlohmann::json::array()}}, true});
  Answer(kWorld, Script{0, {{"Records", nlohmann::json::array()}, {"LastRecordID", 0}}, true});
  Answer(kApply, Script{0, {{"Records", nlohmann::json::array()}}, true});
  mRandomOffset = 2;
  mRanges.clear();
  Poll(10);
  const double sent = engine::Time::realtimeSinceStartup();
  EXPECT_DOUBLE_EQ(Mgr().mFriendApplyDatasNextGetTime, sent + 7000);
  EXPECT_DOUBLE_EQ(Mgr().mGetWorldChatRecordsNextGetTime, sent + 7000);
  EXPECT_DOUBLE_EQ(Mgr().mFriendListNextGetTime, sent + 1000);
  // No friend list yet: the last-chat-id poll rescheduled itself at once.
  EXPECT_DOUBLE_EQ(Mgr().mGetFriendLastChatIDNextGetTime, sent + 17);
  ASSERT_TRUE(RunUntil([&] { return mServer.RequestCount() >= 5; }));
  for (int i = 0; i < 20; ++i) Poll(5);  // 100 s on: held polls are not sent again
  EXPECT_EQ(Sent(kApply), 1u);
  EXPECT_EQ(Sent(kWorld), 1u);
  EXPECT_EQ(Sent(kFriends), 1u);

  Answer(kApply, Script{0, {{"Records", nlohmann::json::array()}}});
  mServer.Release();
  ASSERT_TRUE(Settle());
  const double replied = engine::Time::realtimeSinceStartup();
  EXPECT_DOUBLE_EQ(Mgr().mFriendApplyDatasNextGetTime, replied + 17);
  EXPECT_DOUBLE_EQ(Mgr().mGetWorldChatRecordsNextGetTime, replied + 17);
  EXPECT_DOUBLE_EQ(Mgr().mFriendListNextGetTime, replied + 17);
  // Every draw was a whole number in 5..9 or 15..44, both ends included.
  for (const auto& [min, max] : mRanges) {
    EXPECT_TRUE((min == 5 && max == 10) || (min == 15 && max == 45)) << min << " " << max;
  }

  // Just before the due time nothing is sent; at it, all three go again.
  Poll(16.5);
  EXPECT_EQ(Sent(kFriends), 1u);
  Poll(0.5);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kApply), 4u);
  EXPECT_EQ(Sent(kWorld), 2u);
  EXPECT_EQ(Sent(kFriends), 2u);
}

TEST_F(PollTest, ARequestThatTimesOutReschedulesItsPoll) {
  engine::WebRequest::SetInactivityTimeout(0.3);
  StartManager();
  Answer(kFriends, Script{0, nullptr, false, true});
  Answer(kWorld, Script{0, nullptr, false, true});
  Answer(kApply, Script{0, nullptr, false, true});
  Poll(1);
  const double sent = engine::Time::realtimeSinceStartup();
  EXPECT_DOUBLE_EQ(Mgr().mFriendListNextGetTime, sent + 1000);
  // A caller's fetch while the poll is in flight: the poll's reply answers the waiting
  // callback as well, so nobody waits for a reply that was not theirs.
  std::vector<std::string> got;
  Mgr().GetMyFriends(Recorder(got));
  ASSERT_TRUE(RunUntil([&] { return got.size() == 2 && engine::WebRequest::ActiveCount() == 0; }));
  ASSERT_TRUE(Settle());
  EXPECT_THAT(got, ElementsAre("false", "false"));
  EXPECT_DOUBLE_EQ(Mgr().mFriendListNextGetTime, sent + 18);
  EXPECT_DOUBLE_EQ(Mgr().mGetWorldChatRecordsNextGetTime, sent + 18);
  EXPECT_DOUBLE_EQ(Mgr().mFriendApplyDatasNextGetTime, sent + 18);
  EXPECT_EQ(Sent(kApply), 1u);  // a failed first request of a cycle sends no second
}

TEST_F(PollTest, RepliesAfterClearChangeNothingAndCallNothing) {
  StartManager();
  Answer(kFriends, Script{0, {{"Records", {Friend(1, 5, 0, true), Friend(2, 9, 0, false)}}}, true});
  Answer(kWorld, Script{0, {{"Records", {World(1, 10)}}, {"LastRecordID", 9}}, true});
  Answer(kApply, Script{0, {{"Records", {Apply(3)}}}, true});
  Answer(kSendWorld, Script{0, {{"RecordID", 4}}, true});
  Answer(kSettings, Script{0, {{"SendCount", 2}}, true});
  std::vector<std::string> got;
  Mgr().GetMyFriends(Recorder(got));
  Mgr().SendWorldChat("hi|0", 0, Recorder(got));
  Mgr().GetWorldChatSettings();
  Poll();
  ASSERT_TRUE(RunUntil([&] { return mServer.RequestCount() >= 7; }));  // words, settings, these five
  Calls().clear();
  Mgr().Clear();
  mServer.Release();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Mgr().mWebResponse_GetMyFriendsData, nullptr);
  EXPECT_FALSE(Mgr().mFriendApplyDatas.has_value());
  EXPECT_EQ(Mgr().mWebResponse_GetWorldChatSettingsData, nullptr);
  EXPECT_EQ(Mgr().mWorldChatLastRecordID, 0);
  EXPECT_TRUE(Mgr().mWorldChatRecords && Mgr().mWorldChatRecords->empty());
  EXPECT_EQ(Mgr().mFriendListNextGetTime, 0);
  EXPECT_EQ(Mgr().mFriendApplyDatasNextGetTime, 0);
  EXPECT_EQ(Mgr().mGetWorldChatRecordsNextGetTime, 0);
  EXPECT_EQ(Sent(kApply), 1u);
}

TEST_F(PollTest, ClearKeepsTheWorldCacheItsIdsTheSendCallbackAndTheWords) {
  Answer(kWords, Script{0, {{"Records", {{{"Words", "bad"}, {"IsAccurate", false}}}}}});
  Answer(kSettings, Script{0, {{"SendCount", 3}, {"Settings", {{"2", {{"FreeCount", 5}}}}}}});
  Answer(kWorld, Script{0, {{"Records", {World(1, 10)}}, {"LastRecordID", 6}}});
  Answer(kFriends, Script{0, {{"Records", {Friend(1, 5, 0, true), Friend(2, 9, 0, false)}}}});
  Answer(kApply, Script{0, {{"Records", {Apply(3)}}}});
  StartManager();
  ASSERT_TRUE(Mgr().mWebResponse_GetWorldChatSettingsData);
  EXPECT_EQ(Mgr().mWebResponse_GetWorldChatSettingsData->Settings.at(2).FreeCount, 5);
  Poll();
  ASSERT_TRUE(Settle());
  std::vector<std::string> got;
  Mgr().SendWorldChat("hi|0", 0, Recorder(got));
  Mgr().SetWorldChatCheck();
  Mgr().Clear();
  EXPECT_FALSE(Mgr().IsStarted());
  EXPECT_EQ(Mgr().mWebResponse_GetWorldChatSettingsData, nullptr);
  EXPECT_EQ(Mgr().mWebResponse_GetMyFriendsData, nullptr);
  EXPECT_FALSE(Mgr().mFriendDataList.has_value());
  EXPECT_FALSE(Mgr().mFriendApplyDatas.has_value());
  EXPECT_FALSE(Mgr().mFriendCheckDatas.has_value());
  EXPECT_EQ(Mgr().mWorldChatRecords->size(), 1u);
  EXPECT_EQ(Mgr().mWorldChatLastRecordID, 6);
  EXPECT_EQ(Mgr().mWorldChatCheckRecordID, 6);
  EXPECT_TRUE(Mgr().mSendWorldChatCallback);
  EXPECT_TRUE(Mgr().IsSensitiveWord("so bad"));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(got.empty());  // its reply came after Clear
}

}  // namespace
}  // namespace friendtest
