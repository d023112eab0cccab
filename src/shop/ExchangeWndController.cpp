/*
 * Loads the mall's goods, the player's exchange counts and the ticker records, and turns them into
 * update messages for the exchange window. Opening a sheet chains three requests, each sent from
 * the reply before it: counts, catalogue, then records, which need the catalogue for their names.
 * Window commands enter through HandleMessage; the Refresh methods fill the one shared mMsg and
 * push it out by the same way. An exchange runs through OnExchange and ApplyExchangeRules to a
 * confirmation or a form, is booked locally, and ends in a reload. The loaded data is static, and
 * pointers into the catalogue last only until the next GetMallGoodsInfo.
 */
#include "shop/ExchangeWndController.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <memory>
#include <string>
#include <utility>

#include "foundation/GameEntry.h"
#include "net/web/WebReplyRecord.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/EActionID.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/PhoneBlindWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/RewardGettedWndController.h"
#include "rewards/SourceOfCostWndController.h"
#include "shop/EntityExctractWndController.h"
#include "shop/ExchangeRecordWndController.h"
#include "shop/RealCostExtractWndController.h"
#include "tasks/TaskWndController.h"

// Unset until a goods reply arrives or ExchangedSuccess creates it. A new load leaves it in place
// until its own reply replaces it.
std::optional<WebResponse_GetMallGoodsInfoData> ExchangeWndController::mMallGoodsInfoData;
// Server time at which the counts above were last known to be right; comparing its day with
// today's tells whether daily counts have run out.
std::int64_t ExchangeWndController::mMallGoodsInfoDataTime = 0;
// One slot, not a queue: a second load started before the first is answered replaces the callback,
// and the first caller is not called back.
GLOBAL::Callback ExchangeWndController::mGetMallGoodsInfoCallback;
std::optional<Http_ExchangeConfigs> ExchangeWndController::mHttp_ExchangeConfigs;
// Belongs to mHttp_ExchangeConfigs: both are cleared when a load starts and set together when it
// succeeds.
std::vector<std::int32_t> ExchangeWndController::mExchangeConfigOrder;
std::optional<WebResponse_GetMallExchangeRecordsData> ExchangeWndController::mMallExchangeRecordsData;
GLOBAL::Callback ExchangeWndController::mGetMallExchangeRecordsData;

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::ExchangeWnd);

// The running load and records fetch; replies of earlier ones are dropped.
std::uint64_t gLoadSerial = 0;
// Counted apart from gLoadSerial, so fetching records for the ticker does not cancel a goods load
// that is still running.
std::uint64_t gRecordsSerial = 0;

// The comma expression exists only to run AddReset during static initialisation; the flag's value
// is not read.
[[maybe_unused]] const bool kExchangeStateReset =
    (engine::Registry::AddReset("ExchangeWndController",
                                [] {
                                  ExchangeWndController::mMallGoodsInfoData.reset();
                                  ExchangeWndController::mMallGoodsInfoDataTime = 0;
                                  ExchangeWndController::mGetMallGoodsInfoCallback = nullptr;
                                  ExchangeWndController::mHttp_ExchangeConfigs.reset();
                                  ExchangeWndController::mExchangeConfigOrder.clear();
                                  ExchangeWndController::mMallExchangeRecordsData.reset();
                                  ExchangeWndController::mGetMallExchangeRecordsData = nullptr;
                                  // Raised rather than set back to zero, so a reply still on its
                                  // way carries an older serial and is dropped instead of
                                  // refilling the cleared state.
                                  ++gLoadSerial;
                                  ++gRecordsSerial;
                                }),
     true);

// An id without text gives an empty string, so callers can format the result without a check.
std::string Text(int id) { return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string()); }

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so empty params
// or a first value that is not a bool count as failure.
bool Ok(const GLOBAL::Params& params) {
  const bool* ok = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
  return ok && *ok;
}

// Takes the stored callback out of its slot and answers it.
void Answer(GLOBAL::Callback& slot, bool ok) {
  // The slot is emptied before the call because the callback may start another load, which stores
  // its own callback here; clearing afterwards would wipe that one.
  GLOBAL::Callback callback = std::move(slot);
  slot = nullptr;
  if (callback) callback(GLOBAL::Params{ok});
}

