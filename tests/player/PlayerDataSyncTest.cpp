// The store's web round trips against a loopback web server: overlapping syncs, each answered
// once with its own reply, and a login reply that carries no server time.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "net/web/WebAccountActions.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerTestKit.h"
#include "support/HttpTestServer.h"

namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using namespace std::chrono_literals;

constexpr const char* kPath = "/api/WebService/Handle";

// A reply envelope around a reply record.
std::string Envelope(const nlohmann::json& data, std::optional<std::int64_t> serverTime = std::nullopt) {
  nlohmann::json env = {{"ErrorCode", 0}, {"Data", data.dump()}};
  if (serverTime) env["ServerTime"] = *serverTime;
  return env.dump();
}

class PlayerDataSyncTest : public playertest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ASSERT_TRUE(server.Started());
    WebGLOBAL::mURL = server.Url(kPath);
    ZR_ConstantConfig c;
    c.TimeZone = 650;
    UseConstants(c);
    SetNow(playertest::Utc(2024, 3, 10, 12));
  }

  // Runs frames until pred holds (or the bound passes); only the socket is waited for.
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = 3000ms) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  HttpTestServer server;
};

// The room phase's leave sequence waits on its own sync while another caller (a gift to a
// friend) syncs too: each caller is answered exactly once, after its own reply.
TEST_F(PlayerDataSyncTest, OverlappingSyncsAreEachAnsweredOnceWithTheirOwnReply) {
  NewRecord().mUserID = 1;
  std::atomic<int> seen{0};
  server.SetHandler([&seen](const HttpTestRequest&) {
    if (seen.fetch_add(1) == 0) {
      // The first sync's reply is held until the second one was answered.
      HttpTestResponse held;
      held.parts = {{Envelope({{"PlayerData", {{"mUserID", 11}}}}), 0ms, true}};
      return held;
    }
    return HttpTestResponse::Text(200, Envelope({{"PlayerData", {{"mUserID", 22}}}}));
  });
  std::vector<std::string> answers;
  auto caller = [&answers](std::string name) {
    return [&answers, name](const GLOBAL::Params& p) {
      answers.push_back(name + (std::any_cast<bool>(p.at(0)) ? " true " : " false ") +
                        std::to_string(PlayerDataGLOBAL::UserID()));
    };
  };
  PlayerDataGLOBAL::SyncPlayerData(caller("first"));
  ASSERT_TRUE(RunUntil([&] { return server.RequestCount() == 1; }));
  PlayerDataGLOBAL::SyncPlayerData(caller("second"));
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<std::string>{"second true 22"});

  server.Release();
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers, (std::vector<std::string>{"second true 22", "first true 11"}));
  Frames(5);
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(server.RequestCount(), 2u);

  // The last caller stays readable.
  ASSERT_TRUE(PlayerDataGLOBAL::mSyncPlayerDataCallback);
  PlayerDataGLOBAL::mSyncPlayerDataCallback(GLOBAL::Params{false});
  EXPECT_EQ(answers.back(), "second false 11");
}

// A sync that cannot even be sent still answers its caller, on a later frame.
TEST_F(PlayerDataSyncTest, ASyncThatCannotBeSentAnswersFalse) {
  NewRecord().mUserID = 1;
  engine::DestroyImmediate(&mMain->GetGameObject());
  std::vector<bool> got;
  PlayerDataGLOBAL::SyncPlayerData([&got](const GLOBAL::Params& p) { got.push_back(std::any_cast<bool>(p.at(0))); });
  EXPECT_TRUE(got.empty());
  Frames(1);
  EXPECT_EQ(got, std::vector<bool>{false});
  EXPECT_EQ(PlayerDataGLOBAL::UserID(), 1u);
}

// A login reply whose envelope has no server time leaves the clock where it was, so the day
// test of the new record sees today and keeps its day counters.
TEST_F(PlayerDataSyncTest, ALoginReplyWithoutServerTimeKeepsTheDayCounters) {
  const std::int64_t now = PlayerDataGLOBAL::ServerTimeStamp();
  nlohmann::json reply = {{"LobbyIP", "127.0.0.1"},
                          {"LobbyPort", 8100},
                          {"DynamicPass", "dyn"},
                          {"Token", "tok"},
                          {"PlayerData",
                           {{"mUserID", 5},
                            {"mFreshDayTime", now - 60000},
                            {"mRoleReliefPayment", {{"iGettedCount", 2}}},
                            {"mFacebookShareData", {{"iSharedCount", 1}}}}}};
  server.Route(kPath, HttpTestResponse::Text(200, Envelope(reply)));
  bool done = false;
  WebGLOBAL::SendAction(WebRequest_Login("acc", "pw", ELoginPlatform::phone), [&done](const GLOBAL::Params& p) {
    auto answer = WebGLOBAL::ReadReply(p);
    ASSERT_TRUE(answer);
    auto data = WebParse<WebResponse_LoginData>(answer->Data);
    ASSERT_TRUE(data);
    EXPECT_TRUE(PlayerDataGLOBAL::LoginSuccess(*data));
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_GE(PlayerDataGLOBAL::ServerTimeStamp(), now);
  EXPECT_LT(PlayerDataGLOBAL::ServerTimeStamp(), now + 60000);
  EXPECT_EQ(PlayerDataGLOBAL::UserID(), 5u);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mRoleReliefPayment.iGettedCount, 2);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mFacebookShareData.iSharedCount, 1);
  EXPECT_EQ(PlayerDataGLOBAL::mPlayerData->mFreshDayTime, now - 60000);
}

}  // namespace
