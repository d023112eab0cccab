// The room phase's ways out of a ground: the player's leave, the match leave, the server's
// time-out, the answer to the lost-link question, and the re-logon that restores the table
// after the application was away.

#include <any>
#include <utility>

#include "foundation/GameEntry.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/Engine.h"
#include "fx/BigTurntableManager.h"
#include "lobby/BackgroundWndController.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_PathManager.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"

using RoomStatus = RoomSocketManager::EStatus;

namespace {

RoomStatus Link() { return RoomSocketManager::Instance().Status(); }

void Run(engine::Task task) {
  GameEntry* main = GameEntry::Instance();
  if (!main || main->StartInnerTask(std::move(task)) == 0)
    GLOBAL::LogError("RoomPlayPhase: no entry object runs the room routines");
}

// Raised by each match leave: an earlier one's wait sees it changed and ends without acting.
std::uint64_t gExitGroundSerial = 0;

void CallExitGround() {
  if (GLOBAL::Callback callback = RoomPlayPhase::mExitGroundCallback) callback(GLOBAL::Params{});
}

}  // namespace

// --- the player's leave -------------------------------------------------------------------

void RoomPlayPhase::ExitRoom() {
  if (!mCurrentRoom || mLeaveUnderWay) return;
  mLeaveUnderWay = true;
  // A re-logon under way gives way to the leave: its routines end here, so that its failure
  // on the socket the leave closes cannot run the follow-up a second time.
  if (mOfflineLogon) StopOfflineLogon();
  WaitingWndController::Instance().ShowWnd(EXIT_WAITING_SECONDS, true, nullptr);
  mExitRoomFlag = true;
  mYK_ExitSuccess = false;
  // Refused below Sitted; the wait below then ends at once on the closed socket or by count.
  RoomSocketManager::Instance().Request_CMD_GR_UserStandUp(mTableID, mMyChairID, 1);
  Run(YK_WaitExit());
}

engine::Task RoomPlayPhase::YK_WaitExit() {
  const std::uint64_t serial = mEntrySerial;
  for (int waits = 0; !mYK_ExitSuccess && Link() != RoomStatus::None && waits < EXIT_ROOM_WAITS; ++waits) {
    co_await engine::WaitForSeconds{POLL_SECONDS};
    if (mEntrySerial != serial) co_return;
  }
  RoomSocketManager::Instance().Close();
  OutCallback(false, nullptr);
}

void RoomPlayPhase::OutCallback(bool, std::shared_ptr<GLOBAL::Params>) {
  // A second answer (another time-out box, a leave asked for meanwhile) would run the
  // follow-up twice.
  if (mLeaveSequenceStarted) return;
  mLeaveUnderWay = true;
  mLeaveSequenceStarted = true;
  BigTurntableManager::Instance().Clear();
  GroundBaseWndController::Instance().HideWnd();
  GroundBaseFunctionWndController::Instance().HideWnd();
  BackgroundWndController::Instance().ShowWnd(2);
  WaitingWndController::Instance().ShowWnd(EXIT_WAITING_SECONDS, true, nullptr);
  mOutSyncDataErrorCount = 0;
  StartOutSync();
}

void RoomPlayPhase::RequestPlayerDataSync(GLOBAL::Callback callback) {
  PlayerDataGLOBAL::SyncPlayerData(std::move(callback));
}

void RoomPlayPhase::StartOutSync() {
  const std::uint64_t serial = mEntrySerial;
  RequestPlayerDataSync([serial](const GLOBAL::Params& list) {
    RoomPlayPhase& self = RoomPlayPhase::Instance();
    if (self.mEntrySerial == serial) self.SyncPlayerDataCallback(list);
  });
}

void RoomPlayPhase::SyncPlayerDataCallback(const GLOBAL::Params& list) {
  const bool* ok = list.empty() ? nullptr : std::any_cast<bool>(&list[0]);
  if (ok && *ok) {
    OutSyncDataSuccess();
    return;
  }
  if (++mOutSyncDataErrorCount >= OUT_SYNC_ATTEMPTS) {
    OutSyncDataError();
    return;
  }
  Run(YK_WaitOutSyncRetry());
}

