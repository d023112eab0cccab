#pragma once
// The four skills and their levels: open condition, cost, duration, cool-down, strength.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

enum class ESkillType : int { Lock = 1, Frost = 2, Wild = 3, ShadowCopy = 4 };
enum class ESkillOpenConditionType : int { None = 0, VIPLevel = 1, CannonLevel = 2, PlayerLevel = 3 };

struct ZR_SkillConfig {
  int SkillID = 0;
  int SkillType = 0;
  int SkillLevel = 0;
  int OpenConditionType = 0;
  int OpenConditionParam = 0;
  int ConsumeItem1Type = 0;
  std::int64_t ConsumeItem1Num = 0;
  int ConsumeItem2Type = 0;
  std::int64_t ConsumeItem2Num = 0;
  int ActionTime = 0;
  int PublicCDType = 0;
  int PublicCDTime = 0;
  std::string SkillName;
  int Param = 0;
  int CannonType = 0;

  int Key() const { return SkillID; }
  static const TableSchema<ZR_SkillConfig>& Schema();
};

class ZR_SkillConfigManager : public TableManager<ZR_SkillConfig, ZR_SkillConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_SkillConfig";
  // Skill id ranges: 1-100 Lock, 101-200 Frost, 201-300 Wild, 301-400 ShadowCopy.
  static constexpr int SKILLID_LOCK_STARTID = 1;
  static constexpr int SKILLID_FROST_STARTID = 101;
  static constexpr int SKILLID_WILD_STARTID = 201;
  static constexpr int SKILLID_SHADOWCOPY_STARTID = 301;

  // Param + 1 for a Wild skill whose row has Param > 0; 1 otherwise.
  int GetCoinMultiple(int skillID) const;
  // (Param + 100) x speed / 100 for a ShadowCopy skill whose row has Param > 0; speed otherwise.
  float GetBulletSpeed(int speed, int skillID) const;
};
