// The match ground room: the session it loads, its entry order and the seats' match state, the
// round's end and the session over, each ending the stay once.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MatchFakes.h"
#include "MatchKit.h"
#include "room/MatchGroundRoom.h"
#include "room/RoomPlayPhase.h"

namespace matchtest {
namespace {

// The room with the room base's entry, join sync and update recorded instead of run.
class RecRoom : public MatchGroundRoom {
 protected:
  void BaseEnter() override { Calls().push_back("base enter"); }
  void BaseJoinSync() override { Calls().push_back("join sync"); }
  void BaseUpdate() override {}
};

class MatchRoomTest : public MatchKit {
 protected:
  void SetUp() override {
    MatchKit::SetUp();
    InstallMatchFakes();
    mRoom = &MatchGroundRoom::Install<RecRoom>();
    Match_Config c = Config(1, 600, 3, 2, 60, 2);  // 10:00-12:00, 13:00-15:00, 16:00-18:00
    c.BulletCoin = 250;
    c.SignConfigs = {{40, std::nullopt}};
    c.VIPAdditions = {0, 15};
    mData = Cache({c})[0];
    mData->Session = 1;
    mData->SessionTimestamp = kBase + 13 * kHour;
    mData->SessionMatchCoin = 1000;
    mData->SessionTimeAddition = 40;
    mData->SessionVIPLevel = 1;
    mData->SessionVIPAddition = 15;
    RoomPlayPhase::Instance().mGroundID = kGround;
    RoomPlayPhase::Instance().mExitRoomFlag = false;
    At(kBase + 14 * kHour);
    mRoom->InitRoomData();
    Take();
  }
  void TearDown() override {
    RoomPlayPhase::Instance().mGroundID = 0;
    MatchKit::TearDown();
  }
  static CMD_S_Match_SessionOver Over(std::int64_t base, std::int64_t time, std::int64_t vip) {
    CMD_S_Match_SessionOver over;
    over.lCurBaseScore = base;
    over.lCurTimeScore = time;
    over.lCurVipScore = vip;
    return over;
  }
  const std::int64_t kStart = kBase + 13 * kHour;
  const std::int64_t kEnd = kBase + 15 * kHour;
  MatchGroundRoom* mRoom = nullptr;
  std::shared_ptr<Match_Data> mData;
};

TEST_F(MatchRoomTest, LoadsTheSessionOfTheGroundsMatch) {
  EXPECT_EQ(mRoom->mMatchID, 1);
  EXPECT_EQ(mRoom->mMatchData, mData);
  EXPECT_EQ(mRoom->mTimeAddition, 40);
  EXPECT_EQ(mRoom->mVIPLevel, 1);
  EXPECT_EQ(mRoom->mVIPAddition, 15);
  EXPECT_EQ(mRoom->mMatchDay, 0);
  EXPECT_EQ(mRoom->mMatchRound, 1);
  EXPECT_EQ(mRoom->mMatchRoundStartTimestamp, kStart);
  EXPECT_EQ(mRoom->mMatchRoundEndTimestamp, kEnd);
  EXPECT_EQ(mRoom->mMatchBulletCoin, 250);
  EXPECT_FALSE(mRoom->mMatchEndFlag);
}

TEST_F(MatchRoomTest, EnterShowsTheOverlayThenSeatsEachChairFromTheAllSeatsRecord) {
  CMD_S_Match_AllUserDataSync all;
  for (std::size_t c = 0; c < all.stUserGameMatchData.size(); ++c) {
    all.stUserGameMatchData[c].lCurMatchCoin = 100 * (c + 1);
    all.stUserGameMatchData[c].lCurBaseScore = c;
  }
  mRoom->S_Match_AllUserDataSync(all);  // kept whenever it comes
  mRoom->Enter();
  std::vector<std::string> calls = Take();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
            (std::vector<std::string>{"overlay 1", "base enter", "join sync"}));
  for (std::uint16_t chair = 0; chair < 4; ++chair) {
    EXPECT_EQ(mRoom->Player(chair)->mMatchBulletCoin, 250);
    EXPECT_EQ(mRoom->Player(chair)->mMatchCoin, 100 * (chair + 1));
    EXPECT_EQ(mRoom->Player(chair)->mMatchBaseScore, chair);
  }
}

// Without a received all-seats record the seats keep their values and get only the bullet coin.
TEST_F(MatchRoomTest, EnterWithoutTheAllSeatsRecord) {
  // One kept from an earlier stay does not count.
  CMD_S_Match_AllUserDataSync old;
  old.stUserGameMatchData[2].lCurMatchCoin = 5;
  mRoom->S_Match_AllUserDataSync(old);
  mRoom->InitRoomData();
  mRoom->Player(2)->mMatchCoin = 77;
  mRoom->Enter();
  EXPECT_EQ(mRoom->Player(2)->mMatchCoin, 77);
  EXPECT_EQ(mRoom->Player(2)->mMatchBulletCoin, 250);
}

TEST_F(MatchRoomTest, TheRoundsEndEndsTheStayOnTheNextFrame) {
  At(kEnd);
  mRoom->Update();
  EXPECT_TRUE(Take().empty()) << "at the end itself the room keeps playing";
  EXPECT_FALSE(RoomPlayPhase::Instance().mExitRoomFlag);
  At(kEnd + 1);
  mRoom->Update();
  EXPECT_EQ(Take(), (std::vector<std::string>{"cover shown", "round result 1," + N(kStart) + ",1", "cover hidden"}));
  EXPECT_TRUE(RoomPlayPhase::Instance().mExitRoomFlag);
  EXPECT_TRUE(mRoom->mMatchEndFlag);
  mRoom->Update();
  EXPECT_TRUE(Take().empty());
}

TEST_F(MatchRoomTest, SessionOverBooksTheSessionAndTheRoundsBest) {
  mData->RoundHighestTimestamp = kStart + 5;
  mData->RoundHighestBaseScore = 100;
  mData->RoundHighestTimeScore = 100;
  mData->RoundHighestVipScore = 100;
  At(kBase + 14 * kHour + 7);
  // An equal total keeps the earlier best.
  mRoom->S_Match_SessionOver(Over(200, 60, 40));
  EXPECT_EQ(mData->SessionTimestamp, kBase + 14 * kHour + 7);
  EXPECT_EQ(mData->SessionMatchCoin, 0);
  EXPECT_EQ(mData->SessionBaseScore, 0);
  EXPECT_EQ(mData->Session, 1) << "the count stays";
  EXPECT_EQ(mData->RoundHighestTimestamp, kStart + 5);
  EXPECT_EQ(mData->RoundHighestBaseScore, 100);
  EXPECT_EQ(Take(), (std::vector<std::string>{"cover shown", "session result 1," + N(kStart) + ",1,55,200,100,300"}));
  // The time check never fires after it.
  At(kEnd + 1);
  mRoom->Update();
  EXPECT_TRUE(Take().empty());
}

TEST_F(MatchRoomTest, AGreaterTotalBecomesTheRoundsBest) {
  mData->RoundHighestTimestamp = kStart + 5;
  mData->RoundHighestBaseScore = 300;
  mRoom->S_Match_SessionOver(Over(250, 30, 21));
  EXPECT_EQ(mData->RoundHighestTimestamp, kBase + 14 * kHour);
  EXPECT_EQ(mData->RoundHighestTimeAddition, 40);
  EXPECT_EQ(mData->RoundHighestVIPLevel, 1);
  EXPECT_EQ(mData->RoundHighestVIPAddition, 15);
  EXPECT_EQ(mData->RoundHighestBaseScore, 250);
  EXPECT_EQ(mData->RoundHighestTimeScore, 30);
  EXPECT_EQ(mData->RoundHighestVipScore, 21);
  EXPECT_EQ(Take(), (std::vector<std::string>{"cover shown", "session result 1," + N(kStart) + ",1,55,250,51,301"}));
}

// The session result's addition and scores are sums of server values: held at their limits.
TEST_F(MatchRoomTest, TheSessionResultsSumsStopAtTheirLimits) {
  constexpr int kI32Max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
  struct Case {
    int time, vip;
    std::int64_t base, timeScore, vipScore;
    std::string shown;  // addition, base, addition score, best
  } cases[] = {
      {40, 15, 200, 60, 40, "55,200,100,300"},
      {kI32Max, -10, 200, 60, 40, N(kI32Max - 10) + ",200,100,300"},
      {kI32Max, kI32Max, kI64Max, kI64Max, 1,
       N(kI32Max) + "," + N(kI64Max) + "," + N(kI64Max) + "," + N(kI64Max)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    mData->RoundHighestBaseScore = mData->RoundHighestTimeScore = mData->RoundHighestVipScore = 0;
    mRoom->mTimeAddition = c.time;
    mRoom->mVIPAddition = c.vip;
    mRoom->mMatchEndFlag = false;
    RoomPlayPhase::Instance().mExitRoomFlag = false;
    mRoom->S_Match_SessionOver(Over(c.base, c.timeScore, c.vipScore));
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"cover shown", "session result 1," + N(kStart) + ",1," + c.shown}));
  }
}

