// The room server's control calls for a seat's progress as a catch brings it: a level-up of the
// player (the level and experience the catch reached) and a drop of items to the catcher.

#include "testserver/ExtremeNumbers.h"
#include "testserver/RoomServer.h"

namespace testserver {

namespace {
void ToChair(std::uint16_t chair, const ZR_INetCmdBase& record, std::uint16_t mainID, std::uint16_t subID,
             TableOut& out) {
  ZR_NetBytes payload;
  if (WriteWirePayload(record, payload)) out.push_back(TableSend{chair, mainID, subID, std::move(payload)});
}
}  // namespace

bool RoomServer::LevelUp(std::uint32_t userID, std::int32_t level, std::int64_t exp) {
  return AtSeat(userID, [level, exp](TableState& table, std::uint16_t chair, std::int64_t, TableOut& out) {
    if (!table.User(chair)) return;
    CMD_S_RoleLevelUp up;
    up.wChair = chair;
    up.iLevel = level;
    up.lExp = exp;
    ToChair(chair, up, CMD_S_RoleLevelUp::MAIN_ID, CMD_S_RoleLevelUp::SUB_ID, out);
  });
}

bool RoomServer::DropItems(std::uint32_t userID, std::vector<tagItemData> items) {
  return AtSeat(userID, [items = std::move(items)](TableState& table, std::uint16_t chair, std::int64_t,
                                                   TableOut& out) {
    const SeatUser* user = table.User(chair);
    if (!user || items.empty()) return;
    // The items are the user's from here on, booked into its account at its leave.
    SeatUser purse = *user;
    for (const tagItemData& item : items)
      if (item.iItemType > 0 && item.iCount > 0) purse.dropped[item.iItemType] += item.iCount;
    table.SetPurse(chair, purse);
    CMD_S_DropItem drop;
    drop.wChair = chair;
    drop.stItem = items;
    ToChair(chair, drop, CMD_S_DropItem::MAIN_ID, CMD_S_DropItem::SUB_ID, out);
  });
}

}  // namespace testserver
