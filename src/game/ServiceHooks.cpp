#include "game/ServiceHooks.h"

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"

namespace {
// A hook somebody already installed (a test, another start-up step) is kept.
template <class Hook, class Fn>
void Fill(Hook& hook, Fn fn) {
  if (!hook) hook = std::move(fn);
}
}  // namespace

void InstallServiceHooks() {
  auto& web = WebGLOBAL::GetHooks();
  Fill(web.LoginToken, [] { return PlayerDataGLOBAL::mToken; });
  Fill(web.PlayerGameID, []() -> std::uint32_t {
    return PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID : 0;
  });
  Fill(web.RefreshRedPoint, [] { GLOBAL::RefreshRedPoint(); });
  Fill(web.IsRoomSocketPlaying, [] {
    return RoomSocketManager::HasInstance() &&
           RoomSocketManager::Instance().Status() == RoomSocketManager::EStatus::Playing;
  });
  Fill(web.SendRoomCommonLogic,
       [](std::int32_t actionID, const std::string& json, GLOBAL::Callback callback) {
         if (!RoomSocketManager::RouteCommonLogic(actionID, json, callback) && callback)
           callback(GLOBAL::Params{false});  // the room socket stopped playing in between
       });
  Fill(web.ShowKickOutTips, [] { GLOBAL::ShowKickOutTips(); });
  Fill(web.ShowCenterTips, [](int textId, float seconds) {
    SystemTipsWndController::Instance().ShowCenterWordTips(seconds, textId);
  });
  Fill(web.ShowErrorCode, [](std::uint32_t errorCode, const std::string& message) {
    RoleInfoTipsWndController::Instance().ShowErrorCode(errorCode, message);
  });
  Fill(web.ShowMessageBox, [](const std::string& text) {
    SysMessageWndController::Instance().ShowNormalMsg1(text, nullptr, true, nullptr);
  });

  Fill(SceneMain::GetPopupHooks().ShowCenterWordTips, [](float seconds, int textId) {
    SystemTipsWndController::Instance().ShowCenterWordTips(seconds, textId);
  });

  auto& version = ZR_VersionManager::GetHooks();
  Fill(version.SetWebURL, [](const std::string& url) { WebGLOBAL::mURL = url; });
  Fill(version.ShowNormalMsg1,
       [](const std::string& content, bool mask, std::function<void(bool OK)> callback) {
         SysMessageWndController::Instance().ShowNormalMsg1(
             content,
             [callback](bool ok, std::shared_ptr<GLOBAL::Params>) {
               if (callback) callback(ok);
             },
             mask, nullptr);
       });
}
