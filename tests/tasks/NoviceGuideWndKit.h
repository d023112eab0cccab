#pragma once
// The novice guide window's world: the entry object on the manual clock with the shipped
// built-in layouts, a recording tutorial manager, HUD, go-to-ground entry, background and
// cover, a tutorial seat with coins, the novice rule row, and a scripted web API on a
// loopback HTTP server that keeps every request.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lobby/BackgroundWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/NoviceGuideRoom.h"
#include "room/RoomPlayPhase.h"
#include "popups/WaitingWnd.h"
#include "roomui/GroundBaseWndController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "tasks/NoviceGuideManager.h"
#include "tasks/NoviceGuideWnd.h"
#include "tasks/NoviceGuideWndController.h"
#include "tasks/TaskWndController.h"

namespace noviceguidetest {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Every call of the stand-ins, in order, each with the engine time it came at ("@t").
Strings& Calls();
void Call(const std::string& what);

class RecManager : public NoviceGuideManager {
 public:
  void Clear() override { Call("Manager.Clear"); }
  void Fire(bool resetAngle) override { Call(std::string("Fire:") + (resetAngle ? "turn" : "straight")); }
  void CannonLevelUp() override { Call("CannonLevelUp"); }
  void ProduceBigFish() override { Call("ProduceBigFish"); }
  void Finish() override { Call("Finish"); }
};
class RecHud : public GroundBaseWndController {
 public:
  void OnUseSkill(int type) override { Call("UseSkill:" + std::to_string(type)); }
};
class RecTasks : public TaskWndController {
 public:
  void GotoGround(int groundID, GLOBAL::Callback callback) override {
    Call("GotoGround:" + std::to_string(groundID) + (callback ? "+callback" : ""));
  }
};
class RecBackground : public BackgroundWndController {
 public:
  void ShowWnd(int style) override { Call("Background:" + std::to_string(style)); }
};
class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool delayed, TimeOutCallback callback) override {
    Call("Waiting.Show:" + std::to_string(static_cast<int>(timeout)) + (delayed ? ",delayed" : ",at once") +
         (callback ? ",callback" : ""));
    mShown = true;
  }
  void HideWnd() override {
    Call("Waiting.Hide");
    mShown = false;
  }
  bool IsShow() const override { return mShown; }
  bool mShown = false;
};

class NoviceGuideWndTest : public engine::testing::EngineTest {
 public:
  static constexpr double kDt = 0.25;
  static constexpr std::int64_t kCoins = 1234;
  static constexpr std::int64_t kReward = 10000;

  void SetUp() override;
  void TearDown() override;

  NoviceGuideWnd& Wnd() { return NoviceGuideWnd::Instance(); }
  NoviceGuideWndController& Controller() { return NoviceGuideWndController::Instance(); }
  void Open() { Controller().ShowWnd(nullptr); }
  // One frame of kDt.
  static void Frame();
  // Frames until the window's state is s (at most the seconds of game time).
  bool RunToState(int s, double seconds = 120);
  // Frames with real pauses until the predicate holds (bounded in real time).
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = std::chrono::seconds(5));
  // The active step, -1 for none.
  int ShownStep();
  bool Click(const std::string& path);
  std::string MessageBoxText();
  bool MessageOK();

  // --- the server ---
  void Reply(engine::testing::HttpTestResponse response);
  // A success whose data holds the player record with the tutorial flag and the gold.
  void ReplyRecord(std::int64_t gold);
  std::vector<json> FinishRequests() const;

  static Strings CallsOf(const std::string& prefix);
  static Strings Names(const Strings& calls);

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  engine::testing::HttpTestServer mServer;
  mutable std::mutex mMutex;
  std::deque<engine::testing::HttpTestResponse> mReplies;
  std::vector<json> mRequests;
};

}  // namespace noviceguidetest
