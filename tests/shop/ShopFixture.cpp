#include "ShopFixture.h"

#include <any>
#include <cstdlib>

#include "platform/IGameSDKProvider.h"
#include "platform/PlatformManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "windows/WindowManager.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "net/web/RewardItemBase.h"
#include "widgets/Toolkit.h"
#include "support/TestSandbox.h"

namespace fs = std::filesystem;

namespace shoptest {

namespace {

// A platform that never finishes its start: the entry object stays before the version
// check, so nothing of the start-up flow runs while a case drives the payment.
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

}  // namespace

std::string Show(const GLOBAL::Params& params) {
  std::string out = "{";
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i) out += ",";
    const std::any& a = params[i];
    if (const bool* b = std::any_cast<bool>(&a))
      out += *b ? "true" : "false";
    else if (const int* n = std::any_cast<int>(&a))
      out += std::to_string(*n);
    else if (const std::string* s = std::any_cast<std::string>(&a))
      out += *s;
    else if (const auto* r = std::any_cast<std::shared_ptr<std::vector<RewardItemBase>>>(&a))
      out += *r ? "[" + std::to_string((*r)->size()) + "]" : std::string("null");
    else
      out += "?";
  }
  return out + "}";
}

void ShopFixture::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  char templ[] = "/tmp/shop-test-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  mRoot = templ;
  engine::Files::SetDataDir(mRoot.string());
  // The layouts the client ships, not copies written for the test.
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });
  engine::DeviceServices::SetBrowserOverride([this](const std::string& url) {
    mBrowser.push_back(url);
    return mBrowserOpens;
  });
  mSound = &SoundManager::Install<RecSound>();
  mHost = &engine::FakeWebViewHost::Install();
  GLOBAL::ShowSplashCompeny = false;
  PlatformManager::Install<QuietPlatform>();
}

void ShopFixture::TearDown() {
  EngineTest::TearDown();
  engine::SetLogSink({});
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

void ShopFixture::Texts(const std::map<int, std::string>& rows) {
  std::vector<ZR_StringCfg> table;
  for (const auto& [id, text] : rows) table.push_back({id, "文本", text});
  mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(table);
  if (ZR_StringCfgManager::HasInstance() && TableParser::HasSource()) ZR_StringCfgManager::Instance().LoadTable();
}

void ShopFixture::StartEntry() {
  engine::testing::PointStartUpAtNoServer();  // its update reaches no server
  engine::GameObject& entry = engine::GameObject::Create("Main");
  engine::GameObject& web = engine::GameObject::Create("QX_WebView");
  mMain = &entry.AddComponent<SceneMain>();
  mWeb = &web.AddComponent<QX_WebView>();
  mMain->mWebView = mWeb;
  Step();  // the entry object starts
  ASSERT_EQ(SceneMain::Instance(), mMain);
  // The resource manager's start put its own table source in; the case's tables stand in
  // for the bundles.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  if (ZR_StringCfgManager::HasInstance()) ZR_StringCfgManager::Instance().LoadTable();
}

void ShopFixture::Step(double dt) { engine::Engine::Tick(dt); }

bool ShopFixture::Logged(std::string_view text) const {
  for (const auto& l : mLogs)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace shoptest
