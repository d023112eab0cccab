// Reading records straight from JSON text: every text gives what reading through a JSON tree
// gives (the same texts refused, the same records), and reading into a kept record equals a
// fresh read on success and leaves the record alone on failure.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "net/web/IWebRequestBase.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebReplyRecord.h"
#include "net_web/WebStreamRecords.h"
#include "social/FriendChatManager.h"

namespace {

using namespace webstream_test;
using namespace std::string_literals;

// Runs a table of JSON texts, plus a few hand-picked ones, through WebParse and WebParseInto and
// measures the results against WebParseTree. Cases() pairs each text with the outcome expected of
// an Every record, and the small text builders assemble the awkward ones. Records are compared by
// what DumpOf gives for them. The kept-record tests fill a record first, read a second text into
// it, and look at addresses as well as values, so that reuse of memory is checked apart from
// content. The last tests cover records read from reply parameters and a read started while
// another is still running.
struct Case {
  std::string text;
  bool read;  // whether the text reads as an Every record
};

// Makes a text fit for a failure message: printable ASCII stays, and every other byte becomes \x
// and two hex digits, so the byte 0xE9 shows as \xE9. Malformed UTF-8 and zero bytes thus stay
// visible in the trace.
std::string Printable(const std::string& s) {
  std::string out;
  // The bytes are taken as unsigned because a signed char of 0x80 or more would be negative, and
  // its shift below would index before the start of the digit table.
  for (unsigned char c : s) {
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else {
      static const char* hex = "0123456789ABCDEF";
      out += "\\x";
      // High half first: 0xE9 gives index 14, then 9.
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  // Some cases hold hundreds of brackets or zeros. The cut is made on the escaped form, so it may
  // fall in the middle of an escape.
  return out.size() > 300 ? out.substr(0, 300) + "..." : out;
}

// Wraps inner in n arrays: Nest(2, "1") is [[1]]. Placed as a member's value, the result has the
// outer object around it too, so Nest(63, "1") puts the number inside 64 containers.
std::string Nest(int n, const std::string& inner) { return std::string(n, '[') + inner + std::string(n, ']'); }

// Builds an object with one member. The value goes in as it stands, so it must bring its own
// quotes if it is a text: Member("I8", "-128") gives {"I8":-128}.
std::string Member(const std::string& key, const std::string& value) { return "{\"" + key + "\":" + value + "}"; }

// The body is put between the quotes without any escaping. That is what lets a case place raw
// control characters, broken UTF-8 or half an escape in front of the reader.
std::string Text(const std::string& body) { return Member("S", "\"" + body + "\""); }

// Each integer member at the ends of its range and one past them.
std::vector<Case> IntegerLimits() {
  struct Width {
    const char* key;
    // The bounds are 128 bits wide so that one past either end of a 64-bit range can still be
    // computed; UINT64_MAX + 1 would wrap to 0 in 64 bits.
    __int128 min;
    __int128 max;
  };
  const Width widths[] = {
      {"I8", INT8_MIN, INT8_MAX},     {"U8", 0, UINT8_MAX},           {"I16", INT16_MIN, INT16_MAX},
      {"U16", 0, UINT16_MAX},         {"I32", INT32_MIN, INT32_MAX},  {"U32", 0, UINT32_MAX},
      {"I64", INT64_MIN, INT64_MAX},  {"U64", 0, UINT64_MAX},
  };
  // Written by hand because std::to_string has no overload for __int128.
  auto print = [](__int128 v) {
    const bool negative = v < 0;
    // Adding 1 before negating and again afterwards gives the magnitude without ever negating the
    // smallest signed value, which would overflow. For -129: -(-128) is 128, plus 1 is 129.
    unsigned __int128 u = negative ? static_cast<unsigned __int128>(-(v + 1)) + 1 : static_cast<unsigned __int128>(v);
    std::string digits;
    // The loop body runs before the test so that 0 prints as "0" and not as an empty text. Digits
    // come out lowest first, hence the insertion at the front: 129 gives 9, then 29, then 129.
    do {
      digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
      u /= 10;
    } while (u != 0);
    return negative ? "-" + digits : digits;
  };
  std::vector<Case> out;
  // Four cases for each width. For I8 they are 127 read, 128 refused, -128 read and -129 refused.
  for (const Width& w : widths) {
    out.push_back({Member(w.key, print(w.max)), true});
    // For I64 this is 9223372036854775808, which would still fit an unsigned 64-bit integer, so
    // the reader has to check the range of the member's own type. For U64 it is
    // 18446744073709551616, beyond any 64-bit integer.
    out.push_back({Member(w.key, print(w.max + 1)), false});
    out.push_back({Member(w.key, print(w.min)), true});
    // One below the smallest 64-bit integer is a floating number that rounds to it.
    out.push_back({Member(w.key, print(w.min - 1)), w.min == INT64_MIN});
  }
  return out;
}

// The expected outcome is that of the whole text, so one bad member refuses the record. Some rows
// pin down what is not checked: entries beyond the end of a fixed list may have the wrong kind, as
// the "x" in "Fixed":[1,2,3,4,"x"]. What follows a zero byte is not parsed, yet its brackets count
// toward the nesting limit: "garbage" there is accepted, seventy opening brackets are not.
std::vector<Case> Cases() {
  // Texts holding a real zero byte need the s suffix. Without it the conversion to std::string
  // would stop at the first zero, and the case would silently test a shorter text.
  std::vector<Case> cases = {
      // Texts: well-formed UTF-8 only, control characters escaped, escapes as JSON has them.
      {Text("plain"), true},
      {Text("caf\xC3\xA9"), true},
      {Text("\xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xED\x9F\xBF \xEE\x80\x80"), true},
      {Text("\x7F"), true},
      {Text("\xC0\xAF"), false},
      {Text("\xC1\xBF"), false},
      {Text("\xE0\x9F\xBF"), false},
      {Text("\xED\xA0\x80"), false},
      {Text("\xF0\x8F\xBF\xBF"), false},
      {Text("\xF4\x90\x80\x80"), false},
      {Text("\xF5\x80\x80\x80"), false},
      {Text("\x80"), false},
      {Text("\xC3"), false},
      {Text("\xE2\x82"), false},
      {Text("\xF0\x9F\x98"), false},
      {Text("\x01"), false},
      {Text("a\tb"), false},
      {Text("\x1F"), false},
      {"{\"S\":\"a\0b\"}"s, false},
      {Text(R"(\"\\\/\b\f\n\r\t)"), true},
      {Text(R"(\x)"), false},
      {Text(R"(\u00e9\u20AC)"), true},
      {Text(R"(\u12)"), false},
      {Text(R"(\u12G4)"), false},
      {Text(R"(\uD83D\uDE00)"), true},
      {Text(R"(\uDBFF\uDFFF)"), true},
      {Text(R"(\uD83D)"), false},
      {Text(R"(\uD83Dx)"), false},
      {Text(R"(\uD83D\u0041)"), false},
      {Text(R"(\uD83D\n)"), false},
      {Text(R"(\uDE00)"), false},
      {Text(R"(\u0000)"), true},
      {R"({"S":"a\"})", false},
      {R"({"S":"abc)", false},
      // The whole text: one object, white space around it, nothing after it but a zero byte.
      {"", false},
      {" ", false},
      {"{}", true},
      {" \t\r\n{ \n}\r\n ", true},
      {"{} x", false},
      {"{}{}", false},
      {"[]", false},
      {"null", false},
      {"1", false},
      {"\"x\"", false},
      {"{", false},
      {"}", false},
      {R"({"S"})", false},
      {R"({"S":})", false},
      {R"({"S" "x"})", false},
      {R"({"S":"x",})", false},
      {"{,}", false},
      {R"({"S":"x""I8":1})", false},
      {"{'S':'x'}", false},
      {"{S:1}", false},
      {R"({"Ints":[1,]})", false},
      {R"({"Ints":[,1]})", false},
      {R"({"Ints":[1 2]})", false},
      {R"({"Ints":[1,2})", false},
      {R"({"Ints":[1,2]])", false},
      {"{}\0garbage"s, true},
      {"{} \0["s, true},
      {"\0{}"s, false},
      {"{\"I8\":1\0}"s, false},
      {"{\"I8\":1}\0\0"s, true},
      {"{\"I8\":12\0"s, false},
      {"{/*x*/}", false},
      {"{}//", false},
      // A byte order mark, only whole and only first.
      {"\xEF\xBB\xBF{}", true},
      {"\xEF\xBB\xBF \n{\"I8\":5}", true},
      {"\xEF\xBB{}", false},
      {"\xEF{}", false},
      {"\xEF", false},
      {"\xEF\xBB\xBF", false},
      {" \xEF\xBB\xBF{}", false},
      {"{}\xEF\xBB\xBF", false},
      {"\xEF\xBB\xBF\xEF\xBB\xBF{}", false},
      // Literals.
      {R"({"B":true})", true},
      {R"({"B":false})", true},
      {R"({"B":null})", true},
      {R"({"B":tru})", false},
      {R"({"B":True})", false},
      {R"({"B":truex})", false},
      {R"({"B":nul})", false},
      {R"({"B":nulll})", false},
      {R"({"D":NaN})", false},
      {R"({"D":Infinity})", false},
      {R"({"D":-Infinity})", false},
      // The number grammar, and floating numbers at the ends of a double.
      {R"({"D":0})", true},
      {R"({"D":-0})", true},
      {R"({"D":-0.0})", true},
      {R"({"D":01})", false},
      {R"({"D":-01})", false},
      {R"({"D":1.})", false},
      {R"({"D":.5})", false},
      {R"({"D":+1})", false},
      {R"({"D":1e})", false},
      {R"({"D":1e+})", false},
      {R"({"D":1E5})", true},
      {R"({"D":1e-5})", true},
      {R"({"D":1.5e+3})", true},
      {R"({"D":0x10})", false},
      {R"({"D":-})", false},
      {R"({"D":- 1})", false},
      {R"({"D":1e400})", false},
      {R"({"D":-1e400})", false},
      {R"({"D":1e-400})", true},
      {R"({"D":-1e-400})", true},
      {R"({"D":4.9e-324})", true},
      {R"({"D":2.4703282292062328e-324})", true},
      {R"({"D":1.7976931348623157e308})", true},
      {R"({"D":1.7976931348623159e308})", false},
      {R"({"D":123456789012345678901234567890})", true},
      {R"({"D":0.1000000000000000055511151231257827021181583404541015625})", true},
      {"{\"D\":0." + std::string(800, '0') + "1e800}", true},
      {R"({"F":3.4028234e38})", true},
      {R"({"F":3.5e38})", false},
      {R"({"F":-3.5e38})", false},
      {R"({"F":1e-50})", true},
      {R"({"F":16777217})", true},
      // Floating numbers as integers.
      {R"({"I32":3.0})", true},
      {R"({"I32":3.5})", false},
      {R"({"I32":1e2})", true},
      {R"({"U8":-0.0})", true},
      {R"({"U8":-1e-400})", true},
      {R"({"I8":1.28e2})", false},
      {R"({"U8":2.55e2})", true},
      {R"({"U64":1e19})", true},
      {R"({"U64":1.8446744073709552e19})", false},
      {R"({"I64":9.2233720368547758e18})", false},
      {R"({"I64":-9.2233720368547758e18})", true},
      {R"({"I32":-0})", true},
      {R"({"U32":-0})", true},
      // Enumerations read their underlying integer.
      {R"({"C":1})", true},
      {R"({"C":3})", true},
      {R"({"C":32767})", true},
      {R"({"C":32768})", false},
      {R"({"C":-32769})", false},
      {R"({"C":"Red"})", false},
      {R"({"C":1.0})", true},
      // Members of the wrong kind, nulls, optional and shared members.
      {R"({"B":1})", false},
      {R"({"B":"true"})", false},
      {R"({"I32":true})", false},
      {R"({"I32":"1"})", false},
      {R"({"I32":[]})", false},
      {R"({"I32":{}})", false},
      {R"({"S":1})", false},
      {R"({"S":[]})", false},
      {R"({"S":null})", true},
      {R"({"D":"1"})", false},
      {R"({"T":null})", true},
      {R"({"T":"x"})", true},
      {R"({"T":1})", false},
      {R"({"OptI":null})", true},
      {R"({"OptI":3})", true},
      {R"({"OptI":"3"})", false},
      {R"({"OptLeaf":null})", true},
      {R"({"OptLeaf":{}})", true},
      {R"({"OptLeaf":{"Name":"x"}})", true},
      {R"({"OptLeaf":[]})", false},
      {R"({"OptLeaf":{"Id":1},"OptLeaf":null})", true},
      {R"({"Shared":{"Id":1}})", true},
      {R"({"Shared":null})", true},
      {R"({"Shared":1})", false},
      {R"({"Shared":{"Id":true}})", false},
      // Lists and fixed lists.
      {R"({"Ints":null})", true},
      {R"({"Ints":[]})", true},
      {R"({"Ints":[1,null,3]})", true},
      {R"({"Ints":[1,"2"]})", false},
      {R"({"Ints":{}})", false},
      {R"({"Ints":1})", false},
      {R"({"Texts":["a",null,"\u00e9"]})", true},
      {R"({"Leaves":[{"Id":1},null,{"Name":"n"},{}]})", true},
      {R"({"Leaves":[{"Id":"x"}]})", false},
      {R"({"Leaves":[1]})", false},
      {R"({"Bools":[true,null,false]})", true},
      {R"({"Bools":[1]})", false},
      {R"({"Grid":[[1,2],[],null,[3]]})", true},
      {R"({"Grid":[[1,"x"]]})", false},
      {R"({"SharedList":[{"Id":1},null,{}]})", true},
      {R"({"SharedList":[[]]})", false},
      {R"({"Fixed":[1]})", true},
      {R"({"Fixed":[]})", true},
      {R"({"Fixed":[1,2,3,4,"x"]})", true},
      {R"({"Fixed":[null,2]})", true},
      {R"({"Fixed":["x"]})", false},
      {R"({"Fixed":{}})", false},
      {R"({"Fixed":null})", true},
      {R"({"FixedLeaves":[{"Id":3}]})", true},
      {R"({"FixedLeaves":[null,{"Name":"b"},{"Id":"ignored"}]})", true},
      // Nested records and values kept as JSON.
      {R"({"Nested":{"Id":1}})", true},
      {R"({"Nested":{}})", true},
      {R"({"Nested":null})", true},
      {R"({"Nested":[]})", false},
      {R"({"Nested":"x"})", false},
      {R"({"Nested":{"Id":1.5}})", false},
      {R"({"Raw":{"k":[1,2.5,"x",null,true,-0,1e-400]}})", true},
      {R"({"Raw":"text"})", true},
      {R"({"Raw":null})", true},
      {R"({"Raw":{"a":1,"a":2,"b":3,"a":4}})", true},
      {R"({"Raw":18446744073709551616})", true},
      {R"({"Unknown":[{"deep":1}],"I8":3})", true},
      // Dictionaries keyed by integers written as text.
      {R"({"ByNumber":{"1":"a","-2":"b"}})", true},
      {R"({"ByNumber":{}})", true},
      {R"({"ByNumber":null})", true},
      {R"({"ByNumber":{"1":null}})", true},
      {R"({"ByNumber":{"":"a"}})", false},
      {R"({"ByNumber":{"x":"a"}})", false},
      {R"({"ByNumber":{"1x":"a"}})", false},
      {R"({"ByNumber":{" 1":"a"}})", false},
      {R"({"ByNumber":{"+1":"a"}})", false},
      {R"({"ByNumber":{"1.0":"a"}})", false},
      {R"({"ByNumber":{"2147483648":"a"}})", false},
      {R"({"ByNumber":{"-2147483648":"a"}})", true},
      {R"({"ByNumber":{"1":1}})", false},
      {R"({"ByNumber":{"1":1,"1":"a"}})", true},
      {R"({"ByNumber":[]})", false},
      {R"({"ByNumber":{"1":"a","01":"b"}})", true},
      {R"({"ByNumber":{"1":"a","01":"b","1":"c"}})", true},
      {R"({"ByNumber":{"\u0031":"a"}})", true},
      {R"({"ByNumber":{"1":"a","\u0031":"z"}})", true},
      {R"({"SmallKeys":{"255":{"Id":1}}})", true},
      {R"({"SmallKeys":{"256":{}}})", false},
      {R"({"SmallKeys":{"-1":{}}})", false},
      {R"({"SmallKeys":{"0":null}})", true},
      {R"({"KeyedMap":{"5":{"Key":1,"Value":"v"}}})", true},
      {R"({"KeyedMap":{"5":null}})", true},
      {R"({"KeyedMap":{"-9223372036854775808":{}}})", true},
      {R"({"KeyedMap":{"9223372036854775808":{}}})", false},
      // A key given twice counts once, with its last value; letter case matters only when
      // no key matches exactly.
      {R"({"I32":1,"I32":2})", true},
      {R"({"I32":"x","I32":2})", true},
      {R"({"I32":2,"I32":"x"})", false},
      {R"({"i32":1})", true},
      {R"({"i32":1,"I32":2})", true},
      {R"({"I32":2,"i32":"x"})", true},
      {R"({"i32":"x","I32":2})", true},
      {R"({"i32":1,"i32":5})", true},
      {R"({"i32":1,"I32":"x"})", false},
      {R"({"I32":1,"i32":2,"I32":3})", true},
      {R"({"i32":"x","i32":4})", true},
      {R"({"i32":4,"iI32":"x"})", true},
      {R"({"\u0049\u0033\u0032":4})", true},
      {R"({"\u0069\u0033\u0032":4})", true},
      {R"({"I32":1,"\u0049\u0033\u0032":"x"})", false},
      {R"({"I32\u0000":5})", true},
      {R"({"Leaves":[{"id":3,"ID":4}]})", true},
      {R"({"Leaves":[{"ID":4,"id":3,"ID":"x"}]})", false},
      {R"({"i32":3,"I32 ":"x","I3":"y"})", true},
      // The nesting limit: the outer object counts.
      {"{\"Raw\":" + Nest(63, "1") + "}", true},
      {"{\"Raw\":" + Nest(64, "1") + "}", false},
      {"{\"Raw\":" + Nest(64, "") + "}", true},
      {"{\"Raw\":" + Nest(65, "") + "}", false},
      {"{\"Raw\":" + Nest(62, "{\"k\":1}") + "}", true},
      {"{\"Raw\":" + Nest(63, "{\"k\":1}") + "}", false},
      {"{}\0"s + std::string(70, '['), false},
      {"{\"S\":\"" + std::string(100, '[') + "\"}", true},
  };
  // The vector returned by the call lives until the loop ends, so its entries can be moved from.
  for (Case& c : IntegerLimits()) cases.push_back(std::move(c));
  return cases;
}

// A text filling every member away from its default.
const char* kFull = R"({"B":false,"I8":-100,"U8":200,"I16":-30000,"U16":60000,"I32":-2000000000,
  "U32":4000000000,"I64":-9000000000000000000,"U64":18000000000000000000,"F":-2.25,"D":1e300,
  "C":1,"S":"a text long enough to live outside the string itself","T":"t","OptI":42,
  "OptLeaf":{"Id":8,"Name":"eight"},"Shared":{"Id":11,"Name":"shared entry with a long name"},
  "Ints":[9,8,7,6],"Texts":["first text that is long enough","second text that is long enough"],
  "Leaves":[{"Id":1,"Name":"one with a name long enough to need room"},{"Id":2,"Name":"two"},
  {"Id":3,"Name":"three with a name long enough to need room"}],"Bools":[true,false,true],
  "Grid":[[1],[2,3]],"SharedList":[{"Id":21},{"Id":22}],"Fixed":[7,8,9],
  "FixedLeaves":[{"Id":31,"Name":"x"},{"Id":32}],"ByNumber":{"1":"one","2":"two","3":"three"},
  "KeyedMap":{"10":{"Value":"ten"},"20":{"Key":99,"Value":"twenty"}},"SmallKeys":{"1":{"Id":1}},
  "Nested":{"Id":12,"Name":"twelve"},"Raw":{"k":[1,2]}})";

// Checks that both readers agree on one text for one record type: either both refuse it or both
// give the same record. It doesn't say which of the two is right, so a caller that knows the
// outcome must check that itself.
template <class T>
void ExpectSameAsTree(const std::string& text) {
  SCOPED_TRACE(Printable(text));
  const std::optional<T> tree = WebParseTree<T>(text);
  const std::optional<T> stream = WebParse<T>(text);
  // This has to come before the comparison, since it guards the use of *stream below. A failed
  // ASSERT returns only from this helper, so the caller's loop goes on with its next text.
  ASSERT_EQ(stream.has_value(), tree.has_value());
  if (tree) {
    EXPECT_EQ(DumpOf(*stream), DumpOf(*tree));
  }
}

// Two steps tie the readers down: the tree reader is held to the expected outcome written in the
// table, then the stream reader is held to the tree. A mistake made by both in the same way would
// still fail the first step.
TEST(WebJsonStreamTest, EveryTextReadsAsThroughATree) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(Printable(c.text));
    EXPECT_EQ(WebParseTree<Every>(c.text).has_value(), c.read);
    ExpectSameAsTree<Every>(c.text);
    // The expected outcome in the table speaks of Every alone. For the other record types the same
    // text may be read or refused, so here only agreement between the readers is asked for.
    ExpectSameAsTree<IWebResponse>(c.text);
    ExpectSameAsTree<WebResponse_GetEmailListData>(c.text);
    ExpectSameAsTree<WebResponse_GetEmailRewardData>(c.text);
    ExpectSameAsTree<FriendChatManager::WebResponse_GetWorldChatRecordsData>(c.text);
  }
  // This text is not part of Cases(), so it gets its own run. It has a value for every member at
  // once, where most rows of the table set just one.
  ExpectSameAsTree<Every>(kFull);
}

