// The ground rankings' loaders against a web peer on loopback: a rank-reward configuration
// read out of its reply, and the rank-all chains in their order, stopping at the first
// failure.

#include <any>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "grounds/ColorInfoWndController.h"
#include "grounds/GemStoneInfoWndController.h"
#include "grounds/MagicHuntToplistWndController.h"
#include "grounds/RoughInfoWndController.h"
#include "net/web/WebGLOBAL.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "support/TestSandbox.h"

namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;
using engine::testing::HttpTestServer;
using nlohmann::json;
using namespace std::chrono_literals;

// Configurations and day lists both arrive on this one path, so Answer tells requests apart by the
// ActionId in the body.
constexpr const char* kPath = "/api/WebService/Handle";

// The last band sets what the tests expect of these configurations: a place count of 10 and an
// entry threshold of 1000. Place 1 has its own minimum of 5000, so an answer taken from the wrong
// band shows up in the numbers.
const char* const kBands = R"({"RankRewards":[{"MinRank":1,"MaxRank":1,"ItemRewards":[],"ScoreLimit":5000},)"
                           R"({"MinRank":2,"MaxRank":10,"ItemRewards":[],"ScoreLimit":1000}]})";
// The magic-hunt shape puts the bands one level deeper, inside the first entry of RewardConfigs.
// Its MaxRank of 4 differs from the 10 above, so the two configurations can't pass for each other
// in an assertion.
const char* const kMagicBands =
    R"({"RewardConfigs":[{"RankRewards":[{"MinRank":1,"MaxRank":4,"RewardItems":[],"ScoreLimit":700}]}]})";

// The web peer: a configuration or a day's list per request, as the test sets them.
class RankAllTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(mServer.Started());
    GLOBAL::ShowSplashCompeny = false;
    engine::testing::PointStartUpAtNoServer();  // its update reaches no server
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Frames(1);
    // The address and token go in after the first frame, so whatever start-up does to them in that
    // frame can't last into a test.
    WebGLOBAL::mURL = mServer.Url(kPath);
    WebGLOBAL::GetHooks().LoginToken = [] { return std::string("token"); };
    mServer.SetHandler([this](const HttpTestRequest& r) { return Answer(r); });
  }

  // Turns a request into a step such as "config 13" or "list 0 today" and builds the reply from
  // the same fields. A request with another action still adds an entry to mSteps, so an unexpected
  // one breaks the comparison of steps.
  HttpTestResponse Answer(const HttpTestRequest& request) {
    const json body = json::parse(request.body, nullptr, false);
    const int action = body.value("ActionId", 0);
    const json data = body.value("Data", json::object());
    std::string step;
    json reply = json::object();
    if (action == 39) {
      const int id = data.value("ConfigID", 0);
      step = "config " + std::to_string(id);
      reply = {{"ConfigID", id}, {"ConfigJson", id == 18 ? kMagicBands : kBands}};
    } else if (action == 28) {
      // Type 0 is a real ranking, so a request without a RankType is named with -1 instead of
      // passing for it.
      const int type = data.value("RankType", -1);
      const bool today = data.value("IsToday", false);
      step = "list " + std::to_string(type) + (today ? " today" : " yesterday");
      // The score tells which list it came from: 100 times the type, plus 1 for today or 2 for
      // yesterday. Type 1 yesterday gives 102 and type 6 today gives 601, so a list stored in the
      // wrong field is caught by its value.
      reply = {{"Records", {{{"dwUserID", 7}, {"lScore", 100 * type + (today ? 1 : 2)}}}},
               {"TotalCount", 1},
               {"Time", 1700000000000}};
    }
    std::lock_guard<std::mutex> lock(mMutex);
    mSteps.push_back(step);
    const bool fail = step == mFailAt;
    // A failure shows only in the envelope, as a nonzero ErrorCode with null Data; the HTTP status
    // stays 200. On success Data is itself JSON text, so a configuration arrives as a string
    // (ConfigJson) inside another string.
    json envelope = {{"ErrorCode", fail ? 2000000001u : 0u},
                     {"ServerTime", 1700000000000},
                     {"Data", fail ? json() : json(reply.dump())}};
    return HttpTestResponse::Text(200, envelope.dump(), "application/json");
  }

  // Runs frames until the callback has answered; its {bool}, or nothing past the bound.
  std::optional<bool> Await(const std::function<void(GLOBAL::Callback)>& load) {
    std::optional<bool> got;
    int calls = 0;
    load([&](const GLOBAL::Params& p) {
      ++calls;
      // The pointer form of any_cast gives null for another type instead of throwing, so an answer
      // that is not exactly one bool counts as false.
      const bool* ok = p.size() == 1 ? std::any_cast<bool>(&p[0]) : nullptr;
      got = ok && *ok;
    });
    const auto end = std::chrono::steady_clock::now() + 5s;
    // The bound is real time because the replies come over a socket, while each tick moves the
    // engine by a sixtieth of a second. The short sleep leaves the peer time to answer.
    while (!got && std::chrono::steady_clock::now() < end) {
      engine::Engine::Tick(1.0 / 60);
      std::this_thread::sleep_for(1ms);
    }
    Frames(10);  // nothing more is sent after the answer
    // At most one rather than exactly one: with no answer in time the count is 0, and the caller's
    // comparison reports the empty result.
    EXPECT_LE(calls, 1);
    return got;
  }
  std::vector<std::string> Steps() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mSteps;
  }

  HttpTestServer mServer;
  std::mutex mMutex;
  std::vector<std::string> mSteps;
  // The step to fail. It stays set until a test changes it, so a repeated request for the same
  // step fails again.
  std::string mFailAt;
};

