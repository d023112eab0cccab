#pragma once
// What GLOBAL's shared services need of the layers above the foundation: the tables, the
// player data, the popups and the windows. The entry layer fills them when the program loads
// (game/ServiceHooks); an unset hook does nothing, and a question it would answer reads as
// "no" (false, 0).

#include <cstdint>
#include <functional>
#include <optional>

struct GlobalHooks {
  // TimeZone / 100 hours from the constant table; 0 while the table is not read.
  std::function<double()> ServerZoneHours;
  // What a ground asks of a player, from its row of the ground table; none without a row.
  struct GroundNeeds {
    int GroundType = 0;
    int NeedItemType = 0;
    std::int64_t NeedItemNum = 0;
    int NeedCannonLV = 0;
    int NeedVIPLV = 0;
  };
  std::function<std::optional<GroundNeeds>(int groundID)> GroundRow;
  // The player's VIP level, classic cannon level and whether they hold itemNum of itemType.
  std::function<int()> VIPLevel;
  std::function<int()> ClassicCannonLevel;
  std::function<bool(int itemType, std::int64_t itemNum)> IsItemEnough;
  // The day's free auto-fire seconds of the constant table.
  std::function<std::int64_t()> AutoFireFreeSecondForDay;
  // The logged-in player's user id and the player data's server time.
  std::function<std::uint32_t()> UserID;
  std::function<std::int64_t()> PlayerServerTimeStamp;
  // The bodies of GLOBAL's facade calls of the same names.
  std::function<void()> RefreshRedPoint;
  std::function<void()> ShowFunctionNotOpenTips;
  std::function<void()> DiamondNotEnough;
  std::function<void()> ShowKickOutTips;
  // Every window hidden and the client back to login.
  std::function<void()> BackToLogin;

  static GlobalHooks& Get();
};
