#pragma once
// The client in the lobby against a test server that runs the raffle: the server's clock
// follows the client's frame clock (each step moves both), treasures are placed on it, and
// the detail and record windows and the window sounds are recorders.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/GameEntry.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/LuckyTreasureDetailWnd.h"
#include "rewards/LuckyTreasureRecordWnd.h"
#include "rewards/LuckyTreasureRuleWnd.h"
#include "rewards/LuckyTreasureWndController.h"
#include "testserver/PaidRoadFixture.h"

namespace testservertest {

struct LuckyRecorder {
  std::vector<std::string> calls;
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};
inline LuckyRecorder& LuckyCalls() {
  static LuckyRecorder r;
  return r;
}

inline LuckyRecorder& LuckySounds() {
  static LuckyRecorder r;
  return r;
}
class LuckyRecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { LuckySounds().calls.push_back(name); }
};
class LuckyRecDetail : public LuckyTreasureDetailWndController {
 public:
  void ShowWnd(std::int64_t id, std::int32_t period) override {
    LuckyCalls().calls.push_back("detail " + std::to_string(id) + "/" + std::to_string(period));
  }
  void GetLuckyTreasureNowDataCallback(const GLOBAL::Params& p) override {
    const auto& r = std::any_cast<const WebResponse_GetLuckyTreasureNowData&>(p.at(1));
    LuckyCalls().calls.push_back("detail reply " + std::to_string(r.LuckyTreasureNow.TreasureID));
  }
};
class LuckyRecRecord : public LuckyTreasureRecordWndController {
 public:
  void ShowWnd() override { LuckyCalls().calls.push_back("record"); }
};

class LuckyTreasureServerFixture : public PaidRoadFixture {
 protected:
  static constexpr std::int64_t kHour = 3600000;
  static constexpr std::int64_t kMinute = 60000;
  static constexpr double kDt = 0.125;
  static constexpr const char* kWnd = "LuckyTreasureWnd/AniMove/";
  static constexpr const char* kItem = "LuckyTreasureWnd/AniMove/SupperScrollView/ScrollView/Item/";

  LuckyTreasureServerFixture(const char* prefix, const char* device) : PaidRoadFixture(prefix, device) {}

  void EditOptions(testserver::TestServer::Options& options) override {
    options.clock = [this] { return mNow.load(); };
  }
  void SetUp() override {
    PaidRoadFixture::SetUp();
    if (HasFatalFailure()) return;
    ToLobby();
    if (HasFatalFailure()) return;
    engine::Random::InitState(engine::Random::DEFAULT_SEED);
    mStart = 1700000000000;
    mClockBase = engine::Time::realtimeSinceStartup();
    Sync();
    SoundManager::Install<LuckyRecSound>();
    LuckyTreasureDetailWndController::Install<LuckyRecDetail>();
    LuckyTreasureRecordWndController::Install<LuckyRecRecord>();
    LuckyCalls().Take();
    LuckySounds().Take();
    mMe = PlayerDataGLOBAL::mPlayerData->mUserID;
  }
  void TearDown() override {
    if (LuckyTreasureWndController::HasInstance()) LuckyTreasureWndController::Instance().HideWnd();
    PaidRoadFixture::TearDown();
  }

