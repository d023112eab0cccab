/*
 * Plays the novice guide from start data built on the client. mStatu drives it: 0 is idle, Start
 * makes it 1 and begins loading, and Update turns it to 2 once the room is loaded, given its data
 * and entered. From then on each Update advances the room, fish, bullets and turntables and
 * releases the small fish groups by timer. Big fish, shots and the cannon upgrade are not timed
 * here; they have methods of their own for callers.
 */
#include "tasks/NoviceGuideManager.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "fx/BigTurntableManager.h"
#include "fx/CostFlyEffectManager.h"
#include "lobby/BackgroundWndController.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "popups/WaitingWnd.h"
#include "room/NoviceGuideRoom.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_BulletManager.h"
#include "room/ZR_ServerTimeManager.h"
#include "room/fish/ZR_FishManager.h"
#include "tables/ZR_GroundCfg.h"
#include "tasks/NoviceGuideWndController.h"

void NoviceGuideManager::Initialize() { mStatu = 0; }

// Dropping the cached groups makes the next Start read them from the table again; while they are
// gone, SpawnGroup does nothing.
void NoviceGuideManager::Clear() {
  mStatu = 0;
  mBigFishGroupCfgs.reset();
  for (GroupRows& rows : mSmallFishGroupCfgs) rows.reset();
  mFireFlag = false;
  mTimerStatu.fill(0);
}

NoviceGuideManager::GroupRows NoviceGuideManager::ReadGroup(int groupID) {
  auto rows = std::make_shared<std::vector<ZR_GroupCfg>>();
  if (const auto* group = ZR_GroupCfgManager::Instance().GetCollection(groupID)) {
    for (const ZR_GroupCfg* row : *group)
      if (row) rows->push_back(*row);
  } else {
    // The result is then an empty list and not null, so Start caches it: a missing group is logged
    // once until Clear, and spawns nothing.
    GLOBAL::LogError("NoviceGuideManager: no fish group " + std::to_string(groupID));
  }
  return rows;
}

void NoviceGuideManager::Start() {
  mFireFlag = false;
  // Leftover fish and bullets go first because the ids restart below, fish at 0 and bullets at 1,
  // and new ones could otherwise share a number with old ones.
  ZR_FishManager::Instance().Clear();
  ZR_BulletManager::Instance().Clear();
  BigTurntableManager::Instance().Clear();
  if (!mBigFishGroupCfgs) mBigFishGroupCfgs = ReadGroup(BIG_FISH_GROUP);
  BackgroundWndController::Instance().ShowWnd(BACKGROUND_STYLE);
  WaitingWndController::Instance().ShowWnd(WAITING_SECONDS, false, nullptr);
  mStatu = 1;

  NoviceGuideRoom& room = NoviceGuideRoom::Instance();
  if (const ZR_GroundCfg* ground = ZR_GroundCfgManager::Instance().GetItem(GROUND_ROW))
    room.groundCfg(*ground);
  else
    GLOBAL::LogError("NoviceGuideManager Start: no ZR_GroundCfg row 0");
  room.InitRoomData();
  room.PreLoadList();
  room.Load();

  mFishID = 0;
  mBulletID = 1;
  for (int k = 0; k < TIMER_COUNT; ++k) {
    if (!mSmallFishGroupCfgs[k]) mSmallFishGroupCfgs[k] = ReadGroup(FIRST_SMALL_GROUP + k);
    mTimerStatu[k] = 1;
    // An end time of 0 makes each small group due in the first playing Update instead of after a
    // full interval.
    mTimerEndTime[k] = 0;
  }
}

