/*
 * Builds the world the ranking tests run in and records what the controller does there. SetUp
 * swaps in recording subclasses, which append text lines to the one log behind Calls() that tests
 * compare word for word. Web requests go to the loopback server, whose handler asks WebScript for
 * the next queued reply of the request's action id. Tests therefore queue replies first, send a
 * Command, then tick frames with RunUntil or WaitCall until the effect shows in the log or the
 * window's kept pushes.
 */
#include "RankingKit.h"

#include <cstdlib>
#include <thread>

#include "foundation/GLOBAL.h"
#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/Toolkit.h"

namespace fs = std::filesystem;
using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

namespace rankingtest {

// The reset hook is registered on the first call only, so repeated use does not add it again. It
// empties the vector in place, which keeps references handed out earlier valid.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("rankingtest.Calls", [] { calls.clear(); });
  }
  return calls;
}

namespace {

class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

constexpr const char* kPath = "/api/WebService/Handle";

}  // namespace

void RecWnd::Show() {
  mStatus = WND_SHOW;
  mShowState = true;
  Calls().push_back("window shown");
}

void RecWnd::Hide() {
  mStatus = WND_HIDE;
  mShowState = false;
  Calls().push_back("window hidden");
}

// A message of another type, or none at all, fails the cast and is ignored. The message is stored
// by value, so the copy outlives the refresh that delivered it.
void RecWnd::OnRefresh() {
  if (const auto* msg = dynamic_cast<const Msg*>(refreshMsg())) {
    mPushes.push_back(*msg);
    Calls().push_back("push");
  }
}

void RecWaiting::ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) {
  Calls().push_back("wait " + std::to_string(static_cast<int>(timeout)) +
                    (effectDelayShow ? " delayed" : "") + (timeOutCallback ? " with callback" : ""));
}

void RecTips::ShowWnd(int tipsType, GLOBAL::Callback callback) {
  Calls().push_back("tips " + std::to_string(tipsType) + (callback ? " with callback" : ""));
}

// The base answer counts first; the list can only add friends, not take one away.
bool RecFriends::IsMyFriend(std::uint32_t userID) const {
  if (FriendChatManager::IsMyFriend(userID)) return true;
  for (std::uint32_t id : mFriends)
    if (id == userID) return true;
  return false;
}

void RecChat::ShowFriendWnd(std::uint32_t userID, GLOBAL::Callback callback) {
  Calls().push_back("chat with " + std::to_string(userID) + (callback ? " with callback" : ""));
}

void RecShop::ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) {
  Calls().push_back("shop sheet " + std::to_string(static_cast<int>(shopType)) +
                    (callback ? " with callback" : ""));
}

void RecSignature::ShowWnd(GLOBAL::Callback callback) {
  Calls().push_back(std::string("signature") + (callback ? " with callback" : ""));
}

void RecTask::GotoGround(int groundID, GLOBAL::Callback callback) {
  Calls().push_back("go to ground " + std::to_string(groundID) + (callback ? " with callback" : ""));
}

// --- WebScript ---

void WebScript::Reply(int action, std::uint32_t errorCode, std::optional<std::string> data) {
  json envelope = {{"ErrorCode", errorCode},
                   {"Action", std::to_string(action)},
                   {"Message", "m"},
                   {"ServerTime", Utc(2026, 5, 10, 12, 0, 0)}};
  // The payload travels as a JSON string and is not parsed here: passing [1] sends the text "[1]",
  // while an absent value sends null.
  envelope["Data"] = data ? json(*data) : json(nullptr);
  Raw(action, HttpTestResponse::Text(200, envelope.dump(), "application/json"));
}

void WebScript::Raw(int action, HttpTestResponse response) {
  std::lock_guard<std::mutex> lock(mMutex);
  mScript[action].push_back(std::move(response));
}

HttpTestResponse WebScript::Answer(const HttpTestRequest& request) {
  // Parsing without exceptions turns a malformed body into a discarded value. That is no object,
  // so the action becomes -1 and is looked up like any other id.
  json body = json::parse(request.body, nullptr, false);
  const int action = body.is_object() && body.contains("ActionId") ? body["ActionId"].get<int>() : -1;
  std::lock_guard<std::mutex> lock(mMutex);
  auto it = mScript.find(action);
  // This also covers a script whose replies are used up, because Answer removes each one it
  // returns.
  if (it == mScript.end() || it->second.empty())
    return HttpTestResponse::Text(
        200, json{{"ErrorCode", 0}, {"Data", nullptr}, {"ServerTime", Utc(2026, 5, 10, 12, 0, 0)}}.dump(),
        "application/json");
  HttpTestResponse response = std::move(it->second.front());
  it->second.pop_front();
  return response;
}

// --- RankingTest ---

void RankingTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_TRUE(mServer.Started());
  widgets::InstallToolkit();
  std::string pattern = (fs::temp_directory_path() / "fishranking-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern itself, so the path is copied to mRoot only
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  engine::Files::SetDataDir(mRoot.string());
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  mServer.SetHandler([this](const HttpTestRequest& request) { return mWeb.Answer(request); });

  const std::vector<ZR_StringCfg> texts = {{9710, "文本", "T9710"}};
  const std::string table = ZR_StringCfg::Schema().EncodeTable(texts);
  // The encoded table is captured by copy because the source is still held after SetUp returns.
  TableParser::SetSource([table](const std::string& name) -> std::optional<std::string> {
    if (name == ZR_StringCfgManager::TABLE_NAME) return table;
    return std::nullopt;
  });
  ZR_StringCfgManager::Instance().LoadTable();

  GLOBAL::ShowSplashCompeny = false;
  ZR_VersionManager::Install<StillVersion>();
  SoundManager::Install<RecSound>();
  mMain = &engine::GameObject::Create("Main").AddComponent<SceneMain>();
  Frames(1);
  WebGLOBAL::mURL = mServer.Url(kPath);
  mMain->SetServerTimeStamp(Utc(2026, 5, 10, 12, 0, 0));

  WaitingWndController::Install<RecWaiting>();
  GroundInfoTipsWndController::Install<RecTips>();
  TaskWndController::Install<RecTask>();
  mFriends = &FriendChatManager::Install<RecFriends>();
  AllChatWndController::Install<RecChat>();
  ShopWndNewController::Install<RecShop>();
  SignatureChangeWndController::Install<RecSignature>();
  mColor = &ColorInfoWndController::Install<RecColor>();
  mRough = &RoughInfoWndController::Install<RecRough>();
  mGem = &GemStoneInfoWndController::Install<RecGemStone>();
  mHunt = &MagicHuntToplistWndController::Install<RecMagicHunt>();
  // mRealWindow has to be set before SetUp runs, for instance in a fixture's constructor. With it
  // set, mWnd stays null.
  if (!mRealWindow) mWnd = &RankingCollectionWnd::Install<RecWnd>();
  RankingCollectionWndController::Install<RankingCollectionWndController>();

  auto player = std::make_shared<PlayerData>();
  player->mUserID = kMe;
  player->mRoleBaseData.szNickName = kMyName;
  player->mRoleBaseData.iFaceID = kMyFace;
  player->mRoleVIPData.iLevel = kMyVIP;
  PlayerDataGLOBAL::mPlayerData = player;
  PlayerDataGLOBAL::mToken = "TOKEN";
  // Drops whatever the setup itself logged, so a test starts from an empty log.
  ClearAll();
}

void RankingTest::TearDown() {
  EngineTest::TearDown();
  engine::SetLogSink({});
  // With an error code, a failed removal does not throw out of the teardown.
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

void RankingTest::ClearAll() {
  Calls().clear();
  if (mWnd) mWnd->mPushes.clear();
}

void RankingTest::Command(int cmd, Kind kind) {
  Message msg;
  msg.major = static_cast<int>(EGameMsg::RankingCollectionWnd);
  msg.cmd = cmd;
  msg.arg3 = kind;
  Ctl().HandleMessage(&msg);
}

void RankingTest::Command(int cmd) {
  Message msg;
  msg.major = static_cast<int>(EGameMsg::RankingCollectionWnd);
  msg.cmd = cmd;
  Ctl().HandleMessage(&msg);
}

// The condition is checked before the clock, so one that already holds succeeds without a tick.
// Engine time runs ahead of real time: a pass advances 1/60 second but sleeps only about 1 ms, so
// 600 passes give 10 engine seconds in well under the 4-second limit if ticks are quick.
bool RankingTest::RunUntil(const std::function<bool()>& pred) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool RankingTest::WaitCall(const std::string& call) {
  return RunUntil([&] { return Saw(call); });
}

engine::testing::CheckedList<json> RankingTest::Requests(int action) const {
  std::vector<json> out;
  for (const HttpTestRequest& r : mServer.Requests()) {
    json body = json::parse(r.body, nullptr, false);
    // Indexing a body that has no Data inserts null, so such a request still counts in the list.
    if (body.is_object() && body.value("ActionId", -1) == action) out.push_back(body["Data"]);
  }
  return out;
}

bool RankingTest::Saw(const std::string& call) const {
  for (const std::string& c : Calls())
    if (c == call) return true;
  return false;
}

// The pointers lead into mPushes, so another push or ClearAll can leave them dangling. This needs
// the recording window, since mWnd is dereferenced unchecked.
std::vector<const Msg*> RankingTest::Pushes(bool Msg::*flag) const {
  std::vector<const Msg*> out;
  for (const Msg& m : mWnd->mPushes)
    if (m.*flag) out.push_back(&m);
  return out;
}

// The flag sits in a nested message, which the pointer to member taken by Pushes cannot reach.
std::vector<const Msg*> RankingTest::Type1Pushes() const {
  std::vector<const Msg*> out;
  for (const Msg& m : mWnd->mPushes)
    if (m.mType1InfoPanelUpdateMsg.update) out.push_back(&m);
  return out;
}

std::vector<const Msg*> RankingTest::Type2Pushes() const {
  std::vector<const Msg*> out;
  for (const Msg& m : mWnd->mPushes)
    if (m.mType2InfoPanelUpdateMsg.update) out.push_back(&m);
  return out;
}

std::int64_t Utc(int year, int month, int day, int hour, int minute, int second, int ms) {
  auto t = engine::DateTime::FromParts(year, month, day, hour, minute, second, ms, engine::DateTimeKind::Utc);
  return t ? t->ToUnixMilliseconds() : 0;
}

}  // namespace rankingtest
