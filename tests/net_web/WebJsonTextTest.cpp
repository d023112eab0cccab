// The JSON text writer: golden bytes written by hand for each kind of member, agreement with
// the tree's dump, and failure on text that is not UTF-8 leaving the buffer as it was.

#include "net/web/WebJsonText.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net_web/WebWriteKit.h"

namespace {

// The values skip 1, so Green written as 2 shows that the underlying number is used and not the
// position in the list. The 8-bit type must come out as a number too, not as a character.
enum class Colour : std::uint8_t { Red = 0, Green = 2 };

struct Row : WebRecord<Row> {
  std::int32_t Id = 0;
  // A WebText that was never assigned is written as null, not as "", which the golden texts below
  // rely on.
  WebText Name;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Id", r.Id).Field("Name", r.Name);
  }
};

// One member of every kind the records use.
struct Sample : WebRecord<Sample> {
  double Rate = 0;
  // The integer keys become quoted text in JSON, but the map still orders them as numbers.
  std::map<std::int32_t, Row> ById;
  std::vector<std::vector<std::int64_t>> Grid;
  std::vector<Row> Rows;
  std::array<std::uint8_t, 3> Rgb{};
  // Both this and the shared pointer below are written as null when empty, and otherwise as the
  // bare value with nothing wrapped around it.
  std::optional<std::int32_t> Maybe;
  std::shared_ptr<Row> Shared;
  // A free-form tree inside a typed record. Its keys are written in the order in which they were
  // put in, not sorted.
  WebJson Kept;
  bool Flag = false;
  Colour Tint = Colour::Red;
  std::uint64_t Big = 0;
  float Small = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The order of these calls is the order of the keys in the output, so moving one changes the
    // golden texts.
    a.Field("Rate", r.Rate)
        .Field("ById", r.ById)
        .Field("Grid", r.Grid)
        .Field("Rows", r.Rows)
        .Field("Rgb", r.Rgb)
        .Field("Maybe", r.Maybe)
        .Field("Shared", r.Shared)
        .Field("Kept", r.Kept)
        .Field("Flag", r.Flag)
        .Field("Tint", r.Tint)
        .Field("Big", r.Big)
        .Field("Small", r.Small);
  }
};

// A key named twice: the tree keeps its first place and its last value.
struct Twice : WebRecord<Twice> {
  std::int32_t A = 1;
  std::string B = "b";
  // Shares the key "A" with the first member, but with another value, so the output shows which of
  // the two was used.
  std::int32_t LaterA = 3;
  template <class A_, class R>
  static void Fields(A_& a, R& r) {
    // The second "A" comes after "B". A writer that simply streams members would emit the key
    // twice, so it has to go back and replace the earlier value: {"A":3,"B":"b"}.
    a.Field("A", r.A).Field("B", r.B).Field("A", r.LaterA);
  }
};

// With no Field call at all, the braces must still be written.
struct Empty : WebRecord<Empty> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};

// Starts from an empty buffer because the writer appends. A failed write is reported here, and the
// text is still returned for the caller's comparison.
std::string Written(const Sample& s) {
  std::string out;
  EXPECT_TRUE(WebWriteJson(s, out));
  return out;
}

TEST(WebJsonTextTest, WritesEveryKindOfMemberAsTheGoldenText) {
  Sample s;
  // Nothing is left out for being empty: containers give {} or [], and floating members give 0.0,
  // not 0, so they still read as fractions.
  EXPECT_EQ(Written(s),
            R"({"Rate":0.0,"ById":{},"Grid":[],"Rows":[],"Rgb":[0,0,0],"Maybe":null,"Shared":null,)"
            R"("Kept":null,"Flag":false,"Tint":0,"Big":0,"Small":0.0})");

  s.Rate = 3.0;
  s.ById[10] = Row{};
  s.ById[10].Id = 2;
  // Added after key 10 yet expected before it, since the map iterates by number: -2, then 10.
  // Sorting the keys as text would not show that rule for keys such as 2 and 10.
  s.ById[-2].Id = 1;
  s.ById[-2].Name = "a";
  // The last value is the smallest signed 64-bit number. Its magnitude has no signed 64-bit
  // counterpart, so a writer that negates it before printing digits would overflow. The empty
  // inner list checks the commas around it.
  s.Grid = {{1, 2}, {}, {std::numeric_limits<std::int64_t>::min()}};
  s.Rows.resize(1);
  s.Rows[0].Id = 3;
  s.Rows[0].Name = "b";
  s.Rgb = {0, 128, 255};
  s.Maybe = -7;
  s.Shared = std::make_shared<Row>();
  // "z" before "a" shows that insertion order is kept. 2.50 comes back as 2.5 because the tree
  // holds the number and not its spelling.
  s.Kept = WebJson::parse(R"({"z":1,"a":[true,null,"x"],"f":2.50})");
  s.Flag = true;
  s.Tint = Colour::Green;
  // This value is above the signed 64-bit maximum, so printing it through a signed type would give
  // -1.
  s.Big = std::numeric_limits<std::uint64_t>::max();
  // 0.5 is exact in binary, so the float prints the same digits when widened to a double. 0.1f
  // would not; see the double cases below.
  s.Small = 0.5f;
  EXPECT_EQ(Written(s),
            R"({"Rate":3.0,"ById":{"-2":{"Id":1,"Name":"a"},"10":{"Id":2,"Name":null}},)"
            R"("Grid":[[1,2],[],[-9223372036854775808]],"Rows":[{"Id":3,"Name":"b"}],"Rgb":[0,128,255],)"
            R"("Maybe":-7,"Shared":{"Id":0,"Name":null},"Kept":{"z":1,"a":[true,null,"x"],"f":2.5},)"
            R"("Flag":true,"Tint":2,"Big":18446744073709551615,"Small":0.5})");
  // The golden text fixes the exact bytes; this ties the same filled record to the tree's dump, so
  // the two ways of writing cannot drift apart.
  webwrite::ExpectWritesItsDump(s);

  std::string out;
  ASSERT_TRUE(WebWriteJson(Empty{}, out));
  EXPECT_EQ(out, "{}");
}

