// The mail manager: the red-point poll on the game clock, the lists and their red points, the
// give/receive records with their local additions, and the game-entry sync, against a
// scripted server.

#include <gmock/gmock.h>

#include "game/SceneMain.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/FriendChatKit.h"
#include "social/MailManager.h"

namespace friendtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Exercises the mail manager without a window: polling, stored lists, red points, gift records and
// the entry sync. The fixture answers a list request with one letter of the type it asked for and
// fixes the random wait, so due times are exact. Tests move the clock with Tick, wait for replies
// with Settle, then compare the server's request log with what the manager stored. A test that
// scripts its own list replies first removes the fixture's rule with AnswerBy(nullptr). Mail type
// 1 is the system list and type 2 the friend list.
constexpr int kMailList = 11, kRedPoint = 20, kMailRecords = 22;

// The sender's game id is 500 plus the record id, so letter 12 comes from 512, which the gift
// record test checks later. The three flags are the input of the red-point rules.
nlohmann::json Letter(std::int64_t id, bool read, bool attachment, bool collected) {
  return {{"RecordID", id},       {"SendGameID", 500 + id},          {"SendNickname", "g|0"},
          {"IsRead", read},       {"HasAttachment", attachment},     {"AttachmentGetted", collected}};
}
// The type written here decides where the manager stores the list. TotalCount is a fixed 9 and
// does not follow the number of letters.
nlohmann::json List(int type, nlohmann::json mails) {
  return {{"Records", std::move(mails)}, {"TotalCount", 9}, {"EmailType", type}};
}

class MailManagerTest : public FriendChatTest {
 protected:
  void SetUp() override {
    FriendChatTest::SetUp();
    // This id and nickname identify the player in locally added records, as giver or as getter.
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID = 880;
    PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName = "me|0";
    // Notes the bounds asked for and returns a fixed point in the range. With a minimum of 5, the
    // wait of 8 seconds checked below corresponds to an offset of 3.
    Mail().mRandomRange = [this](std::int32_t min, std::int32_t max) {
      mRanges.emplace_back(min, max);
      return min + mRandomOffset;
    };
    // Each list request is answered with a list of the type it asked for.
    AnswerBy([](const nlohmann::json& body, Script& out) {
      // Returning false leaves the request to the replies scripted by action, so the poll and the
      // records can be set per test. The letter's id is type * 100: 100 for the system list, 200
      // for the friend list.
      if (body.value("ActionId", 0) != kMailList) return false;
      const int type = body["Data"].value("EmailType", 0);
      out = Script{0, List(type, {Letter(type * 100, false, false, false)})};
      return true;
    });
  }
  MailManager& Mail() { return MailManager::Instance(); }
  // The mail types the list requests asked for, in order.
  std::vector<int> ListTypes() const {
    // Covers the whole test so far, not just the last poll, so expectations grow from step to
    // step.
    std::vector<int> types;
    for (const auto& b : Bodies(kMailList)) types.push_back(b["Data"].value("EmailType", 0));
    return types;
  }
  // The clock moves before Update runs, so a poll that falls due in this step is sent in this
  // step. In the other order it would come one Tick late.
  void Tick(double dt) {
    engine::Engine::Tick(dt);
    Mail().Update();
  }
};

TEST_F(MailManagerTest, ThePollIsDueTenSecondsAfterTheStartThenFiveToFourteenAfterEachSend) {
  AnswerData(kRedPoint, {{"HasSystemEmail", false}, {"HasGiveEmail", false}});
  // Moves the clock before the start, so that the ten seconds are measured from StartCheckRedPoint
  // and not from time zero.
  Tick(1);
  Mail().StartCheckRedPoint();
  const double started = engine::Time::time();
  // 9.5 s is still too early; the next 0.5 s reaches exactly 10 and the poll goes out.
  Tick(9.5);
  EXPECT_EQ(Sent(kRedPoint), 0u);
  Tick(0.5);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kRedPoint), 1u);
  EXPECT_DOUBLE_EQ(Mail().mNextCheckRedPointTime, started + 10 + 8);  // set when sent
  EXPECT_THAT(mRanges, ElementsAre(std::make_pair(5, 15)));            // 5..14 inclusive
  // Only the system list is reloaded when no gift mail waits, whatever HasSystemEmail says.
  EXPECT_THAT(ListTypes(), ElementsAre(1));
  ASSERT_TRUE(Mail().GetEmailListData(1));
  EXPECT_FALSE(Mail().GetEmailListData(2));

  // Again just short of the due time: 7.5 s of the 8 drawn, then 0.5 s more completes them.
  Tick(7.5);
  EXPECT_EQ(Sent(kRedPoint), 1u);
  AnswerData(kRedPoint, {{"HasSystemEmail", false}, {"HasGiveEmail", true}});
  Tick(0.5);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kRedPoint), 2u);
  // A gift mail waits: the friend list as well as the system list (sent together, so the
  // server may read them in either order).
  EXPECT_THAT(ListTypes(), UnorderedElementsAre(1, 2, 1));
  ASSERT_TRUE(Mail().GetEmailListData(2));
}

