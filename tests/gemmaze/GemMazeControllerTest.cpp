// The gem maze controller against a loopback web server whose bet replies come from the
// golden rounds, with a stand-in window that answers every update with its finish command.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "GemMazeKit.h"
#include "foundation/SaturatingMath.h"
#include "minigames/GemMazeRecordWndController.h"
#include "minigames/gemmaze/Game.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SysMessageWnd.h"

namespace gemmazetest {
namespace {

using Sent = std::vector<std::pair<int, std::int64_t>>;

// The first element of each pair is a command number; the second is the balance the window showed
// when that command was sent, which this count ignores.
int CountOf(const Sent& sent, int cmd) {
  return static_cast<int>(std::count_if(sent.begin(), sent.end(), [cmd](const auto& s) { return s.first == cmd; }));
}

// Compares whole strings, so a call that carries arguments, such as "turn card 5 3", matches only
// with the same arguments in the same order.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Message 48 carries the data reply and message 49 the bet reply. A test scripts the reply, sends
// the command, waits for the bet to be booked and then pumps the window's finish commands until
// the replay has run.
class GemMazeControllerTest : public GemMazeKit {
 protected:
  // Opens the gold game on the case, bets and replays the whole round.
  Sent PlayRound(const RoundCase& c, const std::string& betReply) {
    // The game must already be open. The reply is queued before the start command, so that the bet
    // request finds it waiting.
    Script(49, {0, betReply});
    Command(GemMazeWnd::BUTTON_START);
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this method
    // has to return the sent commands.
    EXPECT_TRUE(WaitBet());
    return Pump();
  }
  // Gives an empty text while the box is hidden, so a message left over from an earlier box is not
  // taken for a shown one.
  std::string BoxText() {
    if (!SysMessageWnd::Instance().isShow()) return "";
    return SysMessageWndController::Instance().mMsg.content;
  }
  // Searches from the newest update back to the oldest for one whose given flag is set, and
  // returns null if none has it. The result points into mSeen and is not a copy, so read it before
  // sending commands that make the window record more.
  const GemMazeWndUpdateMsg* Last(bool GemMazeWndUpdateMsg::*flag) {
    for (auto it = mWnd->mSeen.rbegin(); it != mWnd->mSeen.rend(); ++it)
      if ((*it).*flag) return &*it;
    return nullptr;
  }
};

TEST_F(GemMazeControllerTest, OpeningPreselectsTheLastBetAndShowsTheEntry) {
  const RoundCase c = Case("seed_minus_7_ground_5x5");
  // The last bet of 2500 sits at position 1 of the offered list, which is the index expected
  // below.
  Open(1, DataReply(c, {100, 2500, 5000}, 2500));
  const GemMazeWndUpdateMsg* enter = Last(&GemMazeWndUpdateMsg::updateForEnter);
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->mCurBetNum, 2500);
  EXPECT_EQ(enter->mBombCount, 16);
  EXPECT_EQ(enter->mGoldNum, 1000000);
  EXPECT_EQ(mCtrl->mCurBetIndex, 1);
  const auto calls = Take();
  EXPECT_TRUE(Has(calls, "PauseBGM"));
  EXPECT_TRUE(Has(calls, "sound open2"));
  // The game was opened for item 1, so asking whether it is shown for item 6 must give false.
  EXPECT_TRUE(mCtrl->IsShow(1));
  EXPECT_FALSE(mCtrl->IsShow(6));

