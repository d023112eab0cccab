#include "tasks/TaskWnd.h"

#include "windows/EGameMsg.h"

TaskWnd::TaskWnd() : Window("TaskWnd", EWindowId::TaskWnd) {
  SetLayer(WINDOW_LAYER);
  mNotifyMsg.major = static_cast<int>(EGameMsg::TaskWnd);
}
