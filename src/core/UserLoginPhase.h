#pragma once
// The login phase: brings the client from up-to-date resources to an open login window.

#include "core/ZR_Singleton.h"

class UserLoginPhase : public ZR_Singleton<UserLoginPhase> {
 public:
  enum class EStatus { None = 0, SystemInit = 1, Login = 2, Idle = 3, End = 4 };

  // Runs on every entry into the game status Login.
  virtual void Init() { mState = EStatus::SystemInit; }
  // Every frame while the game status is Login.
  virtual void Update() {}
  virtual void Clear() {}

  EStatus mState = EStatus::None;
};
