// The room base's drops, ground scores and cost counter.

#include <any>
#include <initializer_list>
#include <string>

#include "foundation/SaturatingMath.h"
#include "foundation/SpareParams.h"
#include "popups/SysMessageWnd.h"
#include "windows/WindowManager.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "fx/BigTurntableManager.h"
#include "fx/CostFlyEffectManager.h"
#include "fx/ItemDropEffectWnd.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomScreenPoint.h"
#include "roomui/CostRandWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"

namespace {

constexpr int HUD_LAYER = RoomScreenPoint::HUD_LAYER;
constexpr int TURNTABLE_LAYER = RoomScreenPoint::TURNTABLE_LAYER;
constexpr int ITEM_DROP_LAYER = RoomScreenPoint::ITEM_DROP_LAYER;
// Delays in seconds, added to the current engine time to give each flight its start. The rough
// kinds begin 0.1 later than their plain counterparts.
constexpr float FLY_START = 1.5f;
constexpr float ROUGH_FLY_START = 1.6f;
constexpr float SCORE_FLY_START = 1.6f;
constexpr float ROUGH_SCORE_FLY_START = 1.7f;
constexpr float DIAMOND_SPEED = 50;
constexpr float ITEM_SPEED = 1500;
// Score flights of one message share a start point; total scores take the left offset and lucky
// scores the right one, so a rough catch with both does not stack them.
constexpr int SCORE_OFFSET_LEFT = -140;
constexpr int SCORE_OFFSET_RIGHT = 140;

constexpr int MAGIC_GOLD_ITEM = 5;
constexpr int GROUND_ROUGH_SCORE = 500003;
constexpr int GROUND_ROUGH_LUCKY_SCORE = 500004;
constexpr int GROUND_GEM_STONE_SCORE = 500005;
constexpr int GROUND_MAGIC_GOLD_SCORE = 500006;

// Ground score kinds of the record and entries of the player's ground score lists.
constexpr int ROUGH_SCORE = 2;
constexpr int GEM_STONE_SCORE = 3;
constexpr int MAGIC_GOLD_SCORE = 4;
// Indexes into lScores and lAdditions, which differ from the message's kind numbers: kind 2 fills
// entries 2 and 3, kind 3 fills entry 4 and kind 4 fills entry 5.
constexpr std::size_t ENTRY_ROUGH = 2;
constexpr std::size_t ENTRY_ROUGH_LUCKY = 3;
constexpr std::size_t ENTRY_GEM_STONE = 4;
constexpr std::size_t ENTRY_MAGIC_HUNT = 5;

constexpr const char* GROUND_SCORE_FAILURE = "S_GroundScore异常";

using RoomScreenPoint::FishToWindowLayer;
using RoomScreenPoint::ToWindowLayer;

// Both ends of each range count. Types 141 to 143 are left out because S_DropItem gives them a
// later start.
bool IsItemDropFly(int type) {
  return (type >= 121 && type <= 125) || type == 161 || (type >= 221 && type <= 225);
}

// The numbers of a flight's parameter list.
template <class T>
bool ParamAt(const GLOBAL::Params& params, std::size_t i, T& out) {
  if (i >= params.size()) return false;
  // The pointer form of any_cast gives null instead of throwing, and it matches the exact type
  // only: an int stored where std::int64_t is asked for counts as missing. On failure out keeps
  // its value.
  if (const T* p = std::any_cast<T>(&params[i])) {
    out = *p;
    return true;
  }
  return false;
}

}  // namespace

// --- the cost counter ---

void BaseRoom::RefreshMyCost() {
  GroundBaseWndController::Instance().RefreshMyCost(mMyCostValue - mMyCacheCostValue);
}

// Takes the new absolute count, while the label shows that count less the part held back in
// mMyCacheCostValue. The effects run only when the shown figure rises, not whenever the count
// does.
void BaseRoom::UpdateCost(std::int64_t cost) {
  const std::int64_t start = mMyCostValue - mMyCacheCostValue;
  mMyCostValue = cost;
  const std::int64_t end = mMyCostValue - mMyCacheCostValue;
  if (end > start) {
    CostFlyEffectManager::Instance().ShowEffect(mMyChairID, mMyChairID, engine::Vector3{});
    BigTurntableManager::Instance().ShowCostTurntableEffect(
        start, end,
        ToWindowLayer(RoomPlayPhase::Instance().CannonCamera(), TURNTABLE_LAYER,
                      PlayerCannonPos(mMyChairID)));
  } else if (end < start) {
    // A falling figure gives up the held part. With a count of 100 and 30 held the label reads 70;
    // a new count of 90 would read 60, so the hold is cleared and the label reads 90.
    mMyCacheCostValue = 0;
  }
  RefreshMyCost();
}

