// The slot machine window by clicks on the manual clock, with a controller that records the
// spin commands: the opening's resets, the bet controls by state, SPIN by state, a bet reply
// played out (balance, labels, states), free spins, auto play by a held press, and a close
// during a spin.

#include "minigames/KingKongWndKit.h"

namespace {

using namespace kingkongkit;
using W_ = KingKongMainWnd;

class KingKongMainWndTest : public KingKongWndTest {};

TEST_F(KingKongMainWndTest, OpeningResetsTheWindowAndWaitsForTheBetList) {
  Ctl().ShowWnd(1, nullptr);
  EXPECT_EQ(State(), W_::STATE_WAIT);
  EXPECT_EQ(Text(W().mWordTips), "[b]Hold the \xE2\x80\x98SPIN\xE2\x80\x99 button for auto play![/b]");
  EXPECT_TRUE(Active(W().mSpinBtn));
  EXPECT_FALSE(Active(W().mStopBtn));
  EXPECT_FALSE(Active(W().mAutoBtn));
  EXPECT_FALSE(Active(W().mNormalBg));
  EXPECT_FALSE(Active(W().mFreeBg));
  EXPECT_EQ(Text(W().mBalance), GLOBAL::NumToShowString(1000000));
  EXPECT_EQ(Text(W().mLevel), "[b]LV0[/b]");
  // Every reel has 28 + 4x sprites, filled with random symbols 1..11.
  for (int x = 0; x < 6; ++x) {
    ASSERT_EQ(W().mIcons[static_cast<std::size_t>(x)].size(), static_cast<std::size_t>(28 + 4 * x));
    for (auto& s : W().mIcons[static_cast<std::size_t>(x)]) {
      const std::string name = s.Get()->GetSpriteName();
      const int n = std::stoi(name.substr(std::string("kingkong_icon_").size()));
      EXPECT_TRUE(n >= 1 && n <= 11) << name;
    }
  }
  // Drawing orders from the window's depth.
  const int d = W().depth() * 100;
  EXPECT_EQ(W().mPanels[0].Get()->GetSortingOrder(), d + 10);
  EXPECT_EQ(W().mPanels[1].Get()->GetSortingOrder(), d + 1);
  EXPECT_EQ(W().mPanels[2].Get()->GetSortingOrder(), d + 2);
  EXPECT_EQ(W().mPanels[3].Get()->GetSortingOrder(), d + 8);
  EXPECT_EQ(W().mPanels[4].Get()->GetSortingOrder(), d + 9);
  EXPECT_EQ(W().mIconClipPanel.Get()->GetSortingOrder(), d + 11);
  EXPECT_EQ(W().mMaxEffectRenderer.Get()->GetSortingOrder(), d + 12);
  // SPIN while the list loads: the normal sound only.
  Take();
  ASSERT_TRUE(widgets::Click(kSpin));
  EXPECT_EQ(Only("Bet:"), Strings{});
  EXPECT_EQ(Only("UI:kingkong_normal_btn").size(), 1u);
}

TEST_F(KingKongMainWndTest, TheBetListSelectsTheLastBetAndTheBetButtonsWrapOnlyWhenIdle) {
  Open({100, 1000, 10000}, 1000);
  EXPECT_EQ(State(), W_::STATE_IDLE);
  EXPECT_EQ(W().mBetIndex, 1);
  EXPECT_EQ(Text(W().mBetLabel), "[b]1000[/b]");
  const std::string left = std::string(kDown) + "Left/bg3/type1/";
  const std::string right = std::string(kDown) + "Right/bg4/type1/";
  const struct {
    std::string button;
    int index;
    const char* sound;
    bool maxEffect;
  } steps[] = {
      {left + "BetAddBtn", 2, "UI:kingkong_add_btn", true},
      {left + "BetAddBtn", 0, "UI:kingkong_add_btn", false},
      {left + "BetSubBtn", 2, "UI:kingkong_sub_btn", true},
      {left + "BetSubBtn", 1, "UI:kingkong_sub_btn", false},
      {right + "MaxBetBtn", 2, "UI:kingkong_add_btn", true},
      {right + "MaxBetBtn", 0, "UI:kingkong_sub_btn", false},
  };
  for (const auto& s : steps) {
    Take();
    ASSERT_TRUE(widgets::Click(s.button)) << s.button;
    EXPECT_EQ(W().mBetIndex, s.index) << s.button;
    EXPECT_EQ(W().mBetValue, W().mBetConfigs[static_cast<std::size_t>(s.index)]);
    EXPECT_EQ(Text(W().mBetLabel), "[b]" + std::to_string(W().mBetValue) + "[/b]");
    const Strings calls = Take();
    EXPECT_EQ(calls.front(), s.sound) << s.button;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "UI:kingkong_max_btn"), s.maxEffect ? 1 : 0) << s.button;
    EXPECT_EQ(Active(W().mMaxBgActive), s.index == 2);
    EXPECT_EQ(Active(W().mMaxBgUnActive), s.index != 2);
  }
  // The pay table for the chosen bet, in any state; the head icon through the lobby.
  ASSERT_TRUE(widgets::Click(left + "TipsBtn"));
  ASSERT_TRUE(widgets::Click("KingKongMainWnd/TopLeft/MoveObj/HeadIcon"));
  EXPECT_EQ(Take(), (Strings{"Tips:100", "HeadIcon"}));
  // Fast reels toggle in state 1.
  ASSERT_TRUE(widgets::Click(right + "FastBtn"));
  EXPECT_TRUE(W().mFastFlag);
  EXPECT_TRUE(Active(W().mFastBgActive));
  ASSERT_TRUE(widgets::Click(right + "FastBtn"));
  EXPECT_FALSE(W().mFastFlag);
  EXPECT_EQ(Take(), (Strings{"UI:kingkong_fast_btn", "UI:kingkong_normal_btn"}));

  // Outside state 1 the buttons only sound.
  ASSERT_TRUE(widgets::Click(kSpin));
  EXPECT_EQ(Only("Bet:"), Strings{"Bet:0,100"});
  Take();
  for (const std::string& b :
       {left + "BetAddBtn", left + "BetSubBtn", right + "MaxBetBtn", right + "FastBtn"})
    ASSERT_TRUE(widgets::Click(b)) << b;
  ASSERT_TRUE(widgets::Click(left + "TipsBtn"));
  EXPECT_EQ(Take(), (Strings{"UI:kingkong_add_btn", "UI:kingkong_sub_btn", "UI:kingkong_normal_btn",
                             "UI:kingkong_normal_btn", "Tips:100"}));
  EXPECT_EQ(W().mBetIndex, 0);
  EXPECT_FALSE(W().mFastFlag);
}

