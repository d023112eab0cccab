/*
 * Defines the parameters that go out with ranking, pot, exchange and match actions, and the
 * records their replies are read into. A request class hands its action id to the base and, where
 * it has parameters, fills the inherited Data in its constructor, so the object is ready to send
 * once built. Each record lists its members in a static Fields template, and the archive passed in
 * decides what is done with them. Nothing in the types ties a reply to its request: the caller
 * picks the reply record that fits the action, for example as the T of WebReplyRecord::Read.
 */
#pragma once
// Ranking, special-ground and match actions of the web API: the top lists, the special
// grounds' records, jackpot pot and exchanges, the cannon upgrades bought in a room, and the
// matches (their rows: net/web/WebMatchRecords.h).

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/EGroundType.h"
#include "net/web/EGroundScoreRankType.h"
#include "net/web/IWebRequestBase.h"
#include "net/web/RewardItemBase.h"
#include "net/web/WebMailActions.h"
#include "net/web/WebMatchRecords.h"

// --- requests ---------------------------------------------------------------------------------

#define FISH_WEB_EMPTY_REQUEST(Name, Action)           \
  struct Name##Data : WebRequestData<Name##Data> {     \
    template <class A, class R>                        \
    static void Fields(A&, R&) {}                      \
  };                                                   \
  class Name : public WebRequestWithData<Name##Data> { \
   public:                                             \
    Name() : WebRequestWithData(EActionID::Action) {}  \
  };

// Each use makes two types: a parameter struct whose Fields names nothing, and the request class
// that carries it, so WebRequest_GetGoldRank comes with WebRequest_GetGoldRankData. The second
// argument is the EActionID member and need not match the class name: WebRequest_UpgradePearl goes
// out as PearlClassic. The macro body already ends in a semicolon, so the uses take none.
FISH_WEB_EMPTY_REQUEST(WebRequest_GetGoldRank, GetGoldRank)
FISH_WEB_EMPTY_REQUEST(WebRequest_GetBulletRank, GetBulletRank)
FISH_WEB_EMPTY_REQUEST(WebRequest_GetKillMermaidRecords, GetKillMermaidRecords)
FISH_WEB_EMPTY_REQUEST(WebRequest_GetCurRoughPotInfo, GetCurRoughPotInfo)
FISH_WEB_EMPTY_REQUEST(WebRequest_GetRoughPotHistoryReward, GetRoughPotHistoryReward)
FISH_WEB_EMPTY_REQUEST(WebRequest_UpgradeClassic, UpgradeClassic)
FISH_WEB_EMPTY_REQUEST(WebRequest_UpgradePearl, PearlClassic)
#undef FISH_WEB_EMPTY_REQUEST

struct WebRequest_FisheryScoreRankData : WebRequestData<WebRequest_FisheryScoreRankData> {
  // The defaults hold for a default-built Data; the request's constructor replaces both values, so
  // a caller has to choose them.
  EGroundScoreRankType RankType = EGroundScoreRankType::ColorScore;
  bool IsToday = false;
  // The quoted text is the key and the second argument the member bound to it, so a member can be
  // renamed freely while its key has to stay as the server knows it. R is deduced, so the same
  // list accepts a const record for writing and a mutable one for filling. Field has to return the
  // archive, since the calls are chained. A member left out here is neither sent nor read.
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RankType", r.RankType).Field("IsToday", r.IsToday);
  }
};
class WebRequest_FisheryScoreRank : public WebRequestWithData<WebRequest_FisheryScoreRankData> {
 public:
  // Today's list, or yesterday's.
  WebRequest_FisheryScoreRank(EGroundScoreRankType rankType, bool isToday)
      : WebRequestWithData(EActionID::FisheryScoreRank) {
    Data.RankType = rankType;
    Data.IsToday = isToday;
  }
};

