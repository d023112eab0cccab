/*
 * Runs the sign-in windows against a loopback web server whose replies a test queues beforehand,
 * and reads back what was sent and what is on screen. SetUp starts the server, replaces
 * neighbouring windows with recorders that write into Calls(), brings up SceneMain and loads
 * tables from memory. A test then sets rows and clock, queues a reply, clicks a widget and waits
 * with Answered before it checks the outcome. The clock comes before the reply, because a sign-in
 * reply copies the server time at the moment it is queued.
 */
#include "tasks/SignInKit.h"

#include <cstdio>
#include <cstdlib>

#include "game/SceneMain.h"
#include "update/ZR_VersionManager.h"
#include "tables/TableParser.h"
#include "tables/ZR_ConstantConfig.h"
#include "popups/SysMessageWnd.h"
#include "popups/WaitingWnd.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "net/web/WebGLOBAL.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"
#include "support/ClientKit.h"

namespace fs = std::filesystem;
using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

namespace signintest {

Strings& Calls() {
  static Strings calls;
  static bool registered = false;
  // The reset hook is added once, on the first call, so repeated calls do not pile up hooks that
  // clear the same list.
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("signintest.Calls", [] { calls.clear(); });
  }
  return calls;
}

namespace {
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};
}  // namespace

// The callback is noted but not run, and the bind flag is left out: 2000 of item 1 reads as
// Rewards 1x2000.
void RecRewards::ShowWnd(const std::vector<RewardItemBase>& itemBases, GLOBAL::Callback callback) {
  std::string note = "Rewards";
  for (const RewardItemBase& r : itemBases)
    note += " " + std::to_string(r.ItemType) + "x" + std::to_string(r.ItemNum);
  if (callback) note += " +callback";
  Calls().push_back(note);
}
void RecShop::ShowWnd(ShopWndNew::SheetType shopType, GLOBAL::Callback callback) {
  Calls().push_back("Shop " + std::to_string(static_cast<int>(shopType)) + (callback ? " +callback" : ""));
}
void RecVIP::ShowWnd(int vipLevel, GLOBAL::Callback callback, GLOBAL::Params) {
  Calls().push_back("VIP " + std::to_string(vipLevel) + (callback ? " +callback" : ""));
}

void SignInTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_TRUE(mServer.Started());
  widgets::InstallToolkit();
  mRoot = clientkit::MakeDataDir("fishsignin-");
  ASSERT_FALSE(mRoot.empty());
  engine::SetLogSink([](engine::LogLevel, std::string_view t) {
    if (std::getenv("SIGNIN_LOG")) fprintf(stderr, "%.*s\n", (int)t.size(), t.data());
  });
  // Each request takes the next queued reply, whichever action it belongs to, so an extra request
  // shifts the order. With nothing queued the answer is a success with null Data. The mutex guards
  // the queue, which a test may fill while the server is answering.
  mServer.SetHandler([this](const HttpTestRequest&) {
    std::lock_guard<std::mutex> lock(mMutex);
    if (mReplies.empty())
      return HttpTestResponse::Text(200, R"({"ErrorCode":0,"Data":null})", "application/json");
    HttpTestResponse r = std::move(mReplies.front());
    mReplies.pop_front();
    return r;
  });
  GLOBAL::ShowSplashCompeny = false;
  ZR_VersionManager::Install<StillVersion>();
  SoundManager::Install<RecSound>();
  RewardGettedWndController::Install<RecRewards>();
  ShopWndNewController::Install<RecShop>();
  VIPWndController::Install<RecVIP>();
  MainWndController::Install<RecMain>();
  engine::GameObject::Create("Main").AddComponent<SceneMain>();
  engine::Engine::Tick(1.0 / 60);
  WebGLOBAL::mURL = mServer.Url("/api/WebService/Handle");
  // The map must be served before the first LoadTable. Later helpers only change an entry and load
  // again, without another call to ServeTables.
  clientkit::ServeTables(mTables);
  ZR_ConstantConfig constants;
  constants.ID = 1;
  constants.TimeZone = kZone;
  mTables[ZR_ConstantConfigManager::TABLE_NAME] = ZR_ConstantConfig::Schema().EncodeTable({constants});
  ZR_ConstantConfigManager::Instance().LoadTable();
  GLOBAL::s_lTimeZone = static_cast<std::int64_t>(kZone) * 36000;  // as the login phase sets it
  PlayerDataGLOBAL::mToken = "TOKEN";
  PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
  PlayerDataGLOBAL::mPlayerData->mUserID = 0x01020304;
  PutVIP(3, 2, 10, 5);
  Calls().clear();
}

