/*
 * Drives the lobby dispatcher connection as a small state machine: Connect moves None to
 * Connecting, and the link event moves that to Connected or back to None. NetworkManager calls in
 * from two sides, with socket events through the three private callbacks and once a frame through
 * Update, which checks the two time-outs. A connect reports through its callback, while dispatcher
 * answers are parsed into the public fields for callers to poll. Close is the common way back to
 * None, and it drops a pending callback without running it, so FailConnect takes the callback out
 * first.
 */
#include "net/tcp/HallSocketManager.h"

#include <cmath>
#include <span>
#include <utility>

#include "engine/Registry.h"
#include "net/tcp/NetworkManager.h"

using Narvo::Net::TCP::Common;

namespace {

// A hook's answer, or fallback when it is unset.
template <class T>
T Ask(const std::function<T()>& hook, T fallback) {
  // The hook runs at each call, so a request carries the values that hold when it is built.
  return hook ? hook() : fallback;
}
double gDispatchTimeout = HallSocketManager::DEFAULT_DISPATCH_TIMEOUT;
double gConnectTimeout = HallSocketManager::DEFAULT_CONNECT_TIMEOUT;

// The comma expression runs the registration while the program loads and yields true; the constant
// exists only to carry that call. One registry entry restores both time-outs.
[[maybe_unused]] const bool kDispatchTimeoutReset =
    (engine::Registry::AddReset("HallSocketManager.DispatchTimeout",
                                [] {
                                  gDispatchTimeout = HallSocketManager::DEFAULT_DISPATCH_TIMEOUT;
                                  gConnectTimeout = HallSocketManager::DEFAULT_CONNECT_TIMEOUT;
                                }),
     true);
}  // namespace

double HallSocketManager::DispatchTimeout() { return gDispatchTimeout; }

void HallSocketManager::SetDispatchTimeout(double seconds) {
  // Infinity is turned away along with NaN, 0 and negative values: 2.5 is stored, while 0, -3 or
  // infinity give 15.0.
  gDispatchTimeout = std::isfinite(seconds) && seconds > 0 ? seconds : DEFAULT_DISPATCH_TIMEOUT;
}

double HallSocketManager::ConnectTimeout() { return gConnectTimeout; }

void HallSocketManager::SetConnectTimeout(double seconds) {
  gConnectTimeout = std::isfinite(seconds) && seconds > 0 ? seconds : DEFAULT_CONNECT_TIMEOUT;
}

void HallSocketManager::Initialize() {
  // Only the fields are reset; no socket is closed here, so a held connection has to go through
  // Close before this runs.
  mEStatus = EStatus::None;
  mSocketID = Common::INVALID_SOCKET_ID;
}

void HallSocketManager::Update() {
  // Connect returned without a socket, so no link event can end the wait. Failing here rather than
  // inside Connect means that the callback runs from a later Update and not while the caller is
  // still in Connect.
  if (mEStatus == EStatus::Connecting && mSocketID == Common::INVALID_SOCKET_ID) FailConnect();
  if (mConnectClock.Expired() && mEStatus == EStatus::Connecting) {
    GLOBAL::LogWarning("HallSocketManager: no link event in time");
    FailConnect();
  }
  // Request_CMD_DispatchPos starts this clock, and an answer or Close stops it. No callback
  // belongs to it: the requester learns of the time-out by reading None from Status.
  if (mDispatchClock.Expired()) {
    GLOBAL::LogWarning("HallSocketManager: no dispatch answer in time");
    Close();
  }
}

void HallSocketManager::Close() {
  mEStatus = EStatus::None;
  mConnectClock.Stop();
  mDispatchClock.Stop();
  if (mSocketID != Common::INVALID_SOCKET_ID) {
    // The id is forgotten before the socket is closed, because NetworkManager keeps the shut
    // handler: the shut event that follows then fails IsHeld and cannot disturb a newer
    // connection.
    const std::uint16_t old = mSocketID;
    mSocketID = Common::INVALID_SOCKET_ID;
    NetworkManager::Instance().Close(old);
  }
  mConnectCallback = nullptr;
  mConnectCallbackParams.clear();
}

HallSocketManager::Hooks& HallSocketManager::GetHooks() {
  // Built on first use, so other source files can fill the hooks during program load whatever the
  // order of their static initialisation.
  static Hooks hooks;
  return hooks;
}

void HallSocketManager::Connect(GLOBAL::Callback callback, GLOBAL::Params params) {
  // An earlier connect that is still pending is abandoned here, and its callback is dropped
  // without being run.
  Close();
  mConnectCallback = std::move(callback);
  mConnectCallbackParams = std::move(params);
  mEStatus = EStatus::Connecting;
  mConnectClock.Start(gConnectTimeout);
  // With the service down this yields the invalid id while the status stays Connecting; that pair
  // is what Update looks for to fail the connect.
  mSocketID = NetworkManager::Instance().Connect(
      Ask(GetHooks().LobbyIP, std::string()), Ask(GetHooks().LobbyPort, std::uint16_t{0}),
      [this](std::uint16_t id, std::int32_t error) { return LinkCallback(id, error); },
      [this](std::uint16_t id, std::uint8_t reason) { return ShutCallback(id, reason); },
      [this](std::uint16_t id, std::uint16_t mainID, std::uint16_t subID,
             const Narvo::Net::TCP::ByteArray* data) { return ReadCallback(id, mainID, subID, data); });
}

