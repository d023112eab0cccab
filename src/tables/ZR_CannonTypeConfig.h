#pragma once
// The cannon skins: name, lifetime, bullet speed, fire intervals, sounds, offsets.

#include <cstdint>
#include <string>

#include "foundation/GLOBAL.h"
#include "tables/TableManager.h"

namespace engine {
class GameObject;
}

struct ZR_CannonTypeConfig {
  int CannonType = 0;
  std::string CannonName;
  int ValidTime = 0;
  std::string Desc;
  int BulletSpeed = 0;
  int MinFireIntervalTime = 0;
  int AutoFireIntervalTime = 0;
  std::string FireSound;
  std::string BombSound;
  float BulletOffset = 0;
  float FireEffectOffset = 0;

  int Key() const { return CannonType; }
  static const TableSchema<ZR_CannonTypeConfig>& Schema();
};

class ZR_CannonTypeConfigManager : public TableManager<ZR_CannonTypeConfig, ZR_CannonTypeConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_CannonTypeConfig";
  // Skin id ranges.
  static constexpr int CANNONTYPE_SYSTEM = 0;               // the default skin
  static constexpr int CANNONTYPE_VIP_STARTID = 1;          // 1-100, VIP skins
  static constexpr int CANNONTYPE_SHOP_STARTID = 101;       // 101-200, shop skins
  static constexpr int CANNONTYPE_SKILLWILD_STARTID = 201;  // 201-300, the wild skill's skins
  static constexpr int CANNONTYPE_CANNONUP_STARTID = 301;   // 301-400, cannon-level unlocks
  static constexpr int CANNONTYPE_SIGNIN_STARTID = 401;     // 401-500, seven-day sign-in
  static constexpr int CANNONTYPE_PLAYERUP_STARTID = 501;   // 501-700, player-level rewards
  static constexpr int CANNONTYPE_PEARLGROUND = 701;        // the pearl ground's skin

  // The icon sprite: the type number.
  static std::string GetIcon(int cannonType);
  // New instances of the skin's built-in models and effects; null when missing.
  static engine::GameObject* GetUIShowObj(int cannonType);
  static engine::GameObject* GetGroundObj(int cannonType);
  static engine::GameObject* GetCoinChangeEffectObj(int cannonType);
  // A pooled object of the type's name when one is free, else a new instance; null when
  // missing. A new net plays the skin's bomb sound when soundFlag is set.
  static engine::GameObject* GetBulletObj(int cannonType);
  static engine::GameObject* GetFireObj(int cannonType);
  static engine::GameObject* GetNetObj(int cannonType, bool soundFlag);
  // 0-200 and 301-700: the wild skill's temporary skins are never listed.
  static bool IsShowInBackpack(int cannonType);
  // VIP skins always; shop skins only when the shop's cannon sheet sells them.
  static bool IsShowInCannonChangeWnd(int cannonType);
  // Opens the place where the skin is obtained: the VIP window on that level (1-100), the
  // shop's cannon sheet (101-200), the seven-day sign-in (401-500); true when one opened.
  // Skins of cannon levels (301-400) and player levels (501-700) only tell where in the tips
  // popup (texts 5001 and 5002); every other type does nothing. Both answer false.
  static bool GotoActivate(int cannonType, GLOBAL::Callback callback);
  static constexpr int TIPS_CANNONUP_TEXT = 5001;
  static constexpr int TIPS_PLAYERUP_TEXT = 5002;
};
