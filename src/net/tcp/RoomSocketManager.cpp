/*
 * Runs the room server connection and carries the game's traffic over it. The connection steps
 * follow one another, with Connecting, Logoning, Sitting and Readying guarded by a single step
 * clock; Sitted and Playing are not assigned here but come in through SetStatus. Outgoing records
 * pass through the Send template, while incoming messages are routed by main id, then sub id, to
 * small handlers that parse them and call the installed IRoomSocketClient. Common-logic requests
 * form a separate track: one callback and one clock per action, ended by an answer, a time-out or
 * the loss of the connection.
 */
#include "net/tcp/RoomSocketManager.h"

#include <any>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/Registry.h"
#include "engine/Time.h"
#include "net/cmd/CMD_GR_LogonUserID.h"
#include "net/cmd/CMD_S_Mutual_Chat.h"
#include "net/cmd/NetWireUnits.h"
#include "net/cmd/tagUserInfoHead.h"
#include "net/tcp/NetworkManager.h"

using Narvo::Net::TCP::Common;
using M = NetRoomCmdMapping;

// When the client's latest ping was sent, in real seconds since startup. There is one stamp, so a
// second ping sent before the first answer moves the starting point for both.
double RoomSocketManager::mPingClientSendTime = 0;

namespace {
// One limit shared by the guarded connection steps; it is read when a step starts its clock.
double gStepTimeout = RoomSocketManager::DEFAULT_STEP_TIMEOUT;

// Registration happens while the program loads; the comma expression makes a constant out of the
// call.
[[maybe_unused]] const bool kPingReset =
    (engine::Registry::AddReset("RoomSocketManager.mPingClientSendTime",
                                [] { RoomSocketManager::mPingClientSendTime = 0; }),
     true);
[[maybe_unused]] const bool kStepTimeoutReset =
    (engine::Registry::AddReset("RoomSocketManager.StepTimeout",
                                [] { gStepTimeout = RoomSocketManager::DEFAULT_STEP_TIMEOUT; }),
     true);

// Returns a reference to the pointer, so SetClient can assign through it. Being a local static,
// the slot is ready when another source file installs the client during program load.
IRoomSocketClient*& ClientSlot() {
  static IRoomSocketClient* client = nullptr;
  return client;
}

IRoomSocketClient* Client() { return ClientSlot(); }

// Parses the payload into T and hands it to the room's handler; an unparsable payload drops
// the message, and so does a socket without a room client.
template <class T>
bool ToRoom(std::span<const std::uint8_t> data, void (IRoomSocketClient::*op)(const T&)) {
  // T is deduced from the handler's parameter, so naming the handler also picks the record to
  // parse: &IRoomSocketClient::S_Fire makes this decode a CMD_S_Fire. Changing a handler's
  // parameter type therefore changes what is read from the wire.
  return ZR_NetDecode<T>(data, [op](const T& cmd) {
    if (IRoomSocketClient* client = Client()) (client->*op)(cmd);
  });
}

// Runs a call of the room client when there is one.
template <class Fn>
void WithClient(Fn fn) {
  // The client is looked up at each call, so a client exchanged or removed between two calls takes
  // effect at the second one.
  if (IRoomSocketClient* client = Client()) fn(*client);
}

// For messages whose content is not used: the payload is still checked, so a malformed one is
// reported as unhandled.
template <class T>
bool ParseOnly(std::span<const std::uint8_t> data) {
  T cmd;
  return cmd.Bytes2Value(data, 0);
}

// The parameter list of a request that got no answer has the single element false. An answer
// brings three elements, starting with true, so a callback must test the first before it reads the
// others.
GLOBAL::Params TransportFailure() { return GLOBAL::Params{std::any(false)}; }

}  // namespace

// Only the pointer is stored and nothing here deletes it: the client must outlive its
// installation, or be replaced by null before it goes.
void RoomSocketManager::SetClient(IRoomSocketClient* client) { ClientSlot() = client; }
IRoomSocketClient* RoomSocketManager::GetClient() { return ClientSlot(); }

double RoomSocketManager::StepTimeout() { return gStepTimeout; }

namespace {
// Whether the ground being played is a match ground (the hits go in their match records).
bool IsMatchGroundPlayed() {
  // Without a client the ground is unknown and counts as an ordinary one.
  IRoomSocketClient* client = Client();
  return client && GLOBAL::IsMatchGround(client->GroundID());
}

std::optional<tagHitFishData> HitOf(std::uint32_t fishObjID) {
  IRoomSocketClient* client = Client();
  // Empty both when no client is installed and when the client has no hit for the fish; the
  // requests that use it then leave that fish out.
  return client ? client->FishHit(fishObjID) : std::nullopt;
}

std::optional<tagHitFishData> HitOf(const RoomFishHandle* fish) {
  IRoomSocketClient* client = Client();
  return client ? client->FishHit(fish) : std::nullopt;
}
}  // namespace

void RoomSocketManager::SetStepTimeout(double seconds) {
  // NaN, infinity, 0 and negative values all restore the default; a finite positive value such as
  // 4.5 is kept.
  gStepTimeout = std::isfinite(seconds) && seconds > 0 ? seconds : DEFAULT_STEP_TIMEOUT;
}

// Pending common-logic callbacks are discarded here without being told. Close is the call that
// reports them as failed.
void RoomSocketManager::Initialize() {
  mEStatus = EStatus::None;
  mSocketID = Common::INVALID_SOCKET_ID;
  mHttpCallbacks.clear();
  mHttpClocks.clear();
  mStepClock.Stop();
}

void RoomSocketManager::Update() {
  // The status is None after this Close, which is how code waiting for the step sees the failure.
  // Close has also failed the pending common-logic requests, so the check below finds only those
  // their callbacks sent anew.
  if (mStepClock.Expired()) {
    GLOBAL::LogWarning("RoomSocketManager: no answer to the connection step in time");
    Close();
  }
  ExpireCommonLogic();
}