// The goods ids of the catalogue text in their order (each once); empty when the text has
// no such member.
std::vector<std::int32_t> ConfigOrder(const std::string& configJson, const Http_ExchangeConfigs& configs) {
  std::vector<std::int32_t> order;
  // The catalogue text is parsed a second time here just for the order of its keys.
  std::optional<WebJson> json = WebParseJson(configJson);
  const WebJson* members = json ? WebJsonReader::FindMember(*json, "Configs") : nullptr;
  if (members && members->is_object()) {
    for (const auto& [key, value] : members->items()) {
      (void)value;
      std::int32_t id = 0;
      const auto* end = key.data() + key.size();
      auto [ptr, ec] = std::from_chars(key.data(), end, id);
      // The whole key must be a number: "12" passes, while "12a" stops before the end and is
      // skipped, as is a number too large for 32 bits.
      if (key.empty() || ec != std::errc() || ptr != end) continue;
      // Only ids that GetHttpExchangeConfig can find are listed. Different keys can give one id,
      // such as "7" and "07"; the first place counts.
      if (configs.Configs.count(id) && std::find(order.begin(), order.end(), id) == order.end())
        order.push_back(id);
    }
  }
  return order;
}

// Null while there is no player data, so every caller has to check. Fetch it anew for each use
// rather than keeping it.
RoleBaseData* Base() {
  return PlayerDataGLOBAL::mPlayerData ? &PlayerDataGLOBAL::mPlayerData->mRoleBaseData : nullptr;
}

}  // namespace

ExchangeWndController::ExchangeWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ExchangeWnd::Instance();
}

// Never creates the controller. Replies and dialog callbacks come late, so they ask here instead
// of capturing this, and do nothing when the instance is gone.
ExchangeWndController* ExchangeWndController::Self() { return HasInstance() ? &Instance() : nullptr; }

// --- the shared state ------------------------------------------------------------------------

void ExchangeWndController::GetMallGoodsInfo(GLOBAL::Callback callback) {
  // The old catalogue goes at once, not when the reply comes: until then lookups return null,
  // ExchangeConfigs is empty and no red point shows.
  mHttp_ExchangeConfigs.reset();
  mExchangeConfigOrder.clear();
  mGetMallGoodsInfoCallback = std::move(callback);
  const std::uint64_t serial = ++gLoadSerial;
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  // A reply counts only if no newer load has begun and the login is still the one that sent it.
  // Both values are captured by copy, to be compared with the live ones later.
  auto current = [serial, session] { return serial == gLoadSerial && GameEntry::IsSessionOf(session); };
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetMallGoodsInfo(),
      [current](const GLOBAL::Params& Params) {
        // Dropped without an answer: after a newer load the slot holds that load's callback, which
        // must wait for its own reply.
        if (!current()) return;
        auto goods = WebReplyRecord::Read<WebResponse_GetMallGoodsInfoData>(Params);
        if (!goods) return Answer(mGetMallGoodsInfoCallback, false);
        mMallGoodsInfoData = std::move(*goods);
        mMallGoodsInfoDataTime = PlayerDataGLOBAL::ServerTimeStamp();
        // Sent only once the counts are stored, so a callback that hears true finds both counts
        // and catalogue in place.
        WebGLOBAL::SendActionInLogined(
            WebRequest_GetConfig(EConfigID::S_ExchangeConfigs),
            [current](const GLOBAL::Params& Params) {
              if (!current()) return;
              // The catalogue is JSON text inside the reply record: read twice.
              auto reply = WebReplyRecord::Read<WebResponse_GetConfigData>(Params);
              std::optional<Http_ExchangeConfigs> configs;
              // An empty text is a valid catalogue without goods; a missing reply or text that
              // does not parse leaves configs unset and fails the load.
              if (reply)
                configs = reply->ConfigJson.empty() ? Http_ExchangeConfigs{}
                                                    : WebParse<Http_ExchangeConfigs>(reply->ConfigJson);
              if (!configs) return Answer(mGetMallGoodsInfoCallback, false);
              // Must come before the move below, since ConfigOrder looks the ids up in configs.
              mExchangeConfigOrder = ConfigOrder(reply->ConfigJson, *configs);
              mHttp_ExchangeConfigs = std::move(*configs);
              Answer(mGetMallGoodsInfoCallback, true);
            },
            true);
      },
      true);
}

