/*
 * Carries the player from a ground id to a seat at a running table, and out again when the entry
 * fails. Entry is a chain: position query, hall connection and dispatch answer, room connection,
 * logon, sit-down, scene loading, sync, play. Callbacks and polling coroutines hand it on, and
 * Update starts the sync once the scene has loaded. The coroutines wait on the socket status and
 * on flags that the server record handlers set. mEntrySerial ties each wait to one entry, so
 * raising it makes older waits end without effect. With a room current, server records and local
 * requests are relayed to it.
 */
#include "room/RoomPlayPhase.h"

#include <any>
#include <utility>

#include "foundation/GameEntry.h"
#include "devtools/ZR_IPPingTest.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "windows/EWindowId.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWndController.h"
#include "windows/Window.h"
#include "windows/WindowManager.h"
#include "engine/Engine.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "fx/BigTurntableManager.h"
#include "fx/DrillEffectManager.h"
#include "fx/InterimManager.h"
#include "fx/ZR_BulletEffectManager.h"
#include "grounds/MagicHuntGroundRoom.h"
#include "net/cmd/CMD_DispatchPos.h"
#include "net/tcp/HallSocketManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/NetErrorCode.h"
#include "player/LoginWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "room/ClassicsGround1Room.h"
#include "room/ClassicsGround2Room.h"
#include "room/ClassicsGround2Room_A.h"
#include "room/ClassicsGround3Room.h"
#include "room/ClassicsGround4Room.h"
#include "room/ClassicsGround5Room.h"
#include "room/ClassicsGround6Room.h"
#include "room/MatchGroundRoom.h"
#include "room/PearlGroundRoom.h"
#include "room/RobotManager.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_PathManager.h"
#include "room/fish/ZR_ShoalManager.h"
#include "roomui/GroundChatWndController.h"
#include "roomui/GroundFaceEffectWndController.h"

using RoomStatus = RoomSocketManager::EStatus;
using HallStatus = HallSocketManager::EStatus;

float RoomPlayPhase::mRoomLeaveTimeOut = RoomPlayPhase::DEFAULT_ROOM_LEAVE_TIMEOUT;
GLOBAL::Callback RoomPlayPhase::mExitGroundCallback;
bool RoomPlayPhase::mExitGroundSuccessFlag = false;

namespace {

// The registration is a side effect of initializing this constant: the comma operator drops the
// result of AddReset and yields true. Nothing reads the constant, hence the attribute.
[[maybe_unused]] const bool kRoomPlayPhaseReset =
    (engine::Registry::AddReset("RoomPlayPhase",
                                [] {
                                  RoomPlayPhase::mRoomLeaveTimeOut =
                                      RoomPlayPhase::DEFAULT_ROOM_LEAVE_TIMEOUT;
                                  RoomPlayPhase::mExitGroundCallback = nullptr;
                                  RoomPlayPhase::mExitGroundSuccessFlag = false;
                                }),
     true);

// None stands for a link that is down. The waits below use it as their way out, so that a lost
// connection cannot keep them polling.
RoomStatus RoomLink() { return RoomSocketManager::Instance().Status(); }

// Game records name the seat they concern; a chair off the four-seat table would index past
// every seat array of the room, so such a record goes no further.
template <class T>
bool ChairOnTable(const T& cmd) {
  // The test is made at compile time, so a record without a wChair member still compiles and
  // passes. Only that exact spelling is seen; a seat held in a field of another name is not
  // checked here.
  if constexpr (requires { cmd.wChair; }) {
    return cmd.wChair < RoomPlayPhase::CHAIR_COUNT;
  } else {
    return true;
  }
}

// The common gate for records on their way to the room. A record that does not pass is dropped
// silently and not kept for later. The caller works out allowed at the moment the record arrives.
template <class T>
void Forward(IBaseRoom* room, bool allowed, void (IBaseRoom::*op)(const T&), const T& cmd) {
  if (!room || !allowed || !ChairOnTable(cmd)) return;
  (room->*op)(cmd);
}

// The pointer form of any_cast gives null instead of throwing, so a short list and an element of
// another type look the same to the caller. The type must match exactly: a stored int is not found
// as std::uint32_t.
template <class T>
const T* Element(const GLOBAL::Params& params, std::size_t index) {
  return index < params.size() ? std::any_cast<T>(&params[index]) : nullptr;
}

}  // namespace

// --- life of the phase ------------------------------------------------------------------

void RoomPlayPhase::Init() {
  // Waits left from an earlier entry compare their saved serial with this one and end at their
  // next check.
  ++mEntrySerial;
  // Integer screen sizes as the engine reports them: a screen narrower than 2:1 scales the
  // cameras by how much taller than 16:9 it is; a wide one keeps them.
  const int width = engine::Application::screenWidth;
  const int height = engine::Application::screenHeight;
  // The division is between integers: 1920x1080 gives 1 and is scaled, 2160x1080 gives 2 and keeps
  // 1. With 16:9 defaults, 1024x768 gives 768*16/(1024*9), about 1.33, and 2000x1080 gives 0.96.
  // The tests for positive sizes also keep the divisor from being zero.
  if (width > 0 && height > 0 && width / height < 2)
    mCameraScale = static_cast<float>(height) * DEFAULT_WITH / (static_cast<float>(width) * DEFAULT_HEIGHT);
  else
    mCameraScale = 1;
  mStatus = PlayStatus::NONE_ROOM;
  mCurrentRoom = nullptr;
  mGroundID = 0;
  mGroundCfg = nullptr;
  EndLeave();
  mOfflineLogon = false;
  mOfflineSitPending = false;
}

