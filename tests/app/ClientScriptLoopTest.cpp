// fishclient's --script steps for long unattended runs: the loop and its recovery, the
// repeated click of a window that stays up, leaving a table only when seated, the boxes
// closed whenever they show, and the memory, sync, state and view steps.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ClientScript.h"
#include "engine/GameObject.h"
#include "widgets/UIEventListener.h"
#include "widgets/UITestScene.h"

namespace {

// Exercises ClientScript on two levels: a table of script texts goes through ClientScript::Parse
// and the error text is compared, and a fixture runs parsed scripts against a World whose
// callbacks read and write the fixture's own members. Run alternates one engine frame with one
// Advance, so waits and bounds are counted in frames. A script keeps its place between Run calls,
// and tests use that gap to change the room, show a box or answer a sync request. What happened is
// then read from Done, Failed, Error and the recorded lists.
TEST(ClientScriptLoopParseTest, LoopsAndTheirStepsAreCheckedLineByLine) {
  struct Case {
    const char* text;
    const char* error;  // empty: accepted
  };
  // Errors tied to a step name its line, counted from 1. The missing end is noticed only after the
  // whole text, so that message has no line number. The second case has two loops in a row, which
  // is allowed because the first is closed before the other opens.
  const Case cases[] = {
      {"dismiss A/Ok | B/Ok\nloop 60\nwait 3\nrecover\nleave-if\nclick-while A/B 300\nend\nsync\nmemory\n"
       "state /tmp/x.json\n",
       ""},
      {"loop 60\nwait 3\nend\nloop 5\nend\n", ""},
      {"loop 60\nwait 3\n", "the loop has no end"},
      {"end\n", "line 1: end without a loop"},
      {"loop 60\nloop 5\nend\nend\n", "line 2: a loop inside a loop"},
      {"loop 0\nend\n", "line 1: loop takes a number of seconds"},
      {"loop\nend\n", "line 1: \"loop\" needs an argument"},
      {"recover\n", "line 1: recover belongs once inside a loop"},
      {"loop 5\nrecover\nrecover\nend\n", "line 3: recover belongs once inside a loop"},
      {"click-while A/B\n", "line 1: click-while takes a path and a number of frames"},
      {"click-while A/B 0\n", "line 1: click-while takes a path and a number of frames"},
      {"memory now\n", "line 1: memory takes no argument"},
      {"sync 2\n", "line 1: sync takes no argument"},
      {"leave-if 1\n", "line 1: leave-if takes no argument"},
      {"state\n", "line 1: \"state\" needs an argument"},
      {"view\n", "line 1: \"view\" needs an argument"},
      {"dismiss\n", "line 1: \"dismiss\" needs an argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const bool ok = ClientScript::Parse(c.text, error).has_value();
    // An accepted script must also leave the error text empty, which the comparison below checks
    // with the same table entry.
    EXPECT_EQ(ok, std::string(c.error).empty());
    EXPECT_EQ(error, c.error);
  }
}

class ClientScriptLoopTest : public widgets::testing::UITest {
 protected:
  // The callbacks capture the fixture, so changing a member such as mRoom later steers a script
  // that is already running. World and bound are set before the return, which copies the script
  // out of the local optional.
  ClientScript Make(const std::string& text) {
    std::string error;
    auto script = ClientScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    ClientScript::World world;
    world.gameStatus = [this] { return mStatus; };
    world.print = [this](const std::string& line) { mPrinted.push_back(line); };
    world.roomStatus = [this] { return mRoom; };
    // Each request is counted before it is judged, so mLeaves also shows requests that were
    // refused. A granted one empties the room at once, which lets a step waiting for the way out
    // finish.
    world.leaveRoom = [this] {
      ++mLeaves;
      if (mRoom != "Play") return false;
      mRoom = "None";
      return true;
    };
    world.residentKB = [this] { return mKB; };
    world.state = [this](const std::string& file, std::string& error) {
      mStates.push_back(file);
      if (file == "bad") error = "cannot write bad";
      return file != "bad";
    };
    // The request is only stored. Nothing answers it until the test calls the kept function, so a
    // test decides when a sync ends and whether it succeeded.
    world.sync = [this](std::function<void(bool)> done) { mSyncs.push_back(std::move(done)); };
    world.view = [this](const std::string& file, int line, std::string& error) {
      mViews.push_back(file + ":" + std::to_string(line));
      if (file == "bad") error = "cannot write bad";
      return file != "bad";
    };
    script->SetWorld(world);
    // Five frames keep the failing steps short; tests whose steps must wait longer raise the bound
    // to 100.
    script->SetStepFrames(5);
    return *script;
  }
  // The frame comes before the script's turn, and the frame on which Advance returns false is
  // counted. A result of 1 therefore means the script ended on its first turn, while a result
  // equal to limit usually means it is still waiting.
  int Run(ClientScript& script, int limit) {
    int frames = 0;
    while (frames < limit) {
      Frames(1);
      ++frames;
      if (!script.Advance()) break;
    }
    return frames;
  }
  std::size_t Printed(const std::string& part) const {
    std::size_t n = 0;
    // A line adds at most one, however often it contains the text, so the result is a number of
    // lines and not of matches.
    for (const std::string& l : mPrinted) n += l.find(part) != std::string::npos;
    return n;
  }

  std::string mStatus = "Playing";
  std::string mRoom = "None";
  int mLeaves = 0;
  long mKB = 1234;
  std::vector<std::string> mPrinted;
  std::vector<std::string> mStates;
  std::vector<std::string> mViews;  // file:script line
  std::vector<std::function<void(bool)>> mSyncs;
};

// Without a real clock the loop's seconds are game time: a frame is 1/60 s here.
TEST_F(ClientScriptLoopTest, ALoopRunsPassesUntilItsTimeIsUpThenGoesOn) {
  ClientScript script = Make("loop 1\nwait 20\nend\nmemory\n");
  script.SetStepFrames(100);
  // Three passes of 20 frames make 60 frames, or one second, so 400 leaves ample room and the loop
  // has to end by its own time.
  Run(script, 400);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(script.Failed()) << script.Error();
  // 20 frames a pass: the third ends at one second.
  EXPECT_EQ(Printed("loop pass "), 3u);
  EXPECT_EQ(Printed("loop pass 3 ended"), 1u);
  EXPECT_EQ(Printed("resident memory 1234 kB"), 1u);
}

TEST_F(ClientScriptLoopTest, AFailedStepOfAPassRunsTheRecoveryAndTheLoopGoesOn) {
  ClientScript script = Make("loop 1\nroom Play\nwait 1\nrecover\nwait 2\nend\n");
  Run(script, 400);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(script.Failed()) << script.Error();
  // A pass costs about five frames of failed waiting plus two of recovery, so several fit into the
  // 60 frames of the loop. Asking for at least two shows that the loop carried on without fixing
  // the exact number.
  EXPECT_GE(Printed(" recovers ("), 2u);
  EXPECT_EQ(Printed("loop pass 1 recovers (1 so far) after script line 2 (room Play): not reached within 5 frames"),
            1u);
  // A pass that goes well skips its recovery.
  mRoom = "Play";
  // The recovery here waits for a room that never comes, so running it even once would fail the
  // script.
  ClientScript clean = Make("loop 1\nroom Play\nrecover\nroom Nowhere\nend\n");
  // Both scripts print into the same list; without clearing it, the recoveries of the first would
  // be counted against the second.
  mPrinted.clear();
  Run(clean, 400);
  EXPECT_TRUE(clean.Done());
  EXPECT_FALSE(clean.Failed()) << clean.Error();
  EXPECT_EQ(Printed(" recovers ("), 0u);
}

TEST_F(ClientScriptLoopTest, AFailureInsideTheRecoveryOrOutsideALoopEndsTheScript) {
  ClientScript script = Make("loop 10\nroom Play\nrecover\nroom Wait\nend\n");
  Run(script, 400);
  EXPECT_TRUE(script.Failed());
  EXPECT_EQ(script.Error(), "script line 4 (room Wait): not reached within 5 frames");
  ClientScript plain = Make("loop 10\nroom Play\nend\n");
  Run(plain, 400);
  EXPECT_EQ(plain.Error(), "script line 2 (room Play): not reached within 5 frames");
}

TEST_F(ClientScriptLoopTest, LeaveIfLeavesOnlyATableThePlayerSitsAt) {
  ClientScript none = Make("leave-if\n");
  // With no room the step is finished on its first turn, and leaveRoom is not even asked.
  EXPECT_EQ(Run(none, 10), 1);
  EXPECT_EQ(mLeaves, 0);
  // At a table still syncing it waits; once playing it leaves and waits for the way out.
  mRoom = "Sync";
  ClientScript seated = Make("leave-if\n");
  seated.SetStepFrames(100);
  // All three frames are used up, so the step is still waiting. The raised bound keeps that wait
  // from counting as a failure.
  EXPECT_EQ(Run(seated, 3), 3);
  EXPECT_EQ(mLeaves, 0);
  mRoom = "Play";
  // The same script goes on from its waiting step. leaveRoom sets the room to None, which is the
  // way out the step waits for.
  Run(seated, 10);
  EXPECT_TRUE(seated.Done());
  EXPECT_EQ(mLeaves, 1);
}

TEST_F(ClientScriptLoopTest, ClickWhileClicksAgainAtItsIntervalUntilTheObjectGoes) {
  engine::GameObject& login = Button(Window("LoginWnd", 3), "Guest", 0, 0);
  int clicks = 0;
  widgets::UIEventListener::Get(login).mOnClick = [&](engine::GameObject&) {
    // The third click hides the button, and that is what ends the step.
    if (++clicks == 3) login.SetActive(false);
  };
  ClientScript script = Make("click-while LoginWnd/Guest 10\n");
  script.SetStepFrames(100);
  // With an interval of 10 the clicks fall near frames 1, 11 and 21, hence the range of 20 to 25
  // checked below.
  const int frames = Run(script, 100);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(script.Failed());
  EXPECT_EQ(clicks, 3);
  EXPECT_GE(frames, 20);  // the second and third clicks waited their turns
  EXPECT_LE(frames, 25);
}

TEST_F(ClientScriptLoopTest, DismissedBoxesAreClickedWheneverTheyShow) {
  engine::GameObject& box = Button(Window("SysMessageWnd", 4), "Ok", 0, 0);
  int clicks = 0;
  widgets::UIEventListener::Get(box).mOnClick = [&](engine::GameObject&) {
    ++clicks;
    box.SetActive(false);
  };
  // The box starts hidden and its handler hides it after each click, so every later showing is a
  // new occasion to dismiss it.
  box.SetActive(false);
  // dismiss does not hold the script up: both clicks below happen while the wait of 30 frames is
  // the current step.
  ClientScript script = Make("dismiss SysMessageWnd/Ok\nwait 30\n");
  script.SetStepFrames(100);
  Run(script, 5);
  box.SetActive(true);
  Run(script, 5);
  EXPECT_EQ(clicks, 1);
  box.SetActive(true);
  Run(script, 100);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Printed("dismissed SysMessageWnd/Ok, time 2"), 1u);
}

TEST_F(ClientScriptLoopTest, SyncAsksAgainAfterAFailedAnswerAndStateAndMemoryReport) {
  ClientScript script = Make("sync\nstate out.json\nstate bad\n");
  script.SetStepFrames(100);
  Run(script, 3);
  // Three turns have passed without an answer, and the step has not sent a second request in the
  // meantime.
  ASSERT_EQ(mSyncs.size(), 1u);  // one request at a time
  mSyncs[0](false);
  Run(script, 3);
  ASSERT_EQ(mSyncs.size(), 2u);  // asked again
  mSyncs[1](true);
  Run(script, 10);
  // The callback records the name before refusing it, so "bad" is listed although its step fails.
  EXPECT_EQ(mStates, (std::vector<std::string>{"out.json", "bad"}));
  EXPECT_TRUE(script.Failed());
  EXPECT_EQ(script.Error(), "script line 3 (state bad): cannot write bad");
  // A view names its script line, by which the soak's check reports it.
  ClientScript views = Make("wait 1\n# the table\nview v.jsonl\nview bad\n");
  Run(views, 10);
  EXPECT_EQ(mViews, (std::vector<std::string>{"v.jsonl:3", "bad:4"}));
  EXPECT_EQ(views.Error(), "script line 4 (view bad): cannot write bad");
  // A negative size is how the callback says that the memory could not be read, and the step turns
  // it into a failure.
  mKB = -1;
  ClientScript memory = Make("memory\n");
  Run(memory, 3);
  EXPECT_EQ(memory.Error(), "script line 1 (memory): the resident memory cannot be read");
}

}  // namespace