// Null for an unknown id and while a load is running. The pointer refers into the catalogue, so
// keep the id, not the pointer, across a request or dialog.
const Http_ExchangeConfig* ExchangeWndController::GetHttpExchangeConfig(int exchangeID) {
  if (!mHttp_ExchangeConfigs) return nullptr;
  auto it = mHttp_ExchangeConfigs->Configs.find(exchangeID);
  return it == mHttp_ExchangeConfigs->Configs.end() ? nullptr : &it->second;
}

std::vector<const Http_ExchangeConfig*> ExchangeWndController::ExchangeConfigs() {
  std::vector<const Http_ExchangeConfig*> configs;
  for (std::int32_t id : mExchangeConfigOrder)
    if (const Http_ExchangeConfig* config = GetHttpExchangeConfig(id)) configs.push_back(config);
  return configs;
}

// Goods without a currency type or with a price below 1 are neither listed nor exchangeable;
// callers test this before they use ConsumeItem.
bool ExchangeWndController::HasPrice(const Http_ExchangeConfig& config) {
  return config.ConsumeItem.ItemType >= 1 && config.ConsumeItem.ItemNum >= 1;
}

// Null also when the player simply has no row for these goods, which callers read as no exchanges
// yet. The pointer does not outlast an added row or a new reply.
WebMallGoodsInfo* ExchangeWndController::CountRow(int shopID) {
  if (!mMallGoodsInfoData) return nullptr;
  for (WebMallGoodsInfo& row : mMallGoodsInfoData->Records)
    if (row.ShopID == shopID) return &row;
  return nullptr;
}

// Clears only goods whose limit is daily; lifetime counts stay, and so do rows whose goods are not
// in the catalogue.
void ExchangeWndController::ResetDayCounts() {
  if (!mMallGoodsInfoData) return;
  for (WebMallGoodsInfo& row : mMallGoodsInfoData->Records) {
    const Http_ExchangeConfig* config = GetHttpExchangeConfig(row.ShopID);
    if (config && config->NumLimitDayReset == 1) row.ExchangedCount = 0;
  }
}

// Brings daily counts up to date on reading. A daily item with 2 exchanges from yesterday, asked
// for after midnight, has its row set to 0 and returns 0. Unknown goods and goods without a row
// also give 0.
std::int64_t ExchangeWndController::ExchangedCount(int shopID) {
  const Http_ExchangeConfig* config = GetHttpExchangeConfig(shopID);
  WebMallGoodsInfo* row = CountRow(shopID);
  if (!config || !row || row->ExchangedCount <= 0) return 0;
  const std::int64_t now = PlayerDataGLOBAL::ServerTimeStamp();
  if (config->NumLimitDayReset == 1 && !GLOBAL::IsSameDay(now, mMallGoodsInfoDataTime)) {
    ResetDayCounts();
    // Marks the counts as today's; with the old time left in place, the next daily item asked for
    // would trigger the reset again.
    mMallGoodsInfoDataTime = now;
  }
  // Read after the possible reset, which edits the rows in place, so row is still valid and shows
  // the new value.
  return row->ExchangedCount;
}

// Adds one exchange locally, without waiting for the server's next counts.
void ExchangeWndController::ExchangedSuccess(int shopID) {
  if (!mMallGoodsInfoData) mMallGoodsInfoData.emplace();
  const std::int64_t now = PlayerDataGLOBAL::ServerTimeStamp();
  // The reset has to come before the increment and the new time: yesterday's 3 becomes 0 and then
  // 1. The other way round, today's exchange would be lost or added to yesterday's.
  if (!GLOBAL::IsSameDay(now, mMallGoodsInfoDataTime)) ResetDayCounts();
  mMallGoodsInfoDataTime = now;
  if (WebMallGoodsInfo* row = CountRow(shopID))
    ++row->ExchangedCount;
  else
    mMallGoodsInfoData->Records.emplace_back(shopID, 1);
}

// True as soon as one item priced in itemType is affordable and below its limit. With 500 owned,
// an item at 300 with limit 3 and 2 exchanges counts; with 3 exchanges the search goes on.
bool ExchangeWndController::CheckRedPoint(int itemType) {
  if (!mHttp_ExchangeConfigs || mHttp_ExchangeConfigs->Configs.empty()) return false;
  const std::int64_t owned = PlayerDataGLOBAL::ItemNum(itemType);
  if (owned <= 0) return false;
  // In the configured order, without a list: red points are checked after every web reply.
  for (std::int32_t id : mExchangeConfigOrder) {
    const Http_ExchangeConfig* config = GetHttpExchangeConfig(id);
    if (!config) continue;
    if (config->ConsumeItem.ItemType != itemType || config->ConsumeItem.ItemNum < 1) continue;
    if (owned < config->ConsumeItem.ItemNum) continue;
    if (ExchangedCount(config->ID) < config->NumLimit) return true;
  }
  return false;
}

