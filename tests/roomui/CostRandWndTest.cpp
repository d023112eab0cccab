// The cost roll window on the manual clocks: the digits rolled, the strips' phases and
// positions, the automatic start and close, the skip, the lights, the sounds and music, and
// the amount booked through the room phase when the roll has been shown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "room/RoomPlayPhase.h"
#include "roomui/CostRandWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The recorders below are installed by type, so they hold no pointer to the fixture and share this
// one list instead. It outlives each test, so SetUp clears it.
Strings& Calls() {
  static Strings calls;
  return calls;
}

// Update does nothing here, so the frames ticked by the tests run no version handling from it.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

class RecSound : public SoundManager {
 public:
  void PauseBGM() override { Calls().push_back("PauseBGM"); }
  void UnPauseBGM() override {
    // The suffix marks a call made while the controller still reports the window as shown. The
    // tests expect the bare "UnPauseBGM", so they also check that the window is hidden before the
    // room's music resumes.
    Calls().push_back(std::string("UnPauseBGM") +
                      (CostRandWndController::Instance().IsShow() ? " shown" : ""));
  }
  // The two volumes differ so that a test can tell which of them a source was given. Both are
  // exact in binary.
  float MusicVolume() const override { return 0.25f; }
  float SoundVolume() const override { return 0.75f; }
};

class RecPhase : public RoomPlayPhase {
 public:
  // The override does not call the base, so the amount is only written down and no room state
  // changes.
  void CostRandFinished(std::int64_t costNum) override {
    Calls().push_back("CostRandFinished:" + std::to_string(costNum));
  }
};

class RecFunction : public GroundBaseFunctionWndController {
 public:
  void RefreshMyCostInfo() override { Calls().push_back("RefreshMyCostInfo"); }
};

class CostRandWndTest : public engine::testing::EngineTest {
 protected:
  static constexpr double kDt = 0.125;  // exact in binary: frame times land on the phase ends

  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
    widgets::InstallToolkit();
    std::string pattern = (fs::temp_directory_path() / "fishcostrand-XXXXXX").string();
    // mkdtemp replaces the six X's inside the buffer itself, so the string has to be writable, and
    // mRoot may only be taken from it afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mRoot = pattern;
    fs::create_directories(mRoot / "data");
    fs::create_directories(mRoot / "builtin");
    fs::create_directories(mRoot / "builtin/Windows");
    // The window is built from the real prefab, so the object paths and references used below are
    // those of the asset. It is the one file put into the builtin folder.
    fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows/CostRandWnd.prefab",
             mRoot / "builtin/Windows/CostRandWnd.prefab", fs::copy_options::overwrite_existing);
    engine::Files::SetDataDir((mRoot / "data").string());
    engine::Files::SetBuiltinDir((mRoot / "builtin").string());
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    GLOBAL::ShowSplashCompeny = false;
    ZR_VersionManager::Install<StillVersion>();
    // The recorders go in before SceneMain exists and before the first frame, so that nothing run
    // by either can reach the ordinary instances first.
    SoundManager::Install<RecSound>();
    RoomPlayPhase::Install<RecPhase>();
    GroundBaseFunctionWndController::Install<RecFunction>();
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Step();
  }
  void TearDown() override {
    // The engine goes down while its data folders still exist; they are removed last. The
    // error_code overload keeps a failed removal from throwing out of the teardown.
    EngineTest::TearDown();
    engine::SetLogSink({});
    std::error_code ec;
    fs::remove_all(mRoot, ec);
  }

  static void Step() { engine::Engine::Tick(kDt); }
  static void StepFor(double seconds) {
    // Rounds to the nearest whole frame, so only multiples of kDt are exact: 0.625 s gives 5
    // frames, while 0.4 s would give 3 frames, or 0.375 s.
    const int frames = static_cast<int>(seconds / kDt + 0.5);
    for (int i = 0; i < frames; ++i) Step();
  }
  static CostRandWndController& Ctl() { return CostRandWndController::Instance(); }
  static CostRandWnd& W() { return CostRandWnd::Instance(); }
  static float Y(int strip) {
    engine::GameObject* go = (strip == 1 ? W().mNum1Tran : strip == 2 ? W().mNum2Tran : W().mNum3Tran).Get();
    // A missing strip gives a height far outside the 1300 unit loop, so a position check fails
    // instead of crashing.
    return go ? go->GetLocalPosition().y : 12345;
  }
  static std::vector<float> Ys() { return {Y(1), Y(2), Y(3)}; }
  // Counts the one-shot sounds started on this source. A strip that stops adds one, and a skip
  // adds three at once.
  static std::size_t WenPlays() { return W().mWenSound.Get()->GetOneShots().size(); }
  // An empty reference counts as inactive.
  static bool Active(const engine::Ref<engine::GameObject>& go) {
    return go.Get() && go.Get()->GetActiveSelf();
  }
  // Opens the roll and counts what the callback saw.
  void Open(std::int64_t cost) {
    Ctl().ShowWnd(cost, [this](const GLOBAL::Params& params) {
      ++mCallbacks;
      mCallbackArgs = params.size();
    });
  }

  fs::path mRoot;
  int mCallbacks = 0;
  // Starts at a value that no call in these tests passes, so a later 0 proves that the callback
  // ran with an empty list.
  std::size_t mCallbackArgs = 99;
};

