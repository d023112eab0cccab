#pragma once
// JSON coding of the player record and its sections, from each record's one `Fields` list,
// with the web records' rules (net/web/WebJson.h): exact then case-insensitive keys, missing
// keys and nulls keep the defaults, a wrong type fails the record; maps are objects keyed by
// the decimal key and an entry's type field takes its key; the eight ground scores keep
// eight entries (missing ones 0, extra ones ignored).

#include <optional>
#include <string_view>

#include "net/web/WebJson.h"
#include "player/PlayerData.h"

using PlayerJson = WebJson;

class PlayerDataJson {
 public:
  // Fills a fresh record from a JSON value; nullopt when it does not fit.
  template <class T>
  static std::optional<T> Read(const PlayerJson& json) {
    T record;
    if (!WebJsonReader::Value(json, record)) return std::nullopt;
    return record;
  }
  // Parses JSON text; nullopt for text that is not JSON or nests too deep.
  static std::optional<PlayerJson> ParseJson(std::string_view text) { return WebParseJson(text); }
  template <class T>
  static PlayerJson Write(const T& record) {
    return WebJsonWriter::Value(record);
  }
};
