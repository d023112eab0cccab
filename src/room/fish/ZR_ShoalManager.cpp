#include "room/fish/ZR_ShoalManager.h"

#include <algorithm>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/SaturatingMath.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_GroupConfig.h"
#include "tables/ZR_ShoalCfg.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_Group.h"

namespace {

// Fish rows of a group; 0 for a group without rows (its spawns then own no ids).
int GroupFishCount(int groupID) {
  const ZR_GroupCfgManager::Group* rows = ZR_GroupCfgManager::Instance().GetCollection(groupID);
  return rows ? static_cast<int>(rows->size()) : 0;
}

// Each buff of the list is in force from its start (not before the reference time, nor
// before the one before it ended) until its end or the next one's start, whichever is first.
template <class F>
void ForEachBuffSpan(const std::vector<ZR_SpeedChangeBuffInfo>& buffs, std::int64_t beginTime, F&& f) {
  std::int64_t cursor = beginTime;
  for (std::size_t i = 0; i < buffs.size(); ++i) {
    const ZR_SpeedChangeBuffInfo& b = buffs[i];
    std::int64_t to = b.EndTime;
    if (i + 1 < buffs.size() && buffs[i + 1].StartTime < to) to = buffs[i + 1].StartTime;
    const std::int64_t from = std::max(b.StartTime, cursor);
    if (from >= to) continue;
    if (!f(from, to, b.SpeedRate)) return;
    cursor = to;
  }
}

}  // namespace

void ZR_ShoalManager::Initialize() { ZR_ShoalManager::Clear(); }

void ZR_ShoalManager::Clear() {
  mStatu = EStatu::None;
  mShoalGroupDatas.clear();
  mSpeedChangeBuffInfos.clear();
  mSyncFlag = false;
  mSyncAliveObjIDs.clear();
}

void ZR_ShoalManager::Reset() {
  mStatu = EStatu::None;
  mSpeedChangeBuffInfos.clear();
}

bool ZR_ShoalManager::HasRows(int shoalID) {
  const ZR_ShoalCfgManager::Group* rows = ZR_ShoalCfgManager::Instance().GetCollection(shoalID);
  if (rows && !rows->empty()) return true;
  GLOBAL::LogError("当前鱼阵没有配置任何鱼群");
  return false;
}

std::size_t ZR_ShoalManager::Begin(int shoalID, std::uint32_t startServerID, std::int64_t serverTime) {
  mShoalBeginServerTime = serverTime;
  for (ShoalGroupData& entry : mShoalGroupDatas) entry.produced = true;
  // The schedule's own copy of the buffs: what it lost before now and what is in force.
  mSpeedChangeBuffInfos = ZR_BuffManager::Instance().History();

  std::uint32_t id = startServerID;
  std::size_t j = 0;
  for (const ZR_ShoalCfg* row : *ZR_ShoalCfgManager::Instance().GetCollection(shoalID)) {
    const auto count = static_cast<std::uint32_t>(GroupFishCount(row->GroupID));
    const std::int64_t end = SaturatingAdd(serverTime, row->GroupEndTime);
    std::int64_t t = SaturatingAdd(serverTime, row->GroupBeginTime);
    // Every row spawns at least once; an interval of 0 or less spawns only once.
    while (true) {
      const ShoalGroupData entry{false, row->GroupID, id, t};
      if (j < mShoalGroupDatas.size())
        mShoalGroupDatas[j] = entry;
      else
        mShoalGroupDatas.push_back(entry);
      ++j;
      id += count;
      if (row->GroupBornTime <= 0) break;
      const std::int64_t next = SaturatingAdd(t, row->GroupBornTime);
      if (next <= t || next > end) break;
      t = next;
    }
  }
  return j;
}

void ZR_ShoalManager::StartShoal(int shoalID, std::uint32_t startServerID, std::int64_t serverTime,
                                 bool invFlag) {
  mSyncFlag = false;
  mSyncAliveObjIDs.clear();
  mInvFlag = invFlag;
  if (!HasRows(shoalID)) return;
  Begin(shoalID, startServerID, serverTime);
  mStatu = EStatu::Playing;
}

void ZR_ShoalManager::StartShoalForSync(int shoalID, std::uint32_t startServerID, std::int64_t serverTime,
                                        const std::vector<std::uint32_t>& aliveObjID) {
  mSyncFlag = true;
  mSyncAliveObjIDs = aliveObjID;
  SortAliveIDs();
  if (!HasRows(shoalID)) return;
  const std::size_t count = Begin(shoalID, startServerID, serverTime);

  // Spawns not born at the join are made in full when they are due.
  const std::int64_t now = ZR_ServerTimeManager::Instance().CurServerTime();
  for (std::size_t j = 0; j < count; ++j) {
    const ShoalGroupData& entry = mShoalGroupDatas[j];
    if (DueTime(entry.startTime) < now) continue;
    const int fish = GroupFishCount(entry.groupID);
    for (int k = 0; k < fish; ++k)
      mSyncAliveObjIDs.push_back(entry.startServerID + static_cast<std::uint32_t>(k));
  }
  SortAliveIDs();
  mStatu = EStatu::Playing;
}

void ZR_ShoalManager::SortAliveIDs() {
  std::sort(mSyncAliveObjIDs.begin(), mSyncAliveObjIDs.end());
  mSyncAliveObjIDs.erase(std::unique(mSyncAliveObjIDs.begin(), mSyncAliveObjIDs.end()),
                         mSyncAliveObjIDs.end());
}

