// Every table the client reads: its place in the catalog, its stored field numbers, and the
// shipped text form that the build compiles into the table bundle.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "TableTest.h"
#include "tables/TableCatalog.h"
#include "tables/ZR_BuffCfg.h"
#include "tables/ZR_ErrorCodeString.h"
#include "tables/ZR_FastChatConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishEnterEffectConfig.h"
#include "tables/ZR_FishKindCfg.h"
#include "tables/ZR_FishLaughSoundConfig.h"
#include "tables/ZR_FishShowCfg.h"
#include "tables/ZR_FishTypeCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"

namespace fs = std::filesystem;

namespace {

// Values above 0x7F keep their bit pattern through the cast even where char is signed, so a varint
// byte such as 0xA1 arrives unchanged.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s.push_back(static_cast<char>(c));
  return s;
}

// Wraps one encoded row as a whole table: 0x0A is field 1 with the length-delimited wire type,
// followed by the row size. The size is written as a single byte, so a row must stay under 128
// bytes; a longer one would need a multi-byte varint length.
std::string Table(const std::string& row) { return Bytes({0x0A, static_cast<int>(row.size())}) + row; }

// Binary mode keeps line ends as they are on disk. A path that cannot be opened gives an empty
// string and no error, so a wrong path shows up only in what the caller does with the text.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const fs::path kTableSources = fs::path(FISH_SOURCE_DIR) / "assets/tables";

using TableCatalogTest = TableTest;

// The size check and the lookups work as a pair: with distinct names in the list, equal sizes and
// a hit for each name mean the schema has no unlisted field. ASSERT returns from this helper only,
// so after a failure the calling test still goes on to the next row type.
template <class Row>
void ExpectNumbers(const std::vector<std::pair<const char*, int>>& numbers) {
  ASSERT_EQ(Row::Schema().Fields().size(), numbers.size());
  for (auto [name, number] : numbers) {
    const auto* f = Row::Schema().ByName(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(f->number, number) << name;
  }
}

}  // namespace

// insert().second is false for a name already seen, so a table listed twice fails with its name.
// The indexes are zero-based, and inserting a table early in the catalog shifts the later ones and
// breaks the position checks.
TEST_F(TableCatalogTest, HoldsAllSixtySevenTablesInTheLoginOrder) {
  const auto& catalog = TableCatalog();
  ASSERT_EQ(catalog.size(), 67u);
  std::set<std::string> names;
  for (auto& e : catalog) EXPECT_TRUE(names.insert(e.tableName).second) << e.tableName;
  EXPECT_EQ(catalog[0].tableName, "BundleLink");
  EXPECT_EQ(catalog[1].tableName, "ZR_BuffCfg");
  EXPECT_EQ(catalog[26].tableName, "ZR_MonthCardConfig");  // the last before progress 0.8
  EXPECT_EQ(catalog[27].tableName, "ZR_LotteryConfig");
  EXPECT_EQ(catalog[43].tableName, "ZR_ColorExchangeConfig_A");
  EXPECT_EQ(catalog[60].tableName, "ZR_FastChatConfig");  // the last the login phase reads
  // Index 60 leaves six entries, 61 to 66. These six names are checked for presence only, not for
  // position.
  for (const char* later : {"ZR_FishKindCfg", "ZR_GroupConfig", "ZR_MermaidPlayConfig", "ZR_Address1Config",
                            "ZR_Address2Config", "ZR_Address3Config"})
    EXPECT_TRUE(names.count(later)) << later;
}

