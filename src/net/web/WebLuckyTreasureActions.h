/*
 * Moves the raffle's requests and replies between C++ structs and the named values of the web API.
 * A request class hands its action id to its base and, where it has parameters, copies them into
 * the inherited Data; the matching reply struct holds a list of records, one nested record or
 * plain values. Each struct pairs its members with their keys in a static Fields, so a member
 * added without a line there takes no part in the exchange. The key strings are the contract with
 * the server: a member can be renamed on its own, its string cannot.
 */
#pragma once
// The lucky-treasure raffle's actions of the web API (68 to 74): the treasure list, one
// period's state, the player's records, the prizes handed out, a treasure's drawn periods,
// the player's codes of a period and the purchase of codes. Keys are spelt as the server
// spells them (PrizeNumBer, BuyCont, TreasureId and TreasureID); lists are empty when their
// key is missing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/web/IWebRequestBase.h"

// --- records ------------------------------------------------------------------------------

// One treasure of the list (68), in its current period.
struct DtoLuckyTreasureData : WebRecord<DtoLuckyTreasureData> {
  // The struct names itself as the argument of WebRecord. When a record is copied to start a new
  // one, both names must change, or the new base stays tied to the old struct.
  std::int64_t TreasureId = 0;
  std::string TreasureName;
  std::string TreasureIcon;
  std::int32_t RewardPropsID = 0;
  std::int64_t RewardPropsNum = 0;
  // An output stream prints a std::uint8_t as a character, so cast it to int before logging it.
  // The same holds for Type.
  std::uint8_t DrawType = 0;  // 0 drawn when sold out, 1 drawn at EndTime
  // The scale belongs to this record: in the records of 70 the same key tells not drawn, drawn and
  // lapsed apart.
  std::uint8_t Type = 0;      // 0 the current period is open
  std::int32_t CodeCount = 0;
  std::int32_t LeastCodeCount = 0;
  std::int32_t SoldCount = 0;
  // Hours, minutes and milliseconds meet in this record, so convert before adding: a PreheatTime
  // of 2 reaches 2 * 3,600,000 = 7,200,000 ms back from TurnOnTime.
  std::int64_t PreheatTime = 0;  // hours before TurnOnTime
  std::int64_t TurnOnTime = 0;   // ms, server clock
  std::int64_t EndTime = 0;
  // A value of 90 is 90 * 60,000 = 5,400,000 ms. Keep that product in 64 bits: in 32 signed bits
  // it would overflow from 35,792 minutes on.
  std::int64_t ContinuedTime = 0;  // minutes
  std::int64_t IntervalsTime = 0;  // minutes
  std::int32_t Period = 0;
  std::int32_t BuyPropsID = 0;
  std::int64_t BuyPropsNum = 0;
  std::int32_t Winner = 0;
  std::int64_t PrizeNumBer = 0;
  std::int32_t FaceID = 0;
  std::string Nickname;
  std::int32_t TotalPeriod = 0;
  std::int64_t NextPeriodEndTime = 0;

  // Both the archive and the record type are deduced. R may therefore be the const or the plain
  // struct, and one list of keys can serve an archive that only looks at the members as well as
  // one that fills them.
  template <class A, class R>
  static void Fields(A& a, R& r) {
    // Each Field call returns an object that takes the next call, so the whole record is a single
    // expression and the semicolon stands after the last key only.
    a.Field("TreasureId", r.TreasureId)
        .Field("TreasureName", r.TreasureName)
        .Field("TreasureIcon", r.TreasureIcon)
        .Field("RewardPropsID", r.RewardPropsID)
        .Field("RewardPropsNum", r.RewardPropsNum)
        .Field("DrawType", r.DrawType)
        .Field("Type", r.Type)
        .Field("CodeCount", r.CodeCount)
        .Field("LeastCodeCount", r.LeastCodeCount)
        .Field("SoldCount", r.SoldCount)
        .Field("PreheatTime", r.PreheatTime)
        .Field("TurnOnTime", r.TurnOnTime)
        .Field("EndTime", r.EndTime)
        .Field("ContinuedTime", r.ContinuedTime)
        .Field("IntervalsTime", r.IntervalsTime)
        .Field("Period", r.Period)
        .Field("BuyPropsID", r.BuyPropsID)
        .Field("BuyPropsNum", r.BuyPropsNum)
        .Field("Winner", r.Winner)
        .Field("PrizeNumBer", r.PrizeNumBer)
        .Field("FaceID", r.FaceID)
        .Field("Nickname", r.Nickname)
        .Field("TotalPeriod", r.TotalPeriod)
        .Field("NextPeriodEndTime", r.NextPeriodEndTime);
  }
};

