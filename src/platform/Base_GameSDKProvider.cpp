/*
 * Turns the platform's raw answer lists into phase results: CallbackInit and CallbackLogin read
 * element 0, reduce it to success or failure and pass that to the stored callback. Set the
 * callbacks before starting a phase, because a result arriving without one is dropped, not queued.
 */
#include "platform/Base_GameSDKProvider.h"

#include <utility>

void Base_GameSDKProvider::SetCallback_FinishInitPhase(StatusCallback callback) {
  mCallback_FinishInitPhase = std::move(callback);
}

void Base_GameSDKProvider::SetCallback_FinishLoginPhase(StatusCallback callback) {
  mCallback_FinishLoginPhase = std::move(callback);
}

void Base_GameSDKProvider::FinishInitPhase(EStatusCode code) {
  if (mCallback_FinishInitPhase) mCallback_FinishInitPhase(code);
}

void Base_GameSDKProvider::FinishLoginPhase(EStatusCode code) {
  if (mCallback_FinishLoginPhase) mCallback_FinishLoginPhase(code);
}

void Base_GameSDKProvider::CallbackInit(const GLOBAL::Params& param) {
  // An empty optional never equals a status code, so an unreadable answer counts as failure.
  const bool ok = ReadStatusCode(param, 0) == EStatusCode::Init_Success;
  FinishInitPhase(ok ? EStatusCode::InitPhase_Success : EStatusCode::InitPhase_Failed);
}

void Base_GameSDKProvider::CallbackLogin(const GLOBAL::Params& param) {
  const bool ok = ReadStatusCode(param, 0) == EStatusCode::Login_Success;
  FinishLoginPhase(ok ? EStatusCode::LoginPhase_Success : EStatusCode::LoginPhase_Failed);
}

std::optional<Base_GameSDKProvider::EStatusCode> Base_GameSDKProvider::ReadStatusCode(
    const GLOBAL::Params& param, std::size_t index) {
  if (index >= param.size()) return std::nullopt;
  const std::any& v = param[index];
  // The pointer form of any_cast yields null on a type mismatch instead of throwing.
  if (const auto* code = std::any_cast<EStatusCode>(&v)) return *code;
  if (const auto* n = std::any_cast<int>(&v)) return static_cast<EStatusCode>(*n);
  return std::nullopt;
}