TEST_F(KingKongMainWndTest, APaidSpinPlaysOutAndTheBalanceGrowsToTheTruthAtItsEnd) {
  Open({100, 1000, 10000}, 1000);
  const std::int64_t start = PlayerDataGLOBAL::ItemNum(1);
  ASSERT_TRUE(widgets::Click(kSpin));
  EXPECT_EQ(Only("Bet:"), Strings{"Bet:1,1000"});
  EXPECT_EQ(State(), W_::STATE_WAIT);
  // The reply's list has a new order: the selection follows the staked amount.
  const WebResponse_KingKongBetData reply = Reply(1000, Spin(Exactly8000(), 5000), {10000, 100, 1000, 500});
  Settle(reply);
  EXPECT_EQ(State(), W_::STATE_RUN);
  EXPECT_EQ(W().mBetIndex, 2);
  EXPECT_EQ(Text(W().mBetLabel), "[b]1000[/b]");
  EXPECT_EQ(W().mBetConfigs, (std::vector<std::int64_t>{10000, 100, 1000, 500}));
  // The whole net is booked; the label shows the balance after the stake only.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), start + 4000);
  EXPECT_EQ(Text(W().mBalance), GLOBAL::NumToShowString(start - 1000));
  EXPECT_TRUE(Active(W().mNormalBg));
  EXPECT_TRUE(Active(W().mStopBtn));
  EXPECT_FALSE(Active(W().mSpinBtn));
  // SPIN while the reels run (its button hidden behind STOP): the normal sound only.
  Take();
  W().OnClickSpinBtn();
  EXPECT_EQ(Take(), Strings{"UI:kingkong_normal_btn"});
  EXPECT_EQ(State(), W_::STATE_RUN);
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_RESULT; }));
  EXPECT_EQ(W().mRound_Total_Multiple, 8000);
  EXPECT_EQ(W().mRound_Reward_Line_Num, 7);
  EXPECT_TRUE(Active(W().mSpinBtn));
  // Lines show one by one and pay into the label; then all; then the end of the spin.
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_IDLE; }));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), start + 4000);
  EXPECT_EQ(Text(W().mBalance), GLOBAL::NumToShowString(start + 4000));
  EXPECT_EQ(Text(W().mWinLabel), "[b]" + GLOBAL::NumToShowString(8000) + "[/b]");  // 1000 x 8000 / 1000
  EXPECT_EQ(Text(W().mWordTips), "[b]Hold the \xE2\x80\x98SPIN\xE2\x80\x99 button for auto play![/b]");
  EXPECT_EQ(Only("Prize:"), Strings{});  // a server multiple below 8000
  // The lines keep cycling at idle.
  EXPECT_TRUE(W().mShowRewardState);
}