struct WebRequest_GetKillBossRecordsData : WebRequestData<WebRequest_GetKillBossRecordsData> {
  // This default differs from the one in WebResponse_GetKillBossRecordsData, so don't take the two
  // as a matching pair when nothing was set.
  EGroundType GroundType = EGroundType::NoviceGuideGround;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("GroundType", r.GroundType);
  }
};
class WebRequest_GetKillBossRecords : public WebRequestWithData<WebRequest_GetKillBossRecordsData> {
 public:
  // explicit keeps a bare EGroundType from turning into a request by implicit conversion.
  explicit WebRequest_GetKillBossRecords(EGroundType groundType)
      : WebRequestWithData(EActionID::GetKillBossRecords) {
    Data.GroundType = groundType;
  }
};

struct WebRequest_GetRoughPotRoleNumsData : WebRequestData<WebRequest_GetRoughPotRoleNumsData> {
  // Has the type and key of lPhase in the current pot reply and in the history rows, so a phase
  // read from either can be passed on here without narrowing.
  std::int64_t lPhase = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("lPhase", r.lPhase);
  }
};
class WebRequest_GetRoughPotRoleNums : public WebRequestWithData<WebRequest_GetRoughPotRoleNumsData> {
 public:
  explicit WebRequest_GetRoughPotRoleNums(std::int64_t phase)
      : WebRequestWithData(EActionID::GetRoughPotRoleNums) {
    Data.lPhase = phase;
  }
};

// Derives straight from IWebRequestBase, so it has no Data member at all, while the requests made
// by the macro above carry an empty one.
class WebRequest_GetAllMatchs : public IWebRequestBase {
 public:
  WebRequest_GetAllMatchs() : IWebRequestBase(EActionID::GetAllMatchs) {}
};

// The parameters of one round's ranking. RankKey repeats the day, match id and session in text
// form, so the four have to describe the same round; use the four-argument constructor to keep
// them in step.
struct WebRequest_GetMatchRankInfoData : WebRequestData<WebRequest_GetMatchRankInfoData> {
  // Has to be spelled out, because declaring the other constructor removes the implicit one, and
  // the request class needs a default-built Data to assign to.
  WebRequest_GetMatchRankInfoData() = default;
  // RankKey: "Velmora-MatchRank-" + the match day in the server's zone as yyyyMMdd + "-" +
  // the match id + "-" + the match number of the day.
  WebRequest_GetMatchRankInfoData(std::int32_t matchID, bool isNewest, std::int64_t matchDayTimestamp,
                                  std::int32_t matchSession);
  std::int32_t MatchID = 0;
  bool IsNewest = false;
  // Stays empty after default construction. Nothing recomputes it later, so changing MatchID,
  // MatchDayTimestamp or MatchSession by itself leaves a key that names the earlier round.
  WebText RankKey;
  // Sent as it is, besides being reduced to a day for RankKey: two timestamps within one server
  // day give the same key but still different values here.
  std::int64_t MatchDayTimestamp = 0;
  std::int32_t MatchSession = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("MatchID", r.MatchID)
        .Field("IsNewest", r.IsNewest)
        .Field("RankKey", r.RankKey)
        .Field("MatchDayTimestamp", r.MatchDayTimestamp)
        .Field("MatchSession", r.MatchSession);
  }
};
class WebRequest_GetMatchRankInfo : public WebRequestWithData<WebRequest_GetMatchRankInfoData> {
 public:
  WebRequest_GetMatchRankInfo(std::int32_t matchID, bool isNewest, std::int64_t matchDayTimestamp,
                              std::int32_t matchSession)
      : WebRequestWithData(EActionID::GetMatchRankInfo) {
    // Replaces the whole parameter set instead of setting members one by one, because RankKey is
    // worked out in that constructor and would otherwise stay empty.
    Data = WebRequest_GetMatchRankInfoData(matchID, isNewest, matchDayTimestamp, matchSession);
  }
};

struct WebRequest_MatchSignInData : WebRequestData<WebRequest_MatchSignInData> {
  std::int32_t MatchID = 0;
  // The spelling is also the key in Fields. Correcting it there would change what is sent.
  bool HightestBet = false;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("MatchID", r.MatchID).Field("HightestBet", r.HightestBet);
  }
};
class WebRequest_MatchSignIn : public WebRequestWithData<WebRequest_MatchSignInData> {
 public:
  WebRequest_MatchSignIn(std::int32_t matchID, bool hightestBet)
      : WebRequestWithData(EActionID::MatchSignIn) {
    Data.MatchID = matchID;
    Data.HightestBet = hightestBet;
  }
};

