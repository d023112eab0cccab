/*
 * Connects lower-level modules to the managers and windows they need, by storing lambdas in the
 * hook tables those modules own. The standing hooks are assigned during static initialisation,
 * while the web, popup and version hooks are filled in when SceneMain::Start calls
 * InstallServiceHooks. Most lambdas look up their manager or read player data only when called, so
 * installing them early doesn't build those managers. The two groups treat an occupied slot
 * differently: the standing installers overwrite it, and Fill keeps it.
 */
#include "game/ServiceHooks.h"

#include <memory>
#include <string>
#include <utility>

#include "foundation/GLOBAL.h"
#include "foundation/GlobalHooks.h"
#include "foundation/SoundService.h"
#include "fx/BigTurntableManager.h"
#include "fx/SoundManager.h"
#include "fx/ZR_BulletEffectManager.h"
#include "fx/ZR_BulletFireEffectManager.h"
#include "fx/ZR_BulletNetEffectManager.h"
#include "fx/ZR_FishDeadEffectManager.h"
#include "fx/ZR_FishEnterEffectManager.h"
#include "game/SceneMain.h"
#include "lobby/BackgroundWnd.h"
#include "lobby/MainWndController.h"
#include "lobby/ZR_BroadCastManager.h"
#include "net/tcp/HallSocketManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomSocketClient.h"
#include "room/fish/ZR_FishObjectPoolManager.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "shop/ExchangeWndController.h"
#include "shop/ShopWndNewController.h"
#include "social/FriendChatManager.h"
#include "social/MailManager.h"
#include "social/MailWndController.h"
#include "tables/TableHooks.h"
#include "tables/ZR_ConstantConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tasks/SignIn7DayWndController.h"
#include "tasks/TaskWndController.h"
#include "update/ZR_VersionManager.h"
#include "vip/VIPWndController.h"
#include "windows/WindowManager.h"