TEST_F(RankAllTest, EachChainLoadsItsConfigurationsThenItsDayListsInOrder) {
  struct Case {
    const char* what;
    std::function<void(GLOBAL::Callback)> load;
    std::vector<std::string> steps;
  };
  // Each row lists the configurations first and then, for each rank type, today before yesterday.
  // The gem stone and the magic hunt have one configuration and one type, so their chains are
  // three steps long instead of six.
  const Case cases[] = {
      {"colour",
       [](GLOBAL::Callback cb) { ColorInfoWndController::Instance().GetColorRankAll(std::move(cb)); },
       {"config 13", "config 14", "list 0 today", "list 0 yesterday", "list 1 today", "list 1 yesterday"}},
      {"colour A",
       [](GLOBAL::Callback cb) { ColorInfoWndController::Instance().GetColorRankAll_A(std::move(cb)); },
       {"config 22", "config 23", "list 6 today", "list 6 yesterday", "list 7 today", "list 7 yesterday"}},
      {"rough",
       [](GLOBAL::Callback cb) { RoughInfoWndController::Instance().GetRoughRankAll(std::move(cb)); },
       {"config 15", "config 16", "list 2 today", "list 2 yesterday", "list 3 today", "list 3 yesterday"}},
      {"gem stone",
       [](GLOBAL::Callback cb) { GemStoneInfoWndController::Instance().GetGemStoneRankAll(std::move(cb)); },
       {"config 17", "list 4 today", "list 4 yesterday"}},
      {"magic hunt",
       [](GLOBAL::Callback cb) { MagicHuntToplistWndController::Instance().GetRankAll(std::move(cb)); },
       {"config 18", "list 5 today", "list 5 yesterday"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mSteps.clear();
    EXPECT_EQ(Await(c.load), std::optional<bool>(true));
    EXPECT_EQ(Steps(), c.steps);
  }
  // What the chains stored: the configurations' limits and each reply as it came.
  ColorInfoWndController& colour = ColorInfoWndController::Instance();
  // Without an argument the score limit is the threshold of the last band; with a place it is the
  // minimum of the band covering that place. So the same bands give 1000 for the first form and
  // 5000 for place 1.
  EXPECT_EQ(colour.GetColorScoreRankNumLimit(), 10);
  EXPECT_EQ(colour.GetColorLuckyScoreRankScoreLimit_A(), 1000);
  EXPECT_EQ(colour.GetColorScoreRankScoreLimit(1), 5000);
  ASSERT_TRUE(colour.mYesterLuckyScoreRandData);
  ASSERT_EQ(colour.mYesterLuckyScoreRandData->Records.size(), 1u);
  EXPECT_EQ(colour.mYesterLuckyScoreRandData->Records[0].lScore, 102);
  ASSERT_TRUE(colour.mTodayScoreRandData_A);
  EXPECT_EQ(colour.mTodayScoreRandData_A->Records[0].lScore, 601);
  ASSERT_TRUE(RoughInfoWndController::Instance().mTodayLuckyScoreRandData);
  EXPECT_EQ(RoughInfoWndController::Instance().mTodayLuckyScoreRandData->Records[0].lScore, 301);
  ASSERT_TRUE(GemStoneInfoWndController::Instance().mYesterScoreRandData);
  EXPECT_EQ(GemStoneInfoWndController::Instance().mYesterScoreRandData->Time, 1700000000000);
  EXPECT_EQ(MagicHuntToplistWndController::Instance().GetMagicHuntScoreRankNumLimit(), 4);
}

TEST_F(RankAllTest, TheFirstFailedStepAnswersFalseAndNothingMoreIsSent) {
  auto colour = [](GLOBAL::Callback cb) {
    ColorInfoWndController::Instance().GetColorRankAll(std::move(cb));
  };
  // A complete run first, so that every list and configuration holds something the failing runs
  // below could wrongly overwrite or keep.
  ASSERT_EQ(Await(colour), std::optional<bool>(true));
  ColorInfoWndController& c = ColorInfoWndController::Instance();
  const auto before = c.mYesterLuckyScoreRandData;

  // A list that fails: the lists before it are this run's, the ones after it stay as they were.
  mSteps.clear();
  // The fourth of six steps fails. The two lists of type 1 come after it and are not requested, so
  // yesterday's lucky list must equal the one saved above.
  mFailAt = "list 0 yesterday";
  EXPECT_EQ(Await(colour), std::optional<bool>(false));
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"config 13", "config 14", "list 0 today", "list 0 yesterday"}));
  EXPECT_EQ(c.mYesterLuckyScoreRandData, before);
  EXPECT_EQ(c.GetColorScoreRankNumLimit(), 10);

  // A configuration that fails stays cleared: its limits answer as for none.
  mSteps.clear();
  // The load of configuration 13 succeeds again before this one fails, so one limit still answers
  // 10 while the other drops to 0.
  mFailAt = "config 14";
  EXPECT_EQ(Await(colour), std::optional<bool>(false));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"config 13", "config 14"}));
  EXPECT_EQ(c.mHttp_ColorLuckyScoreRankRewardConfigs, nullptr);
  EXPECT_EQ(c.GetColorLuckyScoreRankNumLimit(), 0);
  EXPECT_EQ(c.GetColorScoreRankNumLimit(), 10);
}

TEST_F(RankAllTest, TwoLoadsOfOneConfigurationBothAnswerTheSecondCaller) {
  ColorInfoWndController& c = ColorInfoWndController::Instance();
  int first = 0;
  int second = 0;
  // The counts below show that the second call takes over the callback: both requests are still
  // answered, and both answers reach the later caller.
  c.GetColorScoreRankRewardConfigs([&](const GLOBAL::Params&) { ++first; });
  c.GetColorScoreRankRewardConfigs([&](const GLOBAL::Params&) { ++second; });
  // The load clears the configuration at once.
  EXPECT_EQ(c.mHttp_ColorScoreRankRewardConfigs, nullptr);
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (second < 2 && std::chrono::steady_clock::now() < end) {
    engine::Engine::Tick(1.0 / 60);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(c.GetColorScoreRankNumLimit(), 10);
}

}  // namespace