  // A last bet that is not offered (or none) takes the first amount.
  for (std::int64_t last : {7777, 0}) {
    // 7777 is missing from the list and 0 stands for no last bet. Both fall back to index 0, the
    // amount 100.
    Open(1, DataReply(c, {100, 2500}, last));
    EXPECT_EQ(mCtrl->mCurBetIndex, 0) << last;
    EXPECT_EQ(mCtrl->mCurBetNum, 100) << last;
  }
}

TEST_F(GemMazeControllerTest, AFailedOrEmptyDataReplyShowsTheBoxWhoseClosingClosesTheGame) {
  const RoundCase c = Case("seed_0_ground_4x4");
  struct Row {
    const char* name;
    Reply reply;
  };
  // The last row is a reply that succeeds but offers no bets. It must end in the same box as the
  // two failures, so a success code alone does not let the game go on.
  const Row rows[] = {{"transport", {0, "", true}},
                      {"error code", {2000000001, ""}},
                      {"no bets", {0, DataReply(c, {})}}};
  for (const Row& row : rows) {
    // Both ways of leaving the box, OK and close, must close the game, so each row runs twice.
    for (bool ok : {true, false}) {
      // Scripted before opening, because the box is expected to be up as soon as Open returns.
      Script(48, row.reply);
      Open(1, "");
      EXPECT_EQ(BoxText(), "လိုင္းမေကာင္းပါ") << row.name;
      // Empties the recorded calls, so that the "UnPauseBGM" looked for below can only come from
      // closing the box.
      Take();
      if (ok)
        SysMessageWndController::Instance().OnOK();
      else
        SysMessageWndController::Instance().OnClose();
      EXPECT_FALSE(mWnd->isShow()) << row.name << ok;
      EXPECT_TRUE(Has(Take(), "UnPauseBGM")) << row.name;
    }
  }
}

TEST_F(GemMazeControllerTest, ChoosingABetOnlyWhileIdleAndInsideTheList) {
  const RoundCase c = Case("seed_0_ground_4x4");
  Open(1, DataReply(c, {1000, 2000, 3000}));
  Command(GemMazeWnd::BUTTON_CHOOSEBET, 2);
  EXPECT_EQ(mCtrl->mCurBetNum, 3000);
  ASSERT_TRUE(Last(&GemMazeWndUpdateMsg::updateCurBetNum));
  EXPECT_EQ(Last(&GemMazeWndUpdateMsg::updateCurBetNum)->mCurBetNum, 3000);
  // 3 is one past the end of the list, -1 lies before its start, and 2 is the bet already chosen.
  // None of them may move the index or send the window an update.
  for (int bad : {3, -1, 2}) {
    const std::size_t seen = mWnd->mSeen.size();
    Command(GemMazeWnd::BUTTON_CHOOSEBET, bad);
    EXPECT_EQ(mCtrl->mCurBetIndex, 2) << bad;
    EXPECT_EQ(mWnd->mSeen.size(), seen) << bad;
  }
  // Setting the flag directly makes the controller busy without a round. Index 0 would be a valid
  // choice, so the refusal below comes from the flag alone.
  mCtrl->mAutoStartFlag = true;
  EXPECT_FALSE(mCtrl->CanChangeBetNum());
  Command(GemMazeWnd::BUTTON_CHOOSEBET, 0);
  EXPECT_EQ(mCtrl->mCurBetIndex, 2);
}

// A round with links and bombs: the bet is booked at once, the win held back until the win
// effect's first stage, the bomb count grows by demolish, and the round ends idle.
TEST_F(GemMazeControllerTest, ARoundWithLinksAndBombsBooksAtOnceAndReleasesTheWinAtTheEffect) {
  const RoundCase c = Case("seed_minus_7_ground_5x5");
  Open(1, DataReply(c, {100, 2500}, 2500));
  const std::int64_t win = Win(c);
  // Pins the win to a value above zero; with no win the booked and the shown balance would be
  // equal and the hold-back checks would prove nothing.
  ASSERT_EQ(win, 9350);
  Script(49, {0, BetReply(c)});
  Command(GemMazeWnd::BUTTON_START);
  Command(GemMazeWnd::BUTTON_START);  // a second press before the reply sends nothing
  ASSERT_TRUE(WaitBet());
  EXPECT_EQ(Requests(49), 1);
  // Booked and shown balance differ by exactly the held-back win: 1000000 - 2500 + 9350 = 1006850
  // is owned, while the window shows 997500.
  EXPECT_EQ(Owned(1), 1000000 - 2500 + win);
  EXPECT_EQ(mWnd->mShownGold, 1000000 - 2500);
  EXPECT_EQ(mCtrl->mRoundCacheGoldNum, win);
  // Pumping plays the replay to its end. The command counts below give its shape: one start, three
  // demolishes and four links.
  const Sent sent = Pump();
  EXPECT_EQ(CountOf(sent, GemMazeWnd::BUTTON_GAMESTART_FINISH), 1);
  EXPECT_EQ(CountOf(sent, GemMazeWnd::BUTTON_GAMEDEMOLISH_FINISH), 3);
  EXPECT_EQ(CountOf(sent, GemMazeWnd::BUTTON_GAMELINK_FINISH), 4);
  EXPECT_EQ(mWnd->mLinksTaken, 4);
  // Until the first stage of the win effect the balance shows the bet taken; after it, all.
  bool released = false;
  for (const auto& [cmd, shown] : sent) {
    // Compared before the flag is set, so the first-stage command itself must still carry 997500
    // and the full 1006850 is due from the command after it.
    EXPECT_EQ(shown, released ? 1000000 - 2500 + win : 1000000 - 2500) << cmd;
    if (cmd == GemMazeWnd::BUTTON_SHOWWINEFFECT_FINISH1) released = true;
  }
  EXPECT_TRUE(released);
  EXPECT_EQ(mWnd->mShownGold, 1000000 - 2500 + win);
  // Bombs 16 -> 19, one per demolish.
  std::vector<int> bombs;
  // Gathers the counts in the order the window received them, so a skipped, repeated or swapped
  // demolish shows up as a different list.
  for (const GemMazeWndUpdateMsg& m : mWnd->mSeen)
    if (m.updateForGameDemolish) bombs.push_back(m.mBombCount);
  EXPECT_EQ(bombs, (std::vector<int>{17, 18, 19}));
  // The stored count has moved along with the window: 16 at the opening plus three demolishes.
  EXPECT_EQ(GemMazeWndController::GemMazeData()->CumulateBoom, 19);
  EXPECT_EQ(GemMazeWndController::GemMazeData()->LastBetRound, 4);
  ASSERT_TRUE(Last(&GemMazeWndUpdateMsg::updateForShowWinScore));
  EXPECT_EQ(Last(&GemMazeWndUpdateMsg::updateForShowWinScore)->mWinScore, win);
  EXPECT_FALSE(mCtrl->mStartFlag);
  ASSERT_TRUE(Last(&GemMazeWndUpdateMsg::updateForRoundFinished));
  EXPECT_EQ(mCtrl->mRoundCacheGoldNum, 0);
  // No level change: the board stays until the next round clears it first.
  EXPECT_TRUE(mCtrl->mClearGemsInRoundStartFlag);
  EXPECT_EQ(CountOf(sent, GemMazeWnd::BUTTON_CLEARGEMS_FINISH), 0);
  EXPECT_TRUE(Has(Take(), "RefreshBase"));

  // The second round runs on the board the first one left behind, which is what makes the clearing
  // step appear.
  Script(49, {0, BetReply(c)});
  Command(GemMazeWnd::BUTTON_START);
  // The argument is the running number of bets since the start of the test, so the second round
  // waits for 2.
  ASSERT_TRUE(WaitBet(2));
  const Sent again = Pump();
  ASSERT_FALSE(again.empty());
  // The clearing has to finish before the new gems are placed, so its command comes ahead of the
  // game start command.
  EXPECT_EQ(again.front().first, GemMazeWnd::BUTTON_CLEARGEMS_FINISH_IN_ROUNDSTART);
  EXPECT_EQ(again[1].first, GemMazeWnd::BUTTON_GAMESTART_FINISH);
}

TEST_F(GemMazeControllerTest, ARoundWithoutALinkShowsNoWinAndNoBroadcast) {
  // A copy, so the changed bomb count and seed stay inside this test.
  RoundCase none = Case("no_round_at_the_pass_count");
  none.cumulateBoom = 30;
  // A seed of that configuration whose round scores nothing.
  for (std::int32_t seed = 1; seed < 2000 && Win(none) != 0; ++seed) none.seed = seed;
  ASSERT_EQ(Win(none), 0);
  Open(1, DataReply(none, {1000}));
  const std::int64_t before = Owned(1);
  const Sent sent = PlayRound(none, BetReply(none));
  // With nothing won the win effect is skipped as a whole, so not even its first stage reports
  // back.
  EXPECT_EQ(CountOf(sent, GemMazeWnd::BUTTON_SHOWWINEFFECT_FINISH1), 0);
  EXPECT_EQ(Owned(1), before - none.bet);
  // rfind with position 0 tests for a prefix: it finds "broadcast" at the very start of a call and
  // nowhere else.
  for (const std::string& call : Take()) EXPECT_EQ(call.rfind("broadcast", 0), std::string::npos) << call;
  EXPECT_FALSE(mCtrl->mStartFlag);
}

// 44 -> 45: the level wraps to 0 at the block finish, the board is cleared and unlocked.
TEST_F(GemMazeControllerTest, ADemolishFrom44To45WrapsToZeroWithTheUnlock) {
  RoundCase c = Case("seed_int32_min_ground_6x6");
  c.cumulateBoom = 44;
  // A seed whose round places a bomb.
  bool found = false;
  // Plays each seed on the round logic itself until one yields a single bomb, so the test does not
  // depend on a known seed.
  for (std::int32_t seed = 0; seed < 3000 && !found; ++seed) {
    c.seed = seed;
    GemMazeBase::Logic::CtrlConfig ctrl;
    ASSERT_TRUE(ctrl.FromJson(c.ctrl));
    GemMazeBase::Logic::Game g;
    // 44 is the bomb count the round starts from, so one bomb is just enough to reach 45.
    ASSERT_TRUE(g.Star(ctrl, *GemMazeBase::Logic::GameConfig::FromJson(c.config), 44, c.bet, 0, seed));
    // Playing both advances the round and says whether it goes on. The empty loop therefore runs
    // the round to its end, and the bomb number is read only afterwards.
    while (g.Playing()) {
    }
    found = g.CreateBoom() == 1;
  }
  ASSERT_TRUE(found);
  Open(1, DataReply(c, {c.bet}));
  const Sent sent = PlayRound(c, BetReply(c));
  EXPECT_EQ(CountOf(sent, GemMazeWnd::BUTTON_GAMEDEMOLISH_FINISH), 1);
  EXPECT_EQ(CountOf(sent, GemMazeWnd::BUTTON_CLEARGEMS_FINISH), 1);
  EXPECT_EQ(CountOf(sent, GemMazeWnd::BUTTON_UNLOCK_FINISH), 1);
  const GemMazeWndUpdateMsg* demolish = Last(&GemMazeWndUpdateMsg::updateForGameDemolish);
  ASSERT_TRUE(demolish);
  // The demolish update still shows 45. The wrap to 0 reaches the window with the unlock update,
  // so the player sees the full count first.
  EXPECT_EQ(demolish->mBombCount, 45);
  const GemMazeWndUpdateMsg* unlock = Last(&GemMazeWndUpdateMsg::updateForUnLock);
  ASSERT_TRUE(unlock);
  EXPECT_EQ(unlock->mBombCount, 0);
  EXPECT_EQ(GemMazeWndController::GemMazeData()->CumulateBoom, 0);
  // The board was already cleared during this round, so the next one must not clear it again at
  // its start.
  EXPECT_FALSE(mCtrl->mClearGemsInRoundStartFlag);
  EXPECT_FALSE(mCtrl->mStartFlag);
}

// Pass rewards: five options open the card turn, whose close releases the rest of the
// hold-back; a reward of another item is booked but never held back; with three options the
// hold-back is released when the round concludes.
TEST_F(GemMazeControllerTest, PassRewardsAreBookedAndHeldBackOnlyForTheBetItem) {
  const RoundCase c = Case("seed_0_ground_4x4");
  const std::int64_t win = Win(c);
  // The bet is in item 1, while the options mix items 1, 2 and 6. Index 3 is therefore a reward in
  // the bet item (400) and index 2 one in another item (30).
  const std::vector<RewardItemBase> five = {{1, 100, false}, {1, 200, false}, {2, 30, false}, {1, 400, false}, {6, 50, false}};
  struct Row {
    const char* name;
    std::vector<RewardItemBase> options;
    int index;
    std::int64_t gold;  // the pass reward's gold
    std::int64_t diamonds;
    bool turnCard;
  };
  const Row rows[] = {{"five, gold", five, 3, 400, 0, true},
                      {"five, diamonds", five, 2, 0, 30, true},
                      {"three, gold", {{1, 100, false}, {1, 777, false}, {2, 5, false}}, 1, 777, 0, false}};
  for (const Row& row : rows) {
    // Each row books into the same player data, so both balances are put back before the next row.
    PlayerDataGLOBAL::SetItemNum(1, 1000000);
    PlayerDataGLOBAL::SetItemNum(2, 0);
    Open(1, DataReply(c, {c.bet}));
    Take();
    // Keeps the row to a single round; with auto play on, another bet would follow and change the
    // balances.
    mCtrl->mAutoStartFlag = false;
    const Sent sent = PlayRound(c, BetReply(c, row.index, row.options));
    // The win and the pass reward are both booked by now, even where the card turn is still open.
    EXPECT_EQ(Owned(1), 1000000 - c.bet + win + row.gold) << row.name;
    EXPECT_EQ(Owned(2), row.diamonds) << row.name;
    const auto calls = Take();
    EXPECT_EQ(Has(calls, "turn card 5 " + std::to_string(row.index)), row.turnCard) << row.name;
    EXPECT_EQ(CountOf(sent, GemMazeWnd::BUTTON_PASSEFFECTOPEN), row.turnCard ? 1 : 0) << row.name;
    EXPECT_FALSE(mCtrl->mStartFlag) << row.name;
    if (row.turnCard) {
      // Shown after the win and the clearing, before the card turn closes: the reward still held.
      EXPECT_EQ(mWnd->mShownGold, 1000000 - c.bet + win) << row.name;
      ASSERT_TRUE(mTurnCard->mCallback);
      // Calling the kept callback plays the closing of the card turn, which is the step that
      // releases the held-back reward.
      mTurnCard->mCallback(GLOBAL::Params{});
      EXPECT_TRUE(Last(&GemMazeWndUpdateMsg::updateForTurnCardEnd)) << row.name;
    }
    // Reached with and without a card turn: for three options the pump alone must already have
    // brought the shown balance up to the owned one.
    EXPECT_EQ(mWnd->mShownGold, Owned(1)) << row.name;
    EXPECT_EQ(mCtrl->mRoundCacheGoldNum, 0) << row.name;
  }
}

// A bet reply with amounts at their limits: the cumulated bet wraps exactly as the round's own
// sum does, and a win of 2^63 - 1 is booked, held back and released at the limit.
TEST_F(GemMazeControllerTest, AmountsAtTheirLimitsWrapAsTheRoundDoesAndHoldTheWinAtTheLimit) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const RoundCase c = Case("seed_0_ground_4x4");
  const std::int64_t win = Win(c);
  ASSERT_GT(win, 0);
  // The owned column is the expected balance after booking. In the last row it is kMax, since the
  // balance has to stop at the limit instead of wrapping.
  struct Row {
    const char* name;
    std::int64_t cumulateBet, reward, owned;
  } rows[] = {
      {"the case", c.cumulateBet, win, 1000000 - c.bet + win},
      {"a cumulated bet at the limit", kMax, win, 1000000 - c.bet + win},
      {"a win at the limit", c.cumulateBet, kMax, kMax},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlayerDataGLOBAL::SetItemNum(1, 1000000);
    Open(1, DataReply(c, {c.bet}));
    Take();
    mCtrl->mAutoStartFlag = false;
    // Only the two fields under test are replaced in a valid reply, so the round it describes
    // still replays as usual.
    WebJson reply = WebJson::parse(BetReply(c));
    reply["Game_CumulateBet"] = row.cumulateBet;
    reply["RewardNum"] = row.reward;
    Script(49, {0, reply.dump()});
    Command(GemMazeWnd::BUTTON_START);
    ASSERT_TRUE(WaitBet());
    ASSERT_TRUE(GemMazeWndController::GemMazeData());
    // In the row with kMax the sum passes the limit and wraps to a negative number: the smallest
    // 64-bit value plus the bet minus 1.
    EXPECT_EQ(GemMazeWndController::GemMazeData()->CumulateBet, WrappingAdd(c.bet, row.cumulateBet));
    ASSERT_TRUE(mCtrl->mGame);
    // The running game and the stored data each keep this sum and must agree on it, even after a
    // wrap.
    EXPECT_EQ(mCtrl->mGame->CumulateBet(), GemMazeWndController::GemMazeData()->CumulateBet);
    EXPECT_EQ(Owned(1), row.owned);
    EXPECT_EQ(mCtrl->mRoundCacheGoldNum, row.reward);
    // For the win at the limit this is kMax - kMax, so the window shows 0 until the win is
    // released and kMax afterwards.
    EXPECT_EQ(mWnd->mShownGold, row.owned - row.reward);
    Pump();
    EXPECT_EQ(mCtrl->mRoundCacheGoldNum, 0);
    EXPECT_EQ(mWnd->mShownGold, row.owned);
  }
}