// Digits gives hundreds, tens and units, padded with zeros, and drops higher places: 1234 gives 2,
// 3, 4. Wrap brings a height back into one turn of the strip, which is ten digits of 130 units, or
// 1300. So -1450 becomes -150 and 2700, two turns less, becomes 100.
TEST_F(CostRandWndTest, TheLastThreePlacesAreRolled) {
  struct Case {
    std::int64_t value;
    std::array<int, 3> digits;
  };
  for (const Case& c : std::vector<Case>{{58, {0, 5, 8}},
                                         {1234, {2, 3, 4}},
                                         {5, {0, 0, 5}},
                                         {0, {0, 0, 0}},
                                         {907, {9, 0, 7}},
                                         {1000000, {0, 0, 0}}}) {
    EXPECT_EQ(CostRandWnd::Digits(c.value), c.digits) << c.value;
  }
  EXPECT_FLOAT_EQ(CostRandWnd::Wrap(-1450), -150);
  EXPECT_FLOAT_EQ(CostRandWnd::Wrap(2700), 100);
  EXPECT_FLOAT_EQ(CostRandWnd::Wrap(-1300), 0);
  EXPECT_FLOAT_EQ(CostRandWnd::Wrap(-505), -505);
}

TEST_F(CostRandWndTest, ShowingWaitsWithItsMusicAndPausesTheRooms) {
  Open(58);
  EXPECT_TRUE(Ctl().IsShow());
  // The room refuses to fire for as long as the window is up; the close test checks that it is
  // allowed again.
  EXPECT_TRUE(RoomPlayPhase::CanIFire() == false);
  EXPECT_EQ(Calls(), (Strings{"PauseBGM"}));
  EXPECT_EQ(W().mCostValue, 58);
  EXPECT_EQ(W().mState, CostRandWnd::STATE_WAIT);
  // The resting height is -5, slightly off digit 0, which would be at 0.
  EXPECT_EQ(Ys(), (std::vector<float>{-5, -5, -5}));
  EXPECT_TRUE(Active(W().mStartBtn));
  EXPECT_FALSE(Active(W().mStartBtnDisable));
  engine::AudioSource& bg = *W().mBgSound.Get();
  EXPECT_TRUE(bg.IsClipPlaying());
  EXPECT_TRUE(bg.GetLoop());
  EXPECT_FLOAT_EQ(bg.GetVolume(), 0.25f);
  // The rolling sound follows the music volume, though it is an effect; the stop sound follows the
  // sound volume.
  EXPECT_FLOAT_EQ(W().mRollSound.Get()->GetVolume(), 0.25f);
  EXPECT_FLOAT_EQ(W().mWenSound.Get()->GetVolume(), 0.75f);
  // The drawing order from the window's depth.
  const int base = W().depth() * 100;
  EXPECT_EQ(W().mResetDepth1.Get()->GetSortingOrder(), base);
  // The second object is drawn above the third: the orders are base, base + 2 and base + 1.
  EXPECT_EQ(W().mResetDepth2.Get()->GetSortingOrder(), base + 2);
  EXPECT_EQ(W().mResetDepth3.Get()->GetSortingOrder(), base + 1);
}

