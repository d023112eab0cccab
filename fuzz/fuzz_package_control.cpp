// The package-control file as the version update reads it: UTF-16 little-endian JSON,
// with or without a byte-order mark (a mark may also name UTF-8 or UTF-16BE); then the
// record for a package is chosen as at start-up.

#include <optional>
#include <string>

#include "FuzzInput.h"
#include "update/PackageControl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::optional<PackageControl> doc =
      PackageControl::FromBytes(std::span<const std::uint8_t>(data, size), &error);
  if (!doc) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  const PackageControlInfo* info = doc->Choose(PackageControl::PackageKey("com.example.fish", 1200));
  if (info) FUZZ_CHECK(!doc->mPackageControlInfo.empty());
  return 0;
}
