#pragma once
// The one connection to a room server: connect, logon, sit down and get ready step by step,
// each step allowed only in the state the previous one reached; the dispatch of everything the
// room server sends; the game requests; and the common-logic transport, which carries web
// actions over this socket while the player plays and answers them in the HTTP reply shape.
// Waits have ends of their own: each connection step (connect, logon, sit-down, game option)
// closes the connection when its answer is overdue, so the room phase polling Status reads
// None; each pending common-logic action is answered [false] when its answer is overdue.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/CMD_S_Match_Fire.h"
#include "net/tcp/Common.h"
#include "net/tcp/IRoomSocketClient.h"
#include "net/tcp/SocketWaitClock.h"

class RoomSocketManager : public ManagerBase<RoomSocketManager> {
 public:
  enum class EStatus {
    None = 0,
    Connecting = 1,
    Connected = 2,
    Logoning = 3,
    Logoned = 4,
    Sitting = 5,
    Sitted = 6,  // set by the room phase once its own user status shows it seated
    Readying = 7,
    Playing = 8,  // set by the room phase once the table is synced and the room entered
  };

  // Versions sent in the logon and game-option records, and the game kind.
  static constexpr std::uint32_t VERSION = 0x6070001;
  static constexpr std::uint16_t KIND_ID = 101;
  // How long a common-logic action waits for its answer, in real seconds; the waiting
  // indicator covers it as long.
  static constexpr float COMMON_LOGIC_WAIT = 100.0f;

  // How long each connection step waits for its answer, in real seconds: connect (to the link
  // event), logon (to 1/102), sit-down (until the room phase sets Sitted) and game option (to
  // the game scene, 100/101). No clock runs in Sitted, nor after the game scene. A silent
  // server costs up to ten connect time-outs: the room phase reconnects up to 9 more times.
  // A value not above 0 (or not a number) restores the default.
  static constexpr double DEFAULT_STEP_TIMEOUT = 15.0;
  static double StepTimeout();
  static void SetStepTimeout(double seconds);

  // The room's side of the socket (IRoomSocketClient): the handlers of the messages read and
  // what the requests are built from. Installed when the program loads and kept across
  // resets; null drops every message after it is read.
  static void SetClient(IRoomSocketClient* client);
  static IRoomSocketClient* GetClient();

  void Initialize() override;
  void Clear() override { Close(); }
  // Ends the waits whose time is up: an overdue connection step closes the connection, an
  // overdue common-logic action is answered [false].
  void Update() override;

  EStatus Status() const { return mEStatus; }
  // The room phase's Sitted and Playing; a state other than the one the running step clock
  // guards stops that clock.
  void SetStatus(EStatus status);
  std::uint16_t SocketID() const { return mSocketID; }

  // None; the held socket, if any, is closed and the step clock stopped. Common-logic actions
  // still waiting are answered with the transport-failure shape: no answer can come once the
  // connection is gone.
  void Close();
  void Connect(const std::string& ip, std::uint16_t port);

  // --- Connection steps: each starts its step clock once its state is entered ---
  bool Request_CMD_GR_LogonUserID(const std::string& serverPassword);
  bool Request_CMD_GR_UserSitDown(std::uint16_t tableID, std::uint16_t chairID,
                                  const std::string& tablePassword);
  bool Request_CMD_GR_UserStandUp(std::uint16_t tableID, std::uint16_t chairID, std::uint8_t forceLeave);
  bool Request_CMD_GF_GameOption(std::uint8_t allowLookon);
  virtual bool Request_SUB_C_PING_CLIENT();

