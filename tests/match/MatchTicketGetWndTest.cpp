// The match-ticket shop: the package a target starts on, stepping round the packages, and a
// purchase through the channel choice and the cash payment, with stand-ins for both, the
// rewards popup and the sounds.

#include <gtest/gtest.h>

#include "MatchKit.h"
#include "fx/SoundManager.h"
#include "match/MatchTicketGetWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "shop/CashPayDeal.h"
#include "shop/ThirdPayTypeChooseWndController.h"
#include "tables/TableParser.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_ShopMatchTicketConfig.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace matchtest {
namespace {

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};

class RecChooser : public ThirdPayTypeChooseWndController {
 public:
  void ShowWnd(int type, int wave, int coda, int kbz, int blue, int ok, int google, Callback callback,
               GLOBAL::Params) override {
    // The six channel arguments are logged as one sum, so a purchase that passes zeros reads
    // "chooser 2:0".
    Calls().push_back("chooser " + std::to_string(type) + ":" + std::to_string(wave + coda + kbz + blue + ok + google));
    // Kept and not run, so the test decides when and how the choice is answered.
    mCallback = std::move(callback);
  }
  Callback mCallback;
};

class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& items, GLOBAL::Callback callback) override {
    // Only the first item's number is logged, and only when there is one: a single item of 20
    // gives "rewards 1x20", an empty list "rewards 0".
    Calls().push_back("rewards " + std::to_string(items.size()) + (items.empty() ? "" : "x" + std::to_string(items[0].ItemNum)));
    mCallback = std::move(callback);
  }
  GLOBAL::Callback mCallback;
};

// Only the payment step is replaced; package choice, labels and closing stay the real
// controller's. The held callback is public so that a test can report the payment's outcome
// itself.
class RecTickets : public MatchTicketGetWndController {
 protected:
  void CashPay(int shopID, GLOBAL::Callback callback, int thirdPayType) override {
    Calls().push_back("pay " + std::to_string(shopID) + " on " + std::to_string(thirdPayType));
    mPaid = std::move(callback);
  }

 public:
  GLOBAL::Callback mPaid;
};

constexpr const char* kCount = "MatchTicketGetWnd/AniMove/HuoQuCanSaiQueDongHua/JiaJianShuZi/ShuZi";
constexpr const char* kPrice = "MatchTicketGetWnd/AniMove/HuoQuCanSaiQueDongHua/BuyBtn/ShuZi";
// Ends in a slash because Press appends the bare button name.
constexpr const char* kButtons = "MatchTicketGetWnd/AniMove/HuoQuCanSaiQueDongHua/";

class MatchTicketGetWndTest : public MatchKit {
 protected:
  void SetUp() override {
    MatchKit::SetUp();
    // Packages 1 to 3 of 5, 20 and 1,000 tickets; package 3 has no price row.
    std::vector<ZR_ShopMatchTicketConfig> rows = {
        {.ShopID = 1, .PayID = 11, .RewardItemType = 7, .RewardItemNum = 5},
        {.ShopID = 2, .PayID = 12, .RewardItemType = 7, .RewardItemNum = 20},
        {.ShopID = 3, .PayID = 99, .RewardItemType = 7, .RewardItemNum = 1000}};
    // Prices are shown divided by 100 with the remainder dropped: 150000 reads 1,500Ks, and 500099
    // reads 5,000Ks, not 5,001Ks.
    std::vector<ZR_PayBaseConfig> prices(2);
    prices[0].PayID = 11;
    prices[0].Price = 150000;
    prices[1].PayID = 12;
    prices[1].Price = 500099;
    std::map<std::string, std::string> tables = {
        {ZR_ShopMatchTicketConfigManager::TABLE_NAME, ZR_ShopMatchTicketConfig::Schema().EncodeTable(rows)},
        {ZR_PayBaseConfigManager::TABLE_NAME, ZR_PayBaseConfig::Schema().EncodeTable(prices)}};
    // The maps are captured by copy, since the source stays set after this function's locals are
    // gone.
    TableParser::SetSource([tables](const std::string& name) -> std::optional<std::string> {
      auto it = tables.find(name);
      if (it == tables.end()) return std::nullopt;
      return it->second;
    });
    // Both loads must follow SetSource, as they read through it.
    ZR_ShopMatchTicketConfigManager::Instance().LoadTable();
    ZR_PayBaseConfigManager::Instance().LoadTable();
    SoundManager::Install<RecSound>();
    mChooser = &ThirdPayTypeChooseWndController::Install<RecChooser>();
    mRewards = &RewardGettedWndController::Install<RecRewards>();
    mCtl = &MatchTicketGetWndController::Install<RecTickets>();
  }
  static std::string Label(const char* path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    // A wrong path or a missing label yields a text that fails the comparison readably, with no
    // null dereference.
    return label ? label->GetText() : "<missing>";
  }
  std::string Shown() { return Label(kCount) + " for " + Label(kPrice); }
  bool Press(const std::string& button) { return widgets::Click(kButtons + button); }

