#pragma once
// The phone-credit top-up window: the player types the phone number the credit goes to.
// It sends its commands to RealCostExtractWndController and takes no data from it.
//
// Layout "RealCostExtractWnd": under the root "AniObj" holding "CloseBtn", "OKBtn" (the
// button is the "OKBtn" inside it) and the input "PhoneNum_Input".

#include <memory>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/UIInput.h"
#include "widgets/UIPanel.h"

class RealCostExtractWndUpdateMsg : public Message {
 public:
  RealCostExtractWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
};

class RealCostExtractWnd : public Window, public ZR_Singleton<RealCostExtractWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_OK = 3;

  RealCostExtractWnd();

  void OnInit() override;
  void OnDestroy() override;
  // The drawing order from the depth; the number typed before is cleared.
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override {}
  void OnRefresh() override {}

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIInput> mPhoneInput;

 private:
  std::shared_ptr<ZR_Button> mCloseButton;
  std::shared_ptr<ZR_Button> mOKButton;
};
