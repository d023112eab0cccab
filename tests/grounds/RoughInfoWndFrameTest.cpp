// The rough info window's frame on its shipped layout against the local test server on
// loopback: the tabs (the selected one ignored), closing with and without a callback, and the
// mermaid kill records of the second sheet (rows 42 apart, hidden beyond the count, malformed
// records skipped, "NoData" on failure).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RankFillKit.h"
#include "engine/Files.h"
#include "grounds/RoughInfoWndController.h"
#include "tables/TableParser.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "popups/SysMessageWnd.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "windows/PanelPath.h"

namespace rankfilltest {
namespace {

// The defaults make a well-formed record once params holds a known fish number in second place. A
// reward of 0 or less leaves Rewards empty, which is how a test makes a record without a prize.
WebDtoBroadCastInfo Record(std::uint32_t user, std::vector<std::string> params, std::int64_t reward = 12345) {
  WebDtoBroadCastInfo r;
  r.UserID = user;
  r.Nickname = "P" + std::to_string(user) + "|0";
  r.Params = std::move(params);
  if (reward > 0) r.Rewards.push_back(RewardItemBase(1, reward, false));
  return r;
}

// Runs the window against the test server and waits on the recorded calls, with readers for the
// second sheet's rows.
class RoughInfoWndFrameTest : public RankFillTest {
 protected:
  // Encodes just enough tables for one full sentence: the pattern, gold as item type 1, which
  // Record pays in, and fish 88. Any other fish number is therefore unknown to the window.
  void SetUp() override {
    RankFillTest::SetUp();
    widgets::InstallToolkit();
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    engine::Application::screenWidth = 1280;
    engine::Application::screenHeight = 720;
    // The text 7003 and the gold's name text.
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(
        {{7003, "caught {0} for {1} {2}", "caught {0} for {1} {2}"}, {100001, "Gold", "Gold"}});
    ZR_ItemTypeConfig gold;
    gold.ItemType = 1;
    gold.ItemName = "Gold";
    mTables[ZR_ItemTypeConfigManager::TABLE_NAME] = ZR_ItemTypeConfig::Schema().EncodeTable({gold});
    ZR_FishCfg fish;
    fish.FishID = 88;
    fish.Name = "Mermaid";
    mTables[ZR_FishCfgManager::TABLE_NAME] = ZR_FishCfg::Schema().EncodeTable({fish});
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    ZR_StringCfgManager::Instance().LoadTable();
    ZR_ItemTypeConfigManager::Instance().LoadTable();
    ZR_FishCfgManager::Instance().LoadTable();
    RoughInfoWnd::Install<RoughInfoWnd>();
    mServer->Web().SetRoughPot(testserver::LobbyRoughPot{});
  }
  // An ASSERT that fails in here ends only this helper, so the test body still runs on after the
  // failure is reported.
  void Open(GLOBAL::Callback callback = nullptr) {
    // The start-up's no-server boxes would cover the window's buttons.
    for (int i = 0; i < 10; ++i) SysMessageWndController::Instance().HideWnd();
    RoughInfoWndController::Instance().ShowWnd(std::move(callback));
    ASSERT_TRUE(RunUntil([] { return RoughInfoWnd::Instance().isShow(); }));
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));  // the pot chain
    // These frames may start another wait, hence the second check before the calls are cleared.
    // After that a test sees only what it caused itself.
    Frames(3);
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    ClearAll();
  }
  // Every waiting cover shown has been hidden again.
  bool Settled() const {
    // At least one wait is required, or this would be true before any request had begun. Two "wait
    // " calls and one "unwait" give 2 against 1, so not settled; "unwait" does not match the
    // prefix.
    int waits = 0;
    for (const std::string& c : Calls()) waits += c.rfind("wait ", 0) == 0;
    return waits > 0 && waits == Count("unwait");
  }
  static bool Click(const std::string& path) {
    for (int i = 0; i < 10; ++i) SysMessageWndController::Instance().HideWnd();
    return widgets::Click("RoughInfoWnd/" + path);
  }
  int Mermaids() {
    int n = 0;
    for (const testserver::WebApi::Logged& l : mServer->Web().Log()) n += l.actionId == 27;
    return n;
  }
  // Opens sheet 2 and waits for the records.
  void Sheet2() {
    // The log keeps earlier requests, so the count is taken before the click and must grow. The
    // "unwait" condition has no such baseline: callers clear the calls first, or an older one
    // would satisfy it.
    const int before = Mermaids();
    ASSERT_TRUE(Click("AniMove/Sheet2/Sheet2Btn/Normal"));
    ASSERT_TRUE(RunUntil([&] { return Mermaids() > before && Count("unwait") >= 1; }));
    Frames(3);
  }
  // Returns every child of the grid, hidden rows included, so the size tells how many rows exist
  // and not how many are shown. Without a grid the result is empty.
  static std::vector<engine::GameObject*> Rows() {
    std::vector<engine::GameObject*> rows;
    engine::GameObject* grid = widgets::FindUIObject("RoughInfoWnd/Sheet2Info/ScrollViewObj/ScrollView/Grid");
    if (grid)
      for (const auto& c : grid->GetChildren()) rows.push_back(c.get());
    return rows;
  }
  static std::string TextOf(engine::GameObject* row, const char* name) {
    auto* l = panelpath::Under<widgets::UILabel>(row, name);
    return l ? l->GetText() : "<none>";
  }
  static bool Shows(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject("RoughInfoWnd/" + path);
    return go && go->GetActiveInHierarchy();
  }
  std::map<std::string, std::string> mTables;
};

