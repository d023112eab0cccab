// The hostile-numbers mode of the test server: limit values that fit each field's type,
// drawn repeatably from the seed, over wire records, web records and raw JSON replies; the
// envelope's error code and action and the dispatch's result and port are kept.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/cmd/CMD_DispatchPos.h"
#include "net/web/IWebRequestBase.h"
#include "testserver/ExtremeNumbers.h"
#include "testserver/TestServerSupport.h"

namespace testservertest {
namespace {

using testserver::ExtremeNumbers;

constexpr std::int64_t I64MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t I64MIN = std::numeric_limits<std::int64_t>::min();
// The 32-bit limits are held as 64-bit values so that they fit the same sets as the 64-bit ones.
constexpr std::int64_t I32MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t I32MIN = std::numeric_limits<std::int32_t>::min();

// Switches the mode on for one case and off again after it.
class ExtremeScope {
 public:
  // The mode is global, and the destructor clears it rather than restoring an earlier one, so
  // scopes must not be nested.
  explicit ExtremeScope(ExtremeNumbers mode) { testserver::SetExtremeNumbers(mode); }
  // Runs on an early return from a failed ASSERT too, so the mode can't leak into the next test.
  ~ExtremeScope() { testserver::SetExtremeNumbers(std::nullopt); }
};

// With the default share of 1.0 every field is replaced, which lets the tests demand a limit value
// in each one.
ExtremeNumbers Mode(std::uint64_t seed, double share = 1.0) {
  ExtremeNumbers m;
  m.seed = seed;
  m.share = share;
  return m;
}

TEST(ExtremeNumbersTest, ParsesSeedAndShare) {
  struct Case {
    const char* text;
    bool ok;
    std::uint64_t seed;
    double share;
  };
  // A seed alone means share 1, and the share's range includes 0. The nan case matters because
  // every comparison with nan is false, so a check that only rejects values below 0 or above 1
  // would let it through.
  const Case cases[] = {
      {"7", true, 7, 1.0},          {"3,0.25", true, 3, 0.25}, {"0,0", true, 0, 0.0},
      {"", false, 0, 0},            {"x", false, 0, 0},        {"7,", false, 0, 0},
      {"7,1.5", false, 0, 0},       {"7,-0.1", false, 0, 0},   {"-1", false, 0, 0},
      {"7,nan", false, 0, 0},       {"7x", false, 0, 0},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<ExtremeNumbers> m = ExtremeNumbers::Parse(c.text, error);
    EXPECT_EQ(m.has_value(), c.ok) << c.text;
    // The values are compared only when parsing succeeded and was meant to; a wrongly accepted
    // text has already failed above.
    if (!m || !c.ok) {
      if (!c.ok) EXPECT_FALSE(error.empty()) << c.text;
      continue;
    }
    EXPECT_EQ(m->seed, c.seed) << c.text;
    EXPECT_EQ(m->share, c.share) << c.text;
  }
}

TEST(ExtremeNumbersTest, EachWidthGetsOnlyItsLimitsRepeatably) {
  // The 64-bit sets also hold the 32-bit limits, so a wide field can get a value that just fits a
  // narrower one. Signed sets have -1 as well.
  const std::map<int, std::set<std::int64_t>> signedLimits = {
      {8, {127, -128, 0, -1}},
      {16, {32767, -32768, 0, -1}},
      {32, {I32MAX, I32MIN, 0, -1}},
      {64, {I64MAX, I64MIN, I32MAX, I32MIN, 0, -1}},
  };
  const std::map<int, std::set<std::uint64_t>> unsignedLimits = {
      {8, {255, 0}},
      {16, {65535, 0}},
      {32, {0xFFFFFFFFull, 0}},
      {64, {std::numeric_limits<std::uint64_t>::max(), 0xFFFFFFFFull, 0}},
  };
  const ExtremeNumbers a = Mode(11);
  const ExtremeNumbers b = Mode(12);
  for (const auto& [bits, allowed] : signedLimits) {
    std::set<std::int64_t> seen;
    bool seedsDiffer = false;
    // 200 positions are plenty to meet every limit: with six values drawn evenly, the chance of
    // missing a given one is (5/6)^200, about 1 in 10^16. As the seed is fixed, the outcome is the
    // same on each run.
    for (std::size_t pos = 0; pos < 200; ++pos) {
      const std::optional<std::int64_t> v = a.Signed("Rec", pos, bits);
      ASSERT_TRUE(v);
      EXPECT_TRUE(allowed.count(*v)) << bits << " bits: " << *v;
      EXPECT_EQ(v, a.Signed("Rec", pos, bits)) << "the same draw repeats";
      // One differing position is enough, since two seeds may well agree on a single draw when
      // there are only four to six values.
      seedsDiffer = seedsDiffer || v != b.Signed("Rec", pos, bits);
      seen.insert(*v);
    }
    EXPECT_EQ(seen, allowed) << bits << " bits: every limit is drawn somewhere";
    EXPECT_TRUE(seedsDiffer) << bits;
  }
  for (const auto& [bits, allowed] : unsignedLimits) {
    std::set<std::uint64_t> seen;
    for (std::size_t pos = 0; pos < 200; ++pos) {
      const std::optional<std::uint64_t> v = a.Unsigned("Rec", pos, bits);
      ASSERT_TRUE(v);
      EXPECT_TRUE(allowed.count(*v)) << bits << " bits: " << *v;
      seen.insert(*v);
    }
    EXPECT_EQ(seen, allowed) << bits << " bits";
  }
}

TEST(ExtremeNumbersTest, TheShareIsThePartOfFieldsReplaced) {
  // The ends must be exact: share 0 replaces nothing and share 1 all 400. For 0.25 the expected
  // count is 400 * 0.25 = 100, and the band of 40 either way allows for the scatter of the draws.
  const struct {
    double share;
    int atLeast;
    int atMost;
  } cases[] = {{0.0, 0, 0}, {0.25, 60, 140}, {1.0, 400, 400}};
  for (const auto& c : cases) {
    const ExtremeNumbers m = Mode(5, c.share);
    int replaced = 0;
    // An empty optional means the field keeps its own value, so has_value adds 1 for each replaced
    // field.
    for (std::size_t pos = 0; pos < 400; ++pos) replaced += m.Signed("Rec", pos, 64).has_value();
    EXPECT_GE(replaced, c.atLeast) << c.share;
    EXPECT_LE(replaced, c.atMost) << c.share;
  }
}

TEST(ExtremeNumbersTest, AWireRecordKeepsItsTextAndWidths) {
  CMD_DispatchPosResult record;
  record.wTableID = 3;
  record.wChairID = 1;
  record.dwUserID = 42;
  record.iGroundID = 1;
  record.wServerID = 9;
  record.dwResult = 0;
  record.wServerPort = 4000;
  record.szServerAddr = "127.0.0.1";

  // Off: the payload is the record's own.
  EXPECT_EQ(testserver::WirePayload(record), record.ToBytes().value());

  // The comparison with the plain bytes has to come before this line; from here to the end of the
  // test WirePayload edits what it is given.
  ExtremeScope on(Mode(2));
  const ZR_NetBytes edited = testserver::WirePayload(record);
  // An equal length shows that values are replaced within their width. ToBytes itself is not
  // touched by the mode.
  ASSERT_EQ(edited.size(), record.ToBytes()->size());
  CMD_DispatchPosResult back;
  ASSERT_TRUE(back.Bytes2Value(edited, 0));
  EXPECT_EQ(back.szServerAddr, "127.0.0.1");
  // Widening to 64 bits lets the 16-bit fields share one loop. None of the original values 3, 1, 9
  // and 4000 is a limit, so a field left alone would fail.
  for (std::uint64_t v : {std::uint64_t{back.wTableID}, std::uint64_t{back.wChairID}, std::uint64_t{back.wServerID},
                          std::uint64_t{back.wServerPort}})
    EXPECT_TRUE(v == 0 || v == 0xFFFF) << v;
  EXPECT_TRUE(back.dwUserID == 0 || back.dwUserID == 0xFFFFFFFFu) << back.dwUserID;
  EXPECT_TRUE(back.iGroundID == 0 || back.iGroundID == -1 || back.iGroundID == I32MAX || back.iGroundID == I32MIN);
  // The same record is edited the same way each time it goes out.
  EXPECT_EQ(testserver::WirePayload(record), edited);
  // A record without fields goes out as it is.
  ZR_NetCmdBase empty;
  EXPECT_TRUE(testserver::WirePayload(empty).empty());
}

struct Inner : WebRecord<Inner> {
  std::int64_t Amount = 5;
  std::string Name = "inner";
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Amount", r.Amount).Field("Name", r.Name);
  }
};

// Has one member for each kind the editor must tell apart: plain integers, a bool, a double, an
// optional, a list, a map, a shared record and raw JSON.
struct Outer : WebRecord<Outer> {
  std::int32_t Count = 7;
  std::uint16_t Small = 8;
  bool Flag = true;
  double Rate = 0.5;
  std::optional<std::int64_t> Maybe = 9;
  std::vector<Inner> List = std::vector<Inner>(3);
  std::map<std::int32_t, std::int32_t> Dict = {{1, 10}, {2, 20}};
  std::shared_ptr<Inner> Shared = std::make_shared<Inner>();
  WebJson Raw = WebJson{{"a", 1}, {"b", {2, 3}}, {"t", "text"}};
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Count", r.Count).Field("Small", r.Small).Field("Flag", r.Flag).Field("Rate", r.Rate);
    a.Field("Maybe", r.Maybe).Field("List", r.List).Field("Dict", r.Dict).Field("Shared", r.Shared);
    a.Field("Raw", r.Raw);
  }
};

