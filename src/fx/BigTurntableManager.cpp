/*
 * Decides which prize panel a caught fish calls for and runs the panels on screen. Drop reports
 * are parked in maps keyed by fish object; S_Catch reads those of its fish, chooses a panel kind
 * and then empties the maps. The Show methods work out the start and end points, take a free panel
 * from the pool of that kind and hand it the request with mCount, the stacking number. Update then
 * steps the pooled panels and the single cost effect.
 */
#include "fx/BigTurntableManager.h"

#include "foundation/GLOBAL.h"
#include "tables/ZR_BigTurntableConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "room/RoomPlayPhase.h"

namespace {

// The first free panel of a pool, else a new one appended.
template <class P>
P& FreeSlot(std::vector<std::unique_ptr<P>>& pool) {
  for (auto& panel : pool)
    if (panel->mStatu == 0) return *panel;
  // Panels sit behind unique_ptr, so a growing pool moves only pointers and references to panels
  // stay valid.
  pool.push_back(std::make_unique<P>());
  return *pool.back();
}

template <class P>
void DestroyAll(std::vector<std::unique_ptr<P>>& pool) {
  for (auto& panel : pool) panel->Destroy();
  pool.clear();
}

int CoinItemType() {
  const ZR_GroundCfg* ground = RoomPlayPhase::Instance().mGroundCfg;
  return ground ? ground->CoinItemType : 0;
}

}  // namespace

void BigTurntableManager::Initialize() {
  mBigTruntableEffects.clear();
  mBigTurntable2RewardEffects.clear();
  mBigTurntable4RewardEffects.clear();
  mCostTurntableEffect.mStatu = 0;
  mCount = 0;
}

void BigTurntableManager::Update() {
  // By index: a step never adds panels, but stays safe if a callee ever does.
  for (std::size_t i = 0; i < mBigTruntableEffects.size(); ++i) mBigTruntableEffects[i]->Updata();
  for (std::size_t i = 0; i < mBigTurntable2RewardEffects.size(); ++i) mBigTurntable2RewardEffects[i]->Updata();
  for (std::size_t i = 0; i < mBigTurntable4RewardEffects.size(); ++i) mBigTurntable4RewardEffects[i]->Updata();
  mCostTurntableEffect.Updata();
}

void BigTurntableManager::Clear() {
  DestroyAll(mBigTruntableEffects);
  DestroyAll(mBigTurntable2RewardEffects);
  DestroyAll(mBigTurntable4RewardEffects);
  ClearCaches();
  mCount = 0;
}

void BigTurntableManager::ClearCaches() {
  mCacheDropMagicGolds.clear();
  mCacheDropMagicGoldItemTypes.clear();
  mCacheDropMagicHuntScores.clear();
  mCacheDropMagicHuntScoreItemTypes.clear();
  mCacheDropItems.clear();
  mCacheDropRoughScores.clear();
  mCacheDropRoughLuckScores.clear();
}

// Converts through screen coordinates, so a point seen by the cannon camera lands on the same spot
// of the screen for layer 1's camera. The depth is dropped with z = 0; if either camera is missing
// the point comes back unchanged.
engine::Vector3 BigTurntableManager::CannonToLayer1(engine::Vector3 world) {
  engine::Camera* from = RoomPlayPhase::Instance().CannonCamera();
  engine::Camera* to = WindowManager::Instance().WndCamera(1);
  if (!from || !to) return world;
  engine::Vector3 screen = from->WorldToScreenPoint(world);
  screen.z = 0;
  return to->ScreenToWorldPoint(screen);
}

// Works out where a panel starts, where it flies to and its first scale. On false the three
// outputs are left alone, so the callers return before taking a panel.
bool BigTurntableManager::Points(int ID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num,
                                 engine::Vector3& start, engine::Vector3& end, float& scale) const {
  if (ID < 1 || num < 1) return false;
  const ZR_BigTurntableConfig* row = ZR_BigTurntableConfigManager::Instance().GetItem(ID);
  if (!row) return false;
  RoomPlayPhase& room = RoomPlayPhase::Instance();
  const engine::Vector3 cannon = room.PlayerCannonPos(chair);
  end = CannonToLayer1(cannon);
  if (chair == mychair && row->ShowType == 1) {
    engine::GameObject* layer = WindowManager::Instance().WndLayer(1);
    start = layer ? layer->GetPosition() : engine::Vector3{};
    scale = OWN_BIG_START_SCALE;
  } else {
    // Chairs 0 and 1 form one side and 2 and 3 another: 2 ^ 3 is 1, the same side, while 1 ^ 2 is
    // 3, the other.
    const bool ownSide = (chair ^ mychair) < 2;
    engine::Vector3 inside = cannon;
    inside.y += ownSide ? START_OFFSET_Y : -START_OFFSET_Y;
    start = CannonToLayer1(inside);
    scale = START_SCALE;
  }
  return true;
}

void BigTurntableManager::Show(int ID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num, int itemType,
                               float delaytime) {
  engine::Vector3 start, end;
  float scale = 1;
  if (!Points(ID, chair, mychair, num, start, end, scale)) return;
  BigTurntableEffect& panel = FreeSlot(mBigTruntableEffects);
  if (GLOBAL::IsMatchGround(RoomPlayPhase::Instance().mGroundID)) itemType = GROUND_COLOR_SCORE;
  // Only a panel shown at once raises mCount here; a delayed one returns false and takes its
  // number in its own Updata.
  if (panel.Show(ID, mCount, start, end, scale, num, delaytime, itemType)) ++mCount;
}

