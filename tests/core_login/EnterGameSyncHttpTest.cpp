// The enter-game sync against a web server on loopback: the seven steps' callees send their
// requests through the logged-in sender one after the other, keep what the server answers,
// and a reply that comes after the client went back to login moves nothing.

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/SceneMain.h"
#include "core_login/LoginTestKit.h"
#include "match/MatchManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/LuckyTreasureWndController.h"
#include "shop/ExchangeWndController.h"
#include "social/MailManager.h"
#include "support/HttpTestServer.h"
#include "tasks/FestivalActivityWndController.h"
#include "vip/ChargeActivityWndController.h"

namespace logintest {
namespace {

using engine::testing::HttpTestRequest;
using engine::testing::HttpTestResponse;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

constexpr const char* kApi = "/api/WebService/Handle";
constexpr const char* kToken = "tok-enter";

// What each action answers with: its reply record as JSON text.
const std::map<int, std::string>& Replies() {
  static const std::map<int, std::string> replies = {
      {11, R"({"Records":[{"RecordId":5}],"TotalCount":1,"EmailType":1})"},
      {22, R"({"Records":[]})"},
      {25, R"({"Records":[],"TotalCount":3})"},
      {39, R"({"ConfigID":1,"ConfigJson":"{\"Configs\":{\"7\":{\"ID\":7,\"Name\":\"Gold\"}}}"})"},
      {41, R"({"DailyGiftData":{"Options":[{"ID":2}]}})"},
      {42, R"({"Datas":[{"Config":{"MatchID":4}}]})"},
      {68, R"({"VIPLimit":5})"},
      {75, R"({"TimeInterval":30})"},
      {77, R"({"PackageId":"com.example.other"})"},
  };
  return replies;
}

class EnterGameSyncHttpTest : public LoginPhaseTest {
 protected:
  void SetUp() override {
    LoginPhaseTest::SetUp();
    ASSERT_TRUE(mServer.Started());
    mServer.SetHandler([this](const HttpTestRequest& req) { return Answer(req); });
  }

  HttpTestResponse Answer(const HttpTestRequest& req) {
    const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
    const int action = body.is_object() ? body.value("ActionId", 0) : 0;
    const bool secondMail = action == 11 && body["Data"].value("EmailType", 0) == 2;
    if (mFailAction == action && !(action == 11 && mFailSecondMailOnly && !secondMail))
      return HttpTestResponse::Text(200, R"({"ErrorCode":5,"Message":"refused"})", "application/json");
    nlohmann::json envelope = {{"ErrorCode", 0}, {"ServerTime", 1700000000000LL}, {"Data", ""}};
    auto it = Replies().find(action);
    if (it != Replies().end()) envelope["Data"] = it->second;
    if (secondMail) envelope["Data"] = R"({"Records":[],"TotalCount":0,"EmailType":2})";
    HttpTestResponse r = HttpTestResponse::Text(200, envelope.dump(), "application/json");
    if (mHoldAction == action && !mHeld.exchange(true)) r.parts = {{r.body, 0ms, true}};
    return r;
  }

  // Logs in: the login window is open and the sender points at our server.
  void EnterPlaying() {
    Boot();
    EnterLogin();
    ASSERT_TRUE(RunToLoginWindow());
    WebGLOBAL::mURL = mServer.Url(kApi);
    PlayerDataGLOBAL::mToken = kToken;
    auto player = std::make_shared<PlayerData>();
    player->mRoleBaseData.ulStateFlag = 2;  // guide done, ground guide under way: the lobby
    player->mRoleBaseData.iGroundGuideStep = 3;
    PlayerDataGLOBAL::mPlayerData = player;
    Events().clear();
    Main().ChangeGameStatus(EGameStatus::Playing);
  }
  // Frames (with a short real pause, so the server can answer) until pred holds.
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // The action ids the server was sent, in order.
  std::vector<int> Actions() const {
    std::vector<int> out;
    for (const HttpTestRequest& r : mServer.Requests()) {
      const nlohmann::json body = nlohmann::json::parse(r.body, nullptr, false);
      out.push_back(body.is_object() ? body.value("ActionId", 0) : 0);
    }
    return out;
  }
  nlohmann::json Body(std::size_t i) const { return nlohmann::json::parse(mServer.Requests().at(i).body); }

