// The chain lightning of a bomb: mirrored positions for a bomber across the table, a ball per
// fish and a bolt per fish taken with the bomb fish, and the bolt's shape, scroll and end.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/LayoutTemplate.h"
#include "engine/LineRenderer.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "fx/AutoDestroy.h"
#include "fx/EffectKinds.h"
#include "fx/EffectTest.h"
#include "fx/UVChainLightning.h"
#include "fx/ZR_LightningEffect.h"

namespace {

// The prefix keeps this call apart from other recorded sounds, so a test can tell which sound
// method was used.
class LightSound : public fxtest::RecSound {
 public:
  void OtherSound(const std::string& n) override { mPlayed.push_back("other:" + n); }
};

void ExpectNear(engine::Vector3 got, engine::Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.z, want.z, 1e-3);
}

// Positions are in hundredths of a world unit: an x of 100050 means 1000.5.
tagCatchFishData Catch(std::uint32_t obj, int x, int y, int z = 0) {
  tagCatchFishData c;
  c.dwFishObjID = obj;
  c.iFishID = 7;
  c.iPosX = x;
  c.iPosY = y;
  c.iPosZ = z;
  return c;
}

class LightningTest : public fxtest::EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    RegisterEffectKinds();
    mLight = &SoundManager::Install<LightSound>();
    // The fish view sits 1000 units right of the scene-effect view, one unit per pixel in both.
    mRoom->mFishCamera.Reset(&RoomCamera("FishCamera", 1000));
    mRoom->mSceneEffectCamera.Reset(&RoomCamera("SceneEffectCamera", 0));
    WriteBuiltin("SkillLock/Lightning_Ball.prefab", R"({"name": "Lightning_Ball"})");
    WriteBuiltin("SkillLock/Lightning_Line.prefab", R"({"name": "Lightning_Line", "components": [
      {"kind": "LineRenderer"}, {"kind": "UVChainLightning", "TextureOffsetSpeed": 0.5}]})");
  }
  // Keeps the order of the scene's roots, which the tests read as creation order: the bomb fish's
  // ball first, then the others. The pointers are good only while the objects live.
  static std::vector<engine::GameObject*> RootsNamed(const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* g : engine::Engine::Roots())
      if (g->GetName() == name) out.push_back(g);
    return out;
  }
  static std::vector<engine::Vector3> Positions(const std::vector<engine::GameObject*>& objs) {
    std::vector<engine::Vector3> out;
    for (engine::GameObject* g : objs) out.push_back(g->GetPosition());
    return out;
  }

  LightSound* mLight = nullptr;
};

TEST_F(LightningTest, PositionsMirroredOnlyForABomberAcrossTheTable) {
  struct Case {
    std::uint16_t bomber;
    std::uint16_t mine;
    bool mirrored;
  };
  // Seats 0 and 1 share one side and 2 and 3 the other. Positions are mirrored exactly when bomber
  // and viewer sit on different sides.
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, false}, Case{3, 2, false}, Case{2, 0, true},
                        Case{3, 0, true}, Case{0, 2, true}, Case{1, 3, true}}) {
    SCOPED_TRACE(std::to_string(c.bomber) + " seen from " + std::to_string(c.mine));
    CMD_S_Bomb bomb;
    bomb.wChair = c.bomber;
    bomb.stCatch = Catch(1, 100050, 20000, 700);
    bomb.stAnotherCatch = {Catch(2, 99000, -3000)};
    ZR_LightningEffect::Instance().Show(bomb, c.mine);
    // The sign applies before the shift between the cameras. An x of 100050 becomes 1000.5 - 1000
    // = 0.5 unmirrored, but -1000.5 - 1000 = -2000.5 mirrored. The caught z of 700 is dropped to
    // 0.
    const float s = c.mirrored ? -1.f : 1.f;
    const engine::Vector3 at{s * 1000.5f - 1000, s * 200, 0};
    const engine::Vector3 other{s * 990 - 1000, s * -30, 0};
    const auto balls = Positions(RootsNamed("Lightning_Ball"));
    ASSERT_EQ(balls.size(), 2u);
    ExpectNear(balls[0], at);
    ExpectNear(balls[1], other);
    const auto lines = RootsNamed("Lightning_Line");
    ASSERT_EQ(lines.size(), 1u);
    const auto* bolt = lines[0]->GetComponent<UVChainLightning>();
    ExpectNear(bolt->mStartPos, at);
    ExpectNear(bolt->mEndPos, other);
    EXPECT_TRUE(bolt->mPlayFlag);
    EXPECT_DOUBLE_EQ(bolt->mPlayEndTime, engine::Time::time() + 10);
    // Removed at once, so the next case counts its own objects alone. The rfind from position 0 is
    // a test for the prefix.
    for (engine::GameObject* g : engine::Engine::Roots())
      if (g->GetName().rfind("Lightning_", 0) == 0) engine::DestroyImmediate(g);
  }
  // One sound for each of the seven bombs, however many fish it took.
  EXPECT_EQ(mLight->mPlayed, std::vector<std::string>(7, "other:fire_Lightning"));
}

