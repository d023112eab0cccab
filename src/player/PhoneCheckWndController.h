#pragma once
// The phone check: proves that the player holds a phone number. The server sends an SMS code
// to the number, the player types it and the server checks it; a correct code is answered
// with a token the caller presents with its real request (register, new password). In its
// second form, opened with the token of the old number, the confirm step changes the bound
// number instead.
//
// Answers: {true} when the player closed the window (the callback runs, then the window
// hides); {false, token, phone number} after a correct code; {false, new phone number} after
// a number change (for both the window is hidden before the callback runs).

#include <optional>
#include <string>
#include <utility>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "net/web/WebAccountActions.h"
#include "player/PhoneCheckWnd.h"

class PhoneCheckWndController : public ZR_Singleton<PhoneCheckWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr int COUNTDOWN_SECONDS = 60;
  static constexpr int TEXT_CODE_SENT = 2114;

  PhoneCheckWndController();

  // Opens the check for phoneNum, typed (phoneNumInputFlag) or fixed, with the next caption
  // (nextFlag) or the sure caption, for the check type the server receives.
  virtual void ShowWnd(const std::string& phoneNum, bool phoneNumInputFlag, bool nextFlag,
                       EPhoneCheckType phoneCheckType, GLOBAL::Callback callback);
  // The same, confirming with a change of the bound number to the one checked here.
  virtual void ShowWnd(const std::string& oldPhoneToken, const std::string& phoneNum, bool phoneNumInputFlag,
                       bool nextFlag, EPhoneCheckType phoneCheckType, GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void OnStartClose();
  void OnClose();
  void OnGetSMSCode(const std::string& phoneNum);
  void OnNext(const std::string& phoneNum, const std::string& SMSCode);
  void OnGetSMSCodeCallback1(const GLOBAL::Params& Params);
  void OnNextCallback1(const GLOBAL::Params& Params);
  void OnNextCallback2(const GLOBAL::Params& Params);

  GLOBAL::Callback mCallback;
  PhoneCheckWnd* mWindow = nullptr;
  PhoneCheckWndUpdateMsg mMsg;
  std::string mPhoneNum;
  bool mPhoneNumInputFlag = false;
  bool mNextFlag = false;
  EPhoneCheckType mPhoneCheckType = EPhoneCheckType::register_;
  std::optional<std::string> mOldPhoneCheckToken;

 private:
  // Hides the window, then answers params, or plays the close sound without a callback.
  void FinishWith(const GLOBAL::Params& params);
};
