/*
 * Keeps the signed-in player's record and session values for the whole client and applies rewards,
 * purchases and item spends to them locally. Login and sync answers swap in a freshly parsed
 * record, while the other writers change the current one in place, mostly through helpers that
 * clamp or saturate. Values bound to a day, week or month are cleared on demand by
 * FreshDayTimeCrossDeal, which has to run before such a value is read or raised; login, SubItemNum
 * and the reward overloads do so themselves. Task predicates map a table row's condition type to
 * one of the record's counters and compare it with the row's value. Before login the record is
 * null, and the readers answer with a default.
 */
#include "player/PlayerDataGLOBAL.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/GameEntry.h"
#include "foundation/SaturatingMath.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ChargeGiftConfig.h"
#include "tables/ZR_ColorGiftConfig.h"
#include "tables/ZR_ColorGiftConfig_A.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_EasyUpGiftConfig.h"
#include "tables/ZR_GemStoneGiftConfig.h"
#include "tables/ZR_MagicHuntGiftConfig.h"
#include "tables/ZR_MonthCardConfig.h"
#include "tables/ZR_PayBaseConfig.h"
#include "tables/ZR_RoughGiftConfig.h"
#include "tables/ZR_ShopCannonConfig.h"
#include "tables/ZR_ShopDiamondConfig.h"
#include "tables/ZR_ShopGiftConfig.h"
#include "tables/ZR_ShopGoldConfig.h"
#include "tables/ZR_ShopMatchTicketConfig.h"
#include "tables/ZR_TaskConfig.h"
#include "tables/ZR_VIPLevelConfig.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "engine/Registry.h"
#include "grounds/MagicGoldExchangeSureWndController.h"
#include "grounds/MagicGoldExchangeWndController.h"
#include "grounds/MagicHuntGroundRoomWndController.h"
#include "lobby/MainWndController.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "player/PhoneBlindWndController.h"
#include "rewards/ReliefFundWndController.h"
#include "room/RoomPlayPhase.h"
#include "roomui/CannonChangeWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "platform/ECashPay.h"
#include "shop/ExchangeWndController.h"
#include "shop/ShopWndNewController.h"
#include "social/FriendChatManager.h"
#include "vip/ChargeActivityWndController.h"
#include "vip/VIPWndController.h"

std::string PlayerDataGLOBAL::mLobbyIP;
std::uint16_t PlayerDataGLOBAL::mLobbyPort = 0;
std::string PlayerDataGLOBAL::mDynamicPass;
std::string PlayerDataGLOBAL::mToken;
// Null until a login record has been read. Replacing it creates a new object, so a shared_ptr
// copied earlier keeps the old record alive but no longer sees updates.
std::shared_ptr<PlayerData> PlayerDataGLOBAL::mPlayerData;
// Serves SyncPlayerDataCallback only; the reply lambda in SyncPlayerData carries its own copy of
// the callback.
GLOBAL::Callback PlayerDataGLOBAL::mSyncPlayerDataCallback;
GLOBAL::Callback PlayerDataGLOBAL::mFacebookShareCallback;

