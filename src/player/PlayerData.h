#pragma once
// The signed-in player's record as the web server sends it. Only the sections the socket
// managers read are here so far.

#include <cstdint>

struct RoleBaseData {
  std::uint32_t iGameID = 0xFFFFFFFF;
  std::int32_t iFaceID = 0;
  std::int32_t iCostExchangeCount = 0;
  std::uint64_t ulStateFlag = 0;      // EPlayerStateFlag bits
  std::int32_t iGroundGuideStep = 0;  // 0: the first ground not visited yet
};

struct RoleVIPData {
  std::int32_t iLevel = 0;
};

struct RoleLotteryData {
  std::int32_t iRewardFishNum = 0;
  std::int64_t lCumulativeNum = 0;
};

struct PlayerData {
  std::uint32_t mUserID = 0xFFFFFFFF;
  RoleBaseData mRoleBaseData;
  RoleVIPData mRoleVIPData;
  RoleLotteryData mLotteryData;
};
