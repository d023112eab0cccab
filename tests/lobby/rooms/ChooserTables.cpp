/*
 * Turns a case's ground needs into table rows, stores them encoded in the caller's map and only
 * then reloads the manager, because the fixture's table source reads that same map during the
 * load.
 */
#include "lobby/rooms/ChooserTables.h"

#include "tables/ZR_GroundCfg.h"

namespace roomstest {

void LoadGrounds(std::map<std::string, std::string>& tables, const std::vector<GroundNeed>& grounds) {
  std::vector<ZR_GroundCfg> rows;
  for (const GroundNeed& n : grounds) {
    ZR_GroundCfg g;
    g.GroundID = n.id;
    g.GroundType = n.id;
    g.NeedCannonLV = n.cannon;
    g.NeedItemType = n.itemType;
    g.NeedItemNum = n.itemNum;
    g.NeedVIPLV = n.vip;
    g.UnLockID = n.unlock;
    rows.push_back(g);
  }
  tables[ZR_GroundCfgManager::TABLE_NAME] = ZR_GroundCfg::Schema().EncodeTable(rows);
  ZR_GroundCfgManager::Instance().LoadTable();
}

}  // namespace roomstest
