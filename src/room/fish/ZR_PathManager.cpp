/*
 * Loads the fish paths from a binary file and computes where an object is on a path at a given
 * time. The loader fills two tables, one as stored and one mirrored, and hands out shared
 * read-only paths from them. A path is a list of points with cumulative times; an object may stand
 * at a point before it travels on, and the time scale stretches the travel but not the standing.
 * The caller keeps the position reached in the path, so one path serves many fish and groups.
 */
#include "room/fish/ZR_PathManager.h"

#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/SaturatingMath.h"
#include "tables/ZR_PathEventCfg.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "room/fish/ZR_PathMath.h"

namespace {

// Little-endian reads that never pass the end: a read past it fails and reads nothing.
class PathFileReader {
 public:
  explicit PathFileReader(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}
  std::size_t Remaining() const { return mBytes.size() - mPos; }
  template <class T>
  bool Read(T& out) {
    if (Remaining() < sizeof(T)) return false;
    std::uint64_t v = 0;
    // Built byte by byte, so the result does not depend on the machine's byte order: 10 27 00 00
    // reads as 10000, and FF FF FF FF as -1 in a signed 32-bit field.
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(mBytes[mPos + i]) << (8 * i);
    mPos += sizeof(T);
    out = static_cast<T>(v);
    return true;
  }

 private:
  std::span<const std::uint8_t> mBytes;
  std::size_t mPos = 0;
};

float EffectiveScale(float timeScale) { return timeScale > 0 ? timeScale : 1.0f; }

constexpr auto TruncToInt64 = ZR_PathMath::TruncToInt64;

}  // namespace

// --- one path -----------------------------------------------------------------------------

std::int64_t ZR_PathData::StandingTime(int fishType, std::size_t index) const {
  if (index >= mPointDatas.size()) return 0;
  const ZR_PathPointData& p = mPointDatas[index];
  // A time stored in the point wins over the event table, which is asked by fish type and may
  // therefore give different types different pauses on one path.
  if (p.eventTime > 0) return p.eventTime;
  if (p.eventType > 0) return ZR_PathEventCfgManager::Instance().GetStandingTime(fishType, p.eventType);
  return 0;
}

// The last point is left out: the path is over on arrival there, so nothing stands at it.
std::int64_t ZR_PathData::PauseSum(int fishType) const {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i + 1 < mPointDatas.size(); ++i)
    sum = SaturatingAdd(sum, StandingTime(fishType, i));
  return sum;
}

// With a last point at 10000, a scale of 1.5 and pauses of 2000 the walk takes 17000.
std::int64_t ZR_PathData::WalkTime(int fishType, float timeScale) const {
  if (mPointDatas.empty()) return 0;
  const float scale = EffectiveScale(timeScale);
  return SaturatingAdd(PauseSum(fishType), TruncToInt64(scale * static_cast<float>(mPointDatas.back().time)));
}

std::int64_t ZR_PathData::OneCycleTime(int fishType, float timeScale) const {
  return mFixedTime > 0 ? mFixedTime : WalkTime(fishType, timeScale);
}

// Makes the walk last mFixedTime for one fish type and scale. It rewrites the points in place, so
// it needs a path of its own; those from GetPathData are const.
void ZR_PathData::FitToFixedTime(int fishType, float timeScale) {
  if (mFixedTime <= 0 || mPointDatas.empty()) return;
  const float scale = EffectiveScale(timeScale);
  const std::int64_t pauses = PauseSum(fishType);
  const std::int64_t length = WalkTime(fishType, timeScale);
  if (length < mFixedTime) {
    // Only the last segment is stretched. For a fixed time of 12000, pauses of 2000 and scale 2
    // the last point moves to 5000, and 2000 + 2 * 5000 is 12000 again.
    mPointDatas.back().time = TruncToInt64((static_cast<double>(mFixedTime) - static_cast<double>(pauses)) / scale);
    return;
  }
  if (length == mFixedTime) return;
  std::int64_t before = 0;  // pauses of the points before point k
  for (std::size_t k = 0; k < mPointDatas.size(); ++k) {
    // Finds the first point reached too late. With times 0, 4000, 8000, 12000, no pauses, scale 1
    // and a fixed time of 6000 that is point 2: it and point 3 get time 6000 and the end position,
    // so the object goes straight from point 1 to the end. At the last point the sum equals the
    // walk time, which is too long, so a point is found.
    if (SaturatingAdd(before, TruncToInt64(scale * static_cast<float>(mPointDatas[k].time))) >= mFixedTime) {
      const std::int64_t time =
          TruncToInt64((static_cast<double>(mFixedTime) - static_cast<double>(before)) / scale);
      const engine::Vector3 lastPos = mPointDatas.back().pos;
      const engine::Quaternion rotK = mPointDatas[k].rot;
      for (std::size_t j = k; j < mPointDatas.size(); ++j) {
        ZR_PathPointData& p = mPointDatas[j];
        p.eventType = 0;
        p.eventTime = 0;
        p.time = time;
        p.pos = lastPos;
        p.rot = rotK;
      }
      return;
    }
    before = SaturatingAdd(before, StandingTime(fishType, k));
  }
}