// The callback is taken out before it runs: it may connect again, and that new connect must
// neither be closed nor lose its own callback.
void HallSocketManager::FailConnect() {
  GLOBAL::Callback callback = std::move(mConnectCallback);
  GLOBAL::Params params = std::move(mConnectCallbackParams);
  Close();
  if (callback) callback(params);
}

bool HallSocketManager::LinkCallback(std::uint16_t wSocketID, std::int32_t nErrorCode) {
  GLOBAL::Log("private bool LinkCallback(ushort wSocketID, int nErrorCode)");
  // Events of a socket that was given up or replaced are refused here, so they cannot change the
  // status of the current one.
  if (!IsHeld(wSocketID)) return false;
  if (nErrorCode != Common::CONNECT_SUCCESS) {
    FailConnect();
    return true;
  }
  // The status changes before the callback runs, since the callback reads it and may send a
  // request at once.
  mEStatus = EStatus::Connected;
  mConnectClock.Stop();
  GLOBAL::Callback callback = std::move(mConnectCallback);
  GLOBAL::Params params = std::move(mConnectCallbackParams);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly. This comes
  // before the call, as the callback may connect again and store a new one.
  mConnectCallback = nullptr;
  mConnectCallbackParams.clear();
  if (callback) callback(params);
  return true;
}

bool HallSocketManager::ShutCallback(std::uint16_t wSocketID, std::uint8_t) {
  if (!IsHeld(wSocketID)) return false;
  // A shut before the link event counts as a failed connect and runs the callback. After Connected
  // the callback has already been used, so closing is enough.
  if (mEStatus == EStatus::Connecting) {
    FailConnect();
    return true;
  }
  Close();
  return true;
}

bool HallSocketManager::ReadCallback(std::uint16_t wSocketID, std::uint16_t wMainCmdID,
                                     std::uint16_t wSubCmdID, const Narvo::Net::TCP::ByteArray* pData) {
  if (!IsHeld(wSocketID)) return false;
  if (wMainCmdID != NetHallCmdMapping::MDM_AUTO_DISPATCH) return false;
  const std::span<const std::uint8_t> bytes =
      pData ? std::span<const std::uint8_t>(*pData) : std::span<const std::uint8_t>();
  switch (wSubCmdID) {
    case NetHallCmdMapping::SUB_DISPATCH_ERROR: {
      CMD_DispatchError cmd;
      // Parsing goes into a local record, so a malformed payload leaves the previous answer in
      // place and the dispatch clock running.
      if (!cmd.Bytes2Value(bytes, 0)) return false;
      mCMD_DispatchError = std::move(cmd);
      mDispatchClock.Stop();
      return true;
    }
    case NetHallCmdMapping::SUB_QUERY_USER_POS_RESULT: {
      CMD_QueryUserPosResult cmd;
      if (!cmd.Bytes2Value(bytes, 0)) return false;
      mCMD_QueryUserPosResult = std::move(cmd);
      // The dispatch clock is left alone, because a position query does not start it.
      return true;
    }
    case NetHallCmdMapping::SUB_DISPATCH_POS_RESULT: {
      CMD_DispatchPosResult cmd;
      if (!cmd.Bytes2Value(bytes, 0)) return false;
      mCMD_DispatchPosResult = std::move(cmd);
      mDispatchClock.Stop();
      return true;
    }
    default:
      return false;
  }
}

template <class T>
bool HallSocketManager::Send(const T& cmd) {
  // The main and sub ids come from the record type itself; a record that cannot be encoded is not
  // sent and gives false.
  auto bytes = cmd.ToBytes();
  if (!bytes) return false;
  return NetworkManager::Instance().Send(mSocketID, T::MAIN_ID, T::SUB_ID, *bytes);
}

bool HallSocketManager::Request_CMD_QueryUserPos() {
  // Old answers are dropped before sending, even if the send then fails, so a value a poller finds
  // arrived after this request. The error field is shared with the dispatch request.
  mCMD_DispatchError.reset();
  mCMD_QueryUserPosResult.reset();
  CMD_QueryUserPos cmd;
  cmd.dwUserID = Ask(GetHooks().UserID, std::uint32_t{0});
  cmd.szDynamicPass = Ask(GetHooks().DynamicPass, std::string());
  return Send(cmd);
}

bool HallSocketManager::Request_CMD_DispatchPos(std::int32_t groundID) {
  mCMD_DispatchError.reset();
  mCMD_DispatchPosResult.reset();
  CMD_DispatchPos cmd;
  cmd.dwUserID = Ask(GetHooks().UserID, std::uint32_t{0});
  cmd.szDynamicPass = Ask(GetHooks().DynamicPass, std::string());
  cmd.iGroundID = groundID;
  // A failed send starts no clock: the false result already tells the caller that no answer will
  // come.
  if (!Send(cmd)) return false;
  mDispatchClock.Start(gDispatchTimeout);
  return true;
}

bool HallSocketManager::Request_CMD_KickOutRoom() {
  CMD_KickOutRoom cmd;
  cmd.dwUserID = Ask(GetHooks().UserID, std::uint32_t{0});
  cmd.szDynamicPass = Ask(GetHooks().DynamicPass, std::string());
  // No clock or answer field goes with this request; the result only tells whether the record was
  // accepted for sending.
  return Send(cmd);
}
