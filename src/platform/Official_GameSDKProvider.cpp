/*
 * Unpacks the platform's login answer into account and token, then passes only the status code on
 * to the base class.
 */
#include "platform/Official_GameSDKProvider.h"

namespace {
// Accepts text held as std::string or const char*; a missing index, another type or a null pointer
// reads as empty text.
std::string ReadText(const GLOBAL::Params& param, std::size_t index) {
  if (index >= param.size()) return {};
  if (const auto* s = std::any_cast<std::string>(&param[index])) return *s;
  if (const auto* c = std::any_cast<const char*>(&param[index])) return *c ? std::string(*c) : std::string();
  return {};
}
}  // namespace

void Official_GameSDKProvider::CallbackLogin(const GLOBAL::Params& param) {
  Account.clear();
  LoginToken.clear();
  EStatusCode code = EStatusCode::Login_Failed;
  if (!param.empty()) {
    // An element 0 that is no status code counts as a failed login.
    code = ReadStatusCode(param, 0).value_or(EStatusCode::Login_Failed);
    Account = ReadText(param, 1);
    LoginToken = ReadText(param, 2);
  }
  Base_GameSDKProvider::CallbackLogin(GLOBAL::Params{code});
}
