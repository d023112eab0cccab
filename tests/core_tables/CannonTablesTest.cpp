// Cannon levels and skins: the affordable shot, positions, pearl levels, tips and skin rules.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "TableTest.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_CannonLevelTipsConfig.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_PearlGroundCannonLevelConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "popups/RoleInfoTipsWnd.h"
#include "shop/ShopWndNewController.h"
#include "tasks/SignIn7DayWndController.h"
#include "vip/VIPWndController.h"

namespace {

// Fills only the level and the coin; the other fields keep their defaults.
std::vector<ZR_CannonLevelConfig> Levels(std::initializer_list<std::pair<int, int>> levelCoins) {
  std::vector<ZR_CannonLevelConfig> rows;
  for (auto [lv, coin] : levelCoins) {
    ZR_CannonLevelConfig r;
    r.CannonLv = lv;
    r.Coin = coin;
    rows.push_back(r);
  }
  return rows;
}

using CannonTablesTest = TableTest;

}  // namespace

TEST_F(CannonTablesTest, FireCoinFindsTheHighestAffordableLevel) {
  // Level 6 is left out on purpose, and level 7 costs less than the levels below it, so neither
  // unbroken numbering nor rising prices can be assumed.
  Put<ZR_CannonLevelConfigManager>(Levels({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 600}, {7, 5}}));
  const auto& m = ZR_CannonLevelConfigManager::Instance();
  struct Case {
    int cur;
    std::int64_t score;
    int min, multiple;
    std::int64_t cost;
    int level;
  };
  // A shot costs Coin times multiple, and the highest level from cur down to min that the score
  // covers wins. With score 1000 and multiple 2, level 5 needs 1200 and is passed over, and level
  // 4 needs 200. If none fits, the cost is 0 and the level stays at cur. The last case needs about
  // 1.29e12, which a 32-bit product could not hold.
  const Case cases[] = {
      {5, 1000, 1, 2, 200, 4},   // level 5 costs 1200, level 4 200
      {5, 1200, 1, 2, 1200, 5},  // exactly affordable
      {5, 199, 1, 2, 0, 5},      // nothing pays: the level stays
      {3, 1000, 4, 1, 0, 3},     // the current level below the minimum
      {7, 5, 1, 1, 5, 7},
      {6, 100, 1, 1, 100, 4},  // level 6 has no row and offers no shot
      {5, 1LL << 41, 1, std::numeric_limits<int>::max(), 600LL * std::numeric_limits<int>::max(), 5},
  };
  for (const Case& c : cases) {
    // Starts at a value no case expects, so a call that leaves the out parameter unwritten is
    // noticed.
    int level = -1;
    EXPECT_EQ(m.GetFireCoin(c.cur, c.score, c.min, level, c.multiple), c.cost) << c.cur << " " << c.score;
    EXPECT_EQ(level, c.level) << c.cur << " " << c.score;
  }
  EXPECT_EQ(m.GetCoin(5), 600);
  EXPECT_EQ(m.GetCoin(6), 0);
  // Indexes count rows from 0, so level 5 is at 4 and index 5 holds level 7. A missing level also
  // gives 0, the same answer as for the first row, so callers cannot tell the two apart by the
  // index.
  EXPECT_EQ(m.GetIndexByFishID(5), 4);
  EXPECT_EQ(m.GetIndexByFishID(6), 0);
  EXPECT_EQ(m.GetFishIDByIndex(5), 7);
  EXPECT_EQ(m.GetFishIDByIndex(6), 0);
}

TEST_F(CannonTablesTest, PearlLevelsBelowTwoReadLevelOne) {
  std::vector<ZR_PearlGroundCannonLevelConfig> rows;
  // The third price exceeds 32 bits, so a cost narrowed to int on the way would show up in the
  // checks below.
  for (auto [lv, coin] : {std::pair{1, 10LL}, {2, 20LL}, {3, 5000000000LL}}) {
    ZR_PearlGroundCannonLevelConfig r;
    r.CannonLv = lv;
    r.Coin = coin;
    rows.push_back(r);
  }
  Put<ZR_PearlGroundCannonLevelConfigManager>(rows);
  const auto& m = ZR_PearlGroundCannonLevelConfigManager::Instance();
  EXPECT_EQ(m.GetCoin(0), 10);
  EXPECT_EQ(m.GetCoin(-4), 10);
  EXPECT_EQ(m.GetCoin(3), 5000000000LL);
  // A missing level costs 0 and leaves a log line, unlike levels below 2, which fall back to row
  // 1.
  EXPECT_EQ(m.GetCoin(9), 0);
  EXPECT_EQ(mLog.back(), "ZR_PearlGroundCannonLevelConfig Not Found!cannonlv:9");
  int level = 0;
  EXPECT_EQ(m.GetFireCoin(3, 6000000000LL, 1, level, 1), 5000000000LL) << "a 64-bit cost";
  EXPECT_EQ(level, 3);
  // At multiple 3, level 2 costs 20 * 3 = 60 and fits into 100, while level 3 is far out of reach.
  EXPECT_EQ(m.GetFireCoin(3, 100, 1, level, 3), 60);
  EXPECT_EQ(level, 2);
}

