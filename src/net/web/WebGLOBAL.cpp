#include "net/web/WebGLOBAL.h"

#include <string_view>
#include <utility>
#include <vector>

#include "foundation/GameEntry.h"
#include "engine/FramePump.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"

std::string WebGLOBAL::mURL = WebGLOBAL::DEFAULT_URL;
EClientOrigin WebGLOBAL::mClientOrigin = EClientOrigin::PC;

namespace {

WebGLOBAL::Hooks gHooks;

// Failures answered on a later frame than the send call that found them.
struct LaterFailure {
  std::int64_t frame;
  std::uint64_t generation;
  GLOBAL::Callback callback;
};
std::vector<LaterFailure> gLaterFailures;

void AnswerLaterFailures() {
  if (gLaterFailures.empty()) return;
  const std::int64_t now = engine::Time::frameCount();
  std::vector<LaterFailure> due;
  std::erase_if(gLaterFailures, [&](LaterFailure& f) {
    if (f.frame >= now) return false;
    due.push_back(std::move(f));
    return true;
  });
  // A callback may send again; what it queues waits for the next frame.
  for (LaterFailure& f : due)
    if (f.generation == WebGLOBAL::LoginGeneration()) f.callback(WebGLOBAL::FailureParams());
}

engine::detail::FramePump gLaterFailurePump{"WebGLOBAL failures", AnswerLaterFailures};

// The requests in flight; a reset stops them. Never destroyed, so exit order cannot reach it.
engine::TaskScope& SenderTasks() {
  static engine::TaskScope* tasks = new engine::TaskScope();
  return *tasks;
}

[[maybe_unused]] const bool kWebGlobalReset =
    (engine::Registry::AddReset("WebGLOBAL",
                                [] {
                                  WebGLOBAL::mURL = WebGLOBAL::DEFAULT_URL;
                                  WebGLOBAL::mClientOrigin = EClientOrigin::PC;
                                  gHooks = {};
                                  gLaterFailures.clear();
                                  SenderTasks().StopAll();
                                }),
     true);

std::string Token() { return gHooks.LoginToken ? gHooks.LoginToken() : std::string(); }

void ShowCenterTips(int textId) {
  if (gHooks.ShowCenterTips) gHooks.ShowCenterTips(textId, WebGLOBAL::CENTER_TIPS_SECONDS);
}
void ShowKickOutTips() {
  if (gHooks.ShowKickOutTips) gHooks.ShowKickOutTips();
}

// Reacts to a finished request and calls back.
void HandleReply(const engine::WebRequest& www, const GLOBAL::Callback& callback, bool showErrorMsg) {
  if (www.HasError()) {
    GLOBAL::LogError(www.Error());
    if (showErrorMsg) {
      if (www.ResponseCode() == 401) {
        ShowKickOutTips();
      } else {
        ShowCenterTips(WebGLOBAL::TEXT_NET_ERROR);
      }
    }
    if (callback) callback(WebGLOBAL::FailureParams());
    return;
  }
  // Read in place: the body is not copied first.
  const std::vector<std::uint8_t>& bytes = www.Bytes();
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::optional<IWebResponse> envelope;
  if (!text.empty()) {
    envelope = WebParse<IWebResponse>(text);
    // A body that is not an envelope is answered like an empty one, so that the caller is
    // always called back.
    if (!envelope) GLOBAL::LogError("WebGLOBAL: the reply is not a reply envelope");
  }
  if (!envelope) {
    if (showErrorMsg) ShowCenterTips(WebGLOBAL::TEXT_EMPTY_REPLY);
    if (callback) callback(WebGLOBAL::FailureParams());
    return;
  }
  if (envelope->ErrorCode == 0) {
    // An envelope without a server time (or with none that makes sense) leaves the clock: a
    // clock at 1970 would make every day-bound value read wrong.
    if (envelope->ServerTime > 0) {
      if (GameEntry* main = GameEntry::Instance()) main->SetServerTimeStamp(envelope->ServerTime);
    }
  } else if (showErrorMsg) {
    if (envelope->ErrorCode == IWebResponse::KICK_OUT_CODE) {
      ShowKickOutTips();
    } else if (gHooks.ShowErrorCode) {
      gHooks.ShowErrorCode(envelope->ErrorCode, envelope->Message);
    }
  }
  if (callback) callback(WebGLOBAL::ReplyParams(envelope->ErrorCode, envelope->Data.value_or(std::string())));
  if (gHooks.RefreshRedPoint) gHooks.RefreshRedPoint();
}

}  // namespace

WebGLOBAL::Hooks& WebGLOBAL::GetHooks() { return gHooks; }

std::uint64_t WebGLOBAL::LoginGeneration() { return GameEntry::CurrentLoginGeneration(); }

void WebGLOBAL::AnswerFailureLater(GLOBAL::Callback callback) {
  if (!callback) return;
  gLaterFailures.push_back({engine::Time::frameCount(), LoginGeneration(), std::move(callback)});
  gLaterFailurePump.Ensure();
}

