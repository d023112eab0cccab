/*
 * Checks the window that lists the player levels with the experience each one needs. A case
 * encodes a level table, loads it, sets the player's level and shows the window through its
 * controller, then reads the built rows, the scroll position and the sorting orders. Other cases
 * follow the opening state over simulated time, since a close is ignored until the opening has
 * ended. The table must be loaded before the window is shown, because the rows are built from it
 * once and then kept.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tables/TableCatalog.h"
#include "tables/TableParser.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "windows/MessageManager.h"
#include "windows/WindowManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "fx/SoundManager.h"
#include "player/BuiltinWndKit.h"
#include "player/LevelPresentationWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace {

namespace fs = std::filesystem;
using Controller = LevelPresentationWndController;

// The shipped built-in layouts, the message and window managers as the entry object starts
// them, a player-level table the case writes, and a recording sound manager.
class LevelPresentationTest : public builtinwnd::BuiltinWndTest {
 protected:
  void SetUp() override {
    BuiltinWndTest::SetUp();
    if (HasFatalFailure()) return;
    // Fresh player data for each case, so a level set by one case does not reach the next.
    PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  }

  // Rows with PlayerLv 1..n and OpenNeedExp 1000 x PlayerLv + 7.
  void Levels(int n) {
    // Levels(3) gives the experiences 1007, 2007 and 3007. The odd 7 makes each value easy to tell
    // from a level or a rounded number.
    std::vector<ZR_PlayerLevelConfig> rows;
    for (int lv = 1; lv <= n; ++lv) {
      ZR_PlayerLevelConfig row;
      row.PlayerLv = lv;
      row.OpenNeedExp = 1000LL * lv + 7;
      rows.push_back(row);
    }
    mTables[ZR_PlayerLevelConfigManager::TABLE_NAME] = ZR_PlayerLevelConfig::Schema().EncodeTable(rows);
    // Loading comes after the bytes are in mTables, so the manager takes in the new rows instead
    // of those of an earlier call.
    ZR_PlayerLevelConfigManager::Instance().LoadTable();
  }

  void Run(double seconds, double dt = 0.05) {
    // The tolerance absorbs rounding in the summed steps: eight times 0.05 can land just under
    // 0.4, and a plain comparison would then run a ninth step.
    for (double t = 0; t < seconds - 1e-9; t += dt) {
      engine::Engine::Tick(dt);
      WindowManager::Instance().Update();
    }
  }

  LevelPresentationWnd& Wnd() { return LevelPresentationWnd::Instance(); }
  // Level and experience as each row shows them, and the row's local y.
  struct Row {
    std::string level, exp;
    float y;
    // Lets EXPECT_EQ compare whole vectors of rows; y is compared exactly.
    bool operator==(const Row&) const = default;
  };
  // Reads the rows in the order in which the window holds them, so it needs a window that has
  // already built them.
  std::vector<Row> Rows() {
    std::vector<Row> out;
    for (const auto& item : Wnd().mScrollItems)
      out.push_back({item->mLevel->GetText(), item->mExp->GetText(), item->mGo->GetLocalPosition().y});
    return out;
  }
};

TEST_F(LevelPresentationTest, ThreeLevelsShowLevelsZeroToTwoWithTheExperienceOfTheRowBeforeAndNoScroll) {
  Levels(3);
  PlayerDataGLOBAL::mPlayerData->mRoleLevel.iLevel = 2;
  Controller::Instance().ShowWnd(nullptr);
  EXPECT_EQ(mSound->mPlayed, std::vector<std::string>{"open2"});
  ASSERT_TRUE(Wnd().isShow());
  // Three table rows give three shown levels, 0 to 2. Level k shows the experience of table row k
  // - 1 and level 0 shows "0", so the 3007 of the last table row does not appear.
  EXPECT_EQ(Wnd().mTotalLevelCount, 3);
  // The template row stands at y 150; each further row 60 units lower.
  EXPECT_EQ(Rows(), (std::vector<Row>{{"0", "0", 150}, {"1", "1007", 90}, {"2", "2007", 30}}));
  for (const auto& item : Wnd().mScrollItems) {
    EXPECT_EQ(item->mGo->GetParent(), Wnd().mScrollItems[0]->mGo->GetParent());
    EXPECT_TRUE(item->mGo->GetActiveInHierarchy());
  }
  widgets::UIPanel* view = Wnd().mScrollViewPanel.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetGameObject().GetLocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(view->GetClipOffset(), engine::Vector2(0, 0));
}

TEST_F(LevelPresentationTest, ManyLevelsScrollToThePlayersLevelAndTheScrollViewDrawsAboveTheWindow) {
  struct Case {
    int levels, playerLevel;
    float top;
  };
  // With five levels the list stays at 0. With more, it moves up by 60 units for each row up to
  // and including the player's: level 4 gives 5 x 60 = 300, level 0 gives 60 and level 31 gives 32
  // x 60 = 1920.
  const Case cases[] = {{10, 4, 300}, {6, 0, 60}, {5, 4, 0}, {40, 31, 1920}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels, level " + std::to_string(c.playerLevel));
    Levels(c.levels);
    Wnd().Destroy();  // the rows are built once per layout load
    PlayerDataGLOBAL::mPlayerData->mRoleLevel.iLevel = c.playerLevel;
    Controller::Instance().ShowWnd(nullptr);
    ASSERT_EQ(Wnd().mScrollItems.size(), static_cast<std::size_t>(c.levels));
    EXPECT_EQ(Rows().back().level, std::to_string(c.levels - 1));
    EXPECT_EQ(Rows().back().exp, std::to_string(1000LL * (c.levels - 1) + 7));
    widgets::UIPanel* view = Wnd().mScrollViewPanel.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().GetLocalPosition(), engine::Vector3(0, c.top, 0));
    // The clip offset is the exact opposite of the panel's shift, 300 against -300, so the visible
    // area stays in place while the rows move through it.
    EXPECT_EQ(view->GetClipOffset(), engine::Vector2(0, -c.top));
    const int depth = Wnd().depth();
    EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), depth * 100);
    // One above the order of mResetDepth1, which is what puts the rows on top of the window's own
    // panel.
    EXPECT_EQ(view->GetSortingOrder(), depth * 100 + 1);
  }
}

TEST_F(LevelPresentationTest, ACloseDuringTheOpeningIsIgnoredAndAfterItTheCallbackRunsOrTheCloseSoundPlays) {
  Levels(3);
  for (const bool withCallback : {true, false}) {
    SCOPED_TRACE(withCallback ? "with a callback" : "without");
    std::vector<std::size_t> answers;
    GLOBAL::Callback callback;
    if (withCallback) callback = [&](const GLOBAL::Params& params) { answers.push_back(params.size()); };
    // Both passes share one recorder, so it is emptied for the second pass to see its own sounds
    // alone.
    mSound->mPlayed.clear();
    Controller::Instance().ShowWnd(callback);
    ASSERT_TRUE(Wnd().isShow());
    EXPECT_EQ(Wnd().mStatu, LevelPresentationWnd::STATU_OPENING);
    Wnd().wndNode()->SetLocalScale({0.5f, 0.5f, 1});  // where the opening animation stands

    Run(0.1);
    // The click does reach the button, so it is the opening state that turns the close away.
    ASSERT_TRUE(widgets::Click("LevelPresentationWnd/CloseBtn"));
    EXPECT_TRUE(Wnd().isShow());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Wnd().mStatu, LevelPresentationWnd::STATU_OPENING);

    // This makes 0.3 s in all: the opening must still run after 0.1 s and be over by now. Its end
    // also has to bring the scale from 0.5 back to 1.
    Run(0.2);
    EXPECT_EQ(Wnd().mStatu, LevelPresentationWnd::STATU_SHOWN);
    EXPECT_EQ(Wnd().wndNode()->GetLocalScale(), engine::Vector3(1, 1, 1));
    ASSERT_TRUE(widgets::Click("LevelPresentationWnd/CloseBtn"));
    EXPECT_FALSE(Wnd().isShow());
    if (withCallback) {
      EXPECT_EQ(answers, std::vector<std::size_t>{0});
      EXPECT_EQ(mSound->mPlayed, std::vector<std::string>{"open2"});
    } else {
      EXPECT_EQ(mSound->mPlayed, (std::vector<std::string>{"open2", "close1"}));
    }
  }
}

TEST_F(LevelPresentationTest, ShowingAgainWhileShownOpensAfresh) {
  Levels(3);
  Controller::Instance().ShowWnd(nullptr);
  Run(0.4);
  ASSERT_EQ(Wnd().mStatu, LevelPresentationWnd::STATU_SHOWN);
  Controller::Instance().ShowWnd(nullptr);
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Wnd().mStatu, LevelPresentationWnd::STATU_OPENING);
  EXPECT_EQ(Wnd().mScrollItems.size(), 3u);  // the rows stay as built
}

// The shipped sample table: PlayerLv is the row index + 1, so the row of level k (the
// experience of table row k - 1) is also the row the key k looks up.
TEST_F(LevelPresentationTest, TheShippedTableShowsForEachLevelTheRowOfThatKey) {
  std::ifstream in(std::string(FISH_SOURCE_DIR) + "/assets/tables/ZR_PlayerLevelConfig.tsv");
  std::stringstream text;
  text << in.rdbuf();
  const TableCatalogEntry* entry = FindTableCatalogEntry(ZR_PlayerLevelConfigManager::TABLE_NAME);
  ASSERT_NE(entry, nullptr);
  std::string error;
  // A table that does not compile gives no bytes, and the reason in error is printed by the
  // assertion.
  std::optional<std::string> bytes = entry->compile(text.str(), error);
  ASSERT_TRUE(bytes) << error;
  mTables[ZR_PlayerLevelConfigManager::TABLE_NAME] = *bytes;
  ZR_PlayerLevelConfigManager& table = ZR_PlayerLevelConfigManager::Instance();
  table.LoadTable();
  const std::vector<ZR_PlayerLevelConfig>* rows = table.GetAllItem();
  ASSERT_NE(rows, nullptr);
  ASSERT_GE(rows->size(), 2u);
  // Secures the premise of the comparison below: keys run from 1 without a gap.
  for (std::size_t i = 0; i < rows->size(); ++i) EXPECT_EQ((*rows)[i].PlayerLv, static_cast<int>(i) + 1);

  Controller::Instance().ShowWnd(nullptr);
  const std::vector<Row> shown = Rows();
  ASSERT_EQ(shown.size(), rows->size());
  // Starts at 1 because level 0 has no row under its key.
  for (std::size_t k = 1; k < shown.size(); ++k) {
    const ZR_PlayerLevelConfig* byKey = table.GetItem(static_cast<int>(k));
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(shown[k].exp, std::to_string(byKey->OpenNeedExp)) << "level " << k;
  }
}

}  // namespace
