#pragma once
// The phase that owns the fishing room: entering, syncing, playing, leaving, reconnecting.
// It takes the player from a ground chosen in the lobby to a seat at a table whose fish run,
// drives the current room every frame, and receives every parsed record of the room server
// to hand it to the current room. Every wait of the entry is a routine on the entry object
// that polls every 0.1 s; every failure ends in one exit routine with a numeric code.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/cmd/CMD_S_Fire.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/cmd/CMD_S_Match_Fire.h"
#include "net/cmd/CMD_S_Mutual_Chat.h"
#include "net/cmd/tagUserInfoHead.h"
#include "room/IBaseRoom.h"

struct ZR_GroundCfg;
class ZR_Bullet;

// The room kind chosen for a ground; the values are those of the ground types.
enum class EGameRoom : int {
  None = 0,
  ClassicsGround1 = 1,
  ClassicsGround2 = 2,
  ClassicsGround3 = 3,
  ClassicsGround4 = 4,
  ClassicsGround5 = 5,
  ClassicsGround6 = 6,
  ClassicsGround2_A = 7,
  MagicHuntGround = 11,
  PearlGround = 21,
  MatchGround = 100,
};

class RoomPlayPhase : public ZR_Singleton<RoomPlayPhase> {
 public:
  enum class PlayStatus { NONE_ROOM = 0, WAIT_ROOM = 1, SYNC_ROOM = 2, PLAY_ROOM = 3, RECONNECT_ROOM = 4 };

  // The design size of the room screen.
  static constexpr float DEFAULT_WITH = static_cast<float>(engine::Camera::DESIGN_WIDTH);
  static constexpr float DEFAULT_HEIGHT = static_cast<float>(engine::Camera::DESIGN_HEIGHT);

  // Exit codes: how an entry, a leave or a re-logon ended. A lobby dispatch error is passed
  // through as its own code.
  static constexpr std::uint32_t EXIT_LEAVE = 0;             // the leave finished normally
  static constexpr std::uint32_t EXIT_NO_ROOM_SERVER = 1;    // no address, or the 10th failed connect
  static constexpr std::uint32_t EXIT_LOGON = 2;             // logon refused or the socket closed
  static constexpr std::uint32_t EXIT_SIT_DOWN = 3;          // sit-down refused or the socket closed
  static constexpr std::uint32_t EXIT_SYNC = 4;              // game option refused or the socket closed
  static constexpr std::uint32_t EXIT_PATH_DATA = 5;         // the fish paths did not load
  static constexpr std::uint32_t EXIT_SYNC_PLAYER_DATA = 6;  // the player data did not sync after leaving
  static constexpr std::uint32_t EXIT_DISPATCH = 7;          // the lobby query, link or dispatch failed

  // Texts of the text table.
  static constexpr int TEXT_ROOM_LINK_LOST = 300;       // the room link was lost; reconnect?
  static constexpr int TEXT_ENTER_FAILED = 303;         // entering or playing failed
  static constexpr int TEXT_LOGGED_IN_ELSEWHERE = 304;  // the account was logged in elsewhere

  static constexpr double POLL_SECONDS = 0.1;
  static constexpr int LOBBY_CONNECT_ATTEMPTS = 50;
  static constexpr int ROOM_CONNECT_ATTEMPTS = 10;
  static constexpr int PATH_DATA_WAITS = 50;
  static constexpr float LOADING_SECONDS = 50;
  static constexpr std::uint16_t CHAIR_COUNT = 4;

  // How long an exit waits for the room to finish unloading before it goes on anyway, in
  // seconds of game time.
  static float mRoomLeaveTimeOut;
  static constexpr float DEFAULT_ROOM_LEAVE_TIMEOUT = 30;

  // --- life of the phase ---

  // Runs on every entry into the game status Playing: the camera scale from the screen, no
  // room, no ground.
  virtual void Init();
  // Closes the room socket and drops the current room (its Clear runs); no ground.
  virtual void Clear();
  // Every frame while the game status is Playing.
  virtual void Update();
  // After the application was away: drops the room connection and logs on again to resync.
  virtual void BackToFont();
  // The server day changed: while a room is played, the current room learns of it.
  virtual void DayCross();

  PlayStatus Status() const { return mStatus; }
  // The room kind of the current room; None without one.
  EGameRoom NowRoomType() const;
  // Whether the own seat may shoot: not while the dice or cost roll window or the stage-change
  // wave shows.
  static bool CanIFire();

  // --- entering ---