  // --- Game requests: true when the packet was queued ---
  virtual bool Request_CMD_C_Fire(const CMD_C_Fire& cmd);
  virtual bool Request_CMD_C_HitFish(const CMD_C_HitFish& cmd);
  bool Request_CMD_C_Match_HitFish(const CMD_C_Match_HitFish& cmd);
  virtual bool Request_CMD_C_HitBomb(const CMD_C_HitBomb& cmd);
  bool Request_CMD_C_Match_HitBomb(const CMD_C_Match_HitBomb& cmd);
  virtual bool Request_CMD_C_CannonLevel(std::int32_t cannonLevel);
  // The requests of the robot seats this client drives.
  virtual bool Request_CMD_C_Robot_Fire(const CMD_C_Robot_Fire& cmd);
  virtual bool Request_CMD_C_Robot_HitFish(const CMD_C_Robot_HitFish& cmd);
  virtual bool Request_CMD_C_Robot_HitBomb(const CMD_C_RobotHitBomb& cmd);
  virtual bool Request_CMD_C_Robot_CannonLevel(std::uint16_t chair, std::int32_t cannonLevel);
  virtual bool Request_CMD_C_Robot_LaserGun_Fire(std::uint16_t chair, std::int32_t angle);
  virtual bool Request_CMD_C_Robot_DiceFish_Bet(std::uint16_t chair, std::int32_t betType);
  // The fish is looked up by its server id; false when the fish manager does not hold it.
  virtual bool Request_CMD_C_Robot_LaserGun_HitBomb(std::uint16_t chair, std::uint32_t fishObjID);
  virtual bool Request_CMD_C_UseSkill(std::int32_t skillID, std::int32_t consumeItemType);
  virtual bool Request_CMD_C_LaserGun_Fire(std::int32_t angle);
  // The fish is looked up by its server id; false when the fish manager does not hold it.
  virtual bool Request_CMD_C_LaserGun_HitBomb(std::uint16_t chair, std::uint32_t fishObjID);
  // One hit per fish, in order; false for an empty list.
  virtual bool Request_CMD_C_LaserGun_HitBomb(std::uint16_t chair, std::span<const RoomFishHandle* const> fishes);
  virtual bool Request_CMD_C_LaserGun_End();
  virtual bool Request_CMD_C_DiceFish_Bet(std::int32_t betType);
  virtual bool Request_CMD_C_UseItemKillFish(const CMD_C_UseItemKillFish& cmd);
  virtual bool Request_CMD_C_Lottery(const CMD_C_Lottery& cmd);
  virtual bool Request_CMD_C_LotteryStart();
  virtual bool Request_CMD_C_OnGameRewardGet();
  virtual bool Request_CMD_C_BossSummon(std::int32_t bossSummonID, std::int32_t consumeItemType);
  virtual bool Request_CMD_C_SearoverSummon(std::uint16_t index);
  virtual bool Request_CMD_C_SeaRoverKillFish(const CMD_C_SeaRoverKillFish& cmd);
  virtual bool Request_CMD_C_MysteriousTurntableStart();
  virtual bool Request_CMD_C_MysteriousBoxStart();
  virtual bool Request_CMD_C_MysteriousBoxShake();
  virtual bool Request_CMD_C_WarheadGuideKillFish(const CMD_C_WarheadGuideKillFish& cmd);
  bool Request_CMD_C_CommonLogic(const CMD_C_CommonLogic& cmd);
  // A web action over the room socket: the callback gets [true, error code (u32), reply JSON
  // (string)] when the room server answers, or [false] when the action cannot be sent, its
  // answer is overdue or can no longer come. A request of an action id that is still pending
  // is refused: its own callback gets [false] at once, nothing is sent, and the earlier
  // request keeps waiting for its answer.
  void Request_CMD_C_CommonLogic(std::int32_t actionID, const std::string& dataJson,
                                 GLOBAL::Callback callback);
  virtual bool Request_CMD_C_Match_Fire(const CMD_C_Match_Fire& cmd);
  virtual bool Request_CMD_C_Mutual_Use_Face(std::uint16_t useChair, std::uint16_t beUsedChair,
                                             std::uint16_t faceIndex);
  virtual bool Request_CMD_C_Mutual_Chat(std::uint16_t sendType, const std::string& content);

  // The room-socket road of a common-logic web action, for the HTTP sender: taken only while
  // Playing. False when not playing (the action goes by HTTP); true when this socket took it.
  static bool RouteCommonLogic(std::int32_t actionID, const std::string& dataJson, GLOBAL::Callback callback);

  // A server result id folded to the request id whose callback waits for it.
  static std::int32_t FoldCommonLogicAction(std::int32_t action);

  const std::map<std::int32_t, GLOBAL::Callback>& HttpCallbacks() const { return mHttpCallbacks; }

  // Real time since start-up, in seconds, when the last client ping was sent; double, so the
  // ping stays exact after days of uptime.
  static double mPingClientSendTime;

 private:
  using Bytes = std::span<const std::uint8_t>;

