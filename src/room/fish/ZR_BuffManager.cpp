/*
 * Keeps the room's speed-change buffs in order of arrival and turns them into lost path time, the
 * ms by which a moving object falls behind the server clock. A new buff enters the history and is
 * then pushed to the fish and shoal managers. An object born later replays the history through
 * InitFromHistory, then carries its own total and its own copy of the buff in force. Both routes
 * count a span with LostTime, so they agree on its cost.
 */
#include "room/fish/ZR_BuffManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/SaturatingMath.h"
#include "tables/ZR_BuffCfg.h"
#include "engine/NumberParse.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_PathMath.h"
#include "room/fish/ZR_ShoalManager.h"

namespace {
constexpr int BUFF_TYPE_SPEED_CHANGE = 1;

}  // namespace

// Rate 0.5 from 1000 to 3000 with 100 already lost gives 0.5 x 2000 + 100 = 1100. A rate above 1
// gives a negative loss, which puts the object ahead of the clock.
std::int64_t ZR_BuffManager::LostTime(float rate, std::int64_t from, std::int64_t to, std::int64_t before) {
  const std::int64_t span = SaturatingSub(to, from);
  const float lost = (1.0f - rate) * static_cast<float>(span) + static_cast<float>(before);
  // A rate from the table far outside any sense still gives a count, never an undefined cast.
  return ZR_PathMath::TruncToInt64(lost);
}

void ZR_BuffManager::AddBuff(std::int32_t ID, std::int64_t time) {
  const ZR_BuffCfg* row = ZR_BuffCfgManager::Instance().GetItem(ID);
  if (!row) {
    GLOBAL::LogError("BuffCfg Not Found! ID:" + std::to_string(ID));
    return;
  }
  if (row->BuffType != BUFF_TYPE_SPEED_CHANGE) return;
  const std::optional<float> rate = engine::NumberParse::ParseFloat(row->Param1);
  if (!rate || !std::isfinite(*rate)) return;

  ZR_SpeedChangeBuffInfo info;
  info.ID = ID;
  info.StartTime = time;
  info.EndTime = SaturatingAdd(time, row->Duration);
  info.SpeedRate = *rate;
  // The history walk takes the next entry as the successor of a buff, so entries must stay in
  // order of start.
  mSpeedChangeBuffInfos.push_back(info);

  ZR_FishManager::Instance().AddBuff(info);
  ZR_ShoalManager::Instance().AddBuff(info);
}

// Example: rate 0 from 1000 to 5000, then rate 0.5 from 3000 to 7000, birth at 2000, now 6000. The
// first buff counts from 2000 to 3000, so preTime is 1000, and the second is returned for the
// holder to count.
std::optional<ZR_SpeedChangeBuffInfo> ZR_BuffManager::GetActiveSpeedChangeBuff(std::int64_t beginTime,
                                                                               std::int64_t& preTime) const {
  preTime = 0;
  if (mSpeedChangeBuffInfos.empty()) return std::nullopt;
  const std::int64_t now = ZR_ServerTimeManager::Instance().CurServerTime();
  const std::size_t last = mSpeedChangeBuffInfos.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    const ZR_SpeedChangeBuffInfo& buff = mSpeedChangeBuffInfos[i];
    if (!(beginTime < buff.EndTime && buff.StartTime < now)) continue;
    const std::int64_t from = std::max(buff.StartTime, beginTime);
    // A newer buff that started before this one's end replaced it from then on.
    const std::int64_t nextStart = mSpeedChangeBuffInfos[i + 1].StartTime;
    const std::int64_t to = std::min(nextStart < buff.EndTime ? nextStart : buff.EndTime, now);
    // The span is empty when the successor started before the object's birth; without this test it
    // would count backwards.
    if (from < to) preTime = SaturatingAdd(preTime, LostTime(buff.SpeedRate, from, to));
  }
  const ZR_SpeedChangeBuffInfo& L = mSpeedChangeBuffInfos[last];
  if (beginTime >= L.EndTime) return std::nullopt;
  if (now < L.EndTime) return L;
  const std::int64_t from = std::max(L.StartTime, beginTime);
  preTime = SaturatingAdd(preTime, LostTime(L.SpeedRate, from, L.EndTime));
  return std::nullopt;
}

// --- one object's share -------------------------------------------------------------------

std::int64_t ZR_SpeedChangeBuffHolder::GetTotalSpeedChangeBuffTime(std::int64_t now, bool* expired) {
  if (expired) *expired = false;
  ZR_SpeedChangeBuffInfo& B = mSpeedChangeBuffInfo;
  if (B.ID == 0) return mSpeedChangeBuffPreTime;
  if (mBeginTime >= B.EndTime) return mSpeedChangeBuffPreTime;
  const std::int64_t from = std::max(B.StartTime, mBeginTime);
  if (from >= now) return mSpeedChangeBuffPreTime;
  // The running loss is returned but not stored, so repeated calls do not add it twice.
  if (now < B.EndTime) return ZR_BuffManager::LostTime(B.SpeedRate, from, now, mSpeedChangeBuffPreTime);
  B.ID = 0;
  if (expired) *expired = true;
  // Folded in up to EndTime, not now, so a late call gives the same total.
  mSpeedChangeBuffPreTime = ZR_BuffManager::LostTime(B.SpeedRate, from, B.EndTime, mSpeedChangeBuffPreTime);
  return mSpeedChangeBuffPreTime;
}

// With the old buff at rate 0 from 1000 and the new one starting at 3000, a call at 3200 stores
// 2000; the last 200 ms are counted at the new rate by the next query.
void ZR_SpeedChangeBuffHolder::AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo, std::int64_t now) {
  // As the history walk counts it: a buff in force ends where the next one starts.
  mSpeedChangeBuffPreTime = GetTotalSpeedChangeBuffTime(std::min(now, buffInfo.StartTime));
  mSpeedChangeBuffInfo = buffInfo;
}

void ZR_SpeedChangeBuffHolder::InitFromHistory(std::int64_t beginTime) {
  mBeginTime = beginTime;
  std::int64_t preTime = 0;
  const std::optional<ZR_SpeedChangeBuffInfo> active =
      ZR_BuffManager::Instance().GetActiveSpeedChangeBuff(beginTime, preTime);
  mSpeedChangeBuffPreTime = preTime;
  if (active && beginTime < active->EndTime)
    mSpeedChangeBuffInfo = *active;
  else
    mSpeedChangeBuffInfo.ID = 0;
}
