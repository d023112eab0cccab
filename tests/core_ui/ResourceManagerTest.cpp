/*
 * Runs the resource manager against real files, from loading a bundle through the cache to its
 * release. A case usually writes link table rows, ZIP bundles and built-in files below a temporary
 * folder, boots the entry object and then steps frames until the load tasks end. The link table
 * ties asset names to bundles, while the manager's lists and file map show what is loaded, queued
 * or cached; some cases fill those lists directly. Loads answer from the built-ins or from the
 * cache depending on the game status, so many cases move on to Login first. The last two cases
 * decode the tables the build produced.
 */
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "tables/BundleLinked.h"
#include "tables/TableParser.h"
#include "tables/ZR_NoviceGuideConfig.h"
#include "resources/ResourceManager.h"
#include "engine/Asset.h"
#include "engine/Files.h"
#include "engine/LayoutTemplate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/EngineTest.h"
#include "support/TestSandbox.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;  // entry path, content

// Creates missing parent folders and replaces an existing file. Binary mode keeps the bytes as
// given.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty string, not an error, so callers check for existence
// or for empty results.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A ".qx" bundle: a ZIP archive with one entry per asset.
void WriteBundle(const fs::path& path, const Entries& entries) {
  fs::create_directories(path.parent_path());
  int error = 0;
  // ZIP_TRUNCATE drops the entries of an existing archive, so writing the same bundle twice
  // replaces its content.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, content] : entries) {
    // The final 0 tells libzip not to free the buffer. The strings stay owned by entries and must
    // live until zip_close has read them.
    zip_source_t* src = zip_source_buffer(archive, content.data(), content.size(), 0);
    ASSERT_NE(src, nullptr);
    ASSERT_GE(zip_file_add(archive, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);  // reads the buffers, which outlive this call
}

// The first 24 bytes of a PNG file of the given size: signature and IHDR header.
std::string Png(int w, int h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  // The length is passed explicitly because the zero bytes would end a plain C string at once.
  // 0x0d is 13, the size of the IHDR body.
  s += std::string("\0\0\0\x0d", 4) + "IHDR";
  // Width and height are written as four bytes each, highest byte first: 64 becomes 00 00 00 40.
  for (int v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
  // The two sizes take 8 of the 13 body bytes, and these five zeros fill the rest.
  return s + std::string(5, '\0');
}

// Builds one link table row. In these cases type 1 goes with text assets, 2 with layouts, and 0
// leaves the kind to the file extension.
BundleLinked Row(int id, int type, std::string file, std::string bundle, std::string path) {
  BundleLinked r;
  r.ID = id;
  r.FileType = type;
  r.FileName = std::move(file);
  r.BundleName = std::move(bundle);
  r.BundlePath = std::move(path);
  return r;
}

// Gives a marker for null and for assets of another type, so a case can compare strings without
// checking first. The type test is also what makes the cast valid.
std::string Text(const std::shared_ptr<engine::Asset>& a) {
  if (!a || a->GetType() != engine::AssetType::TextAsset) return "<none>";
  return std::string(static_cast<engine::TextAsset&>(*a).GetText());
}

// Gives each case its own folder tree and log. Call the helpers in order: files first, then Boot,
// then ReachLogin if the case needs the cache, then Run or RunAll.
class ResourceManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // mkdtemp overwrites the XXXXXX in place, so this has to be a writable array and not a
    // literal.
    char templ[] = "/tmp/resmgr-test-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    root = templ;
    fs::create_directories(root / "data");
    fs::create_directories(root / "builtin");
    engine::Files::SetDataDir((root / "data").string());
    engine::Files::SetBuiltinDir((root / "builtin").string());
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { logs.emplace_back(text); });
  }
  void TearDown() override {
    // The base is torn down while the sink and the folders still exist, so anything it logs or
    // reads still finds them. The sink captures this and is therefore reset before the fixture
    // goes away.
    EngineTest::TearDown();
    engine::SetLogSink({});
    std::error_code ec;
    // The overload with an error code does not throw for a file system error, so a failed clean-up
    // cannot end the test run.
    fs::remove_all(root, ec);
  }

  // Bundles are looked up below this folder as path plus name: "a/" and "a.qx" give
  // data/Assetbundle/a/a.qx.
  fs::path ResourceRoot() const { return root / "data" / "Assetbundle"; }
  void Bundle(const std::string& relative, const Entries& entries) {
    WriteBundle(ResourceRoot() / relative, entries);
  }
  void Builtin(const std::string& relative, const std::string& bytes) {
    WriteFile(root / "builtin" / relative, bytes);
  }
  // The link table the client falls back on: the built-in copy.
  void LinkTable(const std::vector<BundleLinked>& rows) {
    Builtin("tables/BundleLink.bytes", BundleLinked::Schema().EncodeTable(rows));
  }

  // The entry object starts in the first frame; with no opening movie and the official
  // provider it is in CheckVersion at once.
  void Boot() {
    GLOBAL::ShowSplashCompeny = false;
    engine::testing::PointStartUpAtNoServer();  // its update reaches no server
    engine::GameObject& go = engine::GameObject::Create("Main");
    go.AddComponent<SceneMain>();
    Frames(1);
    ASSERT_NE(SceneMain::Instance(), nullptr);
    ASSERT_EQ(SceneMain::Instance()->GameStatus(), EGameStatus::CheckVersion);
  }
  // Needs Boot first. It marks the update as finished by hand, and one frame lets the entry object
  // act on that and enter Login.
  void ReachLogin() {
    ZR_VersionManager::Instance().mStatus = ZR_VersionManager::UpdateStatus::Finish;
    Frames(1);
    ASSERT_EQ(SceneMain::Instance()->GameStatus(), EGameStatus::Login);
  }
  // Runs a task on the entry object to its end, within a bound of frames.
  void Run(engine::Task task) {
    // The task belongs to the entry object, so Boot must have run before.
    engine::TaskId id = SceneMain::Instance()->StartInnerTask(std::move(task));
    // The bound of 20 frames turns a task that never ends into a failed check instead of a hanging
    // test.
    for (int i = 0; i < 20 && engine::IsTaskRunning(id); ++i) Frames(1);
    ASSERT_FALSE(engine::IsTaskRunning(id));
  }
  // Like Run, but for tasks already started together. The state is checked before each frame, so
  // no frame runs once all have ended.
  void RunAll(std::vector<engine::TaskId> ids) {
    for (int i = 0; i < 40; ++i) {
      bool running = false;
      for (auto id : ids) running = running || engine::IsTaskRunning(id);
      if (!running) return;
      Frames(1);
    }
    FAIL() << "tasks did not end";
  }
  ResourceManager& RM() { return ResourceManager::Instance(); }
  // The cached asset of a name, or null; looks without adding an entry.
  std::shared_ptr<engine::Asset> Cache(const std::string& name) {
    auto it = RM().mFileMap.find(name);
    return it == RM().mFileMap.end() ? nullptr : it->second;
  }
  // Matches a part of any line logged since set-up or since the case last cleared logs.
  bool Logged(const std::string& part) const {
    for (auto& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  fs::path root;
  std::vector<std::string> logs;
};

TEST_F(ResourceManagerTest, CheckVersionGivesBuiltinsWhileTablesAndLaterStatusesUseTheCache) {
  LinkTable({Row(1, 1, "Hello", "a.qx", "a/"), Row(2, 2, "LoginWnd", "ui.qx", "ui/")});
  Bundle("a/a.qx", {{"Hello.txt", "bundle"}});
  Bundle("ui/ui.qx", {{"LoginWnd.prefab", R"({"name":"LoginWnd","from":"bundle"})"}});
  Builtin("Hello.txt", "builtin");
  Builtin("LoginWnd.prefab", R"({"name":"LoginWnd","from":"builtin"})");
  Boot();
  // Both bundles are loaded while the status is still CheckVersion. The cache then holds "bundle"
  // for Hello, and yet Load must answer "builtin" below.
  Run(RM().LoadAssetbundleSync("a/", "a.qx"));
  Run(RM().LoadUIAssetbundleSync("ui/", "ui.qx"));
  ASSERT_EQ(Text(Cache("Hello")), "bundle");

  // Fetched straight from the engine, so the pointer can be compared with what UILoad returns
  // before and after Login.
  auto builtinLayout = engine::Resources::Load<engine::LayoutTemplate>("LoginWnd");
  ASSERT_NE(builtinLayout, nullptr);
  EXPECT_EQ(Text(RM().Load<engine::TextAsset>("Hello")), "builtin");
  EXPECT_EQ(Text(RM().Load<engine::Asset>("Hello")), "builtin");
  EXPECT_EQ(RM().UILoad<engine::LayoutTemplate>("LoginWnd"), builtinLayout);
  EXPECT_FALSE(RM().mFileMap.count("LoginWnd"));  // the UI bundle is not read yet
  EXPECT_NE(RM().uiAssetbundle, nullptr);
  // The tables read the cache whatever the status.
  EXPECT_EQ(Text(RM().LoadTable("Hello")), "bundle");

  RM().AddStaticAssetBundleList("a.qx");  // kept by the release that entering Login queues
  ReachLogin();
  // Gives the queued release a frame to run, so the checks below see what is left after it.
  Frames(1);
  EXPECT_EQ(Text(RM().Load<engine::TextAsset>("Hello")), "bundle");
  auto layout = RM().UILoad<engine::LayoutTemplate>("LoginWnd");
  ASSERT_NE(layout, nullptr);
  EXPECT_NE(layout, builtinLayout);
  EXPECT_THAT(layout->GetJson(), HasSubstr("bundle"));
}

TEST_F(ResourceManagerTest, LoadingAnAlreadyLoadingBundleEndsAtOnceAndALoadedOneKeepsTheCache) {
  LinkTable({Row(1, 1, "Hello", "a.qx", "a/")});
  Bundle("a/a.qx", {{"Hello.txt", "first"}});
  Boot();
  // A started task runs at once up to its first wait. The first one has therefore put a.qx on the
  // loading list before the second starts, and the second finds it there and ends within its own
  // start call.
  engine::TaskId first = SceneMain::Instance()->StartInnerTask(RM().LoadAssetbundleSync("a/", "a.qx"));
  engine::TaskId second = SceneMain::Instance()->StartInnerTask(RM().LoadAssetbundleSync("a/", "a.qx"));
  EXPECT_TRUE(engine::IsTaskRunning(first));
  EXPECT_FALSE(engine::IsTaskRunning(second));
  EXPECT_THAT(RM().mLoadingAssetBundle, ElementsAre("a.qx"));
  EXPECT_FALSE(RM().LoadFinish());
  RunAll({first});
  EXPECT_THAT(RM().mBundleList, ElementsAre("a.qx"));
  EXPECT_THAT(RM().mLoadingAssetBundle, IsEmpty());
  std::shared_ptr<engine::Asset> cached = Cache("Hello");
  ASSERT_NE(cached, nullptr);

  // The file changes on disk; loading the loaded bundle again opens and closes it only.
  Bundle("a/a.qx", {{"Hello.txt", "second"}});
  Run(RM().LoadAssetbundleSync("a/", "a.qx"));
  // The same pointer shows that the entry was not read again, although the file now says "second".
  EXPECT_EQ(Cache("Hello"), cached);
  EXPECT_EQ(Text(cached), "first");
  EXPECT_THAT(RM().mBundleList, ElementsAre("a.qx"));
  EXPECT_THAT(RM().mLoadingAssetBundle, IsEmpty());
  EXPECT_EQ(RM().assetbundle, nullptr);
}

TEST_F(ResourceManagerTest, ABundleTheLinkTableListsNothingForIsUnloadedAndNotMarkedLoaded) {
  LinkTable({Row(1, 1, "Hello", "a.qx", "a/")});
  // The bundle is a valid archive, but the only row in the link table belongs to a.qx.
  Bundle("b/b.qx", {{"Stray.txt", "stray"}});
  Boot();
  Run(RM().LoadAssetbundleSync("b/", "b.qx"));
  EXPECT_THAT(RM().mBundleList, IsEmpty());
  EXPECT_THAT(RM().mLoadingAssetBundle, IsEmpty());
  EXPECT_FALSE(RM().mFileMap.count("Stray"));
  EXPECT_EQ(RM().assetbundle, nullptr);
}

TEST_F(ResourceManagerTest, MissingOrUnreadableBundleFilesAreLoggedAndSkipped) {
  // The path "../" leads out of the resource folder. The file is really there, but it must be
  // reported as not existing.
  LinkTable({Row(1, 1, "Hello", "a.qx", "a/"), Row(2, 1, "Out", "outside.qx", "../")});
  WriteFile(ResourceRoot() / "a/a.qx", "not an archive");
  // A real bundle, but beside the resource folder rather than in it.
  WriteBundle(root / "data/outside.qx", {{"Out.txt", "out"}});
  Boot();
  Run(RM().LoadAssetbundleSync("../", "outside.qx"));
  EXPECT_TRUE(Logged("LoadAssetbundleSync " + ResourceRoot().string() + "/../outside.qx not exist!!"));
  Run(RM().LoadAssetbundleSync("x/", "x.qx"));
  EXPECT_TRUE(Logged("LoadAssetbundleSync " + (ResourceRoot() / "x/x.qx").string() + " not exist!!"));
  // Here the file exists but cannot be opened as an archive. Both load paths must give up without
  // marking the bundle as loaded.
  Run(RM().LoadAssetbundleSync("a/", "a.qx"));
  Run(RM().LoadUIAssetbundleSync("a/", "a.qx"));
  EXPECT_TRUE(Logged("LoadUIAssetbundleSync uiAssetbundle = null!!"));
  Run(RM().LoadUIAssetbundleSync("ui/", "ui.qx"));
  EXPECT_TRUE(Logged("LoadUIAssetbundleSync " + (ResourceRoot() / "ui/ui.qx").string() + " not exist!!"));
  EXPECT_THAT(RM().mBundleList, IsEmpty());
  EXPECT_THAT(RM().mLoadingAssetBundle, IsEmpty());
  EXPECT_TRUE(RM().mFileMap.empty());
  EXPECT_EQ(RM().uiAssetbundle, nullptr);
  // None of the failed loads may leave data or a busy state behind, otherwise the manager would
  // never report ready again.
  EXPECT_EQ(RM().DownloadData, std::nullopt);
  EXPECT_TRUE(RM().IsResoureceReady());
}

TEST_F(ResourceManagerTest, TheBundleLoadedFirstKeepsADuplicateAssetName) {
  LinkTable({Row(1, 1, "Shared", "a.qx", "a/")});
  Bundle("a/a.qx", {{"Shared.txt", "from a"}});
  // The link table lists Shared for a.qx only. Entries of table.qx enter the cache without a row
  // of their own, so the two names still collide.
  Bundle("data/table.qx", {{"Shared.bytes", "from table"}});
  Boot();
  struct Case {
    std::vector<std::pair<std::string, std::string>> order;  // path, bundle
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{{"a/", "a.qx"}, {"data/", "table.qx"}}, "from a"},
      {{{"data/", "table.qx"}, {"a/", "a.qx"}}, "from table"},
  };
  for (const Case& c : cases) {
    // Resets the manager between the two orders; otherwise the second round would find both
    // bundles loaded and keep the old cache.
    RM().Initialize();  // empty lists and cache
    logs.clear();
    for (auto& [path, bundle] : c.order) Run(RM().LoadAssetbundleSync(path, bundle));
    EXPECT_EQ(Text(Cache("Shared")), c.expected);
    EXPECT_TRUE(Logged("重复的档案名 Shared")) << c.expected;
    // The bundle that lost the name still counts as loaded; only its duplicate asset is skipped.
    EXPECT_EQ(RM().mBundleList.size(), 2u);
  }
}

