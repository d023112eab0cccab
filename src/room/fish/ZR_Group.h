#pragma once
// A group of fish born together that moves as a formation: an empty node at the scene root
// travels along the group's own path, and the group's fish swim their own paths under it.
// When the group's path is over, every fish of its id range goes with the node, whether it
// is still swimming or not.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_PathManager.h"

struct ZR_GroupConfig;

class ZR_Group {
 public:
  // No node and no path: ended from the start.
  ZR_Group() = default;
  // The group node "Group_{groupID}_{serverID}" at the scene root, on the group-path row's
  // path (mirrored when InvFlag). delayTime in ms, serverCreatTime in server ms; fishCount is
  // the number of fish rows, so the group owns the ids serverID .. serverID + fishCount - 1.
  // A path the path table does not have leaves the node standing at the origin.
  ZR_Group(std::int64_t delayTime, std::int64_t serverCreatTime, std::uint32_t serverID,
           const ZR_GroupConfig& groupConfig, int fishCount, bool InvFlag, float timeScale);
  ZR_Group(const ZR_Group&) = delete;
  ZR_Group& operator=(const ZR_Group&) = delete;
  virtual ~ZR_Group() = default;

  // Per frame while moving (the argument is not used): the node follows the path by the
  // room clock; at the path's end the group destroys itself and stops.
  void Update(float deltaTime);
  // Removes every fish of the id range from the fish manager, then the node (with whatever
  // is still under it). The node and its fish's offset nodes are kept for the next births
  // (KeepNode): handles to them read null from here on, as for destroyed ones.
  void Destroy();
  void AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo);
  // Time lost to buffs up to curServerTime, in ms.
  std::int64_t GetTotalSpeedChangeBuffTime(std::int64_t curServerTime);
  // The node's local position; the path's rotation is not applied.
  void UpdatePos(engine::Vector3 pos, engine::Quaternion rot);

  bool IsEnd() const { return !mMoveFlag; }
  std::int64_t ProduceTime() const { return mProduceTime; }
  // The group node: the parent of its fish's offset nodes (null once destroyed).
  engine::GameObject* Parent() const { return mModelNode.Get(); }

  // Group and offset nodes are plain empty objects that a busy table makes and drops every
  // few frames; the ones that went wait (inactive) for the next births. TakeNode gives a kept
  // node, renamed and placed at the origin under parent (a scene root when null), or a new
  // one. KeepNode ends a node's use: its children are destroyed, its handles read null and
  // it waits; a node that carries components or is being destroyed is destroyed instead.
  // DropSpareNodes destroys what waits (a room's end). Main thread only.
  static engine::GameObject& TakeNode(std::string_view name, engine::GameObject* parent);
  static void KeepNode(engine::GameObject& node);
  static void DropSpareNodes();
  static std::size_t SpareNodeCount();

  std::uint32_t mServerID = 0;
  int mGroupID = 0;
  int mFishCount = 0;
  bool mInvFlag = false;
  engine::Ref<engine::GameObject> mModel;
  engine::Ref<engine::GameObject> mModelNode;
  std::shared_ptr<const ZR_PathData> mPathData;
  int mLastPointIndex = 0;
  float mLastPointTime = 0;
  std::int64_t mDelayTime = 0;
  std::int64_t mProduceTime = 0;
  ZR_SpeedChangeBuffHolder mSpeedChangeBuff;  // its lost time and its copy of the buff in force
  bool mMoveFlag = false;
  float mPathTimeScale = 1;
};
