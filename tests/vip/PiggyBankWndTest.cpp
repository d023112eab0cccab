// The saving pot by clicks on its shipped layout against a scripted loopback web server: the
// texts, the opening state, collecting with and without a fee, the shop when the fee is
// short, the re-sync after a refusal, the VIP detour, the tips panel and the red point.

#include <gtest/gtest.h>

#include "VipKit.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "vip/PiggyBankWnd.h"
#include "vip/PiggyBankWndController.h"
#include "vip/VIPWndController.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace viptest {
namespace {

using V = std::vector<std::string>;

// Object paths start at the window's root. widgets::Click and the label lookups find their objects
// by these names, so a renamed object in the layout breaks the tests here.
constexpr const char* CLOSE = "PiggyBankWnd/CloseBtn/CloseBtn";
constexpr const char* GET = "PiggyBankWnd/JingZhuHeJingBi/AnNiu/GetBtn";
constexpr const char* VIPUP = "PiggyBankWnd/JingZhuHeJingBi/VIPDengJi/VIPUpBtn";
constexpr const char* TIPS = "PiggyBankWnd/TipsBtn";
constexpr const char* TIPS_CLOSE = "PiggyBankWnd/TipsPanel/CloseBtn";
// The message box lives in a window of its own. The fee question and the shortage notice both
// appear at this path, so a test tells them apart by the text at BOX_TEXT.
constexpr const char* BOX = "SysMessageWnd/MessageBox";
constexpr const char* BOX_TEXT = "SysMessageWnd/MessageBox/NormalMsg1/Content";
constexpr const char* BOX_OK = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";
constexpr const char* BOX_CLOSE = "SysMessageWnd/MessageBox/CloseBtn";

// Fixture with the real pot window and controller. Tests set the player's level, pot and items,
// click by path, then read the recorded calls with Take(), which also empties the record. Requests
// are checked through Bodies() and Sent(), and replies come from Script(), which must be filled
// before the click that sends the request. The default player has level 2, so collecting costs
// 1000 of item type 2; tests that want no fee switch to level 3.
class PiggyBankTest : public VipKit {
 protected:
  void SetUp() override {
    VipKit::SetUp();
    PiggyBankWnd::Install<PiggyBankWnd>();
    PiggyBankWndController::Install<PiggyBankWndController>();
    Table<ZR_StringCfg, ZR_StringCfgManager>({{.ID = 115, .Content_MW = "Not enough diamonds."}});
    std::vector<ZR_VIPLevelConfig> rows;
    // The daily bound grows by 50000 a level, so level 2 gets 50000 * 3 = 150000. Levels 0 and 1
    // keep the fee fields at their defaults. Level 9, used by the last test, has no row here.
    for (int k = 0; k <= 3; ++k) {
      ZR_VIPLevelConfig row{.VIPLv = k};
      row.PiggyBankMaxItemNum = 50000 * (k + 1);
      row.PiggyBankSaveMaxNum = 2000000;
      rows.push_back(row);
    }
    rows[2].PiggyBankGetConsumeItemType = 2;  // level 2 pays 1000 diamonds
    rows[2].PiggyBankGetConsumeItemNum = 1000;
    rows[3].PiggyBankGetConsumeItemType = 0;  // a type of 0: no fee whatever the amount
    rows[3].PiggyBankGetConsumeItemNum = 300;
    Table<ZR_VIPLevelConfig, ZR_VIPLevelConfigManager>(rows);
    Player().mRoleVIPData.iLevel = 2;
    Player().mFreshDayTime = kNow;  // the daily reset already ran today
    Pot(1234567, 3500);
  }
  void Pot(std::int64_t num, std::int64_t today) {
    Player().mRoleSavingPot.lPotNum = num;
    Player().mRoleSavingPot.lTodayAddNum = today;
  }
  PiggyBankWnd& Wnd() { return PiggyBankWnd::Instance(); }
  PiggyBankWndController& Ctl() { return PiggyBankWndController::Instance(); }
  // Opens and waits out the half second of the opening state.
  void Open(GLOBAL::Callback callback = nullptr) {
    // The calls made while opening are dropped at the end, so a later Take() starts with the
    // test's own clicks. The 0.6 s step passes the half second, and one more frame follows before
    // the state is checked. A failed ASSERT leaves this helper but not the calling test.
    Ctl().ShowWnd(std::move(callback));
    Step(0.6);
    Step();
    ASSERT_EQ(Wnd().mStatu, PiggyBankWnd::STATU_READY);
    Take();
  }
  // Returns "<missing>" for an absent object or label, which keeps a wrong path apart from a label
  // whose text is empty.
  static std::string Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->GetText() : "<missing>";
  }
  // Looks at the whole parent chain: an object that is active itself but sits under a hidden
  // parent counts as not shown.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
  // Counts requests by a plain text search, so it relies on the body having no space between the
  // key and the number.
  std::size_t Sent(int action) {
    std::size_t n = 0;
    for (const std::string& body : Bodies())
      if (body.find("\"ActionId\":" + std::to_string(action)) != std::string::npos) ++n;
    return n;
  }
  // PotJson(800, 800) gives {"lPotNum":800,"lTodayAddNum":800}, the object the scripted replies
  // embed as RoleSavingPot.
  static std::string PotJson(std::int64_t num, std::int64_t today) {
    return R"({"lPotNum":)" + std::to_string(num) + R"(,"lTodayAddNum":)" + std::to_string(today) + "}";
  }
};