TEST_F(LightningTest, OneBallPerFishAndOneBoltPerOtherCatch) {
  CMD_S_Bomb lone;
  // With no other fish caught there is nothing to connect, so one ball and no bolt.
  lone.stCatch = Catch(1, 0, 0);
  ZR_LightningEffect::Instance().Show(lone, 0);
  EXPECT_EQ(RootsNamed("Lightning_Ball").size(), 1u);
  EXPECT_TRUE(RootsNamed("Lightning_Line").empty());

  // The match variant of the message must be handled in the same way. Chair 1 is on the viewer's
  // side, so nothing is mirrored.
  CMD_S_Match_Bomb three;
  three.wChair = 1;
  three.stCatch.dwFishObjID = 5;
  three.stCatch.iFishID = 3;
  three.stCatch.iPosX = 100000;
  for (int i = 0; i < 3; ++i) {
    tagMatchCatchFishData c;
    c.dwFishObjID = 10 + static_cast<std::uint32_t>(i);
    c.iFishID = 3;
    c.iPosX = 100000 + i * 1000;
    three.stAnotherCatch.push_back(c);
  }
  ZR_LightningEffect::Instance().Show(three, 0);
  // One ball is left from the lone bomb; this bomb adds one for its own fish and three for the
  // others.
  EXPECT_EQ(RootsNamed("Lightning_Ball").size(), 5u);
  const auto lines = RootsNamed("Lightning_Line");
  ASSERT_EQ(lines.size(), 3u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto* bolt = lines[i]->GetComponent<UVChainLightning>();
    // A start x of exactly 0 is moved off zero.
    EXPECT_FLOAT_EQ(bolt->mStartPos.x, 0.01f);
    // Ends lie at 0, 10 and 20. The first is also at 0 but is not moved as the start is: 0.01
    // would miss this tolerance.
    EXPECT_NEAR(bolt->mEndPos.x, static_cast<float>(i) * 10, 1e-3);
  }
}

TEST_F(LightningTest, BlankOtherCatchIsSkipped) {
  CMD_S_Bomb bomb;
  bomb.stCatch = Catch(1, 100000, 0);
  // The blank entry stands in the middle to show that it is passed over rather than ending the
  // loop.
  bomb.stAnotherCatch = {Catch(2, 101000, 0), tagCatchFishData{}, Catch(3, 102000, 0)};
  ZR_LightningEffect::Instance().Show(bomb, 0);
  EXPECT_EQ(RootsNamed("Lightning_Ball").size(), 3u);
  EXPECT_EQ(RootsNamed("Lightning_Line").size(), 2u);
}

TEST_F(LightningTest, MissingBoltTemplateIsLoggedAndTheBallsStillShow) {
  std::filesystem::remove(mRoot / "builtin/SkillLock/Lightning_Line.prefab");
  CMD_S_Bomb bomb;
  bomb.stAnotherCatch = {Catch(2, 100, 0)};
  ZR_LightningEffect::Instance().Show(bomb, 0);
  EXPECT_TRUE(Logged("SkillLock/Lightning_Line Not Found!"));
  // The bomb's own catch was left blank here and still gets its ball, so blanks are skipped among
  // the other catches alone.
  EXPECT_EQ(RootsNamed("Lightning_Ball").size(), 2u);
}

