#pragma once
// The normal and mirrored fish path tables.

#include "core/ZR_Singleton.h"
#include "engine/Task.h"

class ZR_PathManager : public ManagerBase<ZR_PathManager> {
 public:
  void Initialize() override {}
  // Reads the file "NormalPathData" of the resource folder into the normal and the mirrored
  // path tables; run as a task by the login phase.
  virtual engine::Task LoadPathDataSync() { co_return; }
  // Whether the path tables exist; the room phase waits for them before entering a ground.
  virtual bool LoadPathDataSuccess() const { return false; }
};
