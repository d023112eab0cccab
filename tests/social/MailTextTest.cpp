// Mail titles and contents composed from the string table, the sign-in and cannon tables and
// the server's texts, for every show type.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/TableParser.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_SigninConfig.h"
#include "tables/ZR_StringCfg.h"
#include "social/MailWndController.h"
#include "support/EngineTest.h"

namespace {

// Checks the composed mail titles and contents against small tables built in memory. SetUp encodes
// the rows into mTables and points the table parser at that map. Most string rows read "id:{0}",
// so a result such as "955:g" shows both which string was picked and what was filled in. The cases
// then run through MailTitle and MailContent, including unknown types and values that cannot be
// read.
constexpr std::int64_t kStart = 1710216000000LL;  // 2024-03-12 04:00 UTC, 10:30 in the server zone
constexpr std::int64_t kEnd = 1710220500000LL;    // 05:15 UTC, 11:45 in the server zone

class MailTextTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::vector<ZR_StringCfg> texts;
    for (int id = 950; id <= 990; ++id) texts.push_back({id, "", std::to_string(id) + ":{0}"});
    // These five strings have no placeholder, as their titles or contents take no value.
    for (int id : {950, 952, 953, 954, 970})
      for (auto& t : texts)
        if (t.ID == id) t.Content_MW = "T" + std::to_string(id);
    // Contents with more than one value: 983 takes two and 984 takes three, the start, the end and
    // the title.
    for (auto& t : texts) {
      if (t.ID == 983) t.Content_MW = "983:{0}/{1}";
      if (t.ID == 984) t.Content_MW = "984:{0}~{1} {2}";
    }
    // The name of item type 2, found under 100000 + 2. Type 999 has no such row, so its content
    // becomes "973:X1".
    texts.push_back({100002, "", "Diamond"});
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);

    ZR_SigninConfig day;
    day.SignInID = 3;
    // 7 differs from the fallback of 5 days, just as 250 coins below differ from the fallback of
    // 100, so a case shows whether the row was found.
    day.DayNum = 7;
    mTables[ZR_SigninConfigManager::TABLE_NAME] = ZR_SigninConfig::Schema().EncodeTable(std::vector{day});
    ZR_CannonLevelConfig level;
    level.CannonLv = 4;
    level.Coin = 250;
    mTables[ZR_CannonLevelConfigManager::TABLE_NAME] = ZR_CannonLevelConfig::Schema().EncodeTable(std::vector{level});
    ZR_ConstantConfig constants;
    constants.ID = 1;
    // Hundredths of an hour: 650 is 6.5 hours, which turns 04:00 UTC into 10:30.
    constants.TimeZone = 650;  // +6:30
    mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable(std::vector{constants});

    // Reads the map at the time of the call, so a table that a test erases is reported as missing.
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
    // Must come after the source is set, or the constant row could not be found.
    ZR_ConstantConfigManager::Instance();  // the server zone comes from its row
  }

  std::map<std::string, std::string> mTables;
};

struct TitleCase {
  int showType;
  int showParam;
  std::string title;
  std::string expected;
};

TEST_F(MailTextTest, TitlesOfEveryShowType) {
  // For type 8 the parameter picks the string: 0 to 5 give 955 to 960, 6 and 7 give 965 and 966,
  // and other values fall back to 960. Type 12 drops the bars from the title, and unknown types
  // use 962.
  const TitleCase cases[] = {
      {1, 0, "t", "T950"},
      {2, 0, "Lv", "962:Lv"},
      {3, 4, "t", "951:4"},
      {4, 0, "t", "T952"},
      {5, 0, "t", "T953"},
      {6, 0, "t", "T954"},
      {7, 0, "Server {1} [b]x", "Server {1} [b]x"},
      {13, 0, "Lucky", "Lucky"},
      {14, 0, "Pass", "Pass"},
      {8, 0, "g", "955:g"},
      {8, 1, "g", "956:g"},
      {8, 2, "g", "957:g"},
      {8, 3, "g", "958:g"},
      {8, 4, "g", "959:g"},
      {8, 5, "g", "960:g"},
      {8, 6, "g", "965:g"},
      {8, 7, "g", "966:g"},
      {8, 8, "g", "960:g"},
      {8, -1, "g", "960:g"},
      {9, 0, "pot", "961:pot"},
      {9, 0, "{1}{0}", "961:{1}{0}"},  // a server title only fills the placeholder
      {10, 0, "c", "962:c"},
      {11, 0, "d", "963:d"},
      {12, 0, "|Cup|A|", "964:CupA"},
      {0, 0, "z", "962:z"},
      {15, 0, "z", "962:z"},
      {-3, 0, "z", "962:z"},
  };
  for (const TitleCase& c : cases)
    EXPECT_EQ(MailWndController::MailTitle(c.showType, c.showParam, c.title), c.expected)
        << c.showType << " " << c.showParam;
}