void RoomSocketManager::SetStatus(EStatus status) {
  mEStatus = status;
  // Leaving the guarded status ends its time limit, while setting the same status again keeps the
  // clock running. With Sitting guarded, SetStatus(Sitted) stops the clock and SetStatus(Sitting)
  // does not.
  if (status != mStepClockState) mStepClock.Stop();
}

void RoomSocketManager::StartStepClock(EStatus guarded) {
  // There is one clock for all steps, so starting a step takes it over from the one before; the
  // stored status records whom it now serves.
  mStepClockState = guarded;
  mStepClock.Start(gStepTimeout);
}

void RoomSocketManager::StopStepClock(EStatus guarded) {
  // An answer may stop only the clock of its own step. If a game scene arrives while the clock
  // guards Logoning, the logon time limit stays in force.
  if (mStepClockState == guarded) mStepClock.Stop();
}

void RoomSocketManager::Close() {
  mEStatus = EStatus::None;
  mStepClock.Stop();
  if (mSocketID != Common::INVALID_SOCKET_ID) {
    // The id is forgotten before the socket is closed, so code reached from that call no longer
    // finds the old socket as the current one.
    const std::uint16_t old = mSocketID;
    mSocketID = Common::INVALID_SOCKET_ID;
    NetworkManager::Instance().Close(old);
  }
  // Comes last because it runs callbacks: they see status None and no socket, and a connection
  // that one of them starts is not torn down by the rest of Close.
  FailPendingCommonLogic();
}

void RoomSocketManager::Connect(const std::string& ip, std::uint16_t port) {
  // Ends the previous connection first, which also runs its pending common-logic callbacks with a
  // failure. This connect takes no callback of its own; its outcome shows in the status.
  Close();
  mEStatus = EStatus::Connecting;
  mSocketID = NetworkManager::Instance().Connect(
      ip, port, [this](std::uint16_t id, std::int32_t error) { return LinkCallback(id, error); },
      [this](std::uint16_t id, std::uint8_t reason) { return ShutCallback(id, reason); },
      [this](std::uint16_t id, std::uint16_t mainID, std::uint16_t subID,
             const Narvo::Net::TCP::ByteArray* data) { return ReadCallback(id, mainID, subID, data); });
  // Without a socket no link event will come: the connect has failed already.
  if (mSocketID == Common::INVALID_SOCKET_ID)
    mEStatus = EStatus::None;
  else
    StartStepClock(EStatus::Connecting);
}

void RoomSocketManager::FailPendingCommonLogic() {
  // Cleared ahead of the early return, so no clock is left behind without its callback.
  mHttpClocks.clear();
  if (mHttpCallbacks.empty()) return;
  // Taken out first: a callback may send or close again.
  std::map<std::int32_t, GLOBAL::Callback> pending;
  // After the swap the member map is empty, so a callback can register the same action again, and
  // the loop walks a local map that such a call cannot change.
  pending.swap(mHttpCallbacks);
  for (auto& [action, callback] : pending)
    if (callback) callback(TransportFailure());
  // A callback that sent a new request has put an entry back; the indicator then stays up for it.
  if (mHttpCallbacks.empty()) WithClient([](IRoomSocketClient& c) { c.HideWaiting(); });
}

void RoomSocketManager::ExpireCommonLogic() {
  // Overdue actions are collected before any callback runs, because a callback may add or erase
  // clocks, which must not happen while the map is being walked.
  std::vector<std::int32_t> overdue;
  for (auto& [action, clock] : mHttpClocks)
    if (clock.Expired()) overdue.push_back(action);
  if (overdue.empty()) return;
  for (std::int32_t action : overdue) {
    // Looked up again each time: an earlier callback may have sent, answered or closed.
    auto clock = mHttpClocks.find(action);
    // A clock that is running at this point belongs to a new request sent by an earlier callback
    // in this loop, so it is left to its own time limit.
    if (clock == mHttpClocks.end() || clock->second.Running()) continue;
    mHttpClocks.erase(clock);
    auto it = mHttpCallbacks.find(action);
    if (it == mHttpCallbacks.end()) continue;
    // Taken out and erased before the call; otherwise a callback that retries the same action
    // would be refused as a duplicate.
    GLOBAL::Callback callback = std::move(it->second);
    mHttpCallbacks.erase(it);
    GLOBAL::LogWarning("RoomSocketManager: no common-logic answer in time for action " +
                       std::to_string(action));
    if (callback) callback(TransportFailure());
  }
  // Other actions may still be waiting, so the indicator goes only when none is left.
  if (mHttpCallbacks.empty()) WithClient([](IRoomSocketClient& c) { c.HideWaiting(); });
}

bool RoomSocketManager::LinkCallback(std::uint16_t wSocketID, std::int32_t nErrorCode) {
  GLOBAL::Log("private bool LinkCallback(ushort wSocketID, int nErrorCode)" + std::to_string(wSocketID) +
              "  " + std::to_string(nErrorCode));
  if (!IsHeld(wSocketID)) return false;
  // The room is told of success and failure alike, and before the status moves on from Connecting.
  WithClient([](IRoomSocketClient& c) { c.OnLinkChanged(); });
  // Tested after the room's call, which may have closed the connection itself; the event then no
  // longer changes the status.
  if (mEStatus == EStatus::Connecting) {
    // A failed link keeps its id until the next Connect or Close.
    mEStatus = nErrorCode == Common::CONNECT_SUCCESS ? EStatus::Connected : EStatus::None;
    StopStepClock(EStatus::Connecting);
    // Runs after a successful link as well: a common-logic request registered while the link was
    // still being made is reported as failed and has to be sent again.
    FailPendingCommonLogic();
  }
  return true;
}

