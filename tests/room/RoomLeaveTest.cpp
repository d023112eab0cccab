// Leaving a ground: the player's leave with its stand-up and player-data sync, the match
// leave, the server's time-out, the lost-link answer and the re-logon after the application
// was away, all on the manual clock against the loopback room server.

#include <gtest/gtest.h>

#include "RoomPhaseTest.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWndController.h"
#include "lobby/BackgroundWndController.h"
#include "net/cmd/CMD_GR_LogonUserID.h"
#include "player/PlayerDataManager.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"

namespace roomtest {
namespace {

using Strings = std::vector<std::string>;

class RecBackground : public BackgroundWndController {
 public:
  void ShowWnd(int style) override { Called("Background.Show:" + std::to_string(style)); }
};

class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool delayed, TimeOutCallback) override {
    Called("Waiting.Show:" + std::to_string(static_cast<int>(timeout)) + (delayed ? ",delayed" : ""));
  }
  void HideWnd() override { Called("Waiting.Hide"); }
};

class RecHud : public GroundBaseWndController {
 public:
  void HideWnd() override { Called("Hud.Hide"); }
};

class RecFunction : public GroundBaseFunctionWndController {
 public:
  void HideWnd() override { Called("Function.Hide"); }
};

class RoomLeaveTest : public RoomPhaseTest {
 protected:
  void SetUp() override {
    RoomPhaseTest::SetUp();
    BackgroundWndController::Install<RecBackground>();
    WaitingWndController::Install<RecWaiting>();
    GroundBaseWndController::Install<RecHud>();
    GroundBaseFunctionWndController::Install<RecFunction>();
    std::vector<ZR_StringCfg> texts = {{3, "", "kicked out"},
                                       {300, "", "link lost"},
                                       {301, "", "timed out"},
                                       {303, "", "entering failed"},
                                       {304, "", "logged in elsewhere"}};
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);
    ZR_StringCfgManager::Instance().LoadTable();
  }

  // Playing at the table, the record of the walk forgotten.
  bool Play() {
    if (!WalkToPlay()) return false;
    Calls().clear();
    return true;
  }
  // The client's next packet is the stand-up of the own seat.
  bool ReadStandUp() {
    auto packet = NextFrom(*mRoomConn);
    return packet && packet->mainID == 3 && packet->subID == 4;
  }
  void AnswerSync(bool ok, std::size_t index) {
    ASSERT_LT(index, Phase().mSyncs.size());
    GLOBAL::Callback callback = Phase().mSyncs[index];
    callback(GLOBAL::Params{ok});
  }
  // Frames until the call was recorded; the number of frames it took, -1 when never.
  int FramesUntil(const std::string& call, int maxFrames) {
    for (int i = 0; i <= maxFrames; ++i) {
      if (Saw(call)) return i;
      Step();
    }
    return -1;
  }
  // The own head the room server sends after a logon.
  bool SendOwnHead(std::uint8_t status) {
    tagUserInfoHead own;
    own.dwUserID = kMe;
    own.wTableID = kTable;
    own.wChairID = kChair;
    own.cbUserStatus = status;
    return WriteRoom(3, 100, own);
  }
  // The client's next packet is the game option.
  bool ReadGameOption() {
    auto option = NextFrom(*mRoomConn);
    return option && option->mainID == 100 && option->subID == 1;
  }
  // The leave's result once the sync succeeded and the room left.
  void ExpectLeft(std::uint32_t code) {
    EXPECT_EQ(CountOf("Exit:" + std::to_string(code)), 1u);
    EXPECT_EQ(OutCallbacks(), 1u);
    EXPECT_EQ(CountOf("Room.Leave"), 1u);
    EXPECT_EQ(Phase().mStatus, PlayStatus::NONE_ROOM);
    EXPECT_EQ(Phase().mGroundID, 0);
    EXPECT_EQ(Phase().mCurrentRoom, nullptr);
  }
};

// --- the player's leave ---

TEST_F(RoomLeaveTest, WithoutARoomTheLeaveDoesNothing) {
  Phase().ExitRoom();
  StepFor(1);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(Phase().mExitRoomFlag);
}