engine::Task RoomPlayPhase::YK_WaitOutSyncRetry() {
  const std::uint64_t serial = mEntrySerial;
  co_await engine::WaitForSeconds{OUT_SYNC_RETRY_SECONDS};
  if (mEntrySerial != serial) co_return;
  StartOutSync();
}

void RoomPlayPhase::OutSyncDataSuccess() {
  mRoomLeaveFinished = true;
  SwitchRoom(EGameRoom::None);
  Run(WaitForExit(EXIT_LEAVE));
}

void RoomPlayPhase::OutSyncDataError() {
  mRoomLeaveFinished = true;
  SwitchRoom(EGameRoom::None);
  Run(WaitForExit(EXIT_SYNC_PLAYER_DATA));
}

// --- the match leave ----------------------------------------------------------------------

void RoomPlayPhase::ExitGround(GLOBAL::Callback callback) {
  mExitGroundCallback = std::move(callback);
  const std::uint64_t serial = ++gExitGroundSerial;
  RoomSocketManager& link = RoomSocketManager::Instance();
  if (link.Status() != RoomStatus::Playing) {
    link.Close();
    CallExitGround();
    return;
  }
  mExitGroundSuccessFlag = false;
  const RoomPlayPhase& phase = RoomPlayPhase::Instance();
  link.Request_CMD_GR_UserStandUp(phase.mTableID, phase.mMyChairID, 1);
  Run(YK_WaitExitGround(serial));
}

engine::Task RoomPlayPhase::YK_WaitExitGround(std::uint64_t serial) {
  for (int waits = 0; !mExitGroundSuccessFlag && Link() != RoomStatus::None && waits < EXIT_GROUND_WAITS;
       ++waits) {
    co_await engine::WaitForSeconds{POLL_SECONDS};
    if (gExitGroundSerial != serial) co_return;
  }
  RoomSocketManager::Instance().Close();
  CallExitGround();
}

// --- time-out and the lost link -------------------------------------------------------------

void RoomPlayPhase::S_TimeOut() {
  if (mLeaveUnderWay) return;
  // The box's answer is the leave; a re-logon under way ends here (see ExitRoom).
  if (mOfflineLogon) StopOfflineLogon();
  mTimeOutFlag = true;
  RoomSocketManager::Instance().Close();
  SysMessageWndController::Instance().ShowNormalMsg1(
      TEXT_ROOM_TIME_OUT,
      [](bool ok, std::shared_ptr<GLOBAL::Params> params) {
        RoomPlayPhase::Instance().OutCallback(ok, std::move(params));
      },
      true, nullptr);
}

void RoomPlayPhase::SeviceOutlineCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params) {
  if (OK)
    YK_LogonAccountsForOffline();
  else
    OutCallback(false, std::move(Params));
}

void RoomPlayPhase::BackToFont() {
  // A loss already being handled, or a leave under way, keeps its own course.
  if (mTimeOutFlag || mLeaveUnderWay) return;
  mTimeOutFlag = true;
  RoomSocketManager::Instance().Close();
  ZR_BulletManager::Instance().DestroyAllBullet();
  YK_LogonAccountsForOffline();
}

// --- the re-logon ---------------------------------------------------------------------------

void RoomPlayPhase::YK_LogonAccountsForOffline(EGameRoom) {
  ++mEntrySerial;
  mLogonAccountsForOfflineConnectCount = 0;
  mLogonAccountsForOfflineLogonCount = 0;
  mYK_SitSuccess = false;
  mYK_SyncSuccess = false;
  mOfflineLogon = true;
  mOfflineSitPending = false;
  // Port 0 reaches no server: it is as good as no address.
  if (mServerAddr.empty() || mServerPort == 0) {
    YK_LogonAccountsErrorForOffline(EXIT_NO_ROOM_SERVER);
    return;
  }
  // The heads come again with the logon; the scene stays until the new one arrives.
  PlayerDataManager& data = PlayerDataManager::Instance();
  data.mRoomTagUserInfoHeads.clear();
  data.mMyTagUserInfoHead.reset();
  data.mOtherTagUserInfoHeads.clear();
  ConnectForOffline();
}

void RoomPlayPhase::ConnectForOffline() {
  RoomSocketManager& link = RoomSocketManager::Instance();
  link.Close();
  link.Connect(mServerAddr, mServerPort);
  Run(YK_WaitLogonAccountsForOffline());
}