// The first argument is an absolute count, the second a change to the held part: positive hides an
// amount from the label, negative releases it. Unlike UpdateCost, a falling figure leaves the hold
// in place here, since hiding a fresh drop may lower it on purpose.
void BaseRoom::AddCost(std::int64_t cost, std::int64_t cacheCost) {
  const std::int64_t start = mMyCostValue - mMyCacheCostValue;
  mMyCacheCostValue += cacheCost;
  // UpdateCost may have cleared the hold before a release arrives. A negative hold would make the
  // label read more than the real count.
  if (mMyCacheCostValue < 0) mMyCacheCostValue = 0;
  mMyCostValue = cost;
  const std::int64_t end = mMyCostValue - mMyCacheCostValue;
  if (end > start) {
    CostFlyEffectManager::Instance().ShowEffect(mMyChairID, mMyChairID, engine::Vector3{});
    BigTurntableManager::Instance().ShowCostTurntableEffect(
        start, end,
        ToWindowLayer(RoomPlayPhase::Instance().CannonCamera(), TURNTABLE_LAYER,
                      PlayerCannonPos(mMyChairID)));
  }
  RefreshMyCost();
}

void BaseRoom::CostRandFinished(std::int64_t costNum) {
  // Passing the rolled amount as a negative change releases what S_DropItem held back, so the
  // shown figure rises now and the turntable effect runs from the old figure to the new.
  AddCost(PlayerDataGLOBAL::ItemNum(COST_ITEM), -costNum);
  mCostNum = PlayerDataGLOBAL::ItemNum(COST_ITEM);
  mCacheCostNum -= costNum;
  if (mCacheCostNum < 0) mCacheCostNum = 0;
  if (RoomPlayer* me = MyPlayer()) {
    // Set by S_DropItem when the roll opened. It is cleared first, so the recount runs with the
    // roll already over.
    me->mIsCosting = false;
    me->CountShowingScore();
  }
}

void BaseRoom::S_CommonLogic(const CMD_S_CommonLogic& cmd) {
  // The amount comes from the player's stored count and not from the message, so that count has to
  // be current before this runs.
  const std::int64_t cost = PlayerDataGLOBAL::ItemNum(COST_ITEM);
  UpdateCost(cost);
  mCostNum = cost;
  if (RoomPlayer* me = MyPlayer()) me->S_CommonLogic(cmd);
}

// The stored count is not changed here, only re-read; the amount goes to the hold, so with an
// unchanged count of 100 and an amount of 10 the label reads 10 less. The seat keeps its own tally
// of the same amount.
void BaseRoom::AddCacheCost(std::int64_t amount) {
  AddCost(PlayerDataGLOBAL::ItemNum(COST_ITEM), amount);
  if (RoomPlayer* me = MyPlayer()) me->AddCacheCost(amount);
}

void BaseRoom::AddCacheGold(std::int64_t amount) {
  if (RoomPlayer* me = MyPlayer()) me->AddCacheGold(amount);
}

void BaseRoom::AddCacheDiamond(std::int64_t amount) {
  if (RoomPlayer* me = MyPlayer()) me->AddCacheDiamond(amount);
}

// --- landings ---

void BaseRoom::DiamondFlyFinishedCallback(const GLOBAL::Params& params) {
  std::uint16_t chair = 0;
  std::int64_t amount = 0;
  // The positions and types must match what S_DropItem packs for the diamond flight: chair first,
  // then amount. A short or mistyped list is ignored.
  if (!ParamAt(params, 0, chair) || !ParamAt(params, 1, amount)) return;
  if (RoomPlayer* seat = Player(chair)) seat->DiamondCacheScore2Showing(amount);
}

void BaseRoom::ItemFlyFinishedCallback(const GLOBAL::Params& params) {
  std::uint16_t chair = 0;
  std::int32_t itemType = 0;
  std::int64_t amount = 0;
  if (!ParamAt(params, 0, chair) || !ParamAt(params, 1, itemType) || !ParamAt(params, 2, amount)) return;
  // Other chairs' landings, and other types, need no update here: the own stock was already raised
  // when the message arrived.
  if (chair == mMyChairID && itemType >= 11 && itemType <= 14)
    GroundBaseWndController::Instance().DropItemFlyFinish(itemType, amount);
}

