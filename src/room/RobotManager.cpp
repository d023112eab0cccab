#include "room/RobotManager.h"

#include <algorithm>

#include "core/SceneMain.h"
#include "engine/Random.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_ServerTimeManager.h"

RobotManager::RobotManager() {
  mDrawSteps = [] { return engine::Random::Range(1, 5); };
}

void RobotManager::ClearPending() {
  mFireingFlag.fill(false);
  mCannonIndexFlag.fill(false);
}

void RobotManager::Clear() {
  mMainIsMeFlag = false;
  mMainChair = NO_CHAIR;
  mIsRobot.fill(false);
  ClearPending();
}

void RobotManager::OnMainChair(const CMD_S_Main& cmd) { OnMainChair(cmd.wMainChair); }

void RobotManager::OnMainChair(std::uint16_t mainChair) {
  if (mainChair != mMainChair) {
    mMainChair = mainChair;
    mMainIsMeFlag = mMainChair == RoomPlayPhase::Instance().mMyChairID;
    mMainServerTime = ZR_ServerTimeManager::Instance().CurServerTime();
  }
  // Routines already waiting run out (they re-check on waking); nothing new is pending.
  if (!mMainIsMeFlag) ClearPending();
}

void RobotManager::OnRobotChair(const CMD_S_RobotChair& cmd) {
  for (std::uint16_t chair = 0; chair < CHAIR_COUNT; ++chair) {
    mIsRobot[chair] = cmd.IsRobot[chair];
    if (!mIsRobot[chair]) {
      mFireingFlag[chair] = false;
      mCannonIndexFlag[chair] = false;
    }
  }
}

int RobotManager::DrawSteps() {
  const int n = mDrawSteps ? mDrawSteps() : 1;
  return std::clamp(n, 1, 4);
}

void RobotManager::Update() {
  if (!mMainIsMeFlag) return;
  SceneMain* main = SceneMain::Instance();
  if (!main) return;  // no entry object to run the routines on
  for (std::uint16_t chair = 0; chair < CHAIR_COUNT; ++chair) {
    if (!mIsRobot[chair]) continue;
    if (!mFireingFlag[chair]) {
      mFireingFlag[chair] = true;
      mTasks.Start(main->GetGameObject(), FireRoutine(chair, DrawSteps() * FIRE_STEP_SECONDS));
    }
    if (!mCannonIndexFlag[chair]) {
      mCannonIndexFlag[chair] = true;
      mTasks.Start(main->GetGameObject(), CannonRoutine(chair, DrawSteps() * CANNON_STEP_SECONDS));
    }
  }
}

engine::Task RobotManager::FireRoutine(std::uint16_t chair, double seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (IsRobot(chair)) Fire(chair, ROBOT_FIRE_ANGLE);
  mFireingFlag[chair] = false;
}

engine::Task RobotManager::CannonRoutine(std::uint16_t chair, double seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (IsRobot(chair)) ChangeCannonIndex(chair);
  mCannonIndexFlag[chair] = false;
}

void RobotManager::Fire(std::uint16_t chair, float angle) {
  RoomPlayPhase::Instance().RobotFire(chair, angle);
}

void RobotManager::ChangeCannonIndex(std::uint16_t chair) {
  RoomPlayPhase::Instance().RobotChangeCannonIndex(chair);
}
