// Entering a ground against a loopback lobby and room server: the walk from the lobby to
// playing, every way the entry fails with its exit code, its message and one out-callback, and
// the exit's wait for a slow room unload.

#include <any>
#include <string>
#include <vector>

#include "RoomPhaseTest.h"
#include "devtools/ZR_IPPingTest.h"
#include "engine/Time.h"
#include "popups/SysMessageWnd.h"
#include "net/cmd/CMD_GR_LogonUserID.h"
#include "net_cmd/GoldenBytes.h"
#include "net_tcp/FullListener.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"

namespace roomtest {
namespace {

using Strings = std::vector<std::string>;

// Fixture for the entry cases. A case walks the chain as far as it needs: BeginEntry asks for a
// seat, AcceptHall takes the lobby connection, Dispatch hands out the room server, AcceptRoom
// takes the room connection, then AnswerLogon, AnswerSit, FinishLoad and SendScene. The order is
// fixed, since a step answers what the client sent after the one before. The outcome is then read
// from the recorded calls, the message box and the phase's fields.
class RoomEntryTest : public RoomPhaseTest {
 protected:
  // Until the exit routine ran with that code.
  bool StepUntilExit(std::uint32_t code) {
    // Reads the record, not the phase, so an exit left over from an earlier loop pass with the
    // same code would end the wait at once. Looping cases therefore empty the record between
    // passes.
    return StepUntil([&] { return CountOf("Exit:" + std::to_string(code)) > 0; });
  }
  // Clearing comes last, so that whatever hiding the box and the following frame record is dropped
  // too and does not count for the next pass.
  void ForgetBox() {
    SysMessageWndController::Instance().HideWnd();
    Step();
    Calls().clear();
  }
  // Looks at both ends: the client's link must be idle, and no connection may reach the room
  // server within 20 ms. The status alone would miss a link that was opened and closed again.
  bool NoRoomLink() {
    return RoomLink().Status() == RoomStatus::None && !mRoomServer.Accept(std::chrono::milliseconds(20));
  }
};

// The record is emptied before a new stage is checked, so the lists below are exact for their
// stage. Only() keeps the calls with the given prefixes in order; a prefix that is listed but has
// no expected call proves that nothing of that kind ran.
TEST_F(RoomEntryTest, TheWalkFromTheLobbyToPlaying) {
  BeginEntry();
  EXPECT_EQ(Only({"Waiting.", "Login."}), (Strings{"Waiting.ShowWnd", "Login.QueryUserPos"}));
  EXPECT_EQ(mWaiting->mLastTimeOut, 50);
  EXPECT_FALSE(mWaiting->mLastDelay);
  ASSERT_EQ(AcceptHall(), kGround);
  EXPECT_EQ(Hall().Status(), HallStatus::Connected);

  Calls().clear();
  Dispatch(Result());
  ASSERT_TRUE(AcceptRoom());
  EXPECT_EQ(Hall().Status(), HallStatus::None);  // given up once the result came
  EXPECT_EQ(RoomLink().Status(), RoomStatus::Logoning);
  EXPECT_EQ(Phase().mStatus, PlayStatus::NONE_ROOM);
  EXPECT_EQ(Phase().mTableID, kTable);
  EXPECT_EQ(Phase().mMyChairID, kChair);
  EXPECT_EQ(Phase().mGroundID, kGround);
  // An assertion that stops the test, because the next line dereferences the row.
  ASSERT_NE(Phase().mGroundCfg, nullptr);
  EXPECT_EQ(Phase().mGroundCfg->GroundID, kGround);
  EXPECT_EQ(Phase().mServerID, 9);
  EXPECT_EQ(Phase().mServerAddr, "127.0.0.1");
  EXPECT_EQ(Phase().mServerPort, mRoomServer.Port());
  EXPECT_EQ(mMain->GetGameObject().GetComponent<ZR_IPPingTest>()->mIP, "127.0.0.1");
  // "Room." is listed without an expected call: reaching the room server clears the old table's
  // objects, but no room is touched until the seat is confirmed.
  EXPECT_EQ(Only({"Waiting.", "Fish.", "Buff.", "Shoal.", "Bullet.", "Room."}),
            (Strings{"Waiting.ShowWnd", "Fish.Clear", "Buff.Clear", "Shoal.Clear", "Bullet.Clear"}));
  EXPECT_TRUE(Saw("Robot.Clear"));

  ASSERT_TRUE(WriteRoom(1, 102, CMD_GR_LogonFinish{}));
  auto sit = NextFrom(*mRoomConn);
  ASSERT_TRUE(sit);
  EXPECT_EQ(sit->mainID, 3);
  EXPECT_EQ(sit->subID, 3);
  // Both numbers are 16-bit little-endian, so table 5 is 05 00 and chair 2 is 02 00. With the 66
  // zero bytes the payload is 70 bytes long.
  EXPECT_EQ(sit->payload, (H("0500 0200") + Z(66)).b);  // table 5, chair 2, no password
  EXPECT_EQ(RoomLink().Status(), RoomStatus::Sitting);

  Calls().clear();
  ASSERT_TRUE(AnswerSit());
  EXPECT_EQ(RoomLink().Status(), RoomStatus::Sitted);
  EXPECT_EQ(Phase().NowRoomType(), EGameRoom::ClassicsGround1);
  // The room knows its table, chair and ground before it loads.
  EXPECT_EQ(Only({"Room.", "BigTurntable.", "Waiting."}),
            (Strings{"BigTurntable.Clear", "Room.InitRoomData", "Room.tableID=5", "Room.myChairID=2",
                     "Room.groundCfg=3", "Waiting.ShowWnd", "Room.PreLoadList", "Room.Load"}));

  // The room reports 40 and the phase passes it on while waiting. The last reported value is
  // compared, so the number of reports made in that half second does not matter.
  mRecRoom.mLoadProgress = 40;
  StepFor(0.5);
  EXPECT_EQ(Phase().mStatus, PlayStatus::WAIT_ROOM);
  ASSERT_FALSE(Phase().mProgress.empty());
  EXPECT_EQ(Phase().mProgress.back(), 40);

  Calls().clear();
  ASSERT_TRUE(FinishLoad());
  EXPECT_EQ(Phase().mStatus, PlayStatus::SYNC_ROOM);
  EXPECT_EQ(RoomLink().Status(), RoomStatus::Readying);
  ASSERT_TRUE(SendScene());
  EXPECT_EQ(RoomLink().Status(), RoomStatus::Playing);
  EXPECT_EQ(Only({"Room.S_", "Room.Enter"}), (Strings{"Room.S_GameScene", "Room.Enter"}));
  EXPECT_FALSE(Phase().mTimeOutFlag);
  EXPECT_EQ(OutCallbacks(), 0u);
  EXPECT_EQ(BoxText(), "");
  EXPECT_TRUE(mWaiting->mShown);  // the room hides it once its join sync is done
}

TEST_F(RoomEntryTest, AUserTheServerKeptSeatedIsNotSentASitDown) {
  BeginEntry();
  ASSERT_EQ(AcceptHall(), kGround);
  Dispatch(Result());
  ASSERT_TRUE(AcceptRoom());
  tagUserInfoHead own;
  own.dwUserID = kMe;
  own.wTableID = kTable;
  own.wChairID = kChair;
  own.cbUserStatus = US_PLAYING;
  // The own head has to arrive before the logon finish, because the client then decides whether it
  // still needs a seat. A head with this table and chair and a playing status takes the place of
  // the sit-down answer.
  ASSERT_TRUE(WriteRoom(3, 100, own));
  ASSERT_TRUE(WriteRoom(1, 102, CMD_GR_LogonFinish{}));
  ASSERT_TRUE(StepUntil([&] { return Phase().mStatus == PlayStatus::WAIT_ROOM; }));
  EXPECT_EQ(RoomLink().Status(), RoomStatus::Sitted);
  EXPECT_TRUE(mRoomConn->Quiet(std::chrono::milliseconds(50)));  // no sit-down went out
  // The own entry is stored, not forwarded before playing.
  EXPECT_FALSE(Saw("Room.GR_UserEnter"));
  ASSERT_NE(PlayerDataManager::Instance().mMyTagUserInfoHead, nullptr);
}

TEST_F(RoomEntryTest, AFailedSeatQueryEndsWithSevenOrTheKickOutTips) {
  struct Case {
    const char* name;
    GLOBAL::Params answer;
    Strings calls;
    std::string box;
  };
  // An answer is a success flag and a code. Code 1000000002 shows the kick-out tips without the
  // exit routine or the out-callback, and must be recognised both as std::uint32_t and as int. An
  // answer with no values at all counts as an ordinary failure.
  const std::vector<Case> cases = {
      {"link failure", {false, std::uint32_t{0}}, {"Exit:7", "OutCallback"}, "entering failed"},
      {"session gone", {false, std::uint32_t{1000000002}}, {}, "kicked out"},
      {"session gone, int code", {false, 1000000002}, {}, "kicked out"},
      {"malformed", {}, {"Exit:7", "OutCallback"}, "entering failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mLogin->mAnswer = c.answer;
    BeginEntry();
    Step();
    EXPECT_EQ(Only({"Exit:", "OutCallback"}), c.calls);
    EXPECT_EQ(BoxText(), c.box);
    EXPECT_EQ(Hall().Status(), HallStatus::None);
    EXPECT_TRUE(NoRoomLink());
    ForgetBox();
  }
}

TEST_F(RoomEntryTest, EitherAnswerToTheFailureMessageReturnsToLogin) {
  mLogin->mAnswer = {false, std::uint32_t{0}};
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "close");
    // Starts from a status other than Login. Otherwise the second pass would begin at Login, where
    // the first one ended, and would succeed even if closing the box did nothing.
    mMain->ChangeGameStatus(EGameStatus::CheckVersion);
    ASSERT_EQ(mMain->GameStatus(), EGameStatus::CheckVersion);
    BeginEntry();
    ASSERT_EQ(BoxText(), "entering failed");
    if (ok)
      SysMessageWndController::Instance().OnOK();
    else
      SysMessageWndController::Instance().OnClose();
    EXPECT_EQ(mMain->GameStatus(), EGameStatus::Login);
    EXPECT_FALSE(SysMessageWnd::Instance().isShow());
  }
}

TEST_F(RoomEntryTest, TheFiftiethFailedLobbyConnectIsExitSeven) {
  PlayerDataGLOBAL::mLobbyPort = DeadPort();
  // Each refusal comes within a frame or so; a long time-out keeps a slow machine's extra
  // frames from using up the dispatch's connect budget before the fiftieth.
  HallSocketManager::SetConnectTimeout(600);
  BeginEntry();
  ASSERT_TRUE(StepUntilExit(7));
  EXPECT_EQ(Phase().mDispatchPosConnectCount, 50);  // 49 reconnects, then the exit
  EXPECT_EQ(OutCallbacks(), 1u);
  EXPECT_EQ(BoxText(), "entering failed");
  EXPECT_TRUE(NoRoomLink());
}

// A lobby whose handshakes are dropped: the first connect runs out its time-out, and that
// ends the dispatch at once instead of 49 more waits of the same length under the cover.
TEST_F(RoomEntryTest, LobbyConnectsThatUseUpOneTimeOutAreExitSeven) {
  tcptest::FullListener full;
  ASSERT_NE(full.Port(), 0);
  PlayerDataGLOBAL::mLobbyPort = full.Port();
  const double start = engine::Time::realtimeSinceStartup();
  BeginEntry();
  ASSERT_TRUE(StepUntilExit(7));
  // One time-out plus one frame is the upper bound; a second connect attempt running out its time
  // would go past it.
  EXPECT_LE(engine::Time::realtimeSinceStartup() - start, HallSocketManager::ConnectTimeout() + kDt);
  EXPECT_EQ(Phase().mDispatchPosConnectCount, 1);
  ASSERT_TRUE(StepUntil([&] { return OutCallbacks() > 0; }));
  // Waits another full time-out, so that a reconnect still running behind the exit would show up
  // as a second callback.
  StepFor(HallSocketManager::ConnectTimeout());
  EXPECT_EQ(OutCallbacks(), 1u);
  EXPECT_EQ(BoxText(), "entering failed");
  EXPECT_EQ(Hall().Status(), HallStatus::None);
  EXPECT_TRUE(NoRoomLink());
}

TEST_F(RoomEntryTest, TheLobbyClosingBeforeItAnswersIsExitSeven) {
  BeginEntry();
  ASSERT_EQ(AcceptHall(), kGround);
  mHall->Close();
  ASSERT_TRUE(StepUntilExit(7));
  EXPECT_EQ(OutCallbacks(), 1u);
  EXPECT_EQ(BoxText(), "entering failed");
  EXPECT_TRUE(NoRoomLink());
}

TEST_F(RoomEntryTest, ADispatchErrorIsPassedThroughAsTheExitCode) {
  struct Case {
    std::uint32_t error;
    std::string box;
  };
  // Server errors share one number space with the client's own exit codes: 3 gives the same
  // message as a failed sit-down. 12345 has no message, so the box stays empty, yet the
  // out-callback still has to run.
  for (const Case& c :
       std::vector<Case>{{1000000002, "logged in elsewhere"}, {3, "entering failed"}, {12345, ""}}) {
    SCOPED_TRACE(c.error);
    BeginEntry();
    ASSERT_EQ(AcceptHall(), kGround);
    CMD_DispatchError error;
    error.dwError = c.error;
    ASSERT_TRUE(mHall->Write(Packet(300, 150, error)));
    ASSERT_TRUE(StepUntilExit(c.error));
    EXPECT_EQ(Only({"OutCallback"}), Strings{"OutCallback"});  // before any message
    EXPECT_EQ(BoxText(), c.box);
    EXPECT_EQ(Hall().Status(), HallStatus::None);
    EXPECT_TRUE(NoRoomLink());
    ForgetBox();
  }
}

TEST_F(RoomEntryTest, AChairOffTheTableIsExitSeven) {
  BeginEntry();
  ASSERT_EQ(AcceptHall(), kGround);
  // A table has four chairs, 0 to 3, so 7 is refused before any room connection is made.
  Dispatch(Result(7));
  ASSERT_TRUE(StepUntilExit(7));
  EXPECT_EQ(OutCallbacks(), 1u);
  EXPECT_EQ(BoxText(), "entering failed");
  EXPECT_EQ(Phase().mGroundID, 0);
  EXPECT_TRUE(NoRoomLink());
}

// An unknown ground type, a ground without a row and a room kind without a room class end the
// entry quietly: the cover goes, no ground, the out-callback, no message, no room link.
TEST_F(RoomEntryTest, AGroundTheClientCannotEnterEndsTheEntryQuietly) {
  // Ground 4 has a row, but with type 50, which maps to no room kind; ground 99, used below, has
  // no row.
  Grounds({{kGround, 1}, {4, 50}});
  struct Case {
    const char* name;
    int ground;
    bool roomClass;
  };
  for (const Case& c : std::vector<Case>{
           {"unknown type", 4, true}, {"no row", 99, true}, {"no room class", kGround, false}}) {
    SCOPED_TRACE(c.name);
    // Set in every pass, so that the null room of one case does not leak into another.
    Phase().mRoom = c.roomClass ? &mRecRoom : nullptr;
    BeginEntry(c.ground);
    ASSERT_EQ(AcceptHall(), c.ground);
    Dispatch(Result(kChair, c.ground));
    ASSERT_TRUE(StepUntil([&] { return OutCallbacks() > 0; }));
    Step();
    // "Exit:" and "Fish." are listed to prove their absence: neither the exit routine nor the
    // clearing of the old table's objects ran.
    EXPECT_EQ(Only({"Exit:", "OutCallback", "Waiting.HideWnd", "Fish."}),
              (Strings{"Waiting.HideWnd", "OutCallback"}));
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(Phase().mGroundID, 0);
    EXPECT_EQ(Phase().mGroundCfg, nullptr);
    EXPECT_EQ(Phase().mStatus, PlayStatus::NONE_ROOM);
    EXPECT_TRUE(NoRoomLink());
    Calls().clear();
  }
}

TEST_F(RoomEntryTest, NoRoomServerAddressIsExitOne) {
  struct Case {
    const char* name;
    std::string addr;
    bool portZero;
  };
  for (const Case& c : std::vector<Case>{{"empty address", "", false}, {"port 0", "127.0.0.1", true}}) {
    SCOPED_TRACE(c.name);
    BeginEntry();
    ASSERT_EQ(AcceptHall(), kGround);
    CMD_DispatchPosResult result = Result();
    result.szServerAddr = c.addr;
    // The address is good here, so port 0 alone must be enough to end the entry.
    if (c.portZero) result.wServerPort = 0;
    Dispatch(result);
    ASSERT_TRUE(StepUntilExit(1));
    EXPECT_EQ(OutCallbacks(), 1u);
    EXPECT_EQ(BoxText(), "entering failed");
    EXPECT_EQ(Phase().mGroundID, 0);
    EXPECT_TRUE(NoRoomLink());
    ForgetBox();
  }
}

// Shares its exit code with a missing address: either way no room server could be reached.
TEST_F(RoomEntryTest, TheTenthFailedRoomConnectIsExitOne) {
  BeginEntry();
  ASSERT_EQ(AcceptHall(), kGround);
  CMD_DispatchPosResult result = Result();
  result.wServerPort = DeadPort();
  Dispatch(result);
  ASSERT_TRUE(StepUntilExit(1));
  EXPECT_EQ(Phase().mLogonAccountsConnectCount, 10);  // 9 reconnects, then the exit
  EXPECT_EQ(OutCallbacks(), 1u);
  EXPECT_EQ(BoxText(), "entering failed");
}

TEST_F(RoomEntryTest, PathDataNotReadyAfterTheFiftiethPollIsExitFive) {
  mPath->mLoaded = false;
  BeginEntry();
  ASSERT_EQ(AcceptHall(), kGround);
  Dispatch(Result());
  // The && chain runs the steps in order and stops at the first that fails, so a later step does
  // not wait for something that cannot come.
  ASSERT_TRUE(AcceptRoom() && AnswerLogon() && AnswerSit() && FinishLoad());
  ASSERT_TRUE(WriteRoom(100, 101, CMD_S_GameScene{}));
  ASSERT_TRUE(StepUntil([&] { return mPath->mAsked > 0; }));
  // The wait above stopped at the first poll, so the count is 1. With one poll a frame, 49 frames
  // bring it to 50 and the entry still waits; the next frame makes the 51st poll and exits.
  StepFor(49 * kDt);
  EXPECT_EQ(mPath->mAsked, 50);
  EXPECT_EQ(CountOf("Exit:5"), 0u);
  EXPECT_NE(RoomLink().Status(), RoomStatus::None);  // the link is healthy all along
  Step();
  EXPECT_EQ(mPath->mAsked, 51);  // at once, then after each of 50 waits
  EXPECT_EQ(CountOf("Exit:5"), 1u);
  EXPECT_EQ(OutCallbacks(), 1u);
  EXPECT_EQ(BoxText(), "entering failed");
  EXPECT_EQ(Phase().mStatus, PlayStatus::NONE_ROOM);
  EXPECT_EQ(RoomLink().Status(), RoomStatus::None);
  EXPECT_TRUE(Saw("Room.Leave"));
}

// The room link closing during each wait of the entry: its exit code, the room left when one
// was chosen, and never the lost-link question.
enum class Stage { Logon, SitDown, Scene, Paths };
// One wait of the entry: the test's name suffix, the stage during which the link closes, and the
// exit code expected.
struct LinkCase {
  const char* name;
  Stage stage;
  std::uint32_t code;
};

class RoomLinkLossTest : public RoomEntryTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(RoomLinkLossTest, TheWaitEndsWithItsExitCode) {
  const LinkCase& c = GetParam();
  // Path data is held back for the Paths stage, since that wait would otherwise be over before the
  // link closes.
  mPath->mLoaded = c.stage != Stage::Paths;
  BeginEntry();
  ASSERT_EQ(AcceptHall(), kGround);
  Dispatch(Result());
  ASSERT_TRUE(AcceptRoom());
  // The stages build on one another. Logon closes with the logon unanswered, SitDown with the
  // sit-down unanswered, Scene after loading but before the scene, and Paths after the scene while
  // the path data is polled.
  if (c.stage != Stage::Logon) {
    ASSERT_TRUE(AnswerLogon());
  }
  if (c.stage == Stage::Scene || c.stage == Stage::Paths) {
    ASSERT_TRUE(AnswerSit() && FinishLoad());
  }
  if (c.stage == Stage::Paths) {
    ASSERT_TRUE(WriteRoom(100, 101, CMD_S_GameScene{}));
    ASSERT_TRUE(StepUntil([&] { return mPath->mAsked > 0; }));
  }
  mRoomConn->Close();
  ASSERT_TRUE(StepUntilExit(c.code));
  // Leaves time for a late second exit or callback, which the counts below would catch.
  StepFor(1);
  EXPECT_EQ(CountOf("Exit:" + std::to_string(c.code)), 1u);
  EXPECT_EQ(OutCallbacks(), 1u);
  EXPECT_EQ(BoxText(), "entering failed");
  // This call belongs to the lost-link question and the bullet clearing to a re-logon. Both are
  // for a table in play and must stay out of a failed entry.
  EXPECT_FALSE(Saw("SeviceOutlineCallback"));
  EXPECT_FALSE(Saw("Bullet.DestroyAllBullet"));
  EXPECT_FALSE(Phase().mTimeOutFlag);
  EXPECT_EQ(Phase().mStatus, PlayStatus::NONE_ROOM);
  EXPECT_EQ(Phase().mGroundID, 0);
  // The room is chosen once the sit-down is answered, so the two earlier stages have no room to
  // leave.
  EXPECT_EQ(CountOf("Room.Leave"), c.stage == Stage::Scene || c.stage == Stage::Paths ? 1u : 0u);
}

// Scene and Paths share code 4: a link lost while path data is polled is a failed sync, unlike
// polls running out on a healthy link, which is exit 5.
INSTANTIATE_TEST_SUITE_P(EachWait, RoomLinkLossTest,
                         ::testing::Values(LinkCase{"Logon", Stage::Logon, 2},
                                           LinkCase{"SitDown", Stage::SitDown, 3},
                                           LinkCase{"Scene", Stage::Scene, 4},
                                           LinkCase{"Paths", Stage::Paths, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the exit's wait for the room to unload ---

class ExitWaitTest : public RoomPhaseTest {
 protected:
  // Puts the phase straight into a room without walking the entry. The flag is lowered inside the
  // leave itself, so the unload counts as unfinished until a case raises the flag or the time-out
  // passes.
  void SetUp() override {
    RoomPhaseTest::SetUp();
    Phase().mCurrentRoom = &mRecRoom;
    Phase().mStatus = PlayStatus::SYNC_ROOM;
    mRecRoom.mOnLeave = [this] { Phase().mRoomLeaveFinished = false; };
  }
};

TEST_F(ExitWaitTest, TheExitOutlastsASlowLeave) {
  Phase().YK_LogonAccountsError(RoomPlayPhase::EXIT_SYNC);
  // The room is left and the code recorded at once; what waits for the unload is the out-callback
  // and the message.
  EXPECT_EQ(Only({"Room.", "Exit:"}), (Strings{"Room.Leave", "Exit:4"}));
  StepFor(8);  // longer than the 5 s a leave used to be given
  EXPECT_EQ(OutCallbacks(), 0u);
  EXPECT_EQ(BoxText(), "");
  Phase().mRoomLeaveFinished = true;
  Step();
  EXPECT_EQ(Only({"OutCallback"}), Strings{"OutCallback"});  // before the message
  EXPECT_EQ(BoxText(), "entering failed");
  // Runs on to show that the leave's time-out does not fire a second callback after a normal
  // finish.
  StepFor(2);
  EXPECT_EQ(OutCallbacks(), 1u);
}

TEST_F(ExitWaitTest, ALeaveThatNeverFinishesIsGivenUpAfterTheSetting) {
  Phase().YK_LogonAccountsError(RoomPlayPhase::EXIT_SYNC);
  // Brackets the limit: nothing half a second before it, and the callback by half a second after
  // it.
  StepFor(RoomPlayPhase::DEFAULT_ROOM_LEAVE_TIMEOUT - 0.5);
  EXPECT_EQ(OutCallbacks(), 0u);
  StepFor(1);
  EXPECT_EQ(OutCallbacks(), 1u);
  EXPECT_EQ(BoxText(), "entering failed");
}

TEST_F(ExitWaitTest, TheLeaveTimeOutIsASetting) {
  // Set before the exit starts its wait. With a limit of 2 s, nothing has happened at 1.5 s and
  // the callback has run by 2.5 s.
  RoomPlayPhase::mRoomLeaveTimeOut = 2;
  Phase().YK_LogonAccountsError(RoomPlayPhase::EXIT_SYNC);
  StepFor(1.5);
  EXPECT_EQ(OutCallbacks(), 0u);
  StepFor(1);
  EXPECT_EQ(OutCallbacks(), 1u);
}

}  // namespace
}  // namespace roomtest
