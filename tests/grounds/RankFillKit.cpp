#include "RankFillKit.h"

#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "net/web/WebJson.h"
#include "net/web/WebRankActions.h"
#include "support/TestSandbox.h"
#include "testserver/TestServerSupport.h"

using namespace std::chrono_literals;

namespace rankfilltest {

// The extern declaration in the header is what makes this pointer visible to the tests; a const at
// namespace scope is otherwise private to its own source file.
const char* const kBands =
    R"({"RankRewards":[{"MinRank":1,"MaxRank":1,"ItemRewards":[{"ItemType":2,"ItemNum":50}],"ScoreLimit":5000},)"
    R"({"MinRank":2,"MaxRank":3,"ItemRewards":[{"ItemType":2,"ItemNum":30}],"ScoreLimit":3000},)"
    R"({"MinRank":4,"MaxRank":10,"ItemRewards":[{"ItemType":2,"ItemNum":10}],"ScoreLimit":1000}]})";

// The list is static and would outlive a test, so the first use registers a reset that empties it.
// The flag keeps later uses from registering it again.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("rankfilltest.Calls", [] { calls.clear(); });
  }
  return calls;
}

// Without a name, user 7 becomes "P7". That lets a test tell a record sent by the server from one
// the client made with the player's own name.
json Rec(std::uint32_t user, std::int64_t score, std::int64_t addition, const std::string& name) {
  return {{"dwUserID", user},
          {"lScore", score},
          {"lAddition", addition},
          {"szNickName", name.empty() ? "P" + std::to_string(user) : name}};
}

