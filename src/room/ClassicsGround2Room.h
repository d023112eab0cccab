#pragma once
// The room of the colour ground (ground 2): keeps the five colour counts of the function window in step
// with the colour items' fly effects, and shows the first-entry guide on an own drop.

#include <array>
#include <cstdint>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomItemCounter.h"

class ClassicsGround2Room : public AbstractBaseRoom<ClassicsGround2Room> {
 public:
  // The counted item types, colours 1 to 5.
  static constexpr std::array<int, 5> COLOR_ITEMS = {121, 122, 123, 124, 125};

  ClassicsGround2Room() = default;

  // The base entry and the join replay; then the counts re-read with no flight pending.
  void Enter() override;
  void S_CommonLogic(const CMD_S_CommonLogic& cmd) override;
  // An own drop: the guide, the counts re-read and the dropped colours held back until they land.
  void S_DropItem(const CMD_S_DropItem& cmd) override;
  void ItemFlyFinishedCallback(const GLOBAL::Params& params) override;
  // A new server day: the counts re-read with no flight pending.
  void DayCross() override;

  std::int64_t mColor1Num = 0, mColor2Num = 0, mColor3Num = 0, mColor4Num = 0, mColor5Num = 0;
  std::int64_t mCacheColor1Num = 0, mCacheColor2Num = 0, mCacheColor3Num = 0, mCacheColor4Num = 0,
               mCacheColor5Num = 0;

 private:
  std::array<RoomItemCounter, 5> Counters();
  void ReReadAndClear();
  void Refresh();
};
