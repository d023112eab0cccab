#pragma once
// What the client knows about the signed-in player: the hall endpoint and dynamic pass of the
// login, the login token and the player record, with the record's bookkeeping, its lazy daily
// reset and the task and activity predicates. The dynamic pass and the token are secrets: they
// are sent to the servers and never logged.
//
// The server is the authority for every value; between two full records the client mirrors
// what the servers report. Every operation is a no-op (or answers as for an empty record)
// while no record has arrived. Amounts never wrap: sums saturate, and an item entry always
// keeps 0 <= lBindCount <= lItemCount.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "engine/DateTime.h"
#include "net/web/EGroundScoreRankType.h"
#include "player/PlayerData.h"
#include "player/PlayerDataJson.h"
#include "player/RewardItemBase.h"

struct ZR_ChargeGiftConfig;

class PlayerDataGLOBAL {
 public:
  static std::string mLobbyIP;
  static std::uint16_t mLobbyPort;
  static std::string mDynamicPass;
  static std::string mToken;
  // Null until the first login or register reply.
  static std::shared_ptr<PlayerData> mPlayerData;
  // The caller of the last SyncPlayerData; kept after use. Each sync answers its own caller,
  // so this is only for readers that want the last one.
  static GLOBAL::Callback mSyncPlayerDataCallback;
  // The caller of the last share.
  static GLOBAL::Callback mFacebookShareCallback;

  // --- whole-record writers ---

  // A login or register reply (LobbyIP, LobbyPort, DynamicPass, Token, PlayerData): the five
  // fields replace the store's, then the daily reset runs. False, and nothing changed, when
  // the reply's record is missing or does not read as a player record.
  template <class Reply>
  static bool LoginSuccess(const Reply& responseData) {
    return SetLoginData(responseData.LobbyIP, responseData.LobbyPort, responseData.DynamicPass,
                        responseData.Token, responseData.PlayerData);
  }
  template <class Reply>
  static bool RegisterSuccess(const Reply& responseData) {
    return LoginSuccess(responseData);
  }
  static bool SetLoginData(const std::string& lobbyIP, std::uint16_t lobbyPort,
                           const std::string& dynamicPass, const std::string& token,
                           const PlayerJson& playerData);
  // Replaces the record whole (sync, end of the novice guide): no daily reset. False, and the
  // record kept, when the JSON is not a player record.
  static bool ReplacePlayerData(const PlayerJson& playerData);
  // Asks the server for the whole record (action PlayerDataSync 19); `callback` gets exactly
  // one answer, that of its own request: [true] once the record was replaced, else [false].
  // Overlapping syncs each answer their own caller.
  static void SyncPlayerData(GLOBAL::Callback callback);
  // A sync's HTTP answer ({true, error code, data JSON text} or {false}), answered to
  // mSyncPlayerDataCallback.
  static void SyncPlayerDataCallback(const GLOBAL::Params& Params);

  // --- accessors ---

