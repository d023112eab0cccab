#pragma once
// The lucky-treasure windows' time units and the countdowns they show, in milliseconds of the
// server clock.

#include <cstdint>
#include <string>

namespace luckytreasure {

inline constexpr std::int64_t kDayMs = 86400000;
inline constexpr std::int64_t kHourMs = 3600000;
inline constexpr std::int64_t kMinuteMs = 60000;
inline constexpr std::int64_t kSecondMs = 1000;

inline constexpr const char* LABEL_DAY = " ရက္ ";
inline constexpr const char* LABEL_HOUR = " နာရီ ";
inline constexpr const char* LABEL_MINUTE = " မိနစ္ ";
inline constexpr const char* LABEL_SECOND = " စကၠန႔္ ";

// A time left as whole days and the hours, minutes and seconds within them.
struct TimeSplit {
  std::int64_t days = 0;
  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
};
TimeSplit Split(std::int64_t restMs);

// A time left in its two largest units, each number with its label: days and hours from a day
// on, hours and minutes (two digits) from an hour on, else minutes and seconds (two digits).
struct Countdown {
  std::string num1;
  const char* label1 = "";
  std::string num2;
  const char* label2 = "";
};
Countdown TwoUnits(std::int64_t restMs);

// A number in at least two digits.
std::string D2(std::int64_t v);

}  // namespace luckytreasure