  // The entry into a ground: the waiting window, then the lobby's seat query.
  virtual void QueryUserPos(int groundID);
  void QueryUserPosCallback(const GLOBAL::Params& params);
  void YK_DispatchPos(int groundID);
  void YK_DispatchPos_ConnectCallback(const GLOBAL::Params& params);
  engine::Task YK_WaitDispatchPos(int groundID);
  void YK_DispatchPosError(int groundID, std::uint32_t code);
  void EnterGround(int groundType);
  void LogonRoom(EGameRoom kind);
  // Nothing calls this form.
  void LogonRoom(int groundID, const std::string& serverAddress, const std::string& serverPort,
                 std::uint16_t tabelID, std::uint16_t chairID) {
    (void)groundID;
    (void)serverAddress;
    (void)serverPort;
    (void)tabelID;
    (void)chairID;
  }
  void YK_LogonAccounts(EGameRoom kind);
  engine::Task YK_WaitLogonAccounts(EGameRoom kind);
  void YK_LogonAccountsError(std::uint32_t code);
  // Leaves the current room, if any, and makes the room of the kind current and loading; a
  // kind without a room leaves none current and no ground.
  void SwitchRoom(EGameRoom kind);
  engine::Task YK_WaitSync();
  // Waits for the room to finish unloading (up to mRoomLeaveTimeOut), runs mOutCallback and
  // shows the message of the code.
  virtual engine::Task WaitForExit(std::uint32_t code);
  // The waiting window for 50 s, spinner at once, no time-out callback.
  virtual void LoadingOpen(EGameRoom kind);
  // The room's load progress while it loads; shown nowhere.
  virtual void LoadingUpdate(int progress) { (void)progress; }
  virtual void LoadingClose();

  // --- leaving, time-out and reconnection ---

  static constexpr int TEXT_ROOM_TIME_OUT = 301;  // the room server reported a time-out
  static constexpr float EXIT_WAITING_SECONDS = 60;
  static constexpr int EXIT_ROOM_WAITS = 50;     // polls of the player's stand-up
  static constexpr int EXIT_GROUND_WAITS = 500;  // polls of a match's stand-up
  static constexpr int OUT_SYNC_ATTEMPTS = 5;    // player-data syncs after a leave
  static constexpr double OUT_SYNC_RETRY_SECONDS = 2;

  // The player's leave: stand up, wait, then the leave sequence. Nothing without a room or
  // while a leave is under way.
  virtual void ExitRoom();
  engine::Task YK_WaitExit();
  // The leave sequence after the stand-up; also the answer to the time-out message and to a
  // declined lost-link question. Only the first call of a leave acts.
  virtual void OutCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  void SyncPlayerDataCallback(const GLOBAL::Params& list);
  // Waits between two player-data syncs of the leave, then asks again.
  engine::Task YK_WaitOutSyncRetry();
  void OutSyncDataSuccess();
  void OutSyncDataError();
  // The match leave: stands up and closes the room socket, then calls back; the room, the
  // status and the windows are the caller's.
  static void ExitGround(GLOBAL::Callback callback);
  static engine::Task YK_WaitExitGround(std::uint64_t serial);
  // The room server reported a time-out.
  virtual void S_TimeOut();
  // The answer to the lost-link question: OK logs on again, otherwise the leave sequence.
  virtual void SeviceOutlineCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  // The re-logon: the same room object stays current and keeps its scene.
  void YK_LogonAccountsForOffline(EGameRoom kind = EGameRoom::None);
  engine::Task YK_WaitLogonAccountsForOffline();
  engine::Task YK_WaitSyncForOffline();
  void YK_LogonAccountsErrorForOffline(std::uint32_t code);

  bool mLeaveUnderWay = false;         // from ExitRoom or the leave sequence until mOutCallback ran
  bool mLeaveSequenceStarted = false;  // the leave sequence of this leave has begun
  bool mOfflineLogon = false;          // a re-logon is rebuilding the link and the server state
  bool mOfflineSitPending = false;     // the re-logon awaits its own sit-down

