// The slot machine's reels and result display on the manual clock: landings with and without
// the giant wild, the strip's four phases, the early stop, the big-win levels and their
// counting, the lines with their texts, drawing and cell effects, and the banners.

#include <cmath>
#include <set>

#include "minigames/KingKongWndKit.h"

namespace {

using namespace kingkongkit;
using W_ = KingKongMainWnd;
using Row = KingKongMainWnd::IconRowMove;

class KingKongReelsTest : public KingKongWndTest {
 protected:
  static constexpr double kLine = 1.1 + kDt;  // a line's turn, whatever frame it began on
  // Spins one paid spin through to its result on show.
  void ToResult(const TurnResultBase& spin, std::int64_t bet = 1000) {
    Open({100, 1000, 10000}, bet);
    SpinAndSettle(Reply(bet, spin, {100, 1000, 10000}));
    ASSERT_TRUE(StepUntil([] { return State() != W_::STATE_RUN; }));
  }
};

// Row 0 holds six Tens; rows 1 and 2 break every other line on the second or third reel.
Area OneLineOfSix() { return Area{{{0, 1, 2}, {0, 3, 4}, {0, 5, 6}, {0, 7, 8}, {0, 1, 2}, {0, 3, 4}}}; }

// A giant over reels 0..2 of wilds; every line runs four long on reel 3's symbol.
Area WildsUnderTheGiant() {
  return Area{{{10, 10, 10}, {10, 10, 10}, {10, 10, 10}, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};
}

TEST_F(KingKongReelsTest, ReelsLandInOrderOnTheAreaWithAndWithoutAGiant) {
  const struct {
    int gx;
    std::vector<int> targets;
  } cases[] = {{-1, {24, 28, 32, 36, 40, 44}},
               {2, {24, 28, 32, 32, 32, 36}},
               {0, {24, 24, 24, 28, 32, 36}},
               {3, {24, 28, 32, 36, 36, 36}}};
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gx);
    const Area area = Exactly8000();
    SpinAndSettle(Reply(1000, Spin(area, 0, c.gx, c.gx < 0 ? -1 : 0), {100, 1000, 10000}));
    EXPECT_EQ(Targets(), c.targets);
    // The result sits on sprites T-1-y; with the giant at reel 0 its other cells hide at once.
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 3; ++y) {
        widgets::UISprite* s =
            W().mIcons[static_cast<std::size_t>(x)]
                      [static_cast<std::size_t>(c.targets[static_cast<std::size_t>(x)] - 1 - y)]
                          .Get();
        const bool topLeft = x == c.gx && y == 0;
        EXPECT_EQ(s->GetSpriteName(),
                  topLeft ? std::string(W_::GIANT_ICON)
                          : KingKongMainWnd::IconSprite(
                                area[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]));
        const bool hiddenAtOnce = c.gx == 0 && x < 3 && !topLeft;
        EXPECT_EQ(s->GetGameObject().GetActiveSelf(), !hiddenAtOnce) << x << "," << y;
      }
    // Reels stop one after another; those under the giant together.
    std::vector<double> stopped(6, -1);
    ASSERT_TRUE(StepUntil([&] {
      for (std::size_t x = 0; x < 6; ++x)
        if (stopped[x] < 0 && W().mRows[x]->mStatu == Row::STATU_REST) stopped[x] = engine::Time::time();
      return State() != W_::STATE_RUN;
    }));
    for (std::size_t x = 1; x < 6; ++x) {
      if (c.targets[x] == c.targets[x - 1])
        EXPECT_DOUBLE_EQ(stopped[x], stopped[x - 1]) << x;
      else
        EXPECT_GT(stopped[x], stopped[x - 1]) << x;
    }
    std::vector<std::string> want = Expected(area);
    if (c.gx >= 0) want[static_cast<std::size_t>(c.gx * 3)] = W_::GIANT_ICON;
    EXPECT_EQ(Shown(), want);
    // The giant's hidden cells stay hidden; the first line on show hides its own cells.
    std::set<std::pair<int, int>> onLine;
    int icon = 0, sam = 0;
    ASSERT_GE(W().mShowingLineIndex, 0);
    W().LinePay(W().mShowingLineIndex, &icon, &sam);
    for (int x = 0; x < sam; ++x)
      onLine.insert({x, KingKongMainWndController::AWARD_LINE[static_cast<std::size_t>(W().mShowingLineIndex)]
                                                             [static_cast<std::size_t>(x)]});
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 3; ++y) {
        const bool hidden = c.gx >= 0 && x >= c.gx && x < c.gx + 3 && !(x == c.gx && y == 0);
        EXPECT_EQ(W().CellSprite(x, y)->GetGameObject().GetActiveSelf(), !hidden && !onLine.count({x, y}))
            << x << "," << y;
      }
    if (c.gx >= 0) EXPECT_EQ(W().CellSprite(c.gx, 0)->GetDepth(), 2);
    ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_IDLE; }));
  }
}