// The state of one period (69).
struct DtoLuckyTreasureNowData : WebRecord<DtoLuckyTreasureNowData> {
  // This reply and the records of 70 spell the key TreasureID, while the request for this reply
  // sends TreasureId. Compared with the list record of 68, TreasureName, PreheatTime,
  // ContinuedTime and IntervalsTime are absent, so code that refreshes a list record from this one
  // has to leave those four as they are.
  std::int64_t TreasureID = 0;
  std::int32_t Period = 0;
  std::int32_t TotalPeriod = 0;
  std::uint8_t DrawType = 0;
  std::uint8_t Type = 0;
  std::string TreasureIcon;
  std::int32_t BuyPropsID = 0;
  std::int64_t BuyPropsNum = 0;
  std::int64_t TurnOnTime = 0;
  std::int64_t EndTime = 0;
  std::int32_t CodeCount = 0;
  std::int32_t LeastCodeCount = 0;
  std::string Remark;
  std::int32_t SoldCount = 0;
  std::int32_t RewardPropsID = 0;
  std::int64_t RewardPropsNum = 0;
  std::int32_t BuyNumber = 0;  // codes the player holds in this period
  std::int32_t Winner = 0;
  std::int64_t PrizeNumBer = 0;
  std::int32_t FaceID = 0;
  std::string Nickname;
  std::int64_t NextPeriodEndTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TreasureID", r.TreasureID)
        .Field("Period", r.Period)
        .Field("TotalPeriod", r.TotalPeriod)
        .Field("DrawType", r.DrawType)
        .Field("Type", r.Type)
        .Field("TreasureIcon", r.TreasureIcon)
        .Field("BuyPropsID", r.BuyPropsID)
        .Field("BuyPropsNum", r.BuyPropsNum)
        .Field("TurnOnTime", r.TurnOnTime)
        .Field("EndTime", r.EndTime)
        .Field("CodeCount", r.CodeCount)
        .Field("LeastCodeCount", r.LeastCodeCount)
        .Field("Remark", r.Remark)
        .Field("SoldCount", r.SoldCount)
        .Field("RewardPropsID", r.RewardPropsID)
        .Field("RewardPropsNum", r.RewardPropsNum)
        .Field("BuyNumber", r.BuyNumber)
        .Field("Winner", r.Winner)
        .Field("PrizeNumBer", r.PrizeNumBer)
        .Field("FaceID", r.FaceID)
        .Field("Nickname", r.Nickname)
        .Field("NextPeriodEndTime", r.NextPeriodEndTime);
  }
};

