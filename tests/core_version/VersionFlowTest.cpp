#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "resources/ResourceManager.h"
#include "core_version/VersionTestSupport.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine_files/ZipBuilder.h"
#include "lobby/BackgroundWnd.h"
#include "shop/ShopWndNewController.h"

using ::testing::Contains;
using ::testing::ElementsAre;

namespace versiontest {
namespace {

std::string Bundle(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<std::uint8_t> b = engine::testing::BuildStoredZip(entries);
  return std::string(b.begin(), b.end());
}

// --- the whole road ----------------------------------------------------------------------

class UpdateRoadTest : public VersionFlowTest {
 protected:
  // The device after an earlier update: keep.qx and changed.qx recorded in the local list,
  // two files no list names, and the preferences beside the resource folder.
  void PrepareDevice() {
    WriteFile(Res("keep.qx"), kKeep);
    WriteFile(Res("changed.qx"), kChangedOld);
    WriteFile(Res("stale.qx"), "stale");
    WriteFile(Res("old/deep.bin"), "deep");
    WriteFile(Res("MD5/Updata.ver"), Utf16(Line("keep.qx", kKeep) + Line("changed.qx", kChangedOld)));
    // A real store: start-up reads the preferences and sets an unreadable file aside.
    engine::PlayerPrefs::SetString("SAVEKEY_ACCOUNT", "kept");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    mPrefsBytes = ReadFile(mRoot / "data" / "prefs.db");
    // The package carries the table bundle in the server's version.
    WriteFile(Builtin("data/table.qx"), mTable);
    WriteFile(Builtin("MD5/Updata.ver"), Utf16(Line("data/table.qx", mTable)));
  }
  std::string mPrefsBytes;
  std::string ServerList() const {
    return Utf16(Line("keep.qx", kKeep) + Line("changed.qx", kChangedNew) + Line("bundles/new.qx", kNew) +
                 Line("data/table.qx", mTable));
  }

