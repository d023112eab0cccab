#include "MatchKit.h"

#include <any>
#include <cstdlib>
#include <thread>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "platform/IGameSDKProvider.h"
#include "platform/PlatformManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace matchtest {

namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

// Serves only to build the URL; the handler tells requests apart by ActionId, not by path.
constexpr const char* kPath = "/api/WebService/Handle";

// A platform that never finishes its start, so nothing of the start-up flow runs.
class QuietProvider : public IGameSDKProvider {
 public:
  void SetCallback_FinishInitPhase(StatusCallback) override {}
  void SetCallback_FinishLoginPhase(StatusCallback) override {}
  void InitPhase() override {}
  void LoginPhase() override {}
  void Init() override {}
  void CallbackInit(const GLOBAL::Params&) override {}
  void Login() override {}
  void CallbackLogin(const GLOBAL::Params&) override {}
  void GameLogin() override {}
  void Exit() override {}
};

class QuietPlatform : public PlatformManager {
 public:
  QuietPlatform() { mSDKProvider = std::make_unique<QuietProvider>(); }
};

// Lives as long as the process, so rows would carry over between tests if SetUp did not clear it.
std::map<std::string, std::string>& Tables() {
  static std::map<std::string, std::string> tables;
  return tables;
}

}  // namespace

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void MatchKit::SetUp() {
  EngineTest::SetUp();
  Calls().clear();
  widgets::InstallToolkit();
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char templ[] = "/tmp/match-test-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  mRoot = templ;
  engine::Files::SetDataDir(mRoot.string());
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  GLOBAL::ShowSplashCompeny = false;
  PlatformManager::Install<QuietPlatform>();

  ASSERT_TRUE(mServer.Started());
  // The lock keeps the handler's use of the counts, bodies and replies apart from Script, LastData
  // and Requests.
  mServer.SetHandler([this](const HttpTestRequest& r) {
    std::lock_guard<std::mutex> lock(mMutex);
    std::optional<WebJson> body = WebParseJson(r.body);
    // A body that does not parse or has no ActionId is counted under -1.
    const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
    ++mCounts[action];
    if (body && body->contains("Data")) mBodies[action] = (*body)["Data"];
    auto& queue = mReplies[action];
    // Each request uses up one scripted reply; one too many gets a 500, not a repeat of the last.
    if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
    Reply reply = queue.front();
    queue.pop_front();
    // The reply carries the time last given to At, and an error code always goes with null data.
    WebJson envelope = {{"ErrorCode", reply.code}, {"Message", ""}, {"ServerTime", mNow.load()}};
    envelope["Data"] = reply.code == 0 ? WebJson(reply.data) : WebJson(nullptr);
    HttpTestResponse response = HttpTestResponse::Text(200, envelope.dump(), "application/json");
    if (reply.hold) response.parts = {HttpTestResponse::Part{response.body, std::chrono::milliseconds(0), true}};
    return response;
  });

  engine::GameObject& entry = engine::GameObject::Create("Main");
  mMain = &entry.AddComponent<SceneMain>();
  // One frame lets the new SceneMain register itself as the instance, which the next line checks.
  Step();
  ASSERT_EQ(SceneMain::Instance(), mMain);
  Tables().clear();
  // Must be set before the LoadTable calls below. The map is read at each request, so a test can
  // add a table later and load it then.
  TableParser::SetSource([](const std::string& name) -> std::optional<std::string> {
    auto it = Tables().find(name);
    if (it == Tables().end()) return std::nullopt;
    return it->second;
  });
  Tables()[ZR_ConstantConfigManager::TABLE_NAME] =
      ZR_ConstantConfig::Schema().EncodeTable(std::vector<ZR_ConstantConfig>{{.ID = 1, .TimeZone = 650}});
  ZR_ConstantConfigManager::Instance().LoadTable();
  Tables()[ZR_GroundCfgManager::TABLE_NAME] =
      ZR_GroundCfg::Schema().EncodeTable(std::vector<ZR_GroundCfg>{{.GroundID = kGround}, {.GroundID = kGround + 1}});
  ZR_GroundCfgManager::Instance().LoadTable();
  GLOBAL::s_lTimeZone = kZone;
  // Needs mMain, so it cannot move above the creation of the scene object.
  At(kBase);
  WebGLOBAL::mURL = mServer.Url(kPath);
  WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  // Comes last, when the tables, clock, server address and player it may use are in place.
  MatchManager::Install<MatchManager>();
}

