#pragma once
// The second colour ground's table: the same columns as the first's, its own rows.

#include "tables/ZR_ColorExchangeConfig.h"

using ZR_ColorExchangeConfig_A = ZR_ColorExchangeConfig;

class ZR_ColorExchangeConfigManager_A
    : public TableManager<ZR_ColorExchangeConfig_A, ZR_ColorExchangeConfigManager_A> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_ColorExchangeConfig_A";
};
