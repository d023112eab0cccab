// The links between the shipped tables and the test server's lobby content: every pay row,
// item type and cannon type a row names exists, the rows and slots the windows show are there,
// and every (pay kind, shop id) the tables sell is a cash good of the lobby at the pay row's
// price. One table of rules runs over assets/tables with the shipped lobby.json, and over a
// fixture folder that breaks each rule once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "net/web/WebJson.h"
#include "tables/ZR_ItemTypeConfig.h"

namespace fs = std::filesystem;

namespace {

// --- the files --------------------------------------------------------------------------------

struct Tsv {
  // Rows keep the number of cells found in their line, so they can be shorter than the header.
  // Read them through Cell, which covers that case.
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  // The position in the header is also the position in each row. If a name occurs twice, the first
  // column is used.
  std::optional<std::size_t> Column(const std::string& name) const {
    auto it = std::find(header.begin(), header.end(), name);
    if (it == header.end()) return std::nullopt;
    return static_cast<std::size_t>(it - header.begin());
  }
  // The row must exist, as it is not checked here. A column past the end of a short row reads as
  // empty.
  std::string Cell(std::size_t row, std::size_t column) const {
    const auto& r = rows[row];
    return column < r.size() ? r[column] : std::string();
  }
  // An unknown column reads as empty too, so the rules treat a missing column like a missing
  // value.
  std::string Cell(std::size_t row, const std::string& name) const {
    auto c = Column(name);
    return c ? Cell(row, *c) : std::string();
  }
};

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, '\t')) out.push_back(cell);
  // getline gives no final empty cell after a closing tab. For "1\t8\t" the loop yields "1" and
  // "8", and this adds the third, empty cell. An empty line gives no cells at all.
  if (!line.empty() && line.back() == '\t') out.emplace_back();
  return out;
}

struct Shipped {
  std::map<std::string, Tsv> tables;  // by name without ".tsv"
  WebJson lobby;
};

Shipped Load(const fs::path& tables, const fs::path& lobby) {
  Shipped s;
  for (const auto& entry : fs::directory_iterator(tables)) {
    if (entry.path().extension() != ".tsv") continue;
    // Opened as binary so that line ends arrive the same on every platform; the '\r' of a Windows
    // line end is then removed by hand. Left in place, it would become part of the last column's
    // name and of the last cell in each row.
    std::ifstream in(entry.path(), std::ios::binary);
    Tsv t;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (first) {
        t.header = SplitTabs(line);
        first = false;
      } else if (!line.empty()) {
        // Blank lines are dropped, so the row numbers in the fault texts count the data rows that
        // were kept and not the lines of the file.
        t.rows.push_back(SplitTabs(line));
      }
    }
    s.tables[entry.path().stem().string()] = std::move(t);
  }
  std::ifstream in(lobby, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off: broken JSON gives a discarded value instead. The tests
  // therefore check is_object() before they run any rule.
  s.lobby = WebJson::parse(text.str(), nullptr, false);
  return s;
}

