// The physical-goods delivery form opened from the exchange window, by clicks and DumpTree
// against the scripted web API: the defaults, the address chooser, the checks at OK, the
// confirmation and the exchange.

#include <gmock/gmock.h>

#include "tables/ZR_Address1Config.h"
#include "tables/ZR_Address2Config.h"
#include "tables/ZR_Address3Config.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "shop/EntityExctractWndController.h"
#include "shop/ExchangeKit.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace exchangetest {
namespace {

using ::testing::HasSubstr;

// These paths are looked up from the window names down. The first one is the exchange button of
// the first grid cell, which is the only goods SetUp puts in the catalogue.
constexpr const char* kCell0 = "ExchangeWnd/AniObj/GoodsPanel/Grid/Item/ExchangeBtn";
constexpr const char* kRight = "EntityExctractWnd/AniObj/Right";
constexpr const char* kOk = "EntityExctractWnd/AniObj/OKBtn/OKBtn";
constexpr const char* kSure = "EntityExctractWnd/SecondSurePanel";

class EntityExctractTest : public ExchangeTest {
 protected:
  // The base SetUp installs a recorder for this controller, so the real one is installed over it
  // before the button is clicked. The address tables and the three scripted replies must also be
  // in place first, because the load and the form's defaults draw on them. With 30 of item 3 and a
  // price of 10, the form shows 20 left.
  void SetUp() override {
    ExchangeTest::SetUp();
    Tables({{1, "Yangon"}, {2, "Mandalay"}, {3, "Empty"}});
    EntityExctractWndController::Install<EntityExctractWndController>();
    // The limit is 3 and the scripted count is 1, so two exchanges remain. The price type stays at
    // its default, and the checks on item 3 in these tests depend on that.
    mGoods = {.id = 7, .price = 10, .useType = 3, .numLimit = 3, .name = "Bike", .iconType = 4};
    ScriptLoad({mGoods}, {{7, 1}});
    Open();
    Base().iCostExchangeCount = 5;
    SetItem(3, 30);
    // A fatal failure here makes googletest skip the test body, so the tests can take an open form
    // for granted.
    ASSERT_TRUE(Click(kCell0));
    ASSERT_TRUE(Shown());
  }
  // Only the provinces vary between tests. A city row starts with its province id and an area row
  // with its city id, so province 3 has no cities and city 22 (NoArea) has no areas. Calling this
  // again in a test replaces the tables already loaded.
  void Tables(const std::vector<ZR_Address1Config>& provinces) {
    const std::vector<ZR_Address2Config> cities = {
        {1, 11, "Yangon City"}, {1, 12, "Thanlyin"}, {2, 21, "Mandalay City"}, {2, 22, "NoArea"}};
    const std::vector<ZR_Address3Config> areas = {{11, 111, "Kamayut"},
                                                  {11, 112, "Bahan"},
                                                  {12, 121, "Kyauktan"},
                                                  {21, 211, "Chanayethazan"},
                                                  {21, 212, "Amarapura"}};
    // The table source installed by the base fixture looks names up in mTables at load time, so
    // the encoded text has to be stored before LoadTable runs.
    mTables[ZR_Address1ConfigManager::TABLE_NAME] = ZR_Address1Config::Schema().EncodeTable(provinces);
    mTables[ZR_Address2ConfigManager::TABLE_NAME] = ZR_Address2Config::Schema().EncodeTable(cities);
    mTables[ZR_Address3ConfigManager::TABLE_NAME] = ZR_Address3Config::Schema().EncodeTable(areas);
    ZR_Address1ConfigManager::Instance().LoadTable();
    ZR_Address2ConfigManager::Instance().LoadTable();
    ZR_Address3ConfigManager::Instance().LoadTable();
  }
  EntityExctractWnd& Form() { return EntityExctractWnd::Instance(); }
  EntityExctractWndController& Ctl() { return EntityExctractWndController::Instance(); }
  EntityExctractWnd::AddressChoosePanel& Chooser() { return Form().mAddressChoosePanel; }
  bool Shown() { return Form().isShow(); }
  // An inactive label means that the level has no choice, reported as "<default>". This keeps it
  // apart from a label that is active with some text.
  std::string Address(int level) {
    const std::string row = std::string(kRight) + "/Address" + std::to_string(level);
    return ActiveAt(row + "/Label") ? LabelText(row + "/Label") : "<default>";
  }
  // Sets the value on the input component directly, without pointer or keyboard. Nothing checks
  // the lookup, so the row must exist under the right-hand panel.
  void Fill(const char* row, const std::string& text) {
    widgets::FindUIObject(std::string(kRight) + "/" + row + "/Input")
        ->GetComponent<widgets::UIInput>()
        ->SetValue(text);
  }
  // Runs the game clock past the chooser's opening or folding.
  void Settle() { RunFrames(20); }
  // Clicks row i of the chooser at its place on the screen.
  bool ClickRow(std::size_t i) {
    // The index counts all entries of mItemInfos, including inactive ones that Rows leaves out,
    // and at() throws when it is past the end.
    engine::GameObject* go = Chooser().mItemInfos.at(i)->mGo.Get();
    std::optional<engine::Vector2> at = widgets::UIPointer::ScreenPointOf(*go);
    // The click is refused when the row has no screen point or when another object would receive
    // the press there. A true result therefore means that the row itself was hit.
    if (!at || widgets::UIPointer::HitTest(*at) != go) return false;
    widgets::UIPointer::Press(*at);
    widgets::UIPointer::Release();
    return true;
  }
  // Entries can stay in mItemInfos while their objects are inactive, so only active ones count as
  // listed. A province without cities thus gives an empty list here.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (auto& row : Chooser().mItemInfos)
      if (row->mGo.Get()->GetActiveSelf()) rows.push_back(row->mContent);
    return rows;
  }
  // mStatu runs through 1 while opening, 2 when open, 3 while folding and 0 when closed. Rows
  // react to clicks only at 2, hence the Settle before the check. A failed ASSERT leaves this
  // helper but not the calling test.
  void OpenLevel(int level) {
    ASSERT_TRUE(Click(std::string(kRight) + "/Address" + std::to_string(level) + "/DownBtn"));
    Settle();
    ASSERT_EQ(Chooser().mStatu, 2);
  }
  // Stops at the second confirmation panel, before anything is sent. The address levels are not
  // touched, so the caller's current choice of province, city and area goes along.
  void ConfirmWith(const std::string& name, const std::string& phone, const std::string& address) {
    Fill("Name", name);
    Fill("Phone", phone);
    Fill("Address4", address);
    ASSERT_TRUE(Click(kOk));
    ASSERT_TRUE(ActiveAt(kSure));
  }

