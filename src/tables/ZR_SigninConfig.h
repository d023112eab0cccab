/*
 * Declares the calendar kinds, the sign-in row keyed by SignInID, and the manager with the id
 * where each calendar starts. All four calendars share one table, told apart by SignInType and by
 * id range.
 */
#pragma once
// The sign-in calendars: seven-day and month days and their cumulative chests.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

enum class ESignInType : int { SeventDay = 1, SeventCumulative = 2, MonthDay = 3, MonthCumulative = 4 };

struct ZR_SigninConfig {
  int SignInID = 0;
  // A plain int, so comparing it with the scoped ESignInType takes a cast; the default 0 matches
  // none of its values.
  int SignInType = 0;
  int DayNum = 0;
  int ItemReward1Type = 0;
  std::int64_t ItemReward1Num = 0;
  int Reward1BindFlag = 0;
  int ItemReward2Type = 0;
  std::int64_t ItemReward2Num = 0;
  int Reward2BindFlag = 0;
  int ItemReward3Type = 0;
  std::int64_t ItemReward3Num = 0;
  int Reward3BindFlag = 0;
  int CannonRewardType = 0;
  int VIPLevelDouble = 0;

  int Key() const { return SignInID; }
  static const TableSchema<ZR_SigninConfig>& Schema();
};

class ZR_SigninConfigManager : public TableManager<ZR_SigninConfig, ZR_SigninConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_SigninConfig";
  // The first row of each calendar.
  static constexpr int SIGNINID_SEVENTDAY_STARTID = 1;
  // Ids 1 to 10 come before this start, and the month days have 101 to 150.
  static constexpr int SIGNINID_SEVENTCUMULATIVE_STARTID = 11;
  static constexpr int SIGNINID_MONTHDAY_STARTID = 101;
  static constexpr int SIGNINID_MONTHCUMULATIVE_STARTID = 151;
};
