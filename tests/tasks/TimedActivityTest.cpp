// The festival gift and the two timed reward activities against a scripted loopback web
// server and the Android bridge fake: the next-reward rule on a +06:30 server clock, the
// festival window's states and claim, the reward-video window and its advert answers, and the
// cross-promotion window's open, relabel, claim and web page.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>

#include "engine/DeviceServices.h"
#include "support/ClientKit.h"
#include "engine/Engine.h"
#include "engine/FakeAndroidBridge.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "fx/SoundManager.h"
#include "game/SceneMain.h"
#include "lobby/MainWndController.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"
#include "platform/PlatformManager.h"
#include "player/PlayerData.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "rewards/RewardGettedWndController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "tasks/FestivalActivityWnd.h"
#include "tasks/FestivalActivityWndController.h"
#include "tasks/HeroGameRewardWndController.h"
#include "tasks/RewardVideoWndController.h"
#include "widgets/Toolkit.h"
#include "widgets/UILabel.h"
#include "widgets/UIPointer.h"

namespace tasktest {
namespace {

using V = std::vector<std::string>;
using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;

V& Calls() {
  static V calls;
  return calls;
}

// Writes the sound's name to the log instead of playing it, so a test can see where in the order
// of calls a window closed ("sound close1").
class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { Calls().push_back("sound " + name); }
};
// The lobby's refreshes become log entries, so the tests can tell which part of the lobby a claim
// refreshed and when, without building the lobby window.
class RecMain : public MainWndController {
 public:
  void RefreshBase() override { Calls().push_back("lobby base"); }
  void RefreshRewardVideo() override { Calls().push_back("lobby video"); }
  void RefreshHeroGameOpen() override { Calls().push_back("lobby hero"); }
  // The flag is kept in the text because the festival's end must pass false: its tests expect
  // "share now", and "share checked" would fail them.
  void OnFacebookShare(bool check) override { Calls().push_back(std::string("share ") + (check ? "checked" : "now")); }
};
// Turns the popup's reward list into one entry, type x count for each item: items (1, 100) and (2,
// 3) give "rewards 1x100 2x3". The callback is dropped, so nothing that waits for the popup to
// close runs in these tests.
class RecRewards : public RewardGettedWndController {
 public:
  void ShowWnd(const std::vector<RewardItemBase>& items, GLOBAL::Callback) override {
    std::string out = "rewards";
    for (const RewardItemBase& r : items) out += " " + std::to_string(r.ItemType) + "x" + std::to_string(r.ItemNum);
    Calls().push_back(out);
  }
};
// The seconds are cut to a whole number to give stable text: 2.0 s of "Not watched" is logged as
// "tips 2 Not watched".
class RecTips : public SystemTipsWndController {
 public:
  void ShowCenterWordTips(float seconds, const std::string& content) override {
    Calls().push_back("tips " + std::to_string(static_cast<int>(seconds)) + " " + content);
  }
};
// Logs the waiting cover and nothing more. Its timeout and callback are ignored, so a slow answer
// cannot end a request through the cover.
class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float, bool, TimeOutCallback) override { Calls().push_back("cover"); }
  void HideWnd() override { Calls().push_back("uncover"); }
};

// Noon of 2023-11-14 in a +06:30 server zone.
constexpr std::int64_t kZone = 650 * 36000;
constexpr std::int64_t kDay = 86400000;
// Worked through: 1700000000000 / 86400000 is 19675 whole days, or 1699920000000. Less 6.5 hours
// (23400000) that is midnight in the server zone, and half a day more gives 1699939800000, noon
// there and 05:30 UTC. From noon, five minutes either way stays on the same server day.
constexpr std::int64_t kNow = 1700000000000 / kDay * kDay - kZone + kDay / 2;

