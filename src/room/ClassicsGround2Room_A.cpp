/*
 * Mirrors five stored colour counts into the function window while dropped items are still flying.
 * A drop re-reads the counts and registers the flight, and the panel is redrawn only when an own
 * item lands. Entry and a new day drop the pending flights, while a common-logic message re-reads
 * the counts and leaves them pending. Records of other seats go no further than the base handling.
 */
#include "room/ClassicsGround2Room_A.h"

#include "roomui/GroundBaseFunctionWndController.h"
#include "tasks/GroundGuideWnd.h"

// Each entry holds pointers to the room's own fields, so the array can be rebuilt on every call
// and changes made through it still reach the room. The order must match the arguments of
// RefreshColorInfo_A.
std::array<RoomItemCounter, 5> ClassicsGround2Room_A::Counters() {
  return {{{COLOR_ITEMS[0], &mColor1Num, &mCacheColor1Num},
           {COLOR_ITEMS[1], &mColor2Num, &mCacheColor2Num},
           {COLOR_ITEMS[2], &mColor3Num, &mCacheColor3Num},
           {COLOR_ITEMS[3], &mColor4Num, &mCacheColor4Num},
           {COLOR_ITEMS[4], &mColor5Num, &mCacheColor5Num}}};
}

void ClassicsGround2Room_A::Refresh() {
  const auto c = Counters();
  GroundBaseFunctionWndController::Instance().RefreshColorInfo_A(c[0].Shown(), c[1].Shown(), c[2].Shown(),
                                                                 c[3].Shown(), c[4].Shown());
}

void ClassicsGround2Room_A::ReReadAndClear() {
  const auto c = Counters();
  RoomItemCounter::ReRead(c);
  // The pending amounts are cleared before Refresh, otherwise the panel would be drawn with
  // flights that no longer count.
  RoomItemCounter::ZeroCaches(c);
  Refresh();
}

void ClassicsGround2Room_A::Enter() {
  BaseRoom::Enter();
  BaseRoom::S_OnClientEndSync();
  ReReadAndClear();
}

void ClassicsGround2Room_A::S_CommonLogic(const CMD_S_CommonLogic& cmd) {
  BaseRoom::S_CommonLogic(cmd);
  GroundBaseFunctionWndController::Instance().RefreshColorSummonInfo_A();
  GroundBaseFunctionWndController::Instance().RefreshMyCostInfo();
  RoomItemCounter::ReRead(Counters());
  Refresh();
}

void ClassicsGround2Room_A::S_DropItem(const CMD_S_DropItem& cmd) {
  BaseRoom::S_DropItem(cmd);
  if (cmd.wChair != myChairID()) return;
  GroundGuideWnd::Instance().ShowFirstEnterClassic2GroundGuide_A();
  const auto c = Counters();
  RoomItemCounter::ReRead(c);
  // The drop is added after the re-read, and no Refresh follows: the panel changes when the item
  // lands.
  RoomItemCounter::AddDrop(c, cmd);
}

void ClassicsGround2Room_A::ItemFlyFinishedCallback(const GLOBAL::Params& params) {
  BaseRoom::ItemFlyFinishedCallback(params);
  const auto landing = RoomItemCounter::ReadLanding(params);
  // An event without readable landing data, or one for another chair, leaves the counts alone.
  if (!landing || landing->chair != myChairID()) return;
  if (RoomItemCounter::Land(Counters(), *landing)) Refresh();
}

void ClassicsGround2Room_A::DayCross() {
  BaseRoom::DayCross();
  ReReadAndClear();
}
