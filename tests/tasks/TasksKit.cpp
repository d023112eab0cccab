/*
 * Runs the novice task window's real controller against a local HTTP server with scripted answers,
 * while recorders replace the windows and services around it. A test queues answers with the Reply
 * calls, acts, waits with Answered, then reads what was sent from Requests or Claims and what was
 * shown from Calls(). The queued answers and the received bodies are shared with the server's
 * handler, so both are touched under one mutex.
 */
#include "TasksKit.h"


#include "engine/Engine.h"
#include "engine/Files.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "platform/PlatformManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "tables/TableParser.h"
#include "tasks/NoviceTaskWndController.h"
#include "widgets/Toolkit.h"
#include "support/ClientKit.h"

namespace taskstest {

namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

constexpr const char* kPath = "/api/WebService/Handle";
constexpr std::int64_t kNow = 1700000000000;

// Writes a reward list as one short string, for example [3x10,5x2b] for ten of type 3 and two
// bound of type 5. An empty list gives [].
std::string ListText(const std::vector<RewardItemBase>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + std::to_string(items[i].ItemType) + "x" + std::to_string(items[i].ItemNum) +
           (items[i].BindFlag ? "b" : "");
  return out + "]";
}

}  // namespace

// The one log that all recorders append to, so its order shows how calls to different windows
// follow each other. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Notes whether a callback was passed but does not run it, so whatever should follow the reward
// window does not happen by itself.
void RecRewards::ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) {
  Calls().push_back("rewards " + ListText(itemBases) + (callback ? "+callback" : ""));
}

void RecChargeGift::ShowWndForNoviceTaskGift(GLOBAL::Callback callback) {
  Calls().push_back("novice gift");
  // Kept so that the moment the gift window finishes can be chosen later, apart from its opening.
  mCallback = std::move(callback);
}

void RecTasks::GotoGround(int groundID, GLOBAL::Callback callback) {
  Calls().push_back("goto " + std::to_string(groundID) + (callback ? "+callback" : ""));
}

// The timeout is cut to whole seconds for the log, so 10.5 reads as 10.
void RecWaiting::ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) {
  Calls().push_back("waiting " + std::to_string(static_cast<int>(timeout)) + (effectDelayShow ? " delayed" : "") +
                    (timeOutCallback ? " +timeout" : ""));
}

void RecCenterTips::ShowCenterWordTips(float showTime, const std::string& content) {
  Calls().push_back("centre tips " + content + " " + std::to_string(static_cast<int>(showTime)) + "s");
}

void RecRoleTips::ShowWnd(int type, int stringid) {
  Calls().push_back("role tips " + std::to_string(type) + ":" + std::to_string(stringid));
}

void TasksKit::SetUp() {
  EngineTest::SetUp();
  Calls().clear();
  widgets::InstallToolkit();
  mRoot = clientkit::MakeDataDir("novice-test-");
  ASSERT_FALSE(mRoot.empty());
  SoundManager::Install<RecSound>();
  GLOBAL::ShowSplashCompeny = false;
  PlatformManager::Install<clientkit::QuietPlatform>();

  ASSERT_TRUE(mServer.Started());
  // Every request is recorded before its answer is looked up, so a request without a script still
  // shows in Requests. Answers are queued per action and handed out in the order they were added.
  // An empty queue gives status 500, and a body that cannot be parsed or has no ActionId counts as
  // action -1.
  mServer.SetHandler([this](const HttpTestRequest& r) {
    std::lock_guard<std::mutex> lock(mMutex);
    std::optional<WebJson> body = WebParseJson(r.body);
    const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
    mBodies.emplace_back(action, r.body);
    auto& queue = mReplies[action];
    if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
    std::string envelope = queue.front();
    queue.pop_front();
    return HttpTestResponse::Text(200, envelope, "application/json");
  });

  engine::GameObject& entry = engine::GameObject::Create("Main");
  mMain = &entry.AddComponent<SceneMain>();
  // One frame has to run before the entry's instance is checked and the tables, clock and
  // controllers are set up on top of it.
  Step();
  ASSERT_EQ(SceneMain::Instance(), mMain);
  clientkit::ServeTables(mTables);
  mMain->SetServerTimeStamp(kNow);
  // From here on the client's web calls go to the local server.
  WebGLOBAL::mURL = mServer.Url(kPath);
  WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };

  // After the entry's start: the message manager it starts forgets earlier handlers.
  mRewards = &RewardGettedWndController::Install<RecRewards>();
  mChargeGift = &ChargeGiftWndController::Install<RecChargeGift>();
  TaskWndController::Install<RecTasks>();
  GroundBaseFunctionWndController::Install<RecHud>();
  WaitingWndController::Install<RecWaiting>();
  SystemTipsWndController::Install<RecCenterTips>();
  RoleInfoTipsWndController::Install<RecRoleTips>();
  // The controller under test is installed as itself, the only one here that is not replaced by a
  // recorder.
  NoviceTaskWndController::Install<NoviceTaskWndController>();
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
}