TEST_F(GemMazeControllerTest, AShortBalanceShowsTheTextAndStopsAutoPlay) {
  const RoundCase c = Case("seed_0_ground_4x4");
  struct Row {
    int item;
    const char* text;
    const char* onOk;
  };
  const Row rows[] = {{1, "ေ႐ႊဒဂၤါးမ်ားမလုံေလာက္ပါ၊ ေ႐ႊဒဂၤါး ဝယ္ရန္ ေငြျဖည့္လိုပါသလား။", "shop 2"},
                      {6, "ပုလဲအေရအတြက္မလုံေလာက္ပါ၊ လဲလွယ္မည္လား။", "pearl exchange"}};
  for (const Row& row : rows) {
    // One less than the bet is the smallest shortage, so the check has to compare against the
    // exact amount.
    PlayerDataGLOBAL::SetItemNum(row.item, c.bet - 1);
    Open(row.item, DataReply(c, {c.bet}));
    Take();
    Command(GemMazeWnd::BUTTON_AUTOSTART);
    EXPECT_EQ(BoxText(), row.text);
    EXPECT_FALSE(mCtrl->mAutoStartFlag);
    EXPECT_FALSE(mCtrl->mStartFlag);
    // The window is told that the round has finished although none ran, and the request count
    // below confirms that no bet left the client.
    ASSERT_TRUE(Last(&GemMazeWndUpdateMsg::updateForRoundFinished));
    SysMessageWndController::Instance().OnOK();
    // The OK button leads to a different place for each item: the shop for item 1, the pearl
    // exchange for item 6.
    EXPECT_TRUE(Has(Take(), row.onOk));
    EXPECT_EQ(Requests(49), 0);
  }
}

