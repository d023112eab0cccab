/*
 * Checks GLOBAL's helpers one group at a time: number and text parsing, angles and seats, object
 * search, server days and clock stamps, paths and ids, preferences, red points and settings. Most
 * cases are tables of input and expected output, run in a loop that streams the input so a failure
 * names its row. The later groups write shared state instead (GLOBAL's settings, the player
 * preferences, the fixed clock) and then read it back through the helper. The red point case
 * installs recording windows that append to one shared trace. The settings cases use the fixture's
 * temporary folder and its captured log.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "tables/ZR_ConstantConfig.h"
#include "core_global/GlobalFixture.h"
#include "engine/DateTime.h"
#include "engine/DeviceId.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "lobby/MainWndController.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "shop/ExchangeWndController.h"
#include "social/MailWndController.h"
#include "tasks/TaskWndController.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class GlobalHelpersTest : public globaltest::GlobalFixture {};

// --- numbers and texts ------------------------------------------------------------------

TEST_F(GlobalHelpersTest, NumToShowStringGroupsThreeDigits) {
  // The sign is kept apart from the grouping, so -1234 gives "-1,234". The smallest 64-bit value
  // is listed because its magnitude, 9,223,372,036,854,775,808, does not fit a signed 64-bit
  // integer; a helper that simply negated its input would overflow there.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {1001, "1,001"},
      {12345, "12,345"},
      {1000005, "1,000,005"},  // inner groups keep their zeros
      {100010001, "100,010,001"},
      {999999999999999, "999,999,999,999,999"},
      // Beyond five groups and below zero the grouping simply goes on.
      {1000000000000000, "1,000,000,000,000,000"},
      {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
      {-5, "-5"},
      {-1234, "-1,234"},
      {-1000005, "-1,000,005"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (auto [num, text] : cases) EXPECT_EQ(GLOBAL::NumToShowString(num), text) << num;
}

TEST_F(GlobalHelpersTest, String2Vector3NeedsThreeNumbers) {
  struct Case {
    const char* text;
    Vector3 expected;
  };
  // Brackets and spaces after the commas are optional. Failure is all or nothing: "1,2" gives the
  // zero vector, not (1, 2, 0), and an empty or unreadable part does the same. A caller therefore
  // can't tell bad text from a real (0,0,0).
  const Case cases[] = {
      {"(1.5,2,3)", {1.5f, 2, 3}},
      {"1.5,2,3", {1.5f, 2, 3}},
      {"(-1, 0.5, 20)", {-1, 0.5f, 20}},
      {"(1,2,3,4)", {1, 2, 3}},  // parts after the third are not read
      {"1,2", {}},
      {"(a,2,3)", {}},
      {"(1,,3)", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(GLOBAL::String2Vector3(c.text), c.expected) << c.text;
}

TEST_F(GlobalHelpersTest, String2QuaternionNeedsFourNumbersElseAllZero) {
  // The fallback is (0,0,0,0), which is not the identity rotation (0,0,0,1). The last two rows
  // have z = 1 in the text, so a helper that kept the parts it had already read would fail here.
  EXPECT_EQ(GLOBAL::String2Quaternion("(0,0.5,0,1)"), engine::Quaternion(0, 0.5f, 0, 1));
  EXPECT_EQ(GLOBAL::String2Quaternion("(0,0,1)"), engine::Quaternion(0, 0, 0, 0));
  EXPECT_EQ(GLOBAL::String2Quaternion("(0,0,1,x)"), engine::Quaternion(0, 0, 0, 0));
}

TEST_F(GlobalHelpersTest, GetDomainIsTheHostPart) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"http://api.example.com/api/WebService/Handle", "api.example.com"},
      {"https://host:8084/path?x=1", "host:8084"},
      {"host.only", "host.only"},
      {"HOST/x", "HOST"},
  };
  for (auto [url, domain] : cases) EXPECT_EQ(GLOBAL::GetDomain(url), domain) << url;
}

TEST_F(GlobalHelpersTest, LerpAndArrayTests) {
  // 2 + (6 - 2) * 0.25 = 3, and with 1.5 the result runs past the end value: 2 + 4 * 1.5 = 8.
  EXPECT_FLOAT_EQ(GLOBAL::LerpFloat(2, 6, 0.25f), 3);
  EXPECT_FLOAT_EQ(GLOBAL::LerpFloat(2, 6, 1.5f), 8);  // not clamped
  // 4,000,000,000 is above the signed 32-bit maximum, so this entry is found only while ids are
  // compared without being narrowed to a signed int.
  const std::vector<std::uint32_t> list = {3, 9, 4000000000u};
  EXPECT_TRUE(GLOBAL::IsInArray(9, list));
  EXPECT_TRUE(GLOBAL::IsInArray(4000000000u, list));
  EXPECT_FALSE(GLOBAL::IsInArray(4, list));
  EXPECT_FALSE(GLOBAL::IsInArray(0, {}));
}

TEST_F(GlobalHelpersTest, MatchGroundsAreOneHundredToOneNinetyNine) {
  // Both edges are pinned from either side: 99 and 200 are out, 100 and 199 are in.
  const std::pair<int, bool> cases[] = {{0, false},  {99, false}, {100, true},
                                        {150, true}, {199, true}, {200, false}};
  for (auto [ground, match] : cases) EXPECT_EQ(GLOBAL::IsMatchGround(ground), match) << ground;
}

// --- geometry ---------------------------------------------------------------------------

TEST_F(GlobalHelpersTest, PointToXYAngleRunsFromZeroTo360) {
  struct Case {
    Vector3 start, end;
    float degrees;
  };
  // The angle is measured from the positive x axis towards positive y, on end minus start: (1,1)
  // to (2,2) is the direction (1,1), so 45. Directions below the axis give 180 to 360 rather than
  // negative values, so (0,-2) is 270 and not -90.
  const Case cases[] = {
      {{0, 0}, {5, 0}, 0},    {{1, 1}, {2, 2}, 45},   {{0, 0}, {0, 3}, 90},      {{0, 0}, {-1, 0}, 180},
      {{0, 0}, {0, -2}, 270}, {{0, 0}, {1, -1}, 315}, {{0, 0, 0}, {3, 0, 9}, 0},  // z plays no part
  };
  for (const Case& c : cases)
    EXPECT_NEAR(GLOBAL::PointToXYAngle(c.start, c.end), c.degrees, 1e-3f) << c.degrees;
}

TEST_F(GlobalHelpersTest, SeatToPosDrawsTheOwnSideAtTheBottom) {
  // Positions 0 and 1 lie at the bottom (y = -1), 2 and 3 at the top. Seats 0 and 1 keep the list
  // order; for seats 2 and 3 everyone moves by two places, so with mySeat 2, seat 2 takes position
  // 0 and seat 0 takes position 2.
  const std::vector<Vector3> poss = {{0, -1}, {1, -1}, {1, 1}, {0, 1}};
  // mySeat -> the position index of seats 0, 1, 2, 3.
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {0, 1, 2, 3}},
      {1, {0, 1, 2, 3}},
      {2, {2, 3, 0, 1}},
      {3, {2, 3, 0, 1}},
  };
  for (const auto& [mySeat, indices] : cases)
    for (int seat = 0; seat < 4; ++seat)
      EXPECT_EQ(GLOBAL::SeatToPos(seat, mySeat, poss), poss[indices[seat]]) << mySeat << " " << seat;
  // A seat the list has no position for gives the zero vector rather than a read past it.
  EXPECT_EQ(GLOBAL::SeatToPos(4, 0, poss), Vector3());
  EXPECT_EQ(GLOBAL::SeatToPos(-1, 0, poss), Vector3());
  // The bound applies to the position after the move: seat 1 seen from seat 2 needs position 3,
  // which a list of three does not have.
  EXPECT_EQ(GLOBAL::SeatToPos(1, 2, std::vector<Vector3>(3)), Vector3());
}

// --- object hierarchy -------------------------------------------------------------------

TEST_F(GlobalHelpersTest, FindChildObjLooksAtDirectChildrenBeforeGoingDeeper) {
  // P holds X, A and Z in that order, and X holds Y, V and C. One A lies under Y and another
  // directly under P; one C lies under V and another directly under X; the only B is two levels
  // down, under W. X is created before P's own A, so a plain depth-first search would meet the
  // deeper A first and fail.
  GameObject& p = GameObject::Create("P");
  GameObject& x = GameObject::Create("X", &p);
  GameObject& deepA = GameObject::Create("A", &GameObject::Create("Y", &x));
  GameObject& directA = GameObject::Create("A", &p);
  GameObject& z = GameObject::Create("Z", &p);
  GameObject& onlyDeep = GameObject::Create("B", &GameObject::Create("W", &z));
  GameObject& underX = GameObject::Create("C", &GameObject::Create("V", &x));
  GameObject& xDirectC = GameObject::Create("C", &x);

  EXPECT_EQ(GLOBAL::findChildObj("A", &p, false), &directA);
  EXPECT_EQ(GLOBAL::findChildObj("A", &p, true), &directA);  // wins over the deeper one under X
  EXPECT_EQ(GLOBAL::findChildObj("A", &x, true), &deepA);
  EXPECT_EQ(GLOBAL::findChildObj("B", &p, false), nullptr);
  EXPECT_EQ(GLOBAL::findChildObj("B", &p, true), &onlyDeep);
  // Within X, its direct child C is found before the C under its earlier child V.
  EXPECT_EQ(GLOBAL::findChildObj("C", &p, true), &xDirectC);
  EXPECT_NE(&underX, &xDirectC);
  EXPECT_EQ(GLOBAL::findChildObj("P", &p, true), nullptr);  // the parent itself is not a child
  // A null parent is allowed and finds nothing.
  EXPECT_EQ(GLOBAL::findChildObj("A", nullptr, true), nullptr);
}

TEST_F(GlobalHelpersTest, RecursiveSetLayerReachesEveryDescendant) {
  GameObject& root = GameObject::Create("R");
  GameObject& leaf = GameObject::Create("L", &GameObject::Create("M", &root));
  // The leaf is a grandchild, so setting only the root and its direct children would not pass. A
  // null root is accepted as well.
  GLOBAL::RecursiveSetLayer(&root, 5);
  EXPECT_EQ(root.GetLayer(), 5);
  EXPECT_EQ(leaf.GetLayer(), 5);
  GLOBAL::RecursiveSetLayer(nullptr, 3);  // nothing to do
}

// --- time -------------------------------------------------------------------------------

TEST_F(GlobalHelpersTest, IsSameDayCountsServerDays) {
  // 23,400,000 ms is 6.5 hours. With the offset added, the first stamp is 1,700,023,400,000, and
  // dividing by the 86,400,000 ms of a day gives 19676 and a remainder.
  GLOBAL::s_lTimeZone = 23400000;                                // TimeZone 650: UTC+6:30
  EXPECT_TRUE(GLOBAL::IsSameDay(1700000000000, 1700006000000));  // both on server day 19676
  // Server midnight of day 19677 falls at 1,700,069,400,000.
  EXPECT_FALSE(GLOBAL::IsSameDay(1700069399999, 1700069400000));
  // The first and last millisecond of day 19677, which are 86,399,999 ms apart.
  EXPECT_TRUE(GLOBAL::IsSameDay(1700069400000, 1700155799999));
  GLOBAL::s_lTimeZone = 0;  // on UTC days the same two stamps are one day
  EXPECT_TRUE(GLOBAL::IsSameDay(1700069399999, 1700069400000));
}

TEST_F(GlobalHelpersTest, TimeStampsAndLocalDateTimesRoundTrip) {
  // The same instant is reached from both kinds of date. A UTC date converts directly, while
  // GetDateTime gives a local one that must turn back into the same stamp whatever zone the
  // machine uses. The 123 ms show that fractions of a second survive, and 0 covers the epoch
  // itself.
  auto utc = *engine::DateTime::FromParts(2023, 11, 14, 22, 13, 20, 0, engine::DateTimeKind::Utc);
  EXPECT_EQ(GLOBAL::GetTimeStamp(utc), 1700000000000);
  engine::DateTime local = GLOBAL::GetDateTime(1700000000123);
  EXPECT_EQ(local.Kind(), engine::DateTimeKind::Local);
  EXPECT_EQ(GLOBAL::GetTimeStamp(local), 1700000000123);
  EXPECT_EQ(GLOBAL::GetTimeStamp(GLOBAL::GetDateTime(0)), 0);
}

TEST_F(GlobalHelpersTest, DaysInMonth) {
  // 2024 is a leap year and 2023 is not. The day of the month differs from row to row, from the
  // 1st to the 31st, and has no effect on the result.
  const std::pair<engine::DateTime, int> cases[] = {{*engine::DateTime::FromParts(2024, 2, 10), 29},
                                                    {*engine::DateTime::FromParts(2023, 2, 1), 28},
                                                    {*engine::DateTime::FromParts(2023, 4, 30), 30},
                                                    {*engine::DateTime::FromParts(2023, 12, 31), 31}};
  for (const auto& [date, days] : cases)
    EXPECT_EQ(GLOBAL::DaysInMonth(date), days) << date.ToString("yyyy-MM");
}

// --- paths and ids ----------------------------------------------------------------------

TEST_F(GlobalHelpersTest, ResourceRootIsTheDataFolderPlusAssetbundle) {
  EXPECT_EQ(GLOBAL::FOLDER_RESOURCE_ROOT(), (mRoot / "data").string() + "/Assetbundle/");
  EXPECT_EQ(GLOBAL::FOLDER_RESOURCE_ROOT(), engine::Files::ResourceRoot());
  // Once set, mfolder_Resource takes the place of the data folder; the "/Assetbundle/" tail is
  // still added.
  GLOBAL::mfolder_Resource = "/somewhere/else";
  EXPECT_EQ(GLOBAL::FOLDER_RESOURCE_ROOT(), "/somewhere/else/Assetbundle/");
}

TEST_F(GlobalHelpersTest, DynamicTimeIsTheLocalClockInTicks) {
  // The clock is held only for the one call and released before the first assertion, because a
  // failing ASSERT leaves the test at once and would otherwise skip the release.
  engine::DateTime::SetFixedNow(1700000000000);
  std::string query = GLOBAL::URL_DYNAMIC_TIME();
  engine::DateTime::SetFixedNow(std::nullopt);
  ASSERT_EQ(query.rfind("?time=", 0), 0u) << query;
  const std::int64_t ticks = std::stoll(query.substr(6));
  // The Unix stamp is scaled to ticks and moved by the tick value of the epoch. What remains after
  // subtracting it from the query's number must be the local offset at that instant, so the check
  // holds in any time zone.
  const std::int64_t utcTicks =
      1700000000000 * engine::DateTime::TICKS_PER_MILLISECOND + engine::DateTime::UNIX_EPOCH_TICKS;
  EXPECT_EQ(ticks - utcTicks,
            engine::DateTime::LocalOffsetMs(1700000000000) * engine::DateTime::TICKS_PER_MILLISECOND);
}

TEST_F(GlobalHelpersTest, MachineIdIsTheSettingOrTheDeviceIdCutTo32) {
  const std::string& device = engine::DeviceId::Get();
  ASSERT_EQ(device.size(), 32u);
  std::string id = GLOBAL::GetMachineID();
  // The prefix takes 3 of the 32 characters, so only the first 29 of the device id fit and its
  // last 3 are dropped. A value in MashineID replaces the whole result, with no prefix and no cut.
  EXPECT_EQ(id, "999" + device.substr(0, 29));
  EXPECT_EQ(GLOBAL::GetMachineID(), id);  // stable
  GLOBAL::MashineID = "set-by-hand";
  EXPECT_EQ(GLOBAL::GetMachineID(), "set-by-hand");
}

// --- player state -----------------------------------------------------------------------

TEST_F(GlobalHelpersTest, CurLanguageIsThePreferenceOrZero) {
  EXPECT_EQ(GLOBAL::CurLanguage(), 0);
  engine::PlayerPrefs::SetInt("SAVEKEY_LANGUAGE", 1);
  EXPECT_EQ(GLOBAL::CurLanguage(), 1);
  engine::PlayerPrefs::SetString("SAVEKEY_LANGUAGE", "1");  // a value of another type reads as unset
  EXPECT_EQ(GLOBAL::CurLanguage(), 0);
}

// Kept in a function so that the recorder windows below, which have no link to the test object,
// can all append to one list. It outlives a single case, so the test clears it before use.
std::vector<std::string>& RedPointTrace() {
  static std::vector<std::string> trace;
  return trace;
}
struct RecMail : MailWndController {
  void RefreshRedPoint() override { RedPointTrace().push_back("mail"); }
};
struct RecMain : MainWndController {
  void RefreshRedPoint() override { RedPointTrace().push_back("lobby"); }
};
struct RecFunction : GroundBaseFunctionWndController {
  void RefreshRedPoint() override { RedPointTrace().push_back("function bar"); }
};
struct RecTask : TaskWndController {
  void RefreshRedPoint() override { RedPointTrace().push_back("task"); }
};
// The exchange window is reached through RefreshSheetRedPoint, unlike the four others, so this
// recorder overrides that method.
struct RecExchange : ExchangeWndController {
  void RefreshSheetRedPoint() override { RedPointTrace().push_back("exchange"); }
};

TEST_F(GlobalHelpersTest, RefreshRedPointAsksEachWindowInTurn) {
  RedPointTrace().clear();
  MailWndController::Install<RecMail>();
  MainWndController::Install<RecMain>();
  GroundBaseFunctionWndController::Install<RecFunction>();
  TaskWndController::Install<RecTask>();
  ExchangeWndController::Install<RecExchange>();
  GLOBAL::RefreshRedPoint();
  // The whole list is compared, so a changed order, a skipped window or a window asked twice all
  // fail.
  EXPECT_EQ(RedPointTrace(), (std::vector<std::string>{"mail", "lobby", "function bar", "task", "exchange"}));
}

// --- settings ---------------------------------------------------------------------------

TEST_F(GlobalHelpersTest, SettingsStartAtTheirDefaultsAgainAfterAReset) {
  // Each setting written here is moved away from its default first, so the checks after ResetAll
  // can pass only if the reset really restores them.
  GLOBAL::NeedUpdate = false;
  GLOBAL::VistorLogin = GLOBAL::PhoneLogin = GLOBAL::FacebookLogin = false;
  GLOBAL::InviteCodeType = 3;
  GLOBAL::PACKAGECHANNEL = 9;
  GLOBAL::NoticeInfoURL = "http://n";
  GLOBAL::mPackageControlURL = "http://p";
  engine::Registry::ResetAll();
  EXPECT_TRUE(GLOBAL::NeedUpdate);
  EXPECT_TRUE(GLOBAL::VistorLogin && GLOBAL::PhoneLogin && GLOBAL::FacebookLogin);
  EXPECT_EQ(GLOBAL::InviteCodeType, 0);
  EXPECT_EQ(GLOBAL::PACKAGECHANNEL, 2);
  EXPECT_EQ(GLOBAL::NoticeInfoURL, "");
  EXPECT_EQ(GLOBAL::mPackageControlURL, "");
  EXPECT_EQ(GLOBAL::MashineID, "");
}

TEST_F(GlobalHelpersTest, TheCommittedSettingsFileKeepsTheFixedPathsAndPort) {
  ASSERT_TRUE(GLOBAL::LoadSettings(FISH_SOURCE_DIR "/assets/config/global.json"));
  // The length test must come first: the sizes are unsigned, and for a string shorter than the
  // tail the subtraction would wrap to a huge start position.
  auto endsWith = [](const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  // Only the scheme, port and path are pinned; the host in the settings file may change without
  // touching this test.
  EXPECT_TRUE(endsWith(GLOBAL::mPackageControlURL,
                       ":8084/Mirel/VelmoraPackageControl/Android/PackageControl_Google.json"))
      << GLOBAL::mPackageControlURL;
  EXPECT_EQ(GLOBAL::mPackageControlURL.rfind("http://", 0), 0u);
  EXPECT_TRUE(endsWith(GLOBAL::CONFIDENTIALITYAGREEMENT_URL, "/policy.html"));
  EXPECT_TRUE(
      endsWith(GLOBAL::FacebookShareURLFormat, "/policy.html#/?title={0}&content={1}&picurl={2}&appurl={3}"));
  EXPECT_FALSE(GLOBAL::FacebookShareGoToURL.empty());
  EXPECT_FALSE(GLOBAL::AdMobUnitID.empty());
  EXPECT_FALSE(GLOBAL::BundleIdentifier.empty());
  // The build puts the same file beside the programs.
  EXPECT_TRUE(GLOBAL::LoadSettings(FISH_BINARY_DIR "/config/global.json"));
}

TEST_F(GlobalHelpersTest, ABadSettingsDocumentChangesNothing) {
  GLOBAL::AdMobUnitID = "kept";
  GLOBAL::mPackageControlURL = "http://kept/";
  // In the rows that name AdMobUnitID, that valid entry comes before the bad one. It must still
  // read "kept" afterwards, so the whole document has to be checked before any value is stored.
  // Wrong types, null and URLs of another scheme each reject it. The row with the j delimiter
  // needs it because its text contains a bracket followed by a quote, which would end a plain raw
  // string.
  const char* bad[] = {
      "not json",
      "[1, 2]",
      R"({"AdMobUnitID": "new", "mPackageControlURL": 8084})",
      R"({"AdMobUnitID": "new", "mPackageControlURL": "file:///etc/passwd"})",
      R"j({"AdMobUnitID": "new", "CONFIDENTIALITYAGREEMENT_URL": "javascript:alert(1)"})j",
      R"({"BundleIdentifier": null})",
  };
  for (const char* doc : bad) {
    EXPECT_FALSE(GLOBAL::ApplySettings(doc)) << doc;
    EXPECT_EQ(GLOBAL::AdMobUnitID, "kept") << doc;
    EXPECT_EQ(GLOBAL::mPackageControlURL, "http://kept/") << doc;
  }
  // A file that can't be opened also returns false, and the log line carries its name.
  EXPECT_FALSE(GLOBAL::LoadSettings((mRoot / "missing.json").string()));
  EXPECT_TRUE(Logged("missing.json"));
  // Unknown names are ignored; a setting left out keeps its value.
  EXPECT_TRUE(GLOBAL::ApplySettings(R"({"AdMobUnitID": "new", "Other": 5})"));
  EXPECT_EQ(GLOBAL::AdMobUnitID, "new");
  EXPECT_EQ(GLOBAL::mPackageControlURL, "http://kept/");
}

}  // namespace
