#pragma once
// The cached match list and every schedule and sign-up question about it; the match reminder
// and the round-result pushes.
//
// All times are milliseconds since 1970 UTC against the server clock; calendar days are days
// of the server's zone. A match's day 0 begins at the server-zone midnight of the day holding
// its StartDayTimestamp; round r of day d starts StartMinuteForEveryDay minutes after day d's
// midnight plus r rounds and pauses, and lasts MatchHour hours.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/RewardItemBase.h"
#include "net/web/WebMatchRecords.h"

class MatchManager : public ManagerBase<MatchManager> {
 public:
  // A round the player signed up for, whose result opens once it is over.
  struct ResultPushData {
    ResultPushData() = default;
    ResultPushData(std::int32_t matchID, std::int32_t matchDay, std::int32_t matchRound,
                   std::int64_t matchRoundEndTimestamp)
        : mMatchID(matchID),
          mMatchDay(matchDay),
          mMatchRound(matchRound),
          mMatchRoundEndTimestamp(matchRoundEndTimestamp) {}
    std::int32_t mMatchID = 0;
    std::int32_t mMatchDay = 0;
    std::int32_t mMatchRound = 0;
    std::int64_t mMatchRoundEndTimestamp = 0;
    bool operator==(const ResultPushData&) const = default;
  };
  using MatchDataPtr = std::shared_ptr<Match_Data>;

  static constexpr std::int64_t DAY_MS = 86400000;
  static constexpr const char* SAVEKEY_FORMAT = "MATCH_RESULTPUSHDATA_SAVEKEY_FORMAT_{0}";

  // Drop the cache, clear the reminder and empty the push list.
  void Initialize() override;
  void Clear() override;
  // While a list is cached: the reminder, then the result pushes.
  void Update() override;

  // Drops the cached matches and fetches them all; the callback gets {ok}, once.
  virtual void GetMatchAllData(GLOBAL::Callback callback);
  // After entering the game: the user's saved round-result pushes are read back.
  virtual void EnterGameSuccess();

  // --- the list ---

  // The cached entries, or null when nothing is cached.
  const std::vector<MatchDataPtr>* GetMatchDataList() const;
  // The first entry with a Config of that id; null when none.
  MatchDataPtr GetMatchData(int matchID) const;
  // The match a ground belongs to (0: none) and the match coins one shot of a match costs.
  virtual int GetMatchIDByGroundID(int groundID);
  virtual std::int64_t MatchBulletCoin(int matchID);
  // The player's session in the match of the ground; false (and bullet coin 100) when there
  // is no such match.
  virtual bool GetMatchStartData(int groundID, std::int64_t& matchCoin, std::int64_t& baseScore,
                                 std::int64_t& timeScore, std::int64_t& vipScore, std::int64_t& bulletCoin);

  // --- the schedule ---

  // The day and round a moment falls in (a moment at a round's end belongs to the next
  // round; a round running past midnight belongs to the day it started); false after the
  // match or without a match.
  bool MatchDayAndRound(int matchID, std::int64_t timestamp, int& day, int& round) const;
  // Start and end of any round of a day before OpenDays.
  bool MatchDayRoundTime(int matchID, int day, int round, std::int64_t& startTimestamp,
                         std::int64_t& endTimestamp) const;
  // Whole days from the match's day 0 to the moment; -1 at or before it or without a match.
  int MatchDay(int matchID, std::int64_t timestamp) const;
  // The match's day 0 midnight and the end of its last round (nullopt: no match, or out of
  // range).
  static std::optional<std::int64_t> BaseTimestamp(const Match_Config& config);
  static std::optional<std::int64_t> LastEndTimestamp(const Match_Config& config);

  // --- sign-up rules (each resets a session that belongs to an older round first) ---

  int MatchSignedCount(int matchID);
  std::int64_t LessMatchCoin(int matchID);
  bool IsMatchCanShow(int matchID);
  bool IsGoldMatchCanShow();
  bool IsGrandPrixMatchCanShow();
  // Whether a sign-up for the current round is allowed; msgShow shows the refusal.
  bool IsMatchCanSign(int matchID, bool msgShow);
  bool IsMatchCanContinue(int matchID);

  // Price of the sign-up after signedCount earlier ones in the round; none for a free list.
  static std::optional<RewardItemBase> SignConsume(const Match_Config& config, int signedCount);
  int SignAddition(const MatchDataPtr& matchData);
  int VIPLevel(const MatchDataPtr& matchData);
  int VIPAddition(const MatchDataPtr& matchData);
  static int VIPAddition(const Match_Config& config, int vipLevel);
  static const std::vector<Match_Config_RankReward>& MatchRankRewards(const Match_Config& config);
  // The largest MaxRank (never below 0).
  static int MatchRankNum(const std::vector<Match_Config_RankReward>& rankConfig);
  // The rank rows a window lays out for a match: MatchRankNum, at most GLOBAL::RankPlaceLimit.
  static int MatchRankRows(const std::vector<Match_Config_RankReward>& rankConfig);
  // The reward of the first row covering the rank.
  static std::optional<RewardItemBase> MatchRankReward(const std::vector<Match_Config_RankReward>& rankConfig,
                                                       int rank);

  // The sign-up countdown "{0:D2}:{1:D2}:{2:D2}" of whole seconds, hours not wrapped.
  static std::string CountdownText(std::int64_t milliseconds);

  // --- reminder and result pushes ---

  void GetRemindMatch(const AllMatchsData* allMatchData);
  void RemindMatchUpdate();
  void ResultPushDataUpdate();
  void SignUpSuccess2ResultPush(int matchID);
  void RemoveResultPushData(int matchID, int day, int round);
  void LoadResultPushDataForLoginSuccess();
  static std::vector<ResultPushData> SaveString2ResultPushDatas(std::string_view text);
  static std::string ResultData2SaveString(const std::vector<ResultPushData>& list);

  // The texts of the sign-up refusals.
  static const std::string MSG_CANCELLED;
  static const std::string MSG_COUNTDOWN;
  static const std::string MSG_NO_SIGNUPS_LEFT;
  static const std::string MSG_DEADLINE;

  std::optional<AllMatchsData> mAllMatchsData;
  std::int32_t mRemindMatchID = 0;
  std::int64_t mRemindTimestamp = 0;
  std::vector<ResultPushData> mResultPushDatas;
  std::string mResultPushDatasSaveKey;

 private:
  void Reset();
  void AllMatchDataReset();
  void MatchDataReset(Match_Data& data);
  // Resets the session fields that belong to an older round; false when the current round
  // cannot be computed (nothing touched).
  bool SessionReset(int matchID, Match_Data& data);
  void SaveResultPushDatas();
  // The first index of a tier list for a count that may be negative or past the end.
  static std::size_t Tier(std::int64_t count, std::size_t size);
};
