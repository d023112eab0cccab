#pragma once
// The tasks: type, condition, stage, activity points and rewards.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

#include <functional>

enum class ETaskType : int { Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4, Type5 = 5 };
enum class ETaskConditionType : int {
  Type1 = 1,
  Type2 = 2,
  Type3 = 3,
  Type4 = 4,
  Type5 = 5,
  Type6 = 6,
  Type7 = 7,
  Type8 = 8,
  Type9 = 9,
  Type10 = 10,
  Type11 = 11,
  Type12 = 12,
  Type13 = 13,
  Type14 = 14,
  Type15 = 15,
  Type16 = 16,
  Type17 = 17,
  Type18 = 18,
};

struct ZR_TaskConfig {
  int TaskID = 0;
  int TaskType = 0;
  int TaskConditionType = 0;
  std::int64_t TaskConditionValue = 0;
  std::int64_t TaskConditionSubType = 0;
  int Stage = 0;
  int Liveness = 0;
  int Reward1ItemType = 0;
  std::int64_t Reward1ItemNum = 0;
  int Reward1BindFlag = 0;
  int Reward2ItemType = 0;
  std::int64_t Reward2ItemNum = 0;
  int Reward2BindFlag = 0;
  std::string Desc;

  int Key() const { return TaskID; }
  static const TableSchema<ZR_TaskConfig>& Schema();
};

class ZR_TaskConfigManager : public TableManager<ZR_TaskConfig, ZR_TaskConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_TaskConfig";
  // Task type 5: a novice task; novice stage 10000: the novice chain is over.
  static constexpr int TASKTYPE_NOVICE = 5;
  static constexpr int NOVICE_STAGE_FINISHED = 10000;

  // "TaskIcon_{taskID}".
  static std::string GetTaskIcon(int taskID);
  // The first novice task in table order whose reward is not collected yet; null when the
  // novice chain is over (noviceStage 10000) or every novice task is collected. The player
  // data store passes its own stage and its collected-reward predicate.
  const ZR_TaskConfig* GetCurNoviceTaskConfig(
      int noviceStage, const std::function<bool(const ZR_TaskConfig&)>& rewardCollected) const;
};
