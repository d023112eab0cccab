/*
 * Checks how ZR_PathManager turns the binary path file into a normal and a mirrored path table.
 * The first half hands bytes straight to ParsePathFile, so the layout, the scaling, the facing and
 * the handling of cut or odd input are tested without a file on disk. The second half, on the
 * FishTest fixture, sends the same kind of bytes through the load and looks at the manager's
 * success flag, its lookups and the log. Apart from the hand-written golden bytes, the longer
 * inputs come from PathFileBytes, which one test holds to those golden bytes, so a change of the
 * format has to be made in both places.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "room/fish/ZR_PathManager.h"
#include "room_fish/FishTestKit.h"

namespace fishtest {
namespace {

using Table = ZR_PathManager::PathTable;

// Two paths, laid out field by field, then two bytes the reader must ignore:
//   count 2
//   path 7, fixed time 0, 2 points:
//     (300, -150, 20) speed 150, time 0, no event
//     (600, -150, 20) speed 250, time 1000, event 3 pausing 500 ms
//   path 9, fixed time 20000, 1 point: (-100, 0, 0) speed 0, time -5
const char* const kGoldenFile =
    "02000000"
    "07000000 0000000000000000 02000000"
    "2C010000 6AFFFFFF 14000000 9600 00000000 00 0000"
    "58020000 6AFFFFFF 14000000 FA00 E8030000 03 F401"
    "09000000 204E000000000000 01000000"
    "9CFFFFFF 00000000 00000000 0000 FBFFFFFF 00 0000"
    "DEAD";

// A path faces along the local +Z axis, so a rotation is judged by where it sends (0, 0, 1). Two
// quaternions of opposite sign, which mean the same turn, then compare equal.
engine::Vector3 Forward(const engine::Quaternion& q) { return q * engine::Vector3{0, 0, 1}; }

// The facings come out of quaternion arithmetic and are compared within 1e-5, while positions in
// these tests are compared exactly.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(PathFileTest, TheFileIsReadAsLaidOutIntoTwoTablesWithTheirOwnPoints) {
  Table normal, inverted;
  // Positions and speeds are stored in hundredths: 300 reads as 3.0 and speed 150 as 1.5, while
  // times stay in milliseconds. The inverted table negates x and y and leaves z, so (300, -150,
  // 20) becomes (-3.0, 1.5, 0.2) there. The result is true although two bytes are left over.
  ASSERT_TRUE(ZR_PathManager::ParsePathFile(Hex(kGoldenFile), normal, inverted));
  ASSERT_EQ(normal.size(), 2u);
  ASSERT_EQ(inverted.size(), 2u);

  const ZR_PathData& a = *normal.at(7);
  const ZR_PathData& ai = *inverted.at(7);
  EXPECT_EQ(a.mPathID, 7);
  EXPECT_EQ(a.mFixedTime, 0);
  ASSERT_EQ(a.mPointDatas.size(), 2u);
  ASSERT_EQ(ai.mPointDatas.size(), 2u);
  // The mirroring needs its own copy of the points; with shared storage, negating x and y for one
  // table would change the other.
  EXPECT_NE(&a.mPointDatas[0], &ai.mPointDatas[0]);
  EXPECT_EQ(a.mPointDatas[0].pos, (engine::Vector3{3.0f, -1.5f, 0.2f}));
  EXPECT_EQ(ai.mPointDatas[0].pos, (engine::Vector3{-3.0f, 1.5f, 0.2f}));
  EXPECT_EQ(a.mPointDatas[1].pos, (engine::Vector3{6.0f, -1.5f, 0.2f}));
  EXPECT_EQ(ai.mPointDatas[1].pos, (engine::Vector3{-6.0f, 1.5f, 0.2f}));
  for (const ZR_PathData* p : {&a, &ai}) {
    EXPECT_FLOAT_EQ(p->mPointDatas[0].speed, 1.5f);
    EXPECT_FLOAT_EQ(p->mPointDatas[1].speed, 2.5f);
    EXPECT_EQ(p->mPointDatas[0].time, 0);
    EXPECT_EQ(p->mPointDatas[1].time, 1000);
    EXPECT_EQ(p->mPointDatas[0].eventType, 0);
    EXPECT_EQ(p->mPointDatas[1].eventType, 3);
    EXPECT_EQ(p->mPointDatas[1].eventTime, 500);
  }
  // Each table faces along its own points; the last point keeps the facing of the one before.
  ExpectNear(Forward(a.mPointDatas[0].rot), {1, 0, 0}, "normal first");
  ExpectNear(Forward(a.mPointDatas[1].rot), {1, 0, 0}, "normal last");
  // The mirrored path runs from x -3 to x -6, so its facing has to follow the mirrored points. A
  // rotation taken over from the normal table would still look along +x.
  ExpectNear(Forward(ai.mPointDatas[0].rot), {-1, 0, 0}, "mirrored first");
  ExpectNear(Forward(ai.mPointDatas[1].rot), {-1, 0, 0}, "mirrored last");

  const ZR_PathData& b = *normal.at(9);
  EXPECT_EQ(b.mFixedTime, 20'000);
  ASSERT_EQ(b.mPointDatas.size(), 1u);
  // The time field is signed: FBFFFFFF is read as -5 and kept as it is.
  EXPECT_EQ(b.mPointDatas[0].time, -5);
  EXPECT_EQ(inverted.at(9)->mPointDatas[0].pos, (engine::Vector3{1.0f, 0, 0}));
}

// Ties the kit's writer to bytes written by hand. The cases below build their input with it, and a
// writer and reader that shared a mistake would otherwise agree with each other.
TEST(PathFileTest, TheKitWritesTheSameBytes) {
  std::vector<std::uint8_t> golden = Hex(kGoldenFile);
  // Drops the trailing DE AD, which the kit does not write.
  golden.resize(golden.size() - 2);
  EXPECT_EQ(PathFileBytes({{7, 0, {{300, -150, 20, 150, 0, 0, 0}, {600, -150, 20, 250, 1000, 3, 500}}},
                           {9, 20'000, {{-100, 0, 0, 0, -5, 0, 0}}}}),
            golden);
}

// One input for ParsePathFile and what must come back: `complete` is the return value, and `ids`
// is expected in both tables. The two are independent, because a file that breaks off returns
// false and still delivers the paths read before the break.
struct ParseCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  bool complete;
  std::vector<std::int32_t> ids;  // paths kept, in id order
};

// `drop` must not exceed the size, or the unsigned subtraction wraps round to a huge resize.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

// Overwrites four bytes in place, low byte first, so a count can be falsified while the rest stays
// intact; at + 3 must lie inside the buffer. The cast to unsigned keeps the sign out of the shift:
// -2 is written as FE FF FF FF.
std::vector<std::uint8_t> WithInt32(std::vector<std::uint8_t> bytes, std::size_t at, std::int32_t count) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * i));
  return bytes;
}

// Both points are in file units. P1 lies at 1000, so 10 units along x once read, and the
// difference from P0 at the origin tells which of two paths was kept.
const FilePoint P0{0, 0, 0, 100, 0, 0, 0};
const FilePoint P1{1000, 0, 0, 100, 1000, 0, 0};

// A path head takes 16 bytes (id 4, fixed time 8, point count 4) and a point 21 (coordinates 12,
// speed 2, time 4, event 1, event time 2), so `two` has 4 + 2 * (16 + 42) = 120 bytes. Cutting 42
// + 5 leaves 11 bytes of the second head, and cutting 1 leaves 20 bytes of the last point. In both
// cases path 2 is dropped whole instead of being kept with fewer points.
std::vector<ParseCase> ParseCases() {
  const auto two = PathFileBytes({{1, 0, {P0, P1}}, {2, 0, {P0, P1}}});
  // Offsets: count 4, path 1 at 4 (its point count at 16), path 2 at 4 + 16 + 42 = 62 (count at 74).
  return {
      {"count 0 is an empty file", Hex("00000000"), true, {}},
      {"a negative count is an empty file", Hex("FDFFFFFF"), true, {}},
      {"no bytes at all", {}, false, {}},
      {"the count cut short", Hex("0200"), false, {}},
      {"trailing bytes ignored", [&] { auto b = two; b.push_back(0x55); return b; }(), true, {1, 2}},
      {"fewer paths than counted", WithInt32(PathFileBytes({{1, 0, {P0, P1}}}), 0, 2), false, {1}},
      {"a path head cut short", Cut(two, 42 + 5), false, {1}},
      {"a point cut short", Cut(two, 1), false, {1}},
      {"a negative point count stops the reading", WithInt32(two, 16, -1), false, {}},
      {"a negative point count on the second path keeps the first", WithInt32(two, 74, -2), false, {1}},
      {"a point count the bytes cannot hold", WithInt32(two, 74, 0x7FFFFFFF), false, {1}},
      {"a path of no points is skipped", PathFileBytes({{1, 0, {}}, {2, 0, {P0, P1}}}), true, {2}},
      {"a repeated id keeps the first", PathFileBytes({{5, 0, {P0}}, {5, 0, {P1}}, {6, 0, {P0}}}), true, {5, 6}},
  };
}

class PathParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PathParseTest, ReadsAreBoundedByTheFile) {
  const ParseCase& c = GetParam();
  Table normal, inverted;
  EXPECT_EQ(ZR_PathManager::ParsePathFile(c.bytes, normal, inverted), c.complete);
  std::vector<std::int32_t> ids, invIds;
  // The ids are collected in iteration order, so the comparison relies on a table that iterates by
  // ascending id.
  for (const auto& [id, path] : normal) ids.push_back(id);
  for (const auto& [id, path] : inverted) invIds.push_back(id);
  EXPECT_EQ(ids, c.ids);
  EXPECT_EQ(invIds, c.ids);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathParseTest, ::testing::ValuesIn(ParseCases()),
                         [](const ::testing::TestParamInfo<ParseCase>& info) {
                           std::string n;
                           // gtest wants parameter names made of letters, digits and underscores,
                           // and unique within the suite, so two case names must not differ in
                           // spaces or punctuation alone. The cast is needed because isalnum is
                           // undefined for a negative char.
                           for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

TEST(PathFileTest, ARepeatedIdKeepsTheFirstPathsPoints) {
  Table normal, inverted;
  ASSERT_TRUE(ZR_PathManager::ParsePathFile(PathFileBytes({{5, 0, {P0}}, {5, 0, {P1}}}), normal, inverted));
  // The second path 5 starts at x 10, or -10 when mirrored, so a zero position shows that it
  // changed neither table.
  EXPECT_EQ(normal.at(5)->mPointDatas[0].pos, engine::Vector3{});
  EXPECT_EQ(inverted.at(5)->mPointDatas[0].pos, engine::Vector3{});
}

// --- the load through the resource folder ---------------------------------------------

class PathLoadTest : public FishTest {};

TEST_F(PathLoadTest, ALoadReadToItsEndFillsBothTablesAndSucceeds) {
  // Relies on the manager singleton being in its unloaded state when the test starts.
  EXPECT_FALSE(ZR_PathManager::Instance().LoadPathDataSuccess());
  LoadPathFile(Hex(kGoldenFile));
  ZR_PathManager& paths = ZR_PathManager::Instance();
  EXPECT_TRUE(paths.LoadPathDataSuccess());
  ASSERT_NE(paths.GetPathData(7, false), nullptr);
  ASSERT_NE(paths.GetPathData(7, true), nullptr);
  EXPECT_EQ(paths.GetPathData(7, false)->mPointDatas[0].pos.x, 3.0f);
  EXPECT_EQ(paths.GetPathData(7, true)->mPointDatas[0].pos.x, -3.0f);

  // A miss returns null and logs a different text for each table, so the log tells which table
  // lacked the id.
  EXPECT_EQ(paths.GetPathData(4, false), nullptr);
  EXPECT_TRUE(Logged("Not Found PathData! pathID:4"));
  EXPECT_EQ(paths.GetPathData(4, true), nullptr);
  EXPECT_TRUE(Logged("Not Found InvPathData! pathID:4"));
}

TEST_F(PathLoadTest, AMissingFileLeavesEmptyTablesAndNoSuccess) {
  // A good load comes first, so that the failing one has filled tables and a true flag to clear;
  // otherwise the checks at the end would prove nothing.
  LoadPathFile(Hex(kGoldenFile));
  ASSERT_TRUE(ZR_PathManager::Instance().LoadPathDataSuccess());
  RemoveResourceFile(ZR_PathManager::PATH_FILE_NAME);

  engine::GameObject& host = engine::GameObject::Create("Loader");
  // Starting the task here lets the flag be read before the load is done: it has to drop at the
  // start of a load, not at its end.
  const engine::TaskId id = engine::StartTask(host, ZR_PathManager::Instance().LoadPathDataSync());
  EXPECT_FALSE(ZR_PathManager::Instance().LoadPathDataSuccess()) << "false while loading";
  // The frame limit makes a load that hangs fail the assertion below instead of blocking the run.
  for (int i = 0; i < 50 && engine::IsTaskRunning(id); ++i) Frames(1);
  ASSERT_FALSE(engine::IsTaskRunning(id));

  EXPECT_FALSE(ZR_PathManager::Instance().LoadPathDataSuccess());
  EXPECT_TRUE(ZR_PathManager::Instance().PathDatas().empty());
  EXPECT_TRUE(ZR_PathManager::Instance().InvPathDatas().empty());
  EXPECT_TRUE(Logged("LoadPathDataSync Error! NormalPathData"));
  bool requestError = false;
  // Both log lines share a prefix, so the request's own error is recognised as a line with that
  // prefix and a different rest.
  for (const std::string& line : mLog)
    requestError |= line.rfind("LoadPathDataSync Error! ", 0) == 0 && line != "LoadPathDataSync Error! NormalPathData";
  EXPECT_TRUE(requestError) << "the request's own error text follows";
}

TEST_F(PathLoadTest, ACutFileKeepsTheCompletePathsWithoutSuccess) {
  const auto bytes = PathFileBytes({{1, 0, {P0, P1}}, {2, 0, {P0, P1}}});
  // Leaves 18 of the last point's 21 bytes. Path 1 can still be looked up afterwards, so finding a
  // path does not prove that the load succeeded.
  LoadPathFile(Cut(bytes, 3));
  ZR_PathManager& paths = ZR_PathManager::Instance();
  EXPECT_FALSE(paths.LoadPathDataSuccess());
  EXPECT_NE(paths.GetPathData(1, false), nullptr);
  EXPECT_NE(paths.GetPathData(1, true), nullptr);
  EXPECT_EQ(paths.GetPathData(2, false), nullptr);

  // The next load of a whole file succeeds.
  LoadPathFile(bytes);
  EXPECT_TRUE(paths.LoadPathDataSuccess());
  EXPECT_NE(paths.GetPathData(2, false), nullptr);
}

TEST_F(PathLoadTest, AddPathDataReplacesInTheNormalTableOnly) {
  LoadPathFile(PathFileBytes({{1, 0, {P0, P1}}}));
  ZR_PathManager& paths = ZR_PathManager::Instance();
  auto replacement = std::make_shared<ZR_PathData>();
  replacement->mPathID = 1;
  replacement->mPointDatas.resize(3);
  // The replacement is matched by mPathID and is not mirrored, so the two tables differ
  // afterwards: 3 points against 2. The null that follows must be ignored.
  paths.AddPathData(replacement);
  paths.AddPathData(nullptr);
  EXPECT_EQ(paths.GetPathData(1, false)->mPointDatas.size(), 3u);
  EXPECT_EQ(paths.GetPathData(1, true)->mPointDatas.size(), 2u);
}

TEST_F(PathLoadTest, InitializeForgetsBothTables) {
  LoadPathFile(PathFileBytes({{1, 0, {P0, P1}}}));
  // Initialize also takes back the success flag, not just the data.
  ZR_PathManager::Instance().Initialize();
  EXPECT_FALSE(ZR_PathManager::Instance().LoadPathDataSuccess());
  EXPECT_TRUE(ZR_PathManager::Instance().PathDatas().empty());
  EXPECT_TRUE(ZR_PathManager::Instance().InvPathDatas().empty());
}

}  // namespace
}  // namespace fishtest
