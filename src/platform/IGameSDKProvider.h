#pragma once
// What the platform manager asks of a publishing platform's SDK.

#include <functional>

#include "foundation/GLOBAL.h"
#include "platform/PlatformManager.h"

class IGameSDKProvider {
 public:
  using StatusCallback = std::function<void(PlatformManager::EStatusCode)>;

  virtual ~IGameSDKProvider() = default;
  virtual void SetCallback_FinishInitPhase(StatusCallback callback) = 0;
  virtual void SetCallback_FinishLoginPhase(StatusCallback callback) = 0;
  virtual void InitPhase() = 0;
  virtual void LoginPhase() = 0;
  virtual void Init() = 0;
  // The platform's answer to Init; element 0 is its status code.
  virtual void CallbackInit(const GLOBAL::Params& param) = 0;
  virtual void Login() = 0;
  // The platform's answer to Login; element 0 is its status code.
  virtual void CallbackLogin(const GLOBAL::Params& param) = 0;
  virtual void GameLogin() = 0;
  virtual void Exit() = 0;
};