// Follows 58, whose digits 0, 5 and 8 stop at 0, -650 and -1040, which is -130 times the digit.
// Strips 1, 2 and 3 stop at 5, 6 and 7 s after the start, each after two seconds of slowing down.
TEST_F(CostRandWndTest, TheStripsRunTheirPhasesAndStopOnTheDigits) {
  Open(58);
  Step();
  W().OnClickStartBtn();  // at ts; the strips move from the next frame
  EXPECT_EQ(W().mState, CostRandWnd::STATE_ROLL);
  EXPECT_FALSE(Active(W().mStartBtn));
  EXPECT_TRUE(Active(W().mStartBtnDisable));
  EXPECT_FALSE(W().mBgSound.Get()->IsClipPlaying());
  EXPECT_TRUE(W().mRollSound.Get()->IsClipPlaying());
  // Strip 2 (no delay) starts speeding up at ts + 1 frame.
  StepFor(0.625);  // ts + 0.625: 0.5 s of speeding up
  // Speeding up from rest at 1000 units per second squared covers 500 t², so half a second gives
  // 125 units and the full second 500.
  EXPECT_FLOAT_EQ(Y(2), -5 - 500 * 0.25f);
  EXPECT_EQ(W().mNum2Statu, CostRandWnd::STRIP_SPEED_UP);
  EXPECT_EQ(W().mNum1Statu, CostRandWnd::STRIP_SPEED_UP);  // its 0.4 s delay is over
  StepFor(0.5);                                            // ts + 1.125: full speed
  EXPECT_EQ(W().mNum2Statu, CostRandWnd::STRIP_FULL);
  EXPECT_FLOAT_EQ(Y(2), -505);
  StepFor(1);  // ts + 2.125: 1000 units further, wrapped
  // Full speed is 1000 units per second: -505 goes to -1505, which wraps to -205.
  EXPECT_FLOAT_EQ(Y(2), CostRandWnd::Wrap(-5 - 1500));
  StepFor(0.875);  // ts + 3: strip 1 leaves full speed 301 units above its digit
  EXPECT_EQ(W().mNum1Statu, CostRandWnd::STRIP_SLOW_DOWN);
  // Slowing down starts from a height worked out from the digit, not from where the strip happened
  // to be. That is what makes it end on the right number whatever the frame times were.
  EXPECT_FLOAT_EQ(Y(1), -301);
  StepFor(1);  // ts + 4: strip 2 too; strip 1 one second into slowing down
  EXPECT_EQ(W().mNum2Statu, CostRandWnd::STRIP_SLOW_DOWN);
  EXPECT_FLOAT_EQ(Y(2), -130 * 5 - 301);
  // Slowing from 1000 to 0 over two seconds covers 750 units in the first second and 250 in the
  // second. The full 1000 takes strip 1 to -1301, which wraps to -1, and stopping puts it exactly
  // on 0.
  EXPECT_FLOAT_EQ(Y(1), -301 - 750);
  EXPECT_EQ(WenPlays(), 0u);
  StepFor(1);  // ts + 5: strip 1 stops
  EXPECT_EQ(W().mNum1Statu, CostRandWnd::STRIP_STOPPED);
  EXPECT_FLOAT_EQ(Y(1), 0);
  // The rolling sound is already off when the first strip stops, although the other two are still
  // moving.
  EXPECT_FALSE(W().mRollSound.Get()->IsClipPlaying());
  EXPECT_EQ(WenPlays(), 1u);
  EXPECT_EQ(W().mState, CostRandWnd::STATE_ROLL);
  StepFor(1);  // ts + 6
  EXPECT_EQ(W().mNum2Statu, CostRandWnd::STRIP_STOPPED);
  EXPECT_FLOAT_EQ(Y(2), -650);
  EXPECT_EQ(W().mNum3Statu, CostRandWnd::STRIP_SLOW_DOWN);
  // (-130 x 8 - 301) wraps to -41 at ts + 5; a second later 750 units lower, wrapped.
  EXPECT_FLOAT_EQ(Y(3), CostRandWnd::Wrap(-41 - 750));
  StepFor(1);  // ts + 7: the last strip stops and the hold begins
  EXPECT_FLOAT_EQ(Y(3), -1040);
  EXPECT_EQ(W().mState, CostRandWnd::STATE_HOLD);
  EXPECT_TRUE(Ctl().IsShow());
  // The start button does nothing once rolling.
  W().OnClickStartBtn();
  EXPECT_EQ(W().mState, CostRandWnd::STATE_HOLD);
}

