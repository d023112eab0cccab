#pragma once
// Start-up settings and small helpers shared by the whole client.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

class GLOBAL {
 public:
  // The object list an asynchronous result travels in; its contents are fixed by each producer.
  using Params = std::vector<std::any>;
  using Callback = std::function<void(const Params&)>;

  // --- settings (some overwritten by the package-control file at start-up) ---

  // Whether the opening movie plays at start-up.
  static bool ShowSplashCompeny;
  // Whether the version manager fetches the package-control file first.
  static bool NeedUpdate;
  // When not empty, the device id (GetMachineID).
  static std::string MashineID;
  // The privacy-policy page the login window opens.
  static std::string CONFIDENTIALITYAGREEMENT_URL;
  // The app's store page that a Facebook share links to.
  static std::string FacebookShareGoToURL;
  // The share page: {0} title, {1} content, {2} picture address, {3} app address.
  static std::string FacebookShareURLFormat;
  // 0: no invitation-code step after login.
  static int InviteCodeType;
  // Which login buttons the login window shows.
  static bool VistorLogin;
  static bool PhoneLogin;
  static bool FacebookLogin;
  // The notice document's address; empty: no notice board.
  static std::string NoticeInfoURL;
  // The rewarded-ad unit passed to the Android side.
  static std::string AdMobUnitID;
  // The app's package id: selects its entry in the package-control file.
  static std::string BundleIdentifier;
  // Where the package-control file is fetched from.
  static std::string mPackageControlURL;
  // The persistent data folder; empty stands for the platform's one (engine::Files).
  static std::string mfolder_Resource;
  // The Channel of every HTTP request.
  static int PACKAGECHANNEL;
  // The gem maze's control text is enciphered with this key and IV (their UTF-16LE bytes: 8 and
  // 4 characters); they must equal the server's. Never logged.
  static std::string GemMazeCtrlKey;
  static std::string GemMazeCtrlIV;
  // The server's zone offset in ms: ZR_ConstantConfig.TimeZone x 36000, set by the login phase.
  static std::int64_t s_lTimeZone;
  // The most ranked places any ranking is sized to (the match rankings' rank rows, the ground
  // rankings' place counts), whatever place count the server's configuration names.
  static std::int32_t RankPlaceLimit;

  // The per-deployment addresses and ids above are read from this file at start-up.
  static constexpr const char* SETTINGS_FILE = "config/global.json";
  // Reads a settings document (a JSON object of setting names and texts; unknown names are
  // ignored). False, and nothing changed, when a known setting is not a text or an address
  // is not an http or https address.
  static bool ApplySettings(std::string_view json);
  // Reads the file and applies it; false (settings unchanged) when it is missing or bad.
  static bool LoadSettings(const std::string& path);
  // The settings file beside the running program.
  static std::string DefaultSettingsPath();

  // --- paths and addresses ---

  // The local resource folder the start-up update fills: the data folder + "/Assetbundle/".
  static std::string FOLDER_RESOURCE_ROOT();
  // "?time=" and the device's local time in ticks: defeats caches on download addresses.
  static std::string URL_DYNAMIC_TIME();
  // MashineID when set; otherwise "999" and the device's identifier, at most 32 characters.
  static std::string GetMachineID();
  // The same, written into a text the caller keeps (its room reused).
  static void AssignMachineID(std::string& out);
  // The host part of an address: no "http://" or "https://", up to the first "/"; empty for
  // an empty address.
  static std::string GetDomain(std::string_view url);

  // --- diagnostics: silent unless the engine's log is made verbose ---
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

  // --- object hierarchy ---

  // The first direct child named `name`; with recursion, when no direct child matches, each
  // child's subtree in child order. Null when parent is null or nothing matches.
  static engine::GameObject* findChildObj(std::string_view name, const engine::GameObject* parent,
                                          bool recursion);
  // The render layer of go and every descendant.
  static void RecursiveSetLayer(engine::GameObject* go, int layer);

  // --- values and geometry ---

