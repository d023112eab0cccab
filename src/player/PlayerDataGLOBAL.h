#pragma once
// What the client knows about the signed-in player: the hall endpoint and dynamic pass of the
// login, the login token and the player record. The dynamic pass and the token are secrets:
// they are sent to the servers and never logged.

#include <cstdint>
#include <memory>
#include <string>

#include "player/PlayerData.h"

class PlayerDataGLOBAL {
 public:
  static std::string mLobbyIP;
  static std::uint16_t mLobbyPort;
  static std::string mDynamicPass;
  static std::string mToken;
  // Null until the first login or register reply.
  static std::shared_ptr<PlayerData> mPlayerData;

  // The player's user id; 0xFFFFFFFF before a record arrived.
  static std::uint32_t UserID();
  // mRoleVIPData.iLevel; 0 before a record arrived.
  static int VIPLevel();
  // The room server announced a new cost-exchange count: stored, and the exchange window told.
  static void CostExchangeCountChange(int count);
  // Bit 1 (FinishNoviceGuide) of a state-flag word.
  static bool PSF_IsFinishNoviceGuide(std::uint64_t lFlag) { return (lFlag & 2u) != 0; }
};
