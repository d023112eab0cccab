/*
 * Runs a table from loading to unloading and turns bullet hits into reports to the server. Load
 * starts a coroutine that waits for the previous leave, loads the scene and bundles and binds the
 * cameras; Enter then seats the players from the stored scene record, Update drives them, and
 * Leave clears the table and unloads in a second coroutine. The two coroutines are kept apart by
 * mLoadSerial and the room phase's mRoomLeaveFinished. Calls that name a chair go through Player
 * and give a zero, empty or null result when there is no such seat.
 */
#include "room/AbstractBaseRoom.h"

#include <utility>

#include <algorithm>
#include <charconv>
#include "foundation/GameEntry.h"
#include "tables/BundleLinked.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_FishCfg.h"
#include "tables/ZR_FishEnterEffectConfig.h"
#include "resources/ResourceManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "fx/BigTurntableManager.h"
#include "fx/DrillEffectManager.h"
#include "fx/InterimManager.h"
#include "fx/SoundManager.h"
#include "fx/ZR_BulletEffectManager.h"
#include "lobby/BackgroundWnd.h"
#include "lobby/BackgroundWndController.h"
#include "net/cmd/CMD_C_Fire.h"
#include "net/cmd/NetWireUnits.h"
#include "net/tcp/RoomSocketManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "player/PlayerDataManager.h"
#include "room/CannonManager.h"
#include "room/FloorManager.h"
#include "room/OnGameRewardManager.h"
#include "room/RobotManager.h"
#include "room/RoomPlayPhase.h"
#include "room/SkillManager.h"
#include "room/WarheadManager.h"
#include "room/ZR_Bullet.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_Fish.h"
#include "room/fish/ZR_FishManager.h"
#include "room/fish/ZR_FishObjectPoolManager.h"
#include "roomui/GroundBaseFunctionWndController.h"
#include "roomui/GroundBaseWndController.h"
#include "roomui/GroundChatWndController.h"
#include "roomui/GroundJackpotManager.h"

namespace {

constexpr int PEARL_GROUND_ID = 21;
constexpr int PIRATE_SHIP_GROUND_ID = 4;
// This ground type is shown with floor 2: both the bundle name and the floor manager's Show call
// map 7 to 2.
constexpr int GROUND_TYPE_2_A = 7;

// A null root, a missing child or a child without a camera all give null, so BindScene can chain
// its lookups without testing each step.
engine::Camera* CameraUnder(engine::GameObject* root) {
  engine::GameObject* child = root ? root->FindChild("Camera") : nullptr;
  return child ? child->GetComponent<engine::Camera>() : nullptr;
}

engine::GameObject* ChildOf(engine::GameObject* root, const char* name) {
  return root ? root->FindChild(name) : nullptr;
}

}  // namespace

BaseRoom::BaseRoom() {
  for (std::uint16_t chair = 0; chair < CHAIR_COUNT; ++chair)
    mPlayers[chair] = std::make_unique<RoomPlayer>(chair);
}

BaseRoom::~BaseRoom() = default;

// --- loading ---

void BaseRoom::Load() {
  // LoadingTask copies this number when it begins to run and compares it after its waits. If it
  // began with 5 and a Leave makes it 6, it ends at its next check and never reaches BindScene for
  // a table that was left.
  ++mLoadSerial;
  mLoadComplete = false;
  mLoadProgress = 0;
  GameEntry* main = GameEntry::Instance();
  // Without the entry object there is nothing to run the coroutine, so the progress stays 0 and
  // mLoadComplete stays false.
  if (!main) {
    GLOBAL::LogError("BaseRoom Load: no entry object");
    return;
  }
  main->StartInnerTask(LoadingTask());
}

// The name is taken by value, so the coroutine owns its copy for as long as it is suspended.
engine::Task BaseRoom::LoadBundle(std::string bundleName) {
  const std::string path = BundleLinkedManager::Instance().GetBundlePath_By_BundleName(bundleName);
  if (path.empty()) co_return;
  co_await ResourceManager::Instance().LoadAssetbundleSync(path, bundleName);
}