// A cell as a number; empty and non-numbers read as none.
std::optional<std::int64_t> Number(const std::string& cell) {
  if (cell.empty()) return std::nullopt;
  // stoll throws both on text without a number and on a value beyond 64 bits; the handler turns
  // either into none.
  try {
    std::size_t used = 0;
    const long long v = std::stoll(cell, &used);
    // stoll stops at the first character that does not fit, so "12x" would pass as 12. Comparing
    // the number of characters used with the length of the cell rejects it.
    if (used != cell.size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// The values of a table's key column (its first).
std::set<std::int64_t> Keys(const Shipped& s, const std::string& table) {
  std::set<std::int64_t> keys;
  auto it = s.tables.find(table);
  // A table that was not loaded has no keys, so every link into it is reported as broken.
  if (it == s.tables.end()) return keys;
  for (std::size_t r = 0; r < it->second.rows.size(); ++r)
    if (auto v = Number(it->second.Cell(r, 0))) keys.insert(*v);
  return keys;
}

// Every EItemType of the client.
const std::set<std::int64_t>& ItemTypes() {
  // Built once, on first use. The list is kept by hand: a new EItemType must be added here as
  // well, or each table cell that uses it is reported as no item type.
  static const std::set<std::int64_t> types = [] {
    std::set<std::int64_t> t;
    for (EItemType e :
         {EItemType::Gold, EItemType::Diamond, EItemType::Cost, EItemType::RedEnvelopes, EItemType::MagicGold,
          EItemType::Pearl, EItemType::MatchTicket, EItemType::LockCard, EItemType::FrostCard, EItemType::WildCard,
          EItemType::ShadowCopyCard, EItemType::Warhead1, EItemType::Warhead2, EItemType::Warhead3,
          EItemType::Warhead4, EItemType::MagicExchangeToken, EItemType::Color1, EItemType::Color2,
          EItemType::Color3, EItemType::Color4, EItemType::Color5, EItemType::Color5SummonCard, EItemType::Rough1,
          EItemType::Rough2, EItemType::Rough3, EItemType::RoughKey1, EItemType::RoughKey2, EItemType::RoughKey3,
          EItemType::GemStone, EItemType::PearlBossSummonCard, EItemType::Color_A_1, EItemType::Color_A_2,
          EItemType::Color_A_3, EItemType::Color_A_4, EItemType::Color_A_5, EItemType::Color_A_5SummonCard,
          EItemType::RealCost, EItemType::RealIphone, EItemType::RealIpad, EItemType::Cash, EItemType::Cannon,
          EItemType::CannonEasyUp, EItemType::CannonSingleUp, EItemType::PearlCannonSingleUp,
          EItemType::MonthCardDay, EItemType::Liveness, EItemType::ColorScore, EItemType::ColorExchange,
          EItemType::RoughScore, EItemType::KillMermaid, EItemType::GemStoneScore, EItemType::KillPirate,
          EItemType::GemStoneExchange, EItemType::KillMagicFish, EItemType::MagicGoldExchange,
          EItemType::MagicGoldScore, EItemType::Color_A_Score, EItemType::Color_A_Exchange,
          EItemType::GroundColorScore, EItemType::GroundColorLuckyScore, EItemType::GroundRoughScore,
          EItemType::GroundRoughLuckyScore, EItemType::GroundGemStoneScore, EItemType::GroundMagicGoldScore,
          EItemType::GroundColor_A_Score, EItemType::GroundColor_A_LuckyScore})
      t.insert(static_cast<std::int64_t>(e));
    return t;
  }();
  return types;
}

// Item types 1 to 1003 are the backpack's: each needs its ZR_ItemTypeConfig row.
std::optional<std::string> ItemTypeFault(const Shipped& s, std::int64_t type) {
  // The enum is asked first, so a value has at most one fault. In the fixture 9 fails here, while
  // 121 is a known type and fails only for want of its row. Types above 1003 need nothing more
  // than to be in the enum.
  if (!ItemTypes().count(type)) return std::to_string(type) + " is no item type";
  if (type >= 1 && type <= 1003 && !Keys(s, "ZR_ItemTypeConfig").count(type))
    return std::to_string(type) + " has no ZR_ItemTypeConfig row";
  return std::nullopt;
}

// --- the rules --------------------------------------------------------------------------------

enum class Check {
  Link,       // every non-zero value of the matching columns is a key of the referenced table
  ItemType,   // every non-zero value of the matching columns is an item type
  KeysShown,  // the referenced keys are rows of the table
  Slots,      // the matching slots of the row keyed by `key` hold a type and a count
  RowsShown,  // at least `count` rows whose `column` matches `value` (and `column2` `value2`)
  CashGoods,  // each row with a pay row is a cash good of kind `kind` at the pay row's price
};

// Which fields count depends on the check, and the rest keep their defaults. The column pattern is
// read only by Link, ItemType and Slots; KeysShown uses the first column, RowsShown the filter
// columns, and CashGoods reads PayID by name.
struct Rule {
  const char* name;
  Check check;
  std::regex table;       // the tables it reads
  std::regex column;      // the columns it reads
  std::string referenced; // the table the values must be keys of
  std::vector<std::int64_t> keys{};  // KeysShown: the keys; Slots: the row key
  std::string filterColumn{};
  std::int64_t filterValue = 0;
  std::string filterColumn2{};
  std::int64_t filterValue2 = 0;
  int count = 0;
  int kind = 0;  // CashGoods: the pay kind
};

// Fills the column field of the RowsShown rules, where it is not read.
const std::regex kAll(".*");
// The patterns are applied with regex_match, so they must cover the whole column name.
// "Reward1ItemType" and a plain "ItemType" both match the first alternative.
const std::regex kItemColumns(".*ItemType|ItemReward[0-9]Type|ConsumeItem[0-9]Type");
const std::regex kGiftTables("ZR_(ColorGiftConfig|ColorGiftConfig_A|RoughGiftConfig|GemStoneGiftConfig|MagicHuntGiftConfig)");

const std::vector<Rule>& Rules() {
  // The rules are built once and shared by both tests. Several rules may carry the same name;
  // their faults are then gathered under it.
  static const std::vector<Rule> rules = [] {
    std::vector<Rule> r;
    r.push_back({"pay rows", Check::Link, std::regex("ZR_(Shop.*|.*Gift.*|MonthCard.*|ChargeGift.*|EasyUpGift.*)Config(_A)?"),
                 std::regex("PayID"), "ZR_PayBaseConfig"});
    // The lookahead leaves out ZR_ItemTypeConfig itself. Its "$" limits this to the exact name, so
    // a table whose name merely begins that way would still be read.
    r.push_back({"item types", Check::ItemType, std::regex("ZR_(?!ItemTypeConfig$).*"), kItemColumns, "ZR_ItemTypeConfig"});
    r.push_back({"cannon types", Check::Link, std::regex("ZR_(ShopCannonConfig|VIPLevelConfig|PlayerLevelConfig|CannonLevelConfig)"),
                 std::regex(".*CannonType"), "ZR_CannonTypeConfig"});
    r.push_back({"gift rows 1 and 2", Check::KeysShown, kGiftTables, std::regex("ShopID"), "", {1, 2}});
    // A Slots pattern names the column without its "ItemType" ending: "DayReward3" stands for
    // DayReward3ItemType together with DayReward3ItemNum. The key {1} picks the row.
    r.push_back({"month card days", Check::Slots, std::regex("ZR_MonthCardConfig"),
                 std::regex("DayReward[1-6]|RebuyReward1"), "", {1}});
    r.push_back({"novice-task gift", Check::Slots, std::regex("ZR_ConstantConfig"),
                 std::regex("NoviceTaskGiftReward[1-4]"), "", {1}});
    // Adds one RowsShown rule. A column given as "ID>=" or "ID<=" asks for a comparison, and Apply
    // takes the sign off again before it looks up the column.
    auto rows = [&r](const char* name, const char* table, const char* column, std::int64_t value, int count,
                     const char* column2 = "", std::int64_t value2 = 0) {
      Rule rule{name, Check::RowsShown, std::regex(table), kAll, ""};
      rule.filterColumn = column;
      rule.filterValue = value;
      rule.filterColumn2 = column2;
      rule.filterValue2 = value2;
      rule.count = count;
      r.push_back(rule);
    };
    rows("day chests", "ZR_TaskConfig", "TaskType", 2, 4);
    rows("week chests", "ZR_TaskConfig", "TaskType", 3, 2);
    // One rule per stage and not one rule for four rows, because four tasks in the same stage
    // would satisfy a plain count while other stages stayed empty.
    for (int stage = 1; stage <= 4; ++stage) rows("main tasks", "ZR_TaskConfig", "TaskType", 4, 1, "Stage", stage);
    rows("pearl sheet 1", "ZR_PearlExchangeConfig", "ID>=", 51, 1);
    rows("pearl sheet 2", "ZR_PearlExchangeConfig", "ID<=", 50, 1);
    r.push_back({"charge packs 1 and 2", Check::KeysShown, std::regex("ZR_ChargeGiftConfig"), std::regex("GiftID"), "", {1, 2}});
    // Pairs each table with the pay kind under which the lobby sells it. A table that gains cash
    // goods must be entered here, or its prices are not compared.
    const std::pair<const char*, int> goods[] = {
        {"ZR_ShopDiamondConfig", 1},    {"ZR_ShopGiftConfig", 2},       {"ZR_ShopCannonConfig", 3},
        {"ZR_ChargeGiftConfig", 4},     {"ZR_EasyUpGiftConfig", 5},     {"ZR_MonthCardConfig", 6},
        {"ZR_ColorGiftConfig", 7},      {"ZR_RoughGiftConfig", 8},      {"ZR_GemStoneGiftConfig", 9},
        {"ZR_MagicHuntGiftConfig", 10}, {"ZR_ShopGoldConfig", 11},      {"ZR_ShopMatchTicketConfig", 14},
        {"ZR_ColorGiftConfig_A", 15}};
    for (auto [table, kind] : goods) {
      Rule rule{"cash goods", Check::CashGoods, std::regex(table), std::regex("PayID"), "ZR_PayBaseConfig"};
      rule.kind = kind;
      r.push_back(rule);
    }
    return r;
  }();
  return rules;
}

// Rows are shown counting from 1 without the header, so the first data row is "row 1".
std::string At(const std::string& table, std::size_t row, const std::string& column) {
  return table + " row " + std::to_string(row + 1) + " " + column + ": ";
}

// The rows of lobby.json's cash goods by (kind, shop id): their price.
std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> CashGoods(const Shipped& s) {
  std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> goods;
  // The member is checked first because reading a missing key from a constant JSON object is not
  // allowed. Without the list no good is known, and every row with a pay id is reported.
  if (!s.lobby.is_object() || !s.lobby.contains("CashGoods")) return goods;
  // If a pair of kind and shop id occurs twice, the later price replaces the earlier one.
  for (const WebJson& g : s.lobby["CashGoods"])
    goods[{g.value("PayType", 0), g.value("ShopID", 0)}] = g.value("Price", std::int64_t{0});
  return goods;
}

// Appends faults in a fixed order: tables by name, as the map sorts them, then the order inside
// each check. The expected lists of the fixture test rely on it. The loop runs over loaded tables,
// so a rule whose table is absent adds nothing here.
void Apply(const Rule& rule, const Shipped& s, std::vector<std::string>& faults) {
  for (const auto& [name, t] : s.tables) {
    if (!std::regex_match(name, rule.table)) continue;
    switch (rule.check) {
      case Check::Link:
      case Check::ItemType: {
        const std::set<std::int64_t> keys = Keys(s, rule.referenced);
        for (std::size_t c = 0; c < t.header.size(); ++c) {
          if (!std::regex_match(t.header[c], rule.column)) continue;
          for (std::size_t r = 0; r < t.rows.size(); ++r) {
            const std::optional<std::int64_t> v = Number(t.Cell(r, c));
            // Zero, like an empty cell, means that the row names nothing, so it is no broken link.
            if (!v || *v == 0) continue;
            if (rule.check == Check::ItemType) {
              if (auto fault = ItemTypeFault(s, *v)) faults.push_back(At(name, r, t.header[c]) + *fault);
            } else if (!keys.count(*v)) {
              faults.push_back(At(name, r, t.header[c]) + std::to_string(*v) + " has no " + rule.referenced + " row");
            }
          }
        }
        break;
      }
      case Check::KeysShown: {
        // Here the table's own key column is searched, not a referenced table.
        const std::set<std::int64_t> keys = Keys(s, name);
        for (std::int64_t k : rule.keys)
          if (!keys.count(k)) faults.push_back(name + " " + t.header[0] + " " + std::to_string(k) + ": no row");
        break;
      }
      case Check::Slots:
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
          // Comparing an optional with a number is false when the cell holds none, so such a row
          // is skipped like one with another key.
          if (Number(t.Cell(r, 0)) != rule.keys[0]) continue;
          for (const std::string& column : t.header) {
            std::smatch m;
            // "ItemType" has 8 characters, so "DayReward3ItemType" becomes "DayReward3". The
            // length is tested first because the subtraction is unsigned and would wrap around for
            // a shorter name.
            const std::string base = column.size() > 8 ? column.substr(0, column.size() - 8) : "";
            if (column.size() <= 8 || column.compare(column.size() - 8, 8, "ItemType") != 0 ||
                !std::regex_match(base, m, rule.column))
              continue;
            const std::optional<std::int64_t> type = Number(t.Cell(r, column));
            // The count column is found from the same base name. If it is missing or empty there
            // is no number, and the slot is reported just as it would be for a zero.
            const std::optional<std::int64_t> num = Number(t.Cell(r, base + "ItemNum"));
            if (!type || *type <= 0 || !num || *num <= 0)
              faults.push_back(At(name, r, column) + "the slot shows empty (" + t.Cell(r, column) + " x " +
                               t.Cell(r, base + "ItemNum") + ")");
          }
        }
        break;
      case Check::RowsShown: {
        int n = 0;
        // Reads the comparison from the end of the column name: "ID>=" gives column "ID" and at
        // least, "ID<=" gives at most, and any other name means equality. The size test keeps the
        // start position of compare inside the string.
        const bool atLeast = rule.filterColumn.size() > 2 && rule.filterColumn.compare(rule.filterColumn.size() - 2, 2, ">=") == 0;
        const bool atMost = rule.filterColumn.size() > 2 && rule.filterColumn.compare(rule.filterColumn.size() - 2, 2, "<=") == 0;
        const std::string column = atLeast || atMost ? rule.filterColumn.substr(0, rule.filterColumn.size() - 2) : rule.filterColumn;
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
          const std::optional<std::int64_t> v = Number(t.Cell(r, column));
          if (!v) continue;
          const bool hit = atLeast ? *v >= rule.filterValue : atMost ? *v <= rule.filterValue : *v == rule.filterValue;
          if (!hit) continue;
          // The second filter is tested only when it is named. A row whose second cell holds no
          // number does not match.
          if (!rule.filterColumn2.empty() && Number(t.Cell(r, rule.filterColumn2)) != rule.filterValue2) continue;
          ++n;
        }
        if (n < rule.count) {
          // The sign is still part of the filter column, so the text reads "ID>=51", while an
          // equality gets a space, as in "TaskType 2".
          std::string what = rule.filterColumn + (atLeast || atMost ? "" : " ") + std::to_string(rule.filterValue);
          if (!rule.filterColumn2.empty()) what += ", " + rule.filterColumn2 + " " + std::to_string(rule.filterValue2);
          faults.push_back(name + " " + what + ": " + std::to_string(n) + " rows, the window shows " +
                           std::to_string(rule.count));
        }
        break;
      }
      case Check::CashGoods: {
        const auto goods = CashGoods(s);
        // One branch is a temporary, so the whole expression is one as well, and the const
        // reference keeps it alive to the end of this block. When the pay table is missing, an
        // empty one stands in and no prices are known.
        const auto& pay = s.tables.count(rule.referenced) ? s.tables.at(rule.referenced) : Tsv{};
        std::map<std::int64_t, std::int64_t> prices;
        for (std::size_t r = 0; r < pay.rows.size(); ++r)
          if (auto id = Number(pay.Cell(r, 0))) prices[*id] = Number(pay.Cell(r, "Price")).value_or(0);
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
          // Only a row with a non-zero pay id is sold for money and needs a good in the lobby.
          const std::optional<std::int64_t> payID = Number(t.Cell(r, "PayID"));
          if (!payID || *payID == 0) continue;  // bought with items
          // The month card is one good whatever its row: shop id 1.
          const std::int64_t shopID = rule.kind == 6 ? 1 : Number(t.Cell(r, 0)).value_or(0);
          auto good = goods.find({rule.kind, shopID});
          auto price = prices.find(*payID);
          // At most one fault per row: a good that is missing has no price to compare. A pay id
          // without a pay row is passed over here, because the "pay rows" rule reports it.
          if (good == goods.end())
            faults.push_back(At(name, r, "PayID") + "kind " + std::to_string(rule.kind) + " shop " +
                             std::to_string(shopID) + " has no lobby.json CashGoods");
          else if (price != prices.end() && good->second != price->second)
            faults.push_back(At(name, r, "PayID") + "lobby.json sells kind " + std::to_string(rule.kind) + " shop " +
                             std::to_string(shopID) + " at " + std::to_string(good->second) + ", the pay row at " +
                             std::to_string(price->second));
        }
        break;
      }
    }
  }
}

