// The accounts as records for a soak's checks (WebApi::RecordsJson): what each player holds,
// the cash orders it made, its mails, the gifts it gave and got, its exchanges, and the
// reward actions the API granted, one entry per granting answer; and what a soak's server
// makes of its player (the refilled reward mail, the bound phone with the partner as friend).

#include <algorithm>

#include <nlohmann/json.hpp>

#include "tables/ZR_ItemTypeConfig.h"
#include "testserver/WebApi.h"

namespace testserver {

namespace {

nlohmann::ordered_json Rewards(const std::vector<RewardItemBase>& items) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const RewardItemBase& r : items) list.push_back(WebToJson(r));
  return list;
}

}  // namespace

std::vector<RewardItemBase> WebApi::RefillMailRewards() {
  // A warhead with it: the soak's player gives one to its friend on every pass.
  return {RewardItemBase(1, 2000, false), RewardItemBase(2, 3, false),
          RewardItemBase(static_cast<int>(EItemType::Warhead1), 1, false)};
}

void WebApi::BindNewPlayer(Account& account) {
  RoleBaseData& base = account.player.mRoleBaseData;
  base.ulStateFlag |= static_cast<std::uint64_t>(EPlayerStateFlag::NotVisitor);
  // A phone number of the account's own, never one another account logs in by.
  base.szPhoneNum = "09" + std::to_string(900000000 + base.iGameID % 100000000);
  account.player.mRoleVIPData.iLevel = std::max(account.player.mRoleVIPData.iLevel, *mSettings.boundPlayersVIP);
  const std::optional<LobbyPartner>& partner = mSettings.content.Partner;
  if (!partner) return;
  auto it = mAccounts.find(partner->Account);
  if (it == mAccounts.end() || &it->second == &account) return;
  account.friends.insert(it->second.player.mRoleBaseData.iGameID);
  it->second.friends.insert(base.iGameID);
}

void WebApi::RefillRewardMail(Account& to, std::int64_t nowMs) {
  for (const Mail& m : to.mails)
    if (m.emailType == 1 && m.detail.HasAttachment && !m.detail.AttachmentGetted) return;
  LobbyMail mail;
  mail.EmailType = 1;
  mail.Title = "Fair winds";
  mail.Content = "A gift for the voyage.";
  mail.Items = RefillMailRewards();
  PutMail(to, mail, nowMs);
}

WebJson WebApi::RecordsJson() const {
  std::lock_guard<std::mutex> lock(mMutex);
  nlohmann::ordered_json doc;
  nlohmann::ordered_json accounts = nlohmann::ordered_json::array();
  for (const auto& [name, a] : mAccounts) {
    nlohmann::ordered_json acc;
    acc["account"] = name;
    // The content's partner, the soak's player's friend, receives its gifts.
    if (a.scripted) acc["scripted"] = true;
    acc["userID"] = a.player.mUserID;
    acc["gameID"] = a.player.mRoleBaseData.iGameID;
    nlohmann::ordered_json items = nlohmann::ordered_json::object();
    for (const auto& [type, item] : a.player.mRoleItemPackage.drDatas) items[std::to_string(type)] = item.lItemCount;
    acc["items"] = std::move(items);
    nlohmann::ordered_json orders = nlohmann::ordered_json::array();
    for (const Order& o : a.orders) {
      orders.push_back({{"orderInfo", o.orderInfo}, {"payType", o.payType}, {"shopID", o.shopID},
                        {"paid", o.paid}, {"collected", o.collected}, {"rewards", Rewards(o.rewards)}});
    }
    acc["orders"] = std::move(orders);
    nlohmann::ordered_json mails = nlohmann::ordered_json::array();
    for (const Mail& m : a.mails) {
      mails.push_back({{"recordID", m.detail.RecordID}, {"emailType", m.emailType},
                       {"hasAttachment", m.detail.HasAttachment}, {"taken", m.detail.AttachmentGetted},
                       {"items", Rewards(m.detail.Items)}});
    }
    acc["mails"] = std::move(mails);
    nlohmann::ordered_json gifts = nlohmann::ordered_json::array();
    for (const WebGiveOrGetBase& g : a.gifts) gifts.push_back(WebToJson(g));
    acc["gifts"] = std::move(gifts);
    nlohmann::ordered_json exchanged = nlohmann::ordered_json::object();
    for (const auto& [id, times] : a.exchanged) exchanged[std::to_string(id)] = times;
    acc["exchanged"] = std::move(exchanged);
    nlohmann::ordered_json exchanges = nlohmann::ordered_json::array();
    for (const WebMallExchangeRecordBase& r : mExchangeRecords)
      if (r.UserID == a.player.mRoleBaseData.iGameID)
        exchanges.push_back({{"recordID", r.RecordID}, {"shopID", r.ShopID}, {"orderNo", r.OrderNo}});
    acc["exchanges"] = std::move(exchanges);
    accounts.push_back(std::move(acc));
  }
  doc["accounts"] = std::move(accounts);
  // The answers of the granting actions, in order: the action, its error code and its data.
  nlohmann::ordered_json grants = nlohmann::ordered_json::array();
  for (const Logged& l : mLog) {
    const auto action = static_cast<EActionID>(l.actionId);
    if (action != EActionID::GetCashOrderReward && action != EActionID::GetEmailReward &&
        action != EActionID::GiveFriendProp && action != EActionID::PlayerDataSync &&
        action != EActionID::CashOrder && action != EActionID::MallExchange_NoRemoteCheck &&
        action != EActionID::MallExchange_RemoteCheck)
      continue;
    grants.push_back({{"action", l.actionId}, {"errorCode", l.errorCode}, {"status", l.status}, {"data", l.data}});
  }
  doc["answers"] = std::move(grants);
  // The booking log, in order: each change of an account's items and what it held after it.
  nlohmann::ordered_json bookings = nlohmann::ordered_json::array();
  for (const Booking& b : mBookings) {
    nlohmann::ordered_json items = nlohmann::ordered_json::object();
    for (const auto& [type, count] : b.items) items[std::to_string(type)] = count;
    bookings.push_back({{"seq", b.seq}, {"ms", b.ms}, {"userID", b.userID}, {"action", b.action},
                        {"items", std::move(items)}});
  }
  doc["bookings"] = std::move(bookings);
  return doc;
}

}  // namespace testserver
