/*
 * Runs the shop behind its window: it opens and closes it, fills one shared update record for it
 * and carries purchases from click to reward. Clicks arrive in HandleMessage, which hands them to
 * an On method. The refreshes go the other way: they reset the record, fill one part, set its flag
 * and call Deliver. Since they share that record, the cannon model, delivered a frame late, has to
 * be asked for last. Money purchases keep their shop ID in a member, pass the unfinished-order
 * check, then pay and show the rewards, while items go through a web request. Answers look the
 * controller up again through Self.
 */
#include "shop/ShopWndNewController.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "net/web/WebReplyRecord.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_ShopGoldConfig.h"
#include "tables/ZR_ShopItemConfig.h"
#include "tables/ZR_StringCfg.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/BackpackWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "room/CannonViewModule.h"
#include "shop/CashPayDeal.h"
#include "shop/CashPayRecordWndController.h"
#include "shop/CashPayResidualWndController.h"
#include "vip/VIPWndController.h"

// The channel switches at their starting values. The reset below repeats the same six values, so a
// changed default has to be changed in both places.
bool ShopWndNewController::WAVEPAY_OPEN = true;
bool ShopWndNewController::CODAPAY_OPEN = false;
bool ShopWndNewController::KBZPAY_OPEN = false;
bool ShopWndNewController::BLUEPLANET_OPEN = false;
bool ShopWndNewController::OKDOLLAR_OPEN = false;
bool ShopWndNewController::GOOGLEPAY_OPEN = true;

namespace {

// The comma expression registers the reset while statics are initialised and then yields true. The
// constant exists only to make that call happen.
[[maybe_unused]] const bool kShopSwitchesReset =
    (engine::Registry::AddReset("ShopWndNewController switches",
                                [] {
                                  ShopWndNewController::WAVEPAY_OPEN = true;
                                  ShopWndNewController::CODAPAY_OPEN = false;
                                  ShopWndNewController::KBZPAY_OPEN = false;
                                  ShopWndNewController::BLUEPLANET_OPEN = false;
                                  ShopWndNewController::OKDOLLAR_OPEN = false;
                                  ShopWndNewController::GOOGLEPAY_OPEN = true;
                                }),
     true);

constexpr int MSG = static_cast<int>(EGameMsg::ShopWndNew);
constexpr int ITEM_GOLD = 1;
constexpr int ITEM_DIAMOND = 2;
// Both ends belong to the range: reward types 101, 102, 103 and 104 count as warheads.
constexpr int WARHEAD_FIRST = 101;
constexpr int WARHEAD_LAST = 104;
// Values of ShopType in the gift table. Which of the two can be bought depends on NewGiftOpen.
constexpr int GIFT_NEW_PLAYER = 1;
constexpr int GIFT_DAILY = 2;
// IDs of texts in the string table, not the texts themselves.
constexpr int TEXT_ITEM_BUY_SURE = 1203;
constexpr int TEXT_ITEM_NOT_ENOUGH = 1206;
constexpr int TEXT_GIFT_VIP_LOW = 1208;
constexpr float ITEM_WAITING_TIMEOUT = 100;
constexpr const char* PRICE_FORMAT = "[b]{0}Ks[/b]";
// Gives a sprite name, not a text to read: level 3 becomes "v3word".
constexpr const char* VIP_SPRITE_FORMAT = "v{0}word";
constexpr const char* VIP_EXP_FORMAT = "[i]{0}/{1}[-]";

using Rewards = std::vector<RewardItemBase>;

// The answer of the unfinished-order check or of a purchase: element 0 is true.
bool Agreed(const GLOBAL::Params& param) {
  // The pointer form of any_cast gives null for another type instead of throwing, so an empty
  // answer or one of an unexpected type counts as a refusal.
  const bool* ok = param.empty() ? nullptr : std::any_cast<bool>(&param[0]);
  return ok && *ok;
}

// The rewards of a purchase answer (element 3); none when missing.
Rewards AnswerRewards(const GLOBAL::Params& param) {
  // Element 3 exists only from four elements on. A wrong type or a null list also ends in an empty
  // list, so callers have to expect no rewards even after a successful purchase.
  if (param.size() < 4) return {};
  const auto* list = std::any_cast<CashPayDeal::Rewards>(&param[3]);
  return list && *list ? **list : Rewards{};
}

// The shop ID of a purchase answer, in element 2. It is nullopt when the answer is too short or
// holds another type there.
std::optional<int> AnswerShopID(const GLOBAL::Params& param) {
  const int* id = param.size() > 2 ? std::any_cast<int>(&param[2]) : nullptr;
  return id ? std::optional<int>(*id) : std::nullopt;
}

// The table price is divided by 100 before it is formatted: 150000 is shown as the amount 1500,
// followed by "Ks" in bold markup.
std::string PriceText(const ZR_PayBaseConfig& pay) {
  return engine::StringFormat::Format(PRICE_FORMAT, {GLOBAL::NumToShowString(pay.Price / 100)});
}

// True when the player has already used the first-purchase bonus of this type. FillGoldPanel turns
// the result round to decide on the flag.
bool HasFirstDouble(const std::vector<std::int32_t>& bought, int type) {
  return std::find(bought.begin(), bought.end(), type) != bought.end();
}

// Null while there is no player data. The callers check for that, so hold on to the check when
// adding a new use.
const PlayerData* Player() { return PlayerDataGLOBAL::mPlayerData.get(); }

// Without player data the state flag is taken as 0 and the lookup still runs.
bool NewGiftOpen() {
  const PlayerData* p = Player();
  return PlayerDataGLOBAL::PSF_IsNewGiftShop(p ? p->mRoleBaseData.ulStateFlag : 0);
}

// Compares with the server's time, so changing the device clock does not alter the result. Without
// player data nothing counts as bought.
bool GiftBoughtToday() {
  const PlayerData* p = Player();
  return p && GLOBAL::IsSameDay(PlayerDataGLOBAL::ServerTimeStamp(), p->mRoleGiftShop.lLastBuyedTime);
}

// Both rows of a money purchase; null when either is missing.
template <class Row, class Manager>
const ZR_PayBaseConfig* PayRowOf(int shopID, const Row** row) {
  *row = Manager::Instance().GetItem(shopID);
  // The price hangs on the shop row's PayID, so this needs two lookups. The caller's row pointer
  // is set even when the pay row is missing, and is null when the shop row is.
  return *row ? ZR_PayBaseConfigManager::Instance().GetItem((*row)->PayID) : nullptr;
}

void ShowRewardList(const Rewards& rewards, GLOBAL::Callback callback) {
  RewardGettedWndController::Instance().ShowWnd(rewards, std::move(callback));
}

}  // namespace