  // The server's time now (both clocks).
  std::int64_t Now() const { return mNow.load(); }
  void Sync() {
    mNow = mStart + static_cast<std::int64_t>((engine::Time::realtimeSinceStartup() - mClockBase) * 1000 + 0.5);
    GameEntry::Instance()->SetServerTimeStamp(mNow);
  }
  // One frame of kDt on both clocks; a short real pause lets a loopback answer arrive.
  void Step() {
    engine::Engine::Tick(kDt);
    Sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void StepFor(double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += kDt) Step();
  }
  // Steps until pred holds; false after 20 s of real time.
  bool Until(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
    }
    return true;
  }
  // A real pause with no frames: a loopback answer arrives and waits for the next frame.
  static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

  // A treasure with periods of an hour placed from its opening time.
  static testserver::WebApi::Treasure Treasure(std::int64_t id, std::uint8_t drawType, std::int64_t turnOn,
                                               int periods, int current = 1) {
    testserver::WebApi::Treasure t;
    t.info.TreasureId = id;
    t.info.TreasureIcon = "icon" + std::to_string(id);
    t.info.RewardPropsID = 2;
    t.info.RewardPropsNum = 1000;
    t.info.DrawType = drawType;
    t.info.CodeCount = 10;
    t.info.LeastCodeCount = 3;
    t.info.PreheatTime = 1;
    t.info.TurnOnTime = turnOn;
    t.info.ContinuedTime = 60;
    t.info.Period = current;
    t.info.BuyPropsID = 1;
    t.info.BuyPropsNum = 500;
    for (int i = 0; i < periods; ++i) {
      testserver::WebApi::TreasurePeriod p;
      p.endTime = turnOn + (i + 1) * kHour;
      t.periods.push_back(p);
    }
    return t;
  }
  static void Draw(testserver::WebApi::TreasurePeriod& p, std::int32_t winner, std::int64_t number,
                   std::string nick = "Ann") {
    p.type = 1;
    p.winner = winner;
    p.prizeNumber = number;
    p.nickname = std::move(nick);
    p.faceID = 3;
  }

  // Fetches the list into the client and opens the window on it.
  void Open(std::vector<testserver::WebApi::Treasure> treasures, std::int32_t vipLimit = 0) {
    mServer.Web().SetTreasures(std::move(treasures), vipLimit);
    bool done = false;
    LuckyTreasureWndController::Instance().GetLuckyTreasureData([&](const GLOBAL::Params&) { done = true; });
    ASSERT_TRUE(Until([&] { return done; }));
    const std::size_t asked = Asked(68).size();
    LuckyTreasureWndController::Instance().ShowWnd();
    ASSERT_TRUE(Until([&] { return Asked(68).size() > asked && !Wnd().mScrollItems.empty() && Listed(); }))
        << widgets::DumpTree();
  }
  // The window's list was rebuilt (its scroll view or "Nothing" shows).
  bool Listed() { return Shows(std::string(kWnd) + "SupperScrollView/ScrollView") || Shows(std::string(kWnd) + "SupperScrollView/Nothing"); }
  static LuckyTreasureWnd& Wnd() { return *LuckyTreasureWndController::Instance().mWindow; }
  static LuckyTreasureWnd::ScrollItem& Entry(std::size_t i) { return *Wnd().mScrollItems.at(i); }
  static bool EntryShows(std::size_t i) {
    engine::GameObject* go = Entry(i).mGO.Get();
    return go && go->GetActiveInHierarchy();
  }
  static bool NodeShows(const engine::Ref<engine::GameObject>& go) { return go.Get() && go->GetActiveInHierarchy(); }
  template <class T>
  static bool NodeShows(const engine::Ref<T>& c) {
    return c.Get() && c->GetGameObject().GetActiveInHierarchy();
  }
  static std::string Text(const engine::Ref<widgets::UILabel>& l) { return l.Get() ? l->GetText() : "<missing>"; }
  static std::string Digits(std::size_t i) {
    std::string out;
    for (const auto& l : Entry(i).mResultShowNums) out += Text(l);
    return out;
  }

  // The requests of that action the server has answered.
  std::vector<WebJson> Asked(std::int32_t action) {
    std::vector<WebJson> out;
    for (const auto& logged : mServer.Web().Log())
      if (logged.actionId == action) out.push_back(logged.data);
    return out;
  }

  std::atomic<std::int64_t> mNow{1700000000000};
  std::int64_t mStart = 0;
  double mClockBase = 0;
  std::uint32_t mMe = 0;
};

}  // namespace testservertest
