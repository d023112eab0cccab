#pragma once
// JSON coding of the web API's records.
//
// A record lists its members once, with their JSON keys, in a static `Fields(a, r)` template;
// `WebJsonWriter` turns the list into a JSON object (keys in declaration order) and
// `WebJsonReader` fills the record from one. Reading follows the server's conventions:
//  - a key matches the member of exactly that name, or else one differing only in letter case;
//  - a missing key leaves the member at the record's default; unknown keys are ignored;
//  - a JSON null leaves a member at its default, and gives an empty list or dictionary;
//  - a value of the wrong JSON type (or a number out of the member's range) fails the record.
//
// Member types: bool, integers of every width and enumerations (JSON numbers), double,
// std::string (a text; null reads as the default), WebText (a text that may be null and is
// then written as null), std::optional and std::shared_ptr of a member type (none for null;
// a shared entry outlives the record that read it), std::vector (arrays), std::map with an integer key (objects keyed by
// the number written as text), nested records, and WebJson (a value kept as it came, for
// records that belong to other parts of the client and are parsed there).

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

using WebJson = nlohmann::ordered_json;
// A text member that may be null.
using WebText = std::optional<std::string>;

// Marks the types that list their members with Fields(a, r).
struct WebRecordTag {
  bool operator==(const WebRecordTag&) const = default;
};

class WebJsonReader;
// A record: derived from WebRecord, or any type that lists its members with Fields(a, r).
template <class T>
inline constexpr bool IsWebRecord = std::is_base_of_v<WebRecordTag, T> || requires(WebJsonReader& a, T& r) {
  T::Fields(a, r);
};

template <class T>
struct WebIsVector : std::false_type {};
template <class T>
struct WebIsVector<std::vector<T>> : std::true_type {};
template <class T>
struct WebIsMap : std::false_type {};
template <class K, class V>
struct WebIsMap<std::map<K, V>> : std::true_type {};
template <class T>
struct WebIsArray : std::false_type {};
template <class T, std::size_t N>
struct WebIsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct WebIsOptional : std::false_type {};
template <class T>
struct WebIsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct WebIsShared : std::false_type {};
template <class T>
struct WebIsShared<std::shared_ptr<T>> : std::true_type {};

// What a null member makes of a value that has a null form: a JSON value becomes null, a list
// or dictionary empty, a shared entry none. False for other types (their default stands).
template <class T>
bool WebClearForNull(T& v) {
  if constexpr (std::is_same_v<T, WebJson>) {
    v = nullptr;
    return true;
  } else if constexpr (WebIsVector<T>::value || WebIsMap<T>::value) {
    v.clear();
    return true;
  } else if constexpr (WebIsShared<T>::value) {
    v.reset();
    return true;
  } else {
    return false;
  }
}

// Parses JSON text; nullopt for text that is not JSON or nests deeper than MAX_DEPTH.
std::optional<WebJson> WebParseJson(std::string_view text);
// Writes JSON text; nullopt when a text member is not valid UTF-8.
std::optional<std::string> WebDumpJson(const WebJson& value);

class WebJsonWriter {
 public:
  template <class T>
  WebJsonWriter& Field(const char* key, const T& v) {
    mObject[key] = Value(v);
    return *this;
  }
  WebJson& Object() { return mObject; }

