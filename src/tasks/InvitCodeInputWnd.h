#pragma once
// The invitation-code window: one input for the code, a next and a close button. It checks
// nothing itself; the controller judges the typed text.
//
// Layout "InvitCodeInputWnd": under "AniObj" the input "CodeInput", the button "NextBtn"
// (inside the object "NextBtn") and the button "CloseBtn".

#include <memory>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/UIInput.h"

class InvitCodeInputWnd : public Window, public ZR_Singleton<InvitCodeInputWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int BUTTON_NEXT = 2;
  static constexpr int BUTTON_CLOSE = 3;

  InvitCodeInputWnd();

  void OnInit() override;
  void OnDestroy() override;
  // The input starts empty at every show.
  void OnShow() override;

  // Sends the typed text (cmd 2, arg3), then empties the input.
  void OnClickNext();
  void OnClickClose();

  Message mNotifyMsg;
  engine::Ref<widgets::UIInput> mCodeInput;

 private:
  std::shared_ptr<ZR_Button> mNextButton;
  std::shared_ptr<ZR_Button> mCloseButton;
};