TEST_F(RoomLeaveTest, AnAnsweredStandUpSyncsThePlayerDataAndLeaves) {
  ASSERT_TRUE(Play());
  Phase().ExitRoom();
  EXPECT_TRUE(Saw("Waiting.Show:60,delayed"));
  EXPECT_TRUE(Phase().mExitRoomFlag);
  ASSERT_TRUE(ReadStandUp());
  // The seat given up is no kick-out.
  ASSERT_TRUE(WriteRoom(3, 102, OwnStatus(US_FREE)));
  ASSERT_TRUE(StepUntil([&] { return Saw("Sync"); }));
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(RoomLink().Status(), RoomStatus::None);
  EXPECT_EQ(Only({"BigTurntable.Clear", "Hud.", "Function.", "Background.", "Waiting.", "Sync"}),
            (Strings{"Waiting.Show:60,delayed", "BigTurntable.Clear", "Hud.Hide", "Function.Hide",
                     "Background.Show:2", "Waiting.Show:60,delayed", "Sync"}));
  EXPECT_EQ(OutCallbacks(), 0u);
  AnswerSync(true, 0);
  Step();
  ExpectLeft(RoomPlayPhase::EXIT_LEAVE);
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(Phase().mSyncs.size(), 1u);
}

TEST_F(RoomLeaveTest, AnUnansweredStandUpLeavesAfterFiftyPolls) {
  ASSERT_TRUE(Play());
  Phase().ExitRoom();
  ASSERT_TRUE(ReadStandUp());
  Calls().clear();
  // One poll of 0.1 s per frame: the 50th wait ends the stand-up wait.
  const int frames = FramesUntil("Sync", 60);
  EXPECT_GE(frames, 49);
  EXPECT_LE(frames, 51);
  EXPECT_EQ(RoomLink().Status(), RoomStatus::None);
  AnswerSync(true, 0);
  Step();
  ExpectLeft(RoomPlayPhase::EXIT_LEAVE);
}

TEST_F(RoomLeaveTest, ASecondLeaveWhileOneIsUnderWayDoesNothing) {
  ASSERT_TRUE(Play());
  Phase().ExitRoom();
  Phase().ExitRoom();
  EXPECT_EQ(CountOf("Waiting.Show:60,delayed"), 1u);
  ASSERT_TRUE(ReadStandUp());
  EXPECT_TRUE(mRoomConn->Quiet(std::chrono::milliseconds(30)));  // one stand-up only
  ASSERT_TRUE(WriteRoom(3, 102, OwnStatus(US_FREE)));
  ASSERT_TRUE(StepUntil([&] { return Saw("Sync"); }));
  Phase().OutCallback(false, nullptr);
  Phase().ExitRoom();
  Phase().S_TimeOut();
  EXPECT_EQ(CountOf("Sync"), 1u);
  EXPECT_EQ(BoxText(), "");
  AnswerSync(true, 0);
  StepFor(1);
  ExpectLeft(RoomPlayPhase::EXIT_LEAVE);
}

struct SyncCase {
  const char* name;
  int failures;        // syncs answered false before the last answer
  bool lastSucceeds;   // the last answer
  std::uint32_t code;  // the exit
  const char* box;     // the message shown after the leave
};

class OutSyncTest : public RoomLeaveTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(OutSyncTest, TheSyncIsTriedFiveTimesTwoSecondsApart) {
  const SyncCase& c = GetParam();
  ASSERT_TRUE(Play());
  Phase().S_TimeOut();
  SysMessageWnd::Instance().OnOK();
  ASSERT_EQ(Phase().mSyncs.size(), 1u);
  for (int i = 0; i < c.failures; ++i) {
    AnswerSync(false, i);
    StepFor(1.75);
    EXPECT_EQ(Phase().mSyncs.size(), static_cast<std::size_t>(i + 1)) << "too early after failure " << i;
    StepFor(0.5);
    ASSERT_EQ(Phase().mSyncs.size(), static_cast<std::size_t>(i + 2)) << "no retry after failure " << i;
    EXPECT_EQ(OutCallbacks(), 0u);
  }
  AnswerSync(c.lastSucceeds, c.failures);
  StepFor(3);
  EXPECT_EQ(Phase().mSyncs.size(), static_cast<std::size_t>(c.failures + 1));  // no 6th request
  ExpectLeft(c.code);
  EXPECT_EQ(BoxText(), c.box);
}

