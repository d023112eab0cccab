/*
 * Checks the conversions between epoch milliseconds, 100-nanosecond ticks, calendar parts and
 * formatted text. Times go through a fixed offset or through the device zone, which a scoped
 * helper sets in the TZ variable and puts back afterwards. Most comparisons are made on formatted
 * text, so one string covers the date and the time together. Functions that can leave the
 * supported range return an optional, which the tests dereference where the input is known to be
 * valid.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/DateTime.h"
#include "support/EngineTest.h"

using engine::CalendarParts;
using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;

namespace {

constexpr std::int64_t PLUS_0630 = 23400000;  // UTC+06:30 in ms

// The day of the week keeps its default, so tests that pass these parts on depend on the date and
// time fields alone.
CalendarParts P(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  CalendarParts p;
  p.mYear = y;
  p.mMonth = mo;
  p.mDay = d;
  p.mHour = h;
  p.mMinute = mi;
  p.mSecond = s;
  p.mMillisecond = ms;
  return p;
}

// Dereferences the result of FromParts unchecked, so the parts must form a valid date.
std::string Show(const CalendarParts& p) {
  return DateTime::FromParts(p)->ToString("yyyy-MM-dd HH:mm:ss.fff");
}

// Sets the device zone for one test and restores the previous one.
class LocalZone {
 public:
  explicit LocalZone(const char* tz) {
    // The old value is copied into a string before setenv, because the pointer from getenv may not
    // survive the change.
    if (const char* old = std::getenv("TZ")) mOld = old;
    setenv("TZ", tz, 1);
    // Makes the C library reread TZ; otherwise local conversions could go on using the previous
    // zone.
    tzset();
  }
  // The zone belongs to the whole process, so it must be put back even when a test leaves early on
  // a failed assertion.
  ~LocalZone() {
    if (mOld)
      setenv("TZ", mOld->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which differs from being set to an empty string; the
  // destructor then unsets it.
  std::optional<std::string> mOld;
};

}  // namespace

TEST(DateTimeTest, PartsInHalfHourZoneAcrossMidnightAndMonthEnds) {
  struct Case {
    std::int64_t epochMs;
    const char* wall;
    DayOfWeek day;
  };
  // The last case is one millisecond before local midnight of 1970-01-01: -23400001 + 23400000 =
  // -1. Days must be rounded down, not toward zero, to land on 1969-12-31.
  const Case cases[] = {
      {1675186199999, "2023-01-31 23:59:59.999", DayOfWeek::Tuesday},    // last ms of January
      {1675186200000, "2023-02-01 00:00:00.000", DayOfWeek::Wednesday},  // server midnight
      {1709141400000, "2024-02-29 00:00:00.000", DayOfWeek::Thursday},   // leap day begins
      {1709227799999, "2024-02-29 23:59:59.999", DayOfWeek::Thursday},
      {1709227800000, "2024-03-01 00:00:00.000", DayOfWeek::Friday},
      {1682875799999, "2023-04-30 23:59:59.999", DayOfWeek::Sunday},  // 30-day month
      {1682875800000, "2023-05-01 00:00:00.000", DayOfWeek::Monday},
      {1704043800000, "2024-01-01 00:00:00.000", DayOfWeek::Monday},  // new year
      {1700000000000, "2023-11-15 04:43:20.000", DayOfWeek::Wednesday},
      {-PLUS_0630 - 1, "1969-12-31 23:59:59.999", DayOfWeek::Wednesday},  // before the epoch
  };
  for (const Case& c : cases) {
    const auto parts = DateTime::PartsAt(c.epochMs, PLUS_0630);
    ASSERT_TRUE(parts) << c.epochMs;
    EXPECT_EQ(Show(*parts), c.wall) << c.epochMs;
    EXPECT_EQ(parts->mDayOfWeek, c.day) << c.epochMs;
    // Converting the parts back with the same offset must restore the exact instant.
    EXPECT_EQ(DateTime::EpochMsFromParts(*parts, PLUS_0630), c.epochMs) << c.wall;
  }
  // The same instant in UTC and in a negative half-hour zone (UTC-03:30).
  EXPECT_EQ(Show(*DateTime::PartsAt(1675186200000, 0)), "2023-01-31 17:30:00.000");
  // -12600000 ms is three and a half hours: 17:30 - 3:30 = 14:00.
  EXPECT_EQ(Show(*DateTime::PartsAt(1675186200000, -12600000)), "2023-01-31 14:00:00.000");
}

TEST(DateTimeTest, InvalidPartsAndRangesFail) {
  EXPECT_FALSE(DateTime::EpochMsFromParts(P(2023, 2, 29), 0));
  EXPECT_FALSE(DateTime::EpochMsFromParts(P(2023, 13, 1), 0));
  EXPECT_FALSE(DateTime::EpochMsFromParts(P(2023, 1, 1, 24), 0));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(10000, 1, 1));
  EXPECT_FALSE(DateTime::PartsAt(-62135596800001, 0));  // before 0001-01-01
  EXPECT_TRUE(DateTime::PartsAt(-62135596800000, 0));
  EXPECT_FALSE(DateTime::FromTicks(-1));
  EXPECT_FALSE(DateTime::FromTicks(DateTime::MAX_TICKS + 1));
  const DateTime last = *DateTime::FromTicks(DateTime::MAX_TICKS);
  EXPECT_FALSE(last.AddMilliseconds(1));
  // The result is far beyond what a 64-bit tick count can hold, so this has to be an empty result
  // and not a wrapped number.
  EXPECT_FALSE(last.AddDays(1e300));
  // A default DateTime is tick 0, the lowest value, so one tick less is out of range.
  EXPECT_FALSE(DateTime().AddTicks(-1));
}

TEST(DateTimeTest, TicksKindsAndCalendar) {
  EXPECT_EQ(DateTime::FromParts(1, 1, 1)->Ticks(), 0);
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->Ticks(), DateTime::UNIX_EPOCH_TICKS);
  // A millisecond has 10000 ticks and MAX_TICKS is the last tick of the year 9999, so its last
  // millisecond begins 9999 ticks earlier.
  EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999)->Ticks(), DateTime::MAX_TICKS - 9999);
  EXPECT_EQ(DateTime().GetDayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->GetDayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(DateTime::FromParts(2024, 12, 31)->DayOfYear(), 366);

  const DateTime utc = *DateTime::FromUnixMilliseconds(1709647629123);
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.ToUnixMilliseconds(), 1709647629123);
  EXPECT_EQ(utc.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-03-05 14:07:09.123");
  // Adding the offset moves the wall clock from 14:07 to 20:37 but leaves the kind at Utc, so
  // server time here is a shifted UTC value.
  const DateTime server = *utc.AddMilliseconds(PLUS_0630);
  EXPECT_EQ(server.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(server.SpecifyKind(DateTimeKind::Unspecified).Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(server.Hour(), 20);
  EXPECT_EQ(server.Minute(), 37);
  EXPECT_EQ(server.Date().ToString("yyyy-MM-dd HH:mm"), "2024-03-05 00:00");
  // 65 / 10 expresses 6.5 hours in integer ticks, so the expected value involves no floating
  // point.
  EXPECT_EQ(*server.AddHours(6.5) - server, 65 * DateTime::TICKS_PER_HOUR / 10);
  EXPECT_EQ(server.AddMilliseconds(0.5)->Millisecond(), 124);  // rounded to whole milliseconds
  // When the target month is shorter, the day is cut to that month's last day: January 31 plus one
  // month gives February 29 in 2024.
  EXPECT_EQ(DateTime::FromParts(2024, 1, 31)->AddMonths(1)->ToString("yyyy-MM-dd"), "2024-02-29");
  EXPECT_EQ(DateTime::FromParts(2024, 2, 29)->AddYears(1)->ToString("yyyy-MM-dd"), "2025-02-28");
  EXPECT_EQ(DateTime::FromParts(2024, 3, 31)->AddMonths(-13)->ToString("yyyy-MM-dd"), "2023-02-28");
  EXPECT_EQ(DateTime::FromParts(2023, 12, 31, 23)->AddHours(1)->ToString("yyyyMMdd"), "20240101");
  EXPECT_TRUE(*DateTime::FromParts(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc) ==
              *DateTime::FromParts(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Local));  // ticks only
}

TEST(DateTimeTest, DaysInMonth) {
  struct Case {
    int year, month, days;
  };
  // 1900 is divisible by 100 but not by 400, so it is no leap year, while 2000 is. An invalid
  // month or year gives 0 days instead of failing.
  const Case cases[] = {{2023, 1, 31}, {2023, 2, 28},  {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                        {2023, 4, 30}, {2023, 12, 31}, {2023, 13, 0}, {2023, 0, 0},  {0, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(DateTimeTest, CustomPatterns) {
  // Single-digit month, day, hour, minute and second values make padded and unpadded patterns give
  // different text.
  const DateTime afternoon = *DateTime::FromParts(2024, 3, 5, 14, 7, 9, 123);
  // Midnight and noon are where the 12-hour clock shows 12 instead of 0; the year 987 below tests
  // padding of short years.
  const DateTime midnight = *DateTime::FromParts(2024, 3, 5, 0, 5, 0);
  const DateTime noon = *DateTime::FromParts(2024, 3, 5, 12, 0, 0);
  const DateTime old = *DateTime::FromParts(987, 11, 22, 9, 30, 0);
  struct Case {
    const DateTime& t;
    const char* pattern;
    const char* expected;
  };
  // A lone letter needs the % prefix to be read as a custom pattern. F drops trailing zeros, and
  // the dot before it when nothing is left, so noon gives "00|"; f keeps its digits. Three y
  // letters mean at least three digits, giving 2024 but 987. Quotes and a backslash mark literal
  // text.
  const Case cases[] = {
      {afternoon, "yyyyMMdd", "20240305"},
      {afternoon, "yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
      {afternoon, "yyyy.MM.dd HH:mm", "2024.03.05 14:07"},
      {afternoon, "yyyy/MM/dd", "2024/03/05"},
      {afternoon, "yyy-MM-dd", "2024-03-05"},
      {afternoon, "yyyy.MM.dd hh:mm:ss", "2024.03.05 02:07:09"},
      {afternoon, "MM-dd HH:mm", "03-05 14:07"},
      {afternoon, "h:m:s tt", "2:7:9 PM"},
      {afternoon, "d/M/yy t", "5/3/24 P"},
      {afternoon, "%y", "24"},
      {afternoon, "ddd dddd MMM MMMM", "Tue Tuesday Mar March"},
      {afternoon, "ss.fff ss.ff ss.FFFF", "09.123 09.12 09.123"},
      {noon, "ss.FFF|", "00|"},
      {afternoon, "'at' HH\\h \"mm\"", "at 14h mm"},
      {afternoon, "%d", "5"},
      {midnight, "hh:mm tt", "12:05 AM"},
      {midnight, "H:mm", "0:05"},
      {noon, "hh tt", "12 PM"},
      {old, "yyy-MM-dd", "987-11-22"},
      {old, "yyyy", "0987"},
      {old, "yyyyy", "00987"},
      {old, "yy", "87"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.t.ToString(c.pattern), c.expected) << c.pattern;
}

TEST(DateTimeTest, DeviceLocalZone) {
  // POSIX zone strings count hours west of Greenwich, so -6:30 means six and a half hours ahead of
  // UTC.
  LocalZone zone("<+0630>-6:30");
  EXPECT_EQ(DateTime::LocalOffsetMs(1675186200000), PLUS_0630);
  const auto parts = DateTime::LocalPartsAt(1675186200000);
  ASSERT_TRUE(parts);
  EXPECT_EQ(Show(*parts), "2023-02-01 00:00:00.000");
  EXPECT_EQ(DateTime::EpochMsFromLocalParts(*parts), 1675186200000);

  const DateTime utc = *DateTime::FromUnixMilliseconds(1675186199999);
  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2023-01-31 23:59:59.999");
  // Going to local time and back must restore both the ticks and the Utc kind.
  EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  // An unspecified value counts as local for ToUniversalTime and as UTC for ToLocalTime.
  const DateTime wall = local.SpecifyKind(DateTimeKind::Unspecified);
  EXPECT_EQ(wall.ToUniversalTime().Ticks(), utc.Ticks());
  EXPECT_EQ(utc.SpecifyKind(DateTimeKind::Unspecified).ToLocalTime().Ticks(), local.Ticks());
  // Conversions at the ends of the calendar clamp instead of failing.
  EXPECT_EQ(DateTime().SpecifyKind(DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
}

TEST(DateTimeTest, DeviceZoneWithDaylightSaving) {
  // Standard time is one hour ahead of UTC. Summer time, two hours ahead, runs from the last
  // Sunday of March to the last Sunday of October.
  LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  // Offset 0 fixes both instants at noon UTC, independent of the device zone being tested.
  const std::int64_t winter = *DateTime::EpochMsFromParts(P(2024, 1, 15, 12), 0);
  const std::int64_t summer = *DateTime::EpochMsFromParts(P(2024, 7, 15, 12), 0);
  EXPECT_EQ(DateTime::LocalOffsetMs(winter), 3600000);
  EXPECT_EQ(DateTime::LocalOffsetMs(summer), 7200000);
  EXPECT_EQ(Show(*DateTime::LocalPartsAt(summer)), "2024-07-15 14:00:00.000");
  // The offset has to match the date: 14:00 in July minus two hours and 13:00 in January minus one
  // hour are both noon UTC.
  EXPECT_EQ(DateTime::EpochMsFromLocalParts(P(2024, 7, 15, 14)), summer);
  EXPECT_EQ(DateTime::EpochMsFromLocalParts(P(2024, 1, 15, 13)), winter);
}

class DateTimeClockTest : public engine::testing::EngineTest {};

TEST_F(DateTimeClockTest, FixedNowGivesLocalTicksAndResets) {
  LocalZone zone("<+0630>-6:30");
  DateTime::SetFixedNow(1675186200000);
  EXPECT_EQ(DateTime::NowUnixMilliseconds(), 1675186200000);
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd HH:mm"), "2023-02-01 00:00");
  // Local ticks count wall-clock time, so the zone offset is added before converting milliseconds
  // to ticks.
  EXPECT_EQ(DateTime::LocalNowTicks(),
            DateTime::UNIX_EPOCH_TICKS + (1675186200000 + PLUS_0630) * DateTime::TICKS_PER_MILLISECOND);
  ResetEverything();
  // The bound lies after the fixed instant, so a clock that was still fixed would fail here.
  EXPECT_GT(DateTime::NowUnixMilliseconds(), 1700000000000);  // the real clock again
}
