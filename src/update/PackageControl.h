#pragma once
// The package-control document: one settings record per application package and version,
// fetched at start-up. It says whether the service is open, whether a newer application
// must be installed, where the HTTP API and the resource server are, and which login
// methods and payment channels are offered.
//
//   {"mPackageControlInfo": {"<identifier>+1200": {...}, "Default": {...}}}
//
// Record members are read by their exact name, else ignoring letter case; an absent member
// or a JSON null takes the default below.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <cstdint>

struct PackageControlInfo {
  int State = 0;  // 0: service open; anything else: maintenance
  int InviteType = 0;
  std::string NoticeURL;
  bool VistorLogin = false;
  bool PhoneLogin = false;
  bool FacebookLogin = false;
  std::string LoginURL;       // the HTTP API's base address
  std::string NewVersionURL;  // not empty: a new application version is installed from here
  bool NeedUpdate = false;    // compare resources with the server's list and download
  std::string SourceURL;      // base address of the resource list and files
  bool IsWavePayOpen = false;
  bool IsCodaPayOpen = false;
  bool IsKBZPayOpen = false;
  bool IsBluePlanetOpen = false;
  bool IsOKDollarOpen = false;
  bool IsGooglePayOpen = false;
  std::string StateWord;  // the maintenance text
  std::string PolicyURL;
  std::string FacebookShareGoToURL;
  std::string FacebookShareURLFormat;
  bool IsShowFestivalEffect = false;
  std::string AdMobUnitID;
};

class PackageControl {
 public:
  std::map<std::string, PackageControlInfo> mPackageControlInfo;

  // The key of a package: identifier and package version joined by "{0}+{1}".
  static std::string PackageKey(const std::string& identifier, int packageVersion);
  static constexpr const char* DEFAULT_KEY = "Default";

  // Reads the document's JSON text. A JSON null, or a document without the member, gives an
  // empty map. Nothing when the text is not JSON, or the document, the map or a record has
  // a member of the wrong type.
  static std::optional<PackageControl> Parse(std::string_view json, std::string* error = nullptr);
  // The document's bytes: UTF-16 little-endian unless a byte-order mark names another
  // encoding.
  static std::optional<PackageControl> FromBytes(std::span<const std::uint8_t> bytes,
                                                 std::string* error = nullptr);

  // The record of the package key, else the "Default" record, else null.
  const PackageControlInfo* Choose(const std::string& packageKey) const;
};
