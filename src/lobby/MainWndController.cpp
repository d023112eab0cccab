#include "lobby/MainWndController.h"

#include "engine/Registry.h"

bool MainWndController::mOpenWndForEveryEnterGameFlag = false;

namespace {
[[maybe_unused]] const bool kMainWndReset =
    (engine::Registry::AddReset("MainWndController",
                                [] { MainWndController::mOpenWndForEveryEnterGameFlag = false; }),
     true);
}  // namespace

void MainWndController::CheckFestivalActivityCallback(const GLOBAL::Params& Params) { (void)Params; }
