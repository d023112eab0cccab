#include "shop/ExchangeKit.h"

#include <cstdlib>
#include <thread>

#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SysMessageWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWnd.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "net/cmd/CMD_S_CommonLogic.h"
#include "net_tcp/SeatedRoom.h"
#include "net/tcp/Common.h"
#include "net/tcp/RoomSocketManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace fs = std::filesystem;
using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

namespace exchangetest {

// The list is a function-local static that outlives a single test. The first call registers a
// reset hook with the engine registry, and the flag keeps later calls from registering it again.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("exchangetest.Calls", [] { calls.clear(); });
  }
  return calls;
}

// Works like Calls but under its own reset name, so sounds and window calls are kept as separate
// sequences with no order between them.
std::vector<std::string>& Sounds() {
  static std::vector<std::string> sounds;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("exchangetest.Sounds", [] { sounds.clear(); });
  }
  return sounds;
}

namespace {

class StillVersion : public ZR_VersionManager {
 public:
  // An empty Update keeps the version manager from doing its own work in the frames that a test
  // ticks.
  void Update() override {}
};

// The texts the exchange shows, with the placeholders of their arguments.
const std::map<int, std::string> kTexts = [] {
  std::map<int, std::string> texts = {{122, "T122"},
                                      {123, "T123"},
                                      {124, "T124"},
                                      {126, "T126 {0} {1}"},
                                      {134, "T134"},
                                      {135, "T135"},
                                      {137, "T137 {0} {1} {2}"},
                                      {138, "T138"},
                                      {139, "T139"},
                                      {140, "T140"},
                                      {700, "T700 {0} {1}"},
                                      {705, "T705 {0}"},
                                      {706, "T706"},
                                      {2024, "T2024"}};
  // Each text is its own id with a T in front, so an expected "T2217" names the exact table row.
  // The loop includes 2220.
  for (int id = 2200; id <= 2220; ++id) texts[id] = "T" + std::to_string(id);
  // Has to follow the loop, which would otherwise overwrite it with the plain text. The
  // placeholder is what turns a limit of 3 into "T2211 3".
  texts[2211] = "T2211 {0}";
  return texts;
}();

// Gives entries such as "Entity.ShowWnd(7)", so a single string comparison checks both the call
// and its argument.
std::string Note(const char* what, int value) {
  return std::string(what) + "(" + std::to_string(value) + ")";
}

}  // namespace

// Keeps the rewards it is given but opens no window, and the callback is dropped without being
// run.
void RecRewards::ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback) {
  Calls().push_back("Rewards.ShowWnd");
  mShown.push_back(itemBases);
}
// The entry tells whether a callback was passed, but the callback itself is neither stored nor
// run.
void RecSourceOfCost::ShowWnd(GLOBAL::Callback callback) {
  Calls().push_back(callback ? "SourceOfCost.ShowWnd(callback)" : "SourceOfCost.ShowWnd");
}
void RecRules::ShowWnd(int tipsType, GLOBAL::Callback) { Calls().push_back(Note("Rules.ShowWnd", tipsType)); }
void RecPhoneBlind::ShowWnd(GLOBAL::Callback) { Calls().push_back("PhoneBlind.ShowWnd"); }
// Stores the callback in place of opening the window, so a test can run it later to act out the
// closing. A second call replaces the stored one.
void RecRealCost::ShowWnd(int exchangeID, GLOBAL::Callback callback) {
  Calls().push_back(Note("RealCost.ShowWnd", exchangeID));
  mCallback = std::move(callback);
}
void RecEntity::ShowWnd(int exchangeID, GLOBAL::Callback callback) {
  Calls().push_back(Note("Entity.ShowWnd", exchangeID));
  mCallback = std::move(callback);
}
// The callback is tested before it is moved into the member, since its state after the move could
// not be relied on.
void RecRecords::ShowWnd(int sheet, GLOBAL::Callback callback) {
  Calls().push_back(Note(callback ? "Records.ShowWnd+callback" : "Records.ShowWnd", sheet));
  mCallback = std::move(callback);
}

// --- WebScript ---

void WebScript::Reply(int action, std::uint32_t errorCode, const std::string& data, std::int64_t serverTime) {
  // The payload goes in as a string, so it is JSON encoded inside JSON, and the action id is sent
  // as text too. An error code still travels in an HTTP 200 reply; Raw is there for other
  // responses.
  json envelope = {{"ErrorCode", errorCode},
                   {"Action", std::to_string(action)},
                   {"Message", "m"},
                   {"ServerTime", serverTime},
                   {"Data", data}};
  Raw(action, HttpTestResponse::Text(200, envelope.dump(), "application/json"));
}

