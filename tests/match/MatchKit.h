#pragma once
// The match world: the entry object in a +06:30 server zone with a scripted loopback web
// server, the constant and ground tables, a player, and helpers that build match configs and
// place the server clock.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "match/MatchManager.h"
#include "net/web/WebJson.h"
#include "net/web/WebMatchRecords.h"
#include "player/PlayerData.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"

namespace matchtest {

// Every call of the stand-ins, in order.
std::vector<std::string>& Calls();

class MatchKit : public engine::testing::EngineTest {
 protected:
  static constexpr std::int64_t kZone = 650 * 36000;
  static constexpr std::int64_t kDay = 86400000;
  static constexpr std::int64_t kHour = 3600000;
  static constexpr std::int64_t kMinute = 60000;
  // Midnight of 2023-11-14 in the server zone (day 0 of the matches below).
  static constexpr std::int64_t kBase = 1700000000000 / kDay * kDay - kZone;
  static constexpr int kGround = 101;

  void SetUp() override;
  void TearDown() override;


 public:
  // A match on kGround from day 0: rounds of `hour` hours from `startMinute` after midnight,
  // `interval` minutes apart.
  static Match_Config Config(int id, std::int64_t startMinute, int count, int hour, int interval, int openDays);

 protected:
  // Caches these matches as the fetched list (no cancel rewrite).
  std::vector<std::shared_ptr<Match_Data>> Cache(const std::vector<Match_Config>& configs);
  MatchManager& M() { return MatchManager::Instance(); }
  void At(std::int64_t now);
  PlayerData& Player();
  void Step(double dt = 0.05);
  bool RunUntil(const std::function<bool()>& pred,
                std::chrono::milliseconds bound = std::chrono::milliseconds(4000));
  std::vector<std::string> Take();
  // A callback that records its list as "name{true}" style text.
  static GLOBAL::Callback Into(const std::string& name);
  // The shared message box: whether it is up, and its text.
  bool BoxShows();
  std::string BoxText();

  struct Reply {
    int code = 0;
    std::string data;
    bool hold = false;  // sent only after Release
  };
  void Script(int action, Reply reply);
  void Release() { mServer.Release(); }
  int Requests(int action);
  // The Data record of the last request of the action (null before one).
  WebJson LastData(int action);

  engine::testing::HttpTestServer mServer;
  std::mutex mMutex;
  std::map<int, std::deque<Reply>> mReplies;
  std::map<int, int> mCounts;
  std::map<int, WebJson> mBodies;
  std::filesystem::path mRoot;
  SceneMain* mMain = nullptr;
  // The server clock the scripted replies carry (the client takes it from each reply).
  std::atomic<std::int64_t> mNow{0};
};

}  // namespace matchtest