TEST_F(ResourceManagerTest, LoadFallsBackOnTheBuiltinWhenTheCachedAssetIsOfAnotherType) {
  LinkTable({Row(1, 0, "Logo", "a.qx", "a/")});  // no kind: the extension decides
  Bundle("a/a.qx", {{"Logo.txt", "text logo"}});
  Builtin("Logo.png", Png(64, 32));
  Boot();
  ReachLogin();
  Run(RM().LoadAssetbundleSync("a/", "a.qx"));
  // The cached Logo is text, so a texture request passes over it and finds the built-in PNG of 64
  // by 32. Text requests still get the cached one.
  auto texture = RM().Load<engine::Texture>("Logo");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetWidth(), 64);
  EXPECT_EQ(Text(RM().Load<engine::TextAsset>("Logo")), "text logo");
  EXPECT_EQ(Text(RM().Load<engine::Asset>("Logo")), "text logo");
  EXPECT_EQ(RM().Load<engine::AudioClip>("Logo"), nullptr);  // nothing anywhere
  EXPECT_EQ(RM().Load<engine::TextAsset>("Nowhere"), nullptr);
}

TEST_F(ResourceManagerTest, ManageResourcesKeepsStaticBundlesUnlessForcedAndNeverThePreloadList) {
  LinkTable({});
  Boot();
  // The lists are filled by hand and no bundle files exist, so this case checks only how names
  // move between the queues.
  RM().mBundleList = {"table.qx", "a.qx", "c.qx"};
  RM().mLoadingAssetBundle = {"d.qx"};
  RM().mNeedAssetbundle = {"c.qx"};
  RM().mWaitingAssetbundle = {"a.qx", "e.qx"};
  RM().AddStaticAssetBundleList("table.qx");

  // The loaded table.qx, a.qx and c.qx and the loading d.qx are candidates. table.qx is static and
  // c.qx is on the preload list, which leaves a.qx and d.qx.
  RM().ManageResources(false);
  EXPECT_THAT(RM().mReleasingAssetBundle, ElementsAre("a.qx", "d.qx"));
  EXPECT_THAT(RM().mWaitingAssetbundle, ElementsAre("e.qx"));  // released ones leave the queue
  EXPECT_THAT(RM().mStaticAssetBundle, ElementsAre("table.qx"));

  // Forcing also empties the static list, so table.qx joins at the end. a.qx and d.qx are not
  // queued twice, and c.qx is still spared.
  RM().ManageResources(true);
  EXPECT_THAT(RM().mReleasingAssetBundle, ElementsAre("a.qx", "d.qx", "table.qx"));
  EXPECT_THAT(RM().mStaticAssetBundle, IsEmpty());
}

