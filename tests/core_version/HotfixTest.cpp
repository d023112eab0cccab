/*
 * Runs the client's start-up flow over bundles already on the device and checks how packed Lua
 * scripts behave in it: their order, their sandbox, their instruction limit and the condition for
 * running at all. The tests put a script bundle, a local list and a table bundle into the resource
 * folder as each case needs, then drive the flow to its finish. Script output comes back through
 * the engine's log, from which the fixture filters the lines to compare. The list must carry the
 * digest of the exact script bundle bytes, otherwise no script runs.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "resources/ResourceManager.h"
#include "core_version/VersionTestSupport.h"
#include "engine_files/ZipBuilder.h"

using ::testing::Contains;

namespace versiontest {
namespace {

// Returns the zip as a string, so that the same bytes can go both to WriteFile and to Line, and
// the listed digest matches the file.
std::string Bundle(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<std::uint8_t> b = engine::testing::BuildStoredZip(entries);
  return std::string(b.begin(), b.end());
}

// The scripts print to the engine's log, which is how the test sees them run.
const std::string kScripts = Bundle({
    {"hotfix/a.lua.txt", "local b = require 'b'\nprint('a runs, b said ' .. b.word)\n"},
    {"hotfix/b.lua.txt", "runs = (runs or 0) + 1\nprint('b runs ' .. runs)\nreturn {word = 'hello'}\n"},
    {"hotfix/c.lua.txt", "error('c fails')\n"},
    {"hotfix/d.lua.txt", "print('d runs after c failed; io is ' .. type(io) .. ', os is ' .. type(os))\n"},
});

class HotfixTest : public VersionFlowTest {
 protected:
  // Without the package-control fetch: the hot-fix and table bundles already on the device run.
  void Configure() override {
    // The base configuration goes first, so nothing it sets can overwrite the flag below.
    VersionFlowTest::Configure();
    GLOBAL::NeedUpdate = false;
  }
  // Keeps log lines containing " runs" with its leading space, so a test script must print that
  // text to be seen here. The failing script's "c fails" does not match and is looked up
  // separately.
  std::vector<std::string> Prints() const {
    std::vector<std::string> out;
    for (const auto& l : mLog)
      if (l.find(" runs") != std::string::npos) out.push_back(l);
    return out;
  }
};

TEST_F(HotfixTest, EveryModuleRunsOnceInTheSandboxAndAFailingScriptDoesNotStopTheFlow) {
  WriteFile(Res("data/hotfixs.qx"), kScripts);
  WriteFile(Res("MD5/Updata.ver"), Utf16(Line("data/hotfixs.qx", kScripts)));
  WriteFile(Res("data/table.qx"), Bundle({{"ZR_TestTable.bytes", "rows"}}));
  Boot();
  ASSERT_TRUE(RunToFinish());
  EXPECT_EQ(mServer.RequestCount(), 0u);  // nothing fetched, nothing compared
  // Script a requires b on its first line, so b prints before a does. When b's own turn comes it
  // is not run again: a second run would print "b runs 2".
  EXPECT_THAT(Prints(), ::testing::ElementsAre("b runs 1", "a runs, b said hello",
                                               "d runs after c failed; io is nil, os is nil"));
  EXPECT_TRUE(LogHas("c fails"));
  EXPECT_TRUE(LogHas("Get File From FOLDER_RESOURCE_ROOT " + Res("data/hotfixs.qx").string()));
  EXPECT_NE(Version().mHotfixAssetbundle, nullptr);  // stays open
  EXPECT_THAT(ResourceManager::Instance().mBundleList, Contains("table.qx"));
}

TEST_F(HotfixTest, ABundleTheLocalListDoesNotVouchForIsNotRun) {
  struct Case {
    const char* name;
    std::string list;
  };
  // An empty list text means that the list file is removed. The last case names the right bundle
  // but with the digest of other bytes, so a matching name alone is not enough.
  const std::vector<Case> cases = {
      {"no list", ""},
      {"not listed", Utf16(Line("other.qx", "x"))},
      {"other digest", Utf16(Line("data/hotfixs.qx", "older scripts"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(Res("data/hotfixs.qx"), kScripts);
    if (c.list.empty())
      fs::remove(Res("MD5/Updata.ver"));
    else
      WriteFile(Res("MD5/Updata.ver"), c.list);
    // The log is shared by the cases, so it is emptied before each start to keep earlier lines out
    // of Prints().
    mLog.clear();
    Restart();
    ASSERT_TRUE(RunToFinish());
    EXPECT_TRUE(Prints().empty());
    EXPECT_EQ(Version().mHotfixAssetbundle, nullptr);
  }
}

TEST_F(HotfixTest, AScriptThatNeverEndsIsStoppedAndTheTablesStillLoad) {
  const std::string scripts = Bundle({
      {"hotfix/a.lua.txt", "while true do end\n"},
      {"hotfix/b.lua.txt", "print('b runs after a was stopped')\n"},
  });
  WriteFile(Res("data/hotfixs.qx"), scripts);
  WriteFile(Res("MD5/Updata.ver"), Utf16(Line("data/hotfixs.qx", scripts)));
  WriteFile(Res("data/table.qx"), Bundle({{"ZR_TestTable.bytes", "rows"}}));
  Boot();
  // Has to be set before RunToFinish, which drives the flow to the endless script.
  Version().mHotfixInstructionLimit = 100000;  // keeps the sanitizer build quick
  ASSERT_TRUE(RunToFinish());
  EXPECT_TRUE(LogHas(engine::LuaEnv::INSTRUCTION_LIMIT_TEXT));
  EXPECT_THAT(Prints(), ::testing::ElementsAre("b runs after a was stopped"));
  EXPECT_THAT(ResourceManager::Instance().mBundleList, Contains("table.qx"));
}

TEST_F(HotfixTest, NoHotfixBundleGoesStraightToTheTables) {
  Boot();
  // Stops as soon as the state is reached, so the single frame below shows what the hot-fix step
  // does without a bundle.
  ASSERT_TRUE(RunUntil([this] { return State() == Status::LoadHotfix; }));
  Frames(1);  // the hot-fix step runs and hands over to the table step in the same frame
  EXPECT_EQ(State(), Status::LoadTable);
  ASSERT_TRUE(RunToFinish());
  EXPECT_EQ(Version().mHotfixAssetbundle, nullptr);
}

}  // namespace
}  // namespace versiontest