TEST_F(CannonTablesTest, TipsByLevelAndByRow) {
  ZR_CannonLevelTipsConfig tips;
  tips.CannonLv = 3;
  tips.BigIcon = "big3";
  tips.SmallIcon = "small3";
  tips.Name = "Level 3";
  tips.Desc = "desc";
  Put<ZR_CannonLevelTipsConfigManager>(std::vector<ZR_CannonLevelTipsConfig>{tips});
  const auto& m = ZR_CannonLevelTipsConfigManager::Instance();
  EXPECT_EQ(m.BigIcon(3), "big3");
  EXPECT_EQ(m.SmallIcon(3), "small3");
  EXPECT_EQ(m.Name(3), "Level 3");
  EXPECT_EQ(m.Desc(3), "desc");
  // A missing row gives nullopt rather than an empty string, and so does a null row pointer passed
  // to the static form.
  EXPECT_EQ(m.BigIcon(4), std::nullopt);
  EXPECT_EQ(ZR_CannonLevelTipsConfigManager::Desc(nullptr), std::nullopt);
  EXPECT_EQ(ZR_CannonLevelTipsConfigManager::Name(&tips), "Level 3");
}

TEST_F(CannonTablesTest, SkinRanges) {
  // Skin 150 is the only one on sale. It is what separates 150 from 101 and 151 in the
  // cannon-change checks below.
  ZR_ShopCannonConfig sold;
  sold.ShopID = 1;
  sold.CannonType = 150;
  Put<ZR_ShopCannonConfigManager>(std::vector<ZR_ShopCannonConfig>{sold});
  using M = ZR_CannonTypeConfigManager;
  // The samples sit on the edges of two ranges, 0 to 200 and 301 to 700.
  for (int t : {0, 1, 200, 301, 700}) EXPECT_TRUE(M::IsShowInBackpack(t)) << t;
  for (int t : {-1, 201, 250, 300, 701}) EXPECT_FALSE(M::IsShowInBackpack(t)) << t;
  // Skins 1 and 100 show without a shop row, whereas 150 shows because it has one. Skin 0 is
  // accepted for the backpack but not here.
  for (int t : {1, 100, 150}) EXPECT_TRUE(M::IsShowInCannonChangeWnd(t)) << t;
  for (int t : {0, 101, 151, 250, 301}) EXPECT_FALSE(M::IsShowInCannonChangeWnd(t)) << t;
  EXPECT_EQ(M::GetIcon(401), "401");
  EXPECT_EQ(M::GetUIShowObj(1), nullptr) << "no built-in model";
  EXPECT_EQ(mLog.back(), "Cannon/UIShowModel/1 Not Found!");
  // Taken before the call, because the check is that this lookup adds no line when it finds
  // nothing.
  const auto logged = mLog.size();
  EXPECT_EQ(M::GetCoinChangeEffectObj(1), nullptr);
  EXPECT_EQ(mLog.size(), logged) << "the coin-change effect is not logged";
  EXPECT_EQ(M::GetNetObj(1, true), nullptr);
  EXPECT_EQ(mLog.back(), "Bullet/NetEffect/1 Not Found!");
}

// Levels are the table's rows, not every number between the bounds: a current level at the
// top of the int range (or a minimum at its bottom) is answered by the rows alone.
TEST_F(CannonTablesTest, FireCoinWalksTheTablesLevelsWhateverTheBounds) {
  // Counting level by level between these bounds would take billions of steps, and stepping past
  // either one would overflow an int.
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  Put<ZR_CannonLevelConfigManager>(Levels({{1, 10}, {3, 30}, {2, 20}, {kMax, 1000}}));
  const auto& m = ZR_CannonLevelConfigManager::Instance();
  int level = 0;
  // The row at kMax costs 1000, more than 500, so the answer drops straight to level 3 at 30.
  EXPECT_EQ(m.GetFireCoin(kMax, 500, 1, level, 1), 30);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(m.GetFireCoin(kMax, 5000, kMin, level, 1), 1000);
  EXPECT_EQ(level, kMax);
  // The current level has no row of its own. With 25 to spend, level 3 at 30 is too dear and level
  // 2 at 20 fits, although it is stored after level 3.
  EXPECT_EQ(m.GetFireCoin(kMax - 1, 25, kMin, level, 1), 20) << "rows out of order in the table";
  EXPECT_EQ(level, 2);
  EXPECT_EQ(m.GetFireCoin(kMax, 5, kMin, level, 1), 0);
  EXPECT_EQ(level, kMax);
  // No row lies at or below kMin, so even a large score buys nothing and the level comes back as
  // given.
  EXPECT_EQ(m.GetFireCoin(kMin, 5000, kMin, level, 1), 0);
  EXPECT_EQ(level, kMin);

  std::vector<ZR_PearlGroundCannonLevelConfig> rows;
  for (auto [lv, coin] : {std::pair{1, 10LL}, {2, 20LL}, {9, 90LL}}) {
    ZR_PearlGroundCannonLevelConfig r;
    r.CannonLv = lv;
    r.Coin = coin;
    rows.push_back(r);
  }
  Put<ZR_PearlGroundCannonLevelConfigManager>(rows);
  const auto& pearl = ZR_PearlGroundCannonLevelConfigManager::Instance();
  EXPECT_EQ(pearl.GetFireCoin(kMax, 50, kMin, level, 1), 20);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(pearl.GetFireCoin(kMax, 15, kMin, level, 1), 10) << "every level below 2 reads row 1";
  EXPECT_EQ(level, 1);
  // Level 0 is charged the price of row 1, but the level handed back stays 0.
  EXPECT_EQ(pearl.GetFireCoin(0, 15, kMin, level, 1), 10);
  EXPECT_EQ(level, 0);
  EXPECT_EQ(pearl.GetFireCoin(kMax, 5, kMin, level, 1), 0);
  EXPECT_EQ(level, kMax);
  // Level 9 at 90 would be affordable but lies below the minimum of 10, so the cost is 0 and the
  // level stays.
  EXPECT_EQ(pearl.GetFireCoin(kMax, 1000, 10, level, 1), 0) << "no row within the range";
  EXPECT_EQ(level, kMax);
}

