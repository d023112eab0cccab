/*
 * Holds client-wide static settings with their starting values and converts between server time
 * stamps and date-times. The conversions read the zone from the constant table at each call, while
 * the same-day test uses the offset stored in s_lTimeZone, so the two agree only once that field
 * matches the table. Two functions registered with the engine put the statics back to their
 * starting values.
 */
#include "core/GLOBAL.h"

#include "core/tables/ZR_ConstantConfig.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"

bool GLOBAL::ShowSplashCompeny = true;
std::int64_t GLOBAL::s_lTimeZone = 0;

namespace {
// The comma expression registers the reset while statics are initialised. The lambda repeats the
// starting values above, so a changed default must be changed in both places.
[[maybe_unused]] const bool kGlobalReset = (engine::Registry::AddReset("GLOBAL",
                                                                       [] {
                                                                         GLOBAL::ShowSplashCompeny = true;
                                                                         GLOBAL::s_lTimeZone = 0;
                                                                       }),
                                            true);

// TimeZone / 100 hours, from row 1 of the constant table; 0 until the login phase has read the
// table (asking earlier would build the manager before its table is there and leave it empty).
double ServerZoneHours() {
  if (!ZR_ConstantConfigManager::HasInstance()) return 0;
  const ZR_ConstantConfig* c = ZR_ConstantConfigManager::Instance().Const();
  // Dividing by 100.0 keeps part hours: a TimeZone of 650 gives 6.5.
  return c ? c->TimeZone / 100.0 : 0.0;
}

engine::DateTime Epoch() { return *engine::DateTime::FromParts(1970, 1, 1); }
}  // namespace

engine::DateTime GLOBAL::ToServerTime(std::int64_t value) {
  auto t = Epoch().AddMilliseconds(static_cast<double>(value));
  // With TimeZone 650, stamp 0 becomes 1970-01-01 06:30.
  if (t) t = t->AddHours(ServerZoneHours());
  return t ? *t : Epoch();
}

std::int64_t GLOBAL::ToTimeSpan(const engine::DateTime& value) {
  engine::DateTime utc = value;
  switch (value.Kind()) {
    case engine::DateTimeKind::Unspecified: {
      // Undoes the shift of ToServerTime, so 1970-01-01 06:30 with TimeZone 650 gives 0 again.
      auto shifted = value.AddHours(-ServerZoneHours());
      if (!shifted) return 0;
      utc = *shifted;
      break;
    }
    case engine::DateTimeKind::Utc:
      break;
    case engine::DateTimeKind::Local:
      utc = value.ToUniversalTime();
      break;
  }
  // Integer division drops any part of a millisecond.
  return (utc.Ticks() - engine::DateTime::UNIX_EPOCH_TICKS) / engine::DateTime::TICKS_PER_MILLISECOND;
}

bool GLOBAL::IsSameDay(std::int64_t timestamp1, std::int64_t timestamp2) {
  // Adding the offset first moves the day boundary to the server's midnight. With an offset of
  // 23400000 (6.5 hours), stamps 62999999 and 63000000 give days 0 and 1.
  return (timestamp1 + s_lTimeZone) / 86400000 == (timestamp2 + s_lTimeZone) / 86400000;
}
std::string GLOBAL::FOLDER_RESOURCE_ROOT() { return engine::Files::ResourceRoot(); }

void GLOBAL::Log(std::string_view text) { engine::LogInfo(text); }
void GLOBAL::LogWarning(std::string_view text) { engine::LogWarning(text); }
void GLOBAL::LogError(std::string_view text) { engine::LogError(text); }

// --- Settings of the start-up update ---------------------------------------------------

bool GLOBAL::NeedUpdate = true;
std::string GLOBAL::BundleIdentifier;
std::string GLOBAL::mPackageControlURL;
int GLOBAL::InviteCodeType = 0;
std::string GLOBAL::NoticeInfoURL;
bool GLOBAL::VistorLogin = true;
bool GLOBAL::PhoneLogin = true;
bool GLOBAL::FacebookLogin = true;
std::string GLOBAL::CONFIDENTIALITYAGREEMENT_URL;
std::string GLOBAL::FacebookShareGoToURL;
std::string GLOBAL::FacebookShareURLFormat;
std::string GLOBAL::AdMobUnitID;

namespace {
// Also clears the two values VersionSettings::Apply fills in, so they must be loaded again after a
// reset.
[[maybe_unused]] const bool kGlobalUpdateSettingsReset =
    (engine::Registry::AddReset("GLOBAL update settings",
                                [] {
                                  GLOBAL::NeedUpdate = true;
                                  GLOBAL::BundleIdentifier.clear();
                                  GLOBAL::mPackageControlURL.clear();
                                  GLOBAL::InviteCodeType = 0;
                                  GLOBAL::NoticeInfoURL.clear();
                                  GLOBAL::VistorLogin = true;
                                  GLOBAL::PhoneLogin = true;
                                  GLOBAL::FacebookLogin = true;
                                  GLOBAL::CONFIDENTIALITYAGREEMENT_URL.clear();
                                  GLOBAL::FacebookShareGoToURL.clear();
                                  GLOBAL::FacebookShareURLFormat.clear();
                                  GLOBAL::AdMobUnitID.clear();
                                }),
     true);
}  // namespace

std::string GLOBAL::URL_DYNAMIC_TIME() {
  // Starts a query with "?", so the address it is appended to must not have one already.
  return "?time=" + std::to_string(engine::DateTime::LocalNowTicks());
}
