// The box gifts of the special grounds on the shipped box gift window: the bought flags and
// the day rollover, the purchase through the channel chooser, the order check and the
// payment, the rewards popup built from the gift's row with its bonus gold line, the item
// tips and closing.

#include <gtest/gtest.h>

#include "VipKit.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "shop/CashPayDeal.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/ZR_RoughGiftConfig.h"
#include "tables/ZR_StringCfg.h"
#include "vip/GroundBoxGiftWnd.h"
#include "vip/GroundBoxGiftWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace viptest {
namespace {

using V = std::vector<std::string>;

std::string ListText(const std::vector<ItemBase>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + std::to_string(items[i].ItemType) + "x" + std::to_string(items[i].ItemNum);
  return out + "]";
}

// Notes the popup instead of opening it. The suffix appears only if a callback is passed, so the
// expected texts without it also show that the popup has nobody to call back.
class RecBoxRewards : public RecRewards {
 public:
  void ShowWndForGroundBoxGiftReward(const std::vector<ItemBase>& items, GLOBAL::Callback callback) override {
    Calls().push_back("box rewards " + ListText(items) + (callback ? "+callback" : ""));
  }
};

// The real window, each refresh of the bought flags noted.
class RecBoxWnd : public GroundBoxGiftWnd {
 public:
  // The note is made before the message goes on to the real window. Other messages, and updates
  // without the flag part or to a hidden window, pass through unnoted; "flags 01" means left
  // buyable, right bought.
  void Refresh(Message* msg) override {
    if (auto* m = dynamic_cast<GroundBoxGiftWndUpdateMsg*>(msg); m && m->updateBuyFlag && isShow())
      Calls().push_back(std::string("flags ") + (m->mLeftBuyed ? "1" : "0") + (m->mRightBuyed ? "1" : "0"));
    GroundBoxGiftWnd::Refresh(msg);
  }
};

// Tests press the shipped window's buttons, answer the recording chooser and then the payment. The
// gifts' state sits in the player's bought lists and the config tables, so a test changes those
// and reopens the window or answers a callback to see the effect.
class GroundBoxGiftTest : public VipKit {
 protected:
  void SetUp() override {
    VipKit::SetUp();
    RewardGettedWndController::Install<RecBoxRewards>();
    mWnd = &GroundBoxGiftWnd::Install<RecBoxWnd>();
    GroundBoxGiftWndController::Install<GroundBoxGiftWndController>();
    ZR_ConstantConfig k;
    k.ID = 1;
    k.TimeZone = 650;
    Table<ZR_ConstantConfig, ZR_ConstantConfigManager>({k});
    std::vector<ZR_ColorGiftConfig> colour;
    // Shop 1 is the left side and shop 2 the right. The right side's percents are double the
    // left's, so a mix-up of sides changes the text.
    for (int id : {1, 2}) {
      ZR_ColorGiftConfig r;
      r.ShopID = id;
      r.ScoreAddition = 10 * id;
      r.RewardAddition = 5 * id;
      r.Reward1ItemType = 2;
      r.Reward1ItemNum = 50;
      r.Reward2ItemType = 1;
      // Two gold lines, the first with a count that 5 and 10 percent do not divide evenly, make
      // both the place and the rounding of the bonus line visible.
      r.Reward2ItemNum = 12345;
      r.Reward3ItemType = 1;
      r.Reward3ItemNum = 999;
      r.WayPayGoldPercent = 5;
      r.CodaPayGoldPercent = 10;
      r.KBZPayGoldPercent = 15;
      r.BluePlanetGoldPercent = 25;
      r.OKDollarGoldPercent = 30;
      r.GooglePayGoldPercent = 20;
      colour.push_back(r);
    }
    Table<ZR_ColorGiftConfig, ZR_ColorGiftConfigManager>(colour);
    Table<ZR_ColorGiftConfig_A, ZR_ColorGiftConfigManager_A>(colour);
    std::vector<ZR_RoughGiftConfig> rough(2);
    std::vector<ZR_GemStoneGiftConfig> gem(2);
    std::vector<ZR_MagicHuntGiftConfig> magic(2);
    // The three grounds differ in which fields are filled: rough has no RewardAddition, gem stone
    // has one reward and magic hunt three, which gives panels of four, three and six lines.
    for (int i = 0; i < 2; ++i) {
      rough[i].ShopID = gem[i].ShopID = magic[i].ShopID = i + 1;
      rough[i].ScoreAddition = gem[i].ScoreAddition = magic[i].ScoreAddition = 3;
      rough[i].KillAddition = gem[i].KillAddition = magic[i].KillAddition = 4;
      gem[i].RewardAddition = magic[i].RewardAddition = 6;
      rough[i].Reward1ItemType = gem[i].Reward1ItemType = magic[i].Reward1ItemType = 1;
      rough[i].Reward1ItemNum = gem[i].Reward1ItemNum = magic[i].Reward1ItemNum = 1000;
      rough[i].Reward2ItemType = magic[i].Reward2ItemType = 2;
      rough[i].Reward2ItemNum = magic[i].Reward2ItemNum = 7;
      magic[i].Reward3ItemType = 3;
      magic[i].Reward3ItemNum = 8;
      rough[i].KBZPayGoldPercent = gem[i].KBZPayGoldPercent = magic[i].KBZPayGoldPercent = 50;
    }
    Table<ZR_RoughGiftConfig, ZR_RoughGiftConfigManager>(rough);
    Table<ZR_GemStoneGiftConfig, ZR_GemStoneGiftConfigManager>(gem);
    Table<ZR_MagicHuntGiftConfig, ZR_MagicHuntGiftConfigManager>(magic);
    auto text = [](int id, const char* s) {
      ZR_StringCfg r;
      r.ID = id;
      r.Content_ZH = s;
      r.Content_MW = s;
      return r;
    };
    // A description's ID is its name's plus 1000. Both descriptions hold {0}, because one kind of
    // item has it filled in and the other does not.
    Table<ZR_StringCfg, ZR_StringCfgManager>({text(100022, "Score bonus"), text(101022, "Scores rise by {0}%."),
                                               text(100002, "Diamond"), text(101002, "Buys {0} things.")});
    // The last day reset counts as today's, so one day added to the server clock makes the
    // rollover due.
    Player().mFreshDayTime = kNow;
  }
  GroundBoxGiftWndController& Ctl() { return GroundBoxGiftWndController::Instance(); }
  static engine::GameObject* Obj(const std::string& path) { return widgets::FindUIObject("GroundBoxGiftWnd/" + path); }
  static bool On(const std::string& path) {
    engine::GameObject* go = Obj(path);
    return go && go->GetActiveInHierarchy();
  }
  static std::string Text(const std::string& path) {
    engine::GameObject* go = Obj(path);
    widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->GetText() : "<missing>";
  }
  // Which buy objects show: "B" buy, "D" disabled, "-" neither, left then right.
  std::string Buttons() {
    auto side = [](const std::string& s) {
      return std::string(On("Common/" + s + "/BuyBtn") ? "B" : "") + (On("Common/" + s + "/BuyBtnDisable") ? "D" : "");
    };
    return side("Left") + "|" + side("Right");
  }
  // Presses buy on a side and answers the chooser with the channel; the payment is out.
  void BuyOn(const char* side, int channel) {
    ASSERT_TRUE(widgets::Click("GroundBoxGiftWnd/Common/" + std::string(side) + "/BuyBtn"));
    ASSERT_TRUE(mChooser->mCallback);
    auto chooser = std::move(mChooser->mCallback);
    chooser(true, channel, GLOBAL::Params{std::string(side) == "Left" ? 1 : 2});
  }
  void Pay(int kind, int shopID, int channel) {
    ASSERT_TRUE(CashPayDeal::mCallback);
    GLOBAL::Callback pay = std::move(CashPayDeal::mCallback);
    CashPayDeal::mCallback = nullptr;
    Take();
    // The rewards slot is left at its default, so the lines of the popup can only come from the
    // gift's row.
    pay(GLOBAL::Params{true, kind, shopID, CashPayDeal::Rewards{}, channel});
  }
  RecBoxWnd* mWnd = nullptr;
};

// The window stays open from case to case, so each opening must also switch the previous panel
// off. Item numbers follow the layout, not a plain count: gem stone has 1, 2 and 4. Where there is
// a kill bonus it stands before the score bonus: +4%, then +3%.
TEST_F(GroundBoxGiftTest, EachGroundShowsItsPanelAndItems) {
  struct Case {
    int ground;
    const char* panel;
    std::vector<int> items;
    std::vector<std::string> values;  // left side, in item order
  };
  const Case cases[] = {
      {1, "ColorGround", {1, 2, 3, 4, 5}, {"[b]+10%[/b]", "[b]+5%[/b]", "[b]X50[/b]", "[b]X12345[/b]", "[b]X999[/b]"}},
      {5, "ColorGround_A", {1, 2, 3, 4, 5}, {"[b]+10%[/b]", "[b]+5%[/b]", "[b]X50[/b]", "[b]X12345[/b]", "[b]X999[/b]"}},
      {2, "RoughGround", {1, 2, 3, 4}, {"[b]+4%[/b]", "[b]+3%[/b]", "[b]X1000[/b]", "[b]X7[/b]"}},
      {3, "GemStoneGround", {1, 2, 4}, {"[b]+4%[/b]", "[b]+3%[/b]", "[b]X1000[/b]"}},
      {4, "MagicHuntGround", {1, 2, 3, 4, 5, 6},
       {"[b]+4%[/b]", "[b]+6%[/b]", "[b]+3%[/b]", "[b]X1000[/b]", "[b]X7[/b]", "[b]X8[/b]"}},
  };
  const char* panels[] = {"ColorGround", "ColorGround_A", "RoughGround", "GemStoneGround", "MagicHuntGround"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Take();
    // Opened from the in-room function window's box button.
    GroundBaseFunctionWndLinks::Instance().ShowGroundBoxGiftWnd(c.ground);
    EXPECT_EQ(Take(), (V{"flags 00", "sound open2"}));
    for (const char* p : panels) EXPECT_EQ(On(p), std::string(p) == c.panel) << p;
    EXPECT_FALSE(On("ItemTips"));
    EXPECT_EQ(Buttons(), "B|B");
    for (std::size_t i = 0; i < c.items.size(); ++i)
      EXPECT_EQ(Text(std::string(c.panel) + "/Left/Item" + std::to_string(c.items[i]) + "/Value"), c.values[i]);
    EXPECT_EQ(Ctl().mGroundType, c.ground);
  }
  // The colour score line's icon; the animations draw above the window.
  Ctl().HideWnd();
  Ctl().ShowWnd(1, nullptr);
  EXPECT_EQ(Obj("ColorGround/Left/Item1/Icon")->GetComponent<widgets::UISprite>()->GetSpriteName(), "PointsIcon");
  for (const auto& a : mWnd->mResetDepth2to6) {
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetSortingOrder(), mWnd->depth() * 100 + 1);
  }
}