// ShowWnd relies on this list naming the same six switches as its own order table. A channel added
// to one has to be added to the other.
bool ShopWndNewController::AnyChannelOpen() {
  return WAVEPAY_OPEN || CODAPAY_OPEN || KBZPAY_OPEN || BLUEPLANET_OPEN || OKDOLLAR_OPEN || GOOGLEPAY_OPEN;
}

ShopWndNewController::ShopWndNewController() {
  // Registers for the shop's major message number, the one that the window's notify message
  // carries.
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &ShopWndNew::Instance();
}

// For code that runs later, such as payment answers and message box replies. HasInstance is asked
// first, so a late answer finds null instead of reaching for a controller that is gone. Such
// callbacks use this rather than capturing the this pointer.
ShopWndNewController* ShopWndNewController::Self() { return HasInstance() ? &Instance() : nullptr; }

// The preview module is owned by the backpack controller and only borrowed here. It may be null,
// so fetch it anew for each use and do not keep the pointer across a wait.
CannonViewModule* ShopWndNewController::CannonView() {
  return BackpackWndController::Instance().mCannonViewModule.get();
}

bool ShopWndNewController::Shown() const { return mWindow && mWindow->isShow(); }

// Guards the panel refreshes and most purchases. A late answer for a sheet the player has left
// then changes nothing in the window.
bool ShopWndNewController::ShownOn(ShopWndNew::SheetType sheet) const {
  return Shown() && mShopType == sheet;
}

// Calls HandleMessage directly with the update command, which passes the shared record to the
// window. Fill the record completely before calling.
void ShopWndNewController::Deliver() {
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

// --- opening and leaving ---

void ShopWndNewController::ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) {
  // With every channel closed the window stays shut, and the caller gets its answer at once so
  // that it does not wait for a close that never comes.
  if (!AnyChannelOpen()) {
    if (callback) callback(GLOBAL::Params{});
    return;
  }
  SoundManager::Instance().PlayWndSound_Open1();
  // -1 means that no cannon is selected. RefreshCannonPanel replaces it with a row of the table.
  mCurCannonModeId = -1;
  if (CannonViewModule* view = CannonView()) {
    view->Clear();
    view->Show();
  }
  // The shop's own order of the channels (the chooser puts OKDollar before GooglePay).
  const std::pair<bool, EThirdPayType> order[] = {
      {WAVEPAY_OPEN, EThirdPayType::WavePay},     {KBZPAY_OPEN, EThirdPayType::KBZPay},
      {GOOGLEPAY_OPEN, EThirdPayType::GooglePay}, {OKDOLLAR_OPEN, EThirdPayType::OKDollar},
      {CODAPAY_OPEN, EThirdPayType::CodaPay},     {BLUEPLANET_OPEN, EThirdPayType::BluePlanet}};
  // The first open channel wins. With WavePay and KBZPay closed and GooglePay and CodaPay open,
  // GooglePay is chosen. One is sure to match, because AnyChannelOpen has tested the same
  // switches.
  for (const auto& [open, channel] : order) {
    if (open) {
      mThirdPayType = channel;
      break;
    }
  }
  // The sheet is set and the window shown before the refreshes, since the panel refreshes return
  // at once unless the window is shown on their sheet.
  mShopType = shopType;
  mCallback = std::move(callback);
  mWindow->Show();
  RefreshSheets();
  RefreshThirdTypeExcendGive();
  RefreshBase();
  RefreshGiftPanel();
  RefreshGoldPanel(true);
  RefreshDiamondPanel(true);
  RefreshItemPanel(true);
  RefreshCannonPanel(true);
  // Goes through the normal sheet switch at the end. That adds the cannon texts and model, which
  // the refreshes above leave out.
  OnShopType(static_cast<int>(shopType));
}

void ShopWndNewController::HideWnd() {
  // Empties and hides the borrowed preview module, undoing what ShowWnd did to it.
  if (CannonViewModule* view = CannonView()) {
    view->Clear();
    view->Hide();
  }
  mWindow->Hide();
}

void ShopWndNewController::OnClose() {
  // The callback runs before the window is hidden. The closing sound is played only when there is
  // no callback.
  if (mCallback) {
    GLOBAL::Callback callback = mCallback;  // it stays stored; the call may replace it
    callback(GLOBAL::Params{});
  } else {
    SoundManager::Instance().PlayWndSound_Close2();
  }
  HideWnd();
}

// Hides the shop without running the callback, which is handed on instead. Running it here as well
// would answer the caller twice.
void ShopWndNewController::OnVIPCheck() {
  HideWnd();
  // The VIP window answers the shop's caller when it closes.
  VIPWndController::Instance().ShowWnd(PlayerDataGLOBAL::VIPLevel(), mCallback, GLOBAL::Params{});
}