void RoomPlayPhase::Clear() {
  // Raised first, so that no routine or callback of the entry being dropped can act on the fields
  // reset below.
  ++mEntrySerial;
  RoomSocketManager::Instance().Close();
  mStatus = PlayStatus::NONE_ROOM;
  // The rooms are singletons handed out by RoomOf, so the phase only borrows this pointer; setting
  // it to null frees nothing.
  if (IBaseRoom* room = mCurrentRoom) {
    room->Clear();
    mCurrentRoom = nullptr;
  }
  mGroundID = 0;
  mGroundCfg = nullptr;
  EndLeave();
  mOfflineLogon = false;
  mOfflineSitPending = false;
}

// Clear leaves mNowRoomType at its last value, so the kind means something only while a room is
// current.
EGameRoom RoomPlayPhase::NowRoomType() const { return mCurrentRoom ? mNowRoomType : EGameRoom::None; }

// Firing is held back while the interim effect or one of the two windows is showing. A window that
// is not in the cache, or whose entry is null, does not block.
bool RoomPlayPhase::CanIFire() {
  if (InterimManager::Instance().mIsShow) return false;
  const auto& windows = WindowManager::Instance().mCachedWndMap;
  for (EWindowId id : {EWindowId::DiceWnd, EWindowId::CostRandWnd}) {
    auto it = windows.find(id);
    if (it != windows.end() && it->second && it->second->isShow()) return false;
  }
  return true;
}

// A result of 0 is taken to mean that the routine was not started. The callers are not told, so
// the log line is the only sign that the step they relied on will not run.
void RoomPlayPhase::StartRoutine(engine::Task task) {
  GameEntry* main = GameEntry::Instance();
  if (!main || main->StartInnerTask(std::move(task)) == 0)
    GLOBAL::LogError("RoomPlayPhase: no entry object runs the room routines");
}

void RoomPlayPhase::Update() {
  switch (mStatus) {
    case PlayStatus::SYNC_ROOM:
    case PlayStatus::PLAY_ROOM:
      // A loss already dealt with, or a leave in progress, keeps the table moving although the
      // link is down. Only a fresh loss gets past this test.
      if (mTimeOutFlag || mExitRoomFlag || RoomLink() != RoomStatus::None) {
        UpdateTable();
        return;
      }
      // While syncing, the scene and path-data waits notice the loss and end the entry.
      if (mStatus == PlayStatus::SYNC_ROOM) return;
      // Set before anything else, so the next frame takes the branch above: the message appears
      // once and the table goes on updating behind it.
      mTimeOutFlag = true;
      RoomSocketManager::Instance().Close();
      ZR_BulletManager::Instance().DestroyAllBullet();
      SysMessageWndController::Instance().ShowNormalMsg1(
          TEXT_ROOM_LINK_LOST,
          [](bool ok, std::shared_ptr<GLOBAL::Params> params) {
            RoomPlayPhase::Instance().SeviceOutlineCallback(ok, std::move(params));
          },
          true, nullptr);
      return;
    case PlayStatus::WAIT_ROOM:
      if (!mCurrentRoom) return;
      if (mCurrentRoom->loadComplete()) {
        // The status changes before the routine starts. YK_WaitSync gives up when it finds another
        // status after a wait, and the change also keeps the next frame from starting a second
        // sync.
        mStatus = PlayStatus::SYNC_ROOM;
        StartRoutine(YK_WaitSync());
      } else {
        LoadingUpdate(mCurrentRoom->loadProgress());
      }
      return;
    default:
      return;
  }
}

void RoomPlayPhase::UpdateTable() {
  if (mCurrentRoom) mCurrentRoom->Update();
  ZR_ShoalManager::Instance().Update();
  ZR_FishManager::Instance().Update();
  ZR_BuffManager::Instance().Update();
  ZR_BulletManager::Instance().Update();
  BigTurntableManager::Instance().Update();
  DrillEffectManager::Instance().Update();
  ZR_BulletEffectManager::Instance().Update();
}

void RoomPlayPhase::DayCross() {
  if (IsPlaying() && mCurrentRoom) mCurrentRoom->DayCross();
}

// --- entering ---------------------------------------------------------------------------

void RoomPlayPhase::LoadingOpen(EGameRoom) {
  WaitingWndController::Instance().ShowWnd(LOADING_SECONDS, false, nullptr);
}

void RoomPlayPhase::LoadingClose() { WaitingWndController::Instance().HideWnd(); }

void RoomPlayPhase::QueryUserPos(int groundID) {
  // A new serial makes the answer to an earlier query stale. The callback captures the number by
  // value and compares it on arrival, so only the latest query goes on.
  const std::uint64_t serial = ++mEntrySerial;
  LoadingOpen(EGameRoom::None);
  mQueryUserPosGroundID = groundID;
  LoginWndController::Instance().QueryUserPos([serial](const GLOBAL::Params& params) {
    RoomPlayPhase& self = RoomPlayPhase::Instance();
    if (self.mEntrySerial == serial) self.QueryUserPosCallback(params);
  });
}

// The answer holds a success flag, then an error code. A missing or wrongly typed flag counts as
// failure.
void RoomPlayPhase::QueryUserPosCallback(const GLOBAL::Params& params) {
  const bool* ok = Element<bool>(params, 0);
  if (ok && *ok) {
    YK_DispatchPos(mQueryUserPosGroundID);
    return;
  }
  // The code is an unsigned 32-bit value; a plain int carrying it is read the same way.
  const std::uint32_t* code = Element<std::uint32_t>(params, 1);
  const int* intCode = Element<int>(params, 1);
  // The cast keeps the bit pattern, so an int of -1 becomes 4294967295. With no code at all the
  // value is 0 and the entry ends as a failed dispatch.
  const std::uint32_t error = code ? *code : intCode ? static_cast<std::uint32_t>(*intCode) : 0;
  if (error == NetErrorCode::REDIS_DYNAMIC_PASS_MISS) {
    GLOBAL::ShowKickOutTips();
    return;
  }
  YK_DispatchPosError(mQueryUserPosGroundID, EXIT_DISPATCH);
}

