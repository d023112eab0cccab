/*
 * Gives each action its message shape. A request with parameters pairs a payload struct with a
 * class whose constructor fixes the action id and fills Data; a reply is a plain record with no
 * behaviour. Payloads and replies alike list their members in a static Fields template, which
 * hands a visitor the key text and a reference to the member. A member left out of Fields is
 * therefore invisible to the visitor, so adding one takes two edits: the declaration with its
 * default, and the Field call.
 */
#pragma once
// Task, sign-in, guide, activity and mini-game actions of the web API: tasks, sign-in
// calendars, the novice and ground guides, invitation and redeem codes, the reward-video and
// cross-promotion activities, and the gem maze. The gem maze's game configuration and the
// player record's sections travel as WebJson values: their owners parse them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/web/IWebRequestBase.h"
#include "net/web/RewardItemBase.h"

// --- requests ---------------------------------------------------------------------------------

struct WebRequest_CheckIsInvitedData : WebRequestData<WebRequest_CheckIsInvitedData> {
  // The constructor below overwrites this default, so 0 remains only in a payload created without
  // the request class.
  std::int32_t CodeType = 0;
  // A is the visitor and R the record type as deduced from the argument. A const record gives
  // const references and a mutable one gives writable references, so one list can serve both
  // directions.
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("CodeType", r.CodeType);
  }
};
class WebRequest_CheckIsInvited : public WebRequestWithData<WebRequest_CheckIsInvitedData> {
 public:
  // Explicit, so a bare integer can't turn into a request by accident where a request is expected.
  explicit WebRequest_CheckIsInvited(std::int32_t codeType) : WebRequestWithData(EActionID::CheckIsInvited) {
    Data.CodeType = codeType;
  }
};

struct WebRequest_BlindInvitCodeData : WebRequestData<WebRequest_BlindInvitCodeData> {
  std::int32_t CodeType = 0;
  WebText InviteCode;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The calls are chained, so the visitor's Field has to return something that offers Field
    // again.
    a.Field("CodeType", r.CodeType).Field("InviteCode", r.InviteCode);
  }
};
class WebRequest_BlindInvitCode : public WebRequestWithData<WebRequest_BlindInvitCodeData> {
 public:
  // The code text comes first here, although the payload lists CodeType first. The differing
  // parameter types keep a swapped call from passing unnoticed.
  WebRequest_BlindInvitCode(WebText inviteCode, std::int32_t codeType)
      : WebRequestWithData(EActionID::BlindInvitCode) {
    Data.CodeType = codeType;
    // The parameter is taken by value and moved on, so a caller passing a temporary pays for no
    // extra copy here.
    Data.InviteCode = std::move(inviteCode);
  }
};

struct WebRequest_GetGemMazeDataData : WebRequestData<WebRequest_GetGemMazeDataData> {
  std::int32_t ItemType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ItemType", r.ItemType);
  }
};
class WebRequest_GetGemMazeData : public WebRequestWithData<WebRequest_GetGemMazeDataData> {
 public:
  // The bet's item type.
  explicit WebRequest_GetGemMazeData(std::int32_t itemType) : WebRequestWithData(EActionID::GetGemMazeData) {
    Data.ItemType = itemType;
  }
};

struct WebRequest_GemMazeBetData : WebRequestData<WebRequest_GemMazeBetData> {
  std::int32_t BetIndex = 0;
  std::int32_t ItemType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("BetIndex", r.BetIndex).Field("ItemType", r.ItemType);
  }
};
class WebRequest_GemMazeBet : public WebRequestWithData<WebRequest_GemMazeBetData> {
 public:
  // Both parameters are the same integer type, so the compiler accepts them in either order.
  // WebRequest_GemMazeBet(3, 1) means BetIndex 3 and ItemType 1.
  WebRequest_GemMazeBet(std::int32_t betIndex, std::int32_t itemType)
      : WebRequestWithData(EActionID::GemMazeBet) {
    Data.BetIndex = betIndex;
    Data.ItemType = itemType;
  }
};

// Actions without parameters and without a Data key.
class WebRequest_GetRewardVideoActivityData : public IWebRequestBase {
 public:
  // Derives from the base directly, so there is no Data member to fill and the action id is all
  // the constructor supplies.
  WebRequest_GetRewardVideoActivityData() : IWebRequestBase(EActionID::GetRewardVideoActivityData) {}
};
class WebRequest_GetRewardVideoActivityReward : public IWebRequestBase {
 public:
  WebRequest_GetRewardVideoActivityReward() : IWebRequestBase(EActionID::GetRewardVideoActivityReward) {}
};
class WebRequest_GetHeroGameOpenActivityData : public IWebRequestBase {
 public:
  WebRequest_GetHeroGameOpenActivityData() : IWebRequestBase(EActionID::GetHeroGameOpenActivityData) {}
};
class WebRequest_GetHeroGameOpenActivityReward : public IWebRequestBase {
 public:
  WebRequest_GetHeroGameOpenActivityReward() : IWebRequestBase(EActionID::GetHeroGameOpenActivityReward) {}
};

