// The seat on a match ground: shots paid in match coins, their echoes, the three match scores
// of catches and bombs held back until their flights land, and the match data syncs.

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/SaturatingMath.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_SkillConfig.h"
#include "engine/GameObject.h"
#include "fx/SoundManager.h"
#include "match/MatchManager.h"
#include "net/cmd/NetWireUnits.h"
#include "net/tcp/RoomSocketManager.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"
#include "room/RoomScreenPoint.h"
#include "room/ZR_BulletManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "roomui/GroundBaseWndController.h"

namespace {

std::int64_t Now() { return ZR_ServerTimeManager::Instance().CurServerTime(); }

}  // namespace

// The three parts are added with saturation, so huge values stop at the limit and do not wrap into
// a negative score.
std::int64_t RoomPlayer::ScoreOf(const tagMatchCatchFishData& data) {
  return SaturatingAdd(SaturatingAdd(data.lBaseScore, data.lTimesScore), data.lVipScore);
}

// --- the match shot ---

bool RoomPlayer::MatchFire(bool resetAngle) {
  // Follows the plain shot's order of gates, request, charge and launch, but pays in match coins.
  // There is no test of the cannon level, since the level does not set the price here.
  const ZR_GroundCfg& ground = Ground();
  if (resetAngle) RefreshCannonAngle(GetFireAngle(CannonRootPos()));
  RoomSocketManager& socket = RoomSocketManager::Instance();
  if (socket.Status() != RoomSocketManager::EStatus::Playing) return false;
  if (mBulletNum >= ground.MaxPlayerBullet) return false;
  ZR_BulletManager& bullets = ZR_BulletManager::Instance();
  const std::uint32_t bulletID = bullets.GetBulletID();
  if (bulletID == 0) {
    GLOBAL::LogError("RoomPlayer MatchFire: no bullet id");
    return false;
  }
  if (bullets.GetBullet(bulletID)) {
    // As for the plain shot: an id that still flies can never make a bullet.
    bullets.RemoveBulletID(bulletID);
    GLOBAL::LogError("RoomPlayer MatchFire: bullet id still flying:" + std::to_string(bulletID));
    return false;
  }
  // The coins left after the shots still waiting for their echo have to be above 0.
  if (mMatchCoin - mMatchCacheCoin <= 0) return false;

  // One fixed price per bullet, taken from the last data sync. Neither the cannon level nor the
  // wild skill changes it.
  const std::int64_t fireScore = mMatchBulletCoin;
  CMD_C_Match_Fire cmd;
  cmd.dwBulletObjID = bulletID;
  cmd.iCannonIndex = mCannonLv;
  cmd.iBaseStyle = mBaseStyle;
  cmd.iAngle = WireAngle(mCannonAngle);
  cmd.dwLockFishObjID = mLockingFlag ? mLockingFishID : 0;
  cmd.iWildSkillID = mSkill_WildID;
  cmd.iShadowCopySkillID = mSkill_ShadowCopySkillID;
  if (!socket.Request_CMD_C_Match_Fire(cmd)) return false;

  // Reserved after the send succeeded. With 100 coins and a price of 2, 98 is shown; the echo then
  // reports 98 and releases the 2, so 98 stays.
  mMatchCacheCoin = SaturatingAdd(mMatchCacheCoin, fireScore);
  MatchFire(cmd, fireScore);
  RoomPlayPhase::Instance().C_Match_Fire(cmd, fireScore);
  RefreshMatchInfo();
  return true;
}

// Repacks the match command as a plain one, so that both kinds of shot share the bullet count, the
// launch, the effects and the time of the last shot.
void RoomPlayer::MatchFire(const CMD_C_Match_Fire& cmd, std::int64_t fireScore) {
  CMD_C_Fire shot;
  shot.dwBulletObjID = cmd.dwBulletObjID;
  shot.iCannonIndex = cmd.iCannonIndex;
  shot.iBaseStyle = cmd.iBaseStyle;
  shot.iAngle = cmd.iAngle;
  shot.dwLockFishObjID = cmd.dwLockFishObjID;
  shot.iWildSkillID = cmd.iWildSkillID;
  shot.iShadowCopySkillID = cmd.iShadowCopySkillID;
  Fire(shot, fireScore);
}