struct DoubleCase {
  double value;
  const char* text;
};

TEST(WebJsonTextTest, PrintsDoublesAsTheJsonLibraryDoes) {
  // Each number gets the shortest digits that read back to the same double. Plain notation holds
  // for 1e14 and 0.0001, and the exponent form starts at 1e15 and 1e-05, with at least two
  // exponent digits. A whole number in plain notation gains ".0", and negative zero keeps its
  // sign. 0.1f shows its float rounding once widened. NaN and the infinities have no JSON form and
  // become null, which is not a failure.
  const DoubleCase cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {3.0, "3.0"},
      {-42.0, "-42.0"},
      {0.1, "0.1"},
      {123456.789, "123456.789"},
      {0.0001, "0.0001"},
      {1e-5, "1e-05"},
      {1e-7, "1e-07"},
      {1e14, "100000000000000.0"},
      {1e15, "1e+15"},
      {1e21, "1e+21"},
      {1.5e300, "1.5e+300"},
      {9007199254740992.0, "9.007199254740992e+15"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {static_cast<double>(0.1f), "0.10000000149011612"},
      {std::nan(""), "null"},
      {HUGE_VAL, "null"},
      {-HUGE_VAL, "null"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.text);
    Sample s;
    s.Rate = c.value;
    std::string out;
    // The double is first written on its own to compare the bytes, then as a member of a record,
    // so both routes are covered.
    ASSERT_TRUE(WebWriteJson(s.Rate, out));
    EXPECT_EQ(out, c.text);
    webwrite::ExpectWritesItsDump(s);
  }
}

struct TextCase {
  // A std::string and not a C string, because one case holds a zero byte.
  std::string value;
  std::string text;
};

TEST(WebJsonTextTest, EscapesTextsAsTheJsonLibraryDoes) {
  const TextCase cases[] = {
      {"", R"("")"},
      {"plain / slash", R"("plain / slash")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\0\x01\x0b\x1f", 4), R"("\u0000\u0001\u000b\u001f")"},
      {"\x7f", "\"\x7f\""},
      {"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80", "\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\""},
      // The edges of well-formed UTF-8.
      {"\xc2\x80\xdf\xbf", "\"\xc2\x80\xdf\xbf\""},
      {"\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf",
       "\"\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf\""},
      {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", "\"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::string out;
    ASSERT_TRUE(WebWriteJson(c.value, out));
    EXPECT_EQ(out, c.text);
    // The same text is then written through a WebText member, which must escape it just as a plain
    // string is escaped.
    Row row;
    row.Name = c.value;
    webwrite::ExpectWritesItsDump(row);
  }
}

TEST(WebJsonTextTest, TextThatIsNotUtf8FailsTheWholeWriteAndLeavesTheBuffer) {
  // Each entry breaks one rule of UTF-8, at the start, in the middle or at the end of a text. The
  // last one is split into two literals because a hex escape takes every hex digit that follows:
  // "\xb8a" would be read as one escape that swallows the letter a.
  const char* bad[] = {
      "\x80",              // a lone continuation byte
      "\xc0\xaf",          // overlong
      "\xc1\xbf",          // overlong
      "\xe0\x80\xaf",      // overlong
      "\xf0\x80\x80\xaf",  // overlong
      "\xed\xa0\x80",      // a surrogate
      "\xf4\x90\x80\x80",  // past U+10FFFF
      "\xf5\x80\x80\x80",  // no such lead byte
      "\xff",              // no such byte
      "ok\xc3",            // cut off at the end
      "ok\xe4\xb8",        // cut off at the end
      "\xc3(",             // a lead byte without its continuation
      "\xe4\xb8"
      "a\xad",  // a continuation missing in the middle
  };
  for (const char* text : bad) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    Sample s;
    s.Rows.resize(2);
    // The bad text sits in the second row, so several members and the first row come before it. A
    // writer that appends as it goes has to take all of that back.
    s.Rows[1].Name = text;
    // A premise of the test: the tree must refuse the same text, otherwise the two ways of writing
    // would disagree.
    ASSERT_FALSE(WebDumpJson(WebToJson(s))) << "the tree's dump takes it";
    std::string out = "kept";
    // The output up to the bad text is under 100 characters, so it fits in the reserved space. No
    // reallocation happens on the way that could hide partial output from the buffer itself.
    out.reserve(256);
    EXPECT_FALSE(WebWriteJson(s, out));
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(WebWriteJson(std::string(text), out));
    EXPECT_EQ(out, "kept");
  }

  // A kept tree holding such a text fails the same way.
  Sample kept;
  kept.Kept = WebJson::object();
  // Storing the bytes in the tree succeeds; they are examined only when the tree is written.
  kept.Kept["t"] = "\xff";
  std::string out = "kept";
  EXPECT_FALSE(WebWriteJson(kept, out));
  EXPECT_EQ(out, "kept");
}

