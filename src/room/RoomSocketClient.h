/*
 * Joins the socket layer to the room by implementing the socket's interface over the room's
 * singletons. Game messages go straight through to the room phase in one-line bodies, while link,
 * robot, lottery and ping events and the questions about fish and player are handled in the .cpp.
 * The object has no fields, so each call depends only on what those singletons hold at that
 * moment.
 */
#pragma once
// The room's side of the room socket: each message goes to the room phase's handler of the
// same name, and the socket's questions are answered from the room, its fish and the player.

#include "net/tcp/IRoomSocketClient.h"
#include "room/RoomPlayPhase.h"

// The message bodies below need the complete RoomPlayPhase, which is why its header is included
// here, while the fish, robot and window headers are needed only by the .cpp. As every method is
// marked override, a changed signature in the interface stops the build instead of leaving a
// handler that is never called.
class RoomSocketClient : public IRoomSocketClient {
 public:
  // The one client the entry layer installs.
  static RoomSocketClient& Get();

  // The forwards add no checks, no queue and no copy: the phase's handler runs inside the socket's
  // call and gets the same reference. A handler that needs the message later has to copy what it
  // wants, since nothing here extends its life.
  void GR_UserEnter(const tagUserInfoHead& cmd) override { RoomPlayPhase::Instance().GR_UserEnter(cmd); }
  void GR_UserScore(const CMD_GR_UserScore& cmd) override { RoomPlayPhase::Instance().GR_UserScore(cmd); }
  void GR_UserStatus(const CMD_GR_UserStatus& cmd) override { RoomPlayPhase::Instance().GR_UserStatus(cmd); }
  void S_GameScene(const CMD_S_GameScene& cmd) override { RoomPlayPhase::Instance().S_GameScene(cmd); }
  void S_GroundJackpot(const CMD_S_GroundJackpot& cmd) override { RoomPlayPhase::Instance().S_GroundJackpot(cmd); }
  void S_Fire(const CMD_S_Fire& cmd) override { RoomPlayPhase::Instance().S_Fire(cmd); }
  void S_Catch(const CMD_S_Catch& cmd) override { RoomPlayPhase::Instance().S_Catch(cmd); }
  void S_Bomb(const CMD_S_Bomb& cmd) override { RoomPlayPhase::Instance().S_Bomb(cmd); }
  void S_CannonIndex(const CMD_S_CannonIndex& cmd) override { RoomPlayPhase::Instance().S_CannonIndex(cmd); }
  void S_BulletID(const CMD_S_BulletID& cmd) override { RoomPlayPhase::Instance().S_BulletID(cmd); }
  // Carries the server's word on a skill use. A frost begins only from such a message, whereas the
  // player's other skills have already begun locally when the request went out.
  void S_UseSkill(const CMD_S_UseSkill& cmd) override { RoomPlayPhase::Instance().S_UseSkill(cmd); }
  void S_GetSpecialPlay(const CMD_S_GetSpecialPlay& cmd) override { RoomPlayPhase::Instance().S_GetSpecialPlay(cmd); }
  void S_LaserGun_Fire(const CMD_S_LaserGun_Fire& cmd) override { RoomPlayPhase::Instance().S_LaserGun_Fire(cmd); }
  void S_LaserGun_Catch(const CMD_S_LaserGun_Catch& cmd) override { RoomPlayPhase::Instance().S_LaserGun_Catch(cmd); }
  void S_DiceFish_Bet(const CMD_S_DiceFish_Bet& cmd) override { RoomPlayPhase::Instance().S_DiceFish_Bet(cmd); }
  void S_UseItemKillFish(const CMD_S_UseItemKillFish& cmd) override { RoomPlayPhase::Instance().S_UseItemKillFish(cmd); }
  void S_Lottery(const CMD_S_Lottery& cmd) override { RoomPlayPhase::Instance().S_Lottery(cmd); }
  void S_LotteryStart(const CMD_S_LotteryStart& cmd) override { RoomPlayPhase::Instance().S_LotteryStart(cmd); }
  void S_OnGameRewardGet(const CMD_S_OnGameRewardGet& cmd) override { RoomPlayPhase::Instance().S_OnGameRewardGet(cmd); }
  void S_OnRoleLevelUp(const CMD_S_RoleLevelUp& cmd) override { RoomPlayPhase::Instance().S_OnRoleLevelUp(cmd); }
  void S_OnUserDataSync(const CMD_S_UserDataSync& cmd) override { RoomPlayPhase::Instance().S_OnUserDataSync(cmd); }
  void S_OnBossSummon(const CMD_S_BossSummon& cmd) override { RoomPlayPhase::Instance().S_OnBossSummon(cmd); }
  void S_OnMermaidPlayFinish(const CMD_S_MermaidPlayFinish& cmd) override { RoomPlayPhase::Instance().S_OnMermaidPlayFinish(cmd); }
  void S_SeaRoverStart(const CMD_S_SeaRoverStart& cmd) override { RoomPlayPhase::Instance().S_SeaRoverStart(cmd); }
  void S_SeaRoverKillFish(const CMD_S_SeaRoverKillFish& cmd) override { RoomPlayPhase::Instance().S_SeaRoverKillFish(cmd); }
  void S_SeaRoverEnd(const CMD_S_SeaRoverEnd& cmd) override { RoomPlayPhase::Instance().S_SeaRoverEnd(cmd); }
  void S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart& cmd) override { RoomPlayPhase::Instance().S_MysteriousTurntableStart(cmd); }
  void S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd) override { RoomPlayPhase::Instance().S_MysteriousTurntableEnd(cmd); }
  void S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart& cmd) override { RoomPlayPhase::Instance().S_MysteriousBoxStart(cmd); }
  void S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake& cmd) override { RoomPlayPhase::Instance().S_MysteriousBoxShake(cmd); }
  void S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd) override { RoomPlayPhase::Instance().S_MysteriousBoxEnd(cmd); }
  void S_FishBorn(const CMD_S_FishBorn& cmd) override { RoomPlayPhase::Instance().S_FishBorn(cmd); }
  void S_FishShoal(const CMD_S_FishShoal& cmd) override { RoomPlayPhase::Instance().S_FishShoal(cmd); }
  void S_DropItem(const CMD_S_DropItem& cmd) override { RoomPlayPhase::Instance().S_DropItem(cmd); }
  void S_GroundScore(const CMD_S_GetGroundScore& cmd) override { RoomPlayPhase::Instance().S_GroundScore(cmd); }
  void S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish& cmd) override { RoomPlayPhase::Instance().S_WarheadGuideKillFish(cmd); }
  void S_GameStage(const CMD_S_GameStage& cmd) override { RoomPlayPhase::Instance().S_GameStage(cmd); }
  void S_OnFishSync(const CMD_S_FishSync& cmd) override { RoomPlayPhase::Instance().S_OnFishSync(cmd); }
  void S_OnBulletSync(const CMD_S_BulletSync& cmd) override { RoomPlayPhase::Instance().S_OnBulletSync(cmd); }
  void S_OnPlayerSync(const CMD_S_PlayerSync& cmd) override { RoomPlayPhase::Instance().S_OnPlayerSync(cmd); }
  void S_OnBuffSync(const CMD_S_BuffSync& cmd) override { RoomPlayPhase::Instance().S_OnBuffSync(cmd); }
  void S_CTRL_Super_Kill(const CMD_S_CTRL_SuperKill& cmd) override { RoomPlayPhase::Instance().S_CTRL_Super_Kill(cmd); }
  // Match play has its own fire, catch and bomb messages with their own types, and they are kept
  // apart from S_Fire, S_Catch and S_Bomb all the way to the phase.
  void S_Match_Fire(const CMD_S_Match_Fire& cmd) override { RoomPlayPhase::Instance().S_Match_Fire(cmd); }
  void S_Match_Catch(const CMD_S_Match_Catch& cmd) override { RoomPlayPhase::Instance().S_Match_Catch(cmd); }
  void S_Match_Bomb(const CMD_S_Match_Bomb& cmd) override { RoomPlayPhase::Instance().S_Match_Bomb(cmd); }
  void S_Match_UserDataSync(const CMD_S_Match_UserDataSync& cmd) override { RoomPlayPhase::Instance().S_Match_UserDataSync(cmd); }
  void S_Match_SessionOver(const CMD_S_Match_SessionOver& cmd) override { RoomPlayPhase::Instance().S_Match_SessionOver(cmd); }
  void S_Match_AllUserDataSync(const CMD_S_Match_AllUserDataSync& cmd) override { RoomPlayPhase::Instance().S_Match_AllUserDataSync(cmd); }
  void S_Mutual_Use_Face(const CMD_S_Mutual_Use_Face& cmd) override { RoomPlayPhase::Instance().S_Mutual_Use_Face(cmd); }
  void S_Mutual_Chat(const CMD_S_Mutual_Chat& cmd) override { RoomPlayPhase::Instance().S_Mutual_Chat(cmd); }
  // The messages without a parameter are bare signals: their arrival is all the phase gets.
  void S_NoticeLeave() override { RoomPlayPhase::Instance().S_NoticeLeave(); }
  void S_TimeOut() override { RoomPlayPhase::Instance().S_TimeOut(); }
  void S_OnClientEndSync() override { RoomPlayPhase::Instance().S_OnClientEndSync(); }
  void S_CommonLogic(const CMD_S_CommonLogic& cmd) override { RoomPlayPhase::Instance().S_CommonLogic(cmd); }
  void S_CTRL_Begin() override { RoomPlayPhase::Instance().S_CTRL_Begin(); }
  void S_CTRL_End() override { RoomPlayPhase::Instance().S_CTRL_End(); }

  // From here on the events bypass the room phase. This one clears the robots, so robot state
  // doesn't outlive the link it was made on.
  void OnLinkChanged() override;
  // Goes to the robot manager and not to the phase, unlike the other seat messages above.
  void OnMainChair(const CMD_S_Main& cmd) override;
  void OnPingClient(float seconds) override;
  // Updates the player's lottery data, then the lottery info, the red point and the lottery
  // window, in that order.
  void OnLotteryInfoChange(const CMD_S_LotteryInfoChange& cmd) override;
  void OnCostExchangeCountChange(int count) override;

  // Ground and chair are read from the phase on every call, so a caller that keeps the value
  // across a change of table holds an old one.
  int GroundID() override { return RoomPlayPhase::Instance().mGroundID; }
  std::uint16_t MyChairID() override { return RoomPlayPhase::Instance().mMyChairID; }
  // Both overloads return an empty optional when there is no fish behind the argument. Pass a
  // typed id or handle: a literal 0 fits both the number and the pointer equally well and doesn't
  // compile.
  std::optional<tagHitFishData> FishHit(std::uint32_t fishObjID) override;
  std::optional<tagHitFishData> FishHit(const RoomFishHandle* handle) override;
  std::uint32_t UserID() override;
  // Returned by value, so the caller's copy doesn't follow later changes of the pass.
  std::string DynamicPass() override;
  int VIPLevel() override;
  // Gives 0 when no player data is loaded, so 0 alone doesn't prove that a face was chosen.
  int FaceID() override;

  // The seconds are handed on to the waiting window, and no timer is kept here. HideWaiting closes
  // that same window.
  void ShowWaiting(float seconds) override;
  void HideWaiting() override;
};