// Envelopes and payloads are mixed on purpose, and each text is read as all four types, so records
// also meet keys that belong to another one. Among the edges are 4294967295 and 4294967296, on
// both sides of the 32-bit unsigned limit, and the keys "7" and "07", two spellings of one number.
TEST(WebJsonStreamTest, ReplyRecordsReadAsThroughATree) {
  const std::string texts[] = {
      R"({"ErrorCode":0,"Action":"1","Message":"","ServerTime":1767225600000,"Data":"{\"Records\":[]}"})",
      R"({"ErrorCode":-1})",
      R"({"ErrorCode":4294967295,"Data":null})",
      R"({"ErrorCode":4294967296})",
      R"({"Data":5})",
      R"({"errorcode":3,"data":"x","MESSAGE":"m"})",
      R"({"Records":[{"RecordID":1,"SendNickname":"\u00e9","IsRead":true,"SendTime":1.0},null],"TotalCount":2})",
      R"({"Records":[{"RecordID":"1"}]})",
      R"({"Records":[{"RecordID":5,"Nickname":"n","Content":"<b>hi</b>","AddTime":17}],"LastRecordID":5})",
      R"({"EmailType":2,"EmailItems":{"7":[{"ItemType":1}],"8":null,"-9":"x"}})",
      R"({"EmailItems":{"7":1,"07":2}})",
  };
  for (const std::string& text : texts) {
    ExpectSameAsTree<IWebResponse>(text);
    ExpectSameAsTree<WebResponse_GetEmailListData>(text);
    ExpectSameAsTree<WebResponse_GetEmailRewardData>(text);
    ExpectSameAsTree<FriendChatManager::WebResponse_GetWorldChatRecordsData>(text);
  }
}

