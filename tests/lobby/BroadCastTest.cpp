/*
 * Runs the marquee manager against a loopback server and steps it frame by frame. Replies queued
 * by ScriptSystem and ScriptNormal are taken by Answer, one for each poll, and reach the manager
 * while Step ticks the engine. The two queues, the poll counters and the hold flag are shared with
 * the server's handler, so they are touched only under mMutex. SetUp depends on its order: folders
 * and handler, then the entry object, then the table source and texts, and last the layer that the
 * manager's Initialize looks for.
 */
#include "lobby/BroadCastTest.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <nlohmann/json.hpp>

#include "foundation/GLOBAL.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_StringCfg.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "support/TestSandbox.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace broadcasttest {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

void BroadCastTest::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  ASSERT_TRUE(mServer.Started());
  char templ[] = "/tmp/broadcast-test-XXXXXX";
  // mkdtemp replaces the X's in place, so the path has to be a writable array; each case gets a
  // folder of its own.
  ASSERT_NE(mkdtemp(templ), nullptr);
  mRoot = templ;
  engine::Files::SetDataDir(mRoot.string());
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  ZR_FishCfg shark;
  shark.FishID = 10;
  shark.Name = "Shark";
  mTables[ZR_FishCfgManager::TABLE_NAME] = ZR_FishCfg::Schema().EncodeTable({shark});
  ZR_ConstantConfig constants;
  constants.ID = 1;
  constants.RoughPotOpenRewardItemNum = 8888;
  mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});
  mServer.SetHandler([this](const HttpTestRequest& req) { return Answer(req); });

  GLOBAL::ShowSplashCompeny = false;
  engine::testing::PointStartUpAtNoServer();  // its update reaches no server
  engine::GameObject::Create("Main").AddComponent<SceneMain>();
  Frames(1);
  ASSERT_NE(SceneMain::Instance(), nullptr);
  // After the entry object's start, which points the tables at the resource manager.
  UseTables();
  // Texts loads its table at once, so the source set by UseTables has to be in place by now.
  Texts({{104000, "WIN"}, {104100, "T13 {0} {1} {2}"}, {100001, "Gold"}, {100002, "Diamond"}});
  WebGLOBAL::mURL = mServer.Url("/api/WebService/Handle");

  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  PlayerDataGLOBAL::mPlayerData->mUserID = kMe;
  PlayerDataGLOBAL::mPlayerData->mRoleBaseData.szNickName = "Me|0";
  mGemMaze = &GemMazeWndController::Install<RecGemMaze>();
  mKingKong = &KingKongMainWndController::Install<RecKingKong>();

  // The marquee layer the client ships, placed in the scene as the start-up scene does.
  auto layout = engine::Resources::Load<engine::LayoutTemplate>("UI/WindowLayerBroadCast");
  ASSERT_TRUE(layout && layout->GetTemplate());
  engine::Instantiate(*layout->GetTemplate());
  Mgr().Initialize();
  ASSERT_EQ(NormalLabels().size(), 1u);
  ASSERT_EQ(SystemLabels().size(), 1u);
}