void RoomPlayPhase::YK_DispatchPos(int groundID) {
  // The count and the clock start here and not in ConnectLobby, because each retry goes through
  // ConnectLobby again and would otherwise start them afresh.
  mDispatchPosConnectCount = 0;
  mDispatchPosConnectStart = engine::Time::realtimeSinceStartup();
  ConnectLobby(groundID);
}

void RoomPlayPhase::ConnectLobby(int groundID) {
  const std::uint64_t serial = mEntrySerial;
  HallSocketManager::Instance().Connect(
      [serial](const GLOBAL::Params& params) {
        RoomPlayPhase& self = RoomPlayPhase::Instance();
        if (self.mEntrySerial == serial) self.YK_DispatchPos_ConnectCallback(params);
      },
      GLOBAL::Params{groundID});
}

void RoomPlayPhase::YK_DispatchPos_ConnectCallback(const GLOBAL::Params& params) {
  // The ground is looked for in the connect's own parameters; the queried ground is used when the
  // list does not carry it.
  const int* ground = Element<int>(params, 0);
  const int groundID = ground ? *ground : mQueryUserPosGroundID;
  if (HallSocketManager::Instance().Status() != HallStatus::None) {
    StartRoutine(YK_WaitDispatchPos(groundID));
    return;
  }
  // The attempts are for connects that fail at once; once they have together used up one
  // connect time-out, a further attempt would only keep the player waiting under the cover.
  const double spent = engine::Time::realtimeSinceStartup() - mDispatchPosConnectStart;
  // The count is raised inside the test, so the limit includes the first connect: a limit of 3
  // would allow the first one and two retries. The time test can end the attempts sooner.
  if (++mDispatchPosConnectCount >= LOBBY_CONNECT_ATTEMPTS || spent >= HallSocketManager::ConnectTimeout()) {
    YK_DispatchPosError(groundID, EXIT_DISPATCH);
    return;
  }
  ConnectLobby(groundID);
}

// Sends the request, then polls the hall manager for an answer, an error or a lost link, in that
// order. An answer that came in just before the link closed is therefore still used.
engine::Task RoomPlayPhase::YK_WaitDispatchPos(int groundID) {
  const std::uint64_t serial = mEntrySerial;
  if (!HallSocketManager::Instance().Request_CMD_DispatchPos(groundID)) {
    YK_DispatchPosError(groundID, EXIT_DISPATCH);
    co_return;
  }
  for (;;) {
    HallSocketManager& hall = HallSocketManager::Instance();
    if (hall.mCMD_DispatchPosResult) {
      // Copied before the hall link is closed, so the fields read below do not depend on what
      // closing does to the stored record.
      const CMD_DispatchPosResult result = *hall.mCMD_DispatchPosResult;
      hall.Close();
      // A chair off the table would seat the player nowhere the room can draw or address.
      if (result.wChairID >= CHAIR_COUNT) {
        YK_DispatchPosError(groundID, EXIT_DISPATCH);
        co_return;
      }
      mTableID = result.wTableID;
      mMyChairID = result.wChairID;
      mGroundID = result.iGroundID;
      mGroundCfg = ZR_GroundCfgManager::Instance().GetItem(mGroundID);
      mServerID = result.wServerID;
      mServerAddr = result.szServerAddr;
      mServerPort = result.wServerPort;
      // Passwords left from an earlier entry must not go out with the logon and sit-down of this
      // one.
      mTablePassword.clear();
      mRoomPassword.clear();
      if (GameEntry* main = GameEntry::Instance())
        if (ZR_IPPingTest* ping = main->GetGameObject().GetComponent<ZR_IPPingTest>())
          ping->mIP = mServerAddr;
      // Without a configuration row the ground type is unknown, and no room can be chosen from it.
      if (!mGroundCfg) {
        EndEntryWithoutRoom();
        co_return;
      }
      EnterGround(mGroundCfg->GroundType);
      co_return;
    }
    if (hall.mCMD_DispatchError) {
      YK_DispatchPosError(groundID, hall.mCMD_DispatchError->dwError);
      co_return;
    }
    if (hall.Status() == HallStatus::None) {
      YK_DispatchPosError(groundID, EXIT_DISPATCH);
      co_return;
    }
    co_await engine::WaitForSeconds{POLL_SECONDS};
    // Checked straight after each wait: by now another entry may own the table, chair and server
    // fields that this routine would write.
    if (mEntrySerial != serial) co_return;
  }
}

void RoomPlayPhase::YK_DispatchPosError(int, std::uint32_t code) {
  HallSocketManager::Instance().Close();
  // No room was joined, so there is no leave to wait for. With the flag already set, WaitForExit
  // skips its waiting loop and goes straight to the callback and the message.
  mRoomLeaveFinished = true;
  StartRoutine(WaitForExit(code));
}

// Match grounds are tested first and all share one kind. For the listed types the cast relies on
// the enumerators having the same numbers as the ground types. The list keeps other numbers from
// becoming an enumerator without a name, so a new type needs a case here and its kind one in
// RoomOf.
EGameRoom RoomPlayPhase::RoomKindOf(int groundType) {
  if (GLOBAL::IsMatchGround(groundType)) return EGameRoom::MatchGround;
  switch (groundType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 11:
    case 21:
      return static_cast<EGameRoom>(groundType);
    default:
      return EGameRoom::None;
  }
}

