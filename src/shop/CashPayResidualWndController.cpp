/*
 * Offers paid orders that were never collected and fetches them one at a time. ShowWnd keeps the
 * records, Refresh copies the usable ones into mMsg, and HandleMessage passes that message to the
 * window and takes the window's button commands back. A Get press goes through OnGet, which
 * removes one record and sends its request; GetOrderRewardCallback then books the rewards and
 * opens a popup, or tries the next record. The same per-kind rules decide whether to open, what to
 * list and what to collect, and they read the current player data each time. mOpening ties a reply
 * to the opening that sent it.
 */
#include "shop/CashPayResidualWndController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/GameEntry.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_RoughGiftConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_ShopGoldConfig.h"
#include "tables/ZR_ShopMatchTicketConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "lobby/MainWndController.h"
#include "net/web/EActionID.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "shop/ShopWndNewController.h"
#include "tasks/NoviceTaskWndController.h"
#include "vip/ChargeActivityWndController.h"
#include "vip/MonthCardWndController.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::CashPayResidualWnd);
constexpr int ITEM_GOLD = 1;
constexpr int NOVICE_STAGE_DONE = 10000;

// Borrowed pointer, null while no player data is loaded; the rules below test it before reading.
PlayerData* Player() { return PlayerDataGLOBAL::mPlayerData.get(); }

template <class Manager>
bool HasRow(int shopID) {
  return Manager::Instance().GetItem(shopID) != nullptr;
}