void SignInTest::TearDown() {
  EngineTest::TearDown();
  // The source serves mTables, a member of this fixture, so it is detached before the fixture goes
  // away. The directory is removed last, and the error code keeps a failed removal from throwing.
  TableParser::SetSource({});
  engine::SetLogSink({});
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

// Turns a wall time in the server's zone into Unix milliseconds by subtracting the zone offset. At
// +06:30, the time 06:30 on 1 January 1970 gives 23,400,000 - 23,400,000 = 0. The parts must form
// a valid date, because the result of FromParts is used unchecked.
std::int64_t SignInTest::ServerMs(int year, int month, int day, int hour, int minute) {
  const engine::DateTime at = *engine::DateTime::FromParts(year, month, day, hour, minute);
  return (at.Ticks() - engine::DateTime::UNIX_EPOCH_TICKS) / engine::DateTime::TICKS_PER_MILLISECOND -
         kZoneMs;
}

// Moves the server clock and the player's mFreshDayTime together, so that a jump does not leave
// the two on different days. It needs the scene and the player data from SetUp.
void SignInTest::SetNow(int year, int month, int day, int hour, int minute) {
  const std::int64_t ms = ServerMs(year, month, day, hour, minute);
  SceneMain::Instance()->SetServerTimeStamp(ms);
  PlayerDataGLOBAL::mPlayerData->mFreshDayTime = ms;
}

// The new rows replace the whole table, so a second call does not add to the first.
void SignInTest::PutRows(const std::vector<ZR_SigninConfig>& rows) {
  mTables[ZR_SigninConfigManager::TABLE_NAME] = ZR_SigninConfig::Schema().EncodeTable(rows);
  ZR_SigninConfigManager::Instance().LoadTable();
}

void SignInTest::PutSignIn(int days, const std::vector<int>& chests, const std::vector<int>& missing) {
  std::vector<ZR_SigninConfig> rows;
  for (int d = 1; d <= days; ++d) {
    if (std::find(missing.begin(), missing.end(), d) != missing.end()) continue;
    ZR_SigninConfig row;
    // Ids are tied to the day and chests start at 150, so days has to stay below 50. A missing day
    // leaves a gap: 3 days without day 2 give ids 101 and 103.
    row.SignInID = 100 + d;
    row.SignInType = 3;
    row.DayNum = d;
    row.ItemReward1Type = 1;
    row.ItemReward1Num = 1000 * d;
    rows.push_back(row);
  }
  for (std::size_t k = 0; k < chests.size(); ++k) {
    ZR_SigninConfig row;
    row.SignInID = 150 + static_cast<int>(k);
    row.SignInType = 4;
    row.DayNum = chests[k];
    row.ItemReward1Type = 2;
    row.ItemReward1Num = 10;
    rows.push_back(row);
  }
  PutRows(rows);
}

void SignInTest::PutVIPRows(const std::vector<ZR_VIPLevelConfig>& rows) {
  mTables[ZR_VIPLevelConfigManager::TABLE_NAME] = ZR_VIPLevelConfig::Schema().EncodeTable(rows);
  ZR_VIPLevelConfigManager::Instance().LoadTable();
}

void SignInTest::PutVIP(int allowance, int itemType, int first, std::int64_t add) {
  ZR_VIPLevelConfig row;
  row.VIPLv = 0;
  row.MonthSignRestroactiveTime = allowance;
  row.MonthSignRestroactiveFirstConsumeItemType = itemType;
  row.MonthSignRestroactiveFirstConsumeItemNum = first;
  row.MonthSignRestroactiveConsumeAddNum = add;
  PutVIPRows({row});
}

void SignInTest::ReplySignIn(int id, const std::vector<RewardItemBase>& rewards) {
  json list = json::array();
  for (const RewardItemBase& r : rewards)
    list.push_back({{"ItemType", r.ItemType}, {"ItemNum", r.ItemNum}, {"BindFlag", r.BindFlag}});
  // Data is a JSON text inside the JSON envelope, hence the inner dump. ServerTime repeats the
  // clock as it stands now, so a later SetNow does not change a queued reply.
  json envelope = {{"ErrorCode", 0},
                   {"Action", std::to_string(kSignIn)},
                   {"Message", "m"},
                   {"ServerTime", SceneMain::Instance()->ServerTimeStamp()},
                   {"Data", json{{"SignInID", id}, {"rewards", list}}.dump()}};
  std::lock_guard<std::mutex> lock(mMutex);
  mReplies.push_back(HttpTestResponse::Text(200, envelope.dump(), "application/json"));
}

void SignInTest::ReplyError(std::uint32_t code) {
  // The refusal sits in ErrorCode under HTTP status 200, so the transport itself succeeds.
  json envelope = {
      {"ErrorCode", code}, {"Action", std::to_string(kSignIn)}, {"Message", "no"}, {"Data", nullptr}};
  std::lock_guard<std::mutex> lock(mMutex);
  mReplies.push_back(HttpTestResponse::Text(200, envelope.dump(), "application/json"));
}

std::vector<json> SignInTest::SignInRequests() const {
  std::vector<json> out;
  for (const HttpTestRequest& r : mServer.Requests()) {
    // Parsing without exceptions turns a body that is not JSON into a value that is no object,
    // which is skipped like the requests of other actions.
    json body = json::parse(r.body, nullptr, false);
    if (body.is_object() && body.value("ActionId", -1) == kSignIn) out.push_back(body.value("Data", json()));
  }
  return out;
}

SinInWnd::DayReward* SignInTest::Cell(int day) {
  for (auto& cell : Wnd().mDayRewards)
    if (Active(cell->mGO) && cell->mDay && cell->mDay->GetText() == std::to_string(day)) return cell.get();
  return nullptr;
}

int SignInTest::ShownCells() {
  int n = 0;
  for (auto& cell : Wnd().mDayRewards) n += Active(cell->mGO) ? 1 : 0;
  return n;
}

bool SignInTest::Active(const engine::Ref<engine::GameObject>& go) {
  return go.Get() && go.Get()->GetActiveInHierarchy();
}

std::string SignInTest::Marks(int day) {
  SinInWnd::DayReward* c = Cell(day);
  // A result of none means there is no such cell, while an empty one is a shown cell without
  // marks.
  if (!c) return "none";
  std::string m;
  if (Active(c->mCover)) m += "C";
  if (Active(c->mSignedFlag)) m += "S";
  if (Active(c->mRetroactiveFlag)) m += "R";
  if (Active(c->mLightEffect)) m += "L";
  if (Active(c->mBtnMask)) m += "M";
  return m;
}

bool SignInTest::ClickCell(int day) {
  SinInWnd::DayReward* c = Cell(day);
  if (!c) return false;
  std::size_t index = 0;
  while (index < Wnd().mDayRewards.size() && Wnd().mDayRewards[index].get() != c) ++index;
  widgets::UIPanel* panel = Wnd().mScrollViewPanel.Get();
  // Integer division gives the row. The panel moves up by y and its clip offset down by the same
  // y, so the visible area stays in place while the cell's row comes into it and can be hit.
  const float y = static_cast<float>(index / SinInWnd::COLUMNS) * SinInWnd::CELL_PITCH;
  engine::GameObject& go = panel->GetGameObject();
  const engine::Vector3 local = go.GetLocalPosition();
  go.SetLocalPosition({local.x, y, local.z});
  panel->SetClipOffset({panel->GetClipOffset().x, -y});
  std::string path = "SinInWnd/AniMove/Days/ScrollViewObj/ScrollView/Grid/" + c->mGO.Get()->GetName();
  return Click(path);
}

bool SignInTest::Click(const std::string& path) {
  // One frame runs first, so that changes made since the last one can take effect before the click
  // looks for its target.
  engine::Engine::Tick(1.0 / 60);
  return widgets::Click(path);
}

std::string SignInTest::MessageBoxText() {
  if (!SysMessageWnd::HasInstance() || !SysMessageWnd::Instance().isShow()) return {};
  engine::GameObject* go = widgets::FindUIObject("SysMessageWnd/MessageBox/NormalMsg1/Content");
  auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
  return label ? label->GetText() : std::string();
}

bool SignInTest::MessageOK() {
  RunUntil([] { return SysMessageWnd::Instance().isOpened(); });
  return Click("SysMessageWnd/MessageBox/NormalMsg1/BtnOk");
}

bool SignInTest::Waiting() { return WaitingWndController::Instance().IsShow(); }

bool SignInTest::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound) {
  return clientkit::RunUntil(pred, bound);
}

bool SignInTest::Answered() {
  // Waits for the cover to go, so it also succeeds when nothing was sent; tests pair it with a
  // check of the requests or the data.
  return RunUntil([this] { return !Waiting(); });
}

float SignInTest::ScrollY() {
  widgets::UIPanel* panel = Wnd().mScrollViewPanel.Get();
  return panel ? panel->GetGameObject().GetLocalPosition().y : -1;
}

}  // namespace signintest