TEST_F(GemMazeControllerTest, AutoPlayRunsRoundsUntilTheBalanceIsShort) {
  const RoundCase c = Case("seed_0_ground_4x4");
  const std::int64_t win = Win(c);
  // Enough for two bets but not a third after two wins.
  const std::int64_t start = 2 * c.bet;
  PlayerDataGLOBAL::SetItemNum(1, start);
  // The start amount pays for exactly two bets, so after two rounds only the two wins are left.
  // The test needs them to be less than one bet, or a third round would start.
  ASSERT_LT(start - 2 * c.bet + 2 * win, c.bet);
  Open(1, DataReply(c, {c.bet}));
  // One reply for each round that is expected to run.
  Script(49, {0, BetReply(c)});
  Script(49, {0, BetReply(c)});
  Command(GemMazeWnd::BUTTON_AUTOSTART);
  ASSERT_TRUE(WaitBet(1));
  Pump();
  // The test sends no second start command; auto play places this bet by itself once the first
  // round is over.
  ASSERT_TRUE(WaitBet(2));
  Pump();
  EXPECT_EQ(Requests(49), 2);
  EXPECT_EQ(BoxText(), "ေ႐ႊဒဂၤါးမ်ားမလုံေလာက္ပါ၊ ေ႐ႊဒဂၤါး ဝယ္ရန္ ေငြျဖည့္လိုပါသလား။");
  EXPECT_FALSE(mCtrl->mAutoStartFlag);
  EXPECT_EQ(Owned(1), start - 2 * c.bet + 2 * win);
}

