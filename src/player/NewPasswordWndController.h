#pragma once
// The new-password window's controller: the player types a new password twice and it goes to
// the caller, which has proved the phone number, sends the change itself and hides the window
// on success (on failure the window stays for another try).
//
// Answers: {true} when the player closed the window (the callback runs, then the window
// hides); {false, password} on confirm, with the window left shown.

#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "player/NewPasswordWnd.h"

class NewPasswordWndController : public ZR_Singleton<NewPasswordWndController>, public IMessageHandler {
 public:
  NewPasswordWndController();

  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void OnClose();
  void OnSure(const std::string& password);

  GLOBAL::Callback mCallback;
  NewPasswordWnd* mWindow = nullptr;
  NewPasswordWndUpdateMsg mMsg;
};