// One period in which the player holds codes (70).
struct DtoLuckyTreasureRecordData : WebRecord<DtoLuckyTreasureRecordData> {
  std::int64_t TreasureID = 0;
  std::string TreasureIcon;
  std::uint8_t DrawType = 0;
  std::uint8_t Type = 0;  // 0 not drawn yet, 1 drawn, 2 lapsed
  std::int64_t EndTime = 0;
  std::int32_t Period = 0;
  // Unsigned here, but signed in the records of 68, 69 and 72. Comparing the two kinds converts
  // the signed side, so convert on purpose where they meet.
  std::uint32_t Winner = 0;
  std::int64_t PrizeNumBer = 0;
  std::int32_t FaceID = 0;
  std::string Nickname;
  std::int32_t SoldCount = 0;
  // The state of 69 gives its count of the player's codes under another key, BuyNumber.
  std::int32_t BuyCont = 0;  // codes the player bought in that period
  std::int32_t RewardPropsID = 0;
  std::int64_t RewardPropsNum = 0;
  std::int32_t TotalPeriod = 0;
  std::int32_t CodeCount = 0;
  std::int32_t LeastCodeCount = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TreasureID", r.TreasureID)
        .Field("TreasureIcon", r.TreasureIcon)
        .Field("DrawType", r.DrawType)
        .Field("Type", r.Type)
        .Field("EndTime", r.EndTime)
        .Field("Period", r.Period)
        .Field("Winner", r.Winner)
        .Field("PrizeNumBer", r.PrizeNumBer)
        .Field("FaceID", r.FaceID)
        .Field("Nickname", r.Nickname)
        .Field("SoldCount", r.SoldCount)
        .Field("BuyCont", r.BuyCont)
        .Field("RewardPropsID", r.RewardPropsID)
        .Field("RewardPropsNum", r.RewardPropsNum)
        .Field("TotalPeriod", r.TotalPeriod)
        .Field("CodeCount", r.CodeCount)
        .Field("LeastCodeCount", r.LeastCodeCount);
  }
};

// One prize handed out (71).
struct DtoLuckyTreasureRewardData : WebRecord<DtoLuckyTreasureRewardData> {
  // A row names neither treasure nor period, so it can be shown but not traced back to an entry of
  // the list.
  std::int32_t RewardPropsID = 0;
  std::int64_t RewardPropsNum = 0;
  std::string Nickname;
  std::int64_t ReceiveTime = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RewardPropsID", r.RewardPropsID)
        .Field("RewardPropsNum", r.RewardPropsNum)
        .Field("Nickname", r.Nickname)
        .Field("ReceiveTime", r.ReceiveTime);
  }
};

// One drawn period of a treasure (72).
struct GetLuckyTreasureRewardHistoryData : WebRecord<GetLuckyTreasureRewardHistoryData> {
  // Period is the only number that places a row. The treasure it belongs to is not in the record,
  // nor in the reply around it, so the caller has to remember which id it asked for.
  std::int32_t Period = 0;
  std::int64_t EndTime = 0;
  std::int32_t Winner = 0;
  std::int32_t FaceID = 0;
  std::string Nickname;
  std::int64_t PrizeNumBer = 0;
  std::int32_t BuyNumber = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Period", r.Period)
        .Field("EndTime", r.EndTime)
        .Field("Winner", r.Winner)
        .Field("FaceID", r.FaceID)
        .Field("Nickname", r.Nickname)
        .Field("PrizeNumBer", r.PrizeNumBer)
        .Field("BuyNumber", r.BuyNumber);
  }
};

// --- replies ------------------------------------------------------------------------------

struct WebResponse_GetLuckyTreasureData : WebRecord<WebResponse_GetLuckyTreasureData> {
  // Shared: the list window's entries hold these very records and advance them in place.
  std::vector<std::shared_ptr<DtoLuckyTreasureData>> LuckyTreasureDatas;
  // Stands beside the list and not inside its records, so one value covers the whole reply.
  std::int32_t VIPLimit = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("LuckyTreasureDatas", r.LuckyTreasureDatas).Field("VIPLimit", r.VIPLimit);
  }
};

// Holds its record by value, so there is always one to read. Before anything is filled in, it
// shows TreasureID 0 and Period 0.
struct WebResponse_GetLuckyTreasureNowData : WebRecord<WebResponse_GetLuckyTreasureNowData> {
  DtoLuckyTreasureNowData LuckyTreasureNow;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("LuckyTreasureNow", r.LuckyTreasureNow);
  }
};

struct WebResponse_GetLuckyTreasureRecordData : WebRecord<WebResponse_GetLuckyTreasureRecordData> {
  // Held by value, unlike the shared records of 68: a copy of the reply gets its own records, and
  // a pointer to an element dies when the vector reallocates or goes away.
  std::vector<DtoLuckyTreasureRecordData> LuckyTreasureRecordDatas;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("LuckyTreasureRecordDatas", r.LuckyTreasureRecordDatas);
  }
};

