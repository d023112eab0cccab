/*
 * Checks the resource list in both directions, from UTF-16 bytes to entries and from entries back
 * to bytes. An entry is one line of four tab-separated cells: name, MD5 and two decimal numbers.
 * Parsing drops lines with another number of cells, and reports refused names, sizes and
 * duplicates through an optional vector. The expected bytes are spelled out by hand or built by
 * small helpers, so the encoding itself is tested and not just a round trip.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "update/ResourceList.h"

namespace {

std::vector<std::uint8_t> B(const std::string& s) { return {s.begin(), s.end()}; }
// A byte string literal with its NULs (without the terminating one).
template <std::size_t N>
std::string Raw(const char (&s)[N]) {
  // N counts the terminating NUL, hence N - 1. The explicit length is needed because building from
  // the pointer alone would stop at the first NUL inside the text.
  return std::string(s, N - 1);
}
// Puts a zero byte after each char, giving little-endian UTF-16. This holds for ASCII text only,
// so other characters are written as raw bytes in the tests.
std::string U16(const std::string& text) {
  std::string u16;
  for (char ch : text) {
    u16.push_back(ch);
    u16.push_back('\0');
  }
  return u16;
}

using E = MD5Tool::MD5Checksum;

TEST(ResourceListTest, ReadsTheFileFormByteForByte) {
  // The literals are split before digits on purpose: "\0" directly followed by "3" would be read
  // as the single octal escape "\03".
  const std::string bytes =
      Raw("a\0.\0q\0x\0\t\0M\0D\0\t\0"
          "3\0\t\0"
          "2\0\r\0\n\0"  // entry, CR LF
          "\n\0"         // empty line
          "x\0\t\0y\0\t\0"
          "1\0\r\0"  // 3 cells: ignored, lone CR
          "d\0/\0b\0\t\0\t\0"
          "0\0\t\0"
          "7\0\n\0"  // empty MD5 cell kept
          "p\0\t\0q\0\t\0"
          "1\0\t\0"
          "1\0\t\0\n\0"  // 5 cells: ignored
          "c\0\t\0M\0\t\0"
          "5\0\t\0"
          "5\0");  // last line without a line feed
  ResourceList list = ResourceList::Parse(B(bytes));
  EXPECT_THAT(list.Entries(),
              ::testing::ElementsAre(E{"a.qx", "MD", 3, 2}, E{"d/b", "", 0, 7}, E{"c", "M", 5, 5}));
}

TEST(ResourceListTest, HonoursAByteOrderMark) {
  // After the mark FE FF the high byte comes first, so the zero stands before each character
  // instead of after it.
  const std::string be =
      Raw("\xFE\xFF\0a\0\t\0m\0\t\0"
          "1\0\t\0"
          "2\0\n");
  EXPECT_THAT(ResourceList::Parse(B(be)).Entries(), ::testing::ElementsAre(E{"a", "m", 1, 2}));
}

TEST(ResourceListTest, WritesOneLinePerEntryInUtf16WithoutAMark) {
  ResourceList list;
  ASSERT_TRUE(list.Add({"data/t.qx", "ab", 10, 4}));
  ASSERT_TRUE(list.Add({"u", "c", 0, 0}));
  const std::string expected =
      Raw("d\0a\0t\0a\0/\0t\0.\0q\0x\0\t\0a\0b\0\t\0"
          "1\0"
          "0\0\t\0"
          "4\0\n\0"
          "u\0\t\0c\0\t\0"
          "0\0\t\0"
          "0\0\n\0");
  EXPECT_EQ(list.ToBytes(), B(expected));
}

TEST(ResourceListTest, RefusesNamesThatLeaveTheFolderAndSizesThatAreNotDecimal) {
  struct Case {
    std::string name, size;
    bool taken;
  };
  // The size limit is the largest signed 32-bit number, 2147483647; one more is refused. The name
  // with a NUL inside needs its explicit length of 3, or it would shrink to "a".
  const std::vector<Case> cases = {
      {"ok/file.qx", "1", true},   {"../x.qx", "1", false},
      {"/etc/passwd", "1", false}, {"a/../../b", "1", false},
      {"a/./b", "1", false},       {"a//b", "1", false},
      {"a\\..\\b", "1", false},    {"dir/", "1", false},
      {"..", "1", false},          {std::string("a\0b", 3), "1", false},
      {"big", "2147483647", true}, {"huge", "2147483648", false},
      {"neg", "-1", false},        {"hex", "0x10", false},
      {"blank", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.size);
    std::vector<std::string> refused;
    ResourceList list = ResourceList::Parse(B(U16(c.name + "\tm\t" + c.size + "\t1\n")), &refused);
    EXPECT_EQ(list.Contains(c.name), c.taken);
    EXPECT_EQ(refused.size(), c.taken ? 0u : 1u);
  }
}

TEST(ResourceListTest, TheFirstEntryOfANameWins) {
  std::vector<std::string> refused;
  ResourceList list = ResourceList::Parse(B(U16("a\t1\t1\t1\na\t2\t2\t2\n")), &refused);
  EXPECT_THAT(list.Entries(), ::testing::ElementsAre(E{"a", "1", 1, 1}));
  // The dropped duplicate is reported in the same vector as a refused name.
  EXPECT_EQ(refused.size(), 1u);
}

// A first name whose own bytes read as a byte-order mark (U+FEFF, U+FFFE, or U+BBEF before a
// character ending in BF) gets the real mark written before it, so the list reads back.
TEST(ResourceListTest, AFirstNameThatLooksLikeAMarkIsWrittenAfterTheRealOne) {
  struct Case {
    std::string name;     // UTF-8
    std::string written;  // the list's bytes
  };
  // In the third case U+BBEF and U+3ABF become the bytes EF BB BF 3A, which begin like a UTF-8
  // mark, so FF FE goes in front. The name literals are split because a hex escape would otherwise
  // swallow the following "a" or "b" as another digit.
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBF"
       "a",
       Raw("\xFF\xFE\xFF\xFE") + U16("a\tm\t1\t1\n")},
      {"\xEF\xBF\xBE"
       "a",
       Raw("\xFF\xFE\xFE\xFF") + U16("a\tm\t1\t1\n")},
      {"\xEB\xAF\xAF"
       "\xE3\xAA\xBF",
       Raw("\xFF\xFE\xEF\xBB\xBF\x3A") + U16("\tm\t1\t1\n")},
      {"\xEB\xAF\xAF"
       "b",
       Raw("\xEF\xBB") + U16("b\tm\t1\t1\n")},  // no mark: "EF BB 62" is none
  };
  for (const Case& c : cases) {
    ResourceList list;
    ASSERT_TRUE(list.Add({c.name, "m", 1, 1}));
    ASSERT_TRUE(list.Add({"z", "m", 1, 1}));
    // The second entry shows that a mark is written at the start of the list only.
    const std::string z = U16("z\tm\t1\t1\n");
    EXPECT_EQ(list.ToBytes(), B(c.written + z));
    // Reading back must consume just the added mark and leave the name's own first character in
    // place.
    EXPECT_THAT(ResourceList::Parse(list.ToBytes()).Entries(),
                ::testing::ElementsAre(E{c.name, "m", 1, 1}, E{"z", "m", 1, 1}));
  }
}

}  // namespace
