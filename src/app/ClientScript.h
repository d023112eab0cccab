#pragma once
// fishclient's --script: steps read from a text file, one a line, run between frames. A
// step that waits gives up once it has taken more than a bound of frames and, when the
// program gives a real-time clock, more than a bound of real seconds as well (frames run back
// to back pass quickly, while a server's answer takes its real time); a step that fails ends
// the script with its reason. Blank lines and lines starting with "#" are skipped.
//
//   wait N             run N frames
//   status NAME        wait until the game status is NAME (Login, Playing, ...)
//   find PATH | PATH   wait until one of the objects shows
//   click PATH         wait until a click at the object lands, then go on
//   click-if PATH      click the object when it shows now; go on either way
//   press PATH         wait until a press at the object reaches it, then release (for
//                      buttons that act on the press and are covered by what they open)
//   gone PATH          wait until the object no longer shows (a window closed)
//   type PATH TEXT     set the input's value to TEXT (the rest of the line)
//   expect TEXT        wait until the screen's text contains TEXT
//   lobby              wait until the lobby's show call was reached
//   dump               print the screen as text
//   ground N           enter ground N by the go-to-ground entry; wait until seated and playing
//   room NAME          wait until the room status is NAME (None, Wait, Sync, Play, Reconnect)
//   hold PATH N        press the object (once the press lands on it), keep it down N frames
//   leave              leave the table as the player does
//   catch-coins S      S seconds of game time after the last own catch, the HUD's own coin
//                      label must show the coins the server reported after it (the catch's,
//                      less the shots echoed since); fails otherwise, and when no catch came
//                      at this table
//   shot FILE          draw the frame and write it as PNG to FILE (below the program's shot
//                      folder when the name is relative); fails when it cannot be written
//   loop S ... end     run the steps between again and again until S seconds (real time when
//                      the program gives a clock, else game time) have passed at an "end"
//   recover            inside a loop: the steps from here to "end" run only when a step of the
//                      pass before it failed (the failure is printed and counted); a pass that
//                      goes well skips them, and a failure inside them ends the script
//   click-while PATH N click the object, and again every N frames, for as long as it shows
//   leave-if           leave the table if the player sits at one; wait until there is none
//   dismiss PATH | ... from now on, click any of the objects whenever it shows (one a frame,
//                      before the step), printing each time: the boxes a lost connection opens
//   memory             print the program's resident memory in kB
//   state FILE         write the player's coins, diamonds and items as JSON to FILE
//   view FILE          add the client's own view to FILE, one JSON line: the player's items as
//                      the client holds them, the HUD's and the lobby's coin labels that show,
//                      the requests still on their way and those left unanswered, and the
//                      moment, by which the server's booking log is read at the same point
//   sync               ask the server for the player's whole record and wait until one such
//                      request has answered with it (a failed one is asked again)

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ClientScript {
 public:
  static constexpr long DEFAULT_STEP_FRAMES = 3600;
  static constexpr double DEFAULT_STEP_SECONDS = 60;

  struct Step {
    std::string verb;
    std::string arg;  // the rest of the line after the verb
    int line = 0;
  };

  // What the steps look at, supplied by the program.
  struct World {
    std::function<std::string()> gameStatus;  // the entry object's status name
    std::function<bool()> lobbyShown;
    std::function<void(const std::string&)> print;
    // The room phase: its status name, the go-to-ground entry and the player's leave (false
    // when it cannot start now).
    std::function<std::string()> roomStatus;
    std::function<bool(int groundID)> enterGround;
    std::function<bool()> leaveRoom;
    // The last own catch: the game time it arrived and the own coins the server reported
    // last (with it or with a shot echoed after it); nullopt before the first catch.
    struct CatchCoins {
      double time = 0;
      std::int64_t coins = 0;
    };
    std::function<std::optional<CatchCoins>()> lastCatch;
    // The text of the HUD's own coin label; empty when none shows.
    std::function<std::string()> ownCoinLabel;
    // Draws the frame into the named PNG file; false with the reason when it cannot. Unset:
    // the run takes no pictures and a shot step fails.
    std::function<bool(const std::string& file, std::string& error)> shot;
    // The program's resident memory in kB; negative when unknown.
    std::function<long()> residentKB;
    // Writes the player's state to the file; false with the reason.
    std::function<bool(const std::string& file, std::string& error)> state;
    // Starts a sync of the player's record; done gets whether it was replaced.
    std::function<void(std::function<void(bool)> done)> sync;
    // Adds the client's own view to the file, naming the script line; false with the reason.
    std::function<bool(const std::string& file, int line, std::string& error)> view;
  };

  // Reads the steps; nullopt with the reason for a file that cannot be read or a bad line.
  static std::optional<ClientScript> Load(const std::string& path, std::string& error);
  static std::optional<ClientScript> Parse(const std::string& text, std::string& error);

  void SetWorld(World world) { mWorld = std::move(world); }
  void SetStepFrames(long frames) { mStepFrames = frames; }
  void SetStepSeconds(double seconds) { mStepSeconds = seconds; }
  // Real time in seconds, from any start; without it a wait is bounded in frames only.
  void SetRealClock(std::function<double()> clock) { mRealClock = std::move(clock); }

  // Runs after each frame. True while steps remain; once it returns false, Failed() tells.
  bool Advance();
  bool Failed() const { return !mError.empty(); }
  bool Done() const { return mNext >= mSteps.size(); }
  const std::string& Error() const { return mError; }

 private:
  // True when the step is done; false to try again next frame (or on failure, with mError).
  bool Try(const Step& step);
  bool TryCatchCoins(const Step& step);
  void Fail(const Step& step, const std::string& why);
  // Whether the waiting step has used up its bounds (frames counted by the caller).
  bool OutOfTime() const;
  double Now() const;
  // Sends a failed step of a loop's pass to the pass's recovery; false when there is none.
  bool Recover();
  void NextStep();

  std::vector<Step> mSteps;
  std::size_t mNext = 0;
  long mFramesInStep = 0;
  bool mStepBegun = false;  // the step's action ran; it waits for its outcome
  long mBegunAt = 0;        // mFramesInStep when it did
  long mStepFrames = DEFAULT_STEP_FRAMES;
  double mStepSeconds = DEFAULT_STEP_SECONDS;
  std::optional<double> mStepStartedAt;  // real time when the step was first tried
  World mWorld;
  std::function<double()> mRealClock;
  std::string mError;
  // The loop: the index of its "loop" step, its seconds, when it began and its passes.
  std::optional<std::size_t> mLoopStart;
  long mLoopSeconds = 0;
  double mLoopBegan = 0;
  int mLoopPass = 0;
  bool mRecovering = false;
  int mRecoveries = 0;
  std::vector<std::string> mDismiss;
  bool mSyncOut = false;
  std::optional<bool> mSyncAnswer;
  std::shared_ptr<std::optional<bool>> mSyncToken;  // the request whose answer counts
  std::map<std::string, int> mDismissed;
};
