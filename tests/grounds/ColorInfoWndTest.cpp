// The colour info window's exchange tab by clicks against the local test server on loopback:
// the rows and their slots, the 23:59 block on the server's clock, the single and fast
// exchanges, the reply with and without a lucky score, the first-exchange pointer and the
// main tabs.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SheetWndKit.h"
#include "foundation/GameEntry.h"
#include "game/SceneMain.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/LuckyScoreRandWnd.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SystemTipsWnd.h"
#include "rewards/RewardGettedWndController.h"
#include "roomui/GroundBaseFunctionWndLinks.h"
#include "tables/TableParser.h"
#include "tables/ZR_ColorExchangeConfig_A.h"
#include "tables/ZR_StringCfg.h"
#include "widgets/UIPointer.h"

namespace rankfilltest {
namespace {

using Strings = std::vector<std::string>;
using Row = ZR_ColorExchangeConfig;

constexpr const char* kWnd = "ColorInfoWnd";
constexpr const char* kGrid = "ColorInfoWnd/Sheet1Info/ScrollViewObj/ScrollView/Grid";

class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& items, GLOBAL::Callback) override {
    std::string text = "rewards";
    for (const RewardItemBase& r : items) text += " " + std::to_string(r.ItemType) + ":" + std::to_string(r.ItemNum);
    Calls().push_back(text);
  }
};

class RecCentre : public SystemTipsWndController {
 public:
  void ShowCenterWordTips(float seconds, const std::string& content) override {
    Calls().push_back("centre " + content + " " + std::to_string(static_cast<int>(seconds)));
  }
};

Row MakeRow(int id, std::vector<std::pair<int, std::int64_t>> consumes, int r1 = 1, std::int64_t n1 = 100, int r2 = 0,
            std::int64_t n2 = 0, int minScore = 0, int maxScore = 0) {
  Row row;
  row.ID = id;
  row.Name = "R" + std::to_string(id);
  std::pair<int, std::int64_t>* slots[5] = {nullptr};
  (void)slots;
  consumes.resize(5);
  row.Consume1ItemType = consumes[0].first;
  row.Consume1ItemNum = consumes[0].second;
  row.Consume2ItemType = consumes[1].first;
  row.Consume2ItemNum = consumes[1].second;
  row.Consume3ItemType = consumes[2].first;
  row.Consume3ItemNum = consumes[2].second;
  row.Consume4ItemType = consumes[3].first;
  row.Consume4ItemNum = consumes[3].second;
  row.Consume5ItemType = consumes[4].first;
  row.Consume5ItemNum = consumes[4].second;
  row.Reward1ItemType = r1;
  row.Reward1ItemNum = n1;
  row.Reward2ItemType = r2;
  row.Reward2ItemNum = n2;
  row.MinRewardScore = minScore;
  row.MaxRewardScore = maxScore;
  return row;
}

