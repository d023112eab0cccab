#pragma once
// Configurations kept on the web server: the mall exchange offers and the special grounds'
// rank rewards. A window asks for one by its id (GetConfig) and parses the reply's ConfigJson
// text a second time into one of the Http_ records.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/web/IWebRequestBase.h"

enum class EConfigID {
  S_ExchangeConfigs = 1,
  Ground_Ground_0 = 2,
  Ground_Ground_1 = 3,
  Ground_Ground_2 = 4,
  Ground_Ground_3 = 5,
  Ground_Ground_4 = 6,
  Ground_Ground_5 = 7,
  Ground_Ground_6 = 8,
  Ground_Ground_11 = 9,
  Ground_Ground_21 = 10,
  S_ConstantConfig = 11,
  S_ItemConfig = 12,
  S_ColorScoreRankRewardConfigs = 13,
  S_ColorLuckyScoreRankRewardConfigs = 14,
  S_RoughScoreRankRewardConfigs = 15,
  S_RoughLuckyScoreRankRewardConfigs = 16,
  S_GemStoneScoreRankRewardConfigs = 17,
  S_MagicHuntGroundRankRewardConfigs = 18,
  S_LotteryConfigs = 19,
  S_MagicGoldExchangeConfigs = 20,
  Ground_Ground_2_A_ = 21,
  S_Color_A_ScoreRankRewardConfigs = 22,
  S_Color_A_LuckyScoreRankRewardConfigs = 23,
  IDCount = 24,  // the number of ids, not an id
};

struct WebRequest_GetConfigData : WebRequestData<WebRequest_GetConfigData> {
  EConfigID ConfigID = EConfigID::S_ExchangeConfigs;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ConfigID", r.ConfigID);
  }
};
class WebRequest_GetConfig : public WebRequestWithData<WebRequest_GetConfigData> {
 public:
  explicit WebRequest_GetConfig(EConfigID configID) : WebRequestWithData(EActionID::GetConfig) {
    Data.ConfigID = configID;
  }
};

// ConfigJson: the configuration record as JSON text.
struct WebResponse_GetConfigData : WebRecord<WebResponse_GetConfigData> {
  EConfigID ConfigID = EConfigID::S_ExchangeConfigs;
  std::string ConfigJson;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ConfigID", r.ConfigID).Field("ConfigJson", r.ConfigJson);
  }
};

// --- items ------------------------------------------------------------------------------------

struct Http_ItemBase : WebRecord<Http_ItemBase> {
  Http_ItemBase() = default;
  Http_ItemBase(std::int32_t itemType, std::int64_t itemNum) : ItemType(itemType), ItemNum(itemNum) {}
  std::int32_t ItemType = 0;
  std::int64_t ItemNum = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ItemType", r.ItemType).Field("ItemNum", r.ItemNum);
  }
};

struct Http_RewardItemBase : WebRecord<Http_RewardItemBase> {
  Http_RewardItemBase() = default;
  Http_RewardItemBase(std::int32_t itemType, std::int64_t itemNum, bool bindFlag)
      : ItemType(itemType), ItemNum(itemNum), BindFlag(bindFlag) {}
  std::int32_t ItemType = 0;
  std::int64_t ItemNum = 0;
  bool BindFlag = false;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ItemType", r.ItemType).Field("ItemNum", r.ItemNum).Field("BindFlag", r.BindFlag);
  }
};

// --- exchange offers --------------------------------------------------------------------------

struct Http_ExchangeConfig : WebRecord<Http_ExchangeConfig> {
  std::int32_t ID = 0;
  std::int32_t VIPLevelLimit = 0;
  Http_ItemBase ConsumeItem;
  std::int32_t RewardUseType = 0;
  Http_RewardItemBase RewardItem;
  std::int32_t NumLimitDayReset = 0;
  std::int32_t NumLimitType = 0;
  std::int64_t NumLimit = 0;
  std::string Name;
  bool BroadCast = false;
  std::int32_t IconType = 0;
  bool Recommend = false;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ID", r.ID)
        .Field("VIPLevelLimit", r.VIPLevelLimit)
        .Field("ConsumeItem", r.ConsumeItem)
        .Field("RewardUseType", r.RewardUseType)
        .Field("RewardItem", r.RewardItem)
        .Field("NumLimitDayReset", r.NumLimitDayReset)
        .Field("NumLimitType", r.NumLimitType)
        .Field("NumLimit", r.NumLimit)
        .Field("Name", r.Name)
        .Field("BroadCast", r.BroadCast)
        .Field("IconType", r.IconType)
        .Field("Recommend", r.Recommend);
  }
};

struct Http_ExchangeConfigs : WebRecord<Http_ExchangeConfigs> {
  std::map<std::int32_t, Http_ExchangeConfig> Configs;  // by offer id
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Configs", r.Configs);
  }
};

// --- rank rewards -----------------------------------------------------------------------------