  engine::testing::HttpTestServer mServer;
  int mFailAction = 0;
  bool mFailSecondMailOnly = false;
  int mHoldAction = 0;
  std::atomic<bool> mHeld{false};
};

TEST_F(EnterGameSyncHttpTest, TheStepsSendTheirRequestsInOrderKeepTheRepliesAndOpenTheLobby) {
  EnterPlaying();
  ASSERT_TRUE(RunUntil([&] { return Count("Main.ShowWnd") == 1; }));
  EXPECT_THAT(Actions(), ElementsAre(11, 11, 22, 25, 39, 41, 42, 68, 75, 77));
  const auto requests = mServer.Requests();
  for (const HttpTestRequest& r : requests) {
    EXPECT_EQ(r.path, kApi);
    EXPECT_EQ(r.Header("Auth"), kToken);  // every step goes through the logged-in sender
  }
  // Each request with its data: the two mail types, the exchange configuration's id, and
  // no Data at all for the requests that take none.
  EXPECT_EQ(Body(0)["Data"], nlohmann::json({{"EmailType", 1}}));
  EXPECT_EQ(Body(1)["Data"], nlohmann::json({{"EmailType", 2}}));
  EXPECT_EQ(Body(2)["Data"], nlohmann::json::object());
  EXPECT_EQ(Body(3)["Data"], nlohmann::json::object());
  EXPECT_EQ(Body(4)["Data"], nlohmann::json({{"ConfigID", 1}}));
  for (std::size_t i = 5; i < requests.size(); ++i) EXPECT_FALSE(Body(i).contains("Data")) << i;

  // Each callee keeps what it was answered.
  const MailManager& mail = MailManager::Instance();
  ASSERT_TRUE(mail.GetEmailListData(1) && mail.GetEmailListData(2) && mail.mWebResponse_GetGiveOrGetListData);
  EXPECT_EQ(mail.GetEmailListData(1)->TotalCount, 1);
  ASSERT_TRUE(ExchangeWndController::mMallGoodsInfoData);
  EXPECT_EQ(ExchangeWndController::mMallGoodsInfoData->TotalCount, 3);
  ASSERT_TRUE(ExchangeWndController::mHttp_ExchangeConfigs);
  EXPECT_EQ(ExchangeWndController::mHttp_ExchangeConfigs->Configs.at(7).Name, "Gold");
  EXPECT_EQ(ChargeActivityWndController::Instance().mActivitysData->DailyGiftData->Options->at(0)->ID, 2);
  ASSERT_TRUE(MatchManager::Instance().GetMatchData(4));
  EXPECT_EQ(LuckyTreasureWndController::Instance().LuckyTreasureData()->VIPLimit, 5);
  EXPECT_EQ(FestivalActivityWndController::Instance().mRewardVideoActivityData->TimeInterval, 30);
  EXPECT_EQ(FestivalActivityWndController::Instance().mHeroGameOpenActivityData->PackageId,
            "com.example.other");
  EXPECT_EQ(Main().GameStatus(), EGameStatus::Playing);
}

struct RequiredStep {
  const char* name;
  int failAction;
  bool secondMailOnly;
  std::vector<int> sent;  // what was asked for before the sync gave up
};

class RequiredStepFails : public EnterGameSyncHttpTest, public ::testing::WithParamInterface<RequiredStep> {};

TEST_P(RequiredStepFails, AFailedMailOrMallStepEndsInTheFailEnding) {
  const RequiredStep& c = GetParam();
  mFailAction = c.failAction;
  mFailSecondMailOnly = c.secondMailOnly;
  EnterPlaying();
  // Back to login: the login phase runs again and reopens the login window.
  ASSERT_TRUE(RunUntil([&] { return Count("Login.ShowWnd") == 1; }));
  EXPECT_EQ(Actions(), c.sent);
  EXPECT_EQ(Main().GameStatus(), EGameStatus::Login);
  EXPECT_EQ(Count("Main.ShowWnd"), 0);
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(Actions(), c.sent);  // nothing asked after the failure
}

INSTANTIATE_TEST_SUITE_P(Cases, RequiredStepFails,
                         ::testing::Values(RequiredStep{"SystemMails", 11, false, {11}},
                                           RequiredStep{"FriendMails", 11, true, {11, 11}},
                                           RequiredStep{"MailRecords", 22, false, {11, 11, 22}},
                                           RequiredStep{"MallGoods", 25, false, {11, 11, 22, 25}},
                                           RequiredStep{"ExchangeConfig", 39, false, {11, 11, 22, 25, 39}}),
                         [](const auto& info) { return std::string(info.param.name); });

class HeldReply : public EnterGameSyncHttpTest, public ::testing::WithParamInterface<int> {};

// The mail list (a step inside the mail callee) or the mall goods (the next callee) is held
// back by the server while the client is logged out: once it arrives, nothing goes on.
TEST_P(HeldReply, AReplyHeldBackUntilAfterAReturnToLoginContinuesNothing) {
  mHoldAction = GetParam();
  EnterPlaying();
  ASSERT_TRUE(RunUntil([&] { return mHeld.load(); }));
  ASSERT_TRUE(mServer.WaitForRequests(mServer.RequestCount()));
  const std::size_t asked = mServer.RequestCount();
  Main().OnChangeAccount();  // forced log-out while the reply is on its way
  mServer.Release();
  ASSERT_TRUE(RunUntil([&] { return Count("Login.ShowWnd") == 1; }));
  for (int i = 0; i < 40; ++i) {
    Step();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(mServer.RequestCount(), asked) << "no further step was sent";
  EXPECT_EQ(Actions().back(), GetParam());
  EXPECT_EQ(Count("Main.ShowWnd"), 0);
  EXPECT_EQ(Main().GameStatus(), EGameStatus::Login);
  EXPECT_FALSE(MailManager::Instance().GetEmailListData(1));
  EXPECT_FALSE(ExchangeWndController::mMallGoodsInfoData);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldReply, ::testing::Values(11, 25),
                         [](const auto& info) { return info.param == 11 ? "SystemMails" : "MallGoods"; });

}  // namespace
}  // namespace logintest
