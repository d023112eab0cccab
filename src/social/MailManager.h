#pragma once
// The mail lists and the mail red-point polling.

#include "core/ZR_Singleton.h"

class MailManager : public ManagerBase<MailManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
  // Stops the mail red-point polling.
  virtual void StopCheckRedPoint() {}
};
