#pragma once
// The fish paths: polylines with a travel time at each point and optional pauses (path
// events), read from the file "NormalPathData" into a normal table and a mirrored one (x and
// y negated) for the chairs across the table.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "room/fish/ZR_PathMath.h"

struct ZR_PathPointData {
  engine::Vector3 pos;       // scene units (file value / 100), relative to the parent node
  engine::Quaternion rot;    // facing at this point
  float speed = 0;           // file value / 100
  std::int64_t time = 0;     // ms from the path start, pauses not included
  std::int32_t eventType = 0;  // path event at this point; 0 = none
  std::int32_t eventTime = 0;  // pause in ms; 0 = the standing time of the event's table row
};

class ZR_PathData {
 public:
  std::int32_t mPathID = 0;
  std::int64_t mFixedTime = 0;  // above 0: every cycle of a fish on this path lasts this long
  std::vector<ZR_PathPointData> mPointDatas;

  // The pause at a point for a fish type: its event time when above 0, else the standing time
  // of its event (0 for no event or no table row).
  std::int64_t StandingTime(int fishType, std::size_t index) const;
  // The pauses of every point but the last.
  std::int64_t PauseSum(int fishType) const;
  // One cycle of a fish on this path: pauses (never scaled) + trunc(timeScale x the last
  // point's time), or the fixed time when the path has one. A time scale of 0 or less counts 1.
  std::int64_t OneCycleTime(int fishType, float timeScale) const;
  // Fits this path (a fish's own copy) to its fixed time for that fish type and time scale, so
  // the walk lasts OneCycleTime: a shorter path gets its last point later, a longer one has
  // every point from the first one reached at the fixed time on moved onto the last point.
  void FitToFixedTime(int fishType, float timeScale);

  // Where an object is after PathTime ms on the path (single precision throughout).
  // lastPointIndex and lastPointTime are the caller's cache of the point passed last and the
  // time it was reached (both 0 for a fresh start); the walk goes on from there, and starts
  // again from the first point when PathTime lies before the cached point. Pauses are not
  // scaled; travel times are. eventID is the event of the point the object stands at (0 while
  // it travels). True when the path is over.
  bool GetPosRotSpeed(int fishType, float PathTime, int& lastPointIndex, float& lastPointTime,
                      engine::Vector3& pos, engine::Quaternion& rot, float& speed, int& eventID,
                      float timeScale, ZR_PathMath::SlerpEnds* slerpEnds = nullptr) const;

  // Each point but the last faces the next one; the last keeps the facing of the one before it.
  void ComputeRotations();

 private:
  // Pauses + trunc(timeScale x the last point's time): how long the walk lasts.
  std::int64_t WalkTime(int fishType, float timeScale) const;
};

class ZR_PathManager : public ManagerBase<ZR_PathManager> {
 public:
  using PathTable = std::map<std::int32_t, std::shared_ptr<const ZR_PathData>>;

  static constexpr const char* PATH_FILE_NAME = "NormalPathData";
  // Bytes of a path record before its points, and of one point.
  static constexpr std::size_t PATH_HEAD_SIZE = 16;
  static constexpr std::size_t POINT_SIZE = 21;

  // No tables.
  void Initialize() override;
  // Reads the file "NormalPathData" of the resource folder into both tables through the
  // engine's file read; run as a task by the login phase.
  virtual engine::Task LoadPathDataSync();
  // True once the file was read to its end (an empty file included); false before, while
  // loading, and after a missing, unreadable or malformed file.
  virtual bool LoadPathDataSuccess() const { return mLoadSuccess; }

  // The path from the mirrored table when InvFlag, else from the normal one; null (and a
  // diagnostic) when there is none.
  std::shared_ptr<const ZR_PathData> GetPathData(std::int32_t pathID, bool InvFlag) const;
  // Puts a path into the normal table in place of one of the same id; nothing for null.
  void AddPathData(std::shared_ptr<const ZR_PathData> pathData);

  // Reads the path file's bytes into the two tables, each path with its own points; a
  // repeated id keeps the first, a path of no points is skipped, bytes after the last path
  // are ignored. True when every announced path was read; a record cut short or a negative
  // point count ends the reading (the paths before it are kept) and gives false.
  static bool ParsePathFile(std::span<const std::uint8_t> bytes, PathTable& normal, PathTable& inverted);

  const PathTable& PathDatas() const { return mPathDatas; }
  const PathTable& InvPathDatas() const { return mInvPathDatas; }

 protected:
  bool mLoadSuccess = false;

 private:
  PathTable mPathDatas;
  PathTable mInvPathDatas;
};
