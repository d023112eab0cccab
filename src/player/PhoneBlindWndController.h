#pragma once
// The phone binding: turns a visitor account into a phone account. The player types a number,
// requests an SMS code, types it with a password twice, and the server binds number and
// password to the account; the reply's new login token replaces the old one, and the one-time
// binding reward is claimed at once (over the room socket while playing) and shown in the
// shared rewards popup. The password is not kept on the device.
//
// Answers: {true} when the player closed the window; {false} once a binding succeeded and its
// reward claim was answered, whatever that answer was. In both cases the callback runs first
// and the window hides right after it.

#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "player/PhoneBlindWnd.h"

class PhoneBlindWndController : public ZR_Singleton<PhoneBlindWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr int COUNTDOWN_SECONDS = 60;
  static constexpr int TEXT_CODE_SENT = 2114;

  PhoneBlindWndController();

  // Opens the binding window (restarting it when shown) unless the player already has a bound
  // phone; then it does nothing and the callback is never called.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void OnStartClose();
  void OnClose();
  void OnGetSMSCode(const std::string& phoneNum);
  void OnNextBtn(const std::string& phoneNum, const std::string& SMSCode, const std::string& password);
  void OnGetSMSCodeCallback1(const GLOBAL::Params& Params);
  void OnNextCallback1(const GLOBAL::Params& Params);
  void OnNextCallback2(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  PhoneBlindWnd* mWindow = nullptr;
  std::string mPhoneNum;
  std::string mPassword;
  std::string mBlindPhoneRewardToken;
};
