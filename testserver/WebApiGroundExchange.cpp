// The grounds' exchange (1011) of the test server's web API, over HTTP and as common logic.
// The colour grounds (ExchangeType 1 and 4): the exchange table's row times the count taken
// from the caller's items (what the account holds, at least none), its rewards times the
// count booked, and the lucky-score entries and reply id the case scripted.
// Magic gold (ExchangeType 2): the row's cost times the count and, per unit, one of the day's
// free exchanges (ExchangeParam 1) or one token; a shortage answers PackageChangeError and
// takes nothing. The reply count and id may be scripted.

#include <algorithm>
#include <mutex>
#include <utility>

#include "net/web/NetErrorCode.h"
#include "net/web/WebRankActions.h"
#include "tables/ZR_ColorExchangeConfig_A.h"
#include "tables/ZR_MagicGoldExchangeConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

// Replaces the whole script at once. The outer vector holds one list for each coming colour
// exchange, used front first by ColourExchange; the reply ID is read there without being cleared,
// so it holds until the next call.
void WebApi::ScriptColourExchange(std::vector<std::vector<RewardItemBase>> luckyEntries,
                                  std::optional<std::int32_t> replyID) {
  std::lock_guard<std::mutex> lock(mMutex);
  mColourExchangeLucky = std::move(luckyEntries);
  mColourExchangeReplyID = replyID;
}

// An empty result differs from an error answer: it means the exchange type has no handler here,
// and DispatchLobby goes on to its own switch. Types 2 and 3 are handed on with the raw data, so
// MagicGoldExchange reads the request again.
std::optional<WebApi::Answer> WebApi::ColourExchange(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_GroundExchangeData>(data);
  if (!request) return Answer{NetErrorCode::ParError, std::nullopt};
  if (request->ExchangeType == 2) return MagicGoldExchange(data, caller);
  if (request->ExchangeType == 3) return PearlExchange(data, caller);
  if (request->ExchangeType != 1 && request->ExchangeType != 4) return std::nullopt;
  // Type 4 looks the ID up in the _A table and type 1 in the plain one, so the same ExchangeID can
  // name different rows.
  const ZR_ColorExchangeConfig* row = request->ExchangeType == 4
                                          ? ZR_ColorExchangeConfigManager_A::Instance().GetItem(request->ExchangeID)
                                          : ZR_ColorExchangeConfigManager::Instance().GetItem(request->ExchangeID);
  if (!row || request->ExchangeCount < 1) return Answer{NetErrorCode::ParError, std::nullopt};
  // Widened first, so that the products with the row's numbers are formed in 64 bits.
  const std::int64_t count = request->ExchangeCount;
  auto& items = caller.player.mRoleItemPackage.drDatas;
  const std::pair<int, std::int64_t> consumes[5] = {{row->Consume1ItemType, row->Consume1ItemNum},
                                                    {row->Consume2ItemType, row->Consume2ItemNum},
                                                    {row->Consume3ItemType, row->Consume3ItemNum},
                                                    {row->Consume4ItemType, row->Consume4ItemNum},
                                                    {row->Consume5ItemType, row->Consume5ItemNum}};
  for (const auto& [type, num] : consumes) {
    if (type < 1 || num < 1) continue;
    auto it = items.find(type);
    // A shortage does not stop the exchange: with 30 held, a cost of 20 and a count of 2, max(0,
    // 30 - 40) leaves 0. An item without an entry is skipped, not created.
    if (it != items.end()) it->second.lItemCount = std::max<std::int64_t>(0, it->second.lItemCount - num * count);
  }
  WebResponse_GroundExchangeData reply;
  reply.ExchangeType = request->ExchangeType;
  // The scripted ID changes the reply alone; cost and rewards still come from the requested row.
  reply.ExchangeID = mColourExchangeReplyID.value_or(request->ExchangeID);
  reply.ExchangeCount = request->ExchangeCount;
  reply.ExchangeParam = request->ExchangeParam;
  if (row->Reward1ItemType >= 1 && row->Reward1ItemNum >= 1)
    reply.Rewards.emplace_back(row->Reward1ItemType, row->Reward1ItemNum * count, row->Reward1BindFlag != 0);
  if (row->Reward2ItemType >= 1 && row->Reward2ItemNum >= 1)
    reply.Rewards.emplace_back(row->Reward2ItemType, row->Reward2ItemNum * count, row->Reward2BindFlag != 0);
  // One list is used up per exchange, so an empty inner list scripts an exchange without lucky
  // entries.
  if (!mColourExchangeLucky.empty()) {
    for (const RewardItemBase& entry : mColourExchangeLucky.front()) reply.Rewards.push_back(entry);
    mColourExchangeLucky.erase(mColourExchangeLucky.begin());
  }
  // Booking comes after the lucky entries are added, so that they reach the package too. An entry
  // with a type or number below 1 stays in the reply but is not booked.
  for (const RewardItemBase& r : reply.Rewards) {
    if (r.ItemType < 1 || r.ItemNum < 1) continue;
    RoleItemBase& item = items[r.ItemType];
    item.iItemType = r.ItemType;
    item.lItemCount += r.ItemNum;
  }
  return Answer{0, Dump(reply)};
}