void BroadCastTest::TearDown() {
  // The base goes first, while the table source can still answer. The source is cleared next
  // because its lambda holds this fixture. The error_code form keeps a failed removal from
  // throwing.
  EngineTest::TearDown();
  TableParser::SetSource({});
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

void BroadCastTest::UseTables() {
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    // Looked up at the time of the call, so a table put into mTables later is found by the next
    // load. An unknown name gives nullopt, not an empty table.
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
}

void BroadCastTest::Texts(const std::map<int, std::string>& rows) {
  std::vector<ZR_StringCfg> table;
  for (const auto& [id, text] : rows) table.push_back({id, "文本", text});
  // The encoded table is replaced whole: ids left out of rows are no longer in it.
  mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(table);
  ZR_StringCfgManager::Instance().LoadTable();
}

void BroadCastTest::ScriptSystem(const std::string& data) {
  std::lock_guard<std::mutex> lock(mMutex);
  mSystemReplies.push_back(data);
}

void BroadCastTest::ScriptNormal(const std::string& data) {
  std::lock_guard<std::mutex> lock(mMutex);
  mNormalReplies.push_back(data);
}

void BroadCastTest::Hold(bool hold) {
  std::lock_guard<std::mutex> lock(mMutex);
  mHold = hold;
}

int BroadCastTest::SystemPolls() {
  std::lock_guard<std::mutex> lock(mMutex);
  return mSystemPolls;
}

int BroadCastTest::NormalPolls() {
  std::lock_guard<std::mutex> lock(mMutex);
  return mNormalPolls;
}

HttpTestResponse BroadCastTest::Answer(const HttpTestRequest& req) {
  // With exceptions off, malformed JSON gives a discarded value, which is no object; action is
  // then 0 and the request ends in the 404 branch.
  const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
  const int action = body.is_object() ? body.value("ActionId", 0) : 0;
  std::lock_guard<std::mutex> lock(mMutex);
  std::string data = R"({"Records":[]})";
  if (action == 38) {
    ++mSystemPolls;
    if (!mSystemReplies.empty()) {
      data = mSystemReplies.front();
      mSystemReplies.pop_front();
    }
  } else if (action == 26) {
    ++mNormalPolls;
    if (!mNormalReplies.empty()) {
      data = mNormalReplies.front();
      mNormalReplies.pop_front();
    }
  } else {
    return HttpTestResponse::Text(404, "");
  }
  // Data is put in as a string, so its JSON is escaped inside the envelope and takes a second
  // parse to read.
  nlohmann::json envelope = {{"ErrorCode", 0}, {"ServerTime", kServerNow}, {"Data", data}};
  HttpTestResponse r = HttpTestResponse::Text(200, envelope.dump(), "application/json");
  if (mHold) r.parts = {{r.body, 0ms, true}};  // until the case releases it
  return r;
}

double BroadCastTest::Now() const { return engine::Time::realtimeSinceStartup(); }

// Tells a waiting poll by a next-get time more than 500 seconds ahead: with now at 20, a time of
// 521 is in flight and 520 is not. Until mStartFlag is set the result is false, whatever the times
// hold.
bool BroadCastTest::InFlight() const {
  const ZR_BroadCastManager& m = ZR_BroadCastManager::Instance();
  const double now = Now();
  return m.mStartFlag && (m.mSystemBroadCastNextGetTime > now + 500 || m.mNormalBroadCastNextGetTime > now + 500);
}

void BroadCastTest::Step(double dt) {
  engine::Engine::Tick(dt);
  Mgr().Update();
  bool hold = false;
  {
    // Copied in a scope of its own: Answer needs the same mutex to build the reply waited for
    // below.
    std::lock_guard<std::mutex> lock(mMutex);
    hold = mHold;
  }
  if (hold) return;
  const auto end = std::chrono::steady_clock::now() + 3s;
  while (InFlight() && std::chrono::steady_clock::now() < end) {
    engine::Engine::Tick(0);
    std::this_thread::sleep_for(200us);
  }
  ASSERT_FALSE(InFlight()) << "a poll got no reply";
}

// Counts both kinds of poll since the fixture was built, not since this call, and gives up after
// about 3 seconds of real time. It doesn't call the manager's Update itself, as Step does.
bool BroadCastTest::WaitPolls(int n) {
  const auto end = std::chrono::steady_clock::now() + 3s;
  while (SystemPolls() + NormalPolls() < n) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Tick(0);
    std::this_thread::sleep_for(200us);
  }
  return true;
}

void BroadCastTest::Run(double seconds, double dt) {
  // Rounded because the division can fall just short: 0.3 / 0.1 is slightly under 3, and cutting
  // it would lose a frame.
  const long frames = std::lround(seconds / dt);
  for (long i = 0; i < frames; ++i) Step(dt);
}

std::string BroadCastTest::TextOf(const LabelMoveEffect& label) {
  std::string out;
  for (widgets::UILabel* l : {label.mLabel1.Get(), label.mNickName.Get(), label.mLabel2.Get()})
    if (l) out += l->GetText();
  return out;
}

// Takes the three texts as lying end to end from the object's x: at x 100 with widths 40, 30 and
// 50 the end is 220. Unlike TextOf, it needs all three labels to exist.
float BroadCastTest::RightEnd(const LabelMoveEffect& label) {
  const engine::GameObject* go = label.mGo.Get();
  const int widths = label.mLabel1->GetWidth() + label.mNickName->GetWidth() + label.mLabel2->GetWidth();
  return go->GetLocalPosition().x + static_cast<float>(widths);
}

bool BroadCastTest::NormalShown() const {
  const engine::GameObject* go = ZR_BroadCastManager::Instance().mNormalBroadCast.Get();
  return go && go->GetActiveSelf();
}

bool BroadCastTest::SystemShown() const {
  const engine::GameObject* go = ZR_BroadCastManager::Instance().mSystemBroadCast.Get();
  return go && go->GetActiveSelf();
}

}  // namespace broadcasttest
