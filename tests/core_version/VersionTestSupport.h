#pragma once
// The start-up update against a real HTTP peer on loopback: a temporary data folder and
// built-in folder, a test server that plays the package-control host and the resource host,
// the entry object booted without its opening movie, and a message box that records what
// it was asked and answers when the test says so.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "engine/Crypto.h"
#include "engine/DeviceServices.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shop/QX_WebView.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"

namespace versiontest {

namespace fs = std::filesystem;

inline constexpr const char* kControlPath = "/Mirel/VelmoraPackageControl/Android/PackageControl_Google.json";
inline constexpr const char* kBundleId = "com.test.fish";

// ASCII text as UTF-16LE bytes, written out byte by byte, optionally after the mark FF FE.
inline std::string Utf16(const std::string& ascii, bool bom = false) {
  std::string out = bom ? std::string("\xFF\xFE") : std::string();
  for (char c : ascii) {
    out.push_back(c);
    out.push_back('\0');
  }
  return out;
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Box {
  std::string content;
  bool mask = false;
  std::function<void(bool)> callback;
};

class VersionFlowTest : public engine::testing::EngineTest {
 protected:
  using Status = ZR_VersionManager::UpdateStatus;

  void SetUp() override {
    EngineTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "fishversion-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
    fs::create_directories(mRoot / "builtin" / "MD5");
    WriteFile(mRoot / "builtin" / "MD5" / "Updata.ver", "");
    ASSERT_TRUE(mServer.Started());
    Configure();
  }
  // What every start of the client sees: the folders, the network, the settings, the hooks.
  virtual void Configure() {
    engine::Files::SetDataDir((mRoot / "data").string());
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    engine::DeviceServices::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::DeviceServices::SetBrowserOpener((mRoot / "no-such-opener").string());
    mControlURL = mServer.Url(kControlPath);
    GLOBAL::ShowSplashCompeny = false;
    ZR_VersionManager::GetHooks().ShowNormalMsg1 = [this](const std::string& content, bool mask,
                                                          std::function<void(bool)> callback) {
      mBoxes.push_back({content, mask, std::move(callback)});
    };
    ZR_VersionManager::GetHooks().SetWebURL = [this](const std::string& url) { mWebURL = url; };
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLog.emplace_back(text); });
  }
  void TearDown() override {
    engine::SetLogSink({});
    engine::DeviceServices::SetReachabilityOverride(std::nullopt);
    engine::DeviceServices::SetBrowserOpener(engine::DeviceServices::DEFAULT_BROWSER_OPENER);
    EngineTest::TearDown();
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  // The entry object with its scene objects; its first frame starts it, which enters
  // CheckVersion at once (no opening movie).
  void Boot() {
    engine::GameObject::Create("OpenMovie");
    engine::GameObject& web = engine::GameObject::Create("QX_WebView");
    QX_WebView& view = web.AddComponent<QX_WebView>();
    engine::GameObject& entry = engine::GameObject::Create("Main");
    mMain = &entry.AddComponent<SceneMain>();
    mMain->mWebView = &view;
    Frames(1);
    // The entry object has read the settings file beside the program; this host stands in.
    GLOBAL::mPackageControlURL = mControlURL;
    GLOBAL::BundleIdentifier = kBundleId;
  }
  // A new start of the client on the same device: every piece of state reset, files kept.
  void Restart() {
    ResetEverything();
    mBoxes.clear();
    Configure();
    Boot();
  }
  ZR_VersionManager& Version() { return ZR_VersionManager::Instance(); }
  Status State() { return Version().mStatus; }

  // Runs frames until pred holds; bounded by frame count (with a short real pause per frame
  // so the server threads can answer).
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !pred(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!pred()) {
      std::string all;
      for (const auto& l : mLog) all += l + "\n";
      ADD_FAILURE() << "stopped in state " << static_cast<int>(State()) << ", boxes " << mBoxes.size() << "\n"
                    << all;
    }
    return pred();
  }
  bool RunToFinish() {
    return RunUntil([this] { return Version().IsUpdateFinish(); });
  }
  // Runs until the flow stops in Error with a box open.
  bool RunToError() {
    return RunUntil([this] { return State() == Status::Error && !mBoxes.empty(); });
  }
  bool RunToBox(std::size_t count) {
    return RunUntil([this, count] { return mBoxes.size() >= count; });
  }
  void Answer(bool ok) {
    ASSERT_FALSE(mBoxes.empty());
    mBoxes.back().callback(ok);
  }

 public:  // the helpers below are also used by tables of cases
  // --- the hosts ---
  // A package-control document (JSON text) served as UTF-16LE with its byte-order mark.
  void ServeControl(const std::string& json, int status = 200) {
    mServer.Route(kControlPath,
                  engine::testing::HttpTestResponse::Text(status, Utf16(json, true), "application/json"));
  }
  std::string SourceURL() const { return mServer.Url("/res/"); }
  // The default record: resource update on, from our resource host.
  std::string ControlWithUpdate(const std::string& extra = "") const {
    return R"({"mPackageControlInfo":{"Default":{"NeedUpdate":true,"SourceURL":")" + SourceURL() + "\"" +
           extra + "}}}";
  }
  void ServeList(const std::string& bytes) {
    mServer.Route("/res/MD5/Updata.ver", engine::testing::HttpTestResponse::Text(200, bytes));
  }
  void ServeFile(const std::string& name, const std::string& bytes, int status = 200) {
    mServer.Route("/res/" + name,
                  engine::testing::HttpTestResponse::Text(status, bytes, "application/octet-stream"));
  }
  std::vector<std::string> RequestedPaths() const {
    std::vector<std::string> out;
    for (const auto& r : mServer.Requests()) out.push_back(r.path);
    return out;
  }

  // --- the device ---
  fs::path Res(const std::string& rel) const { return mRoot / "data" / "Assetbundle" / rel; }
  fs::path Builtin(const std::string& rel) const { return mRoot / "builtin" / rel; }

  bool LogHas(const std::string& part) const {
    for (const auto& l : mLog)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  fs::path mRoot;
  engine::testing::HttpTestServer mServer;
  SceneMain* mMain = nullptr;
  std::vector<Box> mBoxes;
  std::string mWebURL;
  std::vector<std::string> mLog;
  std::string mControlURL;  // the package-control address the client is given
};

// One line of a resource list (text before it is turned into UTF-16): name, MD5 of the
// content, and its length as both sizes.
inline std::string Line(const std::string& name, const std::string& content) {
  return name + "\t" + engine::Crypto::Md5Hex(content) + "\t" + std::to_string(content.size()) + "\t" +
         std::to_string(content.size()) + "\n";
}

}  // namespace versiontest