TEST_F(LightningTest, MissingTemplatesAreLoggedAndTheBombGoesOn) {
  std::filesystem::remove(mRoot / "builtin/SkillLock/Lightning_Line.prefab");
  std::filesystem::remove(mRoot / "builtin/SkillLock/Lightning_Ball.prefab");
  CMD_S_Bomb bomb;
  bomb.stAnotherCatch = {Catch(2, 100, 0)};
  ZR_LightningEffect::Instance().Show(bomb, 0);
  EXPECT_TRUE(Logged("SkillLock/Lightning_Ball Not Found!"));
  // The bolt template is still tried after the ball's failed, and the sound plays although nothing
  // can be shown.
  EXPECT_TRUE(Logged("SkillLock/Lightning_Line Not Found!"));
  EXPECT_EQ(mLight->mPlayed, std::vector<std::string>{"other:fire_Lightning"});
}

// Builds bolts directly from components, so shape and timing are tested without a template or a
// bomb.
class BoltTest : public LightningTest {
 protected:
  UVChainLightning& Bolt(float detail, float displacement) {
    engine::GameObject& go = engine::GameObject::Create("Bolt");
    // The bolt writes its points to the line renderer on the same object. mLine refers to the
    // latest bolt and is stale once that object is destroyed.
    mLine = &go.AddComponent<engine::LineRenderer>();
    UVChainLightning& bolt = go.AddComponent<UVChainLightning>();
    bolt.detail = detail;
    bolt.displacement = displacement;
    bolt.TextureOffsetSpeed = 0.5f;
    return bolt;
  }
  engine::LineRenderer* mLine = nullptr;
};

