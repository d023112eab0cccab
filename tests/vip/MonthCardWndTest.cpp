// The month card by clicks on its shipped layout: the slots and gold tips from the card's
// row, the active and inactive views by the card bit and its end time, the days left in
// single precision, the purchase through the channel chooser and the payment flow, and the
// half second after opening in which the buttons do nothing.

#include <gtest/gtest.h>

#include "VipKit.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_StringCfg.h"
#include "engine/Engine.h"
#include "player/PlayerDataGLOBAL.h"
#include "shop/CashPayDeal.h"
#include "vip/MonthCardWnd.h"
#include "vip/MonthCardWndController.h"
#include "widgets/DumpTree.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace viptest {
namespace {

using V = std::vector<std::string>;

constexpr const char* BUY_BTN = "MonthCardWnd/AniObj/BuyBtn";
constexpr const char* CLOSE_BTN = "MonthCardWnd/AniObj/CloseBtn";
constexpr std::int64_t kHour = 3600000;

class RecCardRewards : public RewardGettedWndController {
 public:
  using RewardGettedWndController::ShowWnd;
  // The using line keeps the base's other ShowWnd overloads visible, which this override would
  // otherwise hide. A note reads like "rewards 2x50 autofire 30".
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, int autoFireDay, GLOBAL::Callback callback) override {
    std::string note = "rewards";
    for (const RewardItemBase& r : itemBases) note += " " + std::to_string(r.ItemType) + "x" + std::to_string(r.ItemNum);
    Calls().push_back(note + " autofire " + std::to_string(autoFireDay) + (callback ? " +callback" : ""));
  }
};

// Each test sets the card row and the player's card data, opens the window through the controller
// and reads its labels. The view depends on the bought bit, the end time and the server clock
// together, so the clock is put back to kNow for exact results.
class MonthCardTest : public VipKit {
 protected:
  void SetUp() override {
    VipKit::SetUp();
    RewardGettedWndController::Install<RecCardRewards>();
    MonthCardWndController::Install<MonthCardWndController>();
    Table<ZR_StringCfg, ZR_StringCfgManager>({ZR_StringCfg{1611, "", "X{0}"}});
    ZR_PayBaseConfig pay;
    pay.PayID = 301;
    // Shown as 2,500: the last two digits are dropped, not rounded, since 2500.99 would round to
    // 2,501.
    pay.Price = 250099;
    Table<ZR_PayBaseConfig, ZR_PayBaseConfigManager>({pay});
    mCard.ID = 1;
    mCard.PayID = 301;
    mCard.ValidDay = 30;
    // Slots 1, 3 and 4 hold gold, so the totals must add over slots by type; the other types must
    // stay out of them.
    mCard.DayReward1ItemType = 1;
    mCard.DayReward1ItemNum = 20000;
    mCard.DayReward2ItemType = 2;
    mCard.DayReward2ItemNum = 10;
    mCard.DayReward3ItemType = 1;
    mCard.DayReward3ItemNum = 5000;
    mCard.DayReward4ItemType = 1;
    mCard.DayReward4ItemNum = -7;  // a negative gold count adds nothing to the totals
    mCard.DayReward5ItemType = 3;
    mCard.DayReward5ItemNum = 1234567;
    mCard.DayReward6ItemType = 4;
    mCard.DayReward6ItemNum = 1;
    mCard.RebuyReward1ItemNum = 150000;
    mCard.WayPayGoldPercent = 10;
    mCard.CodaPayGoldPercent = 20;
    mCard.KBZPayGoldPercent = 30;
    mCard.BluePlanetGoldPercent = 40;
    mCard.OKDollarGoldPercent = 50;
    mCard.GooglePayGoldPercent = 60;
    PutCard();
  }
  // A test that alters mCard has to call this again before opening.
  void PutCard() { Table<ZR_MonthCardConfig, ZR_MonthCardConfigManager>({mCard}); }
  MonthCardWndController& Ctl() { return MonthCardWndController::Instance(); }
  MonthCardWnd& Wnd() { return MonthCardWnd::Instance(); }
  static std::string Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->GetText() : "<missing>";
  }
  static bool Shows(const std::string& line) { return widgets::DumpTree().find(line) != std::string::npos; }
  void Card(bool bought, std::int64_t validTime) {
    // The value 8 marks a bought card. The whole flag word is overwritten, so a case starts
    // without bits left from the last one.
    Player().mRoleBaseData.ulStateFlag = bought ? 8 : 0;
    Player().mRoleMonthCard.lValidTime = validTime;
  }
  // Opens the window and waits out its opening half second.
  void OpenReady(GLOBAL::Callback cb = nullptr) {
    Ctl().ShowWnd(std::move(cb));
    // Twelve steps of 0.05 s make 0.6 s, just past the half second that keeps the buttons locked.
    for (int k = 0; k < 12; ++k) Step();
    ASSERT_EQ(Wnd().mStatu, 2);
    // The server clock ran on while the window opened: back to the case's now.
    mMain->SetServerTimeStamp(kNow);
    // The days left were worked out from the clock as it ran, so they are computed again at kNow;
    // at one day and 5 ms, a single step of drift would turn 2 days into 1.
    Ctl().Refresh();
    Take();
  }
  bool ActiveView() {
    const bool a = Wnd().mActivated && Wnd().mActivated->GetActiveSelf();
    const bool u = Wnd().mUnActivated && Wnd().mUnActivated->GetActiveSelf();
    EXPECT_NE(a, u);
    return a;
  }
  ZR_MonthCardConfig mCard;
};

