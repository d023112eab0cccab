/*
 * Registration is tracked by id: Ensure replaces a zero or dropped id, and Remove clears it.
 */
#include "engine/FramePump.h"

#include "engine/World.h"

namespace engine::detail {

bool FramePump::Registered() const { return mId != 0 && PumpRegistered(mId); }

void FramePump::Ensure() {
  if (Registered()) return;
  mId = Engine::AddPump(mName, mFn);
}

void FramePump::Remove() {
  if (mId != 0) Engine::RemovePump(mId);
  mId = 0;
}

}  // namespace engine::detail