engine::Task BaseRoom::LoadingTask() {
  const std::uint64_t serial = mLoadSerial;
  RoomPlayPhase& phase = RoomPlayPhase::Instance();

  // The leave of the previous visit loads the empty scene at its end: loading before it has
  // finished would see the new battle scene unloaded. Bounded like the room phase's exit.
  const double leaveDeadline = engine::Time::time() + RoomPlayPhase::mRoomLeaveTimeOut;
  while (!phase.mRoomLeaveFinished && engine::Time::time() < leaveDeadline) {
    co_await engine::NextFrame{};
    if (serial != mLoadSerial) co_return;
  }

  // 1. The battle scene.
  mLoadProgress = PROGRESS_SCENE;
  co_await ResourceManager::Instance().LoadScene(BATTLE_SCENE);
  if (serial != mLoadSerial) co_return;

  // 2. The floor. Assets are freed as their last holder lets go: there is no release pass.
  int floor = mGroundCfg.GroundType;
  // A match ground uses floor 4 whatever its type. Elsewhere the type is the floor, raised to at
  // least 1, so a type of 0 gives floor 1.
  if (GLOBAL::IsMatchGround(phase.mGroundID))
    floor = 4;
  else if (floor < 1)
    floor = 1;
  // The bundle and the effect lookup can differ. Ground type 7 off a match ground loads floor2.qx,
  // while the entrance effects below are still looked up under floor 7.
  const int floorBundle = mGroundCfg.GroundType == GROUND_TYPE_2_A ? 2 : floor;
  co_await LoadBundle("floor" + std::to_string(floorBundle) + ".qx");
  if (serial != mLoadSerial) co_return;

  // 3. Fish entrance effects of the floor.
  if (const auto* rows = ZR_FishEnterEffectConfigManager::Instance().GetCollection(floor)) {
    // The names are copied out before the first wait, so the table's rows are not read again after
    // the routine has been suspended.
    std::vector<std::string> names;
    for (const ZR_FishEnterEffectConfig* row : *rows) names.push_back(row->EnterEffectPrefabName + ".qx");
    for (const std::string& name : names) {
      co_await LoadBundle(name);
      if (serial != mLoadSerial) co_return;
    }
  }

  // 4-7. Explosions, pirate ship, the cost turntable and faces, festival faces.
  std::vector<std::string> bundles;
  if (phase.mGroundID == PEARL_GROUND_ID)
    bundles = {"dayu_baozha_zhenzhu.qx", "jubuzhadan_zhenzhu.qx", "quanpinzhadan_zhenzhu.qx"};
  else
    bundles = {"dayu_baozha.qx", "jubuzhadan.qx", "quanpinzhadan.qx"};
  // This ground adds ten bundles: one bomb and three each of the left moves, right moves and word
  // tips. With the three explosions and the two common bundles that makes 15, or 19 with the
  // festival faces.
  if (phase.mGroundID == PIRATE_SHIP_GROUND_ID) {
    bundles.push_back("HaiDaoChuanBomb.qx");
    for (int i = 1; i <= 3; ++i) bundles.push_back("HaiDaoChuanMoveToLeft" + std::to_string(i) + ".qx");
    for (int i = 1; i <= 3; ++i) bundles.push_back("HaiDaoChuanMoveToRight" + std::to_string(i) + ".qx");
    for (int i = 1; i <= 3; ++i) bundles.push_back("HaiDaoChuanWordTips" + std::to_string(i) + ".qx");
  }
  bundles.push_back("huafei_jiangpan.qx");
  bundles.push_back("groundface.qx");
  if (BackgroundWnd::IS_SHOW_FESTIVALEFFECT)
    for (int i = 1; i <= 4; ++i) bundles.push_back("FestivalEmojiEffect" + std::to_string(i) + ".qx");
  for (const std::string& name : bundles) {
    co_await LoadBundle(name);
    if (serial != mLoadSerial) co_return;
  }

  // 8-11. Scene objects, screen fit and the table's managers.
  BindScene();

  // 12. Settle.
  mLoadProgress = PROGRESS_DONE;
  // The progress already reads 100 during this wait, so whoever waits for the load must watch
  // loadComplete and not the number.
  co_await engine::WaitForSeconds{LOAD_SETTLE_SECONDS};
  if (serial != mLoadSerial) co_return;
  mLoadComplete = true;
}

