#include "lobby/BackgroundWnd.h"

#include "engine/Registry.h"

bool BackgroundWnd::IS_SHOW_FESTIVALEFFECT = false;

namespace {
[[maybe_unused]] const bool kBackgroundWndReset =
    (engine::Registry::AddReset("BackgroundWnd", [] { BackgroundWnd::IS_SHOW_FESTIVALEFFECT = false; }),
     true);
}  // namespace
