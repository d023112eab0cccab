// Grounds, groups, skills, room events and the lobby tables' lookups.

#include <gtest/gtest.h>

#include <set>

#include "TableTest.h"
#include "tables/ZR_Address2Config.h"
#include "tables/ZR_Address3Config.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_FacebookShareContentConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_LotteryConfig.h"
#include "tables/ZR_MermaidPlayConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PearlExchangeConfig.h"
#include "tables/ZR_SkillConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_TaskConfig.h"

namespace {

class GroundTablesTest : public TableTest {
 protected:
  // Fills the text table with one row per id whose text spells the id, so 103001 reads "T103001".
  // An expected text in these tests therefore names the row it was read from.
  void Texts(std::initializer_list<int> ids) {
    std::vector<ZR_StringCfg> rows;
    for (int id : ids) {
      ZR_StringCfg s;
      s.ID = id;
      s.Content_MW = "T" + std::to_string(id);
      rows.push_back(s);
    }
    Put<ZR_StringCfgManager>(rows);
  }
};

ZR_SkillConfig Skill(int id, int param) {
  ZR_SkillConfig s;
  s.SkillID = id;
  s.Param = param;
  return s;
}

}  // namespace

TEST_F(GroundTablesTest, GroundNamesByType) {
  Texts({103001, 103005, 103006, 103007, 103008, 103009});
  // Types 1, 5 and 6 lie at 103000 plus the type, but 7, 11 and 21 do not follow that pattern. The
  // unlisted types 0 and 100 get the same text as 21.
  const std::pair<int, const char*> cases[] = {{1, "T103001"}, {5, "T103005"},  {6, "T103006"},
                                               {7, "T103009"}, {11, "T103007"}, {21, "T103008"},
                                               {0, "T103008"}, {100, "T103008"}};
  for (auto [type, text] : cases) EXPECT_EQ(ZR_GroundCfgManager::Name(type), text) << type;
  EXPECT_EQ(ZR_GroundCfgManager::Name(2), std::nullopt) << "a text without a row";
}

TEST_F(GroundTablesTest, GroupMembersByPosition) {
  std::vector<ZR_GroupCfg> rows;
  // The first element names std::pair so that the type of the list can be deduced; the others can
  // then be plain braces.
  for (auto [group, fish] : {std::pair{1, 10}, {1, 11}, {2, 20}}) {
    ZR_GroupCfg r;
    r.GroupID = group;
    r.FishID = fish;
    r.PathOffset = "0.5,0.5,0";
    rows.push_back(r);
  }
  Put<ZR_GroupCfgManager>(rows);
  const auto& m = ZR_GroupCfgManager::Instance();
  // Positions count from 0 within the group. Group 1 holds fish 10 and 11, so index 1 is fish 11
  // and index 2 is already outside.
  ASSERT_NE(m.GetItemByIndex(1, 1), nullptr);
  EXPECT_EQ(m.GetItemByIndex(1, 1)->FishID, 11);
  EXPECT_EQ(m.GetItemByIndex(1, 2), nullptr) << "the index equal to the group's size";
  EXPECT_EQ(m.GetItemByIndex(1, -1), nullptr);
  EXPECT_EQ(m.GetItemByIndex(3, 0), nullptr);
}

TEST_F(GroundTablesTest, SkillStrengths) {
  // In the coin multiple the parameter is added to one: skill 205 with 2 gives 3, and 206 with 0
  // gives 1. In the bullet speed it is a percentage on top.
  Put<ZR_SkillConfigManager>(std::vector<ZR_SkillConfig>{Skill(205, 2), Skill(206, 0), Skill(105, 9),
                                                         Skill(305, 25), Skill(306, 0), Skill(307, -5)});
  const auto& m = ZR_SkillConfigManager::Instance();
  EXPECT_EQ(m.GetCoinMultiple(205), 3);
  EXPECT_EQ(m.GetCoinMultiple(206), 1);
  EXPECT_EQ(m.GetCoinMultiple(105), 1) << "not a Wild skill";
  // This must stand before the lookup of 250. That id lies in the Wild range but has no row, so it
  // is the first call here that logs.
  EXPECT_TRUE(mLog.empty()) << "no lookup outside the Wild range";
  EXPECT_EQ(m.GetCoinMultiple(250), 1);
  EXPECT_EQ(mLog, (std::vector<std::string>{"ZR_SkillConfig Not Found!skillID:250"}));
  // 80 raised by 25 percent is 100. Parameters of 0 and -5 leave the speed at 80, so a negative
  // parameter does not slow the bullet down.
  EXPECT_FLOAT_EQ(m.GetBulletSpeed(80, 305), 100.0f);
  EXPECT_FLOAT_EQ(m.GetBulletSpeed(80, 306), 80.0f);
  EXPECT_FLOAT_EQ(m.GetBulletSpeed(80, 307), 80.0f);
  EXPECT_FLOAT_EQ(m.GetBulletSpeed(80, 205), 80.0f) << "not a ShadowCopy skill";
  // 7 * 1.25 is 8.75; integer arithmetic would lose the fraction.
  EXPECT_FLOAT_EQ(m.GetBulletSpeed(7, 305), 8.75f) << "in floating point";
}

