// The client in the lobby against the test server: the charge activity window opened from
// the lobby's activities button buys a daily gift through the test cash order, and the
// accumulated-charge target the payment reached is claimed and booked on both sides.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "player/PlayerDataGLOBAL.h"
#include "testserver/LobbyContent.h"
#include "testserver/PaidRoadFixture.h"
#include "vip/ChargeActivityWnd.h"
#include "vip/ChargeActivityWndController.h"
#include "roomui/GroundBaseFunctionWndLinks.h"

namespace testservertest {
namespace {

constexpr const char* kPayClose = "QX_WebViewCanvas/CashPayRoot/CloseBtn";
constexpr const char* kActivitysBtn = "MainWnd/CenterRight/AniMove/MoveObj/ActivitysBtn";
constexpr const char* kClose = "ChargeActivityWnd/AniMove/CloseBtn/CloseBtn";
constexpr const char* kDailyTab = "ChargeActivityWnd/AniMove/Sheet2/Sheet2Btn/Normal";
constexpr const char* kTotalTab = "ChargeActivityWnd/AniMove/Sheet1/Sheet1Btn/Normal";
constexpr const char* kChooserOK = "ThirdPayTypeChooseWnd/AniMove/GotoChargeBtn";
constexpr const char* kDevice = "999CHARGEROAD";

class ChargeActivityRoadTest : public PaidRoadFixture {
 protected:
  ChargeActivityRoadTest() : PaidRoadFixture("fishchargeroad", kDevice) {}
  // The shipped content's activities start in 2100: here they run from 1970 on.
  void EditOptions(testserver::TestServer::Options& options) override {
    std::string error;
    std::optional<testserver::LobbyContent> content =
        testserver::LobbyContent::Load(testserver::LobbyContent::DefaultPath(), error);
    ASSERT_TRUE(content) << error;
    content->Activitys.ChargeAccumulativeData->StartTimestamp = 1;
    content->Activitys.DailyGiftData->StartTimestamp = 1;
    const std::filesystem::path file = mRoot / "lobby.json";
    std::ofstream(file) << content->ToJson().dump();
    options.lobbyContent = file;
  }
  // Presses and releases the pointer on an object wherever it shows.
  static bool ClickObject(engine::GameObject* go) {
    if (!go || !go->GetActiveInHierarchy()) return false;
    std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*go);
    if (!at) return false;
    widgets::UIPointer::Press(*at);
    widgets::UIPointer::Release();
    return true;
  }
  testserver::WebApi::Account Account() { return *mServer.Web().FindAccount(kDevice); }
};

TEST_F(ChargeActivityRoadTest, ADailyGiftBoughtInTheWindowReachesATargetThatIsClaimed) {
  ToLobby();
  ChargeActivityWnd& wnd = ChargeActivityWnd::Instance();
  // The entry opens the window once while an activity runs; closing it goes on with the lobby.
  ASSERT_TRUE(RunUntil([&] { return wnd.isOpened(); })) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kClose)) << widgets::DumpTree();
  Settle();
  // Then the rest of the day's first-entry windows (sign-in, gift pack, month card).
  CloseDayFirstEntryWindows();
  ASSERT_TRUE(ClickWhenShown(kActivitysBtn)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return wnd.isOpened() && wnd.mSheet1InfoPanel.mShownCount == 3; }))
      << widgets::DumpTree();
  EXPECT_EQ(ChargeActivityWndController::Instance().ChargeAccumulativeCurMoney(), 0);

  // Day 1 of pack 1 (999 Ks), bought through the chooser and the payment page.
  ASSERT_TRUE(ClickWhenShown(kDailyTab)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return wnd.mSheet2InfoPanel.mShopID == 1 && wnd.mSheet2InfoPanel.mDayInfoMoveStatu == 1; }));
  ASSERT_TRUE(ClickObject(wnd.mSheet2InfoPanel.mDayInfos[1].mBuyBtn.Get())) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kChooserOK)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return Orders().size() == 1 && Shows(kPayClose); })) << widgets::DumpTree();
  EXPECT_EQ(Orders()[0].payType, 13);
  EXPECT_EQ(Orders()[0].shopID, 1);
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([&] { return Orders()[0].collected && wnd.mSheet2InfoPanel.mDayInfos[1].mBuyed->GetActiveSelf(); }))
      << widgets::DumpTree();
  ChargeActivityWndController& ctl = ChargeActivityWndController::Instance();
  EXPECT_EQ(ctl.ChargeAccumulativeCurMoney(), 999);
  EXPECT_FALSE(ctl.IsDailyGiftCanBuyToday(1));
  ASSERT_TRUE(RunUntil([] { return !Shows("RewardGettedWnd"); })) << widgets::DumpTree();
  Settle();

  // The 999 Ks target is now claimable on sheet 1.
  const std::int64_t diamonds = PlayerDataGLOBAL::ItemNum(2);
  ASSERT_TRUE(ClickWhenShown(kTotalTab)) << widgets::DumpTree();
  ZR_ChargeActivityWndSheetInfoItemData* row = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& child : wnd.mSheet1InfoPanel.wrapper->GetGameObject().GetChildren())
      if (auto* d = child->GetComponent<ZR_ChargeActivityWndSheetInfoItemData>();
          d && child->GetActiveSelf() && d->mTargetValue == 999 && d->mGetRewardBtn->GetActiveSelf())
        row = d;
    return row != nullptr;
  })) << widgets::DumpTree();
  ASSERT_TRUE(ClickObject(row->mGetRewardBtn.Get()));
  ASSERT_TRUE(RunUntil([&] { return row->mGettedFlag->GetActiveSelf(); })) << widgets::DumpTree();
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), diamonds + 20);
  const auto account = Account();
  ASSERT_TRUE(account.activitys && account.activitys->ChargeAccumulativeData);
  EXPECT_EQ(*account.activitys->ChargeAccumulativeData->GettedTargetMoneys, (std::vector<std::int64_t>{999}));
  EXPECT_EQ(account.player.mRoleItemPackage.drDatas.at(2).lItemCount, PlayerDataGLOBAL::ItemNum(2));
  EXPECT_FALSE(ctl.RedPoint());
}


