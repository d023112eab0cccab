// The match reminder and the round-result pushes in a +06:30 server zone.

#include <gtest/gtest.h>

#include "MatchFakes.h"
#include "MatchKit.h"
#include "engine/PlayerPrefs.h"
#include "popups/WaitingWndController.h"
#include "room/RoomPlayPhase.h"

namespace matchtest {
namespace {

using Push = MatchManager::ResultPushData;

// Checks which match the manager picks to remind of, and how it stores and opens the round results
// a player has signed up for. Tests cache a list, move the server clock, call Update by hand and
// read what the fake windows recorded. The ground id in RoomPlayPhase decides what may open: 0 is
// the lobby, and other values are a room or a match ground. That id is set back on both sides of a
// test because the singleton outlives the fixture.
class MatchReminderTest : public MatchKit {
 protected:
  void SetUp() override {
    MatchKit::SetUp();
    InstallMatchFakes();
    RoomPlayPhase::Instance().mGroundID = 0;
    Player().mUserID = 4242;
  }
  void TearDown() override {
    RoomPlayPhase::Instance().mGroundID = 0;
    MatchKit::TearDown();
  }
  // Needs a cached list, since the list is dereferenced before the call.
  void Pick() { M().GetRemindMatch(&*M().mAllMatchsData); }
  static constexpr const char* kKey = "MATCH_RESULTPUSHDATA_SAVEKEY_FORMAT_4242";
};

TEST_F(MatchReminderTest, EqualStartsGoToTheLowerPushLevelThenTheListOrder) {
  // Rounds of two hours with a gap of one: 10:00, 13:00 and 16:00 on two days.
  Match_Config a = Config(1, 600, 3, 2, 60, 2), b = a, c = a, later = a;
  a.PushLevel = 5;
  b.MatchID = 2;
  b.PushLevel = 3;
  c.MatchID = 3;
  c.PushLevel = 3;
  later.MatchID = 4;
  // An hour later but with the lowest push level, so it would win if the level were compared
  // before the start.
  later.StartMinuteForEveryDay = 660;
  later.PushLevel = 0;
  Cache({a, b, c, later});
  At(kBase + 9 * kHour);
  Pick();
  EXPECT_EQ(M().mRemindMatchID, 2);
  EXPECT_EQ(M().mRemindTimestamp, kBase + 10 * kHour);
}

TEST_F(MatchReminderTest, TheNextRoundOnceTheCurrentHasBegun) {
  Cache({Config(1, 600, 3, 2, 60, 2)});
  struct Case {
    const char* name;
    std::int64_t now;
    int match;
    std::int64_t stamp;
  };
  // Rounds start three hours apart. A start equal to now still counts as ahead, while one
  // millisecond later the pick moves from 10:00 to 13:00. At 17:00 the 16:00 round is running, so
  // the next start is on the following day, or none on the last day.
  const Case cases[] = {
      {"a start equal to now", kBase + 10 * kHour, 1, kBase + 10 * kHour},
      {"begun a millisecond ago", kBase + 10 * kHour + 1, 1, kBase + 13 * kHour},
      {"the day's last round running", kBase + 17 * kHour, 1, kBase + kDay + 10 * kHour},
      {"the last day's last round running", kBase + kDay + 17 * kHour, 0, 0},
      {"after the match", kBase + 3 * kDay, 0, 0},
  };
  for (const Case& k : cases) {
    At(k.now);
    Pick();
    EXPECT_EQ(M().mRemindMatchID, k.match) << k.name;
    EXPECT_EQ(M().mRemindTimestamp, k.stamp) << k.name;
  }
  M().GetRemindMatch(nullptr);
  EXPECT_EQ(M().mRemindMatchID, 0);
}

TEST_F(MatchReminderTest, TheBannerOpensOnceWhenDueOutsideMatchGroundsAndResultWindows) {
  Cache({Config(7, 600, 3, 2, 60, 2)});
  At(kBase + 9 * kHour);
  Pick();
  M().Update();
  EXPECT_TRUE(Take().empty()) << "not yet";
  At(kBase + 10 * kHour);
  // Makes the fake result window count as showing, which holds the banner back although it is due.
  static_cast<RecWait&>(MatchWaitResultWndController::Instance()).mUp = true;
  M().Update();
  static_cast<RecWait&>(MatchWaitResultWndController::Instance()).mUp = false;
  RoomPlayPhase::Instance().mGroundID = kGround;
  M().Update();
  EXPECT_TRUE(Take().empty()) << "held back by the cover and in a match ground";
  RoomPlayPhase::Instance().mGroundID = 3;  // a fishing room: the reminder still comes
  M().Update();
  EXPECT_EQ(Take(), std::vector<std::string>{"remind 7"});
  // Cleared once shown, so the next Update stays silent.
  EXPECT_EQ(M().mRemindMatchID, 0);
  M().Update();
  EXPECT_TRUE(Take().empty());
  // Nothing at all while no list is cached.
  M().mRemindMatchID = 7;
  M().mAllMatchsData.reset();
  M().Update();
  EXPECT_TRUE(Take().empty());
}

TEST_F(MatchReminderTest, SignUpsStoreOnePushPerRound) {
  // The save key, which ends in the user id, has to be set before a sign-up is stored.
  M().EnterGameSuccess();
  EXPECT_EQ(M().mResultPushDatasSaveKey, kKey);
  Cache({Config(1, 600, 3, 2, 60, 2), Config(2, 600, 3, 2, 60, 2)});
  // 11:00 lies in round 0, which ends at 12:00, and 14:00 lies in round 1, which ends at 15:00. An
  // entry is stored as match, day, round and end time.
  At(kBase + 11 * kHour);
  M().SignUpSuccess2ResultPush(1);
  M().SignUpSuccess2ResultPush(1);
  M().SignUpSuccess2ResultPush(2);
  At(kBase + 14 * kHour);
  M().SignUpSuccess2ResultPush(1);
  M().SignUpSuccess2ResultPush(9);  // no such match
  const std::string stored = "1_0_0_" + N(kBase + 12 * kHour) + "|2_0_0_" + N(kBase + 12 * kHour) + "|1_0_1_" +
                             N(kBase + 15 * kHour);
  EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), stored);
  M().RemoveResultPushData(2, 0, 0);
  // Removing an entry that is already gone changes nothing.
  M().RemoveResultPushData(2, 0, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), "1_0_0_" + N(kBase + 12 * kHour) + "|1_0_1_" + N(kBase + 15 * kHour));
  // A new entry reads them back; Clear empties the list but not the store.
  M().Clear();
  EXPECT_TRUE(M().mResultPushDatas.empty());
  M().EnterGameSuccess();
  EXPECT_EQ(M().mResultPushDatas,
            (std::vector<Push>{{1, 0, 0, kBase + 12 * kHour}, {1, 0, 1, kBase + 15 * kHour}}));
}

