#pragma once
// How a ground is unlocked: through the easy-upgrade gift or the VIP window.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

// How a ground is unlocked: through the easy-upgrade gift window (TypeParam: the gift row) or
// the VIP window (TypeParam: the VIP level it opens on, 0 for the player's own).
enum class EGroundUnLockType : int { None = 0, EasyUpGiftWnd = 1, VIPWnd = 2 };

struct ZR_GroundUnLockConfig {
  int ID = 0;
  int Type = 0;
  int TypeParam = 0;
  std::string Name;

  int Key() const { return ID; }
  static const TableSchema<ZR_GroundUnLockConfig>& Schema();
};

class ZR_GroundUnLockConfigManager
    : public TableManager<ZR_GroundUnLockConfig, ZR_GroundUnLockConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_GroundUnLockConfig";
};