// Crosses every text of the table with three earlier states of the record. Anything left over from
// the first read, or changed by a refused second one, shows up in the dump.
TEST(WebJsonStreamTest, IntoAKeptRecordEqualsAFreshReadOrLeavesItAlone) {
  // An untouched record, one with all members set, and one with more leaves than most texts bring,
  // an empty list and a filled shared member. They make the second read grow, shrink and replace
  // what is there.
  const std::string earlier[] = {"{}", kFull, R"({"Leaves":[{},{},{},{},{}],"Ints":[],"Shared":{"Id":3}})"};
  for (const std::string& first : earlier) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(Printable(first) + " then " + Printable(c.text));
      // Declared inside the loop so that each pair starts from a new record and no case depends on
      // the one before it.
      Every kept;
      ASSERT_TRUE(WebParseInto(first, kept));
      const std::string before = DumpOf(kept);
      // The yardstick comes from the tree reader and not from WebParse, so a mistake in the
      // streaming code can't appear on both sides of the comparison.
      const std::optional<Every> fresh = WebParseTree<Every>(c.text);
      ASSERT_EQ(WebParseInto(c.text, kept), fresh.has_value());
      // On success the earlier content must be gone: after kFull, the text {} has to bring I32
      // back from -2000000000 to its default of -3. On failure the dump must be the one taken
      // before the read.
      EXPECT_EQ(DumpOf(kept), fresh ? DumpOf(*fresh) : before);
    }
  }
}