// Needs the battle scene to be loaded, because the roots are looked up by name. They and the
// cameras are stored before the managers are started, since the managers are handed these very
// objects. An object that is not found leaves a null reference, and the scaling below passes over
// it.
void BaseRoom::BindScene() {
  engine::GameObject* battle = engine::SceneManager::FindObject("RoomBattle");
  mRoomBattleRoot = battle;
  engine::GameObject* fish = ChildOf(battle, "FishRoot");
  engine::GameObject* bullet = ChildOf(battle, "BulletRoot");
  engine::GameObject* sceneEffect = ChildOf(battle, "SceneEffectRoot");
  engine::GameObject* sceneUIEffect = ChildOf(battle, "SceneUIEffect");
  engine::GameObject* cannon = ChildOf(battle, "CannonRoot");
  mFishRootNode = fish;
  mBulletRootNode = bullet;
  mSceneEffectRootNode = sceneEffect;
  mSceneUIEffectRootNode = sceneUIEffect;
  mCannonRootNode = cannon;
  mFishCamera = CameraUnder(fish);
  mBulletCamera = CameraUnder(bullet);
  mSceneEffectCamera = CameraUnder(sceneEffect);
  mSceneUIEffectCamera = CameraUnder(sceneUIEffect);
  mCannonCamera = CameraUnder(cannon);

  // Screen fit: the scene-UI camera keeps its size.
  const float scale = RoomPlayPhase::Instance().mCameraScale;
  // The fish camera is fitted by its field of view, the other three by their orthographic size.
  // The factor multiplies the current value, so this must run once per loaded scene: with a scale
  // of 1.2, a second run on the same cameras would give 1.44.
  if (mFishCamera) mFishCamera->mFieldOfView *= scale;
  if (mBulletCamera) mBulletCamera->mOrthographicSize *= scale;
  if (mSceneEffectCamera) mSceneEffectCamera->mOrthographicSize *= scale;
  if (mCannonCamera) mCannonCamera->mOrthographicSize *= scale;

  WarheadManager::Instance().Init(ChildOf(sceneUIEffect, "WarheadLockingPanel"), mSceneUIEffectCamera.Get(),
                                  mFishCamera.Get(), ChildOf(sceneUIEffect, "WarheadFirePanel"));
  InterimManager::Instance().Init(mSceneUIEffectCamera.Get(), mFishCamera.Get());
  FloorManager::Instance().Init(ChildOf(battle, "FloorRoot"));
  CannonManager::Instance().Init(cannon);

  // The same cameras are stored a second time for the interface's getters. CheckBulletHitFish
  // reads the first set, so a change made through a setter does not reach it.
  fishCamera(mFishCamera.Get());
  bulletCamera(mBulletCamera.Get());
  sceneEffectCamera(mSceneEffectCamera.Get());
  sceneUIEffectCamera(mSceneUIEffectCamera.Get());
  cannonCamera(mCannonCamera.Get());
  // The fish see the table through the same two cameras: whether a fish is in view is where
  // it stands on the bullet plane, and free fish swim under the fish root.
  ZR_Fish::FishCamera() = mFishCamera.Get();
  ZR_Fish::BulletCamera() = mBulletCamera.Get();
  ZR_FishManager::Instance().mFishRoot = fish;
  ZR_FishObjectPoolManager::Instance().Start();
}

// --- entering ---

