/*
 * Passes the bytes straight on to the engine's digest routine.
 */
#include "foundation/MD5Tool.h"

#include "engine/Crypto.h"

std::string MD5Tool::CalculateMD5Hash(std::span<const std::uint8_t> data) {
  return engine::Crypto::Md5Hex(data);
}
