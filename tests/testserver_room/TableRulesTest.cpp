// The table rules read from the client's tables and path file: prices, group members,
// multiples, bombs, and how long a group swims as the client counts its members' paths.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "tables/TableParser.h"
#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_PathEventCfg.h"
#include "support/EngineTest.h"
#include "testserver/TableRules.h"

namespace roomtest {
namespace {

class TableRulesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TableParser::SetSource([this](const std::string& name) -> std::optional<std::string> {
      auto it = mTables.find(name);
      if (it == mTables.end()) return std::nullopt;
      return it->second;
    });
  }
  void TearDown() override {
    TableParser::SetSource({});
    EngineTest::TearDown();
  }
  template <class M, class Row>
  void Put(const std::vector<Row>& rows) {
    mTables[M::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    M::Instance().LoadTable();
  }
  static std::shared_ptr<const ZR_PathData> Path(std::int32_t id,
                                                 std::vector<std::pair<std::int64_t, int>> points) {
    auto path = std::make_shared<ZR_PathData>();
    path->mPathID = id;
    for (auto [time, event] : points) {
      ZR_PathPointData p;
      p.time = time;
      p.eventType = event;
      path->mPointDatas.push_back(p);
    }
    return path;
  }

  std::map<std::string, std::string> mTables;
};

TEST_F(TableRulesTest, AGroupSwimsAsLongAsItsLastMemberOnItsPath) {
  ZR_FishCfg small;
  small.FishID = 5;
  small.FishType = 2;
  small.MinMultiple = 2;
  small.MaxMultiple = 4;
  ZR_FishCfg bomb;
  bomb.FishID = 9;
  bomb.SpecialPlay = ZR_FishCfgManager::SPECIALPLAY_BOMB;
  Put<ZR_FishCfgManager>(std::vector<ZR_FishCfg>{small, bomb});
  // Fish type 2 stands 700 ms at event 3.
  ZR_PathEventCfg stand;
  stand.FishType = 2;
  stand.EventType = 3;
  stand.StandingTime = 700;
  Put<ZR_PathEventCfgManager>(std::vector<ZR_PathEventCfg>{stand});
  // Group 1: fish 5 at once on path 10 twice at half speed, fish 9 after 3 s on path 10;
  // group 2: one fish on a path the file lacks.
  auto member = [](int group, int fish, int path, float scale, int delay, int cycles) {
    ZR_GroupCfg row;
    row.GroupID = group;
    row.FishID = fish;
    row.PathID = path;
    row.TimeScale = scale;
    row.DelayTime = delay;
    row.CycleIndex = cycles;
    return row;
  };
  Put<ZR_GroupCfgManager>(std::vector<ZR_GroupCfg>{
      member(1, 5, 10, 2.0f, 0, 2), member(1, 9, 10, 1.0f, 3000, 0), member(2, 5, 99, 1.0f, 100, 1)});
  ZR_CannonLevelConfig level;
  level.CannonLv = 3;
  level.Coin = 30;
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{level});

  auto paths = std::make_shared<ZR_PathManager::PathTable>();
  (*paths)[10] = Path(10, {{0, 3}, {1000, 0}, {4000, 3}});  // the last point's pause does not count
  const testserver::TableRules rules = testserver::ClientTableRules(paths, 30000);

  // Fish 5: two cycles of 2 x 4000 plus one pause of 700; fish 9: 3000 + 4000 + 0 (type 0
  // stands nowhere). The longer one counts.
  EXPECT_EQ(rules.groupLifeMs(1), 2 * (8000 + 700));
  EXPECT_EQ(rules.groupLifeMs(2), 100 + 30000);
  EXPECT_EQ(rules.groupLifeMs(3), 0);
  EXPECT_EQ(rules.groupFish(1), (std::vector<std::int32_t>{5, 9}));
  EXPECT_TRUE(rules.groupFish(3).empty());
  EXPECT_EQ(rules.multiples(5), (std::pair<std::int32_t, std::int32_t>{2, 4}));
  EXPECT_TRUE(rules.isBomb(9));
  EXPECT_FALSE(rules.isBomb(5));
  EXPECT_EQ(rules.cannonCoin(3, 1), 30);
  EXPECT_LE(rules.cannonCoin(4, 1), 0);
}

TEST_F(TableRulesTest, ASnapshotAnswersAsTheTablesDidAfterTheyAreGone) {
  ZR_FishCfg fish;
  fish.FishID = 5;
  fish.MinMultiple = 3;
  fish.MaxMultiple = 3;
  Put<ZR_FishCfgManager>(std::vector<ZR_FishCfg>{fish});
  ZR_GroupCfg member;
  member.GroupID = 4;
  member.FishID = 5;
  member.PathID = 1;
  member.DelayTime = 50;
  Put<ZR_GroupCfgManager>(std::vector<ZR_GroupCfg>{member});
  ZR_CannonLevelConfig level;
  level.CannonLv = 2;
  level.Coin = 20;
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{level});
  const testserver::TableRules copy =
      testserver::SnapshotTableRules(testserver::ClientTableRules(nullptr, 1000), {1});
  // The tables change (or go); the copy still answers from what they held.
  Put<ZR_FishCfgManager>(std::vector<ZR_FishCfg>{});
  Put<ZR_GroupCfgManager>(std::vector<ZR_GroupCfg>{});
  Put<ZR_CannonLevelConfigManager>(std::vector<ZR_CannonLevelConfig>{});
  EXPECT_EQ(copy.cannonCoin(2, 1), 20);
  EXPECT_EQ(copy.cannonCoin(2, 21), 0);  // a ground type not copied
  EXPECT_EQ(copy.groupFish(4), (std::vector<std::int32_t>{5}));
  EXPECT_EQ(copy.groupLifeMs(4), 1050);
  EXPECT_EQ(copy.multiples(5), (std::pair<std::int32_t, std::int32_t>{3, 3}));
  EXPECT_FALSE(copy.isBomb(5));
}

}  // namespace
}  // namespace roomtest
