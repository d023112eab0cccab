#pragma once
// The normal and mirrored fish path tables.

#include "core/ZR_Singleton.h"

class ZR_PathManager : public ManagerBase<ZR_PathManager> {
 public:
  void Initialize() override {}
};