// Builds the RewardItems object, keyed by the reward's number as a string: {1: {(1, 10)}} becomes
// {"1":[{"ItemType":1,"ItemNum":10,"BindFlag":false}]}. The result is JSON text, which Timed
// pastes in without quotes.
std::string Rewards(const std::map<int, std::vector<std::pair<int, int>>>& byNumber) {
  WebJson map = WebJson::object();
  for (const auto& [n, list] : byNumber) {
    WebJson items = WebJson::array();
    for (auto [type, num] : list) items.push_back({{"ItemType", type}, {"ItemNum", num}, {"BindFlag", false}});
    map[std::to_string(n)] = items;
  }
  return map.dump();
}

// Runs the real windows and controllers between a loopback server and a fake bridge. A case queues
// answers with Script, opens a window, runs frames until the reply has been handled, then checks
// labels, items and the call log.
class TimedActivityTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Calls().clear();
    widgets::InstallToolkit();
    mRoot = clientkit::MakeDataDir("timed-test-");
    ASSERT_FALSE(mRoot.empty());
    SoundManager::Install<RecSound>();
    GLOBAL::ShowSplashCompeny = false;
    PlatformManager::Install<clientkit::QuietPlatform>();
    ASSERT_TRUE(mServer.Started());
    // Takes the oldest answer queued for the request's ActionId. A request with no scripted answer
    // gets a 500, so an extra fetch is not served by a repeat of the last record.
    mServer.SetHandler([this](const HttpTestRequest& r) {
      std::lock_guard<std::mutex> lock(mMutex);
      std::optional<WebJson> body = WebParseJson(r.body);
      // A body that is not JSON or has no ActionId is filed under -1, so it still shows up as a
      // request.
      const int action = body && body->contains("ActionId") ? (*body)["ActionId"].get<int>() : -1;
      mActions.push_back(action);
      auto& queue = mReplies[action];
      if (queue.empty()) return HttpTestResponse::Text(500, "unscripted");
      const std::string data = queue.front();
      queue.pop_front();
      // Data goes in as a string, so the record is JSON text inside JSON, escaped by dump().
      // ServerTime is kNow in every answer, which keeps replies in step with the clock set in
      // SetUp.
      WebJson envelope = {{"ErrorCode", 0}, {"Message", ""}, {"ServerTime", kNow}, {"Data", data}};
      return HttpTestResponse::Text(200, envelope.dump(), "application/json");
    });
    mBridge = &engine::FakeAndroidBridge::Install();
    mBridge->AddStaticObject(SceneMain::ANDROID_ACTIVITY_CLASS, "currentActivity");
    // The name matters: the advert results are delivered to the object called "Main".
    engine::GameObject& entry = engine::GameObject::Create("Main");
    mMain = &entry.AddComponent<SceneMain>();
    Step();
    clientkit::ServeTables(mTables);
    // The texts the tests look for. "{0} left" takes the number of views, so two views read "2
    // left". The table must be filled before LoadTable reads it.
    mTables[ZR_StringCfgManager::TABLE_NAME] = ZR_StringCfg::Schema().EncodeTable(
        {{.ID = 10203, .Content_MW = "{0} left"}, {.ID = 10205, .Content_MW = "Not watched"},
         {.ID = 10302, .Content_MW = "Claim"}, {.ID = 10303, .Content_MW = "Get it"}});
    ZR_StringCfgManager::Instance().LoadTable();
    GLOBAL::s_lTimeZone = kZone;
    // Puts the client's clock inside the span that Timed writes, one day after its start and three
    // days before its end.
    mMain->SetServerTimeStamp(kNow);
    WebGLOBAL::mURL = mServer.Url("/api/WebService/Handle");
    WebGLOBAL::GetHooks().LoginToken = [] { return std::string("login-token"); };
    MainWndController::Install<RecMain>();
    RewardGettedWndController::Install<RecRewards>();
    SystemTipsWndController::Install<RecTips>();
    WaitingWndController::Install<RecWaiting>();
    FestivalActivityWnd::Install<FestivalActivityWnd>();
    FestivalActivityWndController::Install<FestivalActivityWndController>();
    RewardVideoWnd::Install<RewardVideoWnd>();
    RewardVideoWndController::Install<RewardVideoWndController>();
    HeroGameRewardWnd::Install<HeroGameRewardWnd>();
    HeroGameRewardWndController::Install<HeroGameRewardWndController>();
    // A new player for each case, so the item totals checked after a claim do not carry over from
    // an earlier one.
    PlayerDataGLOBAL::mPlayerData = std::make_shared<PlayerData>();
    PlayerDataGLOBAL::mPlayerData->mFreshDayTime = kNow;
  }
  void TearDown() override {
    // The override may hold a reference to a list local to the test body, which no longer exists
    // here, so it is removed before anything else.
    engine::DeviceServices::SetBrowserOverride(nullptr);
    GLOBAL::s_lTimeZone = 0;
    PlayerDataGLOBAL::mPlayerData.reset();
    EngineTest::TearDown();
    std::error_code ec;
    // Runs after the base teardown. The error_code overload keeps a folder that cannot be removed
    // from throwing out of the teardown.
    std::filesystem::remove_all(mRoot, ec);
  }
  static void Step(double dt = 0.05) { engine::Engine::Tick(dt); }
  // The bound is five seconds; the result is false if pred never held, so callers wrap it in
  // ASSERT_TRUE.
  bool RunUntil(const std::function<bool()>& pred) { return clientkit::RunUntil(pred, std::chrono::seconds(5)); }
  // Queues only the Data record; the handler adds the envelope. Answers to one action are served
  // in the order scripted, one per request, so each expected fetch needs its own call.
  void Script(int action, std::string data) {
    std::lock_guard<std::mutex> lock(mMutex);
    mReplies[action].push_back(std::move(data));
  }
  // Counts requests that reached the server, including those answered with 500. A request counted
  // here may not have had its reply handled by the client yet.
  int Sent(int action) {
    std::lock_guard<std::mutex> lock(mMutex);
    return static_cast<int>(std::count(mActions.begin(), mActions.end(), action));
  }
  // Writes an activity record that runs from one day before kNow to three days after it. The
  // interval is in seconds while the stamps are in milliseconds. The text in extra is pasted
  // before the closing brace, so it must begin with a comma.
  static std::string Timed(int rewarded, std::int64_t last, const std::string& rewards, bool reset,
                           int interval = 0, const std::string& extra = "") {
    return R"({"StartTimestamp":)" + std::to_string(kNow - kDay) + R"(,"EndTimestamp":)" +
           std::to_string(kNow + 3 * kDay) + R"(,"RewardItems":)" + rewards + R"(,"TimeInterval":)" +
           std::to_string(interval) + R"(,"IsResetEveryDay":)" + (reset ? "true" : "false") +
           R"(,"RewardedCount":)" + std::to_string(rewarded) + R"(,"LastRewardTimestamp":)" + std::to_string(last) +
           extra + "}";
  }
  static std::string Label(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr;
    // "<missing>" keeps an absent label apart from an empty one; the festival test with no rewards
    // relies on this when it expects "".
    return l ? l->GetText() : "<missing>";
  }
  static bool Shows(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    // Asks for the state in the hierarchy, so an object under a hidden parent counts as not shown.
    return go && go->GetActiveInHierarchy();
  }

  engine::testing::HttpTestServer mServer;
  // Guards mReplies and mActions, which the server's handler and the test body both use.
  std::mutex mMutex;
  std::map<int, std::deque<std::string>> mReplies;
  // The ActionId of each request in order of arrival, -1 where there was none.
  std::vector<int> mActions;
  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  SceneMain* mMain = nullptr;
  engine::FakeAndroidBridge* mBridge = nullptr;
};