struct WebResponse_GetLuckyTreasureRewardData : WebRecord<WebResponse_GetLuckyTreasureRewardData> {
  std::vector<DtoLuckyTreasureRewardData> LuckyTreasureRewardData;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("LuckyTreasureRewardData", r.LuckyTreasureRewardData);
  }
};

struct WebResponse_GetLuckyTreasureRewardHistoryData : WebRecord<WebResponse_GetLuckyTreasureRewardHistoryData> {
  // The element type has no Dto prefix and differs from the request and reply types only by their
  // prefixes, so take care which of the three names is meant.
  std::vector<GetLuckyTreasureRewardHistoryData> LuckyTreasureRewardHistory;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("LuckyTreasureRewardHistory", r.LuckyTreasureRewardHistory);
  }
};

// The player's codes of one period (73). The id is read as 64 bits, as every request sends
// it: a treasure id past 2^31 - 1 must not fail the reply.
struct WebResponse_BuyLuckyTreasureCode : WebRecord<WebResponse_BuyLuckyTreasureCode> {
  // Starts at 1, as Period does, whereas the request starts both at 0. Testing for 0 therefore
  // does not reveal a reply that was never filled.
  std::int64_t TreasureId = 1;
  std::int32_t Period = 1;
  // The codes have the same signed 64-bit type as PrizeNumBer in the records, so the two compare
  // without a conversion. An empty list is a valid value.
  std::vector<std::int64_t> TreasureCodeRow;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TreasureId", r.TreasureId).Field("Period", r.Period).Field("TreasureCodeRow", r.TreasureCodeRow);
  }
};

// A purchase of codes (74); the id is 64 bits as in 73.
struct WebResponse_LuckyTreasureBet : WebRecord<WebResponse_LuckyTreasureBet> {
  // Treasure and period start at 1 here as well, while the three purchase values below start at 0.
  std::int64_t TreasureId = 1;
  std::int32_t Period = 1;
  std::int32_t BetNumber = 0;  // codes bought
  std::int32_t BuyPropsID = 0;
  // The total is BetNumber * BuyPropsNum: 5 codes at 200 each make 1000. Because this factor has
  // 64 bits, the 32-bit count is widened before the multiplication.
  std::int64_t BuyPropsNum = 0;  // price of one code

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TreasureId", r.TreasureId)
        .Field("Period", r.Period)
        .Field("BetNumber", r.BetNumber)
        .Field("BuyPropsID", r.BuyPropsID)
        .Field("BuyPropsNum", r.BuyPropsNum);
  }
};

// --- requests -----------------------------------------------------------------------------

class WebRequest_GetLuckyTreasureData : public IWebRequestBase {
 public:
  // Derives from IWebRequestBase directly and brings no payload type. The requests of 70 and 71
  // also have no parameters, but they do carry a payload struct without keys.
  WebRequest_GetLuckyTreasureData() : IWebRequestBase(EActionID::GetLuckyTreasureData) {}
};

// A payload is named after its request with Data appended, hence the doubled ending where the
// request's own name already ends in Data. It is declared first because the request's base clause
// names it.
struct WebRequest_GetLuckyTreasureNowDataData : WebRequestData<WebRequest_GetLuckyTreasureNowDataData> {
  std::int64_t TreasureId = 0;
  std::int32_t Period = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TreasureId", r.TreasureId).Field("Period", r.Period);
  }
};
class WebRequest_GetLuckyTreasureNowData : public WebRequestWithData<WebRequest_GetLuckyTreasureNowDataData> {
 public:
  // Both arguments are integers, so a swapped pair still compiles: treasure 12 and period 3 in the
  // wrong order would ask for period 12 of treasure 3.
  WebRequest_GetLuckyTreasureNowData(std::int64_t treasureId, std::int32_t period)
      : WebRequestWithData(EActionID::GetLuckyTreasureNowData) {
    // Data belongs to the base, and a constructor's initialiser list cannot name an inherited
    // member, so the values are assigned in the body.
    Data.TreasureId = treasureId;
    Data.Period = period;
  }
};

