// fishclient's --script steps: what a script file may say, and how the steps wait, go on and
// fail against the frames.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ClientScript.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPointer.h"
#include "widgets/UITestScene.h"

namespace {

// Checks ClientScript from parsing to its frame-by-frame run. A table of texts covers what Parse
// accepts and how it words a refusal, and a fixture then runs scripts against a World made of
// callbacks over its own members. Run gives the script one Advance after each frame and stops when
// that returns false. Since a script keeps its place, a test can run it for a while, change the
// status, room or scene, and run it on, then read Done, Failed, Error and the counters.
TEST(ClientScriptParseTest, BadLinesAreRefusedWithTheirLineNumber) {
  struct Case {
    const char* text;
    const char* error;  // empty: accepted
  };
  const Case cases[] = {
      {"# a comment\n\nwait 3\nstatus Login\nfind A/B | C/D\nclick A/B\nclick-if A/B\npress A/B\ngone A/B\n"
       "type A/In hello there\nexpect Hello\nlobby\ndump\n",
       ""},
      {"wait 3\njump A\n", "line 2: unknown step \"jump\""},
      {"wait\n", "line 1: \"wait\" needs an argument"},
      {"wait -1\n", "line 1: wait takes a number of frames"},
      {"wait 2x\n", "line 1: wait takes a number of frames"},
      {"type A/In\n", "line 1: type takes a path and a text"},
      {"ground 1\nroom Play\nhold A/Box 30\nleave\nroom None\n", ""},
      {"ground\n", "line 1: \"ground\" needs an argument"},
      {"ground classic\n", "line 1: ground takes a ground id"},
      {"ground 0\n", "line 1: ground takes a ground id"},
      {"hold A/Box\n", "line 1: hold takes a path and a number of frames"},
      {"hold 30\n", "line 1: hold takes a path and a number of frames"},
      {"leave now\n", "line 1: leave takes no argument"},
      {"\n\nclick\n", "line 3: \"click\" needs an argument"},
      {"gone\n", "line 1: \"gone\" needs an argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const bool ok = ClientScript::Parse(c.text, error).has_value();
    EXPECT_EQ(ok, std::string(c.error).empty());
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  // A file that cannot be read comes back as an empty result with a reason, in the same way as a
  // bad line.
  EXPECT_FALSE(ClientScript::Load("/no/such/script.steps", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

class ClientScriptRunTest : public widgets::testing::UITest {
 protected:
  // Builds a script whose callbacks look at the fixture each time they are called, so members
  // changed between two runs take effect on the next turn.
  ClientScript Make(const std::string& text) {
    std::string error;
    auto script = ClientScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    // These callbacks are given by position, so their order has to follow the member order of
    // World. The two empty braces at the end leave their members unset.
    script->SetWorld({[this] { return mStatus; }, [this] { return mLobby; },
                      [this](const std::string& line) { mPrinted.push_back(line); },
                      [this] { return mRoom; },
                      [this](int ground) {
                        // The ground is noted before the answer is given, so repeated or refused
                        // entries would show up in mEntries too.
                        mEntries.push_back(ground);
                        return mCanEnter;
                      },
                      [this] {
                        // Only the request is counted; mRoom stays as it is, so the test has to
                        // move the player out itself.
                        ++mLeaves;
                        return mRoom == "Play";
                      },
                      {},
                      {}});
    return *script;
  }
  // Frames until the script ends, at most limit; the number of frames run.
  int Run(ClientScript& script, int limit) {
    int frames = 0;
    while (frames < limit) {
      Frames(1);
      ++frames;
      // The break comes after the count, so the frame on which the script ended is included in the
      // result.
      if (!script.Advance()) break;
    }
    return frames;
  }

  std::string mStatus = "CheckVersion";
  bool mLobby = false;
  std::string mRoom = "None";
  bool mCanEnter = true;
  std::vector<int> mEntries;
  int mLeaves = 0;
  std::vector<std::string> mPrinted;
};

TEST_F(ClientScriptRunTest, StepsWaitForWhatTheyNameAndTheScriptEnds) {
  ClientScript script = Make("wait 5\nstatus Playing\nlobby\n");
  // The wait of 5 is over well within these 20 frames; using all of them shows that the next step
  // holds the script.
  EXPECT_EQ(Run(script, 20), 20);  // still waiting for Playing
  EXPECT_FALSE(script.Failed());
  EXPECT_FALSE(script.Done());
  mStatus = "Playing";
  EXPECT_EQ(Run(script, 20), 20);  // now for the lobby
  mLobby = true;
  // The script has been standing at its last step, so one turn is enough once the lobby is there.
  EXPECT_EQ(Run(script, 20), 1);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(script.Failed());
  // A step prints its line when it completes, and the long waits in between add none.
  EXPECT_EQ(mPrinted,
            (std::vector<std::string>{"step wait 5: done", "step status Playing: done", "step lobby: done"}));
}

TEST_F(ClientScriptRunTest, AWaitRunsItsFramesAndAStepPastItsBoundFails) {
  ClientScript waits = Make("wait 10\n");
  // The first turn starts the wait and ten more frames have to follow, which makes 11.
  EXPECT_EQ(Run(waits, 100), 11);
  EXPECT_TRUE(waits.Done());

  ClientScript script = Make("status Login\nexpect Nowhere\n");
  script.SetStepFrames(30);
  mStatus = "Login";
  Run(script, 100);
  EXPECT_TRUE(script.Failed());
  EXPECT_EQ(script.Error(), "script line 2 (expect Nowhere): not reached within 30 frames");
  // A missing object fails the same way; click-if goes on without it.
  ClientScript clicks = Make("click-if Nothing/Here\nclick Nothing/Here\n");
  clicks.SetStepFrames(5);
  Run(clicks, 100);
  EXPECT_EQ(clicks.Error(), "script line 2 (click Nothing/Here): not reached within 5 frames");
}

TEST_F(ClientScriptRunTest, AGroundIsEnteredOnceAndLeftAsThePlayerLeaves) {
  ClientScript script = Make("ground 3\nleave\nroom None\n");
  EXPECT_EQ(Run(script, 10), 10);  // entered, waiting to play
  EXPECT_EQ(mEntries, std::vector<int>{3}) << "the entry runs once, however long the wait";
  mRoom = "Play";
  // A single turn both completes the ground step and carries out the leave after it: a finished
  // step hands over to the next within the same Advance.
  Run(script, 1);
  EXPECT_EQ(mLeaves, 1);
  EXPECT_EQ(Run(script, 10), 10);  // waiting for the table to be gone
  mRoom = "None";
  Run(script, 10);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(script.Failed());

  // An entry that cannot start, or a leave without a table, ends the script at once.
  mCanEnter = false;
  ClientScript refused = Make("ground 1\n");
  // A refused entry fails on the first turn and does not wait for the step's bound.
  EXPECT_EQ(Run(refused, 10), 1);
  EXPECT_EQ(refused.Error(), "script line 1 (ground 1): the go-to-ground entry did not start");
  // mRoom is None again by now, so the callback answers false and the leave fails.
  ClientScript alone = Make("leave\n");
  Run(alone, 10);
  EXPECT_EQ(alone.Error(), "script line 1 (leave): there is no table to leave");
}

TEST_F(ClientScriptRunTest, AHoldKeepsThePressDownForItsFramesThenLetsGo) {
  ClientScript script = Make("hold Box/Target 5\n");
  // The object does not exist yet, so the step waits. It is created further down, after the script
  // has started, and must still be found by its path.
  EXPECT_EQ(Run(script, 3), 3) << "nothing to press yet";
  EXPECT_FALSE(widgets::UIPointer::IsDown());
  int presses = 0;
  int releases = 0;
  engine::GameObject& target = Sprite(Window("Box", 3), "Target", 0, 0, 200, 100);
  widgets::UIEventListener::Get(target).mOnPress = [&](engine::GameObject&, bool down) {
    (down ? presses : releases)++;
  };
  // Pressed on the first frame, let go once five more have run.
  EXPECT_EQ(Run(script, 20), 6);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(script.Failed());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  // The pointer state is static and not part of the script, so a press left down would outlive the
  // step.
  EXPECT_FALSE(widgets::UIPointer::IsDown());
}

TEST_F(ClientScriptRunTest, GoneWaitsUntilTheObjectNoLongerShows) {
  engine::GameObject& window = engine::GameObject::Create("SomeWnd");
  engine::GameObject& child = engine::GameObject::Create("Frame");
  child.SetParent(&window);
  ClientScript script = Make("gone SomeWnd/Frame\ngone Nothing/Here\n");
  script.SetStepFrames(10);
  EXPECT_EQ(Run(script, 5), 5);  // the object still shows
  EXPECT_FALSE(script.Failed());
  // Only the parent is switched off; the child keeps its own active flag. The step has to judge
  // whether the object really shows, not that flag alone.
  window.SetActive(false);  // hidden with its window
  Run(script, 5);
  EXPECT_TRUE(script.Done());  // and a missing object counts as gone
  EXPECT_FALSE(script.Failed());

  window.SetActive(true);
  ClientScript stuck = Make("gone SomeWnd\n");
  // The window is back and nothing hides it, so the step can only end by its bound of 5 frames.
  stuck.SetStepFrames(5);
  Run(stuck, 100);
  EXPECT_EQ(stuck.Error(), "script line 1 (gone SomeWnd): not reached within 5 frames");
}

}  // namespace
