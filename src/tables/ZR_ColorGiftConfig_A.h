#pragma once
// The second colour ground's table: the same columns as the first's, its own rows.

#include "tables/ZR_ColorGiftConfig.h"

using ZR_ColorGiftConfig_A = ZR_ColorGiftConfig;

class ZR_ColorGiftConfigManager_A : public TableManager<ZR_ColorGiftConfig_A, ZR_ColorGiftConfigManager_A> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ColorGiftConfig_A";
};