// Gives the shared instance for a kind, which the caller must not delete, or null for a kind
// without a case. EnterGround and SwitchRoom both test for null.
IBaseRoom* RoomPlayPhase::RoomOf(EGameRoom kind) {
  switch (kind) {
    case EGameRoom::ClassicsGround1:
      return &ClassicsGround1Room::Instance();
    case EGameRoom::ClassicsGround2:
      return &ClassicsGround2Room::Instance();
    case EGameRoom::ClassicsGround3:
      return &ClassicsGround3Room::Instance();
    case EGameRoom::ClassicsGround4:
      return &ClassicsGround4Room::Instance();
    case EGameRoom::ClassicsGround5:
      return &ClassicsGround5Room::Instance();
    case EGameRoom::ClassicsGround6:
      return &ClassicsGround6Room::Instance();
    case EGameRoom::ClassicsGround2_A:
      return &ClassicsGround2Room_A::Instance();
    case EGameRoom::PearlGround:
      return &PearlGroundRoom::Instance();
    case EGameRoom::MatchGround:
      return &MatchGroundRoom::Instance();
    case EGameRoom::MagicHuntGround:
      return &MagicHuntGroundRoom::Instance();
    default:
      return nullptr;
  }
}

void RoomPlayPhase::EnterGround(int groundType) {
  mTimeOutFlag = false;
  const EGameRoom kind = RoomKindOf(groundType);
  // Tested before LogonRoom, so an unsupported ground ends the entry before any room data is
  // cleared or a room connection is opened.
  if (kind == EGameRoom::None || !RoomOf(kind)) {
    EndEntryWithoutRoom();
    return;
  }
  LogonRoom(kind);
}

void RoomPlayPhase::EndEntryWithoutRoom() {
  WaitingWndController::Instance().HideWnd();
  mGroundID = 0;
  mGroundCfg = nullptr;
  if (mOutCallback) {
    // The copy keeps the function alive while it runs, even if the callback itself replaces or
    // clears mOutCallback, for example by starting another entry.
    GLOBAL::Callback callback = mOutCallback;
    callback(GLOBAL::Params{});
  }
}

void RoomPlayPhase::LogonRoom(EGameRoom kind) {
  // Everything left from the previous table goes before the new connection opens, so records of
  // the new table meet empty managers.
  PlayerDataManager::Instance().ClearRoomData();
  LoadingOpen(kind);
  ZR_FishManager::Instance().Clear();
  ZR_BuffManager::Instance().Clear();
  ZR_ShoalManager::Instance().Clear();
  ZR_BulletManager::Instance().Clear();
  RobotManager::Instance().Clear();
  YK_LogonAccounts(kind);
}

void RoomPlayPhase::YK_LogonAccounts(EGameRoom kind) {
  // Cleared before connecting: the record handlers set these flags, and one left true by an
  // earlier entry would end a later wait at once.
  mYK_SitSuccess = false;
  mYK_SyncSuccess = false;
  // Port 0 reaches no server: it is as good as no address.
  if (mServerAddr.empty() || mServerPort == 0) {
    YK_LogonAccountsError(EXIT_NO_ROOM_SERVER);
    return;
  }
  mLogonAccountsConnectCount = 0;
  mLogonAccountsLogonCount = 0;
  // This is the first of the counted attempts; the routine started below only watches it and makes
  // the retries.
  RoomSocketManager::Instance().Connect(mServerAddr, mServerPort);
  StartRoutine(YK_WaitLogonAccounts(kind));
}

// Takes the link from connecting through logon to sit-down and then switches to the room. Each
// stage waits for its own status or flag and also ends when the link falls to None; each has its
// own exit code.
engine::Task RoomPlayPhase::YK_WaitLogonAccounts(EGameRoom kind) {
  const std::uint64_t serial = mEntrySerial;
  for (;;) {
    // Statuses other than Connected and None mean that the attempt is still under way.
    while (RoomLink() != RoomStatus::Connected && RoomLink() != RoomStatus::None) {
      co_await engine::WaitForSeconds{POLL_SECONDS};
      if (mEntrySerial != serial) co_return;
    }
    if (RoomLink() == RoomStatus::Connected) break;
    // The connect made before this routine counts too. With a limit of 3, the third failure ends
    // the entry after three connects in all.
    if (++mLogonAccountsConnectCount >= ROOM_CONNECT_ATTEMPTS) {
      YK_LogonAccountsError(EXIT_NO_ROOM_SERVER);
      co_return;
    }
    RoomSocketManager::Instance().Connect(mServerAddr, mServerPort);
  }

  // A request that could not be sent will get no answer, so the entry ends here instead of waiting
  // for one.
  if (!RoomSocketManager::Instance().Request_CMD_GR_LogonUserID(mRoomPassword)) {
    YK_LogonAccountsError(EXIT_LOGON);
    co_return;
  }
  while (RoomLink() != RoomStatus::Logoned && RoomLink() != RoomStatus::None) {
    co_await engine::WaitForSeconds{POLL_SECONDS};
    if (mEntrySerial != serial) co_return;
  }
  if (RoomLink() == RoomStatus::None) {
    ++mLogonAccountsLogonCount;
    YK_LogonAccountsError(EXIT_LOGON);
    co_return;
  }

  // A user the server kept seated is not sent a sit-down.
  const PlayerDataManager::Head& own = PlayerDataManager::Instance().mMyTagUserInfoHead;
  // Without an own user record the player counts as not seated, and a sit-down is sent.
  const bool seated = own && own->cbUserStatus != US_NULL && own->cbUserStatus != US_FREE;
  if (!seated) {
    // Cleared again right before the request, because an own status record that arrived during
    // logon may already have set it through GR_UserStatus.
    mYK_SitSuccess = false;
    if (!RoomSocketManager::Instance().Request_CMD_GR_UserSitDown(mTableID, mMyChairID, mTablePassword)) {
      YK_LogonAccountsError(EXIT_SIT_DOWN);
      co_return;
    }
    while (!mYK_SitSuccess && RoomLink() != RoomStatus::None) {
      co_await engine::WaitForSeconds{POLL_SECONDS};
      if (mEntrySerial != serial) co_return;
    }
    if (RoomLink() == RoomStatus::None) {
      YK_LogonAccountsError(EXIT_SIT_DOWN);
      co_return;
    }
  }
  // Both paths meet here, the seat just granted and the seat kept by the server, so the room
  // starts loading from the same link status.
  RoomSocketManager::Instance().SetStatus(RoomStatus::Sitted);
  SwitchRoom(kind);
}

