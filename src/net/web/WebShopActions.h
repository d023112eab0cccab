/*
 * Describes what goes out for purchases, exchanges and bonuses and how the answers are laid out.
 * Request classes choose the action id and copy or move their constructor arguments into Data;
 * reply records are filled through the same kind of Fields list, key by key. A cash purchase runs
 * through three of the requests, linked by texts: the order's reply has a CheckToken, the check
 * takes a CheckToken and returns an OrderInfo, and the reward request takes an OrderInfo. Several
 * replies repeat the request's id or level, which lets a caller match them up without remembering
 * what it sent.
 */
#pragma once
// Shop, payment, exchange and bonus actions of the web API: cash orders and their rewards,
// shop buys, the cannon skin, the mall exchange and its records, VIP rewards, the piggy bank,
// the relief payment and the charge activities.
//
// Records of the shop and of the player record's sections travel as WebJson values: their
// owners parse them into their own records.

#include <cstdint>
#include <string>
#include <vector>

#include "net/web/IWebRequestBase.h"
#include "net/web/RewardItemBase.h"

// --- requests ---------------------------------------------------------------------------------

struct WebRequest_CashOrderData : WebRequestData<WebRequest_CashOrderData> {
  // The three numbers are sent without any check here. The reply to the order carries the same
  // three keys, and so does the reply to the reward request.
  std::int32_t PayType = 0;
  std::int32_t ShopID = 0;
  std::int32_t ThirdPayType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PayType", r.PayType).Field("ShopID", r.ShopID).Field("ThirdPayType", r.ThirdPayType);
  }
};
class WebRequest_CashOrder : public WebRequestWithData<WebRequest_CashOrderData> {
 public:
  // Three arguments of one type, so a swapped pair compiles and orders something else. The shop id
  // sits between the two payment numbers.
  WebRequest_CashOrder(std::int32_t payType, std::int32_t shopID, std::int32_t thirdPayType)
      : WebRequestWithData(EActionID::CashOrder) {
    Data.PayType = payType;
    Data.ShopID = shopID;
    Data.ThirdPayType = thirdPayType;
  }
};

struct WebRequest_CheckCashOrderData : WebRequestData<WebRequest_CheckCashOrderData> {
  // WebResponse_CashOrderData has a text under the same name. It has to be sent on unchanged,
  // since it is what tells the server which order is meant.
  WebText CheckToken;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("CheckToken", r.CheckToken);
  }
};
class WebRequest_CheckCashOrder : public WebRequestWithData<WebRequest_CheckCashOrderData> {
 public:
  explicit WebRequest_CheckCashOrder(WebText checkToken) : WebRequestWithData(EActionID::CheckCashOrder) {
    // The argument was taken by value and is not needed again, so it is moved rather than copied a
    // second time.
    Data.CheckToken = std::move(checkToken);
  }
};

// Shared by the two record requests below. A member added here goes out with both actions.
struct WebRequest_GetMallExchangeRecordsData : WebRequestData<WebRequest_GetMallExchangeRecordsData> {
  // Both start at 0, so a default-built Data asks for a page of no rows; the constructors take the
  // size from the caller.
  std::int32_t PageIndex = 0;
  std::int32_t PageSize = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PageIndex", r.PageIndex).Field("PageSize", r.PageSize);
  }
};
class WebRequest_GetMallExchangeRecords : public WebRequestWithData<WebRequest_GetMallExchangeRecordsData> {
 public:
  WebRequest_GetMallExchangeRecords(std::int32_t pageIndex, std::int32_t pageSize)
      : WebRequestWithData(EActionID::GetMallExchangeRecords) {
    Data.PageIndex = pageIndex;
    Data.PageSize = pageSize;
  }
};
// Reuses the paging parameters above and differs from WebRequest_GetMallExchangeRecords in nothing
// but the action id. Both replies can be told apart by the request alone, not by their contents.
class WebRequest_GetMallAllExchangeRecords
    : public WebRequestWithData<WebRequest_GetMallExchangeRecordsData> {
 public:
  WebRequest_GetMallAllExchangeRecords(std::int32_t pageIndex, std::int32_t pageSize)
      : WebRequestWithData(EActionID::GetMallAllExchangeRecords) {
    Data.PageIndex = pageIndex;
    Data.PageSize = pageSize;
  }
};

// Names no fields, yet the request still has a Data object because it derives from
// WebRequestWithData. The group of classes that follows leaves it out altogether.
struct WebRequest_GetMallGoodsInfoData : WebRequestData<WebRequest_GetMallGoodsInfoData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
class WebRequest_GetMallGoodsInfo : public WebRequestWithData<WebRequest_GetMallGoodsInfoData> {
 public:
  WebRequest_GetMallGoodsInfo() : WebRequestWithData(EActionID::GetMallGoodsInfo) {}
};