void WebScript::Raw(int action, HttpTestResponse response) {
  // Replies may be queued while the server is answering, so both sides take this lock. Reply
  // leaves the locking to Raw, because a std::mutex cannot be locked twice by the same thread.
  std::lock_guard<std::mutex> lock(mMutex);
  mScript[action].push_back(std::move(response));
}

HttpTestResponse WebScript::Answer(const HttpTestRequest& request) {
  // Parsing with exceptions turned off yields a discarded value for a bad body. That is not an
  // object, so the action becomes -1.
  json body = json::parse(request.body, nullptr, false);
  const int action = body.is_object() && body.contains("ActionId") ? body["ActionId"].get<int>() : -1;
  std::lock_guard<std::mutex> lock(mMutex);
  auto it = mScript.find(action);
  // An action that was never scripted, or whose queue is used up, gets a success reply with null
  // data rather than an error.
  if (it == mScript.end() || it->second.empty())
    return HttpTestResponse::Text(200, R"({"ErrorCode":0,"Data":null})", "application/json");
  // Each queued reply is served once, in the order queued. Two ScriptLoad calls therefore answer
  // two successive loads.
  HttpTestResponse response = std::move(it->second.front());
  it->second.pop_front();
  return response;
}

// --- ExchangeTest ---

void ExchangeTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_TRUE(mServer.Started());
  Narvo::Net::TCP::Common::SetSettings(tcptest::TestSettings());
  widgets::InstallToolkit();
  // mkdtemp writes the final name over the X characters, so the pattern must be a writable string
  // and holds the real directory afterwards.
  std::string pattern = (fs::temp_directory_path() / "fishexchange-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  mRoot = pattern;
  engine::Files::SetDataDir(mRoot.string());
  engine::Files::SetBuiltinDir(std::string(FISH_SOURCE_DIR) + "/assets/builtin");
  mServer.SetHandler([this](const HttpTestRequest& request) { return mWeb.Answer(request); });

  GLOBAL::ShowSplashCompeny = false;
  ZR_VersionManager::Install<StillVersion>();
  SoundManager::Install<RecSound>();
  mRewards = &RewardGettedWndController::Install<RecRewards>();
  SourceOfCostWndController::Install<RecSourceOfCost>();
  GroundInfoTipsWndController::Install<RecRules>();
  TaskWndController::Install<RecTask>();
  PhoneBlindWndController::Install<RecPhoneBlind>();
  mRealCost = &RealCostExtractWndController::Install<RecRealCost>();
  mEntity = &EntityExctractWndController::Install<RecEntity>();
  mRecords = &ExchangeRecordWndController::Install<RecRecords>();

  SceneMain& main = engine::GameObject::Create("Main").AddComponent<SceneMain>();
  mMain = &main;
  // One frame is run before SceneMain is expected to be available through Instance.
  Frames(1);
  ASSERT_EQ(SceneMain::Instance(), &main);

  WebGLOBAL::mURL = mServer.Url(kPath);
  std::vector<ZR_StringCfg> texts;
  for (const auto& [id, text] : kTexts) texts.push_back({id, "文本", text});
  const std::string table = ZR_StringCfg::Schema().EncodeTable(texts);
  mTables[ZR_StringCfgManager::TABLE_NAME] = table;
  // The lookup happens at each load, so tables that a test adds to mTables later are found too. An
  // unknown name gives nullopt. The text table must be stored before LoadTable below.
  TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
    auto it = mTables.find(name);
    if (it == mTables.end()) return std::nullopt;
    return it->second;
  });
  ZR_StringCfgManager::Instance().LoadTable();

  PlayerDataGLOBAL::mToken = "TOKEN";
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  PlayerDataGLOBAL::mPlayerData->mUserID = 0x01020304;
  Base().szPhoneNum = "09201234567";
  Base().iCostExchangeCount = 5;
  main.SetServerTimeStamp(kDay1);
  // Cleared last, so that anything noted while setting up does not show up in a test's
  // expectations.
  Calls().clear();
  Sounds().clear();
}

