/*
 * Fixes how GLOBAL converts between Unix milliseconds and the server's date-times, and which field
 * numbers the ZR_ConstantConfig schema gives its names. The fixture serves an encoded one-row
 * table through TableParser, from which ToServerTime takes its zone. The order counts: the source
 * must be set and the table's manager created before a conversion, otherwise the zone is UTC. The
 * same-day test skips the table and sets the static zone directly.
 */
#include <gtest/gtest.h>

#include "foundation/GLOBAL.h"
#include "game/SceneMain.h"
#include "tables/ZR_ConstantConfig.h"
#include "support/EngineTest.h"

namespace {

class GlobalTimeTest : public engine::testing::EngineTest {
 protected:
  // Serves a constant table whose row 1 carries the time zone.
  void UseTimeZone(int timeZone) {
    ZR_ConstantConfig row;
    row.ID = 1;
    row.TimeZone = timeZone;
    std::string bytes = ZR_ConstantConfig::Schema().EncodeTable({row});
    // The source is called after this function may have returned, so it keeps its own copy of the
    // bytes. Other table names get no data.
    TableParser::SetSource([bytes](const std::string& name) -> std::optional<std::string> {
      if (name == "ZR_ConstantConfig") return bytes;
      return std::nullopt;
    });
    ZR_ConstantConfigManager::Instance();  // the login phase reads the table
  }
};

}  // namespace

TEST_F(GlobalTimeTest, ConstantRowFieldNumbersFollowTheirNames) {
  const auto& s = ZR_ConstantConfig::Schema();
  // The listed numbers rise with the alphabetical order of the names, and a name comes before a
  // longer one that starts with it, as 53 and 54 show.
  const std::pair<const char*, int> cases[] = {{"AutoFireFreeSecondForDay", 1},
                                               {"ID", 25},
                                               {"TimeZone", 74},
                                               {"PearlSmallGamePearlLimit", 53},
                                               {"PearlSmallGamePearlLimit_GemMaze", 54},
                                               {"PearlSmallGameVIPLimit", 56},
                                               {"WayPayGoldPercent", 76}};
  for (auto [name, number] : cases) EXPECT_EQ(s.ByName(name)->number, number) << name;
}

TEST_F(GlobalTimeTest, ServerTimeAddsTheZoneOfTheConstantTable) {
  // The zone is in hundredths of an hour: 650 is 6.5 hours, so the epoch reads 06:30.
  UseTimeZone(650);
  engine::DateTime t = GLOBAL::ToServerTime(0);
  EXPECT_EQ(t.Kind(), engine::DateTimeKind::Unspecified);
  EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-01 06:30:00");
  // 2023-11-14 22:13:20 UTC is 2023-11-15 04:43:20 on the server's clock.
  EXPECT_EQ(GLOBAL::ToServerTime(1700000000000).ToString("yyyy-MM-dd HH:mm:ss"), "2023-11-15 04:43:20");
  // A server date-time goes back to its stamp; a UTC one is taken as it is.
  EXPECT_EQ(GLOBAL::ToTimeSpan(GLOBAL::ToServerTime(1700000000123)), 1700000000123);
  // For a UTC value no zone is taken off; doing so would give 42 - 23400000 = -23399958.
  EXPECT_EQ(GLOBAL::ToTimeSpan(*engine::DateTime::FromUnixMilliseconds(42, engine::DateTimeKind::Utc)), 42);
}

TEST_F(GlobalTimeTest, BeforeTheTablesAreReadTheZoneIsUtc) {
  EXPECT_EQ(GLOBAL::ToServerTime(0).ToString("yyyy-MM-dd HH:mm"), "1970-01-01 00:00");
  // Has to be asked after the conversion above, since it checks that converting did not create the
  // manager.
  EXPECT_FALSE(ZR_ConstantConfigManager::HasInstance()) << "an early conversion must not read the table";
  EXPECT_EQ(GLOBAL::ToServerTime(INT64_MAX).ToString("yyyy-MM-dd"), "1970-01-01") << "a failed conversion";
}

TEST_F(GlobalTimeTest, SameServerDay) {
  GLOBAL::s_lTimeZone = 650 * 36000;
  EXPECT_EQ(GLOBAL::s_lTimeZone, 23400000);
  EXPECT_TRUE(GLOBAL::IsSameDay(1700000000000, 1700006000000));
  // Server midnight falls at 17:30 UTC: 17:29:59.999 and 17:30 are two server days.
  const std::int64_t midnight = 19676LL * 86400000 + 86400000 - 23400000;
  // Both moments lie on the same UTC day, so comparing without the zone would wrongly give true.
  EXPECT_FALSE(GLOBAL::IsSameDay(midnight - 1, midnight));
  EXPECT_TRUE(GLOBAL::IsSameDay(midnight, midnight + 86399999));
}