  static constexpr const char* kKeep = "KEEP-v1";
  static constexpr const char* kChangedOld = "CHANGED-v1";  // same length as the new one
  static constexpr const char* kChangedNew = "CHANGED-v2";
  static constexpr const char* kNew = "NEW bundle bytes";
  const std::string mTable = Bundle({{"ZR_TestTable.bytes", "rows"}});
};

TEST_F(UpdateRoadTest, ChangedFilesAreFetchedUnchangedKeptUnlistedDeletedAndTheListBecomesLocal) {
  PrepareDevice();
  ServeControl(ControlWithUpdate());
  const std::string list = ServerList();
  ServeList(list);
  ServeFile("changed.qx", kChangedNew);
  ServeFile("bundles/new.qx", kNew);
  Boot();
  ASSERT_TRUE(RunToFinish()) << static_cast<int>(State());
  Frames(1);
  EXPECT_EQ(mMain->GameStatus(), EGameStatus::Login);
  EXPECT_TRUE(mBoxes.empty());

  EXPECT_EQ(ReadFile(Res("keep.qx")), kKeep);
  EXPECT_EQ(ReadFile(Res("changed.qx")), kChangedNew);
  EXPECT_EQ(ReadFile(Res("bundles/new.qx")), kNew);
  EXPECT_EQ(ReadFile(Res("data/table.qx")), mTable);
  EXPECT_FALSE(fs::exists(Res("stale.qx")));
  EXPECT_FALSE(fs::exists(Res("old/deep.bin")));
  EXPECT_EQ(ReadFile(mRoot / "data" / "prefs.db"), mPrefsBytes);
  // The local list is the server's, byte for byte (UTF-16LE, no mark, a line feed a line).
  EXPECT_EQ(ReadFile(Res("MD5/Updata.ver")), list);

  // Only what changed crossed the network; the table bundle came from the package.
  std::vector<std::string> paths = RequestedPaths();
  EXPECT_THAT(paths,
              ElementsAre(kControlPath, "/res/MD5/Updata.ver", "/res/changed.qx", "/res/bundles/new.qx"));
  const auto requests = mServer.Requests();
  EXPECT_EQ(requests[0].target.rfind(std::string(kControlPath) + "?time=", 0), 0u) << requests[0].target;
  EXPECT_EQ(requests[1].target.rfind("/res/MD5/Updata.ver?time=", 0), 0u) << requests[1].target;

  // The table bundle is cached and kept static.
  ResourceManager& rm = ResourceManager::Instance();
  EXPECT_THAT(rm.mBundleList, Contains("table.qx"));
  EXPECT_THAT(rm.mStaticAssetBundle, Contains("table.qx"));
  EXPECT_TRUE(rm.mFileMap.count("ZR_TestTable"));
}

TEST_F(UpdateRoadTest, ASecondStartWithNothingChangedFetchesOnlyTheListsAndKeepsTheLocalList) {
  PrepareDevice();
  ServeControl(ControlWithUpdate());
  ServeList(ServerList());
  ServeFile("changed.qx", kChangedNew);
  ServeFile("bundles/new.qx", kNew);
  Boot();
  ASSERT_TRUE(RunToFinish());
  const auto listTime = fs::last_write_time(Res("MD5/Updata.ver"));

  Restart();
  ASSERT_TRUE(RunToFinish());
  std::vector<std::string> paths = RequestedPaths();
  ASSERT_EQ(paths.size(), 6u);
  EXPECT_THAT(std::vector<std::string>(paths.begin() + 4, paths.end()),
              ElementsAre(kControlPath, "/res/MD5/Updata.ver"));
  EXPECT_EQ(fs::last_write_time(Res("MD5/Updata.ver")), listTime);
}

// The source address and the list and file names are joined by exactly one "/": with or
// without its closing "/" the source gives the same addresses.
TEST_F(UpdateRoadTest, ASourceAddressWithOrWithoutItsClosingSlashGivesTheSameAddresses) {
  for (const std::string& source : {mServer.Url("/res/"), mServer.Url("/res")}) {
    SCOPED_TRACE(source);
    PrepareDevice();
    ServeControl(R"({"mPackageControlInfo":{"Default":{"NeedUpdate":true,"SourceURL":")" + source + "\"}}}");
    ServeList(ServerList());
    ServeFile("changed.qx", kChangedNew);
    ServeFile("bundles/new.qx", kNew);
    const std::size_t before = RequestedPaths().size();
    Restart();
    ASSERT_TRUE(RunToFinish());
    std::vector<std::string> paths = RequestedPaths();
    paths.erase(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_THAT(paths,
                ElementsAre(kControlPath, "/res/MD5/Updata.ver", "/res/changed.qx", "/res/bundles/new.qx"));
    EXPECT_EQ(ReadFile(Res("bundles/new.qx")), kNew);
  }
}

// The engine's requests read "file:" addresses too: a resource source that is not an http
// or https address is refused like an unreachable one, and nothing on the device changes.
TEST_F(UpdateRoadTest, AResourceSourceThatIsNotAWebAddressIsRefused) {
  PrepareDevice();
  WriteFile(Builtin("MD5/Updata.ver"), Utf16(Line("stolen.qx", "secret")));
  for (const std::string& source :
       {"file://" + (mRoot / "builtin").string() + "/", std::string("ftp://127.0.0.1/res/"), std::string()}) {
    SCOPED_TRACE(source);
    ServeControl(R"({"mPackageControlInfo":{"Default":{"NeedUpdate":true,"SourceURL":")" + source + "\"}}}");
    Restart();
    ASSERT_TRUE(RunToError());
    EXPECT_EQ(mBoxes.back().content, ZR_VersionManager::TIPS_NETWORK_ERROR);
    EXPECT_TRUE(LogHas("Resource server address refused"));
    EXPECT_EQ(RequestedPaths().back(), kControlPath);  // no list was asked for
    EXPECT_EQ(ReadFile(Res("stale.qx")), "stale");     // nothing deleted
    EXPECT_FALSE(fs::exists(Res("stolen.qx")));
  }
}

}  // namespace
}  // namespace versiontest
