#pragma once
// MD5 digests of resource files and the entry record of the resource lists.

#include <cstdint>
#include <span>
#include <string>

class MD5Tool {
 public:
  // One entry of a resource list.
  struct MD5Checksum {
    std::string FileName;  // path relative to the resource folder, "/" separators
    std::string MD5;       // 32 lower-case hexadecimal digits
    int Size = 0;          // length of the file on the device
    int CompressSize = 0;  // bytes a fetch of the file transfers; weighs the progress bar only

    bool operator==(const MD5Checksum&) const = default;
  };

  // 32 lower-case hexadecimal digits.
  static std::string CalculateMD5Hash(std::span<const std::uint8_t> data);
};
