#pragma once
// The reward for time spent at a table. Only what the room base drives is here so far.

#include <cstdint>

#include "core/ZR_Singleton.h"

struct ZR_GroundCfg;

namespace ZR_FrameForm {

class OnGameRewardManager : public ManagerBase<OnGameRewardManager> {
 public:
  // A table of the ground was entered.
  virtual void Init(const ZR_GroundCfg& /*groundCfg*/) {}
  // The join snapshot's count of rewards taken today and the time of the last one.
  virtual void SetGettedCount(int /*gettedCount*/, std::int64_t /*lastGettedTimeStamp*/) {}
};

}  // namespace ZR_FrameForm