// --- the next-reward rule ---

TEST_F(TimedActivityTest, NextRewardRule) {
  const std::string five = Rewards({{1, {{1, 10}}}, {2, {{1, 20}}}, {3, {{1, 30}}}, {4, {{1, 40}}}, {5, {{1, 50}}}});
  struct Case {
    const char* name;
    int rewarded;
    std::int64_t last;
    bool reset;
    std::int64_t now;
    int number;
    bool usedUp;
    std::int64_t due;
    bool offered;
  };
  // With the interval of 600 s used below, a reward taken here makes the next one due at kNow +
  // 300000, five minutes ahead.
  const std::int64_t fiveAgo = kNow - 300000;
  const std::int64_t end = FestivalActivityWndController::ServerDayLastMs(kNow);
  constexpr int kI32Max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
  // Three taken makes the next number 4, not offered before its due time. Moved back a day, the
  // last reward falls on an earlier server day, so the reset restarts at 1 and the due time has
  // passed. The rows at the limits check that number and due stop at the largest value instead of
  // wrapping round.
  const Case cases[] = {
      {"reward 4 five minutes later", 3, fiveAgo, true, kNow, 4, false, fiveAgo + 600000, false},
      {"the next day starts at 1", 3, fiveAgo - kDay, true, kNow, 1, false, fiveAgo - kDay + 600000, true},
      {"5 of 5 with a reset waits for the day's end", 5, fiveAgo, true, kNow, 6, false, end, false},
      {"5 of 5 without a reset is used up", 5, fiveAgo, false, kNow, 6, true, 0, false},
      {"now at the start", 0, 0, true, kNow - kDay, 1, false, 0, false},
      {"now at the end", 0, 0, true, kNow + 3 * kDay, 1, false, 0, false},
      // Server values at their limits offer nothing.
      {"2^31 - 1 taken with a reset waits for the day's end", kI32Max, fiveAgo, true, kNow, kI32Max, false,
       end, false},
      {"2^31 - 1 taken without a reset is used up", kI32Max, fiveAgo, false, kNow, kI32Max, true, 0, false},
      {"a last reward at 2^63 - 6 restarts at 1, due at the last stamp", 3, kI64Max - 5, true, kNow, 1, false,
       kI64Max, false},
      {"a last reward at 2^63 - 6 without a reset", 3, kI64Max - 5, false, kNow, 4, false, kI64Max, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = WebParse<WebResponse_GetRewardVideoActivityData>(Timed(c.rewarded, c.last, five, c.reset, 600));
    ASSERT_TRUE(data);
    const auto next = FestivalActivityWndController::NextRewardOf(&*data, c.now);
    // Both ends of the span are exclusive: at exactly the start or the end stamp the activity is
    // not running, and the other results are not checked.
    const bool edge = c.now == data->StartTimestamp || c.now == data->EndTimestamp;
    EXPECT_EQ(next.running, !edge);
    if (edge) continue;
    EXPECT_EQ(next.number, c.number);
    EXPECT_EQ(next.usedUp, c.usedUp);
    // Once the rewards are used up there is no next one, so the due time is left unchecked.
    if (!c.usedUp) EXPECT_EQ(next.due, c.due);
    EXPECT_EQ(next.offered, c.offered);
  }
  // The server day's last millisecond: next midnight in +06:30 less 1 ms, whatever the
  // device's zone.
  const std::int64_t midnight = (kNow + kZone) / kDay * kDay + kDay - kZone;
  // Copied before the loop, since setenv may invalidate the pointer that getenv returned. TZ
  // belongs to the whole process, so later tests would otherwise inherit the last zone set here.
  std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
  for (const char* tz : {"UTC", "Asia/Tokyo"}) {
    SCOPED_TRACE(tz);
    setenv("TZ", tz, 1);
    // Makes the C library read TZ again; without it the change might not reach local-time calls.
    tzset();
    // Expects 1699982999999, which is 1 ms before 17:30 UTC. EXPECT and not ASSERT, because an
    // early return would skip restoring TZ.
    EXPECT_EQ(FestivalActivityWndController::ServerDayLastMs(kNow), midnight - 1);
  }
  // A stamp at the end of the range: the day's end stops at the last stamp.
  EXPECT_EQ(FestivalActivityWndController::ServerDayLastMs(kI64Max), kI64Max);
  if (saved.empty())
    unsetenv("TZ");
  else
    setenv("TZ", saved.c_str(), 1);
  tzset();
}

// --- the festival ---

constexpr const char* kFestivalTwo =
    R"({"StartTimestamp":0,"EndTimestamp":0,"LastRewardTimestamp":1700000000000,"IsGet":true,)"
    R"("RewardItems":[{"ItemType":1,"ItemNum":12345,"BindFlag":false},{"ItemType":2,"ItemNum":7,"BindFlag":false}]})";

// The record's start and end are both 0 and the window still opens, so the gift here does not
// depend on a running span as the timed activities do.
TEST_F(TimedActivityTest, FestivalShowsTheFirstRewardCreditsBothAndWalksItsStates) {
  Script(67, kFestivalTwo);
  int answered = 0;
  FestivalActivityWndController::Instance().ShowWnd([&answered](const GLOBAL::Params&) { ++answered; });
  FestivalActivityWnd& wnd = FestivalActivityWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return wnd.isOpened(); }));
  // Only the first item of the list is shown, with its thousands grouped, though both are
  // credited.
  EXPECT_EQ(Label("FestivalActivityWnd/RewardPanel/NumNode/ItemNum"), "12,345");
  EXPECT_EQ(wnd.mStatu, 1);
  EXPECT_TRUE(widgets::Click("FestivalActivityWnd/GetBtn"));  // ignored in state 1
  EXPECT_EQ(wnd.mStatu, 1);
  Calls().clear();
  // An untouched walk: 3.3 s closed, 10 s waiting, 1 s opening, 20 s showing.
  double waited = 0;
  // Steps the clock by hand to the end state 5. The limit of 60 s ends the loop if a state never
  // moves on.
  while (wnd.mStatu != 5 && waited < 60) {
    Step(0.1);
    waited += 0.1;
  }
  // The sum of the four states, 3.3 + 10 + 1 + 20. The tolerance covers states that end partway
  // through a 0.1 s frame.
  EXPECT_NEAR(waited, 34.3, 0.3);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 12345);
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(2), 7);
  // The order is the point: the items are credited and the lobby refreshed before the window
  // closes, and sharing comes last.
  EXPECT_EQ(Calls(), (V{"lobby base", "sound close1", "share now"}));
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(wnd.isShow());
}