struct WebRequest_SignInData : WebRequestData<WebRequest_SignInData> {
  std::int32_t SignInType = 0;
  std::int32_t SignInID = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("SignInType", r.SignInType).Field("SignInID", r.SignInID);
  }
};
class WebRequest_SignIn : public WebRequestWithData<WebRequest_SignInData> {
 public:
  // Type first, then id, with nothing but the order to tell them apart: (2, 5) gives SignInType 2
  // and SignInID 5.
  WebRequest_SignIn(std::int32_t signInType, std::int32_t signInID) : WebRequestWithData(EActionID::SignIn) {
    Data.SignInType = signInType;
    Data.SignInID = signInID;
  }
};

struct WebRequest_RoleTaskGetRewardData : WebRequestData<WebRequest_RoleTaskGetRewardData> {
  // A list even when one task is claimed, so both constructors below produce the same message
  // shape under the one action id.
  std::vector<std::int32_t> TaskID;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TaskID", r.TaskID);
  }
};
class WebRequest_RoleTaskGetReward : public WebRequestWithData<WebRequest_RoleTaskGetRewardData> {
 public:
  explicit WebRequest_RoleTaskGetReward(std::int32_t taskID)
      : WebRequestWithData(EActionID::RoleTask_GetReward) {
    // The braces assign a list of one element: task 7 becomes {7}, not seven zeros as a vector
    // built from a count would.
    Data.TaskID = {taskID};
  }
  // Takes over a whole batch in the caller's order. Duplicates are kept and an empty list stays
  // empty, since nothing is filtered here.
  explicit WebRequest_RoleTaskGetReward(std::vector<std::int32_t> taskIDs)
      : WebRequestWithData(EActionID::RoleTask_GetReward) {
    Data.TaskID = std::move(taskIDs);
  }
};

struct WebRequest_RoleTaskSyncData : WebRequestData<WebRequest_RoleTaskSyncData> {
  // Unsigned, unlike the other 32-bit numbers in these payloads, so comparing it with a signed id
  // needs care.
  std::uint32_t iGameID = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iGameID", r.iGameID);
  }
};
class WebRequest_RoleTaskSync : public WebRequestWithData<WebRequest_RoleTaskSyncData> {
 public:
  // Takes the player's game id now, when the request is built.
  WebRequest_RoleTaskSync();
};

struct WebRequest_NoviceGuideFinishData : WebRequestData<WebRequest_NoviceGuideFinishData> {
  // 64 bits wide, so an amount above 2,147,483,647 survives; the constructor parameter has the
  // same width and nothing is narrowed on the way.
  std::int64_t GoldNum = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("GoldNum", r.GoldNum);
  }
};
class WebRequest_NoviceGuideFinish : public WebRequestWithData<WebRequest_NoviceGuideFinishData> {
 public:
  explicit WebRequest_NoviceGuideFinish(std::int64_t goldNum)
      : WebRequestWithData(EActionID::NoviceGuideFinish) {
    Data.GoldNum = goldNum;
  }
};

struct WebRequest_SetGroundGuideStepData : WebRequestData<WebRequest_SetGroundGuideStepData> {
  std::int32_t GroundGuideStep = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("GroundGuideStep", r.GroundGuideStep);
  }
};
class WebRequest_SetGroundGuideStep : public WebRequestWithData<WebRequest_SetGroundGuideStepData> {
 public:
  explicit WebRequest_SetGroundGuideStep(std::int32_t step)
      : WebRequestWithData(EActionID::SetGroundGuideStep) {
    Data.GroundGuideStep = step;
  }
};

struct WebRequest_GetRedeemCodeRewardData : WebRequestData<WebRequest_GetRedeemCodeRewardData> {
  // Requests carry codes as WebText, while the replies below hold theirs as std::string.
  WebText Code;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Code", r.Code);
  }
};
class WebRequest_GetRedeemCodeReward : public WebRequestWithData<WebRequest_GetRedeemCodeRewardData> {
 public:
  explicit WebRequest_GetRedeemCodeReward(WebText code) : WebRequestWithData(EActionID::GetRedeemCodeReward) {
    Data.Code = std::move(code);
  }
};

