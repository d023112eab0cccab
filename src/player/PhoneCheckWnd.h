#pragma once
// The phone check window: a phone number (typed, or fixed and shown as a label), an SMS code
// with its get-code button and resend countdown, and the confirm button with its "next" or
// "sure" caption. It checks what was typed and sends commands to PhoneCheckWndController.
//
// Layout "PhoneCheckWnd": under "AniObj": "InfosInput" holding "PhoneNum_Input",
// "PhoneNum_Label", "SMSCode_Input", "GetSMSCodeBtn" (with "Label") and "CountTime";
// "NextBtn" (the button is the "NextBtn" inside it) holding "LabelNext" and "LabelSure";
// "CloseBtn"; the labels "PhoneNum", "SMSCode" and "Title".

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

class PhoneCheckWndUpdateMsg : public Message {
 public:
  PhoneCheckWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  bool mPhoneNumInputFlag = false;  // true: an editable field; false: a fixed label
  std::string mPhoneNum;
  bool mHaveNextFlag = false;  // true: the "next" caption; false: the "sure" caption
};

class PhoneCheckWnd : public Window, public SMSCodeCountDown, public ZR_Singleton<PhoneCheckWnd> {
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

  PhoneCheckWnd();

  void OnInit() override;
  void OnDestroy() override;
  // Fields cleared, countdown off, the opening phase started.
  void OnShow() override;
  // Ends the opening phase when its time has come, then runs the countdown.
  void OnUpdate() override;
  // The update message: captions, number field or label, code cleared, countdown off.
  void OnRefresh() override;

  void OnClickClose();
  void OnClickGetSMSCode();
  void OnClickNext();

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Animator> mWndAniCon;
  int mStatu = 0;
  float mStatuEndTime = 0;
  engine::Ref<widgets::UIInput> mPhoneNumInput;
  engine::Ref<widgets::UILabel> mPhoneNumLabel;
  engine::Ref<widgets::UIInput> mSMSCodeInput;
  engine::Ref<engine::GameObject> mNextLabel;
  engine::Ref<engine::GameObject> mSureLabel;

 private:
  void Send(int cmd, std::string arg3 = {}, std::string arg4 = {});

  std::shared_ptr<ZR_Button> mCloseButton;
  std::shared_ptr<ZR_Button> mGetSMSCodeButton;
  std::shared_ptr<ZR_Button> mNextButton;
};
