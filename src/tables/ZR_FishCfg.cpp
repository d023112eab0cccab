/*
 * Answers what is special about a fish from its table row and passes its effects on to the game.
 * The queries by fish id look the row up and leave the decision to the static overloads, which
 * take a row pointer and accept null. The effect methods draw nothing themselves: they call
 * functions set in TableHooks and skip those that are not set.
 */
#include "tables/ZR_FishCfg.h"
#include "tables/TableCatalogEntry.h"

#include "foundation/GLOBAL.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/TableHooks.h"

const TableSchema<ZR_FishCfg>& ZR_FishCfg::Schema() {
  using R = ZR_FishCfg;
  static const TableSchema<R> schema{
      {"FishID", &R::FishID},
      {"FishType", &R::FishType},
      {"IsReward", &R::IsReward},
      {"IsBoss", &R::IsBoss},
      {"IsMermaid", &R::IsMermaid},
      {"IsPirate", &R::IsPirate},
      {"IsMagicFish", &R::IsMagicFish},
      {"GoldNum", &R::GoldNum},
      {"LockLevel", &R::LockLevel},
      {"BigTurntableID", &R::BigTurntableID},
      {"DeadEffect", &R::DeadEffect},
      {"EnterEffect", &R::EnterEffect},
      {"SpecialPlay", &R::SpecialPlay},
      {"SpecialPlayParam", &R::SpecialPlayParam},
      {"Name", &R::Name},
      {"MinMultiple", &R::MinMultiple},
      {"MaxMultiple", &R::MaxMultiple},
      {"SearoverHit", &R::SearoverHit},
      {"LaserGunHit", &R::LaserGunHit},
  };
  return schema;
}

namespace {

// The shared test behind the special play queries. A null row counts as no play, so a failed
// lookup can be passed straight in. SpecialPlay has one value, so a fish matches at most one of
// the plays.
bool HasPlay(const ZR_FishCfg* config, int play) { return config && config->SpecialPlay == play; }

}  // namespace

bool ZR_FishCfgManager::IsBomb(int fishID, int& radius) const { return IsBomb(GetItem(fishID), radius); }

bool ZR_FishCfgManager::IsBomb(const ZR_FishCfg* config, int& radius) {
  // Cleared before the test so that a caller reusing the variable never keeps the radius of an
  // earlier fish. A row with SpecialPlay 7 and SpecialPlayParam 300 gives true and 300; with
  // SpecialPlay 8 it gives false and 0.
  radius = 0;
  if (!HasPlay(config, SPECIALPLAY_BOMB)) return false;
  radius = config->SpecialPlayParam;
  return true;
}

bool ZR_FishCfgManager::IsBomb(const ZR_FishCfg* config) { return HasPlay(config, SPECIALPLAY_BOMB); }

bool ZR_FishCfgManager::IsKind(int fishID, int& kindID) const { return IsKind(GetItem(fishID), kindID); }

bool ZR_FishCfgManager::IsKind(const ZR_FishCfg* config, int& kindID) {
  kindID = 0;
  if (!HasPlay(config, SPECIALPLAY_KIND)) return false;
  kindID = config->SpecialPlayParam;
  return true;
}

bool ZR_FishCfgManager::IsLaser(int fishID) const { return IsLaser(GetItem(fishID)); }
bool ZR_FishCfgManager::IsLaser(const ZR_FishCfg* config) { return HasPlay(config, SPECIALPLAY_LASER); }
bool ZR_FishCfgManager::IsDice(int fishID) const { return IsDice(GetItem(fishID)); }
bool ZR_FishCfgManager::IsDice(const ZR_FishCfg* config) { return HasPlay(config, SPECIALPLAY_DICE); }
// Being a boss is a flag of its own, not a special play, so a boss may also be a bomb or a laser
// fish. Only the value 1 counts.
bool ZR_FishCfgManager::IsBoss(const ZR_FishCfg* config) { return config && config->IsBoss == 1; }

int ZR_FishCfgManager::BigTurntableID(int fishID) const {
  const ZR_FishCfg* config = GetItem(fishID);
  return config ? config->BigTurntableID : 0;
}

void ZR_FishCfgManager::ShowBigTurntable(int fishID, std::uint16_t chair, std::uint16_t mychair,
                                         std::int64_t num, float /*delaytime*/) {
  const ZR_FishCfg* config = Instance().GetItem(fishID);
  if (!config) {
    GLOBAL::LogError("ZR_FishCfg Not Found! fishID:" + std::to_string(fishID));
    return;
  }
  // An id of 0 or below means the fish has no big turntable. That is a normal case, so it returns
  // without the error logged for a missing row.
  if (config->BigTurntableID <= 0) return;
  const TableHooks& hooks = TableHooks::Get();
  // Without the ground coin hook the item type falls back to 0, and the turntable is still shown.
  int itemType = hooks.GroundCoinItemType ? hooks.GroundCoinItemType() : 0;
  if (hooks.ShowBigTurntable) hooks.ShowBigTurntable(config->BigTurntableID, chair, mychair, num, itemType);
}

void ZR_FishCfgManager::ShowDeadEffect(int fishID, const engine::Vector3& fishPos) {
  if (const auto& show = TableHooks::Get().ShowDeadEffect) show(fishID, fishPos);
}

bool ZR_FishCfgManager::ShowEnterEffect(int fishID) {
  const auto& show = TableHooks::Get().ShowEnterEffect;
  // An unset hook gives false without a call; otherwise the hook itself reports whether an effect
  // was played.
  return show && show(fishID);
}

FISH_TABLE_CATALOG_ENTRY(ZR_FishCfg, ZR_FishCfgManager)
