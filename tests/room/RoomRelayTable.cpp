/*
 * Builds the list of relay operations that the relay test runs through every phase status. An
 * entry pairs a call on the phase with the guard it should obey and the exact trace text the room
 * leaves when the call gets through. Two macros make the entries: one for operations that take a
 * single server record, one for calls that need their own arguments or another trace text. The
 * list is built anew on each call and holds no phase, so the caller passes in the one under test.
 */
#include "RoomRelayTable.h"

#include "net/tcp/RoomSocketManager.h"
#include "room/ZR_Bullet.h"

namespace roomtest {

// Turns a member function that takes one record into a callable on any phase. SERVER names T
// explicitly, so the compiler can pick the member with that parameter type, and a wrong record
// type in the table fails to compile.
template <class T>
std::function<void(RoomPlayPhase&)> Rec(void (RoomPlayPhase::*op)(const T&)) {
  // The record is made afresh for each call with its default values, so entries built this way
  // suit operations that let a default record through. The member pointer is captured by value
  // because op ends with this function.
  return [op](RoomPlayPhase& p) { (p.*op)(T{}); };
}

// clang-format off
#define SERVER(Name, G, Type) Relay{#Name, Guard::G, "Room." #Name, Rec<Type>(&RoomPlayPhase::Name)}
// Call is pasted as a statement into a lambda whose parameter is named p, so the entries must use
// that name. A comma inside parentheses is fine, as in p.C_Fire(CMD_C_Fire{}, 9), but one that
// stands only inside braces would split the macro argument. RoomCall is written out because it may
// differ from the operation's name, as with FishRoot and Room.fishRoot, or carry arguments, as in
// Room.C_Fire:9.
#define PLAIN(Name, G, Call, RoomCall) Relay{#Name, Guard::G, RoomCall, [](RoomPlayPhase& p) { Call; }}
// clang-format on

std::vector<Relay> Relays() {
  // Static for two reasons: the lambdas from PLAIN capture nothing and can name only objects of
  // static lifetime, and they run after this function has returned, when a local bullet would be
  // gone. All calls of Relays share this one bullet.
  static ZR_Bullet bullet;
  // The id returns in the expected text Room.C_Hit_Fish:12,34, where 34 is the second argument of
  // the call. The two numbers differ so that swapped arguments would show.
  bullet.mBulletObjID = 12;
  return {
      PLAIN(
          GR_UserEnter, Play,
          {
            tagUserInfoHead h;
            h.dwUserID = 77;
            p.GR_UserEnter(h);
          },
          "Room.GR_UserEnter"),
      SERVER(GR_UserScore, Any, CMD_GR_UserScore),
      PLAIN(
          GR_UserStatus, Play,
          {
            CMD_GR_UserStatus s;
            s.dwUserID = 77;
            s.UserStatus.cbUserStatus = US_FREE;
            p.GR_UserStatus(s);
          },
          "Room.GR_UserStatus"),
      SERVER(S_GameScene, Room, CMD_S_GameScene),
      SERVER(S_CommonLogic, Room, CMD_S_CommonLogic),
      SERVER(S_Fire, Play, CMD_S_Fire),
      SERVER(S_Catch, Play, CMD_S_Catch),
      SERVER(S_Bomb, Game, CMD_S_Bomb),
      SERVER(S_CannonIndex, Play, CMD_S_CannonIndex),
      SERVER(S_BulletID, Game, CMD_S_BulletID),
      SERVER(S_UseSkill, Game, CMD_S_UseSkill),
      SERVER(S_GetSpecialPlay, Game, CMD_S_GetSpecialPlay),
      SERVER(S_LaserGun_Fire, Game, CMD_S_LaserGun_Fire),
      SERVER(S_LaserGun_Catch, Game, CMD_S_LaserGun_Catch),
      SERVER(S_DiceFish_Bet, Game, CMD_S_DiceFish_Bet),
      SERVER(S_UseItemKillFish, Game, CMD_S_UseItemKillFish),
      SERVER(S_Lottery, Game, CMD_S_Lottery),
      SERVER(S_LotteryStart, Game, CMD_S_LotteryStart),
      SERVER(S_OnGameRewardGet, Game, CMD_S_OnGameRewardGet),
      SERVER(S_OnRoleLevelUp, Room, CMD_S_RoleLevelUp),
      SERVER(S_OnUserDataSync, Room, CMD_S_UserDataSync),
      SERVER(S_OnBossSummon, Game, CMD_S_BossSummon),
      SERVER(S_OnMermaidPlayFinish, Game, CMD_S_MermaidPlayFinish),
      SERVER(S_SeaRoverStart, Game, CMD_S_SeaRoverStart),
      SERVER(S_SeaRoverKillFish, Game, CMD_S_SeaRoverKillFish),
      SERVER(S_SeaRoverEnd, Game, CMD_S_SeaRoverEnd),
      SERVER(S_MysteriousTurntableStart, Game, CMD_S_MysteriousTurntableStart),
      SERVER(S_MysteriousTurntableEnd, Game, CMD_S_MysteriousTurntableEnd),
      SERVER(S_MysteriousBoxStart, Game, CMD_S_MysteriousBoxStart),
      SERVER(S_MysteriousBoxShake, Game, CMD_S_MysteriousBoxShake),
      SERVER(S_MysteriousBoxEnd, Game, CMD_S_MysteriousBoxEnd),
      SERVER(S_WarheadGuideKillFish, Game, CMD_S_WarheadGuideKillFish),
      SERVER(S_OnFishSync, Game, CMD_S_FishSync),
      SERVER(S_OnBulletSync, Game, CMD_S_BulletSync),
      SERVER(S_OnPlayerSync, Game, CMD_S_PlayerSync),
      SERVER(S_OnBuffSync, Game, CMD_S_BuffSync),
      SERVER(S_FishBorn, Game, CMD_S_FishBorn),
      SERVER(S_FishShoal, Game, CMD_S_FishShoal),
      SERVER(S_DropItem, Game, CMD_S_DropItem),
      SERVER(S_GroundScore, Game, CMD_S_GetGroundScore),
      SERVER(S_GameStage, Game, CMD_S_GameStage),
      SERVER(S_GroundJackpot, Game, CMD_S_GroundJackpot),
      PLAIN(S_CTRL_Begin, Game, p.S_CTRL_Begin(), "Room.S_CTRL_Begin"),
      SERVER(S_CTRL_Super_Kill, Game, CMD_S_CTRL_SuperKill),
      PLAIN(S_CTRL_End, Game, p.S_CTRL_End(), "Room.S_CTRL_End"),
      SERVER(S_Match_Fire, Play, CMD_S_Match_Fire),
      SERVER(S_Match_Catch, Play, CMD_S_Match_Catch),
      SERVER(S_Match_Bomb, Play, CMD_S_Match_Bomb),
      SERVER(S_Match_UserDataSync, Play, CMD_S_Match_UserDataSync),
      SERVER(S_Match_AllUserDataSync, Room, CMD_S_Match_AllUserDataSync),
      SERVER(S_Match_SessionOver, Play, CMD_S_Match_SessionOver),

      PLAIN(C_Fire, Any, p.C_Fire(CMD_C_Fire{}, 9), "Room.C_Fire:9"),
      PLAIN(C_Match_Fire, Any, p.C_Match_Fire(CMD_C_Match_Fire{}, 9), "Room.C_Match_Fire:9"),
      PLAIN(C_Hit_Fish, Any, p.C_Hit_Fish(bullet, 34), "Room.C_Hit_Fish:12,34"),
      PLAIN(CheckBulletHitFish, Any, p.CheckBulletHitFish(bullet), "Room.CheckBulletHitFish"),
      PLAIN(C_BaseStyle, Play, p.C_BaseStyle(4), "Room.C_BaseStyle:4"),
      PLAIN(C_UseSkill, Any, p.C_UseSkill(2), "Room.C_UseSkill:2"),
      PLAIN(C_LotteryEnd, Room, p.C_LotteryEnd(CMD_S_Lottery{}), "Room.C_LotteryEnd"),
      PLAIN(SetAutoFireFlag, Any, p.SetAutoFireFlag(true), "Room.SetAutoFireFlag:on"),
      PLAIN(PlayerCoin, Any, p.PlayerCoin(1), "Room.PlayerCoin"),
      PLAIN(PlayerDiamond, Any, p.PlayerDiamond(1), "Room.PlayerDiamond"),
      PLAIN(PlayerCannonPos, Any, p.PlayerCannonPos(1), "Room.PlayerCannonPos"),
      PLAIN(PlayerCannonRoot, Any, p.PlayerCannonRoot(1), "Room.PlayerCannonRoot"),
      PLAIN(FishRoot, Any, p.FishRoot(), "Room.fishRoot"),
      PLAIN(BulletRoot, Any, p.BulletRoot(), "Room.bulletRoot"),
      PLAIN(SceneEffectRoot, Any, p.SceneEffectRoot(), "Room.sceneEffectRoot"),
      PLAIN(SceneUIEffectRoot, Any, p.SceneUIEffectRoot(), "Room.sceneUIEffectRoot"),
      PLAIN(CannonRoot, Any, p.CannonRoot(), "Room.cannonRoot"),
      PLAIN(FishCamera, Any, p.FishCamera(), "Room.fishCamera"),
      PLAIN(BulletCamera, Any, p.BulletCamera(), "Room.bulletCamera"),
      PLAIN(CannonCamera, Any, p.CannonCamera(), "Room.cannonCamera"),
      PLAIN(SceneUIEffectCamera, Any, p.SceneUIEffectCamera(), "Room.sceneUIEffectCamera"),
      PLAIN(SceneEffectCamera, Any, p.SceneEffectCamera(), "Room.sceneEffectCamera"),
      PLAIN(CannonLevelUpSuccess, Any, p.CannonLevelUpSuccess(), "Room.CannonLevelUpSuccess"),
      PLAIN(CannonLevelChange, Room, p.CannonLevelChange(true), "Room.CannonLevelChange:up"),
      PLAIN(CancelUnLockCannonLevel, Room, p.CancelUnLockCannonLevel(), "Room.CancelUnLockCannonLevel"),
      PLAIN(CostRandFinished, Room, p.CostRandFinished(5), "Room.CostRandFinished:5"),
      PLAIN(MermaidPlayFinished, Room, p.MermaidPlayFinished(CMD_S_GetSpecialPlay{}),
            "Room.MermaidPlayFinished"),
      PLAIN(DiceFinished, Room, p.DiceFinished(), "Room.DiceFinished"),
      PLAIN(RoughMergeSuccess, Room, p.RoughMergeSuccess(), "Room.RoughMergeSuccess"),
      PLAIN(ShowTestLaserGun, Room, p.ShowTestLaserGun(), "Room.ShowTestLaserGun"),
      PLAIN(IsSpecialPlaying, Room, p.IsSpecialPlaying(1), "Room.IsSpecialPlaying"),
      PLAIN(MyCost, Room, p.MyCost(), "Room.MyCost"),
      PLAIN(AddCacheGold, Play, p.AddCacheGold(6), "Room.AddCacheGold:6"),
      PLAIN(AddCacheDiamond, Play, p.AddCacheDiamond(6), "Room.AddCacheDiamond:6"),
      PLAIN(AddCacheCost, Play, p.AddCacheCost(6), "Room.AddCacheCost:6"),
      PLAIN(RobotFire, Play, p.RobotFire(1, 90), "Room.RobotFire:1"),
      PLAIN(RobotChangeCannonIndex, Play, p.RobotChangeCannonIndex(1), "Room.RobotChangeCannonIndex:1"),
      PLAIN(DayCross, Play, p.DayCross(), "Room.DayCross"),
  };
}

#undef SERVER
#undef PLAIN

}  // namespace roomtest