// Returns true once the path is over. The outputs then hold the cached point, not the path's end,
// and for an empty path only eventID is set. The search resumes from lastPointIndex and
// lastPointTime, which belong to the caller and must be kept together between calls.
bool ZR_PathData::GetPosRotSpeed(int fishType, float PathTime, int& lastPointIndex, float& lastPointTime,
                                 engine::Vector3& pos, engine::Quaternion& rot, float& speed, int& eventID,
                                 float timeScale, ZR_PathMath::SlerpEnds* slerpEnds) const {
  eventID = 0;
  const int n = static_cast<int>(mPointDatas.size());
  if (n == 0) return true;
  // The clock went back before the cached point (a shoal start re-bases it): start again.
  if (lastPointIndex < 0 || lastPointIndex >= n || PathTime < lastPointTime) {
    lastPointIndex = 0;
    lastPointTime = 0;
  }
  const auto& pts = mPointDatas;
  pos = pts[lastPointIndex].pos;
  rot = pts[lastPointIndex].rot;
  speed = pts[lastPointIndex].speed;
  // A path of a single point is over at once, even for a negative time.
  if (lastPointIndex >= n - 1) return true;

  int i = lastPointIndex;
  float a = lastPointTime;  // when the object reached point i
  float c = 0;              // when it leaves point i
  float b = 0;              // scaled travel time of segment i
  for (;;) {
    const float s = static_cast<float>(StandingTime(fishType, static_cast<std::size_t>(i)));
    const float t0 = static_cast<float>(pts[i].time);
    const float t1 = static_cast<float>(pts[i + 1].time);
    // For a point reached at 1000 with a pause of 500, segment times 2000 and 5000 and scale 2: it
    // is left at c = 1500, travel takes b = 6000, and the next point is reached at 7500.
    c = a + s;
    b = (t1 - t0) * timeScale;
    if (PathTime < c + b) break;
    a = a + (t1 * timeScale + s - t0 * timeScale);
    if (i + 2 >= n) return true;
    ++i;
  }
  lastPointIndex = i;
  lastPointTime = a;

  float d = 0;
  if (PathTime >= c) {
    // b is above zero here, since PathTime is at least c and below c + b. In the example above,
    // time 4500 gives d = 0.5.
    d = (PathTime - c) / b;
    // Reached only through float rounding of c + b.
    if (d >= 1) {
      pos = pts[i + 1].pos;
      rot = pts[i + 1].rot;
      speed = pts[i + 1].speed;
      return false;
    }
  } else {
    // Still before departure: d stays 0, so the object is held at point i, and its event is
    // reported only here.
    eventID = pts[i].eventType;
  }
  pos = engine::Vector3::Lerp(pts[i].pos, pts[i + 1].pos, d);
  rot = slerpEnds ? ZR_PathMath::Slerp(pts[i].rot, pts[i + 1].rot, d, *slerpEnds)
                  : ZR_PathMath::Slerp(pts[i].rot, pts[i + 1].rot, d);
  speed = pts[i].speed + (pts[i + 1].speed - pts[i].speed) * d;
  return false;
}

// Each point looks toward the next one and the last copies its predecessor. A single point keeps
// the rotation it had.
void ZR_PathData::ComputeRotations() {
  const std::size_t n = mPointDatas.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    mPointDatas[i].rot = ZR_PathMath::LookRotation(mPointDatas[i + 1].pos - mPointDatas[i].pos);
  if (n >= 2) mPointDatas[n - 1].rot = mPointDatas[n - 2].rot;
}

// --- the tables ---------------------------------------------------------------------------

void ZR_PathManager::Initialize() {
  mPathDatas.clear();
  mInvPathDatas.clear();
  mLoadSuccess = false;
}

