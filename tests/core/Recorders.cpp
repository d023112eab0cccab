/*
 * Replaces the game's managers with recording or instantly answering doubles and builds the
 * objects SceneMain starts from, so that tests can follow the order of a start-up. Recorded calls
 * end up in one shared list, reached through Trace and written by Note. InstallRecorders empties
 * that list and installs the recorders; InstallAnsweringSync installs doubles that confirm their
 * data requests at once. Both set the mail and match managers, so the order of the two calls
 * matters.
 */
#include "core/Recorders.h"

#include "platform/PlatformManager.h"
#include "update/ZR_VersionManager.h"
#include "windows/MessageManager.h"
#include "resources/ResourceManager.h"
#include "fx/BigTurntableManager.h"
#include "fx/DrillEffectManager.h"
#include "fx/SoundManager.h"
#include "fx/ZR_BulletEffectManager.h"
#include "lobby/NoticeWndController.h"
#include "lobby/ZR_BroadCastManager.h"
#include "match/MatchManager.h"
#include "net/tcp/NetworkManager.h"
#include "player/PlayerDataManager.h"
#include "rewards/LuckyTreasureWndController.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_PathManager.h"
#include "room/fish/ZR_ShoalManager.h"
#include "shop/ExchangeWndController.h"
#include "social/FriendChatManager.h"
#include "social/MailManager.h"
#include "tasks/FestivalActivityWndController.h"
#include "tasks/NoviceGuideManager.h"
#include "vip/ChargeActivityWndController.h"
#include "support/TestSandbox.h"

namespace coretest {

namespace {
// The notice flag's value as of the last Note, kept so that its turning on can be told from its
// being on.
bool gNoticeFlagSeen = false;

// Answers with a single true inside the caller's own call, so no frame or server is needed. An
// empty callback is skipped.
void Yes(const GLOBAL::Callback& callback) {
  if (callback) callback(GLOBAL::Params{true});
}
// Still a recorder by its base; only the request for first entry is replaced, and it answers right
// away.
class AnsweringMail : public Rec<MailManager> {
 public:
  AnsweringMail() : Rec<MailManager>("Mail") {}
  void SyncMailInfoForFirstEnter(GLOBAL::Callback callback) override { Yes(callback); }
};
class AnsweringMatch : public Rec<MatchManager> {
 public:
  AnsweringMatch() : Rec<MatchManager>("Match") {}
  void GetMatchAllData(GLOBAL::Callback callback) override { Yes(callback); }
};
// Derives from the real controller and not from a recorder, so everything except this one request
// behaves as usual.
class AnsweringExchange : public ExchangeWndController {
 public:
  void GetMallGoodsInfo(GLOBAL::Callback callback) override { Yes(callback); }
};
class AnsweringCharge : public ChargeActivityWndController {
 public:
  void GetActivitysData(GLOBAL::Callback callback) override { Yes(callback); }
};
class AnsweringLucky : public LuckyTreasureWndController {
 public:
  void GetLuckyTreasureData(GLOBAL::Callback callback) override { Yes(callback); }
};
// Two separate requests go to this controller, and a caller waiting for both needs an answer from
// each.
class AnsweringFestival : public FestivalActivityWndController {
 public:
  void GetRewardVideoActivityData(GLOBAL::Callback callback) override { Yes(callback); }
  void GetHeroGameOpenActivityData(GLOBAL::Callback callback) override { Yes(callback); }
};
}  // namespace

void InstallAnsweringSync() {
  MailManager::Install<AnsweringMail>();
  MatchManager::Install<AnsweringMatch>();
  ExchangeWndController::Install<AnsweringExchange>();
  ChargeActivityWndController::Install<AnsweringCharge>();
  LuckyTreasureWndController::Install<AnsweringLucky>();
  FestivalActivityWndController::Install<AnsweringFestival>();
}

// One list for the whole process, created on first use. The caller gets a reference, so it can be
// cleared or changed in place, and entries stay until someone does so.
std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}

void Note(const std::string& what) {
  // The notice controller's start-up is a static call; it shows as its flag turning on.
  if (NoticeWndController::mFirstFlag && !gNoticeFlagSeen) Trace().push_back("NoticeWndController.SysInit");
  gNoticeFlagSeen = NoticeWndController::mFirstFlag;
  Trace().push_back(what);
}