// Serves both directions: Deliver sends the update command through here to the window, and the
// window's clicks come in as button commands. The meaning of arg1 depends on the command: a
// channel, a sheet or a shop ID. Unknown commands are ignored.
void ShopWndNewController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case ShopWndNew::BUTTON_CLOSE:
      OnClose();
      break;
    case ShopWndNew::BUTTON_GOLDADD:
      OnGoldAdd();
      break;
    case ShopWndNew::BUTTON_DIAMONDADD:
      OnDiamondAdd();
      break;
    case ShopWndNew::BUTTON_VIPCHECK:
      OnVIPCheck();
      break;
    case ShopWndNew::BUTTON_THIRDTYPE:
      OnThirdType(msg->arg1);
      break;
    case ShopWndNew::BUTTON_SHOPTYPE:
      OnShopType(msg->arg1);
      break;
    case ShopWndNew::BUTTON_GIFTBUY:
      OnGiftBuy(msg->arg1);
      break;
    case ShopWndNew::BUTTON_GOLDITEM:
      OnGoldBuy(msg->arg1);
      break;
    case ShopWndNew::BUTTON_DIAMONDITEM:
      OnDiamondBuy(msg->arg1);
      break;
    case ShopWndNew::BUTTON_ITEMITEM:
      OnItemBuy(msg->arg1);
      break;
    case ShopWndNew::BUTTON_CANNONITEM:
      OnCannonItem(msg->arg1);
      break;
    case ShopWndNew::BUTTON_CANNONITEMBUY:
      OnCannonBuy(msg->arg1);
      break;
    case ShopWndNew::BUTTON_CANNONFIRE:
      OnCannonFire();
      break;
    case ShopWndNew::BUTTON_CHARGERECORD:
      OnChargeRecord();
      break;
    default:
      break;
  }
}

// --- switches ---

void ShopWndNewController::OnShopType(int sheet) {
  mShopType = static_cast<ShopWndNew::SheetType>(sheet);
  // Dropping the selection makes the cannon sheet start again from its default row.
  mCurCannonModeId = -1;
  RefreshAfterSwitch();
}

void ShopWndNewController::OnThirdType(int channel) {
  // Cannon rows belong to a channel, so a selection made under the old channel is given up.
  mCurCannonModeId = -1;
  mThirdPayType = static_cast<EThirdPayType>(channel);
  RefreshAfterSwitch();
}

// All panel refreshes are called, but only the one of the current sheet gets past its guard. The
// cannon texts come last: their task leaves a flag in the shared record until the next frame, and
// a refresh after it would clear that flag.
void ShopWndNewController::RefreshAfterSwitch() {
  RefreshSheets();
  RefreshThirdTypeExcendGive();
  RefreshGiftPanel();
  RefreshGoldPanel(true);
  RefreshDiamondPanel(true);
  RefreshItemPanel(true);
  RefreshCannonPanel(true);
  RefreshCannonPanelTips();
}

void ShopWndNewController::OnGoldAdd() {
  // Does nothing when the gold sheet is already open, so the list is not rebuilt and its position
  // not reset.
  if (mShopType != ShopWndNew::SheetType::Gold) OnShopType(static_cast<int>(ShopWndNew::SheetType::Gold));
}

void ShopWndNewController::OnDiamondAdd() {
  if (mShopType != ShopWndNew::SheetType::Diamond)
    OnShopType(static_cast<int>(ShopWndNew::SheetType::Diamond));
}

void ShopWndNewController::OnCannonItem(int shopID) {
  // A second click on the selected cannon would only load the same model again.
  if (shopID == mCurCannonModeId) return;
  mCurCannonModeId = shopID;
  RefreshCannonPanelTips();
}

// Selects by cannon type instead of shop ID. The same cannon may be sold under several channels
// with different shop IDs, so the row has to match the current channel too. The search ends at the
// first match, even if that row is already selected.
void ShopWndNewController::SelectCannon(int cannonType) {
  if (!ShownOn(ShopWndNew::SheetType::Cannon)) return;
  const std::vector<ZR_ShopCannonConfig>* rows = ZR_ShopCannonConfigManager::Instance().GetAllItem();
  if (!rows) return;
  for (const ZR_ShopCannonConfig& row : *rows) {
    if (row.PayType != Channel() || row.CannonType != cannonType) continue;
    if (row.ShopID != -1 && row.ShopID != mCurCannonModeId) {
      mCurCannonModeId = row.ShopID;
      RefreshCannonPanelTips();
    }
    return;
  }
}

void ShopWndNewController::OnCannonFire() {
  if (CannonViewModule* view = CannonView()) view->CannonPlayFire();
}

void ShopWndNewController::OnChargeRecord() { CashPayRecordWndController::Instance().ShowWnd(nullptr); }

// --- refreshes ---

void ShopWndNewController::RefreshSheets() {
  // Clears the flags of the previous refresh. Without this the window would be told to apply that
  // part again.
  mMsg.Reset();
  mMsg.updateSheet = true;
  mMsg.mThirdType = Channel();
  mMsg.mShopType = static_cast<int>(mShopType);
  Deliver();
}

// Sets the badge value of each channel. Only gold and diamond rows are looked at, so on the other
// sheets all six values are 0, which hides the badges.
void ShopWndNewController::RefreshThirdTypeExcendGive() {
  mMsg.Reset();
  mMsg.updateThirdTypeExtendGive = true;
  // Per channel the largest bonus of the sheet's rows; a negative one counts as none.
  int best[7] = {0, 0, 0, 0, 0, 0, 0};
  auto consider = [&best](int payType, int percent) {
    // Index 0 of the array stays unused because channels run from 1 to 6, and a row outside that
    // range is skipped. Since the values start at 0, rows of -5, 10 and 25 percent for one channel
    // give 25, and -5 alone gives 0.
    if (payType >= 1 && payType <= 6) best[payType] = std::max(best[payType], percent);
  };
  if (mShopType == ShopWndNew::SheetType::Gold) {
    if (const auto* rows = ZR_ShopGoldConfigManager::Instance().GetAllItem())
      for (const ZR_ShopGoldConfig& row : *rows) consider(row.PayType, row.ExternGivePercent);
  } else if (mShopType == ShopWndNew::SheetType::Diamond) {
    if (const auto* rows = ZR_ShopDiamondConfigManager::Instance().GetAllItem())
      for (const ZR_ShopDiamondConfig& row : *rows) consider(row.PayType, row.ExternGivePercent);
  }
  mMsg.mWavePayExtendGive = best[static_cast<int>(EThirdPayType::WavePay)];
  mMsg.mCodaPayExtendGive = best[static_cast<int>(EThirdPayType::CodaPay)];
  mMsg.mKBZPayExtendGive = best[static_cast<int>(EThirdPayType::KBZPay)];
  mMsg.mBluePlanetExtendGive = best[static_cast<int>(EThirdPayType::BluePlanet)];
  mMsg.mOKDollarExtendGive = best[static_cast<int>(EThirdPayType::OKDollar)];
  mMsg.mGooglePayExtendGive = best[static_cast<int>(EThirdPayType::GooglePay)];
  Deliver();
}

