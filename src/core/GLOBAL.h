#pragma once
// Start-up settings and small helpers shared by the whole client.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

class GLOBAL {
 public:
  // The object list an asynchronous result travels in; its contents are fixed by each producer.
  using Params = std::vector<std::any>;
  using Callback = std::function<void(const Params&)>;

  // Whether the opening movie plays at start-up.
  static bool ShowSplashCompeny;

  // The server's zone offset in ms: ZR_ConstantConfig.TimeZone x 36000, set by the login phase.
  static std::int64_t s_lTimeZone;

  // The server's wall clock of a time stamp (ms since 1970 UTC), unspecified kind: 1970-01-01
  // plus the stamp plus TimeZone/100 hours; 1970-01-01 when the conversion fails.
  static engine::DateTime ToServerTime(std::int64_t value);
  // A date-time back to a time stamp, by kind: unspecified is a server date-time, UTC stays,
  // local goes through UTC; 0 when the conversion fails.
  static std::int64_t ToTimeSpan(const engine::DateTime& value);
  // Whether two stamps fall on the same server calendar day.
  static bool IsSameDay(std::int64_t timestamp1, std::int64_t timestamp2);
  // The local resource folder the start-up update fills: the data folder + "/Assetbundle/".
  static std::string FOLDER_RESOURCE_ROOT();

  // Diagnostic hooks: silent unless the engine's log is made verbose.
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

  // --- Device id and ground kinds (needed by the room socket requests) ---
  // A preset device id; empty means none.
  static std::string MashineID;
  // MashineID when set, else "999" followed by the installation's unique id, cut to 32 characters.
  static std::string GetMachineID();
  // Match grounds are ids 100 to 199.
  static bool IsMatchGround(int groundID) { return groundID >= 100 && groundID <= 199; }
};