TEST_F(ResourceManagerTest, AddLoadListIgnoresABlackListedBundle) {
  LinkTable({});
  Boot();
  RM().mReleasingAssetBundle = {"table.qx", "a.qx"};
  RM().AddBlackListAssetbundle("table.qx");
  // The black list blocks the whole call: the name neither joins the waiting queue nor leaves the
  // release queue.
  RM().AddLoadList("table.qx");
  EXPECT_THAT(RM().mReleasingAssetBundle, ElementsAre("table.qx", "a.qx"));
  EXPECT_THAT(RM().mWaitingAssetbundle, IsEmpty());
  RM().AddLoadList("a.qx");  // not black-listed: taken off the release queue and queued once
  RM().AddLoadList("a.qx");
  EXPECT_THAT(RM().mReleasingAssetBundle, ElementsAre("table.qx"));
  EXPECT_THAT(RM().mWaitingAssetbundle, ElementsAre("a.qx"));
  RM().RemoveBlackListAssetBundle("table.qx");
  RM().AddLoadList("table.qx");
  EXPECT_THAT(RM().mWaitingAssetbundle, ElementsAre("a.qx", "table.qx"));
}

TEST_F(ResourceManagerTest, ReleasingTheTableBundleRemovesOnlyTheAssetsTheLinkTableListsForIt) {
  LinkTable({Row(1, 1, "Listed", "table.qx", "data/"), Row(2, 1, "Hello", "a.qx", "a/")});
  // ZR_Other has no row in the link table. It is cached with the bundle but not removed with it,
  // because the release goes by the rows.
  Bundle("data/table.qx", {{"Listed.txt", "listed"}, {"ZR_Other.bytes", "other"}});
  Bundle("a/a.qx", {{"Hello.txt", "hello"}});
  Boot();
  ReachLogin();
  Run(RM().PreloadTableSync());
  Run(RM().LoadAssetbundleSync("a/", "a.qx"));
  ASSERT_THAT(RM().mBundleList, ElementsAre("table.qx", "a.qx"));
  // This only queues the name; the bundle stays loaded until the next frame.
  RM().AddReleaseList("table.qx", false);
  Frames(1);  // the update releases what is queued
  EXPECT_THAT(RM().mReleasingAssetBundle, IsEmpty());
  EXPECT_THAT(RM().mBundleList, ElementsAre("a.qx"));
  EXPECT_FALSE(RM().mFileMap.count("Listed"));
  EXPECT_EQ(Text(Cache("ZR_Other")), "other");
  EXPECT_EQ(Text(Cache("Hello")), "hello");

  // Hello is resolved through its row to a.qx, and the whole bundle is then released.
  RM().ReleaseResource("Hello", false);  // by a file name: its bundle
  Frames(1);
  EXPECT_THAT(RM().mBundleList, IsEmpty());
  EXPECT_FALSE(RM().mFileMap.count("Hello"));
}