void BaseRoom::GoldFlyFinishedCallback(const GLOBAL::Params& params) {
  std::uint16_t chair = 0;
  std::int64_t amount = 0;
  if (!ParamAt(params, 0, chair) || !ParamAt(params, 1, amount)) return;
  if (RoomPlayer* seat = Player(chair)) seat->GoldCacheScore2Showing(amount);
  GroundBaseWndController::Instance().ShowGetGoldLabel(chair, amount);
}

// --- drops ---

namespace {
// A flight's parameter list in a list whose room was handed on (the flights give theirs back).
GLOBAL::Params FlightParams(std::initializer_list<std::any> values) {
  // Assigning replaces whatever the taken list still holds, so the landing callback finds only
  // these values, in this order.
  GLOBAL::Params params = spareparams::Take();
  params.assign(values);
  return params;
}
}  // namespace

// The turntables see the message even when it carries no items. After that the order matters: the
// own stock is raised first, then the windows and the seat are told, and the flights start last.
void BaseRoom::S_DropItem(const CMD_S_DropItem& cmd) {
  BigTurntableManager& turntables = BigTurntableManager::Instance();
  turntables.S_DropItem(cmd);
  if (cmd.stItem.empty()) return;
  const std::uint16_t chair = cmd.wChair;
  const bool mine = chair == mMyChairID;
  if (mine) {
    // The stock must grow before the loop below, whose cost branch reads the count as already
    // including the drop and then hides the new part.
    for (const tagItemData& item : cmd.stItem)
      if (item.iItemType > 0 && item.iCount > 0)
        PlayerDataGLOBAL::AddItemNum(item.iItemType, item.iCount, item.bBlindFlag);
    GroundBaseWndController::Instance().DropItem(cmd);
    GroundBaseFunctionWndController::Instance().DropItem(cmd);
  }
  if (RoomPlayer* seat = Player(chair)) seat->S_DropItem(cmd);

  // Positions arrive in hundredths: 1250 becomes 12.5.
  const engine::Vector3 raw{static_cast<float>(cmd.iPosX) / 100, static_cast<float>(cmd.iPosY) / 100,
                            static_cast<float>(cmd.iPosZ) / 100};
  engine::Vector3 dropPos = raw;
  // With chairs 0 to 3, 0 and 1 share one side and 2 and 3 the other. Chair 1 seen from 0 gives 1
  // and stays as sent; chair 2 seen from 1 gives 3, so x and y are turned round and z is kept.
  if ((chair ^ mMyChairID) >= 2) dropPos = {-raw.x, -raw.y, raw.z};
  // Integer division, so up to 7 items give 2, 8 give 3 and 16 give 4: bigger drops scatter wider.
  const int spread = static_cast<int>(cmd.stItem.size()) / 8 + 2;
  const float t = static_cast<float>(engine::Time::time());
  GroundBaseWndController& hud = GroundBaseWndController::Instance();
  // These flights leave from the exact drop point; the scatter computed in the loop does not apply
  // to them.
  auto itemDropFly = [&](const tagItemData& item, float startTime) {
    ItemDropEffectWndController::Instance().ShowItemFlyEffect(
        chair, item.iItemType, item.iCount, 0, FishToWindowLayer(ITEM_DROP_LAYER, dropPos), startTime,
        ITEM_SPEED, [this](const GLOBAL::Params& p) { ItemFlyFinishedCallback(p); },
        FlightParams({std::any(chair), std::any(item.iItemType), std::any(item.iCount)}));
  };

  for (std::size_t i = 0; i < cmd.stItem.size(); ++i) {
    const tagItemData& item = cmd.stItem[i];
    // Rows the stock loop ignored are skipped here too. The index still counts them, so only a
    // valid row 0 keeps the unscattered point.
    if (item.iItemType < 1 || item.iCount < 1) continue;
    engine::Vector3 scattered = dropPos;
    if (i > 0)
      scattered += engine::Vector3{static_cast<float>(engine::Random::Range(-10, 10) * spread),
                                   static_cast<float>(engine::Random::Range(-10, 10) * spread),
                                   static_cast<float>(engine::Random::Range(-10, 10) * spread)};
    const int type = item.iItemType;
    if (type == DIAMOND_ITEM) {
      SoundManager::Instance().PlayDiamondDropSound();
      hud.ShowDiamondEffect(
          chair, item.iCount, FishToWindowLayer(HUD_LAYER, scattered), 1, 1, t + FLY_START, DIAMOND_SPEED,
          [this](const GLOBAL::Params& p) { DiamondFlyFinishedCallback(p); },
          FlightParams({std::any(chair), std::any(item.iCount)}));
    } else if (type == COST_ITEM) {
      if (mine) {
        CostRandWndController& roll = CostRandWndController::Instance();
        // A roll already on screen keeps its own held amount. The further drop is not hidden, so
        // UpdateCost shows it at once.
        if (roll.IsShow()) {
          UpdateCost(PlayerDataGLOBAL::ItemNum(COST_ITEM));
        } else {
          if (RoomPlayer* me = MyPlayer()) me->mIsCosting = true;
          roll.ShowWnd(item.iCount);
          mCacheCostNum = item.iCount;
          // With 100 in stock and a drop of 20, the count is already 120; holding 20 keeps the
          // label at 100 until CostRandFinished is called with 20 and lets it reach 120.
          AddCost(PlayerDataGLOBAL::ItemNum(COST_ITEM), item.iCount);
        }
      } else {
        // Gets the position as sent, together with both chairs, whereas the flights get the one
        // already turned for the viewer.
        CostFlyEffectManager::Instance().ShowEffect(chair, mMyChairID, raw);
      }
    } else if (type == MAGIC_GOLD_ITEM) {
      // The amount and its type are handed over under the fish's object ID before the flight
      // starts, so the turntable for that fish can account for them.
      turntables.AddCacheDropMagicGold(cmd.dwFishObjID, item.iCount);
      turntables.AddCacheDropMagicGoldItemType(cmd.dwFishObjID, MAGIC_GOLD_ITEM);
      itemDropFly(item, t + FLY_START);
    } else if (IsItemDropFly(type)) {
      itemDropFly(item, t + FLY_START);
    } else if (type >= 141 && type <= 143) {
      itemDropFly(item, t + ROUGH_FLY_START);
    } else {
      // Remaining types fly from their own scattered point on the HUD layer. The type travels as
      // the second value because ItemFlyFinishedCallback chooses by it.
      hud.ShowItemFlyEffect(
          chair, type, item.iCount, FishToWindowLayer(HUD_LAYER, scattered), t + FLY_START, ITEM_SPEED,
          [this](const GLOBAL::Params& p) { ItemFlyFinishedCallback(p); },
          FlightParams({std::any(chair), std::any(item.iItemType), std::any(item.iCount)}));
    }
  }
}