bool RoomSocketManager::ShutCallback(std::uint16_t wSocketID, std::uint8_t) {
  GLOBAL::Log("private bool ShutCallback(ushort wSocketID, byte cbShutReason)");
  if (!IsHeld(wSocketID)) return false;
  // The room hears of the shut first; the pending common-logic callbacks are failed afterwards,
  // inside Close.
  WithClient([](IRoomSocketClient& c) { c.OnLinkChanged(); });
  mEStatus = EStatus::None;
  Close();
  return true;
}

template <class T>
bool RoomSocketManager::Send(const T& cmd) {
  // One buffer kept for the records of a kind: shots and hits go out every frame. A record
  // sent from inside a send (a handler answering at once) takes a buffer of its own.
  static ZR_NetBytes kept;
  static bool inUse = false;
  ZR_NetBytes own;
  // Only the outermost send of a record type uses the kept buffer and clears the flag. The statics
  // exist once per T and have no lock, so sends of one type must stay on one thread.
  const bool outer = !inUse;
  ZR_NetBytes& bytes = outer ? kept : own;
  // Encoding fails before the flag is raised, so this early return cannot leave the kept buffer
  // marked as in use.
  if (!cmd.WriteBytes(bytes)) return false;
  inUse = true;
  // The kept buffer must stay unchanged during this call, and the raised flag sees to that: a
  // nested send of the same type writes into its own buffer.
  bool sent = NetworkManager::Instance().Send(mSocketID, T::MAIN_ID, T::SUB_ID, bytes);
  if (outer) inUse = false;
  return sent;
}

// --- Connection steps ---