TEST_F(TimedActivityTest, FestivalGetButtonOpensAtOnceInItsWaitAndAnEmptyListStillRuns) {
  Script(67, R"({"LastRewardTimestamp":1700000000000,"IsGet":true,"RewardItems":[]})");
  FestivalActivityWndController::Instance().ShowWnd(nullptr);
  FestivalActivityWnd& wnd = FestivalActivityWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return wnd.isOpened(); }));
  EXPECT_EQ(Label("FestivalActivityWnd/RewardPanel/NumNode/ItemNum"), "");
  while (wnd.mStatu == 1) Step(0.1);
  ASSERT_EQ(wnd.mStatu, 2);
  // In state 2 the button cuts the 10 s wait short and moves to state 3 within the click, with no
  // frame needed.
  ASSERT_TRUE(widgets::Click("FestivalActivityWnd/GetBtn"));
  EXPECT_EQ(wnd.mStatu, 3);
  EXPECT_TRUE(Shows("FestivalActivityWnd/RewardPanel"));
  // A single frame a little longer than the 1 s of opening is enough to reach state 4.
  Step(1.1);
  ASSERT_EQ(wnd.mStatu, 4);
  Calls().clear();
  // The share button ends the showing at once, by the same close and share steps as when its 20 s
  // run out.
  ASSERT_TRUE(widgets::Click("FestivalActivityWnd/FBShareBtn"));
  EXPECT_EQ(wnd.mStatu, 5);
  EXPECT_EQ(Calls(), (V{"sound close1", "share now"}));
}

