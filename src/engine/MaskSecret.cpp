#include "engine/MaskSecret.h"

#include <vector>

namespace engine {

std::string MaskSecret(std::string_view secret) {
  if (secret.empty()) return {};
  // Byte offsets where code points start (continuation bytes are 10xxxxxx).
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < secret.size(); ++i)
    if ((static_cast<unsigned char>(secret[i]) & 0xC0) != 0x80) starts.push_back(i);
  const std::size_t count = starts.size();
  const std::size_t keep = count >= 8 ? 2 : count >= 4 ? 1 : 0;
  std::size_t end = keep < count ? starts[keep] : secret.size();
  if (keep == 0) end = 0;
  return std::string(secret.substr(0, end)) + "***";
}

}  // namespace engine
