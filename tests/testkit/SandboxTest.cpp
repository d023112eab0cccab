// The sandbox every test program runs in: each case's own data folder, HOME away from the
// user's, the tripwire behind the start-up's package-control address and the check that
// fails a case which reached it or wrote below HOME; and the checked request lists.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WebRequest.h"
#include "support/CheckedList.h"
#include "support/EngineTest.h"
#include "support/TestSandbox.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::testing;
using namespace std::chrono_literals;

bool Below(const std::string& path, const std::string& root) {
  const std::string p = fs::weakly_canonical(path).string(), r = fs::weakly_canonical(root).string();
  return p.size() > r.size() && p.compare(0, r.size(), r) == 0 && p[r.size()] == '/';
}

class SandboxTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLog.emplace_back(text); });
  }
  void TearDown() override {
    engine::SetLogSink({});
    EngineTest::TearDown();
  }
  // The entry object as the kits place it; its first frame starts it and the update begins.
  void StartMain() {
    GLOBAL::ShowSplashCompeny = false;
    engine::GameObject::Create("Main").AddComponent<SceneMain>();
    Frames(1);
    ASSERT_NE(SceneMain::Instance(), nullptr);
  }
  // Frames, with a short real pause each, until pred holds or three seconds pass.
  template <class Pred>
  bool RunUntil(Pred pred) {
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frames(1);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  bool Logged(const std::string& part) const {
    for (const std::string& line : mLog)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> mLog;
};

TEST_F(SandboxTest, EachCaseHasItsOwnDataFolderInsideTheSandboxAndKeepsItThroughAReset) {
  const std::string dir = engine::Files::GetDataDir();
  EXPECT_TRUE(Below(dir, SandboxDir())) << dir;
  EXPECT_TRUE(fs::is_directory(dir));
  engine::PlayerPrefs::SetString("k", "v");
  engine::PlayerPrefs::Save();
  ResetEverything();
  EXPECT_EQ(engine::Files::GetDataDir(), dir);
  EXPECT_EQ(engine::PlayerPrefs::GetString("k"), "v");

  // The next case gets another, and this one is gone after its end.
  TearDown();
  EXPECT_FALSE(fs::exists(dir));
  SetUp();
  EXPECT_NE(engine::Files::GetDataDir(), dir);
}

TEST_F(SandboxTest, HomeAndTheDefaultDataFolderLieInsideTheSandbox) {
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(std::string(home), SandboxHome());
  EXPECT_TRUE(Below(SandboxHome(), SandboxDir()));
  // A reset without the fixture's help falls back to the default folder: below HOME.
  engine::Registry::ResetAll();
  EXPECT_TRUE(Below(engine::Files::GetDataDir(), SandboxHome())) << engine::Files::GetDataDir();
}

TEST_F(SandboxTest, AStartUpThatFetchesTheConfiguredAddressReachesTheTripwire) {
  StartMain();
  EXPECT_EQ(GLOBAL::mPackageControlURL, TripwireUrl("/package-control.json"))
      << "the test build's settings file names no package-control address";
  std::vector<std::string> hits;
  ASSERT_TRUE(RunUntil([&] {
    for (std::string& h : TakeTripwireHits()) hits.push_back(std::move(h));
    return !hits.empty() && Logged("Package control file not fetched");
  }));
  // Taken here, so the check after the case does not fail it.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_TRUE(hits[0] == "(connection)" || hits[0].rfind("GET /package-control.json?time=", 0) == 0)
      << hits[0];
}

TEST_F(SandboxTest, TheCheckAfterACaseFailsItForATripwireHitOrAFileBelowHome) {
  {
    engine::WebRequest req = engine::WebRequest::Get(TripwireUrl("/x"));
    req.Send();
    ASSERT_TRUE(RunUntil([&] { return req.IsDone(); }));
    EXPECT_EQ(req.ResponseCode(), 503);
  }
  EXPECT_NONFATAL_FAILURE(CheckCaseStayedInside(), "reached the package-control address");

  std::ofstream(SandboxHome() + "/.stray") << "x";
  EXPECT_NONFATAL_FAILURE(CheckCaseStayedInside(), "wrote outside its temporary data folder");
  EXPECT_TRUE(fs::is_empty(SandboxHome()));
  CheckCaseStayedInside();  // nothing left: no failure
}

TEST_F(SandboxTest, AStartUpPointedAtNoServerFailsTheFetchAtOnceAndReachesNothing) {
  StartMain();
  PointStartUpAtNoServer();
  ASSERT_TRUE(RunUntil([&] { return Logged("Package control file not fetched"); }));
  EXPECT_TRUE(TakeTripwireHits().empty());
}

TEST(CheckedListTest, ReadingPastTheEndFailsTheCaseWithAMessageAndGoesOn) {
  CheckedList<nlohmann::json> asked(std::vector<nlohmann::json>{{{"ActionId", 7}}});
  EXPECT_EQ(asked[0]["ActionId"], 7);
  EXPECT_EQ(asked.back()["ActionId"], 7);
  EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(asked[1]["Data"].is_null()), "asked for item 1 of a list of 1");
  CheckedList<nlohmann::json> none;
  EXPECT_NONFATAL_FAILURE(none.front()["Data"] = 1, "asked for item 0 of a list of 0");
  // A fresh empty element each time.
  EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(none[0].is_null()), "of a list of 0");
  const std::vector<nlohmann::json>& plain = asked;
  EXPECT_EQ(plain.size(), 1u);
}

}  // namespace
