/*
 * Keeps three rough-item counts and their in-flight amounts, and redraws the panel from the two
 * together. Entry starts with no flights, a drop registers one, and a landing settles it and
 * redraws. Common-logic messages and merges re-read the counts without clearing the flights.
 */
#include "room/ClassicsGround3Room.h"

#include "roomui/GroundBaseFunctionWndController.h"

// Ties each item type to its count and its pending amount by pointer: entry 1 joins item 142 to
// mRough2Num and mCacheRough2Num. A wrong pairing would show one item's amount under another.
std::array<RoomItemCounter, 3> ClassicsGround3Room::Counters() {
  return {{{ROUGH_ITEMS[0], &mRough1Num, &mCacheRough1Num},
           {ROUGH_ITEMS[1], &mRough2Num, &mCacheRough2Num},
           {ROUGH_ITEMS[2], &mRough3Num, &mCacheRough3Num}}};
}

void ClassicsGround3Room::Refresh() {
  const auto c = Counters();
  GroundBaseFunctionWndController::Instance().RefreshRoughInfo(c[0].Shown(), c[1].Shown(), c[2].Shown());
}

void ClassicsGround3Room::Enter() {
  BaseRoom::Enter();
  BaseRoom::S_OnClientEndSync();
  const auto c = Counters();
  RoomItemCounter::ReRead(c);
  RoomItemCounter::ZeroCaches(c);
  Refresh();
}

void ClassicsGround3Room::S_CommonLogic(const CMD_S_CommonLogic& cmd) {
  BaseRoom::S_CommonLogic(cmd);
  RoomItemCounter::ReRead(Counters());
  Refresh();
}

void ClassicsGround3Room::S_DropItem(const CMD_S_DropItem& cmd) {
  BaseRoom::S_DropItem(cmd);
  // Only own drops are tracked, since the counts belong to the player at this client.
  if (cmd.wChair != myChairID()) return;
  const auto c = Counters();
  RoomItemCounter::ReRead(c);
  RoomItemCounter::AddDrop(c, cmd);
}

void ClassicsGround3Room::ItemFlyFinishedCallback(const GLOBAL::Params& params) {
  BaseRoom::ItemFlyFinishedCallback(params);
  const auto landing = RoomItemCounter::ReadLanding(params);
  if (!landing || landing->chair != myChairID()) return;
  // Redraws only if the landing matched one of the counters.
  if (RoomItemCounter::Land(Counters(), *landing)) Refresh();
}

void ClassicsGround3Room::RoughMergeSuccess() {
  BaseRoom::RoughMergeSuccess();
  // ZeroCaches is left out on purpose of the flow here: items still in the air must stay held back
  // after the merge.
  RoomItemCounter::ReRead(Counters());
  Refresh();
}