// A number is the one-based place of the name in a plain character sort: FishID is 4 because
// BigTurntableID, DeadEffect and EnterEffect come before it, and SpecialPlay precedes
// SpecialPlayParam as its prefix. Adding or renaming a field can therefore renumber others, and
// bytes stored under the old numbers would no longer match, so the tables must be compiled again.
TEST_F(TableCatalogTest, StoredFieldNumbersFollowTheOrdinalOrderOfTheNames) {
  ExpectNumbers<ZR_FishCfg>({{"FishID", 4},
                             {"FishType", 5},
                             {"IsReward", 11},
                             {"IsBoss", 7},
                             {"IsMermaid", 9},
                             {"IsPirate", 10},
                             {"IsMagicFish", 8},
                             {"GoldNum", 6},
                             {"LockLevel", 13},
                             {"BigTurntableID", 1},
                             {"DeadEffect", 2},
                             {"EnterEffect", 3},
                             {"SpecialPlay", 18},
                             {"SpecialPlayParam", 19},
                             {"Name", 16},
                             {"MinMultiple", 15},
                             {"MaxMultiple", 14},
                             {"SearoverHit", 17},
                             {"LaserGunHit", 12}});
  ExpectNumbers<ZR_FishTypeCfg>({{"FishType", 7},
                                 {"PrefabShoalInv", 12},
                                 {"PrefabShoal", 11},
                                 {"PrefabInv", 10},
                                 {"MinAttackTime", 9},
                                 {"MaxAttackTime", 8},
                                 {"DeadSound1", 1},
                                 {"DeadSound2", 2},
                                 {"DeadSound3", 3},
                                 {"DeadSound4", 4},
                                 {"DeadSound5", 5},
                                 {"DeadSound6", 6}});
  ExpectNumbers<ZR_FishKindCfg>({{"KindID", 2}, {"FishID", 1}, {"Name", 3}});
  ExpectNumbers<ZR_FishShowCfg>(
      {{"GroundID", 2}, {"Icon", 3}, {"BgIcon", 1}, {"Name", 6}, {"Multiple", 5}, {"ItemType", 4}});
  ExpectNumbers<ZR_FishLaughSoundConfig>({{"FishType", 2}, {"EventType", 1}, {"Sound", 3}});
  ExpectNumbers<ZR_FishEnterEffectConfig>({{"GroundID", 2}, {"EnterEffectPrefabName", 1}});
  ExpectNumbers<ZR_BuffCfg>({{"BuffID", 1}, {"BuffType", 2}, {"Duration", 3}, {"Param1", 4}, {"Remark", 5}});
  ExpectNumbers<ZR_ErrorCodeString>({{"ErrorCode", 3}, {"Content_ZH", 2}, {"Content_MW", 1}});
  ExpectNumbers<ZR_FastChatConfig>({{"ID", 2}, {"Content", 1}});
  ExpectNumbers<ZR_StringCfg>({{"Content_MW", 1}, {"Content_ZH", 2}, {"ID", 3}});
  ExpectNumbers<ZR_ItemTypeConfig>({{"CanGive", 1},
                                    {"DropIcon", 2},
                                    {"Icon1", 3},
                                    {"IsShowInBackpack", 4},
                                    {"ItemDesc", 5},
                                    {"ItemName", 6},
                                    {"ItemType", 7},
                                    {"PriceDesc", 8},
                                    {"UseType", 9}});
}

// In the first row 0x18 is field 3 as a varint, and 0xA1 0x8D 0x06 carries seven bits a byte,
// lowest first: 33 + (13 << 7) + (6 << 14) = 100001.
TEST_F(TableCatalogTest, HandWrittenRowsDecode) {
  // ZR_StringCfg: Content_MW 1, Content_ZH 2, ID 3.
  auto text = ZR_StringCfg::Schema().DecodeTable(
      Table(Bytes({0x0A, 0x02, 'm', 'w', 0x12, 0x02, 'z', 'h', 0x18, 0xA1, 0x8D, 0x06})));
  ASSERT_TRUE(text);
  EXPECT_EQ((*text)[0].ID, 100001);
  EXPECT_EQ((*text)[0].Content_MW, "mw");
  EXPECT_EQ((*text)[0].Content_ZH, "zh");

  // ZR_ErrorCodeString: an unsigned key above the int range.
  const std::string errorRow = Bytes({0x0A, 0x01, 'y', 0x12, 0x01, 'x', 0x18, 0x84, 0xA8, 0xD6, 0xB9, 0x07});
  auto codes = ZR_ErrorCodeString::Schema().DecodeTable(Table(errorRow));
  ASSERT_TRUE(codes);
  EXPECT_EQ((*codes)[0].ErrorCode, 2000000004u);
  EXPECT_EQ(ZR_ErrorCodeString::Schema().EncodeRow((*codes)[0]), errorRow);

  // ZR_FishCfg: fields 18 and 19 take two-byte tags; 300 is a two-byte varint.
  const std::string fishRow = Bytes({0x20, 0x0B, 0x90, 0x01, 0x07, 0x98, 0x01, 0xAC, 0x02});
  auto fish = ZR_FishCfg::Schema().DecodeTable(Table(fishRow));
  ASSERT_TRUE(fish);
  EXPECT_EQ((*fish)[0].FishID, 11);
  EXPECT_EQ((*fish)[0].SpecialPlay, 7);
  EXPECT_EQ((*fish)[0].SpecialPlayParam, 300);
  EXPECT_TRUE((*fish)[0].Name.empty());
  EXPECT_EQ(ZR_FishCfg::Schema().EncodeRow((*fish)[0]), fishRow);
}