  // --- room server records ---
  virtual void GR_UserEnter(const tagUserInfoHead& cmd);
  virtual void GR_UserScore(const CMD_GR_UserScore& cmd);
  virtual void GR_UserStatus(const CMD_GR_UserStatus& cmd);
  virtual void S_GameScene(const CMD_S_GameScene& cmd);
  virtual void S_NoticeLeave() {}
  virtual void S_GroundJackpot(const CMD_S_GroundJackpot& cmd);
  virtual void S_Fire(const CMD_S_Fire& cmd);
  virtual void S_Catch(const CMD_S_Catch& cmd);
  virtual void S_Bomb(const CMD_S_Bomb& cmd);
  virtual void S_CannonIndex(const CMD_S_CannonIndex& cmd);
  virtual void S_BulletID(const CMD_S_BulletID& cmd);
  virtual void S_UseSkill(const CMD_S_UseSkill& cmd);
  virtual void S_GetSpecialPlay(const CMD_S_GetSpecialPlay& cmd);
  virtual void S_LaserGun_Fire(const CMD_S_LaserGun_Fire& cmd);
  virtual void S_LaserGun_Catch(const CMD_S_LaserGun_Catch& cmd);
  virtual void S_DiceFish_Bet(const CMD_S_DiceFish_Bet& cmd);
  virtual void S_UseItemKillFish(const CMD_S_UseItemKillFish& cmd);
  virtual void S_Lottery(const CMD_S_Lottery& cmd);
  virtual void S_LotteryStart(const CMD_S_LotteryStart& cmd);
  virtual void S_OnGameRewardGet(const CMD_S_OnGameRewardGet& cmd);
  virtual void S_OnRoleLevelUp(const CMD_S_RoleLevelUp& cmd);
  virtual void S_OnUserDataSync(const CMD_S_UserDataSync& cmd);
  virtual void S_OnBossSummon(const CMD_S_BossSummon& cmd);
  virtual void S_OnMermaidPlayFinish(const CMD_S_MermaidPlayFinish& cmd);
  virtual void S_SeaRoverStart(const CMD_S_SeaRoverStart& cmd);
  virtual void S_SeaRoverKillFish(const CMD_S_SeaRoverKillFish& cmd);
  virtual void S_SeaRoverEnd(const CMD_S_SeaRoverEnd& cmd);
  virtual void S_MysteriousTurntableStart(const CMD_S_MysteriousTurntableStart& cmd);
  virtual void S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd);
  virtual void S_MysteriousBoxStart(const CMD_S_MysteriousBoxStart& cmd);
  virtual void S_MysteriousBoxShake(const CMD_S_MysteriousBoxShake& cmd);
  virtual void S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd);
  virtual void S_FishBorn(const CMD_S_FishBorn& cmd);
  virtual void S_FishShoal(const CMD_S_FishShoal& cmd);
  virtual void S_DropItem(const CMD_S_DropItem& cmd);
  virtual void S_GroundScore(const CMD_S_GetGroundScore& cmd);
  virtual void S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish& cmd);
  virtual void S_GameStage(const CMD_S_GameStage& cmd);
  virtual void S_OnFishSync(const CMD_S_FishSync& cmd);
  virtual void S_OnBulletSync(const CMD_S_BulletSync& cmd);
  virtual void S_OnPlayerSync(const CMD_S_PlayerSync& cmd);
  virtual void S_OnBuffSync(const CMD_S_BuffSync& cmd);
  // The room replays its join sync from its own Enter.
  virtual void S_OnClientEndSync() {}
  virtual void S_CommonLogic(const CMD_S_CommonLogic& cmd);
  virtual void S_CTRL_Begin();
  virtual void S_CTRL_Super_Kill(const CMD_S_CTRL_SuperKill& cmd);
  virtual void S_CTRL_End();
  virtual void S_Match_Fire(const CMD_S_Match_Fire& cmd);
  virtual void S_Match_Catch(const CMD_S_Match_Catch& cmd);
  virtual void S_Match_Bomb(const CMD_S_Match_Bomb& cmd);
  virtual void S_Match_UserDataSync(const CMD_S_Match_UserDataSync& cmd);
  virtual void S_Match_SessionOver(const CMD_S_Match_SessionOver& cmd);
  virtual void S_Match_AllUserDataSync(const CMD_S_Match_AllUserDataSync& cmd);
  virtual void S_Mutual_Use_Face(const CMD_S_Mutual_Use_Face& cmd);
  virtual void S_Mutual_Chat(const CMD_S_Mutual_Chat& cmd);

  // --- requests of seats, bullets, windows and effects ---
  void C_Fire(const CMD_C_Fire& cmd, std::int64_t fireScore);
  void C_Match_Fire(const CMD_C_Match_Fire& cmd, std::int64_t fireScore);
  void C_Hit_Fish(ZR_Bullet& bullet, std::uint32_t fishID);
  bool CheckBulletHitFish(ZR_Bullet& bullet);
  void C_BaseStyle(std::int32_t style);
  void C_UseSkill(std::int32_t skillID);
  void C_LotteryEnd(const CMD_S_Lottery& cmd);
  void SetAutoFireFlag(bool value);
  std::int64_t PlayerCoin(std::uint16_t chair);
  std::int64_t PlayerDiamond(std::uint16_t chair);
  virtual engine::Vector3 PlayerCannonPos(std::uint16_t chair);
  virtual engine::GameObject* PlayerCannonRoot(std::uint16_t chair);
  engine::GameObject* FishRoot();
  virtual engine::GameObject* BulletRoot();
  virtual engine::GameObject* SceneEffectRoot();
  virtual engine::GameObject* SceneUIEffectRoot();
  virtual engine::GameObject* CannonRoot();
  virtual engine::Camera* FishCamera();
  virtual engine::Camera* BulletCamera();
  virtual engine::Camera* CannonCamera();
  virtual engine::Camera* SceneUIEffectCamera();
  virtual engine::Camera* SceneEffectCamera();
  void CannonLevelUpSuccess();
  void CannonLevelChange(bool addOrSub);
  void CancelUnLockCannonLevel();
  virtual void CostRandFinished(std::int64_t costNum);
  void MermaidPlayFinished(const CMD_S_GetSpecialPlay& cmd);
  virtual void DiceFinished();
  void RoughMergeSuccess();
  void ShowTestLaserGun();
  // True with no room current.
  bool IsSpecialPlaying(std::uint16_t chair);
  // With no room current: the bound count of the Cost item in the player's store.
  std::int64_t MyCost();
  void AddCacheGold(std::int64_t amount);
  void AddCacheDiamond(std::int64_t amount);
  void AddCacheCost(std::int64_t amount);
  bool RobotFire(std::uint16_t chair, float angle);
  void RobotChangeCannonIndex(std::uint16_t chair);

  // --- state ---
  float mCameraScale = 1;  // the room's factor on its camera sizes
  PlayStatus mStatus = PlayStatus::NONE_ROOM;
  bool mTimeOutFlag = false;  // the loss of the room link is already being handled
  IBaseRoom* mCurrentRoom = nullptr;
  GLOBAL::Callback mOutCallback;  // run once the phase has left a ground (set by the entry's caller)
  std::uint16_t mTableID = 0;
  std::uint16_t mMyChairID = 0;              // the player's own chair at the current table, 0 to 3
  int mGroundID = 0;                         // 0: no ground
  const ZR_GroundCfg* mGroundCfg = nullptr;  // the ground table's row of the room being played
  std::uint16_t mServerID = 0;
  std::uint16_t mServerPort = 0;
  std::string mServerAddr;
  std::string mTablePassword;  // always empty
  std::string mRoomPassword;   // always empty
  EGameRoom mNowRoomType = EGameRoom::None;
  bool mExitRoomFlag = false;  // a leave asked for by the player or by a match's end is under way
  int mOutSyncDataErrorCount = 0;
  bool mYK_SitSuccess = false;
  bool mYK_SyncSuccess = false;
  int mLogonAccountsConnectCount = 0;
  int mLogonAccountsLogonCount = 0;
  bool mYK_ExitSuccess = false;
  int mDispatchPosConnectCount = 0;
  // When the dispatch's first lobby connect began, on the unscaled clock.
  double mDispatchPosConnectStart = 0;
  int mQueryUserPosGroundID = 0;
  int mLogonAccountsForOfflineConnectCount = 0;
  int mLogonAccountsForOfflineLogonCount = 0;
  bool mRoomLeaveFinished = true;  // the room object has finished unloading

  static GLOBAL::Callback mExitGroundCallback;
  static bool mExitGroundSuccessFlag;

 protected:
  // The room object of a kind, the single instance of its class; null for a kind that has no
  // room class.
  virtual IBaseRoom* RoomOf(EGameRoom kind);
  // Asks the server for the player data (the leave sequence's sync).
  virtual void RequestPlayerDataSync(GLOBAL::Callback callback);
  // The room kind of a ground type: match grounds, the classic, magic-hunt and pearl types;
  // None for any other type.
  static EGameRoom RoomKindOf(int groundType);

 private:
  bool InGame() const { return mStatus == PlayStatus::SYNC_ROOM || mStatus == PlayStatus::PLAY_ROOM; }
  bool IsPlaying() const { return mStatus == PlayStatus::PLAY_ROOM; }
  // Runs a routine on the entry object.
  static void StartRoutine(engine::Task task);
  void ConnectLobby(int groundID);
  // The dispatch named a ground the client cannot enter: the entry ends without a message.
  void EndEntryWithoutRoom();
  // The server took the own user off the table while syncing or playing.
  void KickOut();
  // The room and the table's managers, once per frame.
  void UpdateTable();
  // Connects the room socket again for the re-logon and starts its wait.
  void ConnectForOffline();
  // One player-data sync of the leave sequence, answered to SyncPlayerDataCallback.
  void StartOutSync();
  // Ends the leave guard of the leave that has finished.
  void EndLeave() {
    mLeaveUnderWay = false;
    mLeaveSequenceStarted = false;
  }
  // Ends a re-logon under way and every routine of the current entry.
  void StopOfflineLogon() {
    ++mEntrySerial;
    mOfflineLogon = false;
    mOfflineSitPending = false;
  }

  // Raised whenever the phase is reset or a new entry starts: a routine or callback of an
  // earlier one sees it changed and ends without acting.
  std::uint64_t mEntrySerial = 0;
};