// Gold is written in units of 100 000: G plus R is 900 000, written 9, and WayPay's 16.5 is the
// sum of the 9 and 7.5 beside it. Only the gold slots count, and the negative one is skipped.
TEST_F(MonthCardTest, SlotsGoldTipsPriceAndLengthComeFromTheRow) {
  OpenReady();
  const std::string dump = widgets::DumpTree();
  EXPECT_NE(dump.find("AniObj/Rewards/Item0/Num UILabel \"X20,000\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("AniObj/Rewards/Item4/Num UILabel \"X1,234,567\""), std::string::npos) << dump;
  EXPECT_EQ(Wnd().mItemInfos[4].mID, 3);
  EXPECT_EQ(Wnd().mItemInfos[0].mIcon->GetSpriteName(), ZR_ItemTypeConfigManager::GetNormalIcon(1));
  // G = 30 x (20 000 + 5 000) = 750 000; R = 150 000.
  EXPECT_EQ(Label("MonthCardWnd/AniObj/ExternTips/GoldCanGet/Label1"), "1.5");
  EXPECT_EQ(Label("MonthCardWnd/AniObj/ExternTips/TotalGoldCanGet/Label1"), "9");
  EXPECT_EQ(Label("MonthCardWnd/AniObj/ExternTips/WayPayTips/Label1"), "16.5");
  EXPECT_EQ(Label("MonthCardWnd/AniObj/ExternTips/WayPayTips/Label2"), "9");
  EXPECT_EQ(Label("MonthCardWnd/AniObj/ExternTips/WayPayTips/Label3"), "7.5");
  EXPECT_EQ(Label("MonthCardWnd/AniObj/UnActivated/Label1"), "2,500");
  EXPECT_EQ(Label("MonthCardWnd/AniObj/UnActivated/Label3"), "30");
  const int base = Wnd().depth() * 100;
  EXPECT_EQ(Wnd().mResetDepth1->GetSortingOrder(), base);
  EXPECT_EQ(Wnd().mResetDepth3->GetSortingOrder(), base + 2);
  EXPECT_EQ(Wnd().mResetDepth4->GetSortingOrder(), base + 3);
}

TEST_F(MonthCardTest, RebuyGoldAloneIsWrittenAsADecimal) {
  // Both positive gold slots go to 0, leaving G at 0: the total equals the rebuy gold, 1.5, and a
  // zero amount is written 0, without a decimal.
  for (std::int64_t* num : {&mCard.DayReward1ItemNum, &mCard.DayReward3ItemNum}) *num = 0;
  PutCard();
  OpenReady();
  EXPECT_EQ(Label("MonthCardWnd/AniObj/ExternTips/GoldCanGet/Label1"), "1.5");
  EXPECT_EQ(Label("MonthCardWnd/AniObj/ExternTips/TotalGoldCanGet/Label1"), "1.5");
  EXPECT_EQ(Label("MonthCardWnd/AniObj/ExternTips/WayPayTips/Label3"), "0");
}

// Active needs the bit and an end time strictly after now. Days left are rounded up, so 29 days 1
// hour gives 30 and 1 ms gives 1. The span becomes a float first: near 86 400 000 floats lie 8
// apart, so a day plus 4 ms is a tie that falls back to exactly one day, while 5 ms goes to 86 400
// 008 and rounds up to 2.
TEST_F(MonthCardTest, ActiveViewAndDaysLeftByBitAndEndTime) {
  struct Case {
    const char* what;
    bool bought;
    std::int64_t validTime;
    bool active;
    const char* days;
  };
  const std::vector<Case> cases = {
      {"never bought, end time ahead", false, kNow + 10 * kDay, false, "0"},
      {"expired", true, kNow - 1, false, "0"},
      {"ends exactly now", true, kNow, false, "0"},
      {"30 days", true, kNow + 30 * kDay, true, "30"},
      {"29 days 1 hour", true, kNow + 29 * kDay + kHour, true, "30"},
      {"one day and 4 ms", true, kNow + kDay + 4, true, "1"},
      {"one day and 5 ms", true, kNow + kDay + 5, true, "2"},
      {"1 ms", true, kNow + 1, true, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Card(c.bought, c.validTime);
    OpenReady();
    EXPECT_EQ(ActiveView(), c.active);
    EXPECT_EQ(Wnd().mLessDay->GetText(), std::string("[i]") + c.days + "[-]");
    EXPECT_EQ(Shows("AniObj/UnActivated/Label1"), !c.active);
  }
}

// The card data changes while the window is hidden, and the old active view must stay as it was.
TEST_F(MonthCardTest, RefreshWhileHiddenDoesNothing) {
  Card(true, kNow + 3 * kDay);
  OpenReady();
  Ctl().HideWnd();
  Card(false, 0);
  Ctl().Refresh();
  EXPECT_TRUE(ActiveView());
}

// Clicks reach the buttons but are ignored until mStatu is 2: eight steps make 0.4 s, three more
// 0.55 s. The early close press is dropped, not kept for later, so closed reaches 1 only through
// the later click.
TEST_F(MonthCardTest, ButtonsDoNothingInTheFirstHalfSecond) {
  int closed = 0;
  Ctl().ShowWnd([&](const GLOBAL::Params&) { ++closed; });
  EXPECT_EQ(Take(), V{"sound open2"});
  for (int k = 0; k < 8; ++k) Step();  // 0.4 s
  ASSERT_TRUE(widgets::Click(BUY_BTN));
  ASSERT_TRUE(widgets::Click(CLOSE_BTN));
  EXPECT_EQ(Take(), V{});
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(Wnd().isShow());
  for (int k = 0; k < 3; ++k) Step();
  EXPECT_EQ(Wnd().mStatu, 2);
  EXPECT_EQ(Wnd().wndNode()->GetLocalScale().x, 1);
  ASSERT_TRUE(widgets::Click(BUY_BTN));
  EXPECT_EQ(Take(), V{"chooser 2:10,20,30,40,50,60"});
  ASSERT_TRUE(widgets::Click(CLOSE_BTN));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Wnd().mStatu, 3);
  EXPECT_FALSE(Wnd().isShow());
  // Without a callback the close plays close1.
  OpenReady();
  ASSERT_TRUE(widgets::Click(CLOSE_BTN));
  EXPECT_EQ(Take(), V{"sound close1"});
}