struct WebRequest_GetMatchRecordData : WebRequestData<WebRequest_GetMatchRecordData> {
  // Gold is also the default in WebResponse_GetMatchRecordData, so a reply without a record reads
  // as Gold whatever type was asked for. Go by the request in that case.
  EMatchType MatchType = EMatchType::Gold;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("MatchType", r.MatchType);
  }
};
class WebRequest_GetMatchRecord : public WebRequestWithData<WebRequest_GetMatchRecordData> {
 public:
  explicit WebRequest_GetMatchRecord(EMatchType matchType) : WebRequestWithData(EActionID::GetMatchRecord) {
    Data.MatchType = matchType;
  }
};

struct WebRequest_GroundExchangeData : WebRequestData<WebRequest_GroundExchangeData> {
  // The four numbers come back under the same keys in WebResponse_GroundExchangeData, so a reply
  // can be matched to its exchange without keeping the request.
  std::int32_t ExchangeType = 0;
  std::int32_t ExchangeID = 0;
  std::int32_t ExchangeCount = 0;
  std::int32_t ExchangeParam = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ExchangeType", r.ExchangeType)
        .Field("ExchangeID", r.ExchangeID)
        .Field("ExchangeCount", r.ExchangeCount)
        .Field("ExchangeParam", r.ExchangeParam);
  }
};
class WebRequest_GroundExchange : public WebRequestWithData<WebRequest_GroundExchangeData> {
 public:
  WebRequest_GroundExchange(std::int32_t exchangeType, std::int32_t exchangeID, std::int32_t exchangeCount,
                            std::int32_t exchangeParam)
      : WebRequestWithData(EActionID::GroundExchange_Exchange) {
    // All four arguments are std::int32_t, so the compiler won't notice two of them swapped. Keep
    // the order type, id, count, param at the call.
    Data.ExchangeType = exchangeType;
    Data.ExchangeID = exchangeID;
    Data.ExchangeCount = exchangeCount;
    Data.ExchangeParam = exchangeParam;
  }
};

struct WebRequest_RoughComposition_CompositionData
    : WebRequestData<WebRequest_RoughComposition_CompositionData> {
  // Starts at 0 here but at 1 in the reply record, so a default-built request and a default reply
  // don't agree on the count.
  std::int32_t Count = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Count", r.Count);
  }
};
class WebRequest_RoughComposition_Composition
    : public WebRequestWithData<WebRequest_RoughComposition_CompositionData> {
 public:
  // The number of merges.
  explicit WebRequest_RoughComposition_Composition(std::int32_t count)
      : WebRequestWithData(EActionID::RoughComposition_Composition) {
    Data.Count = count;
  }
};

// --- list records -----------------------------------------------------------------------------

struct WebGoldRankBase : WebRecord<WebGoldRankBase> {
  std::int32_t Link = 0;
  // Unsigned, so ids above 2147483647 fit. Storing one in a std::int32_t would turn it negative.
  std::uint32_t UserID = 0;
  std::string Nickname;
  std::int32_t FaceID = 0;
  // 64 bits wide, since an amount above 2147483647 would not fit the 32-bit type used for the
  // other numbers of the row.
  std::int64_t Gold = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Link", r.Link)
        .Field("UserID", r.UserID)
        .Field("Nickname", r.Nickname)
        .Field("FaceID", r.FaceID)
        .Field("Gold", r.Gold);
  }
};

// Shares its first four members with WebGoldRankBase, but the two are separate types with separate
// Fields lists; a key changed in one has to be changed in the other by hand.
struct WebBulletRankBase : WebRecord<WebBulletRankBase> {
  std::int32_t Link = 0;
  std::uint32_t UserID = 0;
  std::string Nickname;
  std::int32_t FaceID = 0;
  // Three members rather than an array, because each amount has a key of its own in the row.
  std::int64_t Bullet1 = 0;
  std::int64_t Bullet2 = 0;
  std::int64_t Bullet3 = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Link", r.Link)
        .Field("UserID", r.UserID)
        .Field("Nickname", r.Nickname)
        .Field("FaceID", r.FaceID)
        .Field("Bullet1", r.Bullet1)
        .Field("Bullet2", r.Bullet2)
        .Field("Bullet3", r.Bullet3);
  }
};

