/*
 * Runs a script of text lines that drives and checks the client's screen. Parse turns the lines
 * into steps and refuses the whole script at the first bad line; Advance then works through the
 * steps as frames go by. It hands the step at mNext to Try, which looks at the screen once and
 * says whether the step is done; if not, the step is tried again on the next call until OutOfTime
 * ends it. Fail records the error that stops the script, unless Recover can send a loop's pass on
 * to its recovery steps. The game itself is reached through the callbacks of mWorld, which may be
 * unset and are tested before each use.
 */
#include "app/ClientScript.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "widgets/DumpTree.h"
#include "widgets/UIInput.h"
#include "widgets/UIPointer.h"

namespace {

// The carriage return is in the set because Load reads the bytes as they are, so lines of a CRLF
// file still end in one. A line of blanks alone gives an empty string.
std::string Trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The separator is a bar with a blank on both sides, so "A | B" gives "A" and "B", while "A|B"
// stays one path. There is always at least one entry.
std::vector<std::string> Alternatives(const std::string& arg) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = arg.find(" | ", start);
    out.push_back(Trim(arg.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos) break;
    start = bar + 3;
  }
  return out;
}

// A missing object and an inactive one both count as not showing, so "gone" passes for either.
bool Shows(const std::string& path) {
  engine::GameObject* go = widgets::FindUIObject(path);
  return go && go->GetActiveInHierarchy();
}

// Presses where a touch reaches the object: its own screen point, else the first point of a
// grid over the screen that is not covered by something else (a large box such as the fire
// box lies under the windows shown over it). True when the press landed on it.
bool PressWhereReached(const std::string& path) {
  // On true the pointer is still down and the caller must release it. On false the press that
  // landed elsewhere has been released.
  if (widgets::PressAt(path)) return true;
  if (widgets::UIPointer::IsDown()) widgets::ReleasePointer();
  engine::GameObject* go = widgets::FindUIObject(path);
  if (!go) return false;
  // The grid leaves out the screen's edges: 15 by 15 points, which on a 1280 by 720 screen run
  // from (80, 45) to (1200, 675).
  constexpr int STEPS = 16;
  const float w = static_cast<float>(engine::Application::screenWidth);
  const float h = static_cast<float>(engine::Application::screenHeight);
  for (int y = 1; y < STEPS; ++y) {
    for (int x = 1; x < STEPS; ++x) {
      const engine::Vector2 p{w * static_cast<float>(x) / STEPS, h * static_cast<float>(y) / STEPS};
      if (widgets::UIPointer::HitTest(p) != go) continue;
      widgets::UIPointer::Press(p);
      // The hit test alone is not enough: the press counts when the pointer reports this very
      // object as pressed, otherwise it is released and the next point is tried.
      if (widgets::UIPointer::GetPressed() == go) return true;
      widgets::ReleasePointer();
    }
  }
  return false;
}

// A shown count ("1,234,567", "-12") as a number; false for anything else.
bool ParseShownCount(const std::string& text, std::int64_t& out) {
  std::string digits;
  for (char c : Trim(text))
    if (c != ',') digits += c;
  if (digits.empty()) return false;
  char* end = nullptr;
  const long long n = std::strtoll(digits.c_str(), &end, 10);
  // The whole text must be used up, so "12a" or a lone "-" is refused.
  if (!end || *end) return false;
  out = n;
  return true;
}

bool ParseCount(const std::string& text, long& out) {
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  // The empty text needs its own test, since strtol stops at its end just as after a good number.
  // Zero passes here; steps that need more test for it themselves. On failure the output keeps its
  // value.
  if (text.empty() || !end || *end || n < 0) return false;
  out = n;
  return true;
}

// "PATH N": the path and the count after its last blank; false when either is missing.
bool SplitPathCount(const std::string& arg, std::string& path, long& n) {
  // Splitting at the last blank lets the path hold blanks: "Panel/Fire Box 30" gives "Panel/Fire
  // Box" and 30.
  const std::size_t space = arg.find_last_of(" \t");
  if (space == std::string::npos) return false;
  path = Trim(arg.substr(0, space));
  return !path.empty() && ParseCount(arg.substr(space + 1), n);
}

}  // namespace

std::optional<ClientScript> ClientScript::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error);
}

