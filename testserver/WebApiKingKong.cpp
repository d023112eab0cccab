// The slot machine's actions of the test server's web API: the bet list and last bet of a bet
// item (65), and a bet (66) settled by the next scripted result: the stake is taken, the
// paid spin's win and the free spins' wins (at the bet the result names) are added, and the
// reply carries the result as scripted.

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "net/web/NetErrorCode.h"
#include "net/web/WebKingKongActions.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

constexpr int ITEM_GOLD = 1;
constexpr int ITEM_PEARL = 6;

std::int64_t& Count(PlayerData& player, int itemType) {
  RoleItemBase& item = player.mRoleItemPackage.drDatas[itemType];
  item.iItemType = itemType;
  return item.lItemCount;
}

// bet x multiple / 1000 added to net; false when a step leaves 64 bits.
bool AddWin(std::int64_t& net, std::int64_t bet, std::int64_t multiple) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(bet, multiple, &product)) return false;
  return !__builtin_add_overflow(net, product / 1000, &net);
}

}  // namespace

void WebApi::SetKingKongBets(std::int32_t itemType, std::vector<std::int64_t> bets) {
  std::lock_guard<std::mutex> lock(mMutex);
  mKingKongBets[itemType] = std::move(bets);
}

void WebApi::ScriptKingKongResult(WebJson betResult) {
  std::lock_guard<std::mutex> lock(mMutex);
  mKingKongResults.push_back(std::move(betResult));
}

std::optional<WebApi::Answer> WebApi::DispatchKingKong(EActionID action, const WebJson& data, Account& caller) {
  if (action != EActionID::GetKingKongData && action != EActionID::KingKongBet) return std::nullopt;
  auto bets = [this](int itemType) {
    auto it = mKingKongBets.find(itemType);
    if (it != mKingKongBets.end()) return it->second;
    return itemType == ITEM_PEARL ? std::vector<std::int64_t>{10, 50, 100, 500}
                                  : std::vector<std::int64_t>{100, 1000, 10000, 100000};
  };
  if (action == EActionID::GetKingKongData) {
    auto request = ReadData<WebRequest_GetKingKongDataData>(data);
    if (!request || (request->ItemType != ITEM_GOLD && request->ItemType != ITEM_PEARL))
      return Answer{NetErrorCode::ParError, std::nullopt};
    WebResponse_GetKingKongData reply;
    reply.GameConfig.Bets = bets(request->ItemType);
    reply.LastBetNum = caller.kingKongLastBet[request->ItemType];
    reply.ItemType = request->ItemType;
    return Answer{0, Dump(reply)};
  }
  auto request = ReadData<WebRequest_KingKongBetData>(data);
  if (!request || (request->ItemType != ITEM_GOLD && request->ItemType != ITEM_PEARL))
    return Answer{NetErrorCode::ParError, std::nullopt};
  const std::vector<std::int64_t> list = bets(request->ItemType);
  if (request->BetIndex < 0 || request->BetIndex >= static_cast<int>(list.size()))
    return Answer{NetErrorCode::ParError, std::nullopt};
  const std::int64_t bet = list[static_cast<std::size_t>(request->BetIndex)];
  std::int64_t& count = Count(caller.player, request->ItemType);
  if (count < bet) return Answer{NetErrorCode::Fail, std::nullopt};

  WebJson resultJson = WebToJson(TurnResult{});
  if (!mKingKongResults.empty()) {
    resultJson = std::move(mKingKongResults.front());
    mKingKongResults.erase(mKingKongResults.begin());
  }
  // The account books what a sound result pays; a result that cannot be read or booked
  // takes the stake only.
  std::int64_t net = -bet;
  TurnResult result;
  if (WebFromJson(resultJson, result)) {
    std::int64_t won = -bet;
    bool ok = result.BetRt.Multiple < 1 || AddWin(won, bet, result.BetRt.Multiple);
    if (ok && !result.FreeRt.empty()) {
      ok = result.FreeBetIx >= 0 && result.FreeBetIx < static_cast<int>(list.size());
      for (const TurnResultBase& spin : result.FreeRt)
        ok = ok && AddWin(won, list[static_cast<std::size_t>(result.FreeBetIx)], spin.Multiple);
    }
    if (ok) net = won;
  }
  if (__builtin_add_overflow(count, net, &count)) count = std::numeric_limits<std::int64_t>::max();
  caller.kingKongLastBet[request->ItemType] = bet;

  WebResponse_KingKongBetData reply;
  reply.Game_Bet = bet;
  reply.RemainAmount = count;
  reply.Bets = list;
  reply.ItemType = request->ItemType;
  std::optional<WebResponse_KingKongBetData> edited;
  WebJson json = WebToJson(ExtremeWebRecord(reply, edited));
  if (const ExtremeNumbers* mode = ActiveExtremeNumbers()) EditJsonIntegers(*mode, "KingKongBetResult", resultJson);
  json["BetResult"] = std::move(resultJson);
  return Answer{0, WebDumpJson(json).value_or("{}")};
}

}  // namespace testserver
