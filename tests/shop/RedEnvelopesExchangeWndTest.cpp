// The red-envelope exchange window against the scripted web API: the opening load, the goods
// list with its rows and pictures, the click rules in their order, the exchange and the
// reloads, and the close with and without the opener's callback.

#include <gmock/gmock.h>

#include "popups/WaitingWnd.h"
#include "shop/ExchangeKit.h"
#include "shop/RedEnvelopesExchangeWndController.h"
#include "widgets/DumpTree.h"

namespace exchangetest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kWnd = "RedEnvelopesExchangeWnd";
constexpr const char* kGrid = "RedEnvelopesExchangeWnd/ScrollViewObj/ScrollView/Grid";
constexpr const char* kList = "RedEnvelopesExchangeWnd/ScrollViewObj/ScrollView";
constexpr const char* kBoxOk = "SysMessageWnd/MessageBox/NormalMsg1/BtnOk";
constexpr const char* kBoxCancel = "SysMessageWnd/MessageBox/CloseBtn";

// The task window's part: it hides itself, opens the exchange with a callback that notes
// its reopening.
void OpenFromTaskWindow() {
  Calls().push_back("Task.Hide");
  RedEnvelopesExchangeWndController::Instance().ShowWnd(
      [](const GLOBAL::Params& p) { Calls().push_back("Task.Reopen(" + std::to_string(p.size()) + ")"); });
}

class RedEnvelopesTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // The lobby has run the day's rollover before any exchange opens.
    PlayerDataGLOBAL::FreshDayTimeCrossDeal();
    Base().iCostExchangeCount = 5;
    SetItem(4, 12345);
  }
  // One load of the exchange data: the counts, then the catalogue.
  void ScriptGoods(const std::vector<Goods>& goods, const std::vector<std::pair<int, std::int64_t>>& counts = {}) {
    mWeb.Reply(kGoodsInfo, 0, Counts(counts), kDay1);
    mWeb.Reply(kGetConfig, 0, Catalogue(goods), kDay1);
  }
  RedEnvelopesExchangeWnd& Wnd() { return RedEnvelopesExchangeWnd::Instance(); }
  RedEnvelopesExchangeWndController& Ctl() { return RedEnvelopesExchangeWndController::Instance(); }
  // Opens (from no opener unless told) and waits until the load answered.
  void OpenWith(const std::vector<Goods>& goods, const std::vector<std::pair<int, std::int64_t>>& counts = {},
                bool fromTask = false) {
    ScriptGoods(goods, counts);
    const std::size_t before = Requests(kGetConfig).size();
    if (fromTask)
      OpenFromTaskWindow();
    else
      Ctl().ShowWnd(nullptr);
    ASSERT_TRUE(RunUntil([&] { return Requests(kGetConfig).size() > before && !Waiting(); }));
    RunFrames(2);
    Calls().clear();
    Sounds().clear();
  }
  std::string Dump() { return widgets::DumpTree(*Wnd().wndNode()); }
  RedEnvelopesExchangeWnd::ItemInfo& Row(std::size_t i) { return *Wnd().mItemInfos.at(i); }
  bool RowShows(std::size_t i, const char* child) {
    engine::GameObject* go = Row(i).mGO.Get()->FindDeep(child);
    return go && go->GetActiveInHierarchy();
  }
  std::string RowText(std::size_t i, const char* child) {
    engine::GameObject* go = Row(i).mGO.Get()->FindDeep(child);
    widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    return label ? label->GetText() : "<missing>";
  }
  std::size_t RowsShown() {
    std::size_t n = 0;
    for (auto& row : Wnd().mItemInfos) n += row->mGO.Get()->GetActiveSelf() ? 1 : 0;
    return n;
  }
  bool Click(const std::string& path) { return widgets::Click(path); }
  std::string RowButton(int i) { return std::string(kGrid) + "/Item" + std::to_string(i) + "/ExchangeBtn"; }
  // Waits for the reload that follows an exchange or a closed form.
  void WaitReload(std::size_t configsBefore) {
    ASSERT_TRUE(RunUntil([&] { return Requests(kGetConfig).size() > configsBefore && !Waiting(); }));
    RunFrames(2);
  }
  static std::string Exchanged(int id, int rewardType = 1, std::int64_t rewardNum = 500) {
    return json{{"ShopID", id},
                {"Rewards", {{{"ItemType", rewardType}, {"ItemNum", rewardNum}, {"BindFlag", false}}}}}
        .dump();
  }
};

