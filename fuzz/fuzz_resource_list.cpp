// The resource list "MD5/Updata.ver" as the version update reads it: UTF-16 text with or
// without its byte-order mark. Every entry taken must stay inside the resource folder, and
// the list written back must read as the same list.

#include <vector>

#include "FuzzInput.h"
#include "update/ResourceList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> refused;
  const ResourceList list = ResourceList::Parse(std::span<const std::uint8_t>(data, size), &refused);
  for (const auto& e : list.Entries()) {
    FUZZ_CHECK(ResourceList::IsSafeFileName(e.FileName));
    FUZZ_CHECK(e.Size >= 0 && e.CompressSize >= 0);
    FUZZ_CHECK(list.Find(e.FileName) == &e);
  }
  const std::vector<std::uint8_t> bytes = list.ToBytes();
  const ResourceList again = ResourceList::Parse(bytes);
  FUZZ_CHECK(again.Count() == list.Count());
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const auto& a = list.Entries()[i];
    const auto& b = again.Entries()[i];
    FUZZ_CHECK(a.FileName == b.FileName && a.MD5 == b.MD5 && a.Size == b.Size &&
               a.CompressSize == b.CompressSize);
  }
  return 0;
}