INSTANTIATE_TEST_SUITE_P(Answers, OutSyncTest,
                         ::testing::Values(SyncCase{"FourFailuresThenSuccess", 4, true,
                                                    RoomPlayPhase::EXIT_LEAVE, ""},
                                           SyncCase{"FiveFailures", 4, false,
                                                    RoomPlayPhase::EXIT_SYNC_PLAYER_DATA, "entering failed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomLeaveTest, ASlowUnloadDelaysTheFollowUpAndTheNextEntry) {
  ASSERT_TRUE(Play());
  mRecRoom.mOnLeave = [this] { Phase().mRoomLeaveFinished = false; };
  Phase().mOutCallback = [this](const GLOBAL::Params&) {
    Called("OutCallback");
    Phase().QueryUserPos(kGround);  // the follow-up goes straight into the next ground
  };
  Phase().ExitRoom();
  ASSERT_TRUE(ReadStandUp());
  ASSERT_TRUE(WriteRoom(3, 102, OwnStatus(US_FREE)));
  ASSERT_TRUE(StepUntil([&] { return Saw("Sync"); }));
  AnswerSync(true, 0);
  StepFor(8);
  EXPECT_EQ(OutCallbacks(), 0u);
  EXPECT_FALSE(Saw("Login.QueryUserPos"));
  EXPECT_FALSE(Saw("Waiting.Show:50"));
  Phase().mRoomLeaveFinished = true;
  Step();
  EXPECT_EQ(Only({"OutCallback", "Waiting.Show:50", "Login.QueryUserPos"}),
            (Strings{"OutCallback", "Waiting.Show:50", "Login.QueryUserPos"}));
  // The next entry may leave again.
  EXPECT_FALSE(Phase().mLeaveUnderWay);
}

// --- the match leave ---

TEST_F(RoomLeaveTest, TheMatchLeaveWithoutAPlayingSocketCallsBackAtOnce) {
  RoomPlayPhase::ExitGround([](const GLOBAL::Params&) { Called("ExitGround.Done"); });
  EXPECT_EQ(Calls(), Strings{"ExitGround.Done"});
}

class MatchLeaveTest : public RoomLeaveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MatchLeaveTest, TheMatchLeaveStandsUpAndTouchesNothingElse) {
  const bool answered = GetParam();
  ASSERT_TRUE(Play());
  RoomPlayPhase::ExitGround([](const GLOBAL::Params&) { Called("ExitGround.Done"); });
  ASSERT_TRUE(ReadStandUp());
  if (answered) {
    Phase().mExitRoomFlag = true;  // the match's end was announced
    ASSERT_TRUE(WriteRoom(3, 102, OwnStatus(US_FREE)));
    ASSERT_TRUE(StepUntil([&] { return Saw("ExitGround.Done"); }, 100));
  } else {
    // 500 polls of 0.1 s, one a frame.
    EXPECT_EQ(FramesUntil("ExitGround.Done", 490), -1);
    EXPECT_NE(FramesUntil("ExitGround.Done", 20), -1);
  }
  StepFor(1);
  EXPECT_EQ(CountOf("ExitGround.Done"), 1u);
  EXPECT_EQ(RoomLink().Status(), RoomStatus::None);
  EXPECT_EQ(Phase().mStatus, PlayStatus::PLAY_ROOM);
  EXPECT_EQ(Phase().mCurrentRoom, &mRecRoom);
  EXPECT_FALSE(Saw("Room.Leave"));
  EXPECT_FALSE(Saw("Sync"));
  EXPECT_FALSE(Saw("Background.Show:2"));
}

INSTANTIATE_TEST_SUITE_P(StandUp, MatchLeaveTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "Answered" : "Unanswered");
});

// --- the time-out and the lost link ---

class TimeOutTest : public RoomLeaveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TimeOutTest, EitherAnswerLeaves) {
  ASSERT_TRUE(Play());
  Phase().S_TimeOut();
  EXPECT_TRUE(Phase().mTimeOutFlag);
  EXPECT_EQ(RoomLink().Status(), RoomStatus::None);
  EXPECT_EQ(BoxText(), "timed out");
  StepFor(1);
  EXPECT_FALSE(Saw("SeviceOutlineCallback"));  // no lost-link question on top
  EXPECT_TRUE(Saw("Room.Update"));             // the table goes on meanwhile
  if (GetParam())
    SysMessageWnd::Instance().OnOK();
  else
    SysMessageWnd::Instance().OnClose();
  EXPECT_EQ(CountOf("Sync"), 1u);
  AnswerSync(true, 0);
  Step();
  ExpectLeft(RoomPlayPhase::EXIT_LEAVE);
}

INSTANTIATE_TEST_SUITE_P(Answers, TimeOutTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "OK" : "Cancel"); });

TEST_F(RoomLeaveTest, TwoAnsweredTimeOutBoxesGiveOneLeave) {
  ASSERT_TRUE(Play());
  Phase().S_TimeOut();
  Phase().S_TimeOut();
  SysMessageWnd::Instance().OnOK();
  EXPECT_EQ(BoxText(), "timed out");  // the second box comes up
  SysMessageWnd::Instance().OnOK();
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(CountOf("Sync"), 1u);
  AnswerSync(true, 0);
  StepFor(2);
  ExpectLeft(RoomPlayPhase::EXIT_LEAVE);
}

