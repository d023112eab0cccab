/*
 * Wraps nettle to take MD5 digests, run RC2 in CBC mode and convert Base64, returning results as
 * strings and vectors that the caller owns. One-shot and streamed digests end in the same hex
 * writer, which also leaves the context ready for new input. Both cipher directions go through one
 * setup step that checks sizes and loads the key, then chain over a private copy of the IV. Only a
 * stream object keeps state between calls; the rest works on locals.
 */
#include "engine/Crypto.h"

#include <nettle/arctwo.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>

namespace engine {

namespace {

// Fills ctx only when all three sizes fit; on false it is left unset and must not be used. The
// lower bound on the bits also stops a negative int from becoming a huge unsigned value in the
// cast.
bool Rc2Setup(arctwo_ctx& ctx, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
              int effectiveKeyBits) {
  if (key.size() < ARCTWO_MIN_KEY_SIZE || key.size() > ARCTWO_MAX_KEY_SIZE) return false;
  // Both callers copy the IV into an array of one block, so a longer one would overrun it.
  if (iv.size() != ARCTWO_BLOCK_SIZE) return false;
  if (effectiveKeyBits < 1 || effectiveKeyBits > 1024) return false;
  arctwo_set_key_ekb(&ctx, key.size(), key.data(), static_cast<unsigned>(effectiveKeyBits));
  return true;
}

// Adapters with the exact function type the CBC helpers call.
void Rc2EncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  // The CBC helpers hand the context over as const. The cast is valid because both callers pass a
  // local that is not const.
  arctwo_encrypt(static_cast<arctwo_ctx*>(const_cast<void*>(ctx)), length, dst, src);
}
void Rc2DecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  arctwo_decrypt(static_cast<arctwo_ctx*>(const_cast<void*>(ctx)), length, dst, src);
}

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

namespace {
// Ends the digest (md5_digest starts the context over) and writes it as hex.
std::string HexOf(md5_ctx& ctx) {
  std::uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&ctx, sizeof digest, digest);
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * MD5_DIGEST_SIZE);
  for (std::uint8_t b : digest) {
    // High half first, so the byte 0xAF becomes "af".
    out.push_back(HEX[b >> 4]);
    out.push_back(HEX[b & 0xF]);
  }
  return out;
}
}  // namespace

std::string Crypto::Md5Hex(std::span<const std::uint8_t> data) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, data.size(), data.data());
  return HexOf(ctx);
}

Md5Stream::Md5Stream() : mCtx(std::make_unique<md5_ctx>()) { md5_init(mCtx.get()); }
// Defaulted here because md5_ctx is only declared in the header, and unique_ptr needs the complete
// type to delete it.
Md5Stream::~Md5Stream() = default;
// A moved-from stream has a null mCtx, which is why the other methods make a new context when they
// find none.
Md5Stream::Md5Stream(Md5Stream&&) noexcept = default;
Md5Stream& Md5Stream::operator=(Md5Stream&&) noexcept = default;

void Md5Stream::Update(std::span<const std::uint8_t> data) {
  if (!mCtx) Reset();
  if (!data.empty()) md5_update(mCtx.get(), data.size(), data.data());
}

void Md5Stream::Reset() {
  if (!mCtx) mCtx = std::make_unique<md5_ctx>();
  md5_init(mCtx.get());
}

std::string Md5Stream::HexDigest() {
  if (!mCtx) Reset();
  return HexOf(*mCtx);
}

std::string Crypto::Md5Hex(std::string_view text) {
  return Md5Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> Crypto::Rc2CbcEncrypt(std::span<const std::uint8_t> key,
                                                               std::span<const std::uint8_t> iv,
                                                               int effectiveKeyBits,
                                                               std::span<const std::uint8_t> plain) {
  arctwo_ctx ctx;
  if (!Rc2Setup(ctx, key, iv, effectiveKeyBits)) return std::nullopt;
  // Always 1 to 8: 13 bytes get 3 bytes of value 3, and 16 bytes get a whole extra block of 8s, so
  // the last byte always tells how much to remove.
  const std::size_t pad = RC2_BLOCK_SIZE - plain.size() % RC2_BLOCK_SIZE;
  std::vector<std::uint8_t> buf(plain.begin(), plain.end());
  buf.insert(buf.end(), pad, static_cast<std::uint8_t>(pad));
  std::uint8_t chain[ARCTWO_BLOCK_SIZE];
  // The CBC call overwrites its chaining block as it goes, and the caller's IV is read-only.
  std::copy(iv.begin(), iv.end(), chain);
  std::vector<std::uint8_t> out(buf.size());
  cbc_encrypt(&ctx, Rc2EncryptBlocks, ARCTWO_BLOCK_SIZE, chain, buf.size(), out.data(), buf.data());
  return out;
}

std::optional<std::vector<std::uint8_t>> Crypto::Rc2CbcDecrypt(std::span<const std::uint8_t> key,
                                                               std::span<const std::uint8_t> iv,
                                                               int effectiveKeyBits,
                                                               std::span<const std::uint8_t> cipher) {
  arctwo_ctx ctx;
  if (!Rc2Setup(ctx, key, iv, effectiveKeyBits)) return std::nullopt;
  // Encryption adds at least one byte, so its output is never empty; reading the last byte below
  // relies on this check.
  if (cipher.empty() || cipher.size() % RC2_BLOCK_SIZE != 0) return std::nullopt;
  std::uint8_t chain[ARCTWO_BLOCK_SIZE];
  std::copy(iv.begin(), iv.end(), chain);
  std::vector<std::uint8_t> out(cipher.size());
  cbc_decrypt(&ctx, Rc2DecryptBlocks, ARCTWO_BLOCK_SIZE, chain, cipher.size(), out.data(), cipher.data());
  const std::uint8_t pad = out.back();
  // With at least 8 bytes in out and pad at most 8, the subtraction in the loop cannot wrap below
  // zero.
  if (pad < 1 || pad > RC2_BLOCK_SIZE) return std::nullopt;
  for (std::size_t i = out.size() - pad; i < out.size(); ++i)
    if (out[i] != pad) return std::nullopt;
  out.resize(out.size() - pad);
  return out;
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
  // The raw encoder writes the "=" padding but no terminator, so it fills the string's length
  // exactly: 4 bytes give 8 characters.
  if (!data.empty()) base64_encode_raw(out.data(), data.size(), data.data());
  return out;
}

std::optional<std::vector<std::uint8_t>> Crypto::Base64Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    clean.push_back(c);
  }
  // Counted after white space is gone, so wrapped text passes. Empty text passes too and decodes
  // to an empty vector, not nullopt.
  if (clean.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  while (padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
  // Three "=" would leave one character, whose 6 bits cannot make a byte.
  if (padding > 2) return std::nullopt;
  // Only the trailing "=" are left out of this check, so one further in is refused: "QQ==QQ=="
  // fails at its third character.
  for (std::size_t i = 0; i + padding < clean.size(); ++i)
    if (!IsBase64Char(clean[i])) return std::nullopt;
  std::vector<std::uint8_t> out(BASE64_DECODE_LENGTH(clean.size()) + 1);
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  std::size_t length = out.size();
  if (!base64_decode_update(&ctx, &length, out.data(), clean.size(), clean.data())) return std::nullopt;
  if (!base64_decode_final(&ctx)) return std::nullopt;
  // The buffer was sized from the text length as an upper estimate; length now holds the bytes
  // really written.
  out.resize(length);
  return out;
}

}  // namespace engine
