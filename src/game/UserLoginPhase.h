#pragma once
// The login phase: brings the client from up-to-date resources to an open login window.
//
// On every entry into the game status Login a loading task runs on the entry object. The
// first pass after launch does the system loading while the first loading screen shows its
// bar: fish path data, the UI bundle, the festival bundle when the package control asks for
// it, every configuration table, the server's zone offset and four preloaded window
// layouts. Later passes only wait for a clean scene. Both end with the login window shown
// and the loading screen closed.

#include <array>
#include <string>
#include <string_view>

#include "foundation/ZR_Singleton.h"
#include "windows/EWindowId.h"
#include "engine/Task.h"

class InitLoadingWnd;

class UserLoginPhase : public ZR_Singleton<UserLoginPhase> {
 public:
  enum class EStatus { None = 0, SystemInit = 1, Login = 2, Idle = 3, End = 4 };

  static constexpr const char* TIPS_LOADING = "အရင္းအျမစ္မ်ား တင္ေနသည္။";
  static constexpr const char* FESTIVAL_BUNDLE = "FestivalEffect.qx";
  static constexpr const char* EMPTY_SCENE = "Empty";
  static constexpr const char* ERROR_NO_UI_BUNDLE_PATH =
      "string.IsNullOrEmpty(BundleName) || string.IsNullOrEmpty(BundlePath)";
  static constexpr float PROGRESS_PATHS = 0.5f;
  static constexpr float PROGRESS_TABLES = 0.8f;
  // Far beyond the bar's end: the bar runs to it in at most a second.
  static constexpr float PROGRESS_DONE = 100.0f;
  static constexpr double FINISH_POLL_SECONDS = 0.1;
  static constexpr double SCENE_SETTLE_SECONDS = 1.0;
  // The time-zone column counts hundredths of an hour.
  static constexpr long long TIME_ZONE_UNIT_MS = 36000;
  // The number after the resource error text when the tables lack the constant row.
  static constexpr int TABLES_ERROR_NUMBER = 3;
  static std::string TablesErrorText();

  // The configuration tables, by table name, in the order they are read; the bar's target
  // becomes PROGRESS_TABLES after the first TABLES_BEFORE_PROGRESS of them.
  static constexpr std::size_t TABLES_BEFORE_PROGRESS = 27;
  static const std::array<std::string_view, 61> LOGIN_TABLES;

  struct PreloadedWindow {
    const char* name;
    EWindowId id;
  };
  static constexpr std::array<PreloadedWindow, 4> PRELOAD_WINDOWS{{
      {"MainWnd", EWindowId::MainWnd},
      {"GemMazeWnd", EWindowId::GemMazeWnd},
      {"MatchGoldRoomWnd", EWindowId::MatchGoldRoomWnd},
      {"MatchGrandPrixRoomWnd", EWindowId::MatchGrandPrixRoomWnd},
  }};

  // The system loading has not been done in this process yet.
  static bool systemLoading;

  UserLoginPhase() = default;
  ~UserLoginPhase() override;

  // Runs on every entry into the game status Login: state SystemInit and a fresh loading
  // task on the entry object (a task of an earlier entry still running is stopped first).
  virtual void Init();
  // Every frame while the game status is Login: the loading screen's bar moves.
  virtual void Update();
  virtual void ChangeStatus(EStatus NewStatus);
  virtual void Clear() {}

  EStatus mState = EStatus::None;

 protected:
  engine::Task LoadingTask();
  // The system loading of the first pass (path data, bundles, tables, preloads).
  engine::Task SystemLoading(InitLoadingWnd* loadWnd);
  // Starts a task on the entry object and waits, from the next frame on, until it ends.
  engine::Task RunOnEntry(engine::Task task);
  // Reads every table manager in the order of LOGIN_TABLES, then sets the zone offset, black-
  // lists the table bundle and preloads the four window layouts.
  void LoadTables(InitLoadingWnd* loadWnd);
  static InitLoadingWnd* LoadWnd();
  // The tables lack the constant row: the loading screen and a message box say so, and the
  // box's answer ends the client.
  void StopForMissingConstants();

 private:
  void StopTasks();

  engine::TaskId mTaskId = 0;
  engine::TaskId mInnerTaskId = 0;
  // Set while the system loading runs: stopping the task then leaves it to be done again.
  bool mSystemLoadingRunning = false;
  engine::TaskScope mTasks;  // last: its tasks end before the other members go
};