// Works in both directions: each catalog entry takes its name out of sources, so a table without a
// file fails at the erase, and a file without a table is left over at the end.
TEST_F(TableCatalogTest, EveryShippedTableCompilesWithKnownColumnsOnly) {
  std::set<std::string> sources;
  for (auto& entry : fs::directory_iterator(kTableSources))
    if (entry.path().extension() == ".tsv") sources.insert(entry.path().stem().string());
  for (auto& e : TableCatalog()) {
    SCOPED_TRACE(e.tableName);
    ASSERT_TRUE(sources.erase(e.tableName)) << "no assets/tables/" << e.tableName << ".tsv";
    const std::string text = ReadText(kTableSources / (e.tableName + ".tsv"));
    const auto fields = e.fieldNames();
    const std::set<std::string> known(fields.begin(), fields.end());
    const auto header = TableParser::SplitLines(text).at(0);
    std::size_t columns = 0;
    // GetPropertyInfos passes over header names it does not know, so a misspelt column could go
    // unnoticed in the compile; the comparison with the field names catches it here.
    for (std::string_view cell : TableParser::SplitTabs(header, true)) {
      EXPECT_TRUE(known.count(std::string(cell))) << "unknown column " << cell;
      ++columns;
    }
    EXPECT_EQ(columns, fields.size()) << "every field has its column";
    std::string error;
    auto bytes = e.compile(text, error);
    ASSERT_TRUE(bytes) << error;
    auto count = e.countRows(*bytes);
    ASSERT_TRUE(count);
    EXPECT_GT(*count, 0u);
  }
  // The message is evaluated only when the check fails, and then sources has an element for
  // begin() to point at.
  EXPECT_TRUE(sources.empty()) << "a .tsv names no table: " << *sources.begin();
}

// The first loop compiles all tables before the second loads one, so no load can run while a later
// table is still absent from mTables.
TEST_F(TableCatalogTest, TheShippedTablesLoadThroughEveryManager) {
  for (auto& e : TableCatalog()) {
    std::string error;
    auto bytes = e.compile(ReadText(kTableSources / (e.tableName + ".tsv")), error);
    ASSERT_TRUE(bytes) << e.tableName;
    mTables[e.tableName] = *bytes;
  }
  for (auto& e : TableCatalog()) e.load();
  EXPECT_TRUE(mLog.empty()) << mLog.front();

  // radius starts at 0, so the 300 must have been written by IsBomb. The ids and values from here
  // on come from the shipped .tsv files; editing those cells means editing these lines too.
  int radius = 0;
  EXPECT_TRUE(ZR_FishCfgManager::Instance().IsBomb(11, radius));
  EXPECT_EQ(radius, 300);
  EXPECT_EQ(ZR_StringCfgManager::Instance().GetContent(100001), "Gold");
  EXPECT_EQ(ZR_GroundCfgManager::Name(1), "Beginner ground");
  EXPECT_EQ(ZR_ErrorCodeStringManager::Instance().GetContent(2000000004u),
            "Your account signed in elsewhere.");
  ASSERT_NE(ZR_GroundCfgManager::Instance().GetItem(21), nullptr);
  EXPECT_EQ(ZR_GroundCfgManager::Instance().GetItem(21)->CoinItemType, 6);
}