// Remembers where lists, texts and dictionary entries stand after a large read, then checks that
// smaller reads use the same memory. Code that replaced a member by a newly built one would give
// right values but fail the address checks.
TEST(WebJsonStreamTest, AKeptRecordKeepsTheRoomOfItsListsAndTexts) {
  Every kept;
  ASSERT_TRUE(WebParseInto(kFull, kept));
  const auto* leaves = kept.Leaves.data();
  // The first name in kFull is long enough to have a buffer of its own outside the string object.
  // Finding the same address later shows that the new name was written into that buffer.
  const char* firstName = kept.Leaves[0].Name.data();
  const char* text = kept.S.data();
  // Points at the entry inside the dictionary, so it also shows whether key 1 is kept or erased
  // and inserted again.
  const std::string* one = &kept.ByNumber.at(1);
  const char* oneText = one->data();

  // Shorter: a list shrinks where it stands; members absent this time go back to defaults.
  ASSERT_TRUE(WebParseInto(R"({"S":"a shorter text, still long","Leaves":[{"Name":"short"},{"Id":5}],
                               "ByNumber":{"1":"uno"}})",
                           kept));
  EXPECT_EQ(kept.Leaves.data(), leaves);
  EXPECT_EQ(kept.Leaves[0].Name.data(), firstName);
  EXPECT_EQ(kept.Leaves[0].Name, "short");
  // The first leaf had Id 1 and the new text gives it only a Name. A reused entry must fall back
  // to the default 7 and not keep the 1.
  EXPECT_EQ(kept.Leaves[0].Id, 7);
  // The same the other way round: this entry was called "two", and the new text brings only its
  // Id.
  EXPECT_EQ(kept.Leaves[1].Name, "leaf");
  EXPECT_EQ(kept.S.data(), text);
  // Keys 2 and 3 are absent from the new text and must go, while the entry for key 1 stays in
  // place with a new value.
  ASSERT_EQ(kept.ByNumber.size(), 1u);
  EXPECT_EQ(&kept.ByNumber.at(1), one);
  EXPECT_EQ(one->data(), oneText);
  EXPECT_EQ(kept.I32, -3);
  // Defaults are those of the enclosing record where it sets its own: an absent Nested is called
  // "nine", whereas a plain Leaf is called "leaf".
  EXPECT_EQ(kept.Nested.Name, "nine");
  EXPECT_FALSE(kept.OptI.has_value());
  // An absent optional goes back to its default, which for OptLeaf is a leaf named "five" and not
  // an empty optional.
  EXPECT_EQ(kept.OptLeaf->Name, "five");
  EXPECT_EQ(kept.Shared, nullptr);
  // Compares the whole record with a fresh read, which covers the members not named one by one
  // above.
  EXPECT_EQ(DumpOf(kept), DumpOf(*WebParseTree<Every>(R"({"S":"a shorter text, still long",
      "Leaves":[{"Name":"short"},{"Id":5}],"ByNumber":{"1":"uno"}})")));

  // Longer again: the first entries stand where they stood.
  ASSERT_TRUE(WebParseInto(R"({"Leaves":[{"Id":1},{"Id":2},{"Id":3}]})", kept));
  // The list held three leaves after the first read and shrank to two without giving up its
  // memory, so a third fits again without moving the others.
  EXPECT_EQ(kept.Leaves.data(), leaves);
  // This text gives the first leaf no Name, so even writing the default name must go into the old
  // buffer.
  EXPECT_EQ(kept.Leaves[0].Name.data(), firstName);
  EXPECT_EQ(kept.Leaves[2].Id, 3);
  EXPECT_EQ(kept.S, "default");
}