TEST_F(RedEnvelopesTest, OnlyRedEnvelopeGoodsWithAPriceAreListedInTextOrder) {
  OpenWith({{.id = 9, .priceType = 4, .price = 1200, .name = "Nine", .recommend = true},
            {.id = 2, .priceType = 3, .name = "CostGoods"},
            {.id = 3, .priceType = 1, .name = "GoldGoods"},
            {.id = 4, .priceType = 4, .price = 0, .name = "Free"},
            {.id = 1, .priceType = 4, .price = 5, .name = "One"}});
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_EQ(Wnd().layer(), 3);
  EXPECT_THAT(Sounds(), ElementsAre());  // cleared after the open; the open sound came first
  EXPECT_THAT(Dump(), HasSubstr("AniObj/RedEnvelopesNum UILabel \"X12,345\""));
  EXPECT_EQ(RowText(0, "Name"), "Nine");
  EXPECT_EQ(RowText(0, "Price"), "1,200");
  EXPECT_EQ(RowText(1, "Name"), "One");
  EXPECT_EQ(Row(0).mID, 9);
  EXPECT_EQ(Row(1).mID, 1);
  EXPECT_EQ(RowsShown(), 2u);
  EXPECT_EQ(Row(2).mID, 0);
  EXPECT_TRUE(RowShows(0, "TipsIcon")) << "recommended";
  EXPECT_FALSE(RowShows(1, "TipsIcon"));
  for (const char* hidden : {"CostGoods", "GoldGoods", "Free"}) EXPECT_THAT(Dump(), Not(HasSubstr(hidden)));
  // The price and its icon centred: "5" prints 11 wide, 54 - (11 + 54) / 2 = 22.
  EXPECT_EQ(Row(1).mPrice.Get()->GetGameObject().GetLocalPosition().x, 22);
  EXPECT_FALSE(Wnd().mItemInfoUIScrollView.Get()->IsDragEnabled());
  EXPECT_TRUE(ActiveAt(kList));
}

TEST_F(RedEnvelopesTest, TheOpeningSoundAndTheWaitingCover) {
  ScriptGoods({{.id = 1, .priceType = 4}});
  Ctl().ShowWnd(nullptr);
  EXPECT_TRUE(WaitingWnd::HasInstance() && WaitingWnd::Instance().isShow());
  EXPECT_FALSE(Wnd().isShow()) << "shown only after the load";
  ASSERT_TRUE(RunUntil([&] { return Wnd().isShow() && !Waiting(); }));
  EXPECT_THAT(Sounds(), ElementsAre("open2"));
}

TEST_F(RedEnvelopesTest, LimitsShowTheRemainingLineAndTheCover) {
  OpenWith({{.id = 1, .priceType = 4, .numLimit = 0},
            {.id = 2, .priceType = 4, .numLimit = 3},
            {.id = 3, .priceType = 4, .numLimit = 2}},
           {{2, 1}, {3, 5}});
  EXPECT_EQ(RowText(0, "LessTips"), "");
  EXPECT_FALSE(RowShows(0, "Disable"));
  EXPECT_EQ(RowText(1, "LessTips"), "T705 2");
  EXPECT_FALSE(RowShows(1, "Disable"));
  EXPECT_EQ(RowText(2, "LessTips"), "T705 0") << "more exchanged than the limit";
  EXPECT_TRUE(RowShows(2, "Disable"));
}

TEST_F(RedEnvelopesTest, AFifthGoodsIsACloneOfTheFirstRowAndTheListDrags) {
  std::vector<Goods> goods;
  for (int i = 1; i <= 5; ++i) goods.push_back({.id = i, .priceType = 4, .name = "G" + std::to_string(i)});
  OpenWith(goods);
  ASSERT_EQ(Wnd().mItemInfos.size(), 5u);
  engine::GameObject* first = Row(0).mGO.Get();
  engine::GameObject* fifth = Row(4).mGO.Get();
  EXPECT_EQ(fifth->GetParent(), first->GetParent());
  EXPECT_EQ(fifth->GetLocalPosition().x, first->GetLocalPosition().x + 1008);
  EXPECT_EQ(fifth->GetLocalPosition().y, first->GetLocalPosition().y);
  EXPECT_EQ(RowText(4, "Name"), "G5");
  EXPECT_TRUE(Wnd().mItemInfoUIScrollView.Get()->IsDragEnabled());
  EXPECT_THAT(Dump(), Not(HasSubstr("G5"))) << "outside the clip until scrolled";
  // The clone's button is bound and its row sends its own goods.
  EXPECT_TRUE(Row(4).mButton);
  SetItem(4, 0);
  Wnd().Send(RedEnvelopesExchangeWnd::BUTTON_ITEM, Row(4).mID);
  EXPECT_EQ(CentreTip(), "T138");
}

