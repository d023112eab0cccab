#pragma once
// The web API's side of the exchange: reads the client's request envelope with the
// client's own field list and answers with a reply envelope written from the client's own
// reply records. Accounts live in memory. The SMS code, register, login and password
// actions (1 to 5) are open; every other action needs the "Auth" header to carry the
// account's current token, else HTTP 401. Actions without rules of their own succeed with
// no reply record. PlayerDataSync (19) answers the caller's account as it stands.
//
// Thread-safe: the HTTP server calls Handle on its I/O thread while tests read the log and
// change accounts from theirs.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/web/EActionID.h"
#include "net/web/IWebRequestBase.h"
#include "net/web/WebAccountActions.h"
#include "player/PlayerData.h"
#include "testserver/HttpServer.h"

namespace testserver {

// A request envelope as the client writes it, with its Data kept as JSON.
struct WebRequestEnvelope : WebRecord<WebRequestEnvelope> {
  EActionID ActionId = static_cast<EActionID>(0);
  std::string Lang;
  std::string ClientVersion;
  std::string MachineID;
  std::int32_t Channel = 0;
  WebJson Data;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    IWebRequestBase::Fields(a, r);
    a.Field("Data", r.Data);
  }
};

class WebApi {
 public:
  struct Settings {
    // The code every SMS "sends"; a check with any other code fails.
    std::string smsCode = "123456";
    // Where the login reply sends the client's hall connection.
    std::string lobbyIP = "127.0.0.1";
    std::uint16_t lobbyPort = 0;
  };

  struct Account {
    std::string account;  // the device id of a visitor, the phone number otherwise
    std::string password;
    ELoginPlatform platform = ELoginPlatform::visitor;
    std::string token;  // the current login token; empty: logged out
    std::string dynamicPass;
    PlayerData player;
  };

  // One request as the log keeps it.
  struct Logged {
    std::int32_t actionId = 0;
    WebJson data;
    int status = 0;  // HTTP status of the answer
    std::uint32_t errorCode = 0;
  };

  // What an answer was, for the server's log.
  struct Outcome {
    bool envelope = false;  // the body was a request envelope
    std::int32_t actionId = 0;
    std::uint32_t errorCode = 0;
  };

  WebApi();
  explicit WebApi(Settings settings);

  void SetLobbyPort(std::uint16_t port);

  // Answers one POST of the API path; serverTimeMs is the server clock sent back.
  HttpResponse Handle(const HttpRequest& request, std::int64_t serverTimeMs, Outcome* outcome = nullptr);

  // --- for tests ---
  // The next n logins answer IsInRoom true.
  void SetInRoomReplies(int n);
  // Ends the current token of every account: its next authorised request gets 401.
  void RevokeTokens();
  // Ends them when the next request of that action arrives, before it is checked.
  void RevokeTokensOn(std::int32_t actionId);
  // Every answered envelope, in order.
  std::vector<Logged> Log() const;
  std::optional<Account> FindAccount(const std::string& account) const;
  std::optional<Account> FindUser(std::uint32_t userID) const;
  // Sets an item count of a user's account (the room server's coins and diamonds after play).
  void SetItemCount(std::uint32_t userID, std::int32_t itemType, std::int64_t count);
  std::size_t AccountCount() const;

 private:
  struct Answer {
    std::uint32_t errorCode = 0;
    std::optional<std::string> data;  // the reply record as JSON text
  };

  Answer Dispatch(EActionID action, const WebJson& data, Account* caller, std::int64_t nowMs);
  Answer GetVerificationCode(const WebJson& data);
  Answer CheckVerificationCode(const WebJson& data);
  Answer Register(const WebJson& data, std::int64_t nowMs);
  Answer Login(const WebJson& data, std::int64_t nowMs);
  Answer ChangePassword(const WebJson& data);
  Account& NewAccount(const std::string& name, const std::string& password, ELoginPlatform platform,
                      std::int64_t nowMs);
  std::string LoginReply(Account& account, bool withInRoom);
  Account* ByToken(const std::string& token);
  std::string NewSecret();

  Settings mSettings;
  mutable std::mutex mMutex;
  std::map<std::string, Account> mAccounts;  // by account name
  // Check tokens of passed SMS checks: token -> phone number.
  std::map<std::string, std::string> mCheckTokens;
  std::uint32_t mNextUserID = 10001;
  int mInRoomReplies = 0;
  std::int32_t mRevokeOn = -1;
  std::vector<Logged> mLog;
};

}  // namespace testserver
