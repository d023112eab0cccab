/*
 * Turns rows built in code into table text through their own schema, puts the text in the caller's
 * map and has each table manager load it. The ground, cannon level and string tables all take this
 * same path.
 */
#include "lobby/rooms/RoomsTables.h"

#include <cstdint>
#include <vector>

#include "tables/ZR_CannonLevelConfig.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_StringCfg.h"

namespace roomstest {
namespace {

template <class Manager, class Row>
void Load(std::map<std::string, std::string>& tables, const std::vector<Row>& rows) {
  // The text must be in the map before LoadTable runs: that call takes no argument, so the rows
  // arrive only if the table source reads this map.
  tables[Manager::TABLE_NAME] = Row::Schema().EncodeTable(rows);
  Manager::Instance().LoadTable();
}

}  // namespace

void LoadStandardTables(std::map<std::string, std::string>& tables) {
  // GroundType repeats the id, so every ground here has a type of its own.
  auto ground = [](int id, int cannon, int itemType, std::int64_t itemNum, int vip) {
    ZR_GroundCfg g;
    g.GroundID = id;
    g.GroundType = id;
    g.NeedCannonLV = cannon;
    g.NeedItemType = itemType;
    g.NeedItemNum = itemNum;
    g.NeedVIPLV = vip;
    return g;
  };
  // There is no row with id 6.
  Load<ZR_GroundCfgManager>(
      tables,
      std::vector<ZR_GroundCfg>{ground(1, 0, 0, 0, 0), ground(2, 10, 1, 1234567, 0), ground(3, 20, 0, 0, 0),
                                ground(4, 0, 2, 5000, 0), ground(5, 0, 0, 0, 0), ground(7, 30, 0, 0, 1)});
  auto level = [](int lv, int coin) {
    ZR_CannonLevelConfig c;
    c.CannonLv = lv;
    c.Coin = coin;
    return c;
  };
  Load<ZR_CannonLevelConfigManager>(
      tables,
      std::vector<ZR_CannonLevelConfig>{level(1, 1), level(10, 1000), level(20, 25000), level(30, 1000000)});
  auto text = [](int id, std::string mw) {
    ZR_StringCfg s;
    s.ID = id;
    s.Content_MW = std::move(mw);
    return s;
  };
  Load<ZR_StringCfgManager>(tables, std::vector<ZR_StringCfg>{text(601, "Bet {0}"), text(602, "Gold {0}")});
}

}  // namespace roomstest