namespace {
// A hook somebody already installed (a test, another start-up step) is kept.
template <class Hook, class Fn>
void Fill(Hook& hook, Fn fn) {
  // This also makes a second InstallServiceHooks call harmless to hooks that are already set.
  if (!hook) hook = std::move(fn);
}
// The kick-out box carries this list, so a kick-out can tell its own box is pending.
const std::shared_ptr<GLOBAL::Params>& KickOutParams() {
  // The shared pointer is the mark: the same object goes to ShowNormalMsg1 and to IsPending, so it
  // must be created once and not per kick-out.
  static const auto params = std::make_shared<GLOBAL::Params>();
  return params;
}

void BackToLogin() {
  WindowManager::Instance().HideActiveWnds();
  // Without a scene object only the windows are hidden. With one, OnChangeAccount resets the
  // status first, so login is entered afresh even from the login phase.
  if (SceneMain* main = SceneMain::Instance()) main->OnChangeAccount();
}

void InstallGlobalHooks() {
  GlobalHooks& g = GlobalHooks::Get();
  // Asking before the login phase read the table would build the manager before its table is
  // there and leave it empty.
  g.ServerZoneHours = []() -> double {
    if (!ZR_ConstantConfigManager::HasInstance()) return 0;
    const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
    // The table holds hundredths of an hour, so 650 gives 6.5. The decimal divisor keeps the
    // fraction that an integer division would drop.
    return c ? c->TimeZone / 100.0 : 0.0;
  };
  g.GroundRow = [](int groundID) -> std::optional<GlobalHooks::GroundNeeds> {
    const ZR_GroundCfg* row = ZR_GroundCfgManager::Instance().GetItem(groundID);
    // An empty result tells the caller that the ground is unknown, which differs from a known
    // ground whose needs are all zero.
    if (!row) return std::nullopt;
    return GlobalHooks::GroundNeeds{row->GroundType, row->NeedItemType, row->NeedItemNum, row->NeedCannonLV,
                                    row->NeedVIPLV};
  };
  // Player values are read on each call and not captured, because the hook is installed before any
  // login and must follow later changes.
  g.VIPLevel = [] { return PlayerDataGLOBAL::VIPLevel(); };
  g.ClassicCannonLevel = [] { return PlayerDataGLOBAL::ClassicCannonLevel(); };
  g.IsItemEnough = [](int itemType, std::int64_t itemNum) { return PlayerDataGLOBAL::IsItemEnough(itemType, itemNum); };
  g.AutoFireFreeSecondForDay = []() -> std::int64_t {
    const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
    // Without a constants row the free time is 0 seconds.
    return c ? c->AutoFireFreeSecondForDay : 0;
  };
  g.UserID = [] { return PlayerDataGLOBAL::UserID(); };
  g.PlayerServerTimeStamp = [] { return PlayerDataGLOBAL::ServerTimeStamp(); };
  g.RefreshRedPoint = [] {
    MailWndController::Instance().RefreshRedPoint();
    MainWndController::Instance().RefreshRedPoint();
    GroundBaseFunctionWndController::Instance().RefreshRedPoint();
    TaskWndController::Instance().RefreshRedPoint();
    ExchangeWndController::Instance().RefreshSheetRedPoint();
  };
  g.ShowFunctionNotOpenTips = [] {
    SoundManager::Instance().PlayWndSound_Open6();
    SysMessageWndController::Instance().ShowNormalMsg1(GLOBAL::TEXT_FUNCTION_NOT_OPEN, nullptr, true, nullptr);
  };
  g.DiamondNotEnough = [] {
    SysMessageWndController::Instance().ShowNormalMsg1(
        GLOBAL::TEXT_DIAMOND_NOT_ENOUGH,
        [](bool OK, std::shared_ptr<GLOBAL::Params>) {
          // Only a confirmed box opens the diamond sheet; closing it any other way does nothing
          // further.
          if (OK) ShopWndNewController::Instance().ShowWnd(ShopWndNew::SheetType::Diamond, nullptr);
        },
        true, nullptr);
  };
  g.ShowKickOutTips = [] {
    // Several refusals arrive together (each reply of a session that ended): one box, one
    // log-out.
    if (SysMessageWndController::Instance().IsPending(KickOutParams())) return;
    // The mail check, broadcasts and friend chat stop as soon as the refusal arrives, while the
    // room is cleared only after the player has answered the box.
    MailManager::Instance().StopCheckRedPoint();
    ZR_BroadCastManager::Instance().Clear();
    FriendChatManager::Instance().Clear();
    SysMessageWndController::Instance().ShowNormalMsg1(
        GLOBAL::TEXT_KICK_OUT,
        [](bool, std::shared_ptr<GLOBAL::Params>) {
          // The answer is not looked at, since either button leads back to login. The room is
          // cleared before the windows are hidden and the status changes.
          RoomPlayPhase::Instance().Clear();
          BackToLogin();
        },
        true, KickOutParams());
  };
  g.BackToLogin = BackToLogin;
}

void InstallSoundHooks() {
  SoundService::Hooks& sound = SoundService::GetHooks();
  sound.PlayWndSound = [](SoundService::WndSound which) {
    SoundManager& manager = SoundManager::Instance();
    // There is no default case: a new WndSound value plays nothing until it gets a case here.
    switch (which) {
      case SoundService::WndSound::Open2:
        manager.PlayWndSound_Open2();
        break;
      case SoundService::WndSound::Open6:
        manager.PlayWndSound_Open6();
        break;
      case SoundService::WndSound::Open8:
        manager.PlayWndSound_Open8();
        break;
      case SoundService::WndSound::Close1:
        manager.PlayWndSound_Close1();
        break;
    }
  };
  sound.PlayBulletSound = [](const std::string& name) { SoundManager::Instance().PlayBulletSound(name); };
  sound.FishSound = [](const std::string& name) { SoundManager::Instance().FishSound(name); };
}

void InstallTableHooks() {
  TableHooks& t = TableHooks::Get();
  t.PooledBulletObj = [](int cannonType) {
    // The effect pools are keyed by text, so cannon type 7 asks for the entry "7". The fire and
    // net hooks below build their keys the same way.
    return ZR_BulletEffectManager::Instance().GetGameObjObj(std::to_string(cannonType));
  };
  t.PooledFireObj = [](int cannonType) {
    return ZR_BulletFireEffectManager::Instance().GetGameObjObj(std::to_string(cannonType));
  };
  t.PooledNetObj = [](int cannonType) {
    return ZR_BulletNetEffectManager::Instance().GetGameObjObj(std::to_string(cannonType));
  };
  t.ShowVIPWnd = [](int cannonType, GLOBAL::Callback callback) {
    VIPWndController::Instance().ShowWnd(cannonType, std::move(callback), GLOBAL::Params{});
  };
  t.ShowShopCannon = [](int cannonType, GLOBAL::Callback callback) {
    ShopWndNewController& shop = ShopWndNewController::Instance();
    shop.ShowWnd(ShopWndNew::SheetType::Cannon, std::move(callback));
    // The selection follows ShowWnd so that it applies to the cannon sheet that was just opened.
    shop.SelectCannon(cannonType);
  };
  t.ShowSignIn7Day = [](GLOBAL::Callback callback) { SignIn7DayWndController::Instance().ShowWnd(std::move(callback)); };
  t.ShowRoleTips = [](int textId) { RoleInfoTipsWndController::Instance().ShowWnd(1, textId); };
  t.GroundCoinItemType = [] {
    // Looked up on each call because the current ground changes with the room; with no ground set
    // the item type is 0.
    const ZR_GroundCfg* ground = RoomPlayPhase::Instance().mGroundCfg;
    return ground ? ground->CoinItemType : 0;
  };
  t.ShowBigTurntable = [](int id, std::uint16_t chair, std::uint16_t mychair, std::int64_t num, int itemType) {
    BigTurntableManager::Instance().Show(id, chair, mychair, num, itemType, 0.0f);
  };
  t.ShowDeadEffect = [](int fishID, const engine::Vector3& fishPos) {
    ZR_FishDeadEffectManager::Instance().ShowDeadEffect(fishID, fishPos);
  };
  t.ShowEnterEffect = [](int fishID) { return ZR_FishEnterEffectManager::Instance().PlayFishEnterEffect(fishID); };
  t.IdleFishObj = [](const std::string& path) { return ZR_FishObjectPoolManager::Instance().GetFishObj(path); };
  t.FishObjSource = [](const std::string& path) {
    return ZR_FishObjectPoolManager::Instance().GetFishObjSource(path);
  };
}

void InstallSocketHooks() {
  // Only the address is handed over, so the client has to stay alive for as long as the socket
  // manager may use it.
  RoomSocketManager::SetClient(&RoomSocketClient::Get());
  HallSocketManager::Hooks& hall = HallSocketManager::GetHooks();
  // Address, port, user and pass are read when the hall socket asks for them, so the values of a
  // new login apply without installing the hooks again.
  hall.LobbyIP = [] { return PlayerDataGLOBAL::mLobbyIP; };
  hall.LobbyPort = [] { return PlayerDataGLOBAL::mLobbyPort; };
  hall.UserID = [] { return PlayerDataGLOBAL::UserID(); };
  hall.DynamicPass = [] { return PlayerDataGLOBAL::mDynamicPass; };
}

void InstallPackageHooks() {
  ZR_VersionManager::GetPackageHooks().ApplySwitches = [](const PackageControlInfo& info) {
    // The switches go into static members, so they can be applied before a shop controller or
    // background window exists.
    ShopWndNewController::WAVEPAY_OPEN = info.IsWavePayOpen;
    ShopWndNewController::CODAPAY_OPEN = info.IsCodaPayOpen;
    ShopWndNewController::KBZPAY_OPEN = info.IsKBZPayOpen;
    ShopWndNewController::BLUEPLANET_OPEN = info.IsBluePlanetOpen;
    ShopWndNewController::OKDOLLAR_OPEN = info.IsOKDollarOpen;
    ShopWndNewController::GOOGLEPAY_OPEN = info.IsGooglePayOpen;
    BackgroundWnd::IS_SHOW_FESTIVALEFFECT = info.IsShowFestivalEffect;
  };
}

// The standing hooks are in place before main() and before any test runs.
[[maybe_unused]] const bool kStandingHooks = (InstallStandingHooks(), true);

}  // namespace

