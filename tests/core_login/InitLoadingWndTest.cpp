/*
 * Runs the loading screen inside the engine with its real layout and checks its placement, its
 * bar, its glow and its behaviour after closing or without a layout. The fixture points the
 * built-in folder at the source tree, collects log lines and owns the one screen under test. The
 * widget helpers search from that screen, so Make has to come before them. Tick then moves time
 * forward, and the tests compare the screen's own getters with what its widgets show.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "update/InitLoadingWnd.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"

namespace {

constexpr int kLayer1 = 9;

// The shipped layout, read from the source tree's built-in folder.
class InitLoadingWndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widgets::InstallToolkit();
    engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });
  }
  void TearDown() override {
    // The screen goes first, while the engine that holds its node is still up.
    mWnd.reset();
    EngineTest::TearDown();
    // The sink captured this fixture, so it must be replaced before the fixture dies. Doing it
    // last lets lines logged during the engine's teardown still reach a live mLogs.
    engine::SetLogSink({});
  }

  // Make passes the screen no reference to this object; the shared name is what links them.
  engine::GameObject& MakeLayerRoot() {
    engine::GameObject& root = engine::GameObject::Create(InitLoadingWnd::ROOT_NAME);
    root.SetLayerRecursively(kLayer1);
    return root;
  }
  InitLoadingWnd& Make() {
    mWnd = std::make_unique<InitLoadingWnd>();
    return *mWnd;
  }
  engine::GameObject* Child(const char* name) { return GLOBAL::findChildObj(name, mWnd->WndNode(), true); }
  engine::GameObject* Effect() {
    return GLOBAL::findChildObj(InitLoadingWnd::CHILD_PROGRESS_EFFECT, Child(InitLoadingWnd::CHILD_BAR_START),
                                true);
  }
  widgets::UIProgressBar* Bar() {
    engine::GameObject* bar = Child(InitLoadingWnd::CHILD_PROGRESS_BAR);
    return bar ? bar->GetComponent<widgets::UIProgressBar>() : nullptr;
  }
  std::string LabelText(const char* name) {
    engine::GameObject* go = Child(name);
    auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<none>";
  }
  // One frame of dt seconds with the screen's own update, as the version manager drives it.
  void Tick(double dt) {
    // Update takes no time argument, so the engine has to advance first; otherwise the bar would
    // move by an earlier frame's dt.
    engine::Engine::Tick(dt);
    mWnd->Update();
  }

  std::unique_ptr<InitLoadingWnd> mWnd;
  std::vector<std::string> mLogs;
};

TEST_F(InitLoadingWndTest, BuildsHiddenUnderWindowLayerOneFromTheBuiltInLayout) {
  engine::GameObject& root = MakeLayerRoot();
  InitLoadingWnd& wnd = Make();
  engine::GameObject* node = wnd.WndNode();
  ASSERT_NE(node, nullptr);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(mLogs.empty()) << mLogs.front();
  EXPECT_EQ(node->GetParent(), &root);
  EXPECT_EQ(node->GetLayer(), kLayer1);
  EXPECT_EQ(Child(InitLoadingWnd::CHILD_TIPS)->GetLayer(), kLayer1);
  EXPECT_EQ(node->GetLocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(node->GetLocalScale(), engine::Vector3(1, 1, 1));
  EXPECT_FALSE(node->GetActiveSelf());
  EXPECT_EQ(LabelText(InitLoadingWnd::CHILD_VERSION), "12.0.0");
  ASSERT_NE(Bar(), nullptr);
  ASSERT_NE(Effect(), nullptr);

  wnd.SetTips("abc");
  EXPECT_EQ(LabelText(InitLoadingWnd::CHILD_TIPS), "abc");
  // With the root switched off too, Show has to activate both the root and the screen's own node.
  root.SetActive(false);
  EXPECT_FALSE(wnd.IsShow());
  wnd.Show();
  EXPECT_TRUE(wnd.IsShow());
  EXPECT_TRUE(root.GetActiveSelf());
  EXPECT_TRUE(node->GetActiveSelf());
}

TEST_F(InitLoadingWndTest, ShowPutsTheBarBackAtZeroAndStill) {
  MakeLayerRoot();
  InitLoadingWnd& wnd = Make();
  wnd.SetProgressForce(0.6f);
  wnd.SetProgress(0.9f);
  EXPECT_TRUE(Effect()->GetActiveSelf());
  wnd.Show();
  EXPECT_FLOAT_EQ(wnd.GetProgress(), 0);
  EXPECT_FLOAT_EQ(Bar()->GetValue(), 0);
  EXPECT_FLOAT_EQ(wnd.GetTargetProgress(), 0);
  EXPECT_FALSE(wnd.IsMoving());
  EXPECT_FALSE(Effect()->GetActiveSelf());
  // A leftover target of 0.9 would show here as a progress of 0.25.
  Tick(0.25);
  EXPECT_FLOAT_EQ(wnd.GetProgress(), 0);
}

struct BarCase {
  const char* name;
  // May lie above one: progress is capped, but the target is kept as given.
  float target;
  double dt;
  std::vector<float> values;  // after each frame
  bool movingAtEnd;
};

class BarRunTest : public InitLoadingWndTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarRunTest, BarRunsOneUnitPerSecondToItsTargetAndNeverPastOne) {
  const BarCase& c = GetParam();
  MakeLayerRoot();
  InitLoadingWnd& wnd = Make();
  wnd.Show();
  wnd.SetProgress(c.target);
  for (std::size_t i = 0; i < c.values.size(); ++i) {
    Tick(c.dt);
    EXPECT_NEAR(wnd.GetProgress(), c.values[i], 1e-6) << "frame " << i;
    EXPECT_NEAR(Bar()->GetValue(), c.values[i], 1e-6) << "frame " << i;
    // The expected value decides, not the measured one, so rounding near the threshold cannot hide
    // a wrong answer.
    EXPECT_EQ(wnd.IsFinished(), c.values[i] >= 0.99f) << "frame " << i;
  }
  EXPECT_EQ(wnd.IsMoving(), c.movingAtEnd);
}

// In the first case 0.4 + 0.2 would give 0.6 and is cut to 0.5. In the last, 0.75 + 0.25 is cut to
// 0.995, which counts as finished although the bar stands short of one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarRunTest,
    ::testing::Values(BarCase{"StopsAtItsTarget", 0.5f, 0.2, {0.2f, 0.4f, 0.5f, 0.5f}, false},
                      // The login phase's 100: the bar is at its end within a second and keeps
                      // pressing against it.
                      BarCase{"HundredEndsAtOne", 100.0f, 0.3, {0.3f, 0.6f, 0.9f, 1.0f, 1.0f}, true},
                      BarCase{"OvershootClampedToTarget", 0.995f, 0.25, {0.25f, 0.5f, 0.75f, 0.995f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitLoadingWndTest, FinishedFromPointNinetyNine) {
  MakeLayerRoot();
  InitLoadingWnd& wnd = Make();
  wnd.SetProgressForce(0.989f);
  EXPECT_FALSE(wnd.IsFinished());
  wnd.SetProgressForce(0.99f);
  EXPECT_TRUE(wnd.IsFinished());
  wnd.SetProgressForce(7.0f);
  EXPECT_FLOAT_EQ(wnd.GetProgress(), 1);
}

TEST_F(InitLoadingWndTest, GlowIsOnFromPointOneAndOffBelowIt) {
  MakeLayerRoot();
  InitLoadingWnd& wnd = Make();
  wnd.Show();
  wnd.SetProgress(1);
  Tick(0.05);
  EXPECT_FALSE(Effect()->GetActiveSelf());
  Tick(0.05);  // 0.1 exactly
  EXPECT_TRUE(Effect()->GetActiveSelf());
  wnd.SetProgressForce(0.05f);
  EXPECT_FALSE(Effect()->GetActiveSelf());
  // Forcing a value also drops the pending target of 1; otherwise the bar would still be moving.
  EXPECT_FALSE(wnd.IsMoving());
  wnd.SetProgressForce(0.1f);
  EXPECT_TRUE(Effect()->GetActiveSelf());
  EXPECT_TRUE(wnd.IsEffectOn());
}

TEST_F(InitLoadingWndTest, LayerRootMadeAfterTheScreenIsJoinedOnShow) {
  InitLoadingWnd& wnd = Make();
  ASSERT_NE(wnd.WndNode(), nullptr);
  EXPECT_EQ(wnd.WndNode()->GetParent(), nullptr);
  EXPECT_FALSE(wnd.IsShow());
  engine::GameObject& root = MakeLayerRoot();
  wnd.Show();
  EXPECT_EQ(wnd.WndNode()->GetParent(), &root);
  EXPECT_EQ(wnd.WndNode()->GetLayer(), kLayer1);
  EXPECT_TRUE(wnd.IsShow());
}

TEST_F(InitLoadingWndTest, CloseDestroysTheScreen) {
  MakeLayerRoot();
  InitLoadingWnd& wnd = Make();
  // The Ref turns false once the object is destroyed, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> node = wnd.WndNode();
  wnd.Show();
  wnd.Close();
  EXPECT_EQ(wnd.WndNode(), nullptr);
  engine::Engine::Tick(0.1);
  EXPECT_FALSE(node);
  wnd.SetTips("still fine");
  wnd.Show();
  EXPECT_EQ(wnd.GetTips(), "still fine");
}

TEST_F(InitLoadingWndTest, WithoutItsLayoutTheBarStillRunsAndTheFailureIsReported) {
  // Must precede Make, because the constructor already loads the layout.
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/does-not-exist");
  MakeLayerRoot();
  InitLoadingWnd& wnd = Make();
  EXPECT_EQ(wnd.WndNode(), nullptr);
  ASSERT_FALSE(mLogs.empty());
  EXPECT_NE(mLogs.front().find(InitLoadingWnd::LAYOUT_NAME), std::string::npos);
  wnd.Show();
  EXPECT_TRUE(wnd.IsShow());
  wnd.SetTips("tips");
  EXPECT_EQ(wnd.GetTips(), "tips");
  EXPECT_EQ(wnd.GetVersion(), "12.0.0");
  wnd.SetProgress(100);
  // Five frames of 0.25 make 1.25 seconds, one frame more than the bar needs, so the cap at one is
  // covered as well.
  for (int i = 0; i < 5; ++i) Tick(0.25);
  EXPECT_TRUE(wnd.IsFinished());
  EXPECT_FLOAT_EQ(wnd.GetProgress(), 1);
  EXPECT_TRUE(wnd.IsEffectOn());
}

}  // namespace
