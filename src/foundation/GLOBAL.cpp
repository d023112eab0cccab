#include "foundation/GLOBAL.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/DeviceId.h"
#include "engine/DeviceServices.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberParse.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "foundation/GameEntry.h"
#include "foundation/GlobalHooks.h"
#include "foundation/SoundService.h"

bool GLOBAL::ShowSplashCompeny = true;
bool GLOBAL::NeedUpdate = true;
std::string GLOBAL::MashineID;
std::string GLOBAL::CONFIDENTIALITYAGREEMENT_URL;
std::string GLOBAL::FacebookShareGoToURL;
std::string GLOBAL::FacebookShareURLFormat;
int GLOBAL::InviteCodeType = 0;
bool GLOBAL::VistorLogin = true;
bool GLOBAL::PhoneLogin = true;
bool GLOBAL::FacebookLogin = true;
std::string GLOBAL::NoticeInfoURL;
std::string GLOBAL::AdMobUnitID;
std::string GLOBAL::BundleIdentifier;
std::string GLOBAL::mPackageControlURL;
std::string GLOBAL::mfolder_Resource;
std::string GLOBAL::GemMazeCtrlKey;
std::string GLOBAL::GemMazeCtrlIV;
int GLOBAL::PACKAGECHANNEL = 2;
std::int64_t GLOBAL::s_lTimeZone = 0;
std::int32_t GLOBAL::RankPlaceLimit = 1000;

namespace {

void ResetSettings() {
  GLOBAL::ShowSplashCompeny = true;
  GLOBAL::NeedUpdate = true;
  GLOBAL::MashineID.clear();
  GLOBAL::CONFIDENTIALITYAGREEMENT_URL.clear();
  GLOBAL::FacebookShareGoToURL.clear();
  GLOBAL::FacebookShareURLFormat.clear();
  GLOBAL::InviteCodeType = 0;
  GLOBAL::VistorLogin = true;
  GLOBAL::PhoneLogin = true;
  GLOBAL::FacebookLogin = true;
  GLOBAL::NoticeInfoURL.clear();
  GLOBAL::AdMobUnitID.clear();
  GLOBAL::BundleIdentifier.clear();
  GLOBAL::mPackageControlURL.clear();
  GLOBAL::mfolder_Resource.clear();
  GLOBAL::GemMazeCtrlKey.clear();
  GLOBAL::GemMazeCtrlIV.clear();
  GLOBAL::PACKAGECHANNEL = 2;
  GLOBAL::s_lTimeZone = 0;
  GLOBAL::RankPlaceLimit = 1000;
}

[[maybe_unused]] const bool kGlobalReset = (engine::Registry::AddReset("GLOBAL", ResetSettings), true);

// The settings the file may give: its key, the setting, and whether it must be a web address.
struct FileSetting {
  const char* key;
  std::string* target;
  bool webAddress;
};
const FileSetting kFileSettings[] = {
    {"CONFIDENTIALITYAGREEMENT_URL", &GLOBAL::CONFIDENTIALITYAGREEMENT_URL, true},
    {"FacebookShareGoToURL", &GLOBAL::FacebookShareGoToURL, true},
    {"FacebookShareURLFormat", &GLOBAL::FacebookShareURLFormat, true},
    {"AdMobUnitID", &GLOBAL::AdMobUnitID, false},
    {"BundleIdentifier", &GLOBAL::BundleIdentifier, false},
    {"mPackageControlURL", &GLOBAL::mPackageControlURL, true},
    {"GemMazeCtrlKey", &GLOBAL::GemMazeCtrlKey, false},
    {"GemMazeCtrlIV", &GLOBAL::GemMazeCtrlIV, false},
};

// TimeZone / 100 hours, from row 1 of the constant table; 0 until the login phase has read the
// table.
double ServerZoneHours() {
  const auto& zone = GlobalHooks::Get().ServerZoneHours;
  return zone ? zone() : 0.0;
}

engine::DateTime Epoch() { return *engine::DateTime::FromParts(1970, 1, 1); }

// The first n parts as numbers, or false when there are fewer or one does not parse.
// Read in place (a fish birth parses its offset this way): the brackets are dropped from each
// part on the stack, as the whole text would have them dropped.
bool ParseFloats(std::string_view str, std::size_t n, float* out) {
  std::size_t found = 0;
  std::size_t start = 0;
  char buffer[64];
  std::string longPart;
  while (found < n) {
    const std::size_t comma = str.find(',', start);
    const std::string_view part =
        str.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    std::string_view clean = part;
    if (part.find_first_of("()") != std::string_view::npos) {
      std::size_t k = 0;
      if (part.size() <= sizeof buffer) {
        for (char c : part)
          if (c != '(' && c != ')') buffer[k++] = c;
        clean = std::string_view(buffer, k);
      } else {
        longPart.clear();
        for (char c : part)
          if (c != '(' && c != ')') longPart.push_back(c);
        clean = longPart;
      }
    }
    const auto v = engine::NumberParse::ParseFloat(clean);
    if (!v) return false;
    out[found++] = *v;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return found == n;
}

// The ground types the lobby can take a player into.
bool IsEnterableGroundType(int type) {
  switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 11:
    case 21:
      return true;
    default:
      return false;
  }
}

std::optional<GlobalHooks::GroundNeeds> GroundRow(int groundID) {
  const auto& rowOf = GlobalHooks::Get().GroundRow;
  std::optional<GlobalHooks::GroundNeeds> row = rowOf ? rowOf(groundID) : std::nullopt;
  if (!row) GLOBAL::LogError(engine::StringFormat::Format("ZR_GroundCfg Not Found!ID:{0}", groundID));
  return row;
}

int PlayerVIPLevel() {
  const auto& level = GlobalHooks::Get().VIPLevel;
  return level ? level() : 0;
}

int PlayerClassicCannonLevel() {
  const auto& level = GlobalHooks::Get().ClassicCannonLevel;
  return level ? level() : 0;
}

bool PlayerIsItemEnough(int itemType, std::int64_t itemNum) {
  const auto& enough = GlobalHooks::Get().IsItemEnough;
  return enough && enough(itemType, itemNum);
}

// The day's free auto-fire allowance, never negative.
std::int64_t FreeSecondsForDay() {
  const auto& allowance = GlobalHooks::Get().AutoFireFreeSecondForDay;
  const std::int64_t seconds = allowance ? allowance() : 0;
  return seconds > 0 ? seconds : 0;
}

std::uint32_t PlayerUserID() {
  const auto& id = GlobalHooks::Get().UserID;
  return id ? id() : 0;
}

std::int64_t PlayerServerTimeStamp() {
  const auto& stamp = GlobalHooks::Get().PlayerServerTimeStamp;
  return stamp ? stamp() : 0;
}

std::string AutoFreeTimeKey() {
  return engine::StringFormat::Format(GLOBAL::SAVEKEY_AUTO_FREE_TIME, PlayerUserID());
}

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

void RemoveAll(std::string& s, std::string_view what) {
  for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p)) s.erase(p, what.size());
}

}  // namespace