void WebApi::ScriptMagicGoldExchange(std::optional<std::int32_t> replyCount, std::optional<std::int32_t> replyID) {
  std::lock_guard<std::mutex> lock(mMutex);
  mMagicGoldReplyCount = replyCount;
  mMagicGoldReplyID = replyID;
}

// Where ColourExchange clamps a shortage to zero, this one refuses it, so the checks must stand
// ahead of the first subtraction.
WebApi::Answer WebApi::MagicGoldExchange(const WebJson& data, Account& caller) {
  constexpr int TOKEN = 111;
  auto request = ReadData<WebRequest_GroundExchangeData>(data);
  if (!request) return Answer{NetErrorCode::ParError, std::nullopt};
  const ZR_MagicGoldExchangeConfig* row = ZR_MagicGoldExchangeConfigManager::Instance().GetItem(request->ExchangeID);
  const bool byFree = request->ExchangeParam == 1;
  if (!row || request->ExchangeCount < 1 || (!byFree && request->ExchangeParam != 2))
    return Answer{NetErrorCode::ParError, std::nullopt};
  const std::int64_t count = request->ExchangeCount;
  PlayerData& player = caller.player;
  auto& items = player.mRoleItemPackage.drDatas;
  auto held = [&](int type) {
    auto it = items.find(type);
    return it == items.end() ? std::int64_t{0} : it->second.lItemCount;
  };
  const ZR_VIPLevelConfig* vip = ZR_VIPLevelConfigManager::Instance().GetItem(player.mRoleVIPData.iLevel);
  // With an allowance of 5 and 3 already used, 2 are left. A VIP level without a row has no free
  // exchanges, and a count above the allowance gives 0, not a negative number.
  const std::int64_t freeLeft =
      std::max<std::int64_t>(0, (vip ? vip->MagicGoldExchangeCount : 0) - player.mRoleMagicGoldExchange.iExchangedCount);
  // Both prices scale with the count: a cost of 100 and a count of 3 need 300 of the item plus 3
  // free exchanges or 3 tokens.
  if (held(row->ConsumeItemType) < row->ConsumeItemNum * count || (byFree ? freeLeft : held(TOKEN)) < count)
    return Answer{NetErrorCode::PackageChangeError, std::nullopt};
  items[row->ConsumeItemType].lItemCount -= row->ConsumeItemNum * count;
  if (byFree)
    player.mRoleMagicGoldExchange.iExchangedCount += static_cast<std::int32_t>(count);
  else
    items[TOKEN].lItemCount -= count;
  WebResponse_GroundExchangeData reply;
  reply.ExchangeType = request->ExchangeType;
  reply.ExchangeID = mMagicGoldReplyID.value_or(request->ExchangeID);
  // A scripted count is only what the client is told; the cost and the rewards use the requested
  // count.
  reply.ExchangeCount = mMagicGoldReplyCount.value_or(request->ExchangeCount);
  reply.ExchangeParam = request->ExchangeParam;
  if (row->Reward1ItemType >= 1 && row->Reward1ItemNum >= 1)
    reply.Rewards.emplace_back(row->Reward1ItemType, row->Reward1ItemNum * count, row->Reward1BindFlag != 0);
  if (row->Reward2ItemType >= 1 && row->Reward2ItemNum >= 1)
    reply.Rewards.emplace_back(row->Reward2ItemType, row->Reward2ItemNum * count, row->Reward2BindFlag != 0);
  for (const RewardItemBase& r : reply.Rewards) {
    RoleItemBase& item = items[r.ItemType];
    item.iItemType = r.ItemType;
    item.lItemCount += r.ItemNum;
  }
  return Answer{0, Dump(reply)};
}

}  // namespace testserver
