#pragma once
// The provider the client ships: no SDK, its init phase succeeds at once.

#include <string>

#include "platform/Base_GameSDKProvider.h"

class Official_GameSDKProvider : public Base_GameSDKProvider {
 public:
  // Reports InitPhase_Success synchronously, inside this call.
  void InitPhase() override { FinishInitPhase(EStatusCode::InitPhase_Success); }
  void LoginPhase() override { Login(); }
  // Takes the account (element 1) and token (element 2) when present, then reports the
  // code of element 0 (Login_Failed for an empty list) through the base.
  void CallbackLogin(const GLOBAL::Params& param) override;
  void GameLogin() override {}
  void Exit() override {}

  std::string Account;
  std::string LoginToken;
};
