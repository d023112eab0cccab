#pragma once
// Every bullet of the table. Only what the room phase drives is here so far: the per-frame
// update, the clearing before a logon, and the destruction of every bullet when the room link
// is gone; and the mapping between chairs and screen seats.

#include <cstdint>

#include "core/ZR_Singleton.h"

class ZR_BulletManager : public ManagerBase<ZR_BulletManager> {
 public:
  // Destroys every bullet and forgets the own bullet ids.
  virtual void DestroyAllBullet() {}

  // The screen seat (0 bottom left, 1 bottom right, 2 top right, 3 top left) of a chair as seen
  // from my chair: a player in chair 2 or 3 sees the table turned half a turn. A chair outside
  // the table keeps its number.
  static int ChairToIndex(std::uint16_t chair, std::uint16_t myChair) {
    if (myChair < 2 || chair > 3) return chair;
    return chair ^ 2;
  }
  // The same mapping: it is its own inverse.
  static std::uint16_t IndexToChair(int index, std::uint16_t myChair) {
    return static_cast<std::uint16_t>(ChairToIndex(static_cast<std::uint16_t>(index), myChair));
  }
};
