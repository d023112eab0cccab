#pragma once
// JSON coding of the player record and its sections, from each record's one `Fields` list.
// Reading follows the web server's conventions:
//  - a key matches the member of exactly that name, or else one differing only in letter case;
//  - a missing key, or a JSON null, leaves the member at its default (an empty list or map,
//    a fresh section); unknown keys are ignored;
//  - a value of the wrong JSON type, or a number outside its member's range, fails the record;
//  - maps are objects keyed by the decimal key, and an entry's type field takes its key;
//  - the eight ground scores keep eight entries (missing ones 0, extra ones ignored).

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "player/PlayerData.h"

using PlayerJson = nlohmann::ordered_json;

class PlayerJsonReader;
template <class T>
concept PlayerJsonRecord = requires(PlayerJsonReader& a, T& r) {
  T::Fields(a, r);
};

class PlayerJsonReader {
 public:
  // Anything but an object fails the reader.
  explicit PlayerJsonReader(const PlayerJson& object) : mObject(object), mOk(object.is_object()) {}

  template <class T>
  PlayerJsonReader& Field(const char* key, T& v) {
    if (!mOk) return *this;
    if (const PlayerJson* j = Find(key)) {
      if (j->is_null()) {
        v = T{};
      } else if (!Value(*j, v)) {
        mOk = false;
      }
    }
    return *this;
  }
  bool Ok() const { return mOk; }

  template <class T>
  static bool Value(const PlayerJson& j, T& v);
  // The member of an object named key (exactly, else ignoring letter case); null if none.
  static const PlayerJson* FindMember(const PlayerJson& object, const char* key);

 private:
  template <class T>
  static bool Integer(const PlayerJson& j, T& v);
  const PlayerJson* Find(const char* key) const { return FindMember(mObject, key); }

  const PlayerJson& mObject;
  bool mOk;
};

class PlayerJsonWriter {
 public:
  template <class T>
  PlayerJsonWriter& Field(const char* key, const T& v) {
    mObject[key] = Value(v);
    return *this;
  }

  template <class T>
  static PlayerJson Value(const T& v) {
    if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
      return PlayerJson(v);
    } else if constexpr (requires {
                           v.begin();
                           typename T::mapped_type;
                         }) {
      PlayerJson o = PlayerJson::object();
      for (const auto& [k, e] : v) o[std::to_string(k)] = Value(e);
      return o;
    } else if constexpr (requires { v.begin(); }) {
      PlayerJson a = PlayerJson::array();
      for (const auto& e : v) a.push_back(Value(e));
      return a;
    } else {
      PlayerJsonWriter w;
      T::Fields(w, v);
      return std::move(w.mObject);
    }
  }

 private:
  PlayerJson mObject = PlayerJson::object();
};

class PlayerDataJson {
 public:
  // Nesting deeper than this is refused before a record is read.
  static constexpr int MAX_DEPTH = 64;

  // Fills a fresh record from a JSON value; nullopt when it does not fit.
  template <class T>
  static std::optional<T> Read(const PlayerJson& json) {
    T record;
    if (!PlayerJsonReader::Value(json, record)) return std::nullopt;
    return record;
  }
  // Parses JSON text; nullopt for text that is not JSON or nests too deep.
  static std::optional<PlayerJson> ParseJson(std::string_view text);
  template <class T>
  static PlayerJson Write(const T& record) {
    return PlayerJsonWriter::Value(record);
  }
};

// --- reading ------------------------------------------------------------------------------

template <class T>
struct PlayerJsonIsVector : std::false_type {};
template <class T>
struct PlayerJsonIsVector<std::vector<T>> : std::true_type {};
template <class T>
struct PlayerJsonIsArray : std::false_type {};
template <class T, std::size_t N>
struct PlayerJsonIsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct PlayerJsonIsMap : std::false_type {};
template <class K, class V>
struct PlayerJsonIsMap<std::map<K, V>> : std::true_type {};

template <class T>
bool PlayerJsonReader::Value(const PlayerJson& j, T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return Integer(j, v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
  } else if constexpr (PlayerJsonIsVector<T>::value) {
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
  } else if constexpr (PlayerJsonIsArray<T>::value) {
    if (!j.is_array()) return false;
    T fixed{};
    for (std::size_t i = 0; i < fixed.size() && i < j.size(); ++i)
      if (!j[i].is_null() && !Value(j[i], fixed[i])) return false;
    v = fixed;
    return true;
  } else if constexpr (PlayerJsonIsMap<T>::value) {
    if (!j.is_object()) return false;
    T map;
    for (const auto& [key, e] : j.items()) {
      // The key is a decimal number, nothing else.
      typename T::key_type k{};
      const char* end = key.data() + key.size();
      auto [ptr, ec] = std::from_chars(key.data(), end, k);
      if (key.empty() || ec != std::errc() || ptr != end) return false;
      typename T::mapped_type item{};
      if (!e.is_null() && !Value(e, item)) return false;
      item.MapKey() = k;
      map[k] = std::move(item);
    }
    v = std::move(map);
    return true;
  } else {
    static_assert(PlayerJsonRecord<T>, "not a player record type");
    if (!j.is_object()) return false;
    T record;
    PlayerJsonReader r(j);
    T::Fields(r, record);
    if (!r.Ok()) return false;
    v = std::move(record);
    return true;
  }
}

template <class T>
bool PlayerJsonReader::Integer(const PlayerJson& j, T& v) {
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
    // 3.0 reads as 3; a fraction or a value out of range is not an integer.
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
