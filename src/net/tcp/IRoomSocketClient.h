#pragma once
// What the room socket needs of the game above it. Each message it reads goes, parsed, to the
// room's handler of the same name (RoomPlayPhase's); the socket manager keeps the framing, the
// statuses, the clocks and the routing. The room fills it (room/RoomSocketClient), the entry
// layer installs it when the program loads; without one, each message is read and dropped, a
// question reads as "none" and the waiting indicator does not show.

#include <cstdint>
#include <optional>
#include <string>

#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/cmd/CMD_S_Match_Fire.h"
#include "net/cmd/CMD_S_Mutual_Chat.h"
#include "net/cmd/tagUserInfoHead.h"

// A fish of the room, opaque to the transport: declared and never defined here, so the socket
// can only pass it back to the room, which makes it from its own fish (room/fish/ZR_FishHandle.h).
struct RoomFishHandle;

class IRoomSocketClient {
 public:
  virtual ~IRoomSocketClient() = default;

  // --- the room's handlers, in the order of the dispatch ---
  virtual void GR_UserEnter(const tagUserInfoHead& cmd) = 0;
  virtual void GR_UserScore(const CMD_GR_UserScore& cmd) = 0;
  virtual void GR_UserStatus(const CMD_GR_UserStatus& cmd) = 0;
  virtual void S_GameScene(const CMD_S_GameScene& cmd) = 0;
  virtual void S_GroundJackpot(const CMD_S_GroundJackpot& cmd) = 0;
  virtual void S_Fire(const CMD_S_Fire& cmd) = 0;
  virtual void S_Catch(const CMD_S_Catch& cmd) = 0;
  virtual void S_Bomb(const CMD_S_Bomb& cmd) = 0;
  virtual void S_CannonIndex(const CMD_S_CannonIndex& cmd) = 0;
  virtual void S_BulletID(const CMD_S_BulletID& cmd) = 0;
  virtual void S_UseSkill(const CMD_S_UseSkill& cmd) = 0;
  virtual void S_GetSpecialPlay(const CMD_S_GetSpecialPlay& cmd) = 0;
  virtual void S_LaserGun_Fire(const CMD_S_LaserGun_Fire& cmd) = 0;
  virtual void S_LaserGun_Catch(const CMD_S_LaserGun_Catch& cmd) = 0;
  virtual void S_DiceFish_Bet(const CMD_S_DiceFish_Bet& cmd) = 0;
  virtual void S_UseItemKillFish(const CMD_S_UseItemKillFish& cmd) = 0;
  virtual void S_Lottery(const CMD_S_Lottery& cmd) = 0;
  virtual void S_LotteryStart(const CMD_S_LotteryStart& cmd) = 0;
  virtual void S_OnGameRewardGet(const CMD_S_OnGameRewardGet& cmd) = 0;
  virtual void S_OnRoleLevelUp(const CMD_S_RoleLevelUp& cmd) = 0;
  virtual void S_OnUserDataSync(const CMD_S_UserDataSync& cmd) = 0;
  virtual void S_OnBossSummon(const CMD_S_BossSummon& cmd) = 0;
  virtual void S_OnMermaidPlayFinish(const CMD_S_MermaidPlayFinish& cmd) = 0;
  virtual void S_SeaRoverStart(const CMD_S_SeaRoverStart& cmd) = 0;
  virtual void S_SeaRoverKillFish(const CMD_S_SeaRoverKillFish& cmd) = 0;
  virtual void S_SeaRoverEnd(const CMD_S_SeaRoverEnd& cmd) = 0;
  virtual void S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart& cmd) = 0;
  virtual void S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd) = 0;
  virtual void S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart& cmd) = 0;
  virtual void S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake& cmd) = 0;
  virtual void S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd) = 0;
  virtual void S_FishBorn(const CMD_S_FishBorn& cmd) = 0;
  virtual void S_FishShoal(const CMD_S_FishShoal& cmd) = 0;
  virtual void S_DropItem(const CMD_S_DropItem& cmd) = 0;
  virtual void S_GroundScore(const CMD_S_GetGroundScore& cmd) = 0;
  virtual void S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish& cmd) = 0;
  virtual void S_GameStage(const CMD_S_GameStage& cmd) = 0;
  virtual void S_OnFishSync(const CMD_S_FishSync& cmd) = 0;
  virtual void S_OnBulletSync(const CMD_S_BulletSync& cmd) = 0;
  virtual void S_OnPlayerSync(const CMD_S_PlayerSync& cmd) = 0;
  virtual void S_OnBuffSync(const CMD_S_BuffSync& cmd) = 0;
  virtual void S_CTRL_Super_Kill(const CMD_S_CTRL_SuperKill& cmd) = 0;
  virtual void S_Match_Fire(const CMD_S_Match_Fire& cmd) = 0;
  virtual void S_Match_Catch(const CMD_S_Match_Catch& cmd) = 0;
  virtual void S_Match_Bomb(const CMD_S_Match_Bomb& cmd) = 0;
  virtual void S_Match_UserDataSync(const CMD_S_Match_UserDataSync& cmd) = 0;
  virtual void S_Match_SessionOver(const CMD_S_Match_SessionOver& cmd) = 0;
  virtual void S_Match_AllUserDataSync(const CMD_S_Match_AllUserDataSync& cmd) = 0;
  virtual void S_Mutual_Use_Face(const CMD_S_Mutual_Use_Face& cmd) = 0;
  virtual void S_Mutual_Chat(const CMD_S_Mutual_Chat& cmd) = 0;
  virtual void S_NoticeLeave() = 0;
  virtual void S_TimeOut() = 0;
  virtual void S_OnClientEndSync() = 0;
  virtual void S_CommonLogic(const CMD_S_CommonLogic& cmd) = 0;
  virtual void S_CTRL_Begin() = 0;
  virtual void S_CTRL_End() = 0;

  // --- what the other messages change ---
  // The connection was made, failed or shut: the robot seats this client drove are gone.
  virtual void OnLinkChanged() = 0;
  virtual void OnMainChair(const CMD_S_Main& cmd) = 0;
  // The answer to the client's own ping, seconds after it was sent.
  virtual void OnPingClient(float seconds) = 0;
  virtual void OnLotteryInfoChange(const CMD_S_LotteryInfoChange& cmd) = 0;
  // The player's own chair's cost-exchange count.
  virtual void OnCostExchangeCountChange(int count) = 0;

  // --- what the requests are built from ---
  virtual int GroundID() = 0;
  virtual std::uint16_t MyChairID() = 0;
  // A fish's hit as the server expects it: by the fish's server id, or of a fish of the room.
  virtual std::optional<tagHitFishData> FishHit(std::uint32_t fishObjID) = 0;
  virtual std::optional<tagHitFishData> FishHit(const RoomFishHandle* fish) = 0;
  // The logged-in player: user id and dynamic pass of the logon, VIP level and face of a chat.
  virtual std::uint32_t UserID() = 0;
  virtual std::string DynamicPass() = 0;
  virtual int VIPLevel() = 0;
  virtual int FaceID() = 0;

  // --- the waiting indicator over a common-logic action ---
  virtual void ShowWaiting(float seconds) = 0;
  virtual void HideWaiting() = 0;
};