// Actions without parameters and without a Data key.
class WebRequest_GetActivitysData : public IWebRequestBase {
 public:
  WebRequest_GetActivitysData() : IWebRequestBase(EActionID::GetActivitysData) {}
};
class WebRequest_GetCashPayResidualInfo : public IWebRequestBase {
 public:
  WebRequest_GetCashPayResidualInfo() : IWebRequestBase(EActionID::GetCashPayResidualInfo) {}
};
class WebRequest_GetCashPayRecords : public IWebRequestBase {
 public:
  WebRequest_GetCashPayRecords() : IWebRequestBase(EActionID::GetCashPayRecords) {}
};

struct WebRequest_ShopItemBuyData : WebRequestData<WebRequest_ShopItemBuyData> {
  std::int32_t ShopID = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ShopID", r.ShopID);
  }
};
class WebRequest_ShopItemBuy : public WebRequestWithData<WebRequest_ShopItemBuyData> {
 public:
  // The action is called ShopItem, not ShopItemBuy; search for that name when following the
  // request through the code.
  explicit WebRequest_ShopItemBuy(std::int32_t shopID) : WebRequestWithData(EActionID::ShopItem) {
    Data.ShopID = shopID;
  }
};

struct WebRequest_CannonTypeChangeData : WebRequestData<WebRequest_CannonTypeChangeData> {
  std::int32_t CannonType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("CannonType", r.CannonType);
  }
};
class WebRequest_CannonTypeChange : public WebRequestWithData<WebRequest_CannonTypeChangeData> {
 public:
  // Sent under the action CannonTypeDeal. The reply names a CannonType again, which is the value
  // to apply once the fetch has succeeded.
  explicit WebRequest_CannonTypeChange(std::int32_t cannonType)
      : WebRequestWithData(EActionID::CannonTypeDeal) {
    Data.CannonType = cannonType;
  }
};

struct WebRequest_VIPLevelRewardData : WebRequestData<WebRequest_VIPLevelRewardData> {
  std::int32_t VIPLevel = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("VIPLevel", r.VIPLevel);
  }
};
// Differs from WebRequest_VIPDayReward by its action id alone, as both send one VIPLevel. Taking
// the wrong class compiles and claims the other kind of reward.
class WebRequest_VIPLevelReward : public WebRequestWithData<WebRequest_VIPLevelRewardData> {
 public:
  explicit WebRequest_VIPLevelReward(std::int32_t vipLevel)
      : WebRequestWithData(EActionID::VIPDeal_GetLevelReward) {
    Data.VIPLevel = vipLevel;
  }
};

// Equal in content to WebRequest_VIPLevelRewardData but kept as a separate type, so a field added
// for one reward doesn't leak into the other.
struct WebRequest_VIPDayRewardData : WebRequestData<WebRequest_VIPDayRewardData> {
  std::int32_t VIPLevel = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("VIPLevel", r.VIPLevel);
  }
};
class WebRequest_VIPDayReward : public WebRequestWithData<WebRequest_VIPDayRewardData> {
 public:
  explicit WebRequest_VIPDayReward(std::int32_t vipLevel)
      : WebRequestWithData(EActionID::VIPDeal_GetDayReward) {
    Data.VIPLevel = vipLevel;
  }
};

struct WebRequest_ReliefPaymentSyncData : WebRequestData<WebRequest_ReliefPaymentSyncData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
// Asks for the state and has no effect on rewards in this code; claiming is the separate request
// below. Both replies carry RoleReliefPayment, so either can refresh what the client shows.
class WebRequest_ReliefPaymentSync : public WebRequestWithData<WebRequest_ReliefPaymentSyncData> {
 public:
  WebRequest_ReliefPaymentSync() : WebRequestWithData(EActionID::RoleReliefPaymentDeal_Sync) {}
};

struct WebRequest_ReliefPaymentGetRewardData : WebRequestData<WebRequest_ReliefPaymentGetRewardData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
// Sends no amount or step number. What is granted comes back in Rewards, so show that list rather
// than a figure worked out beforehand.
class WebRequest_ReliefPaymentGetReward : public WebRequestWithData<WebRequest_ReliefPaymentGetRewardData> {
 public:
  WebRequest_ReliefPaymentGetReward() : WebRequestWithData(EActionID::RoleReliefPaymentDeal_GetReward) {}
};

