#pragma once
// The phase that owns the fishing room: entering, syncing, playing, leaving, reconnecting.
// It receives every parsed record of the room server and hands it to the current room.

#include <cstdint>

#include "core/ZR_Singleton.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_Match_Fire.h"
#include "net/cmd/CMD_S_Mutual_Chat.h"
#include "net/cmd/tagUserInfoHead.h"

struct ZR_GroundCfg;

class RoomPlayPhase : public ZR_Singleton<RoomPlayPhase> {
 public:
  enum class PlayStatus { NONE_ROOM = 0, WAIT_ROOM = 1, SYNC_ROOM = 2, PLAY_ROOM = 3, RECONNECT_ROOM = 4 };

  // Runs on every entry into the game status Playing: no room, no ground.
  virtual void Init() {
    mStatus = PlayStatus::NONE_ROOM;
    mGroundID = 0;
    mGroundCfg = nullptr;
  }
  // Every frame while the game status is Playing.
  virtual void Update() {}
  // After the application was away: drops the room connection and logs on again to resync.
  virtual void BackToFont() {}
  // The server day changed: while a room is played, the current room learns of it.
  virtual void DayCross() {}
  virtual void Clear() {
    mStatus = PlayStatus::NONE_ROOM;
    mGroundID = 0;
    mGroundCfg = nullptr;
  }

  // --- Room server records (user, frame and game messages) ---
  virtual void GR_UserEnter(const tagUserInfoHead&) {}
  virtual void GR_UserScore(const CMD_GR_UserScore&) {}
  virtual void GR_UserStatus(const CMD_GR_UserStatus&) {}
  virtual void S_GameScene(const CMD_S_GameScene&) {}
  virtual void S_NoticeLeave() {}
  virtual void S_GroundJackpot(const CMD_S_GroundJackpot&) {}
  virtual void S_Fire(const CMD_S_Fire&) {}
  virtual void S_Catch(const CMD_S_Catch&) {}
  virtual void S_Bomb(const CMD_S_Bomb&) {}
  virtual void S_CannonIndex(const CMD_S_CannonIndex&) {}
  virtual void S_BulletID(const CMD_S_BulletID&) {}
  virtual void S_TimeOut() {}
  virtual void S_UseSkill(const CMD_S_UseSkill&) {}
  virtual void S_GetSpecialPlay(const CMD_S_GetSpecialPlay&) {}
  virtual void S_LaserGun_Fire(const CMD_S_LaserGun_Fire&) {}
  virtual void S_LaserGun_Catch(const CMD_S_LaserGun_Catch&) {}
  virtual void S_DiceFish_Bet(const CMD_S_DiceFish_Bet&) {}
  virtual void S_UseItemKillFish(const CMD_S_UseItemKillFish&) {}
  virtual void S_Lottery(const CMD_S_Lottery&) {}
  virtual void S_LotteryStart(const CMD_S_LotteryStart&) {}
  virtual void S_OnGameRewardGet(const CMD_S_OnGameRewardGet&) {}
  virtual void S_OnRoleLevelUp(const CMD_S_RoleLevelUp&) {}
  virtual void S_OnUserDataSync(const CMD_S_UserDataSync&) {}
  virtual void S_OnBossSummon(const CMD_S_BossSummon&) {}
  virtual void S_OnMermaidPlayFinish(const CMD_S_MermaidPlayFinish&) {}
  virtual void S_SeaRoverStart(const CMD_S_SeaRoverStart&) {}
  virtual void S_SeaRoverKillFish(const CMD_S_SeaRoverKillFish&) {}
  virtual void S_SeaRoverEnd(const CMD_S_SeaRoverEnd&) {}
  virtual void S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart&) {}
  virtual void S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd&) {}
  virtual void S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart&) {}
  virtual void S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake&) {}
  virtual void S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd&) {}
  virtual void S_FishBorn(const CMD_S_FishBorn&) {}
  virtual void S_FishShoal(const CMD_S_FishShoal&) {}
  virtual void S_DropItem(const CMD_S_DropItem&) {}
  virtual void S_GroundScore(const CMD_S_GetGroundScore&) {}
  virtual void S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish&) {}
  virtual void S_GameStage(const CMD_S_GameStage&) {}
  virtual void S_OnFishSync(const CMD_S_FishSync&) {}
  virtual void S_OnBulletSync(const CMD_S_BulletSync&) {}
  virtual void S_OnPlayerSync(const CMD_S_PlayerSync&) {}
  virtual void S_OnBuffSync(const CMD_S_BuffSync&) {}
  virtual void S_OnClientEndSync() {}
  virtual void S_CommonLogic(const CMD_S_CommonLogic&) {}
  virtual void S_CTRL_Begin() {}
  virtual void S_CTRL_Super_Kill(const CMD_S_CTRL_SuperKill&) {}
  virtual void S_CTRL_End() {}
  virtual void S_Match_Fire(const CMD_S_Match_Fire&) {}
  virtual void S_Match_Catch(const CMD_S_Match_Catch&) {}
  virtual void S_Match_Bomb(const CMD_S_Match_Bomb&) {}
  virtual void S_Match_UserDataSync(const CMD_S_Match_UserDataSync&) {}
  virtual void S_Match_SessionOver(const CMD_S_Match_SessionOver&) {}
  virtual void S_Match_AllUserDataSync(const CMD_S_Match_AllUserDataSync&) {}
  virtual void S_Mutual_Use_Face(const CMD_S_Mutual_Use_Face&) {}
  virtual void S_Mutual_Chat(const CMD_S_Mutual_Chat&) {}

  PlayStatus mStatus = PlayStatus::NONE_ROOM;
  int mGroundID = 0;                         // 0: no ground
  const ZR_GroundCfg* mGroundCfg = nullptr;  // the ground table's row of the room being played
  std::uint16_t mMyChairID = 0;              // the player's own chair at the current table, 0 to 3
};
