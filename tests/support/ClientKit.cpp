/*
 * Sets up the data folders and table source a client test needs, drives engine frames until a
 * condition holds, and records callback arguments as text. Into appends to a list that Take later
 * empties.
 */
#include "support/ClientKit.h"

#include <any>
#include <cstdlib>
#include <thread>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "tables/TableParser.h"

namespace clientkit {

std::filesystem::path MakeDataDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp fills in the X's inside pattern itself, so after this line pattern names the new
  // folder.
  if (!mkdtemp(pattern.data())) return {};
  engine::Files::SetDataDir(pattern);
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  return pattern;
}

void ServeTables(const std::map<std::string, std::string>& tables) {
  TableParser::SetSource([&tables](const std::string& name) -> std::optional<std::string> {
    auto it = tables.find(name);
    if (it == tables.end()) return std::nullopt;
    return it->second;
  });
}

bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  // The condition is tested before the bound, so one that already holds runs no frame.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::vector<std::string> Take(std::vector<std::string>& calls) {
  std::vector<std::string> out = std::move(calls);
  calls.clear();
  return out;
}

GLOBAL::Callback Into(std::vector<std::string>& calls, const std::string& name) {
  return [&calls, name](const GLOBAL::Params& p) {
    std::string out = name + "{";
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (i) out += ",";
      // The pointer form of any_cast gives null for another type instead of throwing.
      if (const bool* b = std::any_cast<bool>(&p[i]))
        out += *b ? "true" : "false";
      else
        out += "?";
    }
    calls.push_back(out + "}");
  };
}

}  // namespace clientkit
