#include "tables/TableParser.h"

#include <set>

#include "engine/Log.h"
#include "engine/Registry.h"

namespace {

struct ParserState {
  TableParser::Source source;
  std::set<std::string> reported;
};

ParserState& State() {
  static ParserState s;
  static bool registered = [] {
    engine::Registry::AddReset("TableParser", [] { State() = ParserState{}; });
    return true;
  }();
  (void)registered;
  return s;
}

}  // namespace

void TableParser::SetSource(Source source) { State().source = std::move(source); }
bool TableParser::HasSource() { return static_cast<bool>(State().source); }

std::optional<std::string> TableParser::Fetch(const std::string& tableName) {
  auto& s = State();
  if (!s.source) return std::nullopt;
  return s.source(tableName);
}

void TableParser::ReportUndecodable(const std::string& tableName) {
  if (State().reported.insert(tableName).second)
    engine::LogError("table " + tableName + " does not decode; it stays empty");
}

void TableParser::ReportParseError(const std::string& message) { engine::LogError(message); }

std::vector<std::string_view> TableParser::SplitTabs(std::string_view line, bool dropEmpty) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string_view> out;
  for (;;) {
    std::size_t tab = line.find('\t');
    std::string_view cell = line.substr(0, tab);
    if (!dropEmpty || !cell.empty()) out.push_back(cell);
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return out;
}

std::vector<std::string> TableParser::SplitLines(std::string_view text) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> out;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.emplace_back(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return out;
}