void BaseRoom::Enter() {
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  GroundChatWndController::ClearChatList();

  // Both pairs of counters start from the item store with nothing held back, so a stock of 120
  // makes MyCost 120 - 0 = 120.
  const std::int64_t cost = PlayerDataGLOBAL::ItemNum(COST_ITEM);
  mMyCostValue = cost;
  mMyCacheCostValue = 0;
  mCostNum = cost;
  mCacheCostNum = 0;

  PlayerDataGLOBAL::FreshDayTimeCrossDeal();
  ZR_BulletEffectManager::Instance().Clear();
  DrillEffectManager::Instance().Clear();
  GLOBAL::LogWarning("BaseRoomEnter myChairID:" + std::to_string(mMyChairID) +
                     " GroundID:" + std::to_string(mGroundCfg.GroundID));

  GroundBaseWndController::Instance().ShowWnd(mGroundCfg.GroundType);

  // All seats are emptied before any is filled, so nobody from an earlier visit stays. Update
  // passes over a seat while its mChair is EMPTY_CHAIR.
  for (std::uint16_t chair = 0; chair < CHAIR_COUNT; ++chair) {
    RoomPlayer& seat = *mPlayers[chair];
    seat.mShowIndex = ZR_BulletManager::ChairToIndex(chair, phase.mMyChairID);
    seat.mChair = RoomPlayer::EMPTY_CHAIR;
    seat.Clear();
    seat.Destroy();
  }

  PlayerDataManager& data = PlayerDataManager::Instance();
  // Without a stored scene record the seats simply stay empty. The loop stops at the shorter of
  // the record and the table, so a record with more than four entries cannot run past mPlayers.
  if (const auto& scene = data.mSGameScene) {
    for (std::size_t c = 0; c < scene->stUserGameData.size() && c < CHAIR_COUNT; ++c) {
      const auto chair = static_cast<std::uint16_t>(c);
      const PlayerDataManager::Head* found = nullptr;
      // The scene record holds game data by chair but not who sits there, so the name and user id
      // come from the user head that is playing at this table and chair. If heads exist for chairs
      // 0 and 2 alone, chairs 1 and 3 stay empty whatever their game data says.
      for (const PlayerDataManager::Head& head : data.mRoomTagUserInfoHeads)
        if (head && head->cbUserStatus == US_PLAYING && head->wTableID == mTableID &&
            head->wChairID == chair) {
          found = &head;
          break;
        }
      if (!found) continue;
      const tagUserGameData& game = scene->stUserGameData[c];
      // My own diamonds come from the item store, the other seats' from the scene record.
      const std::int64_t diamonds =
          chair == mMyChairID ? PlayerDataGLOBAL::ItemNum(DIAMOND_ITEM) : game.lCurDiamondNum;
      mPlayers[chair]->Enter(chair, game.lFishCoin, game.iCannonLevel, game.iBaseStyle, diamonds,
                             (*found)->szNickName, (*found)->dwUserID);
    }
  }

  FloorManager::Instance().Show(mGroundCfg.GroundType == GROUND_TYPE_2_A ? 2 : mGroundCfg.GroundType, false,
                                false);

  ZR_FrameForm::OnGameRewardManager::Instance().Init(mGroundCfg);
  SkillManager::Instance().Clear();
  SoundManager::Instance().PlayRoomBGMusic(mGroundCfg.GroundID);
  BackgroundWndController::Instance().HideWnd();

  GroundBaseFunctionWndController::Instance().ShowWnd(mGroundCfg.GroundType);
  GroundBaseFunctionWndController::Instance().GroundStart();

  RefreshMyCost();
}

// --- seats' status ---