namespace {

// One log shared by the recorders below, so the order of calls across different controllers can be
// compared too.
std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  return opened;
}
// Records the call instead of opening a window. The entry notes whether a callback was passed on,
// since losing it would not show in the other arguments.
struct RecVIP : VIPWndController {
  void ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params Params) override {
    Opened().push_back("VIP(" + std::to_string(vipLevel) + (callback ? ",callback" : "") + "," +
                       std::to_string(Params.size()) + ")");
  }
};
struct RecShop : ShopWndNewController {
  void ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) override {
    Opened().push_back("Shop(" + std::to_string(static_cast<int>(shopType)) + (callback ? ",callback" : "") +
                       ")");
  }
  void SelectCannon(int cannonType) override {
    Opened().push_back("SelectCannon(" + std::to_string(cannonType) + ")");
  }
};
struct RecSignIn : SignIn7DayWndController {
  void ShowWnd(GLOBAL::Callback callback) override {
    Opened().push_back(std::string("SignIn7Day(") + (callback ? "callback" : "") + ")");
  }
};
// Overriding one ShowWnd overload hides the others in this class; the using line keeps them
// callable.
struct RecTips : RoleInfoTipsWndController {
  using RoleInfoTipsWndController::ShowWnd;
  void ShowWnd(int type, int stringid) override {
    Opened().push_back("Tips(" + std::to_string(type) + "," + std::to_string(stringid) + ")");
  }
};

}  // namespace

TEST_F(CannonTablesTest, GotoActivateOpensWhereEachRangeOfSkinsIsObtained) {
  // The recorders must be in place before GotoActivate runs, as it reaches these windows through
  // their installed controllers.
  VIPWndController::Install<RecVIP>();
  ShopWndNewController::Install<RecShop>();
  SignIn7DayWndController::Install<RecSignIn>();
  RoleInfoTipsWndController::Install<RecTips>();
  struct Case {
    int cannonType;
    bool opened;
    std::vector<std::string> calls;
  };
  // Both ends of each range are tried. The result is true only where a window is opened: a range
  // answered by a tip gives false, just like one that does nothing. For 101 to 200 the shop has to
  // open before the skin is selected, and the list comparison checks that order.
  const std::vector<Case> cases = {
      {1, true, {"VIP(1,callback,0)"}},
      {100, true, {"VIP(100,callback,0)"}},
      {101, true, {"Shop(5,callback)", "SelectCannon(101)"}},
      {200, true, {"Shop(5,callback)", "SelectCannon(200)"}},
      {201, false, {}},
      {300, false, {}},
      {301, false, {"Tips(1,5001)"}},
      {350, false, {"Tips(1,5001)"}},
      {400, false, {"Tips(1,5001)"}},
      {401, true, {"SignIn7Day(callback)"}},
      {500, true, {"SignIn7Day(callback)"}},
      {501, false, {"Tips(1,5002)"}},
      {700, false, {"Tips(1,5002)"}},
      {0, false, {}},
      {701, false, {}},
      {-5, false, {}},
  };
  for (const Case& c : cases) {
    // The log outlives a single case, so it is emptied to keep earlier calls out of the
    // comparison.
    Opened().clear();
    EXPECT_EQ(ZR_CannonTypeConfigManager::GotoActivate(c.cannonType, [](const GLOBAL::Params&) {}), c.opened)
        << c.cannonType;
    EXPECT_EQ(Opened(), c.calls) << c.cannonType;
  }
}
