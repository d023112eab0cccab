#pragma once
// The web API sender. A caller builds a request object and hands it with a callback to one
// of four send operations; the request runs as a task on the entry object, posts the JSON
// envelope, reads the reply envelope, applies the common reactions (server clock, error
// popups, forced log-out, red points) and calls the callback with one of two result lists:
//   reply:             {true, ErrorCode (std::uint32_t), Data (std::string: the reply record
//                       as JSON text, empty when the envelope's Data was null or empty)}
//   transport failure: {false}
// The lists a callback receives are the sender's own, kept and refilled for the next reply
// (one set per depth of callbacks answered inside callbacks): they hold while the callback
// runs; a callback that needs them later keeps a copy.
// The common-logic operations take the room socket instead while the player sits at a table,
// and come back through the same callback with the same shapes.
//
// A request that cannot be serialised or started is answered {false} on a later frame, never
// inside the send call. Replies to requests sent before the last return to the login phase
// (a new login generation) get no reactions and reach no callback.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/GLOBAL.h"
#include "engine/Task.h"
#include "net/web/IWebRequestBase.h"

enum class EClientOrigin { PC = 1, Android = 2, IOS = 3 };

class WebGLOBAL {
 public:
  // The endpoint every request is posted to; the package-control file replaces it.
  static std::string mURL;
  static EClientOrigin mClientOrigin;
  static constexpr const char* DEFAULT_URL = "http://127.0.0.1:83/api/WebService/Handle";

  // Services of other parts of the client that the sender calls. Each is installed by the
  // part that owns it; one that is not installed is skipped (the settings have defaults).
  struct Hooks {
    // The login token (the player data store's token); empty before login.
    std::function<std::string()> LoginToken;
    // The same, read in place rather than copied; used when LoginToken is not set.
    std::function<const std::string&()> LoginTokenRef;
    // The player's game id, for the task sync request; default 0.
    std::function<std::uint32_t()> PlayerGameID;
    // Forced log-out: mail polling stops, the kick-out message box returns to login.
    std::function<void()> ShowKickOutTips;
    // A centre notice with a text of the text table, for the given seconds.
    std::function<void(int textId, float seconds)> ShowCenterTips;
    // The error-code popup: the code's text from the error-code table, Message filled in.
    std::function<void(std::uint32_t errorCode, const std::string& message)> ShowErrorCode;
    // The message box with the mask on, no callback.
    std::function<void(const std::string& text)> ShowMessageBox;
    // The red-point refresh of the windows that show them.
    std::function<void()> RefreshRedPoint;
    // Whether the room socket is playing (status Playing).
    std::function<bool()> IsRoomSocketPlaying;
    // The room socket's common-logic request: the action id, its Data record as JSON text,
    // and the callback, answered with the same two shapes.
    std::function<void(std::int32_t actionID, const std::string& json, GLOBAL::Callback callback)>
        SendRoomCommonLogic;
  };
  static Hooks& GetHooks();

  // Before login: no token, server errors shown.
  static void SendAction(const IWebRequest& request, GLOBAL::Callback callback);
  // Logged in: the token goes along; server errors shown when showErrorMsg.
  static void SendActionInLogined(const IWebRequest& request, GLOBAL::Callback callback, bool showErrorMsg);
  // Common logic: the room socket while it is playing, else HTTP with the token; errors shown.
  static void SendCommonLogic(std::int32_t actionID, const IWebRequest& request,
                              const IWebRequestData& requestData, GLOBAL::Callback callback);
  // The same for callers that handle errors themselves.
  static void SendCommonLogic2(std::int32_t actionID, const IWebRequest& request,
                               const IWebRequestData& requestData, GLOBAL::Callback callback);

  // One request: post, wait, react, call back. Callers use the operations above. The
  // generation is the login generation the request is sent in.
  static engine::Task SendActionTask(std::string url, std::string body, std::string token,
                                     GLOBAL::Callback callback, bool showErrorMsg,
                                     std::uint64_t generation = LoginGeneration());

  // The two JSON steps of a request, on records and buffers the caller keeps: the request
  // envelope as JSON text into out (false when the request holds a text that is not UTF-8),
  // and a reply envelope read into a record (false when the text is not one).
  static bool WriteRequestBody(const IWebRequest& request, std::string& out);
  static bool ReadReplyEnvelope(std::string_view text, IWebResponse& envelope);

  // The login generation: the entry object's count of entries into the login phase (a
  // return to login starts a new one, which leaves the replies of older ones unheard).
  static std::uint64_t LoginGeneration();

  // The result lists.
  static GLOBAL::Params ReplyParams(std::uint32_t errorCode, std::string data);
  static GLOBAL::Params FailureParams();
  struct Reply {
    std::uint32_t ErrorCode = 0;
    // The list's own text: valid as long as the list, so only within the callback for the
    // lists the sender hands to callbacks.
    const std::string& Data;
  };
  // The reply of a result list; nullopt for a transport failure (or a list of another shape).
  static std::optional<Reply> ReadReply(const GLOBAL::Params& params);

  // Texts of the text table the sender shows.
  static constexpr int TEXT_NET_ERROR = 1;    // transport or HTTP error
  static constexpr int TEXT_EMPTY_REPLY = 2;  // empty or unreadable reply
  static constexpr float CENTER_TIPS_SECONDS = 2.0f;
  static constexpr const char* MSG_NET_ERROR_BEFORE_LOGIN = "网络异常";
  static constexpr const char* MSG_NET_ERROR_LOGGED_IN = "Net Error!";

 private:
  enum class Failure { None, Serialise, Start };
  static Failure StartHttp(const IWebRequest& request, const std::string& token, GLOBAL::Callback& callback,
                           bool showErrorMsg, std::string& description);
  // Answers {false} on a later frame, unless a new login generation has started by then.
  static void AnswerFailureLater(GLOBAL::Callback callback);
  static void SendCommon(std::int32_t actionID, const IWebRequest& request,
                         const IWebRequestData& requestData, GLOBAL::Callback callback, bool showErrorMsg);
};