// --- replies ----------------------------------------------------------------------------------

struct WebResponse_CheckIsInvitedData : WebRecord<WebResponse_CheckIsInvitedData> {
  // Starts false, so a record that no reply has filled reads as not invited.
  bool IsInvited = false;
  std::int32_t CodeType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("IsInvited", r.IsInvited).Field("CodeType", r.CodeType);
  }
};

struct WebResponse_BlindInvitCodeData : WebRecord<WebResponse_BlindInvitCodeData> {
  std::string InviteCode;
  // Starts at 1, while the CheckIsInvited reply starts at 0. An unfilled record of each kind
  // therefore reports a different code type.
  std::int32_t CodeType = 1;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("InviteCode", r.InviteCode).Field("CodeType", r.CodeType);
  }
};

// GameConfig: the gem maze's game configuration.
struct WebResponse_GetGemMazeData : WebRecord<WebResponse_GetGemMazeData> {
  std::int32_t CumulateBoom = 0;
  // Bet amounts are 64-bit throughout the gem maze replies, whereas counters such as CumulateBoom
  // and LastBetRound are 32-bit. Keep sums of bets in 64 bits too.
  std::int64_t CumulateBet = 0;
  std::int32_t LastBetRound = 0;
  std::int64_t LastBetNum = 0;
  std::int64_t LastBetTimestamp = 0;
  WebJson GameConfig;
  std::vector<std::int64_t> BetNums;
  // Starts at 1 here and in the bet reply, but at 0 in the two gem maze request payloads, so a
  // default request and a default reply don't match.
  std::int32_t ItemType = 1;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("CumulateBoom", r.CumulateBoom)
        .Field("CumulateBet", r.CumulateBet)
        .Field("LastBetRound", r.LastBetRound)
        .Field("LastBetNum", r.LastBetNum)
        .Field("LastBetTimestamp", r.LastBetTimestamp)
        .Field("GameConfig", r.GameConfig)
        .Field("BetNums", r.BetNums)
        .Field("ItemType", r.ItemType);
  }
};

// Game_CtrlConfig: the gem maze's control configuration as text; Game_GameConfig its game
// configuration.
struct WebResponse_GemMazeBet : WebRecord<WebResponse_GemMazeBet> {
  std::int64_t RewardNum = 0;
  std::int32_t PassRewardIndex = 0;
  std::vector<RewardItemBase> PassOptions;
  // Held as a string, unlike the WebJson member next to it, so the two configurations can't be
  // handled through the same type.
  std::string Game_CtrlConfig;
  WebJson Game_GameConfig;
  std::int32_t Game_CumulateBoom = 0;
  std::int64_t Game_Bet = 0;
  std::int64_t Game_CumulateBet = 0;
  std::int32_t Game_RandSeed = 0;
  std::int32_t ItemType = 1;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The Game_ prefix belongs to the key. This reply says Game_CumulateBet where the
    // GetGemMazeData reply says CumulateBet, so code that updates one state from both has to map
    // the names itself.
    a.Field("RewardNum", r.RewardNum)
        .Field("PassRewardIndex", r.PassRewardIndex)
        .Field("PassOptions", r.PassOptions)
        .Field("Game_CtrlConfig", r.Game_CtrlConfig)
        .Field("Game_GameConfig", r.Game_GameConfig)
        .Field("Game_CumulateBoom", r.Game_CumulateBoom)
        .Field("Game_Bet", r.Game_Bet)
        .Field("Game_CumulateBet", r.Game_CumulateBet)
        .Field("Game_RandSeed", r.Game_RandSeed)
        .Field("ItemType", r.ItemType);
  }
};

struct WebResponse_GetRewardVideoActivityData : WebRecord<WebResponse_GetRewardVideoActivityData> {
  std::int64_t StartTimestamp = 0;
  std::int64_t EndTimestamp = 0;
  // An ordered map, so iteration runs by ascending key, and each key holds a whole list of items.
  // Look keys up with find: operator[] would insert an empty list for an absent key.
  std::map<std::int32_t, std::vector<RewardItemBase>> RewardItems;
  std::int32_t TimeInterval = 0;
  // Starts true here and false in the hero game reply below. Merging the two records into a shared
  // base would have to keep that difference.
  bool IsResetEveryDay = true;
  std::int32_t RewardedCount = 0;
  std::int64_t LastRewardTimestamp = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("StartTimestamp", r.StartTimestamp)
        .Field("EndTimestamp", r.EndTimestamp)
        .Field("RewardItems", r.RewardItems)
        .Field("TimeInterval", r.TimeInterval)
        .Field("IsResetEveryDay", r.IsResetEveryDay)
        .Field("RewardedCount", r.RewardedCount)
        .Field("LastRewardTimestamp", r.LastRewardTimestamp);
  }
};

