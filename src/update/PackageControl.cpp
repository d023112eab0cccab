/*
 * Turns the package-control JSON into a map of typed records and picks one by package key.
 * FromBytes decodes to text and hands it to Parse, which walks the map and fills each record
 * through a Reader. Absent or null input falls back to defaults at every level, whereas a wrong
 * type anywhere rejects the whole document. Errors travel up as text, gaining the record's name on
 * the way.
 */
#include "update/PackageControl.h"

#include "engine/AsciiCase.h"

#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/TextEncoding.h"

namespace {

using Json = nlohmann::json;

// The member by its exact name, else the first whose name matches ignoring case.
const Json* Member(const Json& object, const char* name) {
  auto it = object.find(name);
  if (it != object.end()) return &*it;
  // The library's default object type is sorted by key, so "first" means byte order, not document
  // order: with both "STATE" and "state" present, a lookup of "State" takes "STATE".
  for (auto i = object.begin(); i != object.end(); ++i)
    if (engine::EqualsIgnoreCase(i.key(), name)) return &*i;
  return nullptr;
}

// Reads typed members of one JSON object and remembers the first mismatch, so a caller can read
// everything and check Ok once at the end. A failed read leaves the target untouched. It holds a
// reference, so the object must outlive it.
class Reader {
 public:
  explicit Reader(const Json& object) : mObject(object) {}

  void Read(const char* name, int& out) {
    const Json* v = Present(name);
    if (!v) return;
    if (v->is_number_integer()) {
      // Huge unsigned values are capped before the signed conversion. Otherwise
      // 18446744073709551615 would turn into -1 and pass the range check below. A number written
      // as 1.0 is not an integer here and fails.
      const std::int64_t n =
          v->is_number_unsigned() && v->get<std::uint64_t>() > INT64_MAX ? INT64_MAX : v->get<std::int64_t>();
      if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(n);
        return;
      }
    }
    Fail(name, "a 32-bit integer");
  }
  void Read(const char* name, bool& out) {
    const Json* v = Present(name);
    if (!v) return;
    if (v->is_boolean())
      out = v->get<bool>();
    else
      Fail(name, "true or false");
  }
  void Read(const char* name, std::string& out) {
    const Json* v = Present(name);
    if (!v) return;
    if (v->is_string())
      out = engine::TextEncoding::SanitizeUtf8(v->get_ref<const std::string&>());
    else
      Fail(name, "a text");
  }

  bool Ok() const { return mError.empty(); }
  const std::string& Error() const { return mError; }

 private:
  const Json* Present(const char* name) const {
    const Json* v = Member(mObject, name);
    // Treating null as absent is what keeps the default already in the output variable.
    return v && !v->is_null() ? v : nullptr;
  }
  void Fail(const char* name, const char* expected) {
    // Later failures do not replace the first. The text is never empty, which lets Ok use
    // emptiness as its success test.
    if (mError.empty()) mError = std::string("\"") + name + "\" must be " + expected;
  }
  const Json& mObject;
  std::string mError;
};

// On failure info may be partly filled; Parse then discards it.
bool ReadRecord(const Json& object, PackageControlInfo& info, std::string& error) {
  Reader r(object);
  r.Read("State", info.State);
  r.Read("InviteType", info.InviteType);
  r.Read("NoticeURL", info.NoticeURL);
  r.Read("VistorLogin", info.VistorLogin);
  r.Read("PhoneLogin", info.PhoneLogin);
  r.Read("FacebookLogin", info.FacebookLogin);
  r.Read("LoginURL", info.LoginURL);
  r.Read("NewVersionURL", info.NewVersionURL);
  r.Read("NeedUpdate", info.NeedUpdate);
  r.Read("SourceURL", info.SourceURL);
  r.Read("IsWavePayOpen", info.IsWavePayOpen);
  r.Read("IsCodaPayOpen", info.IsCodaPayOpen);
  r.Read("IsKBZPayOpen", info.IsKBZPayOpen);
  r.Read("IsBluePlanetOpen", info.IsBluePlanetOpen);
  r.Read("IsOKDollarOpen", info.IsOKDollarOpen);
  r.Read("IsGooglePayOpen", info.IsGooglePayOpen);
  r.Read("StateWord", info.StateWord);
  r.Read("PolicyURL", info.PolicyURL);
  r.Read("FacebookShareGoToURL", info.FacebookShareGoToURL);
  r.Read("FacebookShareURLFormat", info.FacebookShareURLFormat);
  r.Read("IsShowFestivalEffect", info.IsShowFestivalEffect);
  r.Read("AdMobUnitID", info.AdMobUnitID);
  if (!r.Ok()) error = r.Error();
  return r.Ok();
}

// Lets Parse report and return in one statement; error may be null when the caller wants no
// reason.
std::nullopt_t Failed(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace

std::string PackageControl::PackageKey(const std::string& identifier, int packageVersion) {
  return identifier + "+" + std::to_string(packageVersion);
}

std::optional<PackageControl> PackageControl::Parse(std::string_view json, std::string* error) {
  // With exceptions turned off, malformed text comes back as a discarded value, tested next.
  const Json doc = Json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded()) return Failed(error, "not a JSON document");
  PackageControl out;
  if (doc.is_null()) return out;
  if (!doc.is_object()) return Failed(error, "the document is not a JSON object");
  const Json* map = Member(doc, "mPackageControlInfo");
  if (!map || map->is_null()) return out;
  if (!map->is_object()) return Failed(error, "\"mPackageControlInfo\" is not a JSON object");
  for (auto it = map->begin(); it != map->end(); ++it) {
    // A null record is still stored, with all defaults, so Choose returns it for its key instead
    // of going on to "Default".
    PackageControlInfo info;
    if (!it->is_null()) {
      if (!it->is_object()) return Failed(error, "record \"" + it.key() + "\" is not a JSON object");
      std::string why;
      if (!ReadRecord(*it, info, why)) return Failed(error, "record \"" + it.key() + "\": " + why);
    }
    out.mPackageControlInfo.emplace(it.key(), std::move(info));
  }
  return out;
}

std::optional<PackageControl> PackageControl::FromBytes(std::span<const std::uint8_t> bytes,
                                                        std::string* error) {
  return Parse(engine::TextEncoding::DecodeWithBom(bytes, engine::TextEncodingKind::Utf16LE), error);
}

const PackageControlInfo* PackageControl::Choose(const std::string& packageKey) const {
  auto it = mPackageControlInfo.find(packageKey);
  // Keys must match exactly, letter case included, unlike member names. The returned pointer
  // refers into the map and is valid only while that entry exists.
  if (it == mPackageControlInfo.end()) it = mPackageControlInfo.find(DEFAULT_KEY);
  return it == mPackageControlInfo.end() ? nullptr : &it->second;
}