TEST_F(ResourceManagerTest, TheUiBundleIsReadLazilyAndClosedOnceEveryListedLayoutIsCached) {
  LinkTable({Row(1, 2, "LoginWnd", "ui.qx", "ui/"), Row(2, 2, "MainWnd", "ui.qx", "ui/"),
             Row(3, 0, "", "ui.qx", "ui/")});  // an empty name does not hold the bundle open
  Bundle("ui/ui.qx", {{"LoginWnd.prefab", R"({"name":"LoginWnd"})"},
                      {"MainWnd.prefab", R"({"name":"MainWnd"})"},
                      {"Extra.prefab", R"({"name":"Extra"})"}});
  Builtin("Tips.prefab", R"({"name":"Tips"})");
  Boot();
  ReachLogin();
  RM().LoadAllInitResource();
  // The UI bundle is static from here on, so an unforced clean-up leaves it alone.
  EXPECT_THAT(RM().mStaticAssetBundle, ElementsAre("ui.qx"));
  Run(RM().LoadUIAssetbundleSync("ui/", "ui.qx"));
  ASSERT_NE(RM().uiAssetbundle, nullptr);
  EXPECT_THAT(RM().mBundleList, IsEmpty());  // never on the loaded list

  // Reads this one layout from the open archive. MainWnd is listed too and not cached yet, so the
  // bundle has to stay open.
  auto login = RM().UILoad<engine::LayoutTemplate>("LoginWnd");
  ASSERT_NE(login, nullptr);
  EXPECT_NE(RM().uiAssetbundle, nullptr);
  // Not in the bundle: the built-in one, cached too.
  auto tips = RM().UILoad<engine::LayoutTemplate>("Tips");
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(Cache("Tips"), tips);
  EXPECT_NE(RM().uiAssetbundle, nullptr);

  // The last listed layout: now both named rows are cached and the archive is closed during this
  // call.
  auto main = RM().UILoad<engine::LayoutTemplate>("MainWnd");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(RM().uiAssetbundle, nullptr);  // every listed layout is cached
  EXPECT_EQ(RM().UILoad<engine::LayoutTemplate>("LoginWnd"), login);
  // Extra was in the archive but has no row, so it did not keep the bundle open, and it was never
  // asked for before the closing.
  EXPECT_EQ(RM().UILoad<engine::LayoutTemplate>("Extra"), nullptr);  // the bundle is closed
  EXPECT_EQ(RM().UILoad<engine::TextAsset>("LoginWnd"), nullptr);    // cached as another type
}