bool RoomSocketManager::Request_CMD_GR_LogonUserID(const std::string& serverPassword) {
  // The status test also refuses a second logon, since the first has already moved the status to
  // Logoning. That happens before sending, so after a failed send the step stays open until the
  // step clock closes the connection.
  if (mEStatus != EStatus::Connected) return false;
  mEStatus = EStatus::Logoning;
  StartStepClock(EStatus::Logoning);
  CMD_GR_LogonUserID cmd;
  cmd.dwPlazaVersion = VERSION;
  cmd.dwFrameVersion = VERSION;
  cmd.dwProcessVersion = VERSION;
  IRoomSocketClient* client = Client();
  cmd.dwUserID = client ? client->UserID() : 0;
  cmd.szPassword = client ? client->DynamicPass() : std::string();
  cmd.szServerPasswd = serverPassword;
  cmd.szMachineID = GLOBAL::GetMachineID();
  cmd.byFlag = 0;
  cmd.wKindID = KIND_ID;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_GR_UserSitDown(std::uint16_t tableID, std::uint16_t chairID,
                                                   const std::string& tablePassword) {
  // A seat can be asked for only after the logon has finished. The clock for Sitting runs until
  // the status is changed, another step starts, or the time limit closes the connection.
  if (mEStatus != EStatus::Logoned) return false;
  mEStatus = EStatus::Sitting;
  StartStepClock(EStatus::Sitting);
  CMD_GR_UserSitDown cmd;
  cmd.wTableID = tableID;
  cmd.wChairID = chairID;
  cmd.szPassword = tablePassword;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_GR_UserStandUp(std::uint16_t tableID, std::uint16_t chairID,
                                                   std::uint8_t forceLeave) {
  // Compares by position in EStatus: statuses declared before Sitted are refused, the rest pass.
  // Inserting or moving an enumerator changes who may stand up. The request leaves the status as
  // it is.
  if (static_cast<int>(mEStatus) < static_cast<int>(EStatus::Sitted)) return false;
  CMD_GR_UserStandUp cmd;
  cmd.wTableID = tableID;
  cmd.wChairID = chairID;
  cmd.cbForceLeave = forceLeave;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_GF_GameOption(std::uint8_t allowLookon) {
  // Moves Sitted to Readying. OnGameScene stops the clock started here but does not set a status,
  // so the next move has to come through SetStatus.
  if (mEStatus != EStatus::Sitted) return false;
  mEStatus = EStatus::Readying;
  StartStepClock(EStatus::Readying);
  CMD_GF_GameOption cmd;
  cmd.cbAllowLookon = allowLookon;
  cmd.dwFrameVersion = VERSION;
  cmd.dwClientVersion = VERSION;
  return Send(cmd);
}

bool RoomSocketManager::Request_SUB_C_PING_CLIENT() {
  // Stamped before sending, so the measured time covers the whole round trip. The message has no
  // payload; its answer arrives in OnPingClient.
  mPingClientSendTime = engine::Time::realtimeSinceStartup();
  return NetworkManager::Instance().Send(mSocketID, M::MDM_GF_GAME, M::SUB_C_PING_CLIENT);
}

// --- Game requests ---

bool RoomSocketManager::Request_CMD_C_Fire(const CMD_C_Fire& cmd) { return Send(cmd); }

bool RoomSocketManager::Request_CMD_C_HitFish(const CMD_C_HitFish& cmd) {
  // Callers pass the same hit record on either kind of ground; on a match ground it is converted
  // here to the match record before sending.
  if (IsMatchGroundPlayed()) return Send(CMD_C_Match_HitFish(cmd));
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_Match_HitFish(const CMD_C_Match_HitFish& cmd) { return Send(cmd); }

bool RoomSocketManager::Request_CMD_C_HitBomb(const CMD_C_HitBomb& cmd) {
  // The same switch as for fish hits: the ground decides which record carries the bomb.
  if (IsMatchGroundPlayed()) return Send(CMD_C_Match_HitBomb(cmd));
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_Match_HitBomb(const CMD_C_Match_HitBomb& cmd) { return Send(cmd); }

bool RoomSocketManager::Request_CMD_C_CannonLevel(std::int32_t cannonLevel) {
  CMD_C_CannonLevel cmd;
  cmd.iCannonLevel = cannonLevel;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_Robot_Fire(const CMD_C_Robot_Fire& cmd) { return Send(cmd); }

bool RoomSocketManager::Request_CMD_C_Robot_HitFish(const CMD_C_Robot_HitFish& cmd) { return Send(cmd); }

bool RoomSocketManager::Request_CMD_C_Robot_HitBomb(const CMD_C_RobotHitBomb& cmd) { return Send(cmd); }

// Robot requests name the chair they act for, unlike the player's own cannon request above, which
// carries the level alone.
bool RoomSocketManager::Request_CMD_C_Robot_CannonLevel(std::uint16_t chair, std::int32_t cannonLevel) {
  CMD_C_Robot_CannonLevel cmd;
  cmd.wChair = chair;
  cmd.iCannonLevel = cannonLevel;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_Robot_DiceFish_Bet(std::uint16_t chair, std::int32_t betType) {
  CMD_C_Robot_DiceFish_Bet cmd;
  cmd.wChair = chair;
  cmd.iBetType = betType;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_Robot_LaserGun_Fire(std::uint16_t chair, std::int32_t angle) {
  GLOBAL::Log("Request_CMD_C_Robot_LaserGun_Fire chair:" + std::to_string(chair) +
              " angle:" + std::to_string(angle));
  CMD_C_Robot_LaserGun_Fire cmd;
  cmd.wChair = chair;
  cmd.iAngle = angle;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_Robot_LaserGun_HitBomb(std::uint16_t chair, std::uint32_t fishObjID) {
  auto hit = HitOf(fishObjID);
  // Without a hit for the fish nothing is sent, and the caller gets false, the same result as for
  // a failed send.
  if (!hit) return false;
  CMD_C_Robot_LaserGun_HitBomb cmd;
  cmd.wChair = chair;
  cmd.stHit = *hit;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_UseSkill(std::int32_t skillID, std::int32_t consumeItemType) {
  CMD_C_UseSkill cmd;
  cmd.iSkillID = skillID;
  cmd.iConsumeItemType = consumeItemType;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_LaserGun_Fire(std::int32_t angle) {
  CMD_C_LaserGun_Fire cmd;
  cmd.iAngle = angle;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_LaserGun_HitBomb(std::uint16_t, std::uint32_t fishObjID) {
  auto hit = HitOf(fishObjID);
  if (!hit) return false;
  CMD_C_LaserGun_HitBomb cmd;
  // The record holds a list, here of one hit. The chair argument does not go into the record.
  cmd.stHit.push_back(*hit);
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_LaserGun_HitBomb(std::uint16_t, std::span<const RoomFishHandle* const> fishes) {
  CMD_C_LaserGun_HitBomb cmd;
  for (const RoomFishHandle* fish : fishes)
    if (auto hit = HitOf(fish)) cmd.stHit.push_back(*hit);
  // Fishes without a hit are skipped: of three fishes with one missing, two hits are sent. If none
  // is left the request is dropped, so an empty hit list does not go out.
  if (cmd.stHit.empty()) return false;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_LaserGun_End() { return Send(CMD_C_LaserGun_End{}); }

bool RoomSocketManager::Request_CMD_C_DiceFish_Bet(std::int32_t betType) {
  CMD_C_DiceFish_Bet cmd;
  cmd.iBetType = betType;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_UseItemKillFish(const CMD_C_UseItemKillFish& cmd) { return Send(cmd); }

bool RoomSocketManager::Request_CMD_C_Lottery(const CMD_C_Lottery& cmd) { return Send(cmd); }

bool RoomSocketManager::Request_CMD_C_LotteryStart() {
  // Refused outside Playing, as are the reward, summon, turntable and box requests below. Nothing
  // is queued, so a refused caller has to ask again later.
  if (mEStatus != EStatus::Playing) return false;
  return Send(CMD_C_LotteryStart{});
}

bool RoomSocketManager::Request_CMD_C_OnGameRewardGet() {
  if (mEStatus != EStatus::Playing) return false;
  return Send(CMD_C_OnGameRewardGet{});
}

bool RoomSocketManager::Request_CMD_C_BossSummon(std::int32_t bossSummonID, std::int32_t consumeItemType) {
  if (mEStatus != EStatus::Playing) return false;
  CMD_C_BossSummon cmd;
  cmd.iBossSummonID = bossSummonID;
  cmd.iConsumeItemType = consumeItemType;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_SearoverSummon(std::uint16_t index) {
  if (mEStatus != EStatus::Playing) return false;
  CMD_C_SeaRoverSummon cmd;
  cmd.wIndex = index;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_SeaRoverKillFish(const CMD_C_SeaRoverKillFish& cmd) {
  // Unlike the summon, the hit report has no status test, so it is up to the caller to send it at
  // a sensible time.
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_MysteriousTurntableStart() {
  if (mEStatus != EStatus::Playing) return false;
  return Send(CMD_C_MysteriousTurntableStart{});
}

bool RoomSocketManager::Request_CMD_C_MysteriousBoxStart() {
  if (mEStatus != EStatus::Playing) return false;
  return Send(CMD_C_MysteriousBoxStart{});
}

bool RoomSocketManager::Request_CMD_C_MysteriousBoxShake() {
  if (mEStatus != EStatus::Playing) return false;
  return Send(CMD_C_MysteriousBoxShake{});
}

bool RoomSocketManager::Request_CMD_C_WarheadGuideKillFish(const CMD_C_WarheadGuideKillFish& cmd) {
  return Send(cmd);
}

// Sends the record without registering a callback, a clock or the waiting indicator. The overload
// below adds these.
bool RoomSocketManager::Request_CMD_C_CommonLogic(const CMD_C_CommonLogic& cmd) { return Send(cmd); }

void RoomSocketManager::Request_CMD_C_CommonLogic(std::int32_t actionID, const std::string& dataJson,
                                                  GLOBAL::Callback callback) {
  // The server may still carry out the first request of this action (a purchase, an
  // exchange), and its answer must reach that caller: the second one is refused unsent.
  if (mHttpCallbacks.count(actionID) != 0) {
    // Runs before this function returns, so callers must be ready for their callback during the
    // call itself.
    if (callback) callback(TransportFailure());
    return;
  }
  CMD_C_CommonLogic cmd;
  cmd.iAction = actionID;
  cmd.sCommonLogicJsIn = dataJson;
  // Registration comes after a successful send, so a request that never left holds no entry that
  // could block the next one with the same action.
  if (!Send(cmd)) {
    if (callback) callback(TransportFailure());
    return;
  }
  // The action's own clock ends the wait; the indicator only covers it.
  WithClient([](IRoomSocketClient& c) { c.ShowWaiting(COMMON_LOGIC_WAIT); });
  // An empty callback is registered too: the entry is what refuses duplicates and keeps the
  // indicator up. The key is the action as sent, so it has to match what FoldCommonLogicAction
  // makes of the answer's action.
  mHttpCallbacks.emplace(actionID, std::move(callback));
  mHttpClocks[actionID].Start(COMMON_LOGIC_WAIT);
}

bool RoomSocketManager::RouteCommonLogic(std::int32_t actionID, const std::string& dataJson,
                                         GLOBAL::Callback callback) {
  RoomSocketManager& self = Instance();
  // False means that nothing was done and the callback will not run. True means only that the
  // request was passed on; a duplicate or a failed send is reported through the callback.
  if (self.mEStatus != EStatus::Playing) return false;
  self.Request_CMD_C_CommonLogic(actionID, dataJson, std::move(callback));
  return true;
}

// Some answers carry an action different from that of their request. This maps them back to the
// number under which the callback was registered: a request sent as 1017 and answered as 3003 is
// found under 1017.
std::int32_t RoomSocketManager::FoldCommonLogicAction(std::int32_t action) {
  switch (action) {
    case 3001:  // RoughComposition_OpenBox_Reward -> RoughComposition_OpenBox
      return 3000;
    case 3002:  // ColorExchange_Feed_Result -> GroundExchange_Exchange
    case 3004:  // MagicGoldExchange_Feed_Result -> GroundExchange_Exchange
    case 3005:  // Color_A_Exchange_Feed_Result -> GroundExchange_Exchange
      // Three feed results share this request action, so any one of them completes the single 1011
      // request that can be pending.
      return 1011;
    case 3003:  // RoughComposition_Feed_Result -> RoughComposition_Composition
      return 1017;
    default:
      // An action not listed is its own key, so an answer carrying 1017 stays 1017.
      return action;
  }
}

bool RoomSocketManager::Request_CMD_C_Match_Fire(const CMD_C_Match_Fire& cmd) { return Send(cmd); }

bool RoomSocketManager::Request_CMD_C_Mutual_Use_Face(std::uint16_t useChair, std::uint16_t beUsedChair,
                                                      std::uint16_t faceIndex) {
  CMD_C_Mutual_Use_Face cmd;
  cmd.wUseChair = useChair;
  cmd.wBeUsedChair = beUsedChair;
  cmd.wFaceIndex = faceIndex;
  return Send(cmd);
}

bool RoomSocketManager::Request_CMD_C_Mutual_Chat(std::uint16_t sendType, const std::string& content) {
  IRoomSocketClient* client = Client();
  CMD_C_Mutual_Chat cmd;
  cmd.wSendType = sendType;
  // The sender's VIP level and face travel inside the content together with the text; without a
  // client both are 0.
  cmd.sContent = CMD_C_Mutual_Chat::MakeContent(client ? client->VIPLevel() : 0,
                                                client ? client->FaceID() : 0, content);
  return Send(cmd);
}

// --- Dispatch ---

bool RoomSocketManager::ReadCallback(std::uint16_t wSocketID, std::uint16_t wMainCmdID,
                                     std::uint16_t wSubCmdID, const Narvo::Net::TCP::ByteArray* pData) {
  // A message from a socket that is no longer the current one is dropped before it can reach the
  // room.
  if (!IsHeld(wSocketID)) return false;
  // A missing payload is read as an empty one, so the parsers below need no null test.
  const Bytes data = pData ? Bytes(*pData) : Bytes();
  switch (wMainCmdID) {
    case M::MDM_GR_LOGON:
      // Only logon messages are logged here; the game traffic is far more frequent and goes
      // through without a log line.
      GLOBAL::Log("RoomSocketManager ReadCallback!wSocketID:" + std::to_string(wSocketID) +
                  ",wMainCmdID:" + std::to_string(wMainCmdID) + ",wSubCmdID:" + std::to_string(wSubCmdID) +
                  ",pData.Length:" + std::to_string(data.size()));
      return OnLogonMessage(wSubCmdID, data);
    case M::MDM_GR_USER:
      return OnUserMessage(wSubCmdID, data);
    case M::MDM_GF_FRAME:
      return OnFrameMessage(wSubCmdID, data);
    case M::MDM_GF_GAME:
      return OnGameMessage(wSubCmdID, data);
    default:
      return false;
  }
}

// False means an unknown sub id or an unreadable payload. It passes up through ReadCallback to
// NetworkManager, which does not act on it.
bool RoomSocketManager::OnLogonMessage(std::uint16_t sub, Bytes data) {
  switch (sub) {
    case M::SUB_GR_LOGON_SUCCESS:
      return OnLogonSuccess(data);
    case M::SUB_GR_LOGON_FAILURE:
      return OnLogonFailure(data);
    case M::SUB_GR_LOGON_FINISH:
      return OnLogonFinish(data);
    case M::SUB_GR_UPDATE_NOTIFY:
      return OnLogonUpdateNotify(data);
    default:
      return false;
  }
}

bool RoomSocketManager::OnUserMessage(std::uint16_t sub, Bytes data) {
  switch (sub) {
    case M::SUB_GR_USER_ENTER:
      return OnUserEnter(data);
    case M::SUB_GR_USER_SCORE:
      return OnUserScore(data);
    case M::SUB_GR_USER_STATUS:
      return OnUserStatus(data);
    case M::SUB_GR_REQUEST_FAILURE:
      return true;  // accepted, nothing to do
    case M::SUB_GR_USER_GAME_DATA:
      return OnUserGameData(data);
    default:
      return false;
  }
}

bool RoomSocketManager::OnFrameMessage(std::uint16_t sub, Bytes data) {
  switch (sub) {
    case M::SUB_GF_GAME_SCENE:
      return OnGameScene(data);
    case M::SUB_GF_NOTICE_LEAVE:
      return OnGameNoticeLeave();
    case M::SUB_GF_JACKPOT_NUM:
      return OnGameJackPot(data);
    default:
      return false;
  }
}

// Handlers called without data, such as those for the time-out, the end of the sync and the
// control begin and end, ignore whatever payload came with the message.
bool RoomSocketManager::OnGameMessage(std::uint16_t sub, Bytes data) {
  switch (sub) {
    case M::SUB_S_FIRE:
      return OnFire(data);
    case M::SUB_S_CATCH:
      return OnCatch(data);
    case M::SUB_S_BOMB:
      return OnBomb(data);
    case M::SUB_S_CANNON_LEVEL:
      return OnCannonIndex(data);
    case M::SUB_S_BULLET_ID:
      return OnBulltetID(data);
    case M::SUB_S_TIME_OUT:
      return OnTimeOut();
    case M::SUB_S_USE_SKILL:
      return OnUseSkill(data);
    case M::SUB_S_GET_SPECIALPLAY:
      return OnGetSpecialPlay(data);
    case M::SUB_S_LASERGUN_FIRE:
      return OnLaserGunFire(data);
    case M::SUB_S_LASERGUN_CATCH:
      return OnLaserGunCatch(data);
    case M::SUB_S_DICEFISH_BET:
      return OnDiceFishBet(data);
    case M::SUB_S_USE_ITEM_KILL_FISH:
      return OnUseItemKillFish(data);
    case M::SUB_S_LOTTERY:
      return OnLottery(data);
    case M::SUB_S_LOTTERY_START:
      return OnLotteryStart(data);
    case M::SUB_S_ONGAMEREWARD_GET:
      return OnOnGameRewardGet(data);
    case M::SUB_S_LOTTERYINFO_CHANGE:
      return OnLotteryInfoChange(data);
    case M::SUB_S_ROLELEVEL_UP:
      return OnRoleLevelUp(data);
    case M::SUB_S_USERDATA_SYNC:
      return OnUserDataSync(data);
    case M::SUB_S_BOSSSUMMON:
      return OnBossSummon(data);
    case M::SUB_S_MERMAIDPLAYFINISH:
      return OnMermaidPlayFinish(data);
    case M::SUB_S_SEAROVER_START:
      return OnSearoverStart(data);
    case M::SUB_S_SEAROVER_KILLFISH:
      return OnSearoverKillFish(data);
    case M::SUB_S_SEAROVER_END:
      return OnSearoverEnd(data);
    case M::SUB_S_MYSTERIOUSTURNTABLE_START:
      return OnMysteriousturntableStart(data);
    case M::SUB_S_MYSTERIOUSTURNTABLE_END:
      return OnMysteriousturntableEnd(data);
    case M::SUB_S_MYSTERIOUSBOX_START:
      return OnMysteriousBoxStart(data);
    case M::SUB_S_MYSTERIOUSBOX_SHAKE:
      return OnMysteriousBoxShake(data);
    case M::SUB_S_MYSTERIOUSBOX_END:
      return OnMysteriousBoxEnd(data);
    case M::SUB_S_FISH_BORN:
      return OnFishBorn(data);
    case M::SUB_S_FISH_SHOAL:
      return OnFishShoal(data);
    case M::SUB_S_DROP_ITEM:
      return OnDropItem(data);
    case M::SUB_S_GET_GROUNDSCORE:
      return OnGroundScore(data);
    case M::SUB_S_WARHEAD_GUIDE_KILL_FISH:
      return OnWarheadGuideKillFish(data);
    case M::SUB_S_COSTEXCHANGE_COUNT_CHANGE:
      return OnCostExchangeCountChange(data);
    case M::SUB_S_GAME_STAGE:
      return OnGameState(data);
    case M::SUB_S_FISH_SYNC:
      return OnFishSync(data);
    case M::SUB_S_BULLET_SYNC:
      return OnBulletSync(data);
    case M::SUB_S_PLAYER_SYNC:
      return OnPlayerSync(data);
    case M::SUB_S_BUFF_SYNC:
      return OnBuffSync(data);
    case M::SUB_S_CLIENT_END_SYNC:
      return OnClientEndSync();
    case M::SUB_S_COMMON_LOGIC:
      return OnCommonLogic(data);
    case M::SUB_S_CTRL_CMD_BEGIN:
      return OnCTRLCMDBegin();
    case M::SUB_S_CTRL_SUPER_KILL:
      return OnCTRLSUPERKill(data);
    case M::SUB_S_CTRL_CMD_END:
      return OnCTRLCMDEnd();
    case M::SUB_S_PING:
      return OnPing(data);
    case M::SUB_S_MAIN:
      return OnMain(data);
    case M::SUB_S_ROBOT_CHAIR:
      return true;  // accepted, nothing to do
    case M::SUB_S_PING_CLIENT:
      return OnPingClient();
    case M::SUB_S_MATCH_FIRE:
      return OnMatchFire(data);
    case M::SUB_S_MATCH_CATCH:
      return OnMatchCatch(data);
    case M::SUB_S_MATCH_BOMB:
      return OnMatchBomb(data);
    case M::SUB_S_MATCH_USERDATA_SYNC:
      return OnMatchUserDataSync(data);
    case M::SUB_S_MATCH_SESSION_OVER:
      return OnMatchSessionOver(data);
    case M::SUB_S_MATCH_ALL_USERDATA_SYNC:
      return OnMatchAllUserDataSync(data);
    case M::SUB_S_MUTUAL_USE_FACE:
      return OnMutualUseFace(data);
    case M::SUB_S_MUTUAL_CHAT:
      return OnMutualUseChat(data);
    default:
      return false;  // 204 and 229 among them
  }
}

// Main 1: logon replies.
bool RoomSocketManager::OnLogonSuccess(Bytes data) { return ParseOnly<CMD_GR_LogonSuccess>(data); }

bool RoomSocketManager::OnLogonFailure(Bytes data) {
  // An unreadable failure message changes nothing, and the logon step is then ended by its clock.
  // A readable one closes the connection at once, so the waiting code sees None.
  if (!ParseOnly<CMD_GR_LogonFailure>(data)) return false;
  Close();
  return true;
}

bool RoomSocketManager::OnLogonFinish(Bytes data) {
  if (!ParseOnly<CMD_GR_LogonFinish>(data)) return false;
  // This message, not the logon success, completes the step; Request_CMD_GR_UserSitDown is
  // accepted from here on.
  mEStatus = EStatus::Logoned;
  StopStepClock(EStatus::Logoning);
  return true;
}

// The update notice is checked and accepted but changes no state and does not reach the room.
bool RoomSocketManager::OnLogonUpdateNotify(Bytes data) { return ParseOnly<CMD_GR_UpdateNotify>(data); }

// Main 3: users.
bool RoomSocketManager::OnUserEnter(Bytes data) { return ToRoom(data, &IRoomSocketClient::GR_UserEnter); }
bool RoomSocketManager::OnUserScore(Bytes data) { return ToRoom(data, &IRoomSocketClient::GR_UserScore); }
bool RoomSocketManager::OnUserStatus(Bytes data) { return ToRoom(data, &IRoomSocketClient::GR_UserStatus); }
// Accepted when readable, without passing anything to the room.
bool RoomSocketManager::OnUserGameData(Bytes data) { return ParseOnly<CMD_GR_UserGameData>(data); }

// Main 100: frame.
// The scene ends the game-option wait; whatever the room loads after it takes its own time.
bool RoomSocketManager::OnGameScene(Bytes data) {
  // An unreadable scene leaves the time limit running. The room's handler runs before the clock is
  // stopped, so if it has already started another step, StopStepClock finds a different guard and
  // leaves that clock alone.
  if (!ToRoom(data, &IRoomSocketClient::S_GameScene)) return false;
  StopStepClock(EStatus::Readying);
  return true;
}

bool RoomSocketManager::OnGameNoticeLeave() {
  // The notice is only passed on; the connection stays open until someone calls Close.
  WithClient([](IRoomSocketClient& c) { c.S_NoticeLeave(); });
  return true;
}

bool RoomSocketManager::OnGameJackPot(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_GroundJackpot); }

// Main 200: game.
bool RoomSocketManager::OnFire(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_Fire); }
bool RoomSocketManager::OnCatch(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_Catch); }
bool RoomSocketManager::OnBomb(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_Bomb); }
bool RoomSocketManager::OnCannonIndex(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_CannonIndex); }
bool RoomSocketManager::OnBulltetID(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_BulletID); }

bool RoomSocketManager::OnTimeOut() {
  // The server's time-out message is separate from the local step clock: it goes to the room and
  // neither closes the connection nor changes the status.
  WithClient([](IRoomSocketClient& c) { c.S_TimeOut(); });
  return true;
}

bool RoomSocketManager::OnUseSkill(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_UseSkill); }
bool RoomSocketManager::OnGetSpecialPlay(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_GetSpecialPlay);
}
bool RoomSocketManager::OnLaserGunFire(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_LaserGun_Fire); }
bool RoomSocketManager::OnLaserGunCatch(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_LaserGun_Catch); }
bool RoomSocketManager::OnDiceFishBet(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_DiceFish_Bet); }
bool RoomSocketManager::OnUseItemKillFish(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_UseItemKillFish);
}
bool RoomSocketManager::OnLottery(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_Lottery); }
bool RoomSocketManager::OnLotteryStart(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_LotteryStart); }
bool RoomSocketManager::OnOnGameRewardGet(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_OnGameRewardGet);
}

// The lottery counters go to the player's record and the lottery displays; the room phase is
// not told.
bool RoomSocketManager::OnLotteryInfoChange(Bytes data) {
  CMD_S_LotteryInfoChange cmd;
  if (!cmd.Bytes2Value(data, 0)) return false;
  // Capturing cmd by reference is valid because WithClient runs the lambda before it returns. A
  // readable message counts as handled even when no client is installed.
  WithClient([&cmd](IRoomSocketClient& c) { c.OnLotteryInfoChange(cmd); });
  return true;
}

bool RoomSocketManager::OnRoleLevelUp(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_OnRoleLevelUp); }
bool RoomSocketManager::OnUserDataSync(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_OnUserDataSync); }
bool RoomSocketManager::OnBossSummon(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_OnBossSummon); }
bool RoomSocketManager::OnMermaidPlayFinish(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_OnMermaidPlayFinish);
}
bool RoomSocketManager::OnSearoverStart(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_SeaRoverStart); }
bool RoomSocketManager::OnSearoverKillFish(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_SeaRoverKillFish);
}
bool RoomSocketManager::OnSearoverEnd(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_SeaRoverEnd); }
bool RoomSocketManager::OnMysteriousturntableStart(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_MysteriousTurntableStart);
}
bool RoomSocketManager::OnMysteriousturntableEnd(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_MysteriousTurntableEnd);
}
bool RoomSocketManager::OnMysteriousBoxStart(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_MysteriousBoxStart);
}
bool RoomSocketManager::OnMysteriousBoxShake(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_MysteriousBoxShake);
}
bool RoomSocketManager::OnMysteriousBoxEnd(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_MysteriousBoxEnd);
}
bool RoomSocketManager::OnFishBorn(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_FishBorn); }
bool RoomSocketManager::OnFishShoal(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_FishShoal); }
bool RoomSocketManager::OnDropItem(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_DropItem); }
bool RoomSocketManager::OnGroundScore(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_GroundScore); }
bool RoomSocketManager::OnWarheadGuideKillFish(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_WarheadGuideKillFish);
}

