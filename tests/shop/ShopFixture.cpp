#include "ShopFixture.h"

#include <any>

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
#include "support/ClientKit.h"

namespace fs = std::filesystem;

namespace shoptest {

namespace {

}  // namespace

std::string Show(const GLOBAL::Params& params) {
  std::string out = "{";
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i) out += ",";
    const std::any& a = params[i];
    // The casts match the exact stored type, so an int prints as a number, while an int64 or a C
    // string ends up as "?".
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
  // The layouts the client ships, not copies written for the test.
  mRoot = clientkit::MakeDataDir("shop-test-");
  ASSERT_FALSE(mRoot.empty());
  engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });
  engine::DeviceServices::SetBrowserOverride([this](const std::string& url) {
    mBrowser.push_back(url);
    return mBrowserOpens;
  });
  mSound = &SoundManager::Install<RecSound>();
  mHost = &engine::FakeWebViewHost::Install();
  GLOBAL::ShowSplashCompeny = false;
  PlatformManager::Install<clientkit::QuietPlatform>();
}

void ShopFixture::TearDown() {
  EngineTest::TearDown();
  // The sink captures this fixture, so it must go before the fixture does. It stays through the
  // base teardown, so lines logged there still reach mLogs.
  engine::SetLogSink({});
  std::error_code ec;
  // The error code form keeps a failed delete from throwing out of the teardown.
  fs::remove_all(mRoot, ec);
}

void ShopFixture::Texts(const std::map<int, std::string>& rows) {
  std::vector<ZR_StringCfg> table;
  for (const auto& [id, text] : rows) table.push_back({id, "文本", text});
  mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(table);
  // Without a manager or a table source the rows just wait in mTables.
  if (ZR_StringCfgManager::HasInstance() && TableParser::HasSource()) ZR_StringCfgManager::Instance().LoadTable();
}

void ShopFixture::StartEntry() {
  engine::testing::PointStartUpAtNoServer();  // its update reaches no server
  engine::GameObject& entry = engine::GameObject::Create("Main");
  engine::GameObject& web = engine::GameObject::Create("QX_WebView");
  mMain = &entry.AddComponent<SceneMain>();
  mWeb = &web.AddComponent<QX_WebView>();
  // Linked before the first Step, so the entry object already has its web view when it starts.
  mMain->mWebView = mWeb;
  Step();  // the entry object starts
  ASSERT_EQ(SceneMain::Instance(), mMain);
  // The resource manager's start put its own table source in; the case's tables stand in
  // for the bundles.
  clientkit::ServeTables(mTables);
  if (ZR_StringCfgManager::HasInstance()) ZR_StringCfgManager::Instance().LoadTable();
}

void ShopFixture::Step(double dt) { engine::Engine::Tick(dt); }

bool ShopFixture::Logged(std::string_view text) const {
  for (const auto& l : mLogs)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace shoptest
