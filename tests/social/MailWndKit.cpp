/*
 * Gives every mail window test its own engine, data directory, text table and player, and answers
 * the window's web requests from queues. Reply puts an envelope into the queue of its action, and
 * Answer, the HTTP server's handler, takes them out in order; mMutex guards the queues between the
 * two. An action with an empty queue gets a success without data, so a reply must be queued before
 * the step that causes its request. Time moves only when a test ticks the engine, through
 * RunFrames for a fixed number of frames or RunUntil and Settle for a condition.
 */
#include "social/MailWndKit.h"

#include <cstdlib>
#include <thread>

#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net_tcp/SeatedRoom.h"
#include "net/tcp/Common.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/DumpTree.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace fs = std::filesystem;
using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

namespace mailtest {
namespace {

// Stands in for the real version manager, whose Update would otherwise run during the ticks of a
// mail test.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

// Texts 902 to 937 are plain, such as "T902"; 950 to 990 carry a "{0}" for an argument, so 986
// with "Ann" gives "T986 Ann". Text 970 lies in the second range and is overwritten without the
// placeholder, which works only after that loop.
const std::map<int, std::string> kTexts = [] {
  std::map<int, std::string> texts;
  for (int id = 902; id <= 937; ++id) texts[id] = "T" + std::to_string(id);
  texts[100001] = "Gold";  // item names
  texts[100040] = "Gem";
  for (int id = 950; id <= 990; ++id) texts[id] = "T" + std::to_string(id) + " {0}";
  texts[970] = "T970";
  return texts;
}();

}  // namespace

void MailWndTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_TRUE(mServer.Started());
  Narvo::Net::TCP::Common::SetSettings(tcptest::TestSettings());
  widgets::InstallToolkit();
  // mkdtemp replaces the six X in place, so it needs this writable string, and each test gets a
  // directory of its own.
  std::string pattern = (fs::temp_directory_path() / "fishmail-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  engine::Files::SetDataDir(mRoot.string());
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  mServer.SetHandler([this](const HttpTestRequest& request) { return Answer(request); });

  GLOBAL::ShowSplashCompeny = false;
  ZR_VersionManager::Install<StillVersion>();
  mSound = &SoundManager::Install<RecSound>();
  mRewards = &RewardGettedWndController::Install<RecRewards>();

  SceneMain& main = engine::GameObject::Create("Main").AddComponent<SceneMain>();
  Frames(1);
  ASSERT_EQ(SceneMain::Instance(), &main);

  WebGLOBAL::mURL = mServer.Url(kPath);
  std::vector<ZR_StringCfg> texts;
  for (const auto& [id, text] : kTexts) texts.push_back({id, "文本", text});
  mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(texts);
  // The source looks into mTables at each load, so a derived fixture can add a table later and
  // load it then. It has to be set before LoadTable below; an unknown name gives no table.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  ZR_StringCfgManager::Instance().LoadTable();

  PlayerDataGLOBAL::mToken = "TOKEN";
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  // Pins the server clock to the same moment that the scripted mails are dated from.
  main.SetServerTimeStamp(kTime);
}

void MailWndTest::TearDown() {
  engine::SetLogSink({});
  mRoomConn.reset();
  EngineTest::TearDown();
  std::error_code ec;
  // The directory goes last, after the engine is down. The error_code overload keeps a failed
  // removal from throwing out of TearDown.
  fs::remove_all(mRoot, ec);
}

// Data travels as a string holding JSON, not as a nested object, so callers pass it already
// dumped. A failure is expressed by errorCode alone; the HTTP status stays 200.
void MailWndTest::Reply(int action, std::uint32_t errorCode, const std::string& data) {
  json envelope = {{"ErrorCode", errorCode},
                   {"Action", std::to_string(action)},
                   {"Message", "m"},
                   {"ServerTime", kTime},
                   {"Data", data}};
  std::lock_guard<std::mutex> lock(mMutex);
  mScript[action].push_back(HttpTestResponse::Text(200, envelope.dump(), "application/json"));
}

HttpTestResponse MailWndTest::Answer(const HttpTestRequest& request) {
  // Parsing without exceptions turns a broken body into a value that is not an object. It then
  // counts as action -1 and gets the default answer.
  json body = json::parse(request.body, nullptr, false);
  const int action = body.is_object() && body.contains("ActionId") ? body["ActionId"].get<int>() : -1;
  std::lock_guard<std::mutex> lock(mMutex);
  auto it = mScript.find(action);
  if (it == mScript.end() || it->second.empty())
    return HttpTestResponse::Text(200, R"({"ErrorCode":0,"Data":null})", "application/json");
  HttpTestResponse response = std::move(it->second.front());
  it->second.pop_front();
  return response;
}

static json MailJson(const Mail& m) {
  return {{"RecordID", m.id},
          {"SendGameID", 0},
          {"SendNickname", m.nick},
          {"Title", m.title},
          {"IsRead", m.read},
          {"SendTime", m.sendTime},
          {"ShowType", m.showType},
          {"ShowParam", m.showParam},
          {"HasAttachment", m.attachment},
          {"AttachmentGetted", m.getted}};
}

std::string MailWndTest::List(const std::vector<Mail>& mails, int emailType) {
  json records = json::array();
  for (const Mail& m : mails) records.push_back(MailJson(m));
  return json{{"Records", records}, {"TotalCount", mails.size()}, {"EmailType", emailType}}.dump();
}

std::string MailWndTest::Detail(const Mail& mail, const std::string& content, const json& items) {
  json detail = MailJson(mail);
  detail["Content"] = content;
  json list = json::array();
  // An item is [type, count] or [type, count, bind]; without the third part it is unbound. So [7,
  // 2] becomes ItemType 7, ItemNum 2, BindFlag false.
  for (const json& item : items)
    list.push_back(
        {{"ItemType", item[0]}, {"ItemNum", item[1]}, {"BindFlag", item.size() > 2 && item[2].get<bool>()}});
  detail["Items"] = list;
  return json{{"WebMailDetail", detail}}.dump();
}

bool MailWndTest::Click(const std::string& path) { return widgets::Click(path); }

std::string MailWndTest::LabelText(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  // A missing label must not look like an empty one, since many tests expect "".
  return label ? label->GetText() : std::string("<missing>");
}

bool MailWndTest::ActiveAt(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  // An object under a hidden parent counts as inactive, and so does a path that finds nothing.
  return go && go->GetActiveInHierarchy();
}

std::string MailWndTest::Dump() { return widgets::DumpTree(*Wnd().wndNode()); }

bool MailWndTest::Waiting() { return WaitingWnd::HasInstance() && WaitingWnd::Instance().isShow(); }

std::string MailWndTest::MessageBoxText() {
  if (!SysMessageWnd::HasInstance() || !SysMessageWnd::Instance().isShow()) return {};
  return LabelText("SysMessageWnd/MessageBox/NormalMsg1/Content");
}

void MailWndTest::Open(const std::vector<Mail>& mails) {
  Reply(kList, 0, List(mails));
  Ctl().ShowWnd(MailWndController::SHEET_SYSTEMMAIL, nullptr);
  ASSERT_TRUE(Settle());
  // Forty ticks of 1/60 s come to about 0.67 s, more than the 0.6 s scroll lock.
  RunFrames(40);  // past the opening state and the scroll lock
  ASSERT_EQ(Wnd().mStatu, MailWnd::STATU_READY);
}

// Wants three checks in a row without an active request, with a tick between them. A reply that
// starts a reload sets the count back: active counts 0, 1, 0, 0, 0 give quiet 1, 0, 1, 2, 3. False
// means the time bound ran out.
bool MailWndTest::Settle() {
  int quiet = 0;
  return RunUntil([&] {
    quiet = engine::WebRequest::ActiveCount() == 0 ? quiet + 1 : 0;
    return quiet >= 3;
  });
}

bool MailWndTest::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  // The condition is tested before the first tick, so one that already holds costs no frame. The
  // short sleep gives the loopback server real time to answer.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Ticks without sleeping or waiting for the network; use Settle when a reply must have arrived.
void MailWndTest::RunFrames(int n, double dt) {
  for (int i = 0; i < n; ++i) engine::Engine::Tick(dt);
}

// Returns the Data part of each request with this action, in the order the server recorded them.
engine::testing::CheckedList<json> MailWndTest::Requests(int action) const {
  std::vector<json> out;
  for (const HttpTestRequest& r : mServer.Requests()) {
    json body = json::parse(r.body, nullptr, false);
    if (body.is_object() && body.value("ActionId", -1) == action) out.push_back(body.value("Data", json()));
  }
  return out;
}

void MailWndTest::Seat() {
  tcptest::SeatOnRoom(mRoomServer, mRoomConn, [this](const std::function<bool()>& pred) { return RunUntil(pred); });
}

std::optional<tcptest::Plain> MailWndTest::NextRoomPacket() {
  return tcptest::NextClientPacket(*mRoomConn, [this](const std::function<bool()>& pred) { return RunUntil(pred); });
}

void MailWndTest::AnswerRoom(std::int32_t action, std::uint32_t code, const std::string& json) {
  const auto packet = tcptest::CommonLogicAnswer(action, code, json);
  ASSERT_TRUE(packet);
  ASSERT_TRUE(mRoomConn->Write(*packet));
}

}  // namespace mailtest