// There is nothing to send, yet Fields stays, with unnamed parameters, so that the type offers the
// same interface as the other payloads.
struct WebRequest_GetLuckyTreasureRecordDataData : WebRequestData<WebRequest_GetLuckyTreasureRecordDataData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
class WebRequest_GetLuckyTreasureRecordData : public WebRequestWithData<WebRequest_GetLuckyTreasureRecordDataData> {
 public:
  WebRequest_GetLuckyTreasureRecordData() : WebRequestWithData(EActionID::GetLuckyTreasureRecordData) {}
};

struct WebRequest_GetLuckyTreasureRewardDataData : WebRequestData<WebRequest_GetLuckyTreasureRewardDataData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
class WebRequest_GetLuckyTreasureRewardData : public WebRequestWithData<WebRequest_GetLuckyTreasureRewardDataData> {
 public:
  WebRequest_GetLuckyTreasureRewardData() : WebRequestWithData(EActionID::GetLuckyTreasureRewardData) {}
};

struct WebRequest_GetLuckyTreasureRewardHistoryDataData
    : WebRequestData<WebRequest_GetLuckyTreasureRewardHistoryDataData> {
  std::int64_t TreasureId = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TreasureId", r.TreasureId);
  }
};
class WebRequest_GetLuckyTreasureRewardHistoryData
    : public WebRequestWithData<WebRequest_GetLuckyTreasureRewardHistoryDataData> {
 public:
  // Explicit, so that a bare integer does not turn into a request where one is expected.
  explicit WebRequest_GetLuckyTreasureRewardHistoryData(std::int64_t treasureId)
      : WebRequestWithData(EActionID::GetLuckyTreasureRewardHistoryData) {
    Data.TreasureId = treasureId;
  }
};

// Has the same two keys as the payload of 69; only the action id tells the two requests apart.
struct WebRequest_BuyLuckyTreasureCodeData : WebRequestData<WebRequest_BuyLuckyTreasureCodeData> {
  std::int64_t TreasureId = 0;
  std::int32_t Period = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TreasureId", r.TreasureId).Field("Period", r.Period);
  }
};
// In spite of its name this buys nothing and has no count to send: it asks for the codes of one
// period. Purchases go through WebRequest_LuckyTreasureBet.
class WebRequest_BuyLuckyTreasureCode : public WebRequestWithData<WebRequest_BuyLuckyTreasureCodeData> {
 public:
  WebRequest_BuyLuckyTreasureCode(std::int64_t treasureId, std::int32_t period)
      : WebRequestWithData(EActionID::BuyLuckyTreasureCode) {
    Data.TreasureId = treasureId;
    Data.Period = period;
  }
};

struct WebRequest_LuckyTreasureBetData : WebRequestData<WebRequest_LuckyTreasureBetData> {
  std::int64_t TreasureId = 0;
  std::int32_t Period = 0;
  // Passed on as given, without a range check in this class, so the caller settles the count
  // before building the request.
  std::int32_t BetNumber = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TreasureId", r.TreasureId).Field("Period", r.Period).Field("BetNumber", r.BetNumber);
  }
};
class WebRequest_LuckyTreasureBet : public WebRequestWithData<WebRequest_LuckyTreasureBetData> {
 public:
  // The order is treasure, period, count: (9, 4, 5) asks for five codes in period 4 of treasure 9.
  // All three are integers, so the compiler does not catch a mix-up.
  WebRequest_LuckyTreasureBet(std::int64_t treasureId, std::int32_t period, std::int32_t betNumber)
      : WebRequestWithData(EActionID::LuckyTreasureBet) {
    Data.TreasureId = treasureId;
    Data.Period = period;
    Data.BetNumber = betNumber;
  }
};
