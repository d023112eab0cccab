#include "room/fish/ZR_Group.h"

#include <string>

#include "tables/ZR_GroupConfig.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_PathMath.h"

ZR_Group::ZR_Group(std::int64_t delayTime, std::int64_t serverCreatTime, std::uint32_t serverID,
                   const ZR_GroupConfig& groupConfig, int fishCount, bool InvFlag, float timeScale) {
  mServerID = serverID;
  mGroupID = groupConfig.GroupID;
  mInvFlag = InvFlag;
  mFishCount = fishCount > 0 ? fishCount : 0;

  engine::GameObject& node =
      engine::GameObject::Create("Group_" + std::to_string(mGroupID) + "_" + std::to_string(serverID));
  node.SetLocalPosition(engine::Vector3::Zero());
  node.SetLocalRotation(engine::Quaternion::Identity());
  node.SetLocalScale(engine::Vector3::One());
  mModel = &node;
  mModelNode = &node;

  mDelayTime = delayTime;
  mProduceTime = serverCreatTime;
  mLastPointIndex = 0;
  mLastPointTime = 0;
  mSpeedChangeBuff.InitFromHistory(serverCreatTime);

  mPathData = ZR_PathManager::Instance().GetPathData(groupConfig.PathID, InvFlag);
  mPathTimeScale = timeScale > 0 ? timeScale : 1.0f;
  mMoveFlag = true;
}

void ZR_Group::Update(float /*deltaTime*/) {
  if (!mMoveFlag || !mPathData) return;
  const std::int64_t now = ZR_ServerTimeManager::Instance().CurServerTime();
  std::int64_t elapsed = ZR_PathMath::SatSub(now, mProduceTime);
  elapsed = ZR_PathMath::SatSub(elapsed, mDelayTime);
  elapsed = ZR_PathMath::SatSub(elapsed, GetTotalSpeedChangeBuffTime(now));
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
  for (int k = 0; k < mFishCount; ++k) fishManager.DestroyFish(mServerID + static_cast<std::uint32_t>(k));
  if (engine::GameObject* node = mModelNode.Get()) engine::Destroy(node);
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