// An object that only the record refers to may be overwritten. Once someone else holds it, the
// read must put a new object in its place, or the other holder would see its data change.
TEST(WebJsonStreamTest, SharedEntriesAreReadInPlaceOnlyWhenNobodyElseHoldsThem) {
  Every kept;
  ASSERT_TRUE(WebParseInto(R"({"Shared":{"Id":1},"SharedList":[{"Id":2}]})", kept));
  // A raw pointer on purpose: a copied shared_ptr would count as a second holder and turn this
  // into the other case.
  const Leaf* own = kept.Shared.get();
  ASSERT_TRUE(WebParseInto(R"({"Shared":{"Name":"n"},"SharedList":[{"Id":3}]})", kept));
  EXPECT_EQ(kept.Shared.get(), own);
  // Written in place but still reset first: the earlier Id 1 is gone and the default 7 is back,
  // because the text gives only a Name.
  EXPECT_EQ(kept.Shared->Id, 7);
  EXPECT_EQ(kept.Shared->Name, "n");

  // From here on the objects have two holders each, which forbids writing into them.
  const std::shared_ptr<Leaf> held = kept.Shared;
  const std::shared_ptr<Leaf> heldEntry = kept.SharedList[0];
  ASSERT_TRUE(WebParseInto(R"({"Shared":{"Id":4},"SharedList":[{"Id":5},{"Id":6}]})", kept));
  EXPECT_NE(kept.Shared, held);
  EXPECT_EQ(kept.Shared->Id, 4);
  // Had the read gone into the shared object, this would be 4.
  EXPECT_EQ(held->Id, 7);
  EXPECT_EQ(held->Name, "n");
  // The rule holds for each entry of a list as well: the held entry keeps its 3, and the list gets
  // another object with 5.
  EXPECT_NE(kept.SharedList[0], heldEntry);
  EXPECT_EQ(heldEntry->Id, 3);
  EXPECT_EQ(kept.SharedList[0]->Id, 5);
}

