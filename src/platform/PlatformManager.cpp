/*
 * Forwards the start-up phases, game login and exit to one provider and takes the phase results
 * back through callbacks; without a provider the forwarding calls do nothing, so Initialize comes
 * first.
 */
#include "platform/PlatformManager.h"

#include "foundation/GLOBAL.h"
#include "platform/Official_GameSDKProvider.h"
#include "foundation/GameEntry.h"
#include "engine/Time.h"

PlatformManager::PlatformManager() = default;
// Defined here, where the provider type is complete, because unique_ptr needs the full type to
// delete it.
PlatformManager::~PlatformManager() = default;

void PlatformManager::Initialize() {
  if (mSDKProvider) return;
  mSDKProvider = std::make_unique<Official_GameSDKProvider>();
  // The official provider reports inside InitPhase, so the hooks must be in place before that
  // call.
  mSDKProvider->SetCallback_FinishInitPhase([this](EStatusCode code) { FinishInitPhase(code); });
  mSDKProvider->SetCallback_FinishLoginPhase([this](EStatusCode code) { FinishLoginPhase(code); });
}

void PlatformManager::InitPhase() {
  if (mSDKProvider) mSDKProvider->InitPhase();
}

void PlatformManager::FinishInitPhase(EStatusCode statusCode) {
  if (statusCode == EStatusCode::InitPhase_Success) {
    if (GameEntry* main = GameEntry::Instance()) main->ChangeGameStatus(EGameStatus::CheckVersion);
  } else {
    GLOBAL::LogError("InitPhase_Failed");
  }
}

void PlatformManager::LoginPhase() {
  if (mSDKProvider) mSDKProvider->LoginPhase();
}

void PlatformManager::FinishLoginPhase(EStatusCode) {}

void PlatformManager::GameLogin() {
  if (mSDKProvider) mSDKProvider->GameLogin();
}

void PlatformManager::Exit() {
  const double now = engine::Time::time();
  if (now < mQuitTime) return;
  // An exit at 10.0 blocks calls until 10.5; ignored calls do not extend the wait.
  mQuitTime = now + 0.5;
  if (mSDKProvider) mSDKProvider->Exit();
}