bool ExchangeWndController::CheckCostRedPoint() { return CheckRedPoint(ITEM_COST); }
bool ExchangeWndController::CheckRedEnvelopesRedPoint() { return CheckRedPoint(ITEM_RED_ENVELOPE); }

// Follows GetMallGoodsInfo: one callback slot, and only the newest request of the same login is
// answered. A failed fetch leaves the earlier records in place.
void ExchangeWndController::GetMallExchangeRecords(GLOBAL::Callback callback) {
  mGetMallExchangeRecordsData = std::move(callback);
  const std::uint64_t serial = ++gRecordsSerial;
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetMallAllExchangeRecords(RECORDS_PAGE_INDEX, RECORDS_PAGE_SIZE),
      [serial, session](const GLOBAL::Params& Params) {
        if (serial != gRecordsSerial || !GameEntry::IsSessionOf(session)) return;
        auto records = WebReplyRecord::Read<WebResponse_GetMallExchangeRecordsData>(Params);
        if (!records) return Answer(mGetMallExchangeRecordsData, false);
        mMallExchangeRecordsData = std::move(*records);
        Answer(mGetMallExchangeRecordsData, true);
      },
      true);
}

// --- the window ------------------------------------------------------------------------------

void ExchangeWndController::ShowWnd(SheetType sheetType) {
  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  SoundManager::Instance().PlayWndSound_Open2();
  // Shown before the refreshes below, because RefreshSheetRedPoint does nothing while the window
  // is hidden.
  mWindow->Show();
  RefreshMyCost();
  // Forgets the last sheet, or OnSheetChange would return early and load nothing when the window
  // reopens on the same one. The parameter is a copy, so passing mSheetType itself works.
  mSheetType = SheetType::None;
  OnSheetChange(sheetType);
  RefreshSheetRedPoint();
}

void ExchangeWndController::HideWnd() { mWindow->Hide(); }

// Delivers mMsg within the call. There is only one such message, so each refresher calls Reset
// first and sets its own flag, or parts of the previous update would be carried along.
void ExchangeWndController::Push() { HandleMessage(&mMsg); }

void ExchangeWndController::RefreshSheetRedPoint() {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  mMsg.updateRedPoint = true;
  mMsg.mSheetCostRedPoint = CheckCostRedPoint();
  Push();
}

void ExchangeWndController::CostExchangeCountChange() {
  if (mWindow->isShow()) RefreshMyCost();
}

void ExchangeWndController::RefreshMyCost() {
  mMsg.Reset();
  mMsg.updateMyCost = true;
  mMsg.mMyCost = GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(ITEM_COST));
  const RoleBaseData* base = Base();
  // Without player data the allowance shows as 0.
  mMsg.mMyExchagneCount = base ? base->iCostExchangeCount : 0;
  Push();
}

// Takes both directions: updates from Push go on to the window, button commands from the window
// are carried out here.
void ExchangeWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case ExchangeWnd::BUTTON_CLOSE:
      SoundManager::Instance().PlayWndSound_Close1();
      HideWnd();
      break;
    case ExchangeWnd::BUTTON_SHEET: {
      // The sheet travels as a SheetType inside arg3; anything else there falls back to the Cost
      // sheet.
      const SheetType* sheet = std::any_cast<SheetType>(&msg->arg3);
      OnSheetChange(sheet ? *sheet : SheetType::Cost);
      break;
    }
    case ExchangeWnd::BUTTON_FREEGET:
      HideWnd();
      SourceOfCostWndController::Instance().ShowWnd(nullptr);
      break;
    case ExchangeWnd::BUTTON_RECORD:
      HideWnd();
      ExchangeRecordWndController::Instance().ShowWnd(1, [](const GLOBAL::Params&) {
        // Hiding leaves mSheetType alone, so closing the record window brings the player back to
        // the sheet they left.
        if (ExchangeWndController* self = Self()) self->ShowWnd(self->mSheetType);
      });
      break;
    case ExchangeWnd::BUTTON_ITEM_EXCHANGE:
      OnExchange(msg->arg1);
      break;
    case ExchangeWnd::BUTTON_EXCHANGECOUNTNOTENGOUHTPANEL_OK:
      TaskWndController::Instance().QuickInClassicsRoom();
      break;
    case ExchangeWnd::BUTTON_RECORDGET:
      // Refetches the ticker without the waiting window; on failure the ticker keeps what it
      // shows.
      GetMallExchangeRecords([](const GLOBAL::Params& Params) {
        ExchangeWndController* self = Self();
        if (self && Ok(Params)) self->RefreshRecords();
      });
      break;
    default:
      break;
  }
}