struct ContentCase {
  int showType;
  int showParam;
  std::string content;
  std::string expected;
  // The kind MailContent must report: 2 for types 7, 13 and 14, whose server text passes through
  // unchanged, and 1 for composed texts.
  int kind;
};

TEST_F(MailTextTest, ContentsOfEveryShowType) {
  const std::string start = std::to_string(kStart), end = std::to_string(kEnd);
  // A type 8 count that is not a number or does not fit becomes 1. Type 12 splits its content at
  // the bar into two times; a side that is missing, unreadable, zero or negative stays blank while
  // the other is still shown.
  const ContentCase cases[] = {
      {1, 0, "c", "T970", 1},
      {3, 3, "c", "971:7", 1},
      {3, 99, "c", "971:5", 1},  // no sign-in row: 5 days
      {4, 12, "c", "972:12", 1},
      {5, 2, "c", "973:DiamondX1", 1},
      {5, 999, "c", "973:X1", 1},
      {6, 4, "c", "974:250", 1},
      {6, 77, "c", "974:100", 1},  // no cannon row: 100 coins
      {7, 0, "line1|line2", "line1|line2", 2},
      {13, 0, "a|{0}", "a|{0}", 2},
      {14, 0, "", "", 2},
      {8, 0, "12", "975:12", 1},
      {8, 1, "1", "976:1", 1},
      {8, 2, "1", "977:1", 1},
      {8, 3, "1", "978:1", 1},
      {8, 4, "1", "979:1", 1},
      {8, 5, "3", "980:3", 1},
      {8, 6, "1", "989:1", 1},
      {8, 7, "1", "990:1", 1},
      {8, 9, "1", "980:1", 1},
      {8, -1, "4", "980:4", 1},
      {8, 0, "abc", "975:1", 1},  // not a number: 1
      {8, 0, "99999999999", "975:1", 1},
      {9, 0, "{0}{1}", "981:{0}{1}", 1},
      {11, 6, "gift", "983:6/gift", 1},
      {12, 0, start + "|" + end, "984:2024.03.12 10:30~11:45 CupA", 1},
      {12, 0, start, "984:2024.03.12 10:30~ CupA", 1},
      {12, 0, "", "984:~ CupA", 1},
      {12, 0, "x|y", "984:~ CupA", 1},
      {12, 0, "0|-5", "984:~ CupA", 1},
      {12, 0, "x|" + end, "984:~11:45 CupA", 1},
      {2, 0, "lv", "982:lv", 1},
      {10, 0, "acc", "982:acc", 1},
      {0, 0, "o", "982:o", 1},
      {15, 0, "o", "982:o", 1},
  };
  for (const ContentCase& c : cases) {
    // Starts at a value no case expects, so a path that leaves kind unset fails.
    int kind = -1;
    EXPECT_EQ(MailWndController::MailContent(c.showType, c.showParam, "|Cup|A", c.content, kind), c.expected)
        << c.showType << " " << c.showParam << " " << c.content;
    EXPECT_EQ(kind, c.kind) << c.showType;
  }
}

TEST_F(MailTextTest, AStringIdWithoutTextGivesAnEmptyText) {
  // Removed after SetUp and before this test asks for a string. Type 7 still returns its title,
  // because it needs no string row.
  mTables.erase(ZR_StringCfgManager::TABLE_NAME);
  int kind = 0;
  EXPECT_EQ(MailWndController::MailTitle(9, 0, "pot"), "");
  EXPECT_EQ(MailWndController::MailContent(1, 0, "", "", kind), "");
  EXPECT_EQ(MailWndController::MailTitle(7, 0, "kept"), "kept");
}

}  // namespace