constexpr const char* kBoxDevice = "999BOXGIFTROAD";

class BoxGiftRoadTest : public PaidRoadFixture {
 protected:
  BoxGiftRoadTest() : PaidRoadFixture("fishboxgiftroad", kBoxDevice) {}
};

TEST_F(BoxGiftRoadTest, TheColourGroundsFirstGiftIsBoughtAndBookedOnBothSides) {
  ToLobby();
  // The function window's box button on the colour ground asks for ground number 1.
  GroundBaseFunctionWndLinks::Instance().ShowGroundBoxGiftWnd(1);
  ASSERT_TRUE(ClickWhenShown("GroundBoxGiftWnd/Common/Left/BuyBtn")) << widgets::DumpTree();
  ASSERT_TRUE(ClickWhenShown(kChooserOK)) << widgets::DumpTree();
  ASSERT_TRUE(RunUntil([&] { return Orders().size() == 1 && Shows(kPayClose); })) << widgets::DumpTree();
  EXPECT_EQ(Orders()[0].payType, 7);
  EXPECT_EQ(Orders()[0].shopID, 1);
  ASSERT_TRUE(mServer.Web().MarkOrderPaid(Orders()[0].orderInfo));
  ASSERT_TRUE(widgets::Click(kPayClose));
  ASSERT_TRUE(RunUntil([] { return Shows("GroundBoxGiftWnd/Common/Left/BuyBtnDisable"); })) << widgets::DumpTree();
  EXPECT_FALSE(Shows("GroundBoxGiftWnd/Common/Left/BuyBtn"));
  EXPECT_TRUE(Shows("GroundBoxGiftWnd/Common/Right/BuyBtn"));
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleColorBoxGift.iBuyedIDs, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(mServer.Web().FindAccount(kBoxDevice)->player.mRoleColorBoxGift.iBuyedIDs,
            (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(mServer.Web().FindAccount(kBoxDevice)->player.mRoleColor_A_BoxGift.iBuyedIDs.empty());
}

}  // namespace
}  // namespace testservertest
