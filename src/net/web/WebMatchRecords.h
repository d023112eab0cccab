#pragma once
// The match records of the web API: the all-matches reply (action 42) with each match's
// configuration and the player's session in its current round, the rank rows (43), the
// sign-up's session (45) and the record rows (46).
//
// Units: additions are tenths of a percent (50 = 5 %); scores and match coins hundredths of a
// shown point; stamps milliseconds since 1970 UTC.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/web/RewardItemBase.h"
#include "net/web/WebJson.h"

enum class EMatchType { Gold = 1, GrandPrix = 2 };

// One sign-up tier: the addition it grants and its price (none, a type below 1 or a count
// below 1: free).
struct Match_Config_Sign : WebRecord<Match_Config_Sign> {
  Match_Config_Sign() = default;
  Match_Config_Sign(std::int32_t addition, std::optional<RewardItemBase> consume)
      : Addition(addition), Consume(std::move(consume)) {}
  std::int32_t Addition = 0;
  std::optional<RewardItemBase> Consume;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Addition", r.Addition).Field("Consume", r.Consume);
  }
};

// The reward of every rank from MinRank to MaxRank (both inclusive). Without keys: rank 1,
// 10 gold.
struct Match_Config_RankReward : WebRecord<Match_Config_RankReward> {
  Match_Config_RankReward() = default;
  Match_Config_RankReward(std::int32_t minRank, std::int32_t maxRank, std::optional<RewardItemBase> reward)
      : MinRank(minRank), MaxRank(maxRank), Reward(std::move(reward)) {}
  std::int32_t MinRank = 1;
  std::int32_t MaxRank = 1;
  std::optional<RewardItemBase> Reward = RewardItemBase(1, 10, false);
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("MinRank", r.MinRank).Field("MaxRank", r.MaxRank).Field("Reward", r.Reward);
  }
};

// One match's schedule, sign-up tiers, rank rewards, additions and coins.
struct Match_Config : WebRecord<Match_Config> {
  std::int32_t MatchID = 0;
  std::int32_t GroundID = 0;
  EMatchType MatchType = static_cast<EMatchType>(0);
  std::string Name;
  std::int64_t StartDayTimestamp = 0;
  std::int32_t OpenDays = 0;
  std::int64_t StartMinuteForEveryDay = 0;
  std::int32_t PushLevel = 0;
  std::int32_t CountForDay = 0;
  std::int32_t MatchHour = 0;
  std::int32_t IntervalMinutes = 0;
  std::int32_t SignLimit = 0;
  std::vector<Match_Config_Sign> SignConfigs;
  std::vector<Match_Config_RankReward> RankRewards;
  std::vector<std::int32_t> VIPAdditions;
  std::int64_t InitMatchCoin = 0;
  std::int64_t BulletCoin = 0;
  std::int32_t PreShowHour = 0;
  std::int32_t SignUpDeadline = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("MatchID", r.MatchID)
        .Field("GroundID", r.GroundID)
        .Field("MatchType", r.MatchType)
        .Field("Name", r.Name)
        .Field("StartDayTimestamp", r.StartDayTimestamp)
        .Field("OpenDays", r.OpenDays)
        .Field("StartMinuteForEveryDay", r.StartMinuteForEveryDay)
        .Field("PushLevel", r.PushLevel)
        .Field("CountForDay", r.CountForDay)
        .Field("MatchHour", r.MatchHour)
        .Field("IntervalMinutes", r.IntervalMinutes)
        .Field("SignLimit", r.SignLimit)
        .Field("SignConfigs", r.SignConfigs)
        .Field("RankRewards", r.RankRewards)
        .Field("VIPAdditions", r.VIPAdditions)
        .Field("InitMatchCoin", r.InitMatchCoin)
        .Field("BulletCoin", r.BulletCoin)
        .Field("PreShowHour", r.PreShowHour)
        .Field("SignUpDeadline", r.SignUpDeadline);
  }
};

