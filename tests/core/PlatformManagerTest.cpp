/*
 * Tests PlatformManager's handling of its SDK provider and the way Official_GameSDKProvider turns
 * platform answers into phase results. Provider tests register a callback first, pass in an answer
 * and compare the codes collected, which arrive before the call returns. Manager tests use the
 * shared instance, or install a subclass that lets a counting provider be put in. Answers are
 * loosely typed parameter lists, so short lists and wrong types are covered as well.
 */
#include "platform/PlatformManager.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Base_GameSDKProvider.h"
#include "platform/Official_GameSDKProvider.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

using Code = PlatformManager::EStatusCode;
using ::testing::ElementsAre;

namespace {

// Counts the exits that get through the manager. The counter belongs to the test and is held by
// reference, so it has to outlive the calls made to this provider.
class CountingProvider : public Official_GameSDKProvider {
 public:
  explicit CountingProvider(int& exits) : mExits(exits) {}
  void Exit() override { ++mExits; }
  int& mExits;
};

class TestPlatform : public PlatformManager {
 public:
  // Takes ownership and replaces the provider directly, so a test can use its own without calling
  // Initialize.
  void Put(std::unique_ptr<IGameSDKProvider> p) { mSDKProvider = std::move(p); }
};

class PlatformManagerTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    // A test's sink may hold references to its local variables, which are gone by now, so it is
    // removed before the base class tears down and possibly logs.
    engine::SetLogSink({});
    EngineTest::TearDown();
  }
};

TEST_F(PlatformManagerTest, InitializeCreatesTheOfficialProviderOnceAndKeepsIt) {
  PlatformManager& pm = PlatformManager::Instance();
  EXPECT_EQ(pm.SDKProvider(), nullptr);
  pm.Initialize();
  IGameSDKProvider* first = pm.SDKProvider();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(dynamic_cast<Official_GameSDKProvider*>(first), nullptr);
  // A second call must keep the existing provider; the same pointer below shows that it was not
  // created anew.
  pm.Initialize();
  EXPECT_EQ(pm.SDKProvider(), first);
  EXPECT_EQ(pm.Platform(), PlatformManager::EPlatform::Official);
  EXPECT_FALSE(pm.Debug());
}

TEST_F(PlatformManagerTest, ExitReachesTheProviderAtMostOncePerHalfSecond) {
  int exits = 0;
  TestPlatform& pm = PlatformManager::Install<TestPlatform>();
  pm.Put(std::make_unique<CountingProvider>(exits));
  pm.Exit();
  Frames(1, 0.25);
  // Only 0.25 s after the first exit, so this one is dropped.
  pm.Exit();
  EXPECT_EQ(exits, 1);
  Frames(1, 0.25);  // 0.5 s after the first
  pm.Exit();
  // The interval runs from the last exit that got through. Had the dropped one at 0.25 s restarted
  // it, this call would be only 0.25 s later and dropped too. Exactly half a second is already
  // enough.
  EXPECT_EQ(exits, 2);
}

TEST_F(PlatformManagerTest, OfficialInitPhaseReportsSuccessInsideTheCall) {
  Official_GameSDKProvider p;
  std::vector<Code> got;
  p.SetCallback_FinishInitPhase([&](Code c) { got.push_back(c); });
  p.InitPhase();
  // No frame is run in this test, so the result can only have come from within InitPhase itself.
  EXPECT_THAT(got, ElementsAre(Code::InitPhase_Success));
}

TEST_F(PlatformManagerTest, FailedInitPhaseIsOnlyLogged) {
  std::vector<std::string> errors;
  // Keeps errors only, so messages of other levels cannot disturb the exact comparison below.
  engine::SetLogSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  PlatformManager::Instance().FinishInitPhase(Code::InitPhase_Failed);
  EXPECT_THAT(errors, ElementsAre("InitPhase_Failed"));
}

// One platform answer and what it must lead to. The parameters are read by position: code,
// account, token.
struct AnswerCase {
  const char* name;
  GLOBAL::Params param;
  Code expected;
  std::string account;
  std::string token;
};

// GoogleTest finds this by argument lookup and shows the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class OfficialLoginTest : public PlatformManagerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(OfficialLoginTest, CallbackLoginReportsOnceAndKeepsTheAccount) {
  const AnswerCase& c = GetParam();
  Official_GameSDKProvider p;
  // Old values are put in first so that the cases expecting empty strings prove the fields were
  // overwritten, even by a cancelled login.
  p.Account = "previous";
  p.LoginToken = "previous";
  std::vector<Code> got;
  p.SetCallback_FinishLoginPhase([&](Code code) { got.push_back(code); });
  p.CallbackLogin(c.param);
  EXPECT_THAT(got, ElementsAre(c.expected));
  EXPECT_EQ(p.Account, c.account);
  EXPECT_EQ(p.LoginToken, c.token);
}

// The code may come as the enum or as its number, so 8 succeeds, but the text "8" does not. The
// account is taken over whatever the code says, as the last case shows: it fails and still keeps
// "acc". A missing account or token becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfficialLoginTest,
    ::testing::Values(
        AnswerCase{"Cancel", {Code::Login_Cancel}, Code::LoginPhase_Failed, "", ""},
        AnswerCase{"Success",
                   {Code::Login_Success, std::string("acc"), std::string("tok")},
                   Code::LoginPhase_Success,
                   "acc",
                   "tok"},
        AnswerCase{"Empty", {}, Code::LoginPhase_Failed, "", ""},
        AnswerCase{
            "SuccessAsNumberWithoutToken", {8, std::string("acc")}, Code::LoginPhase_Success, "acc", ""},
        AnswerCase{
            "CodeOfWrongType", {std::string("8"), std::string("acc")}, Code::LoginPhase_Failed, "acc", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformManagerTest, CallbackInitTurnsThePlatformAnswerIntoAPhaseResult) {
  Official_GameSDKProvider p;
  std::vector<Code> got;
  p.SetCallback_FinishInitPhase([&](Code c) { got.push_back(c); });
  // Each answer gives one result, in order. An empty list and a code sent as text both count as
  // failed.
  p.CallbackInit({Code::Init_Success});
  p.CallbackInit({Code::Init_Failed});
  p.CallbackInit({});
  p.CallbackInit({std::string("6")});
  EXPECT_THAT(got, ElementsAre(Code::InitPhase_Success, Code::InitPhase_Failed, Code::InitPhase_Failed,
                               Code::InitPhase_Failed));
}

// Nothing has been registered here, so the test passes as long as each call gets by without a
// callback and does not throw.
TEST_F(PlatformManagerTest, PhasesWithoutACallbackDoNothing) {
  Official_GameSDKProvider p;
  p.CallbackLogin({Code::Login_Success});
  p.InitPhase();
  p.LoginPhase();
  p.GameLogin();
  SUCCEED();
}

}  // namespace