// A band of ranks MinRank to MaxRank and its rewards; every set below lists its own band type.
template <class T>
struct Http_RankRewardBand : WebRecord<T> {
  std::int32_t MinRank = 0;
  std::int32_t MaxRank = 0;
  std::vector<Http_RewardItemBase> ItemRewards;
  std::int32_t ScoreLimit = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("MinRank", r.MinRank)
        .Field("MaxRank", r.MaxRank)
        .Field("ItemRewards", r.ItemRewards)
        .Field("ScoreLimit", r.ScoreLimit);
  }
};

struct Http_ColorScoreRankRewardConfig : Http_RankRewardBand<Http_ColorScoreRankRewardConfig> {};
struct Http_ColorLuckyScoreRankRewardConfig : Http_RankRewardBand<Http_ColorLuckyScoreRankRewardConfig> {};
struct Http_RoughScoreRankRewardConfig : Http_RankRewardBand<Http_RoughScoreRankRewardConfig> {};
struct Http_RoughLuckyScoreRankRewardConfig : Http_RankRewardBand<Http_RoughLuckyScoreRankRewardConfig> {};
struct Http_GemStoneScoreRankRewardConfig : Http_RankRewardBand<Http_GemStoneScoreRankRewardConfig> {};

struct Http_ColorScoreRankRewardConfigs : WebRecord<Http_ColorScoreRankRewardConfigs> {
  std::vector<Http_ColorScoreRankRewardConfig> RankRewards;
  std::int32_t ScoreLimit = 0;
  std::int32_t PlayerNumLimit = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RankRewards", r.RankRewards)
        .Field("ScoreLimit", r.ScoreLimit)
        .Field("PlayerNumLimit", r.PlayerNumLimit);
  }
};

struct Http_ColorLuckyScoreRankRewardConfigs : WebRecord<Http_ColorLuckyScoreRankRewardConfigs> {
  std::int32_t ScoreLimit = 0;
  std::int32_t PlayerNumLimit = 0;
  std::vector<Http_ColorLuckyScoreRankRewardConfig> RankRewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ScoreLimit", r.ScoreLimit)
        .Field("PlayerNumLimit", r.PlayerNumLimit)
        .Field("RankRewards", r.RankRewards);
  }
};

struct Http_RoughScoreRankRewardConfigs : WebRecord<Http_RoughScoreRankRewardConfigs> {
  std::vector<Http_RoughScoreRankRewardConfig> RankRewards;
  std::int32_t ScoreLimit = 0;
  std::int32_t PlayerNumLimit = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RankRewards", r.RankRewards)
        .Field("ScoreLimit", r.ScoreLimit)
        .Field("PlayerNumLimit", r.PlayerNumLimit);
  }
};

struct Http_RoughLuckyScoreRankRewardConfigs : WebRecord<Http_RoughLuckyScoreRankRewardConfigs> {
  std::int32_t ScoreLimit = 0;
  std::int32_t PlayerNumLimit = 0;
  std::vector<Http_RoughLuckyScoreRankRewardConfig> RankRewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ScoreLimit", r.ScoreLimit)
        .Field("PlayerNumLimit", r.PlayerNumLimit)
        .Field("RankRewards", r.RankRewards);
  }
};

struct Http_GemStoneScoreRankRewardConfigs : WebRecord<Http_GemStoneScoreRankRewardConfigs> {
  std::vector<Http_GemStoneScoreRankRewardConfig> RankRewards;
  std::int32_t ScoreLimit = 0;
  std::int32_t PlayerNumLimit = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RankRewards", r.RankRewards)
        .Field("ScoreLimit", r.ScoreLimit)
        .Field("PlayerNumLimit", r.PlayerNumLimit);
  }
};

struct Http_MagicHuntGroundRankRewardConfigOption : WebRecord<Http_MagicHuntGroundRankRewardConfigOption> {
  std::int32_t MinRank = 0;
  std::int32_t MaxRank = 0;
  std::vector<Http_RewardItemBase> RewardItems;
  std::int32_t ScoreLimit = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("MinRank", r.MinRank)
        .Field("MaxRank", r.MaxRank)
        .Field("RewardItems", r.RewardItems)
        .Field("ScoreLimit", r.ScoreLimit);
  }
};

struct Http_MagicHuntGroundRankRewardConfig : WebRecord<Http_MagicHuntGroundRankRewardConfig> {
  std::int32_t RewardType = 0;
  std::int64_t ScoreLimit = 0;
  std::vector<Http_MagicHuntGroundRankRewardConfigOption> RankRewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RewardType", r.RewardType).Field("ScoreLimit", r.ScoreLimit).Field("RankRewards", r.RankRewards);
  }
};

struct Http_MagicHuntGroundRankRewardConfigs : WebRecord<Http_MagicHuntGroundRankRewardConfigs> {
  std::int64_t RankScoreLimit = 0;
  std::vector<Http_MagicHuntGroundRankRewardConfig> RewardConfigs;
  std::int32_t PlayerNumLimit = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RankScoreLimit", r.RankScoreLimit)
        .Field("RewardConfigs", r.RewardConfigs)
        .Field("PlayerNumLimit", r.PlayerNumLimit);
  }
};