  RecChooser* mChooser = nullptr;
  RecRewards* mRewards = nullptr;
  RecTickets* mCtl = nullptr;
};

TEST_F(MatchTicketGetWndTest, TheTargetPicksThePackageAndTheButtonsStepRound) {
  mCtl->ShowWnd(0, nullptr);
  Step();
  ASSERT_TRUE(mCtl->mWindow->isShow());
  EXPECT_EQ(Take(), std::vector<std::string>{"sound open2"});
  EXPECT_EQ(mCtl->mWindow->mShopID, 1) << "target 0: the first package";
  EXPECT_EQ(Shown(), "5 for 1,500Ks");
  EXPECT_EQ(mCtl->mWindow->mResetDepth1->GetSortingOrder(), mCtl->mWindow->depth() * 100);

  // From package 1 this steps to 0, which wraps to 3.
  ASSERT_TRUE(Press("SubBtn"));
  EXPECT_EQ(mCtl->mWindow->mShopID, 3) << "below 1: the row count";
  // Package 3 has PayID 99, which matches no price row, so package 1's price is still on the label
  // while the count has changed.
  EXPECT_EQ(Shown(), "1,000 for 1,500Ks") << "no price row: the price stays";
  ASSERT_TRUE(Press("AddBtn"));
  EXPECT_EQ(mCtl->mWindow->mShopID, 1) << "past the last key: package 1";
  ASSERT_TRUE(Press("AddBtn"));
  EXPECT_EQ(Shown(), "20 for 5,000Ks");

  // Shown again while still open: 5 tickets are too few for 6, so the 20 of package 2 are picked.
  mCtl->ShowWnd(6, nullptr);
  Step();
  EXPECT_EQ(mCtl->mWindow->mShopID, 2) << "the first package covering 6";
  // Even the largest package, 1,000, falls short of 5,000, so the choice falls back to package 1.
  mCtl->ShowWnd(5000, nullptr);
  Step();
  EXPECT_EQ(mCtl->mWindow->mShopID, 1) << "above every package";
}

TEST_F(MatchTicketGetWndTest, APurchaseClosesAfterItsRewards) {
  std::vector<std::string> closed;
  mCtl->ShowWnd(0, [&](const GLOBAL::Params& p) {
    // The size is tested before p[0] is read, and the pointer form of any_cast gives null on
    // another type where the reference form would throw.
    closed.push_back(p.size() == 1 && std::any_cast<std::vector<RewardItemBase>>(&p[0]) ? "closed []" : "closed ?");
  });
  Step();
  ASSERT_TRUE(Press("AddBtn"));
  // Drops the opening sound, so that the next check sees only what the buy button causes.
  Take();
  ASSERT_TRUE(Press("BuyBtn"));
  EXPECT_EQ(Take(), std::vector<std::string>{"chooser 2:0"});
  // A closed chooser or no channel buys nothing and keeps the window.
  mChooser->mCallback(false, 1, {});
  mChooser->mCallback(true, 0, {});
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(mCtl->mWindow->isShow());
  // The same held callback answers a third time; the two refusals before it did not use up the
  // purchase.
  mChooser->mCallback(true, 1, {});
  EXPECT_EQ(Take(), std::vector<std::string>{"pay 2 on 1"});
  // A failed payment keeps the window.
  mCtl->mPaid(GLOBAL::Params{false});
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(mCtl->mWindow->isShow());
  auto rewards = std::make_shared<std::vector<RewardItemBase>>(std::vector<RewardItemBase>{{7, 20, false}});
  // The item list travels inside the payment's parameters and must reach the rewards popup
  // unchanged: one item of 20.
  mCtl->mPaid(GLOBAL::Params{true, 14, 2, CashPayDeal::Rewards(rewards), 1});
  EXPECT_EQ(Take(), std::vector<std::string>{"rewards 1x20"});
  EXPECT_TRUE(mCtl->mWindow->isShow());
  // Closing the popup is what closes the window; until then it stays shown, as the check above
  // proves.
  mRewards->mCallback(GLOBAL::Params{});
  Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"sound close1"});
  EXPECT_EQ(closed, std::vector<std::string>{"closed []"});
  EXPECT_FALSE(mCtl->mWindow->isShow());
}

TEST_F(MatchTicketGetWndTest, AnUnknownPackageShowsTheFirstAgain) {
  mCtl->ShowWnd(0, nullptr);
  Step();
  Take();
  // Called directly, because the buttons only step within packages 1 to 3. No chooser line may
  // appear in the log.
  mCtl->OnGet(42);
  EXPECT_TRUE(Take().empty()) << "nothing bought";
  EXPECT_EQ(mCtl->mWindow->mShopID, 1);
  // This button lies outside the kButtons path, so Press cannot reach it.
  ASSERT_TRUE(widgets::Click("MatchTicketGetWnd/AniMove/CloseBtn/CloseBtn"));
  EXPECT_EQ(Take(), std::vector<std::string>{"sound close1"});
}

}  // namespace
}  // namespace matchtest
