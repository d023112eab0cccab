#pragma once
// The phone-binding window: a phone number, an SMS code with its get-code button and resend
// countdown, a password typed twice and the preview of the binding reward. It checks what was
// typed and sends commands to PhoneBlindWndController; its buttons wait for the end of the
// opening phase.
//
// Layout "PhoneBlindWnd": under "AniObj": "InfosInput" holding "GetSMSCodeBtn" (with
// "Label"), "CountTime", "PhoneNum_Input", "SMSCode_Input", "Password1_Input",
// "Password2_Input" and the labels "PhoneNum", "SMSCode", "Password1", "Password2";
// "Rewards" holding "Item1" to "Item3" (sprites, each with a "Value" label); "CloseBtn".
// Under the root: "NextBtn" (the button is the "NextBtn" inside it, caption "LabelSure") and
// "Tips" (with "Label").

#include <memory>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "player/SMSCodeCountDown.h"
#include "widgets/UIInput.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class PhoneBlindWndUpdateMsg : public Message {
 public:
  PhoneBlindWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
};

class PhoneBlindWnd : public Window, public SMSCodeCountDown, public ZR_Singleton<PhoneBlindWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GETSMSCODE = 3;
  static constexpr int BUTTON_NEXT = 4;
  static constexpr int BUTTON_STARTCLOSE = 5;
  static constexpr int STATU_OPENING = 1;
  static constexpr int STATU_READY = 2;
  static constexpr int STATU_CLOSING = 3;
  static constexpr float OPENING_SECONDS = 0.3f;

  PhoneBlindWnd();

  void OnInit() override;
  void OnDestroy() override;
  // The four fields cleared, countdown off, the opening phase started.
  void OnShow() override;
  // Ends the opening phase when its time has come, then runs the countdown.
  void OnUpdate() override;

  void OnClickClose();
  void OnClickGetSMSCode();
  void OnClickNext();
  // Hides the get-code button and shows totalTime seconds counting down; a total below 1
  // stops the countdown.
  void StartCountDown(int totalTime);

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Animator> mWndAniCon;
  int mStatu = 0;
  float mStatuEndTime = 0;
  engine::Ref<widgets::UIInput> mPhoneNumInput;
  engine::Ref<widgets::UIInput> mSMSCodeInput;
  engine::Ref<widgets::UIInput> mPassword1Input;
  engine::Ref<widgets::UIInput> mPassword2Input;

 private:
  void Send(int cmd, std::string arg3 = {}, std::string arg4 = {}, std::string arg5 = {});
  // The binding reward of the constants row in the three preview items.
  void ShowRewardPreview(engine::GameObject* rewards);

  std::shared_ptr<ZR_Button> mCloseButton;
  std::shared_ptr<ZR_Button> mGetSMSCodeButton;
  std::shared_ptr<ZR_Button> mNextButton;
};
