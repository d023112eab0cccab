/*
 * Moves a formation of fish along its path and recycles the empty nodes it uses. Each update turns
 * the server clock into a time on the path, asks the path data for the position there and sets it
 * on the group node. When the path is over, the group removes its fish by id and hands its nodes
 * to a shared spare list, from which the next births take theirs. The constructor and TakeNode
 * work as a pair with Destroy and KeepNode.
 */
#include "room/fish/ZR_Group.h"

#include <charconv>
#include <string>
#include <vector>

#include "foundation/SaturatingMath.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_FishManager.h"
#include "tables/ZR_GroupConfig.h"

namespace {

// The nodes that wait: children of one inactive holder at the scene root, which a scene load
// takes with them. Never destroyed: groups may go at process exit.
struct SpareNodes {
  // A weak handle: it reads null once a scene load has destroyed the holder, which is how TakeNode
  // and KeepNode notice that the listed nodes are gone too.
  engine::Ref<engine::GameObject> holder;
  std::vector<engine::Ref<engine::GameObject>> nodes;
};
constexpr std::size_t MAX_SPARE_NODES = 1024;
SpareNodes& Spares() {
  static auto* spares = new SpareNodes();
  return *spares;
}

}  // namespace

// Takes the most recently kept node first and drops unusable entries on the way. A node that no
// longer hangs under the holder has been moved by someone else and is not reused.
engine::GameObject& ZR_Group::TakeNode(std::string_view name, engine::GameObject* parent) {
  SpareNodes& spares = Spares();
  engine::GameObject* holder = spares.holder.Get();
  if (!holder) spares.nodes.clear();
  engine::GameObject* node = nullptr;
  while (!node && !spares.nodes.empty()) {
    node = spares.nodes.back().Get();
    spares.nodes.pop_back();
    if (!node || node->IsDestroyPending() || node->GetParent() != holder) node = nullptr;
  }
  if (node) {
    node->SetNameCopy(name);
    // KeepNode leaves the node's own active flag alone, so one switched off by its last user is
    // switched on here.
    node->SetActive(true);
    node->SetParent(parent, false);
  } else {
    node = &engine::GameObject::Create(std::string(name), parent);
  }
  node->SetLocalPosition(engine::Vector3::Zero());
  node->SetLocalRotation(engine::Quaternion::Identity());
  node->SetLocalScale(engine::Vector3::One());
  return *node;
}

// Children go in every case, then the node is either kept or destroyed. A full list or a component
// on the node means destruction, so a spare is a bare node.
void ZR_Group::KeepNode(engine::GameObject& node) {
  if (node.IsDestroyPending()) return;
  // From the back: a child that leaves does not move the ones before it.
  for (std::size_t i = node.GetChildCount(); i-- > 0;)
    if (engine::GameObject* child = node.GetChild(i)) engine::Destroy(child);
  SpareNodes& spares = Spares();
  if (!node.GetAllComponents().empty() || spares.nodes.size() >= MAX_SPARE_NODES) {
    engine::Destroy(&node);
    return;
  }
  engine::GameObject* holder = spares.holder.Get();
  if (!holder || holder->IsDestroyPending()) {
    spares.nodes.clear();
    holder = &engine::GameObject::Create("FishNodeSpares");
    holder->SetActive(false);
    spares.holder = holder;
    spares.nodes.reserve(MAX_SPARE_NODES);
  }
  // Must come before the handle stored at the end: handles taken earlier read null from here on,
  // and the list's own would be among them.
  node.RenewHandles();
  node.SetParent(holder, false);
  // Layer and tag as a new node has them.
  if (node.GetLayer() != 0) node.SetLayer(0);
  if (!node.CompareTag("Untagged")) node.SetTag("Untagged");
  spares.nodes.emplace_back(&node);
}

// The list holds only handles; destroying the holder takes the waiting nodes with it.
void ZR_Group::DropSpareNodes() {
  SpareNodes& spares = Spares();
  spares.nodes.clear();
  if (engine::GameObject* holder = spares.holder.Get()) engine::Destroy(holder);
  spares.holder = nullptr;
}

std::size_t ZR_Group::SpareNodeCount() {
  SpareNodes& spares = Spares();
  std::size_t n = 0;
  for (const auto& node : spares.nodes)
    if (node.Get() && spares.holder.Get() && !node->IsDestroyPending()) ++n;
  return n;
}

