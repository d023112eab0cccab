#pragma once
// The shared shape of a provider: stores the phase callbacks and turns the platform's
// answers into phase results.

#include <optional>

#include "platform/IGameSDKProvider.h"

class Base_GameSDKProvider : public IGameSDKProvider {
 public:
  using EStatusCode = PlatformManager::EStatusCode;

  // The scene object that receives the platform's messages.
  static constexpr const char* MAIN_GAMEOBJECT_NAME = "Main";

  void SetCallback_FinishInitPhase(StatusCallback callback) override;
  void SetCallback_FinishLoginPhase(StatusCallback callback) override;

  void InitPhase() override { Init(); }
  void LoginPhase() override { Login(); }
  virtual void FinishInitPhase(EStatusCode code);
  virtual void FinishLoginPhase(EStatusCode code);
  void Init() override {}
  // Init_Success reports InitPhase_Success; anything else, a missing or unreadable code
  // included, reports InitPhase_Failed.
  void CallbackInit(const GLOBAL::Params& param) override;
  void Login() override {}
  // Login_Success reports LoginPhase_Success; anything else reports LoginPhase_Failed.
  void CallbackLogin(const GLOBAL::Params& param) override;
  void GameLogin() override {}
  void Exit() override {}

  // Element index of a list as a status code, when it holds one (an EStatusCode or an int).
  static std::optional<EStatusCode> ReadStatusCode(const GLOBAL::Params& param, std::size_t index);

 protected:
  StatusCallback mCallback_FinishInitPhase;
  StatusCallback mCallback_FinishLoginPhase;
};