// Each text starts with good members that differ from the kept ones and goes wrong only near its
// end: a wrong kind inside Nested, the key 300 that SmallKeys can't hold, and a stray x after the
// object. A reader that stored members as it met them would already have changed B, S and Leaves.
TEST(WebJsonStreamTest, AFailureLateInTheTextChangesNothing) {
  Every kept;
  ASSERT_TRUE(WebParseInto(kFull, kept));
  const std::string before = DumpOf(kept);
  const auto* leaves = kept.Leaves.data();
  const std::string failing[] = {
      R"({"B":true,"S":"changed","Leaves":[],"ByNumber":{},"Raw":1,"Nested":{"Id":"x"}})",
      R"({"B":true,"S":"changed","Leaves":[{"Id":1}],"SmallKeys":{"1":{},"300":{}}})",
      R"({"B":true,"S":"changed","Leaves":[{"Id":1}]} x)",
  };
  // The record is not filled again between the texts, so each refused read must leave it whole for
  // the next one.
  for (const std::string& text : failing) {
    EXPECT_FALSE(WebParseInto(text, kept)) << text;
    EXPECT_EQ(DumpOf(kept), before) << text;
    // Equal content is not enough here: the list must not have been rebuilt at another address
    // either.
    EXPECT_EQ(kept.Leaves.data(), leaves);
  }
}