// --- settings file ----------------------------------------------------------------------

bool GLOBAL::ApplySettings(std::string_view json) {
  nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    LogError("global settings: not a JSON object");
    return false;
  }
  // Check everything first, so a bad file changes nothing.
  std::vector<std::pair<std::string*, std::string>> values;
  for (const FileSetting& s : kFileSettings) {
    auto it = doc.find(s.key);
    if (it == doc.end()) continue;
    if (!it->is_string()) {
      LogError(std::string("global settings: ") + s.key + " must be a text");
      return false;
    }
    std::string value = it->get<std::string>();
    if (s.webAddress && !value.empty() && !engine::DeviceServices::IsWebAddress(value)) {
      LogError(std::string("global settings: ") + s.key + " must be an http or https address");
      return false;
    }
    values.emplace_back(s.target, std::move(value));
  }
  for (auto& [target, value] : values) *target = std::move(value);
  return true;
}

bool GLOBAL::LoadSettings(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LogError("global settings: cannot open " + path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ApplySettings(text.str());
}

std::string GLOBAL::DefaultSettingsPath() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return SETTINGS_FILE;
  return (exe.parent_path() / SETTINGS_FILE).string();
}

// --- paths and addresses ----------------------------------------------------------------

GlobalHooks& GlobalHooks::Get() {
  static GlobalHooks hooks;
  return hooks;
}

std::string GLOBAL::FOLDER_RESOURCE_ROOT() {
  const std::string& folder = mfolder_Resource.empty() ? engine::Files::GetDataDir() : mfolder_Resource;
  return engine::StringFormat::Format("{0}/{1}", folder, "Assetbundle/");
}

std::string GLOBAL::URL_DYNAMIC_TIME() {
  return engine::StringFormat::Format("?time={0}", engine::DateTime::LocalNowTicks());
}

std::string GLOBAL::GetMachineID() {
  std::string id;
  AssignMachineID(id);
  return id;
}

