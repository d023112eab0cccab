#pragma once
// A small window world for the window framework's tests: built-in layouts written into a
// temporary folder, the message and window managers started as the entry object starts them,
// a recording window class and one whole window family (TestWnd, TestWndController,
// TestWndUpdateMsg) driven through the bus.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/Message.h"
#include "windows/MessageManager.h"
#include "windows/Window.h"
#include "windows/WindowManager.h"
#include "support/EngineTest.h"
#include "widgets/UILabel.h"

namespace uitest {

// Every hook the recording windows ran, as "<window>.<hook>", in order.
std::vector<std::string>& Trace();
// The text the windows show in their "Lan" label on OnLanChange.
std::string& CurrentLanguage();

// A window that records its hooks, shows its update message's title in "Title" and the
// current language in "Lan", and sends command 1 (arg1 7) when "BtnOk" is clicked.
class RecWnd : public Window {
 public:
  RecWnd(std::string name, EWindowId id, int layer, EGameMsg major);

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override { Note("OnShow"); }
  void OnHide() override { Note("OnHide"); }
  void OnUpdate() override { ++mUpdates; }
  void OnRefresh() override;
  void OnLanChange() override;

  std::string TitleText() const;
  std::string LanText() const;

  Message mNotifyMsg;
  engine::Ref<widgets::UILabel> mTitle;
  engine::Ref<widgets::UILabel> mLan;
  std::shared_ptr<ZR_Button> mOk;
  int mInits = 0;
  int mUpdates = 0;
  int mRefreshes = 0;

 private:
  void Note(const std::string& hook) { Trace().push_back(Name() + "." + hook); }
};

class TestWndUpdateMsg : public Message {
 public:
  TestWndUpdateMsg() {
    major = static_cast<int>(EGameMsg::SetupWnd);
    cmd = 0;
  }
  std::string mTitle;
};

class TestWnd : public RecWnd, public ZR_Singleton<TestWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int CMD_OK = 1;
  TestWnd() : RecWnd("TestWnd", EWindowId::SetupWnd, WINDOW_LAYER, EGameMsg::SetupWnd) {}
};

class TestWndController : public ZR_Singleton<TestWndController>, public IMessageHandler {
 public:
  TestWndController();
  void HandleMessage(Message* msg) override;
  // Shows the window, then sends it the title.
  void ShowWnd(const std::string& title);
  // Sends the title without showing the window first.
  void SendTitle(const std::string& title);

  bool mRegistered = false;
  TestWnd* mWindow = nullptr;
  TestWndUpdateMsg mMsg;
  std::vector<std::pair<int, int>> mCommands;  // cmd, arg1 of every notify message
};

// A window layout: a root panel of depth 5 (plus rootExtra components), a touch mask (when
// mask), a "Title" and a "Lan" label, a "BtnOk" button at (0, -100) and a "Sub" panel (12)
// holding an "Inner" panel (250).
std::string WindowJson(const std::string& name, const std::string& rootExtra = "", bool mask = true);

class WindowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a built-in window layout ("Windows/<name>.prefab").
  void Layout(const std::string& name, const std::string& json);
  void BuiltinFile(const std::string& relative, const std::string& bytes);
  bool Logged(const std::string& part) const;
  WindowManager& WM() { return WindowManager::Instance(); }
  // A recording window of its own (not a singleton), layout written with WindowJson.
  RecWnd& MakeWindow(const std::string& name, EWindowId id, int layer, const std::string& rootExtra = "");
  // The window ids of the stack, top first.
  std::vector<std::string> Stack();
  // Panel depths of a window, root first.
  static std::vector<int> Depths(const Window& wnd);

  std::filesystem::path mRoot;
  std::vector<std::string> mLogs;
  std::vector<std::unique_ptr<RecWnd>> mWindows;
};

}  // namespace uitest