  bool LinkCallback(std::uint16_t wSocketID, std::int32_t nErrorCode);
  bool ShutCallback(std::uint16_t wSocketID, std::uint8_t cbShutReason);
  bool ReadCallback(std::uint16_t wSocketID, std::uint16_t wMainCmdID, std::uint16_t wSubCmdID,
                    const Narvo::Net::TCP::ByteArray* pData);
  bool IsHeld(std::uint16_t socketID) const {
    return socketID != Narvo::Net::TCP::Common::INVALID_SOCKET_ID && socketID == mSocketID;
  }
  bool OnLogonMessage(std::uint16_t sub, Bytes data);
  bool OnUserMessage(std::uint16_t sub, Bytes data);
  bool OnFrameMessage(std::uint16_t sub, Bytes data);
  bool OnGameMessage(std::uint16_t sub, Bytes data);
  template <class T>
  bool Send(const T& cmd);
  // Answers every waiting common-logic callback with [false] and forgets them.
  void FailPendingCommonLogic();
  // Answers the common-logic actions whose clocks ran out with [false].
  void ExpireCommonLogic();
  // The step clock guards one state: it starts as that state is entered, and an answer stops
  // it only while it still guards the step that answer ends.
  void StartStepClock(EStatus guarded);
  void StopStepClock(EStatus guarded);

  // Main 1
  bool OnLogonSuccess(Bytes data);
  bool OnLogonFailure(Bytes data);
  bool OnLogonFinish(Bytes data);
  bool OnLogonUpdateNotify(Bytes data);
  // Main 3
  bool OnUserEnter(Bytes data);
  bool OnUserScore(Bytes data);
  bool OnUserStatus(Bytes data);
  bool OnUserGameData(Bytes data);
  // Main 100
  bool OnGameScene(Bytes data);
  bool OnGameNoticeLeave();
  bool OnGameJackPot(Bytes data);
  // Main 200
  bool OnFire(Bytes data);
  bool OnCatch(Bytes data);
  bool OnBomb(Bytes data);
  bool OnCannonIndex(Bytes data);
  bool OnBulltetID(Bytes data);
  bool OnTimeOut();
  bool OnUseSkill(Bytes data);
  bool OnGetSpecialPlay(Bytes data);
  bool OnLaserGunFire(Bytes data);
  bool OnLaserGunCatch(Bytes data);
  bool OnDiceFishBet(Bytes data);
  bool OnUseItemKillFish(Bytes data);
  bool OnLottery(Bytes data);
  bool OnLotteryStart(Bytes data);
  bool OnOnGameRewardGet(Bytes data);
  bool OnLotteryInfoChange(Bytes data);
  bool OnRoleLevelUp(Bytes data);
  bool OnUserDataSync(Bytes data);
  bool OnBossSummon(Bytes data);
  bool OnMermaidPlayFinish(Bytes data);
  bool OnSearoverStart(Bytes data);
  bool OnSearoverKillFish(Bytes data);
  bool OnSearoverEnd(Bytes data);
  bool OnMysteriousturntableStart(Bytes data);
  bool OnMysteriousturntableEnd(Bytes data);
  bool OnMysteriousBoxStart(Bytes data);
  bool OnMysteriousBoxShake(Bytes data);
  bool OnMysteriousBoxEnd(Bytes data);
  bool OnFishBorn(Bytes data);
  bool OnFishShoal(Bytes data);
  bool OnDropItem(Bytes data);
  bool OnGroundScore(Bytes data);
  bool OnWarheadGuideKillFish(Bytes data);
  bool OnCostExchangeCountChange(Bytes data);
  bool OnGameState(Bytes data);
  bool OnFishSync(Bytes data);
  bool OnBulletSync(Bytes data);
  bool OnPlayerSync(Bytes data);
  bool OnBuffSync(Bytes data);
  bool OnClientEndSync();
  bool OnCommonLogic(Bytes data);
  bool OnCTRLCMDBegin();
  bool OnCTRLSUPERKill(Bytes data);
  bool OnCTRLCMDEnd();
  bool OnPing(Bytes data);
  bool OnMain(Bytes data);
  bool OnPingClient();
  bool OnMatchFire(Bytes data);
  bool OnMatchCatch(Bytes data);
  bool OnMatchBomb(Bytes data);
  bool OnMatchUserDataSync(Bytes data);
  bool OnMatchSessionOver(Bytes data);
  bool OnMatchAllUserDataSync(Bytes data);
  bool OnMutualUseFace(Bytes data);
  bool OnMutualUseChat(Bytes data);

  EStatus mEStatus = EStatus::None;
  std::uint16_t mSocketID = Narvo::Net::TCP::Common::INVALID_SOCKET_ID;
  std::map<std::int32_t, GLOBAL::Callback> mHttpCallbacks;
  // The clock of each pending common-logic action, by action id.
  std::map<std::int32_t, SocketWaitClock> mHttpClocks;
  SocketWaitClock mStepClock;
  EStatus mStepClockState = EStatus::None;
};