struct WebFisheryScoreRankBase : WebRecord<WebFisheryScoreRankBase> {
  // The keys of this row carry the type prefixes too. The user is under dwUserID here and under
  // UserID in WebGoldRankBase, so neither record can be used to read the other's rows.
  std::uint32_t dwUserID = 0;
  std::int64_t lScore = 0;
  // Kept apart from lScore. Nothing here adds the two or says whether lScore already includes it,
  // so check that before showing a sum.
  std::int64_t lAddition = 0;
  std::string szNickName;
  std::int32_t iFaceID = 0;
  std::int32_t iVIPLevel = 0;
  std::int64_t lTimestamp = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("dwUserID", r.dwUserID)
        .Field("lScore", r.lScore)
        .Field("lAddition", r.lAddition)
        .Field("szNickName", r.szNickName)
        .Field("iFaceID", r.iFaceID)
        .Field("iVIPLevel", r.iVIPLevel)
        .Field("lTimestamp", r.lTimestamp);
  }
};

struct WebDtoKillBossRecordInfo : WebRecord<WebDtoKillBossRecordInfo> {
  std::uint32_t UserID = 0;
  std::string Nickname;
  EGroundType GroundType = EGroundType::ClassicsGround1;
  // A list of texts of whatever length the reply has. Check its size before indexing, as it is
  // empty by default.
  std::vector<std::string> Params;
  std::int64_t AddTime = 0;
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("UserID", r.UserID)
        .Field("Nickname", r.Nickname)
        .Field("GroundType", r.GroundType)
        .Field("Params", r.Params)
        .Field("AddTime", r.AddTime)
        .Field("Rewards", r.Rewards);
  }
};

// One past opening of the pot. lPhase tells which round the row belongs to, and RewardItem has to
// be tested before use, since a row may come without it.
struct WebRoughPotHistoryRewardBase : WebRecord<WebRoughPotHistoryRewardBase> {
  std::uint32_t dwUserID = 0;
  std::string szNickName;
  // A plain count that stands beside RewardItem and is filled even when that item is absent, so it
  // can be read without testing the optional.
  std::int32_t iRewardNum = 0;
  std::int64_t lTime = 0;
  std::int64_t lPhase = 0;
  std::optional<RewardItemBase> RewardItem;  // absent: the configured opening reward
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("dwUserID", r.dwUserID)
        .Field("szNickName", r.szNickName)
        .Field("iRewardNum", r.iRewardNum)
        .Field("lTime", r.lTime)
        .Field("lPhase", r.lPhase)
        .Field("RewardItem", r.RewardItem);
  }
};

struct WebRoughPotRoleNumBase : WebRecord<WebRoughPotRoleNumBase> {
  // The count belongs to the moment in lTime of the same row; the list in the reply is a series of
  // such pairs, not one total.
  std::int32_t iNum = 0;
  std::int64_t lTime = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("iNum", r.iNum).Field("lTime", r.lTime);
  }
};

// --- replies ----------------------------------------------------------------------------------

struct WebResponse_GetGoldRankData : WebRecord<WebResponse_GetGoldRankData> {
  std::vector<WebGoldRankBase> Records;
  // Read from its own key and not checked against Records.size(). Loop over Records by its own
  // size, not by this number, as the two may differ.
  std::int32_t TotalCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records).Field("TotalCount", r.TotalCount);
  }
};

struct WebResponse_GetBulletRankData : WebRecord<WebResponse_GetBulletRankData> {
  std::vector<WebBulletRankBase> Records;
  std::int32_t TotalCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records).Field("TotalCount", r.TotalCount);
  }
};

