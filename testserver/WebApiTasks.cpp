// The task actions of the test server's web API: the novice task claim, paid from the task
// table's row and booked in the caller's task record, the ground-guide step, the redeem
// codes, and what a collected cash order books beside its rewards.

#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>

#include "foundation/SaturatingMath.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebTaskActions.h"
#include "platform/ECashPay.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_RoughGiftConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_ShopGoldConfig.h"
#include "tables/ZR_ShopMatchTicketConfig.h"
#include "tables/ZR_TaskConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

// Drops a reward slot with no type or no amount, so a row with a single reward yields one entry.
void Add(std::vector<RewardItemBase>& out, int type, std::int64_t num, int bind) {
  if (type >= 1 && num >= 1) out.emplace_back(type, num, bind != 0);
}

// Adds rewards to the item package and stops a count at the 64-bit maximum instead of overflowing.
// Indexing creates the entry for a type the player has not held before, which is why the type is
// written as well. Bound items are counted twice over, in the total and in the bound count.
void Book(PlayerData& player, const std::vector<RewardItemBase>& rewards) {
  for (const RewardItemBase& r : rewards) {
    RoleItemBase& item = player.mRoleItemPackage.drDatas[r.ItemType];
    item.iItemType = r.ItemType;
    item.lItemCount = r.ItemNum > std::numeric_limits<std::int64_t>::max() - item.lItemCount
                          ? std::numeric_limits<std::int64_t>::max()
                          : item.lItemCount + r.ItemNum;
    if (r.BindFlag) item.lBindCount += r.ItemNum;
  }
}

// Accepts null, so the result of a table lookup can be passed in directly.
bool IsNoviceRow(const ZR_TaskConfig* row) {
  return row && row->TaskType == ZR_TaskConfigManager::TASKTYPE_NOVICE;
}

}  // namespace

