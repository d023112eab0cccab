// The fish editor's files: reading only inside the editor folder, and the conversion of an
// editor path into a timed path.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/Files.h"
#include "room/fish/ZR_FishEditor.h"
#include "room/fish/ZR_PathMath.h"
#include "room_fish/FishTestKit.h"

namespace fishtest {
namespace {

ZR_Point Pt(float x, float y, float z, int speed, int eventType = 0, int eventTime = 0) {
  ZR_Point p;
  p.Pos = ZR_Pos(x, y, z);
  p.Speed = speed;
  p.EventType = eventType;
  p.EventTime = eventTime;
  return p;
}

ZR_Path PathOf(std::vector<ZR_Point> points) {
  ZR_Path path;
  path.PointsCount = static_cast<std::int32_t>(points.size());
  path.Points = std::move(points);
  return path;
}

void ExpectFacing(const engine::Quaternion& rot, engine::Vector3 dir, const char* what) {
  const engine::Quaternion want = ZR_PathMath::LookRotation(dir);
  EXPECT_NEAR(std::fabs(ZR_PathMath::Dot(rot, want)), 1.0f, 1e-5f) << what;
}

TEST(FishEditorTest, DerivedSpeedsFollowUniformAccelerationBetweenTheSetOnes) {
  // Legs of 600, 400 and 300; speeds 100, -1, 200, -1. From point 0 to point 2 (1000 long) the
  // speed goes 100 -> 200: a = (200^2 - 100^2) / (2 x 1000) = 15, so v1 = sqrt(15 x 2 x 600 +
  // 100^2) = sqrt(28000) = 167.332. The last point copies 200.
  // T1 = 1200 / 267.332 = 4.48880 s, T2 = T1 + 800 / 367.332 = 6.66667 s, T3 = T2 + 1.5.
  const ZR_PathData path = ZR_FishEditor::ConvertPath(PathOf({
                                                         Pt(0, 0, 0, 100),
                                                         Pt(600, 0, 0, -1, 3, 250),
                                                         Pt(600, 400, 0, 200),
                                                         Pt(600, 400, 300, -1),
                                                     }))
                                .value();
  EXPECT_EQ(path.mPathID, 1);
  ASSERT_EQ(path.mPointDatas.size(), 4u);
  const auto& p = path.mPointDatas;
  EXPECT_FLOAT_EQ(p[0].speed, 100);
  EXPECT_NEAR(p[1].speed, 167.332f, 1e-3f);
  EXPECT_FLOAT_EQ(p[2].speed, 200);
  EXPECT_FLOAT_EQ(p[3].speed, 200);
  EXPECT_EQ(p[0].time, 0);
  EXPECT_EQ(p[1].time, 4488);
  EXPECT_EQ(p[2].time, 6666);
  EXPECT_EQ(p[3].time, 8166);
  EXPECT_EQ(p[1].eventType, 3);
  EXPECT_EQ(p[1].eventTime, 250);
  EXPECT_FLOAT_EQ(p[2].pos.y, 400);
  ExpectFacing(p[0].rot, {1, 0, 0}, "0 faces 1");
  ExpectFacing(p[1].rot, {0, 1, 0}, "1 faces 2");
  ExpectFacing(p[2].rot, {0, 0, 1}, "2 faces 3");
  ExpectFacing(p[3].rot, {0, 0, 1}, "the last copies the one before");
}

TEST(FishEditorTest, EqualPointsGiveNoNaN) {
  // Point 1 equals point 0 and the span to the next set speed is zero: the derived speed keeps
  // the one before, the standing leg adds no time.
  const ZR_PathData same = ZR_FishEditor::ConvertPath(PathOf({
                                                         Pt(5, 5, 5, 100),
                                                         Pt(5, 5, 5, -1),
                                                         Pt(5, 5, 5, 300),
                                                     }))
                                .value();
  ASSERT_EQ(same.mPointDatas.size(), 3u);
  EXPECT_FLOAT_EQ(same.mPointDatas[1].speed, 100);
  for (const ZR_PathPointData& pt : same.mPointDatas) {
    EXPECT_FALSE(std::isnan(pt.speed));
    EXPECT_EQ(pt.time, 0);
    EXPECT_FALSE(std::isnan(pt.rot.w));
  }
  // Two equal points at speed 0: no infinite time.
  const ZR_PathData still = ZR_FishEditor::ConvertPath(PathOf({Pt(1, 2, 3, 0), Pt(1, 2, 3, 0)})).value();
  ASSERT_EQ(still.mPointDatas.size(), 2u);
  EXPECT_EQ(still.mPointDatas[1].time, 0);
  // Then a leg of 400 at 0 -> 200 takes 4 s.
  const ZR_PathData start =
      ZR_FishEditor::ConvertPath(PathOf({Pt(0, 0, 0, 0), Pt(0, 0, 0, 0), Pt(400, 0, 0, 200)})).value();
  EXPECT_EQ(start.mPointDatas[2].time, 4000);
  EXPECT_TRUE(ZR_FishEditor::ConvertPath(PathOf({})).value().mPointDatas.empty());
}

TEST(FishEditorTest, APathWithoutATimeForEveryPointIsRefused) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    ZR_Path path;
  } refused[] = {
      // 3e38 at a mean speed of 1 takes 6e41 ms: finite, far past a 64-bit count.
      {"time past the field", PathOf({Pt(0, 0, 0, 0), Pt(3e38f, 0, 0, 2)})},
      {"infinite distance", PathOf({Pt(-3e38f, 0, 0, 100), Pt(3e38f, 0, 0, 100)})},
      {"infinite position", PathOf({Pt(0, 0, 0, 100), Pt(0, inf, 0, 100)})},
      {"a lone infinite point", PathOf({Pt(0, 0, -inf, 100)})},
      {"speed below -1", PathOf({Pt(0, 0, 0, 100), Pt(10, 0, 0, -2), Pt(20, 0, 0, 100)})},
      {"no speed to start from", PathOf({Pt(0, 0, 0, -1), Pt(10, 0, 0, 100)})},
  };
  for (const Case& c : refused) EXPECT_FALSE(ZR_FishEditor::ConvertPath(c.path)) << c.what;

