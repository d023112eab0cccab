#include "net/web/WebJson.h"

#include "engine/AsciiCase.h"

namespace {

// Deeper documents are refused: no record of the API nests anywhere near this, and it keeps
// copying and freeing a hostile document cheap.
constexpr int MAX_DEPTH = 64;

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
    if (engine::EqualsIgnoreCase(it.key(), key)) return &*it;
  }
  return nullptr;
}