void BaseRoom::GR_UserStatus(const CMD_GR_UserStatus& cmd) {
  // My own seat is not changed by status records.
  if (cmd.dwUserID == PlayerDataGLOBAL::UserID()) return;
  const std::uint8_t status = cmd.UserStatus.cbUserStatus;
  if (status == US_PLAYING) {
    // A chair outside the table holds no seat: the record changes nothing.
    const std::uint16_t chair = cmd.UserStatus.wChairID;
    if (chair >= CHAIR_COUNT) return;
    // The record counts only if a stored user head agrees on the table, the chair and the user. A
    // player who sits down at another table therefore leaves this one's seats alone.
    for (const PlayerDataManager::Head& head : PlayerDataManager::Instance().mRoomTagUserInfoHeads)
      if (head && head->cbUserStatus == US_PLAYING && head->wTableID == mTableID && head->wChairID == chair &&
          head->dwUserID == cmd.dwUserID) {
        // The newcomer is not fully seated here: the seat is emptied and just the user id is
        // noted. The id is written after Destroy, so whatever Destroy resets, the seat can still
        // be found by user id when the next status arrives.
        mPlayers[chair]->Destroy();
        mPlayers[chair]->mUserID = cmd.dwUserID;
        return;
      }
    return;
  }
  // The seat is found by user id and not by the chair in the record. Going offline keeps the
  // player seated but marked; any other status that is not playing empties the seat.
  for (auto& seat : mPlayers)
    if (seat->mUserID == cmd.dwUserID) {
      if (status == US_OFFLINE)
        seat->SetOffLineFlag(true);
      else
        seat->Destroy();
      return;
    }
}

// --- per frame, clearing and leaving ---

void BaseRoom::Update() {
  // Empty seats are skipped, while the managers below run every frame whoever is seated.
  for (auto& seat : mPlayers)
    if (seat->mChair != RoomPlayer::EMPTY_CHAIR) seat->Update();
  WarheadManager::Instance().Update();
  InterimManager::Instance().Update();
  ZR_FrameForm::OnGameRewardManager::Instance().Update();
  RobotManager::Instance().Update();
  BigTurntableManager::Instance().Update();
}

// The seats and managers let go of their objects while the battle scene's root still exists; the
// root is destroyed after them.
void BaseRoom::Clear() {
  DrillEffectManager::Instance().Clear();
  for (auto& seat : mPlayers) seat->Destroy();
  BigTurntableManager::Instance().Clear();
  WarheadManager::Instance().Clear();
  InterimManager::Instance().Clear();
  FloorManager::Instance().Clear();
  ZR_FrameForm::OnGameRewardManager::Instance().Clear();
  RobotManager::Instance().Clear();
  GroundJackpotManager::Instance().Clear();
  ZR_BulletEffectManager::Instance().Clear();
  if (mRoomBattleRoot) engine::Destroy(mRoomBattleRoot.Get());
  mRoomBattleRoot = nullptr;
  // With the fish camera gone, CheckBulletHitFish returns false until a new scene has been bound.
  mFishCamera = mBulletCamera = mSceneEffectCamera = mSceneUIEffectCamera = mCannonCamera = nullptr;
  // The join snapshot belongs to this visit. If it stayed, a later join replay that lacked one of
  // these records would rebuild the table from old fish, bullets or players.
  mFishSync.reset();
  mBulletSync.reset();
  mPlayerSync.reset();
  mBuffSync.reset();
}

void BaseRoom::Leave() {
  // Stops a load still under way, so it cannot bind a scene for the table being left.
  ++mLoadSerial;
  GroundBaseWndController::Instance().HideWnd();
  GroundBaseFunctionWndController::Instance().HideWnd();
  RoomPlayPhase& phase = RoomPlayPhase::Instance();
  // Lowered before any return, because the next LoadingTask waits for this flag to rise again.
  phase.mRoomLeaveFinished = false;
  Clear();
  // A leave already under way unloads and reports for this one too.
  if (mLeaveTask != 0 && engine::IsTaskRunning(mLeaveTask)) return;
  GameEntry* main = GameEntry::Instance();
  if (!main) {
    // With no coroutine to raise the flag later, it is raised at once; otherwise the next load
    // would wait out its whole time limit.
    phase.mRoomLeaveFinished = true;
    return;
  }
  mLeaveTask = main->StartInnerTask(WaitForLeave());
}