// Runs before main(), when globals of other source files may not be constructed yet. The
// installers should therefore reach hook tables through accessor functions and leave reads of
// table or player data inside the lambdas. A later call puts these hooks back over any
// replacement.
void InstallStandingHooks() {
  InstallGlobalHooks();
  InstallSoundHooks();
  InstallTableHooks();
  InstallSocketHooks();
  InstallPackageHooks();
}

void InstallServiceHooks() {
  auto& web = WebGLOBAL::GetHooks();
  // The written return type matters: without it the lambda would return a copy of the token, and
  // the reference handed to the caller would not refer to mToken itself.
  Fill(web.LoginTokenRef, []() -> const std::string& { return PlayerDataGLOBAL::mToken; });
  Fill(web.PlayerGameID, []() -> std::uint32_t {
    // Before a player record has arrived the game id is 0.
    return PlayerDataGLOBAL::mPlayerData ? PlayerDataGLOBAL::mPlayerData->mRoleBaseData.iGameID : 0;
  });
  Fill(web.RefreshRedPoint, [] { GLOBAL::RefreshRedPoint(); });
  Fill(web.IsRoomSocketPlaying, [] {
    // HasInstance comes first so that merely asking for the state does not create the room socket
    // manager.
    return RoomSocketManager::HasInstance() &&
           RoomSocketManager::Instance().Status() == RoomSocketManager::EStatus::Playing;
  });
  Fill(web.SendRoomCommonLogic,
       [](std::int32_t actionID, const std::string& json, GLOBAL::Callback callback) {
         // The callback is passed on without a move, so it can still be called here when routing
         // is refused. The requester then gets {false} instead of no reply.
         if (!RoomSocketManager::RouteCommonLogic(actionID, json, callback) && callback)
           callback(GLOBAL::Params{false});  // the room socket stopped playing in between
       });
  Fill(web.ShowKickOutTips, [] { GLOBAL::ShowKickOutTips(); });
  Fill(web.ShowCenterTips, [](int textId, float seconds) {
    // The hook takes the text id first and the window takes the seconds first. Both are numbers
    // that convert silently, so a mixed-up order would still compile.
    SystemTipsWndController::Instance().ShowCenterWordTips(seconds, textId);
  });
  Fill(web.ShowErrorCode, [](std::uint32_t errorCode, const std::string& message) {
    RoleInfoTipsWndController::Instance().ShowErrorCode(errorCode, message);
  });
  Fill(web.ShowMessageBox, [](const std::string& text) {
    SysMessageWndController::Instance().ShowNormalMsg1(text, nullptr, true, nullptr);
  });

  // The enter-game sync shows its failure message through this hook and skips the message when the
  // slot is empty. Here the seconds already come first.
  Fill(SceneMain::GetPopupHooks().ShowCenterWordTips, [](float seconds, int textId) {
    SystemTipsWndController::Instance().ShowCenterWordTips(seconds, textId);
  });

  auto& version = ZR_VersionManager::GetHooks();
  Fill(version.SetWebURL, [](const std::string& url) { WebGLOBAL::mURL = url; });
  // Adapts two callback shapes: the message box reports a flag and a parameter list, while the
  // version manager expects only the flag.
  Fill(version.ShowNormalMsg1,
       [](const std::string& content, bool mask, std::function<void(bool OK)> callback) {
         SysMessageWndController::Instance().ShowNormalMsg1(
             content,
             [callback](bool ok, std::shared_ptr<GLOBAL::Params>) {
               // The version manager may pass no callback, and calling an empty std::function
               // would throw.
               if (callback) callback(ok);
             },
             mask, nullptr);
       });
}
