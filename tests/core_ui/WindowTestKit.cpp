/*
 * Sets up the world the window tests run in and supplies windows that record what happens to them.
 * The fixture gives each test its own temporary folder, writes window layouts there as JSON and
 * starts the message and window managers on it. Recording windows add each hook to a shared trace
 * and copy message or language text into labels, while a small controller passes updates to its
 * window and records other commands.
 */
#include "WindowTestKit.h"

#include <cstdlib>
#include <fstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "widgets/Toolkit.h"
#include "widgets/UIPanel.h"

namespace fs = std::filesystem;

namespace uitest {

// The clearing callback is registered on the first call only, so later calls don't add another
// one.
std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("uitest.Trace", [] { trace.clear(); });
  }
  return trace;
}

// Returned by reference so that a test can assign it. A window reads it only in OnLanChange, so a
// shown window keeps its old text until that hook runs again.
std::string& CurrentLanguage() {
  static std::string language = "en";
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::Registry::AddReset("uitest.Language", [] { language = "en"; });
  }
  return language;
}

RecWnd::RecWnd(std::string name, EWindowId id, int layer, EGameMsg major) : Window(std::move(name), id) {
  SetLayer(layer);
  mNotifyMsg.major = static_cast<int>(major);
}

void RecWnd::OnInit() {
  Note("OnInit");
  ++mInits;
  mTitle.Reset(Control<widgets::UILabel>("Title"));
  mLan.Reset(Control<widgets::UILabel>("Lan"));
  // The callback fills in the command at click time; the major number was set in the constructor
  // and stays as it is.
  mOk = SetupClickButton(
      [this](engine::GameObject&) {
        mNotifyMsg.cmd = TestWnd::CMD_OK;
        mNotifyMsg.arg1 = 7;
        SendMessage(&mNotifyMsg);
      },
      Child("BtnOk"), true);
}

void RecWnd::OnDestroy() {
  Note("OnDestroy");
  mTitle.Reset();
  mLan.Reset();
  mOk.reset();
}

void RecWnd::OnRefresh() {
  Note("OnRefresh");
  ++mRefreshes;
  // The cast gives null for a missing message as well as for one of another type; the title then
  // keeps its text.
  auto* msg = dynamic_cast<TestWndUpdateMsg*>(updateMsg());
  if (msg && mTitle) mTitle->SetText(msg->mTitle);
}

void RecWnd::OnLanChange() {
  Note("OnLanChange");
  if (mLan) mLan->SetText(CurrentLanguage());
}

std::string RecWnd::TitleText() const { return mTitle ? mTitle->GetText() : "<none>"; }
std::string RecWnd::LanText() const { return mLan ? mLan->GetText() : "<none>"; }

TestWndController::TestWndController() {
  mRegistered = MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::SetupWnd), 0);
  mWindow = &TestWnd::Instance();
}

void TestWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    default:
      // A click on BtnOk sent here is recorded as the pair {CMD_OK, 7}.
      mCommands.emplace_back(msg->cmd, msg->arg1);
      break;
  }
}

void TestWndController::ShowWnd(const std::string& title) {
  // Show comes first because an update for a window that is not shown is dropped.
  mWindow->Show();
  SendTitle(title);
}

void TestWndController::SendTitle(const std::string& title) {
  mMsg.mTitle = title;
  HandleMessage(&mMsg);
}

// rootExtra is pasted behind the root panel as further component objects, without a leading comma.
// The panel depths 5, 12 and 250 have distinct remainders: at window depth 3 they become 305, 312
// and 350. Inner is inactive, so inactive panels are covered too.
std::string WindowJson(const std::string& name, const std::string& rootExtra, bool mask) {
  std::string j = R"({"name": ")" + name + R"(", "components": [{"kind": "UIPanel", "depth": 5})";
  if (!rootExtra.empty()) j += ", " + rootExtra;
  j += R"(], "children": [)";
  if (mask)
    j += R"({"name": "__Mask__", "components": [
            {"kind": "UISprite", "sprite": "black", "width": 1280, "height": 720, "depth": -10},
            {"kind": "BoxCollider", "size": [1280, 720, 0]}, {"kind": "UIButton"}]},)";
  j += R"(
    {"name": "Title", "position": [0, 100, 0], "components": [{"kind": "UILabel", "text": "Title", "depth": 2}]},
    {"name": "Lan", "position": [0, 50, 0], "components": [{"kind": "UILabel", "text": "?", "depth": 2}]},
    {"name": "BtnOk", "position": [0, -100, 0], "components": [
      {"kind": "UISprite", "sprite": "btn_ok", "width": 160, "height": 60, "depth": 3},
      {"kind": "BoxCollider", "size": [160, 60, 0]}, {"kind": "UIButton", "effect": "None"}]},
    {"name": "Sub", "components": [{"kind": "UIPanel", "depth": 12}], "children": [
      {"name": "Inner", "active": false, "components": [{"kind": "UIPanel", "depth": 250}]}]}
  ]})";
  return j;
}

void WindowTest::SetUp() {
  EngineTest::SetUp();
  widgets::InstallToolkit();
  // mkdtemp writes the final name into this array, so it must be writable.
  char templ[] = "/tmp/winfw-test-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  mRoot = templ;
  fs::create_directories(mRoot / "data");
  fs::create_directories(mRoot / "builtin");
  engine::Files::SetDataDir((mRoot / "data").string());
  engine::Files::SetBuiltinDir((mRoot / "builtin").string());
  engine::SetLogSink([this](engine::LogLevel, std::string_view text) { mLogs.emplace_back(text); });
  // The layout needs mRoot, so it can be written only after the folder exists.
  Layout("TestWnd", WindowJson("TestWnd"));
  MessageManager::Instance().Initialize();
  WindowManager::Instance().Initialize();
}

void WindowTest::TearDown() {
  EngineTest::TearDown();
  mWindows.clear();
  // The sink captures this fixture and must be removed before the fixture goes away.
  engine::SetLogSink({});
  std::error_code ec;
  fs::remove_all(mRoot, ec);
}

// Truncates an existing file, so writing a layout again replaces it for a window that has not
// loaded yet.
void WindowTest::BuiltinFile(const std::string& relative, const std::string& bytes) {
  fs::path path = mRoot / "builtin" / relative;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void WindowTest::Layout(const std::string& name, const std::string& json) {
  BuiltinFile(std::string(WindowManager::BUILTIN_WINDOW_FOLDER) + name + ".prefab", json);
}

bool WindowTest::Logged(const std::string& part) const {
  for (const auto& l : mLogs)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

RecWnd& WindowTest::MakeWindow(const std::string& name, EWindowId id, int layer,
                               const std::string& rootExtra) {
  Layout(name, WindowJson(name, rootExtra));
  // Held by pointer, so references handed out earlier stay valid when the vector grows.
  mWindows.push_back(std::make_unique<RecWnd>(name, id, layer, EGameMsg::None));
  return *mWindows.back();
}

// Lists names from the top down: after showing A, B and C the result is C, B, A.
std::vector<std::string> WindowTest::Stack() {
  std::vector<std::string> out;
  if (WM().mCurrentWnd) out.push_back(WM().mCurrentWnd->Name());
  for (Window* w : WM().mActiveWndList) out.push_back(w->Name());
  return out;
}

// Panels that are gone are skipped, so the result can be shorter than mUIPanels.
std::vector<int> WindowTest::Depths(const Window& wnd) {
  std::vector<int> out;
  for (const auto& p : wnd.mUIPanels)
    if (p) out.push_back(p->GetDepth());
  return out;
}

}  // namespace uitest
