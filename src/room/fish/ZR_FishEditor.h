#pragma once
// The fish editor's files, read by the fish test scene: groups, shoals and editor paths as
// JSON documents under the data folder's "FishEditorTable" folder, and the conversion of an
// editor path into a timed fish path.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/web/WebJson.h"
#include "room/fish/ZR_PathManager.h"

struct ZR_Pos : WebRecord<ZR_Pos> {
  float x = 0;
  float y = 0;
  float z = 0;
  ZR_Pos() = default;
  ZR_Pos(float px, float py, float pz) : x(px), y(py), z(pz) {}
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("x", r.x).Field("y", r.y).Field("z", r.z);
  }
};

struct ZR_Rot : WebRecord<ZR_Rot> {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;
  ZR_Rot() = default;
  ZR_Rot(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("x", r.x).Field("y", r.y).Field("z", r.z).Field("w", r.w);
  }
};

struct ZR_GroupFishData : WebRecord<ZR_GroupFishData> {
  std::int32_t fishIDIndex = 0;
  std::string pathName;
  ZR_Pos offset;
  float timeScale = 1;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("fishIDIndex", r.fishIDIndex).Field("pathName", r.pathName).Field("offset", r.offset);
    a.Field("timeScale", r.timeScale);
  }
};

struct ZR_FishGroup : WebRecord<ZR_FishGroup> {
  std::int32_t groupID = 0;
  std::string groupName;
  std::vector<ZR_GroupFishData> fishDatas;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("groupID", r.groupID).Field("groupName", r.groupName).Field("fishDatas", r.fishDatas);
  }
};

struct ZR_ShoalGroupData : WebRecord<ZR_ShoalGroupData> {
  std::string groupPath;
  float beginTime = 0;  // ms in the file; seconds of game time once the timetable test starts
  float endTime = 1000;
  std::int32_t bornTime = 500;  // ms between two spawns of the entry
  ZR_ShoalGroupData() = default;
  explicit ZR_ShoalGroupData(std::string path) : groupPath(std::move(path)) {}
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("groupPath", r.groupPath).Field("beginTime", r.beginTime).Field("endTime", r.endTime);
    a.Field("bornTime", r.bornTime);
  }
};

struct ZR_FishShoal : WebRecord<ZR_FishShoal> {
  std::int32_t shoalID = 0;
  std::string shoalName;
  std::int32_t endTime = 0;  // ms
  std::int32_t advanceTime = 0;
  std::int32_t totalTime = 0;
  std::vector<ZR_ShoalGroupData> groupDatas;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("shoalID", r.shoalID).Field("shoalName", r.shoalName).Field("endTime", r.endTime);
    a.Field("advanceTime", r.advanceTime).Field("totalTime", r.totalTime).Field("groupDatas", r.groupDatas);
  }
};

struct ZR_Point : WebRecord<ZR_Point> {
  static constexpr std::int32_t DERIVED_SPEED = -1;  // the speed comes from the neighbours
  ZR_Pos Pos;
  std::int32_t EventType = 0;
  std::int32_t EventTime = 0;
  std::int32_t Speed = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Pos", r.Pos).Field("EventType", r.EventType).Field("EventTime", r.EventTime).Field("Speed", r.Speed);
  }
};

struct ZR_Path : WebRecord<ZR_Path> {
  std::int32_t PointsCount = 0;
  std::vector<ZR_Point> Points;
  std::int32_t InitPathPointsPosCount = 0;
  std::vector<ZR_Pos> InitPathPointsPos;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PointsCount", r.PointsCount).Field("Points", r.Points);
    a.Field("InitPathPointsPosCount", r.InitPathPointsPosCount).Field("InitPathPointsPos", r.InitPathPointsPos);
  }
};

class ZR_FishEditor {
 public:
  static constexpr const char* ROOT = "/FishEditorTable";
  static constexpr const char* GROUP_FOLDER = "/FishEditorTable/GroupTable_New/";
  static constexpr const char* SHOAL_FOLDER = "/FishEditorTable/ShoalTable/";

  enum class ReadError { None, Missing, Malformed };

  // The absolute path of an editor file: the part of the given path from its
  // "/FishEditorTable" on, inside the data folder. Nothing when the path has no such part or
  // would lead out of the data folder's "FishEditorTable" folder, whatever it says.
  static std::optional<std::string> EditorPath(std::string_view path);
  static std::string GroupFile(std::string_view name) { return std::string(GROUP_FOLDER) + std::string(name) + ".json"; }
  static std::string ShoalFile(std::string_view name) { return std::string(SHOAL_FOLDER) + std::string(name) + ".json"; }

  // Reads an editor record; error tells a missing (or refused) file from unreadable JSON.
  template <class T>
  static std::optional<T> Read(std::string_view path, ReadError& error) {
    std::optional<std::string> text = ReadText(path);
    if (!text) {
      error = ReadError::Missing;
      return std::nullopt;
    }
    std::optional<T> record = WebParse<T>(*text);
    error = record ? ReadError::None : ReadError::Malformed;
    return record;
  }

  // The timed path of an editor path: distances along the points, speeds where the editor
  // left them to be derived (-1) by uniform acceleration between the nearest set speeds,
  // times from the mean speed of each leg, each point facing the next. Path id 1. Nothing
  // when the file is malformed: a first point without its own speed, a speed below -1, or a
  // speed or time that is not a finite number (a time of more milliseconds than a point holds).
  static std::optional<ZR_PathData> ConvertPath(const ZR_Path& editor);

 private:
  static std::optional<std::string> ReadText(std::string_view path);
};