TEST_F(KingKongMainWndTest, FreeSpinsPlayAtTheirBetAndEndOnTheTotalBanner) {
  Open({100, 1000, 10000}, 100);
  const std::int64_t start = PlayerDataGLOBAL::ItemNum(1);
  SpinAndSettle(
      Reply(100, Spin(Losing(), 0), {100, 1000, 10000}, {Spin(Losing(), 2000), Spin(Losing(), 8000)}, 2));
  EXPECT_EQ(W().mCurBet_FreeCount, 2);
  EXPECT_EQ(W().mCurBet_FreeBetGoldNum, 10000);
  EXPECT_EQ(W().mCurBet_TotalRewardGoldNum, 20000 + 80000);
  EXPECT_EQ(Text(W().mBalance), GLOBAL::NumToShowString(start - 100));
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_FREE_START; }));
  EXPECT_TRUE(W().mFreeCountGettedEffect->mIsShow);
  EXPECT_EQ(Text(W().mFreeCountGettedEffect->mCount), "2");
  EXPECT_EQ(Text(W().mLessCountLabel), "[b]2[/b]");
  EXPECT_EQ(Text(W().mFreeBetLabel), "[b]" + GLOBAL::NumToShowString(10000) + "[/b]");
  EXPECT_EQ(W().mDownInfoAnimator.Get()->GetCurrentStateName(), "kingkongmainwnd_down_info_ani2");
  StepFor(2.4);
  EXPECT_EQ(State(), W_::STATE_FREE_START);
  StepFor(0.2);
  EXPECT_EQ(State(), W_::STATE_FREE_RUN);
  EXPECT_TRUE(Active(W().mFreeBg));
  EXPECT_FALSE(Active(W().mNormalBg));
  // The sixth reel of the first free spin: the three free labels.
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_FREE_RESULT; }));
  EXPECT_EQ(Text(W().mLessCountLabel), "[b]1[/b]");
  EXPECT_EQ(Text(W().mLastFreeWinLabel), "[b]" + GLOBAL::NumToShowString(20000) + "[/b]");
  EXPECT_EQ(Text(W().mTotalFreeWinLabel), "[b]" + GLOBAL::NumToShowString(20000) + "[/b]");
  EXPECT_EQ(Text(W().mBalance), GLOBAL::NumToShowString(start - 100));
  // SPIN in state 11 ends the spin at once: the next free spin starts.
  Take();
  ASSERT_TRUE(widgets::Click(kSpin));
  EXPECT_EQ(State(), W_::STATE_FREE_RUN);
  EXPECT_EQ(Only("UI:kingkong_spin_btn").size(), 3u);  // press, release and the spin itself
  EXPECT_EQ(Text(W().mBalance), GLOBAL::NumToShowString(start - 100 + 20000));
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_FREE_OVER; }));
  // A server multiple of 8000 is broadcast with the free spins' bet.
  EXPECT_EQ(Only("Prize:"), Strings{"Prize:8000,80000,1"});
  EXPECT_TRUE(W().mTotalFreeRewardEffect->mIsShow);
  EXPECT_EQ(Text(W().mTotalFreeRewardEffect->mCount), GLOBAL::NumToShowString(100000));
  // The coin sits left of the number, centred with it.
  const int coinX = (-W().mTotalFreeRewardEffect->mCount.Get()->GetWidth() - 92) / 2;
  EXPECT_EQ(W().mTotalFreeRewardEffect->mditu_jingbi.Get()->GetLocalPosition().x, static_cast<float>(coinX));
  EXPECT_EQ(W().mTotalFreeRewardEffect->mjiangli_shuzi.Get()->GetLocalPosition().x,
            static_cast<float>(coinX + 92));
  EXPECT_EQ(Text(W().mWinLabel), "[b]" + GLOBAL::NumToShowString(100000) + "[/b]");
  StepFor(2.4);
  EXPECT_EQ(State(), W_::STATE_FREE_OVER);
  StepFor(0.2);
  EXPECT_EQ(State(), W_::STATE_IDLE);
  EXPECT_FALSE(Active(W().mFreeBg));
  EXPECT_EQ(Text(W().mBalance), GLOBAL::NumToShowString(start - 100 + 100000));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), start - 100 + 100000);
}

