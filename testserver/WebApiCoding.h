#pragma once
// How the web API reads a request's Data and writes a reply record (shared by its sources).

#include <optional>
#include <string>

#include "net/web/WebJson.h"
#include "testserver/ExtremeNumbers.h"

namespace testserver {

template <class T>
inline std::optional<T> ReadData(const WebJson& data) {
  T record;
  // The client writes Data as an object; a peer that sends it as JSON text is read too.
  if (data.is_string()) {
    std::optional<WebJson> inner = WebParseJson(data.get<std::string>());
    if (!inner || !WebFromJson(*inner, record)) return std::nullopt;
    return record;
  }
  if (data.is_null()) return record;
  if (!WebFromJson(data, record)) return std::nullopt;
  return record;
}

// A reply record's text; in the hostile-numbers mode its integers are replaced.
template <class T>
inline std::string Dump(const T& record) {
  std::optional<T> edited;
  return WebDumpJson(WebToJson(ExtremeWebRecord(record, edited))).value_or("{}");
}

}  // namespace testserver
