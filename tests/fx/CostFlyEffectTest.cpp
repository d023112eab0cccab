/*
 * Drives the cost-fly bursts and cannon level-up effects through CostFlyEffectManager and reads
 * the manager's own lists to see where each effect starts, where its icons head and when it ends.
 * Time is manual: a frame ticks the engine, updates the windows and then updates the manager, so
 * an effect ends on a counted step. The accessors index straight into the burst list, so a case
 * calls ShowEffect before using them. Cases also check the shared host window, which shows while
 * effects run and hides one step after the last.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include "EffectWndKit.h"
#include "engine/GameObject.h"
#include "fx/CostFlyEffectManager.h"
#include "fx/CostFlyWnd.h"
#include "room/RoomPlayPhase.h"

namespace {

using Manager = CostFlyEffectManager;

class CostFlyTest : public effectwnd::EffectWndTest {
 protected:
  Manager& M() { return Manager::Instance(); }
  bool HostShown() { return ZR_FrameForm::CostFlyWnd::Instance().isShow(); }
  // Steps the world and the manager, as the HUD does each frame.
  void Frames(double seconds, double dt = 0.01) {
    // The 1e-9 absorbs the rounding that builds up in t, so 0.55 s at 0.01 gives 55 frames and not
    // a 56th. A length between two frames rounds up: 0.805 s runs 81 frames, 0.81 s.
    for (double t = 0; t < seconds - 1e-9; t += dt) {
      Step(dt);
      M().Update();
    }
  }
  // Needs a list made by ShowEffect. Entries stay in the list after they end, so an index keeps
  // meaning the same burst until Hide or Show.
  Manager::CostFlyEffect1& Burst(std::size_t i) { return *M().mCostFlyEffect1->at(i); }
  engine::GameObject& BurstObj(std::size_t i) { return Burst(i).mAniCon->GetGameObject(); }
};

// Seats 0 and 1 share one side of the table, 2 and 3 the other. Seat 1 seen from seat 0 keeps the
// reported (3, 2), while seat 2 seen from seat 0 gets both signs flipped to (-3, -2).
TEST_F(CostFlyTest, AnotherSeatsBurstStartsAtTheReportedPointMirroredAcrossTheTable) {
  struct Case {
    std::uint16_t chair, myChair;
    engine::Vector3 start;
    engine::Vector3 corner;
  };
  // Without a room there is no fish camera: the reported point is taken as it is.
  const Case cases[] = {
      {1, 0, {3, 2, 0}, {305, -338, 0}},
      {2, 0, {-3, -2, 0}, {305, 348, 0}},
      {0, 3, {-3, -2, 0}, {305, 348, 0}},
      {2, 3, {3, 2, 0}, {-305, -338, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chair << " seen from " << c.myChair);
    M().ShowEffect(c.chair, c.myChair, {3, 2, 0});
    ASSERT_TRUE(M().mCostFlyEffect1 && M().mCostFlyEffect1->size() == 1u);
    const engine::Vector3 p = BurstObj(0).GetPosition();
    EXPECT_NEAR(p.x, c.start.x, 1e-3);
    EXPECT_NEAR(p.y, c.start.y, 1e-3);
    const engine::Vector3 to = Burst(0).mIconTweenPos[0]->to;
    // The tween's end is relative to the burst, so adding the burst's local position gives the
    // corner in the space of the burst's parent, which is what the table lists.
    const engine::Vector3 local = BurstObj(0).GetLocalPosition();
    EXPECT_NEAR(to.x + local.x, c.corner.x, 1e-3);
    EXPECT_NEAR(to.y + local.y, c.corner.y, 1e-3);
    // A burst still running would keep entry 0, and the next case would then find two entries and
    // read the wrong one.
    M().Hide();
  }
}

// A room phase whose fish camera is a plain orthographic camera of the test's.
class FishCameraPhase : public RoomPlayPhase {
 public:
  engine::Camera* FishCamera() override { return mCamera; }
  // Not owned: it points at a camera on an object of the scene, set right after the phase is
  // installed.
  engine::Camera* mCamera = nullptr;
};

TEST_F(CostFlyTest, ABurstStartsOnTheScreenWhereTheFishCameraShowsTheMirroredPoint) {
  engine::GameObject& camObj = engine::GameObject::Create("FishCamera");
  camObj.SetPosition({0, 0, -10});
  engine::Camera& fish = camObj.AddComponent<engine::Camera>();
  fish.mOrthographic = true;
  fish.mOrthographicSize = 3.6f;
  RoomPlayPhase::Install<FishCameraPhase>().mCamera = &fish;
  engine::Camera* layer = WindowManager::Instance().WndCamera(3);
  ASSERT_NE(layer, nullptr);
  // Seat 2 seen from seat 0: the reported (3, 2) is drawn at (-3, -2).
  M().ShowEffect(2, 0, {3, 2, 0});
  // The fish camera and the window layer's camera see different worlds, so the two points can be
  // compared only in screen pixels.
  const engine::Vector3 want = fish.WorldToScreenPoint({-3, -2, 0});
  const engine::Vector3 got = layer->WorldToScreenPoint(BurstObj(0).GetPosition());
  EXPECT_NEAR(got.x, want.x, 0.01);
  EXPECT_NEAR(got.y, want.y, 0.01);
  // Left of and below the middle of the screen, as the point is.
  EXPECT_LT(got.x, engine::Camera::ScreenWidth() / 2);
  EXPECT_LT(got.y, engine::Camera::ScreenHeight() / 2);
}

// With the seat equal to the viewer's own, even seats end at x -612 and odd ones at x 611, both at
// y -334. There is no mirroring here: seats 2 and 3 get the same corners as 0 and 1.
TEST_F(CostFlyTest, TheOwnBurstGoesFromTheMiddleToTheCornerOfItsParity) {
  for (std::uint16_t seat : {0, 1, 2, 3}) {
    SCOPED_TRACE(seat);
    M().ShowEffect(seat, seat, {0, 0, 0});
    EXPECT_TRUE(HostShown());
    const engine::Vector3 p = BurstObj(0).GetPosition();
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
    const engine::Vector3 end = seat % 2 == 1 ? engine::Vector3{611, -334, 0} : engine::Vector3{-612, -334, 0};
    // All icons of a burst share one end point, and each has both a position and a scale tween.
    // The null checks stop the case before the dereference below.
    for (int k = 0; k < Manager::ICON_COUNT; ++k) {
      ASSERT_NE(Burst(0).mIconTweenPos[k].Get(), nullptr) << k;
      ASSERT_NE(Burst(0).mIconTweenScale[k].Get(), nullptr) << k;
      const engine::Vector3 to = Burst(0).mIconTweenPos[k]->to;
      EXPECT_NEAR(to.x + BurstObj(0).GetLocalPosition().x, end.x, 1e-3);
      EXPECT_NEAR(to.y + BurstObj(0).GetLocalPosition().y, end.y, 1e-3);
    }
    M().Hide();
  }
}

TEST_F(CostFlyTest, ABurstPlaysThenItsIconsFlyThenItIsReleasedAndReused) {
  M().ShowEffect(1, 0, {1, 1, 0});
  // Status 1 is the burst animation, with the icon tweens held disabled; status 2, reached by 0.81
  // s, turns the animator off and lets the tweens run.
  EXPECT_EQ(Burst(0).mAniStatu, 1);
  EXPECT_FALSE(Burst(0).mIconTweenPos[0]->IsEnabled());
  Frames(0.805);
  EXPECT_EQ(Burst(0).mAniStatu, 2);
  EXPECT_FALSE(Burst(0).mAniCon->IsEnabled());
  EXPECT_TRUE(Burst(0).mIconTweenPos[0]->IsEnabled());
  EXPECT_EQ(Burst(0).mIconTweenStatu[7], 1);
  // The first icon's tween (0.5 s, no delay) ends before the burst; it is put away.
  Frames(0.55);
  EXPECT_EQ(Burst(0).mIconTweenStatu[0], 0);
  EXPECT_FALSE(Burst(0).mIconTweenPos[0]->GetGameObject().GetActiveSelf());
  // By now 1.66 s have passed in all. The last icon is done, so the entry is free and its object
  // hidden but kept.
  Frames(0.3);
  EXPECT_FALSE(Burst(0).mShowFlag);
  EXPECT_FALSE(Burst(0).mGo->GetActiveSelf());
  engine::GameObject* first = Burst(0).mGo.Get();
  M().ShowEffect(1, 0, {1, 1, 0});
  EXPECT_EQ(M().mCostFlyEffect1->size(), 1u);
  EXPECT_EQ(Burst(0).mGo.Get(), first);
  EXPECT_TRUE(first->GetActiveSelf());
  // This icon was switched off when its own tween ended, so reuse has to switch the icons on again
  // and not just the burst object.
  EXPECT_TRUE(Burst(0).mIconTweenPos[0]->GetGameObject().GetActiveSelf());
}

// A running entry is not taken over, so calls without frames between them add one entry each,
// unlike the reuse after a finished burst.
TEST_F(CostFlyTest, ThreeBurstsAtOnceMakeThreeObjects) {
  for (int i = 0; i < 3; ++i) M().ShowEffect(static_cast<std::uint16_t>(i), 3, {0, 0, 0});
  ASSERT_EQ(M().mCostFlyEffect1->size(), 3u);
  EXPECT_NE(Burst(0).mGo.Get(), Burst(1).mGo.Get());
  EXPECT_NE(Burst(1).mGo.Get(), Burst(2).mGo.Get());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Burst(i).mShowFlag);
}

TEST_F(CostFlyTest, TheHostHidesOnTheStepAfterTheLastEffectEnds) {
  M().ShowCannonUpGoldFlyEffect(1);
  ASSERT_TRUE(M().mCannonLevelUpEffect1 && M().mCannonLevelUpEffect1->size() == 1u);
  // Seat 1 fills the list numbered 1 and seat 2, further down, the one numbered 0. The template's
  // number is one higher than its list's, and a list is not made until its first effect.
  EXPECT_FALSE(M().mCannonLevelUpEffect0);
  EXPECT_EQ(M().mCannonLevelUpEffect1->front()->mGo->GetName(), "CannonLevelUpEffect2");
  // Step until the effect ends: the host stays for that step.
  int steps = 0;
  // The limit of 400 steps, 4 s, keeps an effect that never ends from hanging the run.
  while (M().mCannonLevelUpEffect1->front()->mShowFlag && steps < 400) {
    Step(0.01);
    M().Update();
    ++steps;
  }
  EXPECT_NEAR(steps * 0.01, Manager::LEVEL_UP_SECONDS, 0.02);
  EXPECT_TRUE(HostShown());
  Step(0.01);
  M().Update();
  EXPECT_FALSE(HostShown());
  M().ShowCannonUpGoldFlyEffect(2);
  ASSERT_TRUE(M().mCannonLevelUpEffect0);
  EXPECT_EQ(M().mCannonLevelUpEffect0->front()->mGo->GetName(), "CannonLevelUpEffect1");
  EXPECT_TRUE(HostShown());
}

TEST_F(CostFlyTest, ShowingTheHudRemovesARunningBurstAtOnce) {
  M().ShowEffect(0, 0, {0, 0, 0});
  M().ShowCannonUpGoldFlyEffect(0);
  // This reference turns null when the object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> burst(Burst(0).mGo.Get());
  M().Show();
  // Only the engine is ticked and the manager is not updated, so the removal has to come from Show
  // itself.
  engine::Engine::Tick(0.01);
  EXPECT_EQ(burst.Get(), nullptr);
  EXPECT_FALSE(M().mCostFlyEffect1);
  EXPECT_FALSE(M().mCannonLevelUpEffect0);
  EXPECT_FALSE(HostShown());
}

TEST_F(CostFlyTest, AMissingTemplateIsLoggedAndAddsNothing) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "costfly-empty-builtin";
  std::filesystem::create_directories(empty);
  // An existing but empty folder makes each template load fail. The fixture's SetUp sets the
  // folder anew for the next case.
  engine::Files::SetBuiltinDir(empty.string());
  M().ShowEffect(1, 0, {0, 0, 0});
  M().ShowCannonUpGoldFlyEffect(1);
  EXPECT_TRUE(!M().mCostFlyEffect1 || M().mCostFlyEffect1->empty());
  EXPECT_TRUE(!M().mCannonLevelUpEffect1 || M().mCannonLevelUpEffect1->empty());
  // std::find compares whole lines, so the log must hold exactly this text and not merely contain
  // it.
  EXPECT_NE(std::find(mLog.begin(), mLog.end(), "OldEffects/BaoHuaFei/BaoHuaFei_1 Not Found!"), mLog.end());
  EXPECT_NE(std::find(mLog.begin(), mLog.end(), "OldEffects/CannonLevelUp/CannonLevelUpEffect2 Not Found!"),
            mLog.end());
  std::filesystem::remove_all(empty);
}

}  // namespace
