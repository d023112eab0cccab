#pragma once
// The resource host: a snapshot of a resource tree (the build's resources/ folder) and the
// resource list "MD5/Updata.ver" written from it. Files are read once, when the tree is
// loaded, so the list and the bytes served always agree. Only regular files that lie in the
// tree and whose relative path is a valid list entry are hosted; symbolic links are not
// followed, and a request can reach nothing but the hosted files.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "update/ResourceList.h"

namespace testserver {

class ResourceHost {
 public:
  static constexpr const char* LIST_FILE = "MD5/Updata.ver";

  // Reads the tree; false (and nothing hosted) when it is not a readable folder. Entries
  // that cannot be hosted are skipped and described in skipped.
  bool Load(const std::filesystem::path& root, std::string& error,
            std::vector<std::string>* skipped = nullptr);

  const ResourceList& List() const { return mList; }
  // The list in its file form.
  const std::vector<std::uint8_t>& ListBytes() const { return mListBytes; }
  // The bytes hosted under a relative name ("data/table.qx", or the list itself); null
  // when nothing is hosted there.
  const std::vector<std::uint8_t>* Find(std::string_view name) const;

 private:
  ResourceList mList;
  std::vector<std::uint8_t> mListBytes;
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> mFiles;
};

}  // namespace testserver