TEST_F(PiggyBankTest, ShowsThePotAndItsBoundsAfterTheOpeningState) {
  Ctl().ShowWnd(nullptr);
  EXPECT_EQ(Take(), (V{"sound open2"}));
  EXPECT_EQ(Wnd().mStatu, PiggyBankWnd::STATU_OPENING);
  EXPECT_FALSE(Wnd().mTips->mShowState);
  // The opening state lasts half a second. 0.2 s is inside it, and the later 0.35 s brings the sum
  // to 0.55 s, just past its end.
  Step(0.2);
  // Click returns true because the pointer reached the button; that the window ignored it shows in
  // isShow() and the empty record.
  EXPECT_TRUE(widgets::Click(CLOSE));  // still opening: ignored
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Take(), V{});
  Step(0.35);
  Step();
  EXPECT_EQ(Wnd().mStatu, PiggyBankWnd::STATU_READY);
  // The pot is written without digit grouping, while the bounds and the fee below are grouped by
  // thousands.
  EXPECT_EQ(Label("PiggyBankWnd/JingZhuHeJingBi/YuanMen/CurScore"), "X1234567");
  EXPECT_EQ(Label("PiggyBankWnd/JingZhuHeJingBi/VIPDengJi/VipLv"), "2");
  // Today's 3500 against the level 2 bound of 150000. Label4 holds the row's PiggyBankSaveMaxNum.
  EXPECT_EQ(Label("PiggyBankWnd/BlueBialog/Label2"), "3,500/150,000");
  EXPECT_EQ(Label("PiggyBankWnd/BlueBialog/Label4"), "2,000,000");
  widgets::UILabel* fee = Wnd().mConsumeValue.Get();
  ASSERT_NE(fee, nullptr);
  EXPECT_EQ(fee->GetText(), "X1,000");
  // The label is moved by its own width: x is 14 minus half the width in integer division, so a
  // longer amount sits further left.
  EXPECT_FLOAT_EQ(fee->GetGameObject().GetLocalPosition().x, static_cast<float>(14 - fee->GetWidth() / 2));
  EXPECT_FALSE(Wnd().mGetBtnDisable->GetActiveSelf());
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_EQ(Take(), (V{"sound close1"}));
  EXPECT_FALSE(Wnd().isShow());
}

