#pragma once
// The task window's controller.

#include "core/ZR_Singleton.h"

class TaskWndController : public ZR_Singleton<TaskWndController> {
 public:
  // Recomputes the task window's sheet red points while it is open.
  virtual void RefreshRedPoint() {}
};
