#pragma once
// Writing records as JSON text straight into a caller's buffer.
//
// WebWriteJson(record, out) appends the same bytes as WebDumpJson(WebToJson(record)) without
// building the JSON tree: compact, keys in the Fields list's order, texts escaped the way the
// JSON library escapes them (\" \\ \b \f \n \r \t, other control characters as \u00xx, the
// rest of UTF-8 as it is), numbers printed by the library's own number printer, non-finite
// numbers as null. A text that is not valid UTF-8 fails the whole write, as the dump does.
//
// Once the buffer has its room, writing allocates nothing; WebJson members (kept trees) are
// written the same way, member by member. A record whose Fields list names a key twice is written through
// its tree (the tree keeps the key's first place and last value); that is checked once per
// record type.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/web/WebJson.h"

namespace webjsontext {

// A JSON text (quotes included); false when s is not valid UTF-8 (out then holds part of it).
bool AppendText(std::string& out, std::string_view s);
void AppendSigned(std::string& out, long long v);
void AppendUnsigned(std::string& out, unsigned long long v);
// A number the way the JSON library prints a double: null when not finite.
void AppendDouble(std::string& out, double v);
// A kept tree, as its dump writes it; false when a text in it is not valid UTF-8.
bool AppendJson(std::string& out, const WebJson& v);

// Collects a Fields list's keys to tell whether one is named twice.
class KeyList {
 public:
  template <class T>
  KeyList& Field(const char* key, const T&) {
    const std::string_view k(key);
    for (std::string_view seen : mKeys)
      if (seen == k) mDistinct = false;
    mKeys.push_back(k);
    return *this;
  }
  bool Distinct() const { return mDistinct; }

 private:
  std::vector<std::string_view> mKeys;
  bool mDistinct = true;
};

template <class T>
bool Value(std::string& out, const T& v);

}  // namespace webjsontext

// Writes one JSON object: '{' on construction, a member per Field, '}' on Close.
class WebJsonTextWriter {
 public:
  explicit WebJsonTextWriter(std::string& out) : mOut(out) { mOut.push_back('{'); }

  template <class T>
  WebJsonTextWriter& Field(const char* key, const T& v) {
    if (!mOk) return *this;
    if (mMembers++ != 0) mOut.push_back(',');
    mOk = webjsontext::AppendText(mOut, key);
    if (!mOk) return *this;
    mOut.push_back(':');
    mOk = webjsontext::Value(mOut, v);
    return *this;
  }
  bool Ok() const { return mOk; }
  // Ends the object; false when a member failed (the text is then incomplete).
  bool Close() {
    if (mOk) mOut.push_back('}');
    return mOk;
  }

 private:
  std::string& mOut;
  std::size_t mMembers = 0;
  bool mOk = true;
};

namespace webjsontext {

// Whether the record type's Fields list names every key once (worked out on the first call).
template <class T>
bool KeysDistinct(const T& record) {
  static const bool distinct = [&] {
    KeyList keys;
    T::Fields(keys, record);
    return keys.Distinct();
  }();
  return distinct;
}

template <class T>
bool Value(std::string& out, const T& v) {
  if constexpr (std::is_same_v<T, WebJson>) {
    return AppendJson(out, v);
  } else if constexpr (std::is_same_v<T, bool>) {
    out.append(v ? "true" : "false");
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    return Value(out, static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>)
      AppendSigned(out, static_cast<long long>(v));
    else
      AppendUnsigned(out, static_cast<unsigned long long>(v));
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    // The tree keeps every number with a fraction as a double.
    AppendDouble(out, static_cast<double>(v));
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return AppendText(out, v);
  } else if constexpr (WebIsOptional<T>::value || WebIsShared<T>::value) {
    if (!v) {
      out.append("null");
      return true;
    }
    return Value(out, *v);
  } else if constexpr (WebIsVector<T>::value || WebIsArray<T>::value) {
    out.push_back('[');
    bool first = true;
    for (const auto& e : v) {
      if (!first) out.push_back(',');
      first = false;
      if (!Value(out, static_cast<const typename T::value_type&>(e))) return false;
    }
    out.push_back(']');
    return true;
  } else if constexpr (WebIsMap<T>::value) {
    static_assert(std::is_integral_v<typename T::key_type>, "dictionary keys are integers");
    // Keyed by the number's decimal text, in the map's (ascending) order.
    out.push_back('{');
    bool first = true;
    for (const auto& [k, e] : v) {
      if (!first) out.push_back(',');
      first = false;
      out.push_back('"');
      if constexpr (std::is_signed_v<typename T::key_type>)
        AppendSigned(out, static_cast<long long>(k));
      else
        AppendUnsigned(out, static_cast<unsigned long long>(k));
      out.append("\":");
      if (!Value(out, e)) return false;
    }
    out.push_back('}');
    return true;
  } else {
    static_assert(IsWebRecord<T>, "not a web record type");
    if (!KeysDistinct(v)) return AppendJson(out, WebToJson(v));
    WebJsonTextWriter w(out);
    T::Fields(w, v);
    return w.Close();
  }
}

}  // namespace webjsontext

// Appends the JSON text of a value (a record, or any member type) to out; false when a text is
// not valid UTF-8, and out is then left as it was.
template <class T>
bool WebWriteJson(const T& value, std::string& out) {
  const std::size_t mark = out.size();
  if (webjsontext::Value(out, value)) return true;
  out.resize(mark);
  return false;
}
