/*
 * Drives the robot seats while this client is the main one, and answers questions about their
 * items, levels and skills. Server records set the main chair and the robot marks; Update then
 * starts one firing and one cannon routine per robot seat. A routine waits, checks the seat again,
 * acts through the room phase and clears its pending flag, which lets the next Update start
 * another. The record queries go through IsRobot, so they give nothing once control of the robots
 * is lost.
 */
#include "room/RobotManager.h"

#include <algorithm>
#include <limits>

#include "foundation/GameEntry.h"
#include "engine/Random.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "room/RoomPlayPhase.h"
#include "room/SkillManager.h"
#include "room/ZR_ServerTimeManager.h"

RobotManager::RobotManager() {
  mDrawSteps = [] { return engine::Random::Range(1, 5); };
}

void RobotManager::ClearPending() {
  mFireingFlag.fill(false);
  mCannonIndexFlag.fill(false);
}

void RobotManager::Clear() {
  mMainIsMeFlag = false;
  // With no chair kept, the next main-chair record counts as a change even if it names the same
  // chair, so mMainIsMeFlag is worked out anew. The user records may stay: IsRobot hides them.
  mMainChair = NO_CHAIR;
  mIsRobot.fill(false);
  ClearPending();
}

void RobotManager::OnMainChair(const CMD_S_Main& cmd) { OnMainChair(cmd.wMainChair); }

void RobotManager::OnMainChair(std::uint16_t mainChair) {
  if (mainChair != mMainChair) {
    mMainChair = mainChair;
    // Compared only when the main chair changes, so this client's own chair must be known before
    // the record arrives.
    mMainIsMeFlag = mMainChair == RoomPlayPhase::Instance().mMyChairID;
    mMainServerTime = ZR_ServerTimeManager::Instance().CurServerTime();
  }
  // Routines already waiting run out (they re-check on waking); nothing new is pending.
  if (!mMainIsMeFlag) ClearPending();
}

void RobotManager::OnRobotChair(const CMD_S_RobotChair& cmd) {
  for (std::uint16_t chair = 0; chair < CHAIR_COUNT; ++chair) {
    mIsRobot[chair] = cmd.IsRobot[chair];
    mRobotUserDatas[chair] = cmd.stUserData[chair];
    // A seat that stays a robot keeps its flags, since its routines are still waiting and Update
    // would otherwise start a second pair.
    if (!mIsRobot[chair]) {
      mFireingFlag[chair] = false;
      mCannonIndexFlag[chair] = false;
    }
  }
}

int RobotManager::DrawSteps() {
  // An empty source counts as 1 step; a drawn 0 becomes 1 and a drawn 9 becomes 4.
  const int n = mDrawSteps ? mDrawSteps() : 1;
  return std::clamp(n, 1, 4);
}

void RobotManager::Update() {
  if (!mMainIsMeFlag) return;
  GameEntry* main = GameEntry::Instance();
  if (!main) return;  // no entry object to run the routines on
  for (std::uint16_t chair = 0; chair < CHAIR_COUNT; ++chair) {
    if (!mIsRobot[chair]) continue;
    if (!mFireingFlag[chair]) {
      // Set before the start, so that the routine's own clearing is the later write. A draw of 3
      // waits 0.3 s here and 6 s for the cannon below.
      mFireingFlag[chair] = true;
      mTasks.Start(main->GetGameObject(), FireRoutine(chair, DrawSteps() * FIRE_STEP_SECONDS));
    }
    if (!mCannonIndexFlag[chair]) {
      mCannonIndexFlag[chair] = true;
      mTasks.Start(main->GetGameObject(), CannonRoutine(chair, DrawSteps() * CANNON_STEP_SECONDS));
    }
  }
}

engine::Task RobotManager::FireRoutine(std::uint16_t chair, double seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Control or the seat's mark may have changed during the wait, so both are tested again.
  if (IsRobot(chair)) Fire(chair, ROBOT_FIRE_ANGLE);
  // Cleared whether or not a shot was fired; a flag left set would keep Update from starting this
  // seat's routine again.
  mFireingFlag[chair] = false;
}

engine::Task RobotManager::CannonRoutine(std::uint16_t chair, double seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (IsRobot(chair)) ChangeCannonIndex(chair);
  mCannonIndexFlag[chair] = false;
}

void RobotManager::Fire(std::uint16_t chair, float angle) {
  RoomPlayPhase::Instance().RobotFire(chair, angle);
}

