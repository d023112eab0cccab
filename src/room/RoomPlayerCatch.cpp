// The seat's side of catches, bombs, drops, ground scores and boss summons: true counts at
// once, won coins and diamonds held in their caches until their flights land.

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "foundation/SaturatingMath.h"
#include "tables/ZR_BossSummonConfig.h"
#include "tables/ZR_FishCfg.h"
#include "popups/SystemTipsWnd.h"
#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "fx/SoundManager.h"
#include "net/cmd/NetWireUnits.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"
#include "room/RoomScreenPoint.h"
#include "roomui/GroundBaseWndController.h"

namespace {

// A boss, or an area bomb: the big burst and label.
bool IsBigCatch(const ZR_FishCfg* row) {
  // The row is passed on unchecked, so a fish missing from the table reaches both tests as null.
  return ZR_FishCfgManager::IsBoss(row) || ZR_FishCfgManager::IsBomb(row);
}

}  // namespace

// The reported total is taken at once, while the win is parked in mGoldCacheScore until its coins
// land. With a total going from 1000 to 1050 on a win of 50, the cache holds 50 and the difference
// stays 1000. A catch without a win updates the total and starts no flight.
void RoomPlayer::S_Catch(const CMD_S_Catch& cmd) {
  mCurFishCoin = cmd.lCurFishCoin;
  if (cmd.stCatch.lReceiveCoin > 0) {
    mGoldCacheScore = SaturatingAdd(mGoldCacheScore, cmd.stCatch.lReceiveCoin);
    StartGoldFly(cmd.stCatch, 0);
  }
}

// The total is taken before the fish is looked up, so it is current even when the fish is neither
// an area bomb nor a kind bomb and the method stops early.
void RoomPlayer::S_Bomb(const CMD_S_Bomb& cmd) {
  mCurFishCoin = cmd.lCurFishCoin;
  const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(cmd.stCatch.iFishID);
  const bool area = ZR_FishCfgManager::IsBomb(row);
  int kindID = 0;
  const bool kind = ZR_FishCfgManager::IsKind(row, kindID);
  if (!area && !kind) return;
  if (area) SoundManager::Instance().PlayBOOMSound();
  // A kind bomb delays its flights and an area bomb does not. A row that is both takes the delay
  // and still plays the boom sound.
  const float delay = kind ? SAME_KIND_DELAY : 0;
  if (cmd.stCatch.lReceiveCoin > 0) {
    mGoldCacheScore = SaturatingAdd(mGoldCacheScore, cmd.stCatch.lReceiveCoin);
    StartGoldFly(cmd.stCatch, delay);
  }
  // Every fish caught along with the bomb gets its own cache entry and its own flight, so each
  // landing gives back just the amount that flight carried.
  for (const tagCatchFishData& other : cmd.stAnotherCatch)
    if (other.lReceiveCoin > 0) {
      mGoldCacheScore = SaturatingAdd(mGoldCacheScore, other.lReceiveCoin);
      StartGoldFly(other, delay);
    }
}

// Callers add the win to the cache first, because the landing reports the same amount back.
// Amounts below 1 leave before the sound, so nothing is heard without coins to see.
void RoomPlayer::StartGoldFly(const tagCatchFishData& data, float delayTime) {
  if (data.lReceiveCoin < 1) return;
  SoundManager::Instance().PlayGoldDropSound(delayTime);
  const std::uint16_t myChair = MyChair();
  const engine::Vector3 pos = NetWireUnits::FromWirePos(data.iPosX, data.iPosY, data.iPosZ, mChair, myChair);
  const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(data.iFishID);
  const bool big = IsBigCatch(row);
  // A fish the table lacks passes 0 as its coin number, but its win still flies with the full
  // amount and shows its label.
  const int goldNum = row ? row->GoldNum : 0;
  GroundBaseWndController& hud = GroundBaseWndController::Instance();
  // The seat may be gone when the coins land: the callback then finds nothing to move. It
  // keeps only the seat's serial, so that it and its copies for each coin allocate nothing.
  hud.ShowGoldEffect(mChair, myChair, data.lReceiveCoin, goldNum, big, pos, delayTime,
                     [serial = mSerial](const GLOBAL::Params& params) {
                       if (RoomPlayer* seat = RoomPlayer::Live(serial)) seat->GoldFlyFinishedCallback(params);
                     });
  hud.ShowGoldLabel(data.lReceiveCoin, RoomScreenPoint::FishToWindowLayer(RoomScreenPoint::HUD_LAYER, pos),
                    big, true, delayTime, mChair == myChair);
}

// The amount is expected at index 1 and must be exactly a std::int64_t. The pointer form of
// any_cast yields null for any other type, even a plain int of 50, and the call is then ignored
// instead of throwing.
void RoomPlayer::GoldFlyFinishedCallback(const GLOBAL::Params& params) {
  if (params.size() < 2) return;
  const auto* amount = std::any_cast<std::int64_t>(&params[1]);
  if (!amount) return;
  GoldCacheScore2Showing(*amount);
}

void RoomPlayer::S_DropItem(const CMD_S_DropItem& cmd) {
  for (const tagItemData& item : cmd.stItem)
    if (item.iItemType == DIAMOND_ITEM && item.iCount > 0) {
      // Count and cache rise by the same number, so their difference does not move yet: 20
      // diamonds and a drop of 3 give 23 with 3 cached, still 20 between them.
      mCurDiamondNum = SaturatingAdd(mCurDiamondNum, item.iCount);
      mCacheDiamond = SaturatingAdd(mCacheDiamond, item.iCount);
    }
}

void RoomPlayer::S_GroundScore(const CMD_S_GetGroundScore& cmd) {
  // Types 1 to 4 show nothing here. Any other type, such as 0 or 5, is written out with its raw
  // fields as a centre tip.
  if (cmd.iGroundScoreType >= 1 && cmd.iGroundScoreType <= 4) return;
  const std::string text = "Ground score: chair " + std::to_string(cmd.wChair) + ", type " +
                           std::to_string(cmd.iGroundScoreType) + ", total " +
                           std::to_string(cmd.lTotalScore) + ", lucky " + std::to_string(cmd.lLuckyScore) +
                           ", addition " + std::to_string(cmd.iScoreAddition);
  SystemTipsWndController::Instance().ShowCenterWordTips(GROUND_SCORE_TIP_SECONDS, text);
}

// The message says which item paid, and the price comes from the table row. An unknown summon id
// charges nothing.
void RoomPlayer::S_OnBossSummon(const CMD_S_BossSummon& cmd) {
  const ZR_BossSummonConfig* row = ZR_BossSummonConfigManager::Instance().GetItem(cmd.iBossSummonID);
  if (!row) return;
  bool paid = false;
  // The first price is tested first, so if both prices name the same item, the first one is
  // charged. Payment in an item other than diamonds changes no count here.
  if (cmd.iConsumeItemType == row->Consume1ItemType) {
    if (row->Consume1ItemType == DIAMOND_ITEM) {
      mCurDiamondNum -= row->Consume1ItemNum;
      paid = true;
    }
  } else if (cmd.iConsumeItemType == DIAMOND_ITEM && cmd.iConsumeItemType == row->Consume2ItemType) {
    mCurDiamondNum -= row->Consume2ItemNum;
    paid = true;
  }
  // The diamond display is recounted when diamonds were really taken off, and left alone
  // otherwise.
  if (paid) CountShowingDiamond();
}
