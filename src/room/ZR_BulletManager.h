#pragma once
// Every bullet of the table. Only what the room phase drives is here so far: the per-frame
// update, the clearing before a logon, and the destruction of every bullet when the room link
// is gone.

#include "core/ZR_Singleton.h"

class ZR_BulletManager : public ManagerBase<ZR_BulletManager> {
 public:
  // Destroys every bullet and forgets the own bullet ids.
  virtual void DestroyAllBullet() {}
};
