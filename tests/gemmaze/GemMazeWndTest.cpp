// The gem maze window with the real controller against the scripted web server: whole rounds
// paced by the window's own finish commands on the manual clock, and the window's edge cases.

#include <gtest/gtest.h>

#include "GemMazeKit.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "minigames/gemmaze/Game.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/UIEventListener.h"

namespace gemmazetest {
namespace {

using K = GemMazeBase::Logic::EnGridObject;
using W = GemMazeWnd;

class GemMazeWndTest : public GemMazeKit {
 protected:
  bool RealWindow() const override { return true; }
  static W& Wnd() { return W::Instance(); }
  static bool On(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->GetActiveSelf(); }
  // Waits (in real time) for the bet's answer, then runs frames until the round has concluded
  // (start button back) or the bound. Without the wait a slow answer lets the bound pass first.
  bool PlayOut(double bound = 120) {
    if (!RunUntil([&] { return mCtrl->mRoundGemMazeBet.has_value() || !mCtrl->mStartFlag; })) return false;
    const double end = engine::Time::time() + bound;
    while (engine::Time::time() < end) {
      Step(0.05);
      if (!mCtrl->mStartFlag && !mCtrl->mRoundGemMazeBet) return true;
    }
    return false;
  }
  void Deliver(const GemMazeWndUpdateMsg& m) {
    GemMazeWndUpdateMsg copy = m;
    Wnd().SetUpdateMsg(&copy);
  }
  // The time of the first entry with that code at or after index from.
  static std::size_t Next(const std::vector<std::pair<int, double>>& log, std::size_t from, int code) {
    for (std::size_t i = from; i < log.size(); ++i)
      if (log[i].first == code) return i;
    return log.size();
  }
};

TEST_F(GemMazeWndTest, AWholeRoundWithBombsAndLinksRunsOnTheWindowsTiming) {
  engine::Random::InitState(1234);
  const RoundCase c = Case("seed_minus_7_ground_5x5");
  Open(1, DataReply(c, {100, 2500}, 2500));
  ASSERT_TRUE(On(Wnd().mStartBtn));
  EXPECT_EQ(Wnd().mLevel->GetText(), "2");
  EXPECT_EQ(Wnd().mBetNumLabel->GetText(), "[b]X2500[/b]");
  Script(49, {0, BetReply(c)});
  Command(W::BUTTON_START);
  ASSERT_TRUE(PlayOut());
  const auto& log = mTimed->mCommands;
  // Each update is answered by its command at the window's timing.
  int checked = 0;
  for (std::size_t i = 0; i < log.size(); ++i) {
    const auto [code, t] = log[i];
    auto answer = [&](int cmd) {
      const std::size_t j = Next(log, i + 1, cmd);
      EXPECT_LT(j, log.size()) << "no answer to " << code;
      return j < log.size() ? log[j].second - t : -1.0;
    };
    switch (code) {
      case -1:
        EXPECT_EQ(answer(W::BUTTON_GAMESTART_FINISH), 0.0);
        ++checked;
        break;
      case -3:
        EXPECT_NEAR(answer(W::BUTTON_GAMEDEMOLISH_FINISH), 1.0, 0.051);
        ++checked;
        break;
      case -5:
        EXPECT_NEAR(answer(W::BUTTON_GAMELINK_FINISH), 0.6, 0.051);
        ++checked;
        break;
      case -2:
        EXPECT_GE(answer(W::BUTTON_GAMERANDDROP_FINISH), 0.2);
        ++checked;
        break;
      case -4:
        EXPECT_GT(answer(W::BUTTON_GAMEPRESSDROP_FINISH), 0.0);
        ++checked;
        break;
      default:
        break;
    }
  }
  EXPECT_GT(checked, 15);
  EXPECT_EQ(Next(log, 0, W::BUTTON_SHOWWINEFFECT_FINISH2) < log.size(), true);
  EXPECT_EQ(Wnd().mGoldValue->GetText(), GLOBAL::NumToShowString(Owned(1)));
  EXPECT_TRUE(On(Wnd().mStartBtn));
  EXPECT_TRUE(On(Wnd().mAutoStartBtn));
  // Bombs 16 to 19: the left wall's first four stones are off.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(On(Wnd().mLeftStones[static_cast<std::size_t>(i)]), i >= 4) << i;
  // Four links went through the combo column.
  EXPECT_EQ(Wnd().mComboRecord->mShowCount, 4);
  // The landing sound once per drop, the link sound per link.
  const auto calls = Take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ui gemdlink"), 4);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ui bombfly"), 3);
}

