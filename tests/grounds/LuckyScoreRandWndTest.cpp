// The lucky score roll by clicks on the manual clock: the wheels stopping on the digits of
// the score (or of the score before its addition), the addition popup, the close without
// clicks after 8.8 s or 14.8 s, the skip and popup clicks, and one callback per close.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetWndKit.h"
#include "grounds/LuckyScoreRandWnd.h"
#include "widgets/UIPointer.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;

// The time of one frame in these tests. It must stay shorter than the 0.2 s lamp interval, or
// blinks would be missed.
constexpr double kStep = 0.05;

// Keeps its own clock beside the window's. mElapsed is raised after the frame has run, so a close
// inside a frame is stamped with the time before that step; the 0.06 tolerance on close times
// covers this one step.
class LuckyScoreRandWndTest : public SheetWndTest {
 protected:
  // Takes the final score, the addition already contained in it and the percentage. The clock
  // restarts at 0 but mClosed keeps counting, so a test that opens repeatedly resets it or allows
  // for earlier closes.
  void Open(std::int64_t s, std::int64_t a, int p, bool colourA = false) {
    LuckyScoreRandWndController::Instance().ShowWnd(
        colourA, s, a, p,
        [this](const GLOBAL::Params& params) {
          ++mClosed;
          mClosedAt = mElapsed;
          // Gives -1 unless exactly one int came back, so the 42 handed over below proves that the
          // parameters reach the callback unchanged.
          mParams = params.size() == 1 && std::any_cast<int>(&params[0]) ? *std::any_cast<int>(&params[0]) : -1;
        },
        GLOBAL::Params{42});
    mElapsed = 0;
  }
  // Runs the clock in steps of 0.05 s for the given seconds.
  void Run(double seconds) {
    // Rounds because 0.05 has no exact binary form: a quotient such as 18.9999 must still give 19
    // steps.
    const int steps = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < steps; ++i) {
      Frames(1, kStep);
      mElapsed += kStep;
    }
  }
  // Reads the digits from the wheel positions, 120 units per digit downwards: y = -360 is a 3. A
  // wheel between two digits or outside 0 to 9 gives "?", so a comparison also proves that the
  // wheels stand still on a digit. Num1 is the ten thousands, Num5 the units.
  static std::string Wheels() {
    std::string out;
    for (int i = 1; i <= 5; ++i) {
      engine::GameObject* go = widgets::FindUIObject("LuckyScoreRandWnd/AniMove/NumPanel/Num" + std::to_string(i));
      if (!go) return "<none>";
      const float y = go->GetLocalPosition().y;
      const float digit = -y / 120.0f;
      out += std::abs(digit - std::round(digit)) < 1e-3f && digit >= 0 && digit < 10 ? std::to_string(std::lround(digit))
                                                                                      : "?";
    }
    return out;
  }
  static std::string Digits(const char* row) {
    std::string out;
    for (int i = 1; i <= 5; ++i)
      out += Text(std::string("LuckyScoreRandWnd/AdditionEffect/JiFenJiaChengTanChuDongHua/Guang/") + row + "/Num" +
                  std::to_string(i));
    return out;
  }
  bool Shown() { return LuckyScoreRandWnd::Instance().isShow(); }
  int mClosed = 0;
  double mClosedAt = -1;
  double mElapsed = 0;
  int mParams = 0;
};

// The six-digit case loses its leading digit, and 10203 checks zeros inside the number.
TEST_F(LuckyScoreRandWndTest, TheWheelsStopOnTheScoresLastFiveDigitsAndTheWindowClosesAfter8Point8Seconds) {
  struct Case {
    std::int64_t score;
    const char* digits;
  };
  for (const Case& c : {Case{12345, "12345"}, Case{123456, "23456"}, Case{10203, "10203"}}) {
    SCOPED_TRACE(c.score);
    mClosed = 0;
    Open(c.score, 0, 0);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Wheels(), "00000");
    // At 5.85 s the units digit must stand, while the other wheels may still turn and are left out
    // of the check.
    Run(0.8 + 5.0 + 0.05);  // the units wheel has stopped
    EXPECT_EQ(Wheels().substr(4), std::string(c.digits).substr(4));
    Run(1.9);  // all have stopped
    EXPECT_EQ(Wheels(), c.digits);
    EXPECT_FALSE(On("LuckyScoreRandWnd/AdditionEffect"));
    // Runs up to 8.7 s whatever was run before, so the next 0.2 s span the expected close at 8.8
    // s.
    Run(8.7 - mElapsed);
    EXPECT_EQ(mClosed, 0);
    Run(0.2);
    EXPECT_EQ(mClosed, 1);
    EXPECT_NEAR(mClosedAt, 8.8, 0.06);
    EXPECT_EQ(mParams, 42);
    EXPECT_FALSE(Shown());
    // Two more seconds show that the callback isn't repeated after the close.
    Run(2);
    EXPECT_EQ(mClosed, 1);
  }
  EXPECT_TRUE(TakeCalls().empty());  // no sound
}

