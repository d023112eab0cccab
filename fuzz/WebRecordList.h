/*
 * Hands a caller-supplied macro R each record type in turn, so one list can yield declarations,
 * definitions or table entries. Nothing is expanded here; a unit that includes this header defines
 * R and passes its name to one family's macro or to the joined list. The lists put no comma or
 * semicolon between entries, so R must bring its own punctuation. The includes supply the complete
 * types that R's expansion may need. Order is data: moving, adding or removing an entry shifts
 * every later place, and inputs already stored then pick other records.
 */
#pragma once
// Every reply record of the web API, in one list that the web harnesses and the seed writer
// share: an input's first two bytes pick the record by its place here (after the record each
// harness puts first). The list is given by family, in the same order, so that the web record
// kit (WebRecordKit.h) compiles each family's readers and writers in a unit of its own.

#include "net/web/IWebRequestBase.h"
#include "net/web/WebAccountActions.h"
#include "net/web/WebConfigRecords.h"
#include "net/web/WebKingKongActions.h"
#include "net/web/WebLuckyTreasureActions.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebShopActions.h"
#include "net/web/WebTaskActions.h"
#include "player/PlayerDataJson.h"
#include "social/FriendChatManager.h"
#include "social/WebResponse_GetWorldChatSettingsData.h"
#include "vip/ActivitysData.h"

// Places 0 to 14 of the joined list, counted from zero. A backslash must end each line but the
// last, so an entry appended at the end needs one added to the line above it. A // comment inside
// the list would swallow the entries after it, because lines are joined before comments are
// removed.
#define FUZZ_WEB_RECORDS_ACCOUNT(R) \
  R(WebResponse_BindPhoneNumData) \
  R(WebResponse_ChangePasswordData) \
  R(WebResponse_ChangePhoneNumData) \
  R(WebResponse_CheckVerificationCodeData) \
  R(WebResponse_FaceIDChangeData) \
  R(WebResponse_FacebookShareData) \
  R(WebResponse_GetBindPhoneNumRewardData) \
  R(WebResponse_GetVerificationCodeData) \
  R(WebResponse_LoginData) \
  R(WebResponse_NickNameChangeData) \
  R(WebResponse_PlayerDataSyncData) \
  R(WebResponse_RegisterData) \
  R(WebResponse_SignatureChangeData) \
  R(WebResponse_SubmitFeedbackData) \
  R(WebResponse_GetConfigData)

// Places 15 to 24: an entry added here leaves the account records where they are but moves every
// family below by one.
#define FUZZ_WEB_RECORDS_MAIL(R) \
  R(WebResponse_CreateGiveMailData) \
  R(WebResponse_DelGiveOrGetListData) \
  R(WebResponse_DeleteEmailData) \
  R(WebResponse_GetBroadCastInfosData) \
  R(WebResponse_GetEmailData) \
  R(WebResponse_GetEmailListData) \
  R(WebResponse_GetEmailRewardData) \
  R(WebResponse_GetGiveOrGetListData) \
  R(WebResponse_GetRedPointInfoData) \
  R(WebResponse_GetSystemBroadcastData)

// Places 25 to 39.
#define FUZZ_WEB_RECORDS_RANK(R) \
  R(WebResponse_FisheryScoreRankData) \
  R(WebResponse_GetBulletRankData) \
  R(WebResponse_GetCurRoughPotInfoData) \
  R(WebResponse_GetGoldRankData) \
  R(WebResponse_GetKillBossRecordsData) \
  R(WebResponse_GetKillMermaidRecordsData) \
  R(WebResponse_GetMatchRankInfoData) \
  R(WebResponse_GetMatchRecordData) \
  R(WebResponse_GetRoughPotHistoryRewardData) \
  R(WebResponse_GetRoughPotRoleNumsData) \
  R(WebResponse_GroundExchangeData) \
  R(WebResponse_MatchSignInData) \
  R(WebResponse_RoughComposition_CompositionData) \
  R(WebResponse_UpgradeClassicData) \
  R(WebResponse_UpgradePearlData)

