/*
 * Counts the player's own shots towards the novice task and keeps the cost and task panels of the
 * function window current. Each handler runs the base version first, so the panels are refreshed
 * after the base has dealt with the message.
 */
#include "room/ClassicsGround1Room.h"

#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundBaseFunctionWndController.h"

void ClassicsGround1Room::Enter() {
  BaseRoom::Enter();
  BaseRoom::S_OnClientEndSync();
}

void ClassicsGround1Room::S_CommonLogic(const CMD_S_CommonLogic& cmd) {
  BaseRoom::S_CommonLogic(cmd);
  GroundBaseFunctionWndController::Instance().RefreshMyCostInfo();
}

void ClassicsGround1Room::S_Fire(const CMD_S_Fire& cmd) {
  BaseRoom::S_Fire(cmd);
  // Shots of other seats get the base handling but are not counted.
  if (cmd.wChair != myChairID()) return;
  // The day check precedes the increment, so the shot is added after any day change has been dealt
  // with.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  if (PlayerDataGLOBAL::mPlayerData) PlayerDataGLOBAL::mPlayerData->mTaskData.lGroundFire += 1;
  GroundBaseFunctionWndController::Instance().RefreshNoviceTaskInfo();
}

void ClassicsGround1Room::Fire() {
  // Without an own seat the call does nothing.
  if (RoomPlayer* me = MyPlayer()) me->Fire(true);
}
