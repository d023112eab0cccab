/*
 * Turns resource list text into entries and back, and judges which file names may enter a list.
 * Parse decodes the bytes, cuts them into lines and cells and hands what passes its checks to Add.
 * Entries sit in a vector that keeps their order, with a map from name to position, so the two
 * must change together.
 */
#include "update/ResourceList.h"

#include <cstdint>

#include "engine/TextEncoding.h"

namespace {

// A non-negative decimal integer that fits a 32-bit int.
bool ParseSize(std::string_view cell, int& out) {
  // Ten characters are enough for INT32_MAX (2147483647) and cannot overflow the 64-bit sum;
  // 2147483648 passes this test and fails the range test below. A refused cell leaves out
  // unchanged.
  if (cell.empty() || cell.size() > 10) return false;
  std::int64_t v = 0;
  for (char c : cell) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// The cells are views into line, so its text must outlive them. "a\t\tb" gives three cells, the
// middle one empty.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return cells;
    }
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

}  // namespace

bool ResourceList::IsSafeFileName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '\\') return false;
  std::size_t start = 0;
  for (;;) {
    std::size_t slash = name.find('/', start);
    std::string_view segment = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
    // A slash at the end or a doubled one shows up here as an empty segment, so "a/" and "a//b"
    // are both refused.
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

ResourceList ResourceList::Parse(std::span<const std::uint8_t> bytes, std::vector<std::string>* refused) {
  ResourceList list;
  const std::string text = engine::TextEncoding::DecodeWithBom(bytes, engine::TextEncodingKind::Utf16LE);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    if (line.empty()) continue;
    std::vector<std::string_view> cells = SplitCells(line);
    if (cells.size() != 4) continue;
    Entry e;
    e.FileName = std::string(cells[0]);
    e.MD5 = std::string(cells[1]);
    std::string why;
    if (!IsSafeFileName(e.FileName))
      why = "file name leaves the resource folder";
    else if (!ParseSize(cells[2], e.Size) || !ParseSize(cells[3], e.CompressSize))
      why = "size is not a decimal integer";
    else if (list.Contains(e.FileName))
      why = "file named twice";
    if (why.empty()) {
      list.Add(std::move(e));
    } else if (refused) {
      refused->push_back(std::string(line) + ": " + why);
    }
  }
  return list;
}

std::vector<std::uint8_t> ResourceList::ToBytes() const {
  std::string text;
  for (const Entry& e : mEntries) {
    text += e.FileName;
    text += '\t';
    text += e.MD5;
    text += '\t';
    text += std::to_string(e.Size);
    text += '\t';
    text += std::to_string(e.CompressSize);
    text += '\n';
  }
  std::vector<std::uint8_t> bytes =
      engine::TextEncoding::Encode(text, engine::TextEncodingKind::Utf16LE, false);
  // A first name that begins with U+FEFF or U+FFFE, or with U+BBEF before a character whose
  // low byte is BF, would read back as a byte-order mark; the real mark keeps it a name.
  std::size_t markLength = 0;
  engine::TextEncoding::DetectBom(bytes, engine::TextEncodingKind::Utf16LE, &markLength);
  if (markLength > 0) bytes = engine::TextEncoding::Encode(text, engine::TextEncodingKind::Utf16LE, true);
  return bytes;
}

bool ResourceList::Add(Entry entry) {
  if (!IsSafeFileName(entry.FileName) || Contains(entry.FileName)) return false;
  // Indexed before the push, while size() is still the position the new entry will get and its
  // name has not been moved away.
  mIndex.emplace(entry.FileName, mEntries.size());
  mEntries.push_back(std::move(entry));
  return true;
}

// The pointer leads into the vector: a later Add may move the entries and Clear destroys them, so
// it must not be kept across either.
const ResourceList::Entry* ResourceList::Find(const std::string& fileName) const {
  auto it = mIndex.find(fileName);
  return it == mIndex.end() ? nullptr : &mEntries[it->second];
}

void ResourceList::Clear() {
  mEntries.clear();
  mIndex.clear();
}
