#pragma once
// The item counters of a ground room: for each counted item type the count last read from the
// item store and the part of it whose fly effect has not landed yet. The panels show the
// difference, so a dropped item is counted only when its flight arrives.

#include <cstdint>
#include <optional>
#include <span>

#include "foundation/GLOBAL.h"
#include "net/cmd/CMD_S_Fire.h"

struct RoomItemCounter {
  int mItemType = 0;
  std::int64_t* mNum = nullptr;    // the store count last read
  std::int64_t* mCache = nullptr;  // still flying

  std::int64_t Shown() const { return *mNum - *mCache; }

  // A landed flight's list {chair, item type, count}; nothing when an element is missing or
  // of another type.
  struct Landing {
    std::uint16_t chair = 0;
    int itemType = 0;
    std::int64_t count = 0;
  };
  static std::optional<Landing> ReadLanding(const GLOBAL::Params& params);

  // Every counter takes the store's count.
  static void ReRead(std::span<const RoomItemCounter> counters);
  static void ZeroCaches(std::span<const RoomItemCounter> counters);
  // The counted items of a drop go into the caches.
  static void AddDrop(std::span<const RoomItemCounter> counters, const CMD_S_DropItem& cmd);
  // A landed flight of a counted type lowers its cache, never below 0; true when it was counted.
  static bool Land(std::span<const RoomItemCounter> counters, const Landing& landing);
};