void InstallRecorders() {
  Trace().clear();
  // The flag is static and may still be on from before; taking its present value keeps that from
  // being recorded as a new start-up.
  gNoticeFlagSeen = NoticeWndController::mFirstFlag;
  PlatformManager::Install<Rec<PlatformManager>>("Platform");
  ZR_VersionManager::Install<Rec<ZR_VersionManager>>("Version");
  SoundManager::Install<Rec<SoundManager>>("Sound");
  ResourceManager::Install<RecResourceManager>();
  MessageManager::Install<Rec<MessageManager>>("Message");
  WindowManager::Install<RecWindowManager>();
  NetworkManager::Install<Rec<NetworkManager>>("Network");
  ZR_FishManager::Install<Rec<ZR_FishManager>>("Fish");
  ZR_PathManager::Install<Rec<ZR_PathManager>>("Path");
  ZR_ShoalManager::Install<Rec<ZR_ShoalManager>>("Shoal");
  ZR_BuffManager::Install<Rec<ZR_BuffManager>>("Buff");
  PlayerDataManager::Install<Rec<PlayerDataManager>>("PlayerData");
  BigTurntableManager::Install<Rec<BigTurntableManager>>("BigTurntable");
  MailManager::Install<Rec<MailManager>>("Mail");
  NoviceGuideManager::Install<Rec<NoviceGuideManager>>("NoviceGuide");
  DrillEffectManager::Install<Rec<DrillEffectManager>>("DrillEffect");
  ZR_BulletEffectManager::Install<Rec<ZR_BulletEffectManager>>("BulletEffect");
  ZR_BroadCastManager::Install<Rec<ZR_BroadCastManager>>("BroadCast");
  MatchManager::Install<Rec<MatchManager>>("Match");
  FriendChatManager::Install<Rec<FriendChatManager>>("FriendChat");
  ZR_ServerTimeManager::Install<Rec<ZR_ServerTimeManager>>("ServerTime");
  RoomPlayPhase::Install<RecRoomPlayPhase>();
  UserLoginPhase::Install<RecUserLoginPhase>();
  BackgroundWndController::Install<RecBackground>();
}

void RecBackground::ShowWnd(int style) {
  Note("Background.ShowWnd(" + std::to_string(style) + ")");
  // Status and loading window are captured before the real ShowWnd runs, so they show the state at
  // the moment of the call and not what the call made of it. Without a SceneMain the stored status
  // is left as it was.
  if (SceneMain* main = SceneMain::Instance()) mStatusAtShow = main->GameStatus();
  InitLoadingWnd* loading = ZR_VersionManager::Instance().mLoadWnd.get();
  // The loading window may not exist, which counts as not shown.
  mLoadingShownAtShow = loading && loading->IsShow();
  // The real method still runs, so the background behaves normally besides being recorded.
  BackgroundWndController::ShowWnd(style);
}

// Builds the objects of the start scene and returns plain pointers to them; the struct does not
// own them.
StartScene BuildStartScene() {
  engine::testing::PointStartUpAtNoServer();  // the recorded version manager's update reaches no server
  StartScene s;
  s.movie = &engine::GameObject::Create("OpenMovie");
  engine::GameObject& web = engine::GameObject::Create("QX_WebView");
  QX_WebView& view = web.AddComponent<QX_WebView>();
  s.webView = &web;
  s.ad = &engine::GameObject::Create("JX_GoogleAdMob");
  // This object is not handed to SceneMain, so a test can compare how it fares with the ones that
  // are.
  s.other = &engine::GameObject::Create("SomethingElse");
  s.entry = &engine::GameObject::Create("Main");
  SceneMain& main = s.entry->AddComponent<SceneMain>();
  // The references are set only after AddComponent has returned, so nothing SceneMain does during
  // that call can rely on them.
  main.mOpenMovieObj = s.movie;
  // SceneMain gets the component, while the returned struct holds the object that carries it.
  main.mWebView = &view;
  main.mJX_GoogleAdMob = s.ad;
  s.main = &main;
  return s;
}

}  // namespace coretest