TEST_F(CostRandWndTest, AnUnattendedRollStartsAfterTenSecondsAndClosesAboutEightAndAHalfLater) {
  Open(1234);
  // 79 frames, one short of the automatic start.
  StepFor(9.875);
  EXPECT_EQ(W().mState, CostRandWnd::STATE_WAIT);
  Step();  // 10 s after the show
  EXPECT_EQ(W().mState, CostRandWnd::STATE_ROLL);
  StepFor(8.25);
  // The roll takes 7 s and the hold 1.5 s, so the window closes near 8.5 s. The checks at 8.25 and
  // 8.75 s leave a frame or more on either side.
  EXPECT_TRUE(Ctl().IsShow());
  EXPECT_EQ(Ys(), (std::vector<float>{-260, -390, -520}));
  // Nothing is booked while the digits roll or are held; the amount goes to the room phase only at
  // the close.
  EXPECT_EQ(Calls(), (Strings{"PauseBGM"}));
  StepFor(0.5);
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_TRUE(RoomPlayPhase::CanIFire());
  EXPECT_EQ(Calls(), (Strings{"PauseBGM", "UnPauseBGM", "CostRandFinished:1234", "RefreshMyCostInfo"}));
  EXPECT_EQ(mCallbacks, 1);
  EXPECT_EQ(mCallbackArgs, 0u);
  // Longer than the 10 s wait, so a start timer still running behind the hidden window would show
  // up as extra calls.
  StepFor(12);  // hidden: nothing rolls again
  EXPECT_EQ(Calls().size(), 4u);
}

TEST_F(CostRandWndTest, ASkipShowsTheDigitsAtOnceAndTheHoldRunsOnRealTime) {
  Open(58);
  StepFor(2);
  // The same button has two meanings: before the hold it skips to the result, and during the hold
  // it closes the window.
  ASSERT_TRUE(widgets::Click("CostRandWnd/AniMove/CloseBtn"));
  EXPECT_EQ(Ys(), (std::vector<float>{0, -650, -1040}));
  EXPECT_EQ(WenPlays(), 3u);
  EXPECT_FALSE(W().mRollSound.Get()->IsClipPlaying());
  EXPECT_FALSE(Active(W().mStartBtn));
  EXPECT_EQ(W().mState, CostRandWnd::STATE_HOLD);
  // The game clock stands still: the hold still ends 1.5 s of real time later.
  engine::Time::SetTimeScale(0);
  // Eleven frames make 1.375 s; the twelfth reaches 1.5 s and closes. With the scale at 0, a hold
  // counted in game time would not end at all.
  StepFor(1.375);
  EXPECT_TRUE(Ctl().IsShow());
  Step();
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_EQ(Calls(), (Strings{"PauseBGM", "UnPauseBGM", "CostRandFinished:58", "RefreshMyCostInfo"}));
  // The scale is static engine state, so it is put back.
  engine::Time::SetTimeScale(1);
}