  // The file the fuzzer found: a coordinate beyond the float range leaves the file unreadable.
  EXPECT_FALSE(WebParse<ZR_Path>(
      R"({"PointsCount":3,"Points":[{"Pos":{"x":5.0,"y":5.0,"z":5.0},"Speed":100},)"
      R"({"Pos":{"x":5.0,"y":5.0,"z":5.0},"Speed":-1},)"
      R"({"Pos":{"x":5.0,"y":555555555555555555555555555555555555555555555555.0,"z":5.0},"Speed":300}]})"));

  // Just inside the field: 1e15 (as a float) at speed 1 is that many seconds.
  const std::optional<ZR_PathData> longest = ZR_FishEditor::ConvertPath(PathOf({Pt(0, 0, 0, 1), Pt(1e15f, 0, 0, 1)}));
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->mPointDatas[1].time, static_cast<std::int64_t>(1e15f) * 1000);
}

class FishEditorFileTest : public FishTest {
 protected:
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = mRoot / "data" / relative;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(engine::Files::WriteAllText(path.string(), text));
  }
};

TEST_F(FishEditorFileTest, EditorFilesAreReadOnlyInsideTheEditorFolder) {
  Write("FishEditorTable/GroupTable_New/g1.json",
        R"({"groupID": 12, "groupName": "g", "fishDatas": [{"fishIDIndex": 2, "pathName": )"
        R"("D:/work/editor/FishEditorTable/Paths/p1.json", "offset": {"x": 1, "y": 2, "z": 3}}, {}]})");
  Write("FishEditorTable/Paths/p1.json", R"({"PointsCount": 1, "Points": [{"Pos": {"x": 4}, "Speed": 7}]})");
  Write("FishEditorTable/GroupTable_New/bad.json", "{not json");
  Write("secret.json", R"({"groupID": 99})");

  ZR_FishEditor::ReadError error = ZR_FishEditor::ReadError::None;
  const auto group = ZR_FishEditor::Read<ZR_FishGroup>(ZR_FishEditor::GroupFile("g1"), error);
  ASSERT_TRUE(group);
  EXPECT_EQ(error, ZR_FishEditor::ReadError::None);
  EXPECT_EQ(group->groupID, 12);
  ASSERT_EQ(group->fishDatas.size(), 2u);
  EXPECT_FLOAT_EQ(group->fishDatas[0].offset.z, 3);
  EXPECT_FLOAT_EQ(group->fishDatas[1].timeScale, 1);  // defaults
  // A path file named from anywhere is read from its editor-folder part on.
  const auto path = ZR_FishEditor::Read<ZR_Path>(group->fishDatas[0].pathName, error);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->Points.at(0).Speed, 7);

  ZR_FishEditor::Read<ZR_FishGroup>(ZR_FishEditor::GroupFile("bad"), error);
  EXPECT_EQ(error, ZR_FishEditor::ReadError::Malformed);
  ZR_FishEditor::Read<ZR_FishGroup>(ZR_FishEditor::GroupFile("none"), error);
  EXPECT_EQ(error, ZR_FishEditor::ReadError::Missing);

  struct Case {
    std::string path;
  } refused[] = {
      {ZR_FishEditor::GroupFile("../../secret")},
      {"/FishEditorTable/../secret.json"},
      {"C:/FishEditorTable/x/../../secret.json"},
      {(mRoot / "data" / "secret.json").string()},
      {"/FishEditorTable"},
      {"/FishEditorTable/"},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(ZR_FishEditor::EditorPath(c.path)) << c.path;
    EXPECT_FALSE(ZR_FishEditor::Read<ZR_FishGroup>(c.path, error)) << c.path;
    EXPECT_EQ(error, ZR_FishEditor::ReadError::Missing) << c.path;
  }
}

}  // namespace
}  // namespace fishtest
