#pragma once
// The login flow's world: the entry object booted on the shipped built-in layouts and
// stopped before the resource update, a scripted web API on a loopback HTTP server, a
// scripted hall on a loopback TCP listener, a text table whose texts are "T<id>", and
// recording stand-ins for the windows and managers the flow calls that are not built here
// (phone check, new password, invitation code, background, sounds).

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "game/UserLoginPhase.h"
#include "update/ZR_VersionManager.h"
#include "engine/FakeAndroidBridge.h"
#include "fx/SoundManager.h"
#include "lobby/BackgroundWndController.h"
#include "net_tcp/LoopbackServer.h"
#include "net_tcp/TcpFixture.h"
#include "player/LoginWnd.h"
#include "player/LoginWndController.h"
#include "player/NewPasswordWndController.h"
#include "player/PhoneCheckWndController.h"
#include "support/EngineTest.h"
#include "support/HttpTestServer.h"
#include "tasks/InvitCodeInputWndController.h"

namespace loginflow {

using nlohmann::json;

// Every call of the stand-ins, in order.
std::vector<std::string>& Calls();

class RecSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& SoundName) override { Calls().push_back("sound " + SoundName); }
  void PlayLoginBgMusic() override { Calls().push_back("music login_bg"); }
};

class RecBackground : public BackgroundWndController {
 public:
  void ShowWnd(int style) override { Calls().push_back("background " + std::to_string(style)); }
};

class RecPhoneCheck : public PhoneCheckWndController {
 public:
  using PhoneCheckWndController::ShowWnd;
  void ShowWnd(const std::string& phoneNum, bool phoneNumInputFlag, bool nextFlag, EPhoneCheckType type,
               GLOBAL::Callback callback) override;
  // Answers the open check as the window would.
  void Answer(const GLOBAL::Params& params);
  GLOBAL::Callback mCallback;
};

class RecNewPassword : public NewPasswordWndController {
 public:
  void ShowWnd(GLOBAL::Callback callback) override;
  void HideWnd() override { Calls().push_back("NewPassword.HideWnd"); }
  void Answer(const GLOBAL::Params& params);
  GLOBAL::Callback mCallback;
};

class RecInvite : public InvitCodeInputWndController {
 public:
  void CheckInviteCode(bool showPhoneLoginForClose) override {
    Calls().push_back(std::string("CheckInviteCode(") + (showPhoneLoginForClose ? "true" : "false") + ")");
  }
};

class StillVersion : public ZR_VersionManager {
 public:
  void Update() override {}
};

// The login phase's loading is not part of these cases: the test opens the login screen.
class IdlePhase : public UserLoginPhase {
 public:
  void Init() override {}
  void Update() override {}
};

// The web API's answers, scripted per action id and used in order; an action without a
// script gets an empty success. Requests are read back from the server.
class WebScript {
 public:
  void Reply(int action, std::uint32_t errorCode, std::optional<std::string> data);
  void Raw(int action, engine::testing::HttpTestResponse response);
  engine::testing::HttpTestResponse Answer(const engine::testing::HttpTestRequest& request);

 private:
  std::mutex mMutex;
  std::map<int, std::deque<engine::testing::HttpTestResponse>> mScript;
};

class LoginFlowTest : public engine::testing::EngineTest {
 protected:
  static constexpr const char* kPath = "/api/WebService/Handle";
  static constexpr const char* kDevice = "999DEVICE";
  static constexpr std::uint32_t kUserID = 0x01020304;
  static constexpr const char* kDynamicPass = "DPASS";
  static constexpr int kLogin = 4, kRegister = 3, kChangePassword = 5;

  void SetUp() override;
  void TearDown() override;

  // Loads a text table with the text "T<id>" under each of the ids.
  static void LoadTexts(std::span<const int> ids);

  // --- the server's replies ---
  // A login reply record; the player record has the phone number given.
  std::string LoginData(bool inRoom, const std::string& phone = "") const;
  std::string RegisterData() const;

  // --- the screen ---
  // Click at "LoginWnd/<path>" (or another window's path when it starts with a window name).
  bool Click(const std::string& path);
  widgets::UIInput* Input(const std::string& path);
  // Click into the field, then type.
  void Type(const std::string& path, const std::string& text);
  // The text of the tips popup while it shows; empty otherwise.
  std::string Tip();
  LoginWnd& Wnd() { return LoginWnd::Instance(); }
  LoginWndController& Controller() { return LoginWndController::Instance(); }
  // Opens the login screen as the login phase does and lets the window settle.
  void OpenLogin();
  void OpenPhonePanel();

  // --- time and the wire ---
  // Frames until pred holds; false when the real-time bound passed first.
  bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound = std::chrono::seconds(4));
  void RunFrames(int n);
  // The Data records of the requests of one action, in order.
  engine::testing::CheckedList<json> Requests(int action) const;
  bool WaitRequests(int action, std::size_t n);
  // Accepts the client's hall connection and takes its validation block.
  std::optional<tcptest::Connection> AcceptHall();
  // The next packet of the client on conn, running frames while none has arrived.
  std::optional<tcptest::Plain> NextHallPacket(tcptest::Connection& conn);
  // Serves one kick-out: accept, validation, the KickOutRoom packet (checked).
  bool ServeKickOut();
  bool Saw(const std::string& call) const;

  std::filesystem::path mRoot;
  engine::testing::HttpTestServer mServer;
  WebScript mWeb;
  tcptest::LoopbackServer mHall;
  engine::Ref<SceneMain> mMain;
  engine::FakeAndroidBridge* mBridge = nullptr;
  RecPhoneCheck* mPhoneCheck = nullptr;
  RecNewPassword* mNewPassword = nullptr;
  std::vector<std::string> mLogs;
};

}  // namespace loginflow
