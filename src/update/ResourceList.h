#pragma once
// A resource list ("MD5/Updata.ver"): which files belong in the resource folder and in which
// version, as entries keyed by file name in file order.
//
// The file is UTF-16 little-endian text (a byte-order mark is honoured, none is written),
// one entry per line, lines ending in a line feed (a carriage return, alone or before a
// line feed, is accepted too). A line is split at tabs, empty cells kept; only a line of
// exactly four cells is an entry: file name, MD5, size, compressed size.
//
// The lists come from outside, so an entry is only taken when its file name stays inside
// the resource folder (a relative path of plain segments, without "..", ".", empty
// segments, backslashes or control characters) and both sizes are non-negative decimal
// integers; the first entry of a name wins over later ones.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/MD5Tool.h"

class ResourceList {
 public:
  using Entry = MD5Tool::MD5Checksum;

  // Reads a list; lines that are not entries are skipped, refused entries are described
  // in refused (when given).
  static ResourceList Parse(std::span<const std::uint8_t> bytes, std::vector<std::string>* refused = nullptr);
  // The file form: "{0}\t{1}\t{2}\t{3}" and a line feed per entry, UTF-16LE without a mark,
  // unless the first name's own bytes would read as one: then the UTF-16LE mark goes first.
  std::vector<std::uint8_t> ToBytes() const;

  // Whether a name may be a file of the resource folder.
  static bool IsSafeFileName(std::string_view name);

  // False (and nothing added) when the name is refused or already listed.
  bool Add(Entry entry);
  const Entry* Find(const std::string& fileName) const;
  bool Contains(const std::string& fileName) const { return Find(fileName) != nullptr; }
  const std::vector<Entry>& Entries() const { return mEntries; }
  std::size_t Count() const { return mEntries.size(); }
  bool Empty() const { return mEntries.empty(); }
  void Clear();

 private:
  std::vector<Entry> mEntries;
  std::unordered_map<std::string, std::size_t> mIndex;
};
