#pragma once
// The client in the lobby against a test server whose clock the test sets: the match windows
// ask the server for a round's ranking or the player's records over loopback.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/DateTime.h"
#include "foundation/GameEntry.h"
#include "foundation/GLOBAL.h"
#include "match/MatchManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "testserver/LobbyContent.h"
#include "testserver/PaidRoadFixture.h"

namespace testservertest {

class MatchWndServerFixture : public PaidRoadFixture {
 protected:
  static constexpr std::int64_t kDay = 86400000;
  static constexpr std::int64_t kHour = 3600000;
  static constexpr std::int64_t kMinute = 60000;

  MatchWndServerFixture(const char* folderPrefix, const char* device) : PaidRoadFixture(folderPrefix, device) {}

  void EditOptions(testserver::TestServer::Options& options) override {
    options.clock = [this] { return mNow.load(); };
  }
  void SetUp() override {
    PaidRoadFixture::SetUp();
    if (HasFatalFailure()) return;
    ToLobby();
    if (HasFatalFailure()) return;
    // The server's calendar takes the zone of the tables the client has loaded.
    mServer.SnapshotSignInRules();
    // Midnight of 2023-11-14 in the server zone: day 0 of the matches.
    mBase = 1700000000000 / kDay * kDay - GLOBAL::s_lTimeZone;
    mMe = PlayerDataGLOBAL::mPlayerData->mUserID;
  }

  // The server's clock and the client's, both at now.
  void At(std::int64_t now) {
    mNow = now;
    GameEntry::Instance()->SetServerTimeStamp(now);
  }
  // Puts these matches on the server, day 0 today, and fetches them into the client.
  void ServeMatches(std::vector<testserver::LobbyMatch> matches) {
    mServer.Web().SetMatches(std::move(matches));
    bool done = false, ok = false;
    MatchManager::Instance().GetMatchAllData([&](const GLOBAL::Params& p) {
      done = true;
      ok = !p.empty() && std::any_cast<bool>(p[0]);
    });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_TRUE(ok);
  }
  // The requests of that action the server has answered.
  std::vector<WebJson> Asked(std::int32_t action) {
    std::vector<WebJson> out;
    for (const auto& logged : mServer.Web().Log())
      if (logged.actionId == action) out.push_back(logged.data);
    return out;
  }
  // Ticks for a while (a reply that must not be drawn gets its chance to arrive).
  void TickFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) Tick();
  }
  static bool Active(const std::string& path) {
    engine::GameObject* go = widgets::FindUIObject(path);
    return go && go->GetActiveInHierarchy();
  }
  // A gold match: startMinute into each day, count rounds of hour hours, interval minutes apart.
  static Match_Config Config(int id, std::int64_t startMinute, int count, int hour, int interval, int openDays) {
    Match_Config c;
    c.MatchID = id;
    c.GroundID = 101;
    c.MatchType = EMatchType::Gold;
    c.Name = "Cup|" + std::to_string(id);
    c.OpenDays = openDays;
    c.StartMinuteForEveryDay = startMinute;
    c.CountForDay = count;
    c.MatchHour = hour;
    c.IntervalMinutes = interval;
    c.SignLimit = 3;
    c.BulletCoin = 100;
    return c;
  }

  std::atomic<std::int64_t> mNow{engine::DateTime::NowUnixMilliseconds()};
  std::int64_t mBase = 0;
  std::uint32_t mMe = 0;
};

}  // namespace testservertest
