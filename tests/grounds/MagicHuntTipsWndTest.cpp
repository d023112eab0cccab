// The magic-hunt tips windows on the manual clock: the VIP table filled by row position, the
// info tips' tabs and scroll view, the ground tips' locked first second, the sorting orders and
// the open and close sounds with and without a callback.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "game/SceneMain.h"
#include "grounds/MagicHuntTipsWnds.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "support/ClientKit.h"
#include "support/EngineTest.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "update/ZR_VersionManager.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// One log shared by the sound recorder and the tests. It outlives each test, so SetUp has to clear
// it.
Strings& Calls() {
  static Strings calls;
  return calls;
}

// An update that does nothing, so stepping the engine does not set the version manager's own work
// going.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

// Logs the name of each window sound in place of playing it, in the form "Sound:open2".
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Calls().push_back("Sound:" + name); }
};

// Runs the windows from copies of their prefabs in a data directory of its own, with time moving
// by explicit steps.
class MagicHuntTipsWndTest : public engine::testing::EngineTest {
 protected:
  // A power of two, held exactly in binary, so adding up steps brings no rounding drift: 32 steps
  // make exactly 0.5 seconds.
  static constexpr double kDt = 1.0 / 64;

  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
    widgets::InstallToolkit();
    mRoot = clientkit::MakeDataDir("fishmagictips-");
    fs::create_directories(mRoot / "builtin/Windows");
    for (const char* name : {"MagicHuntExchangeCountTipsWnd", "MagicHuntInfoTipsWnd", "MagicHuntGroundTipsWnd"})
      fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows" / (std::string(name) + ".prefab"),
               mRoot / "builtin/Windows" / (std::string(name) + ".prefab"), fs::copy_options::overwrite_existing);
    // The prefabs are copied before the engine is pointed at the directory, and the recorders are
    // installed before SceneMain is added.
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    GLOBAL::ShowSplashCompeny = false;
    ZR_VersionManager::Install<StillVersion>();
    SoundManager::Install<RecSound>();
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Step();
  }
  void TearDown() override {
    // The engine goes down before its data directory is removed.
    EngineTest::TearDown();
    engine::SetLogSink({});
    std::error_code ec;
    // With the error_code overload a failed removal does not throw out of TearDown.
    fs::remove_all(mRoot, ec);
  }

  // VIP rows of the levels first..last, each level's count ten times the level.
  void PutVIPRows(int first, int last) {
    std::vector<ZR_VIPLevelConfig> rows;
    for (int lv = first; lv <= last; ++lv) {
      ZR_VIPLevelConfig row;
      row.VIPLv = lv;
      row.MagicGoldExchangeCount = 10 * lv;
      rows.push_back(row);
    }
    // Replaces the whole table under its name. The new rows count once they have been served and
    // loaded again, which the next two calls do.
    mTables[ZR_VIPLevelConfigManager::TABLE_NAME] = ZR_VIPLevelConfig::Schema().EncodeTable(rows);
    clientkit::ServeTables(mTables);
    ZR_VIPLevelConfigManager::Instance().LoadTable();
  }

  static void Step() { engine::Engine::Tick(kDt); }
  // Stopping half a step early absorbs rounding, so a whole number of steps is met exactly. Other
  // lengths end on a nearby step: 0.9 seconds is 57.6 steps and runs 58, or 0.90625 seconds.
  static void StepFor(double seconds) {
    const double end = engine::Time::time() + seconds - kDt / 2;
    while (engine::Time::time() < end) Step();
  }
  static std::string Text(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    // A missing object and an object without a label give the same text, which differs from that
    // of an empty label.
    return l ? l->GetText() : "<missing>";
  }
  // Hands over the log and empties it, so each check covers what happened since the one before.
  static Strings Take() { return clientkit::Take(Calls()); }

  fs::path mRoot;
  std::map<std::string, std::string> mTables;
};

