/*
 * Builds a resource tree in memory and answers lookups from it. Load walks the folder, sorts the
 * names it accepts, then reads each file and takes both its list entry and its stored bytes from
 * that one read. It works in local containers and moves them into the members at the end, so a
 * Load that fails leaves the members empty, as cleared at its start. Find only looks names up in
 * those members and opens no file.
 */
#include "testserver/ResourceHost.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>

#include "foundation/MD5Tool.h"

namespace testserver {

namespace fs = std::filesystem;

namespace {

bool ReadAll(const fs::path& path, std::vector<std::uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

bool ResourceHost::Load(const fs::path& root, std::string& error, std::vector<std::string>* skipped) {
  mList.Clear();
  mListBytes.clear();
  mFiles.clear();
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    error = "not a folder: " + root.string();
    return false;
  }
  auto skip = [&](const std::string& what) {
    if (skipped) skipped->push_back(what);
  };
  // Relative names in sorted order, so the list does not depend on the directory order.
  std::vector<std::pair<std::string, fs::path>> found;
  fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end;
  if (ec) {
    error = "cannot read " + root.string() + ": " + ec.message();
    return false;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      error = "cannot read " + root.string() + ": " + ec.message();
      return false;
    }
    const fs::directory_entry& entry = *it;
    const std::string name = entry.path().lexically_relative(root).generic_string();
    if (entry.is_symlink(ec)) {
      skip(name + ": a symbolic link");
      continue;
    }
    if (!entry.is_regular_file(ec)) continue;
    // Find answers this name from mListBytes, so a file of that name in the tree must not enter
    // the list as well.
    if (name == LIST_FILE) continue;  // the list is written from the tree, never taken from it
    if (!ResourceList::IsSafeFileName(name)) {
      skip(name + ": not a name a resource list can carry");
      continue;
    }
    found.emplace_back(name, entry.path());
  }
  std::sort(found.begin(), found.end());

  ResourceList list;
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> files;
  for (const auto& [name, path] : found) {
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(path, bytes)) {
      skip(name + ": cannot be read");
      continue;
    }
    // Size is an int, so a file of 2147483648 bytes or more is left out before the cast below
    // could overflow.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
      skip(name + ": too large for a resource list");
      continue;
    }
    MD5Tool::MD5Checksum e;
    e.FileName = name;
    e.MD5 = MD5Tool::CalculateMD5Hash(bytes);
    e.Size = static_cast<int>(bytes.size());
    e.CompressSize = e.Size;  // served as stored
    list.Add(std::move(e));
    files.emplace(name, std::move(bytes));
  }
  mList = std::move(list);
  mListBytes = mList.ToBytes();
  mFiles = std::move(files);
  return true;
}

const std::vector<std::uint8_t>* ResourceHost::Find(std::string_view name) const {
  // Not null even before a Load or after a failed one; the list is then an empty vector.
  if (name == LIST_FILE) return &mListBytes;
  // The returned pointer is good until the next Load, which replaces the map.
  auto it = mFiles.find(name);
  return it == mFiles.end() ? nullptr : &it->second;
}

}  // namespace testserver
