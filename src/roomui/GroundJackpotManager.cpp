/*
 * Stores the latest jackpot number on any ground, but forwards it only for ground type 3.
 */
#include "roomui/GroundJackpotManager.h"

#include "roomui/GroundBaseFunctionWndController.h"

void GroundJackpotManager::SetJackpot(std::int64_t num, int, int groundType, bool moveFlag) {
  mJackpotNum = num;
  if (groundType == ROUGH_GROUND_TYPE)
    GroundBaseFunctionWndController::Instance().RefreshRoughInfoJackpot(mJackpotNum, 0, moveFlag);
}