// Places 40 to 56, the longest family.
#define FUZZ_WEB_RECORDS_SHOP(R) \
  R(WebResponse_CannonTypeChangeData) \
  R(WebResponse_CashOrderData) \
  R(WebResponse_CheckCashOrderData) \
  R(WebResponse_GetCashOrderRewardData) \
  R(WebResponse_GetCashPayRecordsData) \
  R(WebResponse_GetCashPayResidualInfoData) \
  R(WebResponse_GetChargeAccumulativeRewardData) \
  R(WebResponse_GetMallExchangeRecordsData) \
  R(WebResponse_GetMallGoodsInfoData) \
  R(WebResponse_MallExchangeData) \
  R(WebResponse_ReliefPaymentGetRewardData) \
  R(WebResponse_ReliefPaymentSyncData) \
  R(WebResponse_SavingPotGetRewardData) \
  R(WebResponse_SavingPotSyncData) \
  R(WebResponse_ShopItemBuyData) \
  R(WebResponse_VIPDayRewardData) \
  R(WebResponse_VIPLevelRewardData)

// Places 57 to 68. WebResponse_GemMazeBet has no Data suffix, so R must take each name whole and
// not build it from a stem.
#define FUZZ_WEB_RECORDS_TASK(R) \
  R(WebResponse_BlindInvitCodeData) \
  R(WebResponse_CheckIsInvitedData) \
  R(WebResponse_GemMazeBet) \
  R(WebResponse_GetGemMazeData) \
  R(WebResponse_GetHeroGameOpenActivityData) \
  R(WebResponse_GetRedeemCodeRewardData) \
  R(WebResponse_GetRewardVideoActivityData) \
  R(WebResponse_NoviceGuideFinishData) \
  R(WebResponse_RoleTaskGetRewardData) \
  R(WebResponse_RoleTaskSyncData) \
  R(WebResponse_SetGroundGuideStepData) \
  R(WebResponse_SignInData)

// Places 69 to 82. Most entries are nested in FriendChatManager, so R receives a qualified name:
// it works as a type or template argument, but pasting it with ## does not form a single
// identifier.
#define FUZZ_WEB_RECORDS_SOCIAL(R) \
  R(WebResponse_GetWorldChatSettingsData) \
  R(FriendChatManager::WebResponse_GetMyFriendsData) \
  R(FriendChatManager::WebResponse_SearchFriendData) \
  R(FriendChatManager::WebResponse_DeleteFriendData) \
  R(FriendChatManager::WebResponse_AddFriendData) \
  R(FriendChatManager::WebResponse_ApprovalFriendData) \
  R(FriendChatManager::WebResponse_GetApplyFriendsRecordsData) \
  R(FriendChatManager::WebResponse_GiveFriendPropData) \
  R(FriendChatManager::WebResponse_SendWorldChatData) \
  R(FriendChatManager::WebResponse_GetWorldChatRecordsData) \
  R(FriendChatManager::WebResponse_GetSensitiveWordsData) \
  R(FriendChatManager::WebResponse_SendChatData) \
  R(FriendChatManager::WebResponse_GetFriendChatRecordsData) \
  R(FriendChatManager::WebResponse_GetFriendLastChatIDData)

// Places 83 to 94. AllMatchsData and ActivitysData lack the WebResponse_ prefix, so R cannot rely
// on that either.
#define FUZZ_WEB_RECORDS_ACTIVITY(R) \
  R(AllMatchsData) \
  R(ActivitysData) \
  R(WebResponse_GetFestivalActivityData) \
  R(WebResponse_GetLuckyTreasureData) \
  R(WebResponse_GetLuckyTreasureNowData) \
  R(WebResponse_GetLuckyTreasureRecordData) \
  R(WebResponse_GetLuckyTreasureRewardData) \
  R(WebResponse_GetLuckyTreasureRewardHistoryData) \
  R(WebResponse_BuyLuckyTreasureCode) \
  R(WebResponse_LuckyTreasureBet) \
  R(WebResponse_GetKingKongData) \
  R(WebResponse_KingKongBetData)

// R is passed on by bare name and expands only inside the family macros, where a parenthesis
// follows it. The sum is 95 records; with one record put ahead by a harness, place 0 here becomes
// choice 1 and the last becomes 95. A new family has to be joined here as well, and only at the
// end does it keep the existing places.
#define FUZZ_WEB_RECORDS(R) \
  FUZZ_WEB_RECORDS_ACCOUNT(R) \
  FUZZ_WEB_RECORDS_MAIL(R) \
  FUZZ_WEB_RECORDS_RANK(R) \
  FUZZ_WEB_RECORDS_SHOP(R) \
  FUZZ_WEB_RECORDS_TASK(R) \
  FUZZ_WEB_RECORDS_SOCIAL(R) \
  FUZZ_WEB_RECORDS_ACTIVITY(R)
