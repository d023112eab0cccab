#pragma once
// The new-password window: the new password typed twice, checked here and handed to
// NewPasswordWndController, which passes it on to its caller.
//
// Layout "NewPasswordWnd" (children of the root): "CloseBtn", "SureBtn" (with "Label"),
// "Password1_Input", "Password2_Input" and the labels "Title", "Password1", "Password2"; a
// scale tweener on the root pops the window in.

#include <memory>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/TweenScale.h"
#include "widgets/UIInput.h"
#include "widgets/UIPanel.h"

class NewPasswordWndUpdateMsg : public Message {
 public:
  NewPasswordWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
};

class NewPasswordWnd : public Window, public ZR_Singleton<NewPasswordWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SURE = 3;

  NewPasswordWnd();

  void OnInit() override;
  void OnDestroy() override;
  // Both fields cleared; the pop-in plays from its start.
  void OnShow() override;

  void OnClickClose();
  // Checks the two fields (first failure shown) and sends the password.
  void OnClickSure();

  engine::Ref<widgets::UIPanel> mResetDepth1;
  Message mNotifyMsg;
  engine::Ref<widgets::TweenScale> mTweenScale;
  engine::Ref<widgets::UIInput> mPassword1Input;
  engine::Ref<widgets::UIInput> mPassword2Input;

 private:
  std::shared_ptr<ZR_Button> mCloseButton;
  std::shared_ptr<ZR_Button> mSureButton;
};