// On a cut record it returns false, and the tables keep the paths completed before it.
bool ZR_PathManager::ParsePathFile(std::span<const std::uint8_t> bytes, PathTable& normal, PathTable& inverted) {
  PathFileReader in(bytes);
  std::int32_t pathCount = 0;
  if (!in.Read(pathCount)) return false;
  for (std::int32_t k = 0; k < pathCount; ++k) {
    std::int32_t pathID = 0;
    std::int64_t fixedTime = 0;
    std::int32_t pointCount = 0;
    if (!in.Read(pathID) || !in.Read(fixedTime) || !in.Read(pointCount)) return false;
    // Checked before anything is reserved: a count the bytes cannot hold is a cut record.
    if (pointCount < 0 || static_cast<std::size_t>(pointCount) > in.Remaining() / POINT_SIZE) return false;

    auto path = std::make_shared<ZR_PathData>();
    path->mPathID = pathID;
    path->mFixedTime = fixedTime;
    path->mPointDatas.resize(static_cast<std::size_t>(pointCount));
    // Every point is there: the count was checked against the bytes left.
    for (ZR_PathPointData& p : path->mPointDatas) {
      std::int32_t x = 0, y = 0, z = 0, time = 0;
      std::uint16_t speed = 0, eventTime = 0;
      std::uint8_t eventType = 0;
      // The order of these reads is the record's layout, 21 bytes a point. Their results are not
      // checked, so POINT_SIZE must not be smaller than that.
      in.Read(x);
      in.Read(y);
      in.Read(z);
      in.Read(speed);
      in.Read(time);
      in.Read(eventType);
      in.Read(eventTime);
      // Positions and speeds are stored in hundredths: 1250 becomes 12.5. Times stay whole.
      p.pos = {static_cast<float>(x) / 100.0f, static_cast<float>(y) / 100.0f, static_cast<float>(z) / 100.0f};
      p.speed = static_cast<float>(speed) / 100.0f;
      p.time = time;
      p.eventType = eventType;
      p.eventTime = eventTime;
    }
    // Tested only after the points are read, so the reader stands at the next record. The first
    // path with an id wins.
    if (pointCount == 0 || normal.count(pathID) || inverted.count(pathID)) continue;

    // Copied before the rotations exist, because each version derives them from its own points.
    // Negating x and y turns (3, -2, 5) into (-3, 2, 5); times, speeds and events stay equal.
    auto mirrored = std::make_shared<ZR_PathData>(*path);
    for (ZR_PathPointData& p : mirrored->mPointDatas) {
      p.pos.x = -p.pos.x;
      p.pos.y = -p.pos.y;
    }
    path->ComputeRotations();
    mirrored->ComputeRotations();
    normal.emplace(pathID, std::move(path));
    inverted.emplace(pathID, std::move(mirrored));
  }
  return true;
}

engine::Task ZR_PathManager::LoadPathDataSync() {
  // Emptied before the wait, so lookups during the load find nothing rather than old paths.
  mLoadSuccess = false;
  mPathDatas.clear();
  mInvPathDatas.clear();

  const std::string file = GLOBAL::FOLDER_RESOURCE_ROOT() + PATH_FILE_NAME;
  if (!engine::Files::Exists(file)) GLOBAL::LogError(std::string("LoadPathDataSync Error! ") + PATH_FILE_NAME);
  engine::WebRequest request = engine::WebRequest::Get("file:///" + file);
  co_await request.Send();
  if (request.HasError()) {
    GLOBAL::LogError("LoadPathDataSync Error! " + request.Error());
    co_return;
  }

  PathTable normal;
  PathTable inverted;
  const bool complete = ParsePathFile(request.Bytes(), normal, inverted);
  if (!complete)
    GLOBAL::LogError(std::string("LoadPathDataSync Error! ") + PATH_FILE_NAME + " ends inside a path record after " +
                     std::to_string(normal.size()) + " paths");
  // Complete paths are kept even from a cut file, but mLoadSuccess then stays false.
  mPathDatas = std::move(normal);
  mInvPathDatas = std::move(inverted);
  mLoadSuccess = complete;
}

// The shared pointer keeps a path alive for its holder after the tables are cleared or refilled.
std::shared_ptr<const ZR_PathData> ZR_PathManager::GetPathData(std::int32_t pathID, bool InvFlag) const {
  const PathTable& table = InvFlag ? mInvPathDatas : mPathDatas;
  auto it = table.find(pathID);
  if (it != table.end()) return it->second;
  GLOBAL::LogError((InvFlag ? "Not Found InvPathData! pathID:" : "Not Found PathData! pathID:") +
                   std::to_string(pathID));
  return nullptr;
}

// Replaces a path of the same id in the normal table only; the mirrored table is left as it is.
void ZR_PathManager::AddPathData(std::shared_ptr<const ZR_PathData> pathData) {
  if (!pathData) return;
  mPathDatas[pathData->mPathID] = std::move(pathData);
}
