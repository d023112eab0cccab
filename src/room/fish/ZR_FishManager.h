#pragma once
// The live fish and fish groups of the current room. Fish are created from the server's group
// births and the shoal schedule, updated once per frame in creation order and removed once
// dead; the room asks it about fish (by server id, for the lock skill, around a bomb, of a
// kind, under the laser or the sea rover) and turns the server's catches into deaths. It never
// decides a catch.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_Group.h"

class ZR_FishManager : public ManagerBase<ZR_FishManager> {
 public:
  // What GetSkillLockFish gives when there is no target.
  static constexpr std::uint32_t NO_FISH = 0xFFFFFFFFu;
  // The highest lock level the lock skill looks for before it takes any fish.
  static constexpr int MAX_LOCK_LEVEL = 8;

  // Empty table and lists; the death sounds and the death effects are initialised.
  void Initialize() override;
  // Per frame while a room syncs or plays: fish, dead fish, groups, ended group, escapes at
  // the stage-change wave, death effects.
  void Update() override;
  // Destroys every fish, then every group; the death effects are cleared. The escape
  // direction stays.
  void Clear() override;

  // --- creation ---

  // A fish on its path; delayTime in ms, serverCreatTime in server ms. An id already present
  // only has its animation speed reset (and is what is returned). Null when the fish could
  // not be made.
  virtual ZR_Fish* CreateFish(std::int64_t delayTime, std::int64_t serverCreatTime, std::uint32_t serverID,
                              int fishID, int pathID, engine::Vector3 offset, float timeScale,
                              engine::GameObject* parent, int cycleIndex, ZR_Group* group, float groupTargetZ,
                              bool ShoalFlag);
  // The fish of a group birth: row k of the group's rows gets id startServerID + k. A group
  // with a group-path row moves as a formation under its own node.
  virtual void CreateFishForGroup(std::uint32_t startServerID, int groupID, std::int64_t serverCreateTime,
                                  bool ShoalFlag);
  // The fish test scene's creation: as CreateFish with the given inverted flag, the fish made by
  // InitForTest and only kept in the table and list. An id already present is an error.
  virtual ZR_Fish* CreateFishForTest(std::int64_t delayTime, std::int64_t serverCreatTime, std::uint32_t serverID,
                                     int fishID, int pathID, engine::Vector3 offset, float timeScale,
                                     engine::GameObject* parent, int cycleIndex, ZR_Group* group,
                                     float groupTargetZ, bool ShoalFlag, bool invFlag);
  // As CreateFishForGroup with the given inverted flag, without entrance effects or the fish
  // change notice, fish by CreateFishForTest and no parent node without a group-path row.
  virtual void CreateFishForGroupTest(std::uint32_t startServerID, int groupID, std::int64_t serverCreateTime,
                                      bool ShoalFlag, bool invFlag);
  // Takes a group built by a caller (the join sync, the shoal schedule's sync mode).
  virtual void AddGTGroup(std::unique_ptr<ZR_Group> group);
  // Removes one fish now (its model back to the pool); nothing for an absent id.
  virtual void DestroyFish(std::uint32_t ID);

  // --- catches and effects ---

