// The rough pot's reads and load chain against the local test server on loopback: the info
// controller's six steps and its one-block deliveries, the merge controller's key blocks, the
// derivations (history order, the opening reward of a row without one, the header mark, the
// key lists and their limit), a failure at each step, and overlapping readers each answered.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RankFillKit.h"
#include "grounds/RoughInfoWndController.h"
#include "grounds/RoughMergeWndController.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"

namespace rankfilltest {
namespace {

using RecRoughMerge = RecWnd<RoughMergeWnd, RoughMergeWndUpdateMsg>;

// Builds one history row whose fields follow from its phase. Without a reward, RewardItem stays
// untouched, which is the row for which the configured amount has to step in.
WebRoughPotHistoryRewardBase History(std::int64_t phase, std::uint32_t user, std::int32_t key,
                                     std::optional<std::int64_t> reward) {
  WebRoughPotHistoryRewardBase row;
  row.lPhase = phase;
  row.dwUserID = user;
  row.szNickName = "Winner" + std::to_string(phase) + "|0";
  row.iRewardNum = key;
  row.lTime = 1700000000000 + phase;
  if (reward) row.RewardItem = RewardItemBase(1, *reward, false);
  return row;
}

// Keeps the order given, so a case can pass unsorted numbers and see the controller sort them.
std::vector<WebRoughPotRoleNumBase> Keys(std::initializer_list<std::int32_t> nums) {
  std::vector<WebRoughPotRoleNumBase> keys;
  for (std::int32_t n : nums) keys.push_back({{}, n, 1700000000000 + n});
  return keys;
}

// One delivered block of the jackpot sheet, as text.
std::string Block(const Sheet1InfoPanelUpdateMsg& m) {
  // The text is overwritten by each block that is set, so it is trusted only when the flag count
  // is exactly 1. A message with none or several gives "<0 blocks>" or "<2 blocks>" and fails the
  // comparison.
  std::string out;
  int flags = 0;
  if (m.updateJackPotInfos) {
    ++flags;
    out = "pot " + std::to_string(m.mJackPotInfosPotNum) + " players " + std::to_string(m.mJackPotInfosPlayerNum) +
          " keys " + std::to_string(m.mJackPotInfosKeyNum);
  }
  if (m.updateHistoryInfos) {
    ++flags;
    out = "history";
    for (int i = 0; i < m.mHistoryInfosNum; ++i) {
      const HistoryInfoItemInfo& h = m.mHistoryInfosItemInfos[i];
      // A row reads phase:key/reward, so "5:9/8888" is phase 5, winning key 9, reward 8888.
      out += " " + std::to_string(h.mPhase) + ":" + std::to_string(h.mRewardKeyNum) + "/" +
             std::to_string(h.mRewardItemNum);
    }
  }
  if (m.updateMyKeyInfoSheet) {
    ++flags;
    out = "header sheet " + std::to_string(m.mMyKeyInfoSheetSeleted) + " phase " +
          std::to_string(m.mMyKeyInfoSheetPhase) + " mark " + std::to_string(m.mMyKeyInfoSheetIsWin);
  }
  if (m.updateMyKeyInfos) {
    ++flags;
    out = "keys phase " + std::to_string(m.mMyKeyInfosPhase) + " vs " + std::to_string(m.mMyKeyInfosRewardNum) +
          " n " + std::to_string(m.mMyKeyInfosNum) + ":";
    // Prints four numbers at most. The full count stands before them as n, which keeps a list of
    // 1000 comparable as one short string.
    for (int i = 0; i < m.mMyKeyInfosNum && i < 4; ++i) out += " " + std::to_string(m.mMyKeyInfosItemInfos[i].mKeyNum);
  }
  return flags == 1 ? out : "<" + std::to_string(flags) + " blocks>";
}

class RoughPotChainTest : public RankFillTest {
 protected:
  void SetUp() override {
    RankFillTest::SetUp();
    ZR_ConstantConfig constants;
    constants.ID = 1;
    // No history row in these cases carries 8888, so seeing it proves that the amount came from
    // the constants.
    constants.RoughPotOpenRewardItemNum = 8888;
    mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});
    // The table must be in mTables before LoadTable below, since the source looks it up there.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    ZR_ConstantConfigManager::Instance().LoadTable();
    // The recording window keeps the merge controller's messages in mPushes, as mRoughWnd does for
    // the info controller.
    mMergeWnd = &RoughMergeWnd::Install<RecRoughMerge>();
  }