TEST_F(ResourceManagerTest, BundleLoadsStartedTogetherRunOneAtATime) {
  LinkTable({Row(1, 1, "A1", "a.qx", "a/"), Row(2, 1, "A2", "a.qx", "a/"), Row(3, 1, "B1", "b.qx", "b/")});
  Bundle("a/a.qx", {{"A1.txt", "a1"}, {"A2.txt", "a2"}});
  Bundle("b/b.qx", {{"B1.txt", "b1"}});
  Boot();
  ReachLogin();
  // The three tasks start in the same frame and enter the loading list at once, in this order. The
  // actual loading goes one by one.
  engine::TaskId a = SceneMain::Instance()->StartInnerTask(RM().LoadAssetbundleSync("a/", "a.qx"));
  engine::TaskId b = SceneMain::Instance()->StartInnerTask(RM().LoadAssetbundleSync("b/", "b.qx"));
  engine::TaskId table = SceneMain::Instance()->StartInnerTask(RM().PreloadTableSync());
  EXPECT_THAT(RM().mLoadingAssetBundle, ElementsAre("a.qx", "b.qx", "table.qx"));
  RunAll({a, b, table});
  // No table.qx was written, so its task ends without adding it. The other two appear in the order
  // they were started.
  EXPECT_THAT(RM().mBundleList, ElementsAre("a.qx", "b.qx"));
  EXPECT_EQ(Text(Cache("A1")), "a1");
  EXPECT_EQ(Text(Cache("A2")), "a2");
  EXPECT_EQ(Text(Cache("B1")), "b1");
  EXPECT_TRUE(RM().IsResoureceReady());
}