// Update calls this after loading and before Enter. The scene's seat, the user head and the phase
// all use chair 0 of table 0 and have to stay in step. It also sets the current room, from which
// Update and SpawnGroup work.
void NoviceGuideManager::FakeStartData() {
  PlayerDataManager& data = PlayerDataManager::Instance();
  const std::shared_ptr<PlayerData>& player = PlayerDataGLOBAL::mPlayerData;

  auto scene = std::make_shared<CMD_S_GameScene>();
  scene->lCurServerTime = 0;
  scene->stCustomRule.dwGroundID = 0;
  scene->enCurGameStage = GS_Clutter;
  scene->lGameStageBeginTime = 0;
  scene->enPreGameStage = GS_Clutter;
  // The record's seat array has room for four; only the tutorial seat is filled.
  tagUserGameData& seat = scene->stUserGameData[0];
  seat.lFishCoin = START_COINS;
  seat.iCannonLevel = 1;
  seat.iBaseStyle = 0;
  seat.lCurDiamondNum = 0;
  GameEntry* main = GameEntry::Instance();
  scene->lCurServerUTC = main ? main->ServerTimeStamp() : 0;
  data.mSGameScene = scene;

  auto head = std::make_shared<tagUserInfoHead>();
  if (player) {
    head->dwGameID = player->mRoleBaseData.iGameID;
    head->dwUserID = player->mUserID;
    head->szNickName = player->mRoleBaseData.szNickName;
  }
  head->wTableID = 0;
  head->wChairID = 0;
  head->cbUserStatus = US_PLAYING;
  data.mRoomTagUserInfoHeads = {head};

  if (player) {
    auto& items = player->mRoleItemPackage.drDatas;
    // The package is emptied in place, so START_COINS of gold and one lock card are its only
    // contents afterwards; the gold matches the seat's lFishCoin.
    items.clear();
    items[GOLD_ITEM] = RoleItemBase(GOLD_ITEM, START_COINS, 0);
    items[LOCK_CARD_ITEM] = RoleItemBase(LOCK_CARD_ITEM, 1, 0);
    player->mRoleClassicCannonLevel.iLevel = 1;
  }

  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  phase.mCurrentRoom = &NoviceGuideRoom::Instance();
  phase.mGroundID = 0;
  phase.mMyChairID = 0;
  phase.mTableID = 0;
  phase.mGroundCfg = ZR_GroundCfgManager::Instance().GetItem(GROUND_ROW);
}

void NoviceGuideManager::Update() {
  if (mStatu == 1) {
    NoviceGuideRoom& room = NoviceGuideRoom::Instance();
    // Polled on each Update; until loading is done nothing here moves or spawns, and Fire is still
    // refused.
    if (!room.loadComplete()) return;
    FakeStartData();
    if (const ZR_GroundCfg* ground = ZR_GroundCfgManager::Instance().GetItem(GROUND_ROW)) room.groundCfg(*ground);
    room.tableID(0);
    room.myChairID(0);
    room.Enter();
    NoviceGuideWndController::Instance().ShowWnd(nullptr);
    mStatu = 2;
    mFireFlag = true;
    return;
  }
  if (mStatu != 2) return;

  if (IBaseRoom* room = RoomPlayPhase::Instance().mCurrentRoom) room->Update();
  ZR_FishManager::Instance().Update();
  ZR_BulletManager::Instance().Update();
  BigTurntableManager::Instance().Update();

  const float now = static_cast<float>(engine::Time::time());
  for (int k = 0; k < TIMER_COUNT; ++k) {
    if (mTimerStatu[k] != 1 || now < mTimerEndTime[k]) continue;
    // The next time counts from now and not from the missed deadline: an interval of 5 checked at
    // 12.3 comes due at 17.3. After a long pause the group appears once, without catching up.
    mTimerEndTime[k] = now + SPAWN_INTERVALS[k];
    SpawnGroup(mSmallFishGroupCfgs[k]);
  }
}

void NoviceGuideManager::SpawnGroup(const GroupRows& rows) {
  if (!rows) return;
  ZR_FishManager& fishes = ZR_FishManager::Instance();
  engine::GameObject* parent = nullptr;
  if (IBaseRoom* room = RoomPlayPhase::Instance().mCurrentRoom) parent = room->fishRoot();
  // Read once, so the fish of a group share one birth time and DelayTime is what sets them apart.
  const std::int64_t born = ZR_ServerTimeManager::Instance().CurServerTime();
  for (const ZR_GroupCfg& row : *rows) {
    fishes.CreateFish(row.DelayTime, born, mFishID, row.FishID, row.PathID, GLOBAL::String2Vector3(row.PathOffset),
                      row.TimeScale, parent, row.CycleIndex, nullptr, 0, false);
    // One counter serves small and big groups alike: three rows starting at 0 take 0, 1 and 2, and
    // the next group begins at 3.
    ++mFishID;
  }
}

void NoviceGuideManager::Fire(bool resetAngle) {
  // The flag is down from Start until the room has been entered; a shot refused here uses up no
  // bullet id.
  if (!mFireFlag) return;
  NoviceGuideRoom::Instance().Fire(mBulletID, resetAngle);
  ++mBulletID;
}

void NoviceGuideManager::CannonLevelUp() {
  CostFlyEffectManager::Instance().ShowCannonUpGoldFlyEffect(RoomPlayPhase::Instance().mMyChairID);
  // The room's reply handler is called directly with a default-built record, and this method sends
  // no request for the upgrade.
  NoviceGuideRoom::Instance().S_CommonLogic(CMD_S_CommonLogic{});
  RoomPlayPhase::Instance().CannonLevelUpSuccess();
}

// Shares the spawning path and the fish ids with the timers. Before the first Start, or after
// Clear, the rows are null and the call does nothing.
void NoviceGuideManager::ProduceBigFish() { SpawnGroup(mBigFishGroupCfgs); }