TEST_F(KingKongReelsTest, EachPhaseOfAStripEndsExactlyAtItsEnd) {
  Open();
  for (bool fast : {false, true}) {
    SCOPED_TRACE(fast);
    Row& row = *W().mRows[0];
    row.StartMove(24, fast);
    const float s = fast ? 2.0f : 1.5f;
    const struct {
      int statu;
      float pos;
      float speed;
    } phases[] = {{Row::STATU_APPROACH, 154.0f * 20, 1500 * s},
                  {Row::STATU_BOUNCE, 154.0f * 21, 1000 * s},
                  {Row::STATU_SETTLE, 154.0f * 21 - 10, 300 * s},
                  {Row::STATU_STOPPED, 154.0f * 21, 100 * s}};
    double before = engine::Time::time();
    float from = 0;
    for (const auto& p : phases) {
      ASSERT_TRUE(StepUntil([&] { return row.mStatu == p.statu; }, 10));
      EXPECT_FLOAT_EQ(row.PosY(), p.pos);
      const double took = engine::Time::time() - before;
      EXPECT_NEAR(took, std::abs(p.pos - from) / p.speed, kDt + 1e-6);
      before = engine::Time::time();
      from = p.pos;
    }
    row.Reset();
    EXPECT_EQ(row.PosY(), 0);
  }
}

TEST_F(KingKongReelsTest, AnEarlyStopMovesEveryLandingByTheSameStepsAndKeepsTheResult) {
  Open();
  const Area area = Exactly8000();
  SpinAndSettle(Reply(1000, Spin(area, 0, 2, 0), {100, 1000, 10000}));
  StepFor(0.2);
  const int passed = W().mRows[0]->GetPassedGridNum();
  const int n = 24 - passed - 7;
  ASSERT_GT(n, 0);
  Take();
  ASSERT_TRUE(widgets::Click(kStop));
  EXPECT_EQ(Take(), Strings{"UI:kingkong_normal_btn"});
  const std::vector<int> want = {24 - n, 28 - n, 32 - n, 32 - n, 32 - n, 36 - n};
  EXPECT_EQ(Targets(), want);
  ASSERT_TRUE(StepUntil([] { return State() != W_::STATE_RUN; }));
  std::vector<std::string> shown = Expected(area);
  shown[6] = W_::GIANT_ICON;
  EXPECT_EQ(Shown(), shown);
  EXPECT_FALSE(W().CellSprite(3, 1)->GetGameObject().GetActiveSelf());

  // Within seven steps of reel 0's target, or at rest, the stop does nothing.
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_IDLE; }));
  W().OnClickStopBtn();
  EXPECT_EQ(Targets(), want);
  SpinAndSettle(Reply(1000, Spin(area, 0), {100, 1000, 10000}));
  ASSERT_TRUE(StepUntil([] { return W().mRows[0]->GetPassedGridNum() >= 24 - 7; }));
  ASSERT_TRUE(widgets::Click(kStop));
  EXPECT_EQ(Targets(), (std::vector<int>{24, 28, 32, 36, 40, 44}));
}

