#pragma once
// The room of the gem-stone ground (ground 4): keeps the gem-stone count of the function window
// in step with the gem stones' fly effects, and runs the pirate-ship play, whose summons cost
// gem stones.

#include <array>
#include <cstdint>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomItemCounter.h"

class ClassicsGround4Room : public AbstractBaseRoom<ClassicsGround4Room> {
 public:
  static constexpr int GEMSTONE_ITEM = 161;

  ClassicsGround4Room() = default;

  // The pirate-ship effects start, then the base loading routine.
  engine::Task LoadingTask() override;
  // The base entry and the join replay; then the count re-read with no flight pending.
  void Enter() override;
  // The pirate-ship effects cleared, then the base leave.
  void Leave() override;
  // The base update, then the pirate-ship effects.
  void Update() override;
  void S_CommonLogic(const CMD_S_CommonLogic& cmd) override;
  // The base handling; an own summon takes its cost (the sea-rover row of the ship) from the store.
  void S_SeaRoverStart(const CMD_S_SeaRoverStart& cmd) override;
  // An own drop: the count re-read and the dropped gem stones held back until they land.
  void S_DropItem(const CMD_S_DropItem& cmd) override;
  void ItemFlyFinishedCallback(const GLOBAL::Params& params) override;

  std::int64_t mGemStoneNum = 0;
  std::int64_t mCacheGemStoneNum = 0;

 private:
  std::array<RoomItemCounter, 1> Counters();
  void Refresh();
};
