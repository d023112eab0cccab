// The easy-upgrade gift by clicks on its shipped layout: which gifts are offered, the style
// and rewards shown, the purchase through the channel chooser and the popup's order.

#include <gtest/gtest.h>

#include "VipKit.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "shop/CashPayDeal.h"
#include "vip/EasyUpGiftWnd.h"
#include "vip/EasyUpGiftWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace viptest {
namespace {

using V = std::vector<std::string>;

RewardItemBase R(int type, std::int64_t num) { return RewardItemBase(type, num, false); }

constexpr const char* OK_BTN = "EasyUpGiftNewWnd/AniMove/OKBtn/OKBtn";
constexpr const char* CLOSE_BTN = "EasyUpGiftNewWnd/AniMove/CloseBtn";

// A test opens the gift through the controller, clicks the real buttons and answers the recording
// chooser and the payment by hand. Take() returns the calls noted since its last use and empties
// the note, so each check covers just the step before it.
class EasyUpGiftTest : public VipKit {
 protected:
  void SetUp() override {
    VipKit::SetUp();
    std::vector<ZR_EasyUpGiftConfig> rows;
    // Eight rows for six styles, so gifts 7 and 8 exceed the style count. The counts grow with the
    // ID, which exposes a row taken from a neighbour.
    for (int id = 1; id <= 8; ++id) {
      ZR_EasyUpGiftConfig row;
      row.GiftID = id;
      row.CannonLv = 10 * id;
      row.PayID = 1;
      row.Reward1ItemType = 1;
      row.Reward1ItemNum = 1000 * id;
      row.Reward2ItemType = 2;
      row.Reward2ItemNum = id;
      row.Reward3ItemType = 3;
      row.Reward3ItemNum = 100 + id;
      row.WayPayGoldPercent = 1;
      row.CodaPayGoldPercent = 2;
      row.KBZPayGoldPercent = 3;
      row.BluePlanetGoldPercent = 4;
      row.OKDollarGoldPercent = 5;
      row.GooglePayGoldPercent = 6;
      rows.push_back(row);
    }
    Table<ZR_EasyUpGiftConfig, ZR_EasyUpGiftConfigManager>(rows);
    // Below the lowest CannonLv, 10, so all eight gifts start out buyable; tests raise it to 10 to
    // make gift 1 unbuyable.
    Player().mRoleClassicCannonLevel.iLevel = 5;
  }
  EasyUpGiftWndController& Ctl() { return EasyUpGiftWndController::Instance(); }
  EasyUpGiftWnd& Wnd() { return EasyUpGiftWnd::Instance(); }
  // A missing object or label gives a marker text, so the check fails readably instead of
  // following a null pointer.
  static std::string Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->GetText() : "<missing>";
  }
  // The active style's number (1 ... 6), 0 for none, -1 for more than one.
  int ActiveStyle() {
    // Once a second style is found the value stays -1, since -1 also counts as found: styles 2 and
    // 5 give 2, then -1.
    int found = 0;
    for (int k = 0; k < 6; ++k)
      if (Wnd().mTypes[static_cast<std::size_t>(k)] &&
          Wnd().mTypes[static_cast<std::size_t>(k)]->GetActiveSelf())
        found = found ? -1 : k + 1;
    return found;
  }
  // Opens gift 1, clicks OK and answers the chooser with OK on channel 1; the payment is out.
  void BuyStarted() {
    Ctl().ShowWnd(1, Into("opener"));
    ASSERT_TRUE(widgets::Click(OK_BTN));
    ASSERT_TRUE(mChooser->mCallback);
    mChooser->mCallback(true, 1, GLOBAL::Params{});
    ASSERT_TRUE(CashPayDeal::mCallback);
    Take();
  }
  // Answers the payment's caller with these rewards.
  void PayAnswers(const std::vector<RewardItemBase>& rewards) {
    // The callback is taken out and the member cleared before the call, because a move alone does
    // not promise an empty source and tests read an empty member as no payment under way.
    GLOBAL::Callback callback = std::move(CashPayDeal::mCallback);
    CashPayDeal::mCallback = nullptr;
    // The answer's order is success, pay kind, shop ID, rewards, channel.
    callback(GLOBAL::Params{true, 5, 1, std::make_shared<std::vector<RewardItemBase>>(rewards), 1});
  }
};

TEST_F(EasyUpGiftTest, StylesAndRewardsByGift) {
  Table<ZR_ItemTypeConfig, ZR_ItemTypeConfigManager>({});
  struct Case {
    int gift;
    int style;
    std::string armature;
    std::string item2;
  };
  // Gifts 6 and 8 both expect style 6: past the sixth gift the last style is kept, while the
  // counts still come from the gift's own row.
  for (const Case& c : std::vector<Case>{{1, 1, "002MechanicalCrab", "X1"},
                                         {6, 6, "PurpleOctopusAnimation", "X6"},
                                         {8, 6, "PurpleOctopusAnimation", "X8"}}) {
    SCOPED_TRACE(c.gift);
    Take();
    Ctl().ShowWnd(c.gift, nullptr);
    EXPECT_EQ(Take(), V{"sound open2"});
    ASSERT_TRUE(Wnd().isShow());
    EXPECT_EQ(ActiveStyle(), c.style);
    engine::Armature* arm = Wnd().mArmatures[static_cast<std::size_t>(c.style - 1)].Get();
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->GetGameObject().GetName(), c.armature);
    EXPECT_EQ(arm->GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(arm->GetSortingOrder(), Wnd().depth() * 100 + 1);
    // The gift's own row: 1000 x id gold, id diamonds.
    EXPECT_NE(Label("EasyUpGiftNewWnd/AniMove/Item1/Tips1").find("X" + std::to_string(1000 * c.gift)),
              std::string::npos);
    EXPECT_NE(Label("EasyUpGiftNewWnd/AniMove/Item2/Tips1").find(c.item2), std::string::npos);
  }
}

