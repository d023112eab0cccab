#include "net/web/WebGLOBAL.h"

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/GameEntry.h"
#include "engine/FramePump.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "net/web/WebTraffic.h"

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

// The login token: read in place where the store offers it, else copied into a kept string.
const std::string& Token() {
  static std::string* kept = new std::string();
  if (gHooks.LoginToken) {
    *kept = gHooks.LoginToken();
    return *kept;
  }
  if (gHooks.LoginTokenRef) return gHooks.LoginTokenRef();
  kept->clear();
  return *kept;
}

// The body of the request being built, kept between requests.
std::string& RequestBody() {
  static std::string* body = new std::string();
  return *body;
}

// What a reply is read into and handed over in, kept between replies. A callback may send
// again and be answered before it returns (a request that cannot start is answered at once),
// so each depth of callbacks inside callbacks has a set of its own.
struct ReplySlot {
  IWebResponse envelope;
  GLOBAL::Params reply;
  GLOBAL::Params failure;
};
// Larger texts than this are not kept once their callback has returned.
constexpr std::size_t KEPT_REPLY_TEXT = std::size_t{1} << 20;

class ReplyDepth {
 public:
  ReplyDepth() {
    // Never destroyed: a reply may come in while the program exits.
    static auto* slots = new std::vector<std::unique_ptr<ReplySlot>>();
    if (slots->size() <= sDepth) slots->push_back(std::make_unique<ReplySlot>());
    mSlot = (*slots)[sDepth].get();
    ++sDepth;
  }
  ~ReplyDepth() {
    --sDepth;
    std::string* text = mSlot->reply.size() == 3 ? std::any_cast<std::string>(&mSlot->reply[2]) : nullptr;
    if (text && text->capacity() > KEPT_REPLY_TEXT) std::string().swap(*text);
    if (mSlot->envelope.Data && mSlot->envelope.Data->capacity() > KEPT_REPLY_TEXT)
      mSlot->envelope.Data.reset();
  }
  ReplyDepth(const ReplyDepth&) = delete;
  ReplyDepth& operator=(const ReplyDepth&) = delete;

  IWebResponse& Envelope() { return mSlot->envelope; }

  // {true, errorCode, data}, its text assigned in place.
  const GLOBAL::Params& Reply(std::uint32_t errorCode, std::string_view data) {
    GLOBAL::Params& p = mSlot->reply;
    bool* ok = p.size() == 3 ? std::any_cast<bool>(&p[0]) : nullptr;
    std::uint32_t* code = p.size() == 3 ? std::any_cast<std::uint32_t>(&p[1]) : nullptr;
    std::string* text = p.size() == 3 ? std::any_cast<std::string>(&p[2]) : nullptr;
    if (!ok || !code || !text) {
      p = WebGLOBAL::ReplyParams(errorCode, std::string(data));
      return p;
    }
    *ok = true;
    *code = errorCode;
    text->assign(data);
    return p;
  }

  // {false}.
  const GLOBAL::Params& Failure() {
    GLOBAL::Params& p = mSlot->failure;
    bool* ok = p.size() == 1 ? std::any_cast<bool>(&p[0]) : nullptr;
    if (!ok)
      p = WebGLOBAL::FailureParams();
    else
      *ok = false;
    return p;
  }

 private:
  static inline std::size_t sDepth = 0;
  ReplySlot* mSlot = nullptr;
};

void ShowCenterTips(int textId) {
  if (gHooks.ShowCenterTips) gHooks.ShowCenterTips(textId, WebGLOBAL::CENTER_TIPS_SECONDS);
}
void ShowKickOutTips() {
  if (gHooks.ShowKickOutTips) gHooks.ShowKickOutTips();
}

std::map<std::int32_t, int>& WaitingTally() {
  static auto* tally = new std::map<std::int32_t, int>();
  return *tally;
}
std::map<std::int32_t, int>& UnansweredTally() {
  static auto* tally = new std::map<std::int32_t, int>();
  return *tally;
}

// Counts one request as waiting from its start to its end, however its task ends, and as
// unanswered unless a reply envelope came. The counts keep their entries, so a steady run
// adds none.
class Tally {
 public:
  explicit Tally(std::int32_t action) : mAction(action) { ++WaitingTally()[action]; }
  ~Tally() {
    --WaitingTally()[mAction];
    if (!mAnswered) ++UnansweredTally()[mAction];
  }
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;
  void Answered() { mAnswered = true; }

 private:
  std::int32_t mAction;
  bool mAnswered = false;
};