TEST_F(TimedActivityTest, FestivalWithoutAGiftAnswersAtOnceAndEachFetchAnswersItsCaller) {
  // IsGet false means there is nothing to give, so the caller is answered without a walk through
  // the window.
  Script(67, R"({"LastRewardTimestamp":)" + std::to_string(kNow) + R"(,"IsGet":false})");
  int answered = 0;
  FestivalActivityWndController::Instance().ShowWnd([&answered](const GLOBAL::Params&) { ++answered; });
  ASSERT_TRUE(RunUntil([&] { return answered == 1; }));
  // The gift of today was shown already: no fetch.
  FestivalActivityWndController::Instance().ShowWnd([&answered](const GLOBAL::Params&) { ++answered; });
  // Checked with no frame in between: when the gift is already known for today, the callback runs
  // inside ShowWnd.
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(Sent(67), 1);
  // Two quick fetches: each caller hears once.
  Script(75, Timed(0, 0, Rewards({{1, {{1, 5}}}}), true));
  Script(75, Timed(0, 0, Rewards({{1, {{1, 5}}}}), true));
  int first = 0, second = 0;
  FestivalActivityWndController::Instance().GetRewardVideoActivityData([&first](const GLOBAL::Params&) { ++first; });
  FestivalActivityWndController::Instance().GetRewardVideoActivityData([&second](const GLOBAL::Params&) { ++second; });
  // The sum would also be 2 if one caller were answered twice, so the counts are checked
  // separately after ten more frames that would bring out a late second answer.
  ASSERT_TRUE(RunUntil([&] { return first + second == 2; }));
  for (int k = 0; k < 10; ++k) Step();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// --- the reward video ---

TEST_F(TimedActivityTest, RewardVideoShowsViewsLeftAndTheNextRewards) {
  const std::string three =
      Rewards({{1, {{1, 100}}}, {2, {{1, 200}, {2, 3}}}, {3, {{1, 300}, {2, 0}, {3, 5}, {4, 6}}}});
  struct Case {
    const char* name;
    int rewarded;
    std::int64_t last;
    std::string less;
    V items;  // shown "x:count"
  };
  // One of three taken leaves two views and shows number 2, whose two items sit 170 apart around
  // the centre at -85 and 85. Number 3 has four places, -255, -85, 85 and 255; its second item has
  // a count of 0, so the place at -85 stays empty and the others do not move up.
  const Case cases[] = {
      {"two left with number 2", 1, kNow - 1000, "2 left", {"-85:[/b]X200[-]", "85:[/b]X3[-]"}},
      {"a later day starts again", 1, kNow - kDay, "3 left", {"0:[/b]X100[-]"}},
      {"a count of 0 keeps its place", 2, kNow - 1000, "1 left",
       {"-255:[/b]X300[-]", "85:[/b]X5[-]", "255:[/b]X6[-]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script(75, Timed(c.rewarded, c.last, three, true));
    RewardVideoWndController::Instance().ShowWnd();
    RewardVideoWnd& wnd = RewardVideoWnd::Instance();
    ASSERT_TRUE(RunUntil([&] { return wnd.isOpened(); }));
    EXPECT_EQ(Label("RewardVideoWnd/AniMove/LessCount"), c.less);
    V items;
    // The window keeps its item slots between fills, so only the active ones belong to the reward
    // being shown.
    for (const auto& item : wnd.mRewardItems)
      if (item.mGo->GetActiveSelf())
        items.push_back(std::to_string(static_cast<int>(item.mGo->GetLocalPosition().x)) + ":" + item.mNum->GetText());
    EXPECT_EQ(items, c.items);
    // Without this close, isOpened would already hold for the next case and its labels would be
    // read before the new record arrived.
    RewardVideoWndController::Instance().OnClose();
    Step();
  }
  // Used up for good: the button opens nothing.
  Script(75, Timed(3, kNow - 1000, three, false));
  Calls().clear();
  RewardVideoWndController::Instance().ShowWnd();
  // Three fetches from the cases above plus this one. That shows only that the request arrived, so
  // the ten frames after it let the reply be handled and give a window time to appear.
  ASSERT_TRUE(RunUntil([&] { return Sent(75) == 4; }));
  for (int k = 0; k < 10; ++k) Step();
  EXPECT_FALSE(RewardVideoWnd::Instance().isShow());

  // A count taken of -2^31 offers nothing, so the window, open on an earlier record, fills
  // from it: the most views left and no list for its number.
  Script(75, Timed(1, kNow - 1000, three, true));
  RewardVideoWndController::Instance().ShowWnd();
  RewardVideoWnd& wnd = RewardVideoWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return wnd.isOpened(); }));
  // Writes straight into the controller's cached record, so the next fill uses this count without
  // a fetch.
  FestivalActivityWndController::Instance().mRewardVideoActivityData->RewardedCount =
      std::numeric_limits<std::int32_t>::min();
  wnd.OnShow();  // fills again from the cached record
  // 3 - (-2147483648) is 2147483651, which does not fit in 32 bits, so the number shown stops at
  // 2147483647.
  EXPECT_EQ(Label("RewardVideoWnd/AniMove/LessCount"), "2147483647 left");
  for (const auto& item : wnd.mRewardItems) EXPECT_FALSE(item.mGo->GetActiveSelf());
  RewardVideoWndController::Instance().OnClose();
}