struct WebRequest_SavingPotSyncData : WebRequestData<WebRequest_SavingPotSyncData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
class WebRequest_SavingPotSync : public WebRequestWithData<WebRequest_SavingPotSyncData> {
 public:
  WebRequest_SavingPotSync() : WebRequestWithData(EActionID::RoleSavingPotDeal_Sync) {}
};

struct WebRequest_SavingPotGetRewardData : WebRequestData<WebRequest_SavingPotGetRewardData> {
  // 64 bits wide here and in the reply, so an amount such as 3000000000 passes through both ways.
  // No lower or upper bound is checked here.
  std::int64_t GetNum = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("GetNum", r.GetNum);
  }
};
class WebRequest_SavingPotGetReward : public WebRequestWithData<WebRequest_SavingPotGetRewardData> {
 public:
  explicit WebRequest_SavingPotGetReward(std::int64_t getNum)
      : WebRequestWithData(EActionID::RoleSavingPotDeal_GetReward) {
    Data.GetNum = getNum;
  }
};

struct WebRequest_MallExchangeData : WebRequestData<WebRequest_MallExchangeData> {
  std::int32_t ShopID = 0;
  // Text rather than a number, so a leading zero or a plus sign is kept.
  WebText PhoneNum;
  WebText Receiver;
  WebText Province;
  WebText City;
  WebText Area;
  WebText Address;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ShopID", r.ShopID)
        .Field("PhoneNum", r.PhoneNum)
        .Field("Receiver", r.Receiver)
        .Field("Province", r.Province)
        .Field("City", r.City)
        .Field("Area", r.Area)
        .Field("Address", r.Address);
  }
};
// Orders goods from the mall along with the delivery details. All of the details travel in one
// Data, whichever of the two actions is chosen.
class WebRequest_MallExchange : public WebRequestWithData<WebRequest_MallExchangeData> {
 public:
  // Goods with a count limit are checked by the room server too (hasLimit: action 2103).
  WebRequest_MallExchange(std::int32_t shopID, WebText phoneNum, WebText receiver, WebText province,
                          WebText city, WebText area, WebText address, bool hasLimit)
      : WebRequestWithData(hasLimit ? EActionID::MallExchange_RemoteCheck
                                    : EActionID::MallExchange_NoRemoteCheck) {
    // hasLimit is not among the sent fields. It has done its work in choosing the action above:
    // true gives MallExchange_RemoteCheck, false MallExchange_NoRemoteCheck, with the same Data in
    // both cases.
    Data.ShopID = shopID;
    // The six texts follow one another in the argument list with the same type, so the compiler
    // can't catch a swap. Keep the order phone, receiver, province, city, area, address.
    Data.PhoneNum = std::move(phoneNum);
    Data.Receiver = std::move(receiver);
    Data.Province = std::move(province);
    Data.City = std::move(city);
    Data.Area = std::move(area);
    Data.Address = std::move(address);
  }
};

struct WebRequest_GetCashOrderRewardData : WebRequestData<WebRequest_GetCashOrderRewardData> {
  // The text from the check's reply, passed back as it came. This header doesn't look inside it.
  WebText OrderInfo;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("OrderInfo", r.OrderInfo);
  }
};
class WebRequest_GetCashOrderReward : public WebRequestWithData<WebRequest_GetCashOrderRewardData> {
 public:
  explicit WebRequest_GetCashOrderReward(WebText orderInfo)
      : WebRequestWithData(EActionID::GetCashOrderReward) {
    Data.OrderInfo = std::move(orderInfo);
  }
};

struct WebRequest_GetChargeAccumulativeRewardData
    : WebRequestData<WebRequest_GetChargeAccumulativeRewardData> {
  // Repeated in the reply, which shows which target the rewards belong to when several are claimed
  // one after another.
  std::int64_t TargetMoney = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TargetMoney", r.TargetMoney);
  }
};
class WebRequest_GetChargeAccumulativeReward
    : public WebRequestWithData<WebRequest_GetChargeAccumulativeRewardData> {
 public:
  explicit WebRequest_GetChargeAccumulativeReward(std::int64_t targetMoney)
      : WebRequestWithData(EActionID::GetChargeAccumulativeReward) {
    Data.TargetMoney = targetMoney;
  }
};

// --- list records -----------------------------------------------------------------------------