  // Kept as a member so that a test can script a second load of the same goods with a different
  // exchanged count.
  Goods mGoods;
};

TEST_F(EntityExctractTest, TheFormOpensOnProvinceOneWithItsFirstCityAndArea) {
  EXPECT_EQ(Address(1), "Yangon");
  EXPECT_EQ(Address(2), "Yangon City");
  EXPECT_EQ(Address(3), "Kamayut");
  const std::string dump = widgets::DumpTree(*Form().wndNode());
  EXPECT_THAT(dump, HasSubstr("Left/Item/Icon UISprite entity_4"));
  // One of the three is already exchanged, yet the label shows 3 and not 2, because it prints the
  // limit rather than the remainder.
  EXPECT_THAT(dump, HasSubstr("Left/Item/LessCount UILabel \"T2211 3\"")) << "the limit itself";
  EXPECT_THAT(dump, HasSubstr("Left/Item/Name UILabel \"Bike\""));
  EXPECT_THAT(dump, HasSubstr("Left/Item/Price/Icon UISprite entityextractwnd_consume3"));
  EXPECT_THAT(dump, HasSubstr("Right/Name UILabel \"T2200\""));
  EXPECT_THAT(dump, HasSubstr("Right/Address4 UILabel \"T2205\""));
  EXPECT_THAT(dump, HasSubstr("OKBtn/Label UILabel \"T2210\""));
  EXPECT_EQ(LabelText(std::string(kRight) + "/ConsumeValue"), "[b]10[/b]");
  // This is the stock after the purchase: 30 held minus the price of 10.
  EXPECT_EQ(LabelText(std::string(kRight) + "/LessValue"), "[b]20[/b]");
  // "10" is 24 wide at font size 22: 60 - (24 + 60) / 2.
  EXPECT_EQ(Form().mItemPrice.Get()->GetGameObject().GetLocalPosition().x, 18);
  EXPECT_FALSE(ActiveAt("EntityExctractWnd/AddressChoosePanel"));
  EXPECT_FALSE(ActiveAt(kSure));
  EXPECT_EQ(Form().mNameInput.Get()->mDefaultText, "T2206");
  EXPECT_EQ(Form().mPhoneInput.Get()->mDefaultText, "T2207");
  EXPECT_EQ(Form().mAddress4Input.Get()->mDefaultText, "T2209");
  EXPECT_EQ(LabelText(std::string(kRight) + "/Address2/DefaultLabel"), "T2208");
  // The five parts take consecutive sorting orders starting at a hundred times the form's depth,
  // so they keep their order among themselves.
  const int d = Form().depth() * 100;
  EXPECT_EQ(Form().mResetDepth1.Get()->GetSortingOrder(), d);
  EXPECT_EQ(Form().mResetDepth2.Get()->GetSortingOrder(), d + 1);
  EXPECT_EQ(Form().mResetDepth3.Get()->GetSortingOrder(), d + 2);
  EXPECT_EQ(Form().mResetDepth4.Get()->GetSortingOrder(), d + 3);
  EXPECT_EQ(Form().mResetDepth5.Get()->GetSortingOrder(), d + 4);
}

