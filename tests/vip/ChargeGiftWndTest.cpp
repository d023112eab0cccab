// The charge gift packs by clicks on the shipped layout: which pack is offered and in which
// style, the opening time, the prices and their centring, the purchase through the channel
// chooser and the payment, the popup's order, and the novice-task gift.

#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "VipKit.h"
#include "engine/Log.h"
#include "lobby/MainWndController.h"
#include "shop/CashPayDeal.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_TaskConfig.h"
#include "vip/ChargeGiftWnd.h"
#include "vip/ChargeGiftWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace viptest {
namespace {

using V = std::vector<std::string>;

// Each reward built here passes false as its third argument, so the star after 1x900 in the novice
// gift test is set by the controller and does not come from the input.
RewardItemBase R(int type, std::int64_t num) { return RewardItemBase(type, num, false); }

// Type and count are joined by "x" and entries by commas: types 1 and 5 with counts 100 and 2 give
// "[1x100,5x2]", and an empty list gives "[]".
std::string ListText(const std::vector<RewardItemBase>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + std::to_string(items[i].ItemType) + "x" + std::to_string(items[i].ItemNum);
  return out + "]";
}

// The rewards popup's charge-gift and six-slot forms, recorded.
class RecGiftRewards : public RecRewards {
 public:
  // The callback is stored and not run, so a test can look at the state while the popup is still
  // open and then close it by calling mCallback itself.
  void ShowWndForChargeGiftReward(const std::vector<RewardItemBase>& itemBases, int autoFireDay, bool presented,
                                  GLOBAL::Callback callback) override {
    Calls().push_back("charge rewards " + ListText(itemBases) + " days " + std::to_string(autoFireDay) +
                      (presented ? " presented" : ""));
    mCallback = std::move(callback);
  }
  void ShowWnd(int t1, std::int64_t n1, bool p1, int t2, std::int64_t n2, bool p2, int t3, std::int64_t n3, bool p3,
               int t4, std::int64_t n4, bool p4, int t5, std::int64_t n5, bool p5, int t6, std::int64_t n6, bool p6,
               GLOBAL::Callback callback) override {
    std::string out = "slots";
    const int types[6] = {t1, t2, t3, t4, t5, t6};
    const std::int64_t nums[6] = {n1, n2, n3, n4, n5, n6};
    const bool gifts[6] = {p1, p2, p3, p4, p5, p6};
    // A slot whose type is zero or less is left out of the record, which is how a reply with two
    // rewards reads as two entries although six slots are passed.
    for (int i = 0; i < 6; ++i)
      if (types[i] > 0) out += " " + std::to_string(types[i]) + "x" + std::to_string(nums[i]) + (gifts[i] ? "*" : "");
    Calls().push_back(out);
    mCallback = std::move(callback);
  }
  using RecRewards::ShowWnd;
};

// Recording the lobby refresh in the same call list as the popup lets a test check which of the
// two comes first.
class RecLobby : public MainWndController {
 public:
  void RefreshBase() override { Calls().push_back("lobby bars"); }
};

// Styles() takes the last character of these paths as the style's number, so a changed path must
// still end in that digit.
constexpr const char* kType1 = "ChargeGiftNewWnd/AniMove/Type1";
constexpr const char* kType2 = "ChargeGiftNewWnd/AniMove/Type2";
constexpr const char* kType3 = "ChargeGiftNewWnd/AniMove/Type3";

// Fixture for the window and its controller. Payment never leaves the process: a test clicks OK,
// answers the recorded chooser, then answers the callback left in CashPayDeal, and reads the
// effects in order through Take().
class ChargeGiftTest : public VipKit {
 protected:
  // Also the highest GiftID in the table, so Buyed(kPacks) makes the next id, 11, one without a
  // row.
  static constexpr int kPacks = 10;

