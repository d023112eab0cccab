// The rewards popup's slots for every form of its controller, read from the dumped screen once
// every slot has popped in: the list, array, map, pair, single and chest-copy forms, the cannon
// rule, the gold-bonus, auto-fire and all-presented marks, the cost-first order and the seven
// slot limit.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RewardsKit.h"
#include "rewards/BoxOpenWndController.h"
#include "rewards/RewardGettedWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "widgets/DumpTree.h"

namespace rewardstest {
namespace {

using Rewards = std::vector<RewardItemBase>;
using Items = std::vector<ItemBase>;

RewardGettedWndController& Ctl() { return RewardGettedWndController::Instance(); }

// Builds entries of type and count that are all unpresented, so any " P" in the results was added
// by the controller.
Rewards List(std::initializer_list<std::pair<int, std::int64_t>> pairs) {
  Rewards out;
  for (auto [type, num] : pairs) out.emplace_back(type, num, false);
  return out;
}

// Cannon 6 is missing from the table on purpose of the cases below, which need it as the unknown
// one; 1, 5, 12 and 301 must stay.
class RewardGettedWndSlotsTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    PutCannons({1, 5, 12, 301});
  }
};

// Runs every form through the same steps and compares the slots as text: type and count, "cannon"
// and its type, and " P" for a presented slot.
TEST_F(RewardGettedWndSlotsTest, EachFormTurnsItsRewardsIntoTheSlotsShown) {
  struct Case {
    const char* what;
    std::function<void(GLOBAL::Callback)> show;
    Strings slots;  // empty: nothing shows and the callback runs at once
  };
  // The value is 4294967296 + 12 = 4294967308, which cut to 32 bits is 12 again, a cannon the
  // table has.
  const std::int64_t cannon12High = (std::int64_t{1} << 32) + 12;  // only the low 32 bits count
  const Case cases[] = {
      {"cost moves to the front",
       [](auto cb) {
         // Only type 3 moves; the other two keep their order behind it.
         Ctl().ShowWnd(List({{1, 500}, {3, 2}, {200000, 12}}), cb);
       },
       {"3 X2", "1 X500", "cannon 12"}},
      {"a count of 0 is the cannon of that type",
       [](auto cb) {
         Ctl().ShowWnd(List({{5, 0}}), cb);
       },
       {"cannon 5"}},
      {"an unknown cannon takes no slot",
       [](auto cb) {
         // The count of 0 turns type 6 into cannon 6, which the table lacks, so the list ends up
         // empty and counts as nothing to show.
         Ctl().ShowWnd(List({{6, 0}}), cb);
       },
       {}},
      {"(1, 0) in a list is cannon 1",
       [](auto cb) {
         // The count is looked at before the type, so even type 1, gold, becomes a cannon when its
         // count is 0.
         Ctl().ShowWnd(List({{1, 0}, {2, 7}}), cb);
       },
       {"cannon 1", "2 X7"}},
      {"skipped entries",
       [&](auto cb) {
         // Types below 1 and negative counts are dropped. A negative count isn't treated like 0,
         // so (2, -1) doesn't become cannon 2.
         Ctl().ShowWnd(List({{0, 5}, {-1, 5}, {2, -1}, {200000, cannon12High}}), cb);
       },
       {"cannon 12"}},
      {"an empty list", [](auto cb) { Ctl().ShowWnd(Rewards{}, cb); }, {}},
      {"eight rewards show the first seven",
       [](auto cb) {
         // The eighth entry, (10, 10), is cut off. Entry (6, 6) is a plain item, as only a count
         // of 0 or type 200000 makes a cannon.
         Ctl().ShowWnd(List({{1, 1}, {2, 2}, {4, 4}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}), cb);
       },
       {"1 X1", "2 X2", "4 X4", "6 X6", "7 X7", "8 X8", "9 X9"}},
      {"an item array",
       [](auto cb) {
         Ctl().ShowWnd(Items{{2, 5}, {200000, 301}}, cb);
       },
       {"2 X5", "cannon 301"}},
      {"the map form keeps a count of 0 as an item",
       [](auto cb) {
         // A std::map iterates by key, so type 1 comes first although it is written last here.
         // Unlike the list form, (2, 0) stays an item with "X0".
         Ctl().ShowWnd(std::map<int, RewardItemBase>{{0, {0, 3, false}},
                                                     {2, {2, 0, false}},
                                                     {4, {4, -1, false}},
                                                     {200000, {200000, 5, false}},
                                                     {1, {1, 30, false}}},
                       cb);
       },
       {"1 X30", "2 X0", "cannon 5"}},
      {"the single form takes the reward as it comes",
       [](auto cb) { Ctl().ShowWnd(RewardItemBase(200000, 0, false), cb); },
       {"200000 X0"}},
      {"pairs: a count of 0 shows nothing",
       [](auto cb) { Ctl().ShowWnd(1, 0, 2, 9, 200000, 5, 0, 3, 3, 1, 200000, 77, cb); },
       {"3 X1", "2 X9", "cannon 5"}},
      {"pairs with their presented flags",
       [](auto cb) {
         // The third pair is flagged presented but has a count of 0, so it takes no slot and its
         // flag must not slip to the cannon after it.
         Ctl().ShowWnd(1, 100, true, 2, 5, false, 1, 0, true, 200000, 12, true, 0, 0, false, 0, 0, false, cb);
       },
       {"1 X100 P", "2 X5", "cannon 12 P"}},
      {"pairs with nothing to show",
       [](auto cb) { Ctl().ShowWnd(1, 0, 0, 5, 200000, 6, 0, 0, 0, 0, 0, 0, cb); },
       {}},
      {"charge gift: only the later gold is marked",
       [](auto cb) {
         // The first gold slot is the purchase itself and stays plain; each gold slot after it
         // gets the mark, while type 2 doesn't.
         Ctl().ShowWndForChargeGiftReward(List({{1, 1000}, {1, 200}, {2, 5}}), 0, false, cb);
       },
       {"1 X1000", "1 X200 P", "2 X5"}},
      {"charge gift, presented: every slot from the second",
       [](auto cb) {
         Ctl().ShowWndForChargeGiftReward(List({{1, 1000}, {1, 200}, {2, 5}}), 0, true, cb);
       },
       {"1 X1000", "1 X200 P", "2 X5 P"}},
      {"charge gift with auto fire, presented",
       [](auto cb) {
         // Auto fire is added behind the list as the second slot, so the rule that marks every
         // slot from the second covers it too.
         Ctl().ShowWndForChargeGiftReward(List({{2, 5}}), 7, true, cb);
       },
       {"2 X5", "autofire X7 P"}},
      {"charge gift, one slot: nothing presented",
       [](auto cb) {
         Ctl().ShowWndForChargeGiftReward(List({{2, 5}}), 0, true, cb);
       },
       {"2 X5"}},
      {"easy-up gift marks the later gold",
       [](auto cb) {
         // Marking goes by gold and not by position: the second slot is type 2 and stays plain
         // between marked and unmarked gold.
         Ctl().ShowWndForEasyUpGiftReward(List({{1, 10}, {2, 1}, {1, 20}, {1, 30}}), cb);
       },
       {"1 X10", "2 X1", "1 X20 P", "1 X30 P"}},
      {"box gift marks the later gold",
       [](auto cb) {
         Ctl().ShowWndForGroundBoxGiftReward(Items{{1, 10}, {1, 20}}, cb);
       },
       {"1 X10", "1 X20 P"}},
      {"auto fire with an empty list", [](auto cb) { Ctl().ShowWnd(Rewards{}, 3, cb); }, {"autofire X3"}},
      {"auto fire with no slot left",
       [](auto cb) {
         // The list already fills all seven slots, so the auto-fire slot is dropped and no reward
         // gives way to it.
         Ctl().ShowWnd(List({{1, 1}, {2, 2}, {4, 4}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}), 3, cb);
       },
       {"1 X1", "2 X2", "4 X4", "6 X6", "7 X7", "8 X8", "9 X9"}},
      {"auto fire of 0 days on an empty list", [](auto cb) { Ctl().ShowWnd(Rewards{}, 0, cb); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case checks for exactly one call or none, so counts can't carry over.
    mCalls.clear();
    c.show(Count("cb"));
    if (c.slots.empty()) {
      EXPECT_EQ(mCalls["cb"], 1) << "nothing to show: the callback at once";
      EXPECT_FALSE(RewardGettedWnd::Instance().isShow());
      continue;
    }
    EXPECT_EQ(mCalls["cb"], 0);
    // Slot k appears 0.25 k s after the show, so the seventh is there at 1.5 s. Even a single slot
    // stays until 0.25 + 0.5 + 2 = 2.75 s, so no case is closing yet at 1.75 s.
    StepFor(0.25 * 7);
    EXPECT_EQ(Slots(), c.slots) << widgets::DumpTree();
    EXPECT_TRUE(Shows("RewardGettedWnd/Mask__"));
    EXPECT_TRUE(Shows("RewardGettedWnd/ItemPanel/Title"));
    // The next case has to start from a hidden popup, or the check that an empty form shows
    // nothing would see this one.
    Ctl().HideWnd();
    EXPECT_FALSE(RewardGettedWnd::Instance().isShow());
    EXPECT_EQ(mCalls["cb"], 0) << "hiding runs no callback";
  }
}

// Checks the message first, then the layout. Up to four slots share one row; from the fifth on
// they go to a second row 200 lower, spread around its centre.
TEST_F(RewardGettedWndSlotsTest, TheMessageCarriesTheSlotsAndTheSlotsStandByTheirCount) {
  Ctl().ShowWnd(List({{1, 500}, {3, 2}, {200000, 12}}), nullptr);
  const RewardGettedWndUpdateMsg& msg = Ctl().mMsg;
  EXPECT_TRUE(msg.updateWnd);
  EXPECT_TRUE(msg.mMaskFlag);
  ASSERT_EQ(msg.mItemInfoNum, 3);
  EXPECT_EQ(msg.mItemInfos[2].ID, 12);
  EXPECT_EQ(msg.mItemInfos[2].IconType, 2);
  EXPECT_EQ(msg.mItemInfos[2].Num, "");
  EXPECT_EQ(mSound->mSounds, Strings{"open4"});

  struct Case {
    int count;
    std::vector<engine::Vector3> at;
  };
  const Case cases[] = {
      {1, {{0, 0, 0}}},
      {2, {{-200, 0, 0}, {200, 0, 0}}},
      {3, {{-350, 0, 0}, {0, 0, 0}, {350, 0, 0}}},
      {4, {{-450, 0, 0}, {-150, 0, 0}, {150, 0, 0}, {450, 0, 0}}},
      {5, {{-450, 0, 0}, {-150, 0, 0}, {150, 0, 0}, {450, 0, 0}, {0, -200, 0}}},
      {6, {{-450, 0, 0}, {-150, 0, 0}, {150, 0, 0}, {450, 0, 0}, {-300, -200, 0}, {300, -200, 0}}},
      {7,
       {{-450, 0, 0}, {-150, 0, 0}, {150, 0, 0}, {450, 0, 0}, {-300, -200, 0}, {0, -200, 0}, {300, -200, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Rewards list;
    // Types from 10 up with a count of 1 stay plain items in list order: none is the type that
    // moves to the front, and none has the count of 0 that means a cannon.
    for (int k = 0; k < c.count; ++k) list.emplace_back(10 + k, 1, false);
    Ctl().ShowWnd(list, nullptr);
    const RewardGettedWnd& w = RewardGettedWnd::Instance();
    EXPECT_EQ(w.mItemGettedNum, c.count);
    for (int k = 0; k < c.count; ++k) {
      const engine::Vector3 p = w.mItemInfos[static_cast<std::size_t>(k)].mGO.Get()->GetLocalPosition();
      EXPECT_EQ(p.x, c.at[static_cast<std::size_t>(k)].x) << k;
      EXPECT_EQ(p.y, c.at[static_cast<std::size_t>(k)].y) << k;
    }
  }
}

// Copies slots the chest has already worked out. The third info is filled in, but the count of 2
// keeps it out.
TEST_F(RewardGettedWndSlotsTest, TheChestCopyHasNoMaskAndNothingPresented) {
  std::array<BoxOpenWndUpdateMsg::ItemInfo, BoxOpenWndUpdateMsg::ITEM_MAX> infos;
  infos[0] = {5, 2, "5", ""};
  infos[1] = {2, 1, "2", "X9"};
  infos[2] = {7, 1, "7", "X1"};
  // Shows a masked popup with two presented slots first, so marks or a mask left over from it
  // would be seen in the copy.
  Ctl().ShowWnd(1, 10, true, 1, 20, true, 0, 0, false, 0, 0, false, 0, 0, false, 0, 0, false, nullptr);
  Ctl().ShowWnd(infos, 2, Count("chest"));
  StepFor(2);
  EXPECT_EQ(Slots(), (Strings{"cannon 5", "2 X9"}));
  EXPECT_FALSE(Shows("RewardGettedWnd/Mask__"));
  EXPECT_TRUE(Shows("RewardGettedWnd/ItemPanel/Title"));
  EXPECT_EQ(mCalls["chest"], 0);
  // Nothing to copy: the callback at once, once; the kept one stays the shown copy's.
  Ctl().ShowWnd(infos, 0, Count("empty"));
  EXPECT_EQ(mCalls["empty"], 1);
  // OnClose runs the callback the controller still keeps. It must be the chest's, since the empty
  // copy ran its own without storing it.
  Ctl().OnClose();
  EXPECT_EQ(mCalls["empty"], 1);
  EXPECT_EQ(mCalls["chest"], 1);
}

// Removes the layouts from the test's temporary copy, not from the source assets. A caller waiting
// on its callback would hang if a failed load swallowed it.
TEST_F(RewardGettedWndSlotsTest, WindowsWhoseLayoutCannotLoadRunTheirCallbacksAtOnce) {
  for (const char* name : {"RewardGettedWnd", "BoxOpenWnd"})
    fs::remove(mRoot / "builtin/Windows" / (std::string(name) + ".prefab"));
  Ctl().ShowWnd(List({{2, 5}}), Count("popup"));
  EXPECT_FALSE(RewardGettedWnd::Instance().isShow());
  EXPECT_EQ(mCalls["popup"], 1);
  BoxOpenWndController::Instance().ShowWnd(3, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Count("chest"));
  EXPECT_EQ(mCalls["chest"], 1);
  // Longer than a whole show would take, so a second, delayed call of either callback would be
  // caught.
  StepFor(4);
  EXPECT_EQ(mCalls["popup"], 1);
  EXPECT_EQ(mCalls["chest"], 1);
}

}  // namespace
}  // namespace rewardstest