// As with the plain echo, the own seat settles its reserved coins and another seat launches its
// bullet here.
void RoomPlayer::S_Match_Fire(const CMD_S_Match_Fire& cmd) {
  const std::int64_t coin = mMatchBulletCoin;
  if (mChair == MyChair()) {
    // An echo the cache never held (a shot before a re-join) must not make the shown coins
    // rise above the reported ones.
    mMatchCacheCoin = std::max<std::int64_t>(SaturatingSub(mMatchCacheCoin, coin), 0);
    mMatchCoin = cmd.lCurMatchCoin;
    RefreshMatchInfo();
    return;
  }
  // Nothing is held back for another seat, so the reported coins are shown in full.
  mMatchCacheCoin = 0;
  mMatchCoin = cmd.lCurMatchCoin;
  RefreshCannonAngle(NetWireUnits::FromWireAngle(cmd.iAngle));
  const ZR_CannonTypeConfig* type = ZR_CannonTypeConfigManager::Instance().GetItem(cmd.iBaseStyle);
  // A style without a row falls back to the seat's own cannon type, and without that to mBaseStyle
  // at the launch.
  if (!type && mCannonTypeConfig) type = &*mCannonTypeConfig;
  const int baseSpeed =
      mCannonTypeConfig ? mCannonTypeConfig->BulletSpeed : static_cast<int>(ZR_Bullet::DEFAULT_SPEED);
  const float speed = ZR_SkillConfigManager::Instance().GetBulletSpeed(baseSpeed, cmd.iShadowCopySkillID);
  const float worldAngle = mCannonAngle + (IsAcross() ? 180.0f : 0.0f);
  LaunchBullet(cmd.dwBulletObjID, coin, mCannonAngle, worldAngle, cmd.dwLockFishObjID, Now(), speed,
               type ? type->CannonType : mBaseStyle);
  ShowFireEffects(worldAngle);
  // The lock turns the cannon, so it has to follow the launch, which uses the angle that was sent.
  SetLockingFishID(cmd.dwLockFishObjID == 0 ? NO_FISH : cmd.dwLockFishObjID);
  RefreshMatchInfo();
}

// --- scores ---

void RoomPlayer::TakeMatchScores(const tagMatchCatchFishData& data) {
  // The totals and the cache grow by the same sum, so the shown score waits for the landing. Parts
  // of 10, 5 and 1 raise the totals by 16 and the cache by 16.
  mMatchBaseScore = SaturatingAdd(mMatchBaseScore, data.lBaseScore);
  mMatchTimeScore = SaturatingAdd(mMatchTimeScore, data.lTimesScore);
  mMatchVIPScore = SaturatingAdd(mMatchVIPScore, data.lVipScore);
  mMatchCacheScore = SaturatingAdd(mMatchCacheScore, ScoreOf(data));
}

void RoomPlayer::S_Match_Catch(const CMD_S_Match_Catch& cmd) {
  const tagMatchCatchFishData& data = cmd.stCatch;
  TakeMatchScores(data);
  // Refreshed before the flight starts, with the win already in the cache, so the display does not
  // run ahead of the coins.
  RefreshMatchInfo();
  StartGoldFlyMatch(data, 0);
}

void RoomPlayer::S_Match_Bomb(const CMD_S_Match_Bomb& cmd) {
  const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(cmd.stCatch.iFishID);
  const bool area = ZR_FishCfgManager::IsBomb(row);
  int kindID = 0;
  const bool kind = ZR_FishCfgManager::IsKind(row, kindID);
  if (area || kind) {
    if (area) SoundManager::Instance().PlayBOOMSound();
    const float delay = kind ? SAME_KIND_DELAY : 0;
    // Shared by the bomb itself and the fish it took along. Entries without a score are skipped,
    // so they neither touch the totals nor start a flight.
    auto take = [&](const tagMatchCatchFishData& data) {
      if (ScoreOf(data) <= 0) return;
      TakeMatchScores(data);
      StartGoldFlyMatch(data, delay);
    };
    take(cmd.stCatch);
    for (const tagMatchCatchFishData& other : cmd.stAnotherCatch) take(other);
  }
  // Runs for every message, even if the fish turned out to be neither kind of bomb.
  RefreshMatchInfo();
}