// Reacts to a finished request and calls back; true when a reply envelope came.
bool HandleReply(const engine::WebRequest& www, const GLOBAL::Callback& callback, bool showErrorMsg) {
  ReplyDepth kept;
  if (www.HasError()) {
    GLOBAL::LogError(www.Error());
    if (showErrorMsg) {
      if (www.ResponseCode() == 401) {
        ShowKickOutTips();
      } else {
        ShowCenterTips(WebGLOBAL::TEXT_NET_ERROR);
      }
    }
    if (callback) callback(kept.Failure());
    return false;
  }
  // Read in place: the body is not copied first.
  const std::vector<std::uint8_t>& bytes = www.Bytes();
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  IWebResponse* envelope = nullptr;
  if (!text.empty()) {
    if (WebGLOBAL::ReadReplyEnvelope(text, kept.Envelope())) envelope = &kept.Envelope();
    // A body that is not an envelope is answered like an empty one, so that the caller is
    // always called back.
    if (!envelope) GLOBAL::LogError("WebGLOBAL: the reply is not a reply envelope");
  }
  if (!envelope) {
    if (showErrorMsg) ShowCenterTips(WebGLOBAL::TEXT_EMPTY_REPLY);
    if (callback) callback(kept.Failure());
    return false;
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
  if (callback)
    callback(kept.Reply(envelope->ErrorCode,
                        envelope->Data ? std::string_view(*envelope->Data) : std::string_view()));
  if (gHooks.RefreshRedPoint) gHooks.RefreshRedPoint();
  return true;
}

// A request with the sender's headers.
engine::WebRequest NewRequest(std::string_view url, std::string_view body, std::string_view token) {
  engine::WebRequest www = engine::WebRequest::Post(url, body);
  www.SetRequestHeader("Content-Type", "application/json");
  if (!token.empty() && !www.SetRequestHeader("Auth", token)) {
    GLOBAL::LogError("WebGLOBAL: the login token cannot travel in a header");
  }
  return www;
}

// One request: wait, react, call back. Its first step runs inside the task's start and takes
// the callback over; a task that does not start leaves it with the caller.
engine::Task Exchange(engine::WebRequest www, GLOBAL::Callback& taken, bool showErrorMsg,
                      std::uint64_t generation, std::int32_t action) {
  GLOBAL::Callback callback = std::move(taken);
  Tally tally(action);
  // The engine's connect and inactivity time-outs end a request that gets no answer.
  co_await www.Send();
  // Sent for an account or a session that is gone: the reply must not touch the new one.
  if (generation != WebGLOBAL::LoginGeneration()) {
    GLOBAL::Log("WebGLOBAL: a reply of an earlier login is dropped");
    co_return;
  }
  if (HandleReply(www, callback, showErrorMsg)) tally.Answered();
}

}  // namespace

WebGLOBAL::Hooks& WebGLOBAL::GetHooks() { return gHooks; }

const std::map<std::int32_t, int>& WebTraffic::Waiting() { return WaitingTally(); }

const std::map<std::int32_t, int>& WebTraffic::Unanswered() { return UnansweredTally(); }

std::uint64_t WebGLOBAL::LoginGeneration() { return GameEntry::CurrentLoginGeneration(); }

void WebGLOBAL::AnswerFailureLater(GLOBAL::Callback callback) {
  if (!callback) return;
  gLaterFailures.push_back({engine::Time::frameCount(), LoginGeneration(), std::move(callback)});
  gLaterFailurePump.Ensure();
}

engine::Task WebGLOBAL::SendActionTask(std::string url, std::string body, std::string token,
                                       GLOBAL::Callback callback, bool showErrorMsg,
                                       std::uint64_t generation) {
  co_await Exchange(NewRequest(url, body, token), callback, showErrorMsg, generation, 0);
}

// On a failure the callback is still the caller's, to be answered.
WebGLOBAL::Failure WebGLOBAL::StartHttp(const IWebRequest& request, const std::string& token,
                                        GLOBAL::Callback& callback, bool showErrorMsg,
                                        std::string& description) {
  std::string& body = RequestBody();
  if (!WebGLOBAL::WriteRequestBody(request, body)) {
    description = "the request holds a text that is not UTF-8";
    return Failure::Serialise;
  }
  GameEntry* main = GameEntry::Instance();
  if (!main) {
    description = "the request could not be started";
    return Failure::Start;
  }
  // The task's first step, inside Start, takes the callback over.
  const auto* envelope = dynamic_cast<const IWebRequestBase*>(&request);
  const std::int32_t action = envelope ? static_cast<std::int32_t>(envelope->ActionId) : 0;
  if (SenderTasks().Start(main->GetGameObject(), Exchange(NewRequest(mURL, body, token), callback,
                                                          showErrorMsg, LoginGeneration(), action)) == 0) {
    description = "the request could not be started";
    return Failure::Start;
  }
  callback = nullptr;
  return Failure::None;
}

void WebGLOBAL::SendAction(const IWebRequest& request, GLOBAL::Callback callback) {
  std::string description;
  static const std::string noToken;
  if (StartHttp(request, noToken, callback, true, description) == Failure::None) return;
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
    std::string json;
    if (requestData.WriteJson(json)) {
      // The room socket answers at once when it cannot send; an answer that comes after a
      // return to the login phase is not heard.
      GLOBAL::Callback heard;
      if (callback) {
        heard = [generation = LoginGeneration(), callback = std::move(callback)](const GLOBAL::Params& p) {
          if (generation == LoginGeneration()) callback(p);
        };
      }
      gHooks.SendRoomCommonLogic(actionID, json, std::move(heard));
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

bool WebGLOBAL::WriteRequestBody(const IWebRequest& request, std::string& out) {
  return request.WriteJson(out);
}

bool WebGLOBAL::ReadReplyEnvelope(std::string_view text, IWebResponse& envelope) {
  return WebParseInto(text, envelope);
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