TEST_F(GemMazeControllerTest, ABetReplyAfterTheWindowClosedIsBookedButNotReplayed) {
  const RoundCase c = Case("seed_0_ground_4x4");
  Open(1, DataReply(c, {c.bet}));
  Script(49, {0, BetReply(c)});
  Command(GemMazeWnd::BUTTON_START);
  // Closes the window while the bet is still under way, so the reply arrives with no window open.
  Command(GemMazeWnd::BUTTON_CLOSE);
  EXPECT_FALSE(mWnd->isShow());
  // A closed window gets no updates to wait for, so the refresh call serves as the sign that the
  // reply was booked.
  ASSERT_TRUE(RunUntil([&] { return Has(Calls(), "RefreshBase"); }));
  EXPECT_EQ(Owned(1), 1000000 - c.bet + Win(c));
  EXPECT_FALSE(Last(&GemMazeWndUpdateMsg::updateForRoundStart));
  EXPECT_TRUE(mWnd->mPending.empty());
  // Opened again, the round state starts afresh and the full balance shows.
  Open(1, DataReply(c, {c.bet}));
  // The win must not stay held back from the round that was never replayed.
  EXPECT_EQ(mWnd->mShownGold, Owned(1));
  EXPECT_FALSE(mCtrl->mStartFlag);
}

