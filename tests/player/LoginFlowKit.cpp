/*
 * Provides the shared ground for tests of the login flow: recorders in place of other windows, a
 * scripted web server and a fixture that starts the main object and brings it to the login state.
 * A test queues web replies by action, clicks and types by object path, and runs frames until the
 * awaited request or hall connection turns up. The recorders and the hall helper write into one
 * list, Calls(), so the order of events across them can be checked. Web replies and hall packets
 * travel over real connections, so waiting is bounded by wall-clock time while the engine ticks.
 */
#include "player/LoginFlowKit.h"

#include <cstdlib>
#include <thread>

#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "net/tcp/Common.h"
#include "net/web/WebGLOBAL.h"
#include "shop/QX_WebView.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPointer.h"

namespace fs = std::filesystem;
using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

namespace loginflow {

// The list lives in a function static, so it exists from the first use on. The flag makes sure
// that the reset which empties it is added to the registry once, however often Calls() runs.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("loginflow.Calls", [] { calls.clear(); });
  }
  return calls;
}

namespace {

const char* TypeName(EPhoneCheckType type) {
  switch (type) {
    case EPhoneCheckType::register_:
      return "register";
    case EPhoneCheckType::password:
      return "password";
    case EPhoneCheckType::removeBinding:
      return "removeBinding";
    case EPhoneCheckType::binding:
      return "binding";
  }
  // Reached by a value outside the four enumerators; the switch has no default, so a compiler can
  // warn when a new enumerator is not handled.
  return "?";
}

// Every text the flow and its window show.
const int kTextIds[] = {2016, 2301, 2303, 2306, 2315, 2316, 2317, 2318, 2319, 2320, 2321, 2322,
                        2323, 2324, 2325, 2326, 2340, 2341, 2342, 2343, 2344, 2345, 2346, 2347,
                        2348, 2349, 2350, 2351, 2352, 2353, 2354, 2355, 2600, 2601};

}  // namespace

void RecPhoneCheck::ShowWnd(const std::string& phoneNum, bool phoneNumInputFlag, bool nextFlag,
                            EPhoneCheckType type, GLOBAL::Callback callback) {
  // Writes the call as one string that a test compares in full, such as
  // PhoneCheck.ShowWnd("",field,next,register) for an empty number with both flags set.
  Calls().push_back("PhoneCheck.ShowWnd(\"" + phoneNum + "\"," + (phoneNumInputFlag ? "field" : "label") +
                    "," + (nextFlag ? "next" : "sure") + "," + TypeName(type) + ")");
  mCallback = std::move(callback);
}

void RecPhoneCheck::Answer(const GLOBAL::Params& params) {
  // Calls a copy, because the callback may show this window again and so replace mCallback while
  // it is still running.
  GLOBAL::Callback callback = mCallback;
  if (callback) callback(params);
}

void RecNewPassword::ShowWnd(GLOBAL::Callback callback) {
  Calls().push_back("NewPassword.ShowWnd");
  mCallback = std::move(callback);
}

void RecNewPassword::Answer(const GLOBAL::Params& params) {
  // Copied for the same reason as in RecPhoneCheck. The callback is kept, so a second Answer would
  // call it again.
  GLOBAL::Callback callback = mCallback;
  if (callback) callback(params);
}

// --- WebScript ---

void WebScript::Reply(int action, std::uint32_t errorCode, std::optional<std::string> data) {
  json envelope = {{"ErrorCode", errorCode},
                   {"Action", std::to_string(action)},
                   {"Message", "m"},
                   {"ServerTime", 1700000000000LL}};
  // The data goes in as a JSON string holding JSON text, not as a nested object; without data the
  // field is null. LoginData and RegisterData return text in that form.
  envelope["Data"] = data ? json(*data) : json(nullptr);
  // Raw takes the lock itself. Reply must not hold it here, since std::mutex cannot be locked
  // twice by one thread.
  Raw(action, HttpTestResponse::Text(200, envelope.dump(), "application/json"));
}

void WebScript::Raw(int action, HttpTestResponse response) {
  std::lock_guard<std::mutex> lock(mMutex);
  mScript[action].push_back(std::move(response));
}

HttpTestResponse WebScript::Answer(const HttpTestRequest& request) {
  // Parsing without exceptions turns a broken body into a value that is not an object, which then
  // counts as action -1.
  json body = json::parse(request.body, nullptr, false);
  const int action = body.is_object() && body.contains("ActionId") ? body["ActionId"].get<int>() : -1;
  std::lock_guard<std::mutex> lock(mMutex);
  auto it = mScript.find(action);
  // An action with nothing queued gets a success with null data, so a test scripts just the
  // replies it cares about.
  if (it == mScript.end() || it->second.empty())
    return HttpTestResponse::Text(200, R"({"ErrorCode":0,"Data":null})", "application/json");
  // Replies are used up in the order they were queued: with two for an action, the first two
  // requests get them and the third gets the default.
  HttpTestResponse response = std::move(it->second.front());
  it->second.pop_front();
  return response;
}

// --- LoginFlowTest ---

void LoginFlowTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_TRUE(mServer.Started());
  Narvo::Net::TCP::Common::SetSettings(tcptest::TestSettings());
  widgets::InstallToolkit();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
  // the real path afterwards.
  std::string pattern = (fs::temp_directory_path() / "fishloginflow-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  engine::Files::SetDataDir(mRoot.string());
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  // The sink captures this fixture, so it has to be taken out again before the fixture goes away.
  engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });
  mServer.SetHandler([this](const HttpTestRequest& request) { return mWeb.Answer(request); });

  GLOBAL::ShowSplashCompeny = false;
  // The replacements are installed before Main exists and runs its first frame, so the start-up
  // already meets them.
  ZR_VersionManager::Install<StillVersion>();
  UserLoginPhase::Install<IdlePhase>();
  SoundManager::Install<RecSound>();
  BackgroundWndController::Install<RecBackground>();
  mPhoneCheck = &PhoneCheckWndController::Install<RecPhoneCheck>();
  mNewPassword = &NewPasswordWndController::Install<RecNewPassword>();
  InvitCodeInputWndController::Install<RecInvite>();
  mBridge = &engine::FakeAndroidBridge::Install();
  mBridge->AddStaticObject(SceneMain::ANDROID_ACTIVITY_CLASS, SceneMain::ANDROID_CURRENT_ACTIVITY);

  engine::GameObject& movie = engine::GameObject::Create("OpenMovie");
  QX_WebView& view = engine::GameObject::Create("QX_WebView").AddComponent<QX_WebView>();
  engine::GameObject& ad = engine::GameObject::Create("JX_GoogleAdMob");
  SceneMain& main = engine::GameObject::Create("Main").AddComponent<SceneMain>();
  // The scene references are set between adding the component and the first frame, which is when
  // the start-up may need them.
  main.mOpenMovieObj = &movie;
  main.mWebView = &view;
  main.mJX_GoogleAdMob = &ad;
  mMain = &main;
  Frames(1);
  ASSERT_EQ(main.GameStatus(), EGameStatus::CheckVersion);

  // After the start-up: the settings file and the resource manager set their own.
  WebGLOBAL::mURL = mServer.Url(kPath);
  GLOBAL::MashineID = kDevice;
  GLOBAL::InviteCodeType = 0;
  GLOBAL::VistorLogin = GLOBAL::PhoneLogin = GLOBAL::FacebookLogin = true;
  LoadTexts(kTextIds);
  main.ChangeGameStatus(EGameStatus::Login);
  // Drops what the start-up recorded, so a test sees its own calls from an empty list.
  Calls().clear();
}

void LoginFlowTest::LoadTexts(std::span<const int> ids) {
  std::vector<ZR_StringCfg> texts;
  // Each text names its id, so 2601 reads "T2601" and a test can tell which text a label shows.
  for (int id : ids) texts.push_back({id, "文本", "T" + std::to_string(id)});
  const std::string table = ZR_StringCfg::Schema().EncodeTable(texts);
  // The table is captured by value because the source is called after this function has returned.
  TableParser::SetSource([table](const std::string& name) -> std::optional<std::string> {
    if (name == ZR_StringCfgManager::TABLE_NAME) return table;
    return std::nullopt;
  });
  ZR_StringCfgManager::Instance().LoadTable();
}

void LoginFlowTest::TearDown() {
  // The base goes first while the log sink still works, so messages from its teardown land in
  // mLogs, which is still alive here.
  EngineTest::TearDown();
  engine::SetLogSink({});
  std::error_code ec;
  // The error_code overload does not throw when the folder cannot be removed.
  fs::remove_all(mRoot, ec);
}

std::string LoginFlowTest::LoginData(bool inRoom, const std::string& phone) const {
  // The nickname carries a language tag, and the phone number is the caller's choice. The lobby
  // address in the reply points at the test's own hall listener.
  json player = {{"mUserID", kUserID}, {"mRoleBaseData", {{"szPhoneNum", phone}, {"szNickName", "Ko|0"}}}};
  return json{{"LobbyIP", "127.0.0.1"}, {"LobbyPort", mHall.Port()}, {"DynamicPass", kDynamicPass},
              {"Token", "TOKEN"},       {"PlayerData", player},      {"IsInRoom", inRoom}}
      .dump();
}

std::string LoginFlowTest::RegisterData() const {
  json player = {{"mUserID", kUserID}, {"mRoleBaseData", {{"szPhoneNum", "09201234567"}}}};
  return json{{"LobbyIP", "127.0.0.1"},
              {"LobbyPort", mHall.Port()},
              {"DynamicPass", kDynamicPass},
              {"Token", "TOKEN"},
              {"PlayerData", player}}
      .dump();
}

bool LoginFlowTest::Click(const std::string& path) {
  // rfind with position 0 tests for a prefix. "BasePanel/X" becomes "LoginWnd/BasePanel/X", while
  // a path in the language window is used as it stands.
  const bool other = path.rfind("LanguageChooseWnd/", 0) == 0;
  return widgets::Click(other ? path : "LoginWnd/" + path);
}