void ExchangeWndController::RefreshSheet() {
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mSheetType = mSheetType;
  Push();
}

void ExchangeWndController::OnSheetChange(SheetType sheetType) {
  // Choosing the sheet that is already open costs no request.
  if (sheetType == mSheetType) return;
  mSheetType = sheetType;
  RefreshSheet();
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  GetMallGoodsInfo([](const GLOBAL::Params& Params) {
    ExchangeWndController* self = Self();
    if (!self) return;
    if (!Ok(Params)) {
      WaitingWndController::Instance().HideWnd();
      return;
    }
    // Reads the sheet at reply time, not at request time. The list returns to its start because
    // another sheet's scroll position means nothing here.
    self->RefreshItems(self->mSheetType, true);
    GetMallExchangeRecords([](const GLOBAL::Params& Params) {
      // The waiting window stays up through both loads and closes whether or not the records came,
      // so a failed ticker does not block the goods.
      WaitingWndController::Instance().HideWnd();
      ExchangeWndController* self = Self();
      if (self && Ok(Params)) self->RefreshRecords();
    });
  });
}

// Builds the cells of one sheet in catalogue order, leaving out goods without a price or priced in
// another currency.
void ExchangeWndController::RefreshItems(SheetType sheetType, bool posReset) {
  mMsg.Reset();
  mMsg.updateItems = true;
  mMsg.mPosReset = posReset;
  int count = 0;
  // Every sheet other than Gold, None included, lists the Cost goods.
  const int priceType = sheetType == SheetType::Gold ? ITEM_GOLD : ITEM_COST;
  for (const Http_ExchangeConfig* config : ExchangeConfigs()) {
    if (!HasPrice(*config) || config->ConsumeItem.ItemType != priceType) continue;
    // Entries are reused and the vector is only extended. After 8 Cost goods, 3 Gold goods
    // overwrite entries 0 to 2 and mItemNum hides the rest, so each field must be set for each
    // item or it keeps another item's value.
    if (static_cast<int>(mMsg.mItemInfos.size()) <= count) mMsg.mItemInfos.emplace_back();
    ExchangeWndUpdateMsg::ScrollItemInfo& info = mMsg.mItemInfos[count++];
    info.ID = config->ID;
    info.Name = config->Name;
    info.RewardUseType = config->RewardUseType;
    info.IconType = config->IconType;
    info.RewardNum = config->RewardItem.ItemNum;
    info.LimitVIPLevel = config->VIPLevelLimit;
    // A limit below 1 means unlimited: no remaining count, never disabled.
    if (config->NumLimit < 1) {
      info.Disable = false;
      info.LessNumTips.clear();
    } else {
      const std::int64_t left = config->NumLimit - ExchangedCount(config->ID);
      info.Disable = left < 1;
      // Clamped for display only: limit 5 with 6 exchanges leaves -1, which disables the cell and
      // shows 0.
      info.LessNumTips = engine::StringFormat::Format(Text(TEXT_LESS_NUM), std::max<std::int64_t>(0, left));
    }
    info.Price = GLOBAL::NumToShowString(config->ConsumeItem.ItemNum);
    info.PriceIcon = ZR_ItemTypeConfigManager::GetNormalIcon(config->ConsumeItem.ItemType);
  }
  mMsg.mItemNum = count;
  Push();
}

