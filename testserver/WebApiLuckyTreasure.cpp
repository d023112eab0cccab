// The lucky-treasure raffle's actions of the test server's web API: the treasure list in its
// current periods (68), one period's state (69), the caller's records (70), the prizes handed
// out (71), a treasure's drawn periods (72), the caller's codes of a period (73) and a purchase
// of codes (74), paid from the caller's items. The test places the periods on the server clock
// and draws them; the server numbers the codes of a period from 10000001 in order of sale.

#include <limits>
#include <mutex>

#include "net/web/NetErrorCode.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

// Answers the raffle requests from mTreasures, the store shared by the setters, the test's edits
// and the purchases. DispatchLuckyTreasure decodes a request, looks up the treasure and its
// period, and builds the reply through ListRecord, NowRecord or inline code. A period's number is
// its position in the periods vector plus one, so replies derive it from the index. Among the
// actions only a purchase changes a period, raising sold and extending the caller's codes
// together. The setters lock mMutex themselves, while the dispatcher counts on it being held
// already.
constexpr std::int64_t kFirstCode = 10000001;
// Limits one request only; an account can hold more codes of a period through repeated purchases.
constexpr std::int32_t kMaxBet = 99;

// A TotalPeriod of zero or less falls back to the number of stored periods, so 0 with four periods
// is served as 4.
std::int32_t TotalOf(const WebApi::Treasure& t) {
  return t.info.TotalPeriod > 0 ? t.info.TotalPeriod : static_cast<std::int32_t>(t.periods.size());
}

// With three periods, number 3 gives index 2, while 0 and 4 give null. The test below 1 matters
// for 0, which would pass the size check and then index in front of the vector.
const WebApi::TreasurePeriod* PeriodOf(const WebApi::Treasure& t, std::int32_t period) {
  if (period < 1 || static_cast<std::size_t>(period) > t.periods.size()) return nullptr;
  return &t.periods[static_cast<std::size_t>(period - 1)];
}

// Looks up with find, so asking about an account that bought nothing adds no empty list to the
// period.
std::int32_t CodesOf(const WebApi::TreasurePeriod& p, const std::string& account) {
  auto it = p.codes.find(account);
  return it == p.codes.end() ? 0 : static_cast<std::int32_t>(it->second.size());
}

DtoLuckyTreasureData ListRecord(const WebApi::Treasure& t) {
  DtoLuckyTreasureData d = t.info;
  d.TotalPeriod = TotalOf(t);
  // The stored period overrides what info carries; if info.Period lies outside the stored periods,
  // info's own values are served.
  if (const WebApi::TreasurePeriod* p = PeriodOf(t, d.Period)) {
    d.Type = p->type;
    d.SoldCount = p->sold;
    d.EndTime = p->endTime;
    d.Winner = p->winner;
    d.PrizeNumBer = p->prizeNumber;
    d.FaceID = p->faceID;
    d.Nickname = p->nickname;
  }
  if (const WebApi::TreasurePeriod* next = PeriodOf(t, d.Period + 1)) d.NextPeriodEndTime = next->endTime;
  return d;
}

// Joins the treasure's fixed terms to the state of one period, which need not be the current one.
// The number and p must belong together, because the number alone selects the following period
// whose end time is sent. BuyNumber is the only field that depends on the account.
DtoLuckyTreasureNowData NowRecord(const WebApi::Treasure& t, std::int32_t period, const WebApi::TreasurePeriod& p,
                                  const std::string& account) {
  DtoLuckyTreasureNowData n;
  n.TreasureID = t.info.TreasureId;
  n.Period = period;
  n.TotalPeriod = TotalOf(t);
  n.DrawType = t.info.DrawType;
  n.Type = p.type;
  n.TreasureIcon = t.info.TreasureIcon;
  n.BuyPropsID = t.info.BuyPropsID;
  n.BuyPropsNum = t.info.BuyPropsNum;
  n.TurnOnTime = t.info.TurnOnTime;
  n.EndTime = p.endTime;
  n.CodeCount = t.info.CodeCount;
  n.LeastCodeCount = t.info.LeastCodeCount;
  n.Remark = t.remark;
  n.SoldCount = p.sold;
  n.RewardPropsID = t.info.RewardPropsID;
  n.RewardPropsNum = t.info.RewardPropsNum;
  n.BuyNumber = CodesOf(p, account);
  n.Winner = p.winner;
  n.PrizeNumBer = p.prizeNumber;
  n.FaceID = p.faceID;
  n.Nickname = p.nickname;
  if (const WebApi::TreasurePeriod* next = PeriodOf(t, period + 1)) n.NextPeriodEndTime = next->endTime;
  return n;
}

}  // namespace

