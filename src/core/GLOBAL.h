#pragma once
// Start-up settings and small helpers shared by the whole client.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GLOBAL {
 public:
  // The object list an asynchronous result travels in; its contents are fixed by each producer.
  using Params = std::vector<std::any>;
  using Callback = std::function<void(const Params&)>;

  // Whether the opening movie plays at start-up.
  static bool ShowSplashCompeny;

  // The local resource folder the start-up update fills: the data folder + "/Assetbundle/".
  static std::string FOLDER_RESOURCE_ROOT();

  // Diagnostic hooks: silent unless the engine's log is made verbose.
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
};