TEST_F(MailManagerTest, AFailedPollStopsPollingUntilTheNextStart) {
  // Two ways to fail: an error code in the reply, and a request that brings no usable reply. The
  // short inactivity timeout keeps the wait for the second one brief.
  for (const Script& failure : {Script{5}, Script{0, nullptr, false, true}}) {
    engine::WebRequest::SetInactivityTimeout(0.3);
    Answer(kRedPoint, failure);
    Mail().StartCheckRedPoint();
    Tick(10);
    // The failure arrives some time after the tick; the flag going false is the sign that the
    // manager has handled it.
    ASSERT_TRUE(RunUntil([&] { return !Mail().mCheckRedPointFlag; }));
    const std::size_t sent = Sent(kRedPoint);
    // Each step of 15 s is longer than the longest wait of 14 s, so polling that was still running
    // would have sent again.
    for (int i = 0; i < 10; ++i) Tick(15);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(kRedPoint), sent);
    EXPECT_THAT(ListTypes(), IsEmpty());
  }
  // A new start polls again.
  AnswerData(kRedPoint, {{"HasSystemEmail", true}, {"HasGiveEmail", false}});
  Mail().StartCheckRedPoint();
  Tick(10);
  ASSERT_TRUE(Settle());
  // Just one list request in the whole test: the failed polls loaded nothing, and this one reports
  // no gift mail.
  EXPECT_THAT(ListTypes(), ElementsAre(1));
  EXPECT_TRUE(Mail().mCheckRedPointFlag);
}

TEST_F(MailManagerTest, APollReplyAfterAStopChangesNothing) {
  // The third field holds the reply back until Release, which leaves room to stop polling while
  // the request is under way.
  Answer(kRedPoint, Script{0, {{"HasSystemEmail", true}, {"HasGiveEmail", true}}, true});
  Mail().StartCheckRedPoint();
  Tick(10);
  // The request must have reached the server before the stop; otherwise the test would not cover a
  // late reply.
  ASSERT_TRUE(RunUntil([&] { return Sent(kRedPoint) == 1; }));
  Mail().StopCheckRedPoint();
  mServer.Release();
  ASSERT_TRUE(Settle());
  // With both flags true, an accepted reply would have requested both lists.
  EXPECT_THAT(ListTypes(), IsEmpty());
  EXPECT_FALSE(Mail().GetEmailListData(1));
}

TEST_F(MailManagerTest, AListIsStoredUnderTheTypeItsReplyNames) {
  // The fixture's rule would answer with the type asked for; without it the reply can name type 2
  // for a request of type 1.
  AnswerBy(nullptr);
  AnswerData(kMailList, List(2, {Letter(7, true, false, false)}));
  std::vector<std::string> got;
  Mail().GetWebMailInfo(1, Recorder(got));
  ASSERT_TRUE(Settle());
  EXPECT_THAT(got, ElementsAre("true"));
  EXPECT_FALSE(Mail().GetEmailListData(1));
  ASSERT_TRUE(Mail().GetEmailListData(2));
  EXPECT_EQ(Mail().GetEmailListData(2)->Records.at(0).RecordID, 7);

  // A failure keeps the stored list and answers false.
  Answer(kMailList, Script{4});
  // Drops the earlier "true", so the list holds just the answer of the failing request.
  got.clear();
  Mail().GetWebMailInfo(2, Recorder(got));
  ASSERT_TRUE(Settle());
  EXPECT_THAT(got, ElementsAre("false"));
  EXPECT_EQ(Mail().GetEmailListData(2)->Records.at(0).RecordID, 7);

  // Clear empties the lists.
  Mail().Clear();
  EXPECT_FALSE(Mail().GetEmailListData(2));
  EXPECT_FALSE(Mail().mCheckRedPointFlag);
}