// The link is closed first; SwitchRoom with None then leaves a current room, if there is one, and
// forgets the ground. The leave is marked finished so that WaitForExit does not wait for a server
// answer.
void RoomPlayPhase::YK_LogonAccountsError(std::uint32_t code) {
  RoomSocketManager::Instance().Close();
  mRoomLeaveFinished = true;
  SwitchRoom(EGameRoom::None);
  StartRoutine(WaitForExit(code));
}

void RoomPlayPhase::SwitchRoom(EGameRoom kind) {
  BigTurntableManager::Instance().Clear();
  // Both flags belong to the previous room. Left set, they would make Update treat a lost link in
  // the new room as already dealt with.
  mExitRoomFlag = false;
  mTimeOutFlag = false;
  if (IBaseRoom* old = mCurrentRoom) {
    // Set before Leave, so Update does nothing for a room being torn down and a sync routine still
    // waiting for it ends at its next check.
    mStatus = PlayStatus::NONE_ROOM;
    old->Leave();
    mCurrentRoom = nullptr;
  }
  mNowRoomType = kind;
  IBaseRoom* room = kind == EGameRoom::None ? nullptr : RoomOf(kind);
  if (!room) {
    PlayerDataManager::Instance().ClearRoomData();
    mGroundID = 0;
    mGroundCfg = nullptr;
    return;
  }
  mCurrentRoom = room;
  room->InitRoomData();
  // The room knows its table, chair and ground before it starts loading.
  room->tableID(mTableID);
  room->myChairID(mMyChairID);
  if (mGroundCfg) room->groundCfg(*mGroundCfg);
  LoadingOpen(kind);
  room->PreLoadList();
  room->Load();
  // Set last, so Update begins to poll loadComplete only after the room has its data and Load has
  // been called.
  mStatus = PlayStatus::WAIT_ROOM;
}

// Runs while the status is SYNC_ROOM. It asks for the game scene, waits until S_GameScene has
// handled it, then waits for the path data before letting the room enter play.
engine::Task RoomPlayPhase::YK_WaitSync() {
  const std::uint64_t serial = mEntrySerial;
  // Ends quietly when something else took the phase out of syncing (a reset, a leave).
  auto superseded = [this, serial] { return mEntrySerial != serial || mStatus != PlayStatus::SYNC_ROOM; };
  // Cleared before the request, since S_GameScene sets it and a scene from an earlier sync must
  // not pass for this answer.
  mYK_SyncSuccess = false;
  if (!RoomSocketManager::Instance().Request_CMD_GF_GameOption(1)) {
    YK_LogonAccountsError(EXIT_SYNC);
    co_return;
  }
  while (!mYK_SyncSuccess && RoomLink() != RoomStatus::None) {
    co_await engine::WaitForSeconds{POLL_SECONDS};
    if (superseded()) co_return;
  }
  for (int waits = 0;; ++waits) {
    // The link lost while the paths load ends the entry as the scene wait does.
    if (RoomLink() == RoomStatus::None) {
      YK_LogonAccountsError(EXIT_SYNC);
      co_return;
    }
    if (ZR_PathManager::Instance().LoadPathDataSuccess()) break;
    // The data is tested before the limit, so it gets a last look after the final wait: a limit of
    // 3 means three waits and four looks.
    if (waits == PATH_DATA_WAITS) {
      YK_LogonAccountsError(EXIT_PATH_DATA);
      co_return;
    }
    co_await engine::WaitForSeconds{POLL_SECONDS};
    if (superseded()) co_return;
  }
  // No wait lies between here and the end, so Update does not see the link playing while the phase
  // is still syncing.
  RoomSocketManager::Instance().SetStatus(RoomStatus::Playing);
  GroundChatWndController::ClearChatList();  // each ground starts with an empty chat
  if (mCurrentRoom) mCurrentRoom->Enter();
  mStatus = PlayStatus::PLAY_ROOM;
  mTimeOutFlag = false;
}

// Shared end of a failed entry or a leave: waits until the leave is finished or the time-out has
// passed, then runs the follow-up and shows a message if the code has one.
engine::Task RoomPlayPhase::WaitForExit(std::uint32_t code) {
  const std::uint64_t serial = mEntrySerial;
  const double deadline = engine::Time::time() + mRoomLeaveTimeOut;
  while (!mRoomLeaveFinished && engine::Time::time() < deadline) {
    co_await engine::WaitForSeconds{POLL_SECONDS};
    if (mEntrySerial != serial) co_return;
  }
  // The leave is over: its follow-up may start the next entry or leave.
  EndLeave();
  if (mOutCallback) {
    GLOBAL::Callback callback = mOutCallback;
    callback(GLOBAL::Params{});
  }
  int text = 0;
  // The range test relies on the exit codes from EXIT_NO_ROOM_SERVER to EXIT_DISPATCH being
  // consecutive. A code outside it, such as another hall error passed on by YK_WaitDispatchPos,
  // runs the callback but shows no text.
  if (code >= EXIT_NO_ROOM_SERVER && code <= EXIT_DISPATCH)
    text = TEXT_ENTER_FAILED;
  else if (code == NetErrorCode::REDIS_DYNAMIC_PASS_MISS)
    text = TEXT_LOGGED_IN_ELSEWHERE;
  if (text != 0)
    SysMessageWndController::Instance().ShowNormalMsg1(text, GLOBAL::LoginOnOtherPlaceCallback, true,
                                                       nullptr);
}

// --- room server records ----------------------------------------------------------------

void RoomPlayPhase::GR_UserEnter(const tagUserInfoHead& cmd) {
  // Stored in any status, since user records matter during logon, before there is a room to
  // forward them to.
  PlayerDataManager::Instance().OnTagUserInfoHead(cmd);
  Forward(mCurrentRoom, IsPlaying(), &IBaseRoom::GR_UserEnter, cmd);
}

