#include "player/LoginWndController.h"

#include "engine/Registry.h"

ELoginStatus LoginWndController::mLoginStatu = ELoginStatus::None;

namespace {
[[maybe_unused]] const bool kLoginReset =
    (engine::Registry::AddReset("LoginWndController",
                                [] { LoginWndController::mLoginStatu = ELoginStatus::None; }),
     true);
}  // namespace
