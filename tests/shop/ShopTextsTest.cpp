// Every text id the shop, payment and exchange windows show has its row, with both columns,
// in the shipped text table: an id without one shows an empty message or box.
//
// The ids are read from the windows' own sources, from their named text constants
// (TEXT_..., STRING_..., ..._TEXT...): a constant "X = 1210; // ... 1210 to 1214" (or
// "1210..1214") names the whole range.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace shoptest {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool NameChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// The digits at `at` as a number (at moves past them); -1 when there are none.
int NumberAt(const std::string& s, std::size_t& at) {
  if (at >= s.size() || !Digit(s[at])) return -1;
  int n = 0;
  while (at < s.size() && Digit(s[at])) n = n * 10 + (s[at++] - '0');
  return n;
}

// Text id -> where it is used, from the sources of one folder.
std::map<int, std::string> TextIDsUsedIn(const fs::path& folder) {
  std::map<int, std::string> ids;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::istringstream lines(ReadText(entry.path()));
    std::string line;
    while (std::getline(lines, line)) {
      const std::size_t comment = std::min(line.find("//"), line.size());
      for (std::size_t i = 0; i < comment;) {
        if (!NameChar(line[i]) || (i > 0 && NameChar(line[i - 1]))) {
          ++i;
          continue;
        }
        std::size_t end = i;
        while (end < comment && NameChar(line[end])) ++end;
        const std::string name = line.substr(i, end - i);
        i = end;
        if (name.find("TEXT") == std::string::npos && name.find("STRING") == std::string::npos) continue;
        std::size_t at = line.find_first_not_of(' ', end);
        if (at == std::string::npos || line[at] != '=') continue;
        at = line.find_first_not_of(' ', at + 1);
        const int id = at == std::string::npos ? -1 : NumberAt(line, at);
        if (id < 0 || at >= line.size() || (line[at] != ';' && line[at] != ',')) continue;
        const std::string where = entry.path().filename().string() + " " + name;
        ids.emplace(id, where);
        // "1210 to 1214" or "1210..1214" in the line's comment.
        for (const char* sep : {" to ", ".."}) {
          const std::size_t r = line.find(std::to_string(id) + sep, comment);
          if (r == std::string::npos) continue;
          std::size_t last = r + std::to_string(id).size() + std::string(sep).size();
          for (int more = id + 1, to = NumberAt(line, last); more <= to; ++more) ids.emplace(more, where);
        }
      }
    }
  }
  return ids;
}

TEST(ShopTexts, EveryTextTheShopAndExchangeWindowsUseHasARowInTheShippedTable) {
  const fs::path source(FISH_SOURCE_DIR);
  const std::map<int, std::string> used = TextIDsUsedIn(source / "src/shop");
  // The reading found the windows' texts, ranges included.
  for (int id : {122, 137, 138, 700, 705, 1203, 1212, 2024, 2205, 2212, 3401, 4002})
    EXPECT_TRUE(used.count(id)) << id;

  std::map<int, std::pair<std::string, std::string>> rows;
  std::istringstream table(ReadText(source / "assets/tables/ZR_StringCfg.tsv"));
  std::string line;
  ASSERT_TRUE(std::getline(table, line));
  ASSERT_EQ(line.rfind("ID\tContent_ZH\tContent_MW", 0), 0u) << line;
  while (std::getline(table, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t a = line.find('\t');
    const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) continue;
    rows[std::stoi(line.substr(0, a))] = {line.substr(a + 1, b - a - 1), line.substr(b + 1)};
  }
  for (const auto& [id, where] : used) {
    SCOPED_TRACE(where);
    auto row = rows.find(id);
    ASSERT_NE(row, rows.end()) << "no row " << id << " in assets/tables/ZR_StringCfg.tsv";
    EXPECT_FALSE(row->second.first.empty()) << id;
    EXPECT_FALSE(row->second.second.empty()) << id;
  }
  // The exchange confirmation names the price count, the price item and the goods.
  for (const char* arg : {"{0}", "{1}", "{2}"})
    EXPECT_NE(rows[137].second.find(arg), std::string::npos) << arg;
}

}  // namespace
}  // namespace shoptest