// Fills the balances and the VIP bar. Purchases call it after the player data has changed, as it
// reads that data afresh.
void ShopWndNewController::RefreshBase() {
  if (!Shown()) return;
  mMsg.Reset();
  mMsg.mGoldValue = GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(ITEM_GOLD));
  mMsg.mDiamondValue = GLOBAL::NumToShowString(PlayerDataGLOBAL::ItemNum(ITEM_DIAMOND));

  const int level = PlayerDataGLOBAL::VIPLevel();
  const std::int64_t exp = PlayerDataGLOBAL::VIPEXP();
  const ZR_VIPLevelConfigManager& vip = ZR_VIPLevelConfigManager::Instance();
  const ZR_VIPLevelConfig* row = vip.GetItem(level);
  // The saturating addition keeps the largest possible level from overflowing. Null means that
  // there is no higher level.
  const ZR_VIPLevelConfig* next = vip.GetItem(SaturatingAdd(level, 1));
  // The experience of the levels below, so that bar and label count from level 0.
  std::int64_t below = 0;
  if (const auto* rows = vip.GetAllItem())
    for (const ZR_VIPLevelConfig& r : *rows)
      if (r.VIPLv >= 0 && r.VIPLv < level) below += r.OpenNeedExp;

  mMsg.mCurVIPLevel = engine::StringFormat::Format(VIP_SPRITE_FORMAT, {row ? row->VIPLv : level});
  // Three cases follow: the level is missing from the table, there is a next level, or the highest
  // level has been reached.
  if (!row) {
    // A level the table lacks: no bar, no label, nothing to recharge.
    mMsg.mNextVIPLevel =
        next ? engine::StringFormat::Format(VIP_SPRITE_FORMAT, {next->VIPLv}) : mMsg.mCurVIPLevel;
    mMsg.mProgressBar = 0;
    mMsg.mVIPEXPLebel.clear();
    mMsg.mVIPNextLevel = next ? next->VIPLv : 0;
    mMsg.mVIPUpgradeRecharge = 0;
  } else if (next) {
    // With needs of 100 for level 0 and 200 for level 1, a player on level 1 with 50 experience
    // has 100 below and a total of 300. The bar stands at 150 / 300 = 0.5 and the label shows 150
    // and 300.
    const std::int64_t total = below + row->OpenNeedExp;
    mMsg.mNextVIPLevel = engine::StringFormat::Format(VIP_SPRITE_FORMAT, {next->VIPLv});
    // A total of 0 would be a division by zero, so the bar stays empty then.
    mMsg.mProgressBar = total != 0 ? static_cast<float>(below + exp) / static_cast<float>(total) : 0.0f;
    mMsg.mVIPEXPLebel = engine::StringFormat::Format(
        VIP_EXP_FORMAT, {GLOBAL::NumToShowString(below + exp), GLOBAL::NumToShowString(total)});
    mMsg.mVIPNextLevel = next->VIPLv;
    const int perKyat = ZR_ConstantConfigManager::Instance().Const()->MoneyToVIPExp;
    // Uses only the current level's remainder, not the sum from level 0. The division is done on
    // integers before the cast: 150 missing experience at 4 per unit gives 37, not 37.5.
    mMsg.mVIPUpgradeRecharge =
        perKyat != 0 ? static_cast<double>((row->OpenNeedExp - exp) / static_cast<std::int64_t>(perKyat))
                     : 0.0;
  } else {
    // On the highest level both sprites show the same level and the bar is full. The label sets
    // the experience against the sum of the levels below, leaving out this row's own need.
    mMsg.mNextVIPLevel = mMsg.mCurVIPLevel;
    mMsg.mProgressBar = 1;
    mMsg.mVIPEXPLebel = engine::StringFormat::Format(
        VIP_EXP_FORMAT, {GLOBAL::NumToShowString(below + exp), GLOBAL::NumToShowString(below)});
    mMsg.mVIPNextLevel = 0;
    mMsg.mVIPUpgradeRecharge = 0;
  }
  mMsg.updateBase = true;
  Deliver();
}

void ShopWndNewController::RefreshGiftPanel() {
  if (!ShownOn(ShopWndNew::SheetType::Gift)) return;
  mMsg.Reset();
  ShopWndNewUpdateMsg::GiftPanelUpdateMsg& gift = mMsg.mGiftPanelUpdateMsg;
  gift.mThirdType = Channel();
  // The panel gets the same two conditions that OnGiftBuy checks again on a click, so what is
  // shown and what can be bought follow one rule.
  gift.mNewFlag = NewGiftOpen();
  gift.mTodayBuyedFlag = GiftBoughtToday();
  gift.updateAll = true;
  Deliver();
}

// Callers pass true after a switch, when the list is a new one, and mostly false after a purchase,
// when the player should stay at the same place in it.
void ShopWndNewController::RefreshGoldPanel(bool resetPos) {
  if (!ShownOn(ShopWndNew::SheetType::Gold)) return;
  FillGoldPanel(false, resetPos);
}

