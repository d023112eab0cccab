// The room base's join snapshot, its replay once the table is entered, and the game-stage,
// fish-birth and shoal messages of play.

#include <algorithm>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "tables/ZR_GroupCfg.h"
#include "tables/ZR_GroupConfig.h"
#include "popups/WaitingWnd.h"
#include "fx/InterimManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "room/AbstractBaseRoom.h"
#include "room/OnGameRewardManager.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_BuffManager.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_Group.h"
#include "room/fish/ZR_ShoalManager.h"
#include "roomui/GroundBaseFunctionWndController.h"

namespace {

bool Contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void BaseRoom::S_GameScene(const CMD_S_GameScene& cmd) {
  ZR_ServerTimeManager::Instance().SetServerTime(cmd.lCurServerTime);
  if (GameEntry* main = GameEntry::Instance()) main->SetServerTimeStamp(cmd.lCurServerUTC);
  ZR_FrameForm::OnGameRewardManager::Instance().SetGettedCount(cmd.iOnGameRewardDayCount,
                                                               cmd.lOnGameRewardLastTime);
  // Only the lottery numbers depend on player data being there; the snapshot below is kept either
  // way.
  if (PlayerDataGLOBAL::mPlayerData) {
    PlayerDataGLOBAL::mPlayerData->mLotteryData.iRewardFishNum = cmd.iLotteryRewardFishNum;
    PlayerDataGLOBAL::mPlayerData->mLotteryData.lCumulativeNum = cmd.lLotteryCumulativeNum;
  }
  // This stored copy is what FishSync reads its stage from, and S_GameStage later updates the
  // stage in it. It has to be in place before the join replay, or no fish are rebuilt.
  PlayerDataManager::Instance().mSGameScene = std::make_shared<CMD_S_GameScene>(cmd);
  GroundBaseFunctionWndController::Instance().RefreshRedPoint();
}

// --- the join replay ---

void BaseRoom::S_OnClientEndSync() {
  GameEntry* main = GameEntry::Instance();
  if (!main) {
    GLOBAL::LogError("BaseRoom S_OnClientEndSync: no entry object");
    return;
  }
  main->StartInnerTask(EnterSyncTask());
}

// The body has no co_await, which is what keeps it to one step; a suspension added between the
// parts would let other messages in halfway.
engine::Task BaseRoom::EnterSyncTask() {
  // Everything in the first step: no room message can come between the parts.
  if (mBuffSync)
    for (const tagBuffData& buff : mBuffSync->stBuffs)
      if (buff.dwBuffID > 0) ZR_BuffManager::Instance().AddBuff(buff.dwBuffID, buff.lBornTime);
  FishSync();
  BulletSync();
  // The player snapshot is kept and not read.
  EnterSyncFinished();
  co_return;
}

void BaseRoom::EnterSyncFinished() {
  GroundBaseFunctionWndController::Instance().FishChange();
  WaitingWndController::Instance().HideWnd();
}

void BaseRoom::FishSync() {
  const auto& scene = PlayerDataManager::Instance().mSGameScene;
  // Both the scene and the fish snapshot are needed. A stage other than shoal or clutter rebuilds
  // nothing.
  if (!scene || !mFishSync) return;
  const enGameStage stage = scene->enCurGameStage;
  if (stage == GS_Shoal) {
    // A shoal stage starts with no fish: an early joiner still needs the shoal's timetable,
    // so the shoal is rebuilt whatever the alive list holds.
    FishShoalSync();
  } else if (stage == GS_Clutter) {
    if (!mFishSync->dwFishAliveObjIDs.empty()) FishGroupSync();
  }
}

void BaseRoom::FishShoalSync() {
  const CMD_S_FishShoal& shoal = mFishSync->stFishShoal;
  // A begin ID of 0 means the snapshot holds no shoal.
  if (shoal.dwBeginObjID == 0) return;
  ZR_ShoalManager::Instance().StartShoalForSync(shoal.iShoalID, shoal.dwBeginObjID, shoal.lBornTime,
                                                mFishSync->dwFishAliveObjIDs);
}

void BaseRoom::FishGroupSync() {
  const std::vector<std::uint32_t>& alive = mFishSync->dwFishAliveObjIDs;
  // Chairs 2 and 3 look from the opposite side, the same split S_DropItem uses to turn its
  // positions.
  const bool inverted = RoomPlayPhase::Instance().mMyChairID > 1;
  ZR_FishManager& fishes = ZR_FishManager::Instance();
  for (const CMD_S_FishBorn& born : mFishSync->stFishBorns) {
    const ZR_GroupCfgManager::Group* rows = ZR_GroupCfgManager::Instance().GetCollection(born.iGroupID);
    if (!rows || rows->empty()) continue;
    const ZR_GroupConfig* config = ZR_GroupConfigManager::Instance().GetItem(born.iGroupID);
    std::unique_ptr<ZR_Group> group;
    engine::GameObject* parent = fishRoot();
    float targetZ = 0;
    // The config is optional. Without it the fish hang directly under the fish root, with a target
    // z of 0 and no group.
    if (config) {
      group = std::make_unique<ZR_Group>(0, born.lBornTime, born.dwBeginObjID, *config,
                                         static_cast<int>(rows->size()), inverted, 1.0f);
      parent = group->Parent();
      targetZ = static_cast<float>(config->PathTargetZ);
    }
    // IDs are not sent per fish: they run on from the begin ID in row order.
    std::uint32_t id = born.dwBeginObjID;
    for (const ZR_GroupCfg* row : *rows) {
      if (Contains(alive, id))
        fishes.CreateFish(row->DelayTime, born.lBornTime, id, row->FishID, row->PathID,
                          GLOBAL::String2Vector3(row->PathOffset), row->TimeScale, parent, row->CycleIndex,
                          group.get(), targetZ, false);
      // Advances for fish no longer alive too. With a begin ID of 100 and three rows, of which 101
      // is gone, rows one and three must still become 100 and 102.
      ++id;
    }
    // Handed over only after its fish were created with the raw pointer. Moving the unique_ptr
    // leaves the group at the same address, so that pointer still fits.
    if (group) fishes.AddGTGroup(std::move(group));
  }
}

void BaseRoom::BulletSync() {
  if (!mBulletSync || mBulletSync->dwBulletAliveObjIDs.empty()) return;
  const std::uint16_t myChair = RoomPlayPhase::Instance().mMyChairID;
  for (const CMD_S_Fire& fire : mBulletSync->stFires) {
    // The own chair's shots are not replayed, and an ID of 0 marks a record without a bullet.
    if (fire.dwBulletObjID == 0 || fire.wChair == myChair) continue;
    // A record of a chair outside the table names no seat.
    RoomPlayer* seat = Player(fire.wChair);
    if (!seat || seat->mChair == RoomPlayer::EMPTY_CHAIR) continue;
    // The fire records may include shots that have already ended; the alive list decides.
    if (!Contains(mBulletSync->dwBulletAliveObjIDs, fire.dwBulletObjID)) continue;
    seat->SyncFire(fire);
  }
}

// --- play ---

void BaseRoom::S_GameStage(const CMD_S_GameStage& cmd) {
  // Before any snapshot there is no stage to write; the rest still follows the message.
  if (const auto& scene = PlayerDataManager::Instance().mSGameScene)
    scene->enCurGameStage = cmd.enCurGameStage;
  const enGameStage stage = cmd.enCurGameStage;
  // Buffs end on entering either of these stages; a change to any other stage leaves them.
  if (stage == GS_Advance || stage == GS_Interim) ZR_BuffManager::Instance().Clear();
  // The interim stage keeps the fish on screen. They are cleared when the next stage arrives, so
  // births for that stage must come after its message.
  if (stage == GS_Interim) {
    InterimManager::Instance().Show();
  } else {
    InterimManager::Instance().Hide();
    ZR_FishManager::Instance().Clear();
  }
  GroundBaseFunctionWndController::Instance().FishChange();
}

void BaseRoom::S_FishBorn(const CMD_S_FishBorn& cmd) {
  // The clock is adjusted before the fish are created, since they are placed by the same birth
  // time. A shoal sets the clock outright through SetServerTime instead.
  ZR_ServerTimeManager::Instance().SyncServerTime(cmd.lBornTime);
  ZR_FishManager::Instance().CreateFishForGroup(cmd.dwBeginObjID, cmd.iGroupID, cmd.lBornTime, false);
}

void BaseRoom::S_FishShoal(const CMD_S_FishShoal& cmd) {
  ZR_ServerTimeManager::Instance().SetServerTime(cmd.lBornTime);
  ZR_ShoalManager::Instance().StartShoal(cmd.iShoalID, cmd.dwBeginObjID, cmd.lBornTime, false);
}
