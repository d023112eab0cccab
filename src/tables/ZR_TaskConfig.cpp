/*
 * Binds the task table's columns to row fields, builds icon names, and picks the novice task a
 * player is on by walking the rows in order with a caller-supplied test.
 */
#include "tables/ZR_TaskConfig.h"
#include "tables/TableCatalogEntry.h"

const TableSchema<ZR_TaskConfig>& ZR_TaskConfig::Schema() {
  using R = ZR_TaskConfig;
  static const TableSchema<R> schema{
      {"TaskID", &R::TaskID},
      {"TaskType", &R::TaskType},
      {"TaskConditionType", &R::TaskConditionType},
      {"TaskConditionValue", &R::TaskConditionValue},
      {"TaskConditionSubType", &R::TaskConditionSubType},
      {"Stage", &R::Stage},
      {"Liveness", &R::Liveness},
      {"Reward1ItemType", &R::Reward1ItemType},
      {"Reward1ItemNum", &R::Reward1ItemNum},
      {"Reward1BindFlag", &R::Reward1BindFlag},
      {"Reward2ItemType", &R::Reward2ItemType},
      {"Reward2ItemNum", &R::Reward2ItemNum},
      {"Reward2BindFlag", &R::Reward2BindFlag},
      {"Desc", &R::Desc},
  };
  return schema;
}

std::string ZR_TaskConfigManager::GetTaskIcon(int taskID) { return "TaskIcon_" + std::to_string(taskID); }

const ZR_TaskConfig* ZR_TaskConfigManager::GetCurNoviceTaskConfig(
    int noviceStage, const std::function<bool(const ZR_TaskConfig&)>& rewardCollected) const {
  if (noviceStage == NOVICE_STAGE_FINISHED) return nullptr;
  const auto* rows = GetAllItem();
  if (!rows) return nullptr;
  // Without a predicate no row counts as collected, so the first novice row wins. With novice rows
  // 501, 502 and 503 and 501 collected, the pointer to 502 is returned; it points into the table's
  // own rows and is not a copy.
  for (const ZR_TaskConfig& row : *rows)
    if (row.TaskType == TASKTYPE_NOVICE && !(rewardCollected && rewardCollected(row))) return &row;
  return nullptr;
}

FISH_TABLE_CATALOG_ENTRY(ZR_TaskConfig, ZR_TaskConfigManager)