void BigTurntableManager::ShowFor2Reward(int ID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num,
                                         std::int64_t num2, int numItemType, int num2ItemType, float delaytime) {
  engine::Vector3 start, end;
  float scale = 1;
  if (!Points(ID, chair, mychair, num, start, end, scale)) return;
  BigTurntable2RewardEffect& panel = FreeSlot(mBigTurntable2RewardEffects);
  if (panel.Show(ID, mCount, start, end, scale, num, num2, numItemType, num2ItemType, delaytime)) ++mCount;
}

void BigTurntableManager::ShowFor4Reward(int ID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num,
                                         std::int64_t num2, std::int64_t num3, std::int64_t num4, int numItemType,
                                         int num2ItemType, int num3ItemType, int num4ItemType, float delaytime) {
  engine::Vector3 start, end;
  float scale = 1;
  if (!Points(ID, chair, mychair, num, start, end, scale)) return;
  BigTurntable4RewardEffect& panel = FreeSlot(mBigTurntable4RewardEffects);
  if (panel.Show(ID, mCount, start, end, scale, num, num2, num3, num4, numItemType, num2ItemType, num3ItemType,
                 num4ItemType, delaytime))
    ++mCount;
}

void BigTurntableManager::S_DropItem(const CMD_S_DropItem& data) {
  if (data.stItem.empty()) return;
  // Only the first item is kept, and a later message for the same fish replaces it.
  mCacheDropItems[data.dwFishObjID] = data.stItem.front();
}

void BigTurntableManager::AddCacheDropMagicGold(std::uint32_t fishObjID, std::int64_t num) {
  mCacheDropMagicGolds[fishObjID] = num;
}

void BigTurntableManager::AddCacheDropMagicGoldItemType(std::uint32_t fishObjID, int itemType) {
  mCacheDropMagicGoldItemTypes[fishObjID] = itemType;
}

void BigTurntableManager::AddCacheDropMagicHuntScore(std::uint32_t fishObjID, std::int64_t num) {
  mCacheDropMagicHuntScores[fishObjID] = num;
}

void BigTurntableManager::AddCacheDropMagicHuntScoreItemType(std::uint32_t fishObjID, int itemType) {
  mCacheDropMagicHuntScoreItemTypes[fishObjID] = itemType;
}

void BigTurntableManager::AddCacheDropRoughScore(std::uint32_t fishObjID, std::int64_t score,
                                                 std::int64_t luckyScore) {
  // Both maps are filled together, so S_Catch finds the lucky score wherever it finds the rough
  // one.
  mCacheDropRoughScores[fishObjID] = score;
  mCacheDropRoughLuckScores[fishObjID] = luckyScore;
}

// Picks the panel for a caught fish from the drops cached under its object ID, which must have
// been stored before this call. True means one of the Show methods was called, though Points may
// still have turned the request down.
bool BigTurntableManager::S_Catch(const CMD_S_Catch& data) {
  bool result = false;
  const ZR_FishCfg* fish = ZR_FishCfgManager::Instance().GetItem(data.stCatch.iFishID);
  if (fish && fish->BigTurntableID > 0) {
    const std::uint32_t f = data.stCatch.dwFishObjID;
    const std::uint16_t mychair = RoomPlayPhase::Instance().mMyChairID;
    const int id = fish->BigTurntableID;
    const auto item = mCacheDropItems.find(f);
    const bool hasItem = item != mCacheDropItems.end();
    // A cached rough score claims the catch: if the item drop is missing, the later branches are
    // not tried and nothing is shown.
    if (mCacheDropRoughScores.count(f)) {
      const auto lucky = mCacheDropRoughLuckScores.find(f);
      if (hasItem && lucky != mCacheDropRoughLuckScores.end()) {
        ShowFor4Reward(id, data.wChair, mychair, data.stCatch.lReceiveCoin, item->second.iCount,
                       mCacheDropRoughScores[f], lucky->second, CoinItemType(), item->second.iItemType,
                       GROUND_ROUGH_SCORE, GROUND_ROUGH_LUCKY_SCORE, 0);
        result = true;
      }
    } else if (id == 35) {
      if (hasItem) {
        ShowFor2Reward(id, data.wChair, mychair, data.stCatch.lReceiveCoin, item->second.iCount, PEARL_ITEM_TYPE,
                       item->second.iItemType, 0);
        result = true;
      }
    } else if (id == 36 || id == 42) {
      if (hasItem) {
        Show(id, data.wChair, mychair, item->second.iCount, item->second.iItemType, 0);
        result = true;
      }
    } else if (mCacheDropMagicGolds.count(f) && mCacheDropMagicGoldItemTypes.count(f) &&
               mCacheDropMagicHuntScores.count(f) && mCacheDropMagicHuntScoreItemTypes.count(f)) {
      // All four entries were found above, so these lookups read existing values instead of
      // inserting zeros.
      ShowFor2Reward(id, data.wChair, mychair, mCacheDropMagicGolds[f], mCacheDropMagicHuntScores[f],
                     mCacheDropMagicGoldItemTypes[f], mCacheDropMagicHuntScoreItemTypes[f], 0);
      result = true;
    }
  }
  // Empties the drops of every fish, not just this one, on each catch and whatever the result. A
  // drop therefore counts only if it was stored after the previous catch.
  ClearCaches();
  return result;
}

// There is one cost effect, so a new call restarts the running one.
void BigTurntableManager::ShowCostTurntableEffect(std::int64_t startNum, std::int64_t endNum, engine::Vector3 pos) {
  mCostTurntableEffect.Show(startNum, endNum, pos);
}