TEST_F(RedEnvelopesTest, AnEmptyListHidesTheListButShowsTheCount) {
  OpenWith({{.id = 1, .priceType = 3}});
  EXPECT_TRUE(Wnd().isShow());
  EXPECT_FALSE(ActiveAt(kList));
  EXPECT_EQ(LabelText(std::string(kWnd) + "/AniObj/RedEnvelopesNum"), "X12,345");
  EXPECT_EQ(RowsShown(), 0u);
}

TEST_F(RedEnvelopesTest, PicturesFollowTheUseTypeAndTheIconType) {
  OpenWith({{.id = 1, .priceType = 4, .useType = 2, .iconType = 9, .rewardNum = 5000},
            {.id = 2, .priceType = 4, .useType = 2, .iconType = 3, .rewardNum = 1000},
            {.id = 3, .priceType = 4, .useType = 3, .iconType = 4},
            {.id = 4, .priceType = 4, .useType = 1, .iconType = 6}});
  EXPECT_EQ(Row(0).mRealCostIcon.Get()->GetSpriteName(), "costicon_9");
  EXPECT_TRUE(RowShows(0, "Num7"));
  EXPECT_EQ(RowText(0, "Num7"), "5,000Ks");
  for (const char* other : {"Num1", "Num2", "Num3", "Num4", "Num5", "Num6"}) EXPECT_FALSE(RowShows(0, other));
  EXPECT_TRUE(RowShows(1, "Num3"));
  EXPECT_EQ(RowText(1, "Num3"), "1,000Ks");
  EXPECT_FALSE(RowShows(1, "Num7"));
  EXPECT_FALSE(RowShows(0, "EntityIcon"));
  EXPECT_FALSE(RowShows(0, "InGameIcon"));
  EXPECT_TRUE(RowShows(2, "EntityIcon"));
  EXPECT_EQ(Row(2).mEntityIcon.Get()->GetSpriteName(), "entity_4");
  EXPECT_FALSE(RowShows(2, "RealCostIcon"));
  EXPECT_TRUE(RowShows(3, "InGameIcon"));
  EXPECT_EQ(Row(3).mInGameIcon.Get()->GetSpriteName(), "ingameicon_6");
  EXPECT_FALSE(RowShows(3, "EntityIcon"));
}