void RoomPlayPhase::GR_UserScore(const CMD_GR_UserScore& cmd) {
  Forward(mCurrentRoom, true, &IBaseRoom::GR_UserScore, cmd);
}

void RoomPlayPhase::KickOut() {
  StopOfflineLogon();
  // Set before the close, so Update takes the dead link as already handled and does not add the
  // link-lost message to the kick-out notice.
  mTimeOutFlag = true;
  RoomSocketManager::Instance().Close();
  GLOBAL::ShowKickOutTips();
}

// Own status records also drive the waits: sitting or playing ends the sit-down wait, and anything
// below US_SIT marks the exit as done. That comparison relies on the order of the status values.
void RoomPlayPhase::GR_UserStatus(const CMD_GR_UserStatus& cmd) {
  if (cmd.dwUserID == PlayerDataGLOBAL::UserID()) {
    const std::uint8_t status = cmd.UserStatus.cbUserStatus;
    if (status == US_PLAYING || status == US_SIT) mYK_SitSuccess = true;
    if (status < US_SIT) {
      mYK_ExitSuccess = true;
      mExitGroundSuccessFlag = true;
    }
    // The re-logon's own sit-down being answered is the seat coming back, not a loss of it.
    const bool offlineSit = mOfflineSitPending && (status == US_SIT || status == US_PLAYING);
    // The exception is used up by one record. After a re-logon the first US_SIT is accepted; a
    // second one during the game counts as losing the seat and leads to KickOut.
    if (offlineSit) mOfflineSitPending = false;
    if (InGame() && status != US_PLAYING && !offlineSit) {
      // During a leave the seat is given up on purpose.
      if (!mExitRoomFlag) KickOut();
      // The record stops here, so neither the player data nor the room takes over the status of
      // the lost seat.
      return;
    }
  }
  PlayerDataManager::Instance().OnUserStatus(cmd);
  Forward(mCurrentRoom, IsPlaying(), &IBaseRoom::GR_UserStatus, cmd);
}

void RoomPlayPhase::S_GameScene(const CMD_S_GameScene& cmd) {
  // After a re-logon the scene replays the server's live fish: those kept from before the
  // loss (some died meanwhile) go first.
  if (mOfflineLogon) {
    ZR_FishManager::Instance().Clear();
    ZR_BuffManager::Instance().Clear();
    ZR_ShoalManager::Instance().Clear();
  }
  Forward(mCurrentRoom, true, &IBaseRoom::S_GameScene, cmd);
  // Raised only after the room has handled the scene, so YK_WaitSync cannot go on to Enter with
  // the scene still outstanding.
  mYK_SyncSuccess = true;
}

void RoomPlayPhase::S_CommonLogic(const CMD_S_CommonLogic& cmd) {
  Forward(mCurrentRoom, true, &IBaseRoom::S_CommonLogic, cmd);
  GLOBAL::RefreshRedPoint();
}

// Records of the table's play: forwarded only while playing.
#define ROOM_PLAY_RELAY(Name, Type) \
  void RoomPlayPhase::Name(const Type& cmd) { Forward(mCurrentRoom, IsPlaying(), &IBaseRoom::Name, cmd); }
// Records of a current room in any status.
#define ROOM_RELAY(Name, Type) \
  void RoomPlayPhase::Name(const Type& cmd) { Forward(mCurrentRoom, true, &IBaseRoom::Name, cmd); }
// Records of the table that need the room's scene objects: dropped before the room has loaded
// (the game scene carries their state).
#define ROOM_GAME_RELAY(Name, Type) \
  void RoomPlayPhase::Name(const Type& cmd) { Forward(mCurrentRoom, InGame(), &IBaseRoom::Name, cmd); }

