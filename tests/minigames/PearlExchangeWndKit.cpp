// The fixture of the pearl exchange window's tests (PearlExchangeWndKit.h), compiled once.

#include "PearlExchangeWndKit.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "game/SceneMain.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "support/ClientKit.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"
#include "update/ZR_VersionManager.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace pearlkit {

namespace fs = std::filesystem;

namespace {

// Brings up a whole client in front of a local test server before each test and takes both down
// afterwards. Recording subclasses stand in for the sound, waiting, reward and tips singletons,
// and each call to them appends one line to the shared list behind Calls(), so a test can compare
// effects and their order as text. SetUp builds in dependency order: scene, recorders, server,
// login, player data, then tables and stock.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};

class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) override {
    // The timeout is cut to whole units, and a suffix appears only when its argument is set. An
    // exact match on "wait 100 delayed" therefore also proves that no callback was passed.
    Calls().push_back("wait " + std::to_string(static_cast<int>(timeout)) +
                      (effectDelayShow ? " delayed" : "") + (timeOutCallback ? " with callback" : ""));
  }
  // Answered() waits for exactly this text, so the two must change together.
  void HideWnd() override { Calls().push_back("unwait"); }
};

class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& items, GLOBAL::Callback callback) override {
    // One entry covers the whole call, however many items it shows: 15 exchanges of 60000 gold
    // give "rewards 1:900000".
    std::string text = "rewards";
    for (const RewardItemBase& r : items)
      text += " " + std::to_string(r.ItemType) + ":" + std::to_string(r.ItemNum);
    Calls().push_back(text + (callback ? " with callback" : ""));
  }
};

class RecTips : public RoleInfoTipsWndController {
 public:
  void ShowWnd(int type, const std::string& content) override {
    Calls().push_back("tips " + std::to_string(type) + " " + content);
  }
};

}  // namespace

// The list outlives a single test, which is why SetUp clears it.
Strings& Calls() {
  static Strings calls;
  return calls;
}

PearlExchangeWndTest::PearlExchangeWndTest() = default;
// Defined here because the header only forward-declares TestServer, and destroying the unique_ptr
// needs the complete type.
PearlExchangeWndTest::~PearlExchangeWndTest() = default;

void PearlExchangeWndTest::SetUp() {
  EngineTest::SetUp();
  Calls().clear();
  mLogs.clear();
  widgets::InstallToolkit();
  mRoot = clientkit::MakeDataDir("fishpearlexchange-");
  ASSERT_FALSE(mRoot.empty());
  // The sink captures this, so TearDown has to replace it before the fixture is destroyed.
  engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });
  GLOBAL::ShowSplashCompeny = false;
  ZR_VersionManager::Install<StillVersion>();
  engine::GameObject::Create("Main").AddComponent<SceneMain>();
  Frames(1);
  // Installed after the first frame, so nothing set up during that frame can replace the
  // recorders.
  SoundManager::Install<RecSound>();
  WaitingWndController::Install<RecWaiting>();
  RewardGettedWndController::Install<RecRewards>();
  RoleInfoTipsWndController::Install<RecTips>();

  // The test server on a free loopback port, with an account whose token the client carries.
  fs::create_directories(mRoot / "tree");
  testservertest::WriteFile(mRoot / "lobby.json", "{}");
  mServer = std::make_unique<testserver::TestServer>();
  testserver::TestServer::Options options;
  // Port 0 lets the system choose; the real port is known only after Start and is read back
  // through Port() and Url().
  options.port = 0;
  options.resources = mRoot / "tree";
  options.lobbyContent = mRoot / "lobby.json";
  options.clock = [this] { return mNow.load(); };
  std::string error;
  ASSERT_TRUE(mServer->Start(options, error)) << error;
  mServer->RunInBackground();
  const testservertest::Reply login = testservertest::Call(
      mServer->Port(), 4, {{"Account", kAccount}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}});
  ASSERT_EQ(login.errorCode, 0u);
  mToken = login.data.value("Token", std::string());
  mUserID = login.data["PlayerData"]["mUserID"];
  auto player = std::make_shared<PlayerData>();
  player->mUserID = mUserID;
  PlayerDataGLOBAL::mPlayerData = player;
  WebGLOBAL::mURL = mServer->Url(testserver::TestServer::WEB_API_PATH);
  // The token is copied into the hook, which therefore does not depend on the fixture's lifetime.
  WebGLOBAL::GetHooks().LoginToken = [token = mToken] { return token; };

  // With "Pearl" put into {0}, text 3001 becomes the "T3001Pearl" that the tips test expects.
  // Rows() serves mTables, so this entry must be in place first.
  mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(std::vector<ZR_StringCfg>{
      {3001, "T3001{0}", "T3001{0}"}, {100006, "Pearl", "Pearl"}, {100003, "Cost", "Cost"}});
  Rows(DefaultRows());
  Hold(kPearl, 0);
  Hold(kCost, 0);
  Hold(kGold, 1000);
}
// The client goes down while the server still exists, and the log sink stays until both are gone.
// The directory is deleted last because the server was given paths inside it.
void PearlExchangeWndTest::TearDown() {
  PlayerDataGLOBAL::mPlayerData.reset();
  TableParser::SetSource({});
  EngineTest::TearDown();
  mServer.reset();
  engine::SetLogSink({});
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

}  // namespace pearlkit
