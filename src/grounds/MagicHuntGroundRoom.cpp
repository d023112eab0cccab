/*
 * Feeds the function window a magic-gold count built from two numbers, the stored amount and the
 * part still in flight. Each server event first runs the base room's handling and then updates
 * those numbers through RoomItemCounter; Push sends the shown value on.
 */
#include "grounds/MagicHuntGroundRoom.h"

#include "roomui/GroundBaseFunctionWndController.h"

// The counter holds pointers to the two fields, so changes made through the returned copy reach
// the room itself.
std::array<RoomItemCounter, 1> MagicHuntGroundRoom::Counters() {
  return {{{MAGIC_GOLD_ITEM, &mMagicGoldNum, &mCacheMagicGoldNum}}};
}

void MagicHuntGroundRoom::Push() {
  GroundBaseFunctionWndController::Instance().RefreshMagicHuntInfo(Counters()[0].Shown());
}

void MagicHuntGroundRoom::Enter() {
  BaseRoom::Enter();
  BaseRoom::S_OnClientEndSync();
  const auto c = Counters();
  RoomItemCounter::ReRead(c);
  // Comes after the replay, so nothing the replay left held back stays subtracted.
  RoomItemCounter::ZeroCaches(c);
  Push();
}

void MagicHuntGroundRoom::S_CommonLogic(const CMD_S_CommonLogic& cmd) {
  BaseRoom::S_CommonLogic(cmd);
  RoomItemCounter::ReRead(Counters());
  Push();
}

void MagicHuntGroundRoom::S_DropItem(const CMD_S_DropItem& cmd) {
  BaseRoom::S_DropItem(cmd);
  if (cmd.wChair != myChairID()) return;
  const auto c = Counters();
  RoomItemCounter::ReRead(c);
  RoomItemCounter::AddDrop(c, cmd);
}

void MagicHuntGroundRoom::ItemFlyFinishedCallback(const GLOBAL::Params& params) {
  BaseRoom::ItemFlyFinishedCallback(params);
  const auto landing = RoomItemCounter::ReadLanding(params);
  if (!landing || landing->chair != myChairID()) return;
  if (RoomItemCounter::Land(Counters(), *landing)) Push();
}
