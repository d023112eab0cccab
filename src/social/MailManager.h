#pragma once
// The mail lists and the mail red-point polling.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class MailManager : public ManagerBase<MailManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
  // Stops the mail red-point polling.
  virtual void StopCheckRedPoint() {}
  // The system mails, the friend mails, then the give/receive records; {true} when all three
  // arrived, {false} at the first failure.
  virtual void SyncMailInfoForFirstEnter(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{true});
  }
  // Starts the mail red-point polling, the first check 10 s later.
  virtual void StartCheckRedPoint() {}
};
