#pragma once
// What the table managers' helpers need of the subsystems: the effect pools and effects (fx),
// the room's ground and fish pool, and the windows a cannon skin is activated in. The entry
// layer fills them when the program loads (game/ServiceHooks); an unset hook does nothing,
// finds nothing (null) and opens nothing (false).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Math.h"
#include "foundation/GLOBAL.h"

namespace engine {
class GameObject;
}

struct TableHooks {
  // ZR_CannonTypeConfigManager: an idle pooled bullet, fire or net effect of a cannon type.
  std::function<engine::GameObject*(int cannonType)> PooledBulletObj;
  std::function<engine::GameObject*(int cannonType)> PooledFireObj;
  std::function<engine::GameObject*(int cannonType)> PooledNetObj;
  // The windows GotoActivate opens: the VIP window on a skin, the shop's cannon sheet with the
  // skin selected, the seven-day sign-in; and the role tips with a text id.
  std::function<void(int cannonType, GLOBAL::Callback callback)> ShowVIPWnd;
  std::function<void(int cannonType, GLOBAL::Callback callback)> ShowShopCannon;
  std::function<void(GLOBAL::Callback callback)> ShowSignIn7Day;
  std::function<void(int textId)> ShowRoleTips;

  // ZR_FishCfgManager: the coin item of the ground being played (0 outside a ground), the big
  // turntable, the death and entrance effects of a fish.
  std::function<int()> GroundCoinItemType;
  std::function<void(int bigTurntableID, std::uint16_t chair, std::uint16_t mychair, std::int64_t num,
                     int itemType)>
      ShowBigTurntable;
  std::function<void(int fishID, const engine::Vector3& fishPos)> ShowDeadEffect;
  std::function<bool(int fishID)> ShowEnterEffect;

  // ZR_FishTypeCfgManager: an idle fish object of a template from the room's pool, and the
  // template to clone when none is idle.
  std::function<engine::GameObject*(const std::string& path)> IdleFishObj;
  std::function<const engine::GameObject*(const std::string& path)> FishObjSource;

  static TableHooks& Get();
};