TEST_F(BoltTest, PointCountsFromDetailAndDisplacement) {
  // The line is halved while the displacement is not below the detail, and the displacement halves
  // each time. For detail 1 it goes 15, 7.5, 3.75, 1.875 and stops at 0.9375: four halvings give
  // 2^4 + 1 = 17 points. Ten halvings give 1025; a detail of 1e-30 would ask for more than a
  // hundred.
  struct Case {
    float detail;
    float displacement;
    std::size_t points;
  };
  // Defaults give 17 points; a displacement below the detail a straight line; a detail that
  // never stops subdividing is held at ten halvings.
  for (const Case& c :
       {Case{1, 15, 17}, Case{2, 1, 2}, Case{0, 15, 1025}, Case{-1, 15, 1025}, Case{1e-30f, 15, 1025}}) {
    SCOPED_TRACE(c.detail);
    UVChainLightning& bolt = Bolt(c.detail, c.displacement);
    bolt.StartPlay({1, 2, 0}, {50, 60, 0}, 10);
    Frames(1);
    EXPECT_EQ(mLine->GetPositionCount(), c.points);
    // The ends are compared exactly: only the points between them are displaced.
    EXPECT_EQ(mLine->GetPosition(0), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(mLine->GetPosition(c.points - 1), (engine::Vector3{50, 60, 0}));
    engine::DestroyImmediate(&bolt.GetGameObject());
  }
}

TEST_F(BoltTest, SeededBoltPoints) {
  UVChainLightning& bolt = Bolt(3, 8);
  // Three draws, for x, y and z, for each of three midpoints: the middle, then the left half, then
  // the right. A draw r moves the point by (r - 0.5) times the displacement, so 1, 0, 0.5 give
  // 0.5, -0.5, 0. From 8 the displacement goes to 4 and then 2, below the detail of 3, so two
  // halvings make five points.
  std::deque<float> draws{1.0f, 0.0f, 0.5f, 0.75f, 0.25f, 1.0f, 0.0f, 0.5f, 0.5f};
  bolt.mRandom = [&draws] {
    const float r = draws.front();
    draws.pop_front();
    return r;
  };
  bolt.StartPlay({4, 0, 0}, {20, 0, 0}, 10);
  Frames(1);
  // The midpoint (12, 0, 0) moves by 8 x (0.5, -0.5, 0) to (16, -4, 0); the left quarter
  // point (10, -2, 0) by 4 x (0.25, -0.25, 0.5); the right one (18, -2, 0) by 4 x (-0.5, 0, 0).
  const std::vector<engine::Vector3> expected{{4, 0, 0}, {11, -3, 2}, {16, -4, 0}, {16, -2, 0}, {20, 0, 0}};
  ASSERT_EQ(mLine->GetPositions().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(mLine->GetPosition(i), expected[i]);
  }
  // Exactly nine draws were used, so the shape was built once between StartPlay and this check.
  EXPECT_TRUE(draws.empty());
}

TEST_F(BoltTest, TextureOffsetScrollsAndWraps) {
  UVChainLightning& bolt = Bolt(1, 15);
  bolt.StartPlay({1, 0, 0}, {2, 0, 0}, 10);
  EXPECT_EQ(bolt.mOffset, (engine::Vector2{0, 1}));
  Frames(1, 1.0);
  EXPECT_FLOAT_EQ(bolt.mOffset.x, 0.5f);
  EXPECT_EQ(mLine->GetMaterial().mainTextureOffset, (engine::Vector2{0.5f, 1}));
  // The scroll follows elapsed time, not frames: 0.4 s at 0.5 per second adds 0.2.
  Frames(1, 0.4);
  EXPECT_FLOAT_EQ(bolt.mOffset.x, 0.7f);
  // 0.7 + 0.5 is beyond 1: back to 0.
  Frames(1, 1.0);
  // The excess is discarded: 1.2 becomes 0, not 0.2.
  EXPECT_FLOAT_EQ(bolt.mOffset.x, 0);
  // Scrolling backwards must not take the offset below zero: 0 - 1.5 is put back to 0.
  bolt.TextureOffsetSpeed = -3;
  Frames(1, 0.5);
  EXPECT_FLOAT_EQ(bolt.mOffset.x, 0);
}

TEST_F(BoltTest, BoltKeepsItsLastShapeAfterItsTime) {
  UVChainLightning& bolt = Bolt(1, 15);
  bolt.StartPlay({1, 0, 0}, {100, 0, 0}, 10);
  Frames(9, 1.0);
  ASSERT_TRUE(bolt.mPlayFlag);
  // A copy from 9 s into the 10 s of play. The frames at 10, 11 and 12 s must not change a point,
  // so the frame that reaches the end no longer redraws.
  const std::vector<engine::Vector3> last = mLine->GetPositions();
  Frames(3, 1.0);
  EXPECT_FALSE(bolt.mPlayFlag);
  EXPECT_EQ(mLine->GetPositions(), last);
  EXPECT_EQ(mLine->GetPositionCount(), 17u);
}

TEST_F(LightningTest, BuiltInBallAndBoltEndThemselves) {
  // Turns from the small test templates to the project's own assets, and must come before the
  // first load below.
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  for (const char* path : {ZR_LightningEffect::BALL_TEMPLATE, ZR_LightningEffect::LINE_TEMPLATE}) {
    SCOPED_TRACE(path);
    auto asset = engine::Resources::Load<engine::LayoutTemplate>(path);
    ASSERT_TRUE(asset && asset->GetTemplate());
    // A bolt whose play time is over stops but stays in the scene, so each template needs this
    // component, with a positive time, to be removed.
    const auto* ends = asset->GetTemplate()->GetComponent<AutoDestroy>();
    ASSERT_NE(ends, nullptr);
    EXPECT_GT(ends->Time, 0);
  }
  auto line = engine::Resources::Load<engine::LayoutTemplate>(ZR_LightningEffect::LINE_TEMPLATE);
  EXPECT_NE(line->GetTemplate()->GetComponent<UVChainLightning>(), nullptr);
  CMD_S_Bomb bomb;
  bomb.stAnotherCatch = {Catch(2, 100, 0)};
  ZR_LightningEffect::Instance().Show(bomb, 0);
  ASSERT_EQ(RootsNamed("Lightning_Ball").size(), 2u);
  Frames(1);
  // Twelve seconds, longer than the ten a bolt plays, after which neither balls nor bolts may
  // remain.
  Frames(120, 0.1);
  EXPECT_TRUE(RootsNamed("Lightning_Ball").empty());
  EXPECT_TRUE(RootsNamed("Lightning_Line").empty());
}

}  // namespace