// The error text must be empty on entry, because any text in it is taken as a failure of the line
// just read. Try reads counts and paths again without testing the result, so the checks here are
// what it relies on.
std::optional<ClientScript> ClientScript::Parse(const std::string& text, std::string& error) {
  // A new verb needs an entry here, a branch in Try and, if it works without an argument, a place
  // in the needsArg test.
  static const char* kVerbs[] = {"wait", "status", "find",   "click",      "click-if", "press",
                                 "gone", "type",   "expect", "lobby",      "dump",     "ground",
                                 "room", "hold",   "leave",  "catch-coins", "shot",
                                 "loop", "end",    "memory", "state",      "dismiss",  "sync",
                                 "recover", "click-while", "leave-if", "view"};
  ClientScript script;
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  bool openLoop = false;
  bool loopRecover = false;
  while (std::getline(lines, raw)) {
    ++number;
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t space = line.find_first_of(" \t");
    Step step;
    step.verb = line.substr(0, space);
    step.arg = space == std::string::npos ? std::string() : Trim(line.substr(space));
    step.line = number;
    bool known = false;
    for (const char* v : kVerbs) known = known || step.verb == v;
    const bool needsArg = step.verb != "lobby" && step.verb != "dump" && step.verb != "leave" &&
                          step.verb != "end" && step.verb != "memory" && step.verb != "sync" &&
                          step.verb != "recover" && step.verb != "leave-if";
    long n = 0;
    std::string path;
    if (!known) {
      error = "line " + std::to_string(number) + ": unknown step \"" + step.verb + "\"";
    } else if (needsArg && step.arg.empty()) {
      error = "line " + std::to_string(number) + ": \"" + step.verb + "\" needs an argument";
    } else if (step.verb == "wait" && !ParseCount(step.arg, n)) {
      error = "line " + std::to_string(number) + ": wait takes a number of frames";
    } else if (step.verb == "type" && step.arg.find_first_of(" \t") == std::string::npos) {
      error = "line " + std::to_string(number) + ": type takes a path and a text";
    } else if (step.verb == "ground" && (!ParseCount(step.arg, n) || n == 0)) {
      error = "line " + std::to_string(number) + ": ground takes a ground id";
    } else if (step.verb == "hold" && !SplitPathCount(step.arg, path, n)) {
      error = "line " + std::to_string(number) + ": hold takes a path and a number of frames";
    } else if (step.verb == "catch-coins" && !ParseCount(step.arg, n)) {
      error = "line " + std::to_string(number) + ": catch-coins takes a number of seconds";
    } else if ((step.verb == "leave" || step.verb == "end" || step.verb == "memory" || step.verb == "sync" ||
                step.verb == "recover" || step.verb == "leave-if") &&
               !step.arg.empty()) {
      error = "line " + std::to_string(number) + ": " + step.verb + " takes no argument";
    } else if (step.verb == "loop" && (!ParseCount(step.arg, n) || n == 0)) {
      error = "line " + std::to_string(number) + ": loop takes a number of seconds";
    } else if (step.verb == "loop" && openLoop) {
      // Loops cannot nest because the run keeps a single loop start, begin time and pass count.
      error = "line " + std::to_string(number) + ": a loop inside a loop";
    } else if (step.verb == "end" && !openLoop) {
      error = "line " + std::to_string(number) + ": end without a loop";
    } else if (step.verb == "recover" && (!openLoop || loopRecover)) {
      error = "line " + std::to_string(number) + ": recover belongs once inside a loop";
    } else if (step.verb == "click-while" && (!SplitPathCount(step.arg, path, n) || n == 0)) {
      error = "line " + std::to_string(number) + ": click-while takes a path and a number of frames";
    }
    // These flags change after the line's checks, so each check sees the state left by the lines
    // above it. A new loop clears loopRecover, which allows one recover per loop.
    if (step.verb == "recover") loopRecover = true;
    if (step.verb == "loop") loopRecover = false;
    if (step.verb == "loop") openLoop = true;
    if (step.verb == "end") openLoop = false;
    if (!error.empty()) return std::nullopt;
    script.mSteps.push_back(std::move(step));
  }
  if (openLoop) {
    error = "the loop has no end";
    return std::nullopt;
  }
  return script;
}

void ClientScript::Fail(const Step& step, const std::string& why) {
  // A held press ends with the script.
  if (step.verb == "hold" && mStepBegun) widgets::ReleasePointer();
  mError = "script line " + std::to_string(step.line) + " (" + step.verb + (step.arg.empty() ? "" : " ") +
           step.arg + "): " + why;
}

