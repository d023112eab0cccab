#include "lobby/NoticeWndController.h"

#include "engine/Registry.h"

bool NoticeWndController::mFirstFlag = false;

namespace {
[[maybe_unused]] const bool kNoticeReset =
    (engine::Registry::AddReset("NoticeWndController", [] { NoticeWndController::mFirstFlag = false; }),
     true);
}  // namespace