// The values are taken by position: the success flag first, then the code, then the body. The rows
// below depend on that order.
GLOBAL::Params ReplyParams(bool ok, std::uint32_t code, std::string data) {
  return GLOBAL::Params{ok, code, std::move(data)};
}

// Runs the two ways of reading a reply into a kept record over the same parameters. They differ in
// one row, the successful reply with an empty body: ReadInto accepts it and sets defaults, while
// ReadRecordInto refuses it and leaves the record as it was.
TEST(WebJsonStreamTest, KeptReplyRecordsFollowTheReadRules) {
  using Chat = FriendChatManager::WebResponse_GetWorldChatRecordsData;
  const std::string records = R"({"Records":[{"RecordID":5,"Content":"hi"}],"LastRecordID":5})";
  struct Row {
    GLOBAL::Params params;
    bool read;        // ReadInto
    bool readRecord;  // ReadRecordInto
    int records;      // entries afterwards (from one kept entry)
  };
  // A good body is not enough: with code 3, or with the flag false, the same text that reads in
  // the first row is refused. The last row has no parameters at all.
  const Row rows[] = {
      {ReplyParams(true, 0, records), true, true, 1},
      {ReplyParams(true, 0, ""), true, false, 0},  // no record: defaults, or nothing for ReadRecordInto
      {ReplyParams(true, 3, records), false, false, 1},
      {ReplyParams(false, 0, records), false, false, 1},
      {ReplyParams(true, 0, "{\"Records\":1}"), false, false, 1},
      {GLOBAL::Params{}, false, false, 1},
  };
  for (const Row& row : rows) {
    Chat a;
    a.Records.resize(1);
    a.Records[0].Content = "kept";
    // Chosen to differ from the 5 in the body. The number of entries is 1 both after a good read
    // and after a refused one, so this value is what tells them apart.
    a.LastRecordID = 9;
    // A separate copy, since the first read may change its record and the second must start from
    // the same state.
    Chat b = a;
    EXPECT_EQ(WebReplyRecord::ReadInto(row.params, a), row.read);
    EXPECT_EQ(WebReplyRecord::ReadRecordInto(row.params, b), row.readRecord);
    EXPECT_EQ(static_cast<int>(a.Records.size()), row.records);
    if (row.read) {
      // The reading that returns a new record serves as the yardstick, so the kept record must end
      // up equal to it, defaults included.
      const std::optional<Chat> expected = WebReplyRecord::Read<Chat>(row.params);
      ASSERT_TRUE(expected);
      EXPECT_EQ(DumpOf(a), DumpOf(*expected));
    } else {
      EXPECT_EQ(a.LastRecordID, 9);
    }
    if (!row.readRecord) {
      // In the row with the empty body this is reached although ReadInto succeeded, which is where
      // the two functions part.
      EXPECT_EQ(b.LastRecordID, 9);
      EXPECT_EQ(b.Records[0].Content, "kept");
    } else {
      EXPECT_EQ(DumpOf(b), DumpOf(*WebReplyRecord::ReadRecord<Chat>(row.params)));
    }
  }
}