// Bought lists belong to one ground each and hold shop IDs. Opening only reads them: with the
// clock a day on, both sides stay disabled until FreshDayTimeCrossDeal has run.
TEST_F(GroundBoxGiftTest, BoughtFlagsAndTheDayRollover) {
  Player().mRoleColorBoxGift.iBuyedIDs = {1, 2};
  Ctl().ShowWnd(1, nullptr);
  EXPECT_EQ(Buttons(), "D|D");
  // Colour and colour A keep separate lists.
  Player().mRoleColorBoxGift.iBuyedIDs = {1};
  Ctl().ShowWnd(5, nullptr);
  EXPECT_EQ(Buttons(), "B|B");
  Ctl().ShowWnd(1, nullptr);
  EXPECT_EQ(Buttons(), "D|B");
  // A new server day: opening shows the lists as they stand; after the rollover both are buyable.
  Player().mRoleColorBoxGift.iBuyedIDs = {1, 2};
  mMain->SetServerTimeStamp(kNow + kDay);
  Ctl().ShowWnd(1, nullptr);
  EXPECT_EQ(Buttons(), "D|D");
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  Ctl().ShowWnd(1, nullptr);
  EXPECT_EQ(Buttons(), "B|B");
}

// The popup starts with the bonus percents under their own item IDs, then lists the rewards. The
// extra gold line follows the first gold line only and is rounded down: 10% of 12345 is 1234.5,
// shown as 1234, and 5% is 617.25, shown as 617. GooglePay adds no line although its row says 20.
// On rough and gem stone the score line comes before the kill line here, the reverse of the panel.
TEST_F(GroundBoxGiftTest, PaidGiftsShowTheirRowWithTheChannelsBonusGold) {
  struct Case {
    const char* what;
    int ground, kind;
    const char* side;
    int channel;
    std::string shown;
  };
  const Case cases[] = {
      {"CodaPay 10% after the first gold only", 1, 7, "Left", 2,
       "box rewards [400000x10,400001x5,2x50,1x12345,1x1234,1x999]"},
      {"GooglePay 20%: no line", 1, 7, "Right", 6, "box rewards [400000x20,400001x10,2x50,1x12345,1x999]"},
      {"WavePay 5% on colour A", 5, 15, "Left", 1,
       "box rewards [410000x10,410001x5,2x50,1x12345,1x617,1x999]"},
      {"rough KBZPay 50%", 2, 8, "Left", 3, "box rewards [400002x3,400003x4,1x1000,1x500,2x7]"},
      {"gem stone KBZPay 50%", 3, 9, "Right", 3, "box rewards [400004x3,400005x4,1x1000,1x500]"},
      {"magic hunt BluePlanet: no line", 4, 10, "Left", 4,
       "box rewards [400007x4,400008x6,400009x3,1x1000,2x7,3x8]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ctl().ShowWnd(c.ground, nullptr);
    Take();
    BuyOn(c.side, c.channel);
    // The order must name the pay kind of the ground: 7, 8, 9, 10 and 15 for grounds 1 to 5.
    EXPECT_EQ(CashPayDeal::mCashPay, static_cast<ECashPay>(c.kind));
    const int id = std::string(c.side) == "Left" ? 1 : 2;
    EXPECT_EQ(CashPayDeal::mShopID, id);
    EXPECT_EQ(CashPayDeal::mThirdPayType, c.channel);
    Pay(c.kind, id, c.channel);
    // Popup first, then the flags. They stay 00 because this answer alone does not enter the shop
    // ID in the bought list; the test does not book the order.
    EXPECT_EQ(Take(), (V{c.shown, "flags 00"}));
  }
  EXPECT_EQ(GroundBoxGiftWndController::PaidList({ItemBase(2, 1)}, 50).size(), 1u);  // no gold: no line
}

// Percents go to the chooser in channel order, so the place in the list is the channel number:
// CodaPay, channel 2, has 10, and GooglePay, channel 6, has 20, last although not the largest.
TEST_F(GroundBoxGiftTest, TheChooserGetsTheRowsPercentsAndRefusalsRefresh) {
  Ctl().ShowWnd(1, nullptr);
  Take();
  ASSERT_TRUE(widgets::Click("GroundBoxGiftWnd/Common/Right/BuyBtn"));
  EXPECT_EQ(Take(), V{"chooser 1:5,10,15,25,30,20"});
  // Cancelled, or no channel: the flags are refreshed, no order.
  mChooser->mCallback(false, 0, GLOBAL::Params{2});
  EXPECT_EQ(Take(), V{"flags 00"});
  mChooser->mCallback(true, 0, GLOBAL::Params{2});
  EXPECT_EQ(Take(), V{"flags 00"});
  EXPECT_FALSE(CashPayDeal::mCallback);
  // Bought meanwhile (an order collected elsewhere): the order check refuses.
  Player().mRoleColorBoxGift.iBuyedIDs = {2};
  mChooser->mCallback(true, 1, GLOBAL::Params{2});
  EXPECT_EQ(Take(), V{"flags 01"});
  EXPECT_FALSE(CashPayDeal::mCallback);
  // A bought gift's press only refreshes.
  Ctl().OnBuy(2);
  EXPECT_EQ(Take(), V{"flags 01"});
  // A paid order given up changes nothing.
  Player().mRoleColorBoxGift.iBuyedIDs.clear();
  BuyOn("Left", 1);
  GLOBAL::Callback pay = std::move(CashPayDeal::mCallback);
  Take();
  // Unlike a cancelled chooser, a failed payment does not even refresh the flags.
  pay(GLOBAL::Params{false});
  EXPECT_EQ(Take(), V{});
}

// A missing row is handled at both ends, on the press and again when the payment answers, because
// tables can change in between. It leaves no note at all, while a ground out of range still
// refreshes the flags.
TEST_F(GroundBoxGiftTest, MissingRowsStopQuietly) {
  Table<ZR_ColorGiftConfig, ZR_ColorGiftConfigManager>({});
  Ctl().ShowWnd(1, nullptr);
  Take();
  Ctl().OnBuy(1);  // no row: no chooser
  EXPECT_EQ(Take(), V{});
  // The row went away between the chooser and the payment's answer: no popup, no refresh.
  Ctl().ShowWnd(5, nullptr);
  BuyOn("Left", 2);
  Table<ZR_ColorGiftConfig_A, ZR_ColorGiftConfigManager_A>({});
  Pay(15, 1, 2);
  EXPECT_EQ(Take(), V{});
  // A ground number outside 1 to 5 shows no panel and buys nothing.
  Ctl().ShowWnd(9, nullptr);
  Take();
  Ctl().OnBuy(1);
  EXPECT_EQ(Take(), V{"flags 00"});
}

// Bonus lines fill {0} with the row's percent, here ScoreAddition 10 of shop 1, while rewards show
// the raw description. One tips panel serves the items: it moves to the clicked one and its text
// is replaced.
TEST_F(GroundBoxGiftTest, ItemTipsShowNameAndDescription) {
  Ctl().ShowWnd(1, nullptr);
  ASSERT_TRUE(widgets::Click("GroundBoxGiftWnd/ColorGround/Left/Item2"));  // the exchange line
  ASSERT_TRUE(widgets::Click("GroundBoxGiftWnd/ColorGround/Left/Item1"));  // moved and refilled
  EXPECT_TRUE(On("ItemTips"));
  EXPECT_EQ(Text("ItemTips/AniMove/Name"), "Score bonus");
  EXPECT_EQ(Text("ItemTips/AniMove/Desc"), "Scores rise by 10%.");
  EXPECT_EQ(Obj("ItemTips/AniMove")->GetPosition(), Obj("ColorGround/Left/Item1")->GetPosition());
  ASSERT_TRUE(widgets::Click("GroundBoxGiftWnd/ColorGround/Right/Item3"));  // a reward: unformatted
  EXPECT_EQ(Text("ItemTips/AniMove/Name"), "Diamond");
  EXPECT_EQ(Text("ItemTips/AniMove/Desc"), "Buys {0} things.");
  // The tips close on the press itself, before the release.
  ASSERT_TRUE(widgets::PressAt("GroundBoxGiftWnd/ItemTips/Mask__"));
  EXPECT_FALSE(On("ItemTips"));
  // The pointer is let go so that the held press does not reach into the next click.
  widgets::ReleasePointer();
  // Reopened for another ground: only its panel, the tips closed.
  ASSERT_TRUE(widgets::Click("GroundBoxGiftWnd/ColorGround/Left/Item1"));
  Ctl().ShowWnd(4, nullptr);
  EXPECT_TRUE(On("MagicHuntGround"));
  EXPECT_FALSE(On("ColorGround"));
  EXPECT_FALSE(On("ItemTips"));
}

TEST_F(GroundBoxGiftTest, BoughtSideShowsOnlyTheDisabledObjectAndClosing) {
  Player().mRoleRoughBoxGift.iBuyedIDs = {1};
  Ctl().ShowWnd(2, Into("opener"));
  EXPECT_EQ(Buttons(), "D|B");
  // The buy button is inactive, so the click finds nothing to press; a press on a bought gift can
  // only be tried by calling OnBuy directly.
  EXPECT_FALSE(widgets::Click("GroundBoxGiftWnd/Common/Left/BuyBtn"));
  Take();
  ASSERT_TRUE(widgets::Click("GroundBoxGiftWnd/Common/CloseBtn/CloseBtn"));
  // This opener gets an empty answer, not a true or false, and no sound is noted; close1 plays
  // when nobody is waiting.
  EXPECT_EQ(Take(), V{"opener{}"});
  EXPECT_FALSE(mWnd->isShow());
  Ctl().ShowWnd(2, nullptr);
  Take();
  ASSERT_TRUE(widgets::Click("GroundBoxGiftWnd/Common/CloseBtn/CloseBtn"));
  EXPECT_EQ(Take(), V{"sound close1"});
  // HideWnd answers nobody.
  Ctl().ShowWnd(2, Into("opener"));
  Take();
  // Hiding from code differs from the close button: no answer and no sound.
  Ctl().HideWnd();
  EXPECT_EQ(Take(), V{});
}

}  // namespace
}  // namespace viptest
