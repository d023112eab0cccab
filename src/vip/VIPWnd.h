#pragma once
// The VIP window: pages per VIP level with their rewards and privileges. So far only the
// frame the controller drives: name, id, layer and the commands its buttons send.

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"

class VIPWnd : public Window, public ZR_Singleton<VIPWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GOTOCHARGE = 3;
  static constexpr int BUTTON_LEFTGET = 4;   // day reward of the centre page (arg1 = level)
  static constexpr int BUTTON_RIGHTGET = 5;  // level reward of the centre page (arg1 = level)

  VIPWnd();
  void OnInit() override {}
  void OnDestroy() override {}

  Message mNotifyMsg;
};
