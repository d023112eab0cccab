// The shop controller with a recording window: opening, the channel switches, the records
// each refresh hands over, the VIP bar and the window's commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopKit.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/BackpackWndController.h"
#include "shop/ShopWndNewController.h"

namespace shoptest {
namespace {

using Sheet = ShopWndNew::SheetType;
using Strings = std::vector<std::string>;

// Adds nothing of its own to ShopKit; the name groups these tests. Each one drives the controller
// through ShowWnd and Command and then reads what the recorders kept. Take() hands over the
// records gathered so far and leaves the log empty, so a test that cares about a single step calls
// it beforehand to drop earlier records.
class ShopControllerTest : public ShopKit {};

// The two calls differ in their callback. The first must get empty parameters back without a
// window, a sound, a preview call or an update record; the second has nobody to answer and must
// simply return.
TEST_F(ShopControllerTest, WithNoChannelOpenTheCallerIsAnsweredAtOnce) {
  OpenChannels({});
  std::vector<std::string> got;
  Shop().ShowWnd(Sheet::Gold, Into(got));
  EXPECT_EQ(got, Strings{"{}"});
  EXPECT_EQ(mWnd->mShows, 0);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(mPreview->mLog.empty());
  EXPECT_TRUE(Take().empty());
  Shop().ShowWnd(Sheet::Gift, nullptr);  // no callback: nothing at all
  EXPECT_EQ(mWnd->mShows, 0);
}

// The flags are static members shared by the tests of one program run, so these starting values
// are seen here only if changes made by earlier tests have been undone.
TEST_F(ShopControllerTest, TheFlagsStartWithWavePayAndGooglePayOpen) {
  EXPECT_TRUE(ShopWndNewController::WAVEPAY_OPEN);
  EXPECT_FALSE(ShopWndNewController::CODAPAY_OPEN);
  EXPECT_FALSE(ShopWndNewController::KBZPAY_OPEN);
  EXPECT_FALSE(ShopWndNewController::BLUEPLANET_OPEN);
  EXPECT_FALSE(ShopWndNewController::OKDOLLAR_OPEN);
  EXPECT_TRUE(ShopWndNewController::GOOGLEPAY_OPEN);
}

// Taken together, the cases fix the chain 1, 6, 5, 2, 4 and put 3 before 2 and 4. The pair {4, 2}
// shows that the order in which channels are listed as open has no influence. This is not the
// order of the window's channel column, where 5 stands above 6.
TEST_F(ShopControllerTest, OpeningPicksTheFirstOpenChannelOfTheShopsOrder) {
  struct Case {
    // Each list refers to a temporary array that lives as long as the cases array, because the
    // elements are brace-initialised in place. A Case that outlived that array would hold a
    // dangling list.
    std::initializer_list<int> open;
    EThirdPayType channel;
  };
  const Case cases[] = {
      {{1, 6}, EThirdPayType::WavePay},   {{5, 6}, EThirdPayType::GooglePay},
      {{2, 3, 4}, EThirdPayType::KBZPay}, {{2, 4, 5}, EThirdPayType::OKDollar},
      {{4, 2}, EThirdPayType::CodaPay},   {{4}, EThirdPayType::BluePlanet},
  };
  for (const Case& c : cases) {
    OpenChannels(c.open);
    // The window is still open from the previous round, so a repeated ShowWnd has to choose the
    // channel afresh and not keep the old one.
    Shop().ShowWnd(Sheet::Gift, nullptr);
    EXPECT_EQ(Shop().mThirdPayType, c.channel);
    const ShopSeen* sheet = LastTaken("sheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->msg.mThirdType, static_cast<int>(c.channel));
    EXPECT_EQ(sheet->msg.mShopType, 1);
  }
}

// The seven records of the first opening are four from the opening itself (sheet, extend, base,
// gold) and three from the sheet switch that follows (sheet, extend, gold). The balances in base
// are thus sent once, while the panel is sent twice.
TEST_F(ShopControllerTest, OpeningPlaysClearsThePreviewAndRefreshesInOrder) {
  Shop().ShowWnd(Sheet::Gold, nullptr);
  EXPECT_EQ(Sounds(), Strings{"open1"});
  EXPECT_EQ(mPreview->mLog, (Strings{"clear", "show"}));
  EXPECT_EQ(mWnd->mShows, 1);
  // Only the current sheet's panel really refreshes; then the sheet switch runs.
  EXPECT_EQ(Parts(Take()), (Strings{"sheet", "extend", "base", "gold", "sheet", "extend", "gold"}));

  Shop().ShowWnd(Sheet::Cannon, nullptr);
  // The first cannon row is selected: its tips and, a frame later, its model.
  EXPECT_EQ(Parts(Take()),
            (Strings{"sheet", "extend", "base", "cannon", "sheet", "extend", "cannon", "tips"}));
  // One frame must pass before the model record appears, so the texture is not part of what
  // ShowWnd sends.
  Step();
  EXPECT_EQ(Parts(Take()), Strings{"module"});
}

// With 5 and 6 open, channel 6 is chosen, so the rows expected are its own. Row 27 covers a plain
// pack and row 40 one with a first-purchase double and warheads.
TEST_F(ShopControllerTest, GoldRowsOfTheChannelWithIconsPricesAndFlags) {
  OpenChannels({5, 6});
  // Type 7 is not the type of row 40, so its double is still on offer. Replacing the list with
  // type 1 further down takes the flag away.
  Player().mRoleGoldShop.iFirstDoubleTypes = {7};
  Shop().ShowWnd(Sheet::Gold, nullptr);
  const ShopSeen* gold = LastTaken("gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(gold->msg.mGoldPanelUpdateMsg.mResetPos);
  // Row 41 has no price row and is left out; row 5 is of WavePay.
  ASSERT_EQ(gold->gold.size(), 2u);
  const auto& a = gold->gold[0];
  EXPECT_EQ(a.ID, 27);
  // The expected icon names fit the row id modulo 20 written with two digits: 27 gives 07 and 40
  // gives 00.
  EXPECT_EQ(a.Icon, "gold_07");
  EXPECT_EQ(a.Price, "[b]1,500Ks[/b]");
  EXPECT_EQ(a.Num, 1000);
  EXPECT_EQ(a.ExtendGive, 10);
  EXPECT_FALSE(a.FirstFlag);  // FirstDoubleType 0, never bought
  EXPECT_FALSE(a.IsWarhead);
  const auto& b = gold->gold[1];
  EXPECT_EQ(b.ID, 40);
  EXPECT_EQ(b.Icon, "gold_00");
  EXPECT_EQ(b.Price, "[b]0Ks[/b]");
  EXPECT_TRUE(b.FirstFlag);
  EXPECT_TRUE(b.IsWarhead);

  // Its first double taken: the flag goes.
  Player().mRoleGoldShop.iFirstDoubleTypes = {1};
  // Sheet 2 is already current. Choosing it again makes the controller read the player's data
  // anew, which changing the data alone does not do.
  Command(ShopWndNew::BUTTON_SHOPTYPE, 2);
  gold = LastTaken("gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_FALSE(gold->gold[1].FirstFlag);
}

// Both starting channels are open, so channel 1 is chosen and its single diamond row is listed.
TEST_F(ShopControllerTest, DiamondRowsNeverCountAsWarheads) {
  Shop().ShowWnd(Sheet::Diamond, nullptr);
  const ShopSeen* diamond = LastTaken("diamond");
  ASSERT_NE(diamond, nullptr);
  ASSERT_EQ(diamond->diamond.size(), 1u);  // WavePay: row 62
  EXPECT_EQ(diamond->diamond[0].ID, 62);
  EXPECT_EQ(diamond->diamond[0].Icon, "diamond_02");
  EXPECT_EQ(diamond->diamond[0].Price, "[b]5,000Ks[/b]");
  EXPECT_FALSE(diamond->diamond[0].IsWarhead);  // item type 104
  EXPECT_FALSE(diamond->diamond[0].FirstFlag);
}

// Channel 1 has one gold row and channel 6 has two. After going from one to two and back to one,
// the count is 1 while the list still holds 2 entries, so a reader must stop at mItemNum and not
// at the end of the list.
TEST_F(ShopControllerTest, EntryListsOnlyGrowAndTheCountSaysWhatIsValid) {
  OpenChannels({1, 6});
  Shop().ShowWnd(Sheet::Gold, nullptr);
  Command(ShopWndNew::BUTTON_THIRDTYPE, 6);
  // A reference to the controller's own record, which is reused by every refresh here, so it shows
  // the new values after each command.
  ShopWndNewUpdateMsg& msg = Shop().mMsg;
  EXPECT_EQ(msg.mGoldPanelUpdateMsg.mItemNum, 2);
  // Copying the shared pointer keeps the entry alive and allows an identity check later: comparing
  // two shared pointers compares addresses, not contents.
  const auto first = msg.mGoldPanelUpdateMsg.mItemInfos[0];
  Command(ShopWndNew::BUTTON_THIRDTYPE, 1);
  EXPECT_EQ(msg.mGoldPanelUpdateMsg.mItemNum, 1);
  EXPECT_EQ(msg.mGoldPanelUpdateMsg.mItemInfos.size(), 2u);
  EXPECT_EQ(msg.mGoldPanelUpdateMsg.mItemInfos[0], first);  // the same entry, refilled
  EXPECT_EQ(first->ID, 5);
}

TEST_F(ShopControllerTest, ChannelBonusIsTheLargestPercentOfTheSheet) {
  Shop().ShowWnd(Sheet::Gold, nullptr);
  const ShopSeen* extend = LastTaken("extend");
  ASSERT_NE(extend, nullptr);
  // GooglePay rows 10, 25 and 90 (the last without a price row still counts); WavePay -5.
  EXPECT_EQ(extend->msg.mGooglePayExtendGive, 90);
  // A largest percent below zero is reported as 0, so -5 never reaches the window.
  EXPECT_EQ(extend->msg.mWavePayExtendGive, 0);
  EXPECT_EQ(extend->msg.mKBZPayExtendGive, 0);

  Command(ShopWndNew::BUTTON_SHOPTYPE, 3);
  extend = LastTaken("extend");
  EXPECT_EQ(extend->msg.mGooglePayExtendGive, 15);
  EXPECT_EQ(extend->msg.mWavePayExtendGive, 7);

  // The item sheet has no channel bonus. Both numbers must return to 0 and not keep the 15 and 7
  // of the diamond sheet.
  Command(ShopWndNew::BUTTON_SHOPTYPE, 4);
  extend = LastTaken("extend");
  EXPECT_EQ(extend->msg.mGooglePayExtendGive, 0);
  EXPECT_EQ(extend->msg.mWavePayExtendGive, 0);
}

// Expected progress is cumulative: the OpenNeedExp of the lower levels plus the player's own
// experience, over the sum up to and including the current level. At level 1 with 50 experience
// that is 100 + 50 = 150 of 100 + 400 = 500, a bar of 0.3. The missing 350, divided by the rate of
// 10, gives a recharge of 35.
TEST_F(ShopControllerTest, TheVIPBar) {
  struct Case {
    const char* name;
    int level;
    std::int64_t exp;
    std::vector<ZR_VIPLevelConfig> rows;
    int perKyat;
    float bar;
    std::string label;
    std::string cur, next;
    int nextLevel;
    double recharge;
  };
  const std::vector<ZR_VIPLevelConfig> three = {
      {.VIPLv = 0, .OpenNeedExp = 100}, {.VIPLv = 1, .OpenNeedExp = 400}, {.VIPLv = 2, .OpenNeedExp = 900}};
  const std::vector<ZR_VIPLevelConfig> two = {{.VIPLv = 0, .OpenNeedExp = 100},
                                              {.VIPLv = 1, .OpenNeedExp = 400}};
  // The edges: with no row for a next level the bar is full, nextLevel is 0 and the total is just
  // the 100 below. 35 missing at a rate of 20 is 1.75, cut to 1. A rate of 0 and a total of 0 must
  // not be divided by. A level without its row leaves the label empty and names the same level
  // twice.
  const Case cases[] = {
      {"inside level 1", 1, 50, three, 10, 0.3f, "[i]150/500[-]", "v1word", "v2word", 2, 35},
      {"the top level", 1, 50, two, 10, 1.0f, "[i]150/100[-]", "v1word", "v1word", 0, 0},
      {"recharge truncated", 1, 365, three, 20, 465.0f / 500.0f, "[i]465/500[-]", "v1word", "v2word", 2, 1},
      {"no exchange rate", 1, 50, three, 0, 0.3f, "[i]150/500[-]", "v1word", "v2word", 2, 0},
      {"digit groups",
       0,
       1500,
       {{.VIPLv = 0, .OpenNeedExp = 4000}, {.VIPLv = 1}},
       1,
       0.375f,
       "[i]1,500/4,000[-]",
       "v0word",
       "v1word",
       1,
       2500},
      {"a zero total",
       0,
       0,
       {{.VIPLv = 0, .OpenNeedExp = 0}, {.VIPLv = 1}},
       10,
       0.0f,
       "[i]0/0[-]",
       "v0word",
       "v1word",
       1,
       0},
      {"a level without its row", 5, 70, three, 10, 0.0f, "", "v5word", "v5word", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().mRoleVIPData.iLevel = c.level;
    Player().mRoleVIPData.lEXP = c.exp;
    // The tables and the player's data must be in place before ShowWnd, because the base record is
    // worked out while the shop opens.
    Table<ZR_VIPLevelConfig, ZR_VIPLevelConfigManager>(c.rows);
    Table<ZR_ConstantConfig, ZR_ConstantConfigManager>({{.ID = 1, .MoneyToVIPExp = c.perKyat}});
    Shop().ShowWnd(Sheet::Gift, nullptr);
    const ShopSeen* base = LastTaken("base");
    ASSERT_NE(base, nullptr);
    EXPECT_FLOAT_EQ(base->msg.mProgressBar, c.bar);
    EXPECT_EQ(base->msg.mVIPEXPLebel, c.label);
    EXPECT_EQ(base->msg.mCurVIPLevel, c.cur);
    EXPECT_EQ(base->msg.mNextVIPLevel, c.next);
    EXPECT_EQ(base->msg.mVIPNextLevel, c.nextLevel);
    EXPECT_DOUBLE_EQ(base->msg.mVIPUpgradeRecharge, c.recharge);
    EXPECT_TRUE(base->msg.mVIPLevelTips.empty());
  }
}

// RefreshBase is tried before the first opening and after closing, and must send nothing both
// times; the values themselves are checked in between.
TEST_F(ShopControllerTest, BaseShowsTheBalancesAndOnlyWhileShown) {
  Shop().RefreshBase();
  EXPECT_TRUE(Take().empty());
  Shop().ShowWnd(Sheet::Item, nullptr);
  const ShopSeen* base = LastTaken("base");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->msg.mGoldValue, "1,234,567");
  EXPECT_EQ(base->msg.mDiamondValue, "2,000");
  Command(ShopWndNew::BUTTON_CLOSE);
  // Drops the records of the opening, so that the next check sees nothing but what RefreshBase
  // does on the closed window.
  Take();
  Shop().RefreshBase();
  EXPECT_TRUE(Take().empty());
}

// Costs on this sheet are plain grouped numbers, without the bold marks and the Ks of the packs
// that are paid for with money.
TEST_F(ShopControllerTest, ItemRowsOfEveryChannelWithGroupedCosts) {
  Shop().ShowWnd(Sheet::Item, nullptr);
  const ShopSeen* item = LastTaken("item");
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->items.size(), 2u);
  EXPECT_EQ(item->items[0].ID, 7);
  EXPECT_EQ(item->items[0].Price, "1,000");
  EXPECT_EQ(item->items[0].Desc, "bomb");
  // The expected icon is asked of the item type table and not written out, so the test follows
  // that table's own rule.
  EXPECT_EQ(item->items[0].Icon, ZR_ItemTypeConfigManager::GetNormalIcon(5));
  EXPECT_EQ(item->items[1].Price, "50");
  EXPECT_TRUE(item->msg.mItemPanelUpdateMsg.mResetPos);
}

// The panel is refreshed twice with different player data: a ulStateFlag of 0 turns mNewFlag on,
// and a last purchase shortly before kNow turns mTodayBuyedFlag on.
TEST_F(ShopControllerTest, GiftPanelFlags) {
  Shop().ShowWnd(Sheet::Gift, nullptr);
  const ShopSeen* gift = LastTaken("gift");
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->msg.mGiftPanelUpdateMsg.mThirdType, 1);
  EXPECT_FALSE(gift->msg.mGiftPanelUpdateMsg.mNewFlag);
  EXPECT_FALSE(gift->msg.mGiftPanelUpdateMsg.mTodayBuyedFlag);

  Player().mRoleBaseData.ulStateFlag = 0;
  Player().mRoleGiftShop.lLastBuyedTime = kNow - 3600000;
  Command(ShopWndNew::BUTTON_SHOPTYPE, 1);
  gift = LastTaken("gift");
  EXPECT_TRUE(gift->msg.mGiftPanelUpdateMsg.mNewFlag);
  EXPECT_TRUE(gift->msg.mGiftPanelUpdateMsg.mTodayBuyedFlag);
}

// The player owns cannon type 101 alone. Row 32 is therefore marked as owned, row 33 is not, and
// the icon of row 32 is that type number as text.
TEST_F(ShopControllerTest, CannonRowsOfTheChannelWithAKnownType) {
  Player().mRoleCannonPackage.drDatas[101] = RoleCannonBase(101, 0);
  Shop().ShowWnd(Sheet::Cannon, nullptr);
  // The records are kept in a local so that both the cannon list and the tips of the same opening
  // can be looked up in them.
  const std::vector<ShopSeen> seen = Take();
  const ShopSeen* cannon = Last(seen, "cannon");
  ASSERT_NE(cannon, nullptr);
  // WavePay: 32 and 33; 34's cannon type has no row.
  ASSERT_EQ(cannon->cannons.size(), 2u);
  const auto& a = cannon->cannons[0];
  EXPECT_EQ(a.ID, 32);
  EXPECT_TRUE(a.IsGetted);
  EXPECT_TRUE(a.ForeverFlag);
  EXPECT_EQ(a.Icon, "101");
  EXPECT_EQ(a.Name, "Dragon");
  EXPECT_EQ(a.Price, "[b]3,000Ks[/b]");
  EXPECT_EQ(a.ExterGold, 500);
  const auto& b = cannon->cannons[1];
  EXPECT_FALSE(b.IsGetted);
  EXPECT_FALSE(b.ForeverFlag);
  // The first row of the whole table (GooglePay's 31) is the selection: no listed row is.
  EXPECT_EQ(Shop().mCurCannonModeId, 31);
  EXPECT_FALSE(a.Selected);
  EXPECT_FALSE(b.Selected);
  const ShopSeen* tips = Last(seen, "tips");
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->msg.mCannonPanelUpdateMsg.mSelectedID, 31);
  EXPECT_EQ(tips->msg.mCannonPanelUpdateMsg.mName, "Dragon");
  EXPECT_EQ(tips->msg.mCannonPanelUpdateMsg.mDesc, "breathes fire");
}

TEST_F(ShopControllerTest, TheSelectedCannonReachesThePreviewAFrameLater) {
  Shop().ShowWnd(Sheet::Cannon, nullptr);
  Take();
  // Loading is requested during the opening itself; what waits for the next frame is handing the
  // finished texture to the window.
  EXPECT_EQ(mPreview->mLog.back(), "load 101");
  Step();
  std::vector<ShopSeen> seen = Take();
  // A fatal check, since the next line reads the first element and must not do so on an empty
  // list.
  ASSERT_EQ(Parts(seen), Strings{"module"});
  EXPECT_EQ(seen[0].msg.mCannonPanelUpdateMsg.mTexture, mPreview->mRenderTexture);
  EXPECT_NE(mPreview->mRenderTexture, nullptr);

  // A row click selects another cannon; a refresh before the next frame keeps its texture off
  // (the record goes again as that refresh left it).
  Command(ShopWndNew::BUTTON_CANNONITEM, 33);
  EXPECT_EQ(Parts(Take()), Strings{"tips"});
  EXPECT_EQ(mPreview->mLog.back(), "load 102");
  Shop().RefreshCannonPanel(false);
  Take();
  Step();
  seen = Take();
  EXPECT_EQ(Parts(seen), Strings{"cannon"});

  // The same row again changes nothing.
  const std::size_t loads = mPreview->mLog.size();
  Command(ShopWndNew::BUTTON_CANNONITEM, 33);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(mPreview->mLog.size(), loads);
}

// Row 34 exists, but its cannon type does not. The selection still moves to it, with empty texts,
// and neither a load nor a later model record may follow.
TEST_F(ShopControllerTest, ASelectedRowWithoutItsCannonTypeShowsEmptyTextsAndLoadsNothing) {
  Shop().ShowWnd(Sheet::Cannon, nullptr);
  // Lets the model of the opening's own selection arrive first. Otherwise its record would come
  // after the click and spoil the check that nothing follows.
  Step();
  Take();
  const std::size_t loads = mPreview->mLog.size();
  Command(ShopWndNew::BUTTON_CANNONITEM, 34);
  const std::vector<ShopSeen> seen = Take();
  ASSERT_EQ(Parts(seen), Strings{"tips"});
  EXPECT_EQ(seen[0].msg.mCannonPanelUpdateMsg.mSelectedID, 34);
  EXPECT_EQ(seen[0].msg.mCannonPanelUpdateMsg.mName, "");
  EXPECT_EQ(seen[0].msg.mCannonPanelUpdateMsg.mDesc, "");
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(mPreview->mLog.size(), loads);
}

// The earlier choice of row 33 does not survive the switch: the selection returns to 31, the first
// row of the table. Under channel 6 that row is also in the list, so this time a listed row
// carries the mark.
TEST_F(ShopControllerTest, AChannelSwitchOnTheCannonSheetSelectsTheTablesFirstRow) {
  OpenChannels({1, 6});
  Shop().ShowWnd(Sheet::Cannon, nullptr);
  Command(ShopWndNew::BUTTON_CANNONITEM, 33);
  Take();
  Command(ShopWndNew::BUTTON_THIRDTYPE, 6);
  const std::vector<ShopSeen> seen = Take();
  EXPECT_EQ(Shop().mThirdPayType, EThirdPayType::GooglePay);
  EXPECT_EQ(Shop().mCurCannonModeId, 31);
  const ShopSeen* cannon = Last(seen, "cannon");
  ASSERT_NE(cannon, nullptr);
  ASSERT_EQ(cannon->cannons.size(), 1u);
  EXPECT_TRUE(cannon->cannons[0].Selected);  // 31 is GooglePay's own row
  EXPECT_TRUE(cannon->msg.mCannonPanelUpdateMsg.mResetPos);
  EXPECT_EQ(Last(seen, "sheet")->msg.mThirdType, 6);
}

// The argument is a cannon type, while mCurCannonModeId holds a row id: 102 selects row 33. Calls
// on a hidden shop or another sheet leave the starting value -1, and a type that no row sells
// leaves the current selection alone.
TEST_F(ShopControllerTest, SelectCannonActsOnlyOnTheShownCannonSheet) {
  Shop().SelectCannon(102);
  EXPECT_EQ(Shop().mCurCannonModeId, -1);
  Shop().ShowWnd(Sheet::Gold, nullptr);
  Shop().SelectCannon(102);
  EXPECT_EQ(Shop().mCurCannonModeId, -1);
  Shop().ShowWnd(Sheet::Cannon, nullptr);
  Take();
  Shop().SelectCannon(102);
  EXPECT_EQ(Shop().mCurCannonModeId, 33);
  EXPECT_EQ(Parts(Take()), Strings{"tips"});
  Shop().SelectCannon(102);  // already selected
  EXPECT_TRUE(Take().empty());
  Shop().SelectCannon(120);  // no row sells it
  EXPECT_EQ(Shop().mCurCannonModeId, 33);
  EXPECT_TRUE(Take().empty());
}

// The add buttons act when they lead to a different sheet and are ignored on their own one,
// whereas BUTTON_SHOPTYPE refreshes even the current sheet. A switch sends three records, without
// base.
TEST_F(ShopControllerTest, SheetSwitchesAndTheAddButtons) {
  Shop().ShowWnd(Sheet::Gold, nullptr);
  Take();
  Command(ShopWndNew::BUTTON_GOLDADD);  // current: nothing
  EXPECT_TRUE(Take().empty());
  Command(ShopWndNew::BUTTON_DIAMONDADD);
  EXPECT_EQ(Shop().mShopType, Sheet::Diamond);
  EXPECT_EQ(Parts(Take()), (Strings{"sheet", "extend", "diamond"}));
  Command(ShopWndNew::BUTTON_DIAMONDADD);
  EXPECT_TRUE(Take().empty());
  Command(ShopWndNew::BUTTON_GOLDADD);
  EXPECT_EQ(Shop().mShopType, Sheet::Gold);
  // Choosing the current sheet again refreshes it again.
  Take();
  Command(ShopWndNew::BUTTON_SHOPTYPE, 2);
  EXPECT_EQ(Parts(Take()), (Strings{"sheet", "extend", "gold"}));
  // Numbers that belong to no command handled here must be ignored without a record.
  Command(1);
  Command(99);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ShopControllerTest, FireRecordsAndHiding) {
  Shop().ShowWnd(Sheet::Cannon, nullptr);
  mPreview->mLog.clear();
  Command(ShopWndNew::BUTTON_CANNONFIRE);
  EXPECT_EQ(mPreview->mLog, Strings{"fire"});

  Command(ShopWndNew::BUTTON_CHARGERECORD);
  EXPECT_EQ(mRecords->mShows, 1);
  EXPECT_FALSE(mRecords->mWithCallback);
  EXPECT_TRUE(mWnd->isShow());  // the shop stays beneath

  mPreview->mLog.clear();
  Sounds().clear();
  // Hiding directly makes no sound, unlike the close command without a callback, which plays
  // close2.
  Shop().HideWnd();
  EXPECT_EQ(mPreview->mLog, (Strings{"clear", "hide"}));
  EXPECT_FALSE(mWnd->isShow());
  EXPECT_TRUE(Sounds().empty());

  // Without a preview the fire command does nothing.
  BackpackWndController::Instance().mCannonViewModule.reset();
  Shop().ShowWnd(Sheet::Cannon, nullptr);
  Command(ShopWndNew::BUTTON_CANNONFIRE);
  // No check follows: it is enough that opening, firing and one frame get through while the
  // preview module is gone.
  Step();
}

// The callback must run while the window is still up, which shownWhenCalled catches at the moment
// of the call. With a callback stored, closing makes no sound.
TEST_F(ShopControllerTest, ClosingAnswersTheCallerBeforeHiding) {
  bool shownWhenCalled = false;
  int calls = 0;
  // The lambda refers to locals of this test and stays stored in the controller after the first
  // close. Opening again with nullptr further down replaces it before those locals are gone.
  Shop().ShowWnd(Sheet::Gold, [&](const GLOBAL::Params& p) {
    EXPECT_TRUE(p.empty());
    shownWhenCalled = mWnd->isShow();
    ++calls;
  });
  Sounds().clear();
  mPreview->mLog.clear();
  Command(ShopWndNew::BUTTON_CLOSE);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(shownWhenCalled);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FALSE(mWnd->isShow());
  EXPECT_EQ(mPreview->mLog, (Strings{"clear", "hide"}));
  // It stays stored.
  Command(ShopWndNew::BUTTON_CLOSE);
  EXPECT_EQ(calls, 2);

  Shop().ShowWnd(Sheet::Gold, nullptr);
  Sounds().clear();
  Command(ShopWndNew::BUTTON_CLOSE);
  EXPECT_EQ(Sounds(), Strings{"close2"});
  EXPECT_EQ(calls, 2);
}

// The caller is not answered when the shop gives way to the VIP window. The callback travels along
// with the player's level and is run by hand here, as that window would on closing, which brings
// the count from 0 to 1.
TEST_F(ShopControllerTest, TheVIPButtonHandsTheCallbackToTheVIPWindow) {
  Player().mRoleVIPData.iLevel = 2;
  int calls = 0;
  Shop().ShowWnd(Sheet::Gold, [&](const GLOBAL::Params&) { ++calls; });
  Sounds().clear();
  mPreview->mLog.clear();
  Command(ShopWndNew::BUTTON_VIPCHECK);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(mWnd->isShow());
  EXPECT_EQ(mPreview->mLog, (Strings{"clear", "hide"}));
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(mVIP->mLevels, std::vector<int>{2});
  EXPECT_EQ(mVIP->mParamsSize, 0u);
  // Calling an empty std::function throws, so the test stops here if nothing was handed over.
  ASSERT_TRUE(mVIP->mCallback);
  mVIP->mCallback(GLOBAL::Params{});  // the VIP window closes
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace shoptest
