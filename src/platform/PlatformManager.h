#pragma once
// The seam at which a publishing platform's SDK (its init and account login) plugs into the
// start-up sequence. The client ships the official provider, whose init succeeds at once.

#include <memory>

#include "foundation/ZR_Singleton.h"

class IGameSDKProvider;

class PlatformManager : public ManagerBase<PlatformManager> {
 public:
  enum class EPlatform { Official = 0 };

  // Results passed to the manager by the provider and to the provider by the platform.
  enum class EStatusCode {
    None = 0,
    Invalid = 1,
    InitPhase_Success = 2,
    InitPhase_Failed = 3,
    LoginPhase_Success = 4,
    LoginPhase_Failed = 5,
    Init_Success = 6,
    Init_Failed = 7,
    Login_Success = 8,
    Login_Failed = 9,
    Login_Cancel = 10,
  };

  PlatformManager();
  ~PlatformManager() override;

  EPlatform Platform() const { return EPlatform::Official; }
  bool Debug() const { return false; }
  IGameSDKProvider* SDKProvider() const { return mSDKProvider.get(); }

  // Creates the official provider when there is none yet and hooks its two phase callbacks.
  void Initialize() override;
  void Clear() override {}

  void InitPhase();
  // InitPhase_Success moves the game on to the version check; anything else is only logged.
  void FinishInitPhase(EStatusCode statusCode);
  void LoginPhase();
  void FinishLoginPhase(EStatusCode statusCode);
  void GameLogin();
  // Reaches the provider at most once per half second of engine frame time.
  void Exit();

 protected:
  std::unique_ptr<IGameSDKProvider> mSDKProvider;
  double mQuitTime = 0;  // engine frame time before which Exit is ignored
};