TEST_F(RoomLeaveTest, ADeclinedLostLinkQuestionLeaves) {
  ASSERT_TRUE(Play());
  Phase().mAnswerLostLink = true;
  mRoomConn->Close();
  ASSERT_TRUE(StepUntil([&] { return BoxText() == "link lost"; }));
  SysMessageWnd::Instance().OnClose();
  EXPECT_EQ(CountOf("Sync"), 1u);
  EXPECT_TRUE(Only({"Exit:"}).empty());
  AnswerSync(true, 0);
  Step();
  ExpectLeft(RoomPlayPhase::EXIT_LEAVE);
  EXPECT_FALSE(mRoomServer.Accept(std::chrono::milliseconds(30)));  // no new connect was made
}

TEST_F(RoomLeaveTest, BackToFontWhileTheLostLinkQuestionShowsDoesNothing) {
  ASSERT_TRUE(Play());
  mRoomConn->Close();
  ASSERT_TRUE(StepUntil([&] { return BoxText() == "link lost"; }));
  Calls().clear();
  Phase().BackToFont();
  StepFor(1);
  EXPECT_FALSE(Saw("Bullet.DestroyAllBullet"));
  EXPECT_EQ(RoomLink().Status(), RoomStatus::None);
  EXPECT_EQ(BoxText(), "link lost");
  EXPECT_FALSE(Phase().mOfflineLogon);
}

// --- the re-logon ---

TEST_F(RoomLeaveTest, AReLogonWithAKeptSeatRebuildsTheTableWithoutASitDown) {
  ASSERT_TRUE(Play());
  PlayerDataManager::Instance().mOtherTagUserInfoHeads.push_back(std::make_shared<tagUserInfoHead>());
  Phase().BackToFont();
  EXPECT_TRUE(Phase().mTimeOutFlag);
  EXPECT_TRUE(Saw("Bullet.DestroyAllBullet"));
  EXPECT_TRUE(PlayerDataManager::Instance().mOtherTagUserInfoHeads.empty());
  EXPECT_EQ(PlayerDataManager::Instance().mMyTagUserInfoHead, nullptr);
  ASSERT_TRUE(AcceptRoom());
  ASSERT_TRUE(SendOwnHead(US_PLAYING));
  ASSERT_TRUE(WriteRoom(1, 102, CMD_GR_LogonFinish{}));
  ASSERT_TRUE(ReadGameOption());  // no sit-down before it
  EXPECT_EQ(Phase().mStatus, PlayStatus::SYNC_ROOM);
  EXPECT_EQ(RoomLink().Status(), RoomStatus::Readying);  // seated, the game option out
  EXPECT_TRUE(Saw("Room.Update"));                       // driven all along
  ASSERT_TRUE(SendScene());
  EXPECT_EQ(RoomLink().Status(), RoomStatus::Playing);
  EXPECT_EQ(CountOf("Room.Enter"), 1u);
  EXPECT_FALSE(Saw("Room.Leave"));
  EXPECT_FALSE(Saw("Room.Load"));
  EXPECT_TRUE(Only({"Exit:"}).empty());
  EXPECT_FALSE(Phase().mTimeOutFlag);
  EXPECT_EQ(Phase().mCurrentRoom, &mRecRoom);
}

TEST_F(RoomLeaveTest, AReLogonReplaysOnlyTheServersLiveFish) {
  ASSERT_TRUE(Play());
  Phase().BackToFont();
  ASSERT_TRUE(AcceptRoom());
  ASSERT_TRUE(SendOwnHead(US_PLAYING));
  ASSERT_TRUE(WriteRoom(1, 102, CMD_GR_LogonFinish{}));
  ASSERT_TRUE(ReadGameOption());
  Calls().clear();
  ASSERT_TRUE(SendScene());
  // The fish of before the loss (one of them died meanwhile) go before the scene rebuilds.
  EXPECT_EQ(Only({"Fish.Clear", "Buff.Clear", "Shoal.Clear", "Room.S_GameScene", "Room.Enter"}),
            (Strings{"Fish.Clear", "Buff.Clear", "Shoal.Clear", "Room.S_GameScene", "Room.Enter"}));
  // A scene outside a re-logon keeps them.
  Calls().clear();
  Phase().S_GameScene(CMD_S_GameScene{});
  EXPECT_EQ(Only({"Fish.Clear", "Room.S_GameScene"}), Strings{"Room.S_GameScene"});
}

