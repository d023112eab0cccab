#pragma once
// The task window: the day-task sheet with the liveness chests and the main-task sheet by
// stage. The drawing is not built yet; this holds its name, id, layer and the commands it
// sends its controller.

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"

class TaskWnd : public Window, public ZR_Singleton<TaskWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEET = 3;
  static constexpr int BUTTON_MAINTASK_SHEET = 4;
  static constexpr int BUTTON_MAINTASK_GET = 5;
  static constexpr int BUTTON_MAINTASK_ITEM_GOTO = 6;
  static constexpr int BUTTON_MAINTASK_ITEM_GET = 7;
  static constexpr int BUTTON_MAINTASK_ITEM_ITEM = 8;
  static constexpr int BUTTON_DAYTASK_CHESTITEM = 9;
  static constexpr int BUTTON_DAYTASK_ITEM_GOTO = 10;
  static constexpr int BUTTON_DAYTASK_ITEM_GET = 11;
  static constexpr int BUTTON_START_CLOSE = 12;
  static constexpr int BUTTON_DAYTASK_FASTGET = 13;
  static constexpr int BUTTON_MAINTASK_FASTGET = 14;

  TaskWnd();

  void OnInit() override {}
  void OnDestroy() override {}
  void OnShow() override {}
  void OnHide() override {}
  void OnUpdate() override {}
  void OnRefresh() override {}

  Message mNotifyMsg;
};