  static float LerpFloat(float a, float b, float t) { return a + (b - a) * t; }
  // "(x,y,z)" to a vector; the zero vector unless the first three parts are numbers.
  static engine::Vector3 String2Vector3(std::string_view str);
  // "(x,y,z,w)" to a quaternion; all four components 0 unless the first four are numbers.
  static engine::Quaternion String2Quaternion(std::string_view str);
  // Degrees 0 to 360 of the direction start -> end in the x-y plane.
  static float PointToXYAngle(engine::Vector3 startPos, engine::Vector3 endPos);
  // The position of playerSeat as the player at mySeat sees it: the own side is always drawn
  // at the bottom, so seats 2 and 3 see the table turned. The zero vector when the list has
  // no such position.
  static engine::Vector3 SeatToPos(int playerSeat, int mySeat, std::span<const engine::Vector3> poss);
  static bool IsInArray(std::uint32_t x, std::span<const std::uint32_t> array);
  // The number with a "," every three digits ("1,000,005"); a negative one with its "-".
  static std::string NumToShowString(std::int64_t num);

  // --- time ---

  // dt as UTC, in whole milliseconds since 1970 (unspecified counts as local time).
  static std::int64_t GetTimeStamp(const engine::DateTime& dt);
  // A stamp as the device's local time.
  static engine::DateTime GetDateTime(std::int64_t timeStamp);
  // The server's wall clock of a time stamp (ms since 1970 UTC), unspecified kind: 1970-01-01
  // plus the stamp plus TimeZone/100 hours; 1970-01-01 when the conversion fails.
  static engine::DateTime ToServerTime(std::int64_t value);
  // A date-time back to a time stamp, by kind: unspecified is a server date-time, UTC stays,
  // local goes through UTC; 0 when the conversion fails.
  static std::int64_t ToTimeSpan(const engine::DateTime& value);
  // Whether two stamps fall on the same server calendar day.
  static bool IsSameDay(std::int64_t timestamp1, std::int64_t timestamp2);
  static int DaysInMonth(const engine::DateTime& date);

  // --- grounds ---

  // Match grounds are 100 to 199.
  static bool IsMatchGround(int groundID) { return groundID >= 100 && groundID <= 199; }
  // A match ground or ground 1, 2, 3, 4, 7, 11 or 21 whose VIP level and classic cannon level
  // the player has; false for a ground without a row of the ground table.
  static bool IsGroundOpen(int groundID);
  // The ground's row is of type 1, 2, 3, 4, 7, 11 or 21, the player has its classic cannon
  // level and VIP level and holds the items it asks for; false without a row.
  static bool IsGroundCanEnter(int groundID);

  // --- player state and shared services ---

  // The chosen font of typed texts ("SAVEKEY_LANGUAGE"): 0 Unicode, 1 Zawgyi; 0 when unset.
  static int CurLanguage();
  static constexpr const char* SAVEKEY_LANGUAGE = "SAVEKEY_LANGUAGE";
  // Copies a text through the Android side.
  static void CopyTextToClipboard(const std::string& text);
  // Refreshes the red points of the mail window, the lobby, the in-room function bar, the
  // task window and the exchange window's sheets, in that order.
  static void RefreshRedPoint();
  // Seconds of free auto-fire left today: the day's allowance less what was used on the
  // current server day (the preference "<user id>_Auto_Free_Time", "<stamp>_<used>"; a value
  // that does not read counts as nothing used).
  static std::int64_t LessFreeTime();
  // Stores what is left (used = allowance - lessTime, within 0 .. allowance) with the current
  // server time, and saves the preferences at once.
  static void SaveLessFreeTime(std::int64_t lessTime);
  static constexpr const char* SAVEKEY_AUTO_FREE_TIME = "{0}_Auto_Free_Time";
  // The window-open sound 6 and the message box with text 350 ("not open yet"), no callback.
  static void ShowFunctionNotOpenTips();
  // The message box with text 1206 (diamonds short), mask on: OK opens the shop on its
  // diamond sheet, the close button does nothing.
  static void DiamondNotEnough();
  // How a closed window answers its opener: the callback with an empty list, or the close
  // sound when nobody waits. The callback is a copy, so it may reopen the window.
  static void AnswerClosed(Callback callback);
  static constexpr int TEXT_DIAMOND_NOT_ENOUGH = 1206;
  // Forced log-out: mail polling stops, broadcasts and friend chats are cleared and the
  // message box shows text 3; whichever button closes it, the room is cleared, every window
  // hidden and the client goes back to login. Nothing while its box is up or waiting, so
  // several refusals in a row log out once.
  static void ShowKickOutTips();
  static constexpr int TEXT_FUNCTION_NOT_OPEN = 350;
  static constexpr int TEXT_KICK_OUT = 3;
  // Message-box answer that ends the session: every window hidden and the client back to
  // login, whichever button was pressed.
  static void LoginOnOtherPlaceCallback(bool OK, std::shared_ptr<Params> params);
};
