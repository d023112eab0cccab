#include "testserver/TableSeats.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/GLOBAL.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_GroupConfig.h"
#include "engine/GameObject.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_Group.h"

namespace testservertest {

namespace {
BaseRoom* Room() { return dynamic_cast<BaseRoom*>(RoomPlayPhase::Instance().mCurrentRoom); }

RoomPlayer* Seat(std::uint16_t chair) {
  BaseRoom* room = Room();
  return room ? room->Player(chair) : nullptr;
}
}  // namespace

bool SeatTaken(std::uint16_t chair) {
  RoomPlayer* seat = Seat(chair);
  return seat && seat->mChair == chair;
}

bool FireOwnSeat() {
  RoomPlayer* seat = Seat(RoomPlayPhase::Instance().mMyChairID);
  return seat && seat->Fire(false);
}

std::int64_t OwnShotPrice() {
  RoomPlayer* seat = Seat(RoomPlayPhase::Instance().mMyChairID);
  return seat ? seat->mCurCannonCoin : 0;
}

std::map<std::uint32_t, engine::Vector3> FishSeenFrom(std::uint16_t chair, const CMD_S_FishSync& sync) {
  std::map<std::uint32_t, engine::Vector3> places;
  BaseRoom* room = Room();
  if (!room) return places;
  // The client's own choice of path table: chairs 2 and 3 see the table turned.
  const bool inverted = chair > 1;
  std::vector<std::unique_ptr<ZR_Group>> groups;
  std::vector<std::unique_ptr<ZR_Fish>> fishes;
  for (const CMD_S_FishBorn& born : sync.stFishBorns) {
    const ZR_GroupCfgManager::Group* rows = ZR_GroupCfgManager::Instance().GetCollection(born.iGroupID);
    if (!rows || rows->empty()) continue;
    const ZR_GroupConfig* config = ZR_GroupConfigManager::Instance().GetItem(born.iGroupID);
    engine::GameObject* parent = room->fishRoot();
    float targetZ = 0;
    if (config) {
      groups.push_back(std::make_unique<ZR_Group>(0, born.lBornTime, born.dwBeginObjID, *config,
                                                  static_cast<int>(rows->size()), inverted, 1.0f));
      parent = groups.back()->Parent();
      targetZ = static_cast<float>(config->PathTargetZ);
    }
    std::uint32_t id = born.dwBeginObjID;
    for (const ZR_GroupCfg* row : *rows) {
      const auto& alive = sync.dwFishAliveObjIDs;
      if (std::find(alive.begin(), alive.end(), id) != alive.end()) {
        auto fish = std::make_unique<ZR_Fish>();
        if (fish->Init(row->DelayTime, id, row->FishID, row->PathID, born.lBornTime,
                       GLOBAL::String2Vector3(row->PathOffset), row->TimeScale, inverted, parent,
                       row->CycleIndex, config ? groups.back().get() : nullptr, targetZ, false))
          fishes.push_back(std::move(fish));
      }
      ++id;
    }
  }
  // The fish manager's frame: the fish, then their groups. A second one at the same clock
  // places a group's fish against its node's place now, as the client's next frame does.
  for (int step = 0; step < 2; ++step) {
    for (auto& fish : fishes) fish->Update(0);
    for (auto& group : groups) group->Update(0);
  }
  for (auto& fish : fishes) {
    if (!fish->IsDead()) places[fish->mServerID] = fish->CurrentPos();
    fish->Destroy();
  }
  // Only the nodes: a group's own end would take the client's fish of the same ids with it.
  for (auto& group : groups)
    if (engine::GameObject* node = group->Parent()) engine::Destroy(node);
  return places;
}

}  // namespace testservertest
