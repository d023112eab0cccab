// The room base's shot, catch, bomb, skill, laser, warhead and sea-rover messages: the seats do
// their part, the room keeps my item store and task counters, kills the fish, shows the net
// and the big turntables.

#include <algorithm>
#include <any>
#include <string>

#include "foundation/SaturatingMath.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_GroundCfg.h"
#include "tables/ZR_SkillConfig.h"
#include "engine/GameObject.h"
#include "fx/BigTurntableManager.h"
#include "fx/HaiDaoChuanEffectManager.h"
#include "fx/ZR_LightningEffect.h"
#include "net/cmd/NetWireUnits.h"
#include "player/PlayerDataGLOBAL.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "room/WarheadManager.h"
#include "room/ZR_Bullet.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_FishManager.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"

namespace {

// On a ground of this type CatchCoinCounters and the task-fish counts in S_Catch add nothing.
constexpr int PEARL_GROUND_TYPE = 21;
constexpr int NOVICE_GROUND_ID = 1;
// Both ends belong to the range: fish 10000 to 10007 map to entries 0 to 7 of the task-fish lists.
constexpr int TASK_FISH_FIRST = 10000;
constexpr int TASK_FISH_LAST = 10007;
constexpr int NOVICE_GOLD_FISH_FIRST = 201;
constexpr int NOVICE_GOLD_FISH_LAST = 209;
constexpr int SEA_ROVER_TURNTABLE_BASE = 37;

std::uint16_t MyChair() { return RoomPlayPhase::Instance().mMyChairID; }

const ZR_GroundCfg* PhaseGround() { return RoomPlayPhase::Instance().mGroundCfg; }

int CoinItemType() {
  const ZR_GroundCfg* ground = PhaseGround();
  return ground ? ground->CoinItemType : 0;
}

TaskData_New* MyTaskData() {
  return PlayerDataGLOBAL::mPlayerData ? &PlayerDataGLOBAL::mPlayerData->mTaskData : nullptr;
}

// Adds to entry index of a counter list, when the list is long enough for it.
void AddAt(std::vector<std::int64_t>& list, std::size_t index, std::int64_t amount) {
  if (index < list.size()) list[index] = SaturatingAdd(list[index], amount);
}

// Null when the list is empty or its first entry holds another type. The two warhead finishers
// therefore each ask for their own message type.
template <class Record>
const Record* FirstRecord(const GLOBAL::Params& data) {
  return data.empty() ? nullptr : std::any_cast<Record>(&data[0]);
}

}  // namespace

// --- shots, levels, bullet ids, skills and the laser gun ---

void BaseRoom::S_Fire(const CMD_S_Fire& cmd) {
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->Fire(cmd);
}

void BaseRoom::S_CannonIndex(const CMD_S_CannonIndex& cmd) {
  // The own seat does not take its cannon level from this message.
  if (cmd.wChair == MyChair()) return;
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->ChangeCannonCoin(cmd.iCannonLevel);
}

void BaseRoom::S_BulletID(const CMD_S_BulletID& cmd) { ZR_BulletManager::Instance().AddMyBulletIDs(cmd); }

void BaseRoom::S_UseSkill(const CMD_S_UseSkill& cmd) {
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_UseSkill(cmd);
  // Counts only my own skills on the novice ground. The counter goes by the table's SkillType, so
  // skill IDs of one type share it.
  if (cmd.wChair != MyChair() || RoomPlayPhase::Instance().mGroundID != NOVICE_GROUND_ID) return;
  const ZR_SkillConfig* row = ZR_SkillConfigManager::Instance().GetItem(cmd.iSkillID);
  TaskData_New* task = MyTaskData();
  if (!row || !task) return;
  switch (row->SkillType) {
    case 1:
      ++task->iLockUseCount;
      break;
    case 2:
      ++task->iFrostUseCount;
      break;
    case 3:
      ++task->iWildUseCount;
      break;
    case 4:
      ++task->iShadowCopyUseCount;
      break;
    default:
      return;
  }
  GroundBaseFunctionWndController::Instance().RefreshNoviceTaskInfo();
}

