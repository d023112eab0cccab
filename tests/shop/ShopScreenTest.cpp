// The shop as the player sees it: the controller drives the shop's own window with its
// shipped layout, and the screen is read back from the widgets and their dump. Clicks on
// the screen go the whole way to the controller and back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopKit.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "popups/WaitingWndController.h"
#include "engine/Random.h"
#include "shop/ShopWndNew.h"
#include "shop/ShopWndNewController.h"
#include "widgets/DumpTree.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"

namespace shoptest {
namespace {

using namespace probe;

using Sheet = ShopWndNew::SheetType;
using Strings = std::vector<std::string>;

constexpr const char* GOLD_GRID = "ShopWnd/GoldPanel/ScrollViewObj/ScrollView/Grid/";
constexpr const char* CANNON_GRID = "ShopWnd/CannonPanel/ScrollViewObj/ScrollView/Grid/";

class ShopScreenTest : public ShopKit {
 protected:
  ShopScreenTest() { mRecordingWindow = false; }

  ShopWndNew& Wnd() { return ShopWndNew::Instance(); }
  // Opens the shop and lets its show finish.
  void Open(Sheet sheet) {
    Shop().ShowWnd(sheet, nullptr);
    for (int i = 0; i < 3; ++i) Step();
    ASSERT_TRUE(Wnd().isOpened());
  }
  void Close() {
    Command(ShopWndNew::BUTTON_CLOSE);
    for (int i = 0; i < 3; ++i) Step();
  }
  std::string Dump() { return Wnd().wndNode() ? widgets::DumpTree(*Wnd().wndNode()) : std::string(); }
  static bool Has(const std::string& dump, const std::string& text) {
    return dump.find(text) != std::string::npos;
  }
  static std::string Channel(int c) { return "ShopWnd/ThirdTypes/Sheet" + std::to_string(c); }
  int Fires() const {
    int n = 0;
    for (const std::string& entry : mPreview->mLog) n += entry == "fire";
    return n;
  }
};

TEST_F(ShopScreenTest, TheChannelColumnAndItsBadges) {
  // Only GooglePay: its entry alone, at the top, selected, with the gold sheet's best bonus.
  OpenChannels({6});
  Open(Sheet::Gold);
  std::string dump = Dump();
  for (int c = 1; c <= 5; ++c) EXPECT_FALSE(Shown(Channel(c))) << c;
  EXPECT_TRUE(Shown(Channel(6)));
  EXPECT_EQ(Pos(Channel(6)).y, 240);
  EXPECT_TRUE(Shown(Channel(6) + "/SheetBtn/Selected"));
  EXPECT_FALSE(Shown(Channel(6) + "/SheetBtn/Normal"));
  EXPECT_TRUE(Has(dump, "ShopWnd/ThirdTypes/Sheet6/SheetBtn/Selected/ExtentGiftFlag/Value UILabel \"90%\""));
  // GooglePay's gold rows, in table order.
  EXPECT_EQ(LabelAt(std::string(GOLD_GRID) + "Item/Bg/Price"), "[b]1,500Ks[/b]");
  EXPECT_EQ(SpriteAt(std::string(GOLD_GRID) + "Item/Bg/Icon"), "gold_07");
  EXPECT_EQ(LabelAt(std::string(GOLD_GRID) + "Item1/Bg/Price"), "[b]0Ks[/b]");
  EXPECT_EQ(SpriteAt(std::string(GOLD_GRID) + "Item1/Bg/Icon"), "gold_00");
  EXPECT_FALSE(Shown(std::string(GOLD_GRID) + "Item2"));
  Close();

  // WavePay closed, KBZPay and CodaPay open: KBZPay first, CodaPay under it, no badges.
  OpenChannels({2, 3});
  Open(Sheet::Diamond);
  dump = Dump();
  EXPECT_EQ(Pos(Channel(3)).y, 240);
  EXPECT_EQ(Pos(Channel(2)).y, 140);
  EXPECT_TRUE(Shown(Channel(3) + "/SheetBtn/Selected"));
  EXPECT_FALSE(Has(dump, "SheetBtn/Normal/ExtentGiftFlag "));
  EXPECT_FALSE(Has(dump, "SheetBtn/Selected/ExtentGiftFlag "));
  // No diamond row sells through KBZPay: the list stays hidden.
  EXPECT_FALSE(Shown("ShopWnd/DiamondPanel/ScrollViewObj/ScrollView"));
  Close();

  // A bonus of 15 and one of 0 on the diamond sheet.
  OpenChannels({1, 3, 6});
  Open(Sheet::Diamond);
  dump = Dump();
  EXPECT_TRUE(Has(dump, "ShopWnd/ThirdTypes/Sheet6/SheetBtn/Normal/ExtentGiftFlag/Value UILabel \"15%\""));
  EXPECT_TRUE(Has(dump, "ShopWnd/ThirdTypes/Sheet1/SheetBtn/Selected/ExtentGiftFlag/Value UILabel \"7%\""));
  EXPECT_FALSE(Has(dump, "ShopWnd/ThirdTypes/Sheet3/SheetBtn/Normal/ExtentGiftFlag "));
  EXPECT_EQ(Pos(Channel(1)).y, 240);
  EXPECT_EQ(Pos(Channel(3)).y, 140);
  EXPECT_EQ(Pos(Channel(6)).y, 40);

  // A click on a channel entry goes to the controller, which redraws the sheet for it.
  ASSERT_TRUE(widgets::Click(Channel(6) + "/SheetBtn/Normal"));
  EXPECT_EQ(Shop().mThirdPayType, EThirdPayType::GooglePay);
  EXPECT_TRUE(Shown(Channel(6) + "/SheetBtn/Selected"));
  EXPECT_FALSE(Shown(Channel(1) + "/SheetBtn/Selected"));
  EXPECT_EQ(LabelAt("ShopWnd/DiamondPanel/ScrollViewObj/ScrollView/Grid/Item/Bg/Price"), "[b]2,000Ks[/b]");
}

TEST_F(ShopScreenTest, TheVIPLine) {
  // Level 1 with 50 of 400: 35 Ks still to charge for level 2.
  Open(Sheet::Gold);
  EXPECT_EQ(LabelAt("ShopWnd/Gold/Value"), "1,234,567");
  EXPECT_EQ(LabelAt("ShopWnd/Diamond/Value"), "2,000");
  EXPECT_EQ(LabelAt("ShopWnd/VIPInfo/VIPLevelTips2"), "[b]35[-]");
  EXPECT_EQ(LabelAt("ShopWnd/VIPInfo/VIPLevelTips4"), "[b]2[-]");
  EXPECT_EQ(LabelAt("ShopWnd/VIPInfo/VIPEXPLabel"), "[i]150/500[-]");
  EXPECT_EQ(SpriteAt("ShopWnd/VIPInfo/CurVIPLevel"), "v1word");
  EXPECT_EQ(SpriteAt("ShopWnd/VIPInfo/NextVIPLevel"), "v2word");
  EXPECT_FALSE(Shown("ShopWnd/VIPInfo/MaxLevelTips"));

  // The cannon sheet hides the bar; the sheet buttons go through the controller.
  ASSERT_TRUE(widgets::Click("ShopWnd/ShopTypes/Sheet5/SheetBtn/Normal"));
  EXPECT_EQ(Shop().mShopType, Sheet::Cannon);
  EXPECT_FALSE(Shown("ShopWnd/VIPInfo"));
  EXPECT_TRUE(Shown("ShopWnd/CannonPanel"));
  ASSERT_TRUE(widgets::Click("ShopWnd/ShopTypes/Sheet4/SheetBtn/Normal"));
  EXPECT_TRUE(Shown("ShopWnd/VIPInfo"));
  Close();

  // The top level: only the max-level line of the tips.
  Table<ZR_VIPLevelConfig, ZR_VIPLevelConfigManager>({{.VIPLv = 0, .OpenNeedExp = 100},
                                                      {.VIPLv = 1, .OpenNeedExp = 400}});
  Open(Sheet::Gold);
  const std::string dump = Dump();
  EXPECT_TRUE(Has(dump, "ShopWnd/VIPInfo/MaxLevelTips "));
  for (const char* off : {"VIPLevelTips1", "VIPLevelTips2", "VIPLevelTips3", "VIPLevelTipsIcon",
                          "VIPLevelTips4", "VIPLevelTips5"})
    EXPECT_FALSE(Has(dump, std::string("ShopWnd/VIPInfo/") + off + " ")) << off;
  EXPECT_EQ(SpriteAt("ShopWnd/VIPInfo/NextVIPLevel"), "v1word");
  EXPECT_EQ(LabelAt("ShopWnd/VIPInfo/VIPEXPLabel"), "[i]150/100[-]");
}

TEST_F(ShopScreenTest, GiftCardsForTheNewPlayerAndTheDayAlreadyBought) {
  // WavePay's four packs: 1 and 2 for new players, 3 and 4 daily.
  auto gift = [](int id, int shopType, int pay, int t1, std::int64_t n1, int t2, std::int64_t n2) {
    ZR_ShopGiftConfig g;
    g.ShopID = id;
    g.ShopType = shopType;
    g.PayID = pay;
    g.Reward1ItemType = t1;
    g.Reward1ItemNum = n1;
    g.Reward2ItemType = t2;
    g.Reward2ItemNum = n2;
    g.OriginalPrice = 200000;
    return g;
  };
  Table<ZR_ShopGiftConfig, ZR_ShopGiftConfigManager>({gift(1, 1, 51, 1, 5000, 2, 20),
                                                      gift(2, 1, 52, 1, 8000, 0, 0),
                                                      gift(3, 2, 51, 1, 100, 2, 1),
                                                      gift(4, 2, 52, 2, 3, 0, 0)});
  const std::string card1 = "ShopWnd/GiftPanel/Item1";
  Player().mRoleBaseData.ulStateFlag = 0;  // the new-player packs are still open
  Open(Sheet::Gift);
  std::string dump = Dump();
  EXPECT_TRUE(Has(dump, card1 + "/BuyBtn UIButton"));
  EXPECT_TRUE(Has(dump, "ShopWnd/GiftPanel/Item2/BuyBtn UIButton"));
  EXPECT_FALSE(Has(dump, "ShopWnd/GiftPanel/Item3/"));
  EXPECT_FALSE(Has(dump, "ShopWnd/GiftPanel/Item4/"));
  // Two rewards at x 0 and 130; the prices in whole kyat.
  EXPECT_TRUE(Shown(card1 + "/Rewards/Item1"));
  EXPECT_TRUE(Shown(card1 + "/Rewards/Item2"));
  EXPECT_FALSE(Shown(card1 + "/Rewards/Item3"));
  EXPECT_EQ(Pos(card1 + "/Rewards/Item1").x, 0);
  EXPECT_EQ(Pos(card1 + "/Rewards/Item2").x, 130);
  EXPECT_EQ(LabelAt(card1 + "/NowPrice/Label"), "[b]999Ks[/b]");
  EXPECT_EQ(LabelAt(card1 + "/OriginalPrice"), "[s]ကုန္က်စရိတ္: 2,000Ks[/s]");
  EXPECT_EQ(Pos("ShopWnd/GiftPanel/Item2/Rewards/Item1").x, 30);

  // The buy button reaches the controller, which asks for unfinished orders first.
  CheckAnswers(false);
  ASSERT_TRUE(widgets::Click(card1 + "/BuyBtn"));
  EXPECT_EQ(Shop().mGiftBuyShopID, 1);
  ASSERT_TRUE(RunUntil([this] {
    for (int a : Actions())
      if (a == 44) return !WaitingWndController::Instance().IsShow();
    return false;
  }));
  Close();

  // The daily packs bought earlier today: greyed buttons on cards 3 and 4.
  Player().mRoleBaseData.ulStateFlag = static_cast<std::uint64_t>(EPlayerStateFlag::NotNewGiftShop);
  Player().mRoleGiftShop.lLastBuyedTime = kNow - 3600000;
  Open(Sheet::Gift);
  dump = Dump();
  EXPECT_FALSE(Has(dump, card1 + "/"));
  EXPECT_FALSE(Has(dump, "ShopWnd/GiftPanel/Item2/"));
  for (const char* card : {"ShopWnd/GiftPanel/Item3", "ShopWnd/GiftPanel/Item4"}) {
    EXPECT_FALSE(Has(dump, std::string(card) + "/BuyBtn UIButton")) << card;
    EXPECT_TRUE(Has(dump, std::string(card) + "/BuyDisableBtn ")) << card;
  }
  EXPECT_EQ(LabelAt("ShopWnd/GiftPanel/Item4/NowPrice/Label"), "[b]1,599Ks[/b]");
}

TEST_F(ShopScreenTest, TheCannonSheetItsPreviewAndItsIdleFire) {
  Player().mRoleCannonPackage.drDatas[101] = RoleCannonBase(101, 0);
  engine::Random::InitState(20240611);
  Open(Sheet::Cannon);
  // WavePay's cannons 32 (owned, its bonus not shown) and 33; 34 has no cannon type.
  const std::string owned = std::string(CANNON_GRID) + "Item/";
  const std::string other = std::string(CANNON_GRID) + "Item1/";
  EXPECT_EQ(LabelAt(owned + "Name"), "Dragon");
  EXPECT_FALSE(Shown(owned + "BuyBtn"));
  EXPECT_FALSE(Shown(owned + "Price1"));
  EXPECT_FALSE(Shown(owned + "ExterGold"));
  EXPECT_TRUE(Shown(owned + "GettedFlag"));
  EXPECT_EQ(LabelAt(other + "Name"), "Shark");
  EXPECT_TRUE(Shown(other + "BuyBtn"));
  EXPECT_EQ(LabelAt(other + "Price1"), "[b]1,000Ks[/b]");
  EXPECT_FALSE(Shown(std::string(CANNON_GRID) + "Item2"));
  // The table's first row (GooglePay's 31) is the selection: its texts, no row marked.
  EXPECT_EQ(LabelAt("ShopWnd/CannonPanel/Tips/Name"), "Dragon");
  EXPECT_EQ(LabelAt("ShopWnd/CannonPanel/Tips/Desc"), "breathes fire");
  EXPECT_FALSE(Shown(owned + "Selected"));
  EXPECT_FALSE(Shown(other + "Selected"));
  // The preview's picture came a frame after the selection.
  EXPECT_EQ(At("ShopWnd/CannonPanel/Tips/Model")->GetComponent<widgets::UITexture>()->GetTextureName(),
            mPreview->mRenderTexture->GetName());

  // The idle fire reaches the preview through the controller.
  mPreview->mLog.clear();
  for (int i = 0; i < 70; ++i) Step(0.05);  // 3.5 s: the first fire is due within 3
  EXPECT_GE(Fires(), 1);

  // A row click selects its cannon and loads it.
  ASSERT_TRUE(widgets::Click(other.substr(0, other.size() - 1)));
  EXPECT_EQ(Shop().mCurCannonModeId, 33);
  EXPECT_EQ(LabelAt("ShopWnd/CannonPanel/Tips/Name"), "Shark");
  EXPECT_TRUE(Shown(other + "Selected"));
  EXPECT_EQ(mPreview->mLog.back(), "load 102");

  // Another sheet: no more fire.
  ASSERT_TRUE(widgets::Click("ShopWnd/ShopTypes/Sheet2/SheetBtn/Normal"));
  const int held = Fires();
  for (int i = 0; i < 300; ++i) Step(0.05);
  EXPECT_EQ(Fires(), held);
}

}  // namespace
}  // namespace shoptest