struct WebMallExchangeRecordBase : WebRecord<WebMallExchangeRecordBase> {
  // Identifies the row itself. ShopID can occur in many rows, since the same goods may be
  // exchanged more than once.
  std::int64_t RecordID = 0;
  std::int32_t ShopID = 0;
  // Kept as a plain number without an enum, so a state the client doesn't know still parses. Code
  // that branches on it needs a fallback.
  std::int32_t ExchangeState = 0;
  std::int64_t ReceiveTime = 0;
  std::string OrderNo;
  std::string PhoneNum;
  std::string Nickname;
  std::uint32_t UserID = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RecordID", r.RecordID)
        .Field("ShopID", r.ShopID)
        .Field("ExchangeState", r.ExchangeState)
        .Field("ReceiveTime", r.ReceiveTime)
        .Field("OrderNo", r.OrderNo)
        .Field("PhoneNum", r.PhoneNum)
        .Field("Nickname", r.Nickname)
        .Field("UserID", r.UserID);
  }
};

struct WebMallGoodsInfo : WebRecord<WebMallGoodsInfo> {
  // Needed because the constructor below would otherwise remove it, leaving no way to make an
  // empty row and fill it through Fields.
  WebMallGoodsInfo() = default;
  // Lets client code make a row itself: (7, 1) gives shop id 7 with one exchange counted.
  WebMallGoodsInfo(std::int32_t shopID, std::int64_t exchangedCount)
      : ShopID(shopID), ExchangedCount(exchangedCount) {}
  std::int32_t ShopID = 0;
  std::int64_t ExchangedCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ShopID", r.ShopID).Field("ExchangedCount", r.ExchangedCount);
  }
};

// --- replies ----------------------------------------------------------------------------------

// Carries the envelope's members too; they are absent from the reply's Data and keep defaults.
struct WebResponse_CashOrderData : IWebResponse {
  std::int32_t PayType = 0;
  std::int32_t ShopID = 0;
  std::string CheckToken;
  std::string PayURL;
  std::int32_t ThirdPayType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    // This Fields hides the one in IWebResponse, so the base's members are visited just because of
    // this call. Dropping it would leave them out of reading and writing.
    IWebResponse::Fields(a, r);
    a.Field("PayType", r.PayType)
        .Field("ShopID", r.ShopID)
        .Field("CheckToken", r.CheckToken)
        .Field("PayURL", r.PayURL)
        .Field("ThirdPayType", r.ThirdPayType);
  }
};

struct WebResponse_CheckCashOrderData : IWebResponse {
  // Starts at 1, not 0, so a reply without this key or without a record reads as status 1. Don't
  // treat a nonzero value as proof that the server sent one.
  std::int32_t OrderStatus = 1;
  std::string OrderInfo;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    // As in WebResponse_CashOrderData, the inherited members have to be visited by hand before the
    // record's own.
    IWebResponse::Fields(a, r);
    a.Field("OrderStatus", r.OrderStatus).Field("OrderInfo", r.OrderInfo);
  }
};

struct WebResponse_GetMallExchangeRecordsData : WebRecord<WebResponse_GetMallExchangeRecordsData> {
  // Its own key, not the length of Records. With paging the two naturally differ: 45 records in
  // total and pages of 20 leave 5 rows on the last page.
  std::int32_t TotalCount = 0;
  std::vector<WebMallExchangeRecordBase> Records;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TotalCount", r.TotalCount).Field("Records", r.Records);
  }
};

struct WebResponse_GetMallGoodsInfoData : WebRecord<WebResponse_GetMallGoodsInfoData> {
  // Rows are plain pairs of shop id and count. Look goods up by ShopID, not by position, as no
  // order is promised here.
  std::vector<WebMallGoodsInfo> Records;
  std::int32_t TotalCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records).Field("TotalCount", r.TotalCount);
  }
};

// Records: the shop's unfinished-order records.
struct WebResponse_GetCashPayResidualInfoData : WebRecord<WebResponse_GetCashPayResidualInfoData> {
  // The rows stay as raw JSON, so a malformed row doesn't fail the parse of this record. The owner
  // that turns them into its own type has to deal with missing or odd members.
  std::vector<WebJson> Records;
  std::int32_t TotalCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records).Field("TotalCount", r.TotalCount);
  }
};

// Records: the shop's payment records.
struct WebResponse_GetCashPayRecordsData : WebRecord<WebResponse_GetCashPayRecordsData> {
  // Same shape as the unfinished-order reply above, which makes the two easy to confuse: neither
  // the keys nor the types tell which list was read.
  std::vector<WebJson> Records;
  std::int32_t TotalCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records).Field("TotalCount", r.TotalCount);
  }
};

struct WebResponse_ShopItemBuyData : WebRecord<WebResponse_ShopItemBuyData> {
  std::int32_t ShopID = 0;
  // Lower-case here and in both VIP replies, but Rewards in the other replies. JSON keys are
  // case-sensitive, so evening out the key would leave the list empty.
  std::vector<RewardItemBase> rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ShopID", r.ShopID).Field("rewards", r.rewards);
  }
};