ZR_Group::ZR_Group(std::int64_t delayTime, std::int64_t serverCreatTime, std::uint32_t serverID,
                   const ZR_GroupConfig& groupConfig, int fishCount, bool InvFlag, float timeScale) {
  mServerID = serverID;
  mGroupID = groupConfig.GroupID;
  mInvFlag = InvFlag;
  mFishCount = fishCount > 0 ? fishCount : 0;

  // "Group_{groupID}_{serverID}", written in place.
  char name[48] = "Group_";
  // 6 is the length of "Group_". Group 12 with server id 3456 gives "Group_12_3456"; the longest
  // name has 6 + 11 + 1 + 10 = 28 characters, so the buffer cannot overflow.
  char* end = name + 6;
  char* const last = name + sizeof name;
  end = std::to_chars(end, last, mGroupID).ptr;
  *end++ = '_';
  end = std::to_chars(end, last, serverID).ptr;
  engine::GameObject& node = TakeNode(std::string_view(name, static_cast<std::size_t>(end - name)), nullptr);
  mModel = &node;
  mModelNode = &node;

  mDelayTime = delayTime;
  mProduceTime = serverCreatTime;
  mLastPointIndex = 0;
  mLastPointTime = 0;
  mSpeedChangeBuff.InitFromHistory(serverCreatTime);

  mPathData = ZR_PathManager::Instance().GetPathData(groupConfig.PathID, InvFlag);
  // GetPosRotSpeed uses the scale as given, so zero and negative values are replaced here.
  mPathTimeScale = timeScale > 0 ? timeScale : 1.0f;
  // Set even when the path was not found: Update then returns at once and IsEnd stays false.
  mMoveFlag = true;
}

void ZR_Group::Update(float /*deltaTime*/) {
  if (!mMoveFlag || !mPathData) return;
  const std::int64_t now = ZR_ServerTimeManager::Instance().CurServerTime();
  // Born at 4000 with a delay of 1500 and 500 lost to buffs, the group is 4000 ms along its path
  // at server time 10000. During the delay the result is negative, which keeps the node at the
  // first point.
  std::int64_t elapsed = SaturatingSub(now, mProduceTime);
  elapsed = SaturatingSub(elapsed, mDelayTime);
  elapsed = SaturatingSub(elapsed, GetTotalSpeedChangeBuffTime(now));
  const float pathTime = static_cast<float>(elapsed);

  engine::Vector3 pos;
  engine::Quaternion rot;
  float speed = 0;
  int eventID = 0;
  // Groups have no fish type: path events stand as they do for type 0.
  const bool over = mPathData->GetPosRotSpeed(0, pathTime, mLastPointIndex, mLastPointTime, pos, rot, speed,
                                              eventID, mPathTimeScale);
  if (over) {
    Destroy();
    mMoveFlag = false;
    return;
  }
  UpdatePos(pos, rot);
}

void ZR_Group::Destroy() {
  ZR_FishManager& fishManager = ZR_FishManager::Instance();
  // Fish go before the nodes. A pooled model that still lies under an offset node is destroyed by
  // KeepNode below, and the pool drops its entry when it meets it. Ids without a fish are passed
  // over.
  for (int k = 0; k < mFishCount; ++k) fishManager.DestroyFish(mServerID + static_cast<std::uint32_t>(k));
  if (engine::GameObject* node = mModelNode.Get()) {
    // The offset nodes first (what lies under them goes), then the group's own node.
    for (std::size_t i = node->GetChildCount(); i-- > 0;)
      if (engine::GameObject* offset = node->GetChild(i)) KeepNode(*offset);
    KeepNode(*node);
  }
  mModel = nullptr;
  mModelNode = nullptr;
}

void ZR_Group::AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo) {
  mSpeedChangeBuff.AddBuff(buffInfo, ZR_ServerTimeManager::Instance().CurServerTime());
}

std::int64_t ZR_Group::GetTotalSpeedChangeBuffTime(std::int64_t curServerTime) {
  return mSpeedChangeBuff.GetTotalSpeedChangeBuffTime(curServerTime);
}

void ZR_Group::UpdatePos(engine::Vector3 pos, engine::Quaternion /*rot*/) {
  if (engine::GameObject* node = mModelNode.Get()) node->SetLocalPosition(pos);
}