// Linear search, fine for the short lists of bought ids it is used on.
bool Contains(const std::vector<std::int32_t>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A box gift not yet bought on the current server day (after the daily reset cleared
// yesterday's purchases).
template <class Manager, class Member>
bool BoxGiftCanGet(int shopID, Member member) {
  // `member` is a pointer to the player's field for that gift, so one template serves five box
  // gifts. The table row is tested first, so an unknown id costs no daily reset.
  if (!HasRow<Manager>(shopID)) return false;
  // Has to run before iBuyedIDs is read: an id bought yesterday would otherwise still be in the
  // list and refuse today's order.
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  const PlayerData* player = Player();
  return player && !Contains((player->*member).iBuyedIDs, shopID);
}

// Moves the entry at `from` to index 1; the entries between move one place down.
void MoveToSecond(std::vector<RewardItemBase>& rewards, std::size_t from) {
  // Index 0 and 1 need no move, and an index past the end, as with an empty list, leaves the list
  // as it is.
  if (from <= 1 || from >= rewards.size()) return;
  // With A, B, C, D and from = 3, the range B, C, D is rotated so that D leads it, which gives A,
  // D, B, C. The order of the others is kept.
  std::rotate(rewards.begin() + 1, rewards.begin() + static_cast<std::ptrdiff_t>(from),
              rewards.begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

// Acts only on the last entry and only when it is gold: A, B, gold becomes A, gold, B. With two
// entries the last one already is second.
void LastGoldToSecond(std::vector<RewardItemBase>& rewards) {
  if (rewards.size() > 2 && rewards.back().ItemType == ITEM_GOLD) MoveToSecond(rewards, rewards.size() - 1);
}

// The channel bonus of a box gift: percent × the first gold entry's count / 100, right after it.
template <class Row>
void AddChannelBonus(std::vector<ItemBase>& items, const Row& row, int thirdType) {
  // Stays 0 for a third type other than 1, 2 or 3, and the list then gets no bonus entry.
  int percent = 0;
  if (thirdType == 3)
    percent = row.KBZPayGoldPercent;
  else if (thirdType == 2)
    percent = row.CodaPayGoldPercent;
  else if (thirdType == 1)
    percent = row.WayPayGoldPercent;
  if (percent < 1) return;
  auto gold = std::find_if(items.begin(), items.end(), [](const ItemBase& i) { return i.ItemType == ITEM_GOLD; });
  if (gold == items.end()) return;
  // Multiplied before dividing, in 64 bits, so that a large gold count doesn't overflow an int.
  // The division drops the fraction: 15 percent of 1050 gold is 15750 / 100 = 157.
  const std::int64_t bonus = static_cast<std::int64_t>(percent) * gold->ItemNum / 100;
  // The bonus is an entry of its own and is not added to the gold before it. The insert may move
  // the vector's storage, so `gold` must not be used after it.
  items.insert(gold + 1, ItemBase(ITEM_GOLD, bonus));
}

// Builds the popup's list from the gift's table row, not from the server's reward list: first the
// additions, then the item rewards, then the channel bonus is put in. Returns nullopt for a
// missing row or a kind that is no box gift, which the caller must tell apart from a list.
std::optional<std::vector<ItemBase>> BoxGiftItems(int cashPay, int shopID, int thirdType) {
  std::vector<ItemBase> items;
  switch (cashPay) {
    case 7:
    case 15: {
      // The two kinds have separate tables, but the rows are read through one type, so the code
      // below serves both.
      const ZR_ColorGiftConfig* row = cashPay == 7 ? ZR_ColorGiftConfigManager::Instance().GetItem(shopID)
                                                   : ZR_ColorGiftConfigManager_A::Instance().GetItem(shopID);
      if (!row) return std::nullopt;
      // Kind 7 lists its two additions under item types 400000 and 400001, kind 15 under 410000
      // and 410001.
      const int base = cashPay == 7 ? 400000 : 410000;
      items = {{base, row->ScoreAddition},
               {base + 1, row->RewardAddition},
               {row->Reward1ItemType, row->Reward1ItemNum},
               {row->Reward2ItemType, row->Reward2ItemNum},
               {row->Reward3ItemType, row->Reward3ItemNum}};
      AddChannelBonus(items, *row, thirdType);
      break;
    }
    case 8: {
      const ZR_RoughGiftConfig* row = ZR_RoughGiftConfigManager::Instance().GetItem(shopID);
      if (!row) return std::nullopt;
      items = {{400002, row->ScoreAddition},
               {400003, row->KillAddition},
               {row->Reward1ItemType, row->Reward1ItemNum},
               {row->Reward2ItemType, row->Reward2ItemNum}};
      AddChannelBonus(items, *row, thirdType);
      break;
    }
    case 9: {
      const ZR_GemStoneGiftConfig* row = ZR_GemStoneGiftConfigManager::Instance().GetItem(shopID);
      if (!row) return std::nullopt;
      items = {{400004, row->ScoreAddition}, {400005, row->KillAddition}, {row->Reward1ItemType, row->Reward1ItemNum}};
      AddChannelBonus(items, *row, thirdType);
      break;
    }
    case 10: {
      const ZR_MagicHuntGiftConfig* row = ZR_MagicHuntGiftConfigManager::Instance().GetItem(shopID);
      if (!row) return std::nullopt;
      items = {{400007, row->KillAddition},
               {400008, row->RewardAddition},
               {400009, row->ScoreAddition},
               {row->Reward1ItemType, row->Reward1ItemNum},
               {row->Reward2ItemType, row->Reward2ItemNum},
               {row->Reward3ItemType, row->Reward3ItemNum}};
      AddChannelBonus(items, *row, thirdType);
      break;
    }
    default:
      return std::nullopt;
  }
  return items;
}

// One slot of the popup's six-item call. The defaults, type 0 and count 0, stand for a slot left
// unfilled.
struct SixItem {
  int type = 0;
  std::int64_t num = 0;
  bool presented = false;
};

// Takes a reference to an array of exactly six, so a list of another length doesn't compile. The
// popup wants the slots as eighteen separate arguments, in the order type, count, presented.
void ShowSix(const SixItem (&i)[6], GLOBAL::Callback callback) {
  RewardGettedWndController::Instance().ShowWnd(i[0].type, i[0].num, i[0].presented, i[1].type, i[1].num,
                                                i[1].presented, i[2].type, i[2].num, i[2].presented, i[3].type,
                                                i[3].num, i[3].presented, i[4].type, i[4].num, i[4].presented,
                                                i[5].type, i[5].num, i[5].presented, std::move(callback));
}

SixItem Item(const RewardItemBase& r, bool presented) { return {r.ItemType, r.ItemNum, presented}; }

}  // namespace

CashPayResidualWndController::CashPayResidualWndController() {
  // Ties the window's message id to this object, so that its button commands arrive in
  // HandleMessage.
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  // Set once here and not changed afterwards in this class, which is why the methods use mWindow
  // without a null test.
  mWindow = &CashPayResidualWnd::Instance();
}

// --- collectable rules ---

bool CashPayResidualWndController::CheckOrderCanGet(int cashPay, int shopID) {
  // The numbers are the pay kinds the server puts in a record. A new kind needs a case here, and
  // also one in ShowCashPayRewardGetted to get a popup form.
  switch (cashPay) {
    case 1:
      return CheckOrderCanGet_Diamond(shopID);
    case 2:
      return CheckOrderCanGet_GiftShop(shopID);
    case 3:
      return CheckOrderCanGet_CannonShop(shopID);
    case 4:
      return CheckOrderCanGet_ChargeGift(shopID);
    case 5:
      return CheckOrderCanGet_EasyUpGift(shopID);
    case 6:
      return CheckOrderCanGet_MonthCard(shopID);
    case 7:
      return CheckOrderCanGet_ColorBoxGift(shopID);
    case 8:
      return CheckOrderCanGet_RoughBoxGift(shopID);
    case 9:
      return CheckOrderCanGet_GemStoneBoxGift(shopID);
    case 10:
      return CheckOrderCanGet_MagicHuntBoxGift(shopID);
    case 11:
      return CheckOrderCanGet_Gold(shopID);
    case 12:
      return CheckOrderCanGet_NoviceTaskGift(shopID);
    case 13:
      return CheckOrderCanGet_DailyGift(shopID);
    case 14:
      return CheckOrderCanGet_MatchTicket(shopID);
    case 15:
      return CheckOrderCanGet_ColorBoxGift_A(shopID);
    // An unknown kind is refused, so its order is neither listed nor requested.
    default:
      return false;
  }
}

// Diamonds can be bought any number of times, so the only condition is that the table still has
// the row.
bool CashPayResidualWndController::CheckOrderCanGet_Diamond(int shopID) {
  return HasRow<ZR_ShopDiamondConfigManager>(shopID);
}

bool CashPayResidualWndController::CheckOrderCanGet_GiftShop(int shopID) {
  const ZR_ShopGiftConfig* row = ZR_ShopGiftConfigManager::Instance().GetItem(shopID);
  const PlayerData* player = Player();
  if (!row || !player) return false;
  // While the new-gift flag is set only rows of ShopType 1 count, and neither the day nor the VIP
  // level matters. Once it is cleared only rows of ShopType 2 do, under the conditions below.
  if (PlayerDataGLOBAL::PSF_IsNewGiftShop(player->mRoleBaseData.ulStateFlag)) return row->ShopType == 1;
  const ZR_ConstantConfig* constant = ZR_ConstantConfigManager::Instance().Const();
  if (!constant || row->ShopType != 2) return false;
  // One such gift a day, measured against the server's time and not the device clock.
  if (GLOBAL::IsSameDay(player->mRoleGiftShop.lLastBuyedTime, PlayerDataGLOBAL::ServerTimeStamp())) return false;
  // The limit itself is enough: with a limit of 3, VIP 3 passes and VIP 2 doesn't.
  return PlayerDataGLOBAL::VIPLevel() >= constant->ShopGiftLimitVIPLv;
}

bool CashPayResidualWndController::CheckOrderCanGet_CannonShop(int shopID) {
  const ZR_ShopCannonConfig* row = ZR_ShopCannonConfigManager::Instance().GetItem(shopID);
  // The cannon type must exist in its own table as well as in the shop row.
  if (!row || !ZR_CannonTypeConfigManager::Instance().GetItem(row->CannonType)) return false;
  // A cannon the player already owns is refused. Player() is tested first because the second call
  // depends on player data.
  return Player() && !PlayerDataGLOBAL::HadCannonType(row->CannonType);
}

bool CashPayResidualWndController::CheckOrderCanGet_ChargeGift(int shopID) {
  const PlayerData* player = Player();
  // Charge gifts go strictly in sequence: with iBuyedID 2 only gift 3 passes, while 2 and 4 are
  // refused.
  return HasRow<ZR_ChargeGiftConfigManager>(shopID) && player && shopID == player->mRoleChargeGift.iBuyedID + 1;
}

bool CashPayResidualWndController::CheckOrderCanGet_EasyUpGift(int shopID) {
  const ZR_EasyUpGiftConfig* row = ZR_EasyUpGiftConfigManager::Instance().GetItem(shopID);
  // The comparison is strict: a row for level 50 passes at level 49 and is refused at 50, since
  // the gift would no longer raise the cannon.
  return row && Player() && PlayerDataGLOBAL::ClassicCannonLevel() < row->CannonLv;
}

// Has no condition at all; even the table row isn't looked up.
bool CashPayResidualWndController::CheckOrderCanGet_MonthCard(int) { return true; }

bool CashPayResidualWndController::CheckOrderCanGet_ColorBoxGift(int shopID) {
  return BoxGiftCanGet<ZR_ColorGiftConfigManager>(shopID, &PlayerData::mRoleColorBoxGift);
}

bool CashPayResidualWndController::CheckOrderCanGet_RoughBoxGift(int shopID) {
  return BoxGiftCanGet<ZR_RoughGiftConfigManager>(shopID, &PlayerData::mRoleRoughBoxGift);
}

bool CashPayResidualWndController::CheckOrderCanGet_GemStoneBoxGift(int shopID) {
  return BoxGiftCanGet<ZR_GemStoneGiftConfigManager>(shopID, &PlayerData::mRoleGemStoneBoxGift);
}

bool CashPayResidualWndController::CheckOrderCanGet_MagicHuntBoxGift(int shopID) {
  return BoxGiftCanGet<ZR_MagicHuntGiftConfigManager>(shopID, &PlayerData::mRoleMagicHuntBoxGift);
}

bool CashPayResidualWndController::CheckOrderCanGet_Gold(int shopID) { return HasRow<ZR_ShopGoldConfigManager>(shopID); }

bool CashPayResidualWndController::CheckOrderCanGet_NoviceTaskGift(int) {
  const PlayerData* player = Player();
  // The gift stays collectable up to stage 9999 and is refused from 10000 on. The shop id plays no
  // part.
  return player && player->mTaskData.NoviceStage < NOVICE_STAGE_DONE;
}

bool CashPayResidualWndController::CheckOrderCanGet_DailyGift(int shopID) {
  ChargeActivityWndController& activity = ChargeActivityWndController::Instance();
  // Both must hold: the activity is running and this gift hasn't used up its purchase for today.
  return activity.IsDailyGiftOpen() && activity.IsDailyGiftCanBuyToday(shopID);
}

bool CashPayResidualWndController::CheckOrderCanGet_MatchTicket(int shopID) {
  return HasRow<ZR_ShopMatchTicketConfigManager>(shopID);
}

bool CashPayResidualWndController::CheckOrderCanGet_ColorBoxGift_A(int shopID) {
  return BoxGiftCanGet<ZR_ColorGiftConfigManager_A>(shopID, &PlayerData::mRoleColor_A_BoxGift);
}

// Used as the predicate of the searches below. The answer isn't stored, because it can change
// while the window is open: a record for charge gift 4 is refused at iBuyedID 2 and passes at 3.
bool CashPayResidualWndController::Collectable(const CashPayResidualInfoBase& record) {
  return CheckOrderCanGet(record.PayType, record.ShopID);
}

// --- the window ---

void CashPayResidualWndController::ShowWnd(std::vector<CashPayResidualInfoBase> Records, GLOBAL::Callback callback) {
  // An empty list counts as nothing collectable too. This way out touches no member, so the state
  // of an earlier opening stays as it was.
  if (std::none_of(Records.begin(), Records.end(), Collectable)) {
    if (callback) callback(GLOBAL::Params{true});
    return;
  }
  mRecords = std::move(Records);
  mCallback = std::move(callback);
  ++mOpening;  // a collect of an earlier opening answers into nothing of this one
  mWindow->Show();
  Refresh();
  SoundManager::Instance().PlayWndSound_Open2();
}

// Only hides. It neither answers mCallback nor counts mOpening; OnClose is the way that does both.
void CashPayResidualWndController::HideWnd() { mWindow->Hide(); }

void CashPayResidualWndController::Refresh() {
  // Stays false until the rows and their count are complete.
  mMsg.update = false;
  mMsg.mOrderInfoNum = 0;
  int filled = 0;
  for (const CashPayResidualInfoBase& record : mRecords) {
    // Records beyond the window's rows are just not shown: they stay in mRecords, and OnGet can
    // still collect them.
    if (filled >= CashPayResidualWnd::MAX_ROWS) break;
    if (!Collectable(record)) continue;
    // Rows are reused and not removed here. After five orders and then two, the vector still has
    // five entries, and mOrderInfoNum = 2 tells the reader that the last three are old.
    if (mMsg.mOrderInfs.size() <= static_cast<std::size_t>(filled)) mMsg.mOrderInfs.emplace_back();
    CashPayResidualWndUpdateMsg::OrderInf& info = mMsg.mOrderInfs[static_cast<std::size_t>(filled)];
    info.OrderInfo = record.OrderInfo.value_or(std::string());
    info.CashPayType = record.PayType;
    info.ThirdType = record.ThirdPayType;
    info.ShopID = record.ShopID;
    info.Timestamp = record.Timestamp;
    info.ShopName = record.ShopName.value_or(std::string());
    info.Price = record.Price;
    ++filled;
  }
  mMsg.mOrderInfoNum = filled;
  mMsg.update = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

// Serves both directions: updates built by this class go out to the window, and button commands
// from the window come in. Other commands are ignored.
void CashPayResidualWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case CashPayResidualWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case CashPayResidualWnd::BUTTON_GET:
      OnGet();
      break;
    default:
      break;
  }
}

void CashPayResidualWndController::OnGet() {
  // Searches in list order, the order in which Refresh fills the rows, so the topmost collectable
  // order goes first. Records that are refused stay in the list and are skipped.
  auto next = std::find_if(mRecords.begin(), mRecords.end(), Collectable);
  if (next == mRecords.end()) {
    OnClose();
    return;
  }
  // Out of the local list before anything is sent: a failure moves on to the next one.
  const std::string orderInfo = next->OrderInfo.value_or(std::string());
  // The order id was copied above because erase invalidates `next`. Each call takes one record
  // out, so the retries after failures come to an end.
  mRecords.erase(next);
  if (orderInfo.empty()) {
    OnClose();
    return;
  }
  mGetOrderRewardOrderInfo = orderInfo;
  WebRequest_GetCashOrderReward request{WebText(orderInfo)};
  // Copied into the lambda by value together with orderInfo, so that the reply carries the state
  // of its sending even if the members have changed by then.
  const std::uint64_t opening = mOpening;
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(EActionID::GetCashOrderReward), request, request.Data,
                             [this, opening, orderInfo](const GLOBAL::Params& param) {
                               GetOrderRewardCallback(param, opening, orderInfo);
                             });
}

void CashPayResidualWndController::GetOrderRewardCallback(const GLOBAL::Params& param, std::uint64_t opening,
                                                          const std::string& orderInfo) {
  // A request sent in opening 5 is late once OnClose has made it 6, and stays late when the next
  // ShowWnd makes it 7.
  const bool stillOpen = opening == mOpening;
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(param);
  std::optional<WebResponse_GetCashOrderRewardData> data;
  if (reply && reply->ErrorCode == 0 && !reply->Data.empty())
    data = WebParse<WebResponse_GetCashOrderRewardData>(reply->Data);
  // No reply, an error code, empty data and data that can't be parsed all end here.
  if (!data) {
    // Not collected this time: the server lists the order again at the next check. After
    // the window closed, the player asked for nothing more.
    if (stillOpen) OnGet();
    return;
  }
  // Comes before the popup and the refreshes below, which should find the rewards already booked.
  // It doesn't depend on stillOpen.
  PlayerDataGLOBAL::GetCashPayRewardSuccess(&*data);
  ShowCashPayRewardGetted(data->PayType, data->ThirdPayType, data->ShopID, data->Rewards,
                          [](const GLOBAL::Params&) {});
  if (stillOpen) {
    // This message carries no rows, only the id of the collected order for the window to mark. The
    // window stays open, and the next order waits for another Get press.
    mMsg.update = false;
    mMsg.mOrderInfoNum = 0;
    mMsg.updateGetSuccess = true;
    mMsg.mGetSuccessOrderInfo = orderInfo;
    mMsg.cmd = Window::UPDATE_WND;
    HandleMessage(&mMsg);
  }
  // Done whether or not the window is still open, because the rewards can change what these other
  // windows show.
  MonthCardWndController::Instance().Refresh();
  NoviceTaskWndController::Instance().RefreshTaskDatas(false);
  MainWndController::Instance().RefreshBase();
  GroundBaseFunctionWndController::Instance().RefreshChargeGiftInfo();
  ShopWndNewController::Instance().RefreshBase();
}

void CashPayResidualWndController::OnClose() {
  ++mOpening;  // the opening is over: a collect still running answers into nothing of it
  // Taken out before the call: the opener is answered once, and may start a new check.
  GLOBAL::Callback callback = std::move(mCallback);
  // A moved-from callback isn't sure to be empty, so it is cleared by hand; a second OnClose then
  // finds nothing to call.
  mCallback = nullptr;
  if (callback) callback(GLOBAL::Params{false});
  HideWnd();
  SoundManager::Instance().PlayWndSound_Close1();
}

// --- the rewards popup of a collected order ---

void CashPayResidualWndController::ShowCashPayRewardGetted(int cashPay, int thirdType, int shopID,
                                                           std::vector<RewardItemBase> rewards,
                                                           GLOBAL::Callback callback) {
  RewardGettedWndController& popup = RewardGettedWndController::Instance();
  // A case that returns has dealt with the order. A case that breaks falls to the list form at the
  // end, and must do so before it moves the callback away.
  switch (cashPay) {
    case 1:
    case 11:
    case 14:
      popup.ShowWnd(rewards, std::move(callback));
      return;
    case 2: {
      if (rewards.size() < 3) break;  // too short for the six-item form: the list form
      // Only the last item of the form is not marked as presented. Three rewards give true, true,
      // false; four give true, true, true, false.
      const bool four = rewards.size() > 3;
      SixItem items[6] = {Item(rewards[0], true), Item(rewards[1], true), Item(rewards[2], four), {}, {}, {}};
      if (four) items[3] = Item(rewards[3], false);
      ShowSix(items, std::move(callback));
      return;
    }
    case 3: {
      if (rewards.empty()) break;
      // The first reward, the cannon's own, is unmarked, and a second one is marked as presented.
      SixItem items[6] = {Item(rewards[0], false), {}, {}, {}, {}, {}};
      if (rewards.size() > 1) items[1] = Item(rewards[1], true);
      ShowSix(items, std::move(callback));
      return;
    }
    case 4: {
      const ZR_ChargeGiftConfig* row = ZR_ChargeGiftConfigManager::Instance().GetItem(shopID);
      // The popup needs AutoFireDay from the row; without it the callback isn't called either.
      if (!row) return;
      LastGoldToSecond(rewards);
      popup.ShowWndForChargeGiftReward(rewards, row->AutoFireDay, shopID != 1, std::move(callback));
      return;
    }
    case 5:
      LastGoldToSecond(rewards);
      popup.ShowWndForEasyUpGiftReward(rewards, std::move(callback));
      return;
    case 6: {
      const ZR_MonthCardConfig* row = ZR_MonthCardConfigManager::Instance().Const();
      // A missing row doesn't stop the popup: it is shown with 0 days.
      popup.ShowWnd(rewards, row ? row->ValidDay : 0, std::move(callback));
      return;
    }
    case 7:
    case 8:
    case 9:
    case 10:
    case 15: {
      // The list comes from the table and not from `rewards`, because the additions and the
      // channel bonus are entries of their own in it.
      std::optional<std::vector<ItemBase>> items = BoxGiftItems(cashPay, shopID, thirdType);
      if (!items) return;
      popup.ShowWndForGroundBoxGiftReward(*items, std::move(callback));
      return;
    }
    case 12: {
      // Brings the second gold entry next to the front: gold, A, gold, B becomes gold, gold, A, B.
      // With a single gold entry nothing moves.
      if (rewards.size() > 2) {
        auto first = std::find_if(rewards.begin(), rewards.end(),
                                  [](const RewardItemBase& r) { return r.ItemType == ITEM_GOLD; });
        if (first != rewards.end()) {
          auto second = std::find_if(first + 1, rewards.end(),
                                     [](const RewardItemBase& r) { return r.ItemType == ITEM_GOLD; });
          if (second != rewards.end()) MoveToSecond(rewards, static_cast<std::size_t>(second - rewards.begin()));
        }
      }
      // Tested after the move, so a list of three also reaches the list form in the new order.
      if (rewards.size() < 4) break;
      // The second slot is marked as presented only when it holds gold.
      SixItem items[6] = {Item(rewards[0], false), Item(rewards[1], rewards[1].ItemType == ITEM_GOLD),
                          Item(rewards[2], false), Item(rewards[3], false), {}, {}};
      if (rewards.size() > 4) items[4] = Item(rewards[4], false);
      if (rewards.size() > 5) items[5] = Item(rewards[5], false);
      ShowSix(items, std::move(callback));
      return;
    }
    case 13:
      popup.ShowWndForEasyUpGiftReward(rewards, std::move(callback));
      return;
    default:
      // No popup will close for this kind, so the callback is answered here.
      if (callback) callback(GLOBAL::Params{});
      return;
  }
  // The order is booked already: what came is shown in the list form.
  popup.ShowWnd(rewards, std::move(callback));
}
