/*
 * Answers the payment flow's web requests from queues filled per action, and runs engine frames
 * while a case waits. Each request is logged before its answer is looked up, so unscripted ones
 * show in Actions() as well. One mutex guards the queues, the held actions and the logs, which the
 * cases and the server's handler share.
 */
#include "PayScriptKit.h"

#include <optional>
#include <thread>

#include "engine/Engine.h"
#include "engine/WebRequest.h"
#include "net/web/WebJson.h"

namespace shoptest {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

PayScript::PayScript() {
  mServer.SetHandler([this](const HttpTestRequest& r) { return Answer(r); });
}

void PayScript::Script(int action, std::vector<Reply> replies) {
  std::lock_guard<std::mutex> lock(mMutex);
  for (auto& r : replies) mReplies[action].push_back(std::move(r));
}

void PayScript::Hold(int action) {
  std::lock_guard<std::mutex> lock(mMutex);
  mHeld.insert(action);
}

std::vector<int> PayScript::Actions() {
  std::lock_guard<std::mutex> lock(mMutex);
  return mActions;
}

std::vector<std::string> PayScript::DataOf(int action) {
  std::lock_guard<std::mutex> lock(mMutex);
  auto it = mData.find(action);
  return it == mData.end() ? std::vector<std::string>{} : it->second;
}

HttpTestResponse PayScript::Answer(const HttpTestRequest& r) {
  std::lock_guard<std::mutex> lock(mMutex);
  std::optional<WebJson> body = WebParseJson(r.body);
  // A body that does not parse or has no ActionId is logged as -1.
  const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
  mActions.push_back(action);
  if (body && body->contains("Data")) mData[action].push_back((*body)["Data"].dump());
  auto& queue = mReplies[action];
  // Each scripted reply serves one request; one more than was scripted gets a 500.
  if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
  Reply reply = queue.front();
  queue.pop_front();
  WebJson envelope = {{"ErrorCode", reply.code}, {"Message", ""}, {"ServerTime", 1700000000123LL}};
  envelope["Data"] = reply.code == 0 ? WebJson(reply.data) : WebJson(nullptr);
  HttpTestResponse response = HttpTestResponse::Text(200, envelope.dump(), "application/json");
  // The body moves into a part that waits for Release().
  if (mHeld.count(action)) {
    response.parts.push_back({response.body, std::chrono::milliseconds(0), true});
    response.body.clear();
  }
  return response;
}

// The pred is checked before the first frame, so a condition already met costs none. The bound is
// real time, whatever the engine clock says.
bool RunFramesUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void SettleFrames() {
  // The result is dropped: after the bound the ten frames, half a second of engine time, run
  // anyway.
  RunFramesUntil([] { return engine::WebRequest::ActiveCount() == 0; });
  for (int i = 0; i < 10; ++i) engine::Engine::Tick(0.05);
}

}  // namespace shoptest
