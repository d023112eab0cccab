#pragma once
// The model of a fish type: which model variants exist, attack times, death sounds.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

#include <optional>

namespace engine {
class GameObject;
}

struct ZR_FishTypeCfg {
  int FishType = 0;
  int PrefabShoalInv = 0;
  int PrefabShoal = 0;
  int PrefabInv = 0;
  int MinAttackTime = 0;
  int MaxAttackTime = 0;
  std::string DeadSound1;
  std::string DeadSound2;
  std::string DeadSound3;
  std::string DeadSound4;
  std::string DeadSound5;
  std::string DeadSound6;

  int Key() const { return FishType; }
  static const TableSchema<ZR_FishTypeCfg>& Schema();
};

class ZR_FishTypeCfgManager : public TableManager<ZR_FishTypeCfg, ZR_FishTypeCfgManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_FishTypeCfg";
  // The built-in path of the fish type's model: the inverted or plain shoal model when a
  // shoal is asked for and exists, else the inverted model when asked for and it exists, else
  // the plain one. Nothing when the type is not in the table.
  static std::optional<std::string> GetGroundFishTemplateName(int fishType, bool InvFlag, bool ShoalFlag);
  // A model object of that path (written to path): an idle one from the fish model pool, else
  // a new copy of the pool's source object; null when neither exists.
  static engine::GameObject* GetGroundFishObj(int fishType, bool InvFlag, bool ShoalFlag, std::string& path);
  // The index of the first row of the type in table order; 0 when none.
  int GetTypeIndex(int fishType) const;
  // The type of the row at that index; 0 when the index is outside the table.
  int GetTypeFromIndex(int index) const;
};