void ShopWndNewController::RefreshDiamondPanel(bool resetPos) {
  if (!ShownOn(ShopWndNew::SheetType::Diamond)) return;
  FillGoldPanel(true, resetPos);
}

// Builds both money lists. The diamond flag picks the panel record, the table, the list of used
// first bonuses and the icon name.
void ShopWndNewController::FillGoldPanel(bool diamond, bool resetPos) {
  mMsg.Reset();
  ShopWndNewUpdateMsg::GoldPanelUpdateMsg& panel =
      diamond ? mMsg.mDiamondPanelUpdateMsg : mMsg.mGoldPanelUpdateMsg;
  panel.updateAll = true;
  panel.mResetPos = resetPos;
  const PlayerData* player = Player();
  const std::vector<std::int32_t> none;
  // A reference, not a copy. Without player data it refers to the empty local list, which
  // therefore has to outlive the loop below.
  const std::vector<std::int32_t>& firstBought =
      !player
          ? none
          : (diamond ? player->mRoleDiamondShop.iFirstDoubleTypes : player->mRoleGoldShop.iFirstDoubleTypes);
  int n = 0;
  auto fill = [&](int shopID, int payType, int payID, int rewardType, std::int64_t rewardNum,
                  int firstDoubleType, int extendGive, const char* iconFormat) {
    // Rows of other channels are dropped before anything is counted, so n counts the rows shown
    // and not the rows read.
    if (payType != Channel()) return;
    const ZR_PayBaseConfig* pay = ZR_PayBaseConfigManager::Instance().GetItem(payID);
    if (!pay) return;  // a row without its price is not offered
    // Entries are reused between refreshes and the list grows only when it is too short. Every
    // field has to be written below, or a value from an earlier refresh would show through.
    if (static_cast<int>(panel.mItemInfos.size()) <= n)
      panel.mItemInfos.push_back(std::make_shared<ShopWndNewUpdateMsg::GoldPanelItemInfo>());
    ShopWndNewUpdateMsg::GoldPanelItemInfo& info = *panel.mItemInfos[n];
    info.ID = shopID;
    // The remainder repeats the icons across the channels' ID ranges: with the gold format shop ID
    // 45 gives "gold_05" and shop ID 40 gives "gold_00".
    info.Icon = engine::StringFormat::Format(iconFormat, {shopID % 20});
    info.Price = PriceText(*pay);
    info.Num = rewardNum;
    info.ExtendGive = extendGive;
    // A type below 1 means that the row has no first-purchase bonus. Otherwise the flag stays
    // until the type appears in the player's list.
    info.FirstFlag = firstDoubleType >= 1 && !HasFirstDouble(firstBought, firstDoubleType);
    info.IsWarhead = !diamond && rewardType >= WARHEAD_FIRST && rewardType <= WARHEAD_LAST;
    ++n;
  };
  if (diamond) {
    if (const auto* rows = ZR_ShopDiamondConfigManager::Instance().GetAllItem())
      for (const ZR_ShopDiamondConfig& r : *rows)
        fill(r.ShopID, r.PayType, r.PayID, r.RewardItemType, r.RewardItemNum, r.FirstDoubleType,
             r.ExternGivePercent, "diamond_{0:D2}");
  } else {
    if (const auto* rows = ZR_ShopGoldConfigManager::Instance().GetAllItem())
      for (const ZR_ShopGoldConfig& r : *rows)
        fill(r.ShopID, r.PayType, r.PayID, r.RewardItemType, r.RewardItemNum, r.FirstDoubleType,
             r.ExternGivePercent, "gold_{0:D2}");
  }
  // Tells the window how many entries are valid. After 8 rows and then 5 the list still holds 8,
  // and the last three are stale.
  panel.mItemNum = n;
  Deliver();
}

void ShopWndNewController::RefreshItemPanel(bool resetPos) {
  if (!ShownOn(ShopWndNew::SheetType::Item)) return;
  mMsg.Reset();
  ShopWndNewUpdateMsg::ItemPanelUpdateMsg& panel = mMsg.mItemPanelUpdateMsg;
  int n = 0;
  if (const auto* rows = ZR_ShopItemConfigManager::Instance().GetAllItem()) {
    // Items are paid for with other items, so there is no channel filter and no pay row here.
    for (const ZR_ShopItemConfig& row : *rows) {
      if (static_cast<int>(panel.mItemInfos.size()) <= n)
        panel.mItemInfos.push_back(std::make_shared<ShopWndNewUpdateMsg::ItemPanelItemInfo>());
      ShopWndNewUpdateMsg::ItemPanelItemInfo& info = *panel.mItemInfos[n];
      info.ID = row.ShopID;
      info.Icon = ZR_ItemTypeConfigManager::GetNormalIcon(row.ItemType);
      info.Price = GLOBAL::NumToShowString(row.ConsumeItemNum);
      info.Desc = row.Desc;
      ++n;
    }
  }
  panel.mItemNum = n;
  panel.mResetPos = resetPos;
  panel.updateAll = true;
  Deliver();
}

