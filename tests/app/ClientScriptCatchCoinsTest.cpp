// The walk's coin check: it waits S seconds of game time after the last own catch (a later
// catch moves the moment), then compares the HUD's own coin label with the server's count.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ClientScript.h"
#include "support/EngineTest.h"
#include "widgets/UITestScene.h"

namespace {

class CatchCoinsTest : public widgets::testing::UITest {
 protected:
  ClientScript Make(const std::string& text) {
    std::string error;
    auto script = ClientScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    ClientScript::World world;
    world.print = [this](const std::string& line) { mPrinted.push_back(line); };
    world.lastCatch = [this] { return mLast; };
    world.ownCoinLabel = [this] { return mLabel; };
    script->SetWorld(world);
    return *script;
  }
  // Frames of 0.1 s until the script ends, at most limit; the number run.
  int Run(ClientScript& script, int limit) {
    int frames = 0;
    while (frames < limit) {
      Frames(1, 0.1);
      ++frames;
      if (!script.Advance()) break;
    }
    return frames;
  }
  std::optional<ClientScript::World::CatchCoins> mLast;
  std::string mLabel;
  std::vector<std::string> mPrinted;
};

TEST_F(CatchCoinsTest, WaitsForTheSecondsAfterTheLastCatchThenComparesTheLabel) {
  mLast = ClientScript::World::CatchCoins{0, 501015};
  mLabel = "499,964";
  ClientScript script = Make("catch-coins 5\n");
  Run(script, 30);  // 3 s: still waiting, whatever the label says
  EXPECT_FALSE(script.Failed());
  EXPECT_FALSE(script.Done());
  mLast->time = 2.5;  // a later catch: its 5 s count from it
  Run(script, 30);
  EXPECT_FALSE(script.Failed());
  mLabel = "501,015";
  Run(script, 40);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(script.Failed());
  EXPECT_EQ(mPrinted.front(),
            "the HUD's own coin label shows 501,015, the server's count after the last catch");
}

TEST_F(CatchCoinsTest, AWrongLabelNoLabelOrNoCatchFails) {
  struct Case {
    std::optional<ClientScript::World::CatchCoins> last;
    std::string label;
    std::string error;
  };
  const Case cases[] = {
      {ClientScript::World::CatchCoins{0, 501015}, "499,964",
       "script line 1 (catch-coins 5): the HUD's own coin label shows 499,964, the server's count after the "
       "last catch is 501015"},
      {ClientScript::World::CatchCoins{0, 10}, "",
       "script line 1 (catch-coins 5): the HUD's own coin label shows \"\", not a count"},
      {std::nullopt, "10", "script line 1 (catch-coins 5): no catch of the own seat was reported"},
  };
  for (const Case& c : cases) {
    mLast = c.last;
    mLabel = c.label;
    ClientScript script = Make("catch-coins 5\n");
    Run(script, 100);
    EXPECT_TRUE(script.Failed()) << c.error;
    EXPECT_EQ(script.Error(), c.error);
  }
  std::string error;
  EXPECT_FALSE(ClientScript::Parse("catch-coins soon\n", error));
  EXPECT_EQ(error, "line 1: catch-coins takes a number of seconds");
}

}  // namespace