TEST_F(PiggyBankTest, AnEmptyPotCannotBeCollected) {
  Pot(0, 0);
  Open();
  EXPECT_EQ(Label("PiggyBankWnd/JingZhuHeJingBi/YuanMen/CurScore"), "X0");
  EXPECT_TRUE(Wnd().mGetBtnDisable->GetActiveSelf());
  // The button still takes the click with its disabled look on. The checks after it prove that
  // neither the fee question nor a request follows.
  ASSERT_TRUE(widgets::Click(GET));
  Step();
  EXPECT_EQ(Take(), V{});
  EXPECT_FALSE(Shown(BOX));
  EXPECT_TRUE(Bodies().empty());
}

TEST_F(PiggyBankTest, WithoutAFeeItCollectsAtOnce) {
  // Level 3 has a fee amount of 300 but type 0. The type decides here, so the fee label stays
  // empty and the click sends the request without a question.
  Player().mRoleVIPData.iLevel = 3;
  PlayerDataGLOBAL::SetItemNum(1, 100);
  Open();
  EXPECT_EQ(Wnd().mConsumeValue->GetText(), "");
  Script(1016, {0, R"({"GetNum":1234567,"RoleSavingPot":)" + PotJson(0, 3500) + "}"});
  ASSERT_TRUE(widgets::Click(GET));
  EXPECT_FALSE(Shown(BOX));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed"}));
  // The record was emptied just before, so the two calls awaited are the reward popup and the
  // cover going down, in this order.
  ASSERT_TRUE(RunUntil([this] { return Calls().size() >= 2; }));
  EXPECT_EQ(Take(), (V{"rewards [1x1234567]", "waiting hidden"}));
  ASSERT_EQ(Sent(1016), 1u);
  // The request carries the pot amount the client knows, so the server can compare it with its
  // own.
  EXPECT_NE(Bodies().back().find(R"("GetNum":1234567)"), std::string::npos);
  // The payout is added to what the player had: 100 + 1234567 = 1234667. The new pot of 0 comes
  // from the reply's RoleSavingPot.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 1234667);
  EXPECT_EQ(Player().mRoleSavingPot.lPotNum, 0);
  EXPECT_EQ(Label("PiggyBankWnd/JingZhuHeJingBi/YuanMen/CurScore"), "X0");
  EXPECT_TRUE(Wnd().mGetBtnDisable->GetActiveSelf());
}

TEST_F(PiggyBankTest, AFeeIsConfirmedAndTaken) {
  PlayerDataGLOBAL::SetItemNum(2, 1500);
  Open();
  ASSERT_TRUE(widgets::Click(GET));
  ASSERT_TRUE(Shown(BOX));
  // The question shows the fee ungrouped as 1000, unlike the window's label with X1,000.
  EXPECT_EQ(Label(BOX_TEXT), "စိန္ 1000 ခုေပးရမည္ လုပ္မွာေသခ်ာလား?");
  // Closing the box does nothing.
  ASSERT_TRUE(widgets::Click(BOX_CLOSE));
  Step();
  EXPECT_EQ(Sent(1016), 0u);
  ASSERT_TRUE(widgets::Click(GET));
  Take();
  Script(1016, {0, R"({"GetNum":1234567,"RoleSavingPot":)" + PotJson(0, 3500) + "}"});
  ASSERT_TRUE(widgets::Click(BOX_OK));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed"}));
  ASSERT_TRUE(RunUntil([this] { return Calls().size() >= 2; }));
  // The reply names just the payout and the pot, so the fee is taken on the client once the
  // collect succeeds: 1500 - 1000 = 500.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 500);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 1234567);
}

