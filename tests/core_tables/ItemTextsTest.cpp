// Item types and their texts: names, descriptions and price texts through the text table,
// icons, amount forms and the give rule.

#include <gtest/gtest.h>

#include "TableTest.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"

namespace {

class ItemTextsTest : public TableTest {
 protected:
  // The base SetUp runs first, since this override replaces it and gtest would not call it
  // otherwise.
  void SetUp() override {
    TableTest::SetUp();
    std::vector<ZR_StringCfg> texts;
    // 100002 is left out on purpose of the checks below: item type 2 has a name id but finds no
    // row for it.
    for (int id : {100001, 100029, 100030, 100040, 101001, 102001, 101030}) {
      ZR_StringCfg s;
      s.ID = id;
      // The two languages hold different texts, so a result starting with "T" shows that
      // Content_MW was read.
      s.Content_ZH = "zh";
      s.Content_MW = "T" + std::to_string(id);
      texts.push_back(s);
    }
    Put<ZR_StringCfgManager>(texts);
  }
};

using M = ZR_ItemTypeConfigManager;

}  // namespace

TEST_F(ItemTextsTest, TextsComeFromTheTextTableInTheAskedStyle) {
  EXPECT_EQ(M::GetItemName(1, false, false), "T100001");
  EXPECT_EQ(M::GetItemName(1, true, false), "[i]T100001[/i]");
  EXPECT_EQ(M::GetItemName(1, false, true), "[b]T100001[/b]");
  // With both styles the bold tag goes outside the italic one.
  EXPECT_EQ(M::GetItemName(1, true, true), "[b][i]T100001[/i][/b]");
  EXPECT_EQ(M::GetItemDesc(1, false, false), "T101001");
  EXPECT_EQ(M::GetItemPriceDesc(1, false, true), "[b]T102001[/b]");

  // The match ticket: a name id, but a fixed description and price text.
  EXPECT_EQ(M::GetItemName(7, false, false), "T100040");
  // The fixed text passes through the same styling as text from the table.
  EXPECT_EQ(M::GetItemDesc(7, true, false), "[i]比赛券[/i]");
  EXPECT_EQ(M::GetItemPriceDesc(7, false, false), "比赛券");

  // 400007 and 400009 do not take ascending ids.
  EXPECT_EQ(M::GetItemName(400007, false, false), "T100030");
  EXPECT_EQ(M::GetItemName(400009, false, false), "T100029");
  EXPECT_EQ(M::GetItemDesc(400007, false, false), "T101030");

  // A type without an id gives nothing; an id without a row gives empty text.
  EXPECT_EQ(M::GetItemDesc(141, false, false), std::nullopt);
  EXPECT_EQ(M::GetItemName(1001, false, false), std::nullopt);
  EXPECT_EQ(M::GetItemName(99, false, false), std::nullopt);
  EXPECT_EQ(M::GetItemName(2, false, false), "");
  // The tags are put around whatever text was found, even an empty one, so a styled result can be
  // non-empty without any words.
  EXPECT_EQ(M::GetItemName(2, false, true), "[b][/b]");
}

TEST_F(ItemTextsTest, IconsAmountsAndGiving) {
  // Types without an icon name of their own use their number as the name, including a number that
  // is no known type, such as 123456.
  EXPECT_EQ(M::GetNormalIcon(2), "2");
  EXPECT_EQ(M::GetNormalIcon(EItemType::Gold), "1");
  EXPECT_EQ(M::GetNormalIcon(500004), "groundluckyscore");
  EXPECT_EQ(M::GetNormalIcon(EItemType::MagicExchangeToken), "MagicHuntTokenIcon");
  EXPECT_EQ(M::GetNormalIcon(400006), "JuniorShip");
  EXPECT_EQ(M::GetNormalIcon(410001), "IntegralBonusIcon");
  EXPECT_EQ(M::GetNormalIcon(123456), "123456");

  // The types 400001, 400009 and 410001 show their amount as a percentage; the others tried here
  // show "X" and the bare number, with no digit grouping and with a minus sign kept.
  EXPECT_EQ(M::GetNumString(400001, 15, false, false), "+15%");
  EXPECT_EQ(M::GetNumString(410001, 15, false, false), "+15%");
  EXPECT_EQ(M::GetNumString(400009, 5, true, true), "[b][i]+5%[/i][/b]");
  EXPECT_EQ(M::GetNumString(1, 1000000, false, true), "[b]X1000000[/b]");
  EXPECT_EQ(M::GetNumString(500001, 7, true, false), "[i]X7[/i]");
  EXPECT_EQ(M::GetNumString(99, -3, false, false), "X-3");

  // Giving is allowed for 101 to 104; 100 and 105 test both edges of that range.
  for (int type : {101, 102, 103, 104}) EXPECT_TRUE(M::CanGive(type)) << type;
  for (int type : {100, 105, 1, 111}) EXPECT_FALSE(M::CanGive(type)) << type;

  EXPECT_EQ(M::GetEditorName(1), "金币");
  EXPECT_EQ(M::GetEditorName(1002), "真实Iphone测试");
  EXPECT_EQ(M::GetEditorName(112), "无");
  EXPECT_EQ(M::GetEditorName(400000), "无");

  ZR_ItemTypeConfig row;
  row.IsShowInBackpack = 1;
  EXPECT_TRUE(M::IsShowInBackpack(&row));
  // Only the value 1 means shown. Another non-zero value such as 2 counts as hidden, and so does a
  // null row.
  row.IsShowInBackpack = 2;
  EXPECT_FALSE(M::IsShowInBackpack(&row));
  EXPECT_FALSE(M::IsShowInBackpack(nullptr));
}

TEST_F(ItemTextsTest, TextTableAnswersNothingForAnAbsentId) {
  EXPECT_EQ(ZR_StringCfgManager::Instance().GetContent(100001), "T100001");
  EXPECT_EQ(ZR_StringCfgManager::Instance().GetContent(5), std::nullopt);
}
