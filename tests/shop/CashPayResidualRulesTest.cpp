// Which unfinished orders can still be collected, and the rewards popup of a collected one.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ResidualKit.h"
#include "shop/CashPayResidualWndController.h"

namespace shoptest {
namespace {

using Ctrl = CashPayResidualWndController;

// Adds nothing to ResidualFixture; the name just groups the tests. The controller is called
// through static functions, so a test prepares the player through NewPlayer and Player, switches
// the daily gift through mActivity, and reads the popups back from mPopups as text. Both tables
// run inside one test each, so the loops themselves have to restore that state between cases.
class CashPayResidualRulesTest : public ResidualFixture {};

// Each kind's rule with a player on both sides of it; the per-kind operation gives the same
// answer as the dispatch.
TEST_F(CashPayResidualRulesTest, EachKindCollectableOnlyWhileThePlayerCanStillUseIt) {
  using Setup = std::function<void(PlayerData&)>;
  // Leaves the player as NewPlayer made it: an old player for the new-player gift, since kind 2
  // shop 1 is refused with this setup and accepted once ulStateFlag is 0.
  const Setup none = [](PlayerData&) {};
  // Half a day back from kNow is midnight only while kNow stands at local noon. Moving kNow breaks
  // the two daily gift cases that buy one minute (60000 ms) before and after this moment.
  const std::int64_t localMidnight = kNow - kDay / 2;  // today 00:00 in the +06:30 zone
  // Marks id 1 as bought in the five box gifts at once, so one setup serves kinds 7, 8, 9, 10 and
  // 15. Only the day differs between a pair of cases: the same purchase blocks the order with kNow
  // and no longer does with kNow - kDay. The returned lambda copies freshDay because it runs after
  // this call has ended.
  auto colorBought = [](std::int64_t freshDay) {
    return [freshDay](PlayerData& p) {
      p.mFreshDayTime = freshDay;
      p.mRoleColorBoxGift.iBuyedIDs = {1};
      p.mRoleColor_A_BoxGift.iBuyedIDs = {1};
      p.mRoleRoughBoxGift.iBuyedIDs = {1};
      p.mRoleGemStoneBoxGift.iBuyedIDs = {1};
      p.mRoleMagicHuntBoxGift.iBuyedIDs = {1};
    };
  };
  // One order, given as kind and shop, and one player. The setup changes a fresh player before the
  // check, and expected holds for the dispatch and for the kind's own function.
  struct Case {
    const char* name;
    int kind;
    int shop;
    Setup setup;
    bool expected;
  };
  // Limits are tested from both sides: VIP level 3 passes and 2 fails, novice stage 9999 passes
  // and 10000 fails. For the charge gift only the pack after the last bought one counts: 2 passes,
  // 1 and 3 fail. With iBuyedID set to 3, pack 4 is next, so its refusal comes from the absent row
  // and not from the order of packs. The month card takes any id, here 99.
  const std::vector<Case> cases = {
      {"diamond row", 1, 1, none, true},
      {"diamond no row", 1, 2, none, false},
      {"new player: new-player gift", 2, 1, [](PlayerData& p) { p.mRoleBaseData.ulStateFlag = 0; }, true},
      {"new player: daily gift", 2, 2, [](PlayerData& p) { p.mRoleBaseData.ulStateFlag = 0; }, false},
      {"old player: new-player gift", 2, 1, none, false},
      {"daily gift bought just before local midnight", 2, 2,
       [=](PlayerData& p) { p.mRoleGiftShop.lLastBuyedTime = localMidnight - 60000; }, true},
      {"daily gift bought just after local midnight", 2, 2,
       [=](PlayerData& p) { p.mRoleGiftShop.lLastBuyedTime = localMidnight + 60000; }, false},
      {"daily gift VIP at the limit", 2, 2, [](PlayerData& p) { p.mRoleVIPData.iLevel = 3; }, true},
      {"daily gift VIP just below the limit", 2, 2, [](PlayerData& p) { p.mRoleVIPData.iLevel = 2; }, false},
      {"gift no row", 2, 9, none, false},
      {"cannon not owned", 3, 1, none, true},
      {"cannon owned", 3, 1, [](PlayerData& p) { p.mRoleCannonPackage.drDatas[4] = {}; }, false},
      {"cannon type without its row", 3, 2, none, false},
      {"charge gift next pack", 4, 2, none, true},
      {"charge gift already bought", 4, 1, none, false},
      {"charge gift beyond the next", 4, 3, none, false},
      {"charge gift next without row", 4, 4, [](PlayerData& p) { p.mRoleChargeGift.iBuyedID = 3; }, false},
      {"easy-up below its level", 5, 1, none, true},
      {"easy-up at its level", 5, 1, [](PlayerData& p) { p.mRoleClassicCannonLevel.iLevel = 11; }, false},
      {"easy-up no row", 5, 2, none, false},
      {"month card any id", 6, 99, none, true},
      {"colour gift bought today", 7, 1, colorBought(kNow), false},
      {"colour gift bought yesterday", 7, 1, colorBought(kNow - kDay), true},
      {"colour gift no row", 7, 2, none, false},
      {"rough gift bought today", 8, 1, colorBought(kNow), false},
      {"rough gift bought yesterday", 8, 1, colorBought(kNow - kDay), true},
      {"gemstone gift bought today", 9, 1, colorBought(kNow), false},
      {"gemstone gift bought yesterday", 9, 1, colorBought(kNow - kDay), true},
      {"magic hunt gift bought today", 10, 1, colorBought(kNow), false},
      {"magic hunt gift bought yesterday", 10, 1, colorBought(kNow - kDay), true},
      {"gold row", 11, 3, none, true},
      {"gold no row", 11, 1, none, false},
      {"novice below the end", 12, 77, [](PlayerData& p) { p.mTaskData.NoviceStage = 9999; }, true},
      {"novice finished", 12, 77, [](PlayerData& p) { p.mTaskData.NoviceStage = 10000; }, false},
      {"daily gift buyable today", 13, 2, none, true},
      {"daily gift option not buyable today", 13, 3, none, false},
      {"match ticket row", 14, 1, none, true},
      {"match ticket no row", 14, 2, none, false},
      {"second colour gift bought today", 15, 1, colorBought(kNow), false},
      {"second colour gift bought yesterday", 15, 1, colorBought(kNow - kDay), true},
      {"second colour gift no row", 15, 2, none, false},
      {"kind 0", 0, 1, none, false},
      {"kind 16", 16, 1, none, false},
  };
  // The index is the order's kind, so a new entry must go at the position of its number. Slot 0 is
  // a filler that makes kind 1 land on index 1; calling it would throw std::bad_function_call.
  const std::vector<std::function<bool(int)>> perKind = {
      nullptr,
      Ctrl::CheckOrderCanGet_Diamond,
      Ctrl::CheckOrderCanGet_GiftShop,
      Ctrl::CheckOrderCanGet_CannonShop,
      Ctrl::CheckOrderCanGet_ChargeGift,
      Ctrl::CheckOrderCanGet_EasyUpGift,
      Ctrl::CheckOrderCanGet_MonthCard,
      Ctrl::CheckOrderCanGet_ColorBoxGift,
      Ctrl::CheckOrderCanGet_RoughBoxGift,
      Ctrl::CheckOrderCanGet_GemStoneBoxGift,
      Ctrl::CheckOrderCanGet_MagicHuntBoxGift,
      Ctrl::CheckOrderCanGet_Gold,
      Ctrl::CheckOrderCanGet_NoviceTaskGift,
      Ctrl::CheckOrderCanGet_DailyGift,
      Ctrl::CheckOrderCanGet_MatchTicket,
      Ctrl::CheckOrderCanGet_ColorBoxGift_A,
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Setups change just a few fields, so without a fresh player the cannon or purchases of one
    // case would decide the next.
    NewPlayer();
    c.setup(Player());
    EXPECT_EQ(Ctrl::CheckOrderCanGet(c.kind, c.shop), c.expected);
    // Kinds 0 and 16 test the dispatch alone: slot 0 is null and 16 is one past the last index,
    // which operator[] does not check.
    if (c.kind >= 1 && c.kind <= 15) {
      // The player is not renewed here, so a setup must give the same result when run twice. The
      // present ones assign fixed values and do not add to what is there.
      c.setup(Player());  // the daily reset of the first check may have cleared the purchases
      EXPECT_EQ(perKind[static_cast<std::size_t>(c.kind)](c.shop), c.expected);
    }
  }
}

TEST_F(CashPayResidualRulesTest, DailyGiftClosedIsNeverCollectable) {
  // Option 2 is collectable in the table above while the activity is open, so this flag alone
  // turns the answer to false.
  mActivity->mOpen = false;
  EXPECT_FALSE(Ctrl::CheckOrderCanGet(13, 2));
}

// The popup of each kind with the items, gift marks and order its seller shows them in.
TEST_F(CashPayResidualRulesTest, PopupOfEachKindAsItsSellerShowsIt) {
  using R = std::vector<RewardItemBase>;
  // Turns type and number pairs into rewards, keeping their order, which matters because some
  // popups rearrange them. Every item gets false as its third argument, so a g in the expected
  // text is set by the popup's own rule and does not come from the input.
  auto rw = [](std::vector<std::pair<int, std::int64_t>> items) {
    R out;
    for (auto [t, n] : items) out.emplace_back(t, n, false);
    return out;
  };
  // The popup text is the layout, then each item as type x number in the order shown, with g for a
  // gift mark. A null popup differs from "list[]", which is a popup that was shown with no items.
  struct Case {
    const char* name;
    int kind;
    int channel;
    int shop;
    R rewards;
    const char* popup;  // null: no popup
    int callbacks;      // calls of the callback made at once
  };
  // The six-slot form fills up with 0x0. In the gift shop the items between are gifts but the last
  // is not: three items give 1x100g,2x5g,3x1. Charge and easy-up gifts move a gold item (type 1)
  // from the end to second place, so 2x5,3x1,1x100 becomes 2x5,1x100,3x1. Box gifts get no rewards
  // passed in, so their contents come from the shop's row, and the channel can add gold: 500, 1000
  // or 1500 for channels 1 to 3 of kind 7, none for 4 to 6.
  const std::vector<Case> cases = {
      {"diamond", 1, 1, 1, rw({{2, 60}, {1, 5}}), "list[2x60,1x5]", 0},
      {"gold", 11, 1, 3, rw({{1, 9000}}), "list[1x9000]", 0},
      {"match ticket", 14, 1, 1, rw({{7, 1}}), "list[7x1]", 0},
      {"gift shop four", 2, 1, 1, rw({{1, 100}, {2, 5}, {3, 1}, {4, 2}}), "six[1x100g,2x5g,3x1g,4x2,0x0,0x0]", 0},
      {"gift shop three", 2, 1, 1, rw({{1, 100}, {2, 5}, {3, 1}}), "six[1x100g,2x5g,3x1,0x0,0x0,0x0]", 0},
      {"gift shop two: the list form", 2, 1, 1, rw({{1, 100}, {2, 5}}), "list[1x100,2x5]", 0},
      {"cannon with gift", 3, 1, 1, rw({{20, 1}, {1, 50}}), "six[20x1,1x50g,0x0,0x0,0x0,0x0]", 0},
      {"cannon alone", 3, 1, 1, rw({{20, 1}}), "six[20x1,0x0,0x0,0x0,0x0,0x0]", 0},
      {"cannon empty: the list form", 3, 1, 1, R{}, "list[]", 0},
      {"charge gift last gold second", 4, 1, 2, rw({{2, 5}, {3, 1}, {4, 1}, {1, 100}}),
       "charge[2x5,1x100,3x1,4x1] day=7 presented", 0},
      {"charge gift first pack not presented", 4, 1, 1, rw({{2, 5}, {3, 1}, {1, 100}}),
       "charge[2x5,1x100,3x1] day=3", 0},
      {"charge gift two entries unchanged", 4, 1, 2, rw({{2, 5}, {1, 100}}), "charge[2x5,1x100] day=7 presented", 0},
      {"charge gift without its row", 4, 1, 9, rw({{1, 100}}), nullptr, 0},
      {"easy-up last gold second", 5, 1, 1, rw({{2, 5}, {3, 1}, {1, 100}}), "easy[2x5,1x100,3x1]", 0},
      {"easy-up last not gold", 5, 1, 1, rw({{1, 5}, {3, 1}, {2, 100}}), "easy[1x5,3x1,2x100]", 0},
      {"month card", 6, 1, 1, rw({{1, 10}}), "list[1x10] day=30", 0},
      {"colour WaveMoney", 7, 1, 1, R{}, "box[400000x10,400001x20,1x5000,1x500,2x30,1x700]", 0},
      {"colour SMS", 7, 2, 1, R{}, "box[400000x10,400001x20,1x5000,1x1000,2x30,1x700]", 0},
      {"colour KBZPAY", 7, 3, 1, R{}, "box[400000x10,400001x20,1x5000,1x1500,2x30,1x700]", 0},
      {"colour channel 4", 7, 4, 1, R{}, "box[400000x10,400001x20,1x5000,2x30,1x700]", 0},
      {"colour channel 5", 7, 5, 1, R{}, "box[400000x10,400001x20,1x5000,2x30,1x700]", 0},
      {"colour channel 6", 7, 6, 1, R{}, "box[400000x10,400001x20,1x5000,2x30,1x700]", 0},
      {"rough at 0 percent", 8, 2, 1, R{}, "box[400002x12,400003x22,2x4,1x999]", 0},
      {"gemstone KBZPAY", 9, 3, 1, R{}, "box[400004x13,400005x23,1x333,1x49]", 0},
      {"magic hunt WaveMoney", 10, 1, 1, R{}, "box[400007x24,400008x34,400009x14,3x1,1x100,1x50,1x50]", 0},
      {"second colour without gold", 15, 1, 1, R{}, "box[410000x11,410001x21,2x3,0x0,0x0]", 0},
      {"box gift without its row", 7, 1, 5, R{}, nullptr, 0},
      {"novice second gold moves up", 12, 1, 0, rw({{1, 100}, {2, 1}, {3, 1}, {1, 200}, {4, 1}}),
       "six[1x100,1x200g,2x1,3x1,4x1,0x0]", 0},
      {"novice six entries", 12, 1, 0, rw({{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}),
       "six[2x1,3x1,4x1,5x1,6x1,7x1]", 0},
      {"novice three: the list form", 12, 1, 0, rw({{1, 100}, {2, 1}, {1, 200}}), "list[1x100,1x200,2x1]", 0},
      {"daily gift unchanged", 13, 1, 2, rw({{2, 1}, {1, 100}, {1, 50}}), "easy[2x1,1x100,1x50]", 0},
      {"unknown kind", 99, 1, 1, rw({{1, 1}}), nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder keeps what earlier cases showed, and the comparison below expects at most one
    // popup.
    mPopups->mShown.clear();
    int called = 0;
    std::vector<std::string> got;
    // The callback refers to locals of this pass of the loop, so it must not be run once the pass
    // is over.
    Ctrl::ShowCashPayRewardGetted(c.kind, c.channel, c.shop, c.rewards, [&](const GLOBAL::Params& p) {
      ++called;
      got.push_back(Show(p));
    });
    // A null popup is compared with an empty list, so a popup shown by mistake fails the case too.
    EXPECT_EQ(mPopups->mShown, c.popup ? std::vector<std::string>{c.popup} : std::vector<std::string>{});
    // Zero means the callback was not run during the call. A missing row gives neither popup nor
    // callback, while the unknown kind 99 has no popup and calls back at once.
    EXPECT_EQ(called, c.callbacks);
    // The answer for an unknown kind carries no parameters, which Show prints as {}.
    if (c.callbacks) {
      EXPECT_EQ(got, std::vector<std::string>{"{}"});
    }
  }
}

}  // namespace
}  // namespace shoptest
