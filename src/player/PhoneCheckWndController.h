#pragma once
// The phone check: proves that the player holds a phone number with an SMS code. Only what
// the login flow calls is here so far.
//
// Answers: {true} when the player closed the window; {false, token, phone number} after a
// correct code (the window is hidden before the callback runs).

#include <string>
#include <utility>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "net/web/WebAccountActions.h"

class PhoneCheckWndController : public ZR_Singleton<PhoneCheckWndController> {
 public:
  // Opens the check for phoneNum, typed (phoneNumInputFlag) or fixed, with the next caption
  // (nextFlag) or the sure caption, for the check type the server receives.
  virtual void ShowWnd(const std::string& phoneNum, bool phoneNumInputFlag, bool nextFlag,
                       EPhoneCheckType phoneCheckType, GLOBAL::Callback callback) {
    (void)phoneNum;
    (void)phoneNumInputFlag;
    (void)nextFlag;
    (void)phoneCheckType;
    (void)callback;
  }
  // The second form: with the old number's token the confirm step changes the bound number
  // (answer {false, new phone number}).
  virtual void ShowWnd(const std::string& oldPhoneToken, const std::string& phoneNum, bool phoneNumInputFlag,
                       bool nextFlag, EPhoneCheckType phoneCheckType, GLOBAL::Callback callback) {
    (void)oldPhoneToken;
    ShowWnd(phoneNum, phoneNumInputFlag, nextFlag, phoneCheckType, std::move(callback));
  }
  virtual void HideWnd() {}
};
