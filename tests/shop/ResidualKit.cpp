/*
 * Supplies the shop tests with a known world: recorders in place of the popup windows, small
 * config tables and a fresh player. Each popup recorder writes its arguments as one line of text
 * into `mShown` and adds an entry to the shared `Calls` log, so a test can check both the content
 * and the order of events. `SetUp` starts the entry first, then installs the recorders, creates
 * the player and fills the tables. `TearDown` clears the global time zone and player again.
 */
#include "ResidualKit.h"

#include "foundation/GLOBAL.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_RoughGiftConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_ShopGoldConfig.h"
#include "tables/ZR_ShopMatchTicketConfig.h"
#include "player/PlayerDataGLOBAL.h"

namespace shoptest {

namespace {

// Writes items as type x number, for example `[1x5000,2x30]`, and an empty list as `[]`. Other
// fields of an item are not printed, so a test can't see them through this text.
std::string Items(const std::vector<RewardItemBase>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + std::to_string(items[i].ItemType) + "x" + std::to_string(items[i].ItemNum);
  return out + "]";
}

// One slot of the six-item popup; the flag adds a trailing g, so (1, 500, true) gives `1x500g`.
std::string Six(int t, std::int64_t n, bool p) { return std::to_string(t) + "x" + std::to_string(n) + (p ? "g" : ""); }

}  // namespace

// One log for the whole program, created on first use and handed out by reference. It outlives a
// single test, which is why `SetUp` empties it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// The callback is left unnamed and never run, here and in the other recorders, so whatever would
// follow the closing of the popup doesn't happen by itself. The leading word in the text tells
// which method was called.
void RecPopups::ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback) {
  mShown.push_back("list" + Items(itemBases));
  Calls().push_back("popup");
}

// The day is written even when it is 0, which keeps this text apart from that of the overload
// without a day.
void RecPopups::ShowWnd(const std::vector<RewardItemBase>& itemBases, int autoFireDay, GLOBAL::Callback) {
  mShown.push_back("list" + Items(itemBases) + " day=" + std::to_string(autoFireDay));
  Calls().push_back("popup");
}

// All six slots are written, unused ones included: one real item gives
// `six[1x500g,0x0,0x0,0x0,0x0,0x0]` when the rest are zero.
void RecPopups::ShowWnd(int t1, std::int64_t n1, bool p1, int t2, std::int64_t n2, bool p2, int t3, std::int64_t n3,
                        bool p3, int t4, std::int64_t n4, bool p4, int t5, std::int64_t n5, bool p5, int t6,
                        std::int64_t n6, bool p6, GLOBAL::Callback) {
  mShown.push_back("six[" + Six(t1, n1, p1) + "," + Six(t2, n2, p2) + "," + Six(t3, n3, p3) + "," + Six(t4, n4, p4) +
                   "," + Six(t5, n5, p5) + "," + Six(t6, n6, p6) + "]");
  Calls().push_back("popup");
}

// The last word appears only when the flag is set, as in `charge[1x500] day=3 presented`.
void RecPopups::ShowWndForChargeGiftReward(const std::vector<RewardItemBase>& itemBases, int autoFireDay,
                                           bool presented, GLOBAL::Callback) {
  mShown.push_back("charge" + Items(itemBases) + " day=" + std::to_string(autoFireDay) +
                   (presented ? " presented" : ""));
  Calls().push_back("popup");
}

void RecPopups::ShowWndForEasyUpGiftReward(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback) {
  mShown.push_back("easy" + Items(itemBases));
  Calls().push_back("popup");
}

void RecPopups::ShowWndForGroundBoxGiftReward(const std::vector<ItemBase>& itemBases, GLOBAL::Callback) {
  std::vector<RewardItemBase> items;
  // Converted only so that `Items` can print them; the false is not part of the recorded text.
  for (const ItemBase& i : itemBases) items.emplace_back(i.ItemType, i.ItemNum, false);
  mShown.push_back("box" + Items(items));
  Calls().push_back("popup");
}

