#pragma once
// The unfinished-order world: the shop tables of a few goods, a player, a server clock, and
// recording stand-ins for the neighbours the window refreshes and the rewards popup forms.

#include <cstdint>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "tables/TableParser.h"
#include "lobby/MainWndController.h"
#include "net/web/IWebRequestBase.h"
#include "player/PlayerData.h"
#include "rewards/RewardGettedWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "shop/ShopWndNewController.h"
#include "tasks/NoviceTaskWndController.h"
#include "vip/ChargeActivityWndController.h"
#include "vip/MonthCardWndController.h"

namespace shoptest {

// Every call of the neighbours, in order, as text.
std::vector<std::string>& Calls();

// The popup forms as text: "list[1x500,2x3]", "list[..] day=30", "six[1x100g,..]",
// "charge[..] day=7 presented", "easy[..]", "box[400000x10,..]".
class RecPopups : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) override;
  void ShowWnd(const std::vector<RewardItemBase>& itemBases, int autoFireDay, GLOBAL::Callback callback) override;
  void ShowWnd(int t1, std::int64_t n1, bool p1, int t2, std::int64_t n2, bool p2, int t3, std::int64_t n3, bool p3,
               int t4, std::int64_t n4, bool p4, int t5, std::int64_t n5, bool p5, int t6, std::int64_t n6, bool p6,
               GLOBAL::Callback callback) override;
  void ShowWndForChargeGiftReward(const std::vector<RewardItemBase>& itemBases, int autoFireDay, bool presented,
                                  GLOBAL::Callback callback) override;
  void ShowWndForEasyUpGiftReward(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) override;
  void ShowWndForGroundBoxGiftReward(const std::vector<ItemBase>& itemBases, GLOBAL::Callback callback) override;
  std::vector<std::string> mShown;
};

class RecActivity : public ChargeActivityWndController {
 public:
  bool IsDailyGiftOpen() override { return mOpen; }
  bool IsDailyGiftCanBuyToday(int giftID) override { return giftID == mBuyableToday; }
  int GetDailyGiftPrice(int giftID) override { return giftID == mBuyableToday ? 159900 : 0; }
  bool mOpen = true;
  int mBuyableToday = 2;
};

class RecMonthCard : public MonthCardWndController {
 public:
  void Refresh() override { Calls().push_back("month card"); }
};
class RecNovice : public NoviceTaskWndController {
 public:
  void RefreshTaskDatas(bool moveFlag) override { Calls().push_back(moveFlag ? "novice move" : "novice"); }
};
class RecMain : public MainWndController {
 public:
  void RefreshBase() override { Calls().push_back("lobby"); }
};
class RecFunction : public GroundBaseFunctionWndController {
 public:
  void RefreshChargeGiftInfo() override { Calls().push_back("charge gift info"); }
};
class RecShop : public ShopWndNewController {
 public:
  void RefreshBase() override { Calls().push_back("shop"); }
};

class ResidualFixture : public ShopFixture {
 protected:
  // Noon of 2023-11-14 in a +06:30 server zone.
  static constexpr std::int64_t kZone = 650 * 36000;
  static constexpr std::int64_t kDay = 86400000;
  static constexpr std::int64_t kNow = 1700000000000 / kDay * kDay - kZone + kDay / 2;

  void SetUp() override;
  void TearDown() override;

  template <class Row, class Manager>
  void Table(const std::vector<Row>& rows) {
    mTables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    Manager::Instance().LoadTable();
  }
  // A player who bought the new-player gift, VIP 3, classic cannon level 10, novice stage 5,
  // charge gift 1 bought, the daily reset done today.
  void NewPlayer();
  PlayerData& Player();

  RecPopups* mPopups = nullptr;
  RecActivity* mActivity = nullptr;
};

}  // namespace shoptest