TEST_F(PiggyBankTest, AShortFeeLeadsToTheShopAndBack) {
  // One diamond short of the fee of 1000. The question still comes first; the amount is checked
  // after it is confirmed.
  PlayerDataGLOBAL::SetItemNum(2, 999);
  Open(Into("opener"));
  ASSERT_TRUE(widgets::Click(GET));
  ASSERT_TRUE(widgets::Click(BOX_OK));
  // The first box closes on OK and the shortage notice opens in the same place, so the text has to
  // be read after this frame.
  Step();
  ASSERT_TRUE(Shown(BOX));
  EXPECT_EQ(Label(BOX_TEXT), "Not enough diamonds.");
  EXPECT_EQ(Sent(1016), 0u);
  Take();
  ASSERT_TRUE(widgets::Click(BOX_OK));
  EXPECT_FALSE(Wnd().isShow());
  // Leaving for the shop hides the pot without a close sound and without running the opener's
  // callback. The shop receives a callback that brings the pot back.
  EXPECT_EQ(Take(), (V{"shop 3+callback"}));
  ASSERT_TRUE(mShop->mCallback);
  // Running the stored callback stands in for the player closing the shop.
  mShop->mCallback(GLOBAL::Params{});
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Player().mRoleSavingPot.lPotNum, 1234567);
  // Reopened without the opener's callback: its close plays the sound.
  Step(0.6);
  Step();
  Take();
  ASSERT_TRUE(widgets::Click(CLOSE));
  EXPECT_EQ(Take(), (V{"sound close1"}));
}

TEST_F(PiggyBankTest, ARefusalResyncsUnderTheCoverAndTheNextCollectUsesIt) {
  Player().mRoleVIPData.iLevel = 3;
  Open();
  // The collect is refused with a nonzero code, which makes the client fetch the pot and the items
  // with request 1015. Both replies are queued before the click because the second request goes
  // out without further input.
  Script(1016, {2000002012, ""});
  Script(1015, {0, R"({"RoleSavingPot":)" + PotJson(800, 800) +
                       R"(,"RoleItemPackage":{"drDatas":{"1":{"iItemType":1,"lItemCount":42,"lBindCount":0}}}})"});
  ASSERT_TRUE(widgets::Click(GET));
  // Waits for the sync to be sent and for the cover to go down as the last call. Counting calls
  // would not do, since the refusal's sound comes in between.
  ASSERT_TRUE(RunUntil([this] { return Sent(1015) == 1 && !Calls().empty() && Calls().back() == "waiting hidden"; }));
  // The sender shows the refusal (its tips sound) while the cover stays up for the sync.
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "sound open8", "waiting hidden"}));
  EXPECT_EQ(Player().mRoleSavingPot.lPotNum, 800);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 42);
  EXPECT_EQ(Label("PiggyBankWnd/JingZhuHeJingBi/YuanMen/CurScore"), "X800");
  Script(1016, {0, R"({"GetNum":800,"RoleSavingPot":)" + PotJson(0, 800) + "}"});
  for (int k = 0; k < 50; ++k) Step();  // the refusal's tips close by themselves
  ASSERT_TRUE(widgets::Click(GET));
  ASSERT_TRUE(RunUntil([this] { return Calls().size() >= 3; }));
  // The second collect sends 800, the amount from the sync, and not the 1234567 the test began
  // with. The payout then adds to the synced items: 42 + 800 = 842.
  EXPECT_NE(Bodies().back().find(R"("GetNum":800)"), std::string::npos);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 842);
}

TEST_F(PiggyBankTest, TransportFailureOrAnUnreadablePayoutCreditsNothing) {
  Player().mRoleVIPData.iLevel = 3;
  Open();
  // Nothing scripted: the server answers 500.
  ASSERT_TRUE(widgets::Click(GET));
  ASSERT_TRUE(RunUntil([this] { return Calls().size() >= 2; }));
  // A transport failure lowers the cover and leaves pot and items as they were. Unlike a refusal
  // it makes no tips sound, and no reward popup appears.
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden"}));
  EXPECT_EQ(Player().mRoleSavingPot.lPotNum, 1234567);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 0);
  // A payout that does not read as one is fetched again instead of being credited.
  Script(1016, {0, R"({"GetNum":"many"})"});
  Script(1015, {0, R"({"RoleSavingPot":)" + PotJson(0, 0) +
                       R"(,"RoleItemPackage":{"drDatas":{"1":{"iItemType":1,"lItemCount":1234567,"lBindCount":0}}}})"});
  ASSERT_TRUE(widgets::Click(GET));
  ASSERT_TRUE(RunUntil([this] { return Sent(1015) == 1 && Calls().size() >= 2; }));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed", "waiting hidden"}));
  // This amount comes from the synced item package and not from the payout, which is why no
  // rewards call was recorded above.
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 1234567);
  EXPECT_EQ(Player().mRoleSavingPot.lPotNum, 0);
}

