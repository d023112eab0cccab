/*
 * Binds the fifteen columns of a skill and turns its Param into a coin multiple or a bullet speed.
 * Both calculations go through PositiveParam, which checks the id range, finds the row and reports
 * 0 for no effect. Each caller then maps that 0 to its neutral result.
 */
#include "tables/ZR_SkillConfig.h"
#include "tables/TableCatalogEntry.h"

#include "foundation/GLOBAL.h"

const TableSchema<ZR_SkillConfig>& ZR_SkillConfig::Schema() {
  using R = ZR_SkillConfig;
  static const TableSchema<R> schema{
      {"SkillID", &R::SkillID},
      {"SkillType", &R::SkillType},
      {"SkillLevel", &R::SkillLevel},
      {"OpenConditionType", &R::OpenConditionType},
      {"OpenConditionParam", &R::OpenConditionParam},
      {"ConsumeItem1Type", &R::ConsumeItem1Type},
      {"ConsumeItem1Num", &R::ConsumeItem1Num},
      {"ConsumeItem2Type", &R::ConsumeItem2Type},
      {"ConsumeItem2Num", &R::ConsumeItem2Num},
      {"ActionTime", &R::ActionTime},
      {"PublicCDType", &R::PublicCDType},
      {"PublicCDTime", &R::PublicCDTime},
      {"SkillName", &R::SkillName},
      {"Param", &R::Param},
      {"CannonType", &R::CannonType},
  };
  return schema;
}

namespace {

// The Param of a skill in [first, first + 99], when its row has one above 0.
int PositiveParam(const ZR_SkillConfigManager& m, int skillID, int first) {
  // Checked before the lookup, so another skill's id gives 0 without an error in the log: with
  // first 201, id 301 is past 300 and stops here.
  if (skillID < first || skillID > first + 99) return 0;
  const ZR_SkillConfig* row = m.GetItem(skillID);
  if (!row) {
    // Reached only for an id inside the range, where a missing row is worth logging.
    GLOBAL::LogError("ZR_SkillConfig Not Found!skillID:" + std::to_string(skillID));
    return 0;
  }
  // Negative values fold into 0, leaving callers one case to test.
  return row->Param > 0 ? row->Param : 0;
}

}  // namespace

int ZR_SkillConfigManager::GetCoinMultiple(int skillID) const {
  int param = PositiveParam(*this, skillID, SKILLID_WILD_STARTID);
  // Param 3 gives a multiple of 4, and with no effect the 1 leaves the cost unchanged.
  return param > 0 ? param + 1 : 1;
}

float ZR_SkillConfigManager::GetBulletSpeed(int speed, int skillID) const {
  int param = PositiveParam(*this, skillID, SKILLID_SHADOWCOPY_STARTID);
  if (param <= 0) return static_cast<float>(speed);
  // The 100.0 makes this floating-point: Param 50 at speed 33 gives 49.5, where integers would
  // drop the half.
  return static_cast<float>((param + 100.0) * speed / 100.0);
}

FISH_TABLE_CATALOG_ENTRY(ZR_SkillConfig, ZR_SkillConfigManager)
