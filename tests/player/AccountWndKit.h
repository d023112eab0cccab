#pragma once
// The lobby's account windows (settings, service centre) on the login flow's world: a player
// logged in with a token, a text table whose texts are "T<id>", a login phase that reaches
// the login window at once, and a waiting indicator that records its calls.

#include <string>

#include "game/UserLoginPhase.h"
#include "popups/WaitingWndController.h"
#include "player/LoginFlowKit.h"
#include "widgets/UIPointer.h"

namespace accountwnd {

class RecWaiting : public WaitingWndController {
 public:
  void ShowWnd(float timeout, bool effectDelayShow, TimeOutCallback timeOutCallback) override;
  void HideWnd() override;
};

// The loading is not part of these cases: entering Login shows the login window at once.
class ReadyPhase : public UserLoginPhase {
 public:
  void Init() override;
  void Update() override {}
};

class AccountWndTest : public loginflow::LoginFlowTest {
 protected:
  static constexpr const char* kPhone = "09201234567";
  static constexpr const char* kToken = "TOKEN";

  void SetUp() override;
  // The player of the session: with a bound number, or a visitor.
  void LogIn(const std::string& phone);
  // A click at the object's path ("SetupWnd/AniMove/CloseBtn").
  static bool ClickAt(const std::string& path) { return widgets::Click(path); }
  // Whether the object at the path shows.
  static bool Shows(const std::string& path);
  // The Auth header of the last request of the action.
  std::string AuthOf(int action) const;
};

}  // namespace accountwnd