void ExchangeWndController::RefreshRecords() {
  mMsg.Reset();
  mMsg.updateRecordInfo = true;
  int count = 0;
  if (mMallExchangeRecordsData) {
    for (const WebMallExchangeRecordBase& record : mMallExchangeRecordsData->Records) {
      const Http_ExchangeConfig* config = GetHttpExchangeConfig(record.ShopID);
      // Names come from the catalogue, so this must run after a goods load; records of goods it
      // does not hold are skipped and take no entry.
      if (!config) continue;
      if (static_cast<int>(mMsg.mRecordInfos.size()) <= count) mMsg.mRecordInfos.emplace_back();
      ExchangeWndUpdateMsg::RecordItemInfo& info = mMsg.mRecordInfos[count++];
      info.nickName = record.Nickname;
      info.shopName = config->Name;
    }
  }
  mMsg.mRecordInfoNum = count;
  Push();
}

// Checks what concerns the player first, the bound phone and then the exchange allowance, and
// leaves the checks on the goods to ApplyExchangeRules.
void ExchangeWndController::OnExchange(int exchangeID) {
  RoleBaseData* base = Base();
  if (!base) return;
  if (base->szPhoneNum.empty()) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_NO_PHONE,
        [](bool OK, std::shared_ptr<GLOBAL::Params>) {
          if (OK) PhoneBlindWndController::Instance().ShowWnd(nullptr);
        },
        true, nullptr);
    return;
  }
  if (base->iCostExchangeCount < 1) {
    mMsg.Reset();
    mMsg.updateShowExchangeCountNotEnoughtPanel = true;
    Push();
    return;
  }
  ExchangeRoute route;
  route.shortageItemType = ITEM_COST;
  route.shortageText = TEXT_COST_NOT_ENOUGH;
  route.confirmed = [](bool OK, std::shared_ptr<GLOBAL::Params> Params) {
    ExchangeWndController* self = Self();
    if (!OK || !self || !Params || Params->size() < 2) return;
    // any_cast wants the exact type: these must match the int and std::int64_t packed in
    // ApplyExchangeRules, or nothing is sent.
    const int* id = std::any_cast<int>(&(*Params)[0]);
    const std::int64_t* limit = std::any_cast<std::int64_t>(&(*Params)[1]);
    if (id && limit) self->SendExchange(*id, *limit);
  };
  // Used by the two form windows, after which counts, balance and ticker may have changed.
  route.formClosed = [](const GLOBAL::Params&) {
    if (ExchangeWndController* self = Self()) self->ReloadAfterExchange();
  };
  ApplyExchangeRules(exchangeID, route);
}

// The checks shared by exchange lists; route supplies what differs between them: which shortage
// gets a message, and what follows the confirmation or the closed form.
void ExchangeWndController::ApplyExchangeRules(int exchangeID, const ExchangeRoute& route) {
  const Http_ExchangeConfig* config = GetHttpExchangeConfig(exchangeID);
  if (!config || !HasPrice(*config)) return;
  if (PlayerDataGLOBAL::VIPLevel() < config->VIPLevelLimit) {
    SystemTipsWndController::Instance().ShowCenterWordTips(
        TIPS_SECONDS,
        engine::StringFormat::Format(Text(TEXT_VIP_LIMIT), config->Name, config->VIPLevelLimit));
    return;
  }
  // Ends without a message. Limit 3 with 3 exchanges leaves 0 and stops; limit 0 skips the check
  // as unlimited.
  if (config->NumLimit > 0 && config->NumLimit - ExchangedCount(exchangeID) < 1) return;
  const Http_ItemBase price = config->ConsumeItem;
  if (PlayerDataGLOBAL::ItemNum(price.ItemType) < price.ItemNum) {
    // Only a shortage of the route's own currency is announced; for any other the tap just ends.
    if (price.ItemType == route.shortageItemType)
      SystemTipsWndController::Instance().ShowCenterWordTips(TIPS_SECONDS, route.shortageText);
    return;
  }
  // Use type 1 needs only a yes or no before sending; types 2 and 3 open a form that gets the
  // goods id and reports back when closed.
  switch (config->RewardUseType) {
    case 1: {
      const std::string text = engine::StringFormat::Format(
          Text(TEXT_EXCHANGE_SURE), price.ItemNum,
          ZR_ItemTypeConfigManager::GetItemName(price.ItemType, false, false).value_or(std::string()),
          config->Name);
      // Packs id and limit by value, so the confirmation does not depend on the catalogue still
      // being loaded when the player answers.
      auto params = std::make_shared<GLOBAL::Params>(GLOBAL::Params{exchangeID, config->NumLimit});
      SysMessageWndController::Instance().ShowNormalMsg1(text, route.confirmed, true, params);
      break;
    }
    case 2:
      RealCostExtractWndController::Instance().ShowWnd(exchangeID, route.formClosed);
      break;
    case 3:
      EntityExctractWndController::Instance().ShowWnd(exchangeID, route.formClosed);
      break;
    default:
      break;
  }
}