// Reaching the gift's level is enough to lose the offer: at 10, gift 1 with CannonLv 10 is
// refused. The opener is answered false at once and no sound is noted. Gift 2 is opened first so
// that there is a window for the refusal to hide.
TEST_F(EasyUpGiftTest, NotOfferedAtTheGiftsLevelOrWithoutRow) {
  Ctl().ShowWnd(2, nullptr);
  ASSERT_TRUE(Wnd().isShow());
  Player().mRoleClassicCannonLevel.iLevel = 10;  // gift 1's CannonLv
  Take();
  Ctl().ShowWnd(1, Into("opener"));
  EXPECT_EQ(Take(), V{"opener{false}"});
  EXPECT_FALSE(Wnd().isShow());  // the open window was hidden by the attempt
  Ctl().ShowWnd(99, Into("opener"));
  EXPECT_EQ(Take(), V{"opener{false}"});
}

TEST_F(EasyUpGiftTest, CloseWithoutBuyingAnswersFalseAndPlaysClose1) {
  Ctl().ShowWnd(1, Into("opener"));
  Take();
  ASSERT_TRUE(widgets::Click(CLOSE_BTN));
  EXPECT_EQ(Take(), (V{"opener{false}", "sound close1"}));
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(EasyUpGiftTest, OKOpensTheChooserWithThePercentsInChannelOrder) {
  Ctl().ShowWnd(3, nullptr);
  Take();
  ASSERT_TRUE(widgets::Click(OK_BTN));
  EXPECT_EQ(Take(), V{"chooser 1:1,2,3,4,5,6"});
}

TEST_F(EasyUpGiftTest, CancelledChooserKeepsTheWindowUnlessNoLongerBuyable) {
  Ctl().ShowWnd(1, Into("opener"));
  ASSERT_TRUE(widgets::Click(OK_BTN));
  Take();
  // A plain cancel leaves the opener unanswered, since the window stays up and can still be used.
  mChooser->mCallback(false, 0, GLOBAL::Params{});
  EXPECT_EQ(Take(), V{});
  EXPECT_TRUE(Wnd().isShow());
  mChooser->mCallback(true, 0, GLOBAL::Params{});  // OK without a channel
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_FALSE(CashPayDeal::mCallback);
  // Meanwhile the level reached the gift's (an order collected elsewhere).
  Player().mRoleClassicCannonLevel.iLevel = 10;
  // The same cancel now closes, because the return from the chooser checks again whether the gift
  // can be bought.
  mChooser->mCallback(false, 0, GLOBAL::Params{});
  EXPECT_EQ(Take(), (V{"opener{false}", "sound close1"}));
  EXPECT_FALSE(Wnd().isShow());
}

// The check also runs on the OK press itself, so no chooser is noted.
TEST_F(EasyUpGiftTest, OKOnAGiftNoLongerBuyableCloses) {
  Ctl().ShowWnd(1, Into("opener"));
  Player().mRoleClassicCannonLevel.iLevel = 10;
  Take();
  ASSERT_TRUE(widgets::Click(OK_BTN));
  EXPECT_EQ(Take(), (V{"opener{false}", "sound close1"}));
}

// Gold that ends the paid list moves to index 1 and the rest shift back: 5x2, 6x3, 1x900 becomes
// 5x2, 1x900, 6x3. Gold already in front stays there, and in a list of two the last line is
// already second.
TEST_F(EasyUpGiftTest, PurchasePutsTrailingGoldSecond) {
  struct Case {
    std::vector<RewardItemBase> paid;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {{R(1, 100), R(5, 2), R(6, 3), R(1, 900)}, "easyup rewards [1x100,1x900,5x2,6x3]+callback"},
      {{R(5, 2), R(6, 3), R(1, 900)}, "easyup rewards [5x2,1x900,6x3]+callback"},
      {{R(5, 2), R(1, 900)}, "easyup rewards [5x2,1x900]+callback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    BuyStarted();
    PayAnswers(c.paid);
    EXPECT_EQ(Take(), (V{c.shown, "RefreshLockFlag"}));
    EXPECT_TRUE(Wnd().isShow());
    mRewards->mCallback(GLOBAL::Params{});
    // Only the popup's callback answers the opener and hides the window. After a purchase no close
    // sound follows the answer, unlike a close without buying.
    EXPECT_EQ(Take(), V{"opener{true}"});
    EXPECT_FALSE(Wnd().isShow());
  }
}

TEST_F(EasyUpGiftTest, FailedPaymentKeepsTheWindow) {
  BuyStarted();
  GLOBAL::Callback callback = std::move(CashPayDeal::mCallback);
  CashPayDeal::mCallback = nullptr;
  callback(GLOBAL::Params{false});
  EXPECT_EQ(Take(), V{});
  EXPECT_TRUE(Wnd().isShow());
}

// With nobody to answer, the close sound takes the place of the answer and comes last.
TEST_F(EasyUpGiftTest, PurchaseWithoutCallbackPlaysClose1) {
  Ctl().ShowWnd(1, nullptr);
  ASSERT_TRUE(widgets::Click(OK_BTN));
  mChooser->mCallback(true, 2, GLOBAL::Params{});
  ASSERT_TRUE(CashPayDeal::mCallback);
  Take();
  PayAnswers({R(1, 5)});
  mRewards->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Take(), (V{"easyup rewards [1x5]+callback", "RefreshLockFlag", "sound close1"}));
}

}  // namespace
}  // namespace viptest
