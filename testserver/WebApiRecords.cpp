// The accounts as records for a soak's checks (WebApi::RecordsJson): what each player holds,
// the cash orders it made, its mails, the gifts it gave and got, its exchanges, and the
// reward actions the API granted, one entry per granting answer.

#include <nlohmann/json.hpp>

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
  return {RewardItemBase(1, 2000, false), RewardItemBase(2, 3, false)};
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
    if (a.scripted) continue;
    nlohmann::ordered_json acc;
    acc["account"] = name;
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
    accounts.push_back(std::move(acc));
  }
  doc["accounts"] = std::move(accounts);
  // The answers of the granting actions, in order: the action, its error code and its data.
  nlohmann::ordered_json grants = nlohmann::ordered_json::array();
  for (const Logged& l : mLog) {
    const auto action = static_cast<EActionID>(l.actionId);
    if (action != EActionID::GetCashOrderReward && action != EActionID::GetEmailReward &&
        action != EActionID::GiveFriendProp && action != EActionID::PlayerDataSync &&
        action != EActionID::CashOrder)
      continue;
    grants.push_back({{"action", l.actionId}, {"errorCode", l.errorCode}, {"status", l.status}, {"data", l.data}});
  }
  doc["answers"] = std::move(grants);
  return doc;
}

}  // namespace testserver