TEST_F(GroundTablesTest, MermaidOptionsOrderedBySeed) {
  ZR_MermaidPlayConfig row;
  row.ID = 1;
  row.Option1 = 10;
  row.Option2 = 20;
  row.Option3 = 30;
  Put<ZR_MermaidPlayConfigManager>(std::vector<ZR_MermaidPlayConfig>{row});
  const auto& m = ZR_MermaidPlayConfigManager::Instance();
  struct Case {
    std::int64_t seed;
    int a, b, c;
  };
  // Each seed must give the three options in some order, with none lost or repeated. Negative
  // seeds are valid too, and the smallest 64-bit value is included because it has no positive
  // counterpart: negating it would overflow.
  const Case cases[] = {{0, 10, 20, 30},  {5, 20, 10, 30},
                        {-6, 30, 20, 10}, {3, 10, 30, 20},
                        {-1, 20, 10, 30}, {std::numeric_limits<std::int64_t>::min(), 10, 20, 30}};
  for (const Case& c : cases) {
    int a = 0, b = 0, d = 0;
    EXPECT_TRUE(m.GetOptions(1, c.seed, a, b, d));
    EXPECT_EQ(std::vector<int>({a, b, d}), std::vector<int>({c.a, c.b, c.c})) << c.seed;
  }
  // The outputs start at 1 to show that a failed lookup sets them to zero instead of leaving the
  // old values.
  int a = 1, b = 1, d = 1;
  EXPECT_FALSE(m.GetOptions(2, 0, a, b, d));
  EXPECT_EQ(a + b + d, 0);
  EXPECT_EQ(mLog.back(), "ZR_MermaidPlayConfig Not Found!ID:2");
}

TEST_F(GroundTablesTest, LotteryRewardSlotsAndGradeNames) {
  ZR_LotteryConfig row;
  row.LotteryType = 2;
  // Only slots 1, 5 and 6 are filled, each with its own item and count, so the expected reward
  // shows which slot an index reached.
  row.Option1ItemType = 1, row.Option1ItemNum = 100, row.Option1BindFlag = 1;
  row.Option5ItemType = 2, row.Option5ItemNum = 500, row.Option5BindFlag = 0;
  row.Option6ItemType = 3, row.Option6ItemNum = 600, row.Option6BindFlag = 2;
  Put<ZR_LotteryConfigManager>(std::vector<ZR_LotteryConfig>{row});
  Texts({801, 806});
  const auto& m = ZR_LotteryConfigManager::Instance();
  // The index counts from 0 while the slots count from 1: index 0 reads slot 1 and index 4 reads
  // slot 5. The out-of-range indexes 7 and -1 both end at slot 6.
  EXPECT_EQ(m.GetReward(2, 0), (RewardItemBase{1, 100, true}));
  EXPECT_EQ(m.GetReward(2, 4), (RewardItemBase{2, 500, false}));
  EXPECT_EQ(m.GetReward(2, 7), (RewardItemBase{3, 600, false})) << "slot 6; only 1 binds";
  EXPECT_EQ(m.GetReward(2, -1), (RewardItemBase{3, 600, false}));
  EXPECT_EQ(m.GetReward(5, 0), std::nullopt);
  EXPECT_EQ(mLog.back(), "ZR_LotteryConfig Not Found! lotteryType:5");
  // Grades 1 to 6 take their names from text 800 plus the grade. 0 and 7 lie just outside and give
  // empty text.
  EXPECT_EQ(ZR_LotteryConfigManager::GetTypeName(1), "T801");
  EXPECT_EQ(ZR_LotteryConfigManager::GetTypeName(6), "T806");
  EXPECT_EQ(ZR_LotteryConfigManager::GetTypeName(0), "");
  EXPECT_EQ(ZR_LotteryConfigManager::GetTypeName(7), "");
}

TEST_F(GroundTablesTest, CurrentNoviceTaskIsTheFirstUncollected) {
  std::vector<ZR_TaskConfig> rows;
  // Only the two rows of type 5 are novice tasks. Tasks 1 and 4 stand before and after them to
  // show that other types are passed over.
  for (auto [id, type] : {std::pair{1, 1}, {2, 5}, {3, 5}, {4, 2}}) {
    ZR_TaskConfig t;
    t.TaskID = id;
    t.TaskType = type;
    rows.push_back(t);
  }
  Put<ZR_TaskConfigManager>(rows);
  const auto& m = ZR_TaskConfigManager::Instance();
  std::set<int> collected;
  // The set is captured by reference, so assigning to collected below changes the answer of the
  // same callback.
  auto isCollected = [&](const ZR_TaskConfig& t) { return collected.count(t.TaskID) > 0; };
  ASSERT_NE(m.GetCurNoviceTaskConfig(1, isCollected), nullptr);
  EXPECT_EQ(m.GetCurNoviceTaskConfig(1, isCollected)->TaskID, 2);
  collected = {2};
  EXPECT_EQ(m.GetCurNoviceTaskConfig(1, isCollected)->TaskID, 3);
  collected = {2, 3};
  EXPECT_EQ(m.GetCurNoviceTaskConfig(1, isCollected), nullptr) << "all collected, stage not 10000";
  collected.clear();
  // Nothing is collected at this point, so it is stage 10000 alone that ends the chain.
  EXPECT_EQ(m.GetCurNoviceTaskConfig(10000, isCollected), nullptr) << "the novice chain is over";
  // The icon name is built from the id and needs no row: task 12 is not in the table.
  EXPECT_EQ(ZR_TaskConfigManager::GetTaskIcon(12), "TaskIcon_12");
}