// Unlike LoadingTask, this routine has no serial check: once started it runs to its end even if a
// new Load begins, because that Load is waiting for the flag raised in the last step. Raising it
// any earlier would let the new battle scene load before the empty one.
engine::Task BaseRoom::WaitForLeave() {
  ZR_FishObjectPoolManager::Instance().Clear();
  ResourceManager& resources = ResourceManager::Instance();
  resources.ManageResources(false);
  const engine::TaskId preload = resources.ManageResourcesAndPreload();
  // The preload runs as a task of its own, so its id is polled. The id is captured by value and
  // does not depend on this routine's locals.
  co_await engine::WaitUntil{[preload] { return !engine::IsTaskRunning(preload); }};
  co_await ResourceManager::Instance().LoadScene(EMPTY_SCENE);
  co_await engine::WaitForSeconds{LEAVE_SETTLE_SECONDS};
  RoomPlayPhase::Instance().mRoomLeaveFinished = true;
}

// --- forwarding to the seats ---

void BaseRoom::ShowTestLaserGun() {
  if (RoomPlayer* me = MyPlayer()) me->ShowTestLaserGun();
}

void BaseRoom::SetAutoFireFlag(bool value) {
  if (RoomPlayer* me = MyPlayer()) me->SetAutoFireFlag(value);
}

void BaseRoom::CannonLevelUpSuccess() {
  if (RoomPlayer* me = MyPlayer()) me->CannonLevelUpSuccess();
  GroundBaseWndController::Instance().CheckSkillIsUnLock();
}

void BaseRoom::C_BaseStyle(std::int32_t style) {
  if (RoomPlayer* me = MyPlayer()) me->ChangeBaseStyle(style);
}

void BaseRoom::C_UseSkill(std::int32_t skillID) {
  if (RoomPlayer* me = MyPlayer()) me->C_UseSkill(skillID);
}

void BaseRoom::CannonLevelChange(bool addOrSub) {
  if (RoomPlayer* me = MyPlayer()) me->CannonLevelChange(addOrSub);
}

void BaseRoom::CancelUnLockCannonLevel() {
  if (RoomPlayer* me = MyPlayer()) me->CancelUnLockCannonLevel();
}

void BaseRoom::DiceFinished() {
  if (RoomPlayer* me = MyPlayer()) me->mIsSpecialPlaying = false;
}

// Chair numbers run from 0 to 3; chair 4 gives 0 here. The getters below answer in the same way
// with an empty name, a zero position, null or false, so a caller cannot tell a wrong chair from a
// seat that holds nothing.
std::int64_t BaseRoom::PlayerCoin(std::uint16_t chair) {
  RoomPlayer* seat = Player(chair);
  return seat ? seat->mCurFishCoin : 0;
}

std::int64_t BaseRoom::PlayerDiamond(std::uint16_t chair) {
  RoomPlayer* seat = Player(chair);
  return seat ? seat->mShowingDiamond : 0;
}

std::string BaseRoom::PlayerNickName(std::uint16_t chair) {
  RoomPlayer* seat = Player(chair);
  return seat ? seat->mNickName : std::string();
}

engine::Vector3 BaseRoom::PlayerCannonPos(std::uint16_t chair) {
  RoomPlayer* seat = Player(chair);
  return seat ? seat->CannonRootPos() : engine::Vector3{};
}

engine::GameObject* BaseRoom::PlayerCannonRoot(std::uint16_t chair) {
  RoomPlayer* seat = Player(chair);
  return seat ? seat->mCannonModel.Get() : nullptr;
}

bool BaseRoom::IsSpecialPlaying(std::uint16_t chair) {
  RoomPlayer* seat = Player(chair);
  return seat && seat->mIsSpecialPlaying;
}