TEST_F(CostRandWndTest, APressDuringTheHoldClosesAtOnce) {
  struct Case {
    const char* name;
    bool rollFirst;  // skip while rolling rather than waiting
    const char* second;
  };
  for (const Case& c : std::vector<Case>{{"close button", false, "CostRandWnd/AniMove/CloseBtn"},
                                         {"zone while rolling", true, "CostRandWnd/Zone__"}}) {
    SCOPED_TRACE(c.name);
    // Both cases run in one fixture and reuse the window, so the second needs an empty list.
    Calls().clear();
    Open(305);
    if (c.rollFirst) {
      W().OnClickStartBtn();
      StepFor(1);
    }
    // The first press is the skip in both cases, whether the window is waiting or already rolling.
    ASSERT_TRUE(widgets::Click("CostRandWnd/Zone__"));
    EXPECT_EQ(Ys(), (std::vector<float>{-390, 0, -650}));
    Step();
    EXPECT_TRUE(Ctl().IsShow());
    ASSERT_TRUE(widgets::Click(c.second));
    EXPECT_FALSE(Ctl().IsShow());
    EXPECT_EQ(Calls(), (Strings{"PauseBGM", "UnPauseBGM", "CostRandFinished:305", "RefreshMyCostInfo"}));
    // Outlasts the 1.5 s hold, so a hold timer left running after the press would book the amount
    // a second time.
    StepFor(2);
    EXPECT_EQ(Calls().size(), 4u) << "booked once";
  }
}

TEST_F(CostRandWndTest, AShowAfterARollStartsAfresh) {
  Open(58);
  // The first click skips and the second closes, with no frame between them.
  ASSERT_TRUE(widgets::Click("CostRandWnd/AniMove/CloseBtn"));
  ASSERT_TRUE(widgets::Click("CostRandWnd/AniMove/CloseBtn"));
  ASSERT_FALSE(Ctl().IsShow());
  Open(1);
  EXPECT_EQ(W().mState, CostRandWnd::STATE_WAIT);
  EXPECT_EQ(Ys(), (std::vector<float>{-5, -5, -5}));
  // The earlier skip left the strips on their digits, so state, heights, strip phases and buttons
  // must all be set again by the show.
  EXPECT_EQ(W().mNum3Statu, CostRandWnd::STRIP_IDLE);
  EXPECT_TRUE(Active(W().mStartBtn));
  EXPECT_EQ(W().mCostValue, 1);
  ASSERT_TRUE(widgets::Click("CostRandWnd/AniMove/CoverPanel/StartBtn"));
  EXPECT_EQ(W().mState, CostRandWnd::STATE_ROLL);
}

TEST_F(CostRandWndTest, TheLightsChaseThenFlashTheResult) {
  auto sprites = [] {
    std::vector<std::string> out;
    for (auto& icon : W().mLightEffect.mIcons) out.push_back(icon.Get()->GetSpriteName());
    return out;
  };
  // Light i leads, with two trailing lights behind it on the ring of 12. Adding 11 and 10 steps
  // back by one and two without a negative index: for i = 0 the trail is on lights 11 and 10.
  auto chase = [](int i) {
    std::vector<std::string> out(12, "light0");
    out[i] = "light1";
    out[(i + 11) % 12] = "light2";
    out[(i + 10) % 12] = "light3";
    return out;
  };
  Open(58);
  EXPECT_EQ(sprites(), chase(0));
  StepFor(0.375);
  EXPECT_EQ(sprites(), chase(0));
  StepFor(0.125);  // 0.5 s: the idle step
  EXPECT_EQ(sprites(), chase(1));
  W().OnClickStartBtn();
  // The first fast step carries on from light 1, where the idle chase stood, and does not restart
  // the ring.
  Step();  // the fast chase steps every frame here
  EXPECT_EQ(sprites(), chase(2));
  Step();
  EXPECT_EQ(sprites(), chase(3));
  // Two frames have passed since the press, so 0.25 + 4.75 s makes 5 s, the moment at which the
  // first strip stops.
  StepFor(4.75);  // 5 s after the start: the result flashing, every light alike
  EXPECT_EQ(sprites(), std::vector<std::string>(12, "light1"));
  Step();
  EXPECT_EQ(sprites(), std::vector<std::string>(12, "light2"));
  StepFor(0.25);
  EXPECT_EQ(sprites(), std::vector<std::string>(12, "light0"));
}

}  // namespace