TEST_F(GemMazeControllerTest, BetFailuresResetTheRoundAndRefreshTheEntry) {
  const RoundCase c = Case("seed_0_ground_4x4");
  // 45 is the count at which the level wraps, so no round can be started from it.
  RoundCase passed = c;
  passed.cumulateBoom = 45;
  struct Row {
    const char* name;
    Reply reply;
    std::string box;
    bool booked;
  };
  // The booked column separates two kinds of failure. In the first two rows no bet went through,
  // so the balance stays; in the last two the server accepted it, so bet and win are booked
  // although the round cannot be replayed.
  const Row rows[] = {
      {"transport", {0, "", true}, "303", false},
      {"error code", {2000000001, ""}, "", false},
      {"bad control text", {0, BetReply(c, -1, {}, "bm90IGEgY2lwaGVy")}, "", true},
      {"at the pass count", {0, BetReply(passed)}, "", true},
  };
  for (const Row& row : rows) {
    PlayerDataGLOBAL::SetItemNum(1, 1000000);
    Open(1, DataReply(c, {c.bet}));
    Script(49, row.reply);
    // Opening sends an entry update too. Remembering the number of updates seen so far makes the
    // wait below count only one that follows the start command.
    const std::size_t seen = mWnd->mSeen.size();
    Command(GemMazeWnd::BUTTON_START);
    ASSERT_TRUE(RunUntil([&] {
      for (std::size_t i = seen; i < mWnd->mSeen.size(); ++i)
        if (mWnd->mSeen[i].updateForEnter) return true;
      return false;
    })) << row.name;
    EXPECT_FALSE(mCtrl->mStartFlag) << row.name;
    EXPECT_EQ(mCtrl->mRoundCacheGoldNum, 0) << row.name;
    EXPECT_FALSE(Last(&GemMazeWndUpdateMsg::updateForRoundStart)) << row.name;
    // The names are compared by content, hence the std::string. Win may be negative for a round
    // that cannot start, and the expected balance below counts that as 0.
    const std::int64_t win = row.name == std::string("at the pass count") ? Win(passed) : Win(c);
    EXPECT_EQ(Owned(1), row.booked ? 1000000 - c.bet + std::max<std::int64_t>(win, 0) : 1000000) << row.name;
    EXPECT_EQ(mWnd->mShownGold, Owned(1)) << row.name;
    if (row.box == "303") {
      EXPECT_TRUE(SysMessageWnd::Instance().isShow()) << row.name;
    }
    // Hides the box so that it does not stay open into the next row.
    SysMessageWndController::Instance().HideWnd();
  }
}