// One match and the player's session in its current round, and the round's best session.
struct Match_Data : WebRecord<Match_Data> {
  std::optional<Match_Config> Config;
  std::int32_t Session = 0;
  std::int64_t SessionTimestamp = 0;
  std::int32_t SessionTimeAddition = 0;
  std::int32_t SessionVIPLevel = 0;
  std::int32_t SessionVIPAddition = 0;
  std::int64_t SessionMatchCoin = 0;
  std::int64_t SessionBaseScore = 0;
  std::int64_t SessionTimeScore = 0;
  std::int64_t SessionVipScore = 0;
  std::int64_t RoundHighestTimestamp = 0;
  std::int32_t RoundHighestTimeAddition = 0;
  std::int32_t RoundHighestVIPLevel = 0;
  std::int32_t RoundHighestVIPAddition = 0;
  std::int64_t RoundHighestBaseScore = 0;
  std::int64_t RoundHighestTimeScore = 0;
  std::int64_t RoundHighestVipScore = 0;
  // 0 or less: running; from this stamp on: cancelled.
  std::int64_t CancelTimestamp = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Config", r.Config)
        .Field("Session", r.Session)
        .Field("SessionTimestamp", r.SessionTimestamp)
        .Field("SessionTimeAddition", r.SessionTimeAddition)
        .Field("SessionVIPLevel", r.SessionVIPLevel)
        .Field("SessionVIPAddition", r.SessionVIPAddition)
        .Field("SessionMatchCoin", r.SessionMatchCoin)
        .Field("SessionBaseScore", r.SessionBaseScore)
        .Field("SessionTimeScore", r.SessionTimeScore)
        .Field("SessionVipScore", r.SessionVipScore)
        .Field("RoundHighestTimestamp", r.RoundHighestTimestamp)
        .Field("RoundHighestTimeAddition", r.RoundHighestTimeAddition)
        .Field("RoundHighestVIPLevel", r.RoundHighestVIPLevel)
        .Field("RoundHighestVIPAddition", r.RoundHighestVIPAddition)
        .Field("RoundHighestBaseScore", r.RoundHighestBaseScore)
        .Field("RoundHighestTimeScore", r.RoundHighestTimeScore)
        .Field("RoundHighestVipScore", r.RoundHighestVipScore)
        .Field("CancelTimestamp", r.CancelTimestamp);
  }
};

// Reply of action 42. The entries are shared: a room or window holding one keeps it across
// a later fetch. An entry may be none.
struct AllMatchsData : WebRecord<AllMatchsData> {
  std::vector<std::shared_ptr<Match_Data>> Datas;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Datas", r.Datas);
  }
};

// One row of a round's ranking (the row at index i holds rank i + 1), or the player's own.
// The nickname carries its language tag after a "|".
struct MatchRankInfoBase : WebRecord<MatchRankInfoBase> {
  std::uint32_t dwUserID = 0;
  std::string szNickName;
  std::int32_t iFaceID = 0;
  std::int64_t lBaseScore = 0;
  std::int64_t lTimeScore = 0;
  std::int32_t iTime = 0;
  std::int32_t iTimePercent = 0;
  std::int64_t lVipScore = 0;
  std::int32_t iVipLevel = 0;
  std::int32_t iVipPercent = 0;
  std::optional<RewardItemBase> Reward;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("dwUserID", r.dwUserID)
        .Field("szNickName", r.szNickName)
        .Field("iFaceID", r.iFaceID)
        .Field("lBaseScore", r.lBaseScore)
        .Field("lTimeScore", r.lTimeScore)
        .Field("iTime", r.iTime)
        .Field("iTimePercent", r.iTimePercent)
        .Field("lVipScore", r.lVipScore)
        .Field("iVipLevel", r.iVipLevel)
        .Field("iVipPercent", r.iVipPercent)
        .Field("Reward", r.Reward);
  }
};

// One entry of the player's match record: a sign-up (RecordType 1) or a round's result.
struct MatchRecordBase : WebRecord<MatchRecordBase> {
  std::int64_t Timestamp = 0;
  std::int64_t MatchRoundStartTimestamp = 0;
  std::int64_t MatchRoundEndTimestamp = 0;
  std::int32_t RecordType = 1;
  EMatchType MatchType = EMatchType::Gold;
  std::string MatchName;
  std::optional<RewardItemBase> SignConsume;
  std::int32_t Rank = 0;
  std::optional<RewardItemBase> RewardItem;
  std::int32_t MatchIconType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Timestamp", r.Timestamp)
        .Field("MatchRoundStartTimestamp", r.MatchRoundStartTimestamp)
        .Field("MatchRoundEndTimestamp", r.MatchRoundEndTimestamp)
        .Field("RecordType", r.RecordType)
        .Field("MatchType", r.MatchType)
        .Field("MatchName", r.MatchName)
        .Field("SignConsume", r.SignConsume)
        .Field("Rank", r.Rank)
        .Field("RewardItem", r.RewardItem)
        .Field("MatchIconType", r.MatchIconType);
  }
};