void ExchangeTest::TearDown() {
  // The sink goes first, since a test may have installed one that refers to its own local
  // variables. The room connection is dropped before the engine is torn down.
  engine::SetLogSink({});
  mRoomConn.reset();
  EngineTest::TearDown();
  std::error_code ec;
  // The error_code overload does not throw, so a directory that cannot be removed does not fail
  // the test.
  fs::remove_all(mRoot, ec);
}

std::string ExchangeTest::Catalogue(const std::vector<Goods>& goods) {
  // Written by hand so the members stand in the order given.
  std::string configs;
  // Entries are joined as text because a plain json object sorts its string keys: goods 7 and 10
  // would come out as "10", "7".
  for (const Goods& g : goods) {
    if (!configs.empty()) configs += ",";
    json row = {{"ID", g.id},
                {"VIPLevelLimit", g.vip},
                {"ConsumeItem", {{"ItemType", g.priceType}, {"ItemNum", g.price}}},
                {"RewardUseType", g.useType},
                {"RewardItem", {{"ItemType", 2}, {"ItemNum", g.rewardNum}, {"BindFlag", false}}},
                {"NumLimitDayReset", g.dayReset},
                {"NumLimitType", 0},
                {"NumLimit", g.numLimit},
                {"Name", g.name},
                {"BroadCast", false},
                {"IconType", g.iconType},
                {"Recommend", g.recommend}};
    configs += "\"" + std::to_string(g.id) + "\":" + row.dump();
  }
  const std::string text = "{\"Configs\":{" + configs + "}}";
  // The configuration is itself a string inside the data, and Reply encodes that data once more,
  // so the catalogue ends up nested two strings deep.
  return json{{"ConfigID", 1}, {"ConfigJson", text}}.dump();
}

// Each pair is a goods id followed by its exchanged count, and the total is the number of rows,
// not the sum of the counts.
std::string ExchangeTest::Counts(const std::vector<std::pair<int, std::int64_t>>& counts) {
  json records = json::array();
  for (const auto& [id, n] : counts) records.push_back({{"ShopID", id}, {"ExchangedCount", n}});
  return json{{"Records", records}, {"TotalCount", counts.size()}}.dump();
}

// Here the nickname comes first and the goods id second. All rows share one record id and phone
// number, so only those two tell them apart.
std::string ExchangeTest::Records(const std::vector<std::pair<std::string, int>>& records) {
  json rows = json::array();
  for (const auto& [nick, id] : records)
    rows.push_back({{"RecordID", 1}, {"ShopID", id}, {"PhoneNum", "09999999999"}, {"Nickname", nick}});
  return json{{"TotalCount", records.size()}, {"Records", rows}}.dump();
}

void ExchangeTest::ScriptLoad(const std::vector<Goods>& goods,
                              const std::vector<std::pair<int, std::int64_t>>& counts,
                              const std::vector<std::pair<std::string, int>>& records,
                              std::int64_t serverTime) {
  // Covers exactly one load. The replies wait in separate queues by action, so the order in which
  // the window sends its three requests does not matter.
  mWeb.Reply(kGoodsInfo, 0, Counts(counts), serverTime);
  mWeb.Reply(kGetConfig, 0, Catalogue(goods), serverTime);
  mWeb.Reply(kAllRecords, 0, Records(records), serverTime);
}

// A missing object or label gives "<missing>", which differs from a label that is there but empty.
// The text keeps its markup, as in "[b]20[/b]".
std::string ExchangeTest::LabelText(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  widgets::UILabel* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  return label ? label->GetText() : std::string("<missing>");
}