TEST_F(KingKongReelsTest, TheOverlayComesAboveEightThousandAndCountsToTheServersWin) {
  // The levels and their lengths.
  Open();
  const struct {
    std::int64_t multiple;
    float seconds;
  } levels[] = {{7999, 0}, {8000, 4.6f}, {8001, 4.6f}, {16000, 12.6f}, {31999, 12.6f}, {32000, 22.6f}};
  for (const auto& l : levels)
    EXPECT_FLOAT_EQ(W().ShowBigRewardEffect(true, l.multiple, 100), l.seconds) << l.multiple;
  W().ShowBigRewardEffect(false, 0, 0);

  // A display total of exactly 8000 shows none; 8001 the big level.
  Take();
  SpinAndSettle(Reply(1000, Spin(Exactly8000(), 8000), {100, 1000, 10000}));
  ASSERT_TRUE(StepUntil([] { return State() != W_::STATE_RUN; }));
  EXPECT_EQ(State(), W_::STATE_RESULT);
  EXPECT_FALSE(W().mBigRewardEffect->mIsShow);
  W().mRound_Total_Multiple = 8001;
  W().ShowRewardEffect(true);
  EXPECT_EQ(State(), W_::STATE_BIG_WIN);
  EXPECT_EQ(W().mBigRewardEffect->mLevel, 1);
  EXPECT_EQ(W().mBigRewardEffect->mTotalRewardNum, 8001 * 1000);
  StepFor(0.05);
  EXPECT_EQ(Text(W().mBigRewardEffect->mCount), "0");
  StepFor(0.1 + 1.5);
  EXPECT_EQ(W().mBigRewardEffect->mAniCon.Get()->GetCurrentStateName(), "BigWin");
  const std::int64_t half = W().mBigRewardEffect->mShownCount;
  EXPECT_NEAR(static_cast<double>(half), 8001 * 1000 / 2.0, 8001 * 1000 * 0.02);
  StepFor(1.6);
  EXPECT_EQ(W().mBigRewardEffect->mShownCount, 8001 * 1000);
  EXPECT_EQ(Text(W().mBigRewardEffect->mCount), GLOBAL::NumToShowString(8001));
  // The lines keep cycling under the overlay; its end hands back to state 3 and the end of spin.
  EXPECT_EQ(State(), W_::STATE_BIG_WIN);
  StepFor(1.4);
  EXPECT_EQ(State(), W_::STATE_IDLE);
  EXPECT_FALSE(W().mBigRewardEffect->mIsShow);
  EXPECT_EQ(Text(W().mWinLabel), "[b]" + GLOBAL::NumToShowString(8000) + "[/b]");  // server 8000 x 1000
  EXPECT_EQ(Only("Prize:"), Strings{"Prize:8000,8000,1"});

  // Mega: 0 to bet x 8000 over 3.4 s, then to the total over 7.4 s.
  W().ShowBigRewardEffect(true, 20000, 10);
  StepFor(0.1 + 3.4 + 0.02);
  EXPECT_NEAR(static_cast<double>(W().mBigRewardEffect->mShownCount), 80000, 1000);
  StepFor(7.4);
  EXPECT_EQ(W().mBigRewardEffect->mShownCount, 200000);
  EXPECT_EQ(W().mBigRewardEffect->mAniCon.Get()->GetCurrentStateName(), "MegaWin");

  // Ultra: to bet x 8000 over 3.4 s, to bet x 16000 over 8 s, to the total over 9.5 s.
  W().ShowBigRewardEffect(true, 40000, 10);
  StepFor(0.1 + 3.4 + 8.0 + 0.02);
  EXPECT_EQ(W().mBigRewardEffect->mAniCon.Get()->GetCurrentStateName(), "UltraWin");
  EXPECT_NEAR(static_cast<double>(W().mBigRewardEffect->mShownCount), 160000, 1000);
  StepFor(9.5);
  EXPECT_EQ(W().mBigRewardEffect->mShownCount, 400000);
  EXPECT_TRUE(W().mBigRewardEffect->mIsShow);
  StepFor(22.6 - 21.0);
  EXPECT_FALSE(W().mBigRewardEffect->mIsShow);
}