// A record whose filling reads another record from one of its texts right away, while the
// outer read's scan is still in use.
struct Outer {
  std::string Inner;
  // Not handed to Field, so no text can set it. A value other than 0 shows that the inner read ran
  // and found an entry.
  std::int64_t Seen = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    // Must come before the inner read, which needs the text that this call puts into r.Inner.
    a.Field("Inner", r.Inner);
    // Fields is a template over its visitor, and the inner read is wanted only while a record is
    // being filled. For any other visitor this block is dropped at compile time.
    if constexpr (std::is_same_v<A, webstream::Filler>) {
      // An inner text that can't be read, or that has no entries, leaves Seen at 0 and does not
      // make the outer read fail.
      if (auto inner = WebParse<WebResponse_GetEmailListData>(r.Inner); inner && !inner->Records.empty())
        r.Seen = inner->Records[0].RecordID;
    }
  }
};

// If both reads worked on the same state, the inner one could spoil what the outer still needs.
// The outer result is therefore checked as well as the inner.
TEST(WebJsonStreamTest, AReadInsideAnotherReadOnTheSameThreadStandsApart) {
  Outer outer;
  ASSERT_TRUE(WebParseInto(R"({"Inner":"{\"Records\":[{\"RecordID\":3}]}"})", outer));
  // The escaped quotes of the outer text are resolved here, which makes the member a JSON text of
  // its own. Reading that text yields the RecordID 3 expected in Seen.
  EXPECT_EQ(outer.Inner, R"({"Records":[{"RecordID":3}]})");
  EXPECT_EQ(outer.Seen, 3);
}

}  // namespace