class ColorInfoWndTest : public SheetWndTest {
 protected:
  void SetUp() override {
    SheetWndTest::SetUp();
    RewardGettedWndController::Install<RecRewards>();
    SystemTipsWndController::Install<RecCentre>();
    mTables[ZR_StringCfgManager::TABLE_NAME] =
        ZR_StringCfg::Schema().EncodeTable(std::vector<ZR_StringCfg>{{10101, "文本", "T10101"}});
    Tables({MakeRow(1, {{121, 10}}, 1, 100),
            MakeRow(2, {{121, 1}, {122, 1}, {0, 0}, {124, 1}}, 1, 5, 2, 7, 5500, 20000),
            MakeRow(3, {{123, 10}}, 1, 50, 2, 9, 0, 1000),
            MakeRow(4, {{125, 1}}, 0, 0, 0, 0, 2000, 8000)},
           {MakeRow(1, {{221, 1}}, 1, 10)});
    for (int type = 121; type <= 125; ++type) PlayerDataGLOBAL::SetItemNum(type, 2530);
    PlayerDataGLOBAL::SetItemNum(221, 3);
  }
  void Tables(const std::vector<Row>& colour, const std::vector<Row>& colourA) {
    mTables[ZR_ColorExchangeConfigManager::TABLE_NAME] = Row::Schema().EncodeTable(colour);
    mTables[ZR_ColorExchangeConfigManager_A::TABLE_NAME] = Row::Schema().EncodeTable(colourA);
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    ZR_StringCfgManager::Instance().LoadTable();
    ZR_ColorExchangeConfigManager::Instance().LoadTable();
    ZR_ColorExchangeConfigManager_A::Instance().LoadTable();
  }
  bool Open(bool colourA = false) {
    GroundBaseFunctionWndLinks::Instance().ShowColorInfoWnd(colourA);
    return RunUntil([] { return ColorInfoWnd::Instance().isShow(); }) && Settle();
  }
  std::string RowPath(int n, const std::string& tail) { return std::string(kGrid) + "/Item" + std::to_string(n) + "/" + tail; }
  // The exchange requests the server answered: "type id count".
  Strings Exchanges() {
    Strings out;
    const std::vector<testserver::WebApi::Logged> log = mServer->Web().Log();
    for (std::size_t i = mLogBase; i < log.size(); ++i) {
      if (log[i].actionId != 1011) continue;
      WebJson data = log[i].data;
      if (data.is_string()) data = WebJson::parse(data.get<std::string>(), nullptr, false);
      out.push_back(std::to_string(data.value("ExchangeType", -1)) + " " + std::to_string(data.value("ExchangeID", -1)) +
                    " " + std::to_string(data.value("ExchangeCount", -1)));
    }
    return out;
  }
  // Server and client clocks at a time of the server's day of the base time.
  void ClockAt(int hour, int minute, int second) {
    const engine::DateTime base = GLOBAL::ToServerTime(1700000000000);
    const std::int64_t shift =
        (static_cast<std::int64_t>(hour * 3600 + minute * 60 + second) -
         (base.Hour() * 3600 + base.Minute() * 60 + base.Second())) * 1000;
    const std::int64_t t = 1700000000000 + shift;
    mNow = t;
    PlayerDataGLOBAL::mPlayerData->mFreshDayTime = t;
    GameEntry::Instance()->SetServerTimeStamp(t);
  }
  std::map<std::string, std::string> mTables;
};

TEST_F(ColorInfoWndTest, TheRowsShowTheirConsumesAndRewardsAndTheCounts) {
  PlayerDataGLOBAL::SetItemNum(123, 5);  // row 3 needs 10
  ASSERT_TRUE(Open());
  EXPECT_FALSE(On("ColorInfoWnd/FirstExchangeGuide"));  // from the function window: never
  EXPECT_EQ(Text("ColorInfoWnd/Sheet1Info/DangQianYongYou/MyColorInfp/Color1/ShuZi"), "2530");
  EXPECT_EQ(Text("ColorInfoWnd/Sheet1Info/DangQianYongYou/MyColorInfp/Color3/ShuZi"), "5");
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(On(std::string(kGrid) + "/Item" + std::to_string(n))) << n;
  EXPECT_FALSE(On(std::string(kGrid) + "/Item0"));
  EXPECT_FLOAT_EQ(Y(std::string(kGrid) + "/Item2"), Y(std::string(kGrid) + "/Item0") - 78);
  // Row 2: consumes 1, 2 and 4 set, 3 not: two slots at -31 and 31.
  engine::GameObject* consume = widgets::FindUIObject(RowPath(2, "Consume"));
  ASSERT_NE(consume, nullptr);
  std::vector<float> xs;
  for (std::size_t i = 0; i < consume->GetChildCount(); ++i)
    if (consume->GetChild(i)->GetActiveSelf()) xs.push_back(consume->GetChild(i)->GetLocalPosition().x);
  EXPECT_EQ(xs, (std::vector<float>{-31, 31}));
  // Row 2: reward 1, the lucky range, reward 2.
  engine::GameObject* rewards = widgets::FindUIObject(RowPath(2, "Rewards"));
  ASSERT_NE(rewards, nullptr);
  Strings slots;
  for (std::size_t i = 0; i < rewards->GetChildCount(); ++i) {
    engine::GameObject* s = rewards->GetChild(i);
    if (!s->GetActiveSelf()) continue;
    slots.push_back(std::to_string(static_cast<int>(s->GetLocalPosition().x)) + " " +
                    s->FindChild("ShuZi")->GetComponent<widgets::UILabel>()->GetText());
  }
  EXPECT_EQ(slots, (Strings{"-65 5", "0 5k~20k", "65 7"}));
  // Row 3: a range up to 1000 shows reward 1 only; row 4 the range alone.
  auto active = [](engine::GameObject* parent) {
    Strings out;
    for (std::size_t i = 0; parent && i < parent->GetChildCount(); ++i)
      if (parent->GetChild(i)->GetActiveSelf())
        out.push_back(std::to_string(static_cast<int>(parent->GetChild(i)->GetLocalPosition().x)) + " " +
                      parent->GetChild(i)->FindChild("ShuZi")->GetComponent<widgets::UILabel>()->GetText());
    return out;
  };
  EXPECT_EQ(active(widgets::FindUIObject(RowPath(3, "Rewards"))), (Strings{"0 50"}));
  EXPECT_EQ(active(widgets::FindUIObject(RowPath(4, "Rewards"))), (Strings{"0 2k~8k"}));
  // Row 3 is short of its consume.
  EXPECT_FALSE(On(RowPath(3, "ExchangeBtn")));
  EXPECT_TRUE(On(RowPath(3, "ExchangeBtnDisable")));
  EXPECT_TRUE(On(RowPath(1, "ExchangeBtn")));
}