  // The player's user id; 0xFFFFFFFF before a record arrived.
  static std::uint32_t UserID();
  static int VIPLevel();
  static int RoleVIPLevel(const PlayerData& playerData) { return playerData.mRoleVIPData.iLevel; }
  static std::int64_t VIPEXP();
  static std::int64_t RoleVIPEXP(const PlayerData& playerData) { return playerData.mRoleVIPData.lEXP; }
  static int ClassicCannonLevel();
  static int PearlCannonLevel();
  static int UsingCannonType();
  // Only writes the field; no request.
  static void SetUsingCannonType(int cannonType);
  static bool HadCannonType(int cannonType);
  // Days left on an owned skin: 0 when not owned or expired, 2147483647 when permanent.
  static int CannonTypeLessDay(int cannonType);
  // The head-icon sprite: faceID modulo 8 (with the sign of faceID) as text.
  static std::string GetHeadIcon(int faceID);
  static std::string GetMyHeadIcon();
  // Whether the account has no bound phone; with showMsg a visitor is offered the binding.
  static bool IsVisitor(bool showMsg);
  static void VisitorGoToBindCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);

  // --- state flags: tests take the word, sets change the word passed ---
  static bool PSF_IsVisitor(std::uint64_t lFlag) { return !Has(lFlag, EPlayerStateFlag::NotVisitor); }
  static void PSF_SetNotVisitor(std::uint64_t& lFlag) { Set(lFlag, EPlayerStateFlag::NotVisitor); }
  static bool PSF_IsFinishNoviceGuide(std::uint64_t lFlag) {
    return Has(lFlag, EPlayerStateFlag::FinishNoviceGuide);
  }
  static void PSF_SetFinishNoviceGuide(std::uint64_t& lFlag) {
    Set(lFlag, EPlayerStateFlag::FinishNoviceGuide);
  }
  static bool PSF_IsNewGiftShop(std::uint64_t lFlag) { return !Has(lFlag, EPlayerStateFlag::NotNewGiftShop); }
  static void PSF_SetNotNewGiftShop(std::uint64_t& lFlag) { Set(lFlag, EPlayerStateFlag::NotNewGiftShop); }
  static bool PSF_IsNewMonthCard(std::uint64_t lFlag) {
    return !Has(lFlag, EPlayerStateFlag::NotNewMonthCard);
  }
  static void PSF_SetNotNewMonthCard(std::uint64_t& lFlag) { Set(lFlag, EPlayerStateFlag::NotNewMonthCard); }
  static bool PSF_IsFinishWarheadGuide(std::uint64_t lFlag) {
    return Has(lFlag, EPlayerStateFlag::FinishWarheadGuide);
  }
  static void PSF_SetFinishWarheadGuide(std::uint64_t& lFlag) {
    Set(lFlag, EPlayerStateFlag::FinishWarheadGuide);
  }

  // --- daily reset ---

  // Resets the day-bound values when the server day changed since the last reset.
  static void FreshDayTimeCrossDeal();
  // The Monday (at midnight) of the Monday-to-Sunday week of a date.
  static engine::DateTime MondayDate(const engine::DateTime& value);
  // Whole seconds from value to the start of its next day.
  static std::int64_t GetTomorrowSeconds(const engine::DateTime& value);

  // --- items ---

  // Whether the item map keeps this type (the EItemType members below 100000).
  static bool IsStorableItemType(int itemType);
  static std::int64_t ItemNum(int itemType);
  static std::int64_t ItemNum(EItemType itemType) { return ItemNum(static_cast<int>(itemType)); }
  static std::int64_t ItemBindNum(EItemType itemType);
  // An authoritative total from the server (a negative one counts as 0).
  static void SetItemNum(int itemType, std::int64_t itemNum);
  static void AddItemNum(int itemType, std::int64_t itemNum, bool bindFlag);
  // Subtracts from the count and the bind count, each floored at 0; a negative amount
  // subtracts nothing.
  static void SubItemNum(int itemType, std::int64_t itemNum);
  template <class Item>
  static bool SubItemInPlayerData(const Item& subItem) {
    return SubItemInPlayerData(subItem.ItemType, subItem.ItemNum);
  }
  // Spends itemNum of a storable type: false, and nothing changed, when there is not enough
  // (or the amount is negative). Non-storable types: true.
  static bool SubItemInPlayerData(int itemType, std::int64_t itemNum);
  static bool IsItemEnough(int itemType, std::int64_t itemNum);
  static bool CheckEnoughItem(const PlayerData& userData, int itemType, std::int64_t itemNum);
  static bool CheckEnoughItem(int itemType, std::int64_t itemNum);

  // --- rewards ---

  static void SetRewardInPlayerData(PlayerData& userData, int itemType, std::int64_t itemNum, bool bindFlag);
  static void SetRewardInPlayerData(const std::vector<RewardItemBase>& rewards);
  static void SetRewardInPlayerData(const RewardItemBase& reward);
  static void SetRewardInPlayerData(const std::map<std::int32_t, RewardItemBase>& rewards);
  static void GettedReward(int itemType, std::int64_t itemNum, bool bindFlag);
  static void GettedReward(const std::vector<RewardItemBase>& rewards);
  static std::int64_t GetGroundScoreAddition(EGroundScoreRankType scoreType, const PlayerData& userData,
                                             std::int64_t score);
  static int GetColorScoreAddition();
  static int GetColorScoreAddition_A();
  static int GetRoughScoreAddition();
  static int GetGemStoneScoreAddition();
  static int GetMagicHuntScoreAddition();

  // --- payments ---

  // A completed cash order (PayType, ShopID, Rewards, AutoFireEndTime); null does nothing.
  template <class Data>
  static void GetCashPayRewardSuccess(const Data* data) {
    if (!data) return;
    std::vector<RewardItemBase> rewards;
    rewards.reserve(data->Rewards.size());
    for (const auto& r : data->Rewards) rewards.push_back(RewardItemBase{r.ItemType, r.ItemNum, r.BindFlag});
    CashOrderRewarded(data->PayType, data->ShopID, rewards, data->AutoFireEndTime);
  }
  static void CashOrderRewarded(int payType, int shopID, const std::vector<RewardItemBase>& rewards,
                                std::int64_t autoFireEndTime);
  // The payment counters and VIP experience of a payment; a negative price is no payment.
  static void PaySuccessPrice(int price);
  static void PaySuccess(int payID);
  // The next pack of the charge-gift chain, or null.
  static const ZR_ChargeGiftConfig* CurChargeGiftConfig();
  // The room server announced a new cost-exchange count: stored, and the exchange window told.
  static void CostExchangeCountChange(int count);

  // --- task predicates ---

  static bool IsDayTaskFinished(int conditionType, std::int64_t conditionValue, std::int64_t subType);
  static bool IsDayTaskGetted(int taskID);
  static bool IsDayTaskCanGet(int taskID);
  static std::int64_t DayTaskProgress(int taskID);
  static bool IsDayLivenessTaskFinished(int conditionType, std::int64_t conditionValue, std::int64_t subType);
  static bool IsDayLivenessTaskGetted(int taskID);
  static bool IsDayLivenessTaskCanGet(int taskID);
  static bool IsWeekLivenessTaskFinished(int conditionType, std::int64_t conditionValue,
                                         std::int64_t subType);
  static bool IsWeekLivenessTaskGetted(int taskID);
  static bool IsWeekLivenessTaskCanGet(int taskID);
  static bool IsMainTaskFinished(int conditionType, std::int64_t conditionValue, std::int64_t subType);
  static bool IsMainTaskGetted(int taskID);
  static bool IsMainTaskCanGet(int taskID);
  static std::int64_t MainTaskProgress(int taskID);
  static bool IsNoviceTaskFinished(int conditionType, std::int64_t conditionValue, std::int64_t subType);
  static bool IsNoviceTaskGetted(int taskID);
  static bool IsNoviceTaskCanGet(int taskID);
  static bool IsNoviceTaskCanGet();
  static bool IsNoviceTaskAllFinished();
  static std::int64_t NoviceTaskProgress(int taskID);
  // The last main task of the stage was claimed: the stage counters start again at 0 (the
  // lists keep their lengths) and the next stage begins. Nothing without a player record.
  static void MainTaskStageRollover();

  // --- activity status ---

  // Whether relief may be claimed now; with showMsg a refusal is explained. False when the
  // VIP table has no row for the player's level.
  static bool IsReliefPaymentCanGet(bool showMsg);
  static int ReliefPaymentLessCount();
  static std::int64_t SavingPotPotNum();
  static std::int64_t SavingPotTodayAddedNum();
  static int MagicGoldExchangeFreeCount();
  static bool IsMonthCard();
  static bool CanAutoFire();

  // The server time stamp (ms since 1970 UTC) of the entry object; 0 before it started.
  static std::int64_t ServerTimeStamp();

  // --- share reward ---

  // Shares the game's link and asks the web server for the share's reward. With check, the
  // day's rewarded shares and the cooling time are tested first and the waiting cover shows
  // while the share runs. The callback gets {true, rewards} or {false, code}: 1 the day's
  // shares used up, 2 still cooling, 5 the server refused, 6 transport failure, 7 the share
  // failed or was cancelled on the device. One share at a time: the bridge's answer names no
  // request, so a second share takes over the first one's callback.
  static void FacebookShare(bool check, GLOBAL::Callback callback);
  // The device's answer: {0, share token} when shared, else {code, error text}.
  static void JX_FacebookShareCallback(const GLOBAL::Params& Params);
  // The reward request's answer.
  static void FacebookShareCallback(const GLOBAL::Params& Params);
  // The link shared: the package control's share address, then the time query.
  static std::string FacebookShareURL();
  static constexpr float FACEBOOKSHARE_WAITING_SECONDS = 1000.0f;
  static constexpr int TEXT_SHARE_REFUSED = 9301;

 private:
  static bool Has(std::uint64_t lFlag, EPlayerStateFlag f) {
    return (lFlag & static_cast<std::uint64_t>(f)) != 0;
  }
  static void Set(std::uint64_t& lFlag, EPlayerStateFlag f) { lFlag |= static_cast<std::uint64_t>(f); }
  // Takes a sync's HTTP answer into the record; true when the record was replaced.
  static bool TakeSyncAnswer(const GLOBAL::Params& Params);
};
