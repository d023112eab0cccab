// A match ground at the test server end to end: the client fetches the day's gold match,
// enters its ground through the room phase, plays with the match coins the table's all-seats
// record gives, and when the server ends the session it stands up from the table and shows
// the session's result with the round's best. From the result the player signs up again and
// is seated at the match ground once more, and after the next session goes back to the lobby.

// Asio first, as in the server's own files.
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "lobby/MainWndController.h"
#include "match/MatchManager.h"
#include "match/MatchSessionResultWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/AbstractBaseRoom.h"
#include "room/MatchGroundRoom.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"
#include "testserver/MatchWndServerFixture.h"
#include "widgets/DumpTree.h"

namespace testservertest {
namespace {

constexpr int kMatchGround = 101;
const std::string kInfo = "MatchSessionResultWnd/SessionInfo/AniMove/";

// The session result as the match room hands it over, then shown as the window shows it.
class SessionResultSeen : public MatchSessionResultWndController {
 public:
  struct Shown {
    int matchID = 0;
    int round = 0;
    int additionPercent = 0;
    std::int64_t baseScore = 0;
    std::int64_t additionScore = 0;
    std::int64_t best = 0;
  };
  void ShowWnd(int matchID, std::int64_t roundStartTimestamp, int round, int additionPercent,
               std::int64_t baseScore, std::int64_t additionScore, std::int64_t hightestScore) override {
    mShown = Shown{matchID, round, additionPercent, baseScore, additionScore, hightestScore};
    MatchSessionResultWndController::ShowWnd(matchID, roundStartTimestamp, round, additionPercent, baseScore,
                                             additionScore, hightestScore);
  }
  std::optional<Shown> mShown;
};

class MatchGroundRoadTest : public MatchWndServerFixture {
 protected:
  MatchGroundRoadTest() : MatchWndServerFixture("fishmatchground", "999MATCHGROUND") {}

  // Runs frames until the client plays at the match ground, seated at the server.
  void ExpectSeatedAtTheMatchGround() {
    RoomPlayPhase& phase = RoomPlayPhase::Instance();
    ASSERT_TRUE(RunUntil([&] {
      auto seat = mServer.Room().HeldSeat(mMe);
      return phase.Status() == RoomPlayPhase::PlayStatus::PLAY_ROOM && phase.mGroundID == kMatchGround && seat &&
             seat->seated;
    })) << static_cast<int>(phase.Status()) << "\n"
        << widgets::DumpTree();
    ASSERT_TRUE(dynamic_cast<MatchGroundRoom*>(phase.mCurrentRoom)) << "a match ground plays in the match room";
  }
  // Ends the player's session on the server's thread, waiting for it.
  bool EndSession(std::int64_t base, std::int64_t time, std::int64_t vip) {
    std::atomic<int> result{-1};
    asio::post(mServer.Io(), [&] { result = mServer.Room().SessionOver(mMe, base, time, vip) ? 1 : 0; });
    for (int i = 0; i < 3000 && result < 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return result == 1;
  }
};

TEST_F(MatchGroundRoadTest, ASessionOverShowsItsResultFromWhichThePlayerSignsUpAgainOrLeaves) {
  // One round a day, all day long, so the round runs whatever the hour.
  At(mNow.load());
  testserver::LobbyMatch gold;
  gold.Config = Config(1, 0, 1, 24, 0, 7);
  gold.Config.InitMatchCoin = 100000;
  ServeMatches({gold});
  ASSERT_EQ(MatchManager::Instance().GetMatchIDByGroundID(kMatchGround), 1);
  SessionResultSeen& result = MatchSessionResultWndController::Install<SessionResultSeen>();

  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  phase.QueryUserPos(kMatchGround);
  ExpectSeatedAtTheMatchGround();
  if (HasFatalFailure()) return;
  auto* room = dynamic_cast<MatchGroundRoom*>(phase.mCurrentRoom);
  EXPECT_EQ(mServer.Room().HeldSeat(mMe)->groundID, kMatchGround);
  // The table's all-seats record gives the own seat its match coins.
  RoomPlayer* me = room->Player(phase.mMyChairID);
  ASSERT_TRUE(me);
  ASSERT_TRUE(RunUntil([&] { return me->mMatchCoin == 100000; })) << me->mMatchCoin;
  EXPECT_FALSE(result.mShown);

  ASSERT_TRUE(EndSession(900, 90, 10));
  ASSERT_TRUE(RunUntil([&] { return result.mShown.has_value(); })) << widgets::DumpTree();
  EXPECT_EQ(result.mShown->matchID, 1);
  EXPECT_EQ(result.mShown->baseScore, 900);
  EXPECT_EQ(result.mShown->additionScore, 100);
  // The first session of the round is its best.
  EXPECT_EQ(result.mShown->best, 1000);
  // The session's leave stood the player up at the server; the room scene stays for the result.
  EXPECT_TRUE(RunUntil([&] {
    auto held = mServer.Room().HeldSeat(mMe);
    return !held || !held->seated;
  }));
  const MatchManager::MatchDataPtr data = MatchManager::Instance().GetMatchData(1);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->RoundHighestBaseScore, 900);
  EXPECT_EQ(data->RoundHighestTimeScore, 90);
  EXPECT_EQ(data->RoundHighestVipScore, 10);

  // The result window's sign-up asks the server (action 45) and enters the ground again.
  ASSERT_TRUE(ClickWhenShown(kInfo + "SignUpBtn")) << widgets::DumpTree();
  ExpectSeatedAtTheMatchGround();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Asked(45).size(), 1u);
  EXPECT_EQ(MatchManager::Instance().GetMatchData(1)->Session, 1);
  EXPECT_FALSE(MatchSessionResultWndController::Instance().IsShow());

  // A weaker second session keeps the first as the round's best; continuing leaves for the lobby.
  result.mShown.reset();
  ASSERT_TRUE(EndSession(400, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return result.mShown.has_value(); })) << widgets::DumpTree();
  EXPECT_EQ(result.mShown->baseScore, 400);
  EXPECT_EQ(result.mShown->best, 1000);
  ASSERT_TRUE(ClickWhenShown(kInfo + "ContinueBtn")) << widgets::DumpTree();
  EXPECT_TRUE(RunUntil([&] {
    return phase.Status() == RoomPlayPhase::PlayStatus::NONE_ROOM && MainWndController::Instance().IsShowing();
  })) << static_cast<int>(phase.Status()) << "\n"
      << widgets::DumpTree();
}

}  // namespace
}  // namespace testservertest