// lobby.json's item types: every "ItemType" member anywhere in the file, and the start cannons.
void ApplyToLobby(const Rule& rule, const Shipped& s, std::vector<std::string>& faults) {
  if (rule.check == Check::ItemType) {
    // Held in a std::function because the lambda has to call itself by name. The path grows by one
    // member name or array index per step, which gives texts such as "/CashGoods/1/Rewards/0".
    std::function<void(const WebJson&, const std::string&)> walk = [&](const WebJson& j, const std::string& path) {
      if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
          // A whole-number ItemType is checked on the spot, with 0 meaning no item. Other members
          // are walked further, and plain values end the walk because they are neither object nor
          // array.
          if (it.key() == "ItemType" && it.value().is_number_integer()) {
            const std::int64_t v = it.value().get<std::int64_t>();
            if (v != 0)
              if (auto fault = ItemTypeFault(s, v)) faults.push_back("lobby.json " + path + " ItemType: " + *fault);
          } else {
            walk(it.value(), path + "/" + it.key());
          }
        }
      } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) walk(j[i], path + "/" + std::to_string(i));
      }
    };
    walk(s.lobby, "");
  } else if (rule.check == Check::Link && rule.referenced == "ZR_CannonTypeConfig" && s.lobby.contains("StartCannons")) {
    const std::set<std::int64_t> keys = Keys(s, rule.referenced);
    const WebJson& cannons = s.lobby["StartCannons"];
    for (std::size_t i = 0; i < cannons.size(); ++i) {
      // An entry without a CannonType reads as 0 and is skipped. The default is typed as 64-bit so
      // that the value is read in the same type as the keys.
      const std::int64_t v = cannons[i].value("CannonType", std::int64_t{0});
      if (v != 0 && !keys.count(v))
        faults.push_back("lobby.json /StartCannons/" + std::to_string(i) + " CannonType: " + std::to_string(v) +
                         " has no ZR_CannonTypeConfig row");
    }
  }
}

