#pragma once
// The room of the magic-hunt ground (ground type 11): the room base, with the function window's
// magic-gold count kept in step with the magic-gold fly effects, so a drop is counted on screen
// only when its flight lands at the seat.

#include <array>
#include <cstdint>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomItemCounter.h"

class MagicHuntGroundRoom : public AbstractBaseRoom<MagicHuntGroundRoom> {
 public:
  static constexpr int MAGIC_GOLD_ITEM = 5;

  MagicHuntGroundRoom() = default;

  // The base entry and the join replay; then the store's count with nothing in flight.
  void Enter() override;
  // The store's count again; what still flies stays held back.
  void S_CommonLogic(const CMD_S_CommonLogic& cmd) override;
  // An own drop: the store's count, and its magic gold held back until it lands. No push.
  void S_DropItem(const CMD_S_DropItem& cmd) override;
  // An own magic-gold landing releases its amount, never below nothing held.
  void ItemFlyFinishedCallback(const GLOBAL::Params& params) override;

  std::int64_t mMagicGoldNum = 0;
  std::int64_t mCacheMagicGoldNum = 0;

 private:
  std::array<RoomItemCounter, 1> Counters();
  void Push();
};
