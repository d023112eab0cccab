// The phase's per-frame drive: the room and the table's managers in their order, the one owner
// of a lost room link, the loading status, and the phase's own small operations (camera scale,
// clearing, the room kind, the fire gate and the loading cover).

#include <string>
#include <vector>

#include "RoomPhaseTest.h"
#include "popups/SysMessageWnd.h"
#include "windows/Window.h"
#include "windows/WindowManager.h"
#include "engine/Engine.h"
#include "fx/InterimManager.h"

namespace roomtest {
namespace {

using Strings = std::vector<std::string>;

// Steps a play phase one frame at a time against recording fakes and compares the ordered call
// names with what each play status and link status calls for. Put stages status, room and link,
// then Frame clears the record, steps once and keeps the calls of interest, so one list comparison
// checks both order and absence. The list here is a normal table frame, and swapping two managers
// in the phase would fail every test that expects it. The remaining tests set the phase's fields
// directly and call its small operations without a frame.
const Strings kTableUpdate = {"Room.Update",   "Shoal.Update",        "Fish.Update",  "Buff.Update",
                              "Bullet.Update", "BigTurntable.Update", "Drill.Update", "BulletEffect.Update"};

class RoomUpdateTest : public RoomPhaseTest {
 protected:
  // The record is cleared last, so calls caused by the staging itself are not counted. The room is
  // set even for NONE_ROOM, which lets a test tell a status that stops the frame from a missing
  // room.
  void Put(PlayStatus status, RoomStatus link) {
    Phase().mStatus = status;
    Phase().mCurrentRoom = &mRecRoom;
    RoomLink().SetStatus(link);
    Calls().clear();
  }
  Strings Frame() {
    Calls().clear();
    Step();
    // The entries select calls by how their names begin: "Exit:" picks up "Exit:4" with its code.
    // A recorded call outside these groups does not show in the result.
    return Only({"Room.", "Shoal.", "Fish.", "Buff.", "Bullet.", "BigTurntable.", "Drill.", "BulletEffect.",
                 "SeviceOutlineCallback", "Exit:"});
  }
};

// With the link at None, either flag alone is enough to keep the table running: mTimeOutFlag says
// the loss was already asked about, mExitRoomFlag that the player is on the way out.
TEST_F(RoomUpdateTest, TheRoomAndTheTableManagersRunInOrderWhileTheLinkIsUpOrItsLossIsHandled) {
  struct Case {
    const char* name;
    PlayStatus status;
    RoomStatus link;
    bool timeOut, leaving;
  };
  const std::vector<Case> cases = {
      {"syncing", PlayStatus::SYNC_ROOM, RoomStatus::Readying, false, false},
      {"playing", PlayStatus::PLAY_ROOM, RoomStatus::Playing, false, false},
      {"playing, loss handled", PlayStatus::PLAY_ROOM, RoomStatus::None, true, false},
      {"syncing, loss handled", PlayStatus::SYNC_ROOM, RoomStatus::None, true, false},
      {"playing, leaving", PlayStatus::PLAY_ROOM, RoomStatus::None, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.status, c.link);
    // Both flags are written in every case because the phase keeps them from the case before.
    Phase().mTimeOutFlag = c.timeOut;
    Phase().mExitRoomFlag = c.leaving;
    EXPECT_EQ(Frame(), kTableUpdate);
    EXPECT_EQ(BoxText(), "");
  }
}

// The frame that finds the loss replaces the table update rather than adding to it. mTimeOutFlag
// then latches, which is what lets the following frames run in full without a second question.
TEST_F(RoomUpdateTest, ALinkLostWhilePlayingAsksOnceAndDestroysTheBullets) {
  Put(PlayStatus::PLAY_ROOM, RoomStatus::None);
  EXPECT_EQ(Frame(), Strings{"Bullet.DestroyAllBullet"});  // nothing else this frame
  EXPECT_TRUE(Phase().mTimeOutFlag);
  EXPECT_EQ(BoxText(), "link lost");
  // From the next frame on the table runs again, and the question is not repeated.
  EXPECT_EQ(Frame(), kTableUpdate);
  EXPECT_EQ(Frame(), kTableUpdate);
  SysMessageWndController::Instance().OnOK();
  // The last frame matched the table list without this callback, so the single entry found here
  // comes from the OK press.
  EXPECT_EQ(Only({"SeviceOutlineCallback"}), Strings{"SeviceOutlineCallback"});
}

// Same link state as the test above, but in SYNC_ROOM: no flag, no box, and no table update
// either.
TEST_F(RoomUpdateTest, ALinkLostWhileSyncingIsLeftToTheSyncWait) {
  Put(PlayStatus::SYNC_ROOM, RoomStatus::None);
  EXPECT_EQ(Frame(), Strings{});
  EXPECT_FALSE(Phase().mTimeOutFlag);
  EXPECT_EQ(BoxText(), "");
}

TEST_F(RoomUpdateTest, WhileLoadingTheProgressIsReadAndNothingElseRuns) {
  Put(PlayStatus::WAIT_ROOM, RoomStatus::Sitted);
  mRecRoom.mLoadProgress = 30;
  EXPECT_EQ(Frame(), Strings{});
  mRecRoom.mLoadProgress = 70;
  EXPECT_EQ(Frame(), Strings{});
  EXPECT_EQ(Phase().mProgress, (std::vector<int>{30, 70}));
  EXPECT_EQ(Phase().mStatus, PlayStatus::WAIT_ROOM);

  // Loaded: syncing starts; without a seated link the game option is refused, exit 4.
  mRecRoom.mLoadComplete = true;
  // The link is dropped before the frame that sees the load complete, so that one frame goes from
  // WAIT_ROOM through the refusal to NONE_ROOM.
  RoomLink().SetStatus(RoomStatus::None);
  EXPECT_EQ(Frame(), (Strings{"BigTurntable.Clear", "Room.Leave", "Exit:4"}));
  EXPECT_EQ(Phase().mStatus, PlayStatus::NONE_ROOM);
}

TEST_F(RoomUpdateTest, WithoutARoomNothingRuns) {
  Put(PlayStatus::NONE_ROOM, RoomStatus::Playing);
  EXPECT_EQ(Frame(), Strings{});
  Put(PlayStatus::WAIT_ROOM, RoomStatus::Playing);
  // Has to follow Put, which sets the room again.
  Phase().mCurrentRoom = nullptr;
  EXPECT_EQ(Frame(), Strings{});
}

// The scale is 16:9 divided by the screen's shape: 1024x768 gives 1.778 / 1.333 = 1.333, and
// 2000x1080 gives 1.778 / 1.852 = 0.96. A much wider screen goes back to 1: 2560x1080 would come
// to 0.75 by the same division.
TEST_F(RoomUpdateTest, TheCameraScaleFollowsTheScreenShape) {
  struct Case {
    int width, height;
    float scale;
  };
  const std::vector<Case> cases = {
      {1280, 720, 1.0f}, {1024, 768, 4.0f / 3.0f}, {2000, 1080, 0.96f}, {2560, 1080, 1.0f},
      {1920, 1080, 1.0f},
      {0, 0, 1.0f},  // no screen yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Application::screenWidth = c.width;
    engine::Application::screenHeight = c.height;
    // An impossible value, so the cases that expect 1 prove that Init wrote it.
    Phase().mCameraScale = -1;
    Phase().Init();
    EXPECT_NEAR(Phase().mCameraScale, c.scale, 1e-5);
  }
}

TEST_F(RoomUpdateTest, InitAndClearLeaveNoRoomAndNoGround) {
  // The phase is given the row's address, so the row is static and outlives the test body.
  static ZR_GroundCfg row;
  row.GroundID = kGround;
  for (bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "Clear" : "Init");
    Put(PlayStatus::PLAY_ROOM, RoomStatus::Playing);
    Phase().mNowRoomType = EGameRoom::PearlGround;
    Phase().mGroundID = kGround;
    Phase().mGroundCfg = &row;
    EXPECT_EQ(Phase().NowRoomType(), EGameRoom::PearlGround);
    if (clear)
      Phase().Clear();
    else
      Phase().Init();
    EXPECT_EQ(Phase().Status(), PlayStatus::NONE_ROOM);
    EXPECT_EQ(Phase().mCurrentRoom, nullptr);
    EXPECT_EQ(Phase().NowRoomType(), EGameRoom::None);
    EXPECT_EQ(Phase().mGroundID, 0);
    EXPECT_EQ(Phase().mGroundCfg, nullptr);
    // Clear lets the room release its table and closes the link; Init only forgets.
    EXPECT_EQ(Saw("Room.Clear"), clear);
    // Put left the link at Playing, so after Init it must still be up and after Clear it must be
    // None.
    EXPECT_EQ(RoomLink().Status() == RoomStatus::None, clear);
  }
}

// The path is reported as not loaded, so the entry is still pending when Clear comes. The result
// that arrives afterwards must not revive it: no exit, no callback, no ground.
TEST_F(RoomUpdateTest, ClearStopsAnEntryUnderWay) {
  mPath->mLoaded = false;
  BeginEntry();
  ASSERT_EQ(AcceptHall(), kGround);
  Phase().Clear();  // say, the kick-out tips were answered
  Dispatch(Result());
  StepFor(2);
  EXPECT_EQ(Only({"Exit:", "OutCallback", "Fish."}), Strings{});
  EXPECT_EQ(Phase().mGroundID, 0);
  // No connection may reach the room server; the wait is capped at 20 ms.
  EXPECT_FALSE(mRoomServer.Accept(std::chrono::milliseconds(20)));
}

class PlainWnd : public Window {
 public:
  explicit PlainWnd(EWindowId id) : Window("PlainWnd", id) {}
  void OnInit() override {}
  void OnDestroy() override {}
};

TEST_F(RoomUpdateTest, NoShotWhileTheDiceOrCostRollWindowOrTheStageWaveShows) {
  EXPECT_TRUE(RoomPlayPhase::CanIFire());
  InterimManager::Instance().mIsShow = true;
  EXPECT_FALSE(RoomPlayPhase::CanIFire());
  // Reset before the window cases, which would otherwise be refused for this reason instead of
  // their own.
  InterimManager::Instance().mIsShow = false;

  for (EWindowId id : {EWindowId::DiceWnd, EWindowId::CostRandWnd}) {
    SCOPED_TRACE(static_cast<int>(id));
    PlainWnd wnd(id);
    WindowManager::Instance().CacheWindow(id, &wnd);
    wnd.mStatus = Window::WND_HIDE;
    EXPECT_TRUE(RoomPlayPhase::CanIFire());
    wnd.mStatus = Window::WND_OPENING;
    EXPECT_FALSE(RoomPlayPhase::CanIFire());
    wnd.mStatus = Window::WND_SHOW;
    EXPECT_FALSE(RoomPlayPhase::CanIFire());
    // The window lives on the stack of this loop pass, so it must leave the cache before the pass
    // ends or the manager would keep a dangling pointer.
    WindowManager::Instance().UncacheWindow(id);
  }
  EXPECT_TRUE(RoomPlayPhase::CanIFire());
}

TEST_F(RoomUpdateTest, TheLoadingCoverWaitsFiftySecondsWithoutATimeOutCallback) {
  Phase().LoadingOpen(EGameRoom::ClassicsGround1);
  EXPECT_EQ(Calls(), Strings{"Waiting.ShowWnd"});
  EXPECT_EQ(mWaiting->mLastTimeOut, 50);
  EXPECT_FALSE(mWaiting->mLastDelay);  // the spinner at once
  EXPECT_FALSE(static_cast<bool>(WaitingWndController::Instance().mTimeOutCallback));
  Phase().LoadingClose();
  // The record was not cleared in between, so the earlier show call is still first.
  EXPECT_EQ(Calls(), (Strings{"Waiting.ShowWnd", "Waiting.HideWnd"}));
}

}  // namespace
}  // namespace roomtest
