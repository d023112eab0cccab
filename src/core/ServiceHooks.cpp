#include "core/ServiceHooks.h"

#include "core/GLOBAL.h"
#include "core/ZR_VersionManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"

void InstallServiceHooks() {
  auto& web = WebGLOBAL::GetHooks();
  web.LoginToken = [] { return PlayerDataGLOBAL::mToken; };
  web.MachineID = [] { return GLOBAL::GetMachineID(); };
  web.PackageChannel = [] { return static_cast<std::int32_t>(GLOBAL::PACKAGECHANNEL); };
  web.RefreshRedPoint = [] { GLOBAL::RefreshRedPoint(); };
  web.IsRoomSocketPlaying = [] {
    return RoomSocketManager::HasInstance() &&
           RoomSocketManager::Instance().Status() == RoomSocketManager::EStatus::Playing;
  };
  web.SendRoomCommonLogic = [](std::int32_t actionID, const std::string& json, GLOBAL::Callback callback) {
    if (!RoomSocketManager::RouteCommonLogic(actionID, json, callback) && callback)
      callback(GLOBAL::Params{false});  // the room socket stopped playing in between
  };

  ZR_VersionManager::GetHooks().SetWebURL = [](const std::string& url) { WebGLOBAL::mURL = url; };
}
