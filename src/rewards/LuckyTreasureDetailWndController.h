#pragma once
// The lucky-treasure detail window's controller.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class LuckyTreasureDetailWndController : public ZR_Singleton<LuckyTreasureDetailWndController> {
 public:
  virtual ~LuckyTreasureDetailWndController() = default;
  // Opens the window on a treasure's period.
  virtual void ShowWnd(std::int64_t treasureID, std::int32_t period) {
    (void)treasureID;
    (void)period;
  }
  // Every successful period reply, whoever asked: {true, WebResponse_GetLuckyTreasureNowData}.
  virtual void GetLuckyTreasureNowDataCallback(const GLOBAL::Params& Params) { (void)Params; }
};