TEST_F(KingKongMainWndTest, FreeSpinsThatWinNothingReturnToIdleOneSecondAfterTheLastResult) {
  Open();
  SpinAndSettle(
      Reply(1000, Spin(Losing(), 0), {100, 1000, 10000}, {Spin(Losing(), 0), Spin(Losing(), -50)}, 0));
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_FREE_OVER; }));
  EXPECT_FALSE(W().mTotalFreeRewardEffect->mIsShow);
  EXPECT_EQ(Text(W().mWinLabel), "");
  StepFor(0.95);
  EXPECT_EQ(State(), W_::STATE_FREE_OVER);
  StepFor(0.1);
  EXPECT_EQ(State(), W_::STATE_IDLE);
}

TEST_F(KingKongMainWndTest, HoldingSpinForMoreThanASecondStartsAutoPlayAndASpinInTheSameFrame) {
  Open();
  ASSERT_TRUE(widgets::PressAt(kSpin));
  StepFor(1.0);
  EXPECT_FALSE(W().mAutoFlag);
  EXPECT_EQ(Only("Bet:"), Strings{});
  Step();
  Step();
  EXPECT_TRUE(W().mAutoFlag);
  EXPECT_EQ(Only("Bet:"), Strings{"Bet:1,1000"});
  EXPECT_EQ(Only("UI:kingkong_auto_btn").size(), 1u);
  EXPECT_EQ(State(), W_::STATE_WAIT);
  EXPECT_TRUE(Active(W().mAutoBtn));
  EXPECT_FALSE(Active(W().mSpinBtn));
  EXPECT_EQ(Text(W().mWordTips), "");
  widgets::ReleasePointer();
  // A losing spin with auto play ends half a second after its last reel.
  Settle(Reply(1000, Spin(Losing(), 0), {100, 1000, 10000}));
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_RESULT; }));
  StepFor(0.45);
  EXPECT_EQ(State(), W_::STATE_RESULT);
  StepFor(0.1);
  // Idle, and auto play pressed SPIN again at once.
  EXPECT_EQ(State(), W_::STATE_WAIT);
  EXPECT_EQ(Only("Bet:").size(), 2u);
  // A bet error stops auto play and returns to idle.
  Deliver([](KingKongMainWndUpdateMsg& m) { m.updateBetError = true; });
  EXPECT_EQ(State(), W_::STATE_IDLE);
  EXPECT_FALSE(W().mAutoFlag);
  EXPECT_TRUE(Active(W().mSpinBtn));
  StepFor(0.5);
  EXPECT_EQ(Only("Bet:").size(), 2u);
  // The auto button toggles outside state 0 only; "AddBtn" turns auto play off.
  W().SetAutoFlag(true);
  ASSERT_TRUE(widgets::Click("KingKongMainWnd/TopLeft/MoveObj/Gold/AddBtn"));
  EXPECT_FALSE(W().mAutoFlag);
}

