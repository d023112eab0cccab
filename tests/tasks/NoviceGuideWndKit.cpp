#include "tasks/NoviceGuideWndKit.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "game/SceneMain.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataJson.h"
#include "popups/SysMessageWnd.h"
#include "room/NoviceGuideRoom.h"
#include "room/RoomPlayPhase.h"
#include "tables/TableParser.h"
#include "tables/ZR_NoviceGuideConfig.h"
#include "update/ZR_VersionManager.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "support/ClientKit.h"

namespace fs = std::filesystem;
using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

namespace noviceguidetest {

// The list is a process-wide static, so the first use also registers a reset that empties it; the
// flag keeps later uses from registering again.
Strings& Calls() {
  static Strings calls;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("noviceguidetest.Calls", [] { calls.clear(); });
  }
  return calls;
}

void Call(const std::string& what) {
  char at[32];
  std::snprintf(at, sizeof at, "@%g", engine::Time::time());
  Calls().push_back(what + at);
}

namespace {
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};
}  // namespace

void NoviceGuideWndTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_TRUE(mServer.Started());
  widgets::InstallToolkit();
  mRoot = clientkit::MakeDataDir("fishnoviceguide-");
  ASSERT_FALSE(mRoot.empty());
  mServer.SetHandler([this](const HttpTestRequest& request) {
    std::lock_guard<std::mutex> lock(mMutex);
    // A body that is not JSON parses to a discarded value instead of throwing; it is still stored,
    // and FinishRequests skips it as a non-object.
    json body = json::parse(request.body, nullptr, false);
    mRequests.push_back(body);
    // Replies leave in the order they were queued. With none left, a request gets error code 0 and
    // null Data, so a test that needs a record must queue one first.
    if (mReplies.empty())
      return HttpTestResponse::Text(200, R"({"ErrorCode":0,"Data":null})", "application/json");
    HttpTestResponse r = std::move(mReplies.front());
    mReplies.pop_front();
    return r;
  });
  GLOBAL::ShowSplashCompeny = false;
  ZR_VersionManager::Install<StillVersion>();
  NoviceGuideManager::Install<RecManager>();
  GroundBaseWndController::Install<RecHud>();
  TaskWndController::Install<RecTasks>();
  BackgroundWndController::Install<RecBackground>();
  WaitingWndController::Install<RecWaiting>();
  engine::GameObject::Create("Main").AddComponent<SceneMain>();
  engine::Engine::Tick(1.0 / 60);
  WebGLOBAL::mURL = mServer.Url("/api/WebService/Handle");
  clientkit::ServeTables(mTables);
  ZR_NoviceGuideConfig rule;
  rule.ID = 1;
  rule.Reward1ItemNum = kReward;
  mTables[ZR_NoviceGuideConfigManager::TABLE_NAME] = ZR_NoviceGuideConfig::Schema().EncodeTable({rule});
  ZR_NoviceGuideConfigManager::Instance().LoadTable();
  PlayerDataGLOBAL::mToken = "TOKEN";
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  PlayerDataGLOBAL::mPlayerData->mUserID = 0x01020304;
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  NoviceGuideRoom& room = NoviceGuideRoom::Instance();
  phase.mCurrentRoom = &room;
  phase.mGroundID = 0;
  room.mPlayers[0]->mChair = 0;
  room.mPlayers[0]->mCurFishCoin = kCoins;
  // Start-up may already have recorded calls; clearing last lets a test compare the whole list.
  Calls().clear();
}

void NoviceGuideWndTest::TearDown() {
  EngineTest::TearDown();
  TableParser::SetSource({});
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

void NoviceGuideWndTest::Frame() { engine::Engine::Tick(kDt); }

// The state is checked before each frame, so nothing ticks if it already matches. The default 120
// s allows 120 / 0.25 = 480 frames, and a state entered and left within one frame is not seen.
bool NoviceGuideWndTest::RunToState(int s, double seconds) {
  const int frames = static_cast<int>(seconds / kDt);
  for (int i = 0; i < frames && Wnd().mStatu != s; ++i) Frame();
  return Wnd().mStatu == s;
}

bool NoviceGuideWndTest::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  return clientkit::RunUntil(pred, bound);
}

int NoviceGuideWndTest::ShownStep() {
  int shown = -1;
  for (int i = 0; i < NoviceGuideWnd::MAX_STEP; ++i) {
    engine::GameObject* go = Wnd().mStepObjs[i].Get();
    if (go && go->GetActiveInHierarchy()) {
      if (shown != -1) return -2;  // two at once
      shown = i;
    }
  }
  return shown;
}

// The tick adds 1/60 s of game time to every click, which timing checks have to tolerate.
bool NoviceGuideWndTest::Click(const std::string& path) {
  engine::Engine::Tick(1.0 / 60);
  return widgets::Click(path);
}

// An empty string stands alike for no box, a hidden box and a missing label.
std::string NoviceGuideWndTest::MessageBoxText() {
  if (!SysMessageWnd::HasInstance() || !SysMessageWnd::Instance().isShow()) return {};
  engine::GameObject* go = widgets::FindUIObject("SysMessageWnd/MessageBox/NormalMsg1/Content");
  auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  return label ? label->GetText() : std::string();
}

// The result of the wait is dropped; if the box does not open in time, only the click's result
// tells the test.
bool NoviceGuideWndTest::MessageOK() {
  RunUntil([] { return SysMessageWnd::HasInstance() && SysMessageWnd::Instance().isOpened(); });
  return Click("SysMessageWnd/MessageBox/NormalMsg1/BtnOk");
}

void NoviceGuideWndTest::Reply(HttpTestResponse response) {
  std::lock_guard<std::mutex> lock(mMutex);
  mReplies.push_back(std::move(response));
}

// Data is a string of JSON text inside the JSON envelope, hence the two dumps. Tests read the flag
// back through PSF_IsFinishNoviceGuide and the gold through ItemNum(1).
void NoviceGuideWndTest::ReplyRecord(std::int64_t gold) {
  PlayerData record;
  record.mUserID = 0x01020304;
  record.mRoleBaseData.ulStateFlag = 2;
  record.mRoleItemPackage.drDatas[1] = RoleItemBase(1, gold, 0);
  json data = {{"PlayerData", json::parse(WebDumpJson(PlayerDataJson::Write(record)).value_or("null"))}};
  json envelope = {{"ErrorCode", 0}, {"Action", "1018"}, {"Data", data.dump()}};
  Reply(HttpTestResponse::Text(200, envelope.dump(), "application/json"));
}

// Non-objects are filtered out first because value() throws on them. The result is a copy, so
// callers can index it after the lock is released.
std::vector<json> NoviceGuideWndTest::FinishRequests() const {
  std::lock_guard<std::mutex> lock(mMutex);
  std::vector<json> out;
  for (const json& r : mRequests)
    if (r.is_object() && r.value("ActionId", 0) == 1018) out.push_back(r);
  return out;
}

Strings NoviceGuideWndTest::CallsOf(const std::string& prefix) {
  Strings out;
  for (const std::string& c : Calls())
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

Strings NoviceGuideWndTest::Names(const Strings& calls) {
  Strings out;
  for (const std::string& c : calls) out.push_back(c.substr(0, c.find('@')));
  return out;
}

}  // namespace noviceguidetest
