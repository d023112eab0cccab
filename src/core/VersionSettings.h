#pragma once
// The deployment settings of the start-up update, read at start-up from config/version.json
// beside the program: the package-control file's address and the application identifier
// that selects this application's record in it.
//
//   {"PackageControlURL": "http://host:8084/...json", "BundleIdentifier": "com.example.app"}

#include <optional>
#include <string>
#include <string_view>

class VersionSettings {
 public:
  static constexpr const char* SETTINGS_FILE = "config/version.json";

  std::string PackageControlURL;  // an "http://" or "https://" address
  std::string BundleIdentifier;

  // Nothing when the text is not such a document (error says why, when given).
  static std::optional<VersionSettings> Parse(std::string_view json, std::string* error = nullptr);
  static std::optional<VersionSettings> LoadFile(const std::string& path, std::string* error = nullptr);
  // The settings file beside the running program.
  static std::string DefaultSettingsPath();

  // Loads the file and puts its values into GLOBAL; false (GLOBAL unchanged, the reason
  // logged) when it is missing or bad.
  static bool Apply(const std::string& path);
};
