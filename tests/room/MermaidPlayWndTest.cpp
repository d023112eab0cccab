// The mermaid play of my seat on its shipped layout at a table of the room base: the three
// strips rolling on the frame clock to the values the seed orders, the real-time cap and hold,
// the close taps, and the end with the music, the coin win and the seat's special play.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "AwardPlayKit.h"
#include "engine/Time.h"
#include "minigames/MermaidPlayWnd.h"
#include "minigames/MermaidPlayWndController.h"
#include "roomui/GroundInfoTipsWndController.h"
#include "tables/ZR_MermaidPlayConfig.h"
#include "widgets/UIPointer.h"

namespace basetest::mermaid {
namespace {

using awardplay::kMine;
using awardplay::Strings;

// Records the pause and the resume, and whether the window still held the music back then;
// the resume itself is the sound manager's.
class MermaidSound : public RecSound {
 public:
  void PauseBGM() override { Rec("Sound.Pause"); }
  void UnPauseBGM() override {
    Rec(std::string("Sound.UnPause:") + (MermaidPlayWndController::Instance().IsShow() ? "held" : "back"));
    SoundManager::UnPauseBGM();
  }
  float MusicVolume() const override { return 0.25f; }
};

class RecTips : public GroundInfoTipsWndController {
 public:
  void ShowWnd(int type, GLOBAL::Callback callback) override {
    Rec("Tips.Show:" + Num(type) + (callback ? ",callback" : ""));
  }
};

constexpr const char* kClose = "MermaidPlayWnd/AniMove/CoverPanel/CloseBtn";
constexpr const char* kZone = "MermaidPlayWnd/Zone__";
constexpr double kFrame = 0.125;

class MermaidTest : public awardplay::SpecialPlayTest {
 protected:
  void SetUp() override {
    SpecialPlayTest::SetUp();
    namespace fs = std::filesystem;
    fs::create_directories(mRoot / "builtin/Windows");
    fs::copy(fs::path(FISH_SOURCE_DIR) / "assets/builtin/Windows/MermaidPlayWnd.prefab",
             mRoot / "builtin/Windows/MermaidPlayWnd.prefab", fs::copy_options::overwrite_existing);
    SoundManager::Install<MermaidSound>();
    GroundInfoTipsWndController::Install<RecTips>();
    MermaidPlayWndController::Install<MermaidPlayWndController>();
    // Row 9 (the kit's award names it in its low 32 bits) holds 1, 2, 3; rows 10 to 13 a
    // single value 0 to 3 three times.
    std::vector<ZR_MermaidPlayConfig> rows = {
        {.ID = 9, .Multiple = 5, .Option1 = 1, .Option2 = 2, .Option3 = 3}};
    for (int v = 0; v <= 3; ++v)
      rows.push_back({.ID = 10 + v, .Multiple = 5, .Option1 = v, .Option2 = v, .Option3 = v});
    Put<ZR_MermaidPlayConfigManager>(rows);
    Trace().clear();
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    SpecialPlayTest::TearDown();
  }

  MermaidPlayWnd& Wnd() { return MermaidPlayWnd::Instance(); }
  MermaidPlayWndController& Ctl() { return MermaidPlayWndController::Instance(); }

