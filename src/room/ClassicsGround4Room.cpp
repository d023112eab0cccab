/*
 * Combines one gem-stone counter with the pirate-ship effects, which start with loading, run after
 * each base update and are cleared on leaving. Gem stones that drop are held back until their
 * flight lands, and an own summon takes its cost from the player data at once. The panel is
 * redrawn from the counter after entry, common logic, a summon or a landing.
 */
#include "room/ClassicsGround4Room.h"

#include "tables/ZR_SeaRoverConfig.h"
#include "fx/HaiDaoChuanEffectManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "roomui/GroundBaseFunctionWndController.h"

std::array<RoomItemCounter, 1> ClassicsGround4Room::Counters() {
  return {{{GEMSTONE_ITEM, &mGemStoneNum, &mCacheGemStoneNum}}};
}

void ClassicsGround4Room::Refresh() {
  GroundBaseFunctionWndController::Instance().RefreshGemStoneInfo2(Counters()[0].Shown());
}

// This is an ordinary function that returns the base's task, so the effects start as soon as it is
// called, before the returned task is awaited.
engine::Task ClassicsGround4Room::LoadingTask() {
  HaiDaoChuanEffectManager::Instance().Start();
  return BaseRoom::LoadingTask();
}

void ClassicsGround4Room::Enter() {
  BaseRoom::Enter();
  BaseRoom::S_OnClientEndSync();
  const auto c = Counters();
  RoomItemCounter::ReRead(c);
  RoomItemCounter::ZeroCaches(c);
  Refresh();
}

void ClassicsGround4Room::Leave() {
  // The effects are cleared while the room is still in place, before the base takes it down.
  HaiDaoChuanEffectManager::Instance().Clear();
  BaseRoom::Leave();
}

void ClassicsGround4Room::Update() {
  BaseRoom::Update();
  HaiDaoChuanEffectManager::Instance().Update();
}

void ClassicsGround4Room::S_CommonLogic(const CMD_S_CommonLogic& cmd) {
  BaseRoom::S_CommonLogic(cmd);
  RoomItemCounter::ReRead(Counters());
  Refresh();
}

void ClassicsGround4Room::S_SeaRoverStart(const CMD_S_SeaRoverStart& cmd) {
  BaseRoom::S_SeaRoverStart(cmd);
  if (cmd.wChair != myChairID()) return;
  // Config rows are numbered one above the message's index: wIndex 0 reads row 1. With no row,
  // nothing is charged and the panel stays as it is.
  const ZR_SeaRoverConfig* row = ZR_SeaRoverConfigManager::Instance().GetItem(cmd.wIndex + 1);
  if (!row) return;
  PlayerDataGLOBAL::SubItemInPlayerData(row->ConsumeItemType, row->ConsumeItemNum);
  // The re-read must follow the subtraction, or the panel would still show the amount before the
  // summon.
  RoomItemCounter::ReRead(Counters());
  Refresh();
}

void ClassicsGround4Room::S_DropItem(const CMD_S_DropItem& cmd) {
  BaseRoom::S_DropItem(cmd);
  if (cmd.wChair != myChairID()) return;
  const auto c = Counters();
  RoomItemCounter::ReRead(c);
  // Registers the flight after the fresh read; the redraw waits for ItemFlyFinishedCallback.
  RoomItemCounter::AddDrop(c, cmd);
}

void ClassicsGround4Room::ItemFlyFinishedCallback(const GLOBAL::Params& params) {
  BaseRoom::ItemFlyFinishedCallback(params);
  const auto landing = RoomItemCounter::ReadLanding(params);
  if (!landing || landing->chair != myChairID()) return;
  if (RoomItemCounter::Land(Counters(), *landing)) Refresh();
}
