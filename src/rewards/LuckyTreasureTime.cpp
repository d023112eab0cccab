/*
 * Breaks a remaining time into units and formats the two largest for display.
 */
#include "rewards/LuckyTreasureTime.h"

#include "engine/StringFormat.h"

namespace luckytreasure {

TimeSplit Split(std::int64_t restMs) {
  // 93784000 gives 1 day, 2 hours, 3 minutes and 4 seconds; each remainder drops the larger units
  // before the division.
  return {restMs / kDayMs, restMs % kDayMs / kHourMs, restMs % kHourMs / kMinuteMs,
          restMs % kMinuteMs / kSecondMs};
}

Countdown TwoUnits(std::int64_t restMs) {
  const TimeSplit t = Split(restMs);
  if (restMs >= kDayMs) return {std::to_string(t.days), LABEL_DAY, std::to_string(t.hours), LABEL_HOUR};
  if (restMs >= kHourMs) return {std::to_string(t.hours), LABEL_HOUR, D2(t.minutes), LABEL_MINUTE};
  return {D2(t.minutes), LABEL_MINUTE, D2(t.seconds), LABEL_SECOND};
}

std::string D2(std::int64_t v) { return engine::StringFormat::Format("{0:D2}", v); }

}  // namespace luckytreasure
