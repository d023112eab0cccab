#pragma once
// The room of the rough ground (ground 3): keeps the three rough counts of the function window
// in step with the rough items' fly effects.

#include <array>
#include <cstdint>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomItemCounter.h"

class ClassicsGround3Room : public AbstractBaseRoom<ClassicsGround3Room> {
 public:
  static constexpr std::array<int, 3> ROUGH_ITEMS = {141, 142, 143};

  ClassicsGround3Room() = default;

  // The base entry and the join replay; then the counts re-read with no flight pending.
  void Enter() override;
  void S_CommonLogic(const CMD_S_CommonLogic& cmd) override;
  // An own drop: the counts re-read and the dropped rough items held back until they land.
  void S_DropItem(const CMD_S_DropItem& cmd) override;
  void ItemFlyFinishedCallback(const GLOBAL::Params& params) override;
  // A merge changed the store: the counts re-read, flights still pending.
  void RoughMergeSuccess() override;

  std::int64_t mRough1Num = 0, mRough2Num = 0, mRough3Num = 0;
  std::int64_t mCacheRough1Num = 0, mCacheRough2Num = 0, mCacheRough3Num = 0;

 private:
  std::array<RoomItemCounter, 3> Counters();
  void Refresh();
};