TEST_F(GemMazeWndTest, ALevelChangeClearsTheBoardAndUnlocksItAtTheWindowsTiming) {
  RoundCase c = Case("seed_int32_min_ground_6x6");
  c.cumulateBoom = 44;
  for (std::int32_t seed = 0; seed < 3000; ++seed) {
    c.seed = seed;
    GemMazeBase::Logic::CtrlConfig ctrl;
    ASSERT_TRUE(ctrl.FromJson(c.ctrl));
    GemMazeBase::Logic::Game g;
    ASSERT_TRUE(g.Star(ctrl, *GemMazeBase::Logic::GameConfig::FromJson(c.config), 44, c.bet, 0, seed));
    while (g.Playing()) {
    }
    if (g.CreateBoom() >= 1) break;
  }
  Open(1, DataReply(c, {c.bet}));
  Script(49, {0, BetReply(c)});
  Command(W::BUTTON_START);
  ASSERT_TRUE(PlayOut());
  const auto& log = mTimed->mCommands;
  const std::size_t clear = Next(log, 0, -7);
  ASSERT_LT(clear, log.size());
  const std::size_t cleared = Next(log, clear, W::BUTTON_CLEARGEMS_FINISH);
  ASSERT_LT(cleared, log.size());
  EXPECT_NEAR(log[cleared].second - log[clear].second, 1.0, 0.051);
  const std::size_t unlock = Next(log, cleared, -8);
  const std::size_t unlocked = Next(log, unlock, W::BUTTON_UNLOCK_FINISH);
  ASSERT_LT(unlocked, log.size());
  EXPECT_NEAR(log[unlocked].second - log[unlock].second, 1.5, 0.051);
  // Back to the first level: the 4x4 board and all the stones.
  EXPECT_EQ(Wnd().mLevel->GetText(), "1");
  for (int l = 0; l < 6; ++l)
    for (int r = 0; r < 6; ++r)
      EXPECT_EQ(On(Wnd().mActiveStones[static_cast<std::size_t>(l)][static_cast<std::size_t>(r)]),
                l <= 3 && r >= 1 && r <= 4)
          << l << "," << r;
  for (std::size_t i = 0; i < 15; ++i) EXPECT_TRUE(On(Wnd().mRightStones[i]) && On(Wnd().mLeftStones[i]));
}

