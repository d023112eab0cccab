/*
 * Builds a small client in a temporary folder for the login tests and records what it does. SetUp
 * writes the layouts and bundles and installs the recording controllers, Boot creates the scene
 * and takes over the table source, and EnterLogin lets the client leave the version check. Step
 * and the functions built on it then advance frames. The recorders append to one event list
 * stamped with frame numbers, which Count, FrameOf and FramesOf search.
 */
#include "core_login/LoginTestKit.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foundation/GLOBAL.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "resources/ResourceManager.h"
#include "windows/WindowManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine_files/ZipBuilder.h"
#include "shop/QX_WebView.h"
#include "widgets/Toolkit.h"

namespace fs = std::filesystem;

namespace logintest {

// The list is static and outlives a fixture, so it is cleared through the registry's reset. The
// flag keeps later calls from adding that hook again.
std::vector<Event>& Events() {
  static std::vector<Event> events;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("logintest.Events", [] { events.clear(); });
  }
  return events;
}

void Note(const std::string& what) { Events().push_back({engine::Time::frameCount(), what}); }

// Success is cleared at the start and set only after the wait, so a reader in between sees false.
// A task dropped while waiting leaves mStarted ahead of mFinished and notes no Path.End.
engine::Task RecPath::LoadPathDataSync() {
  ++mStarted;
  mLoadSuccess = false;
  Note("Path.Start");
  for (int i = 0; i < mFrames; ++i) co_await engine::NextFrame{};
  ++mFinished;
  mLoadSuccess = mSucceeds;
  Note("Path.End");
}

void RecLogin::ShowWnd() { Note("Login.ShowWnd"); }
void RecMain::HideWnd() { Note("Main.HideWnd"); }
// The callback is dropped without being called.
void RecMain::ShowWnd(GLOBAL::Callback) { Note("Main.ShowWnd"); }
// Unlike the other window recorders, this one goes on to the real controller. Noting first keeps
// this event ahead of any that the base call causes.
void RecBackground::ShowWnd(int style) {
  Note("Background.ShowWnd(" + std::to_string(style) + ")");
  BackgroundWndController::ShowWnd(style);
}

namespace {

// A file that cannot be opened yields an empty string, which is why SetUp asserts on the result.
std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(FISH_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The child's name tells a test which source the layout came from. Both names are pasted in
// unescaped, so they must not contain quotes or backslashes.
std::string Layout(const std::string& name, const std::string& child) {
  return R"({"name": ")" + name +
         R"(", "components": [{"kind": "UIPanel", "depth": 1}], "children": [{"name": ")" + child + R"("}]})";
}

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<std::uint8_t> bytes = engine::testing::BuildStoredZip(entries);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

void LoginPhaseTest::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  // mkdtemp overwrites the X characters in place, so the buffer must be writable and afterwards
  // holds the real folder name.
  std::string pattern = (fs::temp_directory_path() / "fishlogin-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  fs::create_directories(mRoot / "data");
  fs::create_directories(mRoot / "builtin");
  engine::Files::SetDataDir((mRoot / "data").string());
  engine::Files::SetBuiltinDir((mRoot / "builtin").string());
  engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });

  // The shipped loading screen; three preloaded layouts built in, the lobby's in the UI bundle.
  const std::string windows = WindowManager::BUILTIN_WINDOW_FOLDER;
  const std::string loading = ReadSource("assets/builtin/" + windows + "InitLoadingWnd.prefab");
  ASSERT_FALSE(loading.empty());
  WriteBuiltin(windows + "InitLoadingWnd.prefab", loading);
  // The shipped message box, for the questions the phase and the sync may ask.
  const std::string box = ReadSource("assets/builtin/" + windows + "SysMessageWnd.prefab");
  ASSERT_FALSE(box.empty());
  WriteBuiltin(windows + "SysMessageWnd.prefab", box);
  for (const char* name : {"GemMazeWnd", "MatchGoldRoomWnd", "MatchGrandPrixRoomWnd"})
    WriteBuiltin(windows + name + ".prefab", Layout(name, "BuiltIn"));
  WriteResource("ui/ui.qx", Zip({{"MainWnd.prefab", Layout("MainWnd", "FromBundle")}}));
  WriteResource("fx/FestivalEffect.qx", Zip({{"festival_fx.txt", "snow"}}));
  // The folders and file names must match the bundles written above. The festival row stays last
  // because a test removes it with pop_back.
  mLinks = {{1, 2, "MainWnd", "ui.qx", "ui/"}, {2, 1, "festival_fx", "FestivalEffect.qx", "fx/"}};

  GLOBAL::ShowSplashCompeny = false;
  // Installed before Boot creates the client's entry component. Tests also cast the path manager's
  // instance to RecPath, which is valid only after this.
  ZR_VersionManager::Install<StillVersion>();
  ZR_PathManager::Install<RecPath>();
  LoginWndController::Install<RecLogin>();
  MainWndController::Install<RecMain>();
  BackgroundWndController::Install<RecBackground>();
}