// Each rule stops the click in turn: VIP, limit, stock, then the route by use type.
TEST_F(RedEnvelopesTest, TheClickRulesRunInOrder) {
  OpenWith({{.id = 1, .priceType = 4, .price = 100, .numLimit = 1, .vip = 2, .name = "Box"},
            {.id = 2, .priceType = 4, .price = 100, .useType = 2},
            {.id = 3, .priceType = 4, .price = 100, .useType = 3}},
           {{1, 1}});
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 1;
  SetItem(4, 50);
  ASSERT_TRUE(Click(RowButton(1)));
  EXPECT_EQ(CentreTip(), "T700 Box 2") << "the VIP level first, before the used-up limit and the stock";
  RunFrames(300);
  PlayerDataGLOBAL::mPlayerData->mRoleVIPData.iLevel = 2;
  ASSERT_TRUE(Click(RowButton(1)));
  EXPECT_EQ(CentreTip(), "") << "a used-up limit is silent, before the stock";
  EXPECT_EQ(MessageBoxText(), "");
  ExchangeWndController::mMallGoodsInfoData->Records[0].ExchangedCount = 0;
  ASSERT_TRUE(Click(RowButton(1)));
  EXPECT_EQ(CentreTip(), "T138");
  EXPECT_EQ(MessageBoxText(), "");
  // A cost of another type short: nothing said.
  RunFrames(300);
  ExchangeWndController::mHttp_ExchangeConfigs->Configs[1].ConsumeItem.ItemType = 1;
  Ctl().OnItem(1);
  Ctl().OnItem(77);
  EXPECT_EQ(CentreTip(), "");
  ExchangeWndController::mHttp_ExchangeConfigs->Configs[1].ConsumeItem.ItemType = 4;
  SetItem(4, 100);
  ASSERT_TRUE(Click(RowButton(1)));
  EXPECT_EQ(MessageBoxText(), "T137 100  Box") << "holdings equal to the price pass";
  ASSERT_TRUE(Click(kBoxCancel));
  RunFrames(5);
  EXPECT_TRUE(Requests(kRemote).empty()) << "a cancelled box sends nothing";
  ASSERT_TRUE(Click(RowButton(2)));
  ASSERT_TRUE(Click(RowButton(3)));
  EXPECT_THAT(Calls(), ElementsAre("RealCost.ShowWnd(2)", "Entity.ShowWnd(3)"));
  EXPECT_TRUE(Wnd().isShow()) << "the window stays beneath the forms";

  // Closing a form reloads the list, without a reset of its position.
  const std::size_t before = Requests(kGetConfig).size();
  ScriptGoods({{.id = 2, .priceType = 4, .price = 100, .useType = 2, .name = "Reloaded"}});
  ASSERT_TRUE(mEntity->mCallback);
  mEntity->mCallback(GLOBAL::Params{});
  WaitReload(before);
  EXPECT_EQ(RowText(0, "Name"), "Reloaded");
  EXPECT_EQ(RowsShown(), 1u);
}

// A confirmed exchange of a limited goods goes as 2103; the reply books the price and the
// rewards and counts the exchange; the reload keeps where the player scrolled.
TEST_F(RedEnvelopesTest, AnExchangeIsBookedAndTheRefreshKeepsTheScroll) {
  std::vector<Goods> goods;
  for (int i = 1; i <= 5; ++i) goods.push_back({.id = i, .priceType = 4, .price = 100, .numLimit = 3});
  OpenWith(goods);
  Base().iCostExchangeCount = 5;
  SetItem(1, 1000);
  SetItem(4, 250);
  mWeb.Reply(kRemote, 0, Exchanged(5), kDay1);
  ScriptGoods(goods, {{5, 1}});
  // The player dragged the list to its end.
  Wnd().mItemInfoUIScrollView.Get()->GetGameObject().SetLocalPosition(engine::Vector3{-252, 0, 0});
  Wnd().mItemInfoScrollViewPanel.Get()->SetClipOffset(engine::Vector2{252, 0});
  const std::size_t before = Requests(kGetConfig).size();
  Wnd().Send(RedEnvelopesExchangeWnd::BUTTON_ITEM, Row(4).mID);
  ASSERT_TRUE(Click(kBoxOk));
  ASSERT_TRUE(RunUntil([&] { return !Requests(kRemote).empty(); }));
  EXPECT_EQ(
      RequestTexts(kRemote)[0],
      R"({"ShopID":5,"PhoneNum":null,"Receiver":null,"Province":null,"City":null,"Area":null,"Address":null})");
  WaitReload(before);
  EXPECT_EQ(Item(4), 150);
  EXPECT_EQ(Item(1), 1500);
  EXPECT_EQ(Base().iCostExchangeCount, 5) << "only a Cost price takes the allowance";
  ASSERT_EQ(mRewards->mShown.size(), 1u);
  EXPECT_EQ(RowText(4, "LessTips"), "T705 2");
  EXPECT_EQ(LabelText(std::string(kWnd) + "/AniObj/RedEnvelopesNum"), "X150");
  EXPECT_EQ(Wnd().mItemInfoUIScrollView.Get()->GetGameObject().GetLocalPosition().x, -252);
  EXPECT_EQ(Wnd().mItemInfoScrollViewPanel.Get()->GetClipOffset().x, 252);
  EXPECT_TRUE(ActiveAt(kList));
  EXPECT_FALSE(Waiting());
}

