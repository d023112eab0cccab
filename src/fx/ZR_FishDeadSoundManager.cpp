/*
 * Plays a fish type's death sounds in turn, remembering in mFishDeadIndexDir where each type goes
 * on.
 */
#include "fx/ZR_FishDeadSoundManager.h"

#include "foundation/GLOBAL.h"
#include "tables/ZR_FishTypeCfg.h"
#include "fx/SoundManager.h"

void ZR_FishDeadSoundManager::FishDead(int fishType, bool /*soundFlag*/) {
  if (!mFishDeadIndexDir) mFishDeadIndexDir.emplace();
  std::uint32_t index = 0;
  if (auto it = mFishDeadIndexDir->find(fishType); it != mFishDeadIndexDir->end()) index = it->second;
  const std::string name = FishDeadSound(fishType, index);
  // With no sound the map is left as it was.
  if (name.empty()) return;
  (*mFishDeadIndexDir)[fishType] = index;
  SoundManager::Instance().FishSound(name);
}

std::string ZR_FishDeadSoundManager::FishDeadSound(int fishType, std::uint32_t& index) {
  const ZR_FishTypeCfg* row = ZR_FishTypeCfgManager::Instance().GetItem(fishType);
  if (!row) {
    GLOBAL::LogError("ZR_FishTypeCfg Not Found!fishType:" + std::to_string(fishType));
    return {};
  }
  const std::string* slots[6] = {&row->DeadSound1, &row->DeadSound2, &row->DeadSound3,
                                 &row->DeadSound4, &row->DeadSound5, &row->DeadSound6};
  const std::string* taken = slots[index % 6];
  // With only the first two slots filled, index 2 meets an empty slot, restarts at 0, returns
  // DeadSound1 and leaves index at 1.
  if (taken->empty()) {
    index = 0;
    taken = slots[0];
  }
  if (taken->empty()) return {};
  ++index;
  return *taken;
}
