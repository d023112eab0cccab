#pragma once
// Stand-ins for the laser gun's and the warheads' world: a room socket that records the laser and
// warhead requests as text, drill effects that keep their callbacks, recorded drill and warhead
// sounds and big turntables, a fish manager with a scripted fish list and bomb result, and one
// orthographic camera that serves as fish, bullet, cannon and scene-UI camera.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FireKit.h"
#include "RoomBaseFakes.h"
#include "tables/ZR_FishCfg.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "fx/BigTurntableManager.h"
#include "fx/DrillEffectManager.h"
#include "fx/SoundManager.h"
#include "room/fish/ZR_FishHandle.h"

namespace basetest {

inline std::string Hit(const tagHitFishData& h) {
  return Num(h.dwFishObjID) + "@" + Num(h.iPosX) + "," + Num(h.iPosY) + "," + Num(h.iPosZ);
}

class LaserSocket : public RecRoomSocket {
 public:
  bool Note(const std::string& what) {
    mCalls.push_back(what);
    return mAnswer;
  }
  bool Request_CMD_C_LaserGun_Fire(std::int32_t angle) override { return Note("LaserFire:" + Num(angle)); }
  bool Request_CMD_C_LaserGun_HitBomb(std::uint16_t chair, std::uint32_t fish) override {
    return Note("LaserHit:" + Num(chair) + "," + Num(fish));
  }
  bool Request_CMD_C_LaserGun_HitBomb(std::uint16_t chair, std::span<const RoomFishHandle* const> fishes) override {
    std::string ids;
    for (const RoomFishHandle* f : fishes) ids += (ids.empty() ? "" : " ") + Num(FishOfHandle(f)->mServerID);
    return Note("LaserBomb:" + Num(chair) + "," + ids);
  }
  bool Request_CMD_C_LaserGun_End() override { return Note("LaserEnd"); }
  bool Request_CMD_C_Robot_LaserGun_Fire(std::uint16_t chair, std::int32_t angle) override {
    return Note("RobotLaserFire:" + Num(chair) + "," + Num(angle));
  }
  bool Request_CMD_C_Robot_LaserGun_HitBomb(std::uint16_t chair, std::uint32_t fish) override {
    return Note("RobotLaserHit:" + Num(chair) + "," + Num(fish));
  }
  bool Request_CMD_C_UseItemKillFish(const CMD_C_UseItemKillFish& cmd) override {
    return Note("UseItem:" + Num(cmd.iItemType) + "," + Hit(cmd.stHit));
  }
  bool Request_CMD_C_WarheadGuideKillFish(const CMD_C_WarheadGuideKillFish& cmd) override {
    return Note("Guide:" + Hit(cmd.stHit));
  }
  std::vector<std::string> mCalls;
};

// Keeps the arrival and launch callbacks per chair; the test decides when they come.
class RecDrill : public DrillEffectManager {
 public:
  void Show(std::uint16_t chair, std::uint16_t myChair, engine::Vector3 start, GLOBAL::Callback cb) override {
    Rec("Drill.Show:" + Num(chair) + "," + Num(myChair));
    mArrive[chair] = std::move(cb);
    mStart[chair] = start;
  }
  void Fire(std::uint16_t chair, GLOBAL::Callback cb) override {
    Rec("Drill.Fire:" + Num(chair));
    mLaunched[chair] = std::move(cb);
  }
  void ShowHitEffect(engine::Vector3, engine::Vector3) override { Rec("Drill.Hit"); }
  void ShowWaitingBombEffect(std::uint16_t chair, engine::Vector3, engine::Vector3) override {
    Rec("Drill.WaitingBomb:" + Num(chair));
  }
  void UpdateWaitingBombEffect(std::uint16_t, engine::Vector3, engine::Vector3) override { ++mWaitingMoves; }
  void FinishedWaitingBombEffect(std::uint16_t chair) override { Rec("Drill.WaitingBombEnd:" + Num(chair)); }
  void ShowDrillBombEffect(engine::Vector3) override { Rec("Drill.Bomb"); }
  void Arrive(std::uint16_t chair) {
    if (auto cb = mArrive[chair]) cb({});
  }
  void Launched(std::uint16_t chair) {
    if (auto cb = mLaunched[chair]) cb({});
  }
  std::map<std::uint16_t, GLOBAL::Callback> mArrive;
  std::map<std::uint16_t, GLOBAL::Callback> mLaunched;
  std::map<std::uint16_t, engine::Vector3> mStart;
  int mWaitingMoves = 0;
};

class LaserSound : public RecSound {
 public:
  void DrillSound(const std::string& name) override { Rec("Sound.Drill:" + name); }
  void OtherSound(const std::string& name) override { Rec("Sound.Other:" + name); }
};

class RecTurntable : public RecBigTurntable {
 public:
  void Show(int ID, std::uint16_t chair, std::uint16_t myChair, std::int64_t num, int itemType,
            float delay) override {
    Rec("Turntable:" + Num(ID) + "," + Num(chair) + "," + Num(myChair) + "," + Num(num) + "," +
        Num(itemType) + "," + Num(static_cast<std::int64_t>(delay)));
  }
};

// Scripted fish; the fish list is the order of Add; kills and the laser's bomb are recorded.
class LaserFish : public ScriptFish {
 public:
  using ScriptFish::KillFish;
  ZR_Fish& AddListed(std::uint32_t serverID, const ZR_FishCfg* row, engine::Vector3 pos) {
    ZR_Fish& fish = Add(serverID, row ? row->FishID : 0, pos);
    fish.mFishConfig = row;
    mList.push_back(&fish);
    return fish;
  }
  const std::vector<ZR_Fish*>& FishList() const override { return mList; }
  // The fish leaves the list and the table.
  void Remove(std::uint32_t id) {
    std::erase_if(mList, [id](const ZR_Fish* f) { return f->mServerID == id; });
    mFish.erase(id);
  }
  std::vector<ZR_Fish*> GetLaserBombFish(engine::Vector3, float radius) override {
    Rec("Fish.LaserBomb:" + Num(static_cast<std::int64_t>(radius)));
    return Pick(mBomb);
  }
  void KillFish(std::uint32_t id, int fishID, engine::Vector3, float delay) override {
    Rec("Fish.Kill:" + Num(id) + "," + Num(fishID) + "," + Num(static_cast<std::int64_t>(delay)));
  }
  void KillFish(std::uint32_t id, float delay) override {
    Rec("Fish.Kill:" + Num(id) + "," + Num(static_cast<std::int64_t>(delay)));
  }
  std::vector<ZR_Fish*> mList;
  std::vector<std::uint32_t> mBomb;
};

// An orthographic camera looking at the origin from z -100; one unit is one pixel around the
// screen centre.
inline engine::Camera& MakeCamera(const std::string& name) {
  engine::GameObject& obj = engine::GameObject::Create(name);
  obj.SetPosition({0, 0, -100});
  engine::Camera& cam = obj.AddComponent<engine::Camera>();
  cam.mOrthographic = true;
  cam.mOrthographicSize = 70;
  cam.mNearClipPlane = 0.1f;
  return cam;
}

}  // namespace basetest
