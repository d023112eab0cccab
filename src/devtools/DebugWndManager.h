#pragma once
// The host of debug windows: one component on the entry object's scene object, added the
// first time it is asked for.

#include "engine/Component.h"

class DebugWndManager : public engine::Cloneable<DebugWndManager> {
 public:
  // The one instance; null while there is no entry object to carry it.
  static DebugWndManager* Instance();
};
