#pragma once
// The login phase's world: a temporary data folder with a UI bundle (and a festival bundle)
// in the resource folder, a built-in folder with the shipped loading-screen and message-box
// layouts and the preloaded window layouts, a table source that serves the link table and the constant row
// and notes every table read, and recorders for the neighbours the phase calls. The entry
// object boots without its movie; the version flow is stood still, so a test moves the
// client into Login when it likes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "game/UserLoginPhase.h"
#include "update/ZR_VersionManager.h"
#include "tables/BundleLinked.h"
#include "lobby/BackgroundWndController.h"
#include "lobby/MainWndController.h"
#include "player/LoginWndController.h"
#include "room/fish/ZR_PathManager.h"
#include "support/EngineTest.h"

namespace logintest {

// What the recorders saw, each with the frame it happened in.
struct Event {
  std::int64_t frame;
  std::string what;
};

// Table reads, with what stood at the moment of each.
struct TableRead {
  std::int64_t frame;
  std::string name;
  float targetProgress;     // the loading screen's target (-1 without a screen)
  std::int64_t timeZone;    // GLOBAL::s_lTimeZone
  bool tableBundleBlocked;  // "table.qx" on the resource manager's black list
};

// A version manager whose flow stands still: only its loading screen moves.
class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {
    if (mLoadWnd) mLoadWnd->Update();
  }
};

// Path data that takes a few frames to read, and succeeds unless told otherwise.
class RecPath : public ZR_PathManager {
 public:
  engine::Task LoadPathDataSync() override;
  int mFrames = 2;
  int mStarted = 0;
  int mFinished = 0;
  bool mSucceeds = true;
};

class RecLogin : public LoginWndController {
 public:
  void ShowWnd() override;
};

class RecMain : public MainWndController {
 public:
  void HideWnd() override;
  void ShowWnd(GLOBAL::Callback callback) override;
};

class RecBackground : public BackgroundWndController {
 public:
  void ShowWnd(int style) override;
};

class LoginPhaseTest : public engine::testing::EngineTest {
 protected:
  static constexpr double kDt = 0.25;
  static constexpr std::int32_t kTimeZone = 650;  // UTC + 6.5 h

  void SetUp() override;
  void TearDown() override;

  // The link table the source serves; by default the UI bundle's row (folder "ui/") and
  // the festival bundle's row (folder "fx/").
  std::vector<BundleLinked> mLinks;
  // Whether the source serves the constant row.
  bool mServeConstant = true;
  // Whether the scene "Empty" exists.
  bool mRegisterEmptyScene = true;

  // Boots the entry object (no movie: the status is CheckVersion after the first frame).
  void Boot();
  // The version flow reports finished: the next frame enters Login.
  void EnterLogin();
  // One frame; the probe (when set) runs after it.
  void Step();
  // Frames until pred holds; false when it still fails after maxFrames.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 200);
  // Runs a whole login phase: frames until the login window opened count times.
  bool RunToLoginWindow(int count = 1);

  std::int64_t Frame() const;
  int Count(const std::string& what) const;
  // The frame of the first event named what; -1 when there is none.
  std::int64_t FrameOf(const std::string& what) const;
  std::vector<std::int64_t> FramesOf(const std::string& what) const;
  bool Logged(const std::string& part) const;
  InitLoadingWnd* LoadWnd() { return ZR_VersionManager::Instance().mLoadWnd.get(); }
  SceneMain& Main() { return *mMain.Get(); }

  void WriteBuiltin(const std::string& relative, const std::string& bytes);
  void WriteResource(const std::string& relative, const std::string& bytes);

  std::filesystem::path mRoot;
  engine::Ref<SceneMain> mMain;
  engine::Ref<engine::GameObject> mOldSceneObject;
  std::vector<TableRead> mTableReads;
  std::vector<std::string> mLogs;
  std::function<void()> mProbe;
};

// Every event of the recorders, in order.
std::vector<Event>& Events();
void Note(const std::string& what);

}  // namespace logintest