// Expects the score to be in mMatchCacheScore already, since the landing takes the same amount out
// again.
void RoomPlayer::StartGoldFlyMatch(const tagMatchCatchFishData& data, float delayTime) {
  const std::int64_t gold = ScoreOf(data);
  if (gold < 1) return;
  SoundManager::Instance().PlayGoldDropSound(delayTime);
  const std::uint16_t myChair = MyChair();
  const engine::Vector3 pos = NetWireUnits::FromWirePos(data.iPosX, data.iPosY, data.iPosZ, mChair, myChair);
  const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(data.iFishID);
  const bool big = ZR_FishCfgManager::IsBoss(row) || ZR_FishCfgManager::IsBomb(row);
  // A fish the table lacks still flies its score: one coin with the whole amount.
  const int goldNum = row ? row->GoldNum : 0;
  GroundBaseWndController& hud = GroundBaseWndController::Instance();
  // Guards the bare pointer in the callback: if the seat has gone by the time the coins land, the
  // call does nothing.
  std::weak_ptr<bool> alive = mAlive;
  hud.ShowGoldEffectMatch(mChair, myChair, gold, goldNum, big, pos, delayTime,
                          [this, alive](const GLOBAL::Params& params) {
                            if (auto a = alive.lock(); a && *a) GoldFlyMatchFinishedCallback(params);
                          });
  // The label shows hundredths, cut to a whole number: a score of 1250 reads 12. The flight itself
  // carries the full 1250, so the cache is released exactly.
  hud.ShowGoldLabel(gold / 100, RoomScreenPoint::FishToWindowLayer(RoomScreenPoint::HUD_LAYER, pos), big,
                    true, delayTime, mChair == myChair);
}

void RoomPlayer::GoldFlyMatchFinishedCallback(const GLOBAL::Params& params) {
  if (params.size() < 2) return;
  // A null pointer means the entry holds another type than std::int64_t. The landing is then
  // ignored and its amount stays in the cache.
  const auto* amount = std::any_cast<std::int64_t>(&params[1]);
  if (!amount) return;
  // A full sync can empty the cache while coins are still in the air. A landing of 16 would then
  // leave -16 and lift the shown score above the real total, so the value is held at 0.
  mMatchCacheScore = std::max<std::int64_t>(SaturatingSub(mMatchCacheScore, *amount), 0);
  GroundBaseWndController::Instance().ShowGetGoldLabel(mChair, *amount / 100);
  RefreshMatchInfo();
}

// --- syncs and display ---

void RoomPlayer::S_Match_OnUserDataSync(const CMD_S_Match_UserDataSync& cmd) {
  MatchManager& matches = MatchManager::Instance();
  // Reported totals replace the local ones, while the two caches stay, because shots and flights
  // may still be under way.
  mMatchCoin = cmd.lCurMatchCoin;
  mMatchBulletCoin =
      matches.MatchBulletCoin(matches.GetMatchIDByGroundID(RoomPlayPhase::Instance().mGroundID));
  mMatchBaseScore = cmd.lCurBaseScore;
  mMatchTimeScore = cmd.lCurTimeScore;
  mMatchVIPScore = cmd.lCurVipScore;
  RefreshMatchInfo();
  // The own seat keeps the style chosen locally. For another seat the model is rebuilt, and just
  // when the style has really changed.
  if (mChair == MyChair() || cmd.iBaseStyle == mBaseStyle) return;
  mBaseStyle = cmd.iBaseStyle;
  // Without a root there is nothing to hang a model on. The new style is already stored, so a
  // model built later can use it.
  if (!mCannonRoot) return;
  DestroyCannonModel();
  ShowCannonModel();
}

void RoomPlayer::S_Match_AllUserDataSync(const tagUserGameMatchData* data) {
  // Everything is cleared first, caches included, so a seat without match data ends at 0 and does
  // not keep values from before.
  mMatchCoin = mMatchCacheScore = mMatchCacheCoin = 0;
  mMatchTimeScore = mMatchVIPScore = mMatchBaseScore = 0;
  if (data) {
    mMatchCoin = data->lCurMatchCoin;
    mMatchBaseScore = data->lCurBaseScore;
    mMatchTimeScore = data->lCurTimeScore;
    mMatchVIPScore = data->lCurVipScore;
  }
  RefreshMatchInfo();
}

void RoomPlayer::RefreshMatchInfo() {
  // Shows what is left after the reserved shots. The floor of 0 covers a last shot that cost more
  // than the coins that were left.
  const std::int64_t coin = std::max<std::int64_t>(SaturatingSub(mMatchCoin, mMatchCacheCoin), 0);
  const std::int64_t total = SaturatingAdd(SaturatingAdd(mMatchBaseScore, mMatchTimeScore), mMatchVIPScore);
  // Score still in flight is held back: a total of 500 with 16 cached shows 484 until the coins
  // land.
  const std::int64_t score = std::max<std::int64_t>(SaturatingSub(total, mMatchCacheScore), 0);
  GroundBaseWndController::Instance().RefreshPlayerMatchInfo(mShowIndex, mChair, MyChair(), coin, score,
                                                             mMatchBulletCoin);
}
