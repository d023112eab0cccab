// The relay between the room socket, the windows and the current room: each operation's guard
// over every phase status with and without a room, the chair check of game records, the
// defaults without a room, the own-status rules, and the chat and face records.

#include <functional>
#include <string>
#include <vector>

#include "RoomPhaseTest.h"
#include "RoomRelayTable.h"
#include "popups/SysMessageWnd.h"
#include "engine/GameObject.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"

namespace roomtest {
namespace {

// Differs from chair 3, where the own-status test first seats the user, so a stored change of
// chair can be seen.
constexpr std::uint16_t kChair = 2;  // the own chair of these cases

using Strings = std::vector<std::string>;

// The expected answer for one combination, kept apart from the phase's own logic. No room means no
// forwarding, whatever the guard; with a room, Room and Any share the default branch and accept
// every status.
bool Expected(Guard guard, PlayStatus status, bool room) {
  if (!room) return false;
  switch (guard) {
    case Guard::Play:
      return status == PlayStatus::PLAY_ROOM;
    case Guard::Game:
      return status == PlayStatus::SYNC_ROOM || status == PlayStatus::PLAY_ROOM;
    default:
      return true;
  }
}

// Gives the status a readable name for failure messages; the default branch stands for PLAY_ROOM.
const char* Name(PlayStatus s) {
  switch (s) {
    case PlayStatus::NONE_ROOM:
      return "NONE_ROOM";
    case PlayStatus::WAIT_ROOM:
      return "WAIT_ROOM";
    case PlayStatus::SYNC_ROOM:
      return "SYNC_ROOM";
    default:
      return "PLAY_ROOM";
  }
}

// The tests loop over this list, so a status missing here would go untested.
constexpr PlayStatus kStatuses[] = {PlayStatus::NONE_ROOM, PlayStatus::WAIT_ROOM, PlayStatus::SYNC_ROOM,
                                    PlayStatus::PLAY_ROOM};

// Sets the phase's state directly instead of going through a real entry, so that any pairing of
// status and room can be tried, even one a normal run would not reach.
class RoomRelayTest : public RoomPhaseTest {
 protected:
  // The leave flag is reset because S_Match_SessionOver, itself an entry of the table, sets it and
  // would affect the entries after it. Clearing the calls last means that Saw reports on the next
  // operation alone.
  void Put(PlayStatus status, bool room) {
    Phase().mStatus = status;
    Phase().mCurrentRoom = room ? &mRecRoom : nullptr;
    Phase().mExitRoomFlag = false;
    Calls().clear();
  }
};

// Runs each operation in all eight pairings of status and room, and checks refusals as well as
// calls let through. A Play entry should reach the room in one of the eight, a Game entry in two,
// a Room or Any entry in four.
TEST_F(RoomRelayTest, EachRelayForwardsUnderItsGuardOnly) {
  for (const Relay& r : Relays()) {
    for (PlayStatus status : kStatuses) {
      for (bool room : {false, true}) {
        // Names the failing combination, which the shared expectation inside three loops could not
        // do.
        SCOPED_TRACE(std::string(r.name) + " in " + Name(status) +
                     (room ? " with a room" : " without a room"));
        Put(status, room);
        r.call(Phase());
        EXPECT_EQ(Saw(r.roomCall), Expected(r.guard, status, room));
      }
    }
  }
}

// A game record whose chair is off the four-seat table stops at the relay.
TEST_F(RoomRelayTest, GameRecordsOfAChairOffTheTableAreDropped) {
  // Like Relay, but the call takes a chair, which the macro below writes into the record. The
  // guard is left out because the test always picks a state that passes it.
  struct ChairRelay {
    // Must equal the method's name, since the expected trace text is formed as Room. plus this
    // name.
    const char* name;
    std::function<void(RoomPlayPhase&, std::uint16_t)> call;
  };
// clang-format off
#define CHAIR(Name, Type)                                \
  ChairRelay{#Name, [](RoomPlayPhase& p, std::uint16_t chair) { \
    Type cmd;                                            \
    cmd.wChair = chair;                                  \
    p.Name(cmd);                                         \
  }}
  // clang-format on
  const std::vector<ChairRelay> relays = {
      CHAIR(S_Fire, CMD_S_Fire),
      CHAIR(S_Catch, CMD_S_Catch),
      CHAIR(S_Bomb, CMD_S_Bomb),
      CHAIR(S_CannonIndex, CMD_S_CannonIndex),
      CHAIR(S_UseSkill, CMD_S_UseSkill),
      CHAIR(S_GetSpecialPlay, CMD_S_GetSpecialPlay),
      CHAIR(S_LaserGun_Fire, CMD_S_LaserGun_Fire),
      CHAIR(S_LaserGun_Catch, CMD_S_LaserGun_Catch),
      CHAIR(S_DiceFish_Bet, CMD_S_DiceFish_Bet),
      CHAIR(S_UseItemKillFish, CMD_S_UseItemKillFish),
      CHAIR(S_Lottery, CMD_S_Lottery),
      CHAIR(S_LotteryStart, CMD_S_LotteryStart),
      CHAIR(S_OnGameRewardGet, CMD_S_OnGameRewardGet),
      CHAIR(S_OnRoleLevelUp, CMD_S_RoleLevelUp),
      CHAIR(S_OnUserDataSync, CMD_S_UserDataSync),
      CHAIR(S_OnBossSummon, CMD_S_BossSummon),
      CHAIR(S_OnMermaidPlayFinish, CMD_S_MermaidPlayFinish),
      CHAIR(S_SeaRoverStart, CMD_S_SeaRoverStart),
      CHAIR(S_SeaRoverKillFish, CMD_S_SeaRoverKillFish),
      CHAIR(S_SeaRoverEnd, CMD_S_SeaRoverEnd),
      CHAIR(S_MysteriousTurntableStart, CMD_S_MysteriousTurntableStart),
      CHAIR(S_MysteriousTurntableEnd, CMD_S_MysteriousTurntableEnd),
      CHAIR(S_MysteriousBoxStart, CMD_S_MysteriousBoxStart),
      CHAIR(S_MysteriousBoxShake, CMD_S_MysteriousBoxShake),
      CHAIR(S_MysteriousBoxEnd, CMD_S_MysteriousBoxEnd),
      CHAIR(S_WarheadGuideKillFish, CMD_S_WarheadGuideKillFish),
      CHAIR(S_DropItem, CMD_S_DropItem),
      CHAIR(S_GroundScore, CMD_S_GetGroundScore),
      CHAIR(S_Match_Fire, CMD_S_Match_Fire),
      CHAIR(S_Match_Catch, CMD_S_Match_Catch),
      CHAIR(S_Match_Bomb, CMD_S_Match_Bomb),
      CHAIR(S_Match_UserDataSync, CMD_S_Match_UserDataSync),
  };
#undef CHAIR
  for (const ChairRelay& r : relays) {
    // Both ends of the valid range, 0 and 3, then the first chair past it, a further one and the
    // 16-bit maximum. An off-by-one in the check would show at 3 or 4.
    for (std::uint16_t chair :
         {std::uint16_t{0}, std::uint16_t{3}, std::uint16_t{4}, std::uint16_t{7}, std::uint16_t{0xFFFF}}) {
      SCOPED_TRACE(std::string(r.name) + " chair " + std::to_string(chair));
      // Playing with a room satisfies every guard, so the chair alone decides whether the call
      // arrives.
      Put(PlayStatus::PLAY_ROOM, true);
      r.call(Phase(), chair);
      EXPECT_EQ(Saw(std::string("Room.") + r.name), chair < 4);
    }
  }
}

// Births need the room's scene objects, so they pass while syncing and playing and are dropped in
// the two earlier statuses, even though a room is already set.
TEST_F(RoomRelayTest, ABirthBeforeTheRoomHasLoadedIsDropped) {
  CMD_S_FishBorn born;
  born.dwBeginObjID = 100;
  for (PlayStatus status : kStatuses) {
    SCOPED_TRACE(Name(status));
    Put(status, true);
    Phase().S_FishBorn(born);
    EXPECT_EQ(Saw("Room.S_FishBorn"), status == PlayStatus::SYNC_ROOM || status == PlayStatus::PLAY_ROOM);
  }
}

// Callers get a usable answer when no room is current: zero, a null pointer or false. The second
// half asks the same questions with a room, to show that the defaults then give way to its
// answers.
TEST_F(RoomRelayTest, WithoutARoomTheAnsweringRelaysGiveTheirDefaults) {
  // Item 3 is given two separate counts, 50 with the flag true and 20 with it false. MyCost must
  // return 50, so neither 20 nor the sum 70 would pass.
  PlayerDataGLOBAL::AddItemNum(3, 50, true);
  PlayerDataGLOBAL::AddItemNum(3, 20, false);
  ZR_Bullet bullet;
  for (PlayStatus status : kStatuses) {
    SCOPED_TRACE(Name(status));
    Put(status, false);
    RoomPlayPhase& p = Phase();
    EXPECT_EQ(p.PlayerCoin(0), 0);
    EXPECT_EQ(p.PlayerDiamond(0), 0);
    const engine::Vector3 pos = p.PlayerCannonPos(0);
    EXPECT_EQ(pos.x, 0);
    EXPECT_EQ(pos.y, 0);
    EXPECT_EQ(pos.z, 0);
    EXPECT_EQ(p.PlayerCannonRoot(0), nullptr);
    EXPECT_EQ(p.FishRoot(), nullptr);
    EXPECT_EQ(p.BulletRoot(), nullptr);
    EXPECT_EQ(p.SceneEffectRoot(), nullptr);
    EXPECT_EQ(p.SceneUIEffectRoot(), nullptr);
    EXPECT_EQ(p.CannonRoot(), nullptr);
    EXPECT_EQ(p.FishCamera(), nullptr);
    EXPECT_EQ(p.BulletCamera(), nullptr);
    EXPECT_EQ(p.CannonCamera(), nullptr);
    EXPECT_EQ(p.SceneUIEffectCamera(), nullptr);
    EXPECT_EQ(p.SceneEffectCamera(), nullptr);
    EXPECT_FALSE(p.CheckBulletHitFish(bullet));
    EXPECT_FALSE(p.RobotFire(0, 90));
    // The one default here that is true: without a room a special play counts as running, so a
    // caller that waits for it to end does not go ahead.
    EXPECT_TRUE(p.IsSpecialPlaying(0));
    EXPECT_EQ(p.MyCost(), 50);  // the bound Cost count
  }

  // With the room: its answers.
  engine::GameObject& root = engine::GameObject::Create("FishRoot");
  mRecRoom.fishRoot(&root);
  Put(PlayStatus::PLAY_ROOM, true);
  // The fake's answers contain the chair asked for, here 2, so a relay that passed on a wrong
  // chair would be noticed.
  EXPECT_EQ(Phase().PlayerCoin(2), 1002);
  EXPECT_EQ(Phase().PlayerDiamond(2), 2002);
  EXPECT_EQ(Phase().PlayerCannonPos(2).y, 2);
  EXPECT_EQ(Phase().FishRoot(), &root);
  EXPECT_TRUE(Phase().CheckBulletHitFish(bullet));
  EXPECT_TRUE(Phase().RobotFire(1, 90));
  EXPECT_FALSE(Phase().IsSpecialPlaying(1));
  // 777 comes from the room and replaces the item count of 50 used above.
  EXPECT_EQ(Phase().MyCost(), 777);
}

// These two have work of their own besides forwarding, and that part must run before or without
// the room check.
TEST_F(RoomRelayTest, TheSceneAndCommonLogicActAlsoWithoutARoom) {
  Put(PlayStatus::SYNC_ROOM, false);
  // Lowered first, so that the true value below can only come from S_GameScene.
  Phase().mYK_SyncSuccess = false;
  Phase().S_GameScene(CMD_S_GameScene{});
  EXPECT_TRUE(Phase().mYK_SyncSuccess);  // releases the scene wait
  Phase().S_CommonLogic(CMD_S_CommonLogic{});
  EXPECT_TRUE(Saw("RefreshRedPoint"));
}

// The store must know every user, even those who enter before there is a room, so storing does not
// depend on the guard that limits forwarding.
TEST_F(RoomRelayTest, EveryUserEntryIsStoredWhateverTheStatus) {
  std::uint32_t user = 500;
  for (PlayStatus status : kStatuses) {
    for (bool room : {false, true}) {
      SCOPED_TRACE(std::string(Name(status)) + (room ? " with a room" : ""));
      Put(status, room);
      tagUserInfoHead head;
      // A new id on each pass, 501 to 508, so the last entry of the list cannot be mistaken for
      // one from an earlier pass.
      head.dwUserID = ++user;
      head.wChairID = 0xFFFF;  // no seat yet
      Phase().GR_UserEnter(head);
      // Ends the test when the list is empty, because calling back on it would be undefined.
      ASSERT_FALSE(PlayerDataManager::Instance().mRoomTagUserInfoHeads.empty());
      EXPECT_EQ(PlayerDataManager::Instance().mRoomTagUserInfoHeads.back()->dwUserID, user);
    }
  }
}

// The table test covers the forwarding of this record; here there is no room, and the leave flag
// must still rise.
TEST_F(RoomRelayTest, AMatchSessionOverMarksTheLeaveInAnyStatus) {
  for (PlayStatus status : kStatuses) {
    SCOPED_TRACE(Name(status));
    // Put lowers the flag again, so each status has to raise it anew.
    Put(status, false);
    Phase().S_Match_SessionOver(CMD_S_Match_SessionOver{});
    EXPECT_TRUE(Phase().mExitRoomFlag);
  }
}

// --- own-status rules ---

struct OwnCase {
  // Becomes part of the generated test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  PlayStatus status;
  // A leave the user asked for is under way; the same status that would count as a kick-out then
  // passes without a message.
  bool leaving;
  std::uint8_t own;
  std::uint16_t chair;
  // The expected results, in the order given above the table.
  bool sit, exit, kickOut, stored, forwarded;
};

// Adds the parameter to the existing fixture, so the cases share Put and the recorded room.
class OwnStatusTest : public RoomRelayTest, public ::testing::WithParamInterface<OwnCase> {};

// Sends the user's own status in a given phase state and checks every effect. In the rows, sitting
// or playing raises the sit flag, while free or null raises the exit flag. During syncing or
// playing, a status other than playing is a kick-out unless a leave is under way. A kick-out and a
// leave both leave the stored record as it was.
TEST_P(OwnStatusTest, TheOwnStatusRules) {
  const OwnCase& c = GetParam();
  auto head = std::make_shared<tagUserInfoHead>();
  head->dwUserID = kMe;
  head->wChairID = 3;
  head->cbUserStatus = US_LOOKON;  // unlike every case: a stored record shows
  // The store and the test share this record, so the check on head further down sees what the
  // relay wrote.
  PlayerDataManager::Instance().OnTagUserInfoHead(head);
  // The link starts as Playing so that its fall to None can be seen as part of a kick-out.
  RoomLink().SetStatus(RoomStatus::Playing);
  Put(c.status, true);
  // Has to follow Put, which lowers this flag.
  Phase().mExitRoomFlag = c.leaving;
  Phase().mYK_SitSuccess = false;
  Phase().mYK_ExitSuccess = false;
  // A static member keeps its value from one case to the next, so it is reset by hand.
  RoomPlayPhase::mExitGroundSuccessFlag = false;

  Phase().GR_UserStatus(OwnStatus(c.own, c.chair));

  EXPECT_EQ(Phase().mYK_SitSuccess, c.sit);
  EXPECT_EQ(Phase().mYK_ExitSuccess, c.exit);
  // Both exit flags must move together: the phase's own one and the static one.
  EXPECT_EQ(RoomPlayPhase::mExitGroundSuccessFlag, c.exit);
  EXPECT_EQ(Phase().mTimeOutFlag, c.kickOut);
  EXPECT_EQ(RoomLink().Status() == RoomStatus::None, c.kickOut);
  EXPECT_EQ(BoxText(), c.kickOut ? "kicked out" : "");
  // Both fields must match for the record to count as stored. After a kick-out it still holds
  // US_LOOKON and chair 3.
  EXPECT_EQ(head->cbUserStatus == c.own && head->wChairID == c.chair, c.stored);
  EXPECT_EQ(Saw("Room.GR_UserStatus"), c.forwarded);
}

// In order: sit, exit, kick-out, stored, forwarded.
INSTANTIATE_TEST_SUITE_P(
    Table, OwnStatusTest,
    ::testing::Values(OwnCase{"SitWhileEntering", PlayStatus::NONE_ROOM, false, US_SIT, kChair, true, false,
                              false, true, false},
                      OwnCase{"FreeWithoutSeatReleasesTheStandUp", PlayStatus::NONE_ROOM, false, US_FREE,
                              0xFFFF, false, true, false, true, false},
                      OwnCase{"NullWhileLoading", PlayStatus::WAIT_ROOM, false, US_NULL, 0xFFFF, false, true,
                              false, true, false},
                      OwnCase{"SitWhileSyncingIsAKickOut", PlayStatus::SYNC_ROOM, false, US_SIT, kChair, true,
                              false, true, false, false},
                      OwnCase{"PlayingWhileSyncing", PlayStatus::SYNC_ROOM, false, US_PLAYING, kChair, true,
                              false, false, true, false},
                      OwnCase{"PlayingWhilePlaying", PlayStatus::PLAY_ROOM, false, US_PLAYING, kChair, true,
                              false, false, true, true},
                      OwnCase{"FreeWhilePlayingIsAKickOut", PlayStatus::PLAY_ROOM, false, US_FREE, 0xFFFF,
                              false, true, true, false, false},
                      OwnCase{"OfflineWhilePlayingIsAKickOut", PlayStatus::PLAY_ROOM, false, US_OFFLINE,
                              kChair, false, false, true, false, false},
                      OwnCase{"FreeDuringALeavePassesQuietly", PlayStatus::PLAY_ROOM, true, US_FREE, 0xFFFF,
                              false, true, false, false, false},
                      OwnCase{"ReadyDuringALeavePassesQuietly", PlayStatus::SYNC_ROOM, true, US_READY, kChair,
                              false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The kick-out rules apply to the own user alone. The same US_FREE that throws the own user out
// just updates the record of user 77, and reaches the room once the phase is playing.
TEST_F(RoomRelayTest, OtherUsersStatusesGoToTheStoreAndWhilePlayingToTheRoom) {
  auto other = std::make_shared<tagUserInfoHead>();
  other->dwUserID = 77;
  other->wChairID = 1;
  PlayerDataManager::Instance().OnTagUserInfoHead(other);
  RoomLink().SetStatus(RoomStatus::Playing);
  // Syncing comes first, to show that the store is updated while the room hears nothing yet.
  Put(PlayStatus::SYNC_ROOM, true);
  CMD_GR_UserStatus s;
  s.dwUserID = 77;
  s.UserStatus.wChairID = 0xFFFF;  // stood up: no seat, kept as it is
  s.UserStatus.cbUserStatus = US_FREE;
  Phase().GR_UserStatus(s);
  EXPECT_EQ(other->wChairID, 0xFFFF);
  EXPECT_FALSE(Saw("Room.GR_UserStatus"));
  EXPECT_FALSE(Phase().mTimeOutFlag);
  // Put also clears the calls, so the forwarding seen below belongs to the second status.
  Put(PlayStatus::PLAY_ROOM, true);
  Phase().GR_UserStatus(s);
  EXPECT_TRUE(Saw("Room.GR_UserStatus"));
  // The link is still up after both statuses, unlike in the kick-out cases.
  EXPECT_EQ(RoomLink().Status(), RoomStatus::Playing);
}

// --- chat and faces ---

TEST_F(RoomRelayTest, ChatAndFacesOfOtherChairsReachTheirWindows) {
  // The own chair decides which lines are dropped. Put does not touch it, so it can be set first.
  Phase().mMyChairID = 1;
  Put(PlayStatus::NONE_ROOM, false);
  CMD_S_Mutual_Chat chat;
  chat.wSendType = 2;
  chat.sContent = "hello|0";
  for (std::uint16_t chair : {3, 1, 9}) {  // another seat, the own one (shown when sent), off the table
    chat.wChair = chair;
    Phase().S_Mutual_Chat(chat);
  }
  CMD_S_Mutual_Use_Face face;
  face.wBeUsedChair = 1;
  face.wFaceIndex = 5;
  // Chair 2 is another user and reaches the window; chair 1 is the own seat and is skipped, as in
  // the chat loop.
  for (std::uint16_t chair : {2, 1}) {
    face.wUseChair = chair;
    Phase().S_Mutual_Use_Face(face);
  }
  // Without a room the sender has no nickname.
  EXPECT_EQ(Calls(), (Strings{"Chat.Add:3,2,hello|0,", "Face.Show:2,1,5"}));
}

// With a room set, the relay asks it for the nick of chair 3 before it adds the line, and the
// order of the two calls is part of the check.
TEST_F(RoomRelayTest, AChatLineCarriesTheSendersNickNameFromTheRoom) {
  Phase().mMyChairID = 1;
  Put(PlayStatus::PLAY_ROOM, true);
  CMD_S_Mutual_Chat chat;
  chat.wChair = 3;
  chat.wSendType = 2;
  chat.sContent = "hello|0";
  Phase().S_Mutual_Chat(chat);
  EXPECT_EQ(Calls(), (Strings{"Room.PlayerNickName", "Chat.Add:3,2,hello|0,nick3|1"}));
}

}  // namespace
}  // namespace roomtest
