// The relief fund's actions of the test server's web API: the caller's relief record (1013)
// and a claim (1014), which pays the VIP row's relief gold while the day's claims last and
// the caller's gold is below the limit. A test control turns the next answer into an error
// code or into data that does not read as the record.

#include <limits>
#include <mutex>

#include "net/web/NetErrorCode.h"
#include "net/web/WebShopActions.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

void WebApi::SetNextReliefAnswer(NextReliefAnswer next) {
  std::lock_guard<std::mutex> lock(mMutex);
  mNextRelief = next;
}

std::optional<WebApi::Answer> WebApi::ReliefScripted() {
  const NextReliefAnswer next = mNextRelief;
  mNextRelief = NextReliefAnswer::Normal;
  if (next == NextReliefAnswer::Error) return Answer{NetErrorCode::ParError, std::nullopt};
  if (next == NextReliefAnswer::Unreadable) return Answer{0, std::string(R"({"RoleReliefPayment":7})")};
  return std::nullopt;
}

WebApi::Answer WebApi::ReliefSync(Account& caller) {
  if (std::optional<Answer> scripted = ReliefScripted()) return *scripted;
  WebResponse_ReliefPaymentSyncData reply;
  reply.RoleReliefPayment = WebToJson(caller.player.mRoleReliefPayment);
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::ReliefGetReward(Account& caller) {
  if (std::optional<Answer> scripted = ReliefScripted()) return *scripted;
  PlayerData& player = caller.player;
  const ZR_VIPLevelConfig* row = ZR_VIPLevelConfigManager::Instance().GetItem(player.mRoleVIPData.iLevel);
  if (!row) return {NetErrorCode::ParError, std::nullopt};
  RoleReliefPayment& relief = player.mRoleReliefPayment;
  if (relief.iGettedCount >= row->ReliefPaymentCount) return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  const ZR_ConstantConfig* constants = ZR_ConstantConfigManager::Instance().Const();
  const std::int64_t limit = constants ? constants->ReliefPaymentItemNumLimit : 0;
  RoleItemBase& gold = player.mRoleItemPackage.drDatas[1];
  gold.iItemType = 1;
  if (gold.lItemCount >= limit) return {NetErrorCode::ParError, std::nullopt};
  const std::int64_t pay = row->ReliefPaymentFirstItemNum;
  gold.lItemCount = pay > std::numeric_limits<std::int64_t>::max() - gold.lItemCount
                        ? std::numeric_limits<std::int64_t>::max()
                        : gold.lItemCount + pay;
  ++relief.iGettedCount;
  WebResponse_ReliefPaymentGetRewardData reply;
  if (pay >= 1) reply.Rewards.emplace_back(1, pay, false);
  reply.RoleReliefPayment = WebToJson(relief);
  return {0, Dump(reply)};
}

}  // namespace testserver
