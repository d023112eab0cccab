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

  // --- Settings of the start-up update -------------------------------------------------
  // The package-control address and the application identifier come from the settings
  // file (config/version.json); the package-control record overwrites the rest.

  // Whether the version manager fetches the package-control file first.
  static bool NeedUpdate;
  // Selects this application's record of the package-control file ("{0}+{1}" with 1200).
  static std::string BundleIdentifier;
  // The package-control file's address; empty until the settings file is read.
  static std::string mPackageControlURL;
  // The client's package version number, the second half of its package-control key.
  static constexpr int SYSTEM_PACKAGEVERSION = 1200;
  // Invitation-code mode of the login; 0: no invitation-code step.
  static int InviteCodeType;
  // The notice document's address; empty: no notice board.
  static std::string NoticeInfoURL;
  // Which login buttons are offered.
  static bool VistorLogin;
  static bool PhoneLogin;
  static bool FacebookLogin;
  static std::string CONFIDENTIALITYAGREEMENT_URL;
  static std::string FacebookShareGoToURL;
  static std::string FacebookShareURLFormat;
  static std::string AdMobUnitID;
  // "?time=" with the device's local time in ticks: appended to download addresses.
  static std::string URL_DYNAMIC_TIME();
};