TEST_F(GemMazeControllerTest, StrayReplayCommandsOutsideARoundDoNothing) {
  const RoundCase c = Case("seed_0_ground_4x4");
  Open(1, DataReply(c, {c.bet}));
  // Sent as bare numbers with no round running. None of them may start a round or place a bet.
  for (int cmd = 9; cmd <= 19; ++cmd) Command(cmd);
  Command(1);
  Command(20);
  EXPECT_FALSE(mCtrl->mStartFlag);
  EXPECT_EQ(Requests(49), 0);
  Command(GemMazeWnd::BUTTON_RULE);
  EXPECT_TRUE(Has(Take(), "rule 1"));
}

TEST_F(GemMazeControllerTest, MultiplesComeFromTheLastDataReplyCappedAt15) {
  using K = GemMazeBase::Logic::EnGridObject;
  // Has to come before the game is opened, because the data reply fills the table this reads from.
  EXPECT_EQ(GemMazeWndController::GetGemMazeMultiple(15, K::Green), 0);  // no reply yet
  const RoundCase c = Case("seed_0_ground_4x4");
  Open(1, DataReply(c, {c.bet}));
  EXPECT_EQ(GemMazeWndController::GetGemMazeMultiple(15, K::Green), 5480);
  // 20 gives the same multiple as 15, the highest entry, while too few gems (3) and the bomb,
  // which has no multiple, give 0.
  EXPECT_EQ(GemMazeWndController::GetGemMazeMultiple(20, K::Green), 5480);
  EXPECT_EQ(GemMazeWndController::GetGemMazeMultiple(4, K::Purple), 1500);
  EXPECT_EQ(GemMazeWndController::GetGemMazeMultiple(3, K::Green), 0);
  EXPECT_EQ(GemMazeWndController::GetGemMazeMultiple(4, K::Boom), 0);
  EXPECT_EQ(GemMazeWndController::GetBetIndex(c.bet), 0);
  // Only one bet is offered, so index 1 is past the end of the list and gives 0.
  EXPECT_EQ(GemMazeWndController::GetBetNum(1), 0);
}

// The second conversion takes the result of the first, (3, 1), and must return to the starting
// cell (2, 3). The two coordinates differ, so swapped axes would be noticed.
TEST(GemMazeCellsTest, LogicCellsAndWindowCellsConvertBothWays) {
  int line = 0, row = 0, x = 0, y = 0;
  GemMazeWndController::GemMazeToolLineAndRow2LocalLineAndRow(0, 2, 3, line, row);
  EXPECT_EQ(line, 3);
  EXPECT_EQ(row, 1);
  GemMazeWndController::LocalLineAndRow2GemMazeToolLineAndRow(0, 3, 1, x, y);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 3);
}

}  // namespace
}  // namespace gemmazetest
