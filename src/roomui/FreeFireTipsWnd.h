#pragma once
// The shape both free-fire prompts share: a root panel drawn in the window's depth order and,
// under "AniMove", the OK button "BtnOk" and one second button; a click sends its command to
// the controller (2 OK, 3 the second button).

#include <memory>
#include <string>

#include "windows/EGameMsg.h"
#include "windows/EWindowId.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/UIPanel.h"

class FreeFireTipsWnd : public Window {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_OK = 2;
  static constexpr int BUTTON_SECOND = 3;

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  std::shared_ptr<ZR_Button> mOkBtn, mSecondBtn;

 protected:
  FreeFireTipsWnd(std::string name, EWindowId id, EGameMsg msg, std::string secondButton);

 private:
  std::string mSecondButton;
};