// Opens the waiting window but does not close it; that is left to the callback, here by way of
// ReloadAfterExchange.
void ExchangeWndController::SendMallExchange(const WebRequest_MallExchange& request, GLOBAL::Callback callback) {
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, true, nullptr);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             std::move(callback));
}

// Returns whether the server accepted the exchange, not whether it was booked. With grantRewards
// false only the price and the allowance are booked: no rewards, reward window or count.
bool ExchangeWndController::BookExchangeReply(const GLOBAL::Params& Params, bool grantRewards) {
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(Params);
  if (!reply || reply->ErrorCode != 0) return false;
  std::optional<WebResponse_MallExchangeData> data = WebReplyRecord::Read<WebResponse_MallExchangeData>(Params);
  // Accepted but unreadable: there is nothing to book, yet the caller must still treat the
  // exchange as done.
  if (!data) return true;
  const Http_ExchangeConfig* config = GetHttpExchangeConfig(data->ShopID);
  if (config && HasPrice(*config)) {
    const Http_ItemBase price = config->ConsumeItem;
    PlayerDataGLOBAL::SubItemNum(price.ItemType, price.ItemNum);
    if (price.ItemType == ITEM_COST)
      if (RoleBaseData* base = Base()) base->iCostExchangeCount = std::max(0, base->iCostExchangeCount - 1);
    if (grantRewards) PlayerDataGLOBAL::SetRewardInPlayerData(data->Rewards);
  }
  if (grantRewards) {
    RewardGettedWndController::Instance().ShowWnd(data->Rewards, nullptr);
    ExchangedSuccess(data->ShopID);
  }
  return true;
}

// Repeats the price, limit and balance checks silently, since any of them may have changed after
// the first check. Null means the exchange can no longer be made.
const Http_ExchangeConfig* ExchangeWndController::StillInReach(int exchangeID) {
  const Http_ExchangeConfig* config = GetHttpExchangeConfig(exchangeID);
  if (!config || !HasPrice(*config)) return nullptr;
  if (config->NumLimit >= 1 && config->NumLimit - ExchangedCount(exchangeID) <= 0) return nullptr;
  if (PlayerDataGLOBAL::ItemNum(config->ConsumeItem.ItemType) < config->ConsumeItem.ItemNum) return nullptr;
  return config;
}

void ExchangeWndController::SendExchange(int exchangeID, std::int64_t numLimit) {
  // The optional fields stay empty for this direct exchange; the last argument only says whether
  // the goods have a limit, not how high it is.
  SendMallExchange(WebRequest_MallExchange(exchangeID, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                           std::nullopt, std::nullopt, numLimit > 0),
                   [](const GLOBAL::Params& Params) {
                     if (ExchangeWndController* self = Self()) self->MallExchangeCallback(Params);
                   });
}

void ExchangeWndController::MallExchangeCallback(const GLOBAL::Params& Params) {
  // Booking has to come first: it looks the price up in the catalogue, which the reload drops at
  // once. The result is ignored because the reload is wanted after a refusal too.
  BookExchangeReply(Params, true);
  ReloadAfterExchange();
}

// Fetches the counts and catalogue again after an exchange, then redraws goods, balance and
// ticker.
void ExchangeWndController::ReloadAfterExchange() {
  GetMallGoodsInfo([](const GLOBAL::Params&) {
    // Closes the waiting window whatever the load's result, and before the check for a live
    // controller, so it cannot stay up for want of one.
    WaitingWndController::Instance().HideWnd();
    ExchangeWndController* self = Self();
    if (!self) return;
    // No position reset, so the player stays at the goods they just exchanged.
    self->RefreshItems(self->mSheetType, false);
    self->RefreshMyCost();
    GetMallExchangeRecords([](const GLOBAL::Params& Params) {
      ExchangeWndController* self = Self();
      if (self && Ok(Params)) self->RefreshRecords();
    });
  });
}