TEST(ExtremeNumbersTest, RawJsonHasEveryIntegerReplacedByA32BitLimit) {
  // The braces make an object, as each entry is a pair starting with a string, while {2, 3}
  // becomes an array. The integers thus lie at two depths, beside a text and a fraction that must
  // survive.
  const WebJson raw = {{"a", 1}, {"b", {2, 3}}, {"t", "text"}, {"r", 0.5}};
  EXPECT_EQ(testserver::RawJsonReply("Raw", raw), WebDumpJson(raw).value()) << "off: as it is";
  ExtremeScope on(Mode(4));
  const WebJson edited = WebJson::parse(testserver::RawJsonReply("Raw", raw));
  const std::set<std::int64_t> i32 = {I32MAX, I32MIN, 0, -1};
  EXPECT_TRUE(i32.count(edited["a"].get<std::int64_t>()));
  EXPECT_TRUE(i32.count(edited["b"][0].get<std::int64_t>()));
  EXPECT_TRUE(i32.count(edited["b"][1].get<std::int64_t>()));
  EXPECT_EQ(edited["t"], "text");
  EXPECT_EQ(edited["r"], 0.5);
}

TEST(ExtremeNumbersTest, AWebRecordHasEveryIntegerReplacedAndNothingElse) {
  const Outer original;
  // Storage lent to the call for the edited record; it is declared outside the call so that the
  // returned reference stays valid to the end of the test.
  std::optional<Outer> copy;
  EXPECT_EQ(&testserver::ExtremeWebRecord(original, copy), &original) << "off: the record itself";

  ExtremeScope on(Mode(4));
  const Outer& edited = testserver::ExtremeWebRecord(original, copy);
  ASSERT_NE(&edited, &original);
  const std::set<std::int64_t> i64 = {I64MAX, I64MIN, I32MAX, I32MIN, 0, -1};
  const std::set<std::int64_t> i32 = {I32MAX, I32MIN, 0, -1};
  EXPECT_TRUE(i32.count(edited.Count));
  EXPECT_TRUE(edited.Small == 0 || edited.Small == 0xFFFF);
  // A bool counts as an integral type in C++, so this checks that the flag is not taken for a
  // number.
  EXPECT_TRUE(edited.Flag);
  EXPECT_EQ(edited.Rate, 0.5);
  ASSERT_TRUE(edited.Maybe);
  EXPECT_TRUE(i64.count(*edited.Maybe));
  for (const Inner& e : edited.List) {
    EXPECT_TRUE(i64.count(e.Amount));
    EXPECT_EQ(e.Name, "inner");
  }
  // Only the values may change. Keys turned into limits could collide and drop an entry.
  for (const auto& [k, v] : edited.Dict) EXPECT_TRUE(i32.count(v)) << k;
  EXPECT_EQ(edited.Dict.size(), 2u) << "keys stay";
  ASSERT_TRUE(edited.Shared);
  EXPECT_TRUE(i64.count(edited.Shared->Amount));
  // Copying a shared_ptr copies only the pointer, so the edited record needs an Inner of its own,
  // or the change would show up here as well.
  EXPECT_EQ(original.Shared->Amount, 5) << "a shared entry is copied, never edited where it is held";
  EXPECT_EQ(edited.Raw, original.Raw) << "a kept JSON member's types are not known: it is edited where written";
  EXPECT_EQ(original.Count, 7);
}

