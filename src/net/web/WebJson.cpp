#include "net/web/WebJson.h"

namespace {

// Deeper documents are refused: no record of the API nests anywhere near this, and it keeps
// copying and freeing a hostile document cheap.
constexpr int MAX_DEPTH = 64;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::optional<WebJson> WebParseJson(std::string_view text) {
  bool tooDeep = false;
  WebJson::parser_callback_t limit = [&tooDeep](int depth, WebJson::parse_event_t, WebJson&) {
    if (depth > MAX_DEPTH) tooDeep = true;
    return !tooDeep;
  };
  WebJson json = WebJson::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/false);
  if (tooDeep || json.is_discarded()) return std::nullopt;
  return json;
}

std::optional<std::string> WebDumpJson(const WebJson& value) {
  try {
    return value.dump();
  } catch (const WebJson::exception&) {
    return std::nullopt;  // a text that is not UTF-8
  }
}

const WebJson* WebJsonReader::FindMember(const WebJson& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto exact = object.find(key);
  if (exact != object.end()) return &*exact;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoreCase(it.key(), key)) return &*it;
  }
  return nullptr;
}