// With a real clock both bounds must be passed: at a high frame rate the frames run out early, and
// the step still gets its full seconds. Without a clock the frames decide alone. The bounds also
// apply to wait and hold.
bool ClientScript::OutOfTime() const {
  if (mFramesInStep <= mStepFrames) return false;
  if (!mRealClock || !mStepStartedAt) return true;
  return mRealClock() - *mStepStartedAt > mStepSeconds;
}

// True asks for another call on the next frame; false means the script has ended or failed. Steps
// that are done at once run one after another within the same frame.
bool ClientScript::Advance() {
  // What the player closes whenever it shows (message boxes after a lost connection): one a
  // frame, before the step looks at the screen.
  for (const std::string& path : mDismiss) {
    if (!Shows(path)) continue;
    // A click that does not land (the box still plays its opening) is tried again next frame.
    if (!widgets::Click(path)) continue;
    ++mDismissed[path];
    if (mWorld.print) mWorld.print("dismissed " + path + ", time " + std::to_string(mDismissed[path]));
    // Returning here leaves the step's frame count alone, though its real clock, once started,
    // runs on.
    return true;
  }
  while (mNext < mSteps.size() && !Failed()) {
    const Step& step = mSteps[mNext];
    if (!mStepStartedAt && mRealClock) mStepStartedAt = mRealClock();
    if (!Try(step)) {
      if (!Failed()) {
        ++mFramesInStep;
        if (!OutOfTime()) return true;  // try again after the next frame
        std::string bound = std::to_string(mStepFrames) + " frames";
        if (mRealClock) {
          char seconds[32];
          std::snprintf(seconds, sizeof seconds, "%g", mStepSeconds);
          bound += std::string(" and ") + seconds + " s";
        }
        Fail(step, "not reached within " + bound);
      }
      // A step of a loop's pass that fails sends the pass to its recovery, when it has one.
      if (!Recover()) return false;
      // Recover has already moved mNext, so the recovery starts in this same frame.
      continue;
    }
    if (mWorld.print && step.verb != "dump")
      mWorld.print("step " + step.verb + (step.arg.empty() ? "" : " " + step.arg) + ": done");
    // The reference still names the finished step after this, so the tests below ask about that
    // step and not the next one.
    ++mNext;
    if (step.verb == "recover") {
      // The pass went well: its recovery is skipped.
      while (mNext < mSteps.size() && mSteps[mNext].verb != "end") ++mNext;
      mRecovering = false;
    }
    if (step.verb == "end" && mLoopStart) {
      // Another pass while the loop's time has not run out.
      ++mLoopPass;
      mRecovering = false;
      const double elapsed = Now() - mLoopBegan;
      if (mWorld.print) {
        char line[96];
        std::snprintf(line, sizeof line, "loop pass %d ended, %.1f s of %ld", mLoopPass, elapsed, mLoopSeconds);
        mWorld.print(line);
      }
      // Time is looked at only when a pass ends, so a pass is never cut short and at least one
      // runs. With "loop 60" and passes of 25 s, the ends at 25 and 50 start another pass and the
      // end at 75 lets the script go on.
      if (elapsed < static_cast<double>(mLoopSeconds)) {
        // The next pass starts on the next frame, so that time passes even when none of
        // its steps waits.
        mNext = *mLoopStart + 1;
        NextStep();
        return true;
      }
    }
    NextStep();
    // A wait step counts frames: it ends the steps of this frame.
    if (step.verb == "wait") return mNext < mSteps.size();
  }
  return false;
}

void ClientScript::NextStep() {
  mFramesInStep = 0;
  mStepStartedAt.reset();
  mStepBegun = false;
}

bool ClientScript::Recover() {
  // A failure during the recovery is not recovered again, otherwise a pass could circle in its own
  // recovery for ever.
  if (!mLoopStart || mRecovering) return false;
  std::size_t recover = mNext;
  while (recover < mSteps.size() && mSteps[recover].verb != "recover" && mSteps[recover].verb != "end") ++recover;
  // Meeting the end first means that this pass has no recovery ahead, and the failure stands.
  if (recover >= mSteps.size() || mSteps[recover].verb != "recover") return false;
  ++mRecoveries;
  if (mWorld.print)
    mWorld.print("loop pass " + std::to_string(mLoopPass + 1) + " recovers (" + std::to_string(mRecoveries) +
                 " so far) after " + mError);
  // The error must go, since Advance stops on a failed script. The message above has already
  // printed it.
  mError.clear();
  mRecovering = true;
  // Starts behind the recover step, because reaching that step itself means the pass went well and
  // skips to the end.
  mNext = recover + 1;
  NextStep();
  return true;
}