TEST_F(LuckyScoreRandWndTest, AnAdditionRollsTheOldScoreThenShowsThePopupAndClosesAfter14Point8Seconds) {
  Open(12000, 2000, 20);
  EXPECT_EQ(Text("LuckyScoreRandWnd/AdditionEffect/JiFenJiaChengTanChuDongHua/ShuZiTiaoFu/ShuZi/AdditionScore"),
            "2000");
  EXPECT_EQ(Text("LuckyScoreRandWnd/AdditionEffect/JiFenJiaChengTanChuDongHua/ShuZiTiaoFu/BaiFenShu/ShuZi"), "20%");
  // The old number is the score less its addition, 12000 - 2000 = 10000, and it is also where the
  // wheels stop first.
  EXPECT_EQ(Digits("OldNum"), "10000");
  EXPECT_EQ(Digits("NewNum"), "12000");
  Run(8.7);
  EXPECT_EQ(Wheels(), "10000");
  EXPECT_FALSE(On("LuckyScoreRandWnd/AdditionEffect"));
  Run(0.2);
  EXPECT_TRUE(On("LuckyScoreRandWnd/AdditionEffect"));
  Run(3.0);  // 11.9 s: the wheels go
  EXPECT_FALSE(On("LuckyScoreRandWnd/AniMove/NumPanel/Num1"));
  Run(14.7 - mElapsed);
  EXPECT_EQ(mClosed, 0);
  Run(0.2);
  EXPECT_EQ(mClosed, 1);
  EXPECT_NEAR(mClosedAt, 14.8, 0.06);
}

TEST_F(LuckyScoreRandWndTest, AClickOnThePopupTurnsTheWheelsToTheTotal) {
  Open(12000, 2000, 20);
  Run(9.5);
  ASSERT_TRUE(On("LuckyScoreRandWnd/AdditionEffect"));
  ASSERT_TRUE(Click("LuckyScoreRandWnd/AdditionEffect/Zone__"));
  EXPECT_FALSE(On("LuckyScoreRandWnd/AdditionEffect"));
  EXPECT_EQ(Wheels(), "12000");
  EXPECT_EQ(mClosed, 0);
  // After the click the window closes between 0.9 and 1.1 s later, at about 10.5 s on the clock,
  // instead of waiting for 14.8 s.
  Run(0.9);
  EXPECT_EQ(mClosed, 0);
  Run(0.2);
  EXPECT_EQ(mClosed, 1);
}

TEST_F(LuckyScoreRandWndTest, TheCloseClickSkipsTheRollThenClosesAtOnce) {
  Open(54321, 0, 0);
  // The roll starts after 0.8 s, and until then a close click has no effect. The same click at 1.5
  // s puts the wheels on the result without a further frame.
  ASSERT_TRUE(Click("LuckyScoreRandWnd/AniMove/CoverPanel/CloseBtn"));  // waiting to start: nothing
  EXPECT_EQ(Wheels(), "00000");
  Run(1.5);
  ASSERT_TRUE(Click("LuckyScoreRandWnd/AniMove/CoverPanel/CloseBtn"));
  EXPECT_EQ(Wheels(), "54321");
  EXPECT_TRUE(Shown());
  Run(0.5);
  EXPECT_EQ(Wheels(), "54321");  // stays put
  EXPECT_EQ(mClosed, 0);
  ASSERT_TRUE(Click("LuckyScoreRandWnd/Zone__"));  // showing the result: closes at once
  EXPECT_FALSE(Shown());
  EXPECT_EQ(mClosed, 1);
  Run(3);
  EXPECT_EQ(mClosed, 1);
  // Hiding from outside runs no callback.
  Open(1, 0, 0);
  LuckyScoreRandWndController::Instance().HideWnd();
  Run(1);
  EXPECT_EQ(mClosed, 1);
}

TEST_F(LuckyScoreRandWndTest, TheBoxGiftButtonOpensTheGroundsGifts) {
  for (bool colourA : {false, true}) {
    Open(100, 0, 0, colourA);
    // Drops what opening recorded, so that the gift call stands alone in the next check.
    TakeCalls();
    ASSERT_TRUE(Click("LuckyScoreRandWnd/AniMove/CoverPanel/ColorBoxInfo/OpenBtn"));
    EXPECT_EQ(TakeCalls(), (Strings{colourA ? "gift 5" : "gift 1"}));
    LuckyScoreRandWndController::Instance().HideWnd();
    Run(1);
  }
}

TEST_F(LuckyScoreRandWndTest, TheLampsBlinkFasterWhileTheWheelsRun) {
  Open(100, 0, 0);
  const std::string lamp2 = "LuckyScoreRandWnd/AniMove/CoverPanel/DengGuang/DengGuang2";
  // Counts the switches of the second lamp, sampled after every step: 3.0 s at 0.5 s apart gives
  // 6, and 1.0 s at 0.2 s apart gives 5.
  auto changes = [&](double seconds) {
    int n = 0;
    bool last = On(lamp2);
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) {
      Run(kStep);
      if (On(lamp2) != last) ++n;
      last = On(lamp2);
    }
    return n;
  };
  EXPECT_FALSE(On(lamp2));
  Run(0.8);  // waiting: no lamp updates
  EXPECT_EQ(changes(3.0), 6);  // running: every 0.5 s
  // Brings the clock to 7.4 s, when the roll is over and the window hasn't closed yet.
  Run(3.6);
  EXPECT_EQ(changes(1.0), 5);  // result: every 0.2 s
}

}  // namespace
}  // namespace rankfilltest
