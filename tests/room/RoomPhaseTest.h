#pragma once
// The room phase's world: the entry object with its routines on the manual clock, a loopback
// lobby and room server the case scripts, a recording room behind the room interface,
// recording table managers and controllers, and a text and ground table the case fills.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/SceneMain.h"
#include "tables/ZR_GroundCfg.h"
#include "net/tcp/HallSocketManager.h"
#include "net/tcp/RoomSocketManager.h"
#include "net_tcp/SocketManagerFixture.h"
#include "player/LoginWndController.h"
#include "room/IBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "room/ZR_Bullet.h"
#include "room/ZR_BulletManager.h"
#include "room/fish/ZR_PathManager.h"
#include "roomui/GroundChatWndController.h"
#include "roomui/GroundFaceEffectWndController.h"

namespace roomtest {

using tcptest::Called;
using tcptest::Calls;
using tcptest::Connection;
using tcptest::LoopbackServer;
using RoomStatus = RoomSocketManager::EStatus;
using HallStatus = HallSocketManager::EStatus;
using PlayStatus = RoomPlayPhase::PlayStatus;

// A room that records every operation the phase calls as "Room.<name>" (property writes with
// their value); the polled load flag and progress are read without a record.
class RecRoom : public IBaseRoom {
 public:
#define REC0(Name) \
  void Name() override { Called("Room." #Name); }
#define REC1(Name, Type) \
  void Name(const Type&) override { Called("Room." #Name); }
  void Enter() override { Called("Room.Enter"); }
  void Leave() override {
    Called("Room.Leave");
    if (mOnLeave) mOnLeave();
  }
  REC0(Update)
  REC0(Clear)
  REC0(PreLoadList)
  REC0(Load)
  REC1(SetRoomData, GLOBAL::Params)
  REC0(InitRoomData)
  REC1(GR_UserEnter, tagUserInfoHead)
  REC1(GR_UserScore, CMD_GR_UserScore)
  REC1(GR_UserStatus, CMD_GR_UserStatus)
  REC1(GR_UserGameData, CMD_GR_UserGameData)
  REC1(S_GameScene, CMD_S_GameScene)
  REC1(S_CommonLogic, CMD_S_CommonLogic)
  REC1(S_Fire, CMD_S_Fire)
  REC1(S_Catch, CMD_S_Catch)
  REC1(S_Bomb, CMD_S_Bomb)
  REC1(S_CannonIndex, CMD_S_CannonIndex)
  REC1(S_BulletID, CMD_S_BulletID)
  REC1(S_UseSkill, CMD_S_UseSkill)
  REC1(S_GetSpecialPlay, CMD_S_GetSpecialPlay)
  REC1(S_LaserGun_Fire, CMD_S_LaserGun_Fire)
  REC1(S_LaserGun_Catch, CMD_S_LaserGun_Catch)
  REC1(S_DiceFish_Bet, CMD_S_DiceFish_Bet)
  REC1(S_UseItemKillFish, CMD_S_UseItemKillFish)
  REC1(S_Lottery, CMD_S_Lottery)
  REC1(S_LotteryStart, CMD_S_LotteryStart)
  REC1(C_LotteryEnd, CMD_S_Lottery)
  REC1(S_OnGameRewardGet, CMD_S_OnGameRewardGet)
  REC1(S_OnRoleLevelUp, CMD_S_RoleLevelUp)
  REC1(S_OnUserDataSync, CMD_S_UserDataSync)
  REC1(S_OnBossSummon, CMD_S_BossSummon)
  REC1(S_OnMermaidPlayFinish, CMD_S_MermaidPlayFinish)
  REC1(S_SeaRoverStart, CMD_S_SeaRoverStart)
  REC1(S_SeaRoverEnd, CMD_S_SeaRoverEnd)
  REC1(S_SeaRoverKillFish, CMD_S_SeaRoverKillFish)
  REC1(S_MysteriousTurntableStart, CMD_S_MysteriousTurntableStart)
  REC1(S_MysteriousTurntableEnd, CMD_S_MysteriousTurntableEnd)
  REC1(S_MysteriousBoxStart, CMD_S_MysteriousBoxStart)
  REC1(S_MysteriousBoxShake, CMD_S_MysteriousBoxShake)
  REC1(S_MysteriousBoxEnd, CMD_S_MysteriousBoxEnd)
  REC1(S_WarheadGuideKillFish, CMD_S_WarheadGuideKillFish)
  REC1(S_OnFishSync, CMD_S_FishSync)
  REC1(S_OnBulletSync, CMD_S_BulletSync)
  REC1(S_OnPlayerSync, CMD_S_PlayerSync)
  REC1(S_OnBuffSync, CMD_S_BuffSync)
  REC0(S_OnClientEndSync)
  REC0(S_TimeOut)
  REC1(S_FishBorn, CMD_S_FishBorn)
  REC1(S_FishShoal, CMD_S_FishShoal)
  REC1(S_DropItem, CMD_S_DropItem)
  REC1(S_GroundScore, CMD_S_GetGroundScore)
  REC1(S_GameStage, CMD_S_GameStage)
  REC1(S_GroundJackpot, CMD_S_GroundJackpot)
  REC0(S_CTRL_Begin)
  REC1(S_CTRL_Super_Kill, CMD_S_CTRL_SuperKill)
  REC0(S_CTRL_End)
  void C_Fire(const CMD_C_Fire&, std::int64_t fireScore) override {
    Called("Room.C_Fire:" + std::to_string(fireScore));
  }
  void C_Hit_Fish(ZR_Bullet& bullet, std::uint32_t fishID) override {
    Called("Room.C_Hit_Fish:" + std::to_string(bullet.mBulletObjID) + "," + std::to_string(fishID));
  }
  void C_BaseStyle(std::int32_t style) override { Called("Room.C_BaseStyle:" + std::to_string(style)); }
  void C_UseSkill(std::int32_t skillID) override { Called("Room.C_UseSkill:" + std::to_string(skillID)); }
  bool CheckBulletHitFish(ZR_Bullet&) override {
    Called("Room.CheckBulletHitFish");
    return true;
  }
  std::int64_t PlayerCoin(std::uint16_t chair) override {
    Called("Room.PlayerCoin");
    return 1000 + chair;
  }
  std::int64_t PlayerDiamond(std::uint16_t chair) override {
    Called("Room.PlayerDiamond");
    return 2000 + chair;
  }
  std::string PlayerNickName(std::uint16_t chair) override {
    Called("Room.PlayerNickName");
    return "nick" + std::to_string(chair) + "|1";
  }
  engine::Vector3 PlayerCannonPos(std::uint16_t) override {
    Called("Room.PlayerCannonPos");
    return {1, 2, 3};
  }
  REC1(DiceFinish, GLOBAL::Params)
  REC1(WardheadFinish, GLOBAL::Params)
  void CannonLevelChange(bool addOrSub) override {
    Called(std::string("Room.CannonLevelChange:") + (addOrSub ? "up" : "down"));
  }
  void CostRandFinished(std::int64_t costNum) override {
    Called("Room.CostRandFinished:" + std::to_string(costNum));
  }
  REC1(MermaidPlayFinished, CMD_S_GetSpecialPlay)
  REC0(DiceFinished)
  REC0(CancelUnLockCannonLevel)
  bool IsSpecialPlaying(std::uint16_t) override {
    Called("Room.IsSpecialPlaying");
    return false;
  }
  REC0(RoughMergeSuccess)
  void AddCacheGold(std::int64_t a) override { Called("Room.AddCacheGold:" + std::to_string(a)); }
  void AddCacheDiamond(std::int64_t a) override { Called("Room.AddCacheDiamond:" + std::to_string(a)); }
  void AddCacheCost(std::int64_t a) override { Called("Room.AddCacheCost:" + std::to_string(a)); }
  REC1(S_Match_Fire, CMD_S_Match_Fire)
  REC1(S_Match_Catch, CMD_S_Match_Catch)
  REC1(S_Match_Bomb, CMD_S_Match_Bomb)
  REC1(S_Match_UserDataSync, CMD_S_Match_UserDataSync)
  REC1(S_Match_AllUserDataSync, CMD_S_Match_AllUserDataSync)
  REC1(S_Match_SessionOver, CMD_S_Match_SessionOver)
  void C_Match_Fire(const CMD_C_Match_Fire&, std::int64_t fireScore) override {
    Called("Room.C_Match_Fire:" + std::to_string(fireScore));
  }

  bool loadComplete() const override { return mLoadComplete; }
  void loadComplete(bool v) override { mLoadComplete = v; }
  std::int32_t loadProgress() const override { return mLoadProgress; }
  void loadProgress(std::int32_t v) override { mLoadProgress = v; }
#define REC_PROP(Name, Type)                   \
  Type Name() const override {                 \
    Called("Room." #Name);                     \
    return m_##Name;                           \
  }                                            \
  void Name(Type v) override { m_##Name = v; } \
  Type m_##Name = nullptr;
  REC_PROP(fishRoot, engine::GameObject*)
  REC_PROP(bulletRoot, engine::GameObject*)
  REC_PROP(sceneEffectRoot, engine::GameObject*)
  REC_PROP(sceneUIEffectRoot, engine::GameObject*)
  REC_PROP(cannonRoot, engine::GameObject*)
  REC_PROP(fishCamera, engine::Camera*)
  REC_PROP(bulletCamera, engine::Camera*)
  REC_PROP(cannonCamera, engine::Camera*)
  REC_PROP(sceneUIEffectCamera, engine::Camera*)
  REC_PROP(sceneEffectCamera, engine::Camera*)
#undef REC_PROP
  engine::GameObject* PlayerCannonRoot(std::uint16_t) override {
    Called("Room.PlayerCannonRoot");
    return m_cannonRoot;
  }
  std::uint16_t tableID() const override { return mTableID; }
  void tableID(std::uint16_t v) override {
    mTableID = v;
    Called("Room.tableID=" + std::to_string(v));
  }
  std::uint16_t myChairID() const override { return mMyChairID; }
  void myChairID(std::uint16_t v) override {
    mMyChairID = v;
    Called("Room.myChairID=" + std::to_string(v));
  }
  const ZR_GroundCfg& groundCfg() const override { return mGroundCfg; }
  void groundCfg(const ZR_GroundCfg& v) override {
    mGroundCfg = v;
    Called("Room.groundCfg=" + std::to_string(v.GroundID));
  }
  void SetAutoFireFlag(bool v) override { Called(std::string("Room.SetAutoFireFlag:") + (v ? "on" : "off")); }
  REC0(CannonLevelUpSuccess)
  bool RobotFire(std::uint16_t chair, float) override {
    Called("Room.RobotFire:" + std::to_string(chair));
    return true;
  }
  void RobotChangeCannonIndex(std::uint16_t chair) override {
    Called("Room.RobotChangeCannonIndex:" + std::to_string(chair));
  }
  REC0(ShowTestLaserGun)
  std::int64_t MyCost() override {
    Called("Room.MyCost");
    return 777;
  }
  std::int64_t mMyCost() const override { return mCost; }
  void mMyCost(std::int64_t v) override { mCost = v; }
  std::int64_t mMyCacheCost() const override { return mCacheCost; }
  void mMyCacheCost(std::int64_t v) override { mCacheCost = v; }
  void UpdateCost(std::int64_t) override { Called("Room.UpdateCost"); }
  void AddCost(std::int64_t, std::int64_t) override { Called("Room.AddCost"); }
  REC0(DayCross)
#undef REC0
#undef REC1

  bool mLoadComplete = false;
  std::int32_t mLoadProgress = 0;
  std::uint16_t mTableID = 0;
  std::uint16_t mMyChairID = 0;
  ZR_GroundCfg mGroundCfg;
  std::int64_t mCost = 0;
  std::int64_t mCacheCost = 0;
  std::function<void()> mOnLeave;
};

// The phase under test: every room kind gets the recording room (none when it is null), and
// the exit codes and the hooks are recorded.
class TestPhase : public RoomPlayPhase {
 public:
  engine::Task WaitForExit(std::uint32_t code) override {
    Called("Exit:" + std::to_string(code));
    return RoomPlayPhase::WaitForExit(code);
  }
  void LoadingUpdate(int progress) override { mProgress.push_back(progress); }
  void SeviceOutlineCallback(bool ok, std::shared_ptr<GLOBAL::Params> params) override {
    Called("SeviceOutlineCallback");
    if (mAnswerLostLink) RoomPlayPhase::SeviceOutlineCallback(ok, std::move(params));
  }

  IBaseRoom* mRoom = nullptr;
  std::vector<int> mProgress;
  bool mAnswerLostLink = false;  // the lost-link answer runs the phase's own handler
  // The player-data syncs asked for, oldest first; the case answers them.
  std::vector<GLOBAL::Callback> mSyncs;

 protected:
  IBaseRoom* RoomOf(EGameRoom) override { return mRoom; }
  void RequestPlayerDataSync(GLOBAL::Callback callback) override {
    Called("Sync");
    mSyncs.push_back(std::move(callback));
  }
};

template <class M>
class RecManager : public M {
 public:
  explicit RecManager(std::string name) : mName(std::move(name)) {}
  void Clear() override { Called(mName + ".Clear"); }
  void Update() override { Called(mName + ".Update"); }
  std::string mName;
};

class RecBullets : public RecManager<ZR_BulletManager> {
 public:
  RecBullets() : RecManager<ZR_BulletManager>("Bullet") {}
  void DestroyAllBullet() override { Called("Bullet.DestroyAllBullet"); }
};

class RecPath : public ZR_PathManager {
 public:
  bool LoadPathDataSuccess() const override {
    ++mAsked;
    return mLoaded;
  }
  bool mLoaded = true;
  mutable int mAsked = 0;
};

// The lobby's seat query answers at once with mAnswer.
class RecLogin : public LoginWndController {
 public:
  void QueryUserPos(GLOBAL::Callback callback) override {
    Called("Login.QueryUserPos");
    if (callback) callback(mAnswer);
  }
  GLOBAL::Params mAnswer{true};
};

class RecChat : public GroundChatWndController {
 public:
  void AddChatItemInfo(std::uint16_t chair, std::uint16_t sendType, const std::string& content,
                       const std::string& nickName) override {
    Called("Chat.Add:" + std::to_string(chair) + "," + std::to_string(sendType) + "," + content + "," +
           nickName);
  }
};

class RecFace : public GroundFaceEffectWndController {
 public:
  void ShowEffect(std::uint16_t useChair, std::uint16_t beUsedChair, std::uint16_t faceIndex) override {
    Called("Face.Show:" + std::to_string(useChair) + "," + std::to_string(beUsedChair) + "," +
           std::to_string(faceIndex));
  }
};

class RoomPhaseTest : public tcptest::SocketManagerTest {
 protected:
  static constexpr double kDt = 0.125;  // every 0.1 s poll ends on the next frame
  static constexpr int kGround = 3;
  static constexpr std::uint16_t kTable = 5;
  static constexpr std::uint16_t kChair = 2;
  static constexpr std::uint32_t kMe = 0x01020304;

  void SetUp() override;
  void TearDown() override;

  TestPhase& Phase() { return static_cast<TestPhase&>(RoomPlayPhase::Instance()); }
  RoomSocketManager& RoomLink() { return RoomSocketManager::Instance(); }
  HallSocketManager& Hall() { return HallSocketManager::Instance(); }

  // Rows of the ground table: id -> type.
  void Grounds(const std::map<int, int>& rows);

  // One frame of the manual clock (the entry object pumps the sockets, then the phase runs).
  void Step() { engine::Engine::Tick(kDt); }
  void StepFor(double seconds);
  // Frames until pred holds, waiting for the loopback peers between frames; bounded.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 4000);
  // Frames until the peer has a packet from the client, which is then read.
  std::optional<tcptest::Plain> NextFrom(Connection& conn);

  // --- the entry, step by step ---
  void BeginEntry(int groundID = kGround);
  // Accepts the lobby link and reads the dispatch request; the ground asked for.
  std::optional<std::int32_t> AcceptHall();
  CMD_DispatchPosResult Result(std::uint16_t chair = kChair, int groundID = kGround) const;
  void Dispatch(const CMD_DispatchPosResult& result);
  // Accepts the room link and reads the logon.
  bool AcceptRoom();
  // The logon finishes; the sit-down is read.
  bool AnswerLogon();
  // The own user sits; the room is chosen and loads.
  bool AnswerSit();
  // The room reports its load complete; the game option is read.
  bool FinishLoad();
  // The game scene arrives; with the paths loaded the room is entered.
  bool SendScene();
  // The whole walk from the lobby to playing.
  bool WalkToPlay();

  CMD_GR_UserStatus OwnStatus(std::uint8_t status, std::uint16_t chair = kChair) const;
  bool WriteRoom(std::uint16_t mainID, std::uint16_t subID, const auto& record) {
    return mRoomConn && mRoomConn->Write(Packet(mainID, subID, record));
  }

  // The message box's text while it shows; empty otherwise.
  std::string BoxText() const;
  std::size_t OutCallbacks() const { return CountOf("OutCallback"); }
  // The calls that begin with one of the prefixes, in order.
  std::vector<std::string> Only(std::initializer_list<const char*> prefixes) const;

  LoopbackServer mRoomServer;
  std::optional<Connection> mHall;
  std::optional<Connection> mRoomConn;
  RecRoom mRecRoom;
  RecPath* mPath = nullptr;
  RecLogin* mLogin = nullptr;
  SceneMain* mMain = nullptr;
  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
};

}  // namespace roomtest