  template <class T>
  static WebJson Value(const T& v) {
    if constexpr (std::is_same_v<T, WebJson>) {
      return v;
    } else if constexpr (std::is_same_v<T, bool>) {
      return WebJson(v);
    } else if constexpr (std::is_enum_v<T>) {
      return WebJson(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
      return WebJson(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return WebJson(v);
    } else if constexpr (WebIsOptional<T>::value || WebIsShared<T>::value) {
      return v ? Value(*v) : WebJson(nullptr);
    } else if constexpr (WebIsVector<T>::value || WebIsArray<T>::value) {
      WebJson a = WebJson::array();
      for (const auto& e : v) a.push_back(Value(e));
      return a;
    } else if constexpr (WebIsMap<T>::value) {
      static_assert(std::is_integral_v<typename T::key_type>, "dictionary keys are integers");
      WebJson o = WebJson::object();
      for (const auto& [k, e] : v) o[std::to_string(k)] = Value(e);
      return o;
    } else {
      static_assert(IsWebRecord<T>, "not a web record type");
      WebJsonWriter w;
      T::Fields(w, v);
      return std::move(w.mObject);
    }
  }

 private:
  WebJson mObject = WebJson::object();
};

class WebJsonReader {
 public:
  // The object to read from; anything but an object fails the reader.
  explicit WebJsonReader(const WebJson& object) : mObject(object), mOk(object.is_object()) {}

  template <class T>
  WebJsonReader& Field(const char* key, T& v) {
    if (!mOk) return *this;
    if (const WebJson* j = Find(key)) {
      if (!Member(*j, v)) mOk = false;
    }
    return *this;
  }
  bool Ok() const { return mOk; }
  // The member of an object named key (exactly, else ignoring letter case); null if none.
  static const WebJson* FindMember(const WebJson& object, const char* key);

  // A member's value: null keeps the default (lists and dictionaries become empty).
  template <class T>
  static bool Member(const WebJson& j, T& v) {
    if (j.is_null()) {
      WebClearForNull(v);
      return true;
    }
    return Value(j, v);
  }

  // A non-null value (list elements: a null element is the element type's default).
  template <class T>
  static bool Value(const WebJson& j, T& v) {
    if constexpr (std::is_same_v<T, WebJson>) {
      v = j;
      return true;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return false;
      v = j.get<bool>();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> u{};
      if (!Value(j, u)) return false;
      v = static_cast<T>(u);
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      return Integer(j, v);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!j.is_number()) return false;
      // A number beyond the member's range has no value there (converting it is undefined).
      const double d = j.get<double>();
      if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
      v = static_cast<T>(d);
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) return false;
      v = j.get<std::string>();
      return true;
    } else if constexpr (WebIsOptional<T>::value) {
      typename T::value_type inner{};
      if (!Value(j, inner)) return false;
      v = std::move(inner);
      return true;
    } else if constexpr (WebIsShared<T>::value) {
      auto inner = std::make_shared<typename T::element_type>();
      if (!Value(j, *inner)) return false;
      v = std::move(inner);
      return true;
    } else if constexpr (WebIsVector<T>::value) {
      if (!j.is_array()) return false;
      T list;
      list.reserve(j.size());
      for (const auto& e : j) {
        typename T::value_type item{};
        if (!e.is_null() && !Value(e, item)) return false;
        list.push_back(std::move(item));
      }
      v = std::move(list);
      return true;
    } else if constexpr (WebIsArray<T>::value) {
      // A fixed number of entries: missing ones keep their default, extra ones are ignored.
      if (!j.is_array()) return false;
      T fixed{};
      for (std::size_t i = 0; i < fixed.size() && i < j.size(); ++i)
        if (!j[i].is_null() && !Value(j[i], fixed[i])) return false;
      v = fixed;
      return true;
    } else if constexpr (WebIsMap<T>::value) {
      if (!j.is_object()) return false;
      T map;
      for (const auto& [key, e] : j.items()) {
        typename T::key_type k{};
        const auto* end = key.data() + key.size();
        auto [ptr, ec] = std::from_chars(key.data(), end, k);
        if (ec != std::errc() || ptr != end || key.empty()) return false;
        typename T::mapped_type item{};
        if (!e.is_null() && !Value(e, item)) return false;
        // An entry that carries its own key (MapKey) takes the one it is filed under.
        if constexpr (requires { item.MapKey() = k; }) item.MapKey() = k;
        map[k] = std::move(item);
      }
      v = std::move(map);
      return true;
    } else {
      static_assert(IsWebRecord<T>, "not a web record type");
      WebJsonReader r(j);
      T::Fields(r, v);
      return r.Ok();
    }
  }

 private:
  template <class T>
  static bool Integer(const WebJson& j, T& v) {
    if (j.is_number_unsigned()) {
      const std::uint64_t u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
      v = static_cast<T>(u);
      return true;
    }
    if (j.is_number_integer()) {
      const std::int64_t s = j.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (s < 0 || static_cast<std::uint64_t>(s) > std::numeric_limits<T>::max()) return false;
      } else {
        if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max()) return false;
      }
      v = static_cast<T>(s);
      return true;
    }
    if (j.is_number_float()) {
      // 3.0 is read as 3; a fraction or a value out of range is not an integer.
      const double d = j.get<double>();
      if (!std::isfinite(d) || std::trunc(d) != d) return false;
      if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
          d >= std::ldexp(1.0, std::numeric_limits<T>::digits))
        return false;
      v = static_cast<T>(d);
      return true;
    }
    return false;
  }

  const WebJson* Find(const char* key) const { return FindMember(mObject, key); }

  const WebJson& mObject;
  bool mOk;
};

// The JSON object of a record.
template <class T>
WebJson WebToJson(const T& record) {
  return WebJsonWriter::Value(record);
}

// Fills a record from a JSON value; on failure the record is left as it was.
template <class T>
bool WebFromJson(const WebJson& json, T& record) {
  T copy = record;
  WebJsonReader r(json);
  T::Fields(r, copy);
  if (!r.Ok()) return false;
  record = std::move(copy);
  return true;
}

// Base of a record: coding through its Fields list.
template <class T>
struct WebRecord : WebRecordTag {
  WebJson ToJson() const { return WebToJson(static_cast<const T&>(*this)); }
  bool FromJson(const WebJson& json) { return WebFromJson(json, static_cast<T&>(*this)); }
  bool operator==(const WebRecord&) const = default;
};

// WebParse, WebParseInto and WebParseTree: reading records straight from JSON text.
#include "net/web/WebJsonStream.h"
