#pragma once
// Synchronous delivery of UI messages to the handlers registered by major and minor id.

#include "core/ZR_Singleton.h"

class MessageManager : public ManagerBase<MessageManager> {
 public:
  void Initialize() override {}
};
