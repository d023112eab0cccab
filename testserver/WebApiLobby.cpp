// The web API's lobby: mail and gifts, broadcasts, friends and chat, top lists, the shop,
// cash orders and the exchange. Every reply is one of the client's own records, filled from
// the content file and the accounts' state; the state changes as the client's actions would
// change it on a real server, and a price the player cannot pay is an error code.

#include <algorithm>
#include <limits>

#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/DateTime.h"
#include "net/web/NetErrorCode.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebTaskActions.h"
#include "platform/ECashPay.h"
#include "shop/CashPayRecordsBase.h"
#include "shop/CashPayResidualInfoBase.h"
#include "social/MailManager.h"
#include "testserver/WebApi.h"
#include "testserver/WebApiCoding.h"

namespace testserver {

namespace {

// The two values of a mail's emailType. PutMail stores any type other than the friend one as
// system mail.
constexpr std::int32_t EMAIL_SYSTEM = 1;
constexpr std::int32_t EMAIL_FRIEND = 2;
// Friend requests: waiting, agreed, refused (the refusal's reason 1: declined).
constexpr std::int32_t APPLY_WAITING = 1;
constexpr std::int32_t APPLY_AGREED = 2;
constexpr std::int32_t APPLY_REFUSED = 3;
// Cash orders as the payment records list them.
constexpr std::int32_t ORDER_NOT_PAID = 1;
constexpr std::int32_t ORDER_PAID = 2;
// Exchange use types: in-game goods, phone credit, goods sent by post.
constexpr std::int32_t USE_IN_GAME = 1;
constexpr std::int32_t USE_PHONE_CREDIT = 2;
constexpr std::int32_t USE_BY_POST = 3;
// A page of the world chat.
constexpr std::size_t WORLD_CHAT_PAGE = 50;
// SendWorldChat drops the oldest record when the list grows past this number; WorldChatRecords
// returns at most a page of what is kept.
constexpr std::size_t WORLD_CHAT_KEPT = 200;

// Looks the item up with find, so that asking about an item the player has no entry for answers 0
// without adding an empty entry to the package.
std::int64_t Owned(const PlayerData& player, std::int32_t itemType) {
  auto it = player.mRoleItemPackage.drDatas.find(itemType);
  return it == player.mRoleItemPackage.drDatas.end() ? 0 : it->second.lItemCount;
}

// Books an item into the account's package (counts only; the client books its own copy).
void Grant(PlayerData& player, std::int32_t itemType, std::int64_t num, bool bind) {
  // A number of zero or less is ignored, so a grant can't be used to take items away.
  if (itemType <= 0 || num <= 0) return;
  // A cannon reward names the skin by its count: it joins the cannons, not the items.
  if (itemType == static_cast<std::int32_t>(EItemType::Cannon)) {
    // Here num is the skin's ID and not an amount. One that does not fit 32 bits is dropped
    // without an error, since the cast below would turn it into another ID.
    if (num <= std::numeric_limits<std::int32_t>::max()) {
      const auto type = static_cast<std::int32_t>(num);
      // try_emplace leaves a skin the player already owns as it is, with its end time. A new one
      // gets the time 0, which CannonTypeDeal treats as having no end.
      player.mRoleCannonPackage.drDatas.try_emplace(type, RoleCannonBase(type, 0));
    }
    return;
  }
  // operator[] creates the entry on the first gain, which is why the type is written each time.
  RoleItemBase& item = player.mRoleItemPackage.drDatas[itemType];
  item.iItemType = itemType;
  // The room left is compared before adding, because signed overflow is undefined. A sum that
  // would pass the 64-bit maximum stops at that maximum.
  item.lItemCount = num > std::numeric_limits<std::int64_t>::max() - item.lItemCount
                        ? std::numeric_limits<std::int64_t>::max()
                        : item.lItemCount + num;
  if (bind) item.lBindCount += num;
}

void Grant(PlayerData& player, const std::vector<RewardItemBase>& rewards) {
  // Goes through the single-item Grant, so cannon entries and empty entries in a list follow the
  // same rules.
  for (const RewardItemBase& r : rewards) Grant(player, r.ItemType, r.ItemNum, r.BindFlag);
}

// Takes num of an item when the player owns that many; bound pieces go last.
bool Take(PlayerData& player, std::int32_t itemType, std::int64_t num) {
  // A price of zero or less counts as paid even when the player has no entry for the item, so free
  // goods pass.
  if (num <= 0) return true;
  auto it = player.mRoleItemPackage.drDatas.find(itemType);
  // Fails before anything is changed, so a caller can answer with an error and has nothing to
  // undo.
  if (it == player.mRoleItemPackage.drDatas.end() || it->second.lItemCount < num) return false;
  RoleItemBase& item = it->second;
  item.lItemCount -= num;
  // With 10 held, 4 of them bound, taking 7 leaves 3, and the bound count drops from 4 to 3.
  // Taking 5 leaves 5 with all 4 still bound.
  item.lBindCount = std::min(item.lBindCount, item.lItemCount);
  return true;
}

// The error code of a price that cannot be paid.
std::uint32_t LackOf(std::int32_t itemType) {
  // Diamonds and gold have codes of their own; a shortage of another item shares the general
  // package code.
  switch (static_cast<EItemType>(itemType)) {
    case EItemType::Diamond:
      return NetErrorCode::DiamondNotEnough;
    case EItemType::Gold:
      return NetErrorCode::GoldChangeError;
    default:
      return NetErrorCode::PackageChangeError;
  }
}

// ID 5 becomes "TS1000005". Exchange records and cash orders both use this form, and they stay
// apart because both take their IDs from mNextRecordID.
std::string OrderStamp(std::int64_t id) { return "TS" + std::to_string(1000000 + id); }

}  // namespace

// --- accounts and content ---------------------------------------------------------------------

WebApi::Account* WebApi::ByGameID(std::uint32_t gameID) {
  // A linear search that takes no lock itself: the caller must hold mMutex for as long as it uses
  // the returned pointer. The scripted partner is found like a player.
  for (auto& [name, account] : mAccounts)
    if (account.player.mRoleBaseData.iGameID == gameID) return &account;
  // Callers must test for null, since a game ID from a request or a stored friend list may match
  // no account.
  return nullptr;
}

// Items go through Grant and add to what is there, while the VIP level and the cost-exchange count
// are overwritten. Takes no lock of its own.
void WebApi::GiveStartContent(Account& account, std::int64_t nowMs) {
  const LobbyContent& content = mSettings.content;
  Grant(account.player, content.StartItems);
  // Assigned directly and not through Grant, because the content gives each skin an end time and
  // Grant would set 0. A skin already in the package is replaced.
  for (const LobbyCannon& cannon : content.StartCannons)
    account.player.mRoleCannonPackage.drDatas[cannon.CannonType] =
        RoleCannonBase(cannon.CannonType, cannon.ValidTime);
  account.player.mRoleBaseData.iCostExchangeCount = content.StartCostExchangeCount;
  account.player.mRoleVIPData.iLevel = content.StartVIPLevel;
  for (const LobbyMail& mail : content.Mails) PutMail(account, mail, nowMs);
}

// Does nothing when the content has no partner or the partner has no account name. Otherwise it
// makes an ordinary account first and then overwrites the parts the content sets.
void WebApi::AddPartner(std::int64_t nowMs) {
  const std::optional<LobbyPartner>& partner = mSettings.content.Partner;
  if (!partner || partner->Account.empty()) return;
  Account& account = NewAccount(partner->Account, "", ELoginPlatform::visitor, nowMs);
  // This flag sets the partner apart: CommonLogic does not accept it as a caller, GoldRank leaves
  // it out, FriendRecord shows it online and AddFriend agrees for it at once.
  account.scripted = true;
  // The partner starts with an empty mailbox, whatever NewAccount has put in it.
  account.mails.clear();
  RoleBaseData& base = account.player.mRoleBaseData;
  if (!partner->Nickname.empty()) base.szNickName = partner->Nickname;
  base.iFaceID = partner->FaceID;
  account.player.mRoleVIPData.iLevel = partner->VIPLevel;
  // Overwrites the gold entry, so the partner holds exactly the content's amount with none of it
  // bound.
  account.player.mRoleItemPackage.drDatas[static_cast<int>(EItemType::Gold)] =
      RoleItemBase(static_cast<int>(EItemType::Gold), partner->Gold, 0);
  for (const std::string& line : partner->WorldChat) {
    FriendChatManager::WebWorldChatRecordBase record;
    // The lines take rising IDs in the order of the content, which is what lets WorldChatRecords
    // return only those after a given ID.
    record.RecordID = mNextRecordID++;
    record.SendType = 0;
    record.Sender = base.iGameID;
    record.Nickname = base.szNickName;
    record.VipLevel = partner->VIPLevel;
    record.FaceID = partner->FaceID;
    record.Content = line;
    record.AddTime = nowMs;
    mWorldChat.push_back(std::move(record));
  }
}

// The function runs while mMutex is held. std::mutex is not recursive, so it must not call a
// method that locks, such as AddMail. Returns false for an unknown name or an empty function.
bool WebApi::EditAccount(const std::string& name, const std::function<void(Account&)>& edit) {
  std::lock_guard<std::mutex> lock(mMutex);
  auto it = mAccounts.find(name);
  if (it == mAccounts.end() || !edit) return false;
  edit(it->second);
  return true;
}

// Returns a copy of the name, which stays valid after the lock is released, or an empty string
// when no account is scripted.
std::string WebApi::PartnerAccount() const {
  std::lock_guard<std::mutex> lock(mMutex);
  for (const auto& [name, account] : mAccounts)
    if (account.scripted) return name;
  return {};
}

// Takes no lock, so that handlers already running under mMutex can use it; AddMail is the locking
// way in. The mail is appended, which keeps the list in order of arrival.
void WebApi::PutMail(Account& to, const LobbyMail& mail, std::int64_t nowMs) {
  Mail m;
  m.emailType = mail.EmailType == EMAIL_FRIEND ? EMAIL_FRIEND : EMAIL_SYSTEM;
  WebMailDetail& d = m.detail;
  // One counter numbers mails, gifts, chat lines, friend requests, exchange records and cash
  // orders, so IDs within one list rise but may have gaps.
  d.RecordID = mNextRecordID++;
  d.SendGameID = mail.SenderGameID;
  d.SendNickname = mail.SenderNickName;
  d.Title = mail.Title;
  d.SendTime = nowMs;
  d.ShowType = mail.ShowType;
  d.ShowParam = mail.ShowParam;
  // Derived from the item list. EmailReward pays only mails with this flag, and DeleteEmails
  // refuses to remove them until they are collected.
  d.HasAttachment = !mail.Items.empty();
  d.Content = mail.Content;
  d.Items = mail.Items;
  d.SenderGameID = mail.SenderGameID;
  d.SenderNickName = mail.SenderNickName;
  to.mails.push_back(std::move(m));
}

// Returns false when no account has the game ID, and then nothing is sent.
bool WebApi::AddMail(std::uint32_t gameID, const LobbyMail& mail) {
  std::lock_guard<std::mutex> lock(mMutex);
  Account* account = ByGameID(gameID);
  if (!account) return false;
  // There is no request time here, so the send time comes from the system clock in milliseconds,
  // the unit that nowMs has elsewhere.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  PutMail(*account, mail, now);
  return true;
}

// Accepts either of an order's two names, the check token or the order number, and searches the
// orders of every account. It gives no reward: the items come when the client calls for them
// through CashOrderReward. Marking a paid order again also returns true.
bool WebApi::MarkOrderPaid(const std::string& tokenOrOrderInfo) {
  std::lock_guard<std::mutex> lock(mMutex);
  for (auto& [name, account] : mAccounts)
    for (Order& order : account.orders)
      if (order.checkToken == tokenOrOrderInfo || order.orderInfo == tokenOrOrderInfo) {
        order.paid = true;
        return true;
      }
  return false;
}

// The locking form for outside callers. Code that already holds mMutex, such as NewDayCheck, must
// call the Locked form, or it would lock the mutex twice.
void WebApi::ResetDailyExchanges() {
  std::lock_guard<std::mutex> lock(mMutex);
  ResetDailyExchangesLocked();
}

// Requires mMutex to be held. It clears counters of all accounts, whichever player's request
// brought the new day.
void WebApi::ResetDailyExchangesLocked() {
  for (auto& [name, account] : mAccounts)
    for (auto& [id, count] : account.exchanged) {
      const Http_ExchangeConfig* offer = mSettings.content.FindOffer(id);
      // An offer without the daily reset keeps its count, so its NumLimit holds across days. A
      // count whose offer is not found in the content is left alone too.
      if (offer && offer->NumLimitDayReset == 1) count = 0;
    }
  // The day's relief claims start again.
  for (auto& [name, account] : mAccounts) account.player.mRoleReliefPayment.iGettedCount = 0;
  // So do the day's free magic-gold exchanges.
  for (auto& [name, account] : mAccounts) account.player.mRoleMagicGoldExchange.iExchangedCount = 0;
}

// The first call only notes the day, since there is nothing to compare with yet. After that a
// different day number resets the counters, also when the clock went back. Requires mMutex to be
// held.
void WebApi::NewDayCheck(std::int64_t nowMs) {
  constexpr std::int64_t DAY_MS = 86400000;
  // Wide: a clock at either end of the range must not wrap; days before 1970 round down.
  const __int128 shifted = static_cast<__int128>(nowMs) - mSettings.dayStartMs;
  // Plain division rounds towards zero and would put the day before the start into day 0. At -1
  // ms, (-1 + 1) / DAY_MS - 1 gives -1; at -86400000 it is still -1, and at -86400001 it is -2.
  const __int128 day = shifted >= 0 ? shifted / DAY_MS : (shifted + 1) / DAY_MS - 1;
  // The comparison must come before mDay is overwritten below, or a change of day would not be
  // seen.
  if (mDay && *mDay != static_cast<std::int64_t>(day)) ResetDailyExchangesLocked();
  mDay = static_cast<std::int64_t>(day);
}

// Runs an action without HTTP: it finds the caller by user ID, dispatches, logs and returns the
// code and the data text. The lock is held to the end, and the handlers rely on that because they
// take none themselves.
WebApi::CommonAnswer WebApi::CommonLogic(std::uint32_t userID, std::int32_t actionId,
                                         const std::string& dataJson, std::int64_t nowMs) {
  const EActionID action = static_cast<EActionID>(actionId);
  std::lock_guard<std::mutex> lock(mMutex);
  // Empty text stands for a request without parameters and becomes an empty object. Text that does
  // not parse leaves data empty, which ends in ParError for a known caller.
  std::optional<WebJson> data =
      dataJson.empty() ? std::optional<WebJson>(WebJson::object()) : WebParseJson(dataJson);
  Account* caller = nullptr;
  // The partner is passed over even when its user ID matches, so no action can be run in its name.
  for (auto& [name, account] : mAccounts)
    if (account.player.mUserID == userID && !account.scripted) caller = &account;
  // This answer stands when nothing below replaces it: an action outside the switch, data that is
  // not an object, or a handler that returns no answer.
  Answer answer{NetErrorCode::ParError, std::nullopt};
  // The list decides what may be run this way. GetEmailList, for example, has a handler in
  // DispatchLobby but is not listed, so here it answers ParError.
  switch (action) {
    case EActionID::ShopItem:
    case EActionID::GetCashOrderReward:
    case EActionID::GetEmailReward:
    case EActionID::MallExchange_NoRemoteCheck:
    case EActionID::MallExchange_RemoteCheck:
    case EActionID::CannonTypeDeal:
    case EActionID::SignIn:
    case EActionID::VIPDeal_GetDayReward:
    case EActionID::VIPDeal_GetLevelReward:
    case EActionID::RoleTask_Sync:
    case EActionID::RoleTask_GetReward:
    case EActionID::GetChargeAccumulativeReward:
    case EActionID::RoleSavingPotDeal_Sync:
    case EActionID::RoleSavingPotDeal_GetReward:
    case EActionID::RoleReliefPaymentDeal_Sync:
    case EActionID::RoleReliefPaymentDeal_GetReward:
    case EActionID::SetGroundGuideStep:
    case EActionID::GetRedeemCodeReward:
    case EActionID::GroundExchange_Exchange:
      // A missing account is reported before the data is looked at, so an unknown user with bad
      // data gets AccountNotExists.
      if (!caller) {
        answer = {NetErrorCode::AccountNotExists, std::nullopt};
      } else if (data && data->is_object()) {
        // Must run before the dispatch: the first action of a new day then sees cleared counters
        // and is not refused on yesterday's limits.
        NewDayCheck(nowMs);
        answer = DispatchLobby(action, *data, *caller, nowMs).value_or(answer);
      }
      break;
    // This action has its own dispatcher and goes without the day check above.
    case EActionID::RoughComposition_Composition:
      if (!caller)
        answer = {NetErrorCode::AccountNotExists, std::nullopt};
      else if (data && data->is_object())
        answer = DispatchRoughMerge(action, *data, *caller).value_or(answer);
      break;
    case EActionID::UpgradeClassic:
      if (!caller)
        answer = {NetErrorCode::AccountNotExists, std::nullopt};
      else if (data && data->is_object())
        answer = UpgradeClassic(*caller);
      break;
    case EActionID::PearlClassic:
      if (!caller)
        answer = {NetErrorCode::AccountNotExists, std::nullopt};
      else if (data && data->is_object())
        answer = DispatchPearlCannon(action, *caller).value_or(answer);
      break;
    default:
      break;
  }
  // The cases all break to here, so refused calls are logged as well. Unreadable data is logged as
  // a default value, and the status is 200 whatever the error code.
  mLog.push_back({actionId, data.value_or(WebJson()), 200, answer.errorCode});
  BookChangesLocked(actionId);
  // An answer without data becomes an empty string, so the error code is what tells success from
  // failure.
  return {answer.errorCode, answer.data.value_or(std::string())};
}

// --- dispatch -------------------------------------------------------------------------------

std::optional<WebApi::Answer> WebApi::DispatchLobby(EActionID action, const WebJson& data, Account& caller,
                                                    std::int64_t nowMs) {
  // The grounds' exchange is tried first because it has no case below. If ColourExchange returns
  // no answer, the switch reaches its default, and CommonLogic turns the empty result into
  // ParError.
  if (action == EActionID::GroundExchange_Exchange)
    if (std::optional<Answer> answer = ColourExchange(data, caller)) return answer;
  switch (action) {
    case EActionID::GetRedPointInfo:
      return RedPoint(caller);
    case EActionID::GetEmailList:
      // The refill comes before the listing, so that a mail it adds is already in this reply.
      if (mSettings.mailOnEmptyBox) RefillRewardMail(caller, nowMs);
      return EmailList(data, caller);
    case EActionID::GetEmail:
      return EmailDetail(data, caller);
    case EActionID::DeleteEmail:
      return DeleteEmails(data, caller);
    case EActionID::GetEmailReward:
      return EmailReward(data, caller);
    case EActionID::CreateGiveMail:
      return CreateGiveMail(data, caller, nowMs);
    case EActionID::GetMailRecords: {
      WebResponse_GetGiveOrGetListData reply;
      reply.Records = caller.gifts;
      return Answer{0, Dump(reply)};
    }
    case EActionID::BatchDeleteMailRecord:
      // Clears the caller's list without reading any IDs from the request. The other party of each
      // gift has a copy of the record and keeps it.
      caller.gifts.clear();
      return Answer{0, Dump(WebResponse_DelGiveOrGetListData{})};
    case EActionID::GetBroadCastInfos:
      return Broadcasts();
    case EActionID::GetSystemBroadcast: {
      WebResponse_GetSystemBroadcastData reply;
      reply.Records = mSettings.content.SystemBroadcasts;
      return Answer{0, Dump(reply)};
    }
    case EActionID::GetMyFriends:
      return MyFriends(caller);
    case EActionID::SearchFriend:
      return SearchFriend(data);
    case EActionID::DeleteFriend:
      return DeleteFriend(data, caller);
    case EActionID::AddFriend:
      return AddFriend(data, caller, nowMs);
    case EActionID::ApprovalFriend:
      return ApprovalFriend(data, caller, nowMs);
    case EActionID::GetApplyFriendsRecords:
      return ApplyRecords(data, caller);
    case EActionID::GiveFriendProp:
      return GiveFriendProp(data, caller, nowMs);
    case EActionID::SendWorldChat:
      return SendWorldChat(data, caller, nowMs);
    case EActionID::GetWorldChatRecords:
      return WorldChatRecords(data);
    case EActionID::GetWorldChatSettings:
      return WorldChatSettings(caller, nowMs);
    case EActionID::SendChat:
      return SendChat(data, caller, nowMs);
    case EActionID::GetFriendChatRecords:
      return FriendChatRecords(data, caller);
    case EActionID::GetFriendLastChatID:
      return FriendLastChatID(data, caller);
    case EActionID::GetSensitiveWords: {
      FriendChatManager::WebResponse_GetSensitiveWordsData reply;
      for (const LobbySensitiveWord& w : mSettings.content.SensitiveWords) {
        FriendChatManager::SensitiveWordsBase word;
        word.Words = w.Words;
        word.IsAccurate = w.IsAccurate;
        reply.Records.push_back(std::move(word));
      }
      return Answer{0, Dump(reply)};
    }
    case EActionID::GetGoldRank:
      return GoldRank();
    case EActionID::GetBulletRank: {
      WebResponse_GetBulletRankData reply;
      reply.Records = mSettings.content.BulletRank;
      reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
      return Answer{0, Dump(reply)};
    }
    case EActionID::FisheryScoreRank:
      return ScoreRank(data, nowMs);
    case EActionID::GetConfig:
      return Config(data);
    case EActionID::ShopItem:
      return ShopItemBuy(data, caller);
    case EActionID::GetMallGoodsInfo:
      return MallGoodsInfo(caller);
    // Both record lists share one handler; the pointer is its filter. The caller's address limits
    // the rows to that player, and null in the next case lets the rows of all players through.
    case EActionID::GetMallExchangeRecords:
      return MallExchangeRecords(data, &caller);
    case EActionID::GetMallAllExchangeRecords:
      return MallExchangeRecords(data, nullptr);
    case EActionID::MallExchange_NoRemoteCheck:
    case EActionID::MallExchange_RemoteCheck:
      return MallExchange(data, caller, nowMs);
    case EActionID::CannonTypeDeal:
      return CannonTypeDeal(data, caller, nowMs);
    case EActionID::CashOrder:
      return CashOrder(data, caller, nowMs);
    case EActionID::CheckCashOrder:
      return CheckCashOrder(data, caller);
    case EActionID::GetCashOrderReward: {
      Answer answer = CashOrderReward(data, caller, nowMs);
      // The follow-up booking runs only after a success. CashOrderReward marks the order
      // collected, so a repeated request gets an error and is not booked twice.
      if (answer.errorCode == 0) BookCollectedOrder(data, caller, nowMs);
      return answer;
    }
    case EActionID::GetCashPayResidualInfo:
      return CashPayResidual(caller);
    case EActionID::GetCashPayRecords:
      return CashPayRecords(caller);
    case EActionID::SignIn:
      return SignIn(data, caller, nowMs);
    case EActionID::VIPDeal_GetDayReward:
      return VIPDayReward(data, caller, nowMs);
    case EActionID::VIPDeal_GetLevelReward:
      return VIPLevelReward(data, caller);
    case EActionID::RoleTask_Sync:
      return RoleTaskSync(caller);
    case EActionID::RoleTask_GetReward:
      // A novice row is the novice tasks' own; any other id is a day or main task.
      if (std::optional<Answer> answer = NoviceTaskReward(data, caller)) return answer;
      return RoleTaskGetReward(data, caller);
    case EActionID::GetActivitysData:
      return GetActivitys(caller, nowMs);
    case EActionID::GetChargeAccumulativeReward:
      return ChargeAccumulativeReward(data, caller, nowMs);
    case EActionID::RoleSavingPotDeal_Sync:
      return SavingPotSync(caller);
    case EActionID::RoleSavingPotDeal_GetReward:
      return SavingPotGetReward(data, caller);
    case EActionID::RoleReliefPaymentDeal_Sync:
      return ReliefSync(caller);
    case EActionID::RoleReliefPaymentDeal_GetReward:
      return ReliefGetReward(caller);
    case EActionID::GetFestivalActivityData:
      return FestivalActivity(caller, nowMs);
    // The number passed on picks the activity: 0 for the reward video and 1 for the hero game. The
    // two reward cases below must use the same numbers.
    case EActionID::GetRewardVideoActivityData:
      return TimedActivity(0, caller, nowMs);
    case EActionID::GetHeroGameOpenActivityData:
      return TimedActivity(1, caller, nowMs);
    case EActionID::GetRewardVideoActivityReward:
      return TimedReward(0, caller, nowMs);
    case EActionID::GetHeroGameOpenActivityReward:
      return TimedReward(1, caller, nowMs);
    case EActionID::SetGroundGuideStep:
      return SetGroundGuideStep(data, caller);
    case EActionID::GetRedeemCodeReward:
      return RedeemCodeReward(data, caller);
    // An empty result says that no handler exists, and it is left to the caller to choose the
    // error.
    default:
      return std::nullopt;
  }
}

// --- cannon skins -----------------------------------------------------------------------------

WebApi::Answer WebApi::CannonTypeDeal(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_CannonTypeChangeData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  RoleCannonPackage& package = caller.player.mRoleCannonPackage;
  // Type 0 belongs to every player; another skin must be owned and not have run out.
  if (request->CannonType != 0) {
    // A valid time below 1 means no end. Otherwise the skin still works at its exact end: with a
    // time of 1000 it is accepted at 1000 and refused at 1001. A refusal leaves the skin in use
    // unchanged.
    auto it = package.drDatas.find(request->CannonType);
    if (it == package.drDatas.end() || (it->second.lValidTime >= 1 && it->second.lValidTime < nowMs))
      return {NetErrorCode::SaveCannonPackageError, std::nullopt};
  }
  package.iUsingType = request->CannonType;
  WebResponse_CannonTypeChangeData reply;
  reply.CannonType = request->CannonType;
  return {0, Dump(reply)};
}

// --- mail -------------------------------------------------------------------------------------

WebApi::Answer WebApi::RedPoint(Account& caller) {
  WebResponse_GetRedPointInfoData reply;
  reply.HasSystemEmail = false;
  reply.HasGiveEmail = false;
  for (const Mail& m : caller.mails) {
    // A mail that was read still counts while its attachment waits, so the red point goes out only
    // when the items are collected too.
    const bool pending = !m.detail.IsRead || (m.detail.HasAttachment && !m.detail.AttachmentGetted);
    if (!pending) continue;
    (m.emailType == EMAIL_FRIEND ? reply.HasGiveEmail : reply.HasSystemEmail) = true;
  }
  return {0, Dump(reply)};
}

// Returns just the WebMailBase part of the mails of one type and does not mark them read;
// EmailDetail does that when a mail is opened.
WebApi::Answer WebApi::EmailList(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_GetEmailListData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  WebResponse_GetEmailListData reply;
  reply.EmailType = request->EmailType;
  for (const Mail& m : caller.mails)
    if (m.emailType == request->EmailType) reply.Records.push_back(static_cast<const WebMailBase&>(m.detail));
  // Newest first, as a mailbox lists them.
  std::reverse(reply.Records.begin(), reply.Records.end());
  reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
  return {0, Dump(reply)};
}

// Opens one mail. The ID and the type must both match, so a friend mail asked for as a system mail
// is not found. The attachment stays where it is until EmailReward.
WebApi::Answer WebApi::EmailDetail(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_GetEmailData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  for (Mail& m : caller.mails) {
    if (m.detail.RecordID != request->RecordID || m.emailType != request->EmailType) continue;
    // Set before the copy below, so that the reply already shows the mail as read.
    m.detail.IsRead = true;
    WebResponse_GetEmailData reply;
    reply.WebMailDetail = m.detail;
    return {0, Dump(reply)};
  }
  return {NetErrorCode::ParError, std::nullopt};
}

// Works through a batch and answers success even when nothing could be removed; the client learns
// from the returned IDs which mails are gone.
WebApi::Answer WebApi::DeleteEmails(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_DeleteEmailData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  WebResponse_DeleteEmailData reply;
  reply.EmailType = request->EmailType;
  for (std::int64_t id : request->RecordIds) {
    auto it = std::find_if(caller.mails.begin(), caller.mails.end(), [&](const Mail& m) {
      return m.detail.RecordID == id && m.emailType == request->EmailType;
    });
    // A mail whose attachment is still waiting stays: deleting it would lose the items.
    if (it == caller.mails.end() || (it->detail.HasAttachment && !it->detail.AttachmentGetted)) continue;
    // Erasing invalidates the iterator, which is why each ID starts a new search. An ID that
    // appears twice in the request is not found the second time.
    caller.mails.erase(it);
    reply.RecordIds.push_back(id);
  }
  return {0, Dump(reply)};
}

// Collects a batch of attachments. It succeeds as soon as one mail pays, and mails that can't pay
// are left out of the reply.
WebApi::Answer WebApi::EmailReward(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_GetEmailRewardData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  WebResponse_GetEmailRewardData reply;
  reply.EmailType = request->EmailType;
  for (std::int64_t id : request->RecordIds) {
    for (Mail& m : caller.mails) {
      WebMailDetail& d = m.detail;
      if (d.RecordID != id || m.emailType != request->EmailType) continue;
      // Stops the search for this ID without paying. The flag set below also covers an ID that
      // appears twice in one request: the second pass ends here.
      if (!d.HasAttachment || d.AttachmentGetted) break;
      d.AttachmentGetted = true;
      d.IsRead = true;
      Grant(caller.player, d.Items);
      EmailDetailInfo info;
      info.ShowType = d.ShowType;
      info.ShowParam = d.ShowParam;
      info.Rewards = d.Items;
      // Keyed by the mail's ID, so that the client can match the items to the mail they came from.
      reply.EmailItems[id] = WebToJson(info);
      break;
    }
  }
  // Also the answer when the IDs are unknown or the mails had no attachment, as nothing was paid
  // in those cases either.
  if (reply.EmailItems.empty()) return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
  return {0, Dump(reply)};
}

// The gift leaves the giver now but travels as a mail attachment: the receiver owns it only after
// EmailReward. GiveFriendProp, in contrast, books it at once.
WebApi::Answer WebApi::CreateGiveMail(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_CreateGiveMailData>(data);
  if (!request || request->ItemNum < 1 || request->ItemType < 1)
    return {NetErrorCode::ParError, std::nullopt};
  Account* to = ByGameID(request->GameID);
  if (!to || to == &caller) return {NetErrorCode::AccountNotExists, std::nullopt};
  // The last check, and the first step that changes anything. Everything after it must succeed, or
  // the giver's items would be lost.
  if (!Take(caller.player, request->ItemType, request->ItemNum))
    return {LackOf(request->ItemType), std::nullopt};
  const RoleBaseData& from = caller.player.mRoleBaseData;
  LobbyMail mail;
  mail.EmailType = EMAIL_FRIEND;
  mail.Title = from.szNickName;
  mail.SenderGameID = from.iGameID;
  mail.SenderNickName = from.szNickName;
  mail.Items = {RewardItemBase(request->ItemType, request->ItemNum, false)};
  PutMail(*to, mail, nowMs);
  WebGiveOrGetBase record;
  record.RecordID = mNextRecordID++;
  record.GiverGameID = from.iGameID;
  record.GiverNickName = from.szNickName;
  record.GetterGameID = to->player.mRoleBaseData.iGameID;
  record.GetterNickName = to->player.mRoleBaseData.szNickName;
  record.Items = mail.Items;
  record.Time = nowMs;
  // Both players keep a copy with the same RecordID, so either can list or clear the gift without
  // touching the other's history.
  caller.gifts.push_back(record);
  to->gifts.push_back(record);
  WebResponse_CreateGiveMailData reply;
  reply.GameID = request->GameID;
  reply.NickName = to->player.mRoleBaseData.szNickName;
  reply.ItemType = request->ItemType;
  reply.ItemNum = request->ItemNum;
  return {0, Dump(reply)};
}

// The content's fixed entries come first, followed by the ones MallExchange has added, in the
// order they happened.
WebApi::Answer WebApi::Broadcasts() {
  WebResponse_GetBroadCastInfosData reply;
  reply.Records = mSettings.content.Broadcasts;
  reply.Records.insert(reply.Records.end(), mBroadcasts.begin(), mBroadcasts.end());
  return {0, Dump(reply)};
}

// --- friends and chat -------------------------------------------------------------------------

WebApi::WebMyFriendBase WebApi::FriendRecord(const Account& account) const {
  WebMyFriendBase f;
  const RoleBaseData& base = account.player.mRoleBaseData;
  // The field is named UserID but carries the game ID. The friend sets hold game IDs as well, and
  // ByGameID finds accounts by them.
  f.UserID = base.iGameID;
  f.Nickname = base.szNickName;
  f.FaceID = base.iFaceID;
  f.Gold = Owned(account.player, static_cast<int>(EItemType::Gold));
  f.VIPLevel = account.player.mRoleVIPData.iLevel;
  // A player counts as online while a login token is set; the partner needs none.
  f.IsOnline = account.scripted || !account.token.empty();
  return f;
}

WebApi::Answer WebApi::MyFriends(Account& caller) {
  FriendChatManager::WebResponse_GetMyFriendsData reply;
  // A friend ID that no longer matches an account is left out of the list without an error.
  for (std::uint32_t id : caller.friends)
    if (Account* f = ByGameID(id)) reply.Records.push_back(FriendRecord(*f));
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::SearchFriend(const WebJson& data) {
  auto request = ReadData<FriendChatManager::WebRequest_SearchFriendData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  Account* found = ByGameID(request->GameID);
  if (!found) return {NetErrorCode::AccountNotExists, std::nullopt};
  // Built by the same function as the friend list, so both show a player with the same values.
  const WebMyFriendBase f = FriendRecord(*found);
  FriendChatManager::WebResponse_SearchFriendData reply;
  reply.UserID = f.UserID;
  reply.Nickname = f.Nickname;
  reply.FaceID = f.FaceID;
  reply.Gold = f.Gold;
  reply.VIPLevel = f.VIPLevel;
  reply.IsOnline = f.IsOnline;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::DeleteFriend(const WebJson& data, Account& caller) {
  auto request = ReadData<FriendChatManager::WebRequest_DeleteFriendData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  // erase returns the number removed, so 0 means the two were not friends, as on a repeated
  // request.
  if (!caller.friends.erase(request->FriendID)) return {NetErrorCode::Fail, std::nullopt};
  // Friendship is stored on both accounts. Removing just one side would leave the caller in the
  // other player's list.
  if (Account* f = ByGameID(request->FriendID)) f->friends.erase(caller.player.mRoleBaseData.iGameID);
  FriendChatManager::WebResponse_DeleteFriendData reply;
  reply.FriendID = request->FriendID;
  return {0, Dump(reply)};
}

// Leaves a waiting request that the other player decides through ApprovalFriend. A player can't
// ask himself, a present friend, or someone who still has his open request; a request that was
// refused does not stop a new one.
WebApi::Answer WebApi::AddFriend(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<FriendChatManager::WebRequest_AddFriendData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  Account* to = ByGameID(request->FriendID);
  if (!to || to == &caller) return {NetErrorCode::AccountNotExists, std::nullopt};
  const std::uint32_t me = caller.player.mRoleBaseData.iGameID;
  if (caller.friends.count(request->FriendID)) return {NetErrorCode::Fail, std::nullopt};
  for (const auto& r : mApplies)
    if (r.Sender == me && r.Receiver == request->FriendID && r.State == APPLY_WAITING)
      return {NetErrorCode::Fail, std::nullopt};
  FriendChatManager::WebApplyFriendsRecordBase record;
  record.RecordID = static_cast<std::int32_t>(mNextRecordID++);
  record.Sender = me;
  record.SenderNickname = caller.player.mRoleBaseData.szNickName;
  record.SenderFaceID = caller.player.mRoleBaseData.iFaceID;
  record.Receiver = request->FriendID;
  record.ReceiverNickname = to->player.mRoleBaseData.szNickName;
  record.ReceiverFaceID = to->player.mRoleBaseData.iFaceID;
  record.State = APPLY_WAITING;
  record.AddTime = nowMs;
  record.UpdateTime = nowMs;
  // The scripted partner says yes at once.
  if (to->scripted) {
    record.State = APPLY_AGREED;
    caller.friends.insert(request->FriendID);
    to->friends.insert(me);
  }
  // The list stores a copy, so the state has to be settled before this line. The partner's agreed
  // request is kept as well and shows up among the decided ones.
  mApplies.push_back(record);
  FriendChatManager::WebResponse_AddFriendData reply;
  reply.FriendID = request->FriendID;
  reply.Nickname = to->player.mRoleBaseData.szNickName;
  reply.FaceID = to->player.mRoleBaseData.iFaceID;
  return {0, Dump(reply)};
}

// Settles one request. Only its receiver can do so and only while it is waiting, so the sender
// can't agree for the other side and a second decision gets Fail.
WebApi::Answer WebApi::ApprovalFriend(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<FriendChatManager::WebRequest_ApprovalFriendData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  const std::uint32_t me = caller.player.mRoleBaseData.iGameID;
  for (auto& r : mApplies) {
    if (r.RecordID != request->RecordID || r.Receiver != me || r.State != APPLY_WAITING) continue;
    r.State = request->IsAgree ? APPLY_AGREED : APPLY_REFUSED;
    r.RefuseReason = request->IsAgree ? 0 : 1;
    r.UpdateTime = nowMs;
    if (request->IsAgree) {
      caller.friends.insert(r.Sender);
      // The sender's side is entered here, to match the caller's side above. If the account is not
      // found, the request still counts as agreed.
      if (Account* from = ByGameID(r.Sender)) from->friends.insert(me);
    }
    FriendChatManager::WebResponse_ApprovalFriendData reply;
    reply.RecordID = request->RecordID;
    reply.IsAgree = request->IsAgree;
    return {0, Dump(reply)};
  }
  return {NetErrorCode::Fail, std::nullopt};
}

WebApi::Answer WebApi::ApplyRecords(const WebJson& data, Account& caller) {
  auto request = ReadData<FriendChatManager::WebRequest_GetApplyFriendsRecordsData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  const std::uint32_t me = caller.player.mRoleBaseData.iGameID;
  FriendChatManager::WebResponse_GetApplyFriendsRecordsData reply;
  for (const auto& r : mApplies) {
    const bool waiting = r.State == APPLY_WAITING;
    // When A asks B, only B sees the request while it waits, with IsApproval false. Once it is
    // decided, both A and B find it with IsApproval true.
    if (request->IsApproval ? (!waiting && (r.Sender == me || r.Receiver == me))
                            : (waiting && r.Receiver == me))
      reply.Records.push_back(r);
  }
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::GiveFriendProp(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<FriendChatManager::WebRequest_GiveFriendPropData>(data);
  if (!request || request->ItemCount < 1 || request->ItemType < 1)
    return {NetErrorCode::ParError, std::nullopt};
  // A player who is not a friend and one who does not exist give the same error, because the
  // lookup runs only for IDs in the friend set.
  Account* to = caller.friends.count(request->FriendID) ? ByGameID(request->FriendID) : nullptr;
  if (!to) return {NetErrorCode::AccountNotExists, std::nullopt};
  if (!Take(caller.player, request->ItemType, request->ItemCount))
    return {LackOf(request->ItemType), std::nullopt};
  // The items go straight into the friend's package, unbound, with no mail to collect. Take has
  // already succeeded, so nothing is handed out unpaid.
  Grant(to->player, request->ItemType, request->ItemCount, false);
  WebGiveOrGetBase record;
  record.RecordID = mNextRecordID++;
  record.GiverGameID = caller.player.mRoleBaseData.iGameID;
  record.GiverNickName = caller.player.mRoleBaseData.szNickName;
  record.GetterGameID = request->FriendID;
  record.GetterNickName = to->player.mRoleBaseData.szNickName;
  record.Items = {RewardItemBase(request->ItemType, request->ItemCount, false)};
  record.Time = nowMs;
  caller.gifts.push_back(record);
  to->gifts.push_back(record);
  FriendChatManager::WebResponse_GiveFriendPropData reply;
  reply.FriendID = request->FriendID;
  reply.ItemType = request->ItemType;
  reply.ItemCount = request->ItemCount;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::SendWorldChat(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<FriendChatManager::WebRequest_SendWorldChatData>(data);
  if (!request || request->Content.empty()) return {NetErrorCode::ParError, std::nullopt};
  const std::int32_t vip = caller.player.mRoleVIPData.iLevel;
  const LobbyChatSetting* setting = nullptr;
  for (const LobbyChatSetting& s : mSettings.content.ChatSettings)
    if (s.VIPLevel == vip) setting = &s;
  // A VIP level without a settings row is treated like one that may not send.
  if (!setting || !setting->AllowSend) return {NetErrorCode::Fail, std::nullopt};
  // Beyond the free messages of the day each one costs diamonds.
  if (caller.worldChatSent >= setting->FreeCount &&
      !Take(caller.player, static_cast<int>(EItemType::Diamond), setting->DiamondNum))
    return {NetErrorCode::DiamondNotEnough, std::nullopt};
  // Raised only after the payment passed, so a refused message uses up no free one. With FreeCount
  // 3, the first three messages see 0, 1 and 2 and are free; the fourth sees 3 and pays.
  ++caller.worldChatSent;
  FriendChatManager::WebWorldChatRecordBase record;
  record.RecordID = mNextRecordID++;
  record.SendType = request->SendType;
  record.Sender = caller.player.mRoleBaseData.iGameID;
  record.Nickname = caller.player.mRoleBaseData.szNickName;
  record.VipLevel = vip;
  record.FaceID = caller.player.mRoleBaseData.iFaceID;
  record.Content = request->Content;
  record.AddTime = nowMs;
  mWorldChat.push_back(record);
  // Each call adds one record, so dropping one is enough: the list goes from 201 back to 200.
  if (mWorldChat.size() > WORLD_CHAT_KEPT) mWorldChat.erase(mWorldChat.begin());
  FriendChatManager::WebResponse_SendWorldChatData reply;
  reply.RecordID = static_cast<std::int32_t>(record.RecordID);
  return {0, Dump(reply)};
}

// Answers what is newer than the last ID the client already has, so a client can poll with the
// mark from the previous reply.
WebApi::Answer WebApi::WorldChatRecords(const WebJson& data) {
  auto request = ReadData<FriendChatManager::WebRequest_GetWorldChatRecordsData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  FriendChatManager::WebResponse_GetWorldChatRecordsData reply;
  for (const auto& r : mWorldChat)
    if (r.RecordID > request->LastRecordID) reply.Records.push_back(r);
  // Keeps the newest end of the list. Of 120 new records the first 70 are dropped and the last 50
  // returned, still oldest first.
  if (reply.Records.size() > WORLD_CHAT_PAGE)
    reply.Records.erase(reply.Records.begin(), reply.Records.end() - WORLD_CHAT_PAGE);
  // The mark moves to the newest record of the whole list, so lines cut off above are not offered
  // again on the next poll. With an empty chat the client gets its own mark back.
  reply.LastRecordID =
      mWorldChat.empty() ? request->LastRecordID : static_cast<std::int32_t>(mWorldChat.back().RecordID);
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::WorldChatSettings(Account& caller, std::int64_t nowMs) {
  FriendChatManager::WebResponse_GetWorldChatSettingsData reply;
  for (const LobbyChatSetting& s : mSettings.content.ChatSettings) {
    WebWorldChatSettingBase setting;
    setting.FreeCount = s.FreeCount;
    setting.DiamondNum = s.DiamondNum;
    setting.AllowSend = s.AllowSend;
    // Keyed by VIP level, so a level listed twice ends with its later row. SendWorldChat also
    // takes the last match, which keeps the shown price and the charged price the same.
    reply.Settings[s.VIPLevel] = setting;
  }
  reply.SendCount = caller.worldChatSent;
  reply.SendCountTimestamp = nowMs;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::SendChat(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<FriendChatManager::WebRequest_SendChatData>(data);
  if (!request || request->Content.empty()) return {NetErrorCode::ParError, std::nullopt};
  // Only friends can be written to, and the lookup is skipped for anyone else.
  Account* to = caller.friends.count(request->FriendID) ? ByGameID(request->FriendID) : nullptr;
  if (!to) return {NetErrorCode::AccountNotExists, std::nullopt};
  FriendChatManager::WebFriendChatRecordBase record;
  record.RecordID = mNextRecordID++;
  record.SendType = request->SendType;
  record.Sender = caller.player.mRoleBaseData.iGameID;
  record.Receiver = request->FriendID;
  record.Content = request->Content;
  record.AddTime = nowMs;
  mFriendChat.push_back(record);
  // The scripted partner answers every message.
  const std::optional<LobbyPartner>& partner = mSettings.content.Partner;
  // The answer is made in the same call and takes the next record ID, so a poll shows it right
  // after the message. Without a reply text in the content the partner stays silent.
  if (to->scripted && partner && !partner->Reply.empty()) {
    FriendChatManager::WebFriendChatRecordBase answer;
    answer.RecordID = mNextRecordID++;
    answer.Sender = request->FriendID;
    answer.Receiver = record.Sender;
    answer.Content = partner->Reply;
    answer.AddTime = nowMs;
    mFriendChat.push_back(std::move(answer));
  }
  // The reply names the caller's own message, not the partner's answer, which the client gets
  // through FriendChatRecords.
  FriendChatManager::WebResponse_SendChatData reply;
  reply.RecordID = record.RecordID;
  reply.FriendID = request->FriendID;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::FriendChatRecords(const WebJson& data, Account& caller) {
  auto request = ReadData<FriendChatManager::WebRequest_GetFriendChatRecordsData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  const std::uint32_t me = caller.player.mRoleBaseData.iGameID;
  const std::uint32_t other = request->FriendID;
  FriendChatManager::WebResponse_GetFriendChatRecordsData reply;
  // Starts from the client's own mark, so a request that finds nothing new returns the same mark.
  reply.LastRecordID = request->LastRecordID;
  for (const auto& r : mFriendChat) {
    // Either player may be the sender, so both directions are tested. Messages with other friends
    // neither appear nor move the mark.
    const bool ours = (r.Sender == me && r.Receiver == other) || (r.Sender == other && r.Receiver == me);
    if (!ours) continue;
    if (r.RecordID > request->LastRecordID) reply.Records.push_back(r);
    // With a mark of 40 and records 38 and 45 between the two, only 45 is returned and the mark
    // becomes 45. The maximum keeps the mark from going back.
    reply.LastRecordID = std::max(reply.LastRecordID, r.RecordID);
  }
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::FriendLastChatID(const WebJson& data, Account& caller) {
  auto request = ReadData<FriendChatManager::WebRequest_GetFriendLastChatIDData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  const std::uint32_t me = caller.player.mRoleBaseData.iGameID;
  FriendChatManager::WebResponse_GetFriendLastChatIDData reply;
  // Gives one row for each ID asked for, in the same order. An ID without messages still gets a
  // row, with the record's default last ID.
  for (std::uint32_t other : request->FriendIDs) {
    FriendChatManager::FriendChatRecordIDBase last;
    last.FriendID = other;
    for (const auto& r : mFriendChat)
      if ((r.Sender == me && r.Receiver == other) || (r.Sender == other && r.Receiver == me))
        last.LastRecordID = std::max(last.LastRecordID, r.RecordID);
    reply.Records.push_back(last);
  }
  return {0, Dump(reply)};
}

// --- top lists and configurations -----------------------------------------------------------

WebApi::Answer WebApi::GoldRank() {
  // The content's rows and every real account, richest first.
  std::vector<WebGoldRankBase> rows = mSettings.content.GoldRank;
  for (const auto& [name, account] : mAccounts) {
    // The partner is not a real player and would otherwise take a place in the list.
    if (account.scripted) continue;
    WebGoldRankBase row;
    row.UserID = account.player.mRoleBaseData.iGameID;
    row.Nickname = account.player.mRoleBaseData.szNickName;
    row.FaceID = account.player.mRoleBaseData.iFaceID;
    row.Gold = Owned(account.player, static_cast<int>(EItemType::Gold));
    rows.push_back(std::move(row));
  }
  // A stable sort keeps the earlier row first on equal gold, so the content's rows stand ahead of
  // accounts with the same amount.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const WebGoldRankBase& a, const WebGoldRankBase& b) { return a.Gold > b.Gold; });
  WebResponse_GetGoldRankData reply;
  // Places can be given only after the sort. They count from 1, and rows with equal gold still get
  // different places.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Link = static_cast<std::int32_t>(i + 1);
  reply.Records = std::move(rows);
  reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::ScoreRank(const WebJson& data, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_FisheryScoreRankData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  // Asked before the list is looked up: when it returns true, the request fails whatever the
  // content holds.
  if (TakeRankFailure(EActionID::FisheryScoreRank, static_cast<std::int32_t>(request->RankType), request->IsToday))
    return {NetErrorCode::ParError, std::nullopt};
  WebResponse_FisheryScoreRankData reply;
  // A rank type without a list in the content leaves the records empty, and the reply is still a
  // success with a total of 0.
  for (const LobbyScoreList& list : mSettings.content.ScoreRanks)
    if (list.RankType == static_cast<std::int32_t>(request->RankType))
      reply.Records = request->IsToday ? list.Today : list.Yesterday;
  reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
  reply.Time = nowMs;
  return {0, Dump(reply)};
}

WebApi::Answer WebApi::Config(const WebJson& data) {
  auto request = ReadData<WebRequest_GetConfigData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  // A configuration has no today or yesterday, so the day argument is fixed to true.
  if (TakeRankFailure(EActionID::GetConfig, static_cast<std::int32_t>(request->ConfigID), true))
    return {NetErrorCode::ParError, std::nullopt};
  WebResponse_GetConfigData reply;
  reply.ConfigID = request->ConfigID;
  const LobbyContent& content = mSettings.content;
  // The exchange offers are assembled from the content on each request; other IDs are looked up
  // among the rank rewards.
  if (request->ConfigID == EConfigID::S_ExchangeConfigs) {
    // The offers in the file's order, each written as the client's record.
    WebJson configs = WebJson::object();
    for (const Http_ExchangeConfig& offer : content.ExchangeOffers())
      configs[std::to_string(offer.ID)] = WebToJson(offer);
    WebJson doc = WebJson::object();
    doc["Configs"] = std::move(configs);
    reply.ConfigJson = RawJsonReply("ExchangeConfigs", std::move(doc));
  } else {
    auto it = content.RankRewards.find(static_cast<std::int32_t>(request->ConfigID));
    // An ID without an entry is an error here, unlike ScoreRank, which answers an empty list.
    if (it == content.RankRewards.end()) return {NetErrorCode::ParError, std::nullopt};
    reply.ConfigJson = RawJsonReply("RankRewardConfig", it->second);
  }
  return {0, Dump(reply)};
}

// --- shop and exchange ------------------------------------------------------------------------

WebApi::Answer WebApi::ShopItemBuy(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_ShopItemBuyData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  // The price and the rewards come from the content by shop ID, so the request has no say in
  // either.
  const LobbyShopItem* item = mSettings.content.FindShopItem(request->ShopID);
  if (!item) return {NetErrorCode::UnknowShopID, std::nullopt};
  // Payment comes before the grant, so a player who can't pay gets nothing and loses nothing.
  if (!Take(caller.player, item->Cost.ItemType, item->Cost.ItemNum))
    return {LackOf(item->Cost.ItemType), std::nullopt};
  Grant(caller.player, item->Rewards);
  WebResponse_ShopItemBuyData reply;
  reply.ShopID = request->ShopID;
  reply.rewards = item->Rewards;
  return {0, Dump(reply)};
}

// Lists the caller's count per offer. These are the counters MallExchange compares with NumLimit
// and the daily reset sets to 0.
WebApi::Answer WebApi::MallGoodsInfo(Account& caller) {
  WebResponse_GetMallGoodsInfoData reply;
  for (const auto& [id, count] : caller.exchanged) reply.Records.push_back(WebMallGoodsInfo(id, count));
  reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
  return {0, Dump(reply)};
}

// A null filter returns the records of all players, otherwise those with the given account's game
// ID. The filter runs before the paging, so pages are cut from the matching rows.
WebApi::Answer WebApi::MallExchangeRecords(const WebJson& data, Account* only) {
  auto request = ReadData<WebRequest_GetMallExchangeRecordsData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  std::vector<WebMallExchangeRecordBase> rows;
  // New records are appended, so reading from the back lists the newest first.
  for (auto it = mExchangeRecords.rbegin(); it != mExchangeRecords.rend(); ++it)
    if (!only || it->UserID == only->player.mRoleBaseData.iGameID) rows.push_back(*it);
  WebResponse_GetMallExchangeRecordsData reply;
  // The total is taken before a page is cut, so that the client can work out the number of pages.
  reply.TotalCount = static_cast<std::int32_t>(rows.size());
  // Pages count from 1; a size below 1 is one page of everything.
  const std::size_t size = request->PageSize < 1 ? rows.size() : static_cast<std::size_t>(request->PageSize);
  // Page 3 with size 20 starts at (3 - 1) * 20 = 40. An index below 1 is read as page 1. When one
  // page holds everything, page 2 starts at rows.size() and is empty.
  const std::size_t first = static_cast<std::size_t>(std::max(1, request->PageIndex) - 1) * size;
  for (std::size_t i = first; i < rows.size() && i < first + size; ++i) reply.Records.push_back(rows[i]);
  return {0, Dump(reply)};
}

// Checks the VIP level, the limit, the delivery data and the price in that order, and takes the
// payment only after all have passed. Then it counts the exchange, delivers or records the goods,
// and announces them if the offer asks for it.
WebApi::Answer WebApi::MallExchange(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_MallExchangeData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  const Http_ExchangeConfig* offer = mSettings.content.FindOffer(request->ShopID);
  if (!offer) return {NetErrorCode::UnknowShopID, std::nullopt};
  RoleBaseData& base = caller.player.mRoleBaseData;
  if (caller.player.mRoleVIPData.iLevel < offer->VIPLevelLimit) return {NetErrorCode::Fail, std::nullopt};
  // A reference into the account, so the increment further down is stored. An offer the player has
  // not exchanged before starts at 0.
  std::int64_t& done = caller.exchanged[offer->ID];
  // A NumLimit of 0 or less means no limit. With a limit of 2, counts of 0 and 1 pass and a count
  // of 2 is refused.
  if (offer->NumLimit > 0 && done >= offer->NumLimit) return {NetErrorCode::AlerdyBoughtToday, std::nullopt};
  // A missing number and an empty one are treated alike from here on.
  const std::string phone = request->PhoneNum.value_or("");
  if (offer->RewardUseType == USE_PHONE_CREDIT && phone.empty())
    return {NetErrorCode::ParError, std::nullopt};
  if (offer->RewardUseType == USE_BY_POST &&
      (request->Receiver.value_or("").empty() || request->Address.value_or("").empty() || phone.empty()))
    return {NetErrorCode::ParError, std::nullopt};
  const Http_ItemBase& price = offer->ConsumeItem;
  const bool costPrice = price.ItemType == static_cast<int>(EItemType::Cost);
  // Exchanges paid in Cost spend one of the player's allowance as well.
  if (costPrice && base.iCostExchangeCount < 1) return {NetErrorCode::Fail, std::nullopt};
  // The holding is tested here so that Take on the next line can't fail, which is why its result
  // is not looked at. Without this test the goods could go out unpaid.
  if (Owned(caller.player, price.ItemType) < price.ItemNum) return {LackOf(price.ItemType), std::nullopt};
  Take(caller.player, price.ItemType, price.ItemNum);
  if (costPrice) --base.iCostExchangeCount;
  ++done;
  const RewardItemBase reward(offer->RewardItem.ItemType, offer->RewardItem.ItemNum,
                              offer->RewardItem.BindFlag);
  // Other goods do not enter the package; for them the exchange record is what remains, with state
  // 0.
  if (offer->RewardUseType == USE_IN_GAME)
    Grant(caller.player, reward.ItemType, reward.ItemNum, reward.BindFlag);

  WebMallExchangeRecordBase record;
  record.RecordID = mNextRecordID++;
  record.ShopID = offer->ID;
  // In-game goods are delivered at once; the others wait for the operator.
  record.ExchangeState = offer->RewardUseType == USE_IN_GAME ? 1 : 0;
  record.ReceiveTime = nowMs;
  // Built from the record's own ID, so each exchange gets an order number of its own.
  record.OrderNo = OrderStamp(record.RecordID);
  record.PhoneNum = phone;
  record.Nickname = base.szNickName;
  record.UserID = base.iGameID;
  mExchangeRecords.push_back(record);
  // The entry goes to the list that Broadcasts adds after the content's own ones, so other players
  // see it on their next request.
  if (offer->BroadCast) {
    WebDtoBroadCastInfo news;
    news.UserID = base.iGameID;
    news.Nickname = base.szNickName;
    news.BroadCastType = EBroadCastType::MallExchange;
    news.Params = {offer->Name};
    news.AddTime = nowMs;
    news.Rewards = {reward};
    mBroadcasts.push_back(std::move(news));
  }

  WebResponse_MallExchangeData reply;
  reply.ShopID = offer->ID;
  reply.PhoneNum = phone;
  reply.Receiver = request->Receiver.value_or("");
  reply.Province = request->Province.value_or("");
  reply.City = request->City.value_or("");
  reply.Area = request->Area.value_or("");
  reply.Address = request->Address.value_or("");
  // Names the reward for goods outside the game too, so the list in the reply does not prove that
  // the package changed.
  reply.Rewards = {reward};
  return {0, Dump(reply)};
}

// --- cash orders ----------------------------------------------------------------------------

namespace {

// The records of the orders that derive from the reply envelope carry their own members only.
template <class T>
std::string DumpOwn(const T& record) {
  std::optional<T> edited;
  WebJson json = WebToJson(ExtremeWebRecord(record, edited));
  for (const char* key : {"ErrorCode", "Action", "Message", "ServerTime", "Data"}) json.erase(key);
  // A record that can't be written as text is answered as an empty object.
  return WebDumpJson(json).value_or("{}");
}

}  // namespace

// The first of three steps. The client gets a check token here, trades it in CheckCashOrder for
// the payment state and the order number, and uses the order number in CashOrderReward to collect
// the items.
WebApi::Answer WebApi::CashOrder(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_CashOrderData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  const LobbyCashGoods* goods = mSettings.content.FindCashGoods(request->PayType, request->ShopID);
  if (!goods) return {NetErrorCode::UnknowShopID, std::nullopt};
  Order order;
  // An order has two names: this number, which collects the reward, and the check token, which
  // asks for the state. The reply below carries only the token.
  order.orderInfo = OrderStamp(mNextRecordID++);
  order.checkToken = NewSecret();
  order.payType = request->PayType;
  order.shopID = request->ShopID;
  order.thirdPayType = request->ThirdPayType;
  order.shopName = goods->ShopName;
  order.price = goods->Price;
  order.time = nowMs;
  // Price and rewards are copied into the order, so what is paid out later is what was offered
  // when the order was made.
  order.rewards = goods->Rewards;
  order.paid = mSettings.payAtOnce;  // the pay channel of a soak pays as the order is made
  // The account stores a copy. The local order is still used for the reply, but a change made to
  // it after this line would not be kept.
  caller.orders.push_back(order);
  WebResponse_CashOrderData reply;
  reply.PayType = order.payType;
  reply.ShopID = order.shopID;
  reply.CheckToken = order.checkToken;
  reply.PayURL = mSettings.payURL + "?token=" + order.checkToken;
  reply.ThirdPayType = order.thirdPayType;
  return {0, DumpOwn(reply)};
}

WebApi::Answer WebApi::CheckCashOrder(const WebJson& data, Account& caller) {
  auto request = ReadData<WebRequest_CheckCashOrderData>(data);
  if (!request || !request->CheckToken) return {NetErrorCode::ParError, std::nullopt};
  std::string token = *request->CheckToken;
  // A Google Play purchase comes back as "order id|purchase token": the store's word that
  // the order we handed out is paid.
  bool storePaid = false;
  // Splits at the first bar: "T|P" gives the token "T" and something after it, while "T|" gives
  // the same token with nothing after it. Text without a bar is the token as it stands.
  const std::size_t bar = token.find('|');
  if (bar != std::string::npos) {
    storePaid = bar + 1 < token.size();
    token.resize(bar);
  }
  for (Order& order : caller.orders) {
    if (order.checkToken != token) continue;
    if (storePaid && order.thirdPayType == 6) order.paid = true;
    WebResponse_CheckCashOrderData reply;
    reply.OrderStatus = order.paid ? ORDER_PAID : ORDER_NOT_PAID;
    // The order number is returned for an unpaid order as well, so the client has to look at the
    // status.
    reply.OrderInfo = order.orderInfo;
    return {0, DumpOwn(reply)};
  }
  return {NetErrorCode::OrderIDWrong, std::nullopt};
}

// Pays out an order once. Unpaid, already collected and unknown orders each get a code of their
// own, so the client can tell them apart.
WebApi::Answer WebApi::CashOrderReward(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_GetCashOrderRewardData>(data);
  if (!request || !request->OrderInfo) return {NetErrorCode::ParError, std::nullopt};
  for (Order& order : caller.orders) {
    if (order.orderInfo != *request->OrderInfo) continue;
    if (!order.paid) return {NetErrorCode::NotPay, std::nullopt};
    if (order.collected) return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
    // This flag is what makes a second request fail, and it also takes the order off the list in
    // CashPayResidual.
    order.collected = true;
    Grant(caller.player, order.rewards);
    if (order.payType == static_cast<std::int32_t>(ECashPay::MonthCard)) BookMonthCard(caller.player, nowMs);
    BookCashOrderKind(caller.player, order.payType, order.shopID, order.price);
    const std::int64_t paid = caller.player.mRoleBaseData.dwTotalRechargeAmount + order.price;
    // The player's total stops at 4294967295, the largest 32-bit value, since a wrapped sum would
    // look like a small one.
    caller.player.mRoleBaseData.dwTotalRechargeAmount =
        static_cast<std::uint32_t>(std::min<std::int64_t>(paid, std::numeric_limits<std::uint32_t>::max()));
    WebResponse_GetCashOrderRewardData reply;
    reply.PayType = order.payType;
    reply.ShopID = order.shopID;
    reply.ThirdPayType = order.thirdPayType;
    reply.Rewards = order.rewards;
    // Read after the booking steps above, so that a change they make to it shows in the reply.
    reply.AutoFireEndTime = caller.player.mRoleBaseData.lAutoFireEndTime;
    return {0, Dump(reply)};
  }
  return {NetErrorCode::OrderIDWrong, std::nullopt};
}

// Lists orders that are paid but not collected, with the order number, so a client that stopped
// between paying and collecting can still finish through CashOrderReward.
WebApi::Answer WebApi::CashPayResidual(Account& caller) {
  WebResponse_GetCashPayResidualInfoData reply;
  for (const Order& order : caller.orders) {
    if (!order.paid || order.collected) continue;
    CashPayResidualInfoBase row;
    row.PayType = order.payType;
    row.ShopID = order.shopID;
    row.ThirdPayType = order.thirdPayType;
    row.OrderInfo = order.orderInfo;
    row.Timestamp = order.time;
    row.ShopName = order.shopName;
    row.Price = order.price;
    reply.Records.push_back(WebToJson(row));
  }
  reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
  return {0, Dump(reply)};
}

// The full history, newest first, including unpaid orders; the residual list has only those
// waiting to be collected.
WebApi::Answer WebApi::CashPayRecords(Account& caller) {
  WebResponse_GetCashPayRecordsData reply;
  for (auto it = caller.orders.rbegin(); it != caller.orders.rend(); ++it) {
    CashPayRecordsBase row;
    row.PayType = it->payType;
    row.ShopID = it->shopID;
    row.ThirdPayType = it->thirdPayType;
    row.OrderInfo = it->orderInfo;
    row.Timestamp = it->time;
    row.ShopName = it->shopName;
    // The history shows its price as it comes: whole currency units, as the shop shows them
    // (orders and unfinished orders carry hundredths).
    row.Price = it->price / 100;
    // Collected or not makes no difference here: the status tells only about the payment.
    row.Status = it->paid ? ORDER_PAID : ORDER_NOT_PAID;
    reply.Records.push_back(WebToJson(row));
  }
  reply.TotalCount = static_cast<std::int32_t>(reply.Records.size());
  return {0, Dump(reply)};
}

// --- sign-in ----------------------------------------------------------------------------------

void WebApi::SetSignInRules(SignInRules rules) {
  std::lock_guard<std::mutex> lock(mMutex);
  // The rules are swapped under the lock, so a sign-in running at the same time sees either the
  // old set or the new one as a whole.
  mSignIn = std::move(rules);
}

// Finds the row, starts a new month if needed, checks and records the sign-in by its type, and
// pays the row's rewards at the end. Each refusal returns before the rewards, so an entry in the
// record and its reward go together.
WebApi::Answer WebApi::SignIn(const WebJson& data, Account& caller, std::int64_t nowMs) {
  auto request = ReadData<WebRequest_SignInData>(data);
  if (!request) return {NetErrorCode::ParError, std::nullopt};
  const ZR_SigninConfig* row = nullptr;
  for (const ZR_SigninConfig& r : mSignIn.rows)
    if (r.SignInID == request->SignInID) row = &r;
  // The type sent must agree with the row's own, so a row can't be claimed under the rules of
  // another type.
  if (!row || row->SignInType != request->SignInType) return {NetErrorCode::ParError, std::nullopt};
  // The day is the one in the rules' time zone. With zoneMs at 28800000 (8 hours), 20:00 UTC is
  // already 04:00 of the next day. A time outside the calendar's range gives Fail.
  std::optional<engine::DateTime> today = engine::DateTime::FromUnixMilliseconds(nowMs + mSignIn.zoneMs);
  if (!today) return {NetErrorCode::Fail, std::nullopt};
  PlayerData& player = caller.player;
  RoleMonthSignIn& month = player.mRoleMonthSignIn;
  // A new month starts an empty record.
  const std::int32_t monthKey = today->Year() * 12 + today->Month();
  // The key is year * 12 + month: December 2024 is 24300 and January 2025 is 24301, so the same
  // month of another year is not mistaken for this one.
  if (caller.signInMonth != monthKey) {
    // A stored key of 0 means that no month has been noted yet. The record is then kept, so
    // sign-ins set on the account beforehand are not wiped by the first request.
    if (caller.signInMonth != 0) month = RoleMonthSignIn{};
    caller.signInMonth = monthKey;
  }
  auto has = [](const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  };
  const int day = today->Day();
  const int monthDays = engine::DateTime::DaysInMonth(today->Year(), today->Month());
  if (row->SignInType == static_cast<int>(ESignInType::MonthDay)) {
    // A day still to come and a row with a day below 1 get the same code as a day already signed.
    if (row->DayNum > day || row->DayNum < 1 || has(month.iDaySignedIDs, row->SignInID))
      return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
    if (row->DayNum < day) {
      // Only the earliest unsigned day of the month, within the VIP level's allowance.
      for (int d = 1; d < row->DayNum; ++d) {
        // Stays false when the rules have no row for this day, so such a gap also blocks making up
        // later days. If today is the 10th and days 1 to 4 are signed, day 5 can be made up but
        // day 6 is refused.
        bool signedDay = false;
        for (const ZR_SigninConfig& r : mSignIn.rows)
          if (r.SignInType == static_cast<int>(ESignInType::MonthDay) && r.DayNum == d) {
            signedDay = has(month.iDaySignedIDs, r.SignInID);
            break;
          }
        if (!signedDay) return {NetErrorCode::ParError, std::nullopt};
      }
      // The allowance counts made-up days within the month. With 2 allowed, the third is refused,
      // and a VIP level without a row allows none.
      auto vip = mSignIn.vip.find(player.mRoleVIPData.iLevel);
      if (vip == mSignIn.vip.end() || month.iRetroactivedCount >= vip->second.MonthSignRestroactiveTime)
        return {NetErrorCode::ParError, std::nullopt};
      // The price rises with each day made up. With a first price of 10 and a step of 5, the third
      // one, at a count of 2, costs 2 * 5 + 10 = 20.
      const std::int64_t price = static_cast<std::int64_t>(month.iRetroactivedCount) *
                                     vip->second.MonthSignRestroactiveConsumeAddNum +
                                 vip->second.MonthSignRestroactiveFirstConsumeItemNum;
      const std::int32_t itemType = vip->second.MonthSignRestroactiveFirstConsumeItemType;
      // Payment comes before the count and the record change, so a player who can't pay can try
      // again at the same price.
      if (!Take(player, itemType, price)) return {LackOf(itemType), std::nullopt};
      month.iRetroactivedCount += 1;
    }
    // Reached both by today's sign-in and by a made-up day, so both count towards the cumulative
    // rewards below.
    month.iDaySignedIDs.push_back(row->SignInID);
    player.mTaskData.lDaySignin += 1;
    player.mTaskData.lSignin += 1;
  } else if (row->SignInType == static_cast<int>(ESignInType::MonthCumulative)) {
    // A row with DayNum 0 asks for the full month, which is 30 days in April and 31 in May.
    const int need = row->DayNum == 0 ? monthDays : row->DayNum;
    if (has(month.iCumulativeSignedIDs, row->SignInID))
      return {NetErrorCode::RewardAlreadyClaimed, std::nullopt};
    // The number of signed days matters, not whether they follow each other.
    if (static_cast<int>(month.iDaySignedIDs.size()) < need) return {NetErrorCode::ParError, std::nullopt};
    month.iCumulativeSignedIDs.push_back(row->SignInID);
  } else if (row->SignInType == static_cast<int>(ESignInType::SeventDay) ||
             row->SignInType == static_cast<int>(ESignInType::SeventCumulative)) {
    // 0 means that the sign-in was accepted. Another value is passed on as the error code, and no
    // reward is paid.
    if (const std::uint32_t code = SevenDaySignIn(*row, player, nowMs); code != 0) return {code, std::nullopt};
  } else {
    return {NetErrorCode::ParError, std::nullopt};
  }
  WebResponse_SignInData reply;
  reply.SignInID = row->SignInID;
  const std::pair<int, std::int64_t> rewards[3] = {{row->ItemReward1Type, row->ItemReward1Num},
                                                   {row->ItemReward2Type, row->ItemReward2Num},
                                                   {row->ItemReward3Type, row->ItemReward3Num}};
  // A reward slot with a type or number below 1 is unused and left out of the reply.
  for (const auto& [type, num] : rewards)
    if (type >= 1 && num >= 1) reply.rewards.emplace_back(type, num, false);
  // Books exactly the list that the reply carries, so the account and the client's own copy stay
  // equal.
  Grant(player, reply.rewards);
  return {0, Dump(reply)};
}

}  // namespace testserver