void GLOBAL::AssignMachineID(std::string& out) {
  if (!MashineID.empty()) {
    out.assign(MashineID);
    return;
  }
  out.assign("999").append(engine::DeviceId::Get());
  if (out.size() > 32) out.resize(32);
}

std::string GLOBAL::GetDomain(std::string_view url) {
  if (url.empty()) return {};
  std::string rest(url);
  RemoveAll(rest, "http://");
  RemoveAll(rest, "https://");
  std::size_t slash = rest.find('/');
  return slash == std::string::npos ? rest : rest.substr(0, slash);
}

// --- diagnostics ------------------------------------------------------------------------

void GLOBAL::Log(std::string_view text) { engine::LogInfo(text); }
void GLOBAL::LogWarning(std::string_view text) { engine::LogWarning(text); }
void GLOBAL::LogError(std::string_view text) { engine::LogError(text); }

// --- object hierarchy -------------------------------------------------------------------

engine::GameObject* GLOBAL::findChildObj(std::string_view name, const engine::GameObject* parent,
                                         bool recursion) {
  if (!parent) return nullptr;
  for (const auto& child : parent->GetChildren())
    if (child->GetName() == name) return child.get();
  if (!recursion) return nullptr;
  for (const auto& child : parent->GetChildren())
    if (engine::GameObject* found = findChildObj(name, child.get(), true)) return found;
  return nullptr;
}

void GLOBAL::RecursiveSetLayer(engine::GameObject* go, int layer) {
  if (go) go->SetLayerRecursively(layer);
}

// --- values and geometry ----------------------------------------------------------------

engine::Vector3 GLOBAL::String2Vector3(std::string_view str) {
  float v[3];
  if (!ParseFloats(str, 3, v)) return engine::Vector3::Zero();
  return {v[0], v[1], v[2]};
}

engine::Quaternion GLOBAL::String2Quaternion(std::string_view str) {
  float v[4];
  if (!ParseFloats(str, 4, v)) return {0, 0, 0, 0};
  return {v[0], v[1], v[2], v[3]};
}

float GLOBAL::PointToXYAngle(engine::Vector3 startPos, engine::Vector3 endPos) {
  engine::Vector3 dir = (endPos - startPos).Normalized();
  float angle = std::atan2(dir.y, dir.x) * 57.29578f;
  if (angle < 0) angle += 360.0f;
  return angle;
}

engine::Vector3 GLOBAL::SeatToPos(int playerSeat, int mySeat, std::span<const engine::Vector3> poss) {
  int index = playerSeat;
  if (mySeat == 2 || mySeat == 3) {
    if (playerSeat == 0 || playerSeat == 1)
      index = playerSeat + 2;
    else if (playerSeat == 2 || playerSeat == 3)
      index = playerSeat - 2;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= poss.size()) return engine::Vector3::Zero();
  return poss[static_cast<std::size_t>(index)];
}

bool GLOBAL::IsInArray(std::uint32_t x, std::span<const std::uint32_t> array) {
  for (std::uint32_t v : array)
    if (v == x) return true;
  return false;
}

std::string GLOBAL::NumToShowString(std::int64_t num) {
  // Digits of the magnitude (as unsigned, so the lowest number has one too), then a comma
  // before every group of three from the right. Built in place: the HUD shows a changed count
  // every frame, and a short result needs no heap.
  const std::uint64_t magnitude =
      num < 0 ? 0 - static_cast<std::uint64_t>(num) : static_cast<std::uint64_t>(num);
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const std::size_t n = static_cast<std::size_t>(end - digits);
  char text[40];
  std::size_t len = 0;
  if (num < 0) text[len++] = '-';
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) text[len++] = ',';
    text[len++] = digits[i];
  }
  return std::string(text, len);
}

// --- time -------------------------------------------------------------------------------

std::int64_t GLOBAL::GetTimeStamp(const engine::DateTime& dt) {
  engine::DateTime utc = dt.ToUniversalTime();
  return (utc.Ticks() - engine::DateTime::UNIX_EPOCH_TICKS) / engine::DateTime::TICKS_PER_MILLISECOND;
}

engine::DateTime GLOBAL::GetDateTime(std::int64_t timeStamp) {
  auto utc = engine::DateTime::FromUnixMilliseconds(timeStamp, engine::DateTimeKind::Utc);
  return utc ? utc->ToLocalTime() : Epoch().SpecifyKind(engine::DateTimeKind::Utc).ToLocalTime();
}

