/*
 * Checks the MD5, RC2-CBC and Base64 functions against published vectors, round trips and
 * malformed input. The RC2 and Base64 functions that can fail return an optional, so a rejected
 * input is compared with nullopt and a good one directly with the expected bytes. Inputs written
 * as hex or text pass through two small helpers that turn them into byte vectors.
 */
#include <gtest/gtest.h>

#include "engine/Crypto.h"
#include "engine/TextEncoding.h"

using engine::Crypto;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes two digits at a time, so "88" becomes the single byte 0x88. A trailing odd digit is
// dropped, and writing the bound as i + 1 keeps an empty string from underflowing the unsigned
// size. A pair that does not start with a hex digit makes stoi throw.
Bytes Hex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

}  // namespace

TEST(CryptoTest, Md5Rfc1321Vectors) {
  struct Case {
    const char* in;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // The text and byte-vector overloads must agree on the digest.
  for (const Case& c : cases) {
    EXPECT_EQ(Crypto::Md5Hex(std::string_view(c.in)), c.digest);
    EXPECT_EQ(Crypto::Md5Hex(Text(c.in)), c.digest);
  }
}

// RFC 2268 section 5 vectors. CBC with a zero IV makes the first cipher block the plain
// block's single-block encryption, and an IV equal to the plain block with a zero plain
// block gives the same; the rest is the PKCS#7 padding block.
TEST(CryptoTest, Rc2Rfc2268Vectors) {
  struct Case {
    const char* key;
    // The effective key size is separate from the key's length: the same 16-byte key appears with
    // 64 and 128 bits and gives different ciphers. 63 and 129 cover sizes that are not whole
    // bytes.
    int effectiveBits;
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"0000000000000000", 63, "0000000000000000", "ebb773f993278eff"},
      {"ffffffffffffffff", 64, "ffffffffffffffff", "278b27e42e2f0d49"},
      {"3000000000000000", 64, "1000000000000001", "30649edf9be7d2c2"},
      {"88", 64, "0000000000000000", "61a8a244adacccf0"},
      {"88bca90e90875a", 64, "0000000000000000", "6ccf4308974c267f"},
      {"88bca90e90875a7f0f79c384627bafb2", 64, "0000000000000000", "1a807d272bbe5db1"},
      {"88bca90e90875a7f0f79c384627bafb2", 128, "0000000000000000", "2269552ab0f85ca6"},
      {"88bca90e90875a7f0f79c384627bafb216f80a6f85920584c42fceb0be255daf1e", 129, "0000000000000000",
       "5b78d3a43dfff1f1"},
  };
  const Bytes zeroIv(8, 0);
  for (const Case& c : cases) {
    const Bytes key = Hex(c.key), plain = Hex(c.plain), expected = Hex(c.cipher);
    const auto cipher = Crypto::Rc2CbcEncrypt(key, zeroIv, c.effectiveBits, plain);
    ASSERT_TRUE(cipher) << c.key;
    // Eight plain bytes fill a block exactly, so a whole padding block follows: 8 + 8 = 16.
    ASSERT_EQ(cipher->size(), 16u);
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 8), expected) << c.key << "/" << c.effectiveBits;
    EXPECT_EQ(Crypto::Rc2CbcDecrypt(key, zeroIv, c.effectiveBits, *cipher), plain);

    const auto viaIv = Crypto::Rc2CbcEncrypt(key, plain, c.effectiveBits, Bytes(8, 0));
    ASSERT_TRUE(viaIv);
    EXPECT_EQ(Bytes(viaIv->begin(), viaIv->begin() + 8), expected) << c.key;
  }
}

TEST(CryptoTest, Rc2CbcPaddingAndRoundTrip) {
  // The game's form: a 16-byte key and an 8-byte IV from UTF-16LE texts, 128 effective bits.
  using engine::TextEncoding;
  using engine::TextEncodingKind;
  const Bytes key = TextEncoding::Encode("Qp3!x9Lr", TextEncodingKind::Utf16LE);
  const Bytes iv = TextEncoding::Encode("k8$T", TextEncodingKind::Utf16LE);
  // UTF-16LE takes two bytes for each of these characters: 8 characters make the 16-byte key and 4
  // make the 8-byte IV.
  ASSERT_EQ(key.size(), 16u);
  ASSERT_EQ(iv.size(), 8u);
  // The lengths sit on both sides of the block boundary: 7 bytes encrypt to 8, 8 and 9 to 16, and
  // 100 to 104.
  for (std::size_t len : {0u, 1u, 7u, 8u, 9u, 100u}) {
    Bytes plain(len);
    // Gives varied bytes, 1, 38, 75 and so on, wrapping at 256: i = 7 gives 260, stored as 4.
    for (std::size_t i = 0; i < len; ++i) plain[i] = static_cast<std::uint8_t>(i * 37 + 1);
    const auto cipher = Crypto::Rc2CbcEncrypt(key, iv, 128, plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), (len / 8 + 1) * 8) << len;  // always at least one padding byte
    EXPECT_EQ(Crypto::Rc2CbcDecrypt(key, iv, 128, *cipher), plain) << len;
    const std::string b64 = Crypto::Base64Encode(*cipher);
    EXPECT_EQ(Crypto::Rc2CbcDecrypt(key, iv, 128, *Crypto::Base64Decode(b64)), plain);
  }
  // The IV chains into the first block.
  Bytes otherIv = iv;
  otherIv[0] ^= 1;
  EXPECT_NE(Crypto::Rc2CbcEncrypt(key, iv, 128, Text("abc")),
            Crypto::Rc2CbcEncrypt(key, otherIv, 128, Text("abc")));
}