// Thirty days are added to the later of the old end and now: 5 days left become 35, and a card
// that ended 3 days ago starts again at 30.
TEST_F(MonthCardTest, PurchaseExtendsAnActiveCardOrStartsFromNow) {
  struct Case {
    const char* what;
    bool bought;
    std::int64_t validTime;
    std::int64_t expected;
    const char* days;
  };
  const std::vector<Case> cases = {
      {"while active", true, kNow + 5 * kDay, kNow + 35 * kDay, "35"},
      {"after expiry", true, kNow - 3 * kDay, kNow + 30 * kDay, "30"},
      {"first card", false, 0, kNow + 30 * kDay, "30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Card(c.bought, c.validTime);
    OpenReady();
    ASSERT_TRUE(widgets::Click(BUY_BTN));
    ASSERT_TRUE(mChooser->mCallback);
    mChooser->mCallback(true, 2, GLOBAL::Params{});
    ASSERT_TRUE(CashPayDeal::mCallback);
    EXPECT_EQ(CashPayDeal::mCashPay, ECashPay::MonthCard);
    EXPECT_EQ(CashPayDeal::mShopID, 1);
    EXPECT_EQ(CashPayDeal::mThirdPayType, 2);
    Take();
    // The payment flow books the order, then answers its caller.
    const std::vector<RewardItemBase> rewards = {{2, 50, false}};
    // Booked before the answer, because the answer refreshes the view from the role's card data;
    // the other way round it would show the old end time.
    PlayerDataGLOBAL::CashOrderRewarded(6, 1, rewards, 0);
    GLOBAL::Callback callback = std::move(CashPayDeal::mCallback);
    CashPayDeal::mCallback = nullptr;
    callback(GLOBAL::Params{true, 6, 1, std::make_shared<std::vector<RewardItemBase>>(rewards), 2});
    EXPECT_EQ(Player().mRoleMonthCard.lValidTime, c.expected);
    // The popup gets no callback, so the view behind it is refreshed without waiting for it to
    // close.
    EXPECT_EQ(Take(), V{"rewards 2x50 autofire 30"});
    EXPECT_TRUE(ActiveView());
    EXPECT_EQ(Wnd().mLessDay->GetText(), std::string("[i]") + c.days + "[-]");
    EXPECT_EQ(Wnd().mWndAniCon->GetCurrentStateName(), "monthcardani2");
    Ctl().HideWnd();
  }
}

// Two ways to leave the chooser without an order, then one failed order. The window stays open and
// the card inactive; only the third answer reaches the payment.
TEST_F(MonthCardTest, ChooserWithoutChannelOrAFailedPaymentChangeNothing) {
  OpenReady();
  ASSERT_TRUE(widgets::Click(BUY_BTN));
  mChooser->mCallback(false, 0, GLOBAL::Params{});
  mChooser->mCallback(true, 0, GLOBAL::Params{});
  EXPECT_FALSE(CashPayDeal::mCallback);
  mChooser->mCallback(true, 1, GLOBAL::Params{});
  ASSERT_TRUE(CashPayDeal::mCallback);
  Take();
  GLOBAL::Callback callback = std::move(CashPayDeal::mCallback);
  CashPayDeal::mCallback = nullptr;
  callback(GLOBAL::Params{false});
  EXPECT_EQ(Take(), V{});
  EXPECT_FALSE(ActiveView());
  EXPECT_TRUE(Wnd().isShow());
}

}  // namespace
}  // namespace viptest
