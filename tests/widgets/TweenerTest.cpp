/*
 * Drives tweens with simulated frames of known length and compares the animated value with one
 * worked out by hand. The first part covers tween components that sit on an object, with their
 * direction, delay, looping, time scale and finish handlers. The second covers tweens started from
 * code through Tween, which are followed by an id. Most tests use frames of 0.25 s, which add up
 * without rounding, so a one second tween stands exactly at a quarter, a half or its end when it
 * is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/EngineTest.h"
#include "widgets/IAlphaTarget.h"
#include "widgets/Tween.h"
#include "widgets/TweenAlpha.h"
#include "widgets/TweenColor.h"
#include "widgets/TweenPosition.h"
#include "widgets/TweenRotation.h"
#include "widgets/TweenScale.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using widgets::Ease;
using widgets::UITweener;

// Stands in for a widget: something with an alpha and a colour.
class FakeWidget : public engine::Cloneable<FakeWidget>,
                   public widgets::IAlphaTarget,
                   public widgets::IColorTarget {
 public:
  float alpha = 1;
  Color color = Color::White();
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

// Compares by component with a small tolerance, since interpolated positions and angles are rarely
// exact in floating point.
void ExpectVec(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

class TweenerTest : public engine::testing::EngineTest {
 protected:
  // A position tween (0,0,0) -> (10,0,0) over 1 s that counts its finishes.
  widgets::TweenPosition& MakeMove(GameObject& g) {
    auto& t = g.AddComponent<widgets::TweenPosition>();
    t.from = {0, 0, 0};
    t.to = {10, 0, 0};
    t.SetDuration(1);
    // The handler counts into the fixture, so all tweens made by this helper within one test share
    // the same counter.
    t.AddOnFinished([this] { ++finished; });
    return t;
  }
  int finished = 0;
};

// Every kind reaches its `to` exactly at its duration and finishes once, also with
// frame times (1/60 s) that do not add up to the duration exactly.
TEST_F(TweenerTest, EveryKindReachesToAtDurationAndFinishesOnce) {
  struct Case {
    const char* name;
    // Adds the tween and whatever it acts on, but leaves duration and handlers to the loop below,
    // which treats every kind alike.
    std::function<UITweener&(GameObject&)> make;
    // Check the object itself rather than the tween, so they prove that the value was really
    // applied.
    std::function<void(GameObject&)> expectFrom, expectTo;
  };
  std::vector<Case> cases = {
      {"position",
       [](GameObject& g) -> UITweener& {
         auto& t = g.AddComponent<widgets::TweenPosition>();
         t.from = {1, 2, 3};
         t.to = {-4, 5, 6};
         return t;
       },
       [](GameObject& g) {
         ExpectVec(g.GetLocalPosition(), {1, 2, 3});
       },
       [](GameObject& g) {
         ExpectVec(g.GetLocalPosition(), {-4, 5, 6});
       }},
      {"scale",
       [](GameObject& g) -> UITweener& {
         auto& t = g.AddComponent<widgets::TweenScale>();
         t.from = {0.5f, 0.5f, 1};
         t.to = {1.2f, 1.2f, 1};
         return t;
       },
       [](GameObject& g) {
         ExpectVec(g.GetLocalScale(), {0.5f, 0.5f, 1});
       },
       [](GameObject& g) {
         ExpectVec(g.GetLocalScale(), {1.2f, 1.2f, 1});
       }},
      {"rotation",
       [](GameObject& g) -> UITweener& {
         auto& t = g.AddComponent<widgets::TweenRotation>();
         t.from = {0, 0, 0};
         t.to = {0, 0, 90};
         return t;
       },
       [](GameObject& g) {
         ExpectVec(g.GetLocalEulerAngles(), {0, 0, 0});
       },
       [](GameObject& g) {
         ExpectVec(g.GetLocalEulerAngles(), {0, 0, 90});
       }},
      {"alpha",
       [](GameObject& g) -> UITweener& {
         g.AddComponent<FakeWidget>();
         auto& t = g.AddComponent<widgets::TweenAlpha>();
         t.from = 0;
         t.to = 1;
         return t;
       },
       [](GameObject& g) { EXPECT_FLOAT_EQ(g.GetComponent<FakeWidget>()->alpha, 0); },
       [](GameObject& g) { EXPECT_FLOAT_EQ(g.GetComponent<FakeWidget>()->alpha, 1); }},
      {"colour",
       [](GameObject& g) -> UITweener& {
         g.AddComponent<FakeWidget>();
         auto& t = g.AddComponent<widgets::TweenColor>();
         t.from = {1, 0, 0, 1};
         t.to = {0, 0, 1, 0.5f};
         return t;
       },
       [](GameObject& g) { EXPECT_EQ(g.GetComponent<FakeWidget>()->color, Color(1, 0, 0, 1)); },
       [](GameObject& g) {
         Color c = g.GetComponent<FakeWidget>()->color;
         EXPECT_NEAR(c.r, 0, 1e-6);
         EXPECT_NEAR(c.b, 1, 1e-6);
         EXPECT_NEAR(c.a, 0.5, 1e-6);
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left behind. References to that case's object must not be used
    // after this.
    ResetEverything();
    GameObject& g = GameObject::Create("Tweened");
    UITweener& t = c.make(g);
    t.SetDuration(1);
    int count = 0;
    t.AddOnFinished([&] { ++count; });
    // Applies `from` at once, with no frame in between, which is why the next line can already
    // check it.
    t.ResetToBeginning();
    c.expectFrom(g);
    // 59 frames are about 0.983 s, just short of the end, so the tween must still be enabled and
    // must not have reported anything.
    Frames(59);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(t.IsEnabled());
    // The 60th frame reaches one second on paper, but the sum of the frame times may fall a hair
    // short; the tween has to finish here all the same.
    Frames(1);
    c.expectTo(g);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(t.IsEnabled());
    // The tween has switched itself off, so half a second more must neither call the handler again
    // nor move the value.
    Frames(30);
    EXPECT_EQ(count, 1);
    c.expectTo(g);
  }
}

TEST_F(TweenerTest, ReverseRunsBackToFromAndFinishesAgain) {
  GameObject& g = GameObject::Create("Btn");
  auto& t = MakeMove(g);
  Frames(4, 0.25);
  ASSERT_EQ(finished, 1);
  // The finished tween had disabled itself; playing in reverse sets it going again from the `to`
  // end, and half a second later it is at 5.
  t.PlayReverse();
  Frames(2, 0.25);
  ExpectVec(g.GetLocalPosition(), {5, 0, 0});
  EXPECT_EQ(finished, 1);
  Frames(2, 0.25);
  ExpectVec(g.GetLocalPosition(), {0, 0, 0});
  EXPECT_EQ(finished, 2);
  EXPECT_DOUBLE_EQ(t.GetTweenFactor(), 0);
  // Reversed, the beginning is the `to` end.
  t.ResetToBeginning();
  ExpectVec(g.GetLocalPosition(), {10, 0, 0});
}

TEST_F(TweenerTest, ResetToBeginningMidwayAppliesFromAndRearmsTheDelay) {
  GameObject& g = GameObject::Create("Btn");
  auto& t = MakeMove(g);
  t.SetDelay(0.5);
  Frames(2, 0.25);  // the delay
  ExpectVec(g.GetLocalPosition(), {0, 0, 0});
  Frames(2, 0.25);
  ExpectVec(g.GetLocalPosition(), {5, 0, 0});
  t.ResetToBeginning();
  ExpectVec(g.GetLocalPosition(), {0, 0, 0});
  Frames(2, 0.25);
  ExpectVec(g.GetLocalPosition(), {0, 0, 0});  // delayed again
  // The delay has been used up again, so these four frames are the full second of movement. The
  // interrupted first run never counted as a finish.
  Frames(4, 0.25);
  ExpectVec(g.GetLocalPosition(), {10, 0, 0});
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenerTest, ScaledOrUnscaledTimeAsConfigured) {
  GameObject& a = GameObject::Create("Unscaled");
  GameObject& b = GameObject::Create("Scaled");
  auto& ta = MakeMove(a);
  auto& tb = MakeMove(b);
  ta.SetIgnoreTimeScale(true);
  tb.SetIgnoreTimeScale(false);
  engine::Time::SetTimeScale(0.5);
  // Half a second passes in real time: the unscaled tween is at 5, while the scaled one has seen
  // 0.25 s and is at 2.5.
  Frames(2, 0.25);
  ExpectVec(a.GetLocalPosition(), {5, 0, 0});
  ExpectVec(b.GetLocalPosition(), {2.5f, 0, 0});
  // With the scale at 0 the scaled tween stands still but stays enabled. The other one completes,
  // so the shared counter shows one finish.
  engine::Time::SetTimeScale(0);
  Frames(2, 0.25);
  ExpectVec(a.GetLocalPosition(), {10, 0, 0});
  ExpectVec(b.GetLocalPosition(), {2.5f, 0, 0});
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(tb.IsEnabled());
}

TEST_F(TweenerTest, DisabledTweenWaitsForPlayForward) {
  GameObject& g = GameObject::Create("Btn");
  auto& t = MakeMove(g);
  t.SetEnabled(false);
  // Two seconds, twice the duration, go by without effect, and none of that time is credited once
  // the tween is played.
  Frames(8, 0.25);
  ExpectVec(g.GetLocalPosition(), {0, 0, 0});
  t.PlayForward();
  Frames(4, 0.25);
  ExpectVec(g.GetLocalPosition(), {10, 0, 0});
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenerTest, EasesShapeTheMiddleAndKeepTheEnds) {
  struct Case {
    Ease ease;
    float mid;
  };
  // The middles are points on sine curves: 1 - cos(45°) = 0.29289 for EaseIn and sin(45°) =
  // 0.70711 for EaseOut.
  for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::EaseIn, 0.29289f}, Case{Ease::EaseOut, 0.70711f},
                 Case{Ease::EaseInOut, 0.5f}}) {
    EXPECT_FLOAT_EQ(widgets::ApplyEase(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(widgets::ApplyEase(c.ease, 1), 1);
    EXPECT_NEAR(widgets::ApplyEase(c.ease, 0.5f), c.mid, 1e-4);
  }
  EXPECT_NEAR(widgets::ApplyEase(Ease::EaseInOut, 0.25f), 0.14645f, 1e-4);
}

TEST_F(TweenerTest, LoopAndPingPongNeverFinish) {
  GameObject& a = GameObject::Create("Loop");
  GameObject& b = GameObject::Create("PingPong");
  auto& loop = MakeMove(a);
  auto& pp = MakeMove(b);
  loop.SetStyle(UITweener::Style::Loop);
  pp.SetStyle(UITweener::Style::PingPong);
  // After 1.25 s the loop has started over and is at 0.25 of its way, while the ping-pong has
  // turned round and is at 1 - 0.25 = 0.75.
  Frames(5, 0.25);
  ExpectVec(a.GetLocalPosition(), {2.5f, 0, 0});
  ExpectVec(b.GetLocalPosition(), {7.5f, 0, 0});
  EXPECT_EQ(pp.GetDirection(), UITweener::Direction::Reverse);
  // At 2.25 s the ping-pong has turned a second time and moves forward again, a quarter of the way
  // along.
  Frames(4, 0.25);
  ExpectVec(b.GetLocalPosition(), {2.5f, 0, 0});
  EXPECT_EQ(pp.GetDirection(), UITweener::Direction::Forward);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(loop.IsEnabled());
}

TEST_F(TweenerTest, StartAndEndFollowTheCurrentValue) {
  GameObject& g = GameObject::Create("Btn");
  g.SetLocalScale({2, 2, 2});
  auto& t = g.AddComponent<widgets::TweenScale>();
  t.SetStartToCurrentValue();
  ExpectVec(t.from, {2, 2, 2});
  g.SetLocalScale({3, 3, 3});
  t.SetEndToCurrentValue();
  ExpectVec(t.to, {3, 3, 3});
}

TEST_F(TweenerTest, FinishedHandlerMayReplayOrDestroyTheObject) {
  GameObject& g = GameObject::Create("Btn");
  auto& t = MakeMove(g);
  // Replays only after a forward run. Without the test of the direction the tween would restart
  // itself at each finish.
  t.AddOnFinished([&t] {
    if (t.GetDirection() == UITweener::Direction::Forward) t.PlayReverse();
  });
  // One second forward and one second back, each ending in a finish, hence a count of two.
  Frames(8, 0.25);
  ExpectVec(g.GetLocalPosition(), {0, 0, 0});
  EXPECT_EQ(finished, 2);

  GameObject& h = GameObject::Create("Doomed");
  auto& u = MakeMove(h);
  int after = 0;
  // Destroys the object, and the tween with it, while that tween is still calling its handlers.
  // Neither `h` nor `u` may be used once this has run.
  u.AddOnFinished([&h] { engine::DestroyImmediate(&h); });
  u.AddOnFinished([&after] { ++after; });  // its owner is gone: not called
  Frames(4, 0.25);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(engine::SceneManager::FindObject("Doomed"), nullptr);
}

// A copy made by Instantiate keeps the settings but not the handlers of its template.
TEST_F(TweenerTest, InstantiatedCopyDoesNotCallTheTemplatesHandlers) {
  auto tpl = GameObject::CreateDetached("Tpl");
  auto& t = tpl->AddComponent<widgets::TweenPosition>();
  t.to = {10, 0, 0};
  t.SetDuration(0.5);
  int calls = 0;
  t.AddOnFinished([&calls] { ++calls; });
  GameObject& copy = engine::Instantiate(*tpl);
  Frames(2, 0.25);
  ExpectVec(copy.GetLocalPosition(), {10, 0, 0});
  EXPECT_EQ(calls, 0);
  // The copy finished in 0.5 s above, and its duration confirms that the settings came along while
  // the handler did not.
  EXPECT_DOUBLE_EQ(copy.GetComponent<widgets::TweenPosition>()->GetDuration(), 0.5);
}

// --- code-driven tweens ---

using widgets::Tween;

TEST_F(TweenerTest, TweenMoveReachesTargetAndCallsBackOnce) {
  GameObject& g = GameObject::Create("Coin");
  g.SetPosition({0, 0, 0});
  int done = 0;
  // The start is wherever the object is now, here the origin, so halfway it stands at (2, 4, 0).
  // The id can still be asked about after the tween has ended.
  Tween::Id id = Tween::Move(g, {4, 8, 0}, 1, Ease::Linear, [&] { ++done; });
  Frames(2, 0.25);
  ExpectVec(g.GetPosition(), {2, 4, 0});
  EXPECT_TRUE(Tween::IsRunning(id));
  Frames(2, 0.25);
  ExpectVec(g.GetPosition(), {4, 8, 0});
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Tween::IsRunning(id));
  Frames(4, 0.25);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenerTest, TweenScaledTimeStopsWithTheGameUnscaledDoesNot) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  Tween::Scale(a, {2, 2, 2}, 1);
  // The last argument selects unscaled time. It is left out for the first object, whose tween
  // therefore stops with the game.
  Tween::Scale(b, {2, 2, 2}, 1, Ease::Linear, {}, true);
  engine::Time::SetTimeScale(0);
  Frames(4, 0.25);
  ExpectVec(a.GetLocalScale(), {1, 1, 1});
  ExpectVec(b.GetLocalScale(), {2, 2, 2});
}

TEST_F(TweenerTest, TweenEndsSilentlyWithItsObject) {
  GameObject& g = GameObject::Create("Fish");
  int done = 0;
  Tween::MoveLocal(g, {1, 0, 0}, 1, Ease::Linear, [&] { ++done; });
  // The tween is not cancelled by hand: the object's end removes it, and its callback is dropped
  // rather than called.
  engine::Destroy(&g);
  Frames(8, 0.25);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Tween::RunningCount(), 0u);
}

TEST_F(TweenerTest, TweenFadeKillReplaceAndChain) {
  GameObject& g = GameObject::Create("Label");
  auto& w = g.AddComponent<FakeWidget>();
  int done = 0;
  Tween::Id first = Tween::Fade(g, 0, 1, Ease::Linear, [&] { ++done; });
  Frames(2, 0.25);
  EXPECT_NEAR(w.alpha, 0.5, 1e-5);
  // A second fade of the same object replaces the first, from where it stands.
  Tween::Id second = Tween::Fade(g, 1, 1, Ease::Linear, [&] {
    ++done;
    Tween::Fade(g, 0.25f, 0);  // chained from the callback
  });
  EXPECT_FALSE(Tween::IsRunning(first));
  Frames(2, 0.25);
  EXPECT_NEAR(w.alpha, 0.75, 1e-5);
  // With true the tween jumps to its target and its callback runs. The count of one also shows
  // that the replaced fade never called back.
  EXPECT_TRUE(Tween::Kill(second, true));
  EXPECT_FLOAT_EQ(w.alpha, 1);
  EXPECT_EQ(done, 1);
  // The chained fade has no duration, yet it takes effect with the next frame: alpha was still 1
  // right after the kill.
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(w.alpha, 0.25f);
  EXPECT_FALSE(Tween::Kill(second));
}

}  // namespace