  // My award through the room; the window opens and its strips start 0.5 s later.
  void Award(std::int64_t coin, std::int64_t seed, std::int64_t param = 0x1234500000009LL) {
    CMD_S_GetSpecialPlay cmd = SpecialPlayTest::Award(kMine, 3, coin, seed);
    cmd.lSpecialPlayParam = param;
    Room().S_GetSpecialPlay(cmd);
  }
  // Frames until the roll has started (the strips are waiting for their delays).
  void ToRoll() {
    for (int guard = 0; Wnd().mState == MermaidPlayWnd::WAITING && guard < 100; ++guard) Frame();
    ASSERT_EQ(Wnd().mState, MermaidPlayWnd::ROLLING);
  }
  static void Frame() { engine::Engine::Tick(kFrame); }
  static void Frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Frame();
  }
  std::vector<float> Ys() {
    std::vector<float> out;
    for (const auto& strip : Wnd().mNumMoveEffects) out.push_back(strip.mGo->GetLocalPosition().y);
    return out;
  }
  static std::vector<float> Rest(int a, int b, int c) { return {-170.0f * a, -170.0f * b, -170.0f * c}; }
  static bool Click(const char* path) {
    const bool clicked = widgets::Click(path);
    Frame();
    return clicked;
  }
};

TEST_F(MermaidTest, TheAwardPausesTheMusicAndOpensOnRowAndSeed) {
  Award(900, -5);
  EXPECT_EQ(TraceOf("Sound.Pause"), Strings{"Sound.Pause"});
  EXPECT_TRUE(Ctl().IsShow());
  EXPECT_EQ(Wnd().mID, 9);
  EXPECT_EQ(Wnd().mRandSeed, -5);
  EXPECT_FLOAT_EQ(Wnd().mMusic->GetVolume(), 0.25f);
  EXPECT_EQ(Ys(), Rest(0, 0, 0));
  const int d = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mResetDepth3->mSortingOrder, d + 1);
  EXPECT_EQ(Wnd().mResetDepth2->mSortingOrder, d + 2);
  EXPECT_EQ(Wnd().mResetDepth4->GetSortingOrder(), d + 3);
  EXPECT_EQ(Wnd().mResetDepth6->mSortingOrder, d + 5);
  Frames(0.375);
  EXPECT_EQ(Wnd().mState, MermaidPlayWnd::WAITING);
  ToRoll();
  // |-5| mod 4 = 1: the second option first.
  EXPECT_EQ(Wnd().mNumMoveEffects[0].mValue, 2);
  EXPECT_EQ(Wnd().mNumMoveEffects[1].mValue, 1);
  EXPECT_EQ(Wnd().mNumMoveEffects[2].mValue, 3);
  EXPECT_EQ(Ys(), Rest(0, 0, 0));  // not stepped in the start frame
}

TEST_F(MermaidTest, EveryValueComesToRestExactlyOnItsCell) {
  for (int v = 0; v <= 3; ++v) {
    SCOPED_TRACE(v);
    Award(0, 0, 10 + v);
    ToRoll();
    Frames(4.875);  // strip 2 in its slow-down, near its cell
    const auto& second = Wnd().mNumMoveEffects[1];
    ASSERT_EQ(second.mStatu, MermaidPlayWnd::NumMoveEffect::SLOWDOWN);
    const float near = std::fmod(second.mGo->GetLocalPosition().y + 170.0f * v - 680.0f * 4, 680.0f);
    EXPECT_LT(std::min(std::fabs(near), 680.0f - std::fabs(near)), 10.0f);
    Frames(1.25);  // 6.125 s: strips 1 and 2 have stopped by themselves
    EXPECT_EQ(Wnd().mNumMoveEffects[0].mStatu, MermaidPlayWnd::NumMoveEffect::STOPPED);
    EXPECT_EQ(second.mStatu, MermaidPlayWnd::NumMoveEffect::STOPPED);
    EXPECT_EQ(Ys()[0], -170.0f * v);
    EXPECT_EQ(Ys()[1], -170.0f * v);
    Frames(3);
    EXPECT_FALSE(Ctl().IsShow());
  }
}

TEST_F(MermaidTest, TheCapSnapsTheThirdStripAndTheHoldEndsThePlay) {
  Award(900, 0);
  ToRoll();
  Frames(7 - kFrame);
  EXPECT_EQ(Wnd().mNumMoveEffects[2].mStatu, MermaidPlayWnd::NumMoveEffect::SLOWDOWN);
  Frame();  // 7 s of real time
  EXPECT_EQ(Wnd().mState, MermaidPlayWnd::HOLDING);
  EXPECT_EQ(Ys(), Rest(1, 2, 3));
  Frames(1 - kFrame);
  EXPECT_TRUE(Ctl().IsShow());
  EXPECT_TRUE(P(kMine).mIsSpecialPlaying);
  Trace().clear();
  Frame();
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_EQ(TraceOf("Sound.UnPause"), Strings{"Sound.UnPause:back"});
  EXPECT_EQ(TraceOf("Turntable"), Strings{"Turntable:32,0,0,900x1,0"});
  EXPECT_FALSE(P(kMine).mIsSpecialPlaying);
}

