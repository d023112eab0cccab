#pragma once
// The in-room ground guide window. Only what the room classes ask is here so far.

#include <cstdint>

#include "foundation/ZR_Singleton.h"

class GroundGuideWnd : public ZR_Singleton<GroundGuideWnd> {
 public:
  // The colour ground's first-entry guide (once per user); the second form is ground 7's.
  virtual void ShowFirstEnterClassic2GroundGuide() {}
  virtual void ShowFirstEnterClassic2GroundGuide_A() {}
  // While shown: the rough ground's first-entry page shows the player's keys of the pot.
  virtual void FirstEnterClass3GroundGuideRefreshKeyNum(std::int64_t /*keyNum*/) {}
};