namespace {

// The constant exists for its side effect: the comma expression registers the reset during static
// initialisation and then yields true. A static added to the class needs a line in this lambda
// too, or its value survives a reset.
[[maybe_unused]] const bool kPlayerDataReset =
    (engine::Registry::AddReset("PlayerDataGLOBAL",
                                [] {
                                  PlayerDataGLOBAL::mLobbyIP.clear();
                                  PlayerDataGLOBAL::mLobbyPort = 0;
                                  PlayerDataGLOBAL::mDynamicPass.clear();
                                  PlayerDataGLOBAL::mToken.clear();
                                  PlayerDataGLOBAL::mPlayerData.reset();
                                  PlayerDataGLOBAL::mSyncPlayerDataCallback = nullptr;
                                  PlayerDataGLOBAL::mFacebookShareCallback = nullptr;
                                }),
     true);

// Stored end times are in milliseconds, and these factors convert table durations to them. Thirty
// days are 2592000000 ms, more than a signed 32-bit value holds, hence the 64-bit type.
constexpr std::int64_t MS_PER_DAY = 86400000;
constexpr std::int64_t MS_PER_HOUR = 3600000;
constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();

// An item entry's invariant: 0 <= bound part <= count.
void Normalize(RoleItemBase& item) {
  // The count is fixed first because it is the upper bound of the clamp below, and std::clamp
  // needs a lower bound no greater than the upper one. Count -3 with bound 5 becomes 0 and 0;
  // count 4 with bound 9 becomes 4 and 4.
  item.lItemCount = std::max<std::int64_t>(item.lItemCount, 0);
  item.lBindCount = std::clamp<std::int64_t>(item.lBindCount, 0, item.lItemCount);
}

// Null means the player has no entry, which differs from an entry with count 0. The pointer refers
// into the record, so it must not be kept beyond the record's replacement.
RoleItemBase* FindItem(PlayerData& data, int itemType) {
  auto& map = data.mRoleItemPackage.drDatas;
  auto it = map.find(itemType);
  return it == map.end() ? nullptr : &it->second;
}
const RoleItemBase* FindItem(const PlayerData& data, int itemType) {
  const auto& map = data.mRoleItemPackage.drDatas;
  auto it = map.find(itemType);
  return it == map.end() ? nullptr : &it->second;
}

// Adds to an entry (bound too when bindFlag), or creates it.
void AddToItem(PlayerData& data, int itemType, std::int64_t itemNum, bool bindFlag) {
  // itemNum may be negative. Normalize then lifts a sum below zero back to 0 and trims the bound
  // part: count 5, all bound, with an unbound -2 ends as 3 and 3.
  if (RoleItemBase* item = FindItem(data, itemType)) {
    item->lItemCount = SaturatingAdd(item->lItemCount, itemNum);
    if (bindFlag) item->lBindCount = SaturatingAdd(item->lBindCount, itemNum);
    Normalize(*item);
    return;
  }
  // A new entry starts either fully bound or fully unbound; a negative itemNum creates one that
  // holds 0.
  RoleItemBase fresh(itemType, itemNum, bindFlag ? itemNum : 0);
  Normalize(fresh);
  data.mRoleItemPackage.drDatas[itemType] = fresh;
}

// Types whose change makes RefreshCurrency redraw the main window. Another type needs a case here
// before spends and rewards of it trigger that redraw.
bool IsCurrencyType(int itemType) {
  switch (static_cast<EItemType>(itemType)) {
    case EItemType::Gold:
    case EItemType::Diamond:
    case EItemType::Cost:
    case EItemType::Pearl:
    case EItemType::MatchTicket:
      return true;
    default:
      return false;
  }
}

void RefreshCurrency(int itemType) {
  if (IsCurrencyType(itemType)) MainWndController::Instance().RefreshBase();
}

bool Contains(const std::vector<std::int32_t>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Can be null, so each caller tests the result and falls back to 0.
const ZR_ConstantConfig* Constants() { return ZR_ConstantConfigManager::Instance().Const(); }

// An unknown payID gives 0, which CashOrderRewarded takes as no payment to book.
int PayPrice(int payID) {
  const ZR_PayBaseConfig* row = ZR_PayBaseConfigManager::Instance().GetItem(payID);
  return row ? row->Price : 0;
}

// Checks the type as well as the id, so an id from another task group gives null: a week task
// passed to IsDayTaskCanGet is refused instead of being judged by day counters.
const ZR_TaskConfig* TaskRow(int taskID, int taskType) {
  const ZR_TaskConfig* row = ZR_TaskConfigManager::Instance().GetItem(taskID);
  return row && row->TaskType == taskType ? row : nullptr;
}

const ZR_VIPLevelConfig* MyVIPRow(const PlayerData& data) {
  return ZR_VIPLevelConfigManager::Instance().GetItem(data.mRoleVIPData.iLevel);
}

// Entry subType - base of a counter list, when it exists.
std::optional<std::int64_t> ListEntry(const std::vector<std::int64_t>& list, std::int64_t subType,
                                      std::int64_t base, std::int64_t last) {
  // The range test precedes the subtraction, so a negative difference is never cast to an unsigned
  // index. The size test then covers lists shorter than the range: with base 10000, subType 10003
  // reads index 3, and in a list of three entries that is nullopt.
  if (subType < base || subType > last) return std::nullopt;
  const auto index = static_cast<std::size_t>(subType - base);
  if (index >= list.size()) return std::nullopt;
  return list[index];
}

// Passed as the last coin sub type by IsDayTaskFinished, where only the list's length then bounds
// the index.
constexpr std::int64_t NO_LIMIT = I64_MAX;

// The counter a condition type reads for each task kind; nullopt where the kind has none.
std::optional<std::int64_t> DayCounter(const TaskData_New& t, int conditionType, std::int64_t subType,
                                       std::int64_t coinLast) {
  switch (conditionType) {
    case 1:
      return ListEntry(t.lDayAccTaskFish, subType, 10000, 10007);
    case 2:
      return t.lDaySignin;
    case 3:
      return t.lDayAccLottery;
    case 4:
      return ListEntry(t.lDayAccCoin, subType, 1, coinLast);
    case 5:
      return t.lDayAccFish;
    case 6:
    // Kinds 6 and 7 share the exchange counter here, unlike in MainCounter, where 6 is the cannon
    // level and 7 the number of exchanges.
    case 7:
      return t.iDayExchargeTimes;
    case 8:
      return t.iDayBuyMonthCardTimes;
    case 9:
      return t.iDayPayBigOnce;
    default:
      return std::nullopt;
  }
}

// Takes the whole record rather than the task section because kinds 6 and 10 read the cannon and
// VIP levels. Those are current states, not sums, and MainTaskStageRollover leaves them alone.
std::optional<std::int64_t> MainCounter(const PlayerData& d, int conditionType, std::int64_t subType) {
  const TaskData_New& t = d.mTaskData;
  switch (conditionType) {
    case 1:
      return ListEntry(t.lAccTaskFish, subType, 10000, 10007);
    case 2:
      return t.lSignin;
    case 3:
      return t.lAccLottery;
    case 4:
      return ListEntry(t.lAccCoin, subType, 1, 8);
    case 5:
      return t.lAccFish;
    case 6:
      return d.mRoleClassicCannonLevel.iLevel;
    case 7:
      return t.iExchargeTimes;
    case 8:
      return t.iBuyMonthCardTimes;
    case 9:
      return t.iPayBigOnce;
    case 10:
      return d.mRoleVIPData.iLevel;
    default:
      return std::nullopt;
  }
}

// Knows kind 6 and kinds 12 to 18. A row with another kind can never be finished and shows
// progress 0, so a new kind in the table needs a case here.
std::optional<std::int64_t> NoviceCounter(const PlayerData& d, int conditionType) {
  const TaskData_New& t = d.mTaskData;
  switch (conditionType) {
    case 6:
      return d.mRoleClassicCannonLevel.iLevel;
    case 12:
      return t.lGroundFire;
    case 13:
      return t.iLockUseCount;
    case 14:
      return t.iFrostUseCount;
    case 15:
      return t.iWildUseCount;
    case 16:
      return t.iShadowCopyUseCount;
    case 17:
      return t.lAccNoviceGoldFish;
    case 18:
      return t.lAccNoviceAllFish;
    default:
      return std::nullopt;
  }
}

// A missing counter is not the same as zero: with a required value of 0, a counter of 0 reaches it
// and nullopt does not.
bool Reaches(std::optional<std::int64_t> counter, std::int64_t value) { return counter && *counter >= value; }

// A box gift of a special ground: the shop id noted for today and the ground's bonus raised.
template <class Manager, class Section>
int BoxGiftBought(Section& section, PlayerData& data, int additionKey, int shopID) {
  // An unknown shop id changes nothing and returns 0. Otherwise the bonus adds up over purchases,
  // starting from 0 when the ground has no entry yet: a bonus of 20 and a row with 30 give 50. The
  // return value is the price, for PaySuccessPrice.
  const auto* row = Manager::Instance().GetItem(shopID);
  if (!row) return 0;
  section.iBuyedIDs.push_back(row->ShopID);
  auto& map = data.mRoleGroundAdditionPackage.drDatas;
  auto it = map.find(additionKey);
  if (it == map.end()) it = map.emplace(additionKey, RoleGroundAdditionBase(additionKey, 0)).first;
  it->second.iValue = SaturatingAdd(it->second.iValue, row->ScoreAddition);
  return PayPrice(row->PayID);
}

// A first-purchase double is used up.
template <class Manager>
int FirstDoubleBought(RoleFirstDoubleShop& shop, int shopID) {
  // Rows that share a FirstDoubleType share one double, so buying one of them uses it up for the
  // others. A type of 0 or less marks a row without a double, and a type already listed is not
  // added twice. The price is returned either way.
  const auto* row = Manager::Instance().GetItem(shopID);
  if (!row) return 0;
  if (row->FirstDoubleType > 0 && !Contains(shop.iFirstDoubleTypes, row->FirstDoubleType))
    shop.iFirstDoubleTypes.push_back(row->FirstDoubleType);
  return PayPrice(row->PayID);
}

// Goes from the shop row to its PayID and from there to the price; 0 when either row is missing.
// For purchases that leave no mark of their own in the record.
template <class Manager>
int RowPrice(int shopID) {
  const auto* row = Manager::Instance().GetItem(shopID);
  return row ? PayPrice(row->PayID) : 0;
}

std::int64_t MaxAt(std::int64_t a, std::int64_t b) { return std::max(a, b); }

}  // namespace

// --- whole-record writers --------------------------------------------------------------------

bool PlayerDataGLOBAL::SetLoginData(const std::string& lobbyIP, std::uint16_t lobbyPort,
                                    const std::string& dynamicPass, const std::string& token,
                                    const PlayerJson& playerData) {
  // All parsing is done before the first assignment, so a null or unreadable record returns false
  // and leaves the previous session values and player untouched.
  if (playerData.is_null()) return false;
  std::optional<PlayerData> record = PlayerDataJson::Read<PlayerData>(playerData);
  if (!record) return false;
  mLobbyIP = lobbyIP;
  mLobbyPort = lobbyPort;
  mDynamicPass = dynamicPass;
  mToken = token;
  mPlayerData = std::make_shared<PlayerData>(std::move(*record));
  // The record may carry counters from an earlier day; clearing them now keeps them from being
  // read as today's. This needs mPlayerData to be set already.
  FreshDayTimeCrossDeal();
  return true;
}

bool PlayerDataGLOBAL::ReplacePlayerData(const PlayerJson& playerData) {
  // Swaps the record only after a successful read, so a bad answer keeps the old one. Unlike
  // SetLoginData it does not run the day reset itself.
  if (playerData.is_null()) return false;
  std::optional<PlayerData> record = PlayerDataJson::Read<PlayerData>(playerData);
  if (!record) return false;
  mPlayerData = std::make_shared<PlayerData>(std::move(*record));
  return true;
}

// Each request carries its own caller: a second sync started before the first answer must
// neither take the first caller's answer nor leave the first caller waiting.
void PlayerDataGLOBAL::SyncPlayerData(GLOBAL::Callback callback) {
  // This copy has to come before the capture below, which moves callback away and leaves nothing
  // reliable to copy.
  mSyncPlayerDataCallback = callback;
  WebGLOBAL::SendActionInLogined(
      WebRequest_PlayerDataSync(),
      [callback = std::move(callback)](const GLOBAL::Params& Params) {
        // The record is swapped before the callback runs, so the callback already sees the new
        // data, and its one parameter tells whether a swap took place.
        const bool replaced = TakeSyncAnswer(Params);
        if (callback) callback(GLOBAL::Params{replaced});
      },
      true);
}

void PlayerDataGLOBAL::SyncPlayerDataCallback(const GLOBAL::Params& Params) {
  const bool replaced = TakeSyncAnswer(Params);
  // A copy: the callback may start the next sync.
  if (GLOBAL::Callback callback = mSyncPlayerDataCallback) callback(GLOBAL::Params{replaced});
}

// Expects success flag, error code and reply text, in that order. any_cast on a pointer gives null
// for a wrong type instead of throwing, so a short or unexpected answer just returns false and
// keeps the record. The types must match exactly: an int 0 as error code would not be accepted.
bool PlayerDataGLOBAL::TakeSyncAnswer(const GLOBAL::Params& Params) {
  bool replaced = false;
  const bool* ok = !Params.empty() ? std::any_cast<bool>(&Params[0]) : nullptr;
  const std::uint32_t* code = Params.size() > 1 ? std::any_cast<std::uint32_t>(&Params[1]) : nullptr;
  const std::string* data = Params.size() > 2 ? std::any_cast<std::string>(&Params[2]) : nullptr;
  if (ok && *ok && code && *code == 0 && data) {
    if (std::optional<PlayerJson> reply = PlayerDataJson::ParseJson(*data)) {
      if (const PlayerJson* record = WebJsonReader::FindMember(*reply, "PlayerData"))
        replaced = ReplacePlayerData(*record);
    }
  }
  return replaced;
}

// --- accessors -------------------------------------------------------------------------------

std::uint32_t PlayerDataGLOBAL::UserID() { return mPlayerData ? mPlayerData->mUserID : 0xFFFFFFFF; }

int PlayerDataGLOBAL::VIPLevel() { return mPlayerData ? mPlayerData->mRoleVIPData.iLevel : 0; }

std::int64_t PlayerDataGLOBAL::VIPEXP() { return mPlayerData ? mPlayerData->mRoleVIPData.lEXP : 0; }

// Without a record both cannon levels read as 1, while the VIP level reads as 0.
int PlayerDataGLOBAL::ClassicCannonLevel() {
  return mPlayerData ? mPlayerData->mRoleClassicCannonLevel.iLevel : 1;
}

int PlayerDataGLOBAL::PearlCannonLevel() {
  return mPlayerData ? mPlayerData->mRolePearlCannonLevel.iLevel : 1;
}

int PlayerDataGLOBAL::UsingCannonType() {
  return mPlayerData ? mPlayerData->mRoleCannonPackage.iUsingType : 0;
}

void PlayerDataGLOBAL::SetUsingCannonType(int cannonType) {
  if (mPlayerData) mPlayerData->mRoleCannonPackage.iUsingType = cannonType;
}

// Tests only for an entry, not its end time, so a timed skin that has run out still counts as had;
// CannonTypeLessDay gives the time left.
bool PlayerDataGLOBAL::HadCannonType(int cannonType) {
  return mPlayerData && mPlayerData->mRoleCannonPackage.drDatas.count(cannonType) > 0;
}

int PlayerDataGLOBAL::CannonTypeLessDay(int cannonType) {
  if (!mPlayerData) return 0;
  const auto& map = mPlayerData->mRoleCannonPackage.drDatas;
  auto it = map.find(cannonType);
  if (it == map.end()) return 0;
  const std::int64_t validTime = it->second.lValidTime;
  // An end time below 1 marks a permanent skin and is reported as the largest int. This must come
  // before the expiry test, which would take such a small value for long expired.
  if (validTime < 1) return std::numeric_limits<std::int32_t>::max();
  const std::int64_t now = ServerTimeStamp();
  if (validTime < now) return 0;
  // Part of a day counts as a whole one: 25 hours left are 90000000 ms, about 1.04 days, and give
  // 2.
  const float days =
      std::ceil(static_cast<float>(SaturatingSub(SaturatingSub(validTime, now), 60)) / 86400000.0f);
  // Tested before the cast because converting a float outside the int range is undefined. The
  // constant rounds to 2147483648 as a float, so whatever lies below it fits.
  if (days >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
  return static_cast<int>(days);
}

// Folds the face ids onto icon names by their remainder: face 10 gives "2".
std::string PlayerDataGLOBAL::GetHeadIcon(int faceID) { return std::to_string(faceID % 8); }

std::string PlayerDataGLOBAL::GetMyHeadIcon() {
  return GetHeadIcon(mPlayerData ? mPlayerData->mRoleBaseData.iFaceID : 0);
}

// With showMsg set, a visitor also gets a message whose OK leads through VisitorGoToBindCallback
// to the phone binding window. Pass false for a test without side effects.
bool PlayerDataGLOBAL::IsVisitor(bool showMsg) {
  const std::uint64_t flag = mPlayerData ? mPlayerData->mRoleBaseData.ulStateFlag : 0;
  if (!PSF_IsVisitor(flag)) return false;
  if (showMsg)
    SysMessageWndController::Instance().ShowNormalMsg1(1201, &VisitorGoToBindCallback, true, nullptr);
  return true;
}

void PlayerDataGLOBAL::VisitorGoToBindCallback(bool OK, std::shared_ptr<GLOBAL::Params>) {
  if (OK) PhoneBlindWndController::Instance().ShowWnd(nullptr);
}

// Milliseconds, or 0 while there is no GameEntry.
std::int64_t PlayerDataGLOBAL::ServerTimeStamp() {
  GameEntry* main = GameEntry::Instance();
  return main ? main->ServerTimeStamp() : 0;
}

// --- daily reset -----------------------------------------------------------------------------

engine::DateTime PlayerDataGLOBAL::MondayDate(const engine::DateTime& value) {
  const engine::DateTime date = value.Date();
  // With Sunday numbered 0, adding 6 modulo 7 turns Monday into 0 and Sunday into 6, so a Sunday
  // belongs to the week that began six days before it.
  const int sinceMonday = (static_cast<int>(date.GetDayOfWeek()) + 6) % 7;
  std::optional<engine::DateTime> monday = date.AddDays(-sinceMonday);
  // When AddDays has no result, the day itself stands in for its Monday.
  return monday ? *monday : date;
}

// Whole seconds until the next midnight, with fractions dropped: at 23:59:30 the difference is
// 300000000 ticks, which gives 30. Returns 0 when there is no next day to compute.
std::int64_t PlayerDataGLOBAL::GetTomorrowSeconds(const engine::DateTime& value) {
  std::optional<engine::DateTime> tomorrow = value.Date().AddDays(1);
  if (!tomorrow) return 0;
  return (*tomorrow - value) / 10000000;  // ticks of 100 ns
}

// Returns at once while the stored stamp lies on the server's current day, so it is cheap to call
// often. Gains added without it would join the old day's total and be wiped by the next reset. The
// tiers are tested separately: going from the last day of a month to the first of the next in
// midweek clears the month and day tiers but leaves the week tier.
void PlayerDataGLOBAL::FreshDayTimeCrossDeal() {
  if (!mPlayerData) return;
  PlayerData& d = *mPlayerData;
  const std::int64_t now = ServerTimeStamp();
  if (GLOBAL::IsSameDay(now, d.mFreshDayTime)) return;
  // Both stamps are converted to server time, so the borders of month and week do not depend on
  // the device's time zone. The year belongs to the month test, so that a gap of exactly twelve
  // months still counts as a new month.
  const engine::DateTime cur = GLOBAL::ToServerTime(now);
  const engine::DateTime last = GLOBAL::ToServerTime(d.mFreshDayTime);

  // Month tier.
  if (cur.Year() != last.Year() || cur.Month() != last.Month()) {
    d.mRoleMonthSignIn.iDaySignedIDs.clear();
    d.mRoleMonthSignIn.iCumulativeSignedIDs.clear();
    d.mRoleMonthSignIn.iRetroactivedCount = 0;
    const ZR_ConstantConfig* constants = Constants();
    // Goes back to the table's starting count, not to 0 like the other month values.
    d.mRoleBaseData.iCostExchangeCount = constants ? constants->CostExchangeInitCount : 0;
  }
  // Week tier.
  if (MondayDate(cur) != MondayDate(last)) {
    // The test compares the Mondays of both dates rather than week numbers, so a week that spans
    // the turn of the year stays one week.
    d.mTaskData.WeekLivenessGettedIDs.clear();
    d.mTaskData.lWeekLiveness = 0;
  }
  // Day tier: the colour-ground items of the day are spent.
  for (EItemType type : {EItemType::Color1, EItemType::Color2, EItemType::Color3, EItemType::Color4,
                         EItemType::Color5, EItemType::Color_A_1, EItemType::Color_A_2, EItemType::Color_A_3,
                         EItemType::Color_A_4, EItemType::Color_A_5}) {
    // Entries are emptied, not created or removed, and both counts go to 0 together to keep the
    // bound part within the count.
    if (RoleItemBase* item = FindItem(d, static_cast<int>(type))) {
      item->lItemCount = 0;
      item->lBindCount = 0;
    }
  }
  // Of the task data only the day's values are cleared here. The running totals beside them serve
  // the main tasks and go back to zero in MainTaskStageRollover.
  TaskData_New& t = d.mTaskData;
  t.DayGettedIDs.clear();
  t.DayLivenessGettedIDs.clear();
  t.lDayAccLottery = 0;
  t.lDayAccFish = 0;
  // Filling keeps the length of the lists, which ListEntry relies on. An emptied list would yield
  // nullopt, and its tasks could not be finished or show progress.
  std::fill(t.lDayAccTaskFish.begin(), t.lDayAccTaskFish.end(), 0);
  std::fill(t.lDayAccCoin.begin(), t.lDayAccCoin.end(), 0);
  t.lDayLiveness = 0;
  t.lDaySignin = 0;
  t.iDayExchargeTimes = 0;
  t.iDayBuyMonthCardTimes = 0;
  t.iDayPayBigOnce = 0;
  d.mOnGameRewardData.iDayCount = 0;
  d.mRoleColorBoxGift.iBuyedIDs.clear();
  d.mRoleColor_A_BoxGift.iBuyedIDs.clear();
  d.mRoleRoughBoxGift.iBuyedIDs.clear();
  d.mRoleGemStoneBoxGift.iBuyedIDs.clear();
  d.mRoleMagicHuntBoxGift.iBuyedIDs.clear();
  // The bonuses end together with the lists of bought gifts above that raised them. The entries
  // stay, so BoxGiftBought finds them again on the next purchase.
  for (auto& [type, addition] : d.mRoleGroundAdditionPackage.drDatas) addition.iValue = 0;
  d.mRoleGroundScore.lScores.fill(0);
  d.mRoleGroundScore.lAdditions.fill(0);
  d.mRoleMagicGoldExchange.iExchangedCount = 0;
  d.mRoleReliefPayment.iGettedCount = 0;
  d.mRoleSavingPot.lTodayAddNum = 0;
  d.mFacebookShareData.iSharedCount = 0;
  d.mFacebookShareData.lLastShareTime = 0;
  // The chat counter lives in the chat manager and not in the record, and its settings may not
  // have arrived yet, hence the null test.
  if (const auto& chat = FriendChatManager::Instance().mWebResponse_GetWorldChatSettingsData) {
    chat->SendCount = 0;
    chat->SendCountTimestamp = now;
  }
  // Stamped before the two calls below, so that if either leads back into this method it returns
  // at once instead of clearing everything again.
  d.mFreshDayTime = now;

  GroundBaseFunctionWndController::Instance().RefreshRedPoint();
  RoomPlayPhase::Instance().DayCross();
}

// --- items -----------------------------------------------------------------------------------

bool PlayerDataGLOBAL::IsStorableItemType(int itemType) {
  // A listed type is kept as a count in mRoleItemPackage. Cannons and ground scores are absent
  // because SetRewardInPlayerData books them elsewhere. A new countable item must be added here,
  // or rewards of it are dropped silently and SubItemInPlayerData reports success without taking
  // anything.
  switch (static_cast<EItemType>(itemType)) {
    case EItemType::Gold:
    case EItemType::Diamond:
    case EItemType::Cost:
    case EItemType::RedEnvelopes:
    case EItemType::MagicGold:
    case EItemType::Pearl:
    case EItemType::MatchTicket:
    case EItemType::LockCard:
    case EItemType::FrostCard:
    case EItemType::WildCard:
    case EItemType::ShadowCopyCard:
    case EItemType::Warhead1:
    case EItemType::Warhead2:
    case EItemType::Warhead3:
    case EItemType::Warhead4:
    case EItemType::MagicExchangeToken:
    case EItemType::Color1:
    case EItemType::Color2:
    case EItemType::Color3:
    case EItemType::Color4:
    case EItemType::Color5:
    case EItemType::Color5SummonCard:
    case EItemType::Rough1:
    case EItemType::Rough2:
    case EItemType::Rough3:
    case EItemType::RoughKey1:
    case EItemType::RoughKey2:
    case EItemType::RoughKey3:
    case EItemType::GemStone:
    case EItemType::PearlBossSummonCard:
    case EItemType::Color_A_1:
    case EItemType::Color_A_2:
    case EItemType::Color_A_3:
    case EItemType::Color_A_4:
    case EItemType::Color_A_5:
    case EItemType::Color_A_5SummonCard:
    case EItemType::RealCost:
    case EItemType::RealIphone:
    case EItemType::RealIpad:
      return true;
    default:
      return false;
  }
}

std::int64_t PlayerDataGLOBAL::ItemNum(int itemType) {
  const RoleItemBase* item = mPlayerData ? FindItem(std::as_const(*mPlayerData), itemType) : nullptr;
  return item ? item->lItemCount : 0;
}

std::int64_t PlayerDataGLOBAL::ItemBindNum(EItemType itemType) {
  const RoleItemBase* item =
      mPlayerData ? FindItem(std::as_const(*mPlayerData), static_cast<int>(itemType)) : nullptr;
  return item ? item->lBindCount : 0;
}

// Replaces the total and keeps as much of the bound part as fits: count 10 with bound 6, set to 4,
// leaves 4 bound. A new entry is unbound. The main window is not refreshed from here.
void PlayerDataGLOBAL::SetItemNum(int itemType, std::int64_t itemNum) {
  if (!mPlayerData) return;
  if (RoleItemBase* item = FindItem(*mPlayerData, itemType)) {
    item->lItemCount = itemNum;
    Normalize(*item);
    return;
  }
  RoleItemBase fresh(itemType, itemNum, 0);
  Normalize(fresh);
  mPlayerData->mRoleItemPackage.drDatas[itemType] = fresh;
}

// Adds without a storable check, a day reset or a window refresh; SetRewardInPlayerData is the
// path that has them.
void PlayerDataGLOBAL::AddItemNum(int itemType, std::int64_t itemNum, bool bindFlag) {
  if (mPlayerData) AddToItem(*mPlayerData, itemType, itemNum, bindFlag);
}

// Takes what is there and stops at 0, so a spend of 8 from 5 leaves 0 and the shortage is not
// reported. Use SubItemInPlayerData where a spend must be refused. An itemNum of 0 or less changes
// no count.
void PlayerDataGLOBAL::SubItemNum(int itemType, std::int64_t itemNum) {
  FreshDayTimeCrossDeal();
  if (!mPlayerData) return;
  if (RoleItemBase* item = FindItem(*mPlayerData, itemType); item && itemNum > 0) {
    item->lItemCount = std::max<std::int64_t>(item->lItemCount - itemNum, 0);
    // Bound units are spent first: count 10 with bound 3, less 5, leaves 5 units, none of them
    // bound.
    item->lBindCount = std::max<std::int64_t>(item->lBindCount - itemNum, 0);
    Normalize(*item);
  }
  RefreshCurrency(itemType);
}

// All or nothing: too few units returns false and changes nothing. A type that is not stored
// counts as paid, as there is no count to take from. A negative itemNum is refused because
// subtracting it would add items.
bool PlayerDataGLOBAL::SubItemInPlayerData(int itemType, std::int64_t itemNum) {
  if (!IsStorableItemType(itemType)) return true;
  if (!mPlayerData || itemNum < 0) return false;
  RoleItemBase* item = FindItem(*mPlayerData, itemType);
  if (!item || item->lItemCount < itemNum) return false;
  item->lItemCount -= itemNum;
  item->lBindCount = itemNum < item->lBindCount ? item->lBindCount - itemNum : 0;
  Normalize(*item);
  RefreshCurrency(itemType);
  return true;
}

// A type or amount below 1 asks for nothing and is met even before login, since this test comes
// before the record is looked at.
bool PlayerDataGLOBAL::IsItemEnough(int itemType, std::int64_t itemNum) {
  if (itemType < 1 || itemNum < 1) return true;
  return CheckEnoughItem(itemType, itemNum);
}

// A missing entry is never enough, not even for an amount of 0; IsItemEnough answers that case
// before it gets here.
bool PlayerDataGLOBAL::CheckEnoughItem(const PlayerData& userData, int itemType, std::int64_t itemNum) {
  const RoleItemBase* item = FindItem(userData, itemType);
  return item && item->lItemCount >= itemNum;
}

bool PlayerDataGLOBAL::CheckEnoughItem(int itemType, std::int64_t itemNum) {
  return mPlayerData && CheckEnoughItem(*mPlayerData, itemType, itemNum);
}

// --- rewards ---------------------------------------------------------------------------------

void PlayerDataGLOBAL::SetRewardInPlayerData(PlayerData& userData, int itemType, std::int64_t itemNum,
                                             bool bindFlag) {
  // The core the reward overloads share. It does no day reset itself, so callers must have done
  // that before. For types that are not storable, the meaning of itemNum depends on the type: a
  // row id for a cannon, points for a ground score.
  if (IsStorableItemType(itemType)) {
    AddToItem(userData, itemType, itemNum, bindFlag);
    RefreshCurrency(itemType);
    return;
  }
  // Plain scores add up, while the lucky ones keep the best single result. For the colour grounds
  // lAdditions also records how much of the score is due to the gift bonus.
  RoleGroundScore& g = userData.mRoleGroundScore;
  switch (static_cast<EItemType>(itemType)) {
    case EItemType::Cannon: {
      // itemNum is a table id here, so a value outside the int range is rejected; cutting it down
      // could hit the id of a different cannon.
      if (itemNum < std::numeric_limits<int>::min() || itemNum > std::numeric_limits<int>::max()) return;
      const ZR_CannonTypeConfig* row =
          ZR_CannonTypeConfigManager::Instance().GetItem(static_cast<int>(itemNum));
      if (!row) return;
      const std::int64_t now = ServerTimeStamp();
      auto& skins = userData.mRoleCannonPackage.drDatas;
      auto it = skins.find(row->CannonType);
      // A permanent skin stays permanent when a timed copy of it is granted.
      const bool wasPermanent = it != skins.end() && it->second.lValidTime < 1;
      // A new timed skin enters with now as its end, because 0 would mark it as permanent.
      if (it == skins.end())
        it = skins.emplace(row->CannonType, RoleCannonBase(row->CannonType, row->ValidTime < 1 ? 0 : now))
                 .first;
      RoleCannonBase& skin = it->second;
      if (row->ValidTime < 1) {
        skin.lValidTime = 0;
      } else if (!wasPermanent) {
        // Extends from the later of the current end and now, so remaining time is not lost. A skin
        // with 5 hours left that gets a 24 hour copy ends in 29 hours; one that ran out yesterday
        // ends 24 hours from now.
        skin.lValidTime = SaturatingAdd(std::max(skin.lValidTime, now),
                                        static_cast<std::int64_t>(row->ValidTime) * MS_PER_HOUR);
      }
      CannonChangeWndController::Instance().OnItemEquip(row->CannonType);
      return;
    }
    case EItemType::GroundColorScore:
      g.lScores[0] = SaturatingAdd(g.lScores[0], itemNum);
      // The share is worked out for this gain alone with the bonus held at the moment, so a gift
      // bought later does not raise what is already booked.
      g.lAdditions[0] = SaturatingAdd(
          g.lAdditions[0], GetGroundScoreAddition(EGroundScoreRankType::ColorScore, userData, itemNum));
      return;
    case EItemType::GroundColorLuckyScore:
      // The best score and its bonus share change together; a lower or equal result touches
      // neither, so the share still belongs to the score beside it.
      if (itemNum > g.lScores[1]) {
        g.lScores[1] = itemNum;
        g.lAdditions[1] = GetGroundScoreAddition(EGroundScoreRankType::ColorLuckScore, userData, itemNum);
      }
      return;
    case EItemType::GroundRoughScore:
      g.lScores[2] = SaturatingAdd(g.lScores[2], itemNum);
      return;
    case EItemType::GroundRoughLuckyScore:
      g.lScores[3] = MaxAt(g.lScores[3], itemNum);
      return;
    case EItemType::GroundGemStoneScore:
      g.lScores[4] = SaturatingAdd(g.lScores[4], itemNum);
      return;
    case EItemType::GroundMagicGoldScore:
      g.lScores[5] = SaturatingAdd(g.lScores[5], itemNum);
      return;
    case EItemType::GroundColor_A_Score:
      g.lScores[6] = SaturatingAdd(g.lScores[6], itemNum);
      g.lAdditions[6] = SaturatingAdd(
          g.lAdditions[6], GetGroundScoreAddition(EGroundScoreRankType::Color_A_Score, userData, itemNum));
      return;
    case EItemType::GroundColor_A_LuckyScore:
      if (itemNum > g.lScores[7]) {
        g.lScores[7] = itemNum;
        g.lAdditions[7] = GetGroundScoreAddition(EGroundScoreRankType::Color_A_LuckScore, userData, itemNum);
      }
      return;
    default:
      return;
  }
}

void PlayerDataGLOBAL::SetRewardInPlayerData(const std::vector<RewardItemBase>& rewards) {
  if (rewards.empty()) return;
  // The reset has to come before the first reward. Run later, it would wipe what was just added,
  // such as colour items or ground scores.
  FreshDayTimeCrossDeal();
  // A copy of the handle: a refresh called on the way cannot drop the record under us.
  if (std::shared_ptr<PlayerData> data = mPlayerData)
    for (const RewardItemBase& r : rewards) SetRewardInPlayerData(*data, r.ItemType, r.ItemNum, r.BindFlag);
}

void PlayerDataGLOBAL::SetRewardInPlayerData(const RewardItemBase& reward) {
  FreshDayTimeCrossDeal();
  if (std::shared_ptr<PlayerData> data = mPlayerData)
    SetRewardInPlayerData(*data, reward.ItemType, reward.ItemNum, reward.BindFlag);
}

// Skips entries whose key or amount is below 1; the vector overload passes every entry on.
void PlayerDataGLOBAL::SetRewardInPlayerData(const std::map<std::int32_t, RewardItemBase>& rewards) {
  if (rewards.empty()) return;
  FreshDayTimeCrossDeal();
  if (std::shared_ptr<PlayerData> data = mPlayerData)
    for (const auto& [key, r] : rewards)
      if (key > 0 && r.ItemNum > 0) SetRewardInPlayerData(*data, r.ItemType, r.ItemNum, r.BindFlag);
}

// The lighter way to add a reward: storable items only, with no day reset and no window refresh.
// Cannons and ground scores are ignored here.
void PlayerDataGLOBAL::GettedReward(int itemType, std::int64_t itemNum, bool bindFlag) {
  if (mPlayerData && IsStorableItemType(itemType)) AddToItem(*mPlayerData, itemType, itemNum, bindFlag);
}

void PlayerDataGLOBAL::GettedReward(const std::vector<RewardItemBase>& rewards) {
  for (const RewardItemBase& r : rewards) GettedReward(r.ItemType, r.ItemNum, r.BindFlag);
}

// Plain and lucky score of one ground read the same bonus entry. A score type without a case, or a
// ground without an entry, gives 0.
std::int64_t PlayerDataGLOBAL::GetGroundScoreAddition(EGroundScoreRankType scoreType,
                                                      const PlayerData& userData, std::int64_t score) {
  int key = 0;
  bool colour = false;
  switch (scoreType) {
    case EGroundScoreRankType::ColorScore:
    case EGroundScoreRankType::ColorLuckScore:
      key = static_cast<int>(EGroundGiftAdditionType::ColorScore);
      colour = true;
      break;
    case EGroundScoreRankType::Color_A_Score:
    case EGroundScoreRankType::Color_A_LuckScore:
      key = static_cast<int>(EGroundGiftAdditionType::Color_A_Score);
      colour = true;
      break;
    case EGroundScoreRankType::RoughScore:
    case EGroundScoreRankType::RoughLuckScore:
      key = static_cast<int>(EGroundGiftAdditionType::RoughScore);
      break;
    case EGroundScoreRankType::GemStoneScore:
      key = static_cast<int>(EGroundGiftAdditionType::GemStoneScore);
      break;
    case EGroundScoreRankType::MagicHuntScore:
      key = static_cast<int>(EGroundGiftAdditionType::MagicGoldScore);
      break;
    default:
      return 0;
  }
  const auto& map = userData.mRoleGroundAdditionPackage.drDatas;
  auto it = map.find(key);
  if (it == map.end()) return 0;
  const std::int64_t v = it->second.iValue;
  if (colour) {
    // Leaves before the division, since a bonus of -100 would make the divisor 0.
    if (v <= 0) return 0;
    // Treats score as a total that already contains the bonus and takes out the bonus share: with
    // 50 percent, a score of 150 gives 150 * 50 / 150 = 50, on top of a base of 100. The 128-bit
    // product cannot overflow before it is divided.
    return ClampToInt64(static_cast<__int128>(score) * v / (v + 100));
  }
  // Here score is the base and the bonus comes on top of it: 200 points at 50 percent give 100.
  return ClampToInt64(static_cast<__int128>(score) * v / 100);
}

namespace {
// No record, no entry and a negative bonus all come out as 0, so the getters below never return
// less than 0.
int PositiveAddition(EGroundGiftAdditionType type) {
  if (!PlayerDataGLOBAL::mPlayerData) return 0;
  const auto& map = PlayerDataGLOBAL::mPlayerData->mRoleGroundAdditionPackage.drDatas;
  auto it = map.find(static_cast<int>(type));
  return it != map.end() && it->second.iValue > 0 ? it->second.iValue : 0;
}
}  // namespace

int PlayerDataGLOBAL::GetColorScoreAddition() {
  return PositiveAddition(EGroundGiftAdditionType::ColorScore);
}
int PlayerDataGLOBAL::GetColorScoreAddition_A() {
  return PositiveAddition(EGroundGiftAdditionType::Color_A_Score);
}
int PlayerDataGLOBAL::GetRoughScoreAddition() {
  return PositiveAddition(EGroundGiftAdditionType::RoughScore);
}
int PlayerDataGLOBAL::GetGemStoneScoreAddition() {
  return PositiveAddition(EGroundGiftAdditionType::GemStoneScore);
}
int PlayerDataGLOBAL::GetMagicHuntScoreAddition() {
  return PositiveAddition(EGroundGiftAdditionType::MagicGoldScore);
}

// --- payments --------------------------------------------------------------------------------

void PlayerDataGLOBAL::CashOrderRewarded(int payType, int shopID, const std::vector<RewardItemBase>& rewards,
                                         std::int64_t autoFireEndTime) {
  // Works in stages: rewards first, then the section for the pay type, and at the end
  // PaySuccessPrice with the price found on the way. An unknown pay type leaves before that last
  // stage, but by then the rewards, the auto-fire end and the first-payment mark are already
  // applied.
  if (!mPlayerData) return;
  std::shared_ptr<PlayerData> hold = mPlayerData;
  PlayerData& d = *hold;
  // Any payment raises the id to at least 1, so CurChargeGiftConfig looks for row 2 or later from
  // then on. An id that is already higher stays.
  d.mRoleChargeGift.iBuyedID = std::max(d.mRoleChargeGift.iBuyedID, 1);
  d.mRoleBaseData.lAutoFireEndTime = autoFireEndTime;
  if (!rewards.empty()) {
    SetRewardInPlayerData(rewards);
    MainWndController::Instance().RefreshBase();
  }
  const std::int64_t now = ServerTimeStamp();
  int price = 0;
  switch (static_cast<ECashPay>(payType)) {
    case ECashPay::Diamond:
      price = FirstDoubleBought<ZR_ShopDiamondConfigManager>(d.mRoleDiamondShop, shopID);
      break;
    case ECashPay::Gold:
      price = FirstDoubleBought<ZR_ShopGoldConfigManager>(d.mRoleGoldShop, shopID);
      break;
    case ECashPay::GiftShop:
      if (const ZR_ShopGiftConfig* row = ZR_ShopGiftConfigManager::Instance().GetItem(shopID)) {
        PSF_SetNotNewGiftShop(d.mRoleBaseData.ulStateFlag);
        d.mRoleGiftShop.lLastBuyedTime = row->ShopType == 1 ? 0 : now;
        price = PayPrice(row->PayID);
      }
      break;
    case ECashPay::CannonShop:
      price = RowPrice<ZR_ShopCannonConfigManager>(shopID);
      break;
    case ECashPay::ChargeGift:
      if (const ZR_ChargeGiftConfig* row = ZR_ChargeGiftConfigManager::Instance().GetItem(shopID)) {
        // Set to the gift itself, which makes the next id the one CurChargeGiftConfig looks for.
        d.mRoleChargeGift.iBuyedID = shopID;
        // A player already past the gift's level keeps the higher one: level 12 with a gift that
        // opens 10 stays at 12.
        d.mRoleClassicCannonLevel.iLevel = std::max(d.mRoleClassicCannonLevel.iLevel, row->OpenCannonLv);
        price = PayPrice(row->PayID);
      }
      break;
    case ECashPay::EasyUpGift:
      if (const ZR_EasyUpGiftConfig* row = ZR_EasyUpGiftConfigManager::Instance().GetItem(shopID)) {
        d.mRoleClassicCannonLevel.iLevel = row->CannonLv;
        price = PayPrice(row->PayID);
      }
      break;
    case ECashPay::MonthCard: {
      // The total serves the main tasks and the day count the day tasks; each has its own reset,
      // so both are raised.
      d.mTaskData.iBuyMonthCardTimes = SaturatingAdd(d.mTaskData.iBuyMonthCardTimes, 1);
      d.mTaskData.iDayBuyMonthCardTimes = SaturatingAdd(d.mTaskData.iDayBuyMonthCardTimes, 1);
      PSF_SetNotNewMonthCard(d.mRoleBaseData.ulStateFlag);
      if (const ZR_MonthCardConfig* row = ZR_MonthCardConfigManager::Instance().Const()) {
        // A card bought while another is running is added to its end: 3 days left plus a 30 day
        // card make 33 days. After expiry the days count from now.
        d.mRoleMonthCard.lValidTime = SaturatingAdd(std::max(d.mRoleMonthCard.lValidTime, now),
                                                    static_cast<std::int64_t>(row->ValidDay) * MS_PER_DAY);
        price = PayPrice(row->PayID);
      }
      break;
    }
    case ECashPay::ColorBoxGift:
      // The number before shopID is the key of the ground's bonus entry. It must equal the
      // EGroundGiftAdditionType value that GetGroundScoreAddition looks up for the same ground, or
      // the bought bonus has no effect on scores.
      price = BoxGiftBought<ZR_ColorGiftConfigManager>(d.mRoleColorBoxGift, d, 1, shopID);
      break;
    case ECashPay::RoughBoxGift:
      price = BoxGiftBought<ZR_RoughGiftConfigManager>(d.mRoleRoughBoxGift, d, 3, shopID);
      break;
    case ECashPay::GemStoneBoxGift:
      price = BoxGiftBought<ZR_GemStoneGiftConfigManager>(d.mRoleGemStoneBoxGift, d, 5, shopID);
      break;
    case ECashPay::MagicHuntBoxGift:
      price = BoxGiftBought<ZR_MagicHuntGiftConfigManager>(d.mRoleMagicHuntBoxGift, d, 10, shopID);
      break;
    case ECashPay::Color_A_BoxGift:
      price = BoxGiftBought<ZR_ColorGiftConfigManager_A>(d.mRoleColor_A_BoxGift, d, 11, shopID);
      break;
    case ECashPay::NoviceTaskGift:
      // Ends the novice tasks as a whole: IsNoviceTaskAllFinished is true from here on, whichever
      // of them have been taken.
      d.mTaskData.NoviceStage = ZR_TaskConfigManager::NOVICE_STAGE_FINISHED;
      price = PayPrice(ZR_PayBaseConfigManager::PAYID_NOVICETASKGIFT_ID);
      break;
    case ECashPay::DailyGift:
      ChargeActivityWndController::Instance().BuyDailyGiftSuccess(shopID);
      price = ChargeActivityWndController::Instance().GetDailyGiftPrice(shopID);
      break;
    case ECashPay::MatchTicket:
      price = RowPrice<ZR_ShopMatchTicketConfigManager>(shopID);
      break;
    default:
      return;
  }
  // A missing shop or pay row leaves the price at 0; then no counter, recharge total or VIP
  // experience moves.
  if (price > 0) PaySuccessPrice(price);
}

// Books one payment: the task counters, the recharge total and the VIP experience with any
// level-ups. It raises the exchange counters on every call, so it must run once per payment.
// Negative prices are refused.
void PlayerDataGLOBAL::PaySuccessPrice(int price) {
  if (!mPlayerData || price < 0) return;
  std::shared_ptr<PlayerData> hold = mPlayerData;
  PlayerData& d = *hold;
  TaskData_New& t = d.mTaskData;
  t.iPayBigOnce = std::max(t.iPayBigOnce, price);
  t.iDayPayBigOnce = std::max(t.iDayPayBigOnce, price);
  t.iExchargeTimes = SaturatingAdd(t.iExchargeTimes, 1);
  t.iDayExchargeTimes = SaturatingAdd(t.iDayExchargeTimes, 1);
  // Added in 64 bits and then capped, because a 32-bit sum would wrap round from 4294967295 to a
  // small total.
  const std::uint64_t total = static_cast<std::uint64_t>(d.mRoleBaseData.dwTotalRechargeAmount) + price;
  d.mRoleBaseData.dwTotalRechargeAmount =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(total, std::numeric_limits<std::uint32_t>::max()));

  const ZR_ConstantConfig* constants = Constants();
  const std::int64_t rate = constants ? constants->MoneyToVIPExp : 0;
  // The rate is in hundredths, and the division drops the remainder: a price of 600 at a rate of
  // 150 gives 900 experience.
  std::int64_t exp = SaturatingAdd(d.mRoleVIPData.lEXP, static_cast<std::int64_t>(price) * rate / 100);
  int level = d.mRoleVIPData.iLevel;
  if (const std::vector<ZR_VIPLevelConfig>* rows = ZR_VIPLevelConfigManager::Instance().GetAllItem()) {
    const auto lastLevel = static_cast<std::int64_t>(rows->size()) - 1;
    // Rows are read by index, with row n standing for level n, and each step pays the need of the
    // current level. At level 1 with 250 experience and needs of 100 and then 200, the player
    // reaches level 2 with 150 left. The last row has nothing above it, so experience simply
    // gathers there.
    while (level >= 0 && level < lastLevel && exp >= (*rows)[static_cast<std::size_t>(level)].OpenNeedExp) {
      exp = SaturatingSub(exp, (*rows)[static_cast<std::size_t>(level)].OpenNeedExp);
      ++level;
    }
  }
  if (level != d.mRoleVIPData.iLevel) {
    d.mRoleVIPData.iLevel = level;
    ShopWndNewController::Instance().RefreshBase();
    VIPWndController::Instance().RefreshMyVIPInfo();
    MagicHuntGroundRoomWndController::Instance().RefreshMyInfo();
    MagicGoldExchangeWndController::Instance().RefreshMyInfo();
    MagicGoldExchangeSureWndController::Instance().RefreshMyInfo();
  }
  d.mRoleVIPData.lEXP = exp;
  ChargeActivityWndController::Instance().ActivityDataChangeForChargeSuccess(price);
}

// For payments known by pay id alone, with no shop section to update. An unknown id still sets the
// first-payment mark but books no price.
void PlayerDataGLOBAL::PaySuccess(int payID) {
  if (!mPlayerData) return;
  mPlayerData->mRoleChargeGift.iBuyedID = std::max(mPlayerData->mRoleChargeGift.iBuyedID, 1);
  if (const ZR_PayBaseConfig* row = ZR_PayBaseConfigManager::Instance().GetItem(payID)) {
    PaySuccessPrice(row->Price);
    ReliefFundWndController::Instance().Refresh();
  }
}

// The gift on offer is the row after the last one bought, or null when there is none. The sum is
// made in 64 bits because adding 1 to the largest int would overflow.
const ZR_ChargeGiftConfig* PlayerDataGLOBAL::CurChargeGiftConfig() {
  if (!mPlayerData) return nullptr;
  const std::int64_t next = static_cast<std::int64_t>(mPlayerData->mRoleChargeGift.iBuyedID) + 1;
  if (next > std::numeric_limits<int>::max()) return nullptr;
  return ZR_ChargeGiftConfigManager::Instance().GetItem(static_cast<int>(next));
}

void PlayerDataGLOBAL::CostExchangeCountChange(int count) {
  if (mPlayerData) mPlayerData->mRoleBaseData.iCostExchangeCount = count;
  ExchangeWndController::Instance().CostExchangeCountChange();
}

// --- task predicates -------------------------------------------------------------------------

bool PlayerDataGLOBAL::IsDayTaskFinished(int conditionType, std::int64_t conditionValue,
                                         std::int64_t subType) {
  return mPlayerData &&
         Reaches(DayCounter(mPlayerData->mTaskData, conditionType, subType, NO_LIMIT), conditionValue);
}

bool PlayerDataGLOBAL::IsDayTaskGetted(int taskID) {
  return mPlayerData && Contains(mPlayerData->mTaskData.DayGettedIDs, taskID);
}

// Claimable means not taken yet, listed as a day task and with its counter reached. Before login
// the first test passes, as nothing has been taken; IsDayTaskFinished is what refuses then.
bool PlayerDataGLOBAL::IsDayTaskCanGet(int taskID) {
  if (IsDayTaskGetted(taskID)) return false;
  const ZR_TaskConfig* row = TaskRow(taskID, 1);
  return row && IsDayTaskFinished(row->TaskConditionType, row->TaskConditionValue, row->TaskConditionSubType);
}

// The raw counter, not capped at the required value, so it can exceed it. A condition kind without
// a counter shows 0.
std::int64_t PlayerDataGLOBAL::DayTaskProgress(int taskID) {
  const ZR_TaskConfig* row = TaskRow(taskID, 1);
  if (!mPlayerData || !row) return 0;
  return DayCounter(mPlayerData->mTaskData, row->TaskConditionType, row->TaskConditionSubType, 8).value_or(0);
}

// The kind only has to lie between 1 and 11: whichever it is, the day's liveness points are
// compared, and the sub type is ignored.
bool PlayerDataGLOBAL::IsDayLivenessTaskFinished(int conditionType, std::int64_t conditionValue,
                                                 std::int64_t) {
  return mPlayerData && conditionType >= 1 && conditionType <= 11 &&
         mPlayerData->mTaskData.lDayLiveness >= conditionValue;
}

bool PlayerDataGLOBAL::IsDayLivenessTaskGetted(int taskID) {
  return mPlayerData && Contains(mPlayerData->mTaskData.DayLivenessGettedIDs, taskID);
}

bool PlayerDataGLOBAL::IsDayLivenessTaskCanGet(int taskID) {
  if (IsDayLivenessTaskGetted(taskID)) return false;
  const ZR_TaskConfig* row = TaskRow(taskID, 2);
  return row && IsDayLivenessTaskFinished(row->TaskConditionType, row->TaskConditionValue,
                                          row->TaskConditionSubType);
}

// The same rule with the week's points, which outlast the day reset and are cleared when a new
// Monday has begun.
bool PlayerDataGLOBAL::IsWeekLivenessTaskFinished(int conditionType, std::int64_t conditionValue,
                                                  std::int64_t) {
  return mPlayerData && conditionType >= 1 && conditionType <= 11 &&
         mPlayerData->mTaskData.lWeekLiveness >= conditionValue;
}

bool PlayerDataGLOBAL::IsWeekLivenessTaskGetted(int taskID) {
  return mPlayerData && Contains(mPlayerData->mTaskData.WeekLivenessGettedIDs, taskID);
}

bool PlayerDataGLOBAL::IsWeekLivenessTaskCanGet(int taskID) {
  if (IsWeekLivenessTaskGetted(taskID)) return false;
  const ZR_TaskConfig* row = TaskRow(taskID, 3);
  return row && IsWeekLivenessTaskFinished(row->TaskConditionType, row->TaskConditionValue,
                                           row->TaskConditionSubType);
}

bool PlayerDataGLOBAL::IsMainTaskFinished(int conditionType, std::int64_t conditionValue,
                                          std::int64_t subType) {
  return mPlayerData && Reaches(MainCounter(*mPlayerData, conditionType, subType), conditionValue);
}

bool PlayerDataGLOBAL::IsMainTaskGetted(int taskID) {
  return mPlayerData && Contains(mPlayerData->mTaskData.MainGettedIDs, taskID);
}

bool PlayerDataGLOBAL::IsMainTaskCanGet(int taskID) {
  if (!mPlayerData || IsMainTaskGetted(taskID)) return false;
  const ZR_ConstantConfig* constants = Constants();
  // Main tasks can be claimed for this many seconds after registration: 7 days give 604800, and a
  // player at exactly that age is already too late. Without the constants row the span is 0.
  const std::int64_t showSeconds =
      static_cast<std::int64_t>(constants ? constants->MainTaskShowDay : 0) * 86400;
  const std::int64_t sinceRegister =
      SaturatingSub(ServerTimeStamp(), mPlayerData->mRoleBaseData.lRegisterTime) / 1000;
  if (sinceRegister >= showSeconds) return false;
  const ZR_TaskConfig* row = TaskRow(taskID, 4);
  // Stage holds the stages already completed, so with Stage 2 only rows of stage 3 are open. The
  // sum is made in 64 bits so that it cannot overflow.
  if (!row || row->Stage != static_cast<std::int64_t>(mPlayerData->mTaskData.Stage) + 1) return false;
  return IsMainTaskFinished(row->TaskConditionType, row->TaskConditionValue, row->TaskConditionSubType);
}

// Shows what was gathered since the last MainTaskStageRollover, except for the cannon and VIP
// levels, which are shown as they stand.
std::int64_t PlayerDataGLOBAL::MainTaskProgress(int taskID) {
  const ZR_TaskConfig* row = TaskRow(taskID, 4);
  if (!mPlayerData || !row) return 0;
  return MainCounter(*mPlayerData, row->TaskConditionType, row->TaskConditionSubType).value_or(0);
}

bool PlayerDataGLOBAL::IsNoviceTaskFinished(int conditionType, std::int64_t conditionValue, std::int64_t) {
  return mPlayerData && Reaches(NoviceCounter(*mPlayerData, conditionType), conditionValue);
}

bool PlayerDataGLOBAL::IsNoviceTaskGetted(int taskID) {
  return mPlayerData && Contains(mPlayerData->mTaskData.NoviceGettedIDs, taskID);
}

// Follows the stage rule of the main tasks, with NoviceStage in place of Stage, but sets no time
// limit after registration.
bool PlayerDataGLOBAL::IsNoviceTaskCanGet(int taskID) {
  if (!mPlayerData || IsNoviceTaskGetted(taskID)) return false;
  const ZR_TaskConfig* row = TaskRow(taskID, ZR_TaskConfigManager::TASKTYPE_NOVICE);
  if (!row || row->Stage != static_cast<std::int64_t>(mPlayerData->mTaskData.NoviceStage) + 1) return false;
  return IsNoviceTaskFinished(row->TaskConditionType, row->TaskConditionValue, row->TaskConditionSubType);
}

// True as soon as one novice row can be claimed. A finished novice run is ruled out first, which
// also saves walking through the table.
bool PlayerDataGLOBAL::IsNoviceTaskCanGet() {
  if (IsNoviceTaskAllFinished()) return false;
  const std::vector<ZR_TaskConfig>* rows = ZR_TaskConfigManager::Instance().GetAllItem();
  if (!rows) return false;
  for (const ZR_TaskConfig& row : *rows)
    if (row.TaskType == ZR_TaskConfigManager::TASKTYPE_NOVICE && IsNoviceTaskCanGet(row.TaskID)) return true;
  return false;
}

// Finished in one of two ways: the stage carries the finished mark, or each novice row has been
// taken. A missing table counts as finished because no row is left to take; before login the
// answer is false.
bool PlayerDataGLOBAL::IsNoviceTaskAllFinished() {
  if (!mPlayerData) return false;
  if (mPlayerData->mTaskData.NoviceStage == ZR_TaskConfigManager::NOVICE_STAGE_FINISHED) return true;
  const std::vector<ZR_TaskConfig>* rows = ZR_TaskConfigManager::Instance().GetAllItem();
  if (!rows) return true;
  for (const ZR_TaskConfig& row : *rows)
    if (row.TaskType == ZR_TaskConfigManager::TASKTYPE_NOVICE && !IsNoviceTaskGetted(row.TaskID))
      return false;
  return true;
}

std::int64_t PlayerDataGLOBAL::NoviceTaskProgress(int taskID) {
  const ZR_TaskConfig* row = TaskRow(taskID, ZR_TaskConfigManager::TASKTYPE_NOVICE);
  if (!mPlayerData || !row) return 0;
  return NoviceCounter(*mPlayerData, row->TaskConditionType).value_or(0);
}

// The next stage starts from zero, so catches or payments from the stage before do not count
// towards it. Cannon and VIP levels, the day counters and the list of taken main tasks stay as
// they are.
void PlayerDataGLOBAL::MainTaskStageRollover() {
  if (!mPlayerData) return;
  TaskData_New& t = mPlayerData->mTaskData;
  t.lAccLottery = 0;
  t.lAccFish = 0;
  std::fill(t.lAccTaskFish.begin(), t.lAccTaskFish.end(), 0);
  std::fill(t.lAccCoin.begin(), t.lAccCoin.end(), 0);
  t.lSignin = 0;
  t.iExchargeTimes = 0;
  t.iBuyMonthCardTimes = 0;
  t.iPayBigOnce = 0;
  t.Stage = SaturatingAdd(t.Stage, 1);
}

// --- activity status -------------------------------------------------------------------------

bool PlayerDataGLOBAL::IsReliefPaymentCanGet(bool showMsg) {
  // The number of payments taken is a daily one, so the reset comes first; otherwise a player who
  // used them all up yesterday would be refused today.
  FreshDayTimeCrossDeal();
  if (!mPlayerData) return false;
  const ZR_VIPLevelConfig* vip = MyVIPRow(*mPlayerData);
  if (!vip) return false;
  if (mPlayerData->mRoleReliefPayment.iGettedCount < vip->ReliefPaymentCount) {
    const ZR_ConstantConfig* constants = Constants();
    const std::int64_t limit = constants ? constants->ReliefPaymentItemNumLimit : 0;
    // Gold must be strictly below the limit: with a limit of 1000, a player with 999 qualifies and
    // one with 1000 gets tip 111. Tip 110 is for a used-up daily count.
    if (ItemNum(EItemType::Gold) < limit) return true;
    if (showMsg) SystemTipsWndController::Instance().ShowCenterWordTips(2, 111);
    return false;
  }
  if (showMsg) SystemTipsWndController::Instance().ShowCenterWordTips(2, 110);
  return false;
}

// Floored at 0, as more may have been taken than the VIP row allows: 3 allowed and 4 taken gives
// 0, not -1.
int PlayerDataGLOBAL::ReliefPaymentLessCount() {
  FreshDayTimeCrossDeal();
  if (!mPlayerData) return 0;
  const ZR_VIPLevelConfig* vip = MyVIPRow(*mPlayerData);
  if (!vip) return 0;
  const std::int64_t left =
      static_cast<std::int64_t>(vip->ReliefPaymentCount) - mPlayerData->mRoleReliefPayment.iGettedCount;
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

std::int64_t PlayerDataGLOBAL::SavingPotPotNum() {
  return mPlayerData ? mPlayerData->mRoleSavingPot.lPotNum : 0;
}

// Resets first because this is today's sum; the pot itself carries over from day to day.
std::int64_t PlayerDataGLOBAL::SavingPotTodayAddedNum() {
  FreshDayTimeCrossDeal();
  return mPlayerData ? mPlayerData->mRoleSavingPot.lTodayAddNum : 0;
}

// The allowance of the VIP row less the exchanges made, which the day reset sets back to 0. Not
// signed in or no VIP row gives 0.
int PlayerDataGLOBAL::MagicGoldExchangeFreeCount() {
  if (!mPlayerData) return 0;
  const ZR_VIPLevelConfig* vip = MyVIPRow(*mPlayerData);
  if (!vip) return 0;
  const std::int64_t left = static_cast<std::int64_t>(vip->MagicGoldExchangeCount) -
                            mPlayerData->mRoleMagicGoldExchange.iExchangedCount;
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

// The end is inclusive: the card still counts at the very millisecond of lValidTime, whereas
// CanAutoFire is already false at its own end time.
bool PlayerDataGLOBAL::IsMonthCard() {
  return mPlayerData && mPlayerData->mRoleMonthCard.lValidTime >= ServerTimeStamp();
}

bool PlayerDataGLOBAL::CanAutoFire() {
  return mPlayerData && ServerTimeStamp() < mPlayerData->mRoleBaseData.lAutoFireEndTime;
}