// --- ground scores ---

void BaseRoom::S_GroundScore(const CMD_S_GetGroundScore& cmd) {
  // Runs before the chair check, so another seat's message triggers it too. Everything after the
  // check, the seat's own handler included, is for the own chair only.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  if (cmd.wChair != mMyChairID) return;
  // Needs no turning as in S_DropItem, because the chair is the viewer's own.
  const engine::Vector3 p = FishToWindowLayer(
      ITEM_DROP_LAYER, {static_cast<float>(cmd.iPosX) / 100, static_cast<float>(cmd.iPosY) / 100,
                        static_cast<float>(cmd.iPosZ) / 100});
  const float t = static_cast<float>(engine::Time::time());
  BigTurntableManager& turntables = BigTurntableManager::Instance();
  // No landing callback is passed: the scores are recorded as the message is handled, not when the
  // flight ends.
  auto fly = [&](int itemType, std::int64_t num, int offset, float start) {
    ItemDropEffectWndController::Instance().ShowItemFlyEffect(cmd.wChair, itemType, num, offset, p, start,
                                                              ITEM_SPEED, nullptr, GLOBAL::Params{});
  };
  // Every write checks that the record is there and the entry exists; a failed one is
  // skipped alone and reported, the others still count.
  auto record = [](std::size_t entry) -> RoleGroundScore* {
    const auto& data = PlayerDataGLOBAL::mPlayerData;
    if (!data || entry >= RoleGroundScore::SCORE_TYPE_COUNT) return nullptr;
    return &data->mRoleGroundScore;
  };
  auto fail = [](std::size_t entry) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        std::string(GROUND_SCORE_FAILURE) + ": no ground score record for entry " + std::to_string(entry),
        nullptr, true, nullptr);
  };
  auto add = [&](std::size_t entry, std::int64_t score, std::int64_t addition) {
    RoleGroundScore* r = record(entry);
    if (!r) return fail(entry);
    // Server amounts: the sums stop at the 64-bit ends instead of overflowing.
    r->lScores[entry] = SaturatingAdd(r->lScores[entry], score);
    r->lAdditions[entry] = SaturatingAdd(r->lAdditions[entry], addition);
  };

  switch (cmd.iGroundScoreType) {
    case MAGIC_GOLD_SCORE:
      if (cmd.lTotalScore > 0) {
        // Amount and type are both filed under the same fish object ID, as for the magic gold item
        // in S_DropItem.
        turntables.AddCacheDropMagicHuntScore(cmd.dwFishObjID, cmd.lTotalScore);
        turntables.AddCacheDropMagicHuntScoreItemType(cmd.dwFishObjID, GROUND_MAGIC_GOLD_SCORE);
        fly(GROUND_MAGIC_GOLD_SCORE, cmd.lTotalScore, SCORE_OFFSET_LEFT, t + SCORE_FLY_START);
        add(ENTRY_MAGIC_HUNT, cmd.lTotalScore, cmd.lAdditionScore);
      }
      break;
    case GEM_STONE_SCORE:
      if (cmd.lTotalScore > 0) {
        fly(GROUND_GEM_STONE_SCORE, cmd.lTotalScore, SCORE_OFFSET_LEFT, t + SCORE_FLY_START);
        add(ENTRY_GEM_STONE, cmd.lTotalScore, cmd.lAdditionScore);
      }
      break;
    case ROUGH_SCORE:
      // One message can carry both scores. The lucky one flies first, to the right at 1.5 seconds,
      // and the total follows to the left at 1.7; the turntables are told only when both are
      // positive.
      if (cmd.lLuckyScore > 0) {
        if (cmd.lTotalScore > 0)
          turntables.AddCacheDropRoughScore(cmd.dwFishObjID, cmd.lTotalScore, cmd.lLuckyScore);
        fly(GROUND_ROUGH_LUCKY_SCORE, cmd.lLuckyScore, SCORE_OFFSET_RIGHT, t + FLY_START);
        if (cmd.iRoughItemType >= 141 && cmd.iRoughItemType <= 143) {
          if (RoleGroundScore* r = record(ENTRY_ROUGH_LUCKY)) {
            std::int64_t* best[3] = {&r->Rough1LuckyScore, &r->Rough2LuckyScore, &r->Rough3LuckyScore};
            std::int64_t* bestAddition[3] = {&r->Rough1LuckyScoreAddition, &r->Rough2LuckyScoreAddition,
                                             &r->Rough3LuckyScoreAddition};
            // Maps 141, 142 and 143 to slots 0, 1 and 2; the range check above keeps the index
            // inside the arrays.
            const int k = cmd.iRoughItemType - 141;
            // A best-of per rough item; entry 3 is the sum of the three bests.
            if (*best[k] < cmd.lLuckyScore) {
              *best[k] = cmd.lLuckyScore;
              *bestAddition[k] = cmd.lAdditionLuckyScore;
              // The sum is rebuilt from the bests, not added to. With bests of 100, 50 and 0, a
              // new 120 for the first gives 170, where adding would give 270. The addition stored
              // is the one that came with the best score, even if an earlier one was larger.
              auto sum3 = [](std::int64_t a, std::int64_t b, std::int64_t c) {
                return SaturatingAdd(SaturatingAdd(a, b), c);
              };
              r->lScores[ENTRY_ROUGH_LUCKY] = sum3(r->Rough1LuckyScore, r->Rough2LuckyScore, r->Rough3LuckyScore);
              r->lAdditions[ENTRY_ROUGH_LUCKY] =
                  sum3(r->Rough1LuckyScoreAddition, r->Rough2LuckyScoreAddition, r->Rough3LuckyScoreAddition);
            }
          } else {
            fail(ENTRY_ROUGH_LUCKY);
          }
        }
      }
      if (cmd.lTotalScore > 0) {
        fly(GROUND_ROUGH_SCORE, cmd.lTotalScore, SCORE_OFFSET_LEFT, t + ROUGH_SCORE_FLY_START);
        add(ENTRY_ROUGH, cmd.lTotalScore, cmd.lAdditionScore);
      }
      break;
    default:
      break;
  }
  // Comes after the record is written, and also runs for a kind the switch does not handle.
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_GroundScore(cmd);
}