// Name serves both as the handler here and as the IBaseRoom member it calls, so the two must be
// spelt alike and take the same record type. Each of these records also passes the chair check in
// Forward.
ROOM_PLAY_RELAY(S_Fire, CMD_S_Fire)
ROOM_PLAY_RELAY(S_Catch, CMD_S_Catch)
ROOM_GAME_RELAY(S_Bomb, CMD_S_Bomb)
ROOM_PLAY_RELAY(S_CannonIndex, CMD_S_CannonIndex)
ROOM_GAME_RELAY(S_BulletID, CMD_S_BulletID)
ROOM_GAME_RELAY(S_UseSkill, CMD_S_UseSkill)
ROOM_GAME_RELAY(S_GetSpecialPlay, CMD_S_GetSpecialPlay)
ROOM_GAME_RELAY(S_LaserGun_Fire, CMD_S_LaserGun_Fire)
ROOM_GAME_RELAY(S_LaserGun_Catch, CMD_S_LaserGun_Catch)
ROOM_GAME_RELAY(S_DiceFish_Bet, CMD_S_DiceFish_Bet)
ROOM_GAME_RELAY(S_UseItemKillFish, CMD_S_UseItemKillFish)
ROOM_GAME_RELAY(S_Lottery, CMD_S_Lottery)
ROOM_GAME_RELAY(S_LotteryStart, CMD_S_LotteryStart)
ROOM_GAME_RELAY(S_OnGameRewardGet, CMD_S_OnGameRewardGet)
ROOM_RELAY(S_OnRoleLevelUp, CMD_S_RoleLevelUp)
ROOM_RELAY(S_OnUserDataSync, CMD_S_UserDataSync)
ROOM_GAME_RELAY(S_OnBossSummon, CMD_S_BossSummon)
ROOM_GAME_RELAY(S_OnMermaidPlayFinish, CMD_S_MermaidPlayFinish)
ROOM_GAME_RELAY(S_SeaRoverStart, CMD_S_SeaRoverStart)
ROOM_GAME_RELAY(S_SeaRoverKillFish, CMD_S_SeaRoverKillFish)
ROOM_GAME_RELAY(S_SeaRoverEnd, CMD_S_SeaRoverEnd)
ROOM_GAME_RELAY(S_MysteriousTurntableStart, CMD_S_MysteriousTurntableStart)
ROOM_GAME_RELAY(S_MysteriousTurntableEnd, CMD_S_MysteriousTurntableEnd)
ROOM_GAME_RELAY(S_MysteriousBoxStart, CMD_S_MysteriousBoxStart)
ROOM_GAME_RELAY(S_MysteriousBoxShake, CMD_S_MysteriousBoxShake)
ROOM_GAME_RELAY(S_MysteriousBoxEnd, CMD_S_MysteriousBoxEnd)
ROOM_GAME_RELAY(S_WarheadGuideKillFish, CMD_S_WarheadGuideKillFish)
ROOM_GAME_RELAY(S_OnFishSync, CMD_S_FishSync)
ROOM_GAME_RELAY(S_OnBulletSync, CMD_S_BulletSync)
ROOM_GAME_RELAY(S_OnPlayerSync, CMD_S_PlayerSync)
ROOM_GAME_RELAY(S_OnBuffSync, CMD_S_BuffSync)
ROOM_GAME_RELAY(S_FishBorn, CMD_S_FishBorn)
ROOM_GAME_RELAY(S_FishShoal, CMD_S_FishShoal)
ROOM_GAME_RELAY(S_DropItem, CMD_S_DropItem)
ROOM_GAME_RELAY(S_GroundScore, CMD_S_GetGroundScore)
ROOM_GAME_RELAY(S_GameStage, CMD_S_GameStage)
ROOM_GAME_RELAY(S_GroundJackpot, CMD_S_GroundJackpot)
ROOM_GAME_RELAY(S_CTRL_Super_Kill, CMD_S_CTRL_SuperKill)
ROOM_PLAY_RELAY(S_Match_Fire, CMD_S_Match_Fire)
ROOM_PLAY_RELAY(S_Match_Catch, CMD_S_Match_Catch)
ROOM_PLAY_RELAY(S_Match_Bomb, CMD_S_Match_Bomb)
ROOM_PLAY_RELAY(S_Match_UserDataSync, CMD_S_Match_UserDataSync)
ROOM_RELAY(S_Match_AllUserDataSync, CMD_S_Match_AllUserDataSync)

#undef ROOM_PLAY_RELAY
#undef ROOM_RELAY
#undef ROOM_GAME_RELAY

void RoomPlayPhase::S_CTRL_Begin() {
  // There is no record to hand to Forward, so the room and the status are tested here directly.
  if (mCurrentRoom && InGame()) mCurrentRoom->S_CTRL_Begin();
}

void RoomPlayPhase::S_CTRL_End() {
  if (mCurrentRoom && InGame()) mCurrentRoom->S_CTRL_End();
}

// The flag is set even when the record is not forwarded. It also makes Update keep the table
// running without a link-lost message if the server then closes the connection.
void RoomPlayPhase::S_Match_SessionOver(const CMD_S_Match_SessionOver& cmd) {
  // From here on a fall of the own status below playing is the session's end, not a kick-out.
  mExitRoomFlag = true;
  Forward(mCurrentRoom, IsPlaying(), &IBaseRoom::S_Match_SessionOver, cmd);
}

void RoomPlayPhase::S_Mutual_Use_Face(const CMD_S_Mutual_Use_Face& cmd) {
  // The own faces were shown when they were thrown.
  if (cmd.wUseChair == mMyChairID) return;
  GroundFaceEffectWndController::Instance().ShowEffect(cmd.wUseChair, cmd.wBeUsedChair, cmd.wFaceIndex);
}

// The chair is checked before the name lookup, which takes it as a seat number. Without a current
// room the line is still added, with an empty name.
void RoomPlayPhase::S_Mutual_Chat(const CMD_S_Mutual_Chat& cmd) {
  // The own lines were shown when they were sent.
  if (!ChairOnTable(cmd) || cmd.wChair == mMyChairID) return;
  const std::string nickName = mCurrentRoom ? mCurrentRoom->PlayerNickName(cmd.wChair) : std::string();
  GroundChatWndController::Instance().AddChatItemInfo(cmd.wChair, cmd.wSendType, cmd.sContent, nickName);
}

// --- requests of seats, bullets, windows and effects -------------------------------------

void RoomPlayPhase::C_Fire(const CMD_C_Fire& cmd, std::int64_t fireScore) {
  // No status test is made here: while a room is current the request reaches it, and without one
  // it is dropped without notice.
  if (mCurrentRoom) mCurrentRoom->C_Fire(cmd, fireScore);
}

void RoomPlayPhase::C_Match_Fire(const CMD_C_Match_Fire& cmd, std::int64_t fireScore) {
  if (mCurrentRoom) mCurrentRoom->C_Match_Fire(cmd, fireScore);
}

void RoomPlayPhase::C_Hit_Fish(ZR_Bullet& bullet, std::uint32_t fishID) {
  if (mCurrentRoom) mCurrentRoom->C_Hit_Fish(bullet, fishID);
}

// Without a room the answer is false, so the bullet counts as having hit nothing.
bool RoomPlayPhase::CheckBulletHitFish(ZR_Bullet& bullet) {
  return mCurrentRoom && mCurrentRoom->CheckBulletHitFish(bullet);
}

void RoomPlayPhase::C_BaseStyle(std::int32_t style) {
  if (mCurrentRoom && IsPlaying()) mCurrentRoom->C_BaseStyle(style);
}

void RoomPlayPhase::C_UseSkill(std::int32_t skillID) {
  if (mCurrentRoom) mCurrentRoom->C_UseSkill(skillID);
}

void RoomPlayPhase::C_LotteryEnd(const CMD_S_Lottery& cmd) {
  if (mCurrentRoom) mCurrentRoom->C_LotteryEnd(cmd);
}