  // Shows the fish's death effect at fishPos (also for an absent id), then kills as below.
  virtual void KillFish(std::uint32_t fishObjID, int fishID, engine::Vector3 fishPos, float delayTime);
  // A present fish starts dying after delayTime seconds.
  virtual void KillFish(std::uint32_t fishObjID, float delayTime);
  // A present fish is hidden at once and removed at the next update.
  virtual void ForceDestroyFish(std::uint32_t fishObjID);
  // A present fish plays its attack (hit by a bullet or the laser).
  virtual void AttackFish(std::uint32_t fishID);
  // A new speed-change buff for every fish, then every group.
  virtual void AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo);
  // The escape direction while the stage-change wave shows.
  virtual void AllFishEscap(bool toLeft) { mEscapToLeft = toLeft; }

  // --- queries; each walks the fish in creation order ---
  // Live: neither dying nor dead. In view: not IsOut. Screen positions go through the fish
  // camera, the bullet plane through the bullet camera (ZR_Fish::FishCamera, BulletCamera);
  // without the cameras a query that needs them finds nothing. The list forms fill `out`
  // (emptied first), so a caller that keeps its list allocates nothing.

  // The fish with that server object id (dying ones too, until removed), or null.
  virtual ZR_Fish* GetFish(std::uint32_t serverID);
  // The first live, in-view fish whose row has IsReward 1.
  ZR_Fish* GetRewardFish();
  // The server id of a lock target: a uniform pick among the live, in-view fish of the lowest
  // lock level 1 to 8 that has any, else among all of them; NO_FISH when there are none.
  virtual std::uint32_t GetSkillLockFish();
  // Live, in-view fish other than fishID within radius screen pixels of fishPos.
  void GetBombOtherFish(std::uint32_t fishID, engine::Vector3 fishPos, float radius,
                        std::vector<ZR_Fish*>& out);
  virtual std::vector<ZR_Fish*> GetBombOtherFish(std::uint32_t fishID, engine::Vector3 fishPos, float radius);
  // For each row of the kind, in row order: the live, in-view fish other than fishID of that
  // row's fish id. Nothing for a kind without rows.
  void GetKindIDFishs(std::uint32_t fishID, int kindID, std::vector<ZR_Fish*>& out);
  virtual std::vector<ZR_Fish*> GetKindIDFishs(std::uint32_t fishID, int kindID);
  // Live, in-view fish the laser can kill within radius screen pixels of the bullet (whose
  // position is on the bullet plane).
  void GetLaserBombFish(engine::Vector3 bulletPos, float radius, std::vector<ZR_Fish*>& out);
  virtual std::vector<ZR_Fish*> GetLaserBombFish(engine::Vector3 bulletPos, float radius);
  // Live, in-view fish the sea rover can kill in the strip just ahead of the ship on the
  // bullet plane: -40 <= y <= 40, x 40 to 50 ahead of it (to the right when toRight).
  void GetSeaRoverKillFishs(engine::Vector3 seaRoverPos, bool toRight, std::vector<ZR_Fish*>& out);
  virtual std::vector<ZR_Fish*> GetSeaRoverKillFishs(engine::Vector3 seaRoverPos, bool toRight);
  // The first three live, in-view fish the sea rover can kill.
  virtual std::vector<ZR_Fish*> GetSeaRoverTestKillFish();
  // Every live, in-view fish but fishID.
  std::vector<ZR_Fish*> GetTestBombOtherFish(std::uint32_t fishID);
  // Live fish of that configuration id, in view or not, escaping ones included.
  virtual int GetFishLiveNum(int fishConfigID) const;
  // Swim time left of that fish (ms); 0 when absent.
  std::int64_t GetFishLessTime(std::uint32_t fishID);
  // Birth time of that fish (server ms); 0 when absent.
  virtual std::int64_t GetFishStartTime(std::uint32_t fishID) const;

  virtual const std::vector<ZR_Fish*>& FishList() const { return mFishList; }
  const std::vector<std::unique_ptr<ZR_Group>>& GroupList() const { return mGroupList; }
  std::size_t FishCount() const { return mFishList.size(); }

  // Whole numbers in [min, max): the lock skill's pick. The engine's source unless a test
  // puts its own.
  std::function<std::int32_t(std::int32_t, std::int32_t)> mRandomRange = EngineRandomRange;
  // The room's fish root: the parent of fish that swim free of a group. The room sets it when
  // it binds its scene objects; without it such fish are roots of the scene.
  engine::Ref<engine::GameObject> mFishRoot;
  bool mEscapToLeft = false;

 private:
  static std::int32_t EngineRandomRange(std::int32_t min, std::int32_t max);
  bool IsLiveInView(const ZR_Fish& fish) const;

  // Owns the fish; mFishList keeps them in creation order.
  std::unordered_map<std::uint32_t, std::unique_ptr<ZR_Fish>> mFishDic;
  std::vector<ZR_Fish*> mFishList;
  // Ids to remove in this frame.
  std::vector<std::uint32_t> mDestroyIDList;
  // The lock choice's candidates, kept apart from the frame's list.
  std::vector<std::uint32_t> mLockIDList;
  std::vector<std::unique_ptr<ZR_Group>> mGroupList;
};