engine::Task WebGLOBAL::SendActionTask(std::string url, std::string body, std::string token,
                                       GLOBAL::Callback callback, bool showErrorMsg,
                                       std::uint64_t generation) {
  engine::WebRequest www = engine::WebRequest::Post(std::move(url), std::move(body));
  www.SetRequestHeader("Content-Type", "application/json");
  if (!token.empty() && !www.SetRequestHeader("Auth", token)) {
    GLOBAL::LogError("WebGLOBAL: the login token cannot travel in a header");
  }
  // The engine's connect and inactivity time-outs end a request that gets no answer.
  co_await www.Send();
  // Sent for an account or a session that is gone: the reply must not touch the new one.
  if (generation != LoginGeneration()) {
    GLOBAL::Log("WebGLOBAL: a reply of an earlier login is dropped");
    co_return;
  }
  HandleReply(www, callback, showErrorMsg);
}

// On a failure the callback is still the caller's, to be answered.
WebGLOBAL::Failure WebGLOBAL::StartHttp(const IWebRequest& request, std::string token,
                                        GLOBAL::Callback& callback, bool showErrorMsg,
                                        std::string& description) {
  std::optional<std::string> body = WebDumpJson(request.ToJson());
  if (!body) {
    description = "the request holds a text that is not UTF-8";
    return Failure::Serialise;
  }
  GameEntry* main = GameEntry::Instance();
  if (!main) {
    description = "the request could not be started";
    return Failure::Start;
  }
  // The task gets a copy; the caller's goes only once the task runs.
  if (SenderTasks().Start(main->GetGameObject(),
                          SendActionTask(mURL, std::move(*body), std::move(token), callback, showErrorMsg)) == 0) {
    description = "the request could not be started";
    return Failure::Start;
  }
  callback = nullptr;
  return Failure::None;
}

void WebGLOBAL::SendAction(const IWebRequest& request, GLOBAL::Callback callback) {
  std::string description;
  if (StartHttp(request, std::string(), callback, true, description) == Failure::None) return;
  GLOBAL::LogError("WebGLOBAL: " + description);
  if (gHooks.ShowMessageBox) gHooks.ShowMessageBox(MSG_NET_ERROR_BEFORE_LOGIN);
  AnswerFailureLater(std::move(callback));
}

void WebGLOBAL::SendActionInLogined(const IWebRequest& request, GLOBAL::Callback callback,
                                    bool showErrorMsg) {
  std::string description;
  if (StartHttp(request, Token(), callback, showErrorMsg, description) == Failure::None) return;
  GLOBAL::LogError("WebGLOBAL: " + description);
  if (gHooks.ShowMessageBox) gHooks.ShowMessageBox(MSG_NET_ERROR_LOGGED_IN);
  AnswerFailureLater(std::move(callback));
}

void WebGLOBAL::SendCommonLogic(std::int32_t actionID, const IWebRequest& request,
                                const IWebRequestData& requestData, GLOBAL::Callback callback) {
  SendCommon(actionID, request, requestData, std::move(callback), true);
}

void WebGLOBAL::SendCommonLogic2(std::int32_t actionID, const IWebRequest& request,
                                 const IWebRequestData& requestData, GLOBAL::Callback callback) {
  SendCommon(actionID, request, requestData, std::move(callback), false);
}

void WebGLOBAL::SendCommon(std::int32_t actionID, const IWebRequest& request,
                           const IWebRequestData& requestData, GLOBAL::Callback callback, bool showErrorMsg) {
  std::string description;
  if (gHooks.IsRoomSocketPlaying && gHooks.SendRoomCommonLogic && gHooks.IsRoomSocketPlaying()) {
    std::optional<std::string> json = WebDumpJson(requestData.ToJson());
    if (json) {
      // The room socket answers at once when it cannot send; an answer that comes after a
      // return to the login phase is not heard.
      GLOBAL::Callback heard;
      if (callback) {
        heard = [generation = LoginGeneration(), callback = std::move(callback)](const GLOBAL::Params& p) {
          if (generation == LoginGeneration()) callback(p);
        };
      }
      gHooks.SendRoomCommonLogic(actionID, *json, std::move(heard));
      return;
    }
    description = "the request holds a text that is not UTF-8";
  } else if (StartHttp(request, Token(), callback, showErrorMsg, description) == Failure::None) {
    return;
  }
  // Nothing was sent: the caller learns it as a transport failure, on a later frame.
  GLOBAL::LogError("WebGLOBAL: " + description);
  AnswerFailureLater(std::move(callback));
}

GLOBAL::Params WebGLOBAL::ReplyParams(std::uint32_t errorCode, std::string data) {
  return {true, errorCode, std::move(data)};
}

GLOBAL::Params WebGLOBAL::FailureParams() { return {false}; }

std::optional<WebGLOBAL::Reply> WebGLOBAL::ReadReply(const GLOBAL::Params& params) {
  if (params.size() < 3) return std::nullopt;
  const bool* ok = std::any_cast<bool>(&params[0]);
  const std::uint32_t* code = std::any_cast<std::uint32_t>(&params[1]);
  const std::string* data = std::any_cast<std::string>(&params[2]);
  if (!ok || !*ok || !code || !data) return std::nullopt;
  return Reply{*code, *data};
}