TEST_F(GroundTablesTest, AddressEntriesWithinTheirParent) {
  auto a2 = [](int p, int id, const char* text) {
    ZR_Address2Config r;
    r.Address1ID = p;
    r.Address2ID = id;
    r.Content = text;
    return r;
  };
  // An entry is found only through its own parent. Id 21 exists, but under parent 2, so asking for
  // it under parent 1 gives null.
  Put<ZR_Address2ConfigManager>(
      std::vector<ZR_Address2Config>{a2(1, 11, "a"), a2(1, 12, "b"), a2(2, 21, "c")});
  ZR_Address3Config a3;
  a3.Address2ID = 11;
  a3.Address3ID = 111;
  a3.Content = "d";
  Put<ZR_Address3ConfigManager>(std::vector<ZR_Address3Config>{a3});
  const auto& m2 = ZR_Address2ConfigManager::Instance();
  ASSERT_NE(m2.GetAddress2Content(1, 12), nullptr);
  EXPECT_EQ(m2.GetAddress2Content(1, 12)->Content, "b");
  EXPECT_EQ(m2.GetAddress2Content(1, 21), nullptr) << "21 lies under another top-level entry";
  EXPECT_EQ(m2.GetAddress2Content(3, 11), nullptr);
  // The third level works the same way, with the second-level id as the parent: 111 belongs to 11
  // and not to 12.
  ASSERT_NE(ZR_Address3ConfigManager::Instance().GetAddress3Content(11, 111), nullptr);
  EXPECT_EQ(ZR_Address3ConfigManager::Instance().GetAddress3Content(12, 111), nullptr);
}

TEST_F(GroundTablesTest, SmallLookups) {
  ZR_MonthCardConfig card;
  card.ID = 1;
  card.ValidDay = 30;
  Put<ZR_MonthCardConfigManager>(std::vector<ZR_MonthCardConfig>{card});
  ASSERT_NE(ZR_MonthCardConfigManager::Instance().Const(), nullptr);
  EXPECT_EQ(ZR_MonthCardConfigManager::Instance().Const()->ValidDay, 30);

  ZR_PearlExchangeConfig exchange;
  exchange.ID = 1;
  Put<ZR_PearlExchangeConfigManager>(std::vector<ZR_PearlExchangeConfig>{exchange});
  // The row is in the table, as the GetItem check after this one shows, so the null from GetConfig
  // does not come from a missing row.
  EXPECT_EQ(ZR_PearlExchangeConfigManager::Instance().GetConfig(1, 0), nullptr);
  EXPECT_NE(ZR_PearlExchangeConfigManager::Instance().GetItem(1), nullptr);

  EXPECT_EQ(ZR_FacebookShareContentConfigManager::Instance().GetConfig(), nullptr) << "no table";
  // gtest runs SetUp only once per test, so after the reset it is called by hand before new rows
  // are put.
  ResetEverything();
  SetUp();
  std::vector<ZR_FacebookShareContentConfig> shares(3);
  for (int i = 0; i < 3; ++i) shares[static_cast<std::size_t>(i)].ID = i + 1;
  Put<ZR_FacebookShareContentConfigManager>(shares);
  std::set<int> seen;
  // GetConfig varies its choice from call to call. With even chances, 200 draws would miss one of
  // the three ids with a probability of about 2e-35, so the test does not fail by bad luck.
  for (int i = 0; i < 200; ++i) seen.insert(ZR_FacebookShareContentConfigManager::Instance().GetConfig()->ID);
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(GroundTablesTest, EasyUpGiftKeepsItsBindFlagsInTheBlindColumns) {
  // The two flag columns carry different values, 1 and 7, so the check shows which of them was
  // read. The column that the schema does not know does not make the parse fail.
  std::string error;
  auto rows = TableParser::ParseText<ZR_EasyUpGiftConfig>(
      "GiftID\tCannonLv\tPayID\tReward1ItemType\tReward1ItemNum\tReward1BlindFlag\tReward1BindFlag\n"
      "1\t8\t101\t1\t300000\t1\t7\n",
      &error);
  // Printed with the parser's own message, and an ASSERT because the next check reads the first
  // row.
  ASSERT_TRUE(rows) << error;
  EXPECT_EQ((*rows)[0].Reward1BlindFlag, 1);
  EXPECT_EQ(ZR_EasyUpGiftConfig::Schema().ByName("Reward1BindFlag"), nullptr) << "no such column";
}