// Only the player's own chair's count is taken.
bool RoomSocketManager::OnCostExchangeCountChange(Bytes data) {
  CMD_SCostExchangeCountChange cmd;
  if (!cmd.Bytes2Value(data, 0)) return false;
  IRoomSocketClient* client = Client();
  // Counts for other chairs are valid messages, so they return true, as does the case without a
  // client; false is kept for an unreadable payload.
  if (!client || cmd.wChair != client->MyChairID()) return true;
  client->OnCostExchangeCountChange(cmd.iCostExchangeCount);
  return true;
}

bool RoomSocketManager::OnGameState(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_GameStage); }
bool RoomSocketManager::OnFishSync(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_OnFishSync); }
bool RoomSocketManager::OnBulletSync(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_OnBulletSync); }
bool RoomSocketManager::OnPlayerSync(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_OnPlayerSync); }
bool RoomSocketManager::OnBuffSync(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_OnBuffSync); }

bool RoomSocketManager::OnClientEndSync() {
  // Marks the end of the synchronisation for the room; this class keeps no record of which sync
  // messages came before it.
  WithClient([](IRoomSocketClient& c) { c.S_OnClientEndSync(); });
  return true;
}

bool RoomSocketManager::OnCommonLogic(Bytes data) {
  CMD_S_CommonLogic cmd;
  if (!cmd.Bytes2Value(data, 0)) return false;
  // Folded before any lookup, because the clock and the callback are stored under the request's
  // action. The room also receives the folded number: an answer sent as 3001 reaches it as 3000.
  cmd.iAction = FoldCommonLogicAction(cmd.iAction);
  // The clock goes before the callback runs; erasing it afterwards would remove the clock of a new
  // request for the same action made inside the callback.
  mHttpClocks.erase(cmd.iAction);
  auto it = mHttpCallbacks.find(cmd.iAction);
  if (it != mHttpCallbacks.end()) {
    // Out of the map before it runs: the callback may send the same action again.
    GLOBAL::Callback callback = std::move(it->second);
    mHttpCallbacks.erase(it);
    // The leading true says that an answer came, not that the action succeeded; the error code in
    // second place tells that, followed by the JSON text.
    if (callback)
      callback(GLOBAL::Params{std::any(true), std::any(cmd.dwErrorCode), std::any(cmd.sCommonLogicJsOut)});
  }
  // The room gets every readable answer, with or without a waiting callback, and after that
  // callback has run.
  WithClient([&cmd](IRoomSocketClient& c) { c.S_CommonLogic(cmd); });
  // Checked last, so that a request sent from the callback or from the room's handler keeps the
  // indicator up.
  if (mHttpCallbacks.empty()) WithClient([](IRoomSocketClient& c) { c.HideWaiting(); });
  return true;
}

