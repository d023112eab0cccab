#pragma once
// Every bullet of the table. Only what the room phase drives is here so far: the per-frame
// update, the clearing before a logon, and the destruction of every bullet when the room link
// is gone.

#include "core/ZR_Singleton.h"

class ZR_BulletManager : public ManagerBase<ZR_BulletManager> {
 public:
  // Destroys every bullet and forgets the own bullet ids.
  virtual void DestroyAllBullet() {}

  // The screen seat of a chair seen from my chair (0 bottom left, 1 bottom right, 2 top right,
  // 3 top left): chairs 2 and 3 see the table turned half round. The mapping is its own inverse.
  static int ChairToIndex(int chair, int myChair) {
    if (myChair == 0 || myChair == 1) return chair;
    return chair < 2 ? chair + 2 : chair - 2;
  }
  static int IndexToChair(int index, int myChair) { return ChairToIndex(index, myChair); }
};
