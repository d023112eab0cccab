/*
 * Drives small scene components through a simulated engine: a case sets the globals it depends on,
 * creates an object, attaches the component, advances frames and reads back the visible effect.
 * Components are given their settings before the first frame, because that is when their start-up
 * work is expected to have happened. The ping cases go through a scripted ping whose state is
 * shared with the test, so the test decides when an answer arrives and how long it took.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "devtools/DebugWndManager.h"
#include "foundation/GLOBAL.h"
#include "devtools/ParticleTest.h"
#include "game/SceneMain.h"
#include "devtools/UguiButtonTest.h"
#include "devtools/ZR_IPPingTest.h"
#include "lobby/ZR_MatchScreen.h"
#include "core_global/GlobalFixture.h"
#include "engine/DebugLabels.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Ping.h"
#include "lobby/BackgroundWnd.h"
#include "support/TestSandbox.h"

using engine::GameObject;

namespace {

class SceneComponentsTest : public globaltest::GlobalFixture {};

// The background's screen fit follows the application's screen: computed when the entry
// object starts and again after a change of size, and a full-screen picture takes it.
TEST_F(SceneComponentsTest, MatchScreenFitsTheApplicationsScreenAtStartAndAfterASizeChange) {
  // The size has to be in place before the entry object exists, since the fit is computed when
  // that object starts.
  engine::Application::screenWidth = 2340;
  engine::Application::screenHeight = 1080;
  GLOBAL::ShowSplashCompeny = false;
  engine::testing::PointStartUpAtNoServer();  // its update reaches no server
  GameObject::Create("Main").AddComponent<SceneMain>();
  Frames(1);
  EXPECT_NEAR(BackgroundWnd::mWndScale.x, 1.21875f, 1e-4f);
  EXPECT_EQ(BackgroundWnd::mWndScale.y, 1);

  struct Case {
    int width, height;
    float x, y;
  };
  // The expected values follow from the aspect ratio against 1920 by 1080 (1.7778), the row
  // without stretch. 2340/1080 is 2.1667, and 2.1667/1.7778 gives 1.21875 in x; 1024/768 is
  // 1.3333, and 1.7778/1.3333 gives 1.3333 in y. The other axis stays at 1.
  const Case cases[] = {{2340, 1080, 1.21875f, 1}, {1024, 768, 1, 1.3333334f}, {1920, 1080, 1, 1}};
  for (const Case& c : cases) {
    engine::Application::screenWidth = c.width;
    engine::Application::screenHeight = c.height;
    Frames(1);  // the entry object notices the size
    GameObject& go = GameObject::Create("Bg");
    go.AddComponent<ZR_MatchScreen>();
    Frames(1);
    EXPECT_NEAR(go.GetLocalScale().x, c.x, 1e-4f) << c.width;
    EXPECT_NEAR(go.GetLocalScale().y, c.y, 1e-4f) << c.width;
    EXPECT_EQ(go.GetLocalScale().z, 1);
  }
  EXPECT_EQ(BackgroundWnd::ScreenFitScale(0, 1080), engine::Vector3::One()) << "no screen: no stretch";
}

// A ping the test finishes by hand.
struct PingScript {
  int started = 0;
  std::string lastIp;
  bool done = false;
  // Stays at -1, the value of an unfinished ping, until a case sets a time.
  int ms = -1;
};
// Reads its state through the shared pointer on each call, so a change the test makes after the
// start reaches the ping the component already holds.
class ScriptedPing : public engine::Ping {
 public:
  explicit ScriptedPing(std::shared_ptr<PingScript> s) : mScript(std::move(s)) {}
  bool isDone() override { return mScript->done; }
  // The time is masked until the ping is done: after a restart the script still holds the old
  // value, say 23, yet this returns -1.
  int time() const override { return mScript->done ? mScript->ms : -1; }

 private:
  std::shared_ptr<PingScript> mScript;
};

class PingOverlayTest : public SceneComponentsTest {
 protected:
  void SetUp() override {
    SceneComponentsTest::SetUp();
    // The starter captures a copy of the shared pointer instead of the fixture, so the script
    // lives as long as the starter does. Resetting done matters on a restart: without it the
    // second ping would count as answered the moment it began.
    engine::Ping::SetStarter([s = script](const std::string& ip) {
      ++s->started;
      s->lastIp = ip;
      s->done = false;
      return std::make_unique<ScriptedPing>(s);
    });
    GameObject& go = GameObject::Create("Ping");
    go.AddComponent<ZR_IPPingTest>().mIP = "127.0.0.7";
  }
  // Gives the text when exactly one label exists; otherwise a string such as "(0 labels)", so a
  // failed comparison shows the count.
  std::string Label() const {
    auto all = engine::DebugLabels::All();
    return all.size() == 1 ? all[0].text : "(" + std::to_string(all.size()) + " labels)";
  }
  std::shared_ptr<PingScript> script = std::make_shared<PingScript>();
};

TEST_F(PingOverlayTest, ShowsTheLastRoundTripAndPingsAgainASecondAfterEachAnswer) {
  Frames(1, 0.25);
  EXPECT_EQ(script->started, 1);
  EXPECT_EQ(script->lastIp, "127.0.0.7");
  EXPECT_EQ(Label(), "ping: 0ms");  // nothing has come back yet
  auto label = engine::DebugLabels::All().at(0);
  EXPECT_EQ(label.color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(label.x, 10);
  EXPECT_EQ(label.y, 10);
  EXPECT_EQ(label.width, 100);
  EXPECT_EQ(label.height, 20);

  script->done = true;
  script->ms = 23;
  // The first of these frames sees the answer, the second is 0.25 s past it. The next pair reaches
  // 0.75 s, still short of a second, and the last pair reaches 1.25 s, by which time a new ping
  // must have started.
  Frames(2, 0.25);
  EXPECT_EQ(Label(), "ping: 23ms");
  Frames(2, 0.25);  // 0.75 s after the answer
  EXPECT_EQ(script->started, 1);
  Frames(2, 0.25);
  EXPECT_EQ(script->started, 2);
}

TEST_F(PingOverlayTest, APingThatNeverFinishesKeepsTheLastTime) {
  Frames(1, 0.25);
  script->done = true;
  script->ms = 40;
  Frames(6, 0.25);
  ASSERT_EQ(script->started, 2);
  // Ten seconds of waiting: an unanswered ping is neither replaced by a new one nor allowed to
  // wipe the last good time.
  Frames(40, 0.25);  // the second ping never comes back
  EXPECT_EQ(script->started, 2);
  EXPECT_EQ(Label(), "ping: 40ms");
}

TEST_F(PingOverlayTest, TheLabelGoesWithTheObject) {
  Frames(1);
  engine::Destroy(engine::SceneManager::FindObject("Ping"));
  Frames(1);
  EXPECT_TRUE(engine::DebugLabels::All().empty());
}

TEST_F(SceneComponentsTest, TheSystemPingOfABadAddressNeverFinishes) {
  auto ping = engine::Ping::Start("not an address");
  EXPECT_FALSE(ping->isDone());
  EXPECT_EQ(ping->time(), -1);
}

TEST_F(SceneComponentsTest, DebugWndManagerLivesOnTheEntryObject) {
  EXPECT_EQ(DebugWndManager::Instance(), nullptr);  // no entry object yet
  GLOBAL::ShowSplashCompeny = false;
  engine::testing::PointStartUpAtNoServer();  // its update reaches no server
  GameObject& entry = GameObject::Create("Main");
  entry.AddComponent<SceneMain>();
  Frames(1);
  DebugWndManager* d = DebugWndManager::Instance();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(&d->GetGameObject(), &entry);
  EXPECT_EQ(DebugWndManager::Instance(), d);
  EXPECT_EQ(entry.GetComponents<DebugWndManager>().size(), 1u);
}

TEST_F(SceneComponentsTest, ParticleTrialScrollsItsTextureAndWraps) {
  GameObject& go = GameObject::Create("Fx");
  auto& ps = go.AddComponent<engine::ParticleSystem>();
  go.AddComponent<ParticleTest>();
  Frames(1);
  EXPECT_EQ(ps.GetStartSize(), 100);
  EXPECT_NEAR(ps.GetMaterial().mainTextureOffset.x, -0.01f, 1e-6f);
  float lowest = 0;
  bool wrapped = false;
  // At the 0.01 of the first frame, 150 more frames scroll about 1.5, enough to pass -1 once. The
  // offset falls on ordinary frames, so a rise marks the jump back.
  for (int i = 0; i < 150; ++i) {
    float before = ps.GetMaterial().mainTextureOffset.x;
    Frames(1);
    float now = ps.GetMaterial().mainTextureOffset.x;
    if (now > before) wrapped = true;
    lowest = std::min(lowest, now);
  }
  EXPECT_TRUE(wrapped);
  EXPECT_GE(lowest, -1.0f);
}

TEST_F(SceneComponentsTest, ButtonTrialDestroysItsParentObject) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& button = GameObject::Create("Button", &parent);
  button.AddComponent<UguiButtonTest>().mParentObj = &parent;
  // A plain reference would dangle after the destruction; this handle reads as null instead. The
  // button is a child of the object it destroys, so the click takes the button's own object down
  // too.
  engine::Ref<GameObject> watch = &parent;
  button.GetComponent<UguiButtonTest>()->OnClick();
  Frames(1);
  EXPECT_EQ(watch.Get(), nullptr);
}

}  // namespace