void ResidualFixture::SetUp() {
  ShopFixture::SetUp();
  Calls().clear();
  StartEntry();
  GLOBAL::s_lTimeZone = kZone;
  mMain->SetServerTimeStamp(kNow);
  // After the entry's start: the message manager it starts forgets earlier handlers.
  mPopups = &RewardGettedWndController::Install<RecPopups>();
  mActivity = &ChargeActivityWndController::Install<RecActivity>();
  MonthCardWndController::Install<RecMonthCard>();
  NoviceTaskWndController::Install<RecNovice>();
  MainWndController::Install<RecMain>();
  GroundBaseFunctionWndController::Install<RecFunction>();
  ShopWndNewController::Install<RecShop>();

  NewPlayer();

  Table<ZR_ShopDiamondConfig, ZR_ShopDiamondConfigManager>({{.ShopID = 1, .PayID = 1}});
  Table<ZR_ShopGoldConfig, ZR_ShopGoldConfigManager>({{.ShopID = 3, .PayID = 603}});
  Table<ZR_ShopMatchTicketConfig, ZR_ShopMatchTicketConfigManager>({{.ShopID = 1, .PayID = 801}});
  Table<ZR_ShopGiftConfig, ZR_ShopGiftConfigManager>(
      {{.ShopID = 1, .ShopType = 1, .PayID = 51}, {.ShopID = 2, .ShopType = 2, .PayID = 52}});
  // Types 4 and 5 exist. The first cannon below matches type 4 and the second names 9, while type
  // 5 has no cannon for sale, so a lookup can miss in either direction.
  std::vector<ZR_CannonTypeConfig> cannonTypes(2);
  cannonTypes[0].CannonType = 4;
  cannonTypes[1].CannonType = 5;
  Table<ZR_CannonTypeConfig, ZR_CannonTypeConfigManager>(cannonTypes);
  std::vector<ZR_ShopCannonConfig> cannons(2);
  cannons[0].ShopID = 1;
  cannons[0].PayID = 201;
  cannons[0].CannonType = 4;
  cannons[1].ShopID = 2;
  cannons[1].PayID = 202;
  cannons[1].CannonType = 9;  // no cannon type row
  Table<ZR_ShopCannonConfig, ZR_ShopCannonConfigManager>(cannons);
  // Gifts 1 and 2 differ in their days, and gift 3 leaves the day at its default.
  Table<ZR_ChargeGiftConfig, ZR_ChargeGiftConfigManager>(
      {{.GiftID = 1, .PayID = 151, .AutoFireDay = 3}, {.GiftID = 2, .PayID = 152, .AutoFireDay = 7},
       {.GiftID = 3, .PayID = 153}});
  Table<ZR_EasyUpGiftConfig, ZR_EasyUpGiftConfigManager>({{.GiftID = 1, .CannonLv = 11, .PayID = 101}});
  Table<ZR_MonthCardConfig, ZR_MonthCardConfigManager>({{.ID = 1, .PayID = 301, .ValidDay = 30}});
  // Item type 1 appears twice, split by type 2, so taking just the first (5000) differs from
  // adding both (5700). The six percentages are all different, so a value read from the wrong
  // payment channel's column shows up.
  Table<ZR_ColorGiftConfig, ZR_ColorGiftConfigManager>({{.ShopID = 1,
                                                         .PayID = 401,
                                                         .ScoreAddition = 10,
                                                         .RewardAddition = 20,
                                                         .Reward1ItemType = 1,
                                                         .Reward1ItemNum = 5000,
                                                         .Reward2ItemType = 2,
                                                         .Reward2ItemNum = 30,
                                                         .Reward3ItemType = 1,
                                                         .Reward3ItemNum = 700,
                                                         .WayPayGoldPercent = 10,
                                                         .CodaPayGoldPercent = 20,
                                                         .KBZPayGoldPercent = 30,
                                                         .BluePlanetGoldPercent = 40,
                                                         .OKDollarGoldPercent = 50,
                                                         .GooglePayGoldPercent = 60}});
  // Score additions run from 10 to 14 over this table, the one before and the three after, so a
  // result tells which table it was read from.
  Table<ZR_ColorGiftConfig_A, ZR_ColorGiftConfigManager_A>(
      {{.ShopID = 1, .PayID = 411, .ScoreAddition = 11, .RewardAddition = 21, .Reward1ItemType = 2,
        .Reward1ItemNum = 3, .WayPayGoldPercent = 10}});
  Table<ZR_RoughGiftConfig, ZR_RoughGiftConfigManager>(
      {{.ShopID = 1, .PayID = 451, .ScoreAddition = 12, .KillAddition = 22, .Reward1ItemType = 2,
        .Reward1ItemNum = 4, .Reward2ItemType = 1, .Reward2ItemNum = 999, .CodaPayGoldPercent = 0}});
  // 15 percent of 333 is 49.95, so this row makes the handling of fractions visible.
  Table<ZR_GemStoneGiftConfig, ZR_GemStoneGiftConfigManager>(
      {{.ShopID = 1, .PayID = 501, .ScoreAddition = 13, .KillAddition = 23, .Reward1ItemType = 1,
        .Reward1ItemNum = 333, .KBZPayGoldPercent = 15}});
  Table<ZR_MagicHuntGiftConfig, ZR_MagicHuntGiftConfigManager>(
      {{.ShopID = 1, .PayID = 351, .ScoreAddition = 14, .KillAddition = 24, .RewardAddition = 34,
        .Reward1ItemType = 3, .Reward1ItemNum = 1, .Reward2ItemType = 1, .Reward2ItemNum = 100,
        .Reward3ItemType = 1, .Reward3ItemNum = 50, .WayPayGoldPercent = 50}});
  Table<ZR_ConstantConfig, ZR_ConstantConfigManager>({{.ID = 1, .ShopGiftLimitVIPLv = 3, .TimeZone = 650}});
  std::vector<ZR_PayBaseConfig> pay;
  // Pay IDs 202 and 153 are used by rows above but get no row here, so a purchase of those finds
  // no pay entry. 701 is the reverse: it has a pay row, but no table above sells it.
  for (int id : {1, 51, 52, 101, 151, 152, 201, 301, 351, 401, 411, 451, 501, 603, 701, 801}) {
    ZR_PayBaseConfig row;
    row.PayID = id;
    row.Remark = "pack " + std::to_string(id);
    pay.push_back(row);
  }
  Table<ZR_PayBaseConfig, ZR_PayBaseConfigManager>(pay);
}

