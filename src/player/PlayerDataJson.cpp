/*
 * Looks up record members by key and parses JSON text for the player records, answering a null
 * pointer or nullopt instead of throwing when the input does not fit.
 */
#include "player/PlayerDataJson.h"

#include <cctype>

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

const PlayerJson* PlayerJsonReader::FindMember(const PlayerJson& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  if (it != object.end()) return &*it;
  // Reached only without an exact match, so the exact key wins over one that differs in case;
  // among several such keys the first in iteration order is taken.
  for (auto i = object.begin(); i != object.end(); ++i)
    if (EqualsIgnoreCase(i.key(), key)) return &*i;
  return nullptr;
}

std::optional<PlayerJson> PlayerDataJson::ParseJson(std::string_view text) {
  bool tooDeep = false;
  PlayerJson::parser_callback_t depthCheck = [&tooDeep](int depth, PlayerJson::parse_event_t, PlayerJson&) {
    if (depth > MAX_DEPTH) tooDeep = true;
    return !tooDeep;
  };
  PlayerJson json = PlayerJson::parse(text.begin(), text.end(), depthCheck, /*allow_exceptions=*/false);
  if (tooDeep || json.is_discarded()) return std::nullopt;
  return json;
}
