#include "VipKit.h"


#include "platform/PlatformManager.h"
#include "tables/TableParser.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "player/PlayerDataGLOBAL.h"
#include "vip/EasyUpGiftWndController.h"
#include "vip/VIPWndController.h"
#include "widgets/Toolkit.h"
#include "support/ClientKit.h"

namespace viptest {

namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

constexpr const char* kPath = "/api/WebService/Handle";

// Writes each reward as type, x, number: types 1 and 2 with numbers 500 and 3 give "[1x500,2x3]",
// and an empty list gives "[]".
std::string ListText(const std::vector<RewardItemBase>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + std::to_string(items[i].ItemType) + "x" + std::to_string(items[i].ItemNum);
  return out + "]";
}

}  // namespace

// The list outlives a single case, which is why SetUp clears it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void RecVIPWnd::Show() {
  mStatus = WND_SHOW;
  mShowState = true;
  Calls().push_back("vip shown");
}

void RecVIPWnd::Hide() {
  mStatus = WND_HIDE;
  mShowState = false;
  Calls().push_back("vip hidden");
}

// Updates that arrive while the window is hidden are dropped, and messages of another type fail
// the cast and are ignored.
void RecVIPWnd::Refresh(Message* msg) {
  if (!isShow()) return;
  if (auto* m = dynamic_cast<VIPWndUpdateMsg*>(msg)) mSeen.push_back(*m);
}

void RecRewards::ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) {
  Calls().push_back("rewards " + ListText(itemBases) + (callback ? "+callback" : ""));
  mCallback = std::move(callback);
}

// Shares mCallback with ShowWnd, so whichever popup was opened last owns the callback. The text is
// built before the move, while the callback can still be tested.
void RecRewards::ShowWndForEasyUpGiftReward(const std::vector<RewardItemBase>& itemBases,
                                            GLOBAL::Callback callback) {
  Calls().push_back("easyup rewards " + ListText(itemBases) + (callback ? "+callback" : ""));
  mCallback = std::move(callback);
}

void RecShop::ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) {
  Calls().push_back("shop " + std::to_string(static_cast<int>(shopType)) + (callback ? "+callback" : ""));
  mCallback = std::move(callback);
}

// The type stands before the colon and the six channel values follow in parameter order, as in
// "chooser 2:1,0,0,0,0,1". The Params are not recorded.
void RecChooser::ShowWnd(int type, int wave, int coda, int kbz, int blue, int ok, int google,
                         Callback callback, GLOBAL::Params) {
  Calls().push_back("chooser " + std::to_string(type) + ":" + std::to_string(wave) + "," +
                    std::to_string(coda) + "," + std::to_string(kbz) + "," + std::to_string(blue) + "," +
                    std::to_string(ok) + "," + std::to_string(google));
  mCallback = std::move(callback);
}

void RecWaiting::ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) {
  // The cast drops the fraction, so 2.5 is recorded as "waiting 2". The timeout callback is only
  // noted, not kept, so it cannot be fired from here.
  Calls().push_back("waiting " + std::to_string(static_cast<int>(timeout)) +
                    (effectDelayShow ? " delayed" : "") + (timeOutCallback ? " +timeout" : ""));
}

void VipKit::SetUp() {
  EngineTest::SetUp();
  Calls().clear();
  widgets::InstallToolkit();
  mRoot = clientkit::MakeDataDir("vip-test-");
  ASSERT_FALSE(mRoot.empty());
  SoundManager::Install<RecSound>();
  GLOBAL::ShowSplashCompeny = false;
  PlatformManager::Install<clientkit::QuietPlatform>();

  ASSERT_TRUE(mServer.Started());
  mServer.SetHandler([this](const HttpTestRequest& r) {
    std::lock_guard<std::mutex> lock(mMutex);
    std::optional<WebJson> body = WebParseJson(r.body);
    // A body that does not parse or has no ActionId counts as action -1.
    const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
    // Recorded before any answer is chosen, so unanswered and unscripted requests also show up in
    // Bodies().
    mBodies.push_back(r.body);
    HttpTestResponse never;
    never.neverAnswer = true;
    if (action == 6) return never;  // a purchase's order: the case answers the payment's caller
    auto& queue = mReplies[action];
    if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
    Reply reply = queue.front();
    queue.pop_front();
    WebJson envelope = {{"ErrorCode", reply.code}, {"Message", ""}, {"ServerTime", kNow}};
    // Data is null for any non-zero code, even if the scripted reply carried data.
    envelope["Data"] = reply.code == 0 ? WebJson(reply.data) : WebJson(nullptr);
    return HttpTestResponse::Text(200, envelope.dump(), "application/json");
  });

  engine::GameObject& entry = engine::GameObject::Create("Main");
  mMain = &entry.AddComponent<SceneMain>();
  Step();
  ASSERT_EQ(SceneMain::Instance(), mMain);
  clientkit::ServeTables(mTables);
  GLOBAL::s_lTimeZone = kZone;
  // kNow is day 19675 at midnight UTC, 1699920000000, less 23400000 for the zone, plus 43200000
  // for half a day: 1699939800000, or 05:30 UTC and 12:00 in the zone.
  mMain->SetServerTimeStamp(kNow);
  WebGLOBAL::mURL = mServer.Url(kPath);
  WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };

  // After the entry's start: the message manager it starts forgets earlier handlers.
  mVIPWnd = &VIPWnd::Install<RecVIPWnd>();
  mRewards = &RewardGettedWndController::Install<RecRewards>();
  mShop = &ShopWndNewController::Install<RecShop>();
  mChooser = &ThirdPayTypeChooseWndController::Install<RecChooser>();
  ClassicsRoomWndController::Install<RecClassics>();
  WaitingWndController::Install<RecWaiting>();
  VIPWndController::Install<VIPWndController>();
  EasyUpGiftWndController::Install<EasyUpGiftWndController>();
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
}

// googletest also runs this after a failed assertion in SetUp. The directory goes last, so it
// still exists during the engine's teardown, and the error code keeps a failed removal from
// throwing.
void VipKit::TearDown() {
  GLOBAL::s_lTimeZone = 0;
  PlayerDataGLOBAL::mPlayerData.reset();
  EngineTest::TearDown();
  std::error_code ec;
  std::filesystem::remove_all(mRoot, ec);
}

// Valid only between SetUp and TearDown, which create and drop the player.
PlayerData& VipKit::Player() { return *PlayerDataGLOBAL::mPlayerData; }

void VipKit::Step(double dt) { engine::Engine::Tick(dt); }

bool VipKit::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  return clientkit::RunUntil(pred, bound);
}

std::vector<std::string> VipKit::Take() { return clientkit::Take(Calls()); }

GLOBAL::Callback VipKit::Into(const std::string& name) { return clientkit::Into(Calls(), name); }

// Replies queue up per action and each serves one request, first in, first out. One request more
// than was scripted gets a 500.
void VipKit::Script(int action, Reply reply) {
  std::lock_guard<std::mutex> lock(mMutex);
  mReplies[action].push_back(std::move(reply));
}

std::vector<std::string> VipKit::Bodies() {
  std::lock_guard<std::mutex> lock(mMutex);
  return mBodies;
}

}  // namespace viptest