// An unlimited goods goes as 1031; a Cost price also takes one of the allowance; a failed
// reply books nothing yet reloads and closes the cover.
TEST_F(RedEnvelopesTest, UnlimitedGoodsAndAFailedReply) {
  OpenWith({{.id = 7, .priceType = 4, .price = 10}});
  Base().iCostExchangeCount = 2;
  SetItem(4, 30);
  mWeb.Reply(kNoRemote, 0, Exchanged(7), kDay1);
  ScriptGoods({{.id = 7, .priceType = 4, .price = 10}});
  // The reply's booking reads the catalogue, which a Cost price makes take the allowance.
  std::size_t before = Requests(kGetConfig).size();
  ExchangeWndController::mHttp_ExchangeConfigs->Configs[7].ConsumeItem.ItemType = 3;
  SetItem(3, 30);
  Ctl().OnItemSecondSureCallback(true, GLOBAL::Params{7, std::int64_t{0}});
  WaitReload(before);
  EXPECT_EQ(Requests(kNoRemote).size(), 1u);
  EXPECT_EQ(Item(3), 20);
  EXPECT_EQ(Base().iCostExchangeCount, 1);

  mWeb.Reply(kNoRemote, 9, "", kDay1);
  ScriptGoods({{.id = 7, .priceType = 4, .price = 10}});
  before = Requests(kGetConfig).size();
  ASSERT_TRUE(Click(RowButton(1)));
  ASSERT_TRUE(Click(kBoxOk));
  WaitReload(before);
  EXPECT_EQ(Requests(kNoRemote).size(), 2u);
  EXPECT_EQ(Item(4), 30);
  EXPECT_EQ(mRewards->mShown.size(), 1u) << "no popup for the failed one";
  EXPECT_FALSE(Waiting());
}

TEST_F(RedEnvelopesTest, AFailedOpeningLoadShowsNothingAndCallsNoOne) {
  mWeb.Reply(kGoodsInfo, 0, Counts({}), kDay1);
  mWeb.Reply(kGetConfig, 5, "", kDay1);
  OpenFromTaskWindow();
  ASSERT_TRUE(RunUntil([&] { return Requests(kGetConfig).size() == 1 && !Waiting(); }));
  RunFrames(5);
  EXPECT_FALSE(Wnd().isShow());
  EXPECT_THAT(Calls(), ElementsAre("Task.Hide"));
  EXPECT_THAT(Sounds(), Not(Contains("open2")));
}

// A failed reload after a form closed leaves no catalogue: the list hides, the count stays.
TEST_F(RedEnvelopesTest, AFailedReloadHidesTheListAndKeepsTheCount) {
  OpenWith({{.id = 2, .priceType = 4, .useType = 2}});
  mWeb.Reply(kGoodsInfo, 3, "", kDay1);
  const std::size_t before = Requests(kGoodsInfo).size();
  Ctl().RealCostExtractCallback(GLOBAL::Params{});
  ASSERT_TRUE(RunUntil([&] { return Requests(kGoodsInfo).size() > before && !Waiting(); }));
  // The failed answer may land a few frames after the request was seen on a loaded machine.
  EXPECT_TRUE(RunUntil([&] { return !ActiveAt(kList); }));
  EXPECT_EQ(LabelText(std::string(kWnd) + "/AniObj/RedEnvelopesNum"), "X12,345");
}

TEST_F(RedEnvelopesTest, ClosingCallsTheOpenerSilentlyOrPlaysTheSound) {
  OpenWith({{.id = 1, .priceType = 4}}, {}, true);
  ASSERT_TRUE(Click(std::string(kWnd) + "/AniObj/CloseBtn"));
  EXPECT_THAT(Calls(), ElementsAre("Task.Reopen(0)"));
  EXPECT_THAT(Sounds(), ElementsAre());
  EXPECT_FALSE(Wnd().isShow());

  OpenWith({{.id = 1, .priceType = 4}});
  ASSERT_TRUE(Click(std::string(kWnd) + "/AniObj/CloseBtn"));
  EXPECT_THAT(Calls(), ElementsAre());
  EXPECT_THAT(Sounds(), ElementsAre("close1"));
}

TEST_F(RedEnvelopesTest, TheRuleButtonOpensTipsPageSeven) {
  OpenWith({{.id = 1, .priceType = 4}});
  ASSERT_TRUE(Click(std::string(kWnd) + "/AniObj/RuleBtn"));
  EXPECT_THAT(Calls(), ElementsAre("Rules.ShowWnd(7)"));
  EXPECT_TRUE(Wnd().isShow());
}

}  // namespace
}  // namespace exchangetest