TEST_F(MermaidTest, TheStripsRunOnTheFrameClockAndTheCapOnRealTime) {
  engine::Time::SetTimeScale(0.5);
  Award(900, 2);  // |2| mod 4 = 2: 3, 2, 1
  ToRoll();
  Frames(7 - kFrame);
  EXPECT_EQ(Wnd().mState, MermaidPlayWnd::ROLLING);
  EXPECT_EQ(Wnd().mNumMoveEffects[0].mStatu, MermaidPlayWnd::NumMoveEffect::FULLSPEED);
  Frame();
  EXPECT_EQ(Wnd().mState, MermaidPlayWnd::HOLDING);
  EXPECT_EQ(Ys(), Rest(3, 2, 1));
}

TEST_F(MermaidTest, CloseTapsSkipTheRollEndTheHoldAndAreIgnoredOtherwise) {
  Award(900, 0);
  ASSERT_TRUE(Click(kClose));  // still waiting
  EXPECT_EQ(Wnd().mState, MermaidPlayWnd::WAITING);
  ToRoll();
  Frames(1);
  ASSERT_TRUE(Click(kZone));
  EXPECT_EQ(Wnd().mState, MermaidPlayWnd::HOLDING);
  EXPECT_EQ(Ys(), Rest(1, 2, 3));
  Frames(2 - 2 * kFrame);
  EXPECT_TRUE(Ctl().IsShow());  // the skip holds 2 s
  Frames(2 * kFrame);
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_FALSE(P(kMine).mIsSpecialPlaying);

  // During the hold a tap finishes at once; after the finish taps do nothing.
  Trace().clear();
  Award(0, 0);
  ToRoll();
  Frames(7);
  ASSERT_EQ(Wnd().mState, MermaidPlayWnd::HOLDING);
  ASSERT_TRUE(Click(kClose));
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_EQ(Wnd().mState, MermaidPlayWnd::FINISHED);
  Wnd().OnClickClose();
  EXPECT_EQ(TraceOf("Sound.UnPause").size(), 1u);
}

TEST_F(MermaidTest, NoCoinEndsThePlayWithoutTheTurntableAndAMissingRowRollsZeros) {
  Award(0, 0);
  ToRoll();
  Frames(8);
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_EQ(TraceOf("Turntable"), Strings{});
  EXPECT_FALSE(P(kMine).mIsSpecialPlaying);

  Award(500, 1, 77);
  ToRoll();
  EXPECT_EQ(Wnd().mNumMoveEffects[0].mValue, 0);
  Frames(8);
  EXPECT_EQ(Ys(), Rest(0, 0, 0));
  EXPECT_FALSE(Ctl().IsShow());
  EXPECT_FALSE(P(kMine).mIsSpecialPlaying);
  EXPECT_EQ(TraceOf("Turntable"), Strings{"Turntable:32,0,0,500x1,0"});
}

TEST_F(MermaidTest, TheTipsOpenWithoutACallbackAndAGivenCallbackGetsTheRecord) {
  std::vector<std::int64_t> coins;
  CMD_S_GetSpecialPlay cmd = SpecialPlayTest::Award(kMine, 3, 640, 0);
  Ctl().ShowWnd(cmd, [&coins](const GLOBAL::Params& params) {
    if (const auto* record = params.empty() ? nullptr : std::any_cast<CMD_S_GetSpecialPlay>(&params[0]))
      coins.push_back(record->stCatch.lReceiveCoin);
  });
  Frame();
  ASSERT_TRUE(Click("MermaidPlayWnd/AniMove/FontPanel/TipsBtn"));
  EXPECT_EQ(TraceOf("Tips."), Strings{"Tips.Show:6"});
  EXPECT_EQ(Wnd().mState, MermaidPlayWnd::WAITING);
  // Command 2 closes as the finish does.
  Message close;
  close.cmd = MermaidPlayWnd::BUTTON_CLOSE;
  Ctl().HandleMessage(&close);
  EXPECT_EQ(coins, std::vector<std::int64_t>{640});
  EXPECT_FALSE(Ctl().IsShow());
}

}  // namespace
}  // namespace basetest::mermaid
