// The seat's side of the special plays: the own seat's sea-rover kill reports and the coins
// and diamonds a play's end brings.

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/SaturatingMath.h"
#include "net/cmd/NetWireUnits.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/RoomPlayer.h"
#include "room/fish/ZR_FishManager.h"

namespace {
constexpr int SEA_ROVER_PLAY = 4;

float Now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

void RoomPlayer::S_SeaRoverStart(const CMD_S_SeaRoverStart&) { SpecialPlayStart(SEA_ROVER_PLAY); }

// The reset runs for every type, so starting any other special play also stops a sea rover still
// reporting on this seat.
void RoomPlayer::SpecialPlayStart(int specialType) {
  SpecialPlaySeaRoverReset();
  if (specialType == SEA_ROVER_PLAY) SpecialPlaySeaRoverStart();
}

void RoomPlayer::SpecialPlaySeaRoverStart() {
  mSpecialPlaySeaRover = true;
  // The first report waits 0.5 to 2 seconds, so none goes out on the starting frame.
  mSpecialPlaySeaRoverTime = Now() + engine::Random::Range(SEA_ROVER_REPORT_MIN, SEA_ROVER_REPORT_MAX);
}

void RoomPlayer::SpecialPlaySeaRoverUpdate() {
  // A start sets the flag on whichever seat receives it; this gate keeps other seats from
  // reporting. The empty-chair test matters when MyChair() is 0xFFFF too, as the two would then
  // match.
  if (!mSpecialPlaySeaRover || mChair == EMPTY_CHAIR || mChair != MyChair()) return;
  const float now = Now();
  if (now < mSpecialPlaySeaRoverTime) return;
  // Drawn from now, not from the missed deadline, so a long frame gives one report and no burst:
  // due at 10.0, reached at 13.0 with a draw of 1.2, the next is at 14.2. A sweep that finds no
  // fish waits as well.
  mSpecialPlaySeaRoverTime = now + engine::Random::Range(SEA_ROVER_REPORT_MIN, SEA_ROVER_REPORT_MAX);
  CMD_C_SeaRoverKillFish cmd;
  for (const ZR_Fish* fish : ZR_FishManager::Instance().GetSeaRoverTestKillFish()) {
    if (!fish) continue;
    tagHitFishData hit;
    hit.dwFishObjID = fish->mServerID;
    // A fish without a model is still reported by its ID, with the position left as tagHitFishData
    // starts it.
    if (const engine::GameObject* model = fish->mModelTransform.Get()) {
      const engine::Vector3 p = model->GetPosition();
      hit.iPosX = NetWireUnits::ToWirePos(p.x);
      hit.iPosY = NetWireUnits::ToWirePos(p.y);
      hit.iPosZ = NetWireUnits::ToWirePos(p.z);
    }
    cmd.stHit.push_back(hit);
  }
  if (!cmd.stHit.empty()) RoomSocketManager::Instance().Request_CMD_C_SeaRoverKillFish(cmd);
}

// The given total replaces the old one. Coins still in a cache stay hidden: 5000 with 300 in the
// gold cache shows 4700.
void RoomPlayer::SetPlayEndCoins(std::int64_t curFishCoin) {
  mCurFishCoin = curFishCoin;
  CountShowingScore();  // refreshes the HUD
}

void RoomPlayer::AddPlayEndDiamonds(const std::vector<tagItemData>& items) {
  for (const tagItemData& item : items) {
    // Coin rows are passed over because SetPlayEndCoins sets the coins from the command's total.
    if (item.iItemType != DIAMOND_ITEM || item.iCount <= 0) continue;
    mCurDiamondNum = SaturatingAdd(mCurDiamondNum, item.iCount);
    CountShowingDiamond();  // refreshes the HUD
  }
}

void RoomPlayer::S_SeaRoverEnd(const CMD_S_SeaRoverEnd& cmd) {
  SpecialPlayEnd();
  SetPlayEndCoins(cmd.lCurFishCoin);
  if (cmd.iSpecialPlayType == 0) AddPlayEndDiamonds(cmd.stItem);
}

void RoomPlayer::S_MysteriousTurntableEnd(const CMD_S_MysteriousTurntableEnd& cmd) {
  SpecialPlayEnd();
  SetPlayEndCoins(cmd.lCurFishCoin);
  AddPlayEndDiamonds(cmd.stItem);
}

void RoomPlayer::S_MysteriousBoxEnd(const CMD_S_MysteriousBoxEnd& cmd) {
  SpecialPlayEnd();
  SetPlayEndCoins(cmd.lCurFishCoin);
  AddPlayEndDiamonds(cmd.stItem);
}