void TasksKit::TearDown() {
  // The player data is global, so it is dropped here to keep it from reaching the next test. The
  // error code overload below keeps a failed removal of the folder from throwing.
  PlayerDataGLOBAL::mPlayerData.reset();
  EngineTest::TearDown();
  std::error_code ec;
  std::filesystem::remove_all(mRoot, ec);
}

// Builds the task table from short rows. The reward count is the id times 10, so task 3 gives 30
// and a reward can be traced to its task. withOthers puts a row of another type first, to show
// that novice code skips it.
void TasksKit::PutNovice(const std::vector<Novice>& rows, bool withOthers) {
  std::vector<ZR_TaskConfig> table;
  if (withOthers) {
    ZR_TaskConfig day;
    day.TaskID = 101;
    day.TaskType = 1;
    day.TaskConditionType = 1;
    day.TaskConditionValue = 5;
    table.push_back(day);
  }
  for (const Novice& n : rows) {
    ZR_TaskConfig row;
    row.TaskID = n.id;
    row.TaskType = ZR_TaskConfigManager::TASKTYPE_NOVICE;
    row.TaskConditionType = n.condition;
    row.TaskConditionValue = n.target;
    row.Stage = n.stage;
    row.Reward1ItemType = 3;
    row.Reward1ItemNum = n.id * 10;
    table.push_back(row);
  }
  Table<ZR_TaskConfig, ZR_TaskConfigManager>(table);
}

// Valid from the end of SetUp until TearDown, which drops the object.
PlayerData& TasksKit::Player() { return *PlayerDataGLOBAL::mPlayerData; }

void TasksKit::Step(double dt) { engine::Engine::Tick(dt); }

bool TasksKit::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  return clientkit::RunUntil(pred, bound);
}

std::vector<std::string> TasksKit::Take() { return clientkit::Take(Calls()); }

GLOBAL::Callback TasksKit::Into(const std::string& name) { return clientkit::Into(Calls(), name); }

void TasksKit::ReplyClaim(std::vector<int> ids, std::vector<RewardItemBase> rewards) {
  // Starts as an explicit array, so a claim without rewards sends [] and not null.
  WebJson list = WebJson::array();
  for (const RewardItemBase& r : rewards)
    list.push_back({{"ItemType", r.ItemType}, {"ItemNum", r.ItemNum}, {"BindFlag", r.BindFlag}});
  Reply(kClaim, WebJson{{"TaskID", ids}, {"Rewards", list}});
}

void TasksKit::Reply(int action, const WebJson& data) {
  // Data travels as a string that itself holds JSON, hence the inner dump. The server time equals
  // the clock set in SetUp, so an answer does not move the time.
  WebJson envelope = {{"ErrorCode", 0}, {"Message", ""}, {"ServerTime", kNow}, {"Data", data.dump()}};
  std::lock_guard<std::mutex> lock(mMutex);
  mReplies[action].push_back(envelope.dump());
}

void TasksKit::ReplyError(std::uint32_t code, int action) {
  WebJson envelope = {{"ErrorCode", code}, {"Message", ""}, {"ServerTime", kNow}, {"Data", nullptr}};
  std::lock_guard<std::mutex> lock(mMutex);
  mReplies[action].push_back(envelope.dump());
}

// Gives one entry per request of the action, in order of arrival. A request without Data still
// yields a null entry, so the size is the number of requests sent.
std::vector<WebJson> TasksKit::Requests(int action) {
  std::lock_guard<std::mutex> lock(mMutex);
  std::vector<WebJson> out;
  for (const auto& [a, body] : mBodies) {
    if (a != action) continue;
    std::optional<WebJson> json = WebParseJson(body);
    out.push_back(json && json->contains("Data") ? (*json)["Data"] : WebJson());
  }
  return out;
}

// One inner list per claim request, left empty when the request named no tasks, so two claims in a
// row stay apart.
std::vector<std::vector<int>> TasksKit::Claims() {
  std::vector<std::vector<int>> out;
  for (const WebJson& data : Requests(kClaim)) {
    std::vector<int> ids;
    if (data.is_object() && data.contains("TaskID"))
      for (const auto& id : data["TaskID"]) ids.push_back(id.get<int>());
    out.push_back(ids);
  }
  return out;
}

// Takes the hiding of the waiting window as the sign that an answer was handled. The whole log is
// searched, so an entry left from an earlier request also counts; clear the log before waiting for
// the next one.
bool TasksKit::Answered() {
  return RunUntil([] {
    for (const std::string& c : Calls())
      if (c == "waiting hidden") return true;
    return false;
  });
}

}  // namespace taskstest
