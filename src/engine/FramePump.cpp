#include "engine/FramePump.h"

#include <algorithm>

#include "engine/World.h"

namespace engine::detail {

bool FramePump::Registered() const {
  if (mId == 0) return false;
  const auto& pumps = GetWorld().pumps;
  return std::any_of(pumps.begin(), pumps.end(), [&](const Pump& p) { return p.id == mId; });
}

void FramePump::Ensure() {
  if (Registered()) return;
  mId = Engine::AddPump(mName, mFn);
}

void FramePump::Remove() {
  if (mId != 0) Engine::RemovePump(mId);
  mId = 0;
}

}  // namespace engine::detail
