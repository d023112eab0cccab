// The pearl exchange (1011, ExchangeType 3) of the test server's web API, over HTTP and as
// common logic: the exchange table's row cost times the count taken from the caller's items
// and its reward times the count granted; a shortage answers PackageChangeError and takes
// nothing. The reply may be scripted to name another exchange id.

#include <mutex>

#include "net/web/NetErrorCode.h"
#include "net/web/WebRankActions.h"
#include "tables/ZR_PearlExchangeConfig.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

void WebApi::ScriptPearlExchange(std::optional<std::int32_t> replyID) {
  std::lock_guard<std::mutex> lock(mMutex);
  mPearlExchangeReplyID = replyID;
}

WebApi::Answer WebApi::PearlExchange(const WebJson& data, Account& caller) {
  constexpr std::int32_t MAX_COUNT = 99;
  auto request = ReadData<WebRequest_GroundExchangeData>(data);
  if (!request) return Answer{NetErrorCode::ParError, std::nullopt};
  const ZR_PearlExchangeConfig* row = ZR_PearlExchangeConfigManager::Instance().GetItem(request->ExchangeID);
  if (!row || request->ExchangeCount < 1 || request->ExchangeCount > MAX_COUNT || row->ConsumeItemNum < 0 ||
      row->RewardItemNum < 0)
    return Answer{NetErrorCode::ParError, std::nullopt};
  const std::int64_t count = request->ExchangeCount;
  auto& items = caller.player.mRoleItemPackage.drDatas;
  auto held = items.find(row->ConsumeItemType);
  const std::int64_t stock = held == items.end() ? 0 : held->second.lItemCount;
  if (stock < row->ConsumeItemNum * count) return Answer{NetErrorCode::PackageChangeError, std::nullopt};
  if (held != items.end()) held->second.lItemCount -= row->ConsumeItemNum * count;
  WebResponse_GroundExchangeData reply;
  reply.ExchangeType = request->ExchangeType;
  reply.ExchangeID = mPearlExchangeReplyID.value_or(request->ExchangeID);
  reply.ExchangeCount = request->ExchangeCount;
  reply.ExchangeParam = request->ExchangeParam;
  if (row->RewardItemType >= 1 && row->RewardItemNum >= 1) {
    reply.Rewards.emplace_back(row->RewardItemType, row->RewardItemNum * count, row->RewardBindFlag != 0);
    RoleItemBase& item = items[row->RewardItemType];
    item.iItemType = row->RewardItemType;
    item.lItemCount += row->RewardItemNum * count;
  }
  return Answer{0, Dump(reply)};
}

}  // namespace testserver
