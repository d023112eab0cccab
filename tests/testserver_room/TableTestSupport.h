#pragma once
// What the room server's tests share: little-endian byte builders for golden records written
// from the wire layouts, and a table's output filtered by chair and record.

#include <cstdint>
#include <string>
#include <vector>

#include "testserver/TableState.h"

namespace roomtest {

using Bytes = std::vector<std::uint8_t>;

struct Le {
  Bytes b;
  Le& U8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Le& U16(std::uint16_t v) { return Put(v, 2); }
  Le& U32(std::uint32_t v) { return Put(v, 4); }
  Le& I32(std::int32_t v) { return Put(static_cast<std::uint32_t>(v), 4); }
  Le& I64(std::int64_t v) { return Put(static_cast<std::uint64_t>(v), 8); }
  Le& Raw(const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Le& Zeros(std::size_t n) {
    b.insert(b.end(), n, 0);
    return *this;
  }
  Le& Put(std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
};

// The records of out for one chair, in order.
inline std::vector<testserver::TableSend> For(const testserver::TableOut& out, std::uint16_t chair) {
  std::vector<testserver::TableSend> list;
  for (const auto& s : out)
    if (s.chair == chair) list.push_back(s);
  return list;
}

// main/sub pairs of a list, as "main/sub" texts, for readable comparisons.
inline std::vector<std::string> Ids(const std::vector<testserver::TableSend>& list) {
  std::vector<std::string> ids;
  for (const auto& s : list) ids.push_back(std::to_string(s.mainID) + "/" + std::to_string(s.subID));
  return ids;
}

inline std::uint32_t U32At(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

}  // namespace roomtest