TEST_F(ResourceManagerTest, PreloadingQueuesThePreloadListAndItsWaitEndsOnceTheQueueIsDropped) {
  LinkTable({Row(1, 1, "Hello", "a.qx", "a/"), Row(2, 1, "Bye", "b.qx", "b/")});
  Boot();
  ReachLogin();
  // Hello is resolved to a.qx, which goes on the preload list as well as on the waiting queue. No
  // bundle file exists here, so only the queues and the wait are checked.
  engine::TaskId wait = RM().PreloadResource("Hello");
  EXPECT_NE(wait, 0u);
  EXPECT_THAT(RM().mNeedAssetbundle, ElementsAre("a.qx"));
  EXPECT_THAT(RM().mWaitingAssetbundle, ElementsAre("a.qx"));
  EXPECT_FALSE(RM().IsResoureceReady());
  // One frame empties the waiting queue, and the wait task ends with it even though nothing was
  // loaded.
  Frames(1);
  EXPECT_THAT(RM().mWaitingAssetbundle, IsEmpty());
  EXPECT_FALSE(engine::IsTaskRunning(wait));

  RM().mBundleList = {"a.qx", "b.qx"};
  RM().ManageResources(false);
  EXPECT_THAT(RM().mReleasingAssetBundle, ElementsAre("b.qx"));  // a.qx is on the preload list
  // b.qx is still queued for release, so the wait has to run until the update has dealt with it;
  // two frames are enough.
  wait = RM().ManageResourcesAndPreload();
  EXPECT_TRUE(engine::IsTaskRunning(wait));
  Frames(2);
  EXPECT_FALSE(engine::IsTaskRunning(wait));
  EXPECT_THAT(RM().mBundleList, ElementsAre("a.qx"));

  // Entering Login again empties the preload list first, so every bundle is queued.
  SceneMain::Instance()->OnChangeAccount();
  EXPECT_THAT(RM().mNeedAssetbundle, IsEmpty());
  // a.qx was spared before only through the preload list, so it is queued now that the list is
  // empty.
  EXPECT_THAT(RM().mReleasingAssetBundle, ElementsAre("a.qx"));
}