TEST(CryptoTest, Rc2RejectsBadInput) {
  // Encrypting eight bytes yields two blocks. Cutting off the second leaves the chosen bytes as
  // the last plain block, so decryption has to read their ending as padding.
  const Bytes key(16, 7), iv(8, 1);
  // Bad padding: a lone first block whose plain text ends in 9 (> block size), or in 3
  // after bytes that are not 3.
  const auto c9 = Crypto::Rc2CbcEncrypt(key, iv, 128, Hex("0102030405060709"));
  EXPECT_EQ(Crypto::Rc2CbcDecrypt(key, iv, 128, Bytes(c9->begin(), c9->begin() + 8)), std::nullopt);
  // A final 3 claims three padding bytes of value 3, but the block ends in 06 02 03.
  const auto c3 = Crypto::Rc2CbcEncrypt(key, iv, 128, Hex("0102030405060203"));
  EXPECT_EQ(Crypto::Rc2CbcDecrypt(key, iv, 128, Bytes(c3->begin(), c3->begin() + 8)), std::nullopt);
  // A final 0 is invalid too, since PKCS#7 padding is 1 to 8 bytes long here.
  const auto c0 = Crypto::Rc2CbcEncrypt(key, iv, 128, Hex("0102030405060700"));
  EXPECT_EQ(Crypto::Rc2CbcDecrypt(key, iv, 128, Bytes(c0->begin(), c0->begin() + 8)), std::nullopt);
  // A wrong key gives garbage padding, not a crash (either a failure or other bytes).
  const auto good = Crypto::Rc2CbcEncrypt(key, iv, 128, Text("hello world"));
  const auto wrong = Crypto::Rc2CbcDecrypt(Bytes(16, 8), iv, 128, *good);
  // The comparison also holds when wrong is empty, which covers both permitted outcomes.
  EXPECT_NE(wrong, std::optional<Bytes>(Text("hello world")));
  // Sizes.
  EXPECT_EQ(Crypto::Rc2CbcDecrypt(key, iv, 128, Bytes{}), std::nullopt);
  // Nine bytes is not a whole number of 8-byte blocks.
  EXPECT_EQ(Crypto::Rc2CbcDecrypt(key, iv, 128, Bytes(9, 0)), std::nullopt);
  // An empty plain text is valid, as the round trip shows for length 0, so these failures come
  // from the key, IV or bit count. Keys run from 1 to 128 bytes and effective bits from 1 to 1024.
  EXPECT_EQ(Crypto::Rc2CbcEncrypt(Bytes{}, iv, 128, Bytes{}), std::nullopt);
  EXPECT_EQ(Crypto::Rc2CbcEncrypt(Bytes(129, 1), iv, 128, Bytes{}), std::nullopt);
  EXPECT_EQ(Crypto::Rc2CbcEncrypt(key, Bytes(7, 0), 128, Bytes{}), std::nullopt);
  EXPECT_EQ(Crypto::Rc2CbcEncrypt(key, iv, 0, Bytes{}), std::nullopt);
  EXPECT_EQ(Crypto::Rc2CbcEncrypt(key, iv, 1025, Bytes{}), std::nullopt);
}

TEST(CryptoTest, Base64Rfc4648VectorsAndFailures) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  const Case cases[] = {{"", ""},
                        {"f", "Zg=="},
                        {"fo", "Zm8="},
                        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="},
                        {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Crypto::Base64Encode(Text(c.plain)), c.encoded);
    EXPECT_EQ(Crypto::Base64Decode(c.encoded), Text(c.plain));
  }
  // Whitespace is skipped wherever it stands, even between padding signs.
  EXPECT_EQ(Crypto::Base64Decode("Zm9v\r\nYmFy"), Text("foobar"));
  EXPECT_EQ(Crypto::Base64Decode(" Zg = = "), Text("f"));
  // The bits regroup as 62, 63 and 60, which covers both symbols outside letters and digits.
  EXPECT_EQ(Crypto::Base64Encode(Bytes{0xFB, 0xFF}), "+/8=");
  // Skipping whitespace does not excuse a short group: "Zm 9" still holds three symbols. Data
  // after padding, as in "Zg==Zg==", also fails.
  for (const char* bad :
       {"Zm9", "Zm9v!A==", "Z===", "Zg=a", "=Zg=", "Zm9vY", "Zm 9", "Zg==Zg==", "\xC3\xA9=="})
    EXPECT_EQ(Crypto::Base64Decode(bad), std::nullopt) << bad;
}