TEST_F(RoughInfoWndFrameTest, TheSelectedTabIsIgnoredAndAnotherLoadsItsSheet) {
  Open();
  EXPECT_TRUE(Shows("Sheet1Info"));
  EXPECT_FALSE(Click("AniMove/Sheet1/Sheet1Btn/Normal"));  // hidden under the selected look
  // The click above cannot reach the selected tab, so the handler is called directly to test that
  // it ignores the sheet already open.
  RoughInfoWndController::Instance().OnMainSheet(1);
  Frames(2);
  EXPECT_TRUE(Steps().empty());
  EXPECT_EQ(Mermaids(), 0);
  ASSERT_TRUE(Click("AniMove/Sheet3/Sheet3Btn/Normal"));
  EXPECT_EQ(RoughInfoWnd::Instance().mWndAniCon.Get()->GetCurrentStateName(), "Sheet3Change");
  ASSERT_TRUE(RunUntil([this] { return !Steps().empty(); }));
  EXPECT_EQ(Steps(), std::vector<std::string>{"list 2 today"});
  EXPECT_FALSE(Shows("Sheet1Info"));
  EXPECT_EQ(Mermaids(), 0);
}

TEST_F(RoughInfoWndFrameTest, ClosingWithACallbackIsSilentAndWithoutOnePlaysTheSound) {
  int called = 0;
  // Empty parameters add 1 and anything else adds 100, so a total of 1 proves a single call with
  // no parameters.
  Open([&called](const GLOBAL::Params& p) { called += p.empty() ? 1 : 100; });
  ASSERT_TRUE(Click("AniMove/CloseBtn"));
  EXPECT_FALSE(RoughInfoWnd::Instance().isShow());
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Count("sound close1"), 0);
  Open();
  ASSERT_TRUE(Click("AniMove/CloseBtn"));
  // Still 1 after the second close, so the first opening's callback was not kept for the next one.
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Count("sound close1"), 1);
}

TEST_F(RoughInfoWndFrameTest, ThirtyRecordsStack42ApartAndALaterFiveHideTheRest) {
  std::vector<WebDtoBroadCastInfo> records;
  // Each record's user and reward follow from i, so a row can be traced to its record: rows[1] is
  // user 2 with 2,000 gold.
  for (std::uint32_t i = 1; i <= 30; ++i) records.push_back(Record(i, {"x", "88"}, 1000 * i));
  mServer->Web().SetMermaidRecords(records);
  Open();
  Sheet2();
  std::vector<engine::GameObject*> rows = Rows();
  ASSERT_EQ(rows.size(), 30u);
  for (std::size_t i = 1; i < rows.size(); ++i)
    EXPECT_FLOAT_EQ(rows[i]->GetLocalPosition().y, rows[0]->GetLocalPosition().y - 42.0f * i);
  EXPECT_EQ(TextOf(rows[1], "Label2"), "caught Mermaid for 2,000 Gold");
  EXPECT_EQ(TextOf(rows[1], "NickName"), "P2");
  EXPECT_FALSE(Shows("Sheet2Info/ScrollViewObj/NoData"));

  records.resize(5);
  mServer->Web().SetMermaidRecords(records);
  // The sheet must be left first, because clicking the tab already selected would not ask for the
  // records again.
  ASSERT_TRUE(Click("AniMove/Sheet1/Sheet1Btn/Normal"));
  // Sheet 1's own request answered before the calls are cleared: its late answer would pass
  // for sheet 2's.
  ASSERT_TRUE(RunUntil([this] { return Settled(); }));
  ClearAll();
  Sheet2();
  rows = Rows();
  // The 30 row objects remain after a reply of five, and only the first five are active.
  ASSERT_EQ(rows.size(), 30u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->GetActiveSelf(), i < 5) << i;
}

TEST_F(RoughInfoWndFrameTest, MalformedRecordsAreSkippedAndAFailureShowsNoData) {
  // In order: no second parameter, a second one that is not a number, a fish missing from the
  // table, no reward, and one valid record. Only user 5 may get a row, and it takes the first
  // place with no gaps left.
  mServer->Web().SetMermaidRecords({Record(1, {"88"}), Record(2, {"x", "abc"}), Record(3, {"x", "77"}),
                                    Record(4, {"x", "88"}, 0), Record(5, {"x", "88"}, 7)});
  Open();
  Sheet2();
  std::vector<engine::GameObject*> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(TextOf(rows[0], "Label2"), "caught Mermaid for 7 Gold");
  EXPECT_EQ(TextOf(rows[0], "NickName"), "P5");

  // Armed before leaving for sheet 1, whose loading does not use it up; the failure meets the next
  // records request, made by Sheet2 below.
  mServer->Web().FailNextMermaidRecords();
  ASSERT_TRUE(Click("AniMove/Sheet1/Sheet1Btn/Normal"));
  // Sheet 1's own request answered before the calls are cleared: its late answer would pass
  // for sheet 2's.
  ASSERT_TRUE(RunUntil([this] { return Settled(); }));
  ClearAll();
  Sheet2();
  EXPECT_TRUE(Shows("Sheet2Info/ScrollViewObj/NoData"));
  EXPECT_FALSE(Shows("Sheet2Info/ScrollViewObj/ScrollView"));
}

}  // namespace
}  // namespace rankfilltest