engine::DateTime GLOBAL::ToServerTime(std::int64_t value) {
  auto t = Epoch().AddMilliseconds(static_cast<double>(value));
  if (t) t = t->AddHours(ServerZoneHours());
  return t ? *t : Epoch();
}

std::int64_t GLOBAL::ToTimeSpan(const engine::DateTime& value) {
  engine::DateTime utc = value;
  switch (value.Kind()) {
    case engine::DateTimeKind::Unspecified: {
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
  return (utc.Ticks() - engine::DateTime::UNIX_EPOCH_TICKS) / engine::DateTime::TICKS_PER_MILLISECOND;
}

bool GLOBAL::IsSameDay(std::int64_t timestamp1, std::int64_t timestamp2) {
  // Wide sums: a stamp from outside may sit at the end of the 64-bit range.
  const __int128 zone = s_lTimeZone;
  return (timestamp1 + zone) / 86400000 == (timestamp2 + zone) / 86400000;
}

int GLOBAL::DaysInMonth(const engine::DateTime& date) {
  return engine::DateTime::DaysInMonth(date.Year(), date.Month());
}

// --- player state and shared services ---------------------------------------------------

int GLOBAL::CurLanguage() { return engine::PlayerPrefs::GetInt(SAVEKEY_LANGUAGE, 0); }

void GLOBAL::CopyTextToClipboard(const std::string& text) {
  if (GameEntry* main = GameEntry::Instance()) main->JX_GooglePay_CopyTextToClipboard(text);
}

void GLOBAL::RefreshRedPoint() { Run(GlobalHooks::Get().RefreshRedPoint); }

void GLOBAL::ShowFunctionNotOpenTips() { Run(GlobalHooks::Get().ShowFunctionNotOpenTips); }

bool GLOBAL::IsGroundOpen(int groundID) {
  if (!IsMatchGround(groundID) && !IsEnterableGroundType(groundID)) return false;
  const auto row = GroundRow(groundID);
  if (!row) return false;
  return PlayerVIPLevel() >= row->NeedVIPLV &&
         PlayerClassicCannonLevel() >= row->NeedCannonLV;
}

bool GLOBAL::IsGroundCanEnter(int groundID) {
  const auto row = GroundRow(groundID);
  if (!row || !IsEnterableGroundType(row->GroundType)) return false;
  return PlayerClassicCannonLevel() >= row->NeedCannonLV &&
         PlayerVIPLevel() >= row->NeedVIPLV &&
         PlayerIsItemEnough(row->NeedItemType, row->NeedItemNum);
}

std::int64_t GLOBAL::LessFreeTime() {
  const std::int64_t allowance = FreeSecondsForDay();
  const std::string value = engine::PlayerPrefs::GetString(AutoFreeTimeKey(), "0_0");
  std::int64_t used = 0;
  const std::size_t sep = value.find('_');
  if (sep != std::string::npos) {
    const auto stamp = engine::NumberParse::ParseLong(std::string_view(value).substr(0, sep));
    const auto seconds = engine::NumberParse::ParseLong(std::string_view(value).substr(sep + 1));
    if (stamp && seconds && IsSameDay(*stamp, PlayerServerTimeStamp())) used = *seconds;
  }
  // A stored count outside the day's range (the file is outside input) gives no extra time.
  used = std::clamp<std::int64_t>(used, 0, allowance);
  return allowance - used;
}

void GLOBAL::SaveLessFreeTime(std::int64_t lessTime) {
  const std::int64_t allowance = FreeSecondsForDay();
  // In 128 bits: a lessTime at either end of the range must not wrap.
  const __int128 wanted = static_cast<__int128>(allowance) - lessTime;
  const std::int64_t used =
      wanted < 0 ? 0 : (wanted > allowance ? allowance : static_cast<std::int64_t>(wanted));
  engine::PlayerPrefs::SetString(
      AutoFreeTimeKey(), engine::StringFormat::Format("{0}_{1}", PlayerServerTimeStamp(), used));
  engine::PlayerPrefs::Save();
}

void GLOBAL::DiamondNotEnough() { Run(GlobalHooks::Get().DiamondNotEnough); }

void GLOBAL::AnswerClosed(Callback callback) {
  if (callback)
    callback(Params{});
  else
    SoundService::PlayWndSound(SoundService::WndSound::Close1);
}

void GLOBAL::LoginOnOtherPlaceCallback(bool, std::shared_ptr<Params>) { Run(GlobalHooks::Get().BackToLogin); }

void GLOBAL::ShowKickOutTips() { Run(GlobalHooks::Get().ShowKickOutTips); }
