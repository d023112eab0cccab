#pragma once
// The records the ground score rankings hand to their views: a ranked place (slot), the day
// sheet of the colour, rough and gem-stone windows, and the magic-hunt places.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "windows/Message.h"

// A ranked place. UserID 0xFFFFFFFF marks a place nobody holds; its TotalScore is then the
// least score that may hold it. As the own-place record: Rank 0 for no place, TotalScore the
// player's own score.
struct GroundRankInfo {
  static constexpr std::uint32_t EMPTY = 0xFFFFFFFFu;
  std::uint32_t UserID = 0;
  std::int32_t Rank = -1;
  std::string Name;
  std::int64_t TotalScore = 0;
  std::int64_t ScoreAdded = 0;
};

// One day's ranking of a sheet (the gem-stone sheet has no rank type and no colour-A flag).
class GroundRankDaySheetMsg : public Message {
 public:
  using RankInfo = GroundRankInfo;
  virtual void Reset() {
    update = false;
    mRankInfoNum = 0;
  }
  bool update = false;
  std::int32_t mDayType = 0;  // 1 today, 2 yesterday
  std::int64_t mRankTime = 0;
  std::int32_t mRankInfoNum = 0;       // the places to show
  std::vector<RankInfo> mRankInfos;    // place 1 first; reused, may be longer than mRankInfoNum
  RankInfo mMyRankInfo;
};

// A sheet with a score and a lucky-score ranking, on either colour ground.
class GroundRankSheetMsg : public GroundRankDaySheetMsg {
 public:
  void Reset() override {
    GroundRankDaySheetMsg::Reset();
    mIsA = false;
  }
  bool mIsA = false;
  std::int32_t mRankType = 0;  // 1 score, 2 lucky score
};

// A magic-hunt place; mRank NO_RANK after Reset.
struct MagicHuntRankItemInfo {
  static constexpr std::int32_t NO_RANK = std::numeric_limits<std::int32_t>::max();
  void Reset() { mRank = NO_RANK; }
  std::uint32_t mUserID = 0;
  std::string mNickName;
  std::int32_t mRank = 0;
  std::int64_t mScore = 0;
};