void BaseRoom::S_LaserGun_Fire(const CMD_S_LaserGun_Fire& cmd) {
  if (cmd.wChair == MyChair()) return;
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_LaserGun_Fire(cmd);
}

void BaseRoom::S_LaserGun_Catch(const CMD_S_LaserGun_Catch& cmd) {
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_LaserGun_Catch(cmd);
  if (cmd.wChair == MyChair()) SetMyCoinItem(cmd.lCurFishCoin);
}

// --- catches and bombs ---

engine::Vector3 BaseRoom::CatchPos(const tagCatchFishData& data, std::uint16_t chair) const {
  return NetWireUnits::FromWirePos(data.iPosX, data.iPosY, data.iPosZ, chair, MyChair());
}

// Coin types start at 1 and the lists at 0, so coin type 1 goes to entry 0. The length check
// covers lAccCoin; AddAt checks lDayAccCoin by itself. A total of 0 adds neither coins nor a fish.
// S_Bomb calls this once with the whole sum, so a bomb counts as one fish.
void BaseRoom::CatchCoinCounters(std::int64_t total) {
  const ZR_GroundCfg* ground = PhaseGround();
  TaskData_New* task = MyTaskData();
  if (!task || (ground && ground->GroundType == PEARL_GROUND_TYPE)) return;
  const int coinItem = CoinItemType();
  if (total > 0 && coinItem >= 1 && task->lAccCoin.size() >= static_cast<std::size_t>(coinItem)) {
    const auto index = static_cast<std::size_t>(coinItem - 1);
    AddAt(task->lAccCoin, index, total);
    AddAt(task->lDayAccCoin, index, total);
    task->lAccFish += 1;
    task->lDayAccFish += 1;
  }
}

// Sets a total instead of adding, so a repeated message cannot count coins twice.
void BaseRoom::SetMyCoinItem(std::int64_t curFishCoin) {
  PlayerDataGLOBAL::SetItemNum(CoinItemType(), curFishCoin);
}

void BaseRoom::NoviceCounters(int fishID) {
  TaskData_New* task = MyTaskData();
  if (!task || RoomPlayPhase::Instance().mGroundID != NOVICE_GROUND_ID) return;
  // A gold fish counts twice over, here and in the count of all fish below.
  if (fishID >= NOVICE_GOLD_FISH_FIRST && fishID <= NOVICE_GOLD_FISH_LAST) task->lAccNoviceGoldFish += 1;
  task->lAccNoviceAllFish += 1;
  GroundBaseFunctionWndController::Instance().RefreshNoviceTaskInfo();
}

// Does nothing when the bullet is already gone. The net takes its type and place from the bullet,
// so DestroyBullet has to come last; it runs even when the table gives no net. The net is
// activated once it is named, parented and placed.
void BaseRoom::ShowNetAndDestroyBullet(std::uint32_t bulletObjID, bool soundFlag) {
  ZR_BulletManager& bullets = ZR_BulletManager::Instance();
  ZR_Bullet* bullet = bullets.GetBullet(bulletObjID);
  if (!bullet) return;
  if (engine::GameObject* net = ZR_CannonTypeConfigManager::GetNetObj(bullet->mCannonType, soundFlag)) {
    net->SetName(std::to_string(bullet->mCannonType));
    net->SetParent(sceneEffectRoot(), true);
    net->SetPosition(bullet->mModel ? bullet->mModel->GetPosition() : bullet->CurrentPos());
    net->SetActive(true);
  }
  bullets.DestroyBullet(bullet);
}

