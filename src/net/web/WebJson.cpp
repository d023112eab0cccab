#include "net/web/WebJson.h"

#include "engine/AsciiCase.h"

namespace {

// Deeper documents are refused: no record of the API nests anywhere near this, and it keeps
// copying and freeing a hostile document cheap.
constexpr int MAX_DEPTH = 64;

// Whether some value, key or array or object of the text lies inside more than MAX_DEPTH
// arrays and objects, counted in one pass without parsing (brackets inside texts do not
// count). For JSON text this is the parser's own nesting; text that is not JSON fails the
// parse anyway. Keeps the parser free of a callback and of the stacks it would keep.
bool NestsTooDeepImpl(std::string_view text) {
  int open = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inText = false;
      continue;
    }
    switch (c) {
      case ' ':
      case '\t':
      case '\n':
      case '\r':
      case ',':
      case ':':
        continue;
      case ']':
      case '}':
        if (open > 0) --open;
        continue;
      default:
        break;
    }
    if (open > MAX_DEPTH) return true;
    if (c == '[' || c == '{')
      ++open;
    else if (c == '"')
      inText = true;
  }
  return false;
}

}  // namespace

bool webstream::NestsTooDeep(std::string_view text) { return NestsTooDeepImpl(text); }

std::optional<WebJson> WebParseJson(std::string_view text) {
  if (webstream::NestsTooDeep(text)) return std::nullopt;
  WebJson json = WebJson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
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
