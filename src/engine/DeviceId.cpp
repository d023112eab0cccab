/*
 * Get answers from the cached id, else from the stored file if its text passes IsValid, else from
 * a new random id that it tries to store. The registered reset drops only the cache, so the next
 * Get consults the file again.
 */
#include "engine/DeviceId.h"

#include <sys/random.h>

#include <cstdint>
#include <optional>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"

namespace engine {

namespace {

std::optional<std::string>& Cached() {
  static std::optional<std::string> id;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::AddReset("engine.DeviceId", [] { id.reset(); });
  }
  return id;
}

bool IsValid(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string NewId() {
  std::uint8_t raw[16] = {};
  std::size_t got = 0;
  // getrandom may deliver fewer bytes than asked for, so each pass continues after those already
  // received.
  while (got < sizeof raw) {
    ssize_t n = getrandom(raw + got, sizeof raw - got, 0);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : raw) {
    // High half first: the byte 0x3a gives '3' then 'a', so 16 bytes make the 32 digits IsValid
    // expects.
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

}  // namespace

const std::string& DeviceId::Get() {
  auto& cached = Cached();
  if (cached) return *cached;
  if (auto bytes = Files::ReadAllBytes(FILE_NAME)) {
    std::string s(bytes->begin(), bytes->end());
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    if (IsValid(s)) return *(cached = s);
  }
  cached = NewId();
  if (!Files::WriteAllText(FILE_NAME, *cached + "\n")) LogWarning("DeviceId: could not store the device id");
  return *cached;
}

}  // namespace engine