TEST_F(ResourceManagerTest, LoadLevelAsyncLoadsTheSceneThroughTheEngine) {
  LinkTable({});
  // The scene must be known to the engine before it can be loaded by name. Its builder creates one
  // object, which the case later looks for.
  engine::SceneManager::RegisterScene("Lobby", [] { engine::GameObject::Create("LobbyRoot"); });
  Boot();
  ReachLogin();
  engine::TaskId wait = RM().LoadLevelAsync("Lobby");
  // The name is set during the call itself and cleared again once the load has ended.
  EXPECT_EQ(RM().mLoadingScene, "Lobby");
  for (int i = 0; i < 10 && engine::IsTaskRunning(wait); ++i) Frames(1);
  EXPECT_FALSE(engine::IsTaskRunning(wait));
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Lobby");
  EXPECT_NE(engine::SceneManager::FindObject("LobbyRoot"), nullptr);
  EXPECT_TRUE(RM().mLoadingScene.empty());
  EXPECT_TRUE(RM().mLoadSceneFinish);
  EXPECT_NE(SceneMain::Instance(), nullptr);  // the entry object survives the load
}

// --- the tables the build ships ---------------------------------------------------------

template <class Row>
std::vector<Row> SourceRows(const std::string& table) {
  // Reads the tab-separated source of a table. A failed parse is reported and gives an empty list,
  // so callers check the number of rows before they use one.
  auto rows =
      TableParser::ParseText<Row>(ReadFile(fs::path(FISH_SOURCE_DIR) / "assets/tables" / (table + ".tsv")));
  EXPECT_TRUE(rows.has_value()) << table;
  return rows.value_or(std::vector<Row>{});
}

