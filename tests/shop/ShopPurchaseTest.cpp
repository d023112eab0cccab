// The shop's purchases against a scripted loopback web server: the gates of each sheet, the
// unfinished-order check, the cash payment answered at its callback, the rewards popup
// forms, and the item purchase with its confirmation and the common-logic request.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopKit.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayDeal.h"
#include "shop/ShopWndNewController.h"

namespace shoptest {
namespace {

using Sheet = ShopWndNew::SheetType;
using Strings = std::vector<std::string>;

CashPayDeal::Rewards List(std::vector<RewardItemBase> items) {
  return std::make_shared<std::vector<RewardItemBase>>(std::move(items));
}

// A paid purchase as the payment flow answers it.
GLOBAL::Params Paid(ECashPay kind, int shopID, CashPayDeal::Rewards rewards, int channel) {
  return GLOBAL::Params{true, static_cast<int>(kind), shopID, std::move(rewards), channel};
}

class ShopPurchaseTest : public ShopKit {
 protected:
  SysMessageWndController& Box() { return SysMessageWndController::Instance(); }
  // A box waits for its answer.
  bool BoxShown() { return Box().IsAsking(); }
  // Frames until the unfinished-order check was asked and answered.
  void CheckRan(std::size_t checks = 1) {
    ASSERT_TRUE(RunUntil([&] {
      std::size_t n = 0;
      for (int a : Actions()) n += a == 44;
      return n >= checks && !WaitingWndController::Instance().IsShow();
    }));
    for (int i = 0; i < 3; ++i) Step(1.0 / 60);
  }
  std::size_t Count(int action) {
    std::size_t n = 0;
    for (int a : Actions()) n += a == action;
    return n;
  }
};

// --- gift packs ---

TEST_F(ShopPurchaseTest, GiftPackGates) {
  struct Case {
    const char* name;
    bool newGiftOpen;
    std::int64_t lastBought;
    int vip;
    int gift;
    bool checks;  // reaches the unfinished-order check
    bool box;     // the VIP box
  };
  const Case cases[] = {
      {"the new-player pack while it is open", true, 0, 0, 1, true, false},
      {"a daily pack while the new-player pack is open", true, 0, 5, 2, false, false},
      {"the new-player pack once bought", false, 0, 5, 1, false, false},
      {"a daily pack bought earlier today", false, kNow - 3600000, 5, 2, false, false},
      {"a daily pack bought yesterday", false, kNow - kDay, 5, 2, true, false},
      {"below the VIP limit", false, 0, 0, 2, false, true},
      {"a pack of another channel", false, 0, 5, 3, false, false},
      {"a pack without its price row", false, 0, 5, 4, false, false},
      {"a pack the table lacks", false, 0, 5, 77, false, false},
  };
  std::size_t checks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().mRoleBaseData.ulStateFlag =
        c.newGiftOpen ? 0 : static_cast<std::uint64_t>(EPlayerStateFlag::NotNewGiftShop);
    Player().mRoleGiftShop.lLastBuyedTime = c.lastBought;
    Player().mRoleVIPData.iLevel = c.vip;
    Shop().ShowWnd(Sheet::Gift, nullptr);
    Take();
    if (c.checks) CheckAnswers(false);
    Command(ShopWndNew::BUTTON_GIFTBUY, c.gift);
    const std::vector<ShopSeen> seen = Take();
    EXPECT_EQ(BoxShown(), c.box);
    if (c.checks) {
      EXPECT_TRUE(seen.empty());
      EXPECT_EQ(Shop().mGiftBuyShopID, c.gift);
      CheckRan(++checks);
      // The check said no: the gift panel again, no payment.
      EXPECT_EQ(Parts(Take()), Strings{"gift"});
      EXPECT_FALSE(PayStarted());
    } else if (c.box) {
      EXPECT_TRUE(seen.empty());
      EXPECT_EQ(Box().mMsg.content, "VIP level too low");
      EXPECT_TRUE(Box().mMsg.mask);
      Box().OnOK();
      EXPECT_EQ(Shop().mShopType, Sheet::Diamond);
    } else if (c.gift == 3) {
      EXPECT_TRUE(seen.empty());  // the channel does not match: nothing at all
    } else {
      EXPECT_EQ(Parts(seen), Strings{"gift"});
    }
  }
  EXPECT_EQ(Count(44), checks);
  EXPECT_EQ(Count(6), 0u);
}

TEST_F(ShopPurchaseTest, TheVIPBoxCloseDoesNothing) {
  Player().mRoleVIPData.iLevel = 0;
  Shop().ShowWnd(Sheet::Gift, nullptr);
  Command(ShopWndNew::BUTTON_GIFTBUY, 2);
  ASSERT_TRUE(BoxShown());
  Box().OnClose();
  EXPECT_EQ(Shop().mShopType, Sheet::Gift);
}

TEST_F(ShopPurchaseTest, ABoughtPackShowsItsRewardsInThePackForm) {
  struct Case {
    std::vector<RewardItemBase> rewards;
    std::string shown;
  };
  const Case cases[] = {
      {{{1, 100, false}, {2, 5, false}, {3, 1, false}}, "six[1x100g,2x5g,3x1,0x0,0x0,0x0]"},
      {{{1, 100, false}, {2, 5, false}, {3, 1, false}, {4, 2, false}, {5, 9, false}},
       "six[1x100g,2x5g,3x1g,4x2,0x0,0x0]"},
      {{{1, 100, false}, {2, 5, false}}, "list[1x100,2x5]"},
  };
  Player().mRoleVIPData.iLevel = 3;
  for (const Case& c : cases) {
    mRewards->mShown.clear();
    mRewards->mCallbacks.clear();
    Shop().ShowWnd(Sheet::Gift, nullptr);
    CheckAnswers(true);
    Command(ShopWndNew::BUTTON_GIFTBUY, 2);
    PayAnswers(Paid(ECashPay::GiftShop, 2, List(c.rewards), 1));
    EXPECT_EQ(CashPayDeal::mCashPay, ECashPay::GiftShop);
    EXPECT_EQ(CashPayDeal::mShopID, 2);
    EXPECT_EQ(CashPayDeal::mThirdPayType, 1);
    EXPECT_EQ(mRewards->mShown, Strings{c.shown});
    // The panel and the base refresh when the popup closes.
    Take();
    ASSERT_TRUE(mRewards->mCallbacks.at(0));
    mRewards->mCallbacks[0](GLOBAL::Params{});
    EXPECT_EQ(Parts(Take()), (Strings{"gift", "base"}));
  }
}

TEST_F(ShopPurchaseTest, AFailedPackPurchaseChangesNothing) {
  Player().mRoleVIPData.iLevel = 3;
  Shop().ShowWnd(Sheet::Gift, nullptr);
  CheckAnswers(true);
  Command(ShopWndNew::BUTTON_GIFTBUY, 2);
  Take();
  PayAnswers(GLOBAL::Params{false});
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(mRewards->mShown.empty());
}

// --- gold, diamonds, cannons ---

TEST_F(ShopPurchaseTest, GoldPurchase) {
  OpenChannels({1, 6});
  Shop().ShowWnd(Sheet::Gold, nullptr);
  Command(ShopWndNew::BUTTON_THIRDTYPE, 6);
  Take();
  // A row of another channel only refreshes the list, in place.
  Command(ShopWndNew::BUTTON_GOLDITEM, 5);
  std::vector<ShopSeen> seen = Take();
  ASSERT_EQ(Parts(seen), Strings{"gold"});
  EXPECT_FALSE(seen[0].msg.mGoldPanelUpdateMsg.mResetPos);
  // A row the table lacks fails the order rule.
  Command(ShopWndNew::BUTTON_GOLDITEM, 99);
  seen = Take();
  ASSERT_EQ(Parts(seen), Strings{"gold"});
  EXPECT_FALSE(seen[0].msg.mGoldPanelUpdateMsg.mResetPos);
  // A row without its price row: the list back at its start.
  Command(ShopWndNew::BUTTON_GOLDITEM, 41);
  seen = Take();
  ASSERT_EQ(Parts(seen), Strings{"gold"});
  EXPECT_TRUE(seen[0].msg.mGoldPanelUpdateMsg.mResetPos);
  EXPECT_EQ(Count(44), 0u);

  CheckAnswers(true);
  Command(ShopWndNew::BUTTON_GOLDITEM, 27);
  EXPECT_EQ(Shop().mGoldBuyShopID, 27);
  PayAnswers(Paid(ECashPay::Gold, 27, List({{1, 1000, false}}), 6));
  EXPECT_EQ(CashPayDeal::mCashPay, ECashPay::Gold);
  EXPECT_EQ(CashPayDeal::mThirdPayType, 6);
  EXPECT_EQ(mRewards->mShown, Strings{"list[1x1000]"});
  EXPECT_FALSE(mRewards->mCallbacks.at(0));
  seen = Take();
  EXPECT_EQ(Parts(seen), (Strings{"gold", "base"}));
  EXPECT_FALSE(seen[0].msg.mGoldPanelUpdateMsg.mResetPos);

  // The check says no, then the payment fails: the list is refreshed each time.
  CheckAnswers(false);
  Command(ShopWndNew::BUTTON_GOLDITEM, 40);
  CheckRan(2);
  EXPECT_EQ(Parts(Take()), Strings{"gold"});
  CheckAnswers(true);
  Command(ShopWndNew::BUTTON_GOLDITEM, 40);
  PayAnswers(GLOBAL::Params{false});
  EXPECT_EQ(Parts(Take()), Strings{"gold"});
  EXPECT_EQ(mRewards->mShown.size(), 1u);
}

TEST_F(ShopPurchaseTest, DiamondPurchase) {
  Shop().ShowWnd(Sheet::Diamond, nullptr);
  Take();
  Command(ShopWndNew::BUTTON_DIAMONDITEM, 61);  // GooglePay's row on WavePay: nothing
  EXPECT_TRUE(Take().empty());
  Command(ShopWndNew::BUTTON_DIAMONDITEM, 99);
  std::vector<ShopSeen> seen = Take();
  ASSERT_EQ(Parts(seen), Strings{"diamond"});
  EXPECT_TRUE(seen[0].msg.mDiamondPanelUpdateMsg.mResetPos);
  Command(ShopWndNew::BUTTON_GOLDITEM, 5);  // another sheet's command: ignored
  EXPECT_TRUE(Take().empty());

  CheckAnswers(true);
  Command(ShopWndNew::BUTTON_DIAMONDITEM, 62);
  PayAnswers(Paid(ECashPay::Diamond, 62, List({{2, 30, false}}), 1));
  EXPECT_EQ(CashPayDeal::mCashPay, ECashPay::Diamond);
  EXPECT_EQ(Shop().mDiamondBuyShopID, 62);
  EXPECT_EQ(mRewards->mShown, Strings{"list[2x30]"});
  EXPECT_EQ(Parts(Take()), (Strings{"diamond", "base"}));
}

TEST_F(ShopPurchaseTest, AnOwnedCannonIsNotBought) {
  Player().mRoleCannonPackage.drDatas[101] = RoleCannonBase(101, 0);
  Shop().ShowWnd(Sheet::Cannon, nullptr);
  Take();
  Command(ShopWndNew::BUTTON_CANNONITEMBUY, 32);
  const std::vector<ShopSeen> seen = Take();
  ASSERT_EQ(Parts(seen), Strings{"cannon"});
  EXPECT_TRUE(seen[0].msg.mCannonPanelUpdateMsg.mResetPos);
  Step();
  EXPECT_EQ(Count(44), 0u);
  EXPECT_FALSE(PayStarted());
}

TEST_F(ShopPurchaseTest, ABoughtCannonBecomesTheSelectionAndReachesThePreview) {
  Shop().ShowWnd(Sheet::Cannon, nullptr);
  Step();
  Take();
  EXPECT_EQ(Shop().mCurCannonModeId, 31);
  CheckAnswers(true);
  Command(ShopWndNew::BUTTON_CANNONITEMBUY, 33);
  EXPECT_EQ(Shop().mCannonBuyShopID, 33);
  ASSERT_TRUE(RunUntil([this] { return PayStarted(); }));
  EXPECT_EQ(CashPayDeal::mCashPay, ECashPay::CannonShop);
  Take();
  mPreview->mLog.clear();
  Player().mRoleCannonPackage.drDatas[102] = RoleCannonBase(102, 0);
  PayAnswers(Paid(ECashPay::CannonShop, 33, List({{102, 1, false}, {1, 500, false}}), 1));
  std::vector<ShopSeen> seen = Take();
  EXPECT_EQ(Parts(seen), (Strings{"cannon", "base", "tips"}));
  EXPECT_TRUE(seen[0].cannons[1].IsGetted);
  EXPECT_FALSE(seen[0].msg.mCannonPanelUpdateMsg.mResetPos);
  EXPECT_EQ(seen[2].msg.mCannonPanelUpdateMsg.mSelectedID, 33);
  EXPECT_EQ(Shop().mCurCannonModeId, 33);
  EXPECT_EQ(mRewards->mShown, Strings{"six[102x1,1x500g,0x0,0x0,0x0,0x0]"});
  EXPECT_FALSE(mRewards->mCallbacks.at(0));
  EXPECT_EQ(mPreview->mLog, Strings{"load 102"});
  Step();
  seen = Take();
  ASSERT_EQ(Parts(seen), Strings{"module"});
  EXPECT_EQ(seen[0].msg.mCannonPanelUpdateMsg.mTexture, mPreview->mRenderTexture);
}

TEST_F(ShopPurchaseTest, CannonRewardFormsAndFailures) {
  Shop().ShowWnd(Sheet::Cannon, nullptr);
  Command(ShopWndNew::BUTTON_CANNONITEM, 33);
  CheckAnswers(true);
  Command(ShopWndNew::BUTTON_CANNONITEMBUY, 33);
  // The selection bought: no new tips; one reward, and none.
  PayAnswers(Paid(ECashPay::CannonShop, 33, List({{102, 1, false}}), 1));
  Take();
  CheckAnswers(true);
  Command(ShopWndNew::BUTTON_CANNONITEMBUY, 32);
  PayAnswers(Paid(ECashPay::CannonShop, 32, nullptr, 1));
  EXPECT_EQ(mRewards->mShown, (Strings{"six[102x1,0x0,0x0,0x0,0x0,0x0]", "list[]"}));
  Take();
  CheckAnswers(true);
  Command(ShopWndNew::BUTTON_CANNONITEMBUY, 33);
  PayAnswers(GLOBAL::Params{false});
  // (The model of the last selection may arrive in the frames the payment took.)
  std::vector<ShopSeen> seen = Take();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().parts, "cannon");
  EXPECT_FALSE(seen.back().msg.mCannonPanelUpdateMsg.mResetPos);
  // A cannon row of GooglePay on WavePay: nothing.
  Command(ShopWndNew::BUTTON_CANNONITEMBUY, 31);
  EXPECT_TRUE(Take().empty());
}

