/*
 * Keeps the room's living fish and their groups, steps them once per frame and answers questions
 * about which fish a weapon or skill can hit. The map from server id to fish owns the objects,
 * while mFishList holds plain pointers to the same fish in order of birth, so a birth or removal
 * has to touch both. Update moves the fish first, then the groups, then lets the stage-change wave
 * scare swimming fish. Fish and groups that are gone go back to a store of spares, from which
 * later births take them. The hit queries walk mFishList and skip fish that are dead or out of
 * view.
 */
#include "room/fish/ZR_FishManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <unordered_map>
#include <typeinfo>
#include <new>
#include <memory>
#include <utility>

#include "foundation/GLOBAL.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishKindCfg.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_GroupConfig.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "fx/InterimManager.h"
#include "fx/ZR_FishDeadEffectManager.h"
#include "fx/ZR_FishDeadSoundManager.h"
#include "room/RoomPlayPhase.h"
#include "room/WarheadManager.h"
#include "roomui/GroundBaseFunctionWndController.h"

namespace {

// The sea rover's kill strip on the bullet plane: this far ahead of the ship, this high.
constexpr float SEA_ROVER_NEAR = 40.0f;
constexpr float SEA_ROVER_FAR = 50.0f;
// Measured up and down from y = 0 of the bullet plane, not from the ship: a fish at y = 35 is
// inside the strip and one at y = 45 is not, wherever the ship sails.
constexpr float SEA_ROVER_HALF_HEIGHT = 40.0f;
constexpr std::size_t SEA_ROVER_TEST_COUNT = 3;

// True for chair ids from 2 up. The flag goes into the fish and the group of a normal birth alike,
// so both must take it from here to agree; the test births get theirs from the caller.
bool InvertedChair() { return RoomPlayPhase::Instance().mMyChairID > 1; }

// z is left out, so how deep a fish swims has no part in the distance.
float ScreenDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::int32_t ZR_FishManager::EngineRandomRange(std::int32_t min, std::int32_t max) {
  return engine::Random::Range(min, max);
}

// Only empties the containers. Destroy is not called on fish or groups here; Clear is the method
// that does so.
void ZR_FishManager::Initialize() {
  mFishList.clear();
  mFishDic.clear();
  mGroupList.clear();
  mDestroyIDList.clear();
  ZR_FishDeadSoundManager::Instance().Initialize();
  ZR_FishDeadEffectManager::Instance().Initialize();
}

namespace {
// Declared ahead because Update hands over ended groups before the definition further down. Both
// unnamed namespaces in a source file are the same one, so this names that same function.
void KeepGroup(std::unique_ptr<ZR_Group> group);
}  // namespace

// The order matters: fish step and are collected, then groups step, then the wave looks at the
// positions of this frame. The wave therefore never meets a fish that was removed in the same
// frame.
void ZR_FishManager::Update() {
  mDestroyIDList.clear();
  // Fish and groups step in milliseconds: a frame of 0.02 s becomes 20.
  const float frameMs = static_cast<float>(engine::Time::deltaTime() * 1000.0);

  // Dead fish are collected during the walk and removed after it.
  for (ZR_Fish* fish : mFishList) {
    fish->Update(frameMs);
    // Only the id is noted, because DestroyFish erases from mFishList and would break the loop
    // that is walking it.
    if (fish->IsCanDestroy()) mDestroyIDList.push_back(fish->mServerID);
  }
  // The window controller hears of the change once per frame, however many fish went, and not at
  // all when none did.
  if (!mDestroyIDList.empty()) {
    for (std::uint32_t id : mDestroyIDList) DestroyFish(id);
    mDestroyIDList.clear();
    GroundBaseFunctionWndController::Instance().FishChange();
  }

  // A group at its path's end takes its fish with it here, after the fish step.
  for (const std::unique_ptr<ZR_Group>& group : mGroupList) group->Update(frameMs);
  // At most one ended group leaves the list per frame.
  auto ended = std::find_if(mGroupList.begin(), mGroupList.end(), [](const auto& g) { return g->IsEnd(); });
  // The group is moved out before its slot is erased, so KeepGroup decides whether it is stored or
  // freed. If two groups end in the same frame, the second stays in the list, gets one more Update
  // and goes in the next frame.
  if (ended != mGroupList.end()) {
    KeepGroup(std::move(*ended));
    mGroupList.erase(ended);
  }

  // The stage-change wave: swimming fish it has reached start to flee before it.
  const InterimManager& interim = InterimManager::Instance();
  if (interim.mIsShow) {
    if (const engine::Camera* camera = ZR_Fish::FishCamera().Get()) {
      // The wave's front is a screen x, so each fish is projected to the screen before the two are
      // compared.
      const float front = interim.mEffectFontScreenPos.x;
      for (ZR_Fish* fish : mFishList) {
        // Fish in any other state, such as InDeath, are passed over, as are those without a model.
        if (fish->mFishStatu != ZR_EFishStatu::Normal || !fish->mModel.Get()) continue;
        const float x = camera->WorldToScreenPoint(fish->CurrentPos()).x;
        // Fleeing left means the front comes from the right: with the front at 600, a fish at 700
        // has been reached and one at 500 has not. Fleeing right turns the test round.
        const bool reached = mEscapToLeft ? x >= front : x <= front;
        if (reached) fish->Escape(mEscapToLeft);
      }
    }
  }

  ZR_FishDeadEffectManager::Instance().Update();
}

// The list is emptied before the map, since the map frees the fish the list points to. These fish
// are not put among the spares; what the spare store already holds stays there for the next
// births.
void ZR_FishManager::Clear() {
  for (ZR_Fish* fish : mFishList) fish->Destroy();
  mFishList.clear();
  mFishDic.clear();
  // The fish are gone already: a group takes only its node (and any models left under it).
  for (const std::unique_ptr<ZR_Group>& group : mGroupList) group->Destroy();
  mGroupList.clear();
  ZR_Group::DropSpareNodes();
  ZR_FishDeadEffectManager::Instance().Clear();
}

// --- creation ------------------------------------------------------------------------------

namespace {

using FishDic = std::unordered_map<std::uint32_t, std::unique_ptr<ZR_Fish>>;

// Fish objects and fish-map nodes of fish that went, kept for the next births so that a busy
// table's births allocate neither. A kept fish is a new one (destroyed and made again in its
// own room). Never destroyed: fish may go at process exit. Main thread only.
struct FishSpares {
  std::vector<std::unique_ptr<ZR_Fish>> fish;
  // Handles taken out of the map by DestroyFish, with their fish already moved out. The old key
  // stays in them until Insert writes the new one.
  std::vector<FishDic::node_type> nodes;
  // Groups that ended, made again in their own room at the next group birth.
  std::vector<std::unique_ptr<ZR_Group>> groups;
};
// The limit applies to fish, nodes and groups separately. Whatever comes beyond it is simply
// freed.
constexpr std::size_t MAX_SPARE_FISH = 256;
FishSpares& Spares() {
  static auto* spares = new FishSpares();
  return *spares;
}

// Ends the object p holds and makes a new one in its room.
template <class T, class... Args>
void RemakeInPlace(std::unique_ptr<T>& p, Args&&... args) {
  // p lets go first, so it never owns an object whose life has ended. p must not be empty and must
  // hold exactly a T, since the new T is built in the same memory. The arguments must not refer to
  // the old object, which is destroyed before they are used.
  T* room = p.release();
  room->~T();
  p.reset(::new (room) T(std::forward<Args>(args)...));
}

// A kept fish was already made anew when it was stored, so both ways give a default-built fish
// that still needs Init.
std::unique_ptr<ZR_Fish> TakeFish() {
  auto& kept = Spares().fish;
  if (kept.empty()) return std::make_unique<ZR_Fish>();
  std::unique_ptr<ZR_Fish> fish = std::move(kept.back());
  kept.pop_back();
  return fish;
}

// Takes ownership in any case: a fish that fails the test below is freed on return.
void KeepFish(std::unique_ptr<ZR_Fish> fish) {
  auto& kept = Spares().fish;
  // Only plain fish: a kept object is made again as a ZR_Fish in its own room.
  if (!fish || typeid(*fish) != typeid(ZR_Fish) || kept.size() >= MAX_SPARE_FISH) return;
  // The template name's room goes on to the new fish: the next birth writes its name there.
  std::string name = std::move(fish->mTemplateName);
  // Drops the text but keeps the buffer. The name has to be out of the fish before the remake,
  // which would otherwise free that buffer along with the old object.
  name.clear();
  // Remaking here and not at the next birth lets the old fish's members release what they hold at
  // once, so no state of it waits in the store.
  RemakeInPlace(fish);
  fish->mTemplateName = std::move(name);
  kept.push_back(std::move(fish));
}

// A group that ended waits, emptied of its handles and its path; only plain groups.
void KeepGroup(std::unique_ptr<ZR_Group> group) {
  auto& kept = Spares().groups;
  if (!group || typeid(*group) != typeid(ZR_Group) || kept.size() >= MAX_SPARE_FISH) return;
  // Reserved in one go at the first group, so later pushes up to the limit never allocate.
  if (kept.capacity() == 0) kept.reserve(MAX_SPARE_FISH);
  RemakeInPlace(group);
  kept.push_back(std::move(group));
}

// A new group, made in the room of one that ended when there is one.
std::unique_ptr<ZR_Group> TakeGroup(std::int64_t serverCreateTime, std::uint32_t startServerID,
                                    const ZR_GroupConfig& config, int fishCount, bool invFlag) {
  auto& kept = Spares().groups;
  if (kept.empty())
    return std::make_unique<ZR_Group>(0, serverCreateTime, startServerID, config, fishCount, invFlag, 1.0f);
  std::unique_ptr<ZR_Group> group = std::move(kept.back());
  kept.pop_back();
  // The waiting group was built without arguments, so it is built once more with the real ones.
  // They must match those of the make_unique above, or a reused group would start differently from
  // a new one.
  RemakeInPlace(group, 0, serverCreateTime, startServerID, config, fishCount, invFlag, 1.0f);
  return group;
}

// Puts the fish into the map in a kept node when there is one.
void Insert(FishDic& dic, std::uint32_t id, std::unique_ptr<ZR_Fish> fish) {
  // The id must not be in the map yet: with a duplicate, either way of inserting would leave the
  // old fish in place and destroy the new one. CreateFish looks the id up first.
  auto& nodes = Spares().nodes;
  if (nodes.empty()) {
    dic.emplace(id, std::move(fish));
    return;
  }
  FishDic::node_type node = std::move(nodes.back());
  nodes.pop_back();
  // A key can be changed only while its node is outside the map, so it is set before the insert.
  node.key() = id;
  node.mapped() = std::move(fish);
  dic.insert(std::move(node));
}

}  // namespace

ZR_Fish* ZR_FishManager::CreateFish(std::int64_t delayTime, std::int64_t serverCreatTime,
                                    std::uint32_t serverID, int fishID, int pathID, engine::Vector3 offset,
                                    float timeScale, engine::GameObject* parent, int cycleIndex,
                                    ZR_Group* group, float groupTargetZ, bool ShoalFlag) {
  // When the id is already taken, the other arguments are ignored and the caller gets the existing
  // fish, not null.
  if (auto it = mFishDic.find(serverID); it != mFishDic.end()) {
    // A birth that overlaps a live fish leaves it as it is.
    it->second->ResetForReconect();
    return it->second.get();
  }
  std::unique_ptr<ZR_Fish> fish = TakeFish();
  // The fish enters the map and the list only after Init succeeds, so the queries never see one
  // that is half set up.
  if (!fish->Init(delayTime, serverID, fishID, pathID, serverCreatTime, offset, timeScale, InvertedChair(),
                  parent, cycleIndex, group, groupTargetZ, ShoalFlag)) {
    GLOBAL::LogError("CreateFish Error!ServerID:" + std::to_string(serverID) +
                     "  fishID:" + std::to_string(fishID));
    // A failed fish is still worth keeping: KeepFish rebuilds it, which wipes whatever Init had
    // set.
    KeepFish(std::move(fish));
    return nullptr;
  }
  ZR_Fish* made = fish.get();
  Insert(mFishDic, serverID, std::move(fish));
  // The plain pointer stays good when the map grows, because the map moves only the owning pointer
  // and not the fish.
  mFishList.push_back(made);
  // The other managers are told last, when GetFish already finds the new fish.
  WarheadManager::Instance().FishAdd(made);
  GroundBaseFunctionWndController::Instance().PearlBossIn(fishID, serverID);
  return made;
}

// Makes one fish per table row, with server ids counting up from startServerID: a start of 100 and
// three rows give 100, 101 and 102.
void ZR_FishManager::CreateFishForGroup(std::uint32_t startServerID, int groupID,
                                        std::int64_t serverCreateTime, bool ShoalFlag) {
  const ZR_GroupCfgManager::Group* rows = ZR_GroupCfgManager::Instance().GetCollection(groupID);
  if (!rows || rows->empty()) {
    GLOBAL::LogError("GroupCfg Not Found! groupID:" + std::to_string(groupID));
    return;
  }
  // Shoal fish come in waves: no entrance effects for them.
  if (!ShoalFlag) {
    // Stops at the first row for which ShowEnterEffect returns true, so the rows after it are not
    // asked.
    for (const ZR_GroupCfg* row : *rows)
      if (ZR_FishCfgManager::ShowEnterEffect(row->FishID)) break;
  }

  const ZR_GroupConfig* groupConfig = ZR_GroupConfigManager::Instance().GetItem(groupID);
  std::unique_ptr<ZR_Group> group;
  // Without a group config the fish hang directly under the fish root, with no group and a target
  // z of 0.
  engine::GameObject* parent = mFishRoot.Get();
  float targetZ = 0;
  if (groupConfig) {
    group = TakeGroup(serverCreateTime, startServerID, *groupConfig, static_cast<int>(rows->size()),
                      InvertedChair());
    parent = group->Parent();
    targetZ = static_cast<float>(groupConfig->PathTargetZ);
  }
  std::uint32_t id = startServerID;
  for (const ZR_GroupCfg* row : *rows) {
    CreateFish(row->DelayTime, serverCreateTime, id, row->FishID, row->PathID,
               GLOBAL::String2Vector3(row->PathOffset), row->TimeScale, parent, row->CycleIndex, group.get(),
               targetZ, ShoalFlag);
    // Counts on even when CreateFish returned null. Otherwise one failed row would shift the ids
    // of the rows behind it, and later calls by server id would reach the wrong fish.
    ++id;
  }
  // The fish were given the group's plain pointer before this move. It stays valid, since only the
  // ownership changes hands and the group itself does not move.
  if (group) mGroupList.push_back(std::move(group));
  GroundBaseFunctionWndController::Instance().FishChange();
}

// Differs from CreateFish in that a taken id is refused with null, the inversion flag comes from
// the caller, no spare fish or node is used, and neither the warhead manager nor the window
// controller is told.
ZR_Fish* ZR_FishManager::CreateFishForTest(std::int64_t delayTime, std::int64_t serverCreatTime,
                                           std::uint32_t serverID, int fishID, int pathID,
                                           engine::Vector3 offset, float timeScale,
                                           engine::GameObject* parent, int cycleIndex, ZR_Group* group,
                                           float groupTargetZ, bool ShoalFlag, bool invFlag) {
  if (mFishDic.count(serverID)) {
    GLOBAL::LogError("存在相同的鱼ID:" + std::to_string(serverID));
    return nullptr;
  }
  GLOBAL::LogWarning("CreateFishForTest!serverID:" + std::to_string(serverID) +
                     ",fishID:" + std::to_string(fishID) + ",pathID:" + std::to_string(pathID));
  auto fish = std::make_unique<ZR_Fish>();
  if (!fish->InitForTest(delayTime, serverID, fishID, pathID, serverCreatTime, offset, timeScale, invFlag,
                         parent, cycleIndex, group, groupTargetZ, ShoalFlag)) {
    GLOBAL::LogError("CreateFish Error!ServerID:" + std::to_string(serverID) +
                     "  fishID:" + std::to_string(fishID));
    return nullptr;
  }
  ZR_Fish* made = fish.get();
  mFishDic.emplace(serverID, std::move(fish));
  mFishList.push_back(made);
  return made;
}

void ZR_FishManager::CreateFishForGroupTest(std::uint32_t startServerID, int groupID,
                                            std::int64_t serverCreateTime, bool ShoalFlag, bool invFlag) {
  const ZR_GroupCfgManager::Group* rows = ZR_GroupCfgManager::Instance().GetCollection(groupID);
  if (!rows || rows->empty()) {
    GLOBAL::LogError("GroupCfg Not Found! groupID:" + std::to_string(groupID));
    return;
  }
  const ZR_GroupConfig* groupConfig = ZR_GroupConfigManager::Instance().GetItem(groupID);
  std::unique_ptr<ZR_Group> group;
  // Unlike the normal group birth, fish without a group config get no parent from here. Entrance
  // effects and the FishChange call are left out as well.
  engine::GameObject* parent = nullptr;
  float targetZ = 0;
  if (groupConfig) {
    group = TakeGroup(serverCreateTime, startServerID, *groupConfig, static_cast<int>(rows->size()), invFlag);
    parent = group->Parent();
    targetZ = static_cast<float>(groupConfig->PathTargetZ);
  }
  std::uint32_t id = startServerID;
  for (const ZR_GroupCfg* row : *rows) {
    CreateFishForTest(row->DelayTime, serverCreateTime, id, row->FishID, row->PathID,
                      GLOBAL::String2Vector3(row->PathOffset), row->TimeScale, parent, row->CycleIndex,
                      group.get(), targetZ, ShoalFlag, invFlag);
    ++id;
  }
  if (group) mGroupList.push_back(std::move(group));
}

// Takes over the group. Null is dropped because Update, Clear and AddBuff use the list's entries
// without testing them.
void ZR_FishManager::AddGTGroup(std::unique_ptr<ZR_Group> group) {
  if (group) mGroupList.push_back(std::move(group));
}

// Must not be called while mFishList is being walked, as it erases from it. An unknown id is
// ignored, so a second call for the same fish does nothing.
void ZR_FishManager::DestroyFish(std::uint32_t ID) {
  auto it = mFishDic.find(ID);
  if (it == mFishDic.end()) return;
  // extract unlinks the entry without freeing its node, which leaves the node for a later birth.
  FishDic::node_type node = mFishDic.extract(it);
  // The fish has to leave the node before the node is stored, or the spare would keep it alive.
  std::unique_ptr<ZR_Fish> fish = std::move(node.mapped());
  if (Spares().nodes.size() < MAX_SPARE_FISH) Spares().nodes.push_back(std::move(node));
  auto at = std::find(mFishList.begin(), mFishList.end(), fish.get());
  if (at != mFishList.end()) mFishList.erase(at);
  if (!fish) return;
  // By now neither the map nor the list knows the fish, so code reached from Destroy can no longer
  // find it through them.
  fish->Destroy();
  KeepFish(std::move(fish));
}

// --- catches and effects ---------------------------------------------------------------------

void ZR_FishManager::KillFish(std::uint32_t fishObjID, int fishID, engine::Vector3 fishPos, float delayTime) {
  // The effect needs only the config id and the position, so it is shown even when the fish has
  // already left the room.
  ZR_FishCfgManager::ShowDeadEffect(fishID, fishPos);
  KillFish(fishObjID, delayTime);
}

// Changes the state only. The object stays in the map and the list until Update finds that it can
// be destroyed.
void ZR_FishManager::KillFish(std::uint32_t fishObjID, float delayTime) {
  if (ZR_Fish* fish = GetFish(fishObjID)) fish->SetFishStatu(ZR_EFishStatu::InDeath, delayTime);
}

void ZR_FishManager::ForceDestroyFish(std::uint32_t fishObjID) {
  if (ZR_Fish* fish = GetFish(fishObjID)) fish->SetFishStatu(ZR_EFishStatu::Dead, 0);
}

// Takes the server id, the key of the map, and not the config id that KillFish calls by the same
// name.
void ZR_FishManager::AttackFish(std::uint32_t fishID) {
  if (ZR_Fish* fish = GetFish(fishID)) fish->PlayAttack();
}

// Groups need the buff too, since they advance on their own clock in Update. Fish born after this
// call do not get it from here.
void ZR_FishManager::AddBuff(const ZR_SpeedChangeBuffInfo& buffInfo) {
  for (ZR_Fish* fish : mFishList) fish->AddBuff(buffInfo);
  for (const std::unique_ptr<ZR_Group>& group : mGroupList) group->AddBuff(buffInfo);
}

// --- queries -------------------------------------------------------------------------------

bool ZR_FishManager::IsLiveInView(const ZR_Fish& fish) const { return !fish.IsDead() && !fish.IsOut(); }

ZR_Fish* ZR_FishManager::GetFish(std::uint32_t serverID) {
  auto it = mFishDic.find(serverID);
  return it == mFishDic.end() ? nullptr : it->second.get();
}

ZR_Fish* ZR_FishManager::GetRewardFish() {
  for (ZR_Fish* fish : mFishList)
    if (IsLiveInView(*fish) && fish->mFishConfig && fish->mFishConfig->IsReward == 1) return fish;
  return nullptr;
}

// Looks for the lowest lock level that has a live fish in view and picks one at random from that
// level only. With fish of levels 3, 2 and 2, level 1 finds none, level 2 yields two candidates
// and level 3 is never looked at.
std::uint32_t ZR_FishManager::GetSkillLockFish() {
  mLockIDList.clear();
  for (int level = 1; level <= MAX_LOCK_LEVEL && mLockIDList.empty(); ++level) {
    for (const ZR_Fish* fish : mFishList)
      if (IsLiveInView(*fish) && fish->mFishConfig && fish->mFishConfig->LockLevel == level)
        mLockIDList.push_back(fish->mServerID);
  }
  // No fish has a lock level in range, so any live fish in view will do, even one without a
  // config.
  if (mLockIDList.empty()) {
    for (const ZR_Fish* fish : mFishList)
      if (IsLiveInView(*fish)) mLockIDList.push_back(fish->mServerID);
  }
  if (mLockIDList.empty()) return NO_FISH;
  const auto count = static_cast<std::int32_t>(std::min<std::size_t>(mLockIDList.size(), 0x7FFFFFFF));
  // Valid indices run from 0 to count - 1. The clamp below keeps a result outside them usable:
  // with three candidates, a 3 becomes index 2. Without a random source the first candidate is
  // taken.
  const std::int32_t pick = mRandomRange ? mRandomRange(0, count) : 0;
  return mLockIDList[static_cast<std::size_t>(std::clamp(pick, 0, count - 1))];
}

void ZR_FishManager::GetBombOtherFish(std::uint32_t fishID, engine::Vector3 fishPos, float radius,
                                      std::vector<ZR_Fish*>& out) {
  // Emptied before the camera test, so a caller that reuses its vector gets no fish of an earlier
  // call when there is no camera.
  out.clear();
  const engine::Camera* camera = ZR_Fish::FishCamera().Get();
  if (!camera) return;
  const engine::Vector3 center = camera->WorldToScreenPoint(fishPos);
  for (ZR_Fish* fish : mFishList) {
    if (fish->mServerID == fishID || !IsLiveInView(*fish)) continue;
    // The radius is in screen units and its edge counts as a hit.
    if (ScreenDistance(camera->WorldToScreenPoint(fish->CurrentPos()), center) <= radius) out.push_back(fish);
  }
}

std::vector<ZR_Fish*> ZR_FishManager::GetBombOtherFish(std::uint32_t fishID, engine::Vector3 fishPos,
                                                       float radius) {
  std::vector<ZR_Fish*> out;
  GetBombOtherFish(fishID, fishPos, radius, out);
  return out;
}

void ZR_FishManager::GetKindIDFishs(std::uint32_t fishID, int kindID, std::vector<ZR_Fish*>& out) {
  out.clear();
  const ZR_FishKindCfgManager::Group* rows = ZR_FishKindCfgManager::Instance().GetCollection(kindID);
  if (!rows) return;
  // Matches come in the order of the kind's rows, and by birth within a row.
  for (const ZR_FishKindCfg* row : *rows)
    for (ZR_Fish* fish : mFishList)
      if (fish->mServerID != fishID && fish->mFishID == row->FishID && IsLiveInView(*fish))
        out.push_back(fish);
}

std::vector<ZR_Fish*> ZR_FishManager::GetKindIDFishs(std::uint32_t fishID, int kindID) {
  std::vector<ZR_Fish*> out;
  GetKindIDFishs(fishID, kindID, out);
  return out;
}

void ZR_FishManager::GetLaserBombFish(engine::Vector3 bulletPos, float radius, std::vector<ZR_Fish*>& out) {
  out.clear();
  const engine::Camera* fishCamera = ZR_Fish::FishCamera().Get();
  const engine::Camera* bulletCamera = ZR_Fish::BulletCamera().Get();
  if (!fishCamera || !bulletCamera) return;
  // Bullets and fish are seen by different cameras, so their world positions cannot be compared
  // directly. Each is projected by its own camera and the distance is taken on the screen.
  const engine::Vector3 center = bulletCamera->WorldToScreenPoint(bulletPos);
  for (ZR_Fish* fish : mFishList) {
    if (!fish->IsLaserGunCanKill() || !IsLiveInView(*fish)) continue;
    if (ScreenDistance(fishCamera->WorldToScreenPoint(fish->CurrentPos()), center) <= radius)
      out.push_back(fish);
  }
}

std::vector<ZR_Fish*> ZR_FishManager::GetLaserBombFish(engine::Vector3 bulletPos, float radius) {
  std::vector<ZR_Fish*> out;
  GetLaserBombFish(bulletPos, radius, out);
  return out;
}

void ZR_FishManager::GetSeaRoverKillFishs(engine::Vector3 seaRoverPos, bool toRight,
                                          std::vector<ZR_Fish*>& out) {
  out.clear();
  const engine::Camera* fishCamera = ZR_Fish::FishCamera().Get();
  const engine::Camera* bulletCamera = ZR_Fish::BulletCamera().Get();
  if (!fishCamera || !bulletCamera) return;
  // The strip lies ahead of the ship in its sailing direction. For a ship at x = 100 it runs from
  // 140 to 150 when sailing right and from 50 to 60 when sailing left, so min and max swap their
  // offsets.
  const float minX = toRight ? seaRoverPos.x + SEA_ROVER_NEAR : seaRoverPos.x - SEA_ROVER_FAR;
  const float maxX = toRight ? seaRoverPos.x + SEA_ROVER_FAR : seaRoverPos.x - SEA_ROVER_NEAR;
  for (ZR_Fish* fish : FishList()) {
    if (!fish->IsSeaRoverCanKill() || !IsLiveInView(*fish)) continue;
    // Takes the fish to the screen with its own camera and back into the world with the bullet
    // camera, which gives a point in the same space as the ship's position.
    const engine::Vector3 p =
        bulletCamera->ScreenToWorldPoint(fishCamera->WorldToScreenPoint(fish->CurrentPos()));
    if (p.y >= -SEA_ROVER_HALF_HEIGHT && p.y <= SEA_ROVER_HALF_HEIGHT && p.x >= minX && p.x <= maxX)
      out.push_back(fish);
  }
}

std::vector<ZR_Fish*> ZR_FishManager::GetSeaRoverKillFishs(engine::Vector3 seaRoverPos, bool toRight) {
  std::vector<ZR_Fish*> out;
  GetSeaRoverKillFishs(seaRoverPos, toRight, out);
  return out;
}

// Takes the first fish in order of birth that the rover can kill, without looking at the strip or
// the ship's position.
std::vector<ZR_Fish*> ZR_FishManager::GetSeaRoverTestKillFish() {
  std::vector<ZR_Fish*> out;
  for (ZR_Fish* fish : mFishList) {
    if (out.size() >= SEA_ROVER_TEST_COUNT) break;
    if (fish->IsSeaRoverCanKill() && IsLiveInView(*fish)) out.push_back(fish);
  }
  return out;
}

std::vector<ZR_Fish*> ZR_FishManager::GetTestBombOtherFish(std::uint32_t fishID) {
  std::vector<ZR_Fish*> out;
  for (ZR_Fish* fish : mFishList)
    if (fish->mServerID != fishID && IsLiveInView(*fish)) out.push_back(fish);
  return out;
}

// Counts by config id, and unlike the hit queries it includes living fish that are out of view.
int ZR_FishManager::GetFishLiveNum(int fishConfigID) const {
  int count = 0;
  for (const ZR_Fish* fish : mFishList)
    if (fish->mFishID == fishConfigID && !fish->IsDead()) ++count;
  return count;
}

std::int64_t ZR_FishManager::GetFishLessTime(std::uint32_t fishID) {
  ZR_Fish* fish = GetFish(fishID);
  // Zero also stands for an unknown id, so it does not prove that the fish is still there.
  return fish ? fish->LessTime() : 0;
}

std::int64_t ZR_FishManager::GetFishStartTime(std::uint32_t fishID) const {
  auto it = mFishDic.find(fishID);
  return it == mFishDic.end() ? 0 : it->second->ProduceTime();
}
