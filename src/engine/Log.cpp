/*
 * Hands each message to the installed sink, or writes it to standard error when there is none and
 * verbose is on. One mutex guards both settings.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {
std::mutex gLogMutex;
std::function<void(LogLevel, std::string_view)> gSink;
bool gVerbose = false;
}  // namespace

void Log(LogLevel level, std::string_view text) {
  std::function<void(LogLevel, std::string_view)> sink;
  bool verbose;
  {
    // The lock covers only the copying, so a sink may itself call Log or SetLogSink without
    // deadlock, and replacing the sink leaves a running copy intact.
    std::lock_guard<std::mutex> lock(gLogMutex);
    sink = gSink;
    verbose = gVerbose;
  }
  if (sink) {
    sink(level, text);
    return;
  }
  if (!verbose) return;
  const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
  std::string line = std::string("[") + tag + "] " + std::string(text) + "\n";
  std::fputs(line.c_str(), stderr);
}

void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) {
  std::lock_guard<std::mutex> lock(gLogMutex);
  gSink = std::move(sink);
}

void SetLogVerbose(bool verbose) {
  std::lock_guard<std::mutex> lock(gLogMutex);
  gVerbose = verbose;
}

bool IsLogVerbose() {
  std::lock_guard<std::mutex> lock(gLogMutex);
  return gVerbose;
}

}  // namespace engine
