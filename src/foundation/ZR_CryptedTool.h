#pragma once
// The transform bundle files pass through on their way in and out. Bundles are stored as
// they are, so both directions give back the bytes they are given.

#include <cstdint>
#include <vector>

class ZR_CryptedTool {
 public:
  static std::vector<std::uint8_t> EncryptedAssetbundle(std::vector<std::uint8_t> data) { return data; }
  static std::vector<std::uint8_t> DecryptedAssetBundle(std::vector<std::uint8_t> data) { return data; }
};