// Both values are global and would otherwise carry over into the next test. References taken from
// `Player()` must not be used after this.
void ResidualFixture::TearDown() {
  GLOBAL::s_lTimeZone = 0;
  PlayerDataGLOBAL::mPlayerData.reset();
  ShopFixture::TearDown();
}

// Replaces the whole player, so a test can call it again for a clean start, but must then fetch
// `Player()` anew.
void ResidualFixture::NewPlayer() {
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  PlayerData& p = Player();
  // Assigned rather than added, so this is the only state flag set.
  p.mRoleBaseData.ulStateFlag = static_cast<std::uint64_t>(EPlayerStateFlag::NotNewGiftShop);
  p.mFreshDayTime = kNow;
  // Equal to `ShopGiftLimitVIPLv` in the constants row, which puts the player exactly on the
  // limit.
  p.mRoleVIPData.iLevel = 3;
  // One below the `CannonLv` of 11 in the easy-up gift row.
  p.mRoleClassicCannonLevel.iLevel = 10;
  p.mTaskData.NoviceStage = 5;
  // Matches the first charge gift, leaving gifts 2 and 3 with higher IDs than the one bought.
  p.mRoleChargeGift.iBuyedID = 1;
}

// Valid only between `NewPlayer` and `TearDown`, since it dereferences the global pointer
// unchecked.
PlayerData& ResidualFixture::Player() { return *PlayerDataGLOBAL::mPlayerData; }

}  // namespace shoptest