TEST_F(TimedActivityTest, RewardVideoAdvertAnswers) {
  const std::string rewards = Rewards({{1, {{1, 100}}}, {2, {{2, 4}}}});
  Script(75, Timed(0, 0, rewards, true));
  RewardVideoWndController::Instance().ShowWnd();
  RewardVideoWnd& wnd = RewardVideoWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return wnd.isOpened(); }));
  // Code 1: not watched to the end.
  ASSERT_TRUE(widgets::Click("RewardVideoWnd/AniMove/GetBtn"));
  // The window's body is hidden while the advert runs; the window itself closes only when the
  // result arrives.
  EXPECT_FALSE(wnd.mAniMove->GetActiveSelf());
  Calls().clear();
  // The number before the bar is the result code. The message is acted on in the following frame.
  mBridge->Deliver({"Main", "JX_GoogleAdMobResult", "1|0"});
  Step();
  EXPECT_EQ(Calls(), (V{"tips 2 Not watched", "sound close1"}));
  EXPECT_FALSE(wnd.isShow());
  EXPECT_EQ(Sent(76), 0);
  // Code 2: the claim, credited and shown.
  Script(75, Timed(0, 0, rewards, true));
  RewardVideoWndController::Instance().ShowWnd();
  ASSERT_TRUE(RunUntil([&] { return wnd.isOpened(); }));
  ASSERT_TRUE(widgets::Click("RewardVideoWnd/AniMove/GetBtn"));
  // Must be queued before the result is delivered, because code 2 is what sends the claim.
  Script(76, Timed(1, kNow, rewards, true));
  Calls().clear();
  mBridge->Deliver({"Main", "JX_GoogleAdMobResult", "2|1"});
  ASSERT_TRUE(RunUntil([] { return Calls().size() >= 4; }));
  // The popup shows number 1's list, the reward that was on offer, although the reply's count of 1
  // already points to number 2.
  EXPECT_EQ(Calls(), (V{"sound close1", "lobby base", "rewards 1x100", "lobby video"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 100);
  // The claim's reply replaces the cached record, so the next look at the activity starts from the
  // new count.
  EXPECT_EQ(FestivalActivityWndController::Instance().RewardVideoActivityData()->RewardedCount, 1);
}

// --- the cross-promotion ---

TEST_F(TimedActivityTest, HeroGameOpensRelabelsThenClaims) {
  // The saved flag decides between opening the other app and claiming. Removed here, so the window
  // starts at the first step whatever was stored before.
  engine::PlayerPrefs::DeleteKey(HeroGameRewardWndController::SAVEKEY_IS_OPEN_HERO_GAME);
  const std::string extra = R"(,"PackageId":"com.other.app","Url":"https://example.org/other")";
  const std::string rewards = Rewards({{1, {{1, 700}}}});
  mBridge->ScriptBool("JX_IsInstalledPackage", true);
  Script(77, Timed(0, 0, rewards, false, 0, extra));
  HeroGameRewardWndController::Instance().ShowWnd();
  HeroGameRewardWnd& wnd = HeroGameRewardWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return wnd.isOpened(); }));
  EXPECT_TRUE(Shows("HeroGameRewardWnd/AniMove/GetBtn"));
  EXPECT_FALSE(Shows("HeroGameRewardWnd/AniMove/GotoBtn"));
  EXPECT_EQ(Label("HeroGameRewardWnd/AniMove/GetBtn/Label"), "Open");
  // The first click opens the package, saves the flag and changes the label, and the window stays
  // up for the second click.
  ASSERT_TRUE(widgets::Click("HeroGameRewardWnd/AniMove/GetBtn"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(HeroGameRewardWndController::SAVEKEY_IS_OPEN_HERO_GAME), 1);
  EXPECT_TRUE(wnd.isShow());
  EXPECT_EQ(Label("HeroGameRewardWnd/AniMove/GetBtn/Label"), "Claim");
  bool opened = false;
  for (const auto& c : mBridge->Calls()) opened = opened || c.method == "jxOpenPackage";
  EXPECT_TRUE(opened);
  Script(78, Timed(1, kNow, rewards, false, 0, extra));
  Calls().clear();
  ASSERT_TRUE(widgets::Click("HeroGameRewardWnd/AniMove/GetBtn"));
  // No frame has run since the click: the window closes when the claim is sent, not when its
  // answer comes.
  EXPECT_FALSE(wnd.isShow());
  ASSERT_TRUE(RunUntil([] { return Calls().size() >= 4; }));
  EXPECT_EQ(Calls(), (V{"sound close1", "lobby base", "rewards 1x700", "lobby hero"}));
  EXPECT_EQ(PlayerDataGLOBAL::ItemNum(1), 700);
}