  // The current figures are the same in every case, so the pot block always reads "pot 123456
  // players 12 keys 345". Phase, history and keys are what a case varies.
  void Pot(std::int64_t phase, std::vector<WebRoughPotHistoryRewardBase> history,
           std::map<std::int64_t, std::vector<WebRoughPotRoleNumBase>> keys) {
    testserver::LobbyRoughPot pot;
    pot.Current.lPhase = phase;
    pot.Current.RoughPotNum = 123456;
    pot.Current.TotalHaveKeyPlayerNum = 12;
    pot.Current.TotalKeyNum = 345;
    pot.History = std::move(history);
    pot.Keys = std::move(keys);
    mServer->Web().SetRoughPot(std::move(pot));
  }
  // The rough-pot requests the server answered, as "33", "34", "35 phase 4".
  std::vector<std::string> PotSteps() {
    // Goes through the whole log, not just the latest chain, so it suits a case that runs a single
    // chain.
    std::vector<std::string> steps;
    for (const testserver::WebApi::Logged& l : mServer->Web().Log()) {
      if (l.actionId < 33 || l.actionId > 35) continue;
      std::string step = std::to_string(l.actionId);
      WebJson data = l.data;
      if (data.is_string()) data = WebJson::parse(data.get<std::string>(), nullptr, false);
      // The key read names its phase, which tells the running phase's read from the previous
      // one's.
      if (l.actionId == 35 && data.is_object()) step += " phase " + std::to_string(data.value("lPhase", 0LL));
      steps.push_back(step);
    }
    return steps;
  }
  // Runs the info (or the merge) controller's chain until `reads` pot reads have been answered;
  // the blocks delivered, in order.
  std::vector<std::string> InfoChain(int reads) { return RunChain(false, reads); }
  std::vector<std::string> MergeChain(int reads) { return RunChain(true, reads); }
  // The window has to be shown, and for the info controller tab 1 selected, before the refresh, or
  // the chain does not start. The pushes are cleared after Show, so that only what the refresh
  // delivers is returned.
  std::vector<std::string> RunChain(bool merge, int reads) {
    Calls().clear();
    std::vector<std::string> blocks;
    if (merge) {
      mMergeWnd->Show();
      mMergeWnd->mPushes.clear();
      RoughMergeWndController::Instance().RefreshSheet1InfoPanel();
    } else {
      mRoughWnd->Show();
      RoughInfoWndController::Instance().mMainSheet = 1;
      mRoughWnd->mPushes.clear();
      RoughInfoWndController::Instance().RefreshSheet1InfoPanel();
    }
    // Waits for the expected number of answers, then runs three more frames. The exact count below
    // thereby catches a chain that goes on reading as well as one that stops early.
    EXPECT_TRUE(RunUntil([&] { return Count("unwait") >= reads; }));
    Frames(3);
    EXPECT_EQ(Count("unwait"), reads);
    if (merge) {
      for (const RoughMergeWndUpdateMsg& m : mMergeWnd->mPushes) {
        Sheet1InfoPanelUpdateMsg as;
        // The merge message carries just the key sheet part. Assigning it to the base part of an
        // empty jackpot message lets Block print both kinds, with the pot and history flags left
        // at their defaults.
        static_cast<RoughKeySheetMsg&>(as) = m.mMyKeyInfoPanelUpdateMsg;
        blocks.push_back(Block(as));
      }
    } else {
      for (const RoughInfoWndUpdateMsg& m : mRoughWnd->mPushes) blocks.push_back(Block(m.mSheet1InfoPanelUpdateMsg));
    }
    return blocks;
  }

  std::map<std::string, std::string> mTables;
  RecRoughMerge* mMergeWnd = nullptr;
};

TEST_F(RoughPotChainTest, ThePhaseOneChainAsksNoPreviousPhaseAndMarksNoKey) {
  Pot(1, {}, {{1, Keys({7, 30, 12})}});
  // The chain ends after the third read, as phase 1 has no predecessor, and then delivers all four
  // blocks in a closing round. That is why pot and history stand here twice. Mark 3 means no key
  // in the previous phase, and the keys 7, 30, 12 come out highest first.
  EXPECT_EQ(InfoChain(3), (std::vector<std::string>{"pot 123456 players 12 keys 345", "history",
                                                     "pot 123456 players 12 keys 345", "history",
                                                     "header sheet 1 phase 1 mark 3", "keys phase 1 vs 0 n 3: 30 12 7"}));
  EXPECT_EQ(PotSteps(), (std::vector<std::string>{"33", "34", "35 phase 1"}));
  // Every read behind the waiting cover.
  EXPECT_EQ(Count("wait 100 delayed"), 3);
}