widgets::UIInput* LoginFlowTest::Input(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject("LoginWnd/" + path);
  return go ? go->GetComponent<widgets::UIInput>() : nullptr;
}

void LoginFlowTest::Type(const std::string& path, const std::string& text) {
  // Clicks the field before inserting, as a player would. A failed assertion ends Type alone, and
  // the calling test goes on.
  ASSERT_TRUE(Click(path)) << path;
  widgets::UIInput* input = Input(path);
  ASSERT_NE(input, nullptr) << path;
  input->Insert(text);
}

std::string LoginFlowTest::Tip() {
  // No tips window yet counts as no tip, the same as a hidden one.
  if (!RoleInfoTipsWnd::HasInstance()) return {};
  RoleInfoTipsWnd& tips = RoleInfoTipsWnd::Instance();
  if (!tips.isShow()) return {};
  widgets::UILabel* one = tips.mType1Content.Get();
  widgets::UILabel* two = tips.mType2Content.Get();
  std::string text = one ? one->GetText() : std::string();
  // The second label is asked when the first is missing or empty.
  if (text.empty() && two) text = two->GetText();
  return text;
}

void LoginFlowTest::OpenLogin() {
  // Stored before the window opens, so the flow starts with a language already chosen.
  engine::PlayerPrefs::SetInt(GLOBAL::SAVEKEY_LANGUAGE, 0);
  Controller().ShowWnd();
  RunFrames(2);
}

void LoginFlowTest::OpenPhonePanel() {
  OpenLogin();
  ASSERT_TRUE(Click("BasePanel/NormalLoginBtn/NormalLoginBtn"));
  ASSERT_TRUE(Wnd().mNormalLoginPanel.mShowState);
}

bool LoginFlowTest::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  // The condition is tested before the deadline, so one that already holds runs no frame and one
  // met in the last frame still counts. The short sleep gives the network side time to work.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void LoginFlowTest::RunFrames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0 / 60);
}

engine::testing::CheckedList<json> LoginFlowTest::Requests(int action) const {
  std::vector<json> out;
  for (const HttpTestRequest& r : mServer.Requests()) {
    json body = json::parse(r.body, nullptr, false);
    // A body that is not an object is skipped, and a request without Data adds a null entry, so
    // the count still matches the requests sent.
    if (body.is_object() && body.value("ActionId", -1) == action) out.push_back(body["Data"]);
  }
  return out;
}

bool LoginFlowTest::WaitRequests(int action, std::size_t n) {
  return RunUntil([&] { return Requests(action).size() >= n; });
}

std::optional<tcptest::Connection> LoginFlowTest::AcceptHall() {
  std::optional<tcptest::Connection> conn;
  // The connect starts in a frame; accept while frames run.
  if (!RunUntil([&] {
        // The wait is kept to 1 ms, since a long one would hold up the very frames that start the
        // connection.
        conn = mHall.Accept(std::chrono::milliseconds(1));
        return conn.has_value();
      }))
    return std::nullopt;
  // These bytes come ahead of the first packet; left unread, they would be taken for a packet
  // head.
  if (!conn->ReadExact(136)) return std::nullopt;
  return conn;
}

std::optional<tcptest::Plain> LoginFlowTest::NextHallPacket(tcptest::Connection& conn) {
  if (!RunUntil([&] { return !conn.Quiet(std::chrono::milliseconds(1)); })) return std::nullopt;
  auto head = conn.ReadExact(8);
  if (!head) return std::nullopt;
  // The size stands in bytes 2 and 3, low byte first, and includes the 8 bytes of the head: 12 and
  // 0 mean 12, so 4 more are read.
  const std::size_t size = static_cast<std::size_t>((*head)[2] | ((*head)[3] << 8));
  // A smaller value would make size - 8 wrap around to a huge count.
  if (size < 8) return std::nullopt;
  tcptest::Bytes packet = *head;
  if (size > 8) {
    auto rest = conn.ReadExact(size - 8);
    if (!rest) return std::nullopt;
    packet.insert(packet.end(), rest->begin(), rest->end());
  }
  return tcptest::UnmapClientPacket(packet);
}

bool LoginFlowTest::ServeKickOut() {
  auto conn = AcceptHall();
  if (!conn) return false;
  auto packet = NextHallPacket(*conn);
  if (!packet || packet->mainID != 300 || packet->subID != 103 || packet->payload.size() < 4) return false;
  // Puts the id together low byte first: 1, 2, 0, 0 gives 513. The top byte is widened to unsigned
  // before the shift so that it cannot run into the sign bit of an int.
  const std::uint32_t user = packet->payload[0] | (packet->payload[1] << 8) | (packet->payload[2] << 16) |
                             (static_cast<std::uint32_t>(packet->payload[3]) << 24);
  if (user != kUserID) return false;
  Calls().push_back("hall KickOutRoom");
  return true;
}

// Compares the whole string, so the arguments recorded in a call must match too.
bool LoginFlowTest::Saw(const std::string& call) const {
  for (const std::string& c : Calls())
    if (c == call) return true;
  return false;
}

}  // namespace loginflow