TEST_F(EntityExctractTest, AGoodsWithoutAPositivePriceClosesTheFormAtOnce) {
  Ctl().HideWnd();
  // Changes the loaded catalogue in place, so the next ShowWnd sees a price of 0 without a new
  // load from the server.
  ExchangeWndController::mHttp_ExchangeConfigs->Configs[7].ConsumeItem.ItemNum = 0;
  int closed = 0;
  Sounds().clear();
  Ctl().ShowWnd(7, [&closed](const GLOBAL::Params&) { ++closed; });
  EXPECT_FALSE(Shown());
  EXPECT_EQ(closed, 1);
  // The form does open before it closes itself, which is why both sounds are heard and the
  // callback runs exactly once.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"open2", "close1"}));
  Ctl().ShowWnd(99, [&closed](const GLOBAL::Params&) { ++closed; });
  EXPECT_EQ(closed, 2) << "a goods missing from the catalogue likewise";
}

// A new province resets city and area to its first ones and leads on to the cities; the
// same province again keeps them; the current area again changes nothing.
TEST_F(EntityExctractTest, PickingAProvinceLeadsThroughCityAndArea) {
  ASSERT_TRUE(Click(std::string(kRight) + "/Address1/DownBtn"));
  EXPECT_EQ(Chooser().mStatu, 1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Yangon", "Mandalay", "Empty"}));
  const float firstY = Chooser().mItemInfos[0]->mGo.Get()->GetLocalPosition().y;
  EXPECT_EQ(Chooser().mItemInfos[2]->mGo.Get()->GetLocalPosition().y, firstY - 2 * 48) << "rows 48 apart";
  // A single step of 0.1 s leaves the chooser still opening. The result of ClickRow is ignored on
  // purpose, since only the unchanged province matters.
  engine::Engine::Tick(0.1);
  ClickRow(1);
  EXPECT_EQ(Address(1), "Yangon") << "a row click while the chooser opens does nothing";
  Settle();
  ASSERT_EQ(Chooser().mStatu, 2);
  ASSERT_TRUE(ClickRow(1));
  EXPECT_EQ(Address(1), "Mandalay");
  EXPECT_EQ(Address(2), "Mandalay City");
  EXPECT_EQ(Address(3), "Chanayethazan");
  // The pick moved the chooser from level 1 to level 2 by itself, without a click on the city's
  // drop-down.
  EXPECT_EQ(Chooser().mAddressType, 2);
  EXPECT_EQ(Chooser().mStatu, 1) << "the chooser opens again at the cities";
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Mandalay City", "NoArea"}));
  // The expected heights are -14 for the list and 4 for its cover, both written as a base value
  // less 100 for the second level.
  EXPECT_EQ(Chooser().mTweenScale.Get()->GetGameObject().GetLocalPosition().y, 86 - 100);
  EXPECT_EQ(Chooser().mCoverObj.Get()->GetLocalPosition().y, 104 - 100);
  EXPECT_EQ(Chooser().mAddressLabel.Get()->GetText(), "Mandalay City");

  Settle();
  ASSERT_TRUE(ClickRow(0));  // the current city: on to the areas
  EXPECT_EQ(Chooser().mAddressType, 3);
  Settle();
  ASSERT_TRUE(ClickRow(0));  // the current area
  EXPECT_EQ(Chooser().mStatu, 3) << "an area pick folds the chooser";
  EXPECT_EQ(Address(3), "Chanayethazan");
  Settle();
  EXPECT_EQ(Chooser().mStatu, 0);
  EXPECT_FALSE(ActiveAt("EntityExctractWnd/AddressChoosePanel"));

  // An area can be changed on its own. Amarapura is also no default, so the next step can tell
  // whether picking the same province again resets the area.
  OpenLevel(3);
  ASSERT_TRUE(ClickRow(1));
  EXPECT_EQ(Address(3), "Amarapura") << "another area of the same city";
  Settle();

  OpenLevel(1);
  ASSERT_TRUE(ClickRow(1));  // Mandalay again
  EXPECT_EQ(Address(2), "Mandalay City");
  EXPECT_EQ(Address(3), "Amarapura") << "the same province keeps city and area";
  EXPECT_EQ(Chooser().mAddressType, 2);

  Settle();
  ASSERT_TRUE(widgets::PressAt("EntityExctractWnd/AddressChoosePanel/Zone__"));
  // Lets the pointer go so that it is not still held down for whatever the test does next.
  widgets::ReleasePointer();
  EXPECT_EQ(Chooser().mStatu, 3) << "a press beside the list folds it";
}

// A province without cities leaves city and area empty (id 0): their drop-downs fall back to
// the level above, and OK asks for the city.
TEST_F(EntityExctractTest, AProvinceWithoutCitiesLeavesTheLowerLevelsEmpty) {
  OpenLevel(1);
  ASSERT_TRUE(ClickRow(2));
  EXPECT_EQ(Address(1), "Empty");
  EXPECT_EQ(Address(2), "<default>");
  EXPECT_EQ(Address(3), "<default>");
  EXPECT_EQ(Ctl().mAddress2ID, 0);
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(Chooser().mScrollViewPanel.Get()->GetGameObject().GetActiveSelf()) << "no rows: no list";
  Settle();
  ASSERT_TRUE(widgets::PressAt("EntityExctractWnd/AddressChoosePanel/Zone__"));
  widgets::ReleasePointer();
  Settle();
  // With neither city nor area set, the area's button falls back one level, to the cities, whose
  // list is empty for this province.
  ASSERT_TRUE(Click(std::string(kRight) + "/Address3/DownBtn"));
  EXPECT_EQ(Chooser().mAddressType, 2) << "the area's drop-down opens the cities while no city is set";
  Fill("Name", "Ko");
  Fill("Phone", "09201234567");
  Fill("Address4", "No. 5");
  // Closes the chooser directly, so no frames have to run for the folding before OK is clicked.
  Chooser().Hide();
  ASSERT_TRUE(Click(kOk));
  // City and area are both missing here, and the city is asked for first.
  EXPECT_EQ(Tip(), "T2217");
  EXPECT_FALSE(ActiveAt(kSure));
}

// City 22 has no rows in the area table. The province and city stay chosen, so the check at OK
// passes them and stops at the area with T2218.
TEST_F(EntityExctractTest, ACityWithoutAreasLeavesTheAreaEmpty) {
  OpenLevel(1);
  ASSERT_TRUE(ClickRow(1));  // Mandalay
  Settle();
  ASSERT_TRUE(ClickRow(1));  // NoArea
  EXPECT_EQ(Address(2), "NoArea");
  EXPECT_EQ(Address(3), "<default>");
  EXPECT_EQ(Ctl().mAddress3ID, 0);
  EXPECT_EQ(Chooser().mAddressType, 3);
  EXPECT_TRUE(Rows().empty());
  Chooser().Hide();
  Fill("Name", "Ko");
  Fill("Phone", "0920");
  Fill("Address4", "x");
  ASSERT_TRUE(Click(kOk));
  EXPECT_EQ(Tip(), "T2218");
}

// The default is the province with id 1, not the first row of the table: Mandalay is there but is
// not chosen. The cities of province 1 are still loaded, yet none is picked without its province.
TEST_F(EntityExctractTest, AnAddressTableWithoutProvinceOne) {
  // The defaults are set when the form is shown, so it is closed before the tables change and
  // shown again afterwards.
  Ctl().HideWnd();
  Tables({{2, "Mandalay"}});
  Ctl().ShowWnd(7, nullptr);
  EXPECT_EQ(Address(1), "<default>");
  EXPECT_EQ(Address(2), "<default>");
  EXPECT_EQ(Ctl().mAddress1ID, 0);
  ASSERT_TRUE(Click(std::string(kRight) + "/Address2/DownBtn"));
  EXPECT_EQ(Chooser().mAddressType, 1) << "the city's drop-down opens the provinces";
  Chooser().Hide();
  Fill("Name", "Ko");
  Fill("Phone", "1");
  Fill("Address4", "x");
  ASSERT_TRUE(Click(kOk));
  EXPECT_EQ(Tip(), "T2216");
}

// Only a missing or zero-length text is empty: one space passes.
TEST_F(EntityExctractTest, TheChecksAtOKTakeTheFirstEmptyField) {
  ASSERT_TRUE(Click(kOk));
  EXPECT_EQ(Tip(), "T2214") << "name and phone empty: the name is asked";
  // Frames pass between two attempts to separate one tip from the next, as Tip reads whatever the
  // tip window is showing.
  RunFrames(240);
  Fill("Name", " ");
  ASSERT_TRUE(Click(kOk));
  EXPECT_EQ(Tip(), "T2215");
  RunFrames(240);
  Fill("Phone", "0920");
  ASSERT_TRUE(Click(kOk));
  // Province, city and area already hold their defaults, so the check goes from the phone straight
  // on to the street address.
  EXPECT_EQ(Tip(), "T2219");
  RunFrames(240);
  Fill("Address4", "[ff0000]Street 1");
  ASSERT_TRUE(Click(kOk));
  ASSERT_TRUE(ActiveAt(kSure));
  const std::string dump = widgets::DumpTree(*Form().wndNode());
  EXPECT_THAT(dump, HasSubstr("Infos/Name/Value UILabel \" \""));
  EXPECT_THAT(dump, HasSubstr("Infos/Phone/Value UILabel \"0920\""));
  EXPECT_THAT(dump, HasSubstr("Infos/Address1/Value UILabel \"Yangon\""));
  EXPECT_THAT(dump, HasSubstr("Infos/Address3/Value UILabel \"Kamayut\""));
  EXPECT_THAT(dump, HasSubstr("Infos/Address4/Value UILabel \"[ff0000]Street 1\""))
      << "typed text is not markup";
  EXPECT_THAT(dump, HasSubstr("SecondSurePanel/AniObj/Title UILabel \"T2220\""));
  // LabelText returns the raw label text with its bold tags, while the dump above shows the same
  // label without them. The typed [ff0000] does survive in the dump, so it was not taken as a
  // colour tag.
  EXPECT_EQ(LabelText(std::string(kSure) + "/AniObj/Infos/Phone/Value"), "[b]0920[/b]");
  EXPECT_TRUE(Requests(kRemote).empty());
}

// Confirmed: the seven fields go out; the cost and the allowance fall, the rewards are
// neither booked nor shown, the tip shows and the form closes, which reloads the opener.
TEST_F(EntityExctractTest, AConfirmedDeliveryIsSentWithAllItsFields) {
  std::vector<std::string> logs;
  // The sink holds a reference to the local vector, so it is replaced again before the vector goes
  // out of scope. It is set before the form is filled in, so that the whole delivery is covered.
  engine::SetLogSink([&logs](engine::LogLevel, std::string_view text) { logs.emplace_back(text); });
  ConfirmWith("Ko Ko", "09201234567", "No. 5, 3rd St");
  mWeb.Reply(
      kRemote, 0,
      json{{"ShopID", 7}, {"Rewards", {{{"ItemType", 1}, {"ItemNum", 500}, {"BindFlag", false}}}}}.dump(),
      kDay1);
  // This second load answers the reload after closing. Its count of 2 against the limit of 3 gives
  // the "T705 1" checked below.
  ScriptLoad({mGoods}, {{7, 2}});
  // The request list keeps growing during a test, so the reload shows up only as an increase over
  // this count.
  const std::size_t before = Requests(kAllRecords).size();
  ASSERT_TRUE(Click(std::string(kSure) + "/AniObj/OKBtn"));
  ASSERT_TRUE(RunUntil([&] { return Requests(kAllRecords).size() > before && !Waiting(); }));
  EXPECT_EQ(
      RequestTexts(kRemote)[0],
      R"({"ShopID":7,"PhoneNum":"09201234567","Receiver":"Ko Ko","Province":"Yangon","City":"Yangon City",)"
      R"("Area":"Kamayut","Address":"No. 5, 3rd St"})");
  EXPECT_FALSE(Shown());
  // The price of 10 comes off the 30 held. Item 1 stays at 0 although the reply lists 500 of it as
  // a reward.
  EXPECT_EQ(Item(3), 20);
  EXPECT_EQ(Base().iCostExchangeCount, 4);
  EXPECT_EQ(Item(1), 0);
  EXPECT_TRUE(mRewards->mShown.empty());
  EXPECT_EQ(Tip(), "T2212");
  EXPECT_EQ(LabelText("ExchangeWnd/AniObj/GoodsPanel/Grid/Item/LessTips"), "T705 1");
  engine::SetLogSink({});
  for (const std::string& line : logs)
    for (const char* secret : {"Ko Ko", "09201234567", "3rd St"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// The reply carries error code 4, so neither the items nor the exchange count may change, and the
// player can confirm again without retyping.
TEST_F(EntityExctractTest, AFailedReplyKeepsTheFormAndThePanel) {
  ConfirmWith("Ko", "0920", "x");
  mWeb.Reply(kRemote, 4, "", kDay1);
  ASSERT_TRUE(Click(std::string(kSure) + "/AniObj/OKBtn"));
  // Waiting alone could be satisfied before the request has gone out, so the request must have
  // arrived as well.
  ASSERT_TRUE(RunUntil([&] { return !Requests(kRemote).empty() && !Waiting(); }));
  RunFrames(5);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(ActiveAt(kSure));
  EXPECT_EQ(Item(3), 30);
  EXPECT_EQ(Base().iCostExchangeCount, 5);
}

TEST_F(EntityExctractTest, TheRemainderShowsNegativeAfterTheStockFell) {
  // The stock falls while the form is open. The label follows only at the next refresh, where 4
  // held minus the price of 10 gives -6.
  SetItem(3, 4);
  OpenLevel(1);
  ASSERT_TRUE(ClickRow(1));  // a new province refreshes the good
  EXPECT_EQ(LabelText(std::string(kRight) + "/LessValue"), "[b]-6[/b]");
  Settle();
  // The province pick has led on to the cities, so the chooser is open again and is closed before
  // the form is filled in.
  Chooser().Hide();
  ConfirmWith("Ko", "0920", "x");
  const std::size_t before = Requests(kGoodsInfo).size();
  ASSERT_TRUE(Click(std::string(kSure) + "/AniObj/OKBtn"));
  EXPECT_FALSE(Shown()) << "too few Cost items at confirmation: closed without sending";
  // Closing reloads the opener, and waiting for that request gives a delivery request time to show
  // up before the check that none was sent.
  ASSERT_TRUE(RunUntil([&] { return Requests(kGoodsInfo).size() > before; }));
  EXPECT_TRUE(Requests(kRemote).empty());
}

}  // namespace
}  // namespace exchangetest
