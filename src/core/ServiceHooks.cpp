/*
 * Connects the web layer and the version manager to the login data, room socket and message
 * windows by filling their hook tables with small forwarding lambdas. The lambdas look up their
 * targets when called, not when installed, so a token or socket state that changes later is still
 * seen.
 */
#include "core/ServiceHooks.h"

#include "core/GLOBAL.h"
#include "core/ZR_VersionManager.h"
#include "core/ui/RoleInfoTipsWnd.h"
#include "core/ui/SysMessageWnd.h"
#include "core/ui/SystemTipsWnd.h"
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
  // When the room socket does not take the request, the callback still gets an answer, the
  // one-item list {false}. When it does, nothing is called from here.
  web.SendRoomCommonLogic = [](std::int32_t actionID, const std::string& json, GLOBAL::Callback callback) {
    if (!RoomSocketManager::RouteCommonLogic(actionID, json, callback) && callback)
      callback(GLOBAL::Params{false});  // the room socket stopped playing in between
  };

  web.ShowKickOutTips = [] { GLOBAL::ShowKickOutTips(); };
  // The hook takes the text id first, the window takes the seconds first. Both numbers convert
  // silently, so a swapped pair would still compile.
  web.ShowCenterTips = [](int textId, float seconds) {
    SystemTipsWndController::Instance().ShowCenterWordTips(seconds, textId);
  };
  web.ShowErrorCode = [](std::uint32_t errorCode, const std::string& message) {
    RoleInfoTipsWndController::Instance().ShowErrorCode(errorCode, message);
  };
  web.ShowMessageBox = [](const std::string& text) {
    SysMessageWndController::Instance().ShowNormalMsg1(text, nullptr, true, nullptr);
  };

  auto& version = ZR_VersionManager::GetHooks();
  version.SetWebURL = [](const std::string& url) { WebGLOBAL::mURL = url; };
  // Adapts the one-argument callback to the window's two-argument one, dropping the parameter
  // list. The callback is captured by copy because the answer may come after this call has
  // returned.
  version.ShowNormalMsg1 = [](const std::string& content, bool mask, std::function<void(bool OK)> callback) {
    SysMessageWndController::Instance().ShowNormalMsg1(
        content,
        [callback](bool ok, std::shared_ptr<GLOBAL::Params>) {
          if (callback) callback(ok);
        },
        mask, nullptr);
  };
}