TEST_F(MagicHuntTipsWndTest, TheCountTipsFillTheirChildrenByRowPositionAndSkipTheRest) {
  // Eleven rows from level 1; the layout has children for positions 0 to 9 only.
  PutVIPRows(1, 11);
  MagicHuntExchangeCountTipsWndController::Instance().ShowWnd();
  const std::string base = "MagicHuntExchangeCountTipsWnd/AniMove/CountInfo/";
  // The child's name is the row's position, not its level: position 0 holds level 1 with a count
  // of 10 * 1, and position 9 holds level 10 with 100.
  EXPECT_EQ(Text(base + "VIP0/Level/Labe"), "VIP1");
  EXPECT_EQ(Text(base + "VIP0/Count/Labe"), "10");
  EXPECT_EQ(Text(base + "VIP9/Level/Labe"), "VIP10");
  EXPECT_EQ(Text(base + "VIP9/Count/Labe"), "100");
  // The eleventh row has position 10 and no child to go into; it is passed over without upsetting
  // the others.
  EXPECT_EQ(Text(base + "VIP10/Level/Labe"), "<missing>");
  MagicHuntExchangeCountTipsWnd& w = MagicHuntExchangeCountTipsWnd::Instance();
  EXPECT_EQ(w.mResetDepth1.Get()->GetSortingOrder(), w.depth() * 100);
  EXPECT_EQ(Take(), (Strings{"Sound:open2"}));
  // The table is read once: a later change does not show.
  PutVIPRows(0, 3);
  ASSERT_TRUE(widgets::Click("MagicHuntExchangeCountTipsWnd/AniMove/CloseBtn"));
  EXPECT_FALSE(w.isShow());
  EXPECT_EQ(Take(), (Strings{"Sound:close1"}));
  MagicHuntExchangeCountTipsWndController::Instance().ShowWnd();
  // The table loaded above starts at level 0, so filling the children again would show VIP0 here.
  EXPECT_EQ(Text(base + "VIP0/Level/Labe"), "VIP1");
}