TEST_F(MailManagerTest, TheRedPointRules) {
  // With no list stored yet, both checks answer false.
  EXPECT_FALSE(Mail().CheckSysMailRedPoint());
  EXPECT_FALSE(Mail().CheckFriendMailRedPoint());
  AnswerBy(nullptr);
  struct Case {
    const char* name;
    nlohmann::json mails;
    bool red;
  };
  // A list is red when some letter is unread or has an attachment not yet collected. A letter read
  // without an attachment stays quiet even though its collected flag is false.
  const Case cases[] = {
      {"NullRecords", nullptr, false},
      {"NoMail", nlohmann::json::array(), false},
      {"ReadAndCollected", {Letter(1, true, true, true), Letter(2, true, false, false)}, false},
      {"OneUnread", {Letter(1, true, false, false), Letter(2, false, false, false)}, true},
      {"AttachmentLeft", {Letter(1, true, true, false)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs the case for both types, so the two checks are held to the same rule. The new reply
    // replaces the list from the case before.
    for (int type : {1, 2}) {
      AnswerData(kMailList, List(type, c.mails));
      Mail().GetWebMailInfo(type, nullptr);
      ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(Mail().CheckSysMailRedPoint(), c.red);
    EXPECT_EQ(Mail().CheckFriendMailRedPoint(), c.red);
  }
  // Reading the one unread mail turns the red point off; an unknown id changes nothing.
  AnswerData(kMailList, List(1, {Letter(1, true, false, false), Letter(2, false, false, false)}));
  Mail().GetWebMailInfo(1, nullptr);
  ASSERT_TRUE(Settle());
  // Id 9 is in no list. The friend list still holds just mail 1 from the last case, so marking id
  // 2 there must leave the system list's unread mail 2 alone.
  Mail().SetSystemEmailRead(9);
  Mail().SetFriendEmailRead(2);  // the friend list's mail 2, not the system list's
  EXPECT_TRUE(Mail().CheckSysMailRedPoint());
  Mail().SetSystemEmailRead(2);
  EXPECT_FALSE(Mail().CheckSysMailRedPoint());
}

TEST_F(MailManagerTest, TheGameEntrySyncLoadsBothListsAndTheRecordsAfresh) {
  AnswerData(kMailRecords, {{"Records", {{{"RecordID", 31}, {"Time", 5}}}}});
  // A stored record would let a plain records fetch answer without a request, so the sync has to
  // discard it to get the server's copy.
  Mail().GiveWarheadSuccess(1, "x|0", 1, 2);  // a local record from before
  std::vector<std::string> got;
  Mail().SyncMailInfoForFirstEnter(Recorder(got));
  ASSERT_TRUE(Settle());
  EXPECT_THAT(got, ElementsAre("true"));
  // The steps run one after another, system list, friend list, then records, so the order can be
  // checked exactly.
  EXPECT_THAT(Actions(), ElementsAre(kMailList, kMailList, kMailRecords));
  EXPECT_THAT(ListTypes(), ElementsAre(1, 2));
  ASSERT_TRUE(Mail().GetEmailListData(1) && Mail().GetEmailListData(2));
  ASSERT_TRUE(Mail().mWebResponse_GetGiveOrGetListData);
  ASSERT_EQ(Mail().mWebResponse_GetGiveOrGetListData->Records.size(), 1u);
  EXPECT_EQ(Mail().mWebResponse_GetGiveOrGetListData->Records[0].RecordID, 31);  // reloaded, local one gone
  // Clear keeps the records.
  Mail().Clear();
  EXPECT_TRUE(Mail().mWebResponse_GetGiveOrGetListData);
}

struct SyncFailure {
  const char* name;
  int failType;  // the mail type whose list fails; 0: the records
  // The actions expected at the server, up to and including the step that fails.
  std::vector<int> sent;
};

class SyncFails : public MailManagerTest, public ::testing::WithParamInterface<SyncFailure> {};

TEST_P(SyncFails, AFailedStepAnswersFalseOnceAndGoesNoFurther) {
  const SyncFailure& c = GetParam();
  // Replaces the fixture's rule. The list of the failing type gets error 7 and the other an empty
  // list; a records request is handled here just in the case where it should fail.
  AnswerBy([&c](const nlohmann::json& body, Script& out) {
    const int action = body.value("ActionId", 0);
    if (action == kMailList) {
      const int type = body["Data"].value("EmailType", 0);
      out = type == c.failType ? Script{7} : Script{0, List(type, nlohmann::json::array())};
      return true;
    }
    if (action == kMailRecords && c.failType == 0) {
      out = Script{7};
      return true;
    }
    return false;
  });
  std::vector<std::string> got;
  Mail().SyncMailInfoForFirstEnter(Recorder(got));
  ASSERT_TRUE(Settle());
  // Extra time in which a second callback or a retry would show up.
  for (int i = 0; i < 5; ++i) Tick(1);
  ASSERT_TRUE(Settle());
  EXPECT_THAT(got, ElementsAre("false"));
  EXPECT_EQ(Actions(), c.sent);
  if (c.failType == 0) {
    EXPECT_FALSE(Mail().mWebResponse_GetGiveOrGetListData);
  }
}

// If the friend list fails, the server sees two list requests and no records request.
INSTANTIATE_TEST_SUITE_P(Steps, SyncFails,
                         ::testing::Values(SyncFailure{"SystemList", 1, {kMailList}},
                                           SyncFailure{"FriendList", 2, {kMailList, kMailList}},
                                           SyncFailure{"Records", 0, {kMailList, kMailList, kMailRecords}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailManagerTest, ALocalGiftRecordAnswersTheNextRecordsFetchWithoutARequest) {
  // Should a request go out after all, its reply would carry no records.
  AnswerData(kMailRecords, nullptr);
  ASSERT_NE(SceneMain::Instance(), nullptr);
  // Server time is in milliseconds and runs on with the game clock: 1700000000000 plus 2.5 s gives
  // 1700000002500.
  SceneMain::Instance()->SetServerTimeStamp(1700000000000LL);
  Tick(2.5);
  const std::int64_t now = SceneMain::Instance()->ServerTimeStamp();
  EXPECT_NEAR(static_cast<double>(now), 1700000002500.0, 1.0);
  Mail().GiveWarheadSuccess(4242, "friend|1", 2, 30);
  std::vector<std::string> got;
  Mail().GetGiveOrGetRecord(Recorder(got));
  // Checked before Settle, so the callback must have run inside the call itself.
  EXPECT_THAT(got, ElementsAre("true"));  // at once
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(kMailRecords), 0u);
  const auto& records = Mail().mWebResponse_GetGiveOrGetListData->Records;
  ASSERT_EQ(records.size(), 1u);
  // A local record has no server id and carries 0. The player is the giver here and the friend the
  // getter.
  EXPECT_EQ(records[0].RecordID, 0);
  EXPECT_EQ(records[0].GiverGameID, 880u);
  EXPECT_EQ(records[0].GiverNickName, "me|0");
  EXPECT_EQ(records[0].GetterGameID, 4242u);
  EXPECT_EQ(records[0].GetterNickName, "friend|1");
  ASSERT_EQ(records[0].Items.size(), 1u);
  EXPECT_EQ(records[0].Items[0].ItemType, 2);
  EXPECT_EQ(records[0].Items[0].ItemNum, 30);
  EXPECT_FALSE(records[0].Items[0].BindFlag);
  EXPECT_EQ(records[0].Time, now);  // the server time of the moment it was added
}

TEST_F(MailManagerTest, CollectedFriendGiftsBecomeLocalRecordsNewestFirst) {
  AnswerBy(nullptr);
  AnswerData(kMailList, List(2, {Letter(11, false, true, false), Letter(12, false, true, false)}));
  // The friend list has to be stored first: the reward reply names mails by id, and the giver's id
  // and nickname come from the stored letter.
  Mail().GetWebMailInfo(2, nullptr);
  ASSERT_TRUE(Settle());
  SceneMain::Instance()->SetServerTimeStamp(1000);
  const std::int64_t given = SceneMain::Instance()->ServerTimeStamp();
  Mail().GiveWarheadSuccess(1, "a|0", 1, 1);
  // One second between the two additions gives them different times, so the order can be told.
  Tick(1);
  const std::int64_t collected = SceneMain::Instance()->ServerTimeStamp();
  ASSERT_GT(collected, given);

  WebResponse_GetEmailRewardData reward;
  reward.EmailType = 2;
  EXPECT_TRUE(WebFromJson(nlohmann::ordered_json::parse(
                              R"({"EmailType":2,"EmailItems":{
                                   "12":{"ShowType":5,"ShowParam":2,"Rewards":[{"ItemType":2,"ItemNum":4}]},
                                   "99":{"ShowType":5,"Rewards":[{"ItemType":1,"ItemNum":1}]}}})"),
                          reward));
  Mail().GetFriendMailsRewardSuccess(reward);
  const auto& records = Mail().mWebResponse_GetGiveOrGetListData->Records;
  ASSERT_EQ(records.size(), 2u);  // record 99 names no stored mail
  EXPECT_EQ(records[0].Time, collected);
  // 500 + 12, the sender of letter 12. The roles are reversed from a gift sent: the player is now
  // the getter.
  EXPECT_EQ(records[0].GiverGameID, 512u);
  EXPECT_EQ(records[0].GiverNickName, "g|0");
  EXPECT_EQ(records[0].GetterGameID, 880u);
  EXPECT_EQ(records[0].GetterNickName, "me|0");
  ASSERT_EQ(records[0].Items.size(), 1u);
  EXPECT_EQ(records[0].Items[0].ItemNum, 4);
  EXPECT_EQ(records[1].Time, given);

  // An empty reply adds nothing.
  Mail().GetFriendMailsRewardSuccess(WebResponse_GetEmailRewardData{});
  EXPECT_EQ(records.size(), 2u);
}

}  // namespace
}  // namespace friendtest
