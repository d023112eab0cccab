// The saving pot's actions of the test server's web API: the pot and the item package
// (1015), and the payout of the whole pot into gold for the fee of the caller's VIP row
// (1016).

#include <limits>

#include "net/web/NetErrorCode.h"
#include "net/web/WebShopActions.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

WebApi::Answer WebApi::SavingPotSync(Account& caller) {
  WebResponse_SavingPotSyncData reply;
  reply.RoleSavingPot = WebToJson(caller.player.mRoleSavingPot);
  reply.RoleItemPackage = WebToJson(caller.player.mRoleItemPackage);
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::SavingPotGetReward(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_SavingPotGetRewardData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  RoleSavingPot& pot = caller.player.mRoleSavingPot;
  // The client asks for what it believes the pot holds: an empty pot or a stale amount is
  // refused, and the client fetches the pot again.
  if (pot.lPotNum < 1 || request->GetNum != pot.lPotNum) return {NetErrorCode::ParError, std::nullopt};
  auto& items = caller.player.mRoleItemPackage.drDatas;
  const ZR_VIPLevelConfig* row = ZR_VIPLevelConfigManager::Instance().GetItem(caller.player.mRoleVIPData.iLevel);
  if (row && row->PiggyBankGetConsumeItemType >= 1 && row->PiggyBankGetConsumeItemNum >= 1) {
    RoleItemBase& fee = items[row->PiggyBankGetConsumeItemType];
    fee.iItemType = row->PiggyBankGetConsumeItemType;
    if (fee.lItemCount < row->PiggyBankGetConsumeItemNum) return {NetErrorCode::DiamondNotEnough, std::nullopt};
    fee.lItemCount -= row->PiggyBankGetConsumeItemNum;
    if (fee.lBindCount > fee.lItemCount) fee.lBindCount = fee.lItemCount;
  }
  RoleItemBase& gold = items[1];
  gold.iItemType = 1;
  gold.lItemCount = pot.lPotNum > std::numeric_limits<std::int64_t>::max() - gold.lItemCount
                        ? std::numeric_limits<std::int64_t>::max()
                        : gold.lItemCount + pot.lPotNum;
  WebResponse_SavingPotGetRewardData reply;
  reply.GetNum = pot.lPotNum;
  pot.lPotNum = 0;
  reply.RoleSavingPot = WebToJson(pot);
  return {0, Dump(reply)};
}

}  // namespace testserver