engine::Task RoomPlayPhase::YK_WaitLogonAccountsForOffline() {
  const std::uint64_t serial = mEntrySerial;
  while (Link() != RoomStatus::Connected && Link() != RoomStatus::None) {
    co_await engine::WaitForSeconds{POLL_SECONDS};
    if (mEntrySerial != serial) co_return;
  }
  if (Link() == RoomStatus::None) {
    if (++mLogonAccountsForOfflineConnectCount < ROOM_CONNECT_ATTEMPTS)
      ConnectForOffline();
    else
      YK_LogonAccountsErrorForOffline(EXIT_NO_ROOM_SERVER);
    co_return;
  }

  if (!RoomSocketManager::Instance().Request_CMD_GR_LogonUserID(mRoomPassword)) {
    YK_LogonAccountsErrorForOffline(EXIT_LOGON);
    co_return;
  }
  while (Link() != RoomStatus::Logoned && Link() != RoomStatus::None) {
    co_await engine::WaitForSeconds{POLL_SECONDS};
    if (mEntrySerial != serial) co_return;
  }
  if (Link() == RoomStatus::None) {
    ++mLogonAccountsForOfflineLogonCount;
    YK_LogonAccountsErrorForOffline(EXIT_LOGON);
    co_return;
  }

  // A seat the server kept is not sat again; one freed meanwhile is taken back as the entry
  // takes it.
  const PlayerDataManager::Head& own = PlayerDataManager::Instance().mMyTagUserInfoHead;
  const bool seated = own && own->cbUserStatus >= US_SIT;
  if (!seated) {
    mYK_SitSuccess = false;
    mOfflineSitPending = true;
    if (!RoomSocketManager::Instance().Request_CMD_GR_UserSitDown(mTableID, mMyChairID, mTablePassword)) {
      YK_LogonAccountsErrorForOffline(EXIT_SIT_DOWN);
      co_return;
    }
    while (!mYK_SitSuccess && Link() != RoomStatus::None) {
      co_await engine::WaitForSeconds{POLL_SECONDS};
      if (mEntrySerial != serial) co_return;
    }
    mOfflineSitPending = false;
    if (Link() == RoomStatus::None) {
      YK_LogonAccountsErrorForOffline(EXIT_SIT_DOWN);
      co_return;
    }
  }
  RoomSocketManager::Instance().SetStatus(RoomStatus::Sitted);
  mStatus = PlayStatus::SYNC_ROOM;
  Run(YK_WaitSyncForOffline());
}

engine::Task RoomPlayPhase::YK_WaitSyncForOffline() {
  const std::uint64_t serial = mEntrySerial;
  auto superseded = [this, serial] { return mEntrySerial != serial || mStatus != PlayStatus::SYNC_ROOM; };
  mYK_SyncSuccess = false;
  if (!RoomSocketManager::Instance().Request_CMD_GF_GameOption(1)) {
    YK_LogonAccountsErrorForOffline(EXIT_SYNC);
    co_return;
  }
  while (!mYK_SyncSuccess && Link() != RoomStatus::None) {
    co_await engine::WaitForSeconds{POLL_SECONDS};
    if (superseded()) co_return;
  }
  for (int waits = 0;; ++waits) {
    if (Link() == RoomStatus::None) {
      YK_LogonAccountsErrorForOffline(EXIT_SYNC);
      co_return;
    }
    if (ZR_PathManager::Instance().LoadPathDataSuccess()) break;
    if (waits == PATH_DATA_WAITS) {
      YK_LogonAccountsErrorForOffline(EXIT_PATH_DATA);
      co_return;
    }
    co_await engine::WaitForSeconds{POLL_SECONDS};
    if (superseded()) co_return;
  }
  RoomSocketManager::Instance().SetStatus(RoomStatus::Playing);
  mOfflineLogon = false;
  if (mCurrentRoom) mCurrentRoom->Enter();
  mStatus = PlayStatus::PLAY_ROOM;
  mTimeOutFlag = false;
}

void RoomPlayPhase::YK_LogonAccountsErrorForOffline(std::uint32_t code) {
  RoomSocketManager::Instance().Close();
  mOfflineLogon = false;
  mOfflineSitPending = false;
  mRoomLeaveFinished = true;
  SwitchRoom(EGameRoom::None);
  Run(WaitForExit(code));
}
