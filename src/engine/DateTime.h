#pragma once
// Calendar date-times in the style of the game's runtime: 100-ns ticks since 0001-01-01
// 00:00 with a kind (unspecified, UTC, local), the proleptic Gregorian calendar, custom
// format patterns ("yyyy-MM-dd HH:mm:ss", "yyyyMMdd", "hh:mm tt" ...), and conversions
// between epoch milliseconds and calendar parts in a fixed-offset zone or the device's zone.
// Out-of-range results are failure values, never exceptions.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// Sunday = 0 ... Saturday = 6, as the runtime numbers them.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The wall-clock reading of an instant in some zone.
struct CalendarParts {
  int mYear = 1;
  int mMonth = 1;
  int mDay = 1;
  int mHour = 0;
  int mMinute = 0;
  int mSecond = 0;
  int mMillisecond = 0;
  DayOfWeek mDayOfWeek = DayOfWeek::Monday;  // filled on output, ignored on input

  bool SameFields(const CalendarParts& o) const {
    return mYear == o.mYear && mMonth == o.mMonth && mDay == o.mDay && mHour == o.mHour &&
           mMinute == o.mMinute && mSecond == o.mSecond && mMillisecond == o.mMillisecond;
  }
};

class DateTime {
 public:
  static constexpr std::int64_t TICKS_PER_MILLISECOND = 10000;
  static constexpr std::int64_t TICKS_PER_SECOND = TICKS_PER_MILLISECOND * 1000;
  static constexpr std::int64_t TICKS_PER_MINUTE = TICKS_PER_SECOND * 60;
  static constexpr std::int64_t TICKS_PER_HOUR = TICKS_PER_MINUTE * 60;
  static constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_HOUR * 24;
  static constexpr std::int64_t MS_PER_DAY = 86400000;
  static constexpr std::int64_t MAX_TICKS = 3155378975999999999;        // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t UNIX_EPOCH_TICKS = 621355968000000000;  // 1970-01-01

  // 0001-01-01 00:00, unspecified.
  DateTime() = default;

  static std::optional<DateTime> FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> FromParts(const CalendarParts& parts,
                                           DateTimeKind kind = DateTimeKind::Unspecified);
  // 1970-01-01 00:00 plus ms, with no zone conversion.
  static std::optional<DateTime> FromUnixMilliseconds(std::int64_t ms, DateTimeKind kind = DateTimeKind::Utc);

  // The current instant, as UTC, and as the device's local time.
  static DateTime UtcNow();
  static DateTime Now();
  // Current time in milliseconds since 1970 UTC (the fixed time when one is set).
  static std::int64_t NowUnixMilliseconds();
  // Device local time in ticks ("?time=" cache-breaking suffixes).
  static std::int64_t LocalNowTicks();
  // Freezes the clock at an epoch-millisecond instant (tests); nullopt restores the real one.
  static void SetFixedNow(std::optional<std::int64_t> epochMs);

  std::int64_t Ticks() const { return mTicks; }
  DateTimeKind Kind() const { return mKind; }
  int Year() const { return Parts().mYear; }
  int Month() const { return Parts().mMonth; }
  int Day() const { return Parts().mDay; }
  int Hour() const { return static_cast<int>(mTicks / TICKS_PER_HOUR % 24); }
  int Minute() const { return static_cast<int>(mTicks / TICKS_PER_MINUTE % 60); }
  int Second() const { return static_cast<int>(mTicks / TICKS_PER_SECOND % 60); }
  int Millisecond() const { return static_cast<int>(mTicks / TICKS_PER_MILLISECOND % 1000); }
  DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((mTicks / TICKS_PER_DAY + 1) % 7); }
  int DayOfYear() const;
  CalendarParts Parts() const;
  // Midnight of the same day, same kind.
  DateTime Date() const { return DateTime(mTicks - mTicks % TICKS_PER_DAY, mKind); }

  std::optional<DateTime> AddTicks(std::int64_t ticks) const;
  // Fractional amounts are rounded to whole milliseconds, as the runtime does.
  std::optional<DateTime> AddMilliseconds(double value) const { return AddScaled(value, 1); }
  std::optional<DateTime> AddSeconds(double value) const { return AddScaled(value, 1000); }
  std::optional<DateTime> AddMinutes(double value) const { return AddScaled(value, 60000); }
  std::optional<DateTime> AddHours(double value) const { return AddScaled(value, 3600000); }
  std::optional<DateTime> AddDays(double value) const { return AddScaled(value, MS_PER_DAY); }
  // The day is limited to the length of the resulting month.
  std::optional<DateTime> AddMonths(int months) const;
  std::optional<DateTime> AddYears(int years) const { return AddMonths(years * 12); }
  DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(mTicks, kind); }

  // Milliseconds from 1970-01-01 00:00 of the same clock, truncated toward zero.
  std::int64_t ToUnixMilliseconds() const { return (mTicks - UNIX_EPOCH_TICKS) / TICKS_PER_MILLISECOND; }
  // UTC stays; local and unspecified count as local time. Clamped to the calendar's range.
  DateTime ToUniversalTime() const;
  // Local stays; UTC and unspecified count as UTC. Clamped to the calendar's range.
  DateTime ToLocalTime() const;

  // Custom pattern: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy..., h hh, H HH, m mm, s ss,
  // f..fffffff, F..FFFFFFF, t tt, ':' '/', quoted 'text' or "text", \c, %c, invariant
  // names. Other characters are copied. A one-letter pattern is read as that custom
  // specifier, not as a standard format; write "%d" to mean the day alone.
  std::string ToString(std::string_view pattern) const;

  // Ticks difference this - other.
  std::int64_t operator-(const DateTime& other) const { return mTicks - other.mTicks; }
  // Compared by ticks only, whatever the kinds, as the runtime does.
  bool operator==(const DateTime& other) const { return mTicks == other.mTicks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return mTicks <=> other.mTicks; }

  static bool IsLeapYear(int year);
  // 0 for a year outside 1..9999 or a month outside 1..12.
  static int DaysInMonth(int year, int month);

  // Parts of an epoch-millisecond instant in a zone of a fixed offset from UTC.
  static std::optional<CalendarParts> PartsAt(std::int64_t epochMs, std::int64_t offsetMs);
  // The instant whose wall-clock reading in that zone is `parts`; nullopt for invalid parts.
  static std::optional<std::int64_t> EpochMsFromParts(const CalendarParts& parts, std::int64_t offsetMs);
  // The device zone's offset from UTC at an instant, in milliseconds.
  static std::int64_t LocalOffsetMs(std::int64_t epochMs);
  static std::optional<CalendarParts> LocalPartsAt(std::int64_t epochMs);
  static std::optional<std::int64_t> EpochMsFromLocalParts(const CalendarParts& parts);

 private:
  DateTime(std::int64_t ticks, DateTimeKind kind) : mTicks(ticks), mKind(kind) {}
  std::optional<DateTime> AddScaled(double value, std::int64_t scaleMs) const;
  // Device-zone offset for a wall-clock reading in local ticks.
  static std::int64_t LocalOffsetForWallTicks(std::int64_t wallTicks);

  std::int64_t mTicks = 0;
  DateTimeKind mKind = DateTimeKind::Unspecified;
};

}  // namespace engine
