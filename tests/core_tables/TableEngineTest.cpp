/*
 * Exercises the table engine from three sides: the stored byte form, the managers that serve
 * decoded rows, and the tab-separated text form that compiles into the stored bytes. The fixture
 * stands in for the running application: its source callback answers table reads from mTables, and
 * its log sink collects messages in mLog. Managers are reached through Instance(), so a test fills
 * mTables before its first Instance() call and then checks both the answers and the log.
 * Hand-written bytes serve as the reference for decoding, encoding and the text compile, which
 * ties the three sides to one format.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tables/BundleLinked.h"
#include "tables/TableCatalog.h"
#include "tables/ZR_NoviceGuideConfig.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

using namespace std::string_literals;

namespace {

// The list holds int so that hex values such as 0xFF and character literals can be mixed; in a
// list of signed char, 0xFF would be a narrowing error.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s.push_back(static_cast<char>(c));
  return s;
}

// One BundleLinked row, written by hand from the field numbers BundleName 1, BundlePath 2,
// FileName 3, FileType 4, ID 5.
const std::string kLoginRow = Bytes({0x0A, 0x05, 'u', 'i', '.', 'q', 'x',                 // BundleName
                                     0x12, 0x03, 'u', 'i', '/',                           // BundlePath
                                     0x1A, 0x08, 'L', 'o', 'g', 'i', 'n', 'W', 'n', 'd',  // FileName
                                     0x20, 0x02,                                          // FileType
                                     0x28, 0x07});                                        // ID
// A table is a run of entries with the same tag, 0x0A (field 1, length-delimited), each with its
// row size and row bytes. The size goes out as one byte, so each row must stay under 128 bytes.
std::string Table(std::initializer_list<std::string> rows) {
  std::string t;
  for (auto& r : rows) {
    t.push_back(0x0A);
    t.push_back(static_cast<char>(r.size()));
    t += r;
  }
  return t;
}

// Key() supplies the value the managers look rows up by. TestRowBytes writes both numbers as
// single varint bytes, so ids and values in these tests must stay below 128.
struct TestRow {
  int Id = 0;
  int Value = 0;
  int Key() const { return Id; }
  // The schema is a function-local static, built on the first call, so it does not depend on the
  // initialization order of other globals.
  static const TableSchema<TestRow>& Schema() {
    static const TableSchema<TestRow> s{{"Id", &TestRow::Id}, {"Value", &TestRow::Value}};
    return s;
  }
};
// Id is field 1, Value field 2.
std::string TestRowBytes(int id, int value) { return Bytes({0x08, id, 0x10, value}); }

// The manager base takes the derived type as a parameter, so it can read TABLE_NAME from it; that
// string is the key under which a test puts the bytes in mTables.
struct TestItems : TableManager<TestRow, TestItems> {
  static constexpr const char* TABLE_NAME = "TestItems";
};
struct TestGroups : CollectionTableManager<TestRow, TestGroups> {
  static constexpr const char* TABLE_NAME = "TestGroups";
};

// A row with every kind the text form knows.
struct TextRow {
  int Id = 0;
  std::uint32_t Count = 0;
  float Scale = 0;
  double Ratio = 0;
  bool Flag = false;
  std::int64_t Big = 0;
  std::string Name;
  engine::Vector3 Pos;
  // Starts at 9s rather than zeros so that a test can tell a parser that writes a zero rotation
  // from one that leaves the field untouched.
  engine::Quaternion Rot{9, 9, 9, 9};
  int Mode = 0;
  int Key() const { return Id; }
  static const TableSchema<TextRow>& Schema() {
    // The order here is free, as numbers come from the sorted names. Mode also lists its text
    // names with their numbers, so a cell holds Fast and the row gets 2.
    static const TableSchema<TextRow> s{
        {"Id", &TextRow::Id},       {"Count", &TextRow::Count},
        {"Scale", &TextRow::Scale}, {"Ratio", &TextRow::Ratio},
        {"Flag", &TextRow::Flag},   {"Big", &TextRow::Big},
        {"Name", &TextRow::Name},   {"Pos", &TextRow::Pos},
        {"Rot", &TextRow::Rot},     {"Mode", &TextRow::Mode, {{"Fast", 2}, {"Slow", 1}}},
    };
    return s;
  }
};

// Both callbacks set in SetUp capture this, so what they reach, mTables and mLog, lives only as
// long as the fixture object.
class TableEngineTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SetLogSink([this](engine::LogLevel, std::string_view t) { mLog.emplace_back(t); });
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      // nullopt says there is no such table, which differs from an empty string: that is a table
      // with zero rows and still loads.
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
  }
  void TearDown() override {
    // Drops the sink before the fixture is destroyed; a later log message would otherwise write to
    // a dead mLog.
    engine::SetLogSink({});
    EngineTest::TearDown();
  }
  std::map<std::string, std::string> mTables;
  std::vector<std::string> mLog;
};

}  // namespace

TEST_F(TableEngineTest, FieldsAreNumberedInOrdinalOrderOfTheirNames) {
  const auto& s = BundleLinked::Schema();
  EXPECT_EQ(s.ByName("BundleName")->number, 1);
  EXPECT_EQ(s.ByName("BundlePath")->number, 2);
  EXPECT_EQ(s.ByName("FileName")->number, 3);
  EXPECT_EQ(s.ByName("FileType")->number, 4);
  EXPECT_EQ(s.ByName("ID")->number, 5);
}

// The encoded result must match byte for byte, so fields go out in number order, with BundleName
// first and ID last.
TEST_F(TableEngineTest, BundleLinkedDecodesHandWrittenBytesAndEncodesThemBack) {
  auto rows = BundleLinked::Schema().DecodeTable(Table({kLoginRow}));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  const BundleLinked& r = (*rows)[0];
  EXPECT_EQ(r.ID, 7);
  EXPECT_EQ(r.FileType, 2);
  EXPECT_EQ(r.FileName, "LoginWnd");
  EXPECT_EQ(r.BundleName, "ui.qx");
  EXPECT_EQ(r.BundlePath, "ui/");
  EXPECT_EQ(BundleLinked::Schema().EncodeTable(*rows), Table({kLoginRow}));
}

// The value is sign-extended to 64 bits before encoding. For -1 that is 64 one-bits: nine 0xFF
// bytes carry 63 of them and the final 0x01 the last. The leading 0x28 is field 5, ID, as a
// varint.
TEST_F(TableEngineTest, NegativeIntsTravelAsTenByteTwosComplement) {
  const std::string row = Bytes({0x28, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
  auto rows = BundleLinked::Schema().DecodeTable(Table({row}));
  ASSERT_TRUE(rows);
  EXPECT_EQ((*rows)[0].ID, -1);
  EXPECT_EQ(BundleLinked::Schema().EncodeRow((*rows)[0]), row);
}

TEST_F(TableEngineTest, MissingFieldsKeepTheRowDefaultsAndUnknownFieldsAreSkipped) {
  // Only FileName, plus unknown fields 9 (varint), 10 (bytes), 11 (fixed32), 12 (fixed64).
  const std::string row = Bytes({0x48, 0x96, 0x01, 0x52, 0x02, 'x', 'y', 0x5D, 1, 2,    3,    4,
                                 0x61, 1,    2,    3,    4,    5,   6,   7,    8, 0x1A, 0x01, 'a'});
  auto rows = BundleLinked::Schema().DecodeTable(Table({row}));
  ASSERT_TRUE(rows);
  EXPECT_EQ((*rows)[0].FileName, "a");
  EXPECT_EQ((*rows)[0].ID, 0);
  EXPECT_EQ((*rows)[0].FileType, 0);
  EXPECT_TRUE((*rows)[0].BundleName.empty());

  // A novice-guide row reads 1 wherever a column is absent. SmallFishKillPercent is field 12.
  auto guide = ZR_NoviceGuideConfig::Schema().DecodeTable(Table({Bytes({0x60, 0x32})}));
  ASSERT_TRUE(guide);
  EXPECT_EQ((*guide)[0].SmallFishKillPercent, 50);
  EXPECT_EQ((*guide)[0].ID, 1);
  EXPECT_EQ((*guide)[0].BigFishScoreLimit, 1);
  EXPECT_EQ((*guide)[0].Reward4ItemNum, 1);
}

TEST_F(TableEngineTest, UndecodableTablesLeaveTheManagerEmptyAndAreReportedOnce) {
  const std::string good = Table({TestRowBytes(1, 5)});
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The good table is 0A 04 08 01 10 05; without its last byte the row claims four bytes and has
  // three. The second case claims 127 and has two. The varint case runs to eleven bytes, one past
  // the ten that 64 bits can need, and 0x0B is field 1 with wire type 3.
  const Case cases[] = {
      {"truncated row", good.substr(0, good.size() - 1)},
      {"row length past the end", Bytes({0x0A, 0x7F, 0x08, 0x01})},
      {"string where an int stands", Table({Bytes({0x0A, 0x01, 'x'})})},
      {"row that is not length-delimited", Bytes({0x08, 0x01})},
      {"endless varint",
       Table({Bytes({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})})},
      {"group wire type", Table({Bytes({0x0B})})},
  };
  for (const Case& c : cases) {
    // Each case needs a manager that has not loaded yet, so the state is reset first and SetUp
    // then installs the sink and source again. mLog is a fixture member that lives through all
    // cases, so it is emptied by hand.
    ResetEverything();
    SetUp();
    mLog.clear();
    mTables["TestItems"] = c.bytes;
    const auto& m = TestItems::Instance();
    EXPECT_EQ(m.GetAllItem(), nullptr) << c.what;
    EXPECT_EQ(m.GetItem(1), nullptr) << c.what;
    EXPECT_EQ(mLog.size(), 1u) << c.what;
    const_cast<TestItems&>(m).LoadTable();  // a second read reports nothing new
    EXPECT_EQ(mLog.size(), 1u) << c.what;
  }
}

// All three rows stay in the list, while the lookup for key 3 moves on to the last of them, index
// 2. GetItem returns the address of that very element, so the rows must not be moved while callers
// hold such pointers.
TEST_F(TableEngineTest, RepeatedKeyGivesTheLaterRowAndKeepsBoth) {
  mTables["TestItems"] = Table({TestRowBytes(3, 10), TestRowBytes(4, 11), TestRowBytes(3, 12)});
  const auto& m = TestItems::Instance();
  ASSERT_NE(m.GetItem(3), nullptr);
  EXPECT_EQ(m.GetItem(3)->Value, 12);
  ASSERT_NE(m.GetAllItem(), nullptr);
  EXPECT_EQ(m.GetAllItem()->size(), 3u);
  EXPECT_EQ(m.GetItem(99), nullptr);
  EXPECT_EQ(m.GetItem(3), &(*m.GetAllItem())[2]) << "callers get the manager's own rows";
}

// A new group starts whenever the key differs from the row before: keys 1, 1, 2, 1 give groups of
// 2, 1 and 1 rows. A repeated key is not merged with its earlier group; the lookup returns the
// later one, so a key's rows must be adjacent in the table to come back together.
TEST_F(TableEngineTest, CollectionGroupsRunsOfOneKey) {
  mTables["TestGroups"] =
      Table({TestRowBytes(1, 1), TestRowBytes(1, 2), TestRowBytes(2, 3), TestRowBytes(1, 4)});
  const auto& m = TestGroups::Instance();
  ASSERT_EQ(m.GetAllCollection().size(), 3u);
  EXPECT_EQ(m.GetAllCollection()[0].size(), 2u);
  EXPECT_EQ(m.GetAllCollection()[1].size(), 1u);
  const auto* last = m.GetCollection(1);
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(last->size(), 1u);
  EXPECT_EQ((*last)[0]->Value, 4);
  EXPECT_EQ(m.GetCollection(7), nullptr);
  EXPECT_EQ(m.TableData()->size(), 4u);
}

TEST_F(TableEngineTest, ManagerOutsideTheRunningApplicationStaysEmpty) {
  TableParser::SetSource({});
  EXPECT_EQ(TestItems::Instance().GetAllItem(), nullptr);
  EXPECT_EQ(TestGroups::Instance().GetCollection(1), nullptr);
  EXPECT_TRUE(mLog.empty()) << "a missing source is not a decode failure";
}

// Files are unique by name and the first row wins. Row 2 repeats a bundle, not a file, so Logo
// still joins ui.qx and only its folder is dropped. Row 3 repeats a file, so nothing of it is
// kept.
TEST_F(TableEngineTest, BundleLinkFirstRowWins) {
  auto row = [](int id, int type, const std::string& file, const std::string& bundle,
                const std::string& path) {
    BundleLinked r;
    r.ID = id;
    r.FileType = type;
    r.FileName = file;
    r.BundleName = bundle;
    r.BundlePath = path;
    return r;
  };
  mTables["BundleLink"] = BundleLinked::Schema().EncodeTable({
      row(1, 2, "LoginWnd", "ui.qx", "ui/"),
      row(2, 3, "Logo", "ui.qx", "other/"),   // a second folder for ui.qx is ignored
      row(3, 1, "LoginWnd", "fx.qx", "fx/"),  // duplicate file name: the whole row is skipped
      row(4, 9, "Odd", "fx2.qx", "fx2/"),
      row(5, 4, "Bgm", "sound.qx", "sound/"),
  });
  const auto& m = BundleLinkedManager::Instance();
  EXPECT_EQ(m.GetBundleName("LoginWnd"), "ui.qx");
  EXPECT_EQ(m.GetBundleName(""), "");
  EXPECT_EQ(m.GetBundleName("Nothing"), "");
  EXPECT_EQ(m.GetBundlePath_By_BundleName("ui.qx"), "ui/");
  EXPECT_EQ(m.GetBundlePath_By_BundleName("fx.qx"), "") << "the skipped row brings no bundle";
  EXPECT_EQ(m.GetBundlePath_By_BundleName(""), "");
  ASSERT_NE(m.GetFiles("ui.qx"), nullptr);
  EXPECT_EQ(*m.GetFiles("ui.qx"), (std::vector<std::string>{"LoginWnd", "Logo"}));
  EXPECT_EQ(m.GetFiles("fx.qx"), nullptr);
  EXPECT_EQ(m.GetFileType("LoginWnd"), EAssetKind::Template);
  EXPECT_EQ(m.GetFileType("Logo"), EAssetKind::Texture);
  EXPECT_EQ(m.GetFileType("Bgm"), EAssetKind::Audio);
  // A listed file whose type number matches no kind gives None, whereas a name not in the table
  // gives Any, so callers can tell the two apart.
  EXPECT_EQ(m.GetFileType("Odd"), EAssetKind::None);
  EXPECT_EQ(m.GetFileType("NotListed"), EAssetKind::Any);
  // Only the repeated file name is logged; the second folder and the unmatched type 9 pass
  // silently.
  EXPECT_EQ(mLog, (std::vector<std::string>{"重复的档案名LoginWnd"}));
}

TEST_F(TableEngineTest, EmptyBundleLinkAnswersEmpty) {
  mTables["BundleLink"] = "";
  // Zero bytes decode to zero rows, so the list exists and is empty, whereas a failed decode gives
  // a null list.
  const auto& m = BundleLinkedManager::Instance();
  ASSERT_NE(m.GetAllItem(), nullptr);
  EXPECT_TRUE(m.GetAllItem()->empty());
  EXPECT_EQ(m.GetBundleName("LoginWnd"), "");
  EXPECT_EQ(m.GetFiles("ui.qx"), nullptr);
}

// The keys are column positions. Empty header cells are dropped before counting, while an unknown
// name still uses up a position: Id is 0, Nope 1, Name 2 and Pos 3, with no entry for 1.
TEST_F(TableEngineTest, TextFormHeaderSkipsUnknownNamesAndEmptyCells) {
  auto infos = TableParser::GetPropertyInfos<TextRow>("Id\t\tNope\tName\tPos\t");
  ASSERT_EQ(infos.size(), 3u);
  EXPECT_EQ(infos.at(0)->name, "Id");
  EXPECT_EQ(infos.at(2)->name, "Name");
  EXPECT_EQ(infos.at(3)->name, "Pos");
}

TEST_F(TableEngineTest, TextFormParsesEveryKind) {
  struct Case {
    const char* field;
    const char* text;
    std::function<bool(const TextRow&)> check;
  };
  // Quoted text loses its outer quotes and each doubled quote inside becomes one, yet a cell of
  // just two quotes yields a single quote, not an empty string. A vector or rotation with too few
  // or unreadable parts still counts as parsed and becomes all zeros.
  const Case cases[] = {
      {"Id", " -42 ", [](const TextRow& r) { return r.Id == -42; }},
      {"Id", "+7", [](const TextRow& r) { return r.Id == 7; }},
      {"Count", "4294967295", [](const TextRow& r) { return r.Count == 4294967295u; }},
      {"Scale", "1.5", [](const TextRow& r) { return r.Scale == 1.5f; }},
      {"Ratio", "-0.25", [](const TextRow& r) { return r.Ratio == -0.25; }},
      {"Flag", "True", [](const TextRow& r) { return r.Flag; }},
      {"Big", "9000000000", [](const TextRow& r) { return r.Big == 9000000000LL; }},
      {"Name", "\"say \"\"hi\"\"\"", [](const TextRow& r) { return r.Name == "say \"hi\""; }},
      {"Name", "plain", [](const TextRow& r) { return r.Name == "plain"; }},
      {"Name", "\"\"", [](const TextRow& r) { return r.Name == "\""; }},
      {"Pos", "(1.5,2,3)", [](const TextRow& r) { return r.Pos == engine::Vector3(1.5f, 2, 3); }},
      {"Pos", "1,2", [](const TextRow& r) { return r.Pos == engine::Vector3(0, 0, 0); }},
      {"Rot", "0,0,0,1", [](const TextRow& r) { return r.Rot == engine::Quaternion(0, 0, 0, 1); }},
      {"Rot", "x,0,0,1", [](const TextRow& r) { return r.Rot == engine::Quaternion(0, 0, 0, 0); }},
      {"Mode", "Fast", [](const TextRow& r) { return r.Mode == 2; }},
  };
  for (const Case& c : cases) {
    TextRow row;
    const auto* f = TextRow::Schema().ByName(c.field);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(TableParser::ParsePropertyValue(row, *f, c.text)) << c.field << " " << c.text;
    EXPECT_TRUE(c.check(row)) << c.field << " " << c.text;
  }
  // Numbers and names are strict, unlike vectors: 4294967296 is 2^32 and must be refused rather
  // than wrap to 0, and Medium is not among the names listed for Mode.
  const std::pair<const char*, const char*> bad[] = {{"Id", "4294967296"}, {"Id", "1.5"},
                                                     {"Count", "-1"},      {"Flag", "yes"},
                                                     {"Scale", "abc"},     {"Mode", "Medium"}};
  for (auto [field, text] : bad) {
    TextRow row;
    EXPECT_FALSE(TableParser::ParsePropertyValue(row, *TextRow::Schema().ByName(field), text))
        << field << text;
  }
}

// An empty data cell keeps its place, so 2.5 still lands in Scale. The error counts from one with
// the header as row 1: lines[2] is reported as Row=3, and its third cell as Column=3. The same
// text goes to the caller's string and, once, to the log.
TEST_F(TableEngineTest, TextFormRowsAndTheirErrors) {
  std::vector<std::string> lines = {"Id\tName\tScale", "1\t\t2.5", "2\tx\tnope"};
  auto infos = TableParser::GetPropertyInfos<TextRow>(lines[0]);
  auto first = TableParser::ParseObject<TextRow>(lines, 1, infos);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Id, 1);
  EXPECT_TRUE(first->Name.empty()) << "an empty cell leaves the default";
  EXPECT_EQ(first->Scale, 2.5f);
  std::string error;
  EXPECT_FALSE(TableParser::ParseObject<TextRow>(lines, 2, infos, &error));
  EXPECT_EQ(error, "ParseError: Row=3 Column=3 Name=Scale Want=Single Get=nope");
  EXPECT_EQ(mLog, (std::vector<std::string>{error}));
}

// The text lists ID first, yet the result equals the hand-written row, so the column order in the
// text does not affect the stored bytes. CRLF ends leave nothing in the last cell, and the blank
// last line adds no row.
TEST_F(TableEngineTest, CatalogCompilesTheTextFormIntoTheStoredForm) {
  const TableCatalogEntry* e = FindTableCatalogEntry("BundleLink");
  ASSERT_NE(e, nullptr);
  std::string error;
  auto bytes = e->compile(
      "ID\tFileType\tFileName\tBundleName\tBundlePath\r\n7\t2\tLoginWnd\tui.qx\tui/\r\n\r\n", error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(*bytes, Table({kLoginRow}));
  EXPECT_FALSE(e->compile("ID\n1x\n", error));
  EXPECT_EQ(FindTableCatalogEntry("Nope"), nullptr);
}