TEST_F(RoughPotChainTest, TheHeaderMarkOfThePreviousPhase) {
  struct Case {
    const char* name;
    std::vector<WebRoughPotHistoryRewardBase> history;
    std::vector<WebRoughPotRoleNumBase> previous;
    int mark;
    std::int64_t compare;
  };
  // The running phase is 5, so phase 4 decides. The mark is 1 when a previous key equals the
  // winning number, 2 when there are keys but none wins, 3 without keys. In the third case key 5
  // matches phase 3's number, which does not count. In the fourth, key 0 does not win against a
  // winning number of 0.
  const Case cases[] = {
      {"won", {History(4, 1000, 12, 500), History(3, 7, 5, 400)}, Keys({12, 3}), 1, 12},
      {"a key, not the winning one", {History(4, 1000, 12, 500)}, Keys({11}), 2, 12},
      {"no history row of the phase", {History(3, 7, 5, 400)}, Keys({5}), 2, 0},
      {"winning number 0", {History(4, 0, 0, 500)}, Keys({0, 4}), 2, 0},
      {"no previous key", {History(4, 1000, 12, 500)}, {}, 3, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pot(5, c.history, {{5, Keys({1})}, {4, c.previous}});
    // Tab 2 lists the previous phase's keys, so the last block names phase 4 and the number to
    // compare with.
    RoughInfoWndController::Instance().mSheet1InfoSheet = 2;
    const std::vector<std::string> blocks = InfoChain(4);
    // When all four reads succeed, every block comes just once: pot, history, header, keys. The
    // indexes 2 and 3 below rely on this.
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[2], "header sheet 2 phase 5 mark " + std::to_string(c.mark));
    // Finding the text at position 0 is a test for a beginning, so the key numbers after the count
    // are left open.
    EXPECT_EQ(blocks[3].rfind("keys phase 4 vs " + std::to_string(c.compare) + " n " +
                                  std::to_string(c.previous.size()), 0),
              0u)
        << blocks[3];
  }
}

TEST_F(RoughPotChainTest, HistoryIsSortedByPhaseAndARowWithoutItsRewardShowsTheConfiguredOne) {
  // The rows arrive as 3, 5, 4 and must be shown as 5, 4, 3. Phase 5 has no reward of its own.
  Pot(6, {History(3, 7, 5, 400), History(5, 8, 9, std::nullopt), History(4, 9, 2, 300)}, {});
  const std::vector<std::string> blocks = InfoChain(4);
  ASSERT_GE(blocks.size(), 2u);
  EXPECT_EQ(blocks[1], "history 5:9/8888 4:2/300 3:5/400");
}

TEST_F(RoughPotChainTest, TheInfoListKeepsTheThousandHighestKeysAndTheMergeListAll) {
  std::vector<WebRoughPotRoleNumBase> many;
  // The keys are stored in ascending order, so merely keeping the first thousand would keep 1 to
  // 1000 and fail.
  for (int i = 1; i <= 1500; ++i) many.push_back({{}, i, i});
  Pot(2, {}, {{2, many}});
  const std::vector<std::string> info = InfoChain(4);
  ASSERT_EQ(info.size(), 4u);
  EXPECT_EQ(info[3], "keys phase 2 vs 0 n 1000: 1500 1499 1498 1497");
  const RoughKeySheetMsg& last = mRoughWnd->mPushes.back().mSheet1InfoPanelUpdateMsg;
  // The last place kept is index 999, which holds 1500 - 999 = 501.
  EXPECT_EQ(last.mMyKeyInfosItemInfos[999].mKeyNum, 501);

  // The merge chain makes the same four reads but delivers two blocks, since its panel shows no
  // pot or history.
  const std::vector<std::string> merge = MergeChain(4);
  EXPECT_EQ(merge, (std::vector<std::string>{"header sheet 1 phase 2 mark 3", "keys phase 2 vs 0 n 1500: 1500 1499 1498 1497"}));
}