// A session over after the time-up books the session but starts no second cover or leave.
TEST_F(MatchRoomTest, SessionOverAfterTheTimeUpLeavesOnce) {
  At(kEnd + 1);
  mRoom->Update();
  Take();
  mRoom->S_Match_SessionOver(Over(500, 0, 0));
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(mData->RoundHighestBaseScore, 500);
  EXPECT_EQ(mData->SessionMatchCoin, 0);
}

// No match for the ground: the stay ends on the first frame; a session over there shows its own
// total as the best.
TEST_F(MatchRoomTest, NoMatchForTheGround) {
  RoomPlayPhase::Instance().mGroundID = 150;
  mRoom->InitRoomData();
  EXPECT_EQ(mRoom->mMatchID, 0);
  EXPECT_FALSE(mRoom->mMatchData);
  EXPECT_EQ(mRoom->mMatchRoundEndTimestamp, 0);
  EXPECT_EQ(mRoom->mMatchBulletCoin, 0);
  mRoom->S_Match_SessionOver(Over(10, 2, 3));
  EXPECT_EQ(Take(), (std::vector<std::string>{"cover shown", "session result 0,0,0,0,10,5,15"}));

  mRoom->InitRoomData();
  mRoom->Update();
  EXPECT_EQ(Take(), (std::vector<std::string>{"cover shown", "round result 0,0,0", "cover hidden"}));
}

}  // namespace
}  // namespace matchtest