void ShopWndNewController::RefreshCannonPanel(bool resetPos) {
  if (!ShownOn(ShopWndNew::SheetType::Cannon)) return;
  const std::vector<ZR_ShopCannonConfig>* rows = ZR_ShopCannonConfigManager::Instance().GetAllItem();
  // The first row of the whole table, whatever its channel, is selected when none is.
  if (rows && !rows->empty() && mCurCannonModeId == -1) mCurCannonModeId = rows->front().ShopID;
  mMsg.Reset();
  ShopWndNewUpdateMsg::CannonPanelUpdateMsg& panel = mMsg.mCannonPanelUpdateMsg;
  int n = 0;
  if (rows) {
    for (const ZR_ShopCannonConfig& row : *rows) {
      if (row.PayType != Channel()) continue;
      const ZR_CannonTypeConfig* type = ZR_CannonTypeConfigManager::Instance().GetItem(row.CannonType);
      // Without its type row a cannon has no name or validity to show, so it is left out without
      // using up an entry.
      if (!type) continue;
      const ZR_PayBaseConfig* pay = ZR_PayBaseConfigManager::Instance().GetItem(row.PayID);
      if (!pay) continue;  // a row without its price is not offered
      if (static_cast<int>(panel.mItemInfos.size()) <= n)
        panel.mItemInfos.push_back(std::make_shared<ShopWndNewUpdateMsg::CannonPanelItemInfo>());
      ShopWndNewUpdateMsg::CannonPanelItemInfo& info = *panel.mItemInfos[n];
      info.ID = row.ShopID;
      // A validity time of 0 or less marks a cannon that does not expire.
      info.ForeverFlag = type->ValidTime < 1;
      info.IsGetted = PlayerDataGLOBAL::HadCannonType(row.CannonType);
      info.Selected = row.ShopID == mCurCannonModeId;
      info.Icon = ZR_CannonTypeConfigManager::GetIcon(row.CannonType);
      info.Name = type->CannonName;
      info.Price = PriceText(*pay);
      info.ExterGold = row.ExternGoldNum;
      ++n;
    }
  }
  panel.mItemNum = n;
  panel.mResetPos = resetPos;
  panel.updateAll = true;
  Deliver();
}

// Sends the selected cannon's texts at once and then starts loading its model. Call it after other
// refreshes, because the task needs its flag in the shared record to survive until the next frame.
void ShopWndNewController::RefreshCannonPanelTips() {
  if (!ShownOn(ShopWndNew::SheetType::Cannon) || mCurCannonModeId == -1) return;
  const ZR_ShopCannonConfig* row = ZR_ShopCannonConfigManager::Instance().GetItem(mCurCannonModeId);
  if (!row) return;
  const ZR_CannonTypeConfig* type = ZR_CannonTypeConfigManager::Instance().GetItem(row->CannonType);
  mMsg.Reset();
  ShopWndNewUpdateMsg::CannonPanelUpdateMsg& panel = mMsg.mCannonPanelUpdateMsg;
  panel.mSelectedID = mCurCannonModeId;
  // A cannon type the table lacks shows no texts and loads no model.
  panel.mName = type ? type->CannonName : std::string();
  panel.mDesc = type ? type->Desc : std::string();
  panel.updateSelectedInfo = true;
  Deliver();
  // The texts have already gone out, so a missing type empties them but leaves the model as it is.
  if (!type) return;
  if (GameEntry* main = GameEntry::Instance()) main->StartInnerTask(LoadSingleCannonTask(row->CannonType));
}

// Loads the preview in two steps: it asks for the cannon, waits one frame and then sends the
// render texture. The cannon type is passed by value, as the table row is not needed after the
// wait.
engine::Task ShopWndNewController::LoadSingleCannonTask(int cannonType) {
  if (ShopWndNewController* self = Self()) {
    self->mMsg.Reset();
    self->mMsg.mCannonPanelUpdateMsg.updateModule = true;
  }
  if (CannonViewModule* view = CannonView()) view->RefreshCannon(cannonType, std::string());
  co_await engine::NextFrame{};
  // A refresh in between reset the record: the texture is then not applied.
  ShopWndNewController* self = Self();
  if (!self) co_return;
  // Controller and module are both looked up again, since either may have gone during the wait.
  // Without the module the texture is sent as null.
  CannonViewModule* view = CannonView();
  self->mMsg.mCannonPanelUpdateMsg.mTexture = view ? view->mRenderTexture : nullptr;
  self->Deliver();
}

// --- gift packs ---

void ShopWndNewController::OnGiftBuy(int giftID) {
  if (!ShownOn(ShopWndNew::SheetType::Gift)) return;
  const ZR_ShopGiftConfig* row = ZR_ShopGiftConfigManager::Instance().GetItem(giftID);
  if (!row) {
    RefreshGiftPanel();
    return;
  }
  // The two kinds exclude each other: while the new-player offer is open only its gifts can be
  // bought, and afterwards only the daily ones, once a day.
  if (NewGiftOpen()) {
    if (row->ShopType != GIFT_NEW_PLAYER) {
      RefreshGiftPanel();
      return;
    }
  } else {
    if (row->ShopType != GIFT_DAILY || GiftBoughtToday()) {
      RefreshGiftPanel();
      return;
    }
    if (PlayerDataGLOBAL::VIPLevel() < ZR_ConstantConfigManager::Instance().Const()->ShopGiftLimitVIPLv) {
      SysMessageWndController::Instance().ShowNormalMsg1(
          TEXT_GIFT_VIP_LOW,
          [](bool OK, std::shared_ptr<GLOBAL::Params>) {
            // Confirming the message leads to the diamond sheet, where charging can raise the VIP
            // level. Cancelling leaves the shop as it is.
            if (ShopWndNewController* self = Self(); OK && self)
              self->OnShopType(static_cast<int>(ShopWndNew::SheetType::Diamond));
          },
          true, nullptr);
      return;
    }
  }
  const ZR_PayBaseConfig* pay = ZR_PayBaseConfigManager::Instance().GetItem(row->PayID);
  if (!pay) {
    RefreshGiftPanel();
    return;
  }
  if (pay->ThirdPayType != Channel()) return;
  // Kept in a member because the answer of the order check does not bring the shop ID along.
  mGiftBuyShopID = row->ShopID;
  CashPayDeal::CheckResidualInfo([](const GLOBAL::Params& param) {
    if (ShopWndNewController* self = Self()) self->OnGiftCheckResidualInfoCallback(param);
  });
}