void MatchKit::TearDown() {
  // These globals outlive the fixture, so they are put back for the next test.
  GLOBAL::s_lTimeZone = 0;
  PlayerDataGLOBAL::mPlayerData.reset();
  EngineTest::TearDown();
  std::error_code ec;
  // The error_code form does not throw, so a failed removal cannot break the teardown.
  std::filesystem::remove_all(mRoot, ec);
}

Match_Config MatchKit::Config(int id, std::int64_t startMinute, int count, int hour, int interval, int openDays) {
  Match_Config c;
  c.MatchID = id;
  c.GroundID = kGround;
  c.MatchType = EMatchType::Gold;
  c.Name = "Cup|" + std::to_string(id);
  c.StartDayTimestamp = kBase + 5 * kHour;  // any instant of day 0
  c.OpenDays = openDays;
  c.StartMinuteForEveryDay = startMinute;
  c.CountForDay = count;
  c.MatchHour = hour;
  c.IntervalMinutes = interval;
  c.SignLimit = 3;
  c.BulletCoin = 100;
  return c;
}

// The returned pointers are the same ones the manager now holds, so a test can change a match in
// place after caching it. Only Config is filled; the rest keeps its defaults.
std::vector<std::shared_ptr<Match_Data>> MatchKit::Cache(const std::vector<Match_Config>& configs) {
  AllMatchsData all;
  for (const Match_Config& c : configs) {
    auto data = std::make_shared<Match_Data>();
    data->Config = c;
    all.Datas.push_back(data);
  }
  M().mAllMatchsData = all;
  return all.Datas;
}

// Moves both clocks together: mNow stamps the server's replies and SceneMain holds the game's
// server time. Setting just one would let a reply disagree with the game.
void MatchKit::At(std::int64_t now) {
  mNow = now;
  mMain->SetServerTimeStamp(now);
}

PlayerData& MatchKit::Player() { return *PlayerDataGLOBAL::mPlayerData; }

void MatchKit::Step(double dt) { engine::Engine::Tick(dt); }

// The condition is tested before the first frame, so one already met costs no time. The bound is
// real time while each round adds 1/60 s to the engine: a bound of 1000 ms allows up to about 1000
// rounds, or some 16 s of engine time. The sleep gives the server time to answer.
bool MatchKit::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::vector<std::string> MatchKit::Take() {
  std::vector<std::string> out = std::move(Calls());
  // A moved-from vector has no promised content, so it is cleared explicitly.
  Calls().clear();
  return out;
}

// Writes a callback's arguments as one line: Into("sign") called with true and 5 records
// "sign{true,?}". Anything but a bool becomes "?", since the pointer form of any_cast gives null
// on another type instead of throwing.
GLOBAL::Callback MatchKit::Into(const std::string& name) {
  return [name](const GLOBAL::Params& p) {
    std::string out = name + "{";
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (i) out += ",";
      if (const bool* b = std::any_cast<bool>(&p[i]))
        out += *b ? "true" : "false";
      else
        out += "?";
    }
    Calls().push_back(out + "}");
  };
}

bool MatchKit::BoxShows() {
  engine::GameObject* go = widgets::FindUIObject("SysMessageWnd/MessageBox/NormalMsg1");
  return go && go->GetActiveInHierarchy();
}

std::string MatchKit::BoxText() {
  engine::GameObject* go = widgets::FindUIObject("SysMessageWnd/MessageBox/NormalMsg1/Content");
  widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  // The marker keeps a missing box apart from a box with empty text.
  return label ? label->GetText() : std::string("<no box>");
}

void MatchKit::Script(int action, Reply reply) {
  std::lock_guard<std::mutex> lock(mMutex);
  mReplies[action].push_back(std::move(reply));
}

// Gives the Data of the latest request that had one, or a null value if there was none.
WebJson MatchKit::LastData(int action) {
  std::lock_guard<std::mutex> lock(mMutex);
  auto it = mBodies.find(action);
  return it == mBodies.end() ? WebJson() : it->second;
}

int MatchKit::Requests(int action) {
  std::lock_guard<std::mutex> lock(mMutex);
  // Requests answered with the 500 count too; an action never seen gives 0.
  return mCounts[action];
}

}  // namespace matchtest
