// fishclient's --script with a real-time clock: a waiting step gives up only once it has
// passed both its bound of frames and its bound of real seconds, each counted from the step's
// own start (frames run back to back pass long before a server has answered).

#include <string>

#include <gtest/gtest.h>

#include "app/ClientScript.h"
#include "widgets/UITestScene.h"

namespace {

class ClientScriptRealTimeTest : public widgets::testing::UITest {
 protected:
  ClientScript Make(const std::string& text) {
    std::string error;
    auto script = ClientScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    ClientScript::World world;
    world.gameStatus = [this] { return mStatus; };
    script->SetWorld(world);
    script->SetRealClock([this] { return mNow; });
    script->SetStepFrames(5);
    script->SetStepSeconds(2);
    return *script;
  }
  // One frame, then the script's turn; false once it has ended.
  bool Frame(ClientScript& script) {
    Frames(1);
    return script.Advance();
  }

  std::string mStatus = "CheckVersion";
  double mNow = 100;
};

TEST_F(ClientScriptRealTimeTest, AWaitEndsOnlyPastBothBounds) {
  ClientScript script = Make("expect Nowhere\n");
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(Frame(script)) << i;  // many frames, no time
  mNow = 101.9;
  ASSERT_TRUE(Frame(script));
  mNow = 102.1;
  EXPECT_FALSE(Frame(script));
  EXPECT_EQ(script.Error(), "script line 1 (expect Nowhere): not reached within 5 frames and 2 s");

  // Time runs out first: the frames still bound the wait.
  ClientScript slow = Make("expect Nowhere\n");
  mNow = 200;
  ASSERT_TRUE(Frame(slow));
  mNow = 1000;
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Frame(slow)) << i;
  EXPECT_FALSE(Frame(slow));
  EXPECT_TRUE(slow.Failed());
}

// Each step counts its time from its own start, not from the script's.
TEST_F(ClientScriptRealTimeTest, EachStepHasItsOwnTime) {
  ClientScript script = Make("status Login\nexpect Nowhere\n");
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(Frame(script));
  mNow = 150;  // a long wait for the first step
  mStatus = "Login";
  ASSERT_TRUE(Frame(script));  // done; the second step starts now
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(Frame(script));
  EXPECT_FALSE(script.Failed());
  mNow = 152.5;
  EXPECT_FALSE(Frame(script));
  EXPECT_EQ(script.Error(), "script line 2 (expect Nowhere): not reached within 5 frames and 2 s");
}

}  // namespace