// Table faults come before lobby faults, and the fixture's "item types" list is written in that
// order.
std::vector<std::string> Faults(const Rule& rule, const Shipped& s) {
  std::vector<std::string> faults;
  Apply(rule, s, faults);
  ApplyToLobby(rule, s, faults);
  return faults;
}

// Joining the lines lets one comparison show all faults of a rule at once, instead of stopping at
// a difference in count.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

const fs::path kSource(FISH_SOURCE_DIR);

}  // namespace

TEST(ShippedTableLinksTest, TheShippedTablesAndLobbyContentBreakNoRule) {
  const Shipped s = Load(kSource / "assets/tables", kSource / "assets/config/testserver/lobby.json");
  // Without this check an empty or wrong folder would pass, since the rules loop over the loaded
  // tables and would find nothing to report.
  ASSERT_FALSE(s.tables.empty());
  ASSERT_TRUE(s.lobby.is_object());
  for (const Rule& rule : Rules()) EXPECT_EQ(Joined(Faults(rule, s)), "") << rule.name;
}

// The fixture breaks each rule once; the fault names the table (or lobby.json), the row and the
// column, and no rule reports a link the fixture keeps.
TEST(ShippedTableLinksTest, EachRuleNamesTheBrokenLinkOfTheFixture) {
  const fs::path dir = kSource / "tests/core_tables/fixtures/broken_links";
  // The fixture keeps its lobby.json beside the tables; Load skips it in the table loop because of
  // its extension.
  const Shipped s = Load(dir, dir / "lobby.json");
  ASSERT_TRUE(s.lobby.is_object());
  // Keyed by rule name, with the faults in the order in which they are found. An empty list, as
  // for "pearl sheet 2", states that the rule must stay silent on the fixture.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"pay rows", {"ZR_ColorGiftConfig row 2 PayID: 403 has no ZR_PayBaseConfig row"}},
      {"item types",
       {"ZR_TaskConfig row 1 Reward1ItemType: 9 is no item type",
        "ZR_TaskConfig row 2 Reward1ItemType: 121 has no ZR_ItemTypeConfig row",
        "lobby.json /CashGoods/1/Rewards/0 ItemType: 141 has no ZR_ItemTypeConfig row"}},
      {"cannon types", {"ZR_VIPLevelConfig row 2 OpenRewardCannonType: 2 has no ZR_CannonTypeConfig row"}},
      {"gift rows 1 and 2", {"ZR_ColorGiftConfig_A ShopID 2: no row"}},
      {"month card days", {"ZR_MonthCardConfig row 1 DayReward3ItemType: the slot shows empty ( x )"}},
      {"novice-task gift", {"ZR_ConstantConfig row 1 NoviceTaskGiftReward4ItemType: the slot shows empty (0 x 0)"}},
      {"day chests", {"ZR_TaskConfig TaskType 2: 1 rows, the window shows 4"}},
      {"week chests", {"ZR_TaskConfig TaskType 3: 0 rows, the window shows 2"}},
      {"main tasks", {"ZR_TaskConfig TaskType 4, Stage 2: 0 rows, the window shows 1",
                      "ZR_TaskConfig TaskType 4, Stage 3: 0 rows, the window shows 1",
                      "ZR_TaskConfig TaskType 4, Stage 4: 0 rows, the window shows 1"}},
      {"pearl sheet 1", {"ZR_PearlExchangeConfig ID>=51: 0 rows, the window shows 1"}},
      {"pearl sheet 2", {}},
      {"charge packs 1 and 2", {"ZR_ChargeGiftConfig GiftID 2: no row"}},
      {"cash goods",
       {"ZR_ColorGiftConfig row 1 PayID: lobby.json sells kind 7 shop 1 at 99900, the pay row at 199900",
        "ZR_ColorGiftConfig row 2 PayID: kind 7 shop 2 has no lobby.json CashGoods"}},
  };
  std::map<std::string, std::vector<std::string>> found;
  for (const Rule& rule : Rules()) {
    std::vector<std::string> f = Faults(rule, s);
    // Indexing creates the entry even when a rule has no faults, so found ends up with every rule
    // name. Rules with the same name, like the four for the main tasks, add to one list.
    auto& all = found[rule.name];
    all.insert(all.end(), f.begin(), f.end());
  }
  // Looking up an expected name that no rule carries adds an empty entry to found, so its faults
  // then show as missing.
  for (const auto& [name, lines] : expected) EXPECT_EQ(Joined(found[name]), Joined(lines)) << name;
  // Catches the opposite case: a rule added under a new name, without an expectation here, makes
  // found larger than expected.
  EXPECT_EQ(found.size(), expected.size());
}