TEST_F(KingKongMainWndTest, ALosingSpinWithoutAutoPlayEndsOnePointOneSecondsAfterItsLastReel) {
  Open();
  SpinAndSettle(Reply(1000, Spin(Losing(), 0), {100, 1000, 10000}));
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_RESULT; }));
  StepFor(1.05);
  EXPECT_EQ(State(), W_::STATE_RESULT);
  StepFor(0.1);
  EXPECT_EQ(State(), W_::STATE_IDLE);
}

TEST_F(KingKongMainWndTest, AReplyWithoutABetListKeepsTheListAndOneWithoutTheStakeKeepsTheSelectionInside) {
  Open({100, 1000, 10000}, 10000);
  ASSERT_EQ(W().mBetIndex, 2);
  SpinAndSettle(Reply(10000, Spin(Losing(), 0), {}));
  EXPECT_EQ(W().mBetConfigs, (std::vector<std::int64_t>{100, 1000, 10000}));
  EXPECT_EQ(W().mBetIndex, 2);
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_IDLE; }));
  // The stake is not in the new, shorter list: the selection moves to its last entry.
  SpinAndSettle(Reply(10000, Spin(Losing(), 0), {50, 500}));
  EXPECT_EQ(W().mBetIndex, 1);
  EXPECT_EQ(Text(W().mBetLabel), "[b]10000[/b]");
  ASSERT_TRUE(StepUntil([] { return State() == W_::STATE_IDLE; }));
  Take();
  ASSERT_TRUE(widgets::Click(std::string(kDown) + "Left/bg3/type1/BetAddBtn"));
  EXPECT_EQ(W().mBetIndex, 0);
  EXPECT_EQ(W().mBetValue, 50);
}

TEST_F(KingKongMainWndTest, TheAddButtonOpensThePearlExchangeOrTheGoldSheetByTheBetItem) {
  const struct {
    int itemType;
    const char* opens;  // what the button opens, without a callback
  } cases[] = {{1, "Shop:2"}, {6, "PearlExchange"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.itemType);
    PlayerDataGLOBAL::SetItemNum(c.itemType, 4321);
    Open({10, 50}, 10, c.itemType);
    EXPECT_EQ(Text(W().mBalance), GLOBAL::NumToShowString(4321));
    EXPECT_EQ(W().mItemIcon.Get()->GetSpriteName(), ZR_ItemTypeConfigManager::GetNormalIcon(c.itemType));
    Take();
    ASSERT_TRUE(widgets::Click("KingKongMainWnd/TopLeft/MoveObj/Gold/AddBtn"));
    const Strings calls = Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.opens), calls.end());
    EXPECT_EQ(std::count_if(
                  calls.begin(), calls.end(),
                  [](const std::string& s) { return s.rfind("Shop", 0) == 0 || s.rfind("Pearl", 0) == 0; }),
              1);
  }
}

TEST_F(KingKongMainWndTest, ClosingDuringASpinHidesAtOnceAndTheNextOpeningStartsInStateZero) {
  Open();
  const std::int64_t start = PlayerDataGLOBAL::ItemNum(1);
  SpinAndSettle(Reply(1000, Spin(Losing(), 3000), {100, 1000, 10000}));
  StepFor(0.3);
  Take();
  ASSERT_TRUE(widgets::Click("KingKongMainWnd/TopRight/MoveObj/BackBtn"));
  EXPECT_FALSE(W().isShow());
  EXPECT_EQ(Take(), (Strings{"UnPauseBGM", "Wnd:close1"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), start + 2000);
  Ctl().ShowWnd(1, nullptr);
  EXPECT_EQ(State(), W_::STATE_WAIT);
  EXPECT_EQ(Text(W().mBalance), GLOBAL::NumToShowString(start + 2000));
  EXPECT_FALSE(Active(W().mNormalBg));
  EXPECT_TRUE(Active(W().mSpinBtn));
  StepFor(10);
  EXPECT_EQ(State(), W_::STATE_WAIT);  // the old spin's reels do not come back
}

}  // namespace