// Replaces the whole raffle state: sold counts and bought codes live inside the periods, so they
// go with the old list, while items already paid stay spent.
void WebApi::SetTreasures(std::vector<Treasure> treasures, std::int32_t vipLimit,
                          std::vector<DtoLuckyTreasureRewardData> prizes) {
  std::lock_guard<std::mutex> lock(mMutex);
  mTreasures = std::move(treasures);
  mTreasureVIPLimit = vipLimit;
  mTreasurePrizes = std::move(prizes);
}

// The edit runs with mMutex held, so it must not call a WebApi method that locks it again. If ids
// repeat, only the first treasure is edited; false means none matched and edit was not called.
bool WebApi::EditTreasure(std::int64_t id, const std::function<void(Treasure&)>& edit) {
  std::lock_guard<std::mutex> lock(mMutex);
  for (Treasure& t : mTreasures)
    if (t.info.TreasureId == id) {
      edit(t);
      return true;
    }
  return false;
}

// Holds a single pending failure, so a second call replaces the first. An action outside the
// raffle's range is stored but never matches in the dispatcher.
void WebApi::FailNextTreasureAction(EActionID action) {
  std::lock_guard<std::mutex> lock(mMutex);
  mTreasureFail = static_cast<std::int32_t>(action);
}

std::optional<WebApi::Answer> WebApi::DispatchLuckyTreasure(EActionID action, const WebJson& data, Account& caller) {
  const auto id = static_cast<std::int32_t>(action);
  // The failure is used up by the first request for its action, before the data is read; requests
  // for other actions leave it pending.
  if (id >= static_cast<std::int32_t>(EActionID::GetLuckyTreasureData) &&
      id <= static_cast<std::int32_t>(EActionID::LuckyTreasureBet) && id == mTreasureFail) {
    mTreasureFail = 0;
    return Answer{NetErrorCode::ParError, std::nullopt};
  }
  // The pointer leads into mTreasures itself, which lets a purchase change the stored treasure,
  // and it holds only while the list is not replaced.
  auto find = [this](std::int64_t id) -> Treasure* {
    for (Treasure& t : mTreasures)
      if (t.info.TreasureId == id) return &t;
    return nullptr;
  };
  switch (action) {
    case EActionID::GetLuckyTreasureData: {
      // With no treasures and no VIP limit the body is a bare empty object, without the fields a
      // dumped reply would have.
      if (mTreasures.empty() && mTreasureVIPLimit == 0) return Answer{0, std::string("{}")};
      WebResponse_GetLuckyTreasureData reply;
      reply.VIPLimit = mTreasureVIPLimit;
      for (const Treasure& t : mTreasures) reply.LuckyTreasureDatas.push_back(std::make_shared<DtoLuckyTreasureData>(ListRecord(t)));
      return Answer{0, Dump(reply)};
    }
    case EActionID::GetLuckyTreasureNowData: {
      auto request = ReadData<WebRequest_GetLuckyTreasureNowDataData>(data);
      const Treasure* t = request ? find(request->TreasureId) : nullptr;
      // A missing request makes t null, so request->Period is read only when the request was
      // decoded.
      const TreasurePeriod* p = t ? PeriodOf(*t, request->Period) : nullptr;
      if (!p) return Answer{NetErrorCode::ParError, std::nullopt};
      WebResponse_GetLuckyTreasureNowData reply;
      reply.LuckyTreasureNow = NowRecord(*t, request->Period, *p, caller.account);
      return Answer{0, Dump(reply)};
    }
    case EActionID::GetLuckyTreasureRecordData: {
      WebResponse_GetLuckyTreasureRecordData reply;
      for (const Treasure& t : mTreasures)
        for (std::size_t i = 0; i < t.periods.size(); ++i) {
          const TreasurePeriod& p = t.periods[i];
          const std::int32_t bought = CodesOf(p, caller.account);
          // Each period the caller bought into gives one row, however many codes were bought; the
          // others are left out.
          if (bought < 1) continue;
          DtoLuckyTreasureRecordData r;
          r.TreasureID = t.info.TreasureId;
          r.TreasureIcon = t.info.TreasureIcon;
          r.DrawType = t.info.DrawType;
          r.Type = p.type;
          r.EndTime = p.endTime;
          r.Period = static_cast<std::int32_t>(i + 1);
          r.Winner = static_cast<std::uint32_t>(p.winner);
          r.PrizeNumBer = p.prizeNumber;
          r.FaceID = p.faceID;
          r.Nickname = p.nickname;
          r.SoldCount = p.sold;
          r.BuyCont = bought;
          r.RewardPropsID = t.info.RewardPropsID;
          r.RewardPropsNum = t.info.RewardPropsNum;
          r.TotalPeriod = TotalOf(t);
          r.CodeCount = t.info.CodeCount;
          r.LeastCodeCount = t.info.LeastCodeCount;
          reply.LuckyTreasureRecordDatas.push_back(std::move(r));
        }
      return Answer{0, Dump(reply)};
    }
    case EActionID::GetLuckyTreasureRewardData: {
      WebResponse_GetLuckyTreasureRewardData reply;
      reply.LuckyTreasureRewardData = mTreasurePrizes;
      return Answer{0, Dump(reply)};
    }
    case EActionID::GetLuckyTreasureRewardHistoryData: {
      auto request = ReadData<WebRequest_GetLuckyTreasureRewardHistoryDataData>(data);
      const Treasure* t = request ? find(request->TreasureId) : nullptr;
      if (!t) return Answer{NetErrorCode::ParError, std::nullopt};
      WebResponse_GetLuckyTreasureRewardHistoryData reply;
      for (std::size_t i = 0; i < t->periods.size(); ++i) {
        const TreasurePeriod& p = t->periods[i];
        // Only periods of type 1 enter the history, but h.Period still comes from the full index,
        // so numbers may have gaps.
        if (p.type != 1) continue;
        GetLuckyTreasureRewardHistoryData h;
        h.Period = static_cast<std::int32_t>(i + 1);
        h.EndTime = p.endTime;
        h.Winner = p.winner;
        h.FaceID = p.faceID;
        h.Nickname = p.nickname;
        h.PrizeNumBer = p.prizeNumber;
        // This count is the one stored with the period, not one worked out from the codes map.
        h.BuyNumber = p.winnerCodes;
        reply.LuckyTreasureRewardHistory.push_back(std::move(h));
      }
      return Answer{0, Dump(reply)};
    }
    case EActionID::BuyLuckyTreasureCode: {
      auto request = ReadData<WebRequest_BuyLuckyTreasureCodeData>(data);
      const Treasure* t = request ? find(request->TreasureId) : nullptr;
      const TreasurePeriod* p = t ? PeriodOf(*t, request->Period) : nullptr;
      if (!p) return Answer{NetErrorCode::ParError, std::nullopt};
      WebResponse_BuyLuckyTreasureCode reply;
      reply.TreasureId = request->TreasureId;
      reply.Period = request->Period;
      // A caller without codes in an existing period gets a successful reply with an empty row,
      // not an error.
      if (auto it = p->codes.find(caller.account); it != p->codes.end()) reply.TreasureCodeRow = it->second;
      return Answer{0, Dump(reply)};
    }
    case EActionID::LuckyTreasureBet: {
      auto request = ReadData<WebRequest_LuckyTreasureBetData>(data);
      Treasure* t = request ? find(request->TreasureId) : nullptr;
      TreasurePeriod* p = t && request->Period >= 1 && static_cast<std::size_t>(request->Period) <= t->periods.size()
                              ? &t->periods[static_cast<std::size_t>(request->Period - 1)]
                              : nullptr;
      // Codes are sold only while the period's type is 0, and 1 to 99 at a time.
      if (!p || p->type != 0 || request->BetNumber < 1 || request->BetNumber > kMaxBet)
        return Answer{NetErrorCode::ParError, std::nullopt};
      // CodeCount caps sales for DrawType 0 alone: with 100 codes and 98 sold, a bet of 2 passes
      // and 3 is refused whole, never filled in part.
      if (t->info.DrawType == 0 && p->sold + request->BetNumber > t->info.CodeCount)
        return Answer{NetErrorCode::ParError, std::nullopt};
      std::int64_t cost = 0;
      // A price of 200 for 3 codes costs 600. A negative cost is refused because subtracting it
      // would add items.
      if (__builtin_mul_overflow(t->info.BuyPropsNum, static_cast<std::int64_t>(request->BetNumber), &cost) || cost < 0)
        return Answer{NetErrorCode::ParError, std::nullopt};
      RoleItemBase& item = caller.player.mRoleItemPackage.drDatas[t->info.BuyPropsID];
      // The stock is tested before the payment, so a shortage lowers no count and hands out no
      // codes.
      if (item.lItemCount < cost) return Answer{NetErrorCode::DiamondNotEnough, std::nullopt};
      item.iItemType = t->info.BuyPropsID;
      item.lItemCount -= cost;
      std::vector<std::int64_t>& mine = p->codes[caller.account];
      // sold must still be the count before this purchase: with 5 sold, a bet of 3 gets 10000006
      // to 10000008, and sold then becomes 8.
      for (std::int32_t i = 0; i < request->BetNumber; ++i) mine.push_back(kFirstCode + p->sold + i);
      p->sold += request->BetNumber;
      WebResponse_LuckyTreasureBet reply;
      reply.TreasureId = request->TreasureId;
      reply.Period = request->Period;
      reply.BetNumber = request->BetNumber;
      reply.BuyPropsID = t->info.BuyPropsID;
      reply.BuyPropsNum = t->info.BuyPropsNum;
      return Answer{0, Dump(reply)};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace testserver