struct WebResponse_GetKillMermaidRecordsData : WebRecord<WebResponse_GetKillMermaidRecordsData> {
  // These rows are broadcast records, not WebDtoKillBossRecordInfo as in the boss reply. There is
  // no TotalCount either, so the size of the list is the one count available.
  std::vector<WebDtoBroadCastInfo> Records;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records);
  }
};

struct WebResponse_FisheryScoreRankData : WebRecord<WebResponse_FisheryScoreRankData> {
  std::vector<WebFisheryScoreRankBase> Records;
  std::int32_t TotalCount = 0;
  // One time for the whole list, apart from the lTimestamp that each row has for itself.
  std::int64_t Time = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records).Field("TotalCount", r.TotalCount).Field("Time", r.Time);
  }
};

struct WebResponse_GetKillBossRecordsData : WebRecord<WebResponse_GetKillBossRecordsData> {
  // Also what a reply without a record yields through WebReplyRecord::Read: PearlGround with no
  // rows, whichever ground was asked for. An empty list should therefore be filed under the
  // requested ground, not under this value.
  EGroundType GroundType = EGroundType::PearlGround;
  std::vector<WebDtoKillBossRecordInfo> Records;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("GroundType", r.GroundType).Field("Records", r.Records);
  }
};

struct WebResponse_GetCurRoughPotInfoData : WebRecord<WebResponse_GetCurRoughPotInfoData> {
  // The phase the three totals below belong to. Keep them together, since numbers from two phases
  // don't describe one pot.
  std::int64_t lPhase = 0;
  std::int64_t RoughPotNum = 0;
  // Counts players, while TotalKeyNum counts keys. For example, 3 players with 4 keys each would
  // be 3 here and 12 there, hence the wider type for the keys.
  std::int32_t TotalHaveKeyPlayerNum = 0;
  std::int64_t TotalKeyNum = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("lPhase", r.lPhase)
        .Field("RoughPotNum", r.RoughPotNum)
        .Field("TotalHaveKeyPlayerNum", r.TotalHaveKeyPlayerNum)
        .Field("TotalKeyNum", r.TotalKeyNum);
  }
};

struct WebResponse_GetRoughPotHistoryRewardData : WebRecord<WebResponse_GetRoughPotHistoryRewardData> {
  std::vector<WebRoughPotHistoryRewardBase> Records;
  std::int32_t TotalCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records).Field("TotalCount", r.TotalCount);
  }
};

struct WebResponse_GetRoughPotRoleNumsData : WebRecord<WebResponse_GetRoughPotRoleNumsData> {
  std::int64_t lPhase = 0;
  // Belongs to the reply as a whole; the rows in Records carry just a number and a time.
  std::int32_t RewardNum = 0;
  std::vector<WebRoughPotRoleNumBase> Records;
  std::int32_t TotalCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("lPhase", r.lPhase)
        .Field("RewardNum", r.RewardNum)
        .Field("Records", r.Records)
        .Field("TotalCount", r.TotalCount);
  }
};

// A round's ranking: the rows in rank order and the player's own row (may be absent).
struct WebResponse_GetMatchRankInfoData : WebRecord<WebResponse_GetMatchRankInfoData> {
  std::vector<MatchRankInfoBase> Records;
  std::int32_t TotalCount = 0;
  // Test it before use. Its absence says nothing about Records, which can be filled all the same.
  std::optional<MatchRankInfoBase> MyRankInfo;
  std::int64_t Time = 0;
  // These last three members repeat the request's round, so a late reply can be told from the one
  // now wanted. Compare all three: a match id alone doesn't tell two sessions or two days apart.
  // RankKey and IsNewest are not repeated.
  std::int32_t MatchID = 0;
  std::int64_t MatchDayTimestamp = 0;
  std::int32_t MatchSession = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records)
        .Field("TotalCount", r.TotalCount)
        .Field("MyRankInfo", r.MyRankInfo)
        .Field("Time", r.Time)
        .Field("MatchID", r.MatchID)
        .Field("MatchDayTimestamp", r.MatchDayTimestamp)
        .Field("MatchSession", r.MatchSession);
  }
};