void ZR_ShoalManager::Update() {
  if (mStatu != EStatu::Playing) return;
  const std::int64_t now = ZR_ServerTimeManager::Instance().CurServerTime();
  bool finished = true;
  for (std::size_t j = 0; j < mShoalGroupDatas.size(); ++j) {
    ShoalGroupData& entry = mShoalGroupDatas[j];
    if (entry.produced) continue;
    // Born at the moment it fell due, however late in the frame it is noticed, so that a
    // spawn made now and one rebuilt at a later join stand in the same place.
    const std::int64_t birth = DueTime(entry.startTime);
    if (birth > now) {
      finished = false;
      continue;
    }
    entry.produced = true;
    if (mSyncFlag)
      ProduceSynced(entry, birth);
    else
      ZR_FishManager::Instance().CreateFishForGroup(entry.startServerID, entry.groupID, birth, true);
  }
  if (finished) Clear();
}

void ZR_ShoalManager::UpdateForTest() {
  if (mStatu != EStatu::Playing) return;
  const std::int64_t now = ZR_ServerTimeManager::Instance().CurServerTime();
  bool finished = true;
  for (ShoalGroupData& entry : mShoalGroupDatas) {
    if (entry.produced) continue;
    const std::int64_t birth = DueTime(entry.startTime);
    if (birth > now) {
      finished = false;
      continue;
    }
    entry.produced = true;
    ZR_FishManager::Instance().CreateFishForGroupTest(entry.startServerID, entry.groupID, birth, true, mInvFlag);
  }
  if (finished) Clear();
}

void ZR_ShoalManager::ProduceSynced(const ShoalGroupData& entry, std::int64_t birth) {
  const ZR_GroupCfgManager::Group* rows = ZR_GroupCfgManager::Instance().GetCollection(entry.groupID);
  if (!rows || rows->empty()) return;
  ZR_FishManager& fishManager = ZR_FishManager::Instance();
  const ZR_GroupConfig* groupConfig = ZR_GroupConfigManager::Instance().GetItem(entry.groupID);
  const bool inverted = RoomPlayPhase::Instance().mMyChairID > 1;

  std::unique_ptr<ZR_Group> group;
  engine::GameObject* parent = fishManager.mFishRoot.Get();
  float targetZ = 0;
  if (groupConfig) {
    group = std::make_unique<ZR_Group>(0, birth, entry.startServerID, *groupConfig,
                                       static_cast<int>(rows->size()), inverted, 1.0f);
    parent = group->Parent();
    targetZ = static_cast<float>(groupConfig->PathTargetZ);
  }
  std::uint32_t id = entry.startServerID;
  for (const ZR_GroupCfg* row : *rows) {
    if (IsAlive(id))
      fishManager.CreateFish(row->DelayTime, birth, id, row->FishID, row->PathID,
                             GLOBAL::String2Vector3(row->PathOffset), row->TimeScale, parent, row->CycleIndex,
                             group.get(), targetZ, true);
    ++id;
  }
  // The node moves on even when none of its fish was alive.
  if (group) fishManager.AddGTGroup(std::move(group));
}

bool ZR_ShoalManager::IsAlive(std::uint32_t id) const {
  return std::binary_search(mSyncAliveObjIDs.begin(), mSyncAliveObjIDs.end(), id);
}

void ZR_ShoalManager::AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo) {
  if (mStatu != EStatu::Playing) return;
  mSpeedChangeBuffInfos.push_back(buffInfo);
}

std::int64_t ZR_ShoalManager::GetTotalSpeedChangeBuffTime(std::int64_t curServerTime) const {
  std::int64_t lost = 0;
  ForEachBuffSpan(mSpeedChangeBuffInfos, mShoalBeginServerTime,
                  [&](std::int64_t from, std::int64_t to, float rate) {
                    if (from >= curServerTime) return false;
                    lost = SaturatingAdd(lost,
                                         ZR_BuffManager::LostTime(rate, from, std::min(to, curServerTime)));
                    return true;
                  });
  return lost;
}

std::int64_t ZR_ShoalManager::DueTime(std::int64_t startTime) const {
  // The schedule's clock T - lost(T) runs at full speed between buffs and at a buff's rate
  // during it; the due time is the first T at which it reaches startTime.
  std::int64_t lost = 0;
  std::int64_t due = 0;
  bool found = false;
  ForEachBuffSpan(mSpeedChangeBuffInfos, mShoalBeginServerTime,
                  [&](std::int64_t from, std::int64_t to, float rate) {
                    const std::int64_t free = SaturatingAdd(startTime, lost);
                    if (free <= from) {
                      due = free;
                      found = true;
                      return false;
                    }
                    const auto clockAt = [&](std::int64_t T) {
                      return SaturatingSub(SaturatingSub(T, lost), ZR_BuffManager::LostTime(rate, from, T));
                    };
                    if (clockAt(to) >= startTime) {
                      // The smallest T in (from, to] that reaches it.
                      std::int64_t lo = from, hi = to;
                      while (SaturatingSub(hi, lo) > 1) {
                        const std::int64_t mid = lo + SaturatingSub(hi, lo) / 2;
                        if (clockAt(mid) >= startTime)
                          hi = mid;
                        else
                          lo = mid;
                      }
                      due = hi;
                      found = true;
                      return false;
                    }
                    lost = SaturatingAdd(lost, ZR_BuffManager::LostTime(rate, from, to));
                    return true;
                  });
  return found ? due : SaturatingAdd(startTime, lost);
}