TEST_F(MagicHuntTipsWndTest, TheInfoTipsSwitchSheetsOnPressAndStartAtTheTop) {
  MagicHuntInfoTipsWndController& ctl = MagicHuntInfoTipsWndController::Instance();
  int calls = 0;
  // The callback counts its calls and expects no parameters. It refers to a local variable, so it
  // must not run after this test.
  ctl.ShowWnd([&](const GLOBAL::Params& p) {
    ++calls;
    EXPECT_TRUE(p.empty());
  });
  MagicHuntInfoTipsWnd& w = MagicHuntInfoTipsWnd::Instance();
  // The window's depth sets the base, and the parts are stacked above it in steps of 1, so the
  // orders are compared relative to d.
  const int d = w.depth() * 100;
  EXPECT_EQ(w.mResetDepth1.Get()->GetSortingOrder(), d);
  EXPECT_EQ(w.mSheet1InfoScrollViewPanel.Get()->GetSortingOrder(), d + 1);
  EXPECT_EQ(w.mResetDepth3.Get()->GetComponent<engine::Armature>()->GetSortingOrder(), d + 2);
  // The tab acts on the press, before any release.
  ASSERT_TRUE(widgets::PressAt("MagicHuntInfoTipsWnd/Sheet1Info/Sheet2/Sheet2Btn/Normal"));
  EXPECT_EQ(w.mWndAniCon.Get()->GetCurrentStateName(), "Sheet2");
  widgets::ReleasePointer();
  ASSERT_TRUE(widgets::PressAt("MagicHuntInfoTipsWnd/Sheet1Info/Sheet1/Sheet1Btn/Normal"));
  EXPECT_EQ(w.mWndAniCon.Get()->GetCurrentStateName(), "Sheet1");
  widgets::ReleasePointer();
  // Scrolled away, then closed (callback and sound) and shown again: back at the top.
  widgets::UIPanel* view = w.mSheet1InfoScrollViewPanel.Get();
  // Scrolling moves the panel and its clip offset in opposite directions, so both are shifted here
  // and both must return to 0.
  view->GetGameObject().SetLocalPosition(engine::Vector3{0, 200, 0});
  view->SetClipOffset(engine::Vector2{0, -200});
  // Drops the opening sound, so the close sound stands alone in the check after the click.
  Take();
  ASSERT_TRUE(widgets::Click("MagicHuntInfoTipsWnd/AniMove/CloseBtn"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Take(), (Strings{"Sound:close1"}));
  // Showing with null must also replace the earlier callback; the count still being 1 at the end
  // proves that it does.
  ctl.ShowWnd(nullptr);
  EXPECT_FLOAT_EQ(view->GetGameObject().GetLocalPosition().y, 0);
  EXPECT_FLOAT_EQ(view->GetClipOffset().y, 0);
  // Without a callback the close sound plays all the same.
  ASSERT_TRUE(widgets::Click("MagicHuntInfoTipsWnd/AniMove/CloseBtn"));
  // The log was last taken after the first closing, so it holds the second opening as well.
  EXPECT_EQ(Take(), (Strings{"Sound:open2", "Sound:close1"}));
  EXPECT_EQ(calls, 1);
}

TEST_F(MagicHuntTipsWndTest, TheGroundTipsCannotScrollDuringTheFirstSecondOfEachShow) {
  MagicHuntGroundTipsWndController& ctl = MagicHuntGroundTipsWndController::Instance();
  MagicHuntGroundTipsWnd& w = MagicHuntGroundTipsWnd::Instance();
  ctl.ShowWnd(nullptr);
  widgets::UIScrollView* view = w.mUIScrollView.Get();
  // The pointer is used all through the test, so a missing scroll view has to stop it here.
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->IsEnabled());
  const int d = w.depth() * 100;
  EXPECT_EQ(w.mScrollViewPanel.Get()->GetSortingOrder(), d + 1);
  EXPECT_EQ(w.mResetDepth3.Get()->GetComponent<engine::Armature>()->GetSortingOrder(), d + 2);
  // Closed and shown again half a second later: the lock starts over.
  StepFor(0.5);
  ASSERT_TRUE(widgets::Click("MagicHuntGroundTipsWnd/CloseBtn"));
  ctl.ShowWnd(nullptr);
  // This ends 0.90625 seconds after the second show but about 1.4 after the first, so a lock still
  // timed from the first show would already be off.
  StepFor(0.9);
  EXPECT_FALSE(view->IsEnabled());
  // Ten more steps bring the second show to 1.0625 seconds, just past the full second.
  StepFor(0.15);
  EXPECT_TRUE(view->IsEnabled());
  EXPECT_FALSE(w.mFlag);
}

TEST_F(MagicHuntTipsWndTest, TheGroundTipsCloseSilentlyWhenTheyHaveACallback) {
  MagicHuntGroundTipsWndController& ctl = MagicHuntGroundTipsWndController::Instance();
  int calls = 0;
  ctl.ShowWnd([&](const GLOBAL::Params&) { ++calls; });
  // Takes the opening's sounds out, so the empty log after the click speaks for the closing alone.
  Take();
  ASSERT_TRUE(widgets::Click("MagicHuntGroundTipsWnd/CloseBtn"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Take(), Strings{});
  // The same window without a callback does play the close sound. The info tips differ, as they
  // play it in both cases.
  ctl.ShowWnd(nullptr);
  Take();
  ASSERT_TRUE(widgets::Click("MagicHuntGroundTipsWnd/CloseBtn"));
  EXPECT_EQ(Take(), (Strings{"Sound:close1"}));
  EXPECT_EQ(calls, 1);
}

TEST_F(MagicHuntTipsWndTest, TheFunctionWindowsTipsLinkOpensTheInfoTips) {
  GroundBaseFunctionWndLinks::Instance().ShowMagicHuntTipsWnd();
  EXPECT_TRUE(MagicHuntInfoTipsWnd::Instance().isShow());
  // The link passes no callback on, so the stored one must be empty.
  EXPECT_FALSE(MagicHuntInfoTipsWndController::Instance().mCallback);
}

}  // namespace
