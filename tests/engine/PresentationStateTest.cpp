/*
 * Steps components whose state changes with time through a known number of frames and compares
 * their state, clock and finish notices with hand-computed values. The two fixtures build a ready
 * component whose callback appends names to a member vector, so a test can tell one notice from
 * two. Tests mostly use steps of 0.25 s, which add up exactly in binary, and stop one frame short
 * of an end before crossing it. Cases with the time scale at 0 show which clocks run on real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/MoviePlayer.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using engine::Vector3;
using engine::testing::EngineTest;

// --- Animator ---

class AnimatorTest : public EngineTest {
 protected:
  Animator& Make() {
    GameObject& g = GameObject::Create("WaitingWnd");
    auto& a = g.AddComponent<Animator>();
    a.AddState("Open", 0.3);
    a.AddState("Close", 0.5);
    a.AddState("Idle", 1, true);
    // The callback writes into the fixture, not into a local of Make, because it fires long after
    // Make has returned.
    a.OnStateFinished().Add([this](const std::string& s) { finished.push_back(s); });
    return a;
  }
  std::vector<std::string> finished;
};

TEST_F(AnimatorTest, StateRunsForItsLengthAndFinishesOnce) {
  Animator& a = Make();
  EXPECT_DOUBLE_EQ(a.GetStateLength("Close"), 0.5);
  EXPECT_DOUBLE_EQ(a.GetStateLength("Missing"), 0);
  ASSERT_TRUE(a.Play("Close"));
  Frames(29);  // 1/60 s frames: just short of 0.5 s
  EXPECT_TRUE(finished.empty());
  EXPECT_FALSE(a.IsStateFinished());
  // 29 frames make about 0.483 s, and the thirtieth makes 0.5 s. 1/60 has no exact binary value,
  // so the end must be met here despite rounding in the sum.
  Frames(1);
  EXPECT_EQ(finished, std::vector<std::string>{"Close"});
  EXPECT_DOUBLE_EQ(a.GetNormalizedTime(), 1);
  // A further second past the end: the state stays finished, and a second notice would show in the
  // size.
  Frames(60);
  EXPECT_EQ(finished.size(), 1u);
  // Playing again starts from time 0 and finishes again.
  a.Play("Close");
  EXPECT_DOUBLE_EQ(a.GetCurrentStateTime(), 0);
  Frames(2, 0.25);
  EXPECT_EQ(finished.size(), 2u);
}

TEST_F(AnimatorTest, SpeedLoopsUnknownStatesAndDisabling) {
  Animator& a = Make();
  a.SetSpeed(2);
  a.Play("Close");
  // At speed 2 one frame of 0.25 s counts as 0.5 s, the whole length of Close.
  Frames(1, 0.25);
  EXPECT_EQ(finished.size(), 1u);

  a.SetSpeed(1);
  a.Play("Idle");
  // 2.5 s in a looping state of 1 s: two full rounds, then 0.5 s into the third. The count stays
  // at the one notice from Close.
  Frames(10, 0.25);
  EXPECT_TRUE(finished.size() == 1u);  // a looping state never finishes
  EXPECT_NEAR(a.GetCurrentStateTime(), 0.5, 1e-9);

  // A refused Play must leave the running state alone, which the name check below confirms.
  EXPECT_FALSE(a.Play("Nope"));
  EXPECT_FALSE(a.Play("Close", 1));  // only layer 0
  EXPECT_EQ(a.GetCurrentStateName(), "Idle");

  a.Play("Open");
  a.SetEnabled(false);
  // One second would be more than enough for the 0.3 s of Open, so a time of 0 and no new notice
  // show that a disabled animator stands still.
  Frames(4, 0.25);
  EXPECT_TRUE(finished.size() == 1u);
  EXPECT_DOUBLE_EQ(a.GetCurrentStateTime(), 0);
}

TEST_F(AnimatorTest, ActivationRestartsTheDefaultStateAndBoolsAreKept) {
  Animator& a = Make();
  a.SetDefaultState("Open");
  a.SetBool("Fly", true);
  EXPECT_TRUE(a.GetBool("Fly"));
  EXPECT_FALSE(a.GetBool("Never"));
  a.Play("Close");
  // Close is stopped halfway, at 0.25 of 0.5 s. Activation must then drop it for the default state
  // rather than resume it, while the bools survive.
  Frames(1, 0.25);
  a.GetGameObject().SetActive(false);
  a.GetGameObject().SetActive(true);
  EXPECT_EQ(a.GetCurrentStateName(), "Open");
  EXPECT_DOUBLE_EQ(a.GetCurrentStateTime(), 0);
  EXPECT_TRUE(a.GetBool("Fly"));
}

// A clip moves a child from A to B over the state's length and ends with the state's end
// event; a state without one ends at once and moves nothing; a key held past the last.
TEST_F(AnimatorTest, AClipMovesAChildOverTheStateAndEndsWithItsEndEvent) {
  Animator& a = Make();
  GameObject& child = GameObject::Create("MoveObj", &a.GetGameObject());
  GameObject& deep = GameObject::Create("Icon", &child);
  child.SetLocalPosition({5, 5, 0});
  const engine::Vector3 from{0, 160, 0}, to{0, 0, 0};
  a.AddState("MoveIn", 0.5);
  // Make has already added a looping Idle of 1 s. This one takes its place, or the single frame
  // further down could not end it.
  a.AddState("Idle", 0);
  // The keys of MoveObj are given latest first, so the clip has to put them in time order itself.
  // The track for a child that does not exist is passed over and does not make SetClip fail.
  ASSERT_TRUE(a.SetClip("MoveIn", {{"MoveObj", Animator::Property::Position, {{0.5, to}, {0, from}}},
                                   {"MoveObj/Icon", Animator::Property::Scale, {{0, {2, 2, 2}}}},
                                   {"Missing", Animator::Property::Position, {{0, {9, 9, 9}}}}}));
  EXPECT_FALSE(a.SetClip("Nope", {}));

  ASSERT_TRUE(a.Play("MoveIn"));
  // No frame has run yet: Play itself writes the pose at time 0, so the child is not seen at its
  // old place of (5, 5, 0).
  EXPECT_EQ(child.GetLocalPosition(), from) << "the clip's first key at once";
  EXPECT_EQ(deep.GetLocalScale(), Vector3(2, 2, 2));
  Frames(1, 0.25);
  // 0.25 s is half of the 0.5 s between the keys, so y is halfway from 160 to 0.
  EXPECT_NEAR(child.GetLocalPosition().y, 80, 1e-3);
  EXPECT_TRUE(finished.empty());
  Frames(1, 0.25);
  EXPECT_EQ(child.GetLocalPosition(), to);
  EXPECT_EQ(finished, std::vector<std::string>{"MoveIn"});
  Frames(3, 0.25);
  EXPECT_EQ(child.GetLocalPosition(), to);
  EXPECT_EQ(finished.size(), 1u);

  // Without a clip: ends in the next frame, as before, and leaves the child where it is.
  child.SetLocalPosition({7, 7, 0});
  // Emptied so that the next comparison sees the notice of Idle alone.
  finished.clear();
  ASSERT_TRUE(a.Play("Idle"));
  Frames(1);
  EXPECT_EQ(finished, std::vector<std::string>{"Idle"});
  EXPECT_EQ(child.GetLocalPosition(), Vector3(7, 7, 0));

  // Played from its middle, the clip starts there; the alpha writer gets alpha keys.
  std::vector<std::pair<std::string, float>> alphas;
  // The writer is shared by the whole class and refers to a local vector here, so it is taken out
  // again before that vector goes.
  Animator::SetAlphaWriter([&](GameObject& go, float v) { alphas.emplace_back(go.GetName(), v); });
  a.AddState("Fade", 1);
  // The path "." means the animator's own object, and an alpha key carries its value in x. Going
  // from 1 to 0 over one second gives 0.5 at the middle.
  a.SetClip("Fade", {{".", Animator::Property::Alpha, {{0, {1, 0, 0}}, {1, {0, 0, 0}}}}});
  a.Play("Fade", 0, 0.5);
  Animator::SetAlphaWriter(nullptr);
  // Exactly one write, made by Play, since no frame runs while the writer is set.
  ASSERT_EQ(alphas.size(), 1u);
  EXPECT_EQ(alphas[0].first, "WaitingWnd");
  EXPECT_FLOAT_EQ(alphas[0].second, 0.5f);
}

// --- Armature ---

class ArmatureTest : public EngineTest {
 protected:
  Armature& Make() {
    GameObject& g = GameObject::Create("Blue");
    auto& a = g.AddComponent<Armature>();
    a.AddAnimation("idle", 1);
    a.AddAnimation("win", 0.5);
    a.OnCompleted().Add([this](const std::string& s) { completed.push_back(s); });
    return a;
  }
  std::vector<std::string> completed;
};

TEST_F(ArmatureTest, OnceCompletesAfterItsLengthLoopNever) {
  // One play of idle lasts 1 s, or four frames of 0.25 s. Three plays therefore need 12 frames,
  // and after 11 just two rounds are complete. A play count of 0 loops without end: 10 frames make
  // 2.5 s and two rounds.
  struct Case {
    const char* name;
    int playTimes;
    int frames;  // of 0.25 s
    bool playing;
    int loops;
  };
  for (Case c : {Case{"once, just short", 1, 3, true, 0}, Case{"once", 1, 4, false, 1},
                 Case{"three times", 3, 12, false, 3}, Case{"three times, short", 3, 11, true, 2},
                 Case{"loop", 0, 10, true, 2}}) {
    SCOPED_TRACE(c.name);
    // Start from an empty world so that the armature of the case before does not run on and report
    // here. The vector belongs to the fixture and is cleared by hand.
    ResetEverything();
    completed.clear();
    Armature& a = Make();
    ASSERT_TRUE(a.Play("idle", c.playTimes));
    Frames(c.frames, 0.25);
    EXPECT_EQ(a.IsPlaying(), c.playing);
    EXPECT_EQ(a.IsCompleted(), !c.playing);
    EXPECT_EQ(a.GetCompletedLoops(), c.loops);
    EXPECT_EQ(completed.size(), c.playing ? 0u : 1u);
    // Two more seconds must not bring a second notice. The cases still playing are left out of the
    // check, because one cut just short rightly completes in this time.
    Frames(8, 0.25);
    if (!c.playing) {
      EXPECT_EQ(completed.size(), 1u);
    }
  }
}

TEST_F(ArmatureTest, TimeScaleSortingColourAndDefault) {
  Armature& a = Make();
  a.SetTimeScale(0.5);
  a.Play("win", 1);
  // At half speed the 0.5 s of win take 1 s. Three frames reach 0.375 s of it, and the fourth
  // completes it.
  Frames(3, 0.25);
  EXPECT_TRUE(a.IsPlaying());
  Frames(1, 0.25);
  EXPECT_EQ(completed, std::vector<std::string>{"win"});
  EXPECT_FALSE(a.Play("missing"));
  EXPECT_EQ(a.GetCurrentAnimation(), "win");
  a.SetSortingOrder(301);
  a.SetColor({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(a.GetSortingOrder(), 301);
  EXPECT_EQ(a.GetColor(), Color(0.5f, 0.5f, 0.5f, 1));

  auto tpl = GameObject::CreateDetached("Fish");
  auto& t = tpl->AddComponent<Armature>();
  t.AddAnimation("swim", 2);
  t.SetDefaultAnimation("swim");
  // Nobody calls Play on the copy: having a default animation is enough to make it start by
  // itself.
  GameObject& fish = Instantiate(*tpl);
  EXPECT_TRUE(fish.GetComponent<Armature>()->IsPlaying());
  EXPECT_EQ(fish.GetComponent<Armature>()->GetCurrentAnimation(), "swim");
}

// --- AudioSource ---

TEST_F(EngineTest, AudioSourceFinishesAfterItsClipOnRealTime) {
  GameObject& g = GameObject::Create("SceneMain");
  auto& a = g.AddComponent<AudioSource>();
  a.Play();
  EXPECT_FALSE(a.IsPlaying());  // no clip yet
  a.SetClip("login_bg", 2);
  // Volume is held to at most 1, so 1.5 reads back as 1.
  a.SetVolume(1.5f);
  EXPECT_FLOAT_EQ(a.GetVolume(), 1);
  Time::SetTimeScale(0);  // the game is paused; sound is not
  a.Play();
  Frames(7, 0.25);
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_DOUBLE_EQ(a.GetTime(), 1.75);
  Frames(1, 0.25);
  EXPECT_FALSE(a.IsPlaying());

  a.SetLoop(true);
  a.Play();
  // 2.25 s of a looping clip of 2 s: the time wraps round to 0.25 instead of growing.
  Frames(9, 0.25);
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_DOUBLE_EQ(a.GetTime(), 0.25);
  a.Pause();
  // A second passes while paused without moving the clip, so UnPause goes on from 0.25 and one
  // frame brings it to 0.5.
  Frames(4, 0.25);
  EXPECT_TRUE(a.IsPaused());
  EXPECT_DOUBLE_EQ(a.GetTime(), 0.25);
  a.UnPause();
  Frames(1, 0.25);
  EXPECT_DOUBLE_EQ(a.GetTime(), 0.5);
  // Unlike Pause, Stop gives up the position and goes back to 0.
  a.Stop();
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_DOUBLE_EQ(a.GetTime(), 0);
}

TEST_F(EngineTest, AudioSourceOneShotsAndInactiveSources) {
  GameObject& g = GameObject::Create("UISound");
  auto& a = g.AddComponent<AudioSource>();
  a.PlayOneShot("open2", 0.5);
  a.PlayOneShot("close1", 1, 0.5f);
  // One-shots run beside the source's own clip: they count for IsPlaying but not for
  // IsClipPlaying.
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_FALSE(a.IsClipPlaying());
  // Half a second ends open2, which lasts 0.5 s, and leaves close1 halfway through its second.
  Frames(2, 0.25);
  ASSERT_EQ(a.GetOneShots().size(), 1u);
  EXPECT_EQ(a.GetOneShots()[0].clip, "close1");
  Frames(2, 0.25);
  EXPECT_FALSE(a.IsPlaying());

  // A hidden object's source cannot play, and hiding stops what plays.
  a.SetClip("sound_bg", 3);
  a.Play();
  g.SetActive(false);
  EXPECT_FALSE(a.IsPlaying());
  a.Play();
  a.PlayOneShot("open2", 0.5);
  EXPECT_FALSE(a.IsPlaying());
  // Play-on-awake is set while the object is still hidden, so the activation below is what starts
  // the clip.
  a.SetPlayOnAwake(true);
  g.SetActive(true);
  EXPECT_TRUE(a.IsClipPlaying());
}

// --- renderers ---

TEST_F(EngineTest, ParticleSystemRestartsOnActivationAndStopsAfterItsDuration) {
  GameObject& g = GameObject::Create("tishi_1");
  auto& p = g.AddComponent<ParticleSystem>();
  p.SetDuration(1);
  EXPECT_TRUE(p.IsPlaying());
  EXPECT_EQ(p.GetPlayCount(), 1);
  // Half the duration passes before the object is hidden, so a time of 0 afterwards proves a
  // restart and not a resume. The play count rises from 1 to 2 with it.
  Frames(2, 0.25);
  g.SetActive(false);
  EXPECT_FALSE(p.IsPlaying());
  g.SetActive(true);
  EXPECT_TRUE(p.IsPlaying());
  EXPECT_DOUBLE_EQ(p.GetTime(), 0);
  EXPECT_EQ(p.GetPlayCount(), 2);
  Frames(4, 0.25);
  EXPECT_FALSE(p.IsPlaying());
  p.SetLoop(true);
  p.Play();
  // 1.25 s of a looping system that lasts 1 s leaves 0.25 s in the second round.
  Frames(5, 0.25);
  EXPECT_TRUE(p.IsPlaying());
  EXPECT_DOUBLE_EQ(p.GetTime(), 0.25);
  // It is a renderer too: found as one for its sorting order.
  g.GetComponent<Renderer>()->SetSortingOrder(106);
  EXPECT_EQ(p.GetSortingOrder(), 106);
}

TEST_F(EngineTest, RendererMaterialOfACopyIsItsOwn) {
  auto tpl = GameObject::CreateDetached("Bolt");
  auto& r = tpl->AddComponent<LineRenderer>();
  r.SetPositionCount(2);
  EXPECT_TRUE(r.SetPosition(1, {3, 4, 0}));
  // With two positions the valid indexes are 0 and 1. Writing past them is refused, and reading
  // past them gives the zero vector.
  EXPECT_FALSE(r.SetPosition(2, {1, 1, 1}));
  EXPECT_EQ(r.GetPosition(1), Vector3(3, 4, 0));
  EXPECT_EQ(r.GetPosition(9), Vector3());
  GameObject& a = Instantiate(*tpl);
  GameObject& b = Instantiate(*tpl);
  auto* ra = a.GetComponent<LineRenderer>();
  auto* rb = b.GetComponent<LineRenderer>();
  EXPECT_EQ(ra->GetPositionCount(), 2u);
  EXPECT_EQ(ra->GetSharedMaterial(), rb->GetSharedMaterial());
  // Both copies begin with one shared material. The first GetMaterial gives this renderer a
  // material of its own, so the red must not reach the other copy or the template.
  ra->GetMaterial().color = Color(1, 0, 0, 1);
  ra->GetMaterial().mainTextureOffset = {0.5f, 1};
  EXPECT_EQ(rb->GetSharedMaterial()->color, Color::White());
  EXPECT_EQ(r.GetSharedMaterial()->color, Color::White());
  // Asking again returns the same own material with its changes kept, not a fresh copy of the
  // shared one.
  EXPECT_EQ(ra->GetMaterial().color, Color(1, 0, 0, 1));
}

// --- movie ---

TEST_F(EngineTest, MoviePlaysForItsLengthOnRealTime) {
  std::vector<std::string> ended;
  MoviePlayer::AddOnFinished([&](const std::string& m) { ended.push_back(m); });
  EXPECT_FALSE(MoviePlayer::PlayFullScreenMovie("openvideo.mp4"));
  MoviePlayer::RegisterMovie("openvideo.mp4", 3);
  ASSERT_TRUE(MoviePlayer::PlayFullScreenMovie("openvideo.mp4", Color::White(), MovieControlMode::Hidden));
  EXPECT_EQ(MoviePlayer::GetCurrentMovie(), "openvideo.mp4");
  EXPECT_EQ(MoviePlayer::GetBackgroundColor(), Color::White());
  EXPECT_EQ(MoviePlayer::GetControlMode(), MovieControlMode::Hidden);
  Time::SetTimeScale(0);
  // 179 frames of 1/60 s are just short of the 3 s of the movie, and the next one ends it. The
  // time scale of 0 must not hold it back.
  Frames(179);
  EXPECT_TRUE(MoviePlayer::IsPlaying());
  Frames(1);
  EXPECT_FALSE(MoviePlayer::IsPlaying());
  EXPECT_EQ(ended, std::vector<std::string>{"openvideo.mp4"});
  Frames(10);
  EXPECT_EQ(ended.size(), 1u);
  // Stopping ends it too, and says so.
  MoviePlayer::PlayFullScreenMovie("openvideo.mp4");
  MoviePlayer::Stop();
  EXPECT_EQ(ended.size(), 2u);
  // Two plays were accepted. The attempt made before the movie was registered does not count.
  EXPECT_EQ(MoviePlayer::GetPlayCount(), 2);
}

// The test above leaves a registered movie and a play count of 2. When both run in one process,
// all of that must be gone before this body starts.
TEST_F(EngineTest, MovieStateDoesNotLeakBetweenCases) {
  EXPECT_FALSE(MoviePlayer::IsPlaying());
  EXPECT_FALSE(MoviePlayer::HasMovie("openvideo.mp4"));
  EXPECT_EQ(MoviePlayer::GetPlayCount(), 0);
}

}  // namespace