void BaseRoom::S_Catch(const CMD_S_Catch& cmd) {
  const std::uint16_t myChair = MyChair();
  const bool mine = cmd.wChair == myChair;
  const tagCatchFishData& data = cmd.stCatch;
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_Catch(cmd);
  if (mine) {
    CatchCoinCounters(data.lReceiveCoin);
    const ZR_GroundCfg* ground = PhaseGround();
    TaskData_New* task = MyTaskData();
    if (task && !(ground && ground->GroundType == PEARL_GROUND_TYPE) && data.iFishID >= TASK_FISH_FIRST &&
        data.iFishID <= TASK_FISH_LAST) {
      const auto index = static_cast<std::size_t>(data.iFishID - TASK_FISH_FIRST);
      if (index < task->lAccTaskFish.size()) {
        task->lAccTaskFish[index] += 1;
        AddAt(task->lDayAccTaskFish, index, 1);
      }
    }
    SetMyCoinItem(cmd.lCurFishCoin);
  }
  ZR_FishManager::Instance().KillFish(data.dwFishObjID, data.iFishID, CatchPos(data, cmd.wChair), 0);
  ShowNetAndDestroyBullet(cmd.dwBulletObjID, data.lReceiveCoin < 1);
  // The turntable manager gets the catch first; the fish table decides on a turntable only when
  // S_Catch returns false.
  if (!BigTurntableManager::Instance().S_Catch(cmd))
    ZR_FishCfgManager::ShowBigTurntable(data.iFishID, cmd.wChair, myChair, data.lReceiveCoin, 0);
  if (mine) NoviceCounters(data.iFishID);
}

void BaseRoom::S_Bomb(const CMD_S_Bomb& cmd) {
  const std::uint16_t myChair = MyChair();
  const tagCatchFishData& data = cmd.stCatch;
  const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(data.iFishID);
  int kindID = 0;
  float delay = 0;
  // For a fish with a kind above 0 the lightning is shown, and the same delay then holds back the
  // kills and the turntable. Otherwise delay stays 0.
  if (ZR_FishCfgManager::IsKind(row, kindID) && kindID > 0) {
    ZR_LightningEffect::Instance().Show(cmd, myChair);
    delay = RoomPlayer::SAME_KIND_DELAY;
  }
  ZR_FishManager& fishes = ZR_FishManager::Instance();
  fishes.KillFish(data.dwFishObjID, data.iFishID, CatchPos(data, cmd.wChair), delay);
  for (const tagCatchFishData& other : cmd.stAnotherCatch) fishes.KillFish(other.dwFishObjID, delay);
  ShowNetAndDestroyBullet(cmd.dwBulletObjID, false);
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_Bomb(cmd);

  std::int64_t total = data.lReceiveCoin;
  // A main fish worth 100 with others worth 20 and 30 gives 150, which feeds both the counters and
  // the single turntable.
  for (const tagCatchFishData& other : cmd.stAnotherCatch) total = SaturatingAdd(total, other.lReceiveCoin);
  if (cmd.wChair == myChair) {
    CatchCoinCounters(total);
    SetMyCoinItem(cmd.lCurFishCoin);
    // Counts the main fish alone; those in stAnotherCatch add coins but no novice count.
    NoviceCounters(data.iFishID);
  }
  if (row && row->BigTurntableID > 0 && total >= 1)
    BigTurntableManager::Instance().Show(row->BigTurntableID, cmd.wChair, myChair, total, CoinItemType(),
                                         delay);
}

// --- warheads ---

void BaseRoom::S_UseItemKillFish(const CMD_S_UseItemKillFish& cmd) {
  if (cmd.wChair == MyChair()) {
    PlayerDataGLOBAL::SubItemNum(cmd.iItemType, 1);
    SetMyCoinItem(cmd.lCurFishCoin);
    GroundBaseFunctionWndController::Instance().RefreshBulletInfo();
  }
  if (RoomPlayer* seat = Player(cmd.wChair)) {
    // mCurFishCoin gets the new total at once, while the coins won wait in the cache until the
    // warhead lands. A win of 500 on an empty cache holds back 500, and WarheadLanded releases it.
    seat->mWarheadCacheScore = SaturatingAdd(seat->mWarheadCacheScore, cmd.stCatch.lReceiveCoin);
    seat->mCurFishCoin = cmd.lCurFishCoin;
  }
  // The callback keeps a bare this, so the room has to exist until the manager runs it.
  WarheadManager::Instance().OnCMD_S_UseItemKillFish(
      cmd, [this](const GLOBAL::Params& data) { WardheadFinish(data); });
}

