#pragma once
// Pieces every client fixture repeats: a platform that never starts, a data folder of the
// case's own, the table source from a map, waiting on a condition while the clock runs, and
// a recorder for the calls the stand-in windows make.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "platform/IGameSDKProvider.h"
#include "platform/PlatformManager.h"

namespace clientkit {

// A platform that never finishes its start: the entry object stays before the version check,
// so nothing of the start-up flow runs while a case drives a window.
class QuietProvider : public IGameSDKProvider {
 public:
  void SetCallback_FinishInitPhase(StatusCallback) override {}
  void SetCallback_FinishLoginPhase(StatusCallback) override {}
  void InitPhase() override {}
  void LoginPhase() override {}
  void Init() override {}
  void CallbackInit(const GLOBAL::Params&) override {}
  void Login() override {}
  void CallbackLogin(const GLOBAL::Params&) override {}
  void GameLogin() override {}
  void Exit() override {}
};

class QuietPlatform : public PlatformManager {
 public:
  QuietPlatform() { mSDKProvider = std::make_unique<QuietProvider>(); }
};

// Makes a fresh folder "<prefix>XXXXXX" in the temporary directory and points the file layer's
// data folder at it and its built-in folder at the source tree's assets. Empty when the folder
// cannot be made.
std::filesystem::path MakeDataDir(const std::string& prefix);

// The table parser reads its tables from `tables` (kept by reference: the case fills it later).
void ServeTables(const std::map<std::string, std::string>& tables);

// Runs frames of 1/60 s until pred holds; false when `bound` of real time passes first (the
// loopback server answers on its own thread).
bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds bound);

// Hands back the calls recorded so far and starts a new list.
std::vector<std::string> Take(std::vector<std::string>& calls);

// A callback that records "name{true,false,?}": its bool parameters, "?" for any other.
GLOBAL::Callback Into(std::vector<std::string>& calls, const std::string& name);

}  // namespace clientkit
