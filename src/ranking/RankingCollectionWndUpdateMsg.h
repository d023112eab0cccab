#pragma once
// The one update message of the ranking collection and its two panel messages. Made once and
// reused: record lists only grow, and each panel's RecordNum says how many leading entries
// are valid.

#include <cstdint>
#include <string>
#include <vector>

#include "windows/EGameMsg.h"
#include "windows/Message.h"

// The ten rankings of the collection.
enum class ERankingCollectionType {
  None = 0,
  ColorLuckyScore = 1,
  ColorScore = 2,
  RoughLuckyScore = 3,
  RoughScore = 4,
  GemStoneScore = 5,
  MagicHuntScore = 6,
  RoleGold = 7,
  RoleWarhead = 8,
  Color_A_LuckyScore = 9,
  Color_A_Score = 10,
};

class RankingCollectionWndUpdateMsg : public Message {
 public:
  static constexpr std::uint32_t NO_PLAYER = 0xFFFFFFFF;

  // One place of a score ranking; UserID NO_PLAYER when no player holds it.
  struct Type1RankInfo {
    void Reset() { *this = Type1RankInfo(); }

    std::uint32_t UserID = NO_PLAYER;
    std::int32_t Rank = -1;
    std::string Name;
    std::int64_t TotalScore = 0;
    std::int64_t ScoreAdded = 0;
    std::int32_t Reward1Type = 0;
    std::int64_t Reward1Num = 0;
    std::int32_t Reward2Type = 0;
    std::int64_t Reward2Num = 0;
    std::int32_t FaceID = 0;
    std::int32_t VIPLevel = 0;
  };

  // One row of the gold or warhead ranking.
  struct Type2RankInfo {
    void Reset() { *this = Type2RankInfo(); }

    std::uint32_t UserID = NO_PLAYER;
    std::int32_t Rank = -1;
    std::int32_t HeadIcon = 0;
    std::string Name;
    std::int64_t Value1 = 0;
    std::int64_t Value2 = 0;
    std::int64_t Value3 = 0;
  };

  // The score panel's message.
  class Type1InfoPanelUpdateMsg : public Message {
   public:
    // Keeps the kind, the time stamp, the day flag, the player's place and the records.
    void Reset();

    bool update = false;
    ERankingCollectionType mCurRankType = ERankingCollectionType::None;
    std::int64_t RankTimestamp = 0;  // ms of server time
    bool IsToday = false;
    std::int32_t MyRank = 0;  // always 0: RecordMyRank is the place
    std::int64_t MyTotalScore = 0;
    std::int64_t MyScoreAdded = 0;
    std::int32_t MyAdditionPercent = 0;
    std::int32_t MyReward1Type = 0;
    std::int64_t MyReward1Num = 0;
    std::int32_t MyReward2Type = 0;
    std::int64_t MyReward2Num = 0;
    std::string FirstNickName;
    std::int32_t FirstVIPLevel = 0;
    std::int32_t FirstHeadIcon = 0;
    std::int32_t RecordNum = 0;
    std::int32_t RecordMyRank = 0;
    std::vector<Type1RankInfo> Records;
  };

  // The gold and warhead panel's message.
  class Type2InfoPanelUpdateMsg : public Message {
   public:
    // Keeps everything but the flag and the count.
    void Reset() {
      update = false;
      RecordNum = 0;
    }

    bool update = false;
    ERankingCollectionType mCurRankType = ERankingCollectionType::None;
    std::string mTop1InfoNickName;
    std::int32_t mTop1InfoHeadIcon = 0;
    std::string mTop2InfoNickName;
    std::int32_t mTop2InfoHeadIcon = 0;
    std::string mTop3InfoNickName;
    std::int32_t mTop3InfoHeadIcon = 0;
    std::int32_t mMyInfoRank = 0;
    std::int32_t mMyInfoHeadIcon = 0;
    std::string mMyInfoNickName;
    std::int64_t mMyInfoValue1 = 0;
    std::int64_t mMyInfoValue2 = 0;
    std::int64_t mMyInfoValue3 = 0;
    std::int32_t RecordNum = 0;
    std::int32_t RecordMyRank = 0;
    std::vector<Type2RankInfo> Records;
    std::int64_t LessRankTime = 0;  // seconds to the next full hour of server time
  };

  RankingCollectionWndUpdateMsg() {
    cmd = 0;
    major = static_cast<std::int32_t>(EGameMsg::RankingCollectionWnd);
  }
  // Keeps the kinds of the message and of the panel to show.
  void Reset() {
    updateRankType = false;
    mType1InfoPanelUpdateMsg.Reset();
    mType2InfoPanelUpdateMsg.Reset();
    updateGold = false;
    updateShowTypeInfo = false;
  }

  bool updateRankType = false;  // lay the sheet list out for mCurRankType, set the tips button
  ERankingCollectionType mCurRankType = ERankingCollectionType::None;
  Type1InfoPanelUpdateMsg mType1InfoPanelUpdateMsg;
  Type2InfoPanelUpdateMsg mType2InfoPanelUpdateMsg;
  bool updateGold = false;          // redraw the gold and diamond labels
  bool updateShowTypeInfo = false;  // switch the content panel
  std::int32_t mTypeInfoType = 0;   // 1 the score panel, 2 the gold and warhead panel
};

inline void RankingCollectionWndUpdateMsg::Type1InfoPanelUpdateMsg::Reset() {
  update = false;
  MyRank = 0;
  MyTotalScore = 0;
  MyScoreAdded = 0;
  MyAdditionPercent = 0;
  MyReward1Type = 0;
  MyReward1Num = 0;
  MyReward2Type = 0;
  MyReward2Num = 0;
  RecordNum = 0;
  FirstNickName.clear();
  FirstVIPLevel = 0;
  FirstHeadIcon = 0;
}
