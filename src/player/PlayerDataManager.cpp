/*
 * Keeps the user heads of the current room up to date and answers lookups on them and on the table
 * scene. Entering users fill the room list and, by user ID, either the own slot or the others'
 * list; later status messages edit those shared heads in place. ClearRoomData empties all of it,
 * so pointers and lookups hold only for one room.
 */
#include "player/PlayerDataManager.h"

#include <algorithm>

#include "fx/InterimManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/CannonManager.h"
#include "room/FloorManager.h"
#include "room/SkillManager.h"
#include "room/WarheadManager.h"

namespace {

using Head = PlayerDataManager::Head;

// Returns the address of the list slot, not of the head, so Put can swap in a new head; a later
// push_back may invalidate it. Null entries are skipped.
Head* FindHead(std::vector<Head>& heads, std::uint32_t userID) {
  auto it = std::find_if(heads.begin(), heads.end(),
                         [userID](const Head& h) { return h && h->dwUserID == userID; });
  return it == heads.end() ? nullptr : &*it;
}

// Replaces the first head of the same user, else appends.
void Put(std::vector<Head>& heads, const Head& data) {
  if (Head* slot = FindHead(heads, data->dwUserID))
    *slot = data;
  else
    heads.push_back(data);
}

void ApplyStatus(tagUserInfoHead& head, const tagUserStatus& s) {
  head.wTableID = s.wTableID;
  head.wChairID = s.wChairID;
  head.cbUserStatus = s.cbUserStatus;
}

}  // namespace

void PlayerDataManager::Initialize() {
  SkillManager::Instance().Initialize();
  WarheadManager::Instance().Initialize();
  InterimManager::Instance().Initialize();
  FloorManager::Instance().Initialize();
  CannonManager::Instance().Initialize();
}

void PlayerDataManager::Clear() { SkillManager::Instance().Clear(); }

void PlayerDataManager::ClearRoomData() {
  mRoomTagUserInfoHeads.clear();
  mOtherTagUserInfoHeads.clear();
  mMyTagUserInfoHead.reset();
  mSGameScene.reset();
}

void PlayerDataManager::OnTagUserInfoHead(Head data) {
  if (!data) return;
  // The same pointer goes into the room list and one further place, which is what lets a status
  // change reach both.
  Put(mRoomTagUserInfoHeads, data);
  if (data->dwUserID == PlayerDataGLOBAL::UserID())
    mMyTagUserInfoHead = data;
  else
    Put(mOtherTagUserInfoHeads, data);
}

void PlayerDataManager::OnUserStatus(const CMD_GR_UserStatus& data) {
  // The room head is updated even before the own head is known. Where the lists share one object
  // the second write repeats the same values.
  if (Head* head = FindHead(mRoomTagUserInfoHeads, data.dwUserID)) ApplyStatus(**head, data.UserStatus);
  if (!mMyTagUserInfoHead) return;
  if (mMyTagUserInfoHead->dwUserID == data.dwUserID) {
    ApplyStatus(*mMyTagUserInfoHead, data.UserStatus);
  } else if (Head* other = FindHead(mOtherTagUserInfoHeads, data.dwUserID)) {
    ApplyStatus(**other, data.UserStatus);
  }
}

const tagUserGameData* PlayerDataManager::GetTagUserGameData(std::uint16_t chairID) const {
  if (!mSGameScene || chairID >= mSGameScene->stUserGameData.size()) return nullptr;
  // Points into the stored scene, so it must not be kept once mSGameScene is replaced or cleared.
  return &mSGameScene->stUserGameData[chairID];
}

std::optional<std::string> PlayerDataManager::GetUserNickName(std::uint32_t userID) const {
  auto it = std::find_if(mRoomTagUserInfoHeads.begin(), mRoomTagUserInfoHeads.end(),
                         [userID](const Head& h) { return h && h->dwUserID == userID; });
  if (it == mRoomTagUserInfoHeads.end()) return std::nullopt;
  return (*it)->szNickName;
}
