/*
 * Converts between tick counts and calendar fields with integer arithmetic, shifts times between
 * UTC and the device's zone, and formats them. Fields are validated first, then turned into a day
 * count from 1970 that is moved to the year 1 origin of the ticks; reading the fields goes the
 * same way back. Factories and additions give nullopt outside the calendar, while zone conversions
 * clamp to its ends. The current time comes from the system clock unless the process-wide fixed
 * time is set.
 */
#include "engine/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/Registry.h"

namespace engine {

namespace {

// Days from 1970-01-01 to a civil date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end of its year.
  y -= m <= 2;
  // An era is 400 years, or 146097 days, after which the calendar repeats. Taking off 399 makes
  // the division round down for negative years: -1 gives era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // March becomes month 0 and February month 11. The fraction gives the days before a month
  // without a table: April is 1, and (153 + 2) / 5 = 31, the length of March.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 0000-03-01, where era 0 starts, to 1970-01-01.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil. For day 0, era is 4, yoe 369 and doy 306, which gives mp 10 and
// day 1, so 1970-01-01.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. The last term matters only on the final day of
  // an era: for 146096 it makes 145999 / 365 = 399, where 146000 would give a year 400 that the
  // era does not have.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted in the year before, so the civil year is one more.
  year = static_cast<int>(y + (month <= 2));
}

constexpr std::int64_t DAYS_TO_EPOCH = 719162;  // 0001-01-01 to 1970-01-01

// Plain division rounds toward zero; this rounds down, so -1 over 1000 is -1 and times before 1970
// fall in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Refuses second 60, so leap seconds have no representation. DaysInMonth gives 0 for a bad year or
// month, and the day of the week is not looked at.
bool ValidParts(const CalendarParts& p) {
  return p.mYear >= 1 && p.mYear <= 9999 && p.mMonth >= 1 && p.mMonth <= 12 && p.mDay >= 1 &&
         p.mDay <= DateTime::DaysInMonth(p.mYear, p.mMonth) && p.mHour >= 0 && p.mHour < 24 &&
         p.mMinute >= 0 && p.mMinute < 60 && p.mSecond >= 0 && p.mSecond < 60 && p.mMillisecond >= 0 &&
         p.mMillisecond < 1000;
}

// Expects parts that passed ValidParts. The largest result is about 3.2e18, within 64 bits.
std::int64_t TicksOfParts(const CalendarParts& p) {
  const std::int64_t days =
      DaysFromCivil(p.mYear, static_cast<unsigned>(p.mMonth), static_cast<unsigned>(p.mDay)) + DAYS_TO_EPOCH;
  return days * DateTime::TICKS_PER_DAY + p.mHour * DateTime::TICKS_PER_HOUR +
         p.mMinute * DateTime::TICKS_PER_MINUTE + p.mSecond * DateTime::TICKS_PER_SECOND +
         p.mMillisecond * DateTime::TICKS_PER_MILLISECOND;
}

bool InRange(std::int64_t ticks) { return ticks >= 0 && ticks <= DateTime::MAX_TICKS; }

std::int64_t Clamp(std::int64_t ticks) {
  return ticks < 0 ? 0 : (ticks > DateTime::MAX_TICKS ? DateTime::MAX_TICKS : ticks);
}

std::optional<std::int64_t>& FixedNow() {
  static std::optional<std::int64_t> fixed = [] {
    // Registered once, on first access. The callback calls FixedNow again, so it must not run
    // until this initializer has finished.
    Registry::AddReset("engine::DateTime.FixedNow", [] { FixedNow().reset(); });
    return std::optional<std::int64_t>();
  }();
  return fixed;
}

constexpr const char* DAY_NAMES[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// Pads with zeros but never cuts: 7 at two digits is "07", and 2024 at two digits stays "2024".
void AppendDigits(std::string& out, std::int64_t value, int minDigits) {
  std::string d = std::to_string(value);
  if (static_cast<int>(d.size()) < minDigits) out.append(minDigits - d.size(), '0');
  out += d;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (!InRange(ticks)) return std::nullopt;
  return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  CalendarParts p;
  p.mYear = year;
  p.mMonth = month;
  p.mDay = day;
  p.mHour = hour;
  p.mMinute = minute;
  p.mSecond = second;
  p.mMillisecond = millisecond;
  return FromParts(p, kind);
}

std::optional<DateTime> DateTime::FromParts(const CalendarParts& parts, DateTimeKind kind) {
  if (!ValidParts(parts)) return std::nullopt;
  return DateTime(TicksOfParts(parts), kind);
}

std::optional<DateTime> DateTime::FromUnixMilliseconds(std::int64_t ms, DateTimeKind kind) {
  // The limits are in milliseconds so that the check comes before the multiplication, which could
  // overflow for a large ms.
  constexpr std::int64_t maxMs = (MAX_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_MILLISECOND;
  constexpr std::int64_t minMs = -UNIX_EPOCH_TICKS / TICKS_PER_MILLISECOND;
  if (ms < minMs || ms > maxMs) return std::nullopt;
  return DateTime(UNIX_EPOCH_TICKS + ms * TICKS_PER_MILLISECOND, kind);
}

std::int64_t DateTime::NowUnixMilliseconds() {
  if (FixedNow()) return *FixedNow();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void DateTime::SetFixedNow(std::optional<std::int64_t> epochMs) { FixedNow() = epochMs; }

DateTime DateTime::UtcNow() {
  const auto t = FromUnixMilliseconds(NowUnixMilliseconds(), DateTimeKind::Utc);
  // A fixed time is stored unchecked, so one outside the calendar ends up here and reads as
  // 1970-01-01.
  return t ? *t : DateTime(UNIX_EPOCH_TICKS, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

std::int64_t DateTime::LocalNowTicks() { return Now().Ticks(); }

CalendarParts DateTime::Parts() const {
  CalendarParts p;
  // Ticks are never negative, so this division already rounds down to the day.
  const std::int64_t days = mTicks / TICKS_PER_DAY;
  CivilFromDays(days - DAYS_TO_EPOCH, p.mYear, p.mMonth, p.mDay);
  p.mHour = Hour();
  p.mMinute = Minute();
  p.mSecond = Second();
  p.mMillisecond = Millisecond();
  p.mDayOfWeek = GetDayOfWeek();
  return p;
}

int DateTime::DayOfYear() const {
  const CalendarParts p = Parts();
  // 1 January is day 1, and 31 December of a leap year is day 366.
  return static_cast<int>(
             DaysFromCivil(p.mYear, static_cast<unsigned>(p.mMonth), static_cast<unsigned>(p.mDay)) -
             DaysFromCivil(p.mYear, 1, 1)) +
         1;
}

std::optional<DateTime> DateTime::AddTicks(std::int64_t ticks) const {
  // Compares with the room left on each side instead of adding first, since the sum could
  // overflow.
  if (ticks > MAX_TICKS - mTicks || ticks < -mTicks) return std::nullopt;
  return DateTime(mTicks + ticks, mKind);
}

std::optional<DateTime> DateTime::AddScaled(double value, std::int64_t scaleMs) const {
  if (!std::isfinite(value)) return std::nullopt;
  // Half a unit away from zero plus the truncating cast below rounds to the nearest millisecond:
  // 1.5 becomes 2 and -1.5 becomes -2.
  const double ms = value * static_cast<double>(scaleMs) + (value >= 0 ? 0.5 : -0.5);
  // A coarse bound that keeps the cast and the multiplication within 64 bits; AddTicks makes the
  // exact range check.
  constexpr double limit = static_cast<double>(MAX_TICKS / TICKS_PER_MILLISECOND) + 1;
  if (ms <= -limit || ms >= limit) return std::nullopt;
  return AddTicks(static_cast<std::int64_t>(ms) * TICKS_PER_MILLISECOND);
}

std::optional<DateTime> DateTime::AddMonths(int months) const {
  // 120000 months are 10000 years, more than the whole calendar spans, so no valid result is lost.
  if (months < -120000 || months > 120000) return std::nullopt;
  const CalendarParts p = Parts();
  // Months are numbered from year 0. For 2024-01-31 plus 1 the index is 24289, which splits into
  // year 2024 and month 2, and the day is cut to 29.
  std::int64_t index = static_cast<std::int64_t>(p.mYear) * 12 + (p.mMonth - 1) + months;
  const auto year = static_cast<int>(FloorDiv(index, 12));
  const int month = static_cast<int>(index - static_cast<std::int64_t>(year) * 12) + 1;
  if (year < 1 || year > 9999) return std::nullopt;
  const int dim = DaysInMonth(year, month);
  CalendarParts q = p;
  q.mYear = year;
  q.mMonth = month;
  q.mDay = p.mDay > dim ? dim : p.mDay;
  // Parts stop at the millisecond, so the finer ticks are added back.
  return DateTime(TicksOfParts(q) + mTicks % TICKS_PER_MILLISECOND, mKind);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Must come before the table lookup, which month - 1 would otherwise leave.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

std::optional<CalendarParts> DateTime::PartsAt(std::int64_t epochMs, std::int64_t offsetMs) {
  constexpr std::int64_t limit = MAX_TICKS / TICKS_PER_MILLISECOND;
  // Bounding both values keeps their sum from overflowing; FromUnixMilliseconds then decides
  // whether the instant is in the calendar.
  if (offsetMs < -limit || offsetMs > limit || epochMs < -limit || epochMs > limit) return std::nullopt;
  const auto t = FromUnixMilliseconds(epochMs + offsetMs, DateTimeKind::Unspecified);
  if (!t) return std::nullopt;
  return t->Parts();
}

std::optional<std::int64_t> DateTime::EpochMsFromParts(const CalendarParts& parts, std::int64_t offsetMs) {
  if (!ValidParts(parts)) return std::nullopt;
  constexpr std::int64_t limit = MAX_TICKS / TICKS_PER_MILLISECOND;
  if (offsetMs < -limit || offsetMs > limit) return std::nullopt;
  // The offset is subtracted because the parts are a wall reading: 02:00 at an offset of +2 h is
  // 00:00 UTC.
  return (TicksOfParts(parts) - UNIX_EPOCH_TICKS) / TICKS_PER_MILLISECOND - offsetMs;
}

std::int64_t DateTime::LocalOffsetMs(std::int64_t epochMs) {
  // Rounds down so that -1 ms belongs to second -1, not to second 0.
  const std::time_t secs = static_cast<std::time_t>(FloorDiv(epochMs, 1000));
  std::tm tm{};
  // When the system cannot convert the time, the zone counts as UTC.
  if (!localtime_r(&secs, &tm)) return 0;
  return static_cast<std::int64_t>(tm.tm_gmtoff) * 1000;
}

std::int64_t DateTime::LocalOffsetForWallTicks(std::int64_t wallTicks) {
  // The offset that maps the wall reading back onto itself; in a gap or overlap the offset
  // in force just before the change wins.
  const std::int64_t wallMs = (wallTicks - UNIX_EPOCH_TICKS) / TICKS_PER_MILLISECOND;
  // The first try reads the wall time as if it were UTC, so near a change it can pick the offset
  // from the wrong side.
  const std::int64_t first = LocalOffsetMs(wallMs);
  const std::int64_t second = LocalOffsetMs(wallMs - first);
  if (first == second) return first;
  // Tests whether the second offset confirms itself. In a zone going from +1 h to +2 h at 01:00
  // UTC, wall time 01:30 first finds +2 h, then +1 h at 23:30 UTC, and +1 h again at 00:30 UTC, so
  // +1 h is returned.
  const std::int64_t third = LocalOffsetMs(wallMs - second);
  return third == second ? second : first;
}

std::optional<CalendarParts> DateTime::LocalPartsAt(std::int64_t epochMs) {
  return PartsAt(epochMs, LocalOffsetMs(epochMs));
}

std::optional<std::int64_t> DateTime::EpochMsFromLocalParts(const CalendarParts& parts) {
  // Checked here as well as in EpochMsFromParts, because the ticks are computed before that call.
  if (!ValidParts(parts)) return std::nullopt;
  return EpochMsFromParts(parts, LocalOffsetForWallTicks(TicksOfParts(parts)));
}

DateTime DateTime::ToUniversalTime() const {
  if (mKind == DateTimeKind::Utc) return *this;
  const std::int64_t offset = LocalOffsetForWallTicks(mTicks);
  // Near the ends the shift can leave the calendar: local 0001-01-01 00:00 at +2 h would be
  // negative and becomes tick 0.
  return DateTime(Clamp(mTicks - offset * TICKS_PER_MILLISECOND), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (mKind == DateTimeKind::Local) return *this;
  const std::int64_t offset = LocalOffsetMs((mTicks - UNIX_EPOCH_TICKS) / TICKS_PER_MILLISECOND);
  // Unspecified ticks are shifted like UTC ones, so calling this on a local reading without a kind
  // moves it by the offset.
  return DateTime(Clamp(mTicks + offset * TICKS_PER_MILLISECOND), DateTimeKind::Local);
}

// Walks the pattern once. Each case sets n to the pattern characters it used up, at least 1, so
// the loop always moves on.
std::string DateTime::ToString(std::string_view pattern) const {
  const CalendarParts p = Parts();
  std::string out;
  std::size_t i = 0;
  // Length of the run of c starting at i, which picks the form: for day 5, "d" gives "5" and "dd"
  // gives "05".
  const auto repeat = [&](char c) {
    std::size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == c) ++n;
    return static_cast<int>(n);
  };
  while (i < pattern.size()) {
    const char c = pattern[i];
    int n = 1;
    switch (c) {
      case 'd':
        n = repeat(c);
        if (n <= 2)
          AppendDigits(out, p.mDay, n);
        else
          out += n == 3 ? std::string(DAY_NAMES[static_cast<int>(p.mDayOfWeek)], 3)
                        : DAY_NAMES[static_cast<int>(p.mDayOfWeek)];
        break;
      case 'M':
        n = repeat(c);
        if (n <= 2)
          AppendDigits(out, p.mMonth, n);
        else
          out += n == 3 ? std::string(MONTH_NAMES[p.mMonth - 1], 3) : MONTH_NAMES[p.mMonth - 1];
        break;
      case 'y':
        n = repeat(c);
        // One or two letters keep the last two digits of the year, so 2009 is "9" or "09"; five
        // letters give "02009".
        AppendDigits(out, n <= 2 ? p.mYear % 100 : p.mYear, n);
        break;
      case 'h':
        n = repeat(c);
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        AppendDigits(out, p.mHour % 12 == 0 ? 12 : p.mHour % 12, n >= 2 ? 2 : 1);
        break;
      case 'H':
        n = repeat(c);
        AppendDigits(out, p.mHour, n >= 2 ? 2 : 1);
        break;
      case 'm':
        n = repeat(c);
        AppendDigits(out, p.mMinute, n >= 2 ? 2 : 1);
        break;
      case 's':
        n = repeat(c);
        AppendDigits(out, p.mSecond, n >= 2 ? 2 : 1);
        break;
      case 't':
        n = repeat(c);
        out += n == 1 ? (p.mHour < 12 ? "A" : "P") : (p.mHour < 12 ? "AM" : "PM");
        break;
      case 'f':
      case 'F': {
        n = repeat(c);
        // A tick is the seventh decimal, so there are no more digits to show; extra letters are
        // still used up.
        const int digits = n > 7 ? 7 : n;
        std::int64_t fraction = mTicks % TICKS_PER_SECOND;  // 7 digits
        // Cuts without rounding: 1234567 for "fff" becomes 123. The padding below then keeps
        // leading zeros, so 50 ms prints "050".
        for (int k = digits; k < 7; ++k) fraction /= 10;
        std::string text;
        AppendDigits(text, fraction, digits);
        if (c == 'F') {
          while (!text.empty() && text.back() == '0') text.pop_back();
          // With no digits left the point before them goes too, so "ss.FFF" on a whole second
          // prints only the seconds.
          if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += text;
        break;
      }
      case '\'':
      case '"': {
        std::size_t k = i + 1;
        // Only the same quote character closes the text, so the other kind can stand inside it. A
        // backslash copies the next character as it is, even a quote.
        while (k < pattern.size() && pattern[k] != c) {
          if (pattern[k] == '\\' && k + 1 < pattern.size()) ++k;
          out.push_back(pattern[k]);
          ++k;
        }
        // Counts the opening quote and, if present, the closing one: 'at' uses 4 characters.
        // Without a closing quote the rest of the pattern is text.
        n = static_cast<int>(k - i) + (k < pattern.size() ? 1 : 0);
        break;
      }
      case '%':
        // "%d" is the single specifier d; the '%' itself prints nothing.
        n = 1;
        break;
      case '\\':
        if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
        // A backslash at the very end prints nothing; i then passes the end of the pattern, which
        // the loop condition allows.
        n = 2;
        break;
      default:
        out.push_back(c);  // ':' and '/' are the invariant separators themselves
        break;
    }
    i += static_cast<std::size_t>(n);
  }
  return out;
}

}  // namespace engine