void RobotManager::ChangeCannonIndex(std::uint16_t chair) {
  RoomPlayPhase::Instance().RobotChangeCannonIndex(chair);
}

// --- a robot's record ---

const tagFishUserData* RobotManager::RobotData(std::uint16_t chair) const {
  return IsRobot(chair) ? &mRobotUserDatas[chair] : nullptr;
}

int RobotManager::ItemSlot(const tagFishUserData& data, int itemType) {
  // The two lists come from outside: only the slots both of them have count.
  const std::size_t n = std::min(data.iPackageType.size(), data.lPackageNum.size());
  // The first match wins if a type is listed twice. With three types but two counts, the third
  // type is treated as not held.
  for (std::size_t i = 0; i < n; ++i)
    if (data.iPackageType[i] == itemType) return static_cast<int>(i);
  return -1;
}

std::int64_t RobotManager::ItemNum(std::uint16_t chair, int itemType) const {
  const tagFishUserData* data = RobotData(chair);
  if (!data) return 0;
  const int slot = ItemSlot(*data, itemType);
  return slot < 0 ? 0 : data->lPackageNum[slot];
}

namespace {
// The callers add and subtract in 128 bits, where two 64-bit counts cannot overflow, and narrow
// the result here: 5 - 8 gives 0, and the largest count plus 1 stays the largest.
std::int64_t ClampCount(__int128 value) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  if (value < 0) return 0;
  return value > kMax ? kMax : static_cast<std::int64_t>(value);
}
}  // namespace

void RobotManager::AddItem(std::uint16_t chair, int itemType, std::int64_t itemCount) {
  // Also guards the index below: a chair outside the table has no record.
  if (!RobotData(chair)) return;
  tagFishUserData& data = mRobotUserDatas[chair];
  const int slot = ItemSlot(data, itemType);
  if (slot < 0) return;
  data.lPackageNum[slot] = ClampCount(static_cast<__int128>(data.lPackageNum[slot]) + itemCount);
}

void RobotManager::SubItem(std::uint16_t chair, int itemType, std::int64_t itemCount) {
  if (!RobotData(chair)) return;
  tagFishUserData& data = mRobotUserDatas[chair];
  const int slot = ItemSlot(data, itemType);
  if (slot < 0) return;
  data.lPackageNum[slot] = ClampCount(static_cast<__int128>(data.lPackageNum[slot]) - itemCount);
}

int RobotManager::VIPLevel(std::uint16_t chair) const {
  const tagFishUserData* data = RobotData(chair);
  return data ? data->Acc.iVipLv : 0;
}

int RobotManager::CannonLevel(std::uint16_t chair) const {
  const tagFishUserData* data = RobotData(chair);
  return data ? data->Acc.iCannonLv : 0;
}

int RobotManager::RoleLevel(std::uint16_t chair) const {
  const tagFishUserData* data = RobotData(chair);
  return data ? data->Acc.iUserLv : 0;
}

bool RobotManager::IsCanUserSkill(std::uint16_t chair, ESkillType skillType, int& skillId) const {
  skillId = -1;
  if (!RobotData(chair)) return false;
  const int id = SkillManager::GetOpenSkillID(static_cast<int>(skillType), VIPLevel(chair), CannonLevel(chair),
                                              RoleLevel(chair));
  if (id == -1) return false;
  const ZR_SkillConfig* row = ZR_SkillConfigManager::Instance().GetItem(id);
  if (!row) return false;
  // Refused only when both prices are short: if the row asks for 1 of the first item or 50 of the
  // second, holding 0 and 50 is enough.
  if (ItemNum(chair, row->ConsumeItem1Type) < row->ConsumeItem1Num &&
      ItemNum(chair, row->ConsumeItem2Type) < row->ConsumeItem2Num)
    return false;
  skillId = row->SkillID;
  return true;
}

bool RobotManager::UseItemKillFish(std::uint16_t chair, int& itemType) const {
  itemType = 0;
  if (!RobotData(chair)) return false;
  // The list order decides: with counts 0, 2, 0, 1 the second warhead is given. Nothing is spent
  // here; the count changes only through SubItem.
  for (EItemType warhead : {EItemType::Warhead1, EItemType::Warhead2, EItemType::Warhead3, EItemType::Warhead4}) {
    if (ItemNum(chair, static_cast<int>(warhead)) > 0) {
      itemType = static_cast<int>(warhead);
      return true;
    }
  }
  return false;
}
