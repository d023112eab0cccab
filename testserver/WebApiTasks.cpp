// The task actions of the test server's web API: the novice task claim, paid from the task
// table's row and booked in the caller's task record, the ground-guide step, the redeem
// codes, and what a collected cash order books beside its rewards.

#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>

#include "net/web/NetErrorCode.h"
#include "net/web/WebTaskActions.h"
#include "platform/ECashPay.h"
#include "tables/ZR_TaskConfig.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

void Add(std::vector<RewardItemBase>& out, int type, std::int64_t num, int bind) {
  if (type >= 1 && num >= 1) out.emplace_back(type, num, bind != 0);
}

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

bool IsNoviceRow(const ZR_TaskConfig* row) {
  return row && row->TaskType == ZR_TaskConfigManager::TASKTYPE_NOVICE;
}

}  // namespace

std::optional<WebApi::Answer> WebApi::NoviceTaskReward(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_RoleTaskGetRewardData>(data);
  if (!request || request->TaskID.empty()) return Answer{NetErrorCode::ParError, std::nullopt};
  const int id = request->TaskID.front();
  const ZR_TaskConfig* row = ZR_TaskConfigManager::Instance().GetItem(id);
  // Day and main tasks (claimed several at a time) are the task rules' own.
  if (!IsNoviceRow(row)) return std::nullopt;
  if (request->TaskID.size() != 1) return Answer{NetErrorCode::ParError, std::nullopt};
  TaskData_New& tasks = caller.player.mTaskData;
  auto& claimed = tasks.NoviceGettedIDs;
  if (std::find(claimed.begin(), claimed.end(), id) != claimed.end() ||
      tasks.NoviceStage == ZR_TaskConfigManager::NOVICE_STAGE_FINISHED)
    return Answer{NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  if (row->Stage != static_cast<std::int64_t>(tasks.NoviceStage) + 1) return Answer{NetErrorCode::ParError, std::nullopt};
  WebResponse_RoleTaskGetRewardData reply;
  reply.TaskID = {id};
  Add(reply.Rewards, row->Reward1ItemType, row->Reward1ItemNum, row->Reward1BindFlag);
  Add(reply.Rewards, row->Reward2ItemType, row->Reward2ItemNum, row->Reward2BindFlag);
  Book(caller.player, reply.Rewards);
  claimed.push_back(id);
  ++tasks.NoviceStage;
  const bool last = id == std::numeric_limits<int>::max() || !IsNoviceRow(ZR_TaskConfigManager::Instance().GetItem(id + 1));
  if (last) tasks.NoviceStage = ZR_TaskConfigManager::NOVICE_STAGE_FINISHED;
  return Answer{0, Dump(reply)};
}

WebApi::Answer WebApi::SetGroundGuideStep(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_SetGroundGuideStepData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  caller.player.mRoleBaseData.iGroundGuideStep = request->GroundGuideStep;
  WebResponse_SetGroundGuideStepData reply;
  reply.GroundGuideStep = request->GroundGuideStep;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::RedeemCodeReward(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_GetRedeemCodeRewardData>(data);
  if (!request || !request->Code) return {NetErrorCode::ParError, std::nullopt};
  const std::string& code = *request->Code;
  auto it = mSettings.redeemCodes.find(code);
  if (it == mSettings.redeemCodes.end()) return {NetErrorCode::Fail, std::nullopt};
  if (!caller.redeemedCodes.insert(code).second) return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  WebResponse_GetRedeemCodeRewardData reply;
  reply.Code = code;
  reply.rewards = it->second;
  Book(caller.player, reply.rewards);
  return {0, Dump(reply)};
}

void WebApi::BookCashOrderKind(PlayerData& player, std::int32_t payType, std::int32_t shopID) {
  RoleChargeGift& gift = player.mRoleChargeGift;
  gift.iBuyedID = std::max(gift.iBuyedID, 1);
  switch (static_cast<ECashPay>(payType)) {
    case ECashPay::ChargeGift:
      gift.iBuyedID = shopID;
      break;
    case ECashPay::NoviceTaskGift:
      player.mTaskData.NoviceStage = ZR_TaskConfigManager::NOVICE_STAGE_FINISHED;
      break;
    default:
      break;
  }
}

}  // namespace testserver