void ShopWndNewController::OnGiftCheckResidualInfoCallback(const GLOBAL::Params& param) {
  if (!Agreed(param)) {
    RefreshGiftPanel();
    return;
  }
  // Payment starts only after the check has agreed. The channel is read now, not at the time of
  // the click.
  CashPayDeal::CashPay(
      ECashPay::GiftShop, mGiftBuyShopID,
      [](const GLOBAL::Params& answer) {
        if (ShopWndNewController* self = Self()) self->OnGiftBuyCallback(answer);
      },
      Channel());
}

void ShopWndNewController::OnGiftBuyCallback(const GLOBAL::Params& param) {
  if (!Agreed(param)) return;
  const Rewards rewards = AnswerRewards(param);
  // Given to the reward window, so that panel and balances are refreshed by its callback and not
  // while the rewards are being shown.
  GLOBAL::Callback closed = [](const GLOBAL::Params&) {
    if (ShopWndNewController* self = Self()) {
      self->RefreshGiftPanel();
      self->RefreshBase();
    }
  };
  // The form below reads elements 0 to 2 without further checks, so shorter lists must not get
  // past this point.
  if (rewards.size() < 3) {
    // A pack of fewer than three rewards than the pack form expects: the plain list.
    ShowRewardList(rewards, std::move(closed));
    return;
  }
  const bool fourth = rewards.size() >= 4;
  const RewardItemBase none{};
  // Refers to an empty reward when there is no fourth one. With three rewards the fourth slot is
  // passed as false with the empty reward's values.
  const RewardItemBase& r4 = fourth ? rewards[3] : none;
  RewardGettedWndController::Instance().ShowWnd(
      rewards[0].ItemType, rewards[0].ItemNum, true, rewards[1].ItemType, rewards[1].ItemNum, true,
      rewards[2].ItemType, rewards[2].ItemNum, fourth, r4.ItemType, r4.ItemNum, false, 0, 0, false, 0, 0,
      false, std::move(closed));
}

// --- gold, diamonds, cannons ---

void ShopWndNewController::OnGoldBuy(int shopID) {
  if (!ShownOn(ShopWndNew::SheetType::Gold)) return;
  // Asks first whether an order for this pack can be placed. If not, the list is only redrawn.
  if (!CashPayResidualWndController::CheckOrderCanGet_Gold(shopID)) {
    RefreshGoldPanel(false);
    return;
  }
  const ZR_ShopGoldConfig* row = nullptr;
  const ZR_PayBaseConfig* pay = PayRowOf<ZR_ShopGoldConfig, ZR_ShopGoldConfigManager>(shopID, &row);
  if (!pay) {
    // A missing row means that the list no longer fits the table, so its position is reset too. A
    // pack of another channel, below, keeps the position.
    RefreshGoldPanel(true);
    return;
  }
  if (pay->ThirdPayType != Channel()) {
    RefreshGoldPanel(false);
    return;
  }
  mGoldBuyShopID = shopID;
  CashPayDeal::CheckResidualInfo([](const GLOBAL::Params& param) {
    if (ShopWndNewController* self = Self()) self->OnGoldCheckResidualInfoCallback(param);
  });
}

void ShopWndNewController::OnGoldCheckResidualInfoCallback(const GLOBAL::Params& param) {
  if (!Agreed(param)) {
    RefreshGoldPanel(false);
    return;
  }
  CashPayDeal::CashPay(
      ECashPay::Gold, mGoldBuyShopID,
      [](const GLOBAL::Params& answer) {
        if (ShopWndNewController* self = Self()) self->OnGoldBuyCallback(answer);
      },
      Channel());
}

void ShopWndNewController::OnGoldBuyCallback(const GLOBAL::Params& param) {
  if (!Agreed(param)) {
    RefreshGoldPanel(false);
    return;
  }
  // The rewards are shown without a callback, and list and balances are refreshed right away. The
  // refresh also removes the first-purchase flag once the player data lists the bonus as used.
  ShowRewardList(AnswerRewards(param), nullptr);
  RefreshGoldPanel(false);
  RefreshBase();
}

// Follows the steps of a gold purchase without the order question at the start. The check for
// unfinished orders still comes before the payment.
void ShopWndNewController::OnDiamondBuy(int shopID) {
  if (!ShownOn(ShopWndNew::SheetType::Diamond)) return;
  const ZR_ShopDiamondConfig* row = nullptr;
  const ZR_PayBaseConfig* pay = PayRowOf<ZR_ShopDiamondConfig, ZR_ShopDiamondConfigManager>(shopID, &row);
  if (!pay) {
    RefreshDiamondPanel(true);
    return;
  }
  if (pay->ThirdPayType != Channel()) return;
  mDiamondBuyShopID = shopID;
  CashPayDeal::CheckResidualInfo([](const GLOBAL::Params& param) {
    if (ShopWndNewController* self = Self()) self->OnDiamondCheckResidualInfoCallback(param);
  });
}

void ShopWndNewController::OnDiamondCheckResidualInfoCallback(const GLOBAL::Params& param) {
  if (!Agreed(param)) {
    RefreshDiamondPanel(false);
    return;
  }
  CashPayDeal::CashPay(
      ECashPay::Diamond, mDiamondBuyShopID,
      [](const GLOBAL::Params& answer) {
        if (ShopWndNewController* self = Self()) self->OnDiamondBuyCallback(answer);
      },
      Channel());
}

void ShopWndNewController::OnDiamondBuyCallback(const GLOBAL::Params& param) {
  if (!Agreed(param)) {
    RefreshDiamondPanel(false);
    return;
  }
  ShowRewardList(AnswerRewards(param), nullptr);
  // Keeps the list position, since the player is likely to be looking at the pack just bought.
  RefreshDiamondPanel(false);
  RefreshBase();
}

