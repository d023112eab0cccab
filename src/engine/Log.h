#pragma once
// The engine's one log sink: silent unless a sink is set or verbose output is on.

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

// Replaces the sink (tests capture with it); an empty function restores the default.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);
// Default sink: silent, or standard error when verbose.
void SetLogVerbose(bool verbose);
bool IsLogVerbose();

}  // namespace engine