bool RoomSocketManager::OnCTRLCMDBegin() {
  WithClient([](IRoomSocketClient& c) { c.S_CTRL_Begin(); });
  return true;
}

bool RoomSocketManager::OnCTRLSUPERKill(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_CTRL_Super_Kill);
}

bool RoomSocketManager::OnCTRLCMDEnd() {
  WithClient([](IRoomSocketClient& c) { c.S_CTRL_End(); });
  return true;
}

// The server's ping goes back as it came, in any state.
bool RoomSocketManager::OnPing(Bytes data) {
  CMD_S_Ping cmd;
  if (!cmd.Bytes2Value(data, 0)) return false;
  const ZR_NetBytes echo = cmd.EchoBytes();
  // Sent straight through NetworkManager, as the echo is already encoded. The send result is not
  // used: the ping counts as handled once it was readable.
  NetworkManager::Instance().Send(mSocketID, M::MDM_GF_GAME, M::SUB_C_PING, echo);
  return true;
}

bool RoomSocketManager::OnMain(Bytes data) {
  CMD_S_Main cmd;
  if (!cmd.Bytes2Value(data, 0)) return false;
  // The chair message goes to the room as parsed; nothing of it is stored here.
  WithClient([&cmd](IRoomSocketClient& c) { c.OnMainChair(cmd); });
  return true;
}