// Called again each frame until it returns true, so an action that must happen once is guarded by
// mStepBegun.
bool ClientScript::Try(const Step& step) {
  const std::string& v = step.verb;
  if (v == "wait") {
    long n = 0;
    ParseCount(step.arg, n);
    // The count grows after each unfinished try: "wait 2" is unfinished at 0 and 1 and done on the
    // third call.
    return mFramesInStep >= n;
  }
  if (v == "status") return mWorld.gameStatus && mWorld.gameStatus() == step.arg;
  if (v == "find") {
    for (const std::string& path : Alternatives(step.arg))
      if (Shows(path)) return true;
    return false;
  }
  if (v == "click") return Shows(step.arg) && widgets::Click(step.arg);
  if (v == "click-if") {
    // An object that is not showing passes the step at once; it is not waited for.
    if (Shows(step.arg) && !widgets::Click(step.arg))
      Fail(step, "the object shows but the click did not land");
    return true;
  }
  if (v == "press") {
    if (!Shows(step.arg)) return false;
    const bool reached = widgets::PressAt(step.arg);
    // Released whether or not the press landed, so that a miss does not leave the pointer down for
    // the next try.
    widgets::ReleasePointer();
    return reached;
  }
  if (v == "gone") return !Shows(step.arg);
  if (v == "type") {
    // Split at the first blank, unlike hold: here the text may hold blanks and the path may not.
    const std::size_t space = step.arg.find_first_of(" \t");
    const std::string path = step.arg.substr(0, space);
    const std::string text = Trim(step.arg.substr(space));
    engine::GameObject* go = widgets::FindUIObject(path);
    widgets::UIInput* input = go ? go->GetComponent<widgets::UIInput>() : nullptr;
    if (!input || !go->GetActiveInHierarchy()) return false;
    input->SetValue(text);
    return true;
  }
  if (v == "expect") return widgets::DumpTree().find(step.arg) != std::string::npos;
  if (v == "lobby") return mWorld.lobbyShown && mWorld.lobbyShown();
  if (v == "dump") {
    const std::string screen = widgets::DumpTree();
    if (mWorld.print)
      mWorld.print(screen.empty() ? std::string("the screen: no window is visible")
                                  : "the screen:\n" + screen);
    return true;
  }
  if (v == "shot") {
    std::string error;
    if (!mWorld.shot) {
      Fail(step, "this run takes no pictures");
    } else if (!mWorld.shot(step.arg, error)) {
      Fail(step, error);
    }
    return true;
  }
  if (v == "room") return mWorld.roomStatus && mWorld.roomStatus() == step.arg;
  if (v == "ground") {
    // The entry is asked for once; later frames only wait for the room to report "Play".
    if (!mStepBegun) {
      long ground = 0;
      ParseCount(step.arg, ground);
      if (!mWorld.enterGround || !mWorld.enterGround(static_cast<int>(ground))) {
        Fail(step, "the go-to-ground entry did not start");
        return false;
      }
      mStepBegun = true;
    }
    return mWorld.roomStatus && mWorld.roomStatus() == "Play";
  }
  if (v == "hold") {
    std::string path;
    long frames = 0;
    SplitPathCount(step.arg, path, frames);
    if (!mStepBegun) {
      if (!Shows(path) || !PressWhereReached(path)) return false;
      mStepBegun = true;
      mBegunAt = mFramesInStep;
    }
    // Frames count from the press, not from the start of the step: a press that lands at frame 12
    // with a count of 30 is released at frame 42.
    if (mFramesInStep - mBegunAt < frames) return false;
    widgets::ReleasePointer();
    return true;
  }
  if (v == "leave") {
    if (!mWorld.leaveRoom || !mWorld.leaveRoom()) Fail(step, "there is no table to leave");
    return !Failed();
  }
  if (v == "catch-coins") return TryCatchCoins(step);
  if (v == "loop") {
    long seconds = 0;
    ParseCount(step.arg, seconds);
    // Advance moves mNext on after this returns, so this is the index of the loop step itself.
    mLoopStart = mNext;
    mLoopSeconds = seconds;
    mLoopBegan = Now();
    mLoopPass = 0;
    return true;
  }
  if (v == "end" || v == "recover") return true;
  if (v == "click-while") {
    std::string path;
    long every = 0;
    SplitPathCount(step.arg, path, every);
    if (!Shows(path)) return true;
    // Once now, then again every so many frames while it shows (a click that does not land,
    // under a waiting indicator, waits for the next turn).
    if (!mStepBegun || mFramesInStep - mBegunAt >= every) {
      mStepBegun = true;
      mBegunAt = mFramesInStep;
      widgets::Click(path);
    }
    return false;
  }
  if (v == "leave-if") {
    const std::string room = mWorld.roomStatus ? mWorld.roomStatus() : std::string("None");
    if (room == "None") return true;
    // Leaving is asked for only in "Play"; other states are waited out. A refused request is made
    // again next frame, an accepted one is not repeated.
    if (room == "Play" && !mStepBegun) {
      if (mWorld.leaveRoom && mWorld.leaveRoom()) mStepBegun = true;
    }
    return false;
  }
  if (v == "sync") {
    // One request at a time; a failed answer asks again until the step's bounds.
    if (!mWorld.sync) {
      Fail(step, "this run cannot sync the player's record");
      return false;
    }
    if (mSyncAnswer && *mSyncAnswer) {
      mSyncAnswer.reset();
      mSyncOut = false;
      return true;
    }
    if (!mSyncOut || (mSyncAnswer && !*mSyncAnswer)) {
      // The state is set before the call, so an answer given during the call itself is kept and
      // read on the next frame.
      mSyncAnswer.reset();
      mSyncOut = true;
      auto answer = mSyncToken = std::make_shared<std::optional<bool>>();
      mWorld.sync([this, answer](bool ok) {
        // The token's identity ties an answer to the latest request, so a late call from an
        // earlier one changes nothing. The callback holds a bare this: the script must stay at its
        // address while a request is out.
        if (answer == mSyncToken) mSyncAnswer = ok;
      });
    }
    return false;
  }
  if (v == "dismiss") {
    for (const std::string& path : Alternatives(step.arg)) mDismiss.push_back(path);
    return true;
  }
  if (v == "memory") {
    // An unset reader gives -1 and so fails like a reading that did not work.
    const long kb = mWorld.residentKB ? mWorld.residentKB() : -1;
    if (kb < 0) {
      Fail(step, "the resident memory cannot be read");
      return false;
    }
    if (mWorld.print) mWorld.print("resident memory " + std::to_string(kb) + " kB");
    return true;
  }
  if (v == "view") {
    std::string error;
    if (!mWorld.view) {
      Fail(step, "this run cannot write its view");
    } else if (!mWorld.view(step.arg, step.line, error)) {
      Fail(step, error);
    }
    return true;
  }
  if (v == "state") {
    std::string error;
    if (!mWorld.state) {
      Fail(step, "this run cannot write its state");
    } else if (!mWorld.state(step.arg, error)) {
      Fail(step, error);
    }
    return true;
  }
  Fail(step, "unknown step");
  return false;
}