// Returns nullopt when the first id is not a novice row, which leaves the request to the other
// task rules. Otherwise it checks, pays and moves the novice stage on by one.
std::optional<WebApi::Answer> WebApi::NoviceTaskReward(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_RoleTaskGetRewardData>(data);
  if (!request || request->TaskID.empty()) return Answer{NetErrorCode::ParError, std::nullopt};
  const int id = request->TaskID.front();
  const ZR_TaskConfig* row = ZR_TaskConfigManager::Instance().GetItem(id);
  // Day and main tasks (claimed several at a time) are the task rules' own.
  if (!IsNoviceRow(row)) return std::nullopt;
  // Comes after the novice check on purpose: a request with several day tasks must get past this
  // method and not be refused here for its size.
  if (request->TaskID.size() != 1) return Answer{NetErrorCode::ParError, std::nullopt};
  TaskData_New& tasks = caller.player.mTaskData;
  auto& claimed = tasks.NoviceGettedIDs;
  // The finished stage blocks ids that were never claimed too. BookCashOrderKind sets it when the
  // novice task gift is bought, which ends the remaining claims.
  if (std::find(claimed.begin(), claimed.end(), id) != claimed.end() ||
      tasks.NoviceStage == ZR_TaskConfigManager::NOVICE_STAGE_FINISHED)
    return Answer{NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  // Tasks are claimed strictly in order: at stage 2 only a row of stage 3 passes. The stage is
  // widened to 64 bits so that adding 1 cannot overflow.
  if (row->Stage != static_cast<std::int64_t>(tasks.NoviceStage) + 1) return Answer{NetErrorCode::ParError, std::nullopt};
  WebResponse_RoleTaskGetRewardData reply;
  reply.TaskID = {id};
  Add(reply.Rewards, row->Reward1ItemType, row->Reward1ItemNum, row->Reward1BindFlag);
  Add(reply.Rewards, row->Reward2ItemType, row->Reward2ItemNum, row->Reward2BindFlag);
  Book(caller.player, reply.Rewards);
  claimed.push_back(id);
  ++tasks.NoviceStage;
  // The chain ends where the next id is not a novice row, so novice ids have to be consecutive. If
  // they run from 101 to 105, claiming 105 looks up 106 and finishes the stage, and a gap after
  // 103 would finish it there. The test for the largest int keeps id + 1 from overflowing.
  const bool last = id == std::numeric_limits<int>::max() || !IsNoviceRow(ZR_TaskConfigManager::Instance().GetItem(id + 1));
  if (last) tasks.NoviceStage = ZR_TaskConfigManager::NOVICE_STAGE_FINISHED;
  return Answer{0, Dump(reply)};
}

// Stores the step as the client sends it, even one lower than the current step, and echoes it
// back.
WebApi::Answer WebApi::SetGroundGuideStep(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_SetGroundGuideStepData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  caller.player.mRoleBaseData.iGroundGuideStep = request->GroundGuideStep;
  WebResponse_SetGroundGuideStepData reply;
  reply.GroundGuideStep = request->GroundGuideStep;
  return {0, Dump(reply)};
}

// Pays a code's rewards once per account; different accounts can each redeem the same code.
WebApi::Answer WebApi::RedeemCodeReward(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_GetRedeemCodeRewardData>(data);
  if (!request || !request->Code) return {NetErrorCode::ParError, std::nullopt};
  const std::string& code = *request->Code;
  auto it = mSettings.redeemCodes.find(code);
  if (it == mSettings.redeemCodes.end()) return {NetErrorCode::Fail, std::nullopt};
  // The insert both tests and marks the code. It follows the lookup so that an unknown code is not
  // remembered against the account and can still be redeemed if it is added to the settings later.
  if (!caller.redeemedCodes.insert(code).second) return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  WebResponse_GetRedeemCodeRewardData reply;
  reply.Code = code;
  reply.rewards = it->second;
  Book(caller.player, reply.rewards);
  return {0, Dump(reply)};
}

namespace {

// The price the client books for an order, read from the same tables: the row of the kind's
// table that the shop id names, priced by its pay row; 0 where the tables have none.
template <class Manager>
std::int64_t RowPayPrice(std::int32_t shopID) {
  // Fits any manager whose rows have a PayID. The shop id finds the row, and its PayID finds the
  // price.
  const auto* row = Manager::Instance().GetItem(shopID);
  const ZR_PayBaseConfig* pay = row ? ZR_PayBaseConfigManager::Instance().GetItem(row->PayID) : nullptr;
  return pay ? pay->Price : 0;
}

// A box gift raises its ground's bonus by the row's score addition, as on the client.
template <class Manager>
std::int64_t BookBoxGift(PlayerData& player, int additionKey, std::int32_t shopID) {
  const auto* row = Manager::Instance().GetItem(shopID);
  // Leaves before the map is touched, so an unknown shop id adds no empty entry.
  if (!row) return 0;
  auto& map = player.mRoleGroundAdditionPackage.drDatas;
  auto it = map.find(additionKey);
  // A ground without a bonus starts at 0. A score addition of 20 then gives 20, and a second
  // purchase gives 40.
  if (it == map.end()) it = map.emplace(additionKey, RoleGroundAdditionBase(additionKey, 0)).first;
  it->second.iValue = satmath::SaturatingAdd<std::int32_t>(it->second.iValue, row->ScoreAddition);
  return RowPayPrice<Manager>(shopID);
}

}  // namespace

// Applies what the order's kind changes on the player and finds its price, then hands the price to
// BookPayment. The price comes from the tables, and orderPrice is used for the daily gift alone.
void WebApi::BookCashOrderKind(PlayerData& player, std::int32_t payType, std::int32_t shopID,
                               std::int64_t orderPrice) {
  RoleChargeGift& gift = player.mRoleChargeGift;
  // Runs before the kind is looked at, so even a kind that the switch does not handle raises
  // iBuyedID to at least 1. A higher id is kept, except that a charge gift replaces it with its
  // own shop id.
  gift.iBuyedID = std::max(gift.iBuyedID, 1);
  std::int32_t& classic = player.mRoleClassicCannonLevel.iLevel;
  std::int64_t price = 0;
  switch (static_cast<ECashPay>(payType)) {
    case ECashPay::Diamond:
      price = RowPayPrice<ZR_ShopDiamondConfigManager>(shopID);
      break;
    case ECashPay::Gold:
      price = RowPayPrice<ZR_ShopGoldConfigManager>(shopID);
      break;
    case ECashPay::GiftShop:
      price = RowPayPrice<ZR_ShopGiftConfigManager>(shopID);
      break;
    case ECashPay::CannonShop:
      price = RowPayPrice<ZR_ShopCannonConfigManager>(shopID);
      break;
    case ECashPay::MatchTicket:
      price = RowPayPrice<ZR_ShopMatchTicketConfigManager>(shopID);
      break;
    case ECashPay::ChargeGift:
      gift.iBuyedID = shopID;
      // The gift can raise the cannon level but not lower it: at level 8, a row that opens level 5
      // leaves it at 8.
      if (const ZR_ChargeGiftConfig* row = ZR_ChargeGiftConfigManager::Instance().GetItem(shopID))
        classic = std::max(classic, row->OpenCannonLv);
      price = RowPayPrice<ZR_ChargeGiftConfigManager>(shopID);
      break;
    case ECashPay::EasyUpGift:
      if (const ZR_EasyUpGiftConfig* row = ZR_EasyUpGiftConfigManager::Instance().GetItem(shopID))
        classic = row->CannonLv;
      price = RowPayPrice<ZR_EasyUpGiftConfigManager>(shopID);
      break;
    case ECashPay::MonthCard:
      // The price comes from the table's single constant row, so the shop id plays no part. The
      // card's valid time is not extended here but in BookMonthCard.
      if (const ZR_MonthCardConfig* row = ZR_MonthCardConfigManager::Instance().Const())
        if (const ZR_PayBaseConfig* pay = ZR_PayBaseConfigManager::Instance().GetItem(row->PayID)) price = pay->Price;
      break;
    case ECashPay::ColorBoxGift:
      // The second argument is the key of the bonus entry. Each box gift kind has a different one,
      // so their bonuses add up separately.
      price = BookBoxGift<ZR_ColorGiftConfigManager>(player, 1, shopID);
      break;
    case ECashPay::RoughBoxGift:
      price = BookBoxGift<ZR_RoughGiftConfigManager>(player, 3, shopID);
      break;
    case ECashPay::GemStoneBoxGift:
      price = BookBoxGift<ZR_GemStoneGiftConfigManager>(player, 5, shopID);
      break;
    case ECashPay::MagicHuntBoxGift:
      price = BookBoxGift<ZR_MagicHuntGiftConfigManager>(player, 10, shopID);
      break;
    case ECashPay::Color_A_BoxGift:
      price = BookBoxGift<ZR_ColorGiftConfigManager_A>(player, 11, shopID);
      break;
    case ECashPay::NoviceTaskGift:
      // From here on NoviceTaskReward answers every novice claim as already claimed.
      player.mTaskData.NoviceStage = ZR_TaskConfigManager::NOVICE_STAGE_FINISHED;
      if (const ZR_PayBaseConfig* pay =
              ZR_PayBaseConfigManager::Instance().GetItem(ZR_PayBaseConfigManager::PAYID_NOVICETASKGIFT_ID))
        price = pay->Price;
      break;
    case ECashPay::DailyGift:  // priced by the activity, which the order carries
      price = orderPrice;
      break;
    default:
      return;
  }
  // Without a price no payment is booked, so the payment counters and VIP experience stay as they
  // are, but the changes made in the switch remain.
  if (price > 0) BookPayment(player, price);
}

// Updates the payment counters that the task rules read, then turns the price into VIP experience
// and levels.
void WebApi::BookPayment(PlayerData& player, std::int64_t price) {
  const std::int32_t p = satmath::ClampToInt32(std::max<std::int64_t>(price, 0));
  TaskData_New& t = player.mTaskData;
  // These keep the largest single payment, while the two counters below count payments. Starting
  // from zero, payments of 30, 100 and 50 leave 100 here and 3 there.
  t.iPayBigOnce = std::max(t.iPayBigOnce, p);
  t.iDayPayBigOnce = std::max(t.iDayPayBigOnce, p);
  t.iExchargeTimes = satmath::SaturatingAdd<std::int32_t>(t.iExchargeTimes, 1);
  t.iDayExchargeTimes = satmath::SaturatingAdd<std::int32_t>(t.iDayExchargeTimes, 1);
  const ZR_ConstantConfig* constants =
      ZR_ConstantConfigManager::Instance().HasConst() ? ZR_ConstantConfigManager::Instance().Const() : nullptr;
  // Without the constants the rate is 0: the payment still counts for tasks but earns no
  // experience.
  const std::int64_t rate = constants ? constants->MoneyToVIPExp : 0;
  RoleVIPData& vip = player.mRoleVIPData;
  // Multiplies before dividing so that small prices lose as little as possible. A price of 250 at
  // rate 30 earns 75, while a price of 3 gives 90 / 100, which rounds down to 0.
  std::int64_t exp = satmath::SaturatingAdd<std::int64_t>(vip.lEXP, satmath::SaturatingMul<std::int64_t>(p, rate) / 100);
  int level = vip.iLevel;
  if (const std::vector<ZR_VIPLevelConfig>* rows = ZR_VIPLevelConfigManager::Instance().GetAllItem()) {
    const auto lastLevel = static_cast<std::int64_t>(rows->size()) - 1;
    // lEXP is the progress within the current level, so each step up subtracts what that level
    // needed. If levels 0 and 1 need 100 and 300, a player at level 0 with 450 goes to level 1
    // with 350 and then level 2 with 50. Rows are indexed by level and so must be in level order.
    // At the last level experience just accumulates, and an empty table skips the loop because
    // lastLevel is -1.
    while (level >= 0 && level < lastLevel && exp >= (*rows)[static_cast<std::size_t>(level)].OpenNeedExp) {
      exp = satmath::SaturatingSub<std::int64_t>(exp, (*rows)[static_cast<std::size_t>(level)].OpenNeedExp);
      ++level;
    }
  }
  vip.iLevel = level;
  vip.lEXP = exp;
}

}  // namespace testserver
