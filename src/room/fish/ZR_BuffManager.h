#pragma once
// The speed-change buffs of the current room. A buff at rate r makes fish, groups and the
// shoal schedule advance r ms of path per ms of server time; each moving object keeps the
// path time it lost and subtracts it from its elapsed time. The manager keeps the history of
// the room's buffs, so that objects born later can work out what they lost before their
// birth, and pushes each new buff to the fish manager and the shoal manager.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/ZR_Singleton.h"

struct ZR_SpeedChangeBuffInfo {
  std::int32_t ID = 0;  // 0 = no buff in force (an object's copy)
  std::int64_t StartTime = 0;
  std::int64_t EndTime = 0;
  float SpeedRate = 1;  // fraction of normal speed: 0 stops, 0.5 halves, above 1 speeds up
};

struct ZR_BuffInfo {
  ZR_BuffInfo(std::int32_t id, std::int64_t startTime, std::int64_t endTime)
      : ID(id), StartTime(startTime), EndTime(endTime) {}
  std::int32_t ID;
  std::int64_t StartTime;
  std::int64_t EndTime;
};

// What a moving object (fish, group, shoal schedule) keeps of the buffs: its reference time,
// the time lost to buffs already ended or replaced, and its own copy of the buff in force.
class ZR_SpeedChangeBuffHolder {
 public:
  // Time lost up to now; an expired buff is folded in and dropped (true in expired then).
  std::int64_t GetTotalSpeedChangeBuffTime(std::int64_t now, bool* expired = nullptr);
  // Takes a new buff: the old one counts until the new one starts (or until now, when that
  // is earlier), then the new one is in force.
  void AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo, std::int64_t now);
  // Starts from the buff history: what an object born at beginTime lost before now, and the
  // buff still in force for it.
  void InitFromHistory(std::int64_t beginTime);

  std::int64_t mBeginTime = 0;  // the object's birth (or the shoal's start)
  std::int64_t mSpeedChangeBuffPreTime = 0;
  ZR_SpeedChangeBuffInfo mSpeedChangeBuffInfo;
};

class ZR_BuffManager : public ManagerBase<ZR_BuffManager> {
 public:
  void Initialize() override { mSpeedChangeBuffInfos.clear(); }
  void Clear() override { mSpeedChangeBuffInfos.clear(); }

  // A buff ID started at server time `time`: only a speed change (type 1) whose Param1 is a
  // number is kept and pushed on.
  virtual void AddBuff(std::int32_t ID, std::int64_t time);
  // The buff in force for an object born at beginTime, or none; preTime gets what that
  // object lost before now to the buffs before it.
  std::optional<ZR_SpeedChangeBuffInfo> GetActiveSpeedChangeBuff(std::int64_t beginTime,
                                                                 std::int64_t& preTime) const;

  const std::vector<ZR_SpeedChangeBuffInfo>& History() const { return mSpeedChangeBuffInfos; }

  // (1 - rate) x (to - from), in single precision and truncated toward zero.
  static std::int64_t LostTime(float rate, std::int64_t from, std::int64_t to, std::int64_t before = 0);

 private:
  std::vector<ZR_SpeedChangeBuffInfo> mSpeedChangeBuffInfos;
};
