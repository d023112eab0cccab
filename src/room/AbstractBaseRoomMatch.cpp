// The room base's match messages: the match shot's echo, catches and bombs scored in match
// points, and the seats' match data.

#include "foundation/SaturatingMath.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "fx/BigTurntableManager.h"
#include "fx/ZR_LightningEffect.h"
#include "net/cmd/NetWireUnits.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"
#include "room/fish/ZR_FishManager.h"

namespace {

std::uint16_t MyChair() { return RoomPlayPhase::Instance().mMyChairID; }

constexpr auto ScoreOf = RoomPlayer::ScoreOf;

// Both the shooter's chair and the viewer's go into the conversion, so the position depends on who
// is looking.
engine::Vector3 MatchCatchPos(const tagMatchCatchFishData& data, std::uint16_t chair) {
  return NetWireUnits::FromWirePos(data.iPosX, data.iPosY, data.iPosZ, chair, MyChair());
}

}  // namespace

void BaseRoom::S_Match_Fire(const CMD_S_Match_Fire& cmd) {
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_Match_Fire(cmd);
}

void BaseRoom::S_Match_Catch(const CMD_S_Match_Catch& cmd) {
  const tagMatchCatchFishData& data = cmd.stCatch;
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_Match_Catch(cmd);
  ZR_FishManager::Instance().KillFish(data.dwFishObjID, data.iFishID, MatchCatchPos(data, cmd.wChair), 0);
  ShowNetAndDestroyBullet(cmd.dwBulletObjID, data.lBaseScore < 1);
  // The turntable shows whole display units; below one there is nothing to show.
  const std::int64_t shown = ScoreOf(data) / 100;
  // The division drops the remainder: a score of 250 shows as 2, while 99 gives 0 and opens
  // nothing.
  if (shown >= 1) ZR_FishCfgManager::ShowBigTurntable(data.iFishID, cmd.wChair, MyChair(), shown, 0);
}

// One delay ties the whole bomb together: it stays 0 for ordinary fish, and for a same-kind fish
// it holds back every kill and the turntable while the lightning is shown.
void BaseRoom::S_Match_Bomb(const CMD_S_Match_Bomb& cmd) {
  const std::uint16_t myChair = MyChair();
  const tagMatchCatchFishData& data = cmd.stCatch;
  const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(data.iFishID);
  int kindID = 0;
  float delay = 0;
  // The table row may be null here; kindID is read only after IsKind has returned true.
  if (ZR_FishCfgManager::IsKind(row, kindID) && kindID > 0) {
    ZR_LightningEffect::Instance().Show(cmd, myChair);
    delay = RoomPlayer::SAME_KIND_DELAY;
  }
  ZR_FishManager& fishes = ZR_FishManager::Instance();
  fishes.KillFish(data.dwFishObjID, data.iFishID, MatchCatchPos(data, cmd.wChair), delay);
  // The other fish go by object ID alone; only the main catch carries a fish ID and a position.
  for (const tagMatchCatchFishData& other : cmd.stAnotherCatch) fishes.KillFish(other.dwFishObjID, delay);
  ShowNetAndDestroyBullet(cmd.dwBulletObjID, false);
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_Match_Bomb(cmd);

  // The turntable gets one figure for the main fish and all the others, and the sum stops at the
  // 64-bit end.
  std::int64_t total = ScoreOf(data);
  for (const tagMatchCatchFishData& other : cmd.stAnotherCatch) total = SaturatingAdd(total, ScoreOf(other));
  if (row && row->BigTurntableID > 0 && total >= 1) {
    const ZR_GroundCfg* ground = RoomPlayPhase::Instance().mGroundCfg;
    // Without a ground row the coin type falls back to 0.
    BigTurntableManager::Instance().Show(row->BigTurntableID, cmd.wChair, myChair, total / 100,
                                         ground ? ground->CoinItemType : 0, delay);
  }
}

void BaseRoom::S_Match_UserDataSync(const CMD_S_Match_UserDataSync& cmd) {
  RoomPlayer* seat = Player(cmd.wChair);
  if (!seat) return;
  // Data can arrive for another player whose seat is still empty, so the seat is entered first and
  // then synced like any other. The own seat is not entered from here.
  if (cmd.wChair != MyChair() && seat->mChair == RoomPlayer::EMPTY_CHAIR) {
    // Copies, so that the arguments do not refer to the seat's own fields while Enter runs.
    const std::string nick = seat->mNickName;
    const std::uint32_t user = seat->mUserID;
    seat->Enter(cmd.wChair, cmd.lCurMatchCoin, 1, cmd.iBaseStyle, 0, nick, user);
  }
  seat->S_Match_OnUserDataSync(cmd);
}
