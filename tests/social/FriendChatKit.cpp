#include "social/FriendChatKit.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "game/SceneMain.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "support/TestSandbox.h"

namespace friendtest {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

int Count(const std::string& call) {
  return static_cast<int>(std::count(Calls().begin(), Calls().end(), call));
}

void FriendChatTest::SetUp() {
  EngineTest::SetUp();
  Calls().clear();
  ASSERT_TRUE(mServer.Started());
  std::string pattern = (std::filesystem::temp_directory_path() / "friendchat-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so the string must be writable and holds the real path
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  engine::Files::SetDataDir((mRoot / "data").string());
  mServer.SetHandler([this](const HttpTestRequest& req) { return Handle(req); });

  GLOBAL::ShowSplashCompeny = false;
  engine::testing::PointStartUpAtNoServer();  // its update reaches no server
  engine::GameObject::Create("Main").AddComponent<SceneMain>();
  MainWndController::Install<RecMain>();
  FriendWndController::Install<RecFriendWnd>();
  AllChatWndController::Install<RecChatWnd>();
  Frames(1);
  ASSERT_NE(SceneMain::Instance(), nullptr);
  WebGLOBAL::mURL = mServer.Url("/api/WebService/Handle");
  PlayerDataGLOBAL::mToken = "tok-friend";
  SignIn(kMe);
  // Each range asked for is noted, and the answer is min plus a chosen offset: a range from 5 to
  // 10 with offset 2 gives 7. The result is not held to max, so the offset has to fit the range.
  Mgr().mRandomRange = [this](std::int32_t min, std::int32_t max) {
    mRanges.emplace_back(min, max);
    return min + mRandomOffset;
  };
  // Drops whatever the start-up above recorded.
  Calls().clear();
}

void FriendChatTest::TearDown() {
  // The base is torn down before the directory is removed. The error_code overload keeps a failed
  // removal from throwing.
  EngineTest::TearDown();
  std::error_code ec;
  std::filesystem::remove_all(mRoot, ec);
}

void FriendChatTest::SignIn(std::uint32_t userID) {
  auto player = std::make_shared<PlayerData>();
  player->mUserID = userID;
  PlayerDataGLOBAL::mPlayerData = player;
}

void FriendChatTest::Answer(int action, Script script) {
  // The same mutex guards the scripts and the picker in Handle.
  std::lock_guard<std::mutex> lock(mMutex);
  mScripts[action] = std::move(script);
}

void FriendChatTest::AnswerBy(std::function<bool(const nlohmann::json&, Script&)> pick) {
  std::lock_guard<std::mutex> lock(mMutex);
  mPick = std::move(pick);
}

HttpTestResponse FriendChatTest::Handle(const HttpTestRequest& req) {
  // With exceptions off, a malformed body parses to a discarded value, which is no object and so
  // counts as action 0.
  const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
  int action = body.is_object() ? body.value("ActionId", 0) : 0;
  // Action 59 covers two kinds of request; those with IsApproval set are looked up under
  // kApproved, so a test can script them apart.
  if (action == 59 && body.contains("Data") && body["Data"].value("IsApproval", false)) action = kApproved;
  Script script;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    auto it = mScripts.find(action);
    // The picker goes first, and the table counts only when it declines. It runs with the mutex
    // held, so it must not call Answer or AnswerBy. With neither, the default Script is the reply.
    if (mPick && mPick(body, script)) {
    } else if (it != mScripts.end()) {
      script = it->second;
    }
  }
  HttpTestResponse r;
  if (script.neverAnswer) {
    r.neverAnswer = true;
    return r;
  }
  nlohmann::json envelope = {{"ErrorCode", script.errorCode}, {"ServerTime", 1700000000000LL}};
  // Data travels as a string holding JSON, so an object is dumped to text first. Strings and null
  // go out as they are.
  if (script.data.is_string())
    envelope["Data"] = script.data;
  else if (script.data.is_null())
    envelope["Data"] = nullptr;
  else
    envelope["Data"] = script.data.dump();
  r = HttpTestResponse::Text(200, envelope.dump(), "application/json");
  if (script.hold) r.parts = {{r.body, std::chrono::milliseconds(0), true}};
  return r;
}

void FriendChatTest::StartManager() {
  Mgr().Start();
  ASSERT_TRUE(Settle());
  Calls().clear();
}

bool FriendChatTest::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    // A tick of zero seconds handles web traffic without moving the game clock, while the bound is
    // measured in real time.
    engine::Engine::Tick(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool FriendChatTest::Settle() {
  int quiet = 0;
  return RunUntil([&] {
    // One idle look is not enough, since a finished request may lead to another in a following
    // frame. Three in a row are needed, and an active request starts the count again.
    quiet = engine::WebRequest::ActiveCount() == 0 ? quiet + 1 : 0;
    return quiet >= 3;
  });
}

// Moves the game clock by dt, unlike Settle, and runs the manager's own update after the engine's.
void FriendChatTest::Poll(double dt) {
  engine::Engine::Tick(dt);
  Mgr().Update();
}

std::vector<int> FriendChatTest::Actions() const {
  std::vector<int> out;
  for (const HttpTestRequest& r : mServer.Requests()) {
    const nlohmann::json body = nlohmann::json::parse(r.body, nullptr, false);
    out.push_back(body.is_object() ? body.value("ActionId", 0) : 0);
  }
  return out;
}

// Matches the raw ActionId, so approvals are found under 59 and not under kApproved.
engine::testing::CheckedList<nlohmann::json> FriendChatTest::Bodies(int action) const {
  std::vector<nlohmann::json> out;
  for (const HttpTestRequest& r : mServer.Requests()) {
    const nlohmann::json body = nlohmann::json::parse(r.body, nullptr, false);
    if (body.is_object() && body.value("ActionId", 0) == action) out.push_back(body);
  }
  return out;
}

GLOBAL::Callback FriendChatTest::Recorder(std::vector<std::string>& out) {
  // Holds out by reference, so the vector must outlive the callback. A true flag with the integer
  // 5 gives "true 5"; a missing or non-bool flag reads as "false".
  return [&out](const GLOBAL::Params& p) {
    std::string s = (!p.empty() && std::any_cast<bool>(&p[0]) && std::any_cast<bool>(p[0])) ? "true" : "false";
    if (p.size() > 1) {
      if (const auto* n = std::any_cast<std::int32_t>(&p[1])) s += " " + std::to_string(*n);
      if (const auto* n = std::any_cast<std::int64_t>(&p[1])) s += " " + std::to_string(*n);
    }
    out.push_back(s);
  };
}

nlohmann::json Friend(std::uint32_t userID, std::int64_t gold, int vip, bool online) {
  return {{"UserID", userID}, {"Nickname", "f" + std::to_string(userID) + "|0"}, {"FaceID", 1},
          {"Gold", gold},     {"VIPLevel", vip},                                 {"IsOnline", online}};
}

nlohmann::json Apply(int recordID) {
  // The sender follows from the record: Apply(3) comes from user 2003.
  return {{"RecordID", recordID}, {"Sender", 2000 + recordID}, {"SenderNickname", "s|0"}, {"Receiver", 1001}};
}

nlohmann::json World(std::int64_t recordID, std::int64_t addTime) {
  return {{"RecordID", recordID}, {"SendType", 0}, {"Sender", 7}, {"Nickname", "w|0"}, {"VipLevel", 1},
          {"FaceID", 2},          {"Content", "hello|0"}, {"AddTime", addTime}};
}

}  // namespace friendtest
