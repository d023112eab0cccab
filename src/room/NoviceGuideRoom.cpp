/*
 * Plays the server's part for the tutorial. A bullet hit first charges the shooter's seat, then
 * the fish's multiple sorts it into the small or the big rule, and a success becomes a catch
 * record passed to the room's own S_Catch. The two coin totals, zeroed on entry, serve both as the
 * running sums for the score limits and as the sign that a catch is the first of its kind, which
 * the guide controller is told about.
 */
#include "room/NoviceGuideRoom.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Random.h"
#include "foundation/SaturatingMath.h"
#include "net/cmd/CMD_S_Fire.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/ZR_Bullet.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_NoviceGuideConfig.h"
#include "tasks/NoviceGuideWndController.h"

namespace {

// A position coordinate in the records' units: × 100, truncated toward zero, kept in range.
std::int32_t WireCoord(float v) {
  // The product is taken in double and cut, not rounded: 12.345 becomes 1234 and -0.019 becomes
  // -1.
  const double scaled = std::trunc(static_cast<double>(v) * 100.0);
  // Only NaN differs from itself. It has to leave here, because the clamp would let it through and
  // casting it to an integer is undefined.
  if (!(scaled == scaled)) return 0;
  return static_cast<std::int32_t>(std::clamp(scaled, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

NoviceGuideRoom::NoviceGuideRoom() = default;

std::int32_t NoviceGuideRoom::Draw() {
  if (mDraw) return mDraw();
  return engine::Random::Range(0, 100);
}

void NoviceGuideRoom::Enter() {
  BaseRoom::Enter();
  BaseRoom::S_OnClientEndSync();
  // A zero total makes the next catch count as the first again.
  mSmallFishGettedCoin = 0;
  mBigFishGettedCoin = 0;
}

void NoviceGuideRoom::Fire(std::uint32_t bulletID, bool resetAngle) {
  if (RoomPlayer* seat = Player(0)) seat->FireForNoviceGuide(bulletID, resetAngle);
}

void NoviceGuideRoom::S_CommonLogic(const CMD_S_CommonLogic& cmd) {
  RoomPlayer* me = MyPlayer();
  if (const ZR_CannonLevelConfig* row = ZR_CannonLevelConfigManager::Instance().GetItem(LEVEL_UP_ROW)) {
    PlayerDataGLOBAL::SubItemNum(row->OpenConsumeItemType, row->OpenConsumeItemNum);
    const std::int64_t coins = me ? me->mCurFishCoin : 0;
    // The balance is replaced, not raised: a reward of 500 with 120 coins at the seat gives 620. A
    // missing seat counts as 0 coins.
    PlayerDataGLOBAL::SetItemNum(GOLD_ITEM, SaturatingAdd(row->OpenReward1ItemNum, coins));
  } else {
    // Without the row nothing is charged or granted; the level still opens.
    GLOBAL::LogError("NoviceGuideRoom S_CommonLogic: no ZR_CannonLevelConfig row " + std::to_string(LEVEL_UP_ROW));
  }
  if (PlayerDataGLOBAL::mPlayerData) PlayerDataGLOBAL::mPlayerData->mRoleClassicCannonLevel.iLevel = LEVEL_UP_ROW;
  if (me) me->S_CommonLogic(cmd);
}

void NoviceGuideRoom::C_Hit_Fish(ZR_Bullet& bullet, std::uint32_t fishID) {
  const std::int64_t bet = bullet.mBulletFishCoin;
  RoomPlayer* seat = Player(bullet.mChair);
  if (seat) {
    // The charge comes before the fish is looked up, so a bullet whose fish is already gone still
    // costs its bet. Each counter stops at 0.
    seat->mBulletNum = std::max<std::int64_t>(0, seat->mBulletNum - 1);
    seat->mBulletCacheScore = std::max<std::int64_t>(0, SaturatingSub(seat->mBulletCacheScore, bet));
    seat->mCurFishCoin = std::max<std::int64_t>(0, SaturatingSub(seat->mCurFishCoin, bet));
    seat->CountShowingScore();
  }

  ZR_Fish* fish = ZR_FishManager::Instance().GetFish(fishID);
  if (!fish) return;
  const ZR_FishCfg* row = fish->mFishConfig ? fish->mFishConfig : ZR_FishCfgManager::Instance().GetItem(fish->mFishID);
  if (!row) return;
  const ZR_NoviceGuideConfig* rule = ZR_NoviceGuideConfigManager::Instance().Const();
  if (!rule) {
    GLOBAL::LogError("NoviceGuideRoom C_Hit_Fish: no ZR_NoviceGuideConfig row 1");
    return;
  }
  // The payout uses the lower multiple of the row: multiple 5 with a bet of 20 pays 100.
  const std::int64_t coin = SaturatingMul(row->MinMultiple, bet);
  const engine::Vector3 pos = fish->CurrentPos();
  NoviceGuideWndController& guide = NoviceGuideWndController::Instance();

  if (row->MinMultiple <= SMALL_FISH_MAX_MULTIPLE) {
    // With nothing caught yet, both the limit and the draw are skipped.
    if (mSmallFishGettedCoin >= 1) {
      if (rule->SmallFishScoreLimit < SaturatingAdd(mSmallFishGettedCoin, coin)) return;
      if (Draw() > rule->SmallFishKillPercent) return;
    }
    mSmallFishGettedCoin = SaturatingAdd(mSmallFishGettedCoin, coin);
    // The total equals this payout only if it was 0 before: 0 + 100 matches 100, while a second
    // catch gives 200 and drops no diamond.
    if (mSmallFishGettedCoin == coin) {
      CMD_S_DropItem drop;
      drop.wChair = 0;
      drop.dwFishObjID = fishID;
      drop.iPosX = WireCoord(pos.x);
      drop.iPosY = WireCoord(pos.y);
      drop.iPosZ = WireCoord(pos.z);
      tagItemData diamond;
      diamond.iItemType = DIAMOND_ITEM;
      diamond.iCount = 1;
      diamond.bBlindFlag = false;
      drop.stItem.push_back(diamond);
      S_DropItem(drop);
      guide.FirstKillSmallFish();
    }
  } else {
    if (bullet.mLockFishObjID == 0) return;
    // Big fish get no free first catch; the limit and the draw apply from the start.
    if (rule->BigFishScoreLimit < SaturatingAdd(mBigFishGettedCoin, coin)) return;
    if (Draw() > rule->BigFishKillPercent) return;
    mBigFishGettedCoin = SaturatingAdd(mBigFishGettedCoin, coin);
    if (mBigFishGettedCoin == coin) guide.FirstKillBigFish();
    if (RoomPlayer* me = Player(0)) me->mSkill_AutoLockEndTime = 0;
  }

  CMD_S_Catch cmd;
  cmd.wChair = 0;
  cmd.dwBulletObjID = bullet.mBulletObjID;
  RoomPlayer* me = Player(0);
  // The record carries the new balance, not the gain. For a shot from seat 0 the bet is already
  // off: 1000 - 20 + 100 = 1080.
  cmd.lCurFishCoin = SaturatingAdd(me ? me->mCurFishCoin : 0, coin);
  cmd.stCatch.dwFishObjID = fishID;
  cmd.stCatch.iPosX = WireCoord(pos.x);
  cmd.stCatch.iPosY = WireCoord(pos.y);
  cmd.stCatch.iPosZ = WireCoord(pos.z);
  cmd.stCatch.iFishID = fish->mFishID;
  cmd.stCatch.lReceiveCoin = coin;
  S_Catch(cmd);
}