// Repeats the seven members of the reward-video reply and adds PackageId and Url. The two structs
// share no base, so a change to the common part has to be made in both.
struct WebResponse_GetHeroGameOpenActivityData : WebRecord<WebResponse_GetHeroGameOpenActivityData> {
  // Stand-ins until the server names the promoted app.
  static constexpr const char* DEFAULT_PACKAGE_ID = "com.example.heroapp";
  static constexpr const char* DEFAULT_URL = "https://example.com/heroapp";

  std::int64_t StartTimestamp = 0;
  std::int64_t EndTimestamp = 0;
  std::map<std::int32_t, std::vector<RewardItemBase>> RewardItems;
  std::int32_t TimeInterval = 0;
  bool IsResetEveryDay = false;
  std::int32_t RewardedCount = 0;
  std::int64_t LastRewardTimestamp = 0;
  // Both texts start from the constants above, so a freshly created record already holds a
  // non-empty package id and URL.
  std::string PackageId = DEFAULT_PACKAGE_ID;
  std::string Url = DEFAULT_URL;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("StartTimestamp", r.StartTimestamp)
        .Field("EndTimestamp", r.EndTimestamp)
        .Field("RewardItems", r.RewardItems)
        .Field("TimeInterval", r.TimeInterval)
        .Field("IsResetEveryDay", r.IsResetEveryDay)
        .Field("RewardedCount", r.RewardedCount)
        .Field("LastRewardTimestamp", r.LastRewardTimestamp)
        .Field("PackageId", r.PackageId)
        .Field("Url", r.Url);
  }
};

struct WebResponse_SignInData : WebRecord<WebResponse_SignInData> {
  std::int32_t SignInID = 0;
  std::vector<RewardItemBase> rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    // The key is lower-case "rewards", as in the redeem-code reply, while the task reply uses
    // "Rewards". JSON names are case-sensitive, so don't unify the spelling on one side alone.
    a.Field("SignInID", r.SignInID).Field("rewards", r.rewards);
  }
};

struct WebResponse_RoleTaskGetRewardData : WebRecord<WebResponse_RoleTaskGetRewardData> {
  // Comes back as a list, mirroring the request, so a claim of several tasks fits in one reply.
  std::vector<std::int32_t> TaskID;
  // One flat list for the whole claim; the record doesn't tie an item to the task that earned it.
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TaskID", r.TaskID).Field("Rewards", r.Rewards);
  }
};

// TaskData: the task section of the player record.
struct WebResponse_RoleTaskSyncData : WebRecord<WebResponse_RoleTaskSyncData> {
  // Kept as an unparsed WebJson value, so this header needs no knowledge of the task section's
  // layout.
  WebJson TaskData;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TaskData", r.TaskData);
  }
};

// PlayerData: the whole player record.
struct WebResponse_NoviceGuideFinishData : WebRecord<WebResponse_NoviceGuideFinishData> {
  WebJson PlayerData;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PlayerData", r.PlayerData);
  }
};

struct WebResponse_SetGroundGuideStepData : WebRecord<WebResponse_SetGroundGuideStepData> {
  // Has the same key and type as the request's member, so the step sent and the step returned can
  // be compared directly.
  std::int32_t GroundGuideStep = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("GroundGuideStep", r.GroundGuideStep);
  }
};

struct WebResponse_GetRedeemCodeRewardData : WebRecord<WebResponse_GetRedeemCodeRewardData> {
  std::string Code;
  std::vector<RewardItemBase> rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Code", r.Code).Field("rewards", r.rewards);
  }
};

// The festival activity (67): the day's festival gift; IsGet true while a granted gift has not
// been shown yet.
struct WebResponse_GetFestivalActivityData : WebRecord<WebResponse_GetFestivalActivityData> {
  std::int64_t StartTimestamp = 0;
  std::int64_t EndTimestamp = 0;
  std::int64_t LastRewardTimestamp = 0;
  // A flat list, unlike the keyed RewardItems maps of the two activities above, so code written
  // for those maps doesn't carry over.
  std::vector<RewardItemBase> RewardItems;
  // Starts false, so an unfilled record announces no gift.
  bool IsGet = false;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("StartTimestamp", r.StartTimestamp)
        .Field("EndTimestamp", r.EndTimestamp)
        .Field("LastRewardTimestamp", r.LastRewardTimestamp)
        .Field("RewardItems", r.RewardItems)
        .Field("IsGet", r.IsGet);
  }
};