// --- items ---

TEST_F(ShopPurchaseTest, AnItemPurchaseAsksWithThePlainCostAndBooksTheReply) {
  Shop().ShowWnd(Sheet::Gold, nullptr);
  Take();
  Command(ShopWndNew::BUTTON_ITEMITEM, 7);  // on any sheet
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(Box().mMsg.content, "Pay 1000 for bomb?");  // the list shows 1,000
  EXPECT_TRUE(Box().mMsg.mask);
  Box().OnClose();
  Step();
  EXPECT_TRUE(Actions().empty());

  Script(1005, {0, R"({"ShopID":7,"rewards":[{"ItemType":5,"ItemNum":3,"BindFlag":false}]})"});
  Command(ShopWndNew::BUTTON_ITEMITEM, 7);
  Box().OnOK();
  EXPECT_TRUE(WaitingWndController::Instance().IsShow());
  ASSERT_TRUE(RunUntil([this] { return !mRewards->mShown.empty(); }));
  EXPECT_EQ(Actions(), std::vector<int>{1005});
  EXPECT_NE(Bodies()[0].find(R"("ShopID":7)"), std::string::npos);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 1000);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(5), 3);
  EXPECT_EQ(mRewards->mShown, Strings{"list[5x3]"});
  // Only the base: the item panel is not the current sheet.
  EXPECT_EQ(Parts(Take()), Strings{"base"});
  ASSERT_TRUE(RunUntil([] { return !WaitingWndController::Instance().IsShow(); }));
}