// An object under an inactive parent counts as inactive, even if it is switched on itself. A path
// that does not exist gives false, so a mistyped path would also satisfy an EXPECT_FALSE.
bool ExchangeTest::ActiveAt(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

bool ExchangeTest::Waiting() { return WaitingWnd::HasInstance() && WaitingWnd::Instance().isShow(); }

std::string ExchangeTest::CentreTip() {
  if (!ActiveAt("SystemTipsWnd/CenterWordPanel")) return {};
  return LabelText("SystemTipsWnd/CenterWordPanel/Label");
}

std::string ExchangeTest::MessageBoxText() {
  if (!SysMessageWnd::HasInstance() || !SysMessageWnd::Instance().isShow()) return {};
  return LabelText("SysMessageWnd/MessageBox/NormalMsg1/Content");
}

// Reads the first kind of content and falls back to the second when that is empty. Without a
// visible tip window the result is an empty string.
std::string ExchangeTest::Tip() {
  if (!RoleInfoTipsWnd::HasInstance() || !RoleInfoTipsWnd::Instance().isShow()) return {};
  RoleInfoTipsWnd& tips = RoleInfoTipsWnd::Instance();
  widgets::UILabel* one = tips.mType1Content.Get();
  widgets::UILabel* two = tips.mType2Content.Get();
  std::string text = one ? one->GetText() : std::string();
  if (text.empty() && two) text = two->GetText();
  return text;
}

void ExchangeTest::Open(ExchangeWnd::SheetType sheet) {
  // Earlier loads remain in the server's list, so the wait is for one more records request than
  // before, and then for the waiting window to go.
  const std::size_t before = Requests(kAllRecords).size();
  Controller().ShowWnd(sheet);
  ASSERT_TRUE(RunUntil([&] { return Requests(kAllRecords).size() > before && !Waiting(); }));
}

void ExchangeTest::SetItem(int itemType, std::int64_t count) {
  PlayerDataGLOBAL::SetItemNum(itemType, count);
}
std::int64_t ExchangeTest::Item(int itemType) { return PlayerDataGLOBAL::ItemNum(itemType); }

bool ExchangeTest::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  // The condition is tested before the clock, so one that already holds returns true without a
  // single tick.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine::Engine::Tick(1.0 / 60);
    // Gives the server real time to answer. Game time moves 1/60 s per round against about 1 ms of
    // sleep, so it can run well ahead of the wall clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void ExchangeTest::RunFrames(int n, double dt) {
  // Advances game time only, with no sleep. It suits animations and tips, while a network reply
  // needs RunUntil.
  for (int i = 0; i < n; ++i) engine::Engine::Tick(dt);
}

engine::testing::CheckedList<json> ExchangeTest::Requests(int action) const {
  std::vector<json> out;
  for (const HttpTestRequest& r : mServer.Requests()) {
    json body = json::parse(r.body, nullptr, false);
    // Gives the data part of each matching request, in the order received since the server
    // started. Bodies that are not JSON objects are skipped, and absent data becomes null.
    if (body.is_object() && body.value("ActionId", -1) == action) out.push_back(body.value("Data", json()));
  }
  return out;
}

std::vector<std::string> ExchangeTest::RequestTexts(int action) const {
  std::vector<std::string> out;
  for (const HttpTestRequest& r : mServer.Requests()) {
    // The ordered type keeps the members as the client sent them, which a test comparing the exact
    // text relies on. The plain json type used in Requests would sort them.
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(r.body, nullptr, false);
    if (body.is_object() && body.value("ActionId", -1) == action)
      out.push_back(body.value("Data", nlohmann::ordered_json()).dump());
  }
  return out;
}

std::vector<int> ExchangeTest::Actions() const {
  std::vector<int> out;
  for (const HttpTestRequest& r : mServer.Requests()) {
    json body = json::parse(r.body, nullptr, false);
    // An unreadable body is entered as -1 instead of being left out, so the list has one entry for
    // each request.
    out.push_back(body.is_object() ? body.value("ActionId", -1) : -1);
  }
  return out;
}

// The number is the total over the whole test, not the number of further requests to wait for.
bool ExchangeTest::WaitRequestCount(std::size_t n) {
  return RunUntil([&] { return mServer.RequestCount() >= n; });
}

void ExchangeTest::Seat() {
  // The lambda passes RunUntil on with its default time limit, so the engine keeps ticking while
  // the seat is being set up. This fills mRoomConn, which NextRoomPacket and AnswerRoom
  // dereference, so Seat has to come first.
  tcptest::SeatOnRoom(mRoomServer, mRoomConn, [this](const std::function<bool()>& pred) { return RunUntil(pred); });
}

std::optional<tcptest::Plain> ExchangeTest::NextRoomPacket() {
  return tcptest::NextClientPacket(*mRoomConn, [this](const std::function<bool()>& pred) { return RunUntil(pred); });
}

void ExchangeTest::AnswerRoom(std::int32_t action, std::uint32_t code, const std::string& json) {
  // The parameter named json hides the json type inside this function and is already encoded text.
  // The packet is checked before it is dereferenced for the write.
  const auto packet = tcptest::CommonLogicAnswer(action, code, json);
  ASSERT_TRUE(packet);
  ASSERT_TRUE(mRoomConn->Write(*packet));
}

}  // namespace exchangetest
