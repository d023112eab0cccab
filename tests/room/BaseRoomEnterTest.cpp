// The room base's entering, seat status records, per-frame work, clearing, leaving and the
// operations it forwards to the seats.

#include <gtest/gtest.h>

#include "RoomBaseKit.h"
#include "engine/Engine.h"
#include "net/cmd/CMD_S_Fire.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "roomui/GroundChatWndController.h"

namespace basetest {
namespace {

class BaseRoomEnterTest : public RoomBaseTest {
 protected:
  void SetUp() override {
    RoomBaseTest::SetUp();
    // Levels and types go in first, since seating a player looks up the cannon.
    PutCannonLevels(10);
    PutCannonTypes({1});
    // The four seat prefabs are bare objects with the one child the tests need, a cannon.
    for (int i = 1; i <= 4; ++i)
      WriteBuiltin("RoomPlayer" + std::to_string(i) + ".prefab",
                   R"({"name": "Seat", "children": [{"name": "Cannon"}]})");
    WriteBuiltin("floor2.prefab", R"({"name": "Floor"})");
  }
  // The trace without the HUD's seat lines and the seats' hooks.
  static std::vector<std::string> TableTrace() {
    std::vector<std::string> out;
    // rfind with position 0 can match at the start of the line alone, so this is a prefix test.
    for (const std::string& t : Trace())
      if (t.rfind("HUD.Info", 0) != 0 && t.rfind("Seat", 0) != 0) out.push_back(t);
    return out;
  }
  // The record names this table; each test picks the user, the chair and the status.
  static CMD_GR_UserStatus Status(std::uint32_t user, std::uint16_t chair, std::uint8_t status) {
    CMD_GR_UserStatus cmd;
    cmd.dwUserID = user;
    cmd.UserStatus.wTableID = kTable;
    cmd.UserStatus.wChairID = chair;
    cmd.UserStatus.cbUserStatus = status;
    return cmd;
  }
};

TEST_F(BaseRoomEnterTest, EnterRunsItsStepsInOrder) {
  PlayGround({Ground(7, 7)}, 1);
  // One chat item left from an earlier ground, to show that entering throws it away.
  GroundChatWndController::mChatItemInfos =
      std::make_unique<std::vector<GroundChatWndUpdateMsg::ChatItemInfo>>(1);
  // Item 3 is the cost: its 40 become the room's count, with nothing held in the cache.
  PlayerDataGLOBAL::SetItemNum(3, 40);
  Room().Enter();
  EXPECT_FALSE(GroundChatWndController::mChatItemInfos);
  EXPECT_EQ(Room().mMyCost(), 40);
  EXPECT_EQ(Room().mMyCacheCost(), 0);
  EXPECT_EQ(Room().MyCost(), 40);
  // The whole list is compared, so a step added, dropped or moved fails here. Ground 7 is passed
  // to the HUD, rewards, music and function bar.
  EXPECT_EQ(TableTrace(),
            (std::vector<std::string>{"BulletEffect.Clear", "Drill.Clear", "HUD.Show:7", "Floor.Show:2",
                                      "Reward.Init:7", "Skill.Clear", "Sound.RoomBG:7", "Background.Hide",
                                      "Function.Show:7", "Function.GroundStart"}));
  // Without a game-scene record every seat stays empty, each with its show index.
  for (std::uint16_t chair = 0; chair < 4; ++chair) {
    EXPECT_EQ(Seat(chair).mChair, RoomPlayer::EMPTY_CHAIR);
    EXPECT_EQ(Seat(chair).mShowIndex, chair);
  }
}

TEST_F(BaseRoomEnterTest, SeatsOnlyPlayingHeadsOfThisTableAndChair) {
  PlayGround({Ground(3, 3)}, 2);
  PutGameScene();
  // Far from the snapshot's numbers, so it is plain which source my diamonds came from.
  PlayerDataGLOBAL::SetItemNum(2, 9999);
  // The heads differ from a good one in one respect each: status, table, or coming second for a
  // taken chair.
  AddHead(kMe, kTable, 2, US_PLAYING, "me|1");
  AddHead(0x22, kTable, 0, US_SIT, "sitting|1");      // not playing: chair 0 stays empty
  AddHead(0x33, kTable + 1, 1, US_PLAYING, "far|1");  // another table
  AddHead(0x44, kTable, 1, US_PLAYING, "other|0");
  AddHead(0x55, kTable, 1, US_PLAYING, "second|0");  // the first head of the chair wins
  Room().Enter();

  EXPECT_EQ(Seat(0).mChair, RoomPlayer::EMPTY_CHAIR);
  EXPECT_EQ(Seat(3).mChair, RoomPlayer::EMPTY_CHAIR);
  RoomPlayer& other = Seat(1);
  EXPECT_EQ(other.mChair, 1);
  EXPECT_EQ(other.mUserID, 0x44u);
  EXPECT_EQ(other.mNickName, "other|0");
  // The game-scene record gives chair 1 its 1001 coins and 51 diamonds.
  EXPECT_EQ(other.mCurFishCoin, 1001);
  EXPECT_EQ(other.mCurDiamondNum, 51);  // from the snapshot
  EXPECT_EQ(other.mCannonLv, 2);
  EXPECT_EQ(other.mShowIndex, 3);  // seen from chair 2
  RoomPlayer& me = Seat(2);
  EXPECT_EQ(me.mChair, 2);
  EXPECT_TRUE(me.mIsController);
  EXPECT_EQ(me.mCurDiamondNum, 9999);  // the own diamonds come from the item store
  EXPECT_EQ(me.mShowIndex, 0);
  EXPECT_EQ(Room().PlayerCoin(2), 1002);
  EXPECT_EQ(Room().PlayerDiamond(1), 51);
  EXPECT_EQ(Room().PlayerNickName(1), "other|0");
  EXPECT_EQ(Room().PlayerCoin(4), 0);  // outside the table
}

TEST_F(BaseRoomEnterTest, ASecondVisitReusesTheSeatsEmptiedFirst) {
  PlayGround({Ground(3, 3)}, 0);
  PutGameScene();
  AddHead(0x44, kTable, 1, US_PLAYING, "other|0");
  Room().Enter();
  RoomPlayer* before = Room().mPlayers[1].get();
  EXPECT_EQ(before->mChair, 1);
  // Without heads the second Enter seats nobody, so a user still there would be left from the
  // first visit.
  PlayerDataManager::Instance().mRoomTagUserInfoHeads.clear();
  Room().Enter();
  // The same object is kept, so a pointer to a seat stays good across visits, but its player must
  // be gone.
  EXPECT_EQ(Room().mPlayers[1].get(), before);
  EXPECT_EQ(before->mChair, RoomPlayer::EMPTY_CHAIR);
  EXPECT_EQ(before->mUserID, RoomPlayer::NO_USER);
}

TEST_F(BaseRoomEnterTest, SeatsExistBeforeTheFirstEnter) {
  PlayGround({Ground(3, 3)}, 0);
  // Records and updates that reach the room before it was ever entered find empty seats.
  for (std::uint16_t chair = 0; chair < 4; ++chair) {
    ASSERT_NE(Room().mPlayers[chair], nullptr);
    EXPECT_EQ(Room().mPlayers[chair]->mChair, RoomPlayer::EMPTY_CHAIR);
  }
  // The room is still syncing, a state in which records can come in ahead of Enter.
  Phase().mStatus = RoomPlayPhase::PlayStatus::SYNC_ROOM;
  Room().Update();
  Room().S_Bomb(CMD_S_Bomb{});
  Room().GR_UserStatus(Status(0x44, 1, US_OFFLINE));
  EXPECT_TRUE(TraceOf("Seat").empty());  // no seat updated
  Room().Leave();                        // an error path's leave on the first visit
  // A leave without a visit must still run to its end, or the phase would wait for it.
  StepFor(2);
  EXPECT_TRUE(Phase().mRoomLeaveFinished);
}

// The records build on one another: each step starts from the seats the one before has left, so
// their order matters.
TEST_F(BaseRoomEnterTest, StatusRecords) {
  PlayGround({Ground(3, 3)}, 0);
  PutGameScene();
  AddHead(0x44, kTable, 1, US_PLAYING, "other|0");
  AddHead(0x66, kTable, 3, US_PLAYING, "third|0");
  Room().Enter();
  ASSERT_EQ(Seat(1).mUserID, 0x44u);

  Room().GR_UserStatus(Status(0x44, 1, US_OFFLINE));  // marked off line, still seated
  EXPECT_TRUE(Seat(1).mOffLineFlag);
  EXPECT_EQ(Seat(1).mChair, 1);

  Room().GR_UserStatus(Status(0x44, 1, US_SIT));  // any other status empties the seat
  EXPECT_EQ(Seat(1).mChair, RoomPlayer::EMPTY_CHAIR);
  EXPECT_EQ(Seat(1).mUserID, RoomPlayer::NO_USER);

  Room().GR_UserStatus(Status(0x77, 2, US_PLAYING));  // no such head: nothing
  EXPECT_EQ(Seat(2).mUserID, RoomPlayer::NO_USER);
  // The status record brings no name or coins; the head must be known first.
  AddHead(0x77, kTable, 2, US_PLAYING, "new|0");
  Room().GR_UserStatus(Status(0x77, 2, US_PLAYING));  // reserved for the user's data record
  EXPECT_EQ(Seat(2).mUserID, 0x77u);
  // The user number alone is set. The chair stays empty, so the half-filled seat is not treated as
  // a player yet.
  EXPECT_EQ(Seat(2).mChair, RoomPlayer::EMPTY_CHAIR);

  // The head is added so that the lookup succeeds and the chair number is the one reason to
  // refuse.
  AddHead(0x88, kTable, 4, US_PLAYING, "nowhere|0");
  Room().GR_UserStatus(Status(0x88, 4, US_PLAYING));  // chair 4 lies outside the table
  for (std::uint16_t chair = 0; chair < 4; ++chair) EXPECT_NE(Seat(chair).mUserID, 0x88u);

  Room().GR_UserStatus(Status(kMe, 0, US_FREE));   // about myself: the room phase's
  Room().GR_UserStatus(Status(0x99, 0, US_FREE));  // a user without a seat: nothing
  // The third player was named in none of the records and must be untouched.
  EXPECT_EQ(Seat(3).mUserID, 0x66u);
}

TEST_F(BaseRoomEnterTest, UpdateDrivesSeatedSeatsThenTheManagers) {
  PlayGround({Ground(3, 3)}, 1);
  PutGameScene();
  AddHead(kMe, kTable, 1, US_PLAYING, "me|0");
  AddHead(0x66, kTable, 3, US_PLAYING, "third|0");
  Room().Enter();
  Trace().clear();
  Room().Update();
  // Seats come in chair order and ahead of the managers. Chairs 0 and 2 are empty and add nothing,
  // and the fire loop runs for my own seat alone.
  EXPECT_EQ(
      Trace(),
      (std::vector<std::string>{
          "Seat1.UpdateSeaRover", "Seat1.UpdateLaserGuns", "Seat1.UpdateLockEffect", "Seat1.UpdateSkill",
          "Seat1.UpdateFire",  // the own seat's fire loop
          "Seat3.UpdateSeaRover", "Seat3.UpdateLaserGuns", "Seat3.UpdateLockEffect", "Seat3.UpdateSkill",
          "Warhead.Update", "Interim.Update", "Reward.Update", "Robot.Update", "BigTurntable.Update"}));
}

TEST_F(BaseRoomEnterTest, ClearAndLeaveOrders) {
  PlayGround({Ground(3, 3)}, 0);
  LinkBundles({});
  // Loading builds the battle root and the camera, so that their absence after the leave means
  // something.
  Room().Load();
  ASSERT_TRUE(LoadToEnd());
  PutGameScene();
  AddHead(0x44, kTable, 1, US_PLAYING, "other|0");
  Room().Enter();
  // Gives the room a fish record to drop.
  Room().S_OnFishSync(CMD_S_FishSync{});
  Trace().clear();

  Room().Leave();
  // The unloading takes several frames, so the flag must not be set while Leave is still on the
  // stack.
  EXPECT_FALSE(Phase().mRoomLeaveFinished);
  // The windows go first, then the managers, and the fish pool and resources last.
  EXPECT_EQ(TableTrace(),
            (std::vector<std::string>{"HUD.Hide", "Function.Hide", "Drill.Clear", "BigTurntable.Clear",
                                      "Warhead.Clear", "Interim.Clear", "Floor.Clear", "Reward.Clear",
                                      "Robot.Clear", "Jackpot.Clear", "BulletEffect.Clear",
                                      // the leave routine's first step runs at once
                                      "FishPool.Clear", "ManageResources:0", "ManageResourcesAndPreload"}));
  EXPECT_EQ(Seat(1).mChair, RoomPlayer::EMPTY_CHAIR);
  EXPECT_FALSE(Room().mRoomBattleRoot);
  EXPECT_FALSE(Room().mFishCamera);
  EXPECT_FALSE(Room().mFishSync);

  Trace().clear();
  int frames = 0;
  // The limit of 40 frames turns a leave that does not end into a failure instead of a hang.
  while (!Phase().mRoomLeaveFinished && frames < 40) {
    Step();
    ++frames;
  }
  EXPECT_TRUE(Phase().mRoomLeaveFinished);
  // The later frames only change the scene and wait; the clearing must not run twice.
  EXPECT_TRUE(TableTrace().empty());
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Empty");
  // The empty scene, then 0.5 s: never sooner.
  EXPECT_GE(frames * kDt, 0.5);
}

TEST_F(BaseRoomEnterTest, ForwardingToMySeat) {
  PlayGround({Ground(3, 3)}, 2);
  PutGameScene();
  AddHead(kMe, kTable, 2, US_PLAYING, "me|0");
  AddHead(0x44, kTable, 1, US_PLAYING, "other|0");
  Room().Enter();
  // Set by hand, so that DiceFinished below has a play to end.
  Seat(2).mIsSpecialPlaying = true;
  Trace().clear();
  // None of these calls names a chair, so the trace must show them arriving at seat 2, mine.
  Room().ShowTestLaserGun();
  Room().SetAutoFireFlag(true);
  Room().CannonLevelUpSuccess();
  Room().C_UseSkill(3);
  Room().CannonLevelChange(false);
  Room().CancelUnLockCannonLevel();
  EXPECT_TRUE(Room().IsSpecialPlaying(2));
  Room().DiceFinished();
  EXPECT_FALSE(Room().IsSpecialPlaying(2));
  EXPECT_TRUE(Room().RobotFire(1, 30));
  Room().RobotChangeCannonIndex(1);
  // Chair 7 is outside the table: the answer is false and the trace gets no line.
  EXPECT_FALSE(Room().RobotFire(7, 30));
  // With the seat lines filtered out, just the HUD's skill check after the level-up remains.
  EXPECT_EQ(TableTrace().size(), 1u);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"Seat2.ShowTestLaserGun", "Seat2.AutoOn",
                                               "Seat2.CannonLevelUpSuccess", "HUD.CheckSkillIsUnLock",
                                               "Seat2.C_UseSkill:3", "Seat2.LevelDown", "Seat2.CancelUnLock",
                                               "Seat1.RobotFire", "Seat1.RobotChangeCannonIndex"}));
  EXPECT_EQ(Room().PlayerCannonRoot(2), Seat(2).mCannonModel.Get());
  // Checked apart, since two null pointers would pass the comparison above.
  EXPECT_NE(Room().PlayerCannonRoot(2), nullptr);
}

TEST_F(BaseRoomEnterTest, ALeaveDuringALeaveRunsOneUnload) {
  PlayGround({Ground(3, 3)}, 0);
  Room().Leave();
  // One frame puts the first leave in the middle of its unloading when the second comes.
  Step();
  Room().Leave();
  EXPECT_FALSE(Phase().mRoomLeaveFinished);
  StepFor(3);
  EXPECT_TRUE(Phase().mRoomLeaveFinished);
  // The second leave joins the running unload instead of starting its own.
  EXPECT_EQ(TraceOf("FishPool.Clear").size(), 1u);
  EXPECT_EQ(TraceOf("HUD.Hide").size(), 2u);  // each leave still clears the table
  Room().Leave();                             // the earlier one has ended: a new unload
  StepFor(3);
  EXPECT_EQ(TraceOf("FishPool.Clear").size(), 2u);
}

}  // namespace
}  // namespace basetest