TEST_F(ShopPurchaseTest, ItemRepliesAndShortages) {
  Shop().ShowWnd(Sheet::Item, nullptr);
  Take();
  // A reply naming another row takes that row's cost; one naming no row takes none.
  Script(1005, {0, R"({"ShopID":8,"rewards":[]})"});
  Script(1005, {0, R"({"ShopID":70,"rewards":[{"ItemType":6,"ItemNum":1,"BindFlag":false}]})"});
  Script(1005, {31, ""});
  for (std::size_t i = 1; i <= 3; ++i) {
    Command(ShopWndNew::BUTTON_ITEMITEM, 7);
    Box().OnOK();
    ASSERT_TRUE(RunUntil([&] { return Count(1005) == i && !WaitingWndController::Instance().IsShow(); }));
  }
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 1950);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(6), 1);
  EXPECT_EQ(mRewards->mShown, (Strings{"list[]", "list[6x1]"}));

  // A failure puts the list back at its start and changes nothing.
  Take();
  Script(1005, {31, ""});
  Command(ShopWndNew::BUTTON_ITEMITEM, 8);
  Box().OnOK();
  std::vector<ShopSeen> seen;
  ASSERT_TRUE(RunUntil([&] {
    for (ShopSeen& s : Take()) seen.push_back(std::move(s));
    return !seen.empty();
  }));
  ASSERT_EQ(Parts(seen), Strings{"item"});
  EXPECT_TRUE(seen[0].msg.mItemPanelUpdateMsg.mResetPos);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 1950);

  // Too few: the shortage box, whose OK leads to the diamond sheet; nothing is sent.
  PlayerDataGLOBAL::SetItemNum(2, 999);
  const std::size_t sent = Actions().size();
  Command(ShopWndNew::BUTTON_ITEMITEM, 7);
  EXPECT_EQ(Box().mMsg.content, "Not enough items");
  Box().OnOK();
  EXPECT_EQ(Shop().mShopType, Sheet::Diamond);
  Step();
  EXPECT_EQ(Actions().size(), sent);
  // A row the table lacks: nothing.
  Command(ShopWndNew::BUTTON_ITEMITEM, 70);
  EXPECT_FALSE(BoxShown());
}

}  // namespace
}  // namespace shoptest