TEST_F(MatchReminderTest, StoredValuesLoseOnlyTheirBadParts) {
  // The second entry has no end time and the third has one that is not a number, so one entry
  // remains.
  EXPECT_EQ(MatchManager::SaveString2ResultPushDatas("5_1_2_1700000000000|5_1_2|5_1_2_x"),
            (std::vector<Push>{{5, 1, 2, 1700000000000}}));
  // Empty entries, an empty id and an id too large for 32 bits are dropped. A surplus fifth part
  // is ignored, and a negative end time is kept.
  EXPECT_EQ(MatchManager::SaveString2ResultPushDatas("||3_0_1_-4_extra|_1_2_3|9_99999999999_0_1|2_0_0_9"),
            (std::vector<Push>{{3, 0, 1, -4}, {2, 0, 0, 9}}));
  EXPECT_TRUE(MatchManager::SaveString2ResultPushDatas("").empty());
  EXPECT_EQ(MatchManager::ResultData2SaveString({}), "");
  EXPECT_EQ(MatchManager::ResultData2SaveString({{1, 2, 3, 4}, {5, 6, 7, 8}}), "1_2_3_4|5_6_7_8");
}

TEST_F(MatchReminderTest, ADuePushOpensItsResultOnlyInTheLobby) {
  // Stored first, because EnterGameSuccess is what reads the entries back.
  engine::PlayerPrefs::SetString(kKey, "1_0_0_" + N(kBase + 12 * kHour) + "|1_0_1_" + N(kBase + 15 * kHour));
  M().EnterGameSuccess();
  Cache({Config(1, 600, 3, 2, 60, 2)});
  M().mRemindMatchID = 0;
  At(kBase + 12 * kHour);
  M().Update();
  // The end must lie strictly in the past: at 12:00 exactly the push waits, one millisecond later
  // it is due.
  EXPECT_TRUE(Take().empty()) << "a push ending now waits";
  At(kBase + 12 * kHour + 1);
  RoomPlayPhase::Instance().mGroundID = 3;
  M().Update();
  EXPECT_TRUE(Take().empty()) << "not in a fishing room";
  RoomPlayPhase::Instance().mGroundID = 0;
  auto& round = static_cast<RecRound&>(MatchRoundResultWndController::Instance());
  // The fake stays up after it is opened, so the second push has to wait until mUp is cleared.
  round.mStays = true;
  M().Update();
  EXPECT_EQ(Take(), std::vector<std::string>{"pushed result 1,0,0," + N(kBase + 12 * kHour)});
  M().Update();
  EXPECT_TRUE(Take().empty()) << "held back while the result shows";
  round.mUp = false;
  At(kBase + 16 * kHour);
  M().Update();
  EXPECT_EQ(Take(), std::vector<std::string>{"pushed result 1,0,1," + N(kBase + 15 * kHour)});
  EXPECT_TRUE(M().mResultPushDatas.empty());
  EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), "");
}

// A sign-up or a fetch under the waiting cover in the lobby: a due push and a due reminder
// wait behind it and both come on the first update once it is gone.
TEST_F(MatchReminderTest, TheWaitingCoverHoldsBackThePushAndTheReminder) {
  engine::PlayerPrefs::SetString(kKey, "1_0_0_" + N(kBase + 12 * kHour));
  M().EnterGameSuccess();
  Cache({Config(1, 600, 3, 2, 60, 2), Config(7, 900, 3, 2, 60, 2)});
  At(kBase + 14 * kHour);
  Pick();
  // At 14:00 match 7 starts next at 15:00, ahead of match 1 at 16:00.
  ASSERT_EQ(M().mRemindMatchID, 7);
  At(kBase + 15 * kHour);
  WaitingWndController& cover = WaitingWndController::Instance();
  cover.ShowWnd(50, false, nullptr);
  ASSERT_TRUE(cover.IsShow());
  for (int i = 0; i < 3; ++i) {
    Step();
    M().Update();
  }
  EXPECT_TRUE(Take().empty()) << "held back while the cover shows";
  cover.HideWnd();
  // Hiding is not taken to be immediate, so the engine is stepped until the cover is gone.
  ASSERT_TRUE(RunUntil([&] { return !cover.IsShow(); }));
  EXPECT_TRUE(Take().empty());
  M().Update();
  // One Update brings both, the reminder first.
  EXPECT_EQ(Take(), (std::vector<std::string>{"remind 7", "pushed result 1,0,0," + N(kBase + 12 * kHour)}));
}

}  // namespace
}  // namespace matchtest
