/*
 * Gives the reward tests a running scene with real window layouts, tables made in memory and a
 * recording sound manager. SetUp builds a temporary asset tree, starts the scene and then
 * redirects the table parser to the fixture's table map, so a test can fill tables only after it.
 * The Put methods encode rows into that map and load them at once. Tests then step the clock and
 * read results from the widget dump, the object tree and the named callback counters.
 */
#include "RewardsKit.h"

#include <cstdlib>
#include <regex>
#include <sstream>

#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_CannonLevelTipsConfig.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace rewardstest {

namespace {
// Replaces the version manager's per-frame work with nothing, so stepping the clock runs only the
// scene and its windows.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};
}  // namespace

void RewardsTest::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  std::string pattern = (fs::temp_directory_path() / "fishrewards-XXXXXX").string();
  // mkdtemp fills in the X characters in place, so the pattern holds the real directory name
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  fs::create_directories(mRoot / "data");
  fs::create_directories(mRoot / "builtin/Windows");
  // Copies let a test delete a layout without touching the source tree.
  for (const char* name : {"RewardGettedWnd", "BoxOpenWnd", "BoxTipsWnd"}) {
    const std::string file = std::string(name) + ".prefab";
    fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows" / file, mRoot / "builtin/Windows" / file,
             fs::copy_options::overwrite_existing);
  }
  engine::Files::SetDataDir((mRoot / "data").string());
  engine::Files::SetBuiltinDir((mRoot / "builtin").string());
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  GLOBAL::ShowSplashCompeny = false;
  ZR_VersionManager::Install<StillVersion>();
  mSound = &SoundManager::Install<RecSound>();
  engine::GameObject::Create("Main").AddComponent<SceneMain>();
  // One frame lets the scene start; setting the table source before it would be undone by that
  // start.
  Step();
  // After the resource manager's start, which points the tables at the table bundle.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
}

void RewardsTest::TearDown() {
  EngineTest::TearDown();
  // The source captures this fixture, so it must be dropped before the fixture is destroyed.
  TableParser::SetSource({});
  engine::SetLogSink({});
  // With an error code, a failed removal doesn't throw out of the teardown.
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

void RewardsTest::StepFor(double seconds) {
  const int frames = static_cast<int>(seconds / kDt + 0.5);
  for (int i = 0; i < frames; ++i) Step();
}

// Replaces the whole table, so cannons from an earlier call are gone.
void RewardsTest::PutCannons(const std::vector<int>& types) {
  std::vector<ZR_CannonTypeConfig> rows;
  for (int type : types) {
    ZR_CannonTypeConfig row;
    row.CannonType = type;
    row.CannonName = "Cannon " + std::to_string(type);
    rows.push_back(row);
  }
  mTables[ZR_CannonTypeConfigManager::TABLE_NAME] = ZR_CannonTypeConfig::Schema().EncodeTable(rows);
  ZR_CannonTypeConfigManager::Instance().LoadTable();
}

void RewardsTest::PutTips(const std::vector<int>& levels) {
  std::vector<ZR_CannonLevelTipsConfig> rows;
  for (int level : levels) {
    ZR_CannonLevelTipsConfig row;
    row.CannonLv = level;
    row.BigIcon = "big" + std::to_string(level);
    row.SmallIcon = "small" + std::to_string(level);
    rows.push_back(row);
  }
  mTables[ZR_CannonLevelTipsConfigManager::TABLE_NAME] = ZR_CannonLevelTipsConfig::Schema().EncodeTable(rows);
  ZR_CannonLevelTipsConfigManager::Instance().LoadTable();
}

// The callback counts under the given name and also checks that it is called without parameters.
// It points to this fixture and can't outlive it.
GLOBAL::Callback RewardsTest::Count(const std::string& name) {
  return [this, name](const GLOBAL::Params& params) {
    EXPECT_TRUE(params.empty()) << name;
    ++mCalls[name];
  };
}

// Rebuilds the slots from the dump, so a test compares what is on screen and not the window's
// fields. Without the popup in the dump the result is empty.
Strings RewardsTest::Slots() {
  std::string screen = widgets::DumpTree();
  std::size_t at = screen.find("RewardGettedWnd UIPanel");
  if (at == std::string::npos) return {};
  std::size_t end = screen.find("\n", at);
  // The popup's block: up to the next window root (a line without indentation).
  std::istringstream lines(screen.substr(end == std::string::npos ? screen.size() : end + 1));
  std::map<int, std::string> icon, num;
  std::map<int, bool> presented;
  // Group 1 is the slot's digit, group 2 the part and group 4 the text after the widget's type.
  const std::regex line(
      R"(^\s+(?:RewardGettedWnd/)?ItemPanel/Item(\d)/(Icon/ItemIcon|Icon/CannonIcon|Icon/Num|Presented) (\S+)(?: (.*))?$)");
  std::string text;
  while (std::getline(lines, text)) {
    if (!text.empty() && text[0] != ' ') break;
    std::smatch m;
    if (!std::regex_match(text, m, line)) continue;
    const int k = std::stoi(m[1]);
    const std::string part = m[2];
    const std::string rest = m[4];
    if (part == "Icon/ItemIcon") icon[k] = rest;
    if (part == "Icon/CannonIcon") icon[k] = "cannon " + rest;
    // Strips the quotes around the label, so "X500" in quotes becomes X500; an empty label is just
    // two quotes and adds no count.
    if (part == "Icon/Num" && rest.size() > 2) num[k] = rest.substr(1, rest.size() - 2);
    if (part == "Presented") presented[k] = true;
  }
  Strings out;
  // The map is sorted by slot digit, which gives the slots in order. A slot without an icon line
  // is left out.
  for (const auto& [k, name] : icon) {
    std::string slot = name;
    if (num.count(k)) slot += " " + num[k];
    if (presented[k]) slot += " P";
    out.push_back(slot);
  }
  return out;
}

bool RewardsTest::Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  // A missing object counts as not shown, and so does one with an inactive parent.
  return go && go->GetActiveInHierarchy();
}

}  // namespace rewardstest
