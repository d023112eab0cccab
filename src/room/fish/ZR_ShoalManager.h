#pragma once
// The shoal (formation wave) of the current room: a timetable of group spawns, each shoal row
// spawning its group from a begin time to an end time at a fixed interval. Buffs delay the
// timetable as they slow the fish: a spawn is due once the shoal's own clock (server time
// minus the time the shoal lost to buffs) reaches it, and is born at that moment.

#include <cstdint>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "room/fish/ZR_BuffManager.h"

class ZR_ShoalManager : public ManagerBase<ZR_ShoalManager> {
 public:
  enum class EStatu { None = 0, Playing = 1 };

  // One scheduled spawn: the group, its first server id and its time (server ms, before any
  // buff shift).
  struct ShoalGroupData {
    bool produced = true;
    int groupID = 0;
    std::uint32_t startServerID = 0;
    std::int64_t startTime = 0;
  };

  // Not playing, empty schedule.
  void Initialize() override;
  // Per frame, before the fish manager: creates the spawns that are due; when all are made
  // the shoal is over for the manager (its fish swim on).
  void Update() override;
  // The fish test scene's update: as Update, the due spawns made by the fish manager's test
  // creation with the shoal flag and the inverted flag of the start.
  void UpdateForTest();
  // Not playing, empty schedule, no buffs, no sync list.
  void Clear() override;
  // Not playing and no buff in force (the test scene).
  void Reset();

  // The shoal start message: the schedule from serverTime on, ids from startServerID on, row
  // by row and, within a row, spawn by spawn. Replaces a schedule still playing.
  virtual void StartShoal(int shoalID, std::uint32_t startServerID, std::int64_t serverTime, bool invFlag);
  // A join during a shoal: spawns already born make only the fish in aliveObjID; spawns not
  // yet born are made in full when due.
  virtual void StartShoalForSync(int shoalID, std::uint32_t startServerID, std::int64_t serverTime,
                                 const std::vector<std::uint32_t>& aliveObjID);
  // A new speed-change buff for the schedule (taken only while a shoal plays).
  virtual void AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo);
  // Time the schedule has lost to buffs up to curServerTime, in ms.
  std::int64_t GetTotalSpeedChangeBuffTime(std::int64_t curServerTime) const;
  // The server time at which the schedule's own clock reaches startTime: startTime plus the
  // time lost by then.
  std::int64_t DueTime(std::int64_t startTime) const;

  EStatu Statu() const { return mStatu; }
  const std::vector<ShoalGroupData>& ShoalGroupDatas() const { return mShoalGroupDatas; }
  const std::vector<std::uint32_t>& SyncAliveObjIDs() const { return mSyncAliveObjIDs; }
  bool SyncFlag() const { return mSyncFlag; }

 private:
  // True when the shoal has rows; else the diagnostic.
  static bool HasRows(int shoalID);
  // What both starts share: the begin time, the old entries dropped, the buffs taken from
  // the history, the new schedule; its number of entries.
  std::size_t Begin(int shoalID, std::uint32_t startServerID, std::int64_t serverTime);
  // A due spawn of a join: its fish in the alive list, its group node in any case.
  void ProduceSynced(const ShoalGroupData& entry, std::int64_t birth);
  bool IsAlive(std::uint32_t id) const;
  void SortAliveIDs();

  EStatu mStatu = EStatu::None;
  std::vector<ShoalGroupData> mShoalGroupDatas;
  std::int64_t mShoalBeginServerTime = 0;
  bool mSyncFlag = false;
  std::vector<std::uint32_t> mSyncAliveObjIDs;  // sorted, no repeats
  bool mInvFlag = false;
  // The buffs since the shoal's start, in order of arrival: the schedule's own copy of the
  // history, so a spawn's due time can be worked out for any moment of the shoal.
  std::vector<ZR_SpeedChangeBuffInfo> mSpeedChangeBuffInfos;
};