TEST_F(KingKongReelsTest, LinesShowOneByOneWithTheirTextsThenAllWithTheGamesPay) {
  ToResult(Spin(Exactly8000(), 0));
  std::vector<int> winning;
  for (int line = 0; line < 30; ++line)
    if (W().LinePay(line) > 0) winning.push_back(line);
  ASSERT_EQ(winning.size(), 7u);
  std::int64_t paid = 0;
  for (std::size_t i = 0; i < winning.size(); ++i) {
    SCOPED_TRACE(winning[i]);
    EXPECT_EQ(W().mShowingLineIndex, winning[i]);
    int icon = 0, sam = 0;
    const int pay = W().LinePay(winning[i], &icon, &sam);
    EXPECT_EQ(Text(W().mWordTips), "[b]" + std::to_string(sam) + "x " +
                                       W_::ICON_NAME_STR[static_cast<std::size_t>(icon)] + " pays " +
                                       GLOBAL::NumToShowString(pay) + "[/b]");  // bet 1000: pay x 1000 / 1000
    paid += pay;
    EXPECT_EQ(W().mCurBet_RoundGettedGoldNum, paid);
    EXPECT_TRUE(Active(W().mRewardLines[0]->mRootObj));
    EXPECT_EQ(W().mRewardLines[0]->mLine, winning[i]);
    StepFor(kLine);
  }
  // All seven lines at once, on seven reward-line objects.
  EXPECT_EQ(W().mShowingLineIndex, -1);
  ASSERT_GE(W().mRewardLines.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_TRUE(Active(W().mRewardLines[i]->mRootObj)) << i;
    EXPECT_EQ(W().mRewardLines[i]->mLine, winning[i]);
    EXPECT_EQ(W().mRewardLines[i]->mLines[3].Get()->GetDepth(), static_cast<int>(i));
  }
  EXPECT_EQ(Text(W().mWordTips), "[b]Game pays " + GLOBAL::NumToShowString(8000) + "[/b]");
  EXPECT_EQ(W().mRoundTotalWin, 8000 * 1000);
  for (const auto& l : W().mLightnings) EXPECT_FALSE(l->mIsShowing);
  StepFor(2.0 + kDt);
  EXPECT_EQ(State(), W_::STATE_IDLE);
}

TEST_F(KingKongReelsTest, ALineIsDrawnThroughTheCellCentresInItsColour) {
  ToResult(Spin(Losing(), 0));
  W_::RewardLine& line = *W().mRewardLines[0];
  const engine::Vector3 seg1 = line.mLayoutPos[0];
  line.Show(3, 4);  // rows 0 1 2 1 0 0
  EXPECT_TRUE(Active(line.mRootObj));
  const engine::Color colour(250 / 255.0f, 205 / 255.0f, 145 / 255.0f, 1);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(line.mLines[i].Get()->GetDepth(), 4);
    EXPECT_EQ(line.mLines[i].Get()->GetColor(), colour);
  }
  auto pos = [&](int i) { return line.mLines[i].Get()->GetGameObject().GetLocalPosition(); };
  EXPECT_EQ(pos(0).x, seg1.x);
  EXPECT_EQ(pos(0).y, 154);
  const int rows[] = {0, 1, 2, 1, 0, 0};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(pos(k + 1).x, 155.0f * k - 388) << k;
    EXPECT_EQ(pos(k + 1).y, 154.0f - 154.0f * rows[k]) << k;
  }
  // Segments 2 to 5 point at the next one and reach it; 1, 6 and 7 keep their layout.
  for (int i = 1; i <= 4; ++i) {
    const engine::Vector3 a = pos(i), b = pos(i + 1);
    EXPECT_EQ(
        line.mLines[i].Get()->GetWidth(),
        static_cast<int>(std::ceil(std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)))) + 1);
    const engine::Vector3 e = line.mLines[i].Get()->GetGameObject().GetLocalRotation().EulerAngles();
    EXPECT_NEAR(e.z, GLOBAL::PointToXYAngle(a, b), 0.01f) << i;
  }
  EXPECT_EQ(line.mLines[1].Get()->GetWidth(), 220);  // ceil(218.5) + 1
  EXPECT_EQ(line.mLines[5].Get()->GetWidth(), 100);
  EXPECT_EQ(line.mLines[6].Get()->GetWidth(), 100);
}