// Compares what the managers decode with the source tables, so it holds for either origin of the
// stored tables. Call it only after the table preload has ended.
void ExpectShippedTables() {
  const auto source = SourceRows<BundleLinked>("BundleLink");
  ASSERT_FALSE(source.empty());
  const auto* rows = BundleLinkedManager::Instance().GetAllItem();
  ASSERT_NE(rows, nullptr);
  // Must stop here on a mismatch, because the loop below indexes both lists by the same i.
  ASSERT_EQ(rows->size(), source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    EXPECT_EQ((*rows)[i].ID, source[i].ID);
    EXPECT_EQ((*rows)[i].FileType, source[i].FileType);
    EXPECT_EQ((*rows)[i].FileName, source[i].FileName);
    EXPECT_EQ((*rows)[i].BundleName, source[i].BundleName);
    EXPECT_EQ((*rows)[i].BundlePath, source[i].BundlePath);
  }
  // Fixed answers for the lookups by name, which the row comparison above does not touch.
  EXPECT_EQ(BundleLinkedManager::Instance().GetBundleName("LoginWnd"), "ui.qx");
  EXPECT_EQ(BundleLinkedManager::Instance().GetBundlePath_By_BundleName("ui.qx"), "ui/");
  EXPECT_EQ(BundleLinkedManager::Instance().GetFileType("SysMessageWnd"), EAssetKind::Template);

  const auto guide = SourceRows<ZR_NoviceGuideConfig>("ZR_NoviceGuideConfig");
  ASSERT_EQ(guide.size(), 1u);
  // The table has exactly one row, and Const is expected to return it. The checks sample its
  // fields rather than cover them all.
  const ZR_NoviceGuideConfig* row = ZR_NoviceGuideConfigManager::Instance().Const();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->SmallFishScoreLimit, guide[0].SmallFishScoreLimit);
  EXPECT_EQ(row->BigFishKillPercent, guide[0].BigFishKillPercent);
  EXPECT_EQ(row->Reward1ItemNum, guide[0].Reward1ItemNum);
  EXPECT_EQ(row->Reward4ItemNum, guide[0].Reward4ItemNum);
}

TEST_F(ResourceManagerTest, TheBuiltTableBundleDecodesThroughTheManagers) {
  const fs::path built = fs::path(FISH_BINARY_DIR) / "resources/data/table.qx";
  ASSERT_TRUE(fs::exists(built));
  // Copies the built bundle to where the manager looks for it. With the built-in folder empty, the
  // tables can come only from this bundle.
  WriteFile(ResourceRoot() / "data/table.qx", ReadFile(built));  // the built-in folder stays empty
  Boot();
  Run(RM().PreloadTableSync());  // the table step of the start-up update
  ASSERT_THAT(RM().mBundleList, ElementsAre("table.qx"));
  EXPECT_TRUE(RM().mFileMap.count("BundleLink"));
  ExpectShippedTables();
}

TEST_F(ResourceManagerTest, TheBuiltinTablesDecodeThroughTheManagersWithoutABundle) {
  // Replaces the empty folder from set-up with the one the build filled, before Boot so that it is
  // in place for the first table read.
  engine::Files::SetBuiltinDir((fs::path(FISH_BINARY_DIR) / "builtin").string());
  Boot();
  Run(RM().PreloadTableSync());
  // There is no table.qx on disk, so the preload ends with nothing loaded and the tables have to
  // come from the built-in folder.
  EXPECT_THAT(RM().mBundleList, IsEmpty());
  ExpectShippedTables();
}

}  // namespace