struct WebResponse_CannonTypeChangeData : WebRecord<WebResponse_CannonTypeChangeData> {
  // Reads as 0 if the reply has no record, so a caller that applies it directly should first know
  // that a record was there.
  std::int32_t CannonType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("CannonType", r.CannonType);
  }
};

struct WebResponse_VIPLevelRewardData : WebRecord<WebResponse_VIPLevelRewardData> {
  // Tells which level was claimed, so that one can be marked as done even if the player has sent
  // another claim since.
  std::int32_t VIPLevel = 0;
  std::vector<RewardItemBase> rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("VIPLevel", r.VIPLevel).Field("rewards", r.rewards);
  }
};

struct WebResponse_VIPDayRewardData : WebRecord<WebResponse_VIPDayRewardData> {
  std::int32_t VIPLevel = 0;
  std::vector<RewardItemBase> rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("VIPLevel", r.VIPLevel).Field("rewards", r.rewards);
  }
};

// RoleReliefPayment, RoleSavingPot, RoleItemPackage: sections of the player record.
struct WebResponse_ReliefPaymentSyncData : WebRecord<WebResponse_ReliefPaymentSyncData> {
  // Holds whatever JSON the key had. Check is_object() before reading members, because a reply
  // without a record leaves it default-built.
  WebJson RoleReliefPayment;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RoleReliefPayment", r.RoleReliefPayment);
  }
};

struct WebResponse_ReliefPaymentGetRewardData : WebRecord<WebResponse_ReliefPaymentGetRewardData> {
  // The items granted by the claim. The section after it is the state that goes with them, so take
  // over both from the same reply.
  std::vector<RewardItemBase> Rewards;
  WebJson RoleReliefPayment;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Rewards", r.Rewards).Field("RoleReliefPayment", r.RoleReliefPayment);
  }
};

struct WebResponse_SavingPotSyncData : WebRecord<WebResponse_SavingPotSyncData> {
  WebJson RoleSavingPot;
  // The sync is the one saving pot reply with this section; after a claim just RoleSavingPot comes
  // back, and an item package kept by the client isn't refreshed by it.
  WebJson RoleItemPackage;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RoleSavingPot", r.RoleSavingPot).Field("RoleItemPackage", r.RoleItemPackage);
  }
};

struct WebResponse_SavingPotGetRewardData : WebRecord<WebResponse_SavingPotGetRewardData> {
  // The amount as the reply states it. Prefer it to the requested number when updating the
  // display, since nothing here makes the two equal.
  std::int64_t GetNum = 0;
  WebJson RoleSavingPot;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("GetNum", r.GetNum).Field("RoleSavingPot", r.RoleSavingPot);
  }
};

struct WebResponse_MallExchangeData : WebRecord<WebResponse_MallExchangeData> {
  std::int32_t ShopID = 0;
  // The delivery details return under the keys they were sent with, as std::string here and as
  // WebText in the request. They are personal data, so take care where this record is logged.
  std::string PhoneNum;
  std::string Receiver;
  std::string Province;
  std::string City;
  std::string Area;
  std::string Address;
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ShopID", r.ShopID)
        .Field("PhoneNum", r.PhoneNum)
        .Field("Receiver", r.Receiver)
        .Field("Province", r.Province)
        .Field("City", r.City)
        .Field("Area", r.Area)
        .Field("Address", r.Address)
        .Field("Rewards", r.Rewards);
  }
};

struct WebResponse_GetCashOrderRewardData : WebRecord<WebResponse_GetCashOrderRewardData> {
  std::int32_t PayType = 0;
  std::int32_t ShopID = 0;
  std::int32_t ThirdPayType = 0;
  // The items of the paid order. They come with the order's three numbers, so the purchase can be
  // identified without the earlier replies.
  std::vector<RewardItemBase> Rewards;
  std::int64_t AutoFireEndTime = 0;  // ms since 1970 UTC
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PayType", r.PayType)
        .Field("ShopID", r.ShopID)
        .Field("ThirdPayType", r.ThirdPayType)
        .Field("Rewards", r.Rewards)
        .Field("AutoFireEndTime", r.AutoFireEndTime);
  }
};

struct WebResponse_GetChargeAccumulativeRewardData : WebRecord<WebResponse_GetChargeAccumulativeRewardData> {
  // Match it against the target that was claimed before marking that one as taken; 0 is merely the
  // default of a reply without a record.
  std::int64_t TargetMoney = 0;
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TargetMoney", r.TargetMoney).Field("Rewards", r.Rewards);
  }
};
