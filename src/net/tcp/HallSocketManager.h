#pragma once
// The short-lived connection to the lobby dispatcher (main 300): where the player still sits,
// ending a stale seat, and which room server, table and chair to use for a ground. The outcome
// of a connect goes to one callback; the latest answer of each kind is kept in a public field
// that the callers poll. A connect that gets no link event within its time-out counts as a
// failed link (None, and the callback runs once). A dispatch request that gets no answer
// (300/150 or 300/152) within its time-out closes the connection, so a caller polling for it
// reads None; the other waits are bounded by the callers' polls.

#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_DispatchPos.h"
#include "net/tcp/Common.h"
#include "net/tcp/SocketWaitClock.h"

class HallSocketManager : public ManagerBase<HallSocketManager> {
 public:
  enum class EStatus { None = 0, Connecting = 1, Connected = 2 };

  void Initialize() override;
  void Clear() override { Close(); }
  // Completes a connect that got no socket (the service was down) or no link event in time as
  // a failed link, so its callback still comes, as for any other failure; closes the
  // connection when the dispatch answer is overdue.
  void Update() override;

  // How long a connect waits for its link event, in real seconds. A value not above 0 (or not
  // a number) restores the default.
  static constexpr double DEFAULT_CONNECT_TIMEOUT = 15.0;
  static double ConnectTimeout();
  static void SetConnectTimeout(double seconds);

  // How long a dispatch request waits for its answer, in real seconds. A value not above 0
  // (or not a number) restores the default.
  static constexpr double DEFAULT_DISPATCH_TIMEOUT = 15.0;
  static double DispatchTimeout();
  static void SetDispatchTimeout(double seconds);

  // What the hall connection needs of the player data: the lobby's address from the login
  // answer and the player's id and dynamic pass. Filled when the program loads and kept
  // across resets; unset, the address is empty and the id 0.
  struct Hooks {
    std::function<std::string()> LobbyIP;
    std::function<std::uint16_t()> LobbyPort;
    std::function<std::uint32_t()> UserID;
    std::function<std::string()> DynamicPass;
  };
  static Hooks& GetHooks();

  EStatus Status() const { return mEStatus; }
  std::uint16_t SocketID() const { return mSocketID; }

  // Gives up the connection, the pending connect callback and the connect and dispatch
  // clocks; the answer fields stay.
  void Close();
  // Connects anew to the lobby endpoint of the login. The callback is called once with the
  // stored list when the connect has an outcome; it reads Status (Connected or None).
  void Connect(GLOBAL::Callback callback, GLOBAL::Params params);

  bool Request_CMD_QueryUserPos();
  // Starts the dispatch clock when the request was sent.
  bool Request_CMD_DispatchPos(std::int32_t groundID);
  bool Request_CMD_KickOutRoom();

  // The latest answers; null when none arrived since the request that forgets them.
  std::optional<CMD_DispatchError> mCMD_DispatchError;
  std::optional<CMD_QueryUserPosResult> mCMD_QueryUserPosResult;
  std::optional<CMD_DispatchPosResult> mCMD_DispatchPosResult;

 private:
  bool LinkCallback(std::uint16_t wSocketID, std::int32_t nErrorCode);
  bool ShutCallback(std::uint16_t wSocketID, std::uint8_t cbShutReason);
  bool ReadCallback(std::uint16_t wSocketID, std::uint16_t wMainCmdID, std::uint16_t wSubCmdID,
                    const Narvo::Net::TCP::ByteArray* pData);
  bool IsHeld(std::uint16_t socketID) const {
    return socketID != Narvo::Net::TCP::Common::INVALID_SOCKET_ID && socketID == mSocketID;
  }
  // Ends the current connect as failed: None, connection released, then the callback.
  void FailConnect();
  template <class T>
  bool Send(const T& cmd);

  EStatus mEStatus = EStatus::None;
  std::uint16_t mSocketID = Narvo::Net::TCP::Common::INVALID_SOCKET_ID;
  GLOBAL::Callback mConnectCallback;
  GLOBAL::Params mConnectCallbackParams;
  SocketWaitClock mConnectClock;
  SocketWaitClock mDispatchClock;
};
