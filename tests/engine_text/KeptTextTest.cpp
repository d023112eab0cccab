// Texts written into kept buffers: the composite formatter writing into a string it reuses,
// and the MD5 taken piece by piece as bytes arrive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Crypto.h"
#include "engine/StringFormat.h"

namespace {

using engine::FormatArg;
using engine::StringFormat;

TEST(FormatIntoTest, WritesWhatFormatWritesOverWhateverTheStringHeld) {
  struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
  };
  const std::vector<Case> cases = {
      {"[b]{0}[/b]", {FormatArg(std::int64_t{12345})}},
      {"{0:N0} / {1,5}", {FormatArg(1234567), FormatArg(42)}},
      {"{0:D3}{{x}}", {FormatArg(7)}},
      {"left {0,-4}|", {FormatArg("ab")}},
      {"missing {1}", {FormatArg(1)}},  // stays as text
      {"", {}},
  };
  // One kept string for every case, holding a longer text before each.
  std::string kept;
  for (const Case& c : cases) {
    kept.assign(64, 'z');
    StringFormat::FormatInto(kept, c.pattern, std::span<const FormatArg>(c.args));
    EXPECT_EQ(kept, StringFormat::Format(c.pattern, std::span<const FormatArg>(c.args))) << c.pattern;
  }
}

TEST(FormatIntoTest, ATextThatFitsReusesTheStringsRoom) {
  std::string kept;
  kept.reserve(64);
  const char* const room = kept.data();
  for (int value : {1, 99999, 123456789, 0, -5}) {
    StringFormat::FormatInto(kept, "[b]{0:N0}[/b] coins", value);
    EXPECT_EQ(kept, StringFormat::Format("[b]{0:N0}[/b] coins", value));
    EXPECT_EQ(kept.data(), room) << value;
  }
}

TEST(Md5StreamTest, PiecesGiveTheDigestOfTheWholeAndDigestStartsOver) {
  const std::string text = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
  const auto bytes = [](std::string_view s) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  };
  // Cut points across nettle's 64-byte blocks.
  for (std::size_t piece : {1u, 7u, 63u, 64u, 65u, 80u}) {
    engine::Md5Stream md5;
    for (std::size_t at = 0; at < text.size(); at += piece)
      md5.Update(bytes(std::string_view(text).substr(at, piece)));
    EXPECT_EQ(md5.HexDigest(), "57edf4a22be3c955ac49da2e2107b67a") << piece;
    // The digest started it over.
    EXPECT_EQ(md5.HexDigest(), "d41d8cd98f00b204e9800998ecf8427e");
  }
  engine::Md5Stream md5;
  md5.Update(bytes("stale bytes"));
  md5.Reset();
  md5.Update(bytes("abc"));
  EXPECT_EQ(md5.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");
  engine::Md5Stream moved = std::move(md5);
  moved.Update(bytes("message digest"));
  EXPECT_EQ(moved.HexDigest(), "f96b697d7cb7938d525a2f31aaf161d0");
}

}  // namespace