TEST_F(RoughPotChainTest, AFailureAtEachStep) {
  struct Case {
    const char* name;
    EActionID fail;
    std::int64_t failPhase;  // for the keys: the phase whose read fails
    int reads;
    std::vector<std::string> info;
    std::vector<std::string> merge;
  };
  const std::string pot = "pot 123456 players 12 keys 345";
  const std::string header = "header sheet 1 phase 3 mark 3";
  // A failed pot read ends the chain with nothing delivered. Any later failure ends it with the
  // closing round of blocks, built from what was read so far. The user owns key 4, which won phase
  // 2, so a full chain would give mark 1; mark 3 shows that the previous keys never arrived. With
  // the last read failing, the running key 9 is still listed.
  const Case cases[] = {
      {"pot", EActionID::GetCurRoughPotInfo, -1, 1, {}, {}},
      {"history", EActionID::GetRoughPotHistoryReward, -1, 2,
       {pot, pot, "history", header, "keys phase 3 vs 0 n 0:"}, {header, "keys phase 3 vs 0 n 0:"}},
      {"running keys", EActionID::GetRoughPotRoleNums, 3, 3,
       {pot, "history 2:4/100", pot, "history 2:4/100", header, "keys phase 3 vs 0 n 0:"},
       {header, "keys phase 3 vs 0 n 0:"}},
      {"previous keys", EActionID::GetRoughPotRoleNums, 2, 4,
       {pot, "history 2:4/100", pot, "history 2:4/100", header, "keys phase 3 vs 0 n 1: 9"},
       {header, "keys phase 3 vs 0 n 1: 9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pot(3, {History(2, 7, 4, 100)}, {{3, Keys({9})}, {2, Keys({4})}});
    // Arms the failure for one read, so it has to be armed again before the merge chain.
    mServer->Web().FailNextRoughPotRead(c.fail, c.failPhase);
    EXPECT_EQ(InfoChain(c.reads), c.info);
    mServer->Web().FailNextRoughPotRead(c.fail, c.failPhase);
    EXPECT_EQ(MergeChain(c.reads), c.merge);
  }
}

TEST_F(RoughPotChainTest, APotPollDuringAChainIsAnsweredToo) {
  Pot(3, {History(2, 7, 4, 100)}, {{3, Keys({9})}, {2, Keys({4})}});
  int polls = 0;
  std::int64_t polledPhase = 0;
  RoughInfoWndController& info = RoughInfoWndController::Instance();
  mRoughWnd->Show();
  mRoughWnd->mPushes.clear();
  Calls().clear();
  info.RefreshSheet1InfoPanel();
  // Asked right after the chain has started, so two callers wait for the same kind of pot read at
  // once.
  info.GetCurRoughPotInfo([&](const GLOBAL::Params& p) {
    ++polls;
    // The reply data is the second parameter. The cast must name exactly this shared pointer type,
    // or it throws.
    auto data = std::any_cast<std::shared_ptr<WebResponse_GetCurRoughPotInfoData>>(p.at(1));
    polledPhase = data->lPhase;
  });
  // Five answers: four for the chain and one for the poll.
  ASSERT_TRUE(RunUntil([&] { return Count("unwait") >= 5; }));
  Frames(3);
  EXPECT_EQ(polls, 1);
  EXPECT_EQ(polledPhase, 3);
  // The four pushes of an undisturbed chain: the poll answered its own caller and added no block.
  ASSERT_EQ(mRoughWnd->mPushes.size(), 4u);
  EXPECT_EQ(Block(mRoughWnd->mPushes.back().mSheet1InfoPanelUpdateMsg), "keys phase 3 vs 0 n 1: 9");
}

TEST_F(RoughPotChainTest, TheChainRunsOnlyOnTheShownJackpotTab) {
  Pot(3, {}, {});
  RoughInfoWndController& info = RoughInfoWndController::Instance();
  // First refusal: the window is shown, but on another tab.
  info.mMainSheet = 3;
  mRoughWnd->Show();
  info.RefreshSheet1InfoPanel();
  info.mMainSheet = 1;
  // Second refusal: the tab is right, but the window is hidden.
  mRoughWnd->Hide();
  info.RefreshSheet1InfoPanel();
  RoughMergeWndController::Instance().RefreshSheet1InfoPanel();  // its window is hidden
  // Gives a request that was sent after all the time to reach the server's log.
  Frames(10);
  EXPECT_TRUE(PotSteps().empty());
}

}  // namespace
}  // namespace rankfilltest