bool RoomSocketManager::OnPingClient() {
  // Subtracted as doubles and narrowed afterwards, since a float loses fractions once the running
  // time is large. A ping stamped at 5000.25 and answered at 5000.5 reports 0.25 seconds.
  const double elapsed = engine::Time::realtimeSinceStartup() - mPingClientSendTime;
  WithClient([elapsed](IRoomSocketClient& c) { c.OnPingClient(static_cast<float>(elapsed)); });
  return true;
}

bool RoomSocketManager::OnMatchFire(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_Match_Fire); }
bool RoomSocketManager::OnMatchCatch(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_Match_Catch); }
bool RoomSocketManager::OnMatchBomb(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_Match_Bomb); }
// Match messages have record types and room handlers of their own. Nothing here tests that a match
// ground is being played; the message id alone decides.
bool RoomSocketManager::OnMatchUserDataSync(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_Match_UserDataSync);
}
bool RoomSocketManager::OnMatchSessionOver(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_Match_SessionOver);
}
bool RoomSocketManager::OnMatchAllUserDataSync(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_Match_AllUserDataSync);
}
// Faces and chat lines from the server take the same path as game messages, so an unreadable one
// is dropped without affecting the connection.
bool RoomSocketManager::OnMutualUseFace(Bytes data) {
  return ToRoom(data, &IRoomSocketClient::S_Mutual_Use_Face);
}
bool RoomSocketManager::OnMutualUseChat(Bytes data) { return ToRoom(data, &IRoomSocketClient::S_Mutual_Chat); }
