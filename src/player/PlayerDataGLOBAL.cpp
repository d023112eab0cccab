#include "player/PlayerDataGLOBAL.h"

#include "engine/Registry.h"
#include "shop/ExchangeWndController.h"

std::string PlayerDataGLOBAL::mLobbyIP;
std::uint16_t PlayerDataGLOBAL::mLobbyPort = 0;
std::string PlayerDataGLOBAL::mDynamicPass;
std::string PlayerDataGLOBAL::mToken;
std::shared_ptr<PlayerData> PlayerDataGLOBAL::mPlayerData;

namespace {
[[maybe_unused]] const bool kPlayerDataReset =
    (engine::Registry::AddReset("PlayerDataGLOBAL",
                                [] {
                                  PlayerDataGLOBAL::mLobbyIP.clear();
                                  PlayerDataGLOBAL::mLobbyPort = 0;
                                  PlayerDataGLOBAL::mDynamicPass.clear();
                                  PlayerDataGLOBAL::mToken.clear();
                                  PlayerDataGLOBAL::mPlayerData.reset();
                                }),
     true);
}  // namespace

std::uint32_t PlayerDataGLOBAL::UserID() { return mPlayerData ? mPlayerData->mUserID : 0xFFFFFFFF; }

int PlayerDataGLOBAL::VIPLevel() { return mPlayerData ? mPlayerData->mRoleVIPData.iLevel : 0; }

void PlayerDataGLOBAL::CostExchangeCountChange(int count) {
  if (mPlayerData) mPlayerData->mRoleBaseData.iCostExchangeCount = count;
  ExchangeWndController::Instance().CostExchangeCountChange();
}