void ShopWndNewController::OnCannonBuy(int shopID) {
  if (!ShownOn(ShopWndNew::SheetType::Cannon)) return;
  // Looks for a reason to refuse this cannon before the price is looked up. The redrawn list then
  // shows which cannons the player already has.
  if (!CashPayResidualWndController::CheckOrderCanGet_CannonShop(shopID)) {
    RefreshCannonPanel(true);
    return;
  }
  const ZR_ShopCannonConfig* row = nullptr;
  const ZR_PayBaseConfig* pay = PayRowOf<ZR_ShopCannonConfig, ZR_ShopCannonConfigManager>(shopID, &row);
  if (!pay) {
    RefreshCannonPanel(true);
    return;
  }
  if (pay->ThirdPayType != Channel()) return;
  mCannonBuyShopID = shopID;
  CashPayDeal::CheckResidualInfo([](const GLOBAL::Params& param) {
    if (ShopWndNewController* self = Self()) self->OnCannonCheckResidualInfoCallback(param);
  });
}

void ShopWndNewController::OnCannonCheckResidualInfoCallback(const GLOBAL::Params& param) {
  if (!Agreed(param)) {
    RefreshCannonPanel(false);
    return;
  }
  CashPayDeal::CashPay(
      ECashPay::CannonShop, mCannonBuyShopID,
      [](const GLOBAL::Params& answer) {
        if (ShopWndNewController* self = Self()) self->OnCannonBuyCallback(answer);
      },
      Channel());
}

// The refreshes come before the selection because RefreshCannonPanelTips leaves its model flag in
// the shared record. RefreshBase after it would reset that record and lose the model.
void ShopWndNewController::OnCannonBuyCallback(const GLOBAL::Params& param) {
  if (!Agreed(param)) {
    RefreshCannonPanel(false);
    return;
  }
  RefreshCannonPanel(false);
  RefreshBase();
  const std::optional<int> bought = AnswerShopID(param);
  // The bought cannon becomes the selected one. If it already is, texts and model are in place and
  // are not loaded again.
  if (bought && *bought != mCurCannonModeId) {
    mCurCannonModeId = *bought;
    RefreshCannonPanelTips();
  }
  const Rewards rewards = AnswerRewards(param);
  // The form below reads element 0, so an empty list takes the plain reward list instead.
  if (rewards.empty()) {
    ShowRewardList(rewards, nullptr);
    return;
  }
  const RewardItemBase none{};
  // With a single reward this refers to the empty one and the slot's flag is false. Rewards after
  // the second are not passed to this form.
  const RewardItemBase& r2 = rewards.size() >= 2 ? rewards[1] : none;
  RewardGettedWndController::Instance().ShowWnd(rewards[0].ItemType, rewards[0].ItemNum, false, r2.ItemType,
                                                r2.ItemNum, rewards.size() >= 2, 0, 0, false, 0, 0, false, 0,
                                                0, false, 0, 0, false, nullptr);
}

// --- items ---

void ShopWndNewController::OnItemBuy(int shopID) {
  const ZR_ShopItemConfig* row = ZR_ShopItemConfigManager::Instance().GetItem(shopID);
  if (!row) return;
  // Checked against the local player data before asking for confirmation. Too few items leads to a
  // message that can open the diamond sheet.
  if (!PlayerDataGLOBAL::CheckEnoughItem(row->ConsumeItemType, row->ConsumeItemNum)) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        TEXT_ITEM_NOT_ENOUGH,
        [](bool OK, std::shared_ptr<GLOBAL::Params>) {
          if (ShopWndNewController* self = Self(); OK && self)
            self->OnShopType(static_cast<int>(ShopWndNew::SheetType::Diamond));
        },
        true, nullptr);
    return;
  }
  // The cost as a plain number here, though the list groups its digits.
  const std::string text = engine::StringFormat::Format(
      ZR_StringCfgManager::Instance().GetContent(TEXT_ITEM_BUY_SURE).value_or(std::string()),
      {row->ConsumeItemNum, row->Desc});
  SysMessageWndController::Instance().ShowNormalMsg1(
      text,
      [shopID](bool OK, std::shared_ptr<GLOBAL::Params>) {
        // The shop ID is captured by value, so a later click on another item cannot change what
        // this confirmation buys.
        if (ShopWndNewController* self = Self(); OK && self) self->OnItemBuySure(shopID);
      },
      true, nullptr);
}

void ShopWndNewController::OnItemBuySure(int shopID) {
  // Shown before the request goes out, so that it is already up when the answer hides it again.
  WaitingWndController::Instance().ShowWnd(ITEM_WAITING_TIMEOUT, true, nullptr);
  const WebRequest_ShopItemBuy request(shopID);
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [](const GLOBAL::Params& Params) {
                               // Hidden before the controller is looked up. The other way round,
                               // the waiting window could stay open when the controller is gone.
                               WaitingWndController::Instance().HideWnd();
                               if (ShopWndNewController* self = Self()) self->OnItemBuyCallback(Params);
                             });
}

// Books the purchase from the server's reply: first the cost is taken, then the rewards are added,
// and only then are balances and list refreshed. Refreshing earlier would show the old amounts.
void ShopWndNewController::OnItemBuyCallback(const GLOBAL::Params& param) {
  // An answer that cannot be read as a purchase changes no balances. The list is only redrawn from
  // its start.
  std::optional<WebResponse_ShopItemBuyData> data = WebReplyRecord::Read<WebResponse_ShopItemBuyData>(param);
  if (!data) {
    RefreshItemPanel(true);
    return;
  }
  // A reply naming a row the table lacks takes no cost.
  if (const ZR_ShopItemConfig* row = ZR_ShopItemConfigManager::Instance().GetItem(data->ShopID))
    PlayerDataGLOBAL::SubItemNum(row->ConsumeItemType, row->ConsumeItemNum);
  PlayerDataGLOBAL::SetRewardInPlayerData(data->rewards);
  ShowRewardList(data->rewards, nullptr);
  RefreshBase();
  RefreshItemPanel(false);
}
