/*
 * Binds the cannon skin columns to row members, makes the game objects of a skin and decides where
 * a skin is listed or obtained. Bullets, fire effects and nets are first asked of a pool hook and
 * only then built from a template, while the show, ground and coin change models are built anew on
 * each call. Pools and windows are reached through the functions in TableHooks, so an unset hook
 * means no pooled object or no opened window.
 */
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/TableCatalogEntry.h"

#include <functional>
#include <utility>

#include "foundation/GLOBAL.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "foundation/SoundService.h"
#include "tables/TableHooks.h"

const TableSchema<ZR_CannonTypeConfig>& ZR_CannonTypeConfig::Schema() {
  using R = ZR_CannonTypeConfig;
  static const TableSchema<R> schema{
      {"CannonType", &R::CannonType},
      {"CannonName", &R::CannonName},
      {"ValidTime", &R::ValidTime},
      {"Desc", &R::Desc},
      {"BulletSpeed", &R::BulletSpeed},
      {"MinFireIntervalTime", &R::MinFireIntervalTime},
      {"AutoFireIntervalTime", &R::AutoFireIntervalTime},
      {"FireSound", &R::FireSound},
      {"BombSound", &R::BombSound},
      {"BulletOffset", &R::BulletOffset},
      {"FireEffectOffset", &R::FireEffectOffset},
  };
  return schema;
}

namespace {

// The pooled effect a hook finds, or null without the hook.
engine::GameObject* Pooled(const std::function<engine::GameObject*(int)>& pool, int cannonType) {
  // An empty std::function throws when called, so it is tested first; null then sends the caller
  // on to NewInstance.
  return pool ? pool(cannonType) : nullptr;
}

// Opens a window through a hook; false without it.
template <class Hook, class... Args>
bool Open(const Hook& hook, Args&&... args) {
  // Nothing is forwarded when the hook is empty, so a callback passed in is not run here. True
  // means only that the hook was called, as its own result is not looked at.
  if (!hook) return false;
  hook(std::forward<Args>(args)...);
  return true;
}

// A new instance of the built-in template at folder + type; null (logged when asked) when missing.
engine::GameObject* NewInstance(const std::string& folder, int cannonType, bool logMissing) {
  // The type number is the asset name: folder Cannon/GroundModel/ with type 101 gives
  // Cannon/GroundModel/101.
  const std::string path = folder + std::to_string(cannonType);
  auto asset = engine::Resources::Load<engine::LayoutTemplate>(path);
  // A missing asset and an asset without a template both end up as a null source, so one test
  // covers the two.
  const engine::GameObject* source = asset ? asset->GetTemplate() : nullptr;
  if (!source) {
    if (logMissing) GLOBAL::LogError(path + " Not Found!");
    return nullptr;
  }
  return &engine::Instantiate(*source);
}

}  // namespace

std::string ZR_CannonTypeConfigManager::GetIcon(int cannonType) { return std::to_string(cannonType); }

engine::GameObject* ZR_CannonTypeConfigManager::GetUIShowObj(int cannonType) {
  return NewInstance("Cannon/UIShowModel/", cannonType, true);
}

engine::GameObject* ZR_CannonTypeConfigManager::GetGroundObj(int cannonType) {
  return NewInstance("Cannon/GroundModel/", cannonType, true);
}

// The only builder here that passes false for logMissing, so a skin without this effect gives null
// and leaves no error in the log.
engine::GameObject* ZR_CannonTypeConfigManager::GetCoinChangeEffectObj(int cannonType) {
  return NewInstance("Cannon/CoinChangeEffect/", cannonType, false);
}

engine::GameObject* ZR_CannonTypeConfigManager::GetBulletObj(int cannonType) {
  if (auto* pooled = Pooled(TableHooks::Get().PooledBulletObj, cannonType))
    return pooled;
  return NewInstance("Bullet/BulletEffect/", cannonType, true);
}

engine::GameObject* ZR_CannonTypeConfigManager::GetFireObj(int cannonType) {
  if (auto* pooled = Pooled(TableHooks::Get().PooledFireObj, cannonType))
    return pooled;
  return NewInstance("Bullet/FireEffect/", cannonType, true);
}

engine::GameObject* ZR_CannonTypeConfigManager::GetNetObj(int cannonType, bool soundFlag) {
  if (auto* pooled = Pooled(TableHooks::Get().PooledNetObj, cannonType))
    return pooled;
  engine::GameObject* net = NewInstance("Bullet/NetEffect/", cannonType, true);
  // Reached only by a net that was not pooled; the pooled path has returned before this and plays
  // nothing here. A skin without a row still gets its net, but silently.
  if (net && soundFlag) {
    if (const ZR_CannonTypeConfig* config = Instance().GetItem(cannonType))
      SoundService::PlayBulletSound(config->BombSound);
  }
  return net;
}

bool ZR_CannonTypeConfigManager::IsShowInBackpack(int cannonType) {
  // Both ends are inclusive: 200 and 301 are shown, 201 to 300 are not, and neither is 701 or a
  // negative type.
  return (cannonType >= 0 && cannonType <= 200) || (cannonType >= 301 && cannonType <= 700);
}

bool ZR_CannonTypeConfigManager::IsShowInCannonChangeWnd(int cannonType) {
  if (cannonType >= 1 && cannonType <= 100) return true;
  // Type 0 and everything above 200 stop here, so the shop table is scanned only for 101 to 200.
  if (cannonType < 101 || cannonType > 200) return false;
  const auto* rows = ZR_ShopCannonConfigManager::Instance().GetAllItem();
  if (!rows) return false;
  for (const ZR_ShopCannonConfig& row : *rows)
    if (row.CannonType == cannonType) return true;
  return false;
}

bool ZR_CannonTypeConfigManager::GotoActivate(int cannonType, GLOBAL::Callback callback) {
  // Each range is closed by the start of the next one, so moving a start constant shifts two
  // ranges at once. Type 100 goes to the VIP window and 101 to the shop.
  if (cannonType >= CANNONTYPE_VIP_STARTID && cannonType < CANNONTYPE_SHOP_STARTID) {
    return Open(TableHooks::Get().ShowVIPWnd, cannonType, std::move(callback));
  }
  if (cannonType >= CANNONTYPE_SHOP_STARTID && cannonType < CANNONTYPE_SKILLWILD_STARTID) {
    return Open(TableHooks::Get().ShowShopCannon, cannonType, std::move(callback));
  }
  if (cannonType >= CANNONTYPE_CANNONUP_STARTID && cannonType < CANNONTYPE_SIGNIN_STARTID) {
    // The tip has no use for the callback, and the result of Open is dropped because a tip does
    // not count as an opened place.
    Open(TableHooks::Get().ShowRoleTips, TIPS_CANNONUP_TEXT);
    return false;
  }
  if (cannonType >= CANNONTYPE_SIGNIN_STARTID && cannonType < CANNONTYPE_PLAYERUP_STARTID) {
    return Open(TableHooks::Get().ShowSignIn7Day, std::move(callback));
  }
  if (cannonType >= CANNONTYPE_PLAYERUP_STARTID && cannonType < CANNONTYPE_PEARLGROUND) {
    Open(TableHooks::Get().ShowRoleTips, TIPS_PLAYERUP_TEXT);
    return false;
  }
  return false;
}

FISH_TABLE_CATALOG_ENTRY(ZR_CannonTypeConfig, ZR_CannonTypeConfigManager)