TEST_F(PiggyBankTest, TheVIPDetourReopensWithTheStoredCallback) {
  Open(Into("opener"));
  ASSERT_TRUE(widgets::Click(VIPUP));
  EXPECT_FALSE(Wnd().isShow());
  // The pot itself adds no sound here and the opener is not called; these three calls belong to
  // the VIP window. It opens on the player's own level.
  EXPECT_EQ(Take(), (V{"vip hidden", "sound open1", "vip shown"}));
  EXPECT_EQ(VIPWndController::Instance().mVIPLevel, 2);
  VIPWndController::Instance().OnClose();
  EXPECT_TRUE(Wnd().isShow());
  Step(0.6);
  Step();
  Take();
  ASSERT_TRUE(widgets::Click(CLOSE));
  // Back from the detour, the pot still holds the opener's callback, so closing runs it in place
  // of the close sound. The way through the shop loses it.
  EXPECT_EQ(Take(), (V{"opener{}"}));
}

TEST_F(PiggyBankTest, TipsPanelOpensRewoundAndCloses) {
  Open();
  // Leaves the text scrolled by 80, so the check for 0 below fails if opening the panel does not
  // rewind it.
  Wnd().mTips->mScrollViewUIPanel->SetClipOffset({0, -80});
  ASSERT_TRUE(widgets::Click(TIPS));
  EXPECT_EQ(Take(), (V{"sound open2"}));
  EXPECT_TRUE(Wnd().mTips->mShowState);
  EXPECT_EQ(Wnd().mTips->mScrollViewUIPanel->GetClipOffset().y, 0);
  EXPECT_TRUE(Wnd().mTips->mTweenScale->IsEnabled());
  ASSERT_TRUE(widgets::Click(TIPS_CLOSE));
  EXPECT_EQ(Take(), (V{"sound close1"}));
  EXPECT_FALSE(Wnd().mTips->mShowState);
}

TEST_F(PiggyBankTest, RedPointAndALevelWithoutARow) {
  struct Case {
    int level;
    std::int64_t pot, diamonds;
    bool red;
  };
  // The point needs a filled pot, a row for the level and enough diamonds. At level 2 the limit is
  // 1000: 1000 shows it, 999 does not. The amount counts here even with a fee type of 0, so level
  // 3 needs 300 although collecting there asks for none.
  for (const Case& c : {Case{2, 1, 1000, true}, Case{2, 1, 999, false}, Case{2, 0, 5000, false},
                        Case{3, 1, 300, true}, Case{3, 1, 299, false}, Case{9, 5, 5000, false}}) {
    SCOPED_TRACE(c.level * 100 + c.pot);
    Player().mRoleVIPData.iLevel = c.level;
    Pot(c.pot, 0);
    PlayerDataGLOBAL::SetItemNum(2, c.diamonds);
    EXPECT_EQ(Ctl().CheckRedPoint(), c.red);
  }
  // Level 9 has no row: no fee, bounds 0, and collecting goes straight out.
  Open();
  EXPECT_EQ(Label("PiggyBankWnd/BlueBialog/Label2"), "0/0");
  EXPECT_EQ(Label("PiggyBankWnd/BlueBialog/Label4"), "0");
  EXPECT_EQ(Wnd().mConsumeValue->GetText(), "");
  ASSERT_TRUE(widgets::Click(GET));
  EXPECT_FALSE(Shown(BOX));
  EXPECT_EQ(Take(), (V{"waiting 100 delayed"}));
  // Nothing is scripted, so the collect fails. Waiting for the next call lets the request finish
  // inside this test.
  ASSERT_TRUE(RunUntil([this] { return !Calls().empty(); }));
}

}  // namespace
}  // namespace viptest