void RoomPlayPhase::SetAutoFireFlag(bool value) {
  if (mCurrentRoom) mCurrentRoom->SetAutoFireFlag(value);
}

// 0 is also the answer when there is no room, so a caller cannot tell an empty purse from a
// missing table.
std::int64_t RoomPlayPhase::PlayerCoin(std::uint16_t chair) {
  return mCurrentRoom ? mCurrentRoom->PlayerCoin(chair) : 0;
}

std::int64_t RoomPlayPhase::PlayerDiamond(std::uint16_t chair) {
  return mCurrentRoom ? mCurrentRoom->PlayerDiamond(chair) : 0;
}

// Without a room this is a default-constructed vector, which the caller cannot tell apart from a
// real position of that value.
engine::Vector3 RoomPlayPhase::PlayerCannonPos(std::uint16_t chair) {
  return mCurrentRoom ? mCurrentRoom->PlayerCannonPos(chair) : engine::Vector3{};
}

engine::GameObject* RoomPlayPhase::PlayerCannonRoot(std::uint16_t chair) {
  return mCurrentRoom ? mCurrentRoom->PlayerCannonRoot(chair) : nullptr;
}

// The root and camera getters here give null when there is no room. Effects can outlast the table,
// so callers have to test the result before using it.
engine::GameObject* RoomPlayPhase::FishRoot() { return mCurrentRoom ? mCurrentRoom->fishRoot() : nullptr; }
engine::GameObject* RoomPlayPhase::BulletRoot() {
  return mCurrentRoom ? mCurrentRoom->bulletRoot() : nullptr;
}
engine::GameObject* RoomPlayPhase::SceneEffectRoot() {
  return mCurrentRoom ? mCurrentRoom->sceneEffectRoot() : nullptr;
}
engine::GameObject* RoomPlayPhase::SceneUIEffectRoot() {
  return mCurrentRoom ? mCurrentRoom->sceneUIEffectRoot() : nullptr;
}
engine::GameObject* RoomPlayPhase::CannonRoot() {
  return mCurrentRoom ? mCurrentRoom->cannonRoot() : nullptr;
}
engine::Camera* RoomPlayPhase::FishCamera() { return mCurrentRoom ? mCurrentRoom->fishCamera() : nullptr; }
engine::Camera* RoomPlayPhase::BulletCamera() {
  return mCurrentRoom ? mCurrentRoom->bulletCamera() : nullptr;
}
engine::Camera* RoomPlayPhase::CannonCamera() {
  return mCurrentRoom ? mCurrentRoom->cannonCamera() : nullptr;
}
engine::Camera* RoomPlayPhase::SceneUIEffectCamera() {
  return mCurrentRoom ? mCurrentRoom->sceneUIEffectCamera() : nullptr;
}
engine::Camera* RoomPlayPhase::SceneEffectCamera() {
  return mCurrentRoom ? mCurrentRoom->sceneEffectCamera() : nullptr;
}

void RoomPlayPhase::CannonLevelUpSuccess() {
  if (mCurrentRoom) mCurrentRoom->CannonLevelUpSuccess();
}

void RoomPlayPhase::CannonLevelChange(bool addOrSub) {
  if (mCurrentRoom) mCurrentRoom->CannonLevelChange(addOrSub);
}

void RoomPlayPhase::CancelUnLockCannonLevel() {
  if (mCurrentRoom) mCurrentRoom->CancelUnLockCannonLevel();
}

void RoomPlayPhase::CostRandFinished(std::int64_t costNum) {
  if (mCurrentRoom) mCurrentRoom->CostRandFinished(costNum);
}

void RoomPlayPhase::MermaidPlayFinished(const CMD_S_GetSpecialPlay& cmd) {
  if (mCurrentRoom) mCurrentRoom->MermaidPlayFinished(cmd);
}

void RoomPlayPhase::DiceFinished() {
  if (mCurrentRoom) mCurrentRoom->DiceFinished();
}

void RoomPlayPhase::RoughMergeSuccess() {
  if (mCurrentRoom) mCurrentRoom->RoughMergeSuccess();
}

void RoomPlayPhase::ShowTestLaserGun() {
  if (mCurrentRoom) mCurrentRoom->ShowTestLaserGun();
}

// Without a room the answer is true, unlike the other queries: whoever holds back during a special
// play then holds back here too.
bool RoomPlayPhase::IsSpecialPlaying(std::uint16_t chair) {
  return mCurrentRoom ? mCurrentRoom->IsSpecialPlaying(chair) : true;
}

// Outside a room the figure comes from the player's own item data, so callers get a usable amount
// either way.
std::int64_t RoomPlayPhase::MyCost() {
  return mCurrentRoom ? mCurrentRoom->MyCost() : PlayerDataGLOBAL::ItemBindNum(EItemType::Cost);
}

// An amount that arrives outside play is dropped and not kept for the next table; the diamond and
// cost versions below do the same.
void RoomPlayPhase::AddCacheGold(std::int64_t amount) {
  if (mCurrentRoom && IsPlaying()) mCurrentRoom->AddCacheGold(amount);
}

void RoomPlayPhase::AddCacheDiamond(std::int64_t amount) {
  if (mCurrentRoom && IsPlaying()) mCurrentRoom->AddCacheDiamond(amount);
}

void RoomPlayPhase::AddCacheCost(std::int64_t amount) {
  if (mCurrentRoom && IsPlaying()) mCurrentRoom->AddCacheCost(amount);
}

// False covers a missing room and a table not in play as well as a refusal by the room itself.
bool RoomPlayPhase::RobotFire(std::uint16_t chair, float angle) {
  return mCurrentRoom && IsPlaying() && mCurrentRoom->RobotFire(chair, angle);
}

void RoomPlayPhase::RobotChangeCannonIndex(std::uint16_t chair) {
  if (mCurrentRoom && IsPlaying()) mCurrentRoom->RobotChangeCannonIndex(chair);
}