  void SetUp() override {
    VipKit::SetUp();
    // The pointer is kept because tests fire the popup's stored callback through it.
    mRewards = &RewardGettedWndController::Install<RecGiftRewards>();
    MainWndController::Install<RecLobby>();
    Table<ZR_ChargeGiftConfig, ZR_ChargeGiftConfigManager>(Packs());
    ZR_StringCfg days;
    days.ID = ChargeGiftWnd::TEXT_AUTOFIRE_DAYS;
    days.Content_MW = "auto {0} days";
    Table<ZR_StringCfg, ZR_StringCfgManager>({days});
    ZR_ConstantConfig c;
    c.ID = 1;
    c.NoviceTaskGiftReward1ItemType = 1;
    c.NoviceTaskGiftReward1ItemNum = 50000;
    c.NoviceTaskGiftReward2ItemType = 2;
    c.NoviceTaskGiftReward2ItemNum = 30;
    c.NoviceTaskGiftReward3ItemType = 3;
    c.NoviceTaskGiftReward3ItemNum = 700;
    c.NoviceTaskGiftReward4ItemType = 101;
    c.NoviceTaskGiftReward4ItemNum = 2;
    // These percentages run from 11 to 16 while the packs use other values, so the chooser's
    // recorded line tells whether the novice gift or a pack supplied them.
    c.WayPayGoldPercent = 11;
    c.CodaPayGoldPercent = 12;
    c.KBZPayGoldPercent = 13;
    c.BluePlanetGoldPercent = 14;
    c.OKDollarGoldPercent = 15;
    c.GooglePayGoldPercent = 16;
    Table<ZR_ConstantConfig, ZR_ConstantConfigManager>({c});
    // The single task row sits at stage 1. The test for a gift that can no longer be bought moves
    // the player to stage 10000, which has no row here.
    ZR_TaskConfig novice;
    novice.TaskID = 1;
    novice.TaskType = 5;
    novice.TaskConditionType = 12;
    novice.TaskConditionValue = 10;
    novice.Stage = 1;
    Table<ZR_TaskConfig, ZR_TaskConfigManager>({novice});
  }
  // Values are derived from the id so that a label gives away its pack: pack 3 holds 30000, 3 and
  // 103 of its three rewards and 3 auto-fire days.
  static std::vector<ZR_ChargeGiftConfig> Packs() {
    std::vector<ZR_ChargeGiftConfig> rows;
    for (int id = 1; id <= kPacks; ++id) {
      ZR_ChargeGiftConfig row;
      row.GiftID = id;
      row.PayID = 151;
      row.Reward1ItemType = 1;
      row.Reward1ItemNum = 10000 * id;
      row.Reward2ItemType = 2;
      row.Reward2ItemNum = id;
      row.Reward3ItemType = 3;
      row.Reward3ItemNum = 100 + id;
      row.OriginalPrice = 40000 * id;
      row.NowPrice = 20000 * id;
      row.AutoFireDay = id;
      // This is the one percentage that varies by pack, so a chooser line starting its list with 3
      // proves that pack 3 was read.
      row.WayPayGoldPercent = id;
      row.CodaPayGoldPercent = 2;
      row.KBZPayGoldPercent = 3;
      row.BluePlanetGoldPercent = 4;
      row.OKDollarGoldPercent = 5;
      row.GooglePayGoldPercent = 6;
      rows.push_back(row);
    }
    return rows;
  }
  ChargeGiftWndController& Ctl() { return ChargeGiftWndController::Instance(); }
  ChargeGiftWnd& Wnd() { return ChargeGiftWnd::Instance(); }
  // A missing object or label gives a text of its own, so a wrong path fails the comparison
  // visibly and does not dereference null.
  static std::string Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->GetText() : "<missing>";
  }
  static std::string OK(const char* style) { return std::string(style) + "/OKBtn/OKBtn"; }
  static std::string Close(const char* style) { return std::string(style) + "/CloseBtn"; }
  // The hierarchy state counts here: a child that is switched on inside a hidden style still reads
  // as inactive, and so does a path that is not found.
  static bool Active(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
  // Which of the three styles show, as "1", "2", "3" or "" (none).
  static std::string Styles() {
    std::string out;
    for (const char* p : {kType1, kType2, kType3})
      if (Active(p)) out += p[std::string(p).size() - 1];
    return out;
  }
  // The active decorations of "Type2".
  std::vector<int> Decorations() {
    // Results count from 1 while the array counts from 0, so the first decoration is reported as
    // 1. Unset references are skipped.
    std::vector<int> out;
    for (int k = 0; k < ChargeGiftWnd::DECORATIONS; ++k)
      if (engine::GameObject* d = Wnd().mDecorations[static_cast<std::size_t>(k)].Get(); d && d->GetActiveSelf())
        out.push_back(k + 1);
    return out;
  }
  // Past the 0.1 s opening.
  void Opened() {
    // Four steps of 0.05 s make 0.2 s, twice the opening time, so the clicks that follow are
    // accepted.
    for (int i = 0; i < 4; ++i) Step(0.05);
  }
  // Sets the last bought pack. The controller offers the id after it, so Buyed(2) puts pack 3 on
  // offer.
  void Buyed(int id) { Player().mRoleChargeGift.iBuyedID = id; }
  // OK clicked and the chooser answered OK on channel 1.
  void ChooseChannel(const char* style) {
    // A failed ASSERT leaves this helper but not the calling test, which then goes on and reports
    // its own failures as well.
    ASSERT_TRUE(widgets::Click(OK(style)));
    ASSERT_TRUE(mChooser->mCallback);
    mChooser->mCallback(true, 1, GLOBAL::Params{});
    // A stored payment callback shows that the purchase was really started; PayAnswers() needs it
    // and must be called after this.
    ASSERT_TRUE(CashPayDeal::mCallback);
  }
  void PayAnswers(bool ok, int kind, int shopID, const std::vector<RewardItemBase>& rewards) {
    // The callback is taken out and the static slot cleared before the call, so a payment started
    // from inside the callback keeps its own entry and an old answer cannot be given twice.
    GLOBAL::Callback callback = std::move(CashPayDeal::mCallback);
    CashPayDeal::mCallback = nullptr;
    if (!ok) {
      callback(GLOBAL::Params{false});
      return;
    }
    // A successful answer carries the flag, the kind, the shop id, the rewards behind a shared
    // pointer and a last number. The order and types must match what the controller reads; a
    // failure carries the flag alone.
    callback(GLOBAL::Params{true, kind, shopID, std::make_shared<std::vector<RewardItemBase>>(rewards), 1});
  }
};

// Pack 1 has style 1 and the later packs tried here have style 2. The decoration follows the
// bought id up to 7 and stays there: with 8 bought, pack 9 still shows decoration 7.
TEST_F(ChargeGiftTest, TheNextPackIsOfferedInItsStyle) {
  struct Case {
    int buyed;
    std::string styles;
    std::vector<int> decorations;
  };
  for (const Case& c : std::vector<Case>{{0, "1", {}}, {1, "2", {1}}, {2, "2", {2}}, {7, "2", {7}}, {8, "2", {7}}}) {
    SCOPED_TRACE(c.buyed);
    Buyed(c.buyed);
    // Drops what the previous round recorded, so the next check sees this show alone.
    Take();
    Ctl().ShowWnd(Into("opener"));
    EXPECT_EQ(Take(), V{"sound open2"});
    ASSERT_TRUE(Wnd().isShow());
    EXPECT_EQ(Ctl().mGiftID, c.buyed + 1);
    EXPECT_EQ(Styles(), c.styles);
    if (c.styles == "2") {
      EXPECT_EQ(Decorations(), c.decorations);
      // The pack's own row: its first reward as the big count, then rewards 2 and 3.
      EXPECT_EQ(Label(std::string(kType2) + "/Corkhoop/Num"), "[b]X" + std::to_string(10000 * (c.buyed + 1)) + "[/b]");
      EXPECT_NE(Label(std::string(kType2) + "/Item1/Tips1").find("X" + std::to_string(c.buyed + 1)), std::string::npos);
      // Reward 3 is 100 + id and the id is buyed + 1, hence 101 + buyed: with 2 bought the label
      // must contain X103.
      EXPECT_NE(Label(std::string(kType2) + "/Item2/Tips1").find("X" + std::to_string(101 + c.buyed)),
                std::string::npos);
      EXPECT_EQ(Label(std::string(kType2) + "/Item3/Tips1"), "auto " + std::to_string(c.buyed + 1) + " days");
    }
  }
}

// Labels of styles 1 and 3 are both read after a single pack show. Label() does not ask whether an
// object is active, so a hidden style can be checked too.
TEST_F(ChargeGiftTest, PackOneAndTheNoviceGiftAreFilledOnceAtLoad) {
  Ctl().ShowWnd(nullptr);
  EXPECT_NE(Label(std::string(kType1) + "/Item1/Tips1").find("X10000"), std::string::npos);
  EXPECT_NE(Label(std::string(kType1) + "/Item2/Tips1").find("X1"), std::string::npos);
  EXPECT_EQ(Label(std::string(kType1) + "/Item3/Tips1"), "auto 1 days");
  EXPECT_NE(Label(std::string(kType3) + "/Item1/Tips1").find("X50000"), std::string::npos);
  EXPECT_NE(Label(std::string(kType3) + "/Item3/Tips1").find("X700"), std::string::npos);
  EXPECT_NE(Label(std::string(kType3) + "/Type2/Item4/Tips1").find("X2"), std::string::npos);
  // The sound takes the sound volume; the drawing orders stand above the window's base.
  const int base = Wnd().depth() * 100;
  ASSERT_NE(Wnd().mSoundBg.Get(), nullptr);
  EXPECT_FLOAT_EQ(Wnd().mSoundBg->GetVolume(), SoundManager::Instance().SoundVolume());
  // Two armatures share the name YellowFishAnimation, so a name maps to a list of orders. They are
  // stored relative to the base, which keeps the expected numbers independent of the window's
  // depth.
  std::map<std::string, std::vector<int>> orders;
  for (auto& [armature, offset] : Wnd().mArmatures)
    if (engine::Armature* a = armature.Get()) orders[a->GetGameObject().GetName()].push_back(a->GetSortingOrder() - base);
  EXPECT_EQ(orders, (std::map<std::string, std::vector<int>>{{"Labeldonghua", {6}},
                                                             {"01TopUpGiftBagWater", {3}},
                                                             {"02TopUpGiftBagWater", {4}},
                                                             {"03BubbleAnimation", {5}},
                                                             {"04BubbleAnimation", {5}},
                                                             {"YellowFishAnimation", {1, 1}}}));
}

TEST_F(ChargeGiftTest, AfterTheLastPackNothingIsOffered) {
  // With 10 bought the next id is 11, which has no row. The caller is told false at once, and no
  // opening sound is played.
  Buyed(kPacks);
  Take();
  Ctl().ShowWnd(Into("opener"));
  EXPECT_EQ(Take(), V{"opener{false}"});
  EXPECT_FALSE(Wnd().isShow());
  Ctl().ShowWnd(nullptr);  // no callback: nothing at all
  EXPECT_EQ(Take(), V{});
}

TEST_F(ChargeGiftTest, ClicksActOnlyAfterTheOpeningAndUntilAClose) {
  Buyed(1);
  Ctl().ShowWnd(Into("opener"));
  Take();
  // The click does hit the button, so Click() returns true, but the handler ignores it during the
  // opening. That is why the recorded calls are checked and not just the return value.
  EXPECT_TRUE(widgets::Click(Close(kType2)));
  EXPECT_TRUE(widgets::Click(OK(kType2)));
  Step(0.05);
  EXPECT_TRUE(widgets::Click(OK(kType2)));
  EXPECT_EQ(Take(), V{});  // 0.05 s in: still opening
  // The total is now 0.11 s, just past the 0.1 s opening, so the same button works.
  Step(0.06);
  ASSERT_TRUE(widgets::Click(Close(kType2)));
  EXPECT_EQ(Take(), V{"opener{false}"});
  EXPECT_FALSE(Wnd().isShow());
  // A click reaching the closed window (it is hidden, so the toolkit finds no target) or
  // its handler after the close does nothing either.
  Wnd().OnClickOK();
  // The handlers are called directly here, and "opener" must not get a second answer from them.
  Wnd().OnClickClose();
  EXPECT_EQ(Take(), V{});
  // The next show starts over.
  Ctl().ShowWnd(Into("again"));
  Opened();
  Take();
  ASSERT_TRUE(widgets::Click(Close(kType2)));
  EXPECT_EQ(Take(), V{"again{false}"});
}

// With nobody to answer, closing plays a sound of its own; when a callback is given, the answer is
// recorded and that sound is not.
TEST_F(ChargeGiftTest, CloseWithoutCallbackPlaysClose1AndKeepsNoCallback) {
  Ctl().ShowWnd(nullptr);
  Opened();
  Take();
  ASSERT_TRUE(widgets::Click(Close(kType1)));
  EXPECT_EQ(Take(), V{"sound close1"});
}

TEST_F(ChargeGiftTest, PricesAreWholeUnitsByteForByte) {
  std::vector<ZR_ChargeGiftConfig> rows = Packs();
  // Row index 1 is pack 2, the one offered after Buyed(1). The last two digits are cut off and not
  // rounded: 150 shows as 1 and 99 as 0.
  rows[1].OriginalPrice = 150;
  rows[1].NowPrice = 99;
  Table<ZR_ChargeGiftConfig, ZR_ChargeGiftConfigManager>(rows);
  Buyed(1);
  Ctl().ShowWnd(nullptr);
  // The literals must keep their exact bytes. An editor that normalises Unicode text would change
  // them and break the comparison.
  EXPECT_EQ(Label(std::string(kType2) + "/OriginalPrice"), "[s]အရင္ေစ်း:1က်ပ္[/s]");
  EXPECT_EQ(Label(std::string(kType2) + "/NowPrice"), "ယခုေစ်း:0က်ပ္");
}

TEST_F(ChargeGiftTest, ThePriceLineIsCentredOnTheMeasuredWidths) {
  // Pack 2 shows 800 and 400, pack 7 shows 2800 and 1400, so the layout is checked with prices of
  // different widths.
  for (int buyed : {1, 6}) {
    SCOPED_TRACE(buyed);
    Buyed(buyed);
    Ctl().ShowWnd(nullptr);
    widgets::UILabel* o = Wnd().mOriginalPrice.Get();
    widgets::UILabel* n = Wnd().mNowPrice.Get();
    ASSERT_TRUE(o && n);
    const int wO = o->GetWidth();
    const int wN = n->GetWidth();
    EXPECT_GT(wO, 0);
    EXPECT_GT(wN, 0);
    EXPECT_EQ(wO, static_cast<int>(std::ceil(o->GetPrintedWidth())));
    // Integer division, as the window's positions expect. With widths 100 and 80, half is 100: the
    // old price sits at x 0, the new one at 20, the background is 300 wide and the points are at
    // -120 and 120.
    const int half = (wO + wN + 20) / 2;
    const engine::Vector3 po = o->GetGameObject().GetLocalPosition();
    const engine::Vector3 pn = n->GetGameObject().GetLocalPosition();
    EXPECT_EQ(po.x, static_cast<float>(wO - half));
    EXPECT_EQ(pn.x, static_cast<float>(wO - half + 20));
    // The new price takes y and z from the old one, so both stay on one line.
    EXPECT_EQ(pn.y, po.y);
    EXPECT_EQ(pn.z, po.z);
    EXPECT_EQ(Wnd().mPriceBg->GetWidth(), wO + wN + 120);
    EXPECT_EQ(Wnd().mPoint1->GetLocalPosition().x, static_cast<float>(-half - 20));
    EXPECT_EQ(Wnd().mPoint2->GetLocalPosition().x, static_cast<float>(half + 20));
    EXPECT_EQ(Wnd().mPoint1->GetLocalPosition().y, 0.0f);  // each keeps its own y
  }
}

TEST_F(ChargeGiftTest, OKOpensTheChooserAndPaysThePack) {
  Buyed(2);
  Ctl().ShowWnd(Into("opener"));
  Opened();
  Take();
  ChooseChannel(kType2);
  // The first 3 in the list is the WayPay percentage of pack 3. The order matters as well: the
  // chooser comes first, and the sound and the waiting display follow once a channel is chosen.
  EXPECT_EQ(Take(), (V{"chooser 1:3,2,3,4,5,6", "sound open5", "waiting 1000 delayed"}));  // the payment started
  EXPECT_EQ(CashPayDeal::mCashPay, ECashPay::ChargeGift);
  EXPECT_EQ(CashPayDeal::mShopID, 3);
  EXPECT_EQ(CashPayDeal::mThirdPayType, 1);
}

// The chooser's callback is not consumed by a call, so this test answers the same chooser three
// times with different player states.
TEST_F(ChargeGiftTest, ACancelledChooserClosesOnlyWhenThePackIsGone) {
  Buyed(1);
  Ctl().ShowWnd(Into("opener"));
  Opened();
  ASSERT_TRUE(widgets::Click(OK(kType2)));
  Take();
  mChooser->mCallback(false, 0, GLOBAL::Params{});
  // Channel 0 counts as no choice, so this answer is treated like a cancel and starts no payment.
  mChooser->mCallback(true, 0, GLOBAL::Params{});  // OK without a channel
  EXPECT_EQ(Take(), V{});
  EXPECT_TRUE(Wnd().isShow());
  Buyed(2);  // bought through another road meanwhile
  // Pack 2 is on the window but pack 3 is now next, so the same cancel that did nothing before
  // closes the window and reports false.
  mChooser->mCallback(false, 0, GLOBAL::Params{});
  EXPECT_EQ(Take(), V{"opener{false}"});
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(ChargeGiftTest, OKOnAPackNoLongerNextCloses) {
  Buyed(1);
  Ctl().ShowWnd(Into("opener"));
  Opened();
  // The window still offers pack 2 while the next one is now 4. OK must then close and not open
  // the chooser for an outdated pack.
  Buyed(3);
  Take();
  ASSERT_TRUE(widgets::Click(OK(kType2)));
  EXPECT_EQ(Take(), V{"opener{false}"});
}

// A gold entry (type 1) at the end moves to second place and the others shift back. A list already
// in that order, or one with gold only in front, stays as it is. "presented" appears for pack 2
// and not for pack 1, whatever the order.
TEST_F(ChargeGiftTest, APaidPackShowsItsRewardsWithTrailingGoldSecond) {
  struct Case {
    int buyed;
    std::vector<RewardItemBase> paid;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {0, {R(1, 100), R(5, 2), R(6, 3), R(1, 900)}, "charge rewards [1x100,1x900,5x2,6x3] days 1"},
      {1, {R(1, 100), R(5, 2), R(6, 3), R(1, 900)}, "charge rewards [1x100,1x900,5x2,6x3] days 2 presented"},
      {1, {R(5, 2), R(1, 900)}, "charge rewards [5x2,1x900] days 2 presented"},
      {1, {R(1, 900), R(5, 2), R(6, 3)}, "charge rewards [1x900,5x2,6x3] days 2 presented"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Buyed(c.buyed);
    Ctl().ShowWnd(Into("opener"));
    Opened();
    ChooseChannel(c.buyed == 0 ? kType1 : kType2);
    Take();
    PayAnswers(true, 4, c.buyed + 1, c.paid);
    // The popup is opened before the lobby bars are refreshed, and the window stays up behind it.
    // The opener hears true when the popup closes, not when the payment succeeds.
    EXPECT_EQ(Take(), (V{c.shown, "lobby bars"}));
    EXPECT_TRUE(Wnd().isShow());
    mRewards->mCallback(GLOBAL::Params{});
    EXPECT_EQ(Take(), V{"opener{true}"});
    EXPECT_FALSE(Wnd().isShow());
  }
}

TEST_F(ChargeGiftTest, AFailedPaymentKeepsTheWindowAndAMissingRowOnlyLogs) {
  Buyed(1);
  Ctl().ShowWnd(Into("opener"));
  Opened();
  ChooseChannel(kType2);
  Take();
  // A failed payment records nothing and leaves the window usable, which the second
  // ChooseChannel() below relies on.
  PayAnswers(false, 0, 0, {});
  EXPECT_EQ(Take(), V{});
  EXPECT_TRUE(Wnd().isShow());
  std::vector<std::string> logged;
  // The sink holds a reference to the local vector, so it must be reset before the test ends or
  // later log lines would write to a dead object.
  engine::SetLogSink([&logged](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
  ChooseChannel(kType2);
  Take();
  // No pack has id 99. The payment still counts as done, so the bars are refreshed, but without a
  // row no popup opens and the window stays.
  PayAnswers(true, 4, 99, {R(1, 5)});
  engine::SetLogSink(nullptr);
  EXPECT_EQ(Take(), V{"lobby bars"});
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                          [](const std::string& l) { return l.find("shop id 99") != std::string::npos; }),
            1);
}

TEST_F(ChargeGiftTest, TheNoviceTaskGiftPaysKindTwelveAndAnswersAtOnce) {
  Buyed(3);  // pack mode state does not matter here
  Ctl().ShowWndForNoviceTaskGift(Into("novice"));
  EXPECT_EQ(Take(), V{"sound open2"});
  EXPECT_EQ(Styles(), "3");
  Opened();
  ChooseChannel(kType3);
  EXPECT_EQ(Take(), (V{"chooser 1:11,12,13,14,15,16", "sound open5", "waiting 1000 delayed"}));
  EXPECT_EQ(CashPayDeal::mCashPay, ECashPay::NoviceTaskGift);
  EXPECT_EQ(CashPayDeal::mShopID, 1);
  PayAnswers(true, 12, 1, {R(1, 100), R(5, 2), R(6, 3), R(7, 4), R(1, 900)});
  // Unlike a pack, the gift answers its caller before the popup opens. The trailing gold moves to
  // second place and gets the star.
  EXPECT_EQ(Take(), (V{"novice{true}", "slots 1x100 1x900* 5x2 6x3 7x4", "lobby bars"}));
  // The callback was dropped: the popup's close only plays close1.
  mRewards->mCallback(GLOBAL::Params{});
  EXPECT_EQ(Take(), V{"sound close1"});
  EXPECT_FALSE(Wnd().isShow());
}

// A gold entry beyond second place moves to second, and the entries it passes shift back by one.
// In the second case 1x5 jumps over 1x1, which ends up third; gold in first or second place alone
// changes nothing.
TEST_F(ChargeGiftTest, NoviceGiftOrderMovesOnlyALaterGoldSecond) {
  struct Case {
    std::vector<RewardItemBase> in;
    std::string out;
  };
  for (const Case& c : std::vector<Case>{
           {{R(1, 1), R(5, 2), R(6, 3), R(7, 4), R(1, 5)}, "[1x1,1x5,5x2,6x3,7x4]"},
           {{R(5, 2), R(1, 1), R(6, 3), R(1, 5)}, "[5x2,1x5,1x1,6x3]"},
           {{R(1, 1), R(1, 5), R(6, 3)}, "[1x1,1x5,6x3]"},
           {{R(1, 1), R(6, 3), R(7, 4)}, "[1x1,6x3,7x4]"},
           {{R(1, 1), R(1, 5)}, "[1x1,1x5]"},
       }) {
    EXPECT_EQ(ListText(ChargeGiftWndController::NoviceGiftOrder(c.in)), c.out);
  }
}

TEST_F(ChargeGiftTest, NoviceGiftSecondEntryPresentedOnlyWhenGoldAndShortRepliesShowWhatTheyHold) {
  Ctl().ShowWndForNoviceTaskGift(nullptr);
  Opened();
  ChooseChannel(kType3);
  Take();
  // The second entry is type 5, so it gets no star, and the four unused slots leave no trace in
  // the record.
  PayAnswers(true, 12, 1, {R(1, 100), R(5, 2)});
  EXPECT_EQ(Take(), (V{"slots 1x100 5x2", "lobby bars"}));
}

TEST_F(ChargeGiftTest, TheNoviceGiftClosesWhenNoLongerBuyable) {
  Ctl().ShowWndForNoviceTaskGift(Into("novice"));
  Opened();
  // No task row exists for this stage, so the gift cannot be bought any more and OK answers false
  // without opening the chooser.
  Player().mTaskData.NoviceStage = 10000;
  Take();
  ASSERT_TRUE(widgets::Click(OK(kType3)));
  EXPECT_EQ(Take(), V{"novice{false}"});
  // A pack show afterwards leaves the novice mode.
  Ctl().ShowWnd(nullptr);
  EXPECT_FALSE(Ctl().mNoviceTaskGiftFlag);
}

TEST_F(ChargeGiftTest, WithoutPackOneTheWindowStillLoads) {
  std::vector<ZR_ChargeGiftConfig> rows = Packs();
  // Style 1 is filled from pack 1 at load, even when another pack is offered. Its absence must
  // cost one log line and leave pack 2 usable in style 2.
  rows.erase(rows.begin());
  Table<ZR_ChargeGiftConfig, ZR_ChargeGiftConfigManager>(rows);
  std::vector<std::string> logged;
  engine::SetLogSink([&logged](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
  Buyed(1);
  Ctl().ShowWnd(Into("opener"));
  engine::SetLogSink(nullptr);
  ASSERT_TRUE(Wnd().isShow());
  EXPECT_EQ(Styles(), "2");
  EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                          [](const std::string& l) { return l.find("no pack 1") != std::string::npos; }),
            1);
  EXPECT_EQ(Label(std::string(kType1) + "/Item3/Tips1"), "");  // as the layout has it
}

}  // namespace
}  // namespace viptest