TEST_F(TimedActivityTest, HeroGameNotInstalledOffersItsPageAndDefaultsStay) {
  mBridge->ScriptBool("JX_IsInstalledPackage", false);
  std::vector<std::string> browsed;
  // Collects the addresses instead of opening a browser. The lambda refers to a local list, so
  // TearDown has to remove it.
  engine::DeviceServices::SetBrowserOverride([&browsed](const std::string& url) {
    browsed.push_back(url);
    return true;
  });
  const std::string rewards = Rewards({{1, {{1, 700}}}});
  Script(77, Timed(0, 0, rewards, false));  // no PackageId, no Url
  HeroGameRewardWndController::Instance().ShowWnd();
  HeroGameRewardWnd& wnd = HeroGameRewardWnd::Instance();
  ASSERT_TRUE(RunUntil([&] { return wnd.isOpened(); }));
  const auto& data = FestivalActivityWndController::Instance().HeroGameOpenActivityData();
  ASSERT_TRUE(data);
  // Fields absent from the reply keep the defaults of the record's class, and these must survive
  // parsing for the page button to work.
  EXPECT_EQ(data->PackageId, WebResponse_GetHeroGameOpenActivityData::DEFAULT_PACKAGE_ID);
  EXPECT_EQ(data->Url, WebResponse_GetHeroGameOpenActivityData::DEFAULT_URL);
  EXPECT_FALSE(Shows("HeroGameRewardWnd/AniMove/GetBtn"));
  ASSERT_TRUE(widgets::Click("HeroGameRewardWnd/AniMove/GotoBtn"));
  EXPECT_EQ(browsed, V{WebResponse_GetHeroGameOpenActivityData::DEFAULT_URL});
  EXPECT_FALSE(wnd.isShow());
  // An empty PackageId leaves both buttons hidden.
  Script(77, Timed(0, 0, rewards, false, 0, R"(,"PackageId":"","Url":"")"));
  HeroGameRewardWndController::Instance().ShowWnd();
  ASSERT_TRUE(RunUntil([&] { return wnd.isOpened(); }));
  // An empty string that is present replaces the default, unlike a missing field, and with no
  // package to name neither button is offered.
  EXPECT_FALSE(Shows("HeroGameRewardWnd/AniMove/GetBtn"));
  EXPECT_FALSE(Shows("HeroGameRewardWnd/AniMove/GotoBtn"));
}

}  // namespace
}  // namespace tasktest