// Measures loops. TryCatchCoins uses the engine's time instead, because the catch carries a time
// that is compared with it.
double ClientScript::Now() const { return mRealClock ? mRealClock() : engine::Time::time(); }

bool ClientScript::TryCatchCoins(const Step& step) {
  long seconds = 0;
  ParseCount(step.arg, seconds);
  // Read afresh on each try: with "catch-coins 3", a catch at 100 is checked from 103 on, but
  // another at 102 moves that to 105.
  const std::optional<World::CatchCoins> last = mWorld.lastCatch ? mWorld.lastCatch() : std::nullopt;
  if (!last) {
    Fail(step, "no catch of the own seat was reported");
    return false;
  }
  // A later catch moves the moment on.
  if (engine::Time::time() < last->time + static_cast<double>(seconds)) return false;
  const std::string label = mWorld.ownCoinLabel ? mWorld.ownCoinLabel() : std::string();
  std::int64_t shown = 0;
  // An unset label callback gives an empty text, which also ends here.
  if (!ParseShownCount(label, shown)) {
    Fail(step, "the HUD's own coin label shows \"" + label + "\", not a count");
    return false;
  }
  if (shown != last->coins) {
    Fail(step, "the HUD's own coin label shows " + label + ", the server's count after the last catch is " +
                   std::to_string(last->coins));
    return false;
  }
  if (mWorld.print)
    mWorld.print("the HUD's own coin label shows " + label + ", the server's count after the last catch");
  return true;
}
