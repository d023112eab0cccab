#include "core/GLOBAL.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"

bool GLOBAL::ShowSplashCompeny = true;

namespace {
[[maybe_unused]] const bool kGlobalReset =
    (engine::Registry::AddReset("GLOBAL", [] { GLOBAL::ShowSplashCompeny = true; }), true);
}  // namespace

std::string GLOBAL::FOLDER_RESOURCE_ROOT() { return engine::Files::ResourceRoot(); }

void GLOBAL::Log(std::string_view text) { engine::LogInfo(text); }
void GLOBAL::LogWarning(std::string_view text) { engine::LogWarning(text); }
void GLOBAL::LogError(std::string_view text) { engine::LogError(text); }
