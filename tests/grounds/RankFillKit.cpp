#include "RankFillKit.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "support/TestSandbox.h"

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;
using namespace std::chrono_literals;

namespace rankfilltest {

const char* const kBands =
    R"({"RankRewards":[{"MinRank":1,"MaxRank":1,"ItemRewards":[{"ItemType":2,"ItemNum":50}],"ScoreLimit":5000},)"
    R"({"MinRank":2,"MaxRank":3,"ItemRewards":[{"ItemType":2,"ItemNum":30}],"ScoreLimit":3000},)"
    R"({"MinRank":4,"MaxRank":10,"ItemRewards":[{"ItemType":2,"ItemNum":10}],"ScoreLimit":1000}]})";

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("rankfilltest.Calls", [] { calls.clear(); });
  }
  return calls;
}

json Rec(std::uint32_t user, std::int64_t score, std::int64_t addition, const std::string& name) {
  return {{"dwUserID", user},
          {"lScore", score},
          {"lAddition", addition},
          {"szNickName", name.empty() ? "P" + std::to_string(user) : name}};
}

namespace {
constexpr const char* kPath = "/api/WebService/Handle";
std::string Key(int type, bool today) { return std::to_string(type) + (today ? " today" : " yesterday"); }
}  // namespace

void RankFillTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_TRUE(mServer.Started());
  GLOBAL::ShowSplashCompeny = false;
  engine::testing::PointStartUpAtNoServer();
  engine::GameObject::Create("Main").AddComponent<SceneMain>();
  Frames(1);
  SoundManager::Install<RecSound>();
  WaitingWndController::Install<RecWaiting>();
  mColorWnd = &ColorInfoWnd::Install<RecColorInfo>();
  mColorTopWnd = &ColorToplistWnd::Install<RecColorToplist>();
  mRoughWnd = &RoughInfoWnd::Install<RecRoughInfo>();
  mRoughTopWnd = &RoughToplistWnd::Install<RecRoughToplist>();
  mGemWnd = &GemStoneInfoWnd::Install<RecGemStone>();
  mHuntRoomWnd = &MagicHuntGroundRoomWnd::Install<RecHuntRoom>();
  mHuntTopWnd = &MagicHuntToplistWnd::Install<RecHuntToplist>();
  auto player = std::make_shared<PlayerData>();
  player->mUserID = kMe;
  player->mRoleBaseData.szNickName = kMyName;
  PlayerDataGLOBAL::mPlayerData = player;
  WebGLOBAL::mURL = mServer.Url(kPath);
  WebGLOBAL::GetHooks().LoginToken = [] { return std::string("token"); };
  mServer.SetHandler([this](const HttpTestRequest& request) {
    const json body = json::parse(request.body, nullptr, false);
    const int action = body.is_object() ? body.value("ActionId", 0) : 0;
    const json data = body.is_object() ? body.value("Data", json::object()) : json::object();
    std::lock_guard<std::mutex> lock(mMutex);
    std::string step;
    json reply = json::object();
    if (action == 39) {
      const int id = data.value("ConfigID", 0);
      step = "config " + std::to_string(id);
      auto it = mConfigs.find(id);
      reply = {{"ConfigID", id}, {"ConfigJson", it == mConfigs.end() ? std::string("{}") : it->second}};
    } else if (action == 28) {
      const std::string key = Key(data.value("RankType", -1), data.value("IsToday", false));
      step = "list " + key;
      auto it = mLists.find(key);
      reply = {{"Records", it == mLists.end() ? json::array() : it->second},
               {"TotalCount", 0},
               {"Time", mTimes.count(key) ? mTimes[key] : 1700000000000}};
    }
    mSteps.push_back(step);
    const bool fail = !mFail.empty() && step == mFail;
    if (fail) mFail.clear();
    json envelope = {{"ErrorCode", fail ? 2000000001u : 0u},
                     {"ServerTime", 1700000000000},
                     {"Data", fail ? json() : json(reply.dump())}};
    return HttpTestResponse::Text(200, envelope.dump(), "application/json");
  });
}

void RankFillTest::TearDown() {
  PlayerDataGLOBAL::mPlayerData.reset();
  EngineTest::TearDown();
}

void RankFillTest::Config(int id, const std::string& configJson) {
  std::lock_guard<std::mutex> lock(mMutex);
  mConfigs[id] = configJson;
}

void RankFillTest::List(int type, bool today, const json& records, std::int64_t time) {
  std::lock_guard<std::mutex> lock(mMutex);
  mLists[Key(type, today)] = records;
  mTimes[Key(type, today)] = time;
}

void RankFillTest::FailNext(const std::string& step) {
  std::lock_guard<std::mutex> lock(mMutex);
  mFail = step;
}

void RankFillTest::MyScore(int type, std::int64_t score, std::int64_t addition) {
  PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lScores[type] = score;
  PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lAdditions[type] = addition;
}

bool RankFillTest::RunUntil(const std::function<bool()>& pred) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

bool RankFillTest::WaitCall(const std::string& call) {
  return RunUntil([&] { return Count(call) > 0; });
}

std::vector<std::string> RankFillTest::Steps() {
  std::lock_guard<std::mutex> lock(mMutex);
  return mSteps;
}

void RankFillTest::ClearAll() {
  Calls().clear();
  std::lock_guard<std::mutex> lock(mMutex);
  mSteps.clear();
}

int RankFillTest::Count(const std::string& call) const {
  int n = 0;
  for (const std::string& c : Calls()) n += c == call ? 1 : 0;
  return n;
}

}  // namespace rankfilltest
