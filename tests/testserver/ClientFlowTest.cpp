// The client's real start-up update against the test server, in-process: the entry object
// walks CheckVersion to Login over loopback, fetching the package-control file, the list and
// every bundle of the build's resource tree; and the client's HTTP sender gets its reply
// envelope from the web API.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "resources/ResourceManager.h"
#include "engine/DeviceServices.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "shop/QX_WebView.h"
#include "support/EngineTest.h"
#include "testserver/TestServer.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using ::testing::Contains;
using testserver::TestServer;

class ClientFlowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mRoot = MakeTempDir("fishclientflow");
    ASSERT_FALSE(mRoot.empty());
    fs::create_directories(mRoot / "builtin");
    engine::Files::SetDataDir((mRoot / "data").string());
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    engine::DeviceServices::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::DeviceServices::SetBrowserOpener((mRoot / "no-such-opener").string());
    GLOBAL::ShowSplashCompeny = false;
    ZR_VersionManager::GetHooks().ShowNormalMsg1 =
        [this](const std::string& content, bool, std::function<void(bool)>) { mBoxes.push_back(content); };

    TestServer::Options options;
    options.port = 0;
    options.resources = fs::path(FISH_BINARY_DIR) / "resources";
    std::string error;
    ASSERT_TRUE(mServer.Start(options, error)) << error;
    mServer.RunInBackground();
  }
  void TearDown() override {
    engine::DeviceServices::SetReachabilityOverride(std::nullopt);
    engine::DeviceServices::SetBrowserOpener(engine::DeviceServices::DEFAULT_BROWSER_OPENER);
    EngineTest::TearDown();
    mServer.Stop();
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  // The entry object with its scene objects; its first frame starts it (no opening movie),
  // after which it is pointed at this server instead of its settings file's address.
  void Boot() {
    engine::GameObject::Create("OpenMovie");
    engine::GameObject& web = engine::GameObject::Create("QX_WebView");
    QX_WebView& view = web.AddComponent<QX_WebView>();
    engine::GameObject& entry = engine::GameObject::Create("Main");
    mMain = &entry.AddComponent<SceneMain>();
    mMain->mWebView = &view;
    Frames(1);
    GLOBAL::mPackageControlURL = mServer.Url(TestServer::PACKAGE_CONTROL_PATH);
  }
  // Frames until pred holds, bounded by a count (a short real pause each, for the server).
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !pred(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return pred();
  }
  fs::path Res(const std::string& rel) const { return mRoot / "data" / "Assetbundle" / rel; }

  fs::path mRoot;
  TestServer mServer;
  SceneMain* mMain = nullptr;
  std::vector<std::string> mBoxes;
};

TEST_F(ClientFlowTest, AFreshClientUpdatesFromTheServerAndReachesLogin) {
  Boot();
  ASSERT_TRUE(RunUntil([] { return ZR_VersionManager::Instance().IsUpdateFinish(); }))
      << "stopped in update state " << static_cast<int>(ZR_VersionManager::Instance().mStatus);
  Frames(1);
  EXPECT_EQ(mMain->GameStatus(), EGameStatus::Login);
  EXPECT_TRUE(mBoxes.empty());

  // The device holds exactly the server's files, and the server's list as its own.
  const ResourceList& list = mServer.Resources().List();
  ASSERT_NE(list.Find("data/table.qx"), nullptr);
  for (const ResourceList::Entry& e : list.Entries()) {
    SCOPED_TRACE(e.FileName);
    const std::vector<std::uint8_t>* served = mServer.Resources().Find(e.FileName);
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(ReadFile(Res(e.FileName)), std::string(served->begin(), served->end()));
  }
  const std::vector<std::uint8_t>& listBytes = mServer.Resources().ListBytes();
  EXPECT_EQ(ReadFile(Res("MD5/Updata.ver")), std::string(listBytes.begin(), listBytes.end()));

  // The package-control record took effect, and the tables came from the downloaded bundle.
  EXPECT_EQ(WebGLOBAL::mURL, mServer.Url(TestServer::WEB_API_PATH));
  EXPECT_TRUE(GLOBAL::VistorLogin);
  ResourceManager& rm = ResourceManager::Instance();
  EXPECT_THAT(rm.mStaticAssetBundle, Contains("table.qx"));
  EXPECT_TRUE(rm.mFileMap.count("ZR_ConstantConfig"));
}

TEST_F(ClientFlowTest, TheClientsSenderGetsAReplyEnvelopeFromTheWebApi) {
  Boot();
  ASSERT_TRUE(RunUntil([] { return ZR_VersionManager::Instance().IsUpdateFinish(); }));
  std::optional<GLOBAL::Params> result;
  WebGLOBAL::SendAction(WebRequest_Login(std::string("visitor"), std::string(), ELoginPlatform::visitor),
                        [&](const GLOBAL::Params& params) { result = params; });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(*result);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->ErrorCode, 0u);
  std::optional<WebResponse_LoginData> login = WebParse<WebResponse_LoginData>(reply->Data);
  ASSERT_TRUE(login) << reply->Data;
  EXPECT_EQ(login->LobbyPort, mServer.HallPort());
  // The reply's server time reached the entry object's clock.
  EXPECT_GT(mMain->ServerTimeStamp(), 1500000000000);
}

}  // namespace
}  // namespace testservertest
