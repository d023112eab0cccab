// The special plays a table awards to a seat: the mysterious turntable and the mysterious box,
// with their starts, the box's shakes and the ends the seat's coins take. Results come from the
// table's seeded generator.

#include "net/cmd/CMD_S_BossSummon.h"
#include "net/cmd/NetRoomCmdMapping.h"
#include "testserver/TableState.h"

namespace testserver {

namespace {

using Map = NetRoomCmdMapping;

// These values are also sent to clients as iSpecialPlayType.
constexpr std::int32_t PLAY_TURNTABLE = 5;
constexpr std::int32_t PLAY_BOX = 6;
constexpr std::int32_t ITEM_GOLD = 1;
constexpr int TURNTABLE_SLOTS = 8;

tagItemData Gold(std::int64_t count) {
  tagItemData item;
  item.iItemType = ITEM_GOLD;
  item.iCount = count;
  return item;
}

}  // namespace

// A seat runs one play at a time: a type other than 0 in mPlays marks it busy until EndPlays
// resets it. The award only announces the play; nothing is paid until its end.
bool TableState::AwardPlay(std::uint16_t chair, std::int32_t type, std::int64_t param, std::int64_t param2,
                           std::int64_t now, TableOut& out) {
  if (chair >= CHAIRS || !mSeats[chair].used || !mSeats[chair].ready) return false;
  if ((type != PLAY_TURNTABLE && type != PLAY_BOX) || mPlays[chair].type != 0) return false;
  Play& play = mPlays[chair];
  play = Play{};
  play.type = type;
  play.base = param2;
  // The box's running number begins at the base, so the starting number is part of the final
  // payout.
  play.num = param2;
  play.seconds = static_cast<std::int32_t>(param);
  CMD_S_GetSpecialPlay award;
  award.wChair = chair;
  award.iSpecialPlayType = type;
  award.lSpecialPlayParam = param;
  award.lSpecialPlayParam2 = param2;
  award.lStartTime = now;
  ToReady(award, Map::MDM_GF_GAME, Map::SUB_S_GET_SPECIALPLAY, out);
  return true;
}

void TableState::HoldPlayEnds(bool hold, std::int64_t now, TableOut& out) {
  mHoldPlayEnds = hold;
  // Releasing settles at once whatever fell due during the hold, rather than waiting for another
  // call.
  if (!hold) EndPlays(now, out);
}

void TableState::PlayRequest(std::uint16_t chair, std::uint16_t subID, std::int64_t now, TableOut& out) {
  Play& play = mPlays[chair];
  if (subID == Map::SUB_C_MYSTERIOUSTURNTABLE_START) {
    if (play.type != PLAY_TURNTABLE || play.started) return;
    play.started = true;
    // Gives a slot from 0 to 7. It is stored so that EndPlays pays and reports the same slot the
    // start announced.
    play.resultIndex = static_cast<std::uint16_t>(mRandom() % TURNTABLE_SLOTS);
    CMD_S_MysteriousTurntableStart start;
    start.wChair = chair;
    start.wResultIndex = play.resultIndex;
    start.lStartTime = now;
    ToReady(start, Map::MDM_GF_GAME, Map::SUB_S_MYSTERIOUSTURNTABLE_START, out);
    // Must be set before EndPlays, which looks for it. Without a hold, the start and the end go
    // out in this same call, start first; with one, the end stays due.
    play.endDue = true;
    EndPlays(now, out);
    return;
  }
  // From here on, any sub id other than the box start is treated as a shake.
  if (play.type != PLAY_BOX) return;
  if (subID == Map::SUB_C_MYSTERIOUSBOX_START) {
    if (play.started) return;
    play.started = true;
    // Seconds become milliseconds to match now: 10 seconds from 5000 ends at 15000.
    play.endAt = now + static_cast<std::int64_t>(play.seconds) * 1000;
    CMD_S_MysteriousBoxStart start;
    start.wChair = chair;
    start.lCurNum = play.num;
    start.lStartTime = now;
    start.iContinueSecond = play.seconds;
    ToReady(start, Map::MDM_GF_GAME, Map::SUB_S_MYSTERIOUSBOX_START, out);
    return;
  }
  // A shake counts only while the box runs.
  if (!play.started || now >= play.endAt) return;
  // Each shake adds 1 to 100.
  const std::int64_t gotten = 1 + static_cast<std::int64_t>(mRandom() % 100);
  play.num += gotten;
  CMD_S_MysteriousBoxShake shake;
  shake.wChair = chair;
  shake.lCurNum = play.num;
  shake.lGettedNum = gotten;
  ToReady(shake, Map::MDM_GF_GAME, Map::SUB_S_MYSTERIOUSBOX_SHAKE, out);
}

void TableState::EndPlays(std::int64_t now, TableOut& out) {
  // Nothing is lost by returning early: endDue and endAt stay set, so a later call finds the same
  // plays.
  if (mHoldPlayEnds) return;
  for (std::uint16_t chair = 0; chair < CHAIRS; ++chair) {
    Play& play = mPlays[chair];
    if (!mSeats[chair].used) continue;
    SeatUser& user = mSeats[chair].user;
    if (play.type == PLAY_TURNTABLE && play.endDue) {
      // The index counts from 0, so the first slot pays the base once. A base of 200 on index 3
      // pays 800.
      const std::int64_t reward = play.base * (play.resultIndex + 1);
      user.fishCoin += reward;
      CMD_S_MysteriousTurntableEnd end;
      end.wChair = chair;
      end.wResultIndex = play.resultIndex;
      end.lCurFishCoin = user.fishCoin;
      end.stItem.push_back(Gold(reward));
      ToReady(end, Map::MDM_GF_GAME, Map::SUB_S_MYSTERIOUSTURNTABLE_END, out);
      // Reset last, because the record above reads the play. This frees the seat for another
      // AwardPlay and prevents a second payout.
      play = Play{};
    } else if (play.type == PLAY_BOX && play.started && now >= play.endAt) {
      // Pays the whole running number: a box begun at 500 and shaken for 40 and 25 pays 565.
      user.fishCoin += play.num;
      CMD_S_MysteriousBoxEnd end;
      end.wChair = chair;
      end.lCurNum = play.num;
      end.lCurFishCoin = user.fishCoin;
      end.stItem.push_back(Gold(play.num));
      ToReady(end, Map::MDM_GF_GAME, Map::SUB_S_MYSTERIOUSBOX_END, out);
      play = Play{};
    }
  }
}

}  // namespace testserver