bool BaseRoom::RobotFire(std::uint16_t chair, float angle) {
  RoomPlayer* seat = Player(chair);
  return seat && seat->RobotFire(angle);
}

void BaseRoom::RobotChangeCannonIndex(std::uint16_t chair) {
  if (RoomPlayer* seat = Player(chair)) seat->RobotChangeCannonIndex();
}

// --- hit reports ---

namespace {

// A fish's position on the wire: x 100, truncated; mirrored (x and y negated) when asked.
tagHitFishData HitData(std::uint32_t fishObjID, engine::Vector3 p, bool mirror) {
  // The height z keeps its sign. A fish at x 3.257 goes out as 325, or as -325 when mirrored.
  if (mirror) {
    p.x = -p.x;
    p.y = -p.y;
  }
  tagHitFishData hit;
  hit.dwFishObjID = fishObjID;
  hit.iPosX = NetWireUnits::ToWirePos(p.x);
  hit.iPosY = NetWireUnits::ToWirePos(p.y);
  hit.iPosZ = NetWireUnits::ToWirePos(p.z);
  return hit;
}

// The whole name must be a decimal number that fits 32 bits: "12" gives 12, while an empty name,
// "-3" and "12a" fail. The last of these still writes 12 to id, so id may be used only when the
// result is true.
bool ParseFishID(const std::string& name, std::uint32_t& id) {
  const char* end = name.data() + name.size();
  const auto parsed = std::from_chars(name.data(), end, id);
  return !name.empty() && parsed.ec == std::errc() && parsed.ptr == end;
}

}  // namespace

bool BaseRoom::CheckBulletHitFish(ZR_Bullet& bullet) {
  // Bullets hit nothing while the interim display is up.
  if (InterimManager::Instance().mIsShow) return false;
  engine::Camera* bulletCam = mBulletCamera.Get();
  engine::Camera* fishCam = mFishCamera.Get();
  if (!fishCam) return false;
  // The model's position is preferred, and the computed one serves when the bullet has no model.
  // It is kept in a local, so the net below appears where the hit was tested even if reporting the
  // hit changes the bullet.
  const engine::Vector3 world = bullet.mModel ? bullet.mModel->GetPosition() : bullet.CurrentPos();
  // Bullets and fish are seen by different cameras, so their world positions cannot be compared
  // directly. Going through the screen point makes a hit mean that the bullet covers the fish on
  // the screen.
  tempPos = bulletCam ? bulletCam->WorldToScreenPoint(world) : world;
  tempRay = fishCam->ScreenPointToRay(tempPos);
  tempRayHit = engine::RaycastHit{};
  if (!engine::Physics::Raycast(tempRay, tempRayHit)) return false;
  // Just the nearest collider is looked at: anything else standing in front of a fish blocks the
  // hit. A "Fish" object whose name is not a number is passed over too.
  engine::GameObject* hitObj = tempRayHit.GetGameObject();
  std::uint32_t fishID = 0;
  if (!hitObj || !hitObj->CompareTag("Fish") || !ParseFishID(hitObj->GetName(), fishID)) return false;
  // The result of the report is not known here: if the fish manager no longer has this fish,
  // C_Hit_Fish does nothing, yet the net is shown and the bullet counts as having hit.
  C_Hit_Fish(bullet, fishID);
  if (engine::GameObject* net = ZR_CannonTypeConfigManager::GetNetObj(bullet.mCannonType, true)) {
    net->SetName(std::to_string(bullet.mCannonType));
    net->SetParent(sceneEffectRoot(), true);
    net->SetPosition(world);
    net->SetActive(true);
  }
  return true;
}

