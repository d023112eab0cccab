#pragma once
// Digest, cipher and text coding the game needs, over nettle: MD5 as lower-case hex, RC2
// (RFC 2268) in CBC mode with PKCS#7 padding, Base64. Bad input is a failure value.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct md5_ctx;

namespace engine {

// An MD5 taken piece by piece, as the bytes come: Update with each piece, then HexDigest
// (which starts it over, empty).
class Md5Stream {
 public:
  Md5Stream();
  ~Md5Stream();
  Md5Stream(Md5Stream&&) noexcept;
  Md5Stream& operator=(Md5Stream&&) noexcept;
  Md5Stream(const Md5Stream&) = delete;
  Md5Stream& operator=(const Md5Stream&) = delete;

  void Update(std::span<const std::uint8_t> data);
  // Back to the digest of nothing.
  void Reset();
  // 32 lower-case hexadecimal digits of every byte given since the start or the last reset.
  std::string HexDigest();

 private:
  std::unique_ptr<md5_ctx> mCtx;
};

class Crypto {
 public:
  static constexpr std::size_t RC2_BLOCK_SIZE = 8;

  // 32 lower-case hexadecimal digits.
  static std::string Md5Hex(std::span<const std::uint8_t> data);
  static std::string Md5Hex(std::string_view text);

  // key: 1 to 128 bytes; iv: 8 bytes; effectiveKeyBits: 1 to 1024. nullopt for other sizes.
  static std::optional<std::vector<std::uint8_t>> Rc2CbcEncrypt(std::span<const std::uint8_t> key,
                                                                std::span<const std::uint8_t> iv,
                                                                int effectiveKeyBits,
                                                                std::span<const std::uint8_t> plain);
  // nullopt also when the cipher text is not whole blocks or its padding is wrong.
  static std::optional<std::vector<std::uint8_t>> Rc2CbcDecrypt(std::span<const std::uint8_t> key,
                                                                std::span<const std::uint8_t> iv,
                                                                int effectiveKeyBits,
                                                                std::span<const std::uint8_t> cipher);

  // Standard alphabet with "=" padding.
  static std::string Base64Encode(std::span<const std::uint8_t> data);
  // Ignores white space; nullopt for characters outside the alphabet, a length that is not
  // a multiple of four, or misplaced padding.
  static std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);
};

}  // namespace engine