void BaseRoom::S_WarheadGuideKillFish(const CMD_S_WarheadGuideKillFish& cmd) {
  // Unlike S_UseItemKillFish, this takes no item from the store.
  if (cmd.wChair == MyChair()) SetMyCoinItem(cmd.lCurFishCoin);
  if (RoomPlayer* seat = Player(cmd.wChair)) {
    seat->mWarheadCacheScore = SaturatingAdd(seat->mWarheadCacheScore, cmd.stCatch.lReceiveCoin);
    seat->mCurFishCoin = cmd.lCurFishCoin;
  }
  WarheadManager::Instance().OnCMD_S_WarheadGuideKillFish(
      cmd, [this](const GLOBAL::Params& data) { WardheadFinishForWarheadGuide(data); });
}

// With 500 in the cache, a receive of 800 takes out 500 and leaves 0, though the label still shows
// 800; a negative receive takes out nothing. std::clamp needs its upper bound at or above 0, so
// the cache must never go negative.
void BaseRoom::WarheadLanded(const tagCatchFishData& data, std::uint16_t chair) {
  RoomPlayer* seat = Player(chair);
  if (!seat) return;
  // Never more than the cache holds: the shown coins cannot rise above the true ones.
  seat->mWarheadCacheScore -= std::clamp<std::int64_t>(data.lReceiveCoin, 0, seat->mWarheadCacheScore);
  seat->CountShowingScore();
  GroundBaseWndController::Instance().ShowGetGoldLabel(chair, data.lReceiveCoin);
}

void BaseRoom::WardheadFinish(const GLOBAL::Params& data) {
  if (const auto* cmd = FirstRecord<CMD_S_UseItemKillFish>(data)) WarheadLanded(cmd->stCatch, cmd->wChair);
}

void BaseRoom::WardheadFinishForWarheadGuide(const GLOBAL::Params& data) {
  if (const auto* cmd = FirstRecord<CMD_S_WarheadGuideKillFish>(data))
    WarheadLanded(cmd->stCatch, cmd->wChair);
}

// --- the sea rover ---

void BaseRoom::S_SeaRoverStart(const CMD_S_SeaRoverStart& cmd) {
  HaiDaoChuanEffectManager::Instance().ShowEffect(cmd.wChair, cmd.wIndex + 1);
  // The seat starts its kill reports (only the own seat sends them).
  if (RoomPlayer* seat = Player(cmd.wChair)) seat->S_SeaRoverStart(cmd);
}

void BaseRoom::S_SeaRoverKillFish(const CMD_S_SeaRoverKillFish& cmd) {
  // The hits only remove fish; no coins or counters change here.
  for (const tagHitFishData& hit : cmd.stCatch) ZR_FishManager::Instance().ForceDestroyFish(hit.dwFishObjID);
}

void BaseRoom::S_SeaRoverEnd(const CMD_S_SeaRoverEnd& cmd) {
  if (RoomPlayer* seat = Player(cmd.wChair)) {
    seat->S_SeaRoverEnd(cmd);
    // Any other play type in the message leaves the seat marked as playing.
    if (cmd.iSpecialPlayType == 0) seat->mIsSpecialPlaying = false;
  }
  if (cmd.stItem.empty()) return;
  const tagItemData& first = cmd.stItem[0];
  // An empty first item shows no turntable at all, while an empty second one falls back to the
  // single-reward form. The own seat's result is shown this way too.
  if (first.iItemType < 1 || first.iCount <= 0) return;
  const int id = cmd.wIndex + SEA_ROVER_TURNTABLE_BASE;
  const std::uint16_t myChair = MyChair();
  BigTurntableManager& turntables = BigTurntableManager::Instance();
  if (cmd.stItem.size() > 1 && cmd.stItem[1].iItemType > 0 && cmd.stItem[1].iCount > 0) {
    const tagItemData& second = cmd.stItem[1];
    turntables.ShowFor2Reward(id, cmd.wChair, myChair, first.iCount, second.iCount, first.iItemType,
                              second.iItemType, 0);
  } else {
    turntables.Show(id, cmd.wChair, myChair, first.iCount, first.iItemType, 0);
  }
}