void RankFillTest::SetUp() {
  EngineTest::SetUp();
  // The test server on a free port, serving an empty tree and a lobby without content but
  // the rank rewards the windows load; its clock is the case's.
  mRoot = testservertest::MakeTempDir("rankfill");
  ASSERT_FALSE(mRoot.empty());
  std::filesystem::create_directories(mRoot / "tree");
  testservertest::WriteFile(mRoot / "lobby.json", "{}");
  mServer = std::make_unique<testserver::TestServer>();
  testserver::TestServer::Options options;
  options.port = 0;
  options.resources = mRoot / "tree";
  options.lobbyContent = mRoot / "lobby.json";
  // The server runs in the background while a test moves the clock, which is why mNow is atomic.
  options.clock = [this] { return mNow.load(); };
  std::string error;
  ASSERT_TRUE(mServer->Start(options, error)) << error;
  mServer->RunInBackground();
  // Defaults for each ranking, so windows can open without further setup. Configuration 18 needs
  // the nested magic-hunt shape.
  for (int id : {13, 14, 15, 16, 17, 22, 23}) Config(id, kBands);
  Config(18, R"({"RewardConfigs":[{"RankRewards":[{"MinRank":1,"MaxRank":10,"ScoreLimit":1}]}]})");

  // An account of the server, whose token the client's requests carry.
  const testservertest::Reply login = testservertest::Call(
      mServer->Port(), 4, {{"Account", "999RANKFILL"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
  ASSERT_EQ(login.errorCode, 0u);
  const std::string token = login.data.value("Token", std::string());
  ASSERT_FALSE(token.empty());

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
  // The player's day is the server's: the day rollover of the colour info window's opening
  // leaves the case's scores and items alone.
  player->mFreshDayTime = mNow.load();
  PlayerDataGLOBAL::mPlayerData = player;
  WebGLOBAL::mURL = mServer->Url(testserver::TestServer::WEB_API_PATH);
  WebGLOBAL::GetHooks().LoginToken = [token] { return token; };
  // The login above and anything else logged during setup lie before this mark, so Steps leaves
  // them out.
  mLogBase = mServer->Web().Log().size();
}

// The server goes after the engine, so the client is torn down while its peer still exists, and
// the directory goes after the server that was given it. The checks matter when SetUp stopped
// early, since TearDown runs then too.
void RankFillTest::TearDown() {
  PlayerDataGLOBAL::mPlayerData.reset();
  EngineTest::TearDown();
  mServer.reset();
  std::error_code ec;
  if (!mRoot.empty()) std::filesystem::remove_all(mRoot, ec);
}

void RankFillTest::Config(int id, const std::string& configJson) {
  WebJson config = WebJson::parse(configJson, nullptr, false);
  ASSERT_FALSE(config.is_discarded()) << configJson;
  mServer->Web().SetRankReward(id, std::move(config));
}

void RankFillTest::List(int type, bool today, const json& records, std::int64_t time) {
  // The records as the server keeps them: the client's own record of a list entry.
  std::vector<WebFisheryScoreRankBase> rows;
  for (const json& record : records) {
    std::optional<WebFisheryScoreRankBase> row = WebParse<WebFisheryScoreRankBase>(record.dump());
    ASSERT_TRUE(row) << record.dump();
    rows.push_back(std::move(*row));
  }
  // The clock belongs to the whole server, not to this list: a later List call without a time sets
  // it back to the default. The player's day moves along with it.
  mServer->Web().SetScoreList(type, today, std::move(rows));
  mNow = time;
  if (PlayerDataGLOBAL::mPlayerData) PlayerDataGLOBAL::mPlayerData->mFreshDayTime = time;
}

void RankFillTest::FailNext(const std::string& step) {
  int id = 0;
  char day[16] = {};
  // The conversion count tells the two forms apart: "config 13" fills one value, "list 0 today"
  // fills two. The width of 15 leaves room for the terminator in day. A second word other than
  // "today" counts as yesterday.
  if (std::sscanf(step.c_str(), "config %d", &id) == 1) {
    mServer->Web().FailNextRankRequest(EActionID::GetConfig, id);
  } else if (std::sscanf(step.c_str(), "list %d %15s", &id, day) == 2) {
    mServer->Web().FailNextRankRequest(EActionID::FisheryScoreRank, id, std::string(day) == "today");
  } else {
    ADD_FAILURE() << "no such step: " << step;
  }
}

void RankFillTest::MyScore(int type, std::int64_t score, std::int64_t addition) {
  PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lScores[type] = score;
  PlayerDataGLOBAL::mPlayerData->mRoleGroundScore.lAdditions[type] = addition;
}

bool RankFillTest::RunUntil(const std::function<bool()>& pred) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  // The condition is tested before the first tick, so one that already holds returns without
  // running a frame.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

bool RankFillTest::WaitCall(const std::string& call) {
  // A matching call made earlier satisfies this at once. To wait for a repeat, call ClearAll first
  // or count the window's pushes.
  return RunUntil([&] { return Count(call) > 0; });
}

std::vector<std::string> RankFillTest::Steps() {
  std::vector<std::string> steps;
  const std::vector<testserver::WebApi::Logged> log = mServer->Web().Log();
  for (std::size_t i = mLogBase; i < log.size(); ++i) {
    WebJson data = log[i].data;
    // Data is logged either as an object or as JSON text, and both are accepted. Anything else
    // becomes an empty object, because value() throws on other types. Requests with other action
    // numbers are passed over.
    if (data.is_string()) data = WebJson::parse(data.get<std::string>(), nullptr, false);
    if (!data.is_object()) data = WebJson::object();
    if (log[i].actionId == 39) {
      steps.push_back("config " + std::to_string(data.value("ConfigID", 0)));
    } else if (log[i].actionId == 28) {
      steps.push_back("list " + std::to_string(data.value("RankType", -1)) +
                      (data.value("IsToday", false) ? " today" : " yesterday"));
    }
  }
  return steps;
}

void RankFillTest::ClearAll() {
  Calls().clear();
  // The server's log is not emptied, only the starting point moves. The windows' mPushes are not
  // touched either, so their sizes keep counting across a clear.
  mLogBase = mServer->Web().Log().size();
}

int RankFillTest::Count(const std::string& call) const {
  int n = 0;
  for (const std::string& c : Calls()) n += c == call ? 1 : 0;
  return n;
}

}  // namespace rankfilltest