TEST_F(ColorInfoWndTest, TheLastMinuteOfTheServerDayTakesNoExchange) {
  ASSERT_TRUE(Open());
  struct Case {
    int h, m, s;
    bool sent;
  };
  for (const Case& c : {Case{23, 58, 59, true}, Case{23, 59, 0, false}, Case{23, 59, 59, false}, Case{0, 0, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
    ClockAt(c.h, c.m, c.s);
    ClearAll();
    ASSERT_TRUE(Click(RowPath(1, "ExchangeBtn")));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Exchanges().size(), c.sent ? 1u : 0u);
    EXPECT_EQ(Count("centre T10101 2"), c.sent ? 0 : 1);
    if (!c.sent) {
      ASSERT_TRUE(Click(RowPath(1, "FastExchangeBtn")));
      ASSERT_TRUE(Settle());
      EXPECT_TRUE(Exchanges().empty());
    }
  }
}

TEST_F(ColorInfoWndTest, AnExchangeTakesTheConsumesBooksTheRewardsAndShowsThem) {
  ASSERT_TRUE(Open());
  // The fast exchange: 2530 / 10 = 253.
  ClearAll();
  ASSERT_TRUE(Click(RowPath(1, "FastExchangeBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Exchanges(), (Strings{"1 1 253"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(121), 0);
  EXPECT_EQ(Text("ColorInfoWnd/Sheet1Info/DangQianYongYou/MyColorInfp/Color1/ShuZi"), "0");
  EXPECT_EQ(Count("rewards 1:25300"), 1);
  EXPECT_FALSE(LuckyScoreRandWnd::Instance().isShow());
  EXPECT_FALSE(On(RowPath(1, "ExchangeBtn")));
  EXPECT_TRUE(On(RowPath(1, "ExchangeBtnDisable")));
  // Nothing affordable: a refresh, no request.
  ClearAll();
  ColorInfoWndController::Instance().OnSheet1InfoFastExchange(1);
  ColorInfoWndController::Instance().OnSheet1InfoExchange(1);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Exchanges().empty());
  // A single exchange of a row that is affordable.
  ASSERT_TRUE(Click(RowPath(4, "ExchangeBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Exchanges(), (Strings{"1 4 1"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(125), 2529);
}

TEST_F(ColorInfoWndTest, TheFastExchangeIsCappedAtAThousand) {
  for (int type = 121; type <= 125; ++type) PlayerDataGLOBAL::SetItemNum(type, 20000);
  ASSERT_TRUE(Open());
  ClearAll();
  ASSERT_TRUE(Click(RowPath(4, "FastExchangeBtn")));  // one of item 125 each: 20,000 possible
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Exchanges(), (Strings{"1 4 1000"}));
}

TEST_F(ColorInfoWndTest, ALuckyScoreRollsBeforeTheRewardsShow) {
  PlayerDataGLOBAL::mPlayerData->mRoleGroundAdditionPackage.drDatas[static_cast<int>(EGroundGiftAdditionType::ColorScore)]
      .iValue = 20;
  struct Case {
    std::vector<RewardItemBase> lucky;
    bool roll;
    std::int64_t s, a;
  };
  // S x p / (p + 100) worked out exactly, even where S x p leaves the 64-bit range.
  for (const Case& c : {Case{{RewardItemBase(500002, 12000, false)}, true, 12000, 2000},
                        Case{{RewardItemBase(500002, 9000000000000000000, false)}, true, 9000000000000000000,
                             1500000000000000000},
                        Case{{RewardItemBase(500002, 0, false)}, false, 0, 0},
                        Case{{RewardItemBase(500002, 0, false), RewardItemBase(500002, 300, false)}, false, 0, 0},
                        Case{{RewardItemBase(510002, 300, false)}, false, 0, 0}}) {
    SCOPED_TRACE(c.s);
    mServer->Web().ScriptColourExchange({c.lucky});
    if (!ColorInfoWnd::Instance().isShow()) ASSERT_TRUE(Open());
    ClearAll();
    ASSERT_TRUE(Click(RowPath(2, "ExchangeBtn")));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Exchanges(), (Strings{"1 2 1"}));
    EXPECT_EQ(LuckyScoreRandWnd::Instance().isShow(), c.roll);
    if (c.roll) {
      const LuckyScoreRandWndController& roll = LuckyScoreRandWndController::Instance();
      EXPECT_EQ(roll.mScoreNum, c.s);
      EXPECT_EQ(roll.mAdditionNum, c.a);
      EXPECT_EQ(roll.mAddition, 20);
      EXPECT_EQ(ColorInfoWndController::Instance().mCacheGold, 5);
      const std::string rewards = "rewards 1:5 2:7 500002:" + std::to_string(c.s);
      EXPECT_EQ(Count(rewards), 0);  // after the roll
      Frames(60 * 15);
      EXPECT_FALSE(LuckyScoreRandWnd::Instance().isShow());
      EXPECT_EQ(Count(rewards), 1);
      EXPECT_EQ(ColorInfoWndController::Instance().mCacheGold, 0);
    } else {
      EXPECT_EQ(TakeCalls().back().rfind("rewards 1:5 2:7", 0), 0u);
    }
  }
  // Without an addition percent, A is 0.
  PlayerDataGLOBAL::mPlayerData->mRoleGroundAdditionPackage.drDatas.clear();
  mServer->Web().ScriptColourExchange({{RewardItemBase(500002, 12000, false)}});
  ASSERT_TRUE(Click(RowPath(2, "ExchangeBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LuckyScoreRandWndController::Instance().mAdditionNum, 0);
  EXPECT_EQ(LuckyScoreRandWndController::Instance().mAddition, 0);
}

TEST_F(ColorInfoWndTest, ATableWithOtherIdsSendsTheRowsOwnIds) {
  Tables({MakeRow(5, {{121, 1}}), MakeRow(9, {{121, 1}}), MakeRow(12, {{121, 1}})}, {});
  ASSERT_TRUE(Open());
  ClearAll();
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(Click(RowPath(n, "ExchangeBtn")));
    ASSERT_TRUE(Settle());
  }
  EXPECT_EQ(Exchanges(), (Strings{"1 5 1", "1 9 1", "1 12 1"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(121), 2527);
}

TEST_F(ColorInfoWndTest, AReplyForAnUnknownRowTakesNothingButBooksTheRewards) {
  ASSERT_TRUE(Open());
  mServer->Web().ScriptColourExchange({}, 77);
  ClearAll();
  ASSERT_TRUE(Click(RowPath(1, "ExchangeBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Exchanges(), (Strings{"1 1 1"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(121), 2530);
  EXPECT_EQ(Count("rewards 1:100"), 1);
}

TEST_F(ColorInfoWndTest, TheFirstExchangePointerShowsWhenTheGuideAsksAndExchangesTheFirstRow) {
  ColorInfoWndController& ctl = ColorInfoWndController::Instance();
  ctl.mFirstExchangeGuideFlag = true;
  ctl.ShowWnd(nullptr, false);
  ASSERT_TRUE(RunUntil([] { return ColorInfoWnd::Instance().isShow(); }) && Settle());
  ASSERT_TRUE(On("ColorInfoWnd/FirstExchangeGuide"));
  ClearAll();
  ASSERT_TRUE(Click("ColorInfoWnd/FirstExchangeGuide/AniMove/ExchangeBtn"));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(On("ColorInfoWnd/FirstExchangeGuide"));
  EXPECT_FALSE(ctl.mFirstExchangeGuideFlag);
  EXPECT_EQ(Exchanges(), (Strings{"1 1 1"}));
}

TEST_F(ColorInfoWndTest, TheMainTabsRefreshTheCountsAndTheRankTabStartsOnTodaysScore) {
  for (int type : {0, 1}) List(type, true, Places(10, 0));
  ASSERT_TRUE(Open());
  PlayerDataGLOBAL::SetItemNum(121, 7);
  ClearAll();
  ASSERT_TRUE(Click("ColorInfoWnd/AniMove/Sheet2/Sheet2Btn/Normal"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(State(kWnd), "Sheet2Change");
  EXPECT_TRUE(On("ColorInfoWnd/Sheet2Info"));
  EXPECT_FALSE(On("ColorInfoWnd/Sheet1Info"));
  EXPECT_EQ(Steps(), (Strings{"list 0 today"}));
  ASSERT_TRUE(Click("ColorInfoWnd/Sheet2Info/Sheet2/Sheet2Btn/Normal"));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Click("ColorInfoWnd/AniMove/Sheet1/Sheet1Btn/Normal"));
  EXPECT_EQ(State(kWnd), "Sheet1Change");
  EXPECT_EQ(Text("ColorInfoWnd/Sheet1Info/DangQianYongYou/MyColorInfp/Color1/ShuZi"), "7");
  ClearAll();
  ASSERT_TRUE(Click("ColorInfoWnd/AniMove/Sheet2/Sheet2Btn/Normal"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Steps(), (Strings{"list 0 today"}));  // back on the score ranking
  ClearAll();
  ASSERT_TRUE(Click("ColorInfoWnd/AniMove/CloseBtn"));
  EXPECT_FALSE(ColorInfoWnd::Instance().isShow());
  EXPECT_EQ(Count("sound close1"), 1);
}

}  // namespace
}  // namespace rankfilltest

namespace rankfilltest {
namespace {

TEST_F(ColorInfoWndTest, TheColourAGroundExchangesItsOwnItemsAndRollsItsOwnLuckyScore) {
  mServer->Web().ScriptColourExchange({{RewardItemBase(500002, 900, false)}, {RewardItemBase(510002, 900, false)}});
  ASSERT_TRUE(Open(true));
  EXPECT_EQ(Text("ColorInfoWnd/Sheet1Info/DangQianYongYou/MyColorInfp/Color1/ShuZi"), "3");
  EXPECT_FALSE(On(std::string(kGrid) + "/Item2"));  // the colour A table has one row
  ClearAll();
  ASSERT_TRUE(Click(RowPath(1, "ExchangeBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Exchanges(), (Strings{"4 1 1"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(221), 2);
  EXPECT_FALSE(LuckyScoreRandWnd::Instance().isShow());  // the colour ground's lucky type
  ASSERT_TRUE(Click(RowPath(1, "ExchangeBtn")));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(LuckyScoreRandWnd::Instance().isShow());
  EXPECT_TRUE(LuckyScoreRandWndController::Instance().mIsA);
}

}  // namespace
}  // namespace rankfilltest
