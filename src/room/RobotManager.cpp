#include "room/RobotManager.h"

#include "room/RoomPlayPhase.h"
#include "room/ZR_ServerTimeManager.h"

void RobotManager::Clear() {
  mMainIsMeFlag = false;
  mMainChair = NO_CHAIR;
  mIsRobot.fill(false);
}

void RobotManager::OnMainChair(const CMD_S_Main& cmd) {
  if (cmd.wMainChair == mMainChair) return;
  mMainChair = cmd.wMainChair;
  mMainIsMeFlag = mMainChair == RoomPlayPhase::Instance().mMyChairID;
  mMainServerTime = ZR_ServerTimeManager::Instance().CurServerTime();
}