void LoginPhaseTest::TearDown() {
  EngineTest::TearDown();
  engine::SetLogSink({});
  // With an error code, a failed removal does not throw out of the teardown.
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

void LoginPhaseTest::Boot() {
  if (mRegisterEmptyScene) engine::SceneManager::RegisterScene(UserLoginPhase::EMPTY_SCENE, [] {});
  engine::GameObject& movie = engine::GameObject::Create("OpenMovie");
  engine::GameObject& web = engine::GameObject::Create("QX_WebView");
  QX_WebView& view = web.AddComponent<QX_WebView>();
  engine::GameObject& ad = engine::GameObject::Create("JX_GoogleAdMob");
  mOldSceneObject = &engine::GameObject::Create("OldSceneThing");
  engine::GameObject& entry = engine::GameObject::Create("Main");
  SceneMain& main = entry.AddComponent<SceneMain>();
  // The entry component's scene references are set by hand before its first frame runs.
  main.mOpenMovieObj = &movie;
  main.mWebView = &view;
  main.mJX_GoogleAdMob = &ad;
  mMain = &main;
  Frames(1, kDt);
  ASSERT_EQ(Main().GameStatus(), EGameStatus::CheckVersion);

  // The resource manager installed its table source on start; this one stands in for it.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    // The loading screen may already be closed; its target is then recorded as -1.
    InitLoadingWnd* wnd = ZR_VersionManager::Instance().mLoadWnd.get();
    const auto& black = ResourceManager::Instance().mBlackListAssetBundle;
    mTableReads.push_back(
        {engine::Time::frameCount(), name, wnd ? wnd->GetTargetProgress() : -1.0f, GLOBAL::s_lTimeZone,
         std::find(black.begin(), black.end(), ResourceManager::TABLE_BUNDLE) != black.end()});
    // Encoded at each read, so a test can change the links until the table is first asked for.
    if (name == BundleLinkedManager::TABLE_NAME) return BundleLinked::Schema().EncodeTable(mLinks);
    if (name == ZR_ConstantConfigManager::TABLE_NAME && mServeConstant) {
      ZR_ConstantConfig row;
      row.ID = 1;
      row.TimeZone = kTimeZone;
      return ZR_ConstantConfig::Schema().EncodeTable({row});
    }
    // Any other table has no data here, but its read was recorded above, so order and count can
    // still be checked.
    return std::nullopt;
  });
}

// Only the status changes here; the client reacts in a later frame, so a Step has to follow.
void LoginPhaseTest::EnterLogin() {
  ZR_VersionManager::Instance().mStatus = ZR_VersionManager::UpdateStatus::Finish;
}

void LoginPhaseTest::Step() {
  Frames(1, kDt);
  // The probe sees the state at the end of the frame.
  if (mProbe) mProbe();
}

// The condition is tested before each frame and once after the last, so one that already holds
// costs no frame. A limit of 3 means at most 3 frames and 4 tests.
bool LoginPhaseTest::StepUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step();
  }
  return pred();
}

// The count runs from the last clearing of the events, not from this call: waiting for a second
// login window takes 2, not 1.
bool LoginPhaseTest::RunToLoginWindow(int count) {
  return StepUntil([&] { return Count("Login.ShowWnd") >= count; });
}

std::int64_t LoginPhaseTest::Frame() const { return engine::Time::frameCount(); }

int LoginPhaseTest::Count(const std::string& what) const {
  int n = 0;
  for (const Event& e : Events())
    if (e.what == what) ++n;
  return n;
}

// Gives the first match only, or -1 if there is none; for repeated events use FramesOf, whose last
// entry is the latest.
std::int64_t LoginPhaseTest::FrameOf(const std::string& what) const {
  for (const Event& e : Events())
    if (e.what == what) return e.frame;
  return -1;
}

std::vector<std::int64_t> LoginPhaseTest::FramesOf(const std::string& what) const {
  std::vector<std::int64_t> frames;
  for (const Event& e : Events())
    if (e.what == what) frames.push_back(e.frame);
  return frames;
}

// Matches any part of a line, whereas Count needs the whole event text.
bool LoginPhaseTest::Logged(const std::string& part) const {
  for (const std::string& l : mLogs)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

void LoginPhaseTest::WriteBuiltin(const std::string& relative, const std::string& bytes) {
  fs::path path = mRoot / "builtin" / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void LoginPhaseTest::WriteResource(const std::string& relative, const std::string& bytes) {
  fs::path path = mRoot / "data" / "Assetbundle" / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace logintest