void BaseRoom::C_Hit_Fish(ZR_Bullet& bullet, std::uint32_t fishID) {
  ZR_FishManager& fishes = ZR_FishManager::Instance();
  ZR_Fish* fish = fishes.GetFish(fishID);
  // A fish that is already gone ends the call before anything is counted or sent.
  if (!fish) return;
  fishes.AttackFish(fishID);

  const std::uint16_t chair = bullet.mChair;
  RoomPlayer* seat = Player(chair);
  const bool mine = chair == mMyChairID;
  const bool robot = !mine && RobotManager::Instance().IsRobot(chair);
  if (!mine && !robot) {
    // The count of another human seat goes straight to 0, not down by one, and nothing is sent for
    // it.
    if (seat) seat->mBulletNum = 0;
    return;
  }
  // Held at 0, so an extra hit cannot make the count negative. It is lowered before the robot
  // check below, so a robot bullet that goes unreported is still counted off.
  if (seat) seat->mBulletNum = std::max<std::int64_t>(0, seat->mBulletNum - 1);

  const ZR_FishCfg* row = ZR_FishCfgManager::Instance().GetItem(fish->mFishID);
  // A missing row is logged but does not stop the report: both bomb tests fail without it and the
  // hit goes out as a plain one.
  if (!row) GLOBAL::LogError("ZR_FishCfg Not Found!fishID:" + std::to_string(fish->mFishID));
  // A robot bullet fired before this client became the main chair is not this client's to report.
  if (robot && bullet.mProduceTime < RobotManager::Instance().mMainServerTime) return;

  const engine::Vector3 p = fish->CurrentPos();
  // Positions here are in my view. My own hits are sent as they are; a robot's are turned round
  // when its chair is on the other side from mine, and the same choice applies to every fish in
  // the report.
  const bool mirror = robot && NetWireUnits::IsOtherSide(chair, mMyChairID);
  std::vector<ZR_Fish*> others;
  bool bomb = false;
  int radius = 0;
  int kindID = 0;
  // The area bomb is tried first and the same-kind bomb second. A radius of 0 falls through to the
  // kind test, and a kind of 0 after that leaves a plain hit with no other fish collected.
  if (row && ZR_FishCfgManager::IsBomb(row, radius) && radius > 0) {
    bomb = true;
    others = fishes.GetBombOtherFish(fishID, p, static_cast<float>(radius));
  } else if (row && ZR_FishCfgManager::IsKind(row, kindID) && kindID > 0) {
    bomb = true;
    others = fishes.GetKindIDFishs(fishID, kindID);
  }
  RoomSocketManager& socket = RoomSocketManager::Instance();
  const tagHitFishData hit = HitData(fishID, p, mirror);
  // A bomb that catches no other fish is still sent as a bomb, with an empty list.
  if (bomb) {
    std::vector<tagHitFishData> another;
    for (ZR_Fish* other : others)
      if (other) another.push_back(HitData(other->mServerID, other->CurrentPos(), mirror));
    // The robot form names the chair, because the seat that fired is not the one this client sits
    // in; the form for my own hit carries no chair. The plain hits below are split in the same
    // way.
    if (robot) {
      CMD_C_RobotHitBomb cmd;
      cmd.wChair = chair;
      cmd.dwBulletObjID = bullet.mBulletObjID;
      cmd.stHit = hit;
      cmd.stAnotherHit = std::move(another);
      socket.Request_CMD_C_Robot_HitBomb(cmd);
    } else {
      CMD_C_HitBomb cmd;
      cmd.dwBulletObjID = bullet.mBulletObjID;
      cmd.stHit = hit;
      cmd.stAnotherHit = std::move(another);
      socket.Request_CMD_C_HitBomb(cmd);
    }
    return;
  }
  if (robot) {
    CMD_C_Robot_HitFish cmd;
    cmd.wChair = chair;
    cmd.dwBulletObjID = bullet.mBulletObjID;
    cmd.stHit = hit;
    socket.Request_CMD_C_Robot_HitFish(cmd);
  } else {
    CMD_C_HitFish cmd;
    cmd.dwBulletObjID = bullet.mBulletObjID;
    cmd.stHit = hit;
    socket.Request_CMD_C_HitFish(cmd);
  }
}