TEST_F(KingKongReelsTest, ALineAcrossTheGiantShowsItsAnimationOnceAndPlainCellsLightning) {
  ToResult(Spin(WildsUnderTheGiant(), 0, 0, 0));
  ASSERT_EQ(State(), W_::STATE_RESULT);  // 30 lines of 200: 6000, no overlay
  EXPECT_EQ(W().mRound_Total_Multiple, 6000);
  for (int step = 0; step < 3; ++step) {
    EXPECT_TRUE(W().mBigKingKongEffectIsShow);
    EXPECT_TRUE(W().mBigKingKongEffect->IsShowing());
    EXPECT_EQ(W().mBigKingKongEffect->mRootObj.Get()->GetLocalPosition(), engine::Vector3(-233, 0, 0));
    EXPECT_EQ(W().mBigKingKongEffect->mArmature.Get()->GetCurrentAnimation(), "loop_3_3");
    EXPECT_EQ(W().mCurShowingSmallKingKongCount, 0);
    // Reel 3's cell of the line has the one lightning effect; its own sprite hides.
    int showing = 0;
    for (const auto& l : W().mLightnings) showing += l->mIsShowing ? 1 : 0;
    EXPECT_EQ(showing, 1);
    const int y = KingKongMainWndController::AWARD_LINE[static_cast<std::size_t>(W().mShowingLineIndex)][3];
    EXPECT_FALSE(W().CellSprite(3, y)->GetGameObject().GetActiveSelf());
    if (step == 0)
      EXPECT_FALSE(W().CellSprite(0, 0)->GetGameObject().GetActiveSelf());  // the giant's picture
    for (int y2 = 0; y2 < 3; ++y2)
      for (int x2 = 0; x2 < 3; ++x2)
        if (x2 || y2) EXPECT_FALSE(W().CellSprite(x2, y2)->GetGameObject().GetActiveSelf());
    StepFor(kLine);
  }
  // A line of six plain Tens: six lightning effects, cloned as needed, and the six banner.
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_IDLE; }));
  SpinAndSettle(Reply(1000, Spin(OneLineOfSix(), 1000), {100, 1000, 10000}));
  ASSERT_TRUE(StepUntil([] { return State() != W_::STATE_RUN; }));
  EXPECT_FALSE(W().mBigKingKongEffect->IsShowing());
  int showing = 0;
  for (const auto& l : W().mLightnings) showing += l->mIsShowing ? 1 : 0;
  EXPECT_EQ(showing, 6);
  EXPECT_GE(W().mLightnings.size(), 6u);
  EXPECT_EQ(W().mLightnings[5]->mIcon.Get()->GetSpriteName(), "kingkong_icon_1");
  EXPECT_EQ(W().mLightnings[5]->mRootObj.Get()->GetLocalPosition(), W_::CellPos(5, 0));
  EXPECT_TRUE(W().mSixKingKongEffect->mIsShow);
  EXPECT_EQ(W().mSixKingKongEffect->mPanel.Get()->GetSortingOrder(), W().depth() * 100 + 30);
  StepFor(2.45);
  EXPECT_TRUE(W().mSixKingKongEffect->mIsShow);
  StepFor(0.1);
  EXPECT_FALSE(W().mSixKingKongEffect->mIsShow);
}

TEST_F(KingKongReelsTest, WildsAndAdventurersAnimateOncePerCellAndDisplay) {
  // Row 1 runs wild, Adventurer, wild across reels 0..2 of every line that starts on it.
  const Area area{{{1, 10, 2}, {3, 9, 4}, {5, 10, 6}, {7, 9, 8}, {1, 2, 3}, {4, 5, 6}}};
  ToResult(Spin(area, 0));
  ASSERT_GT(W().mRound_Reward_Line_Num, 1);
  std::set<std::pair<int, int>> wilds, men;
  for (int guard = 0; guard < 40 && W().mShowingLineIndex >= 0; ++guard) {
    int icon = 0, sam = 0;
    W().LinePay(W().mShowingLineIndex, &icon, &sam);
    for (int x = 0; x < sam; ++x) {
      const int y = KingKongMainWndController::AWARD_LINE[static_cast<std::size_t>(W().mShowingLineIndex)][x];
      if (area[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == 10) wilds.insert({x, y});
      if (area[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == 9) men.insert({x, y});
    }
    EXPECT_EQ(W().mCurShowingSmallKingKongCount, static_cast<int>(wilds.size()));
    EXPECT_EQ(W().mCurShowingSmallManCount, static_cast<int>(men.size()));
    StepFor(kLine);
  }
  EXPECT_FALSE(wilds.empty());
  EXPECT_FALSE(men.empty());
}

}  // namespace
