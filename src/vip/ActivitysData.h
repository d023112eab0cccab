#pragma once
// The charge activities as the web server sends them (GetActivitysData, action 41): the
// accumulated charge and the daily gift. Times are ms since 1970 UTC on the server clock,
// money of the accumulated charge in whole Ks, daily-gift prices in hundredths of a Ks.
//
// A record built without JSON holds zeros and empty lists, and ActivitysData both
// activities. A key the reply lacks keeps that default; a key the reply sends as null leaves
// the member absent (std::nullopt), and so does a null entry of a list. ReadActivitysData
// reads a reply that way; the rules read an absent member as closed, none, 0 or false.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "net/web/RewardItemBase.h"
#include "net/web/WebJson.h"

struct Activitys_ChargeAccumulativeOption : WebRecord<Activitys_ChargeAccumulativeOption> {
  std::int64_t TargetMoney = 0;  // whole Ks; also the target's identity in a claim
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("TargetMoney", r.TargetMoney).Field("Rewards", r.Rewards);
  }
};

struct Activitys_ChargeAccumulative : WebRecord<Activitys_ChargeAccumulative> {
  std::int64_t StartTimestamp = 0;  // start of the first cycle
  std::int32_t CycleDay = 0;        // days of one cycle
  std::int32_t CycleCount = 0;      // number of cycles
  std::int64_t ChargedMoney = 0;    // charged in the current cycle
  std::int64_t LastChargeTimestamp = 0;
  std::optional<std::vector<std::int64_t>> GettedTargetMoneys = std::vector<std::int64_t>{};
  std::optional<std::vector<std::optional<Activitys_ChargeAccumulativeOption>>> Options =
      std::vector<std::optional<Activitys_ChargeAccumulativeOption>>{};
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("StartTimestamp", r.StartTimestamp)
        .Field("CycleDay", r.CycleDay)
        .Field("CycleCount", r.CycleCount)
        .Field("ChargedMoney", r.ChargedMoney)
        .Field("LastChargeTimestamp", r.LastChargeTimestamp)
        .Field("GettedTargetMoneys", r.GettedTargetMoneys)
        .Field("Options", r.Options);
  }
};

struct Activitys_DailyGiftOptionDayRewards : WebRecord<Activitys_DailyGiftOptionDayRewards> {
  std::int32_t Day = 0;  // 1-based
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Day", r.Day).Field("Rewards", r.Rewards);
  }
};

struct Activitys_DailyGiftOption : WebRecord<Activitys_DailyGiftOption> {
  std::int32_t ID = 0;      // the gift's id, the shop id of its cash purchase
  std::int64_t Price = 0;   // hundredths of a Ks
  std::int32_t LastBuyDay = 0;         // 0: never bought
  std::int64_t LastBuyTimestamp = 0;   // 0: never
  std::optional<std::vector<std::optional<Activitys_DailyGiftOptionDayRewards>>> DayRewards =
      std::vector<std::optional<Activitys_DailyGiftOptionDayRewards>>{};
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ID", r.ID)
        .Field("Price", r.Price)
        .Field("LastBuyDay", r.LastBuyDay)
        .Field("LastBuyTimestamp", r.LastBuyTimestamp)
        .Field("DayRewards", r.DayRewards);
  }
};

struct Activitys_DailyGift : WebRecord<Activitys_DailyGift> {
  std::int64_t StartTimestamp = 0;  // the activity has no end
  std::optional<std::vector<std::optional<Activitys_DailyGiftOption>>> Options =
      std::vector<std::optional<Activitys_DailyGiftOption>>{};
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("StartTimestamp", r.StartTimestamp).Field("Options", r.Options);
  }
};

struct ActivitysData : WebRecord<ActivitysData> {
  std::optional<Activitys_ChargeAccumulative> ChargeAccumulativeData = Activitys_ChargeAccumulative{};
  std::optional<Activitys_DailyGift> DailyGiftData = Activitys_DailyGift{};
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ChargeAccumulativeData", r.ChargeAccumulativeData).Field("DailyGiftData", r.DailyGiftData);
  }
};

// Reads the JSON of an ActivitysData reply; nullopt when it is not JSON or does not fit.
std::optional<ActivitysData> ReadActivitysData(std::string_view text);
// The same for a value already parsed.
std::optional<ActivitysData> ReadActivitysData(const WebJson& json);