TEST(WebJsonTextTest, WritesKeptTreesAsTheirDump) {
  const WebJson parsed = WebJson::parse(
      R"({"b":[],"a":{},"n":-5,"u":18446744073709551615,"f":1E2,"g":-0.0,"s":"\u0001\"\u00e9/","k\n":null,)"
      R"("t":[true,false,{"z":0.25}]})");
  std::string out;
  ASSERT_TRUE(WebWriteJson(parsed, out));
  EXPECT_EQ(out, R"({"b":[],"a":{},"n":-5,"u":18446744073709551615,"f":100.0,"g":-0.0,"s":"\u0001\")"
                 "\xc3\xa9"
                 R"(/","k\n":null,"t":[true,false,{"z":0.25}]})");

  // Apart from null and the empty array, these are values that parsing JSON text does not produce:
  // binary data with and without a subtype, a discarded value and NaN. The tree's own dump is the
  // reference for them.
  const WebJson others[] = {WebJson(),
                            WebJson::binary({1, 2, 255}),
                            WebJson::binary({7}, 3),
                            WebJson(WebJson::value_t::discarded),
                            WebJson(std::nan("")),
                            WebJson::array()};
  for (const WebJson& v : others) {
    SCOPED_TRACE(::testing::PrintToString(static_cast<int>(v.type())));
    webwrite::ExpectWritesItsDump(v);
  }

  // A key that is not UTF-8 fails the write as a value does.
  WebJson badKey = WebJson::object();
  // This valid pair comes before the bad key, so there is already output to take back when the key
  // fails.
  badKey["ok"] = 1;
  badKey["\xe4\xb8"] = 2;
  out = "kept";
  EXPECT_FALSE(WebWriteJson(badKey, out));
  EXPECT_EQ(out, "kept");
  EXPECT_FALSE(WebDumpJson(badKey));
}

TEST(WebJsonTextTest, AKeyNamedTwiceKeepsItsFirstPlaceAndLastValue) {
  std::string out;
  ASSERT_TRUE(WebWriteJson(Twice{}, out));
  // The value is 3 from the later member, in the place of the first one, ahead of "B".
  EXPECT_EQ(out, R"({"A":3,"B":"b"})");
  webwrite::ExpectWritesItsDump(Twice{});

  std::vector<Twice> list(2);
  // The first element is written in full and the second fails after its "A". The buffer must
  // return to the state before the whole list, not to the end of the last good element.
  list[1].B = "\xff";
  out = "x";
  EXPECT_FALSE(WebWriteJson(list, out));
  EXPECT_EQ(out, "x");
}

TEST(WebJsonTextTest, FilledRecordsWriteWhatTheirTreesDump) {
  // The seeds are fixed and traced, so a mismatch names the seed that has to be run again.
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Sample s;
    webwrite::Filler(seed).Fill(s);
    webwrite::ExpectWritesItsDump(s);
    // A map at the top level, not inside a record, with unsigned 16-bit keys and lists of records
    // as its values.
    std::map<std::uint16_t, std::vector<Row>> byKey;
    webwrite::Filler(seed).Fill(byKey);
    webwrite::ExpectWritesItsDump(byKey);
  }
}

// The writer adds only the value itself. Brackets and commas between values are the caller's task,
// so several records can be gathered in one buffer.
TEST(WebJsonTextTest, AppendsAfterWhatTheBufferHolds) {
  Row row;
  row.Id = 5;
  std::string out = "[";
  ASSERT_TRUE(WebWriteJson(row, out));
  out.push_back(',');
  ASSERT_TRUE(WebWriteJson(row, out));
  // The expected text has no closing bracket because nobody wrote one; the "[" put there by the
  // caller must survive both writes.
  EXPECT_EQ(out, R"([{"Id":5,"Name":null},{"Id":5,"Name":null})");
}

}  // namespace
