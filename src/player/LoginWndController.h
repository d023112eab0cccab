#pragma once
// The login flow and its window.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

enum class ELoginStatus { None = 0, Logining = 1, Logined = 2 };

class LoginWndController : public ZR_Singleton<LoginWndController> {
 public:
  // Where the login flow stands; the entry object resets it on entering Login.
  static ELoginStatus mLoginStatu;

  // Opens the login screen: background, notices, the language choice when none is set, and
  // the login window.
  virtual void ShowWnd() {}
  // Asks the lobby whether the user still holds a room seat and releases a held one; calls
  // back {true} on success or {false, error code (u32)}. Until the lobby query is built here,
  // no seat is reported held.
  virtual void QueryUserPos(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{true});
  }
};
