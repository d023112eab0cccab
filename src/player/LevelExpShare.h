#pragma once
// The share of the player's level already made, for the exp bars of the lobby and the games.

#include "player/PlayerData.h"
#include "tables/ZR_PlayerLevelConfig.h"

// 0 at the top level (no next row), without a row, and for a row asking for no exp (it would
// divide by zero).
inline float LevelExpShare(const PlayerData& player) {
  const int level = player.mRoleLevel.iLevel;
  const ZR_PlayerLevelConfigManager& levels = ZR_PlayerLevelConfigManager::Instance();
  const ZR_PlayerLevelConfig* row = levels.GetItem(level);
  if (!row || !levels.GetItem(level + 1) || row->OpenNeedExp <= 0) return 0;
  return static_cast<float>(player.mRoleLevel.lLevelExp) / static_cast<float>(row->OpenNeedExp);
}
