#include "tasks/FestivalActivityWndController.h"

#include "engine/Registry.h"

std::shared_ptr<WebResponse_GetFestivalActivityData> FestivalActivityWndController::mFestivalActivityData;

namespace {
[[maybe_unused]] const bool kFestivalReset =
    (engine::Registry::AddReset("FestivalActivityWndController",
                                [] { FestivalActivityWndController::mFestivalActivityData.reset(); }),
     true);
}  // namespace