TEST_F(GemMazeWndTest, EdgeCasesOfTheRefresh) {
  const RoundCase c = Case("seed_0_ground_4x4");
  Open(1, DataReply(c, {c.bet}));
  // A random drop while the last one still falls is ignored.
  Wnd().mGameRandDropFlag = 1;
  mCtrl->mGameRandDrop_Action = std::make_shared<GemMazeBase::Logic::Action::AcRandDrop>();
  mCtrl->mGameRandDrop_Action->RD.push_back({K::Green, {2, 3}});
  GemMazeWndUpdateMsg m;
  m.updateForGameRandDrop = true;
  Deliver(m);
  EXPECT_EQ(mCtrl->mGameRandDrop_Action->RD.size(), 1u);
  Wnd().mGameRandDropFlag = 0;

  // A 3-cell link (or none) is answered at once; a 4-cell one is shown for 0.6 s.
  mTimed->mCommands.clear();
  mCtrl->mGameLink_Action = std::make_shared<GemMazeBase::Logic::Action::AcLink>();
  mCtrl->mGameLink_Action->Ls.push_back({K::Red, {{2, 3}, {2, 4}, {2, 5}}});
  m = GemMazeWndUpdateMsg();
  m.updateForGameLink = true;
  Deliver(m);
  EXPECT_FALSE(Wnd().mGameLinkFlag);
  Deliver(m);  // nothing left
  EXPECT_EQ(std::count_if(mTimed->mCommands.begin(), mTimed->mCommands.end(),
                          [](const auto& e) { return e.first == W::BUTTON_GAMELINK_FINISH; }),
            2);
  mCtrl->mGameLink_Action->Ls.push_back({K::Red, {{2, 3}, {2, 4}, {2, 5}, {3, 5}}});
  Take();
  Deliver(m);
  EXPECT_TRUE(Wnd().mGameLinkFlag);
  EXPECT_EQ(Wnd().mComboRecord->mShowCount, 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"ui gemdlink"}));

  // A bomb count of 45 turns every stone off and leaves the level label.
  const std::string level = Wnd().mLevel->GetText();
  m = GemMazeWndUpdateMsg();
  m.updateForGameDemolish = true;
  m.mLine = 1;
  m.mRow = 2;
  m.mBombCount = 45;
  Deliver(m);
  for (std::size_t i = 0; i < 15; ++i)
    EXPECT_FALSE(On(Wnd().mLeftStones[i]) || On(Wnd().mRightStones[i]) || On(Wnd().mDownStones[i])) << i;
  EXPECT_EQ(Wnd().mLevel->GetText(), level);

  // More than five links: the round-end fall shows the last five icons.
  Wnd().ClearEffects();
  const K kinds[7] = {K::Green, K::Blue, K::Yellow, K::Red, K::Purple, K::Green, K::Blue};
  for (K k : kinds) Wnd().mComboRecord->Add(k, 5);
  W::GemDropEffect* drop = Wnd().Take(Wnd().mGemDrops);
  drop->Show(0, 1, 0, 1, K::Yellow, 0);
  Step(0.05);
  Step(0.05);
  ASSERT_EQ(drop->mStatu, W::GemDropEffect::STATU_LANDED);
  m = GemMazeWndUpdateMsg();
  m.updateForClearGems = true;
  Deliver(m);
  const auto& icons = Wnd().mRoundFinishGemDown->mRecordIcons;
  const char* want[5] = {"gem_roes", "gem_red", "gem_purple", "gem_green", "gem_blue"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(icons[i]->GetSpriteName(), want[i]) << i;
    EXPECT_TRUE(icons[i]->GetGameObject().GetActiveSelf()) << i;
  }
  EXPECT_TRUE(Wnd().mRoundFinishGemDown->mGemIcons[0][1]->GetGameObject().GetActiveSelf());
  EXPECT_EQ(Wnd().mComboRecord->mShowCount, 0);
  EXPECT_FALSE(drop->mGo->GetActiveSelf());
}

TEST_F(GemMazeWndTest, TheBetPanelListsSixAmountsSendsAChoiceAndClosesAfter20Seconds) {
  const RoundCase c = Case("seed_0_ground_4x4");
  Open(1, DataReply(c, {10, 20, 30, 40, 50, 60, 70}));
  ASSERT_TRUE(On(Wnd().mBetNumChooseBtn));
  auto press = [] {
    engine::GameObject* btn = Wnd().mBetNumChooseBtn.Get();
    widgets::UIEventListener::Get(*btn).mOnPress(*btn, true);
  };
  press();
  W::BetNumChoosePanel& panel = Wnd().mBetPanel;
  ASSERT_TRUE(panel.mShowState);
  int shown = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    shown += On(panel.mItems[i]) ? 1 : 0;
    EXPECT_EQ(panel.mLabels[i]->GetText(), "[b]X" + std::to_string(10 * (i + 1)) + "[/b]");
  }
  EXPECT_EQ(shown, 6);
  panel.mButtons[4]->OnPress(*panel.mItems[4].Get(), true);
  panel.mButtons[4]->OnPress(*panel.mItems[4].Get(), false);
  EXPECT_FALSE(panel.mShowState);
  EXPECT_EQ(mCtrl->mCurBetNum, 50);
  EXPECT_EQ(Wnd().mBetNumLabel->GetText(), "[b]X50[/b]");

  press();
  ASSERT_TRUE(panel.mShowState);
  for (int i = 0; i < 399; ++i) Step(0.05);
  EXPECT_TRUE(panel.mShowState);
  Step(0.05);
  Step(0.05);
  EXPECT_FALSE(panel.mShowState);

  // Not while a round may run.
  mCtrl->mAutoStartFlag = true;
  press();
  EXPECT_FALSE(panel.mShowState);
}

}  // namespace
}  // namespace gemmazetest