struct WebResponse_MatchSignInData : WebRecord<WebResponse_MatchSignInData> {
  std::int32_t MatchID = 0;
  std::int32_t Session = 0;
  std::int64_t SessionTimestamp = 0;
  // The additions and scores are separate values taken as the server gives them. No total is
  // formed here and nothing checks that they fit together, so a caller that shows a sum has to
  // build it.
  std::int32_t SessionTimeAddition = 0;
  std::int32_t SessionVIPLevel = 0;
  std::int32_t SessionVIPAddition = 0;
  std::int64_t SessionMatchCoin = 0;
  std::int64_t SessionBaseScore = 0;
  std::int64_t SessionTimeScore = 0;
  std::int64_t SessionVipScore = 0;
  // Not optional, unlike MyRankInfo above: the item is there even if the reply names none, and
  // then holds its own defaults. Its presence is no sign that something was paid.
  RewardItemBase SignConsume;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("MatchID", r.MatchID)
        .Field("Session", r.Session)
        .Field("SessionTimestamp", r.SessionTimestamp)
        .Field("SessionTimeAddition", r.SessionTimeAddition)
        .Field("SessionVIPLevel", r.SessionVIPLevel)
        .Field("SessionVIPAddition", r.SessionVIPAddition)
        .Field("SessionMatchCoin", r.SessionMatchCoin)
        .Field("SessionBaseScore", r.SessionBaseScore)
        .Field("SessionTimeScore", r.SessionTimeScore)
        .Field("SessionVipScore", r.SessionVipScore)
        .Field("SignConsume", r.SignConsume);
  }
};

// The player's match record of one type; a row may be none.
struct WebResponse_GetMatchRecordData : WebRecord<WebResponse_GetMatchRecordData> {
  EMatchType MatchType = EMatchType::Gold;
  // A null row keeps its place in the list. With two records and one null between them the size is
  // 3, so test each entry before reading it and don't take the size for the number of matches.
  std::vector<std::optional<MatchRecordBase>> Records;
  std::int32_t TotalCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("MatchType", r.MatchType).Field("Records", r.Records).Field("TotalCount", r.TotalCount);
  }
};

struct WebResponse_GroundExchangeData : WebRecord<WebResponse_GroundExchangeData> {
  std::int32_t ExchangeType = 0;
  std::int32_t ExchangeID = 0;
  std::int32_t ExchangeCount = 0;
  std::int32_t ExchangeParam = 0;
  // What the exchange gave; empty by default, so a successful reply without a record lists no
  // items.
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ExchangeType", r.ExchangeType)
        .Field("ExchangeID", r.ExchangeID)
        .Field("ExchangeCount", r.ExchangeCount)
        .Field("ExchangeParam", r.ExchangeParam)
        .Field("Rewards", r.Rewards);
  }
};

struct WebResponse_RoughComposition_CompositionData
    : WebRecord<WebResponse_RoughComposition_CompositionData> {
  // A reply without this key, or without a record, reads as one merge, not none.
  std::int32_t Count = 1;
  std::vector<RewardItemBase> Rewards;
  // A list of its own beside Rewards. Nothing makes the two equally long, so don't use one index
  // for both without checking both sizes.
  std::vector<std::int32_t> KeyNums;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Count", r.Count).Field("Rewards", r.Rewards).Field("KeyNums", r.KeyNums);
  }
};

struct WebResponse_UpgradeClassicData : WebRecord<WebResponse_UpgradeClassicData> {
  // Reads as 0 when the reply has no record. WebReplyRecord::ReadRecord returns none in that case
  // and so keeps a default from being taken for a new level.
  std::int32_t CannonLv = 0;
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("CannonLv", r.CannonLv).Field("Rewards", r.Rewards);
  }
};

// Has the same members as WebResponse_UpgradeClassicData but is its own type, so the two upgrades
// can change apart and a mix-up at the call doesn't compile.
struct WebResponse_UpgradePearlData : WebRecord<WebResponse_UpgradePearlData> {
  std::int32_t CannonLv = 0;
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("CannonLv", r.CannonLv).Field("Rewards", r.Rewards);
  }
};