TEST_F(RoomLeaveTest, AReLogonWhoseSeatWasFreedSitsDownAgain) {
  ASSERT_TRUE(Play());
  Phase().BackToFont();
  ASSERT_TRUE(AcceptRoom());
  ASSERT_TRUE(SendOwnHead(US_FREE));
  ASSERT_TRUE(AnswerLogon());  // the sit-down went out
  ASSERT_TRUE(WriteRoom(3, 102, OwnStatus(US_SIT)));
  ASSERT_TRUE(ReadGameOption());
  EXPECT_EQ(BoxText(), "");  // the seat taken back is no kick-out
  EXPECT_FALSE(Phase().mOfflineSitPending);
  ASSERT_TRUE(SendScene());
  EXPECT_EQ(CountOf("Room.Enter"), 1u);
  EXPECT_TRUE(Only({"Exit:"}).empty());
  // Once back, a seat lost is a kick-out again.
  ASSERT_TRUE(WriteRoom(3, 102, OwnStatus(US_SIT)));
  ASSERT_TRUE(StepUntil([&] { return BoxText() == "kicked out"; }));
}

TEST_F(RoomLeaveTest, AReLogonWhoseSitDownIsNotAnsweredIsExitThree) {
  ASSERT_TRUE(Play());
  Phase().BackToFont();
  ASSERT_TRUE(AcceptRoom());
  ASSERT_TRUE(AnswerLogon());  // no own head at all: a sit-down
  mRoomConn->Close();
  ASSERT_TRUE(StepUntil([&] { return Saw("Exit:3"); }));
  StepFor(1);
  ExpectLeft(RoomPlayPhase::EXIT_SIT_DOWN);
  EXPECT_FALSE(Saw("Sync"));
  EXPECT_EQ(BoxText(), "entering failed");
}

TEST_F(RoomLeaveTest, TenFailedReconnectsAreExitOne) {
  ASSERT_TRUE(Play());
  std::uint16_t closedPort = 0;
  {
    LoopbackServer gone;
    closedPort = gone.Port();
  }
  Phase().mServerPort = closedPort;
  Phase().mAnswerLostLink = true;
  Phase().BackToFont();
  ASSERT_TRUE(StepUntil([&] { return Saw("Exit:1"); }));
  EXPECT_EQ(Phase().mLogonAccountsForOfflineConnectCount, RoomPlayPhase::ROOM_CONNECT_ATTEMPTS);
  StepFor(1);
  ExpectLeft(RoomPlayPhase::EXIT_NO_ROOM_SERVER);
  EXPECT_FALSE(Saw("Sync"));  // no player-data sync on this path
  EXPECT_EQ(BoxText(), "entering failed");
  EXPECT_FALSE(Phase().mOfflineLogon);
}

// A leave asked for while a re-logon is under way ends the re-logon: the socket the leave
// closes fails no re-logon step, so the follow-up runs once and no failure message shows.
class LeaveDuringReLogonTest : public RoomLeaveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeaveDuringReLogonTest, TheLeaveEndsTheReLogonAndRunsTheFollowUpOnce) {
  const bool timeOut = GetParam();
  ASSERT_TRUE(Play());
  Phase().BackToFont();
  ASSERT_TRUE(AcceptRoom());  // the re-logon's logon is out, its answer awaited
  if (timeOut) {
    Phase().S_TimeOut();
    EXPECT_EQ(BoxText(), "timed out");
    SysMessageWnd::Instance().OnOK();
  } else {
    Phase().ExitRoom();
    // The logon answered meanwhile is not taken up: no sit-down, no game option.
    ASSERT_TRUE(WriteRoom(1, 102, CMD_GR_LogonFinish{}));
    StepFor(0.5);
    EXPECT_TRUE(mRoomConn->Quiet(std::chrono::milliseconds(30)));
  }
  EXPECT_FALSE(Phase().mOfflineLogon);
  ASSERT_TRUE(StepUntil([&] { return Saw("Sync"); }));
  StepFor(1);
  EXPECT_TRUE(Only({"Exit:"}).empty());
  AnswerSync(true, 0);
  StepFor(2);
  ExpectLeft(RoomPlayPhase::EXIT_LEAVE);
  EXPECT_EQ(BoxText(), "");
}

INSTANTIATE_TEST_SUITE_P(Leaves, LeaveDuringReLogonTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "TimeOut" : "ExitRoom");
});

}  // namespace
}  // namespace roomtest
