#pragma once
// The operations of one record type, for the kit's units: each unit instantiates them for the
// records of its family (FUZZ_KIT_RECORDS).

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "WebRecordKit.h"
#include "WebRecordList.h"
#include "net/web/WebJsonText.h"

namespace fuzzkit {

template <class T>
bool Assign(std::optional<T> read, void* record) {
  if (!read) return false;
  *static_cast<T*>(record) = std::move(*read);
  return true;
}

template <class T>
const WebRecordOps& OpsOf() {
  static const WebRecordOps ops{
      [] { return static_cast<void*>(new T()); },
      [](void* r) { delete static_cast<T*>(r); },
      [](std::string_view text, void* r) { return Assign(WebParse<T>(text), r); },
      [](std::string_view text, void* r) { return Assign(WebParseTree<T>(text), r); },
      [](std::string_view text, void* r) {
        if constexpr (std::is_same_v<T, ActivitysData>)
          return Assign(ReadActivitysData(text), r);
        else
          return Assign(WebParse<T>(text), r);
      },
      [](std::string_view text, void* r) { return WebParseInto(text, *static_cast<T*>(r)); },
      [](const void* r) { return WebDumpJson(WebToJson(*static_cast<const T*>(r))); },
      [](const void* r, std::string& out) { return WebWriteJson(*static_cast<const T*>(r), out); },
  };
  return ops;
}

}  // namespace fuzzkit

// Instantiates the operations of a family's records in the unit that names them.
#define FUZZ_KIT_INSTANTIATE(T) template const fuzzkit::WebRecordOps& fuzzkit::OpsOf<T>();
