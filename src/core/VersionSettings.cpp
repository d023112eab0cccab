/*
 * Reads the two deployment settings from a JSON file and hands them to GLOBAL. Apply calls
 * LoadFile, which calls Parse; a failure at any step travels back as an empty optional with a
 * reason text, and Apply logs it.
 */
#include "core/VersionSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/GLOBAL.h"
#include "engine/DeviceServices.h"

namespace {
std::nullopt_t Failed(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}
}  // namespace

std::optional<VersionSettings> VersionSettings::Parse(std::string_view json, std::string* error) {
  // The last argument turns exceptions off, so bad text gives a discarded value, tested next.
  const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Failed(error, "not a JSON object");
  VersionSettings s;
  auto url = doc.find("PackageControlURL");
  // The order matters: get<std::string>() throws on a value that is not a string, so the type is
  // tested first.
  if (url == doc.end() || !url->is_string() || !engine::DeviceServices::IsWebAddress(url->get<std::string>()))
    return Failed(error, "PackageControlURL must be an http or https address");
  s.PackageControlURL = url->get<std::string>();
  auto id = doc.find("BundleIdentifier");
  if (id == doc.end() || !id->is_string() || id->get_ref<const std::string&>().empty())
    return Failed(error, "BundleIdentifier must be a text");
  s.BundleIdentifier = id->get<std::string>();
  return s;
}

std::optional<VersionSettings> VersionSettings::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failed(error, "cannot open " + path);
  std::ostringstream text;
  // An empty file leaves the text empty, which Parse then rejects as not a JSON object.
  text << in.rdbuf();
  std::string why;
  auto s = Parse(text.str(), &why);
  if (!s) return Failed(error, path + ": " + why);
  return s;
}

std::string VersionSettings::DefaultSettingsPath() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without the link, the path stays relative to the working directory. Otherwise a program
  // /opt/app/client gives /opt/app/config/version.json.
  if (ec) return SETTINGS_FILE;
  return (exe.parent_path() / SETTINGS_FILE).string();
}

bool VersionSettings::Apply(const std::string& path) {
  std::string error;
  auto s = LoadFile(path, &error);
  if (!s) {
    GLOBAL::LogError("Update settings not loaded: " + error);
    return false;
  }
  // Reached only after both values passed their checks, so GLOBAL never gets one without the
  // other.
  GLOBAL::mPackageControlURL = s->PackageControlURL;
  GLOBAL::BundleIdentifier = s->BundleIdentifier;
  return true;
}