class ExtremeWebApiTest : public ServedTree {};

TEST_F(ExtremeWebApiTest, RepliesKeepErrorCodeAndActionAndReplaceTheClock) {
  Serve();
  const nlohmann::json login = {{"Account", "DEVX"}, {"Password", ""}, {"PlatformID", 2}, {"Origin", 1}};
  {
    const RawReply plain = Action(Port(), 4, login);
    ASSERT_EQ(plain.status, 200);
    const std::optional<IWebResponse> envelope = WebParse<IWebResponse>(plain.body);
    ASSERT_TRUE(envelope);
    // Of the limits tested below only the 64-bit maximum exceeds this bound, so a real clock
    // reading is told from a replaced one.
    EXPECT_GT(envelope->ServerTime, 1'600'000'000'000) << "off: the server's own clock";
  }
  // The server is already running and picks the mode up for its next reply without a restart.
  ExtremeScope on(Mode(1));
  const RawReply raw = Action(Port(), 4, login);
  ASSERT_EQ(raw.status, 200);
  const std::optional<IWebResponse> envelope = WebParse<IWebResponse>(raw.body);
  ASSERT_TRUE(envelope) << raw.body;
  EXPECT_EQ(envelope->ErrorCode, 0u);
  EXPECT_EQ(envelope->Action, "4");
  const std::set<std::int64_t> i64 = {I64MAX, I64MIN, I32MAX, I32MIN, 0, -1};
  EXPECT_TRUE(i64.count(envelope->ServerTime)) << envelope->ServerTime;
  ASSERT_TRUE(envelope->Data);
  // Data is a string that holds JSON text itself, so it needs a second parse after the envelope's.
  const nlohmann::json data = nlohmann::json::parse(*envelope->Data);
  int integers = 0;
  for (const auto& [key, value] : data.items()) {
    if (!value.is_number_integer()) continue;
    ++integers;
    // JSON does not tell a field's width, so the signed limits are accepted along with the
    // unsigned maxima of 16, 32 and 64 bits. Only top-level integers are looked at; nested objects
    // are skipped above.
    EXPECT_TRUE(i64.count(value.get<std::int64_t>()) || value.get<std::uint64_t>() == 0xFFFFFFFFull || value.get<std::uint64_t>() == 0xFFFF ||
                value.get<std::uint64_t>() == std::numeric_limits<std::uint64_t>::max())
        << key << " = " << value;
  }
  // Without this the test would pass on a reply in which the loop found no integer at all.
  EXPECT_GT(integers, 0) << *envelope->Data;
}

}  // namespace
}  // namespace testservertest
