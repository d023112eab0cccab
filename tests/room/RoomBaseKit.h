#pragma once
// The room base's world: the entry object on the manual clock, a resource manager that records
// bundle loads (each taking a few frames), recording table managers, HUD, function window,
// sound and broke-chain windows, tables the case fills, and a room of the room base.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/SceneMain.h"
#include "tables/ZR_GroundCfg.h"
#include "room/AbstractBaseRoom.h"
#include "room/RoomPlayPhase.h"
#include "room/RoomPlayer.h"
#include "support/EngineTest.h"

namespace basetest {

// Every recorded call, in order.
std::vector<std::string>& Trace();
void Rec(std::string what);
// The entries of the trace that start with the prefix, in order.
std::vector<std::string> TraceOf(const std::string& prefix);

// A seat whose hooks are recorded as "Seat<chair>.<hook>".
class RecSeat : public RoomPlayer {
 public:
  explicit RecSeat(std::uint16_t chair) : RoomPlayer(chair), mMade(chair) {}
  void UpdateSeaRover() override { Hook("UpdateSeaRover"); }
  void UpdateLaserGuns() override { Hook("UpdateLaserGuns"); }
  void UpdateLockEffect() override { Hook("UpdateLockEffect"); }
  void UpdateSkill() override { Hook("UpdateSkill"); }
  void UpdateFire() override { Hook("UpdateFire"); }
  void OnPressFireBox(bool pressed) override { Hook(pressed ? "Press" : "Release"); }
  void RefreshMatchPanel() override { Hook("RefreshMatchPanel"); }
  void ShowTestLaserGun() override { Hook("ShowTestLaserGun"); }
  void SetAutoFireFlag(bool flag) override { Hook(flag ? "AutoOn" : "AutoOff"); }
  void CannonLevelUpSuccess() override { Hook("CannonLevelUpSuccess"); }
  void C_UseSkill(std::int32_t id) override { Hook("C_UseSkill:" + std::to_string(id)); }
  void CannonLevelChange(bool up) override { Hook(up ? "LevelUp" : "LevelDown"); }
  void CancelUnLockCannonLevel() override { Hook("CancelUnLock"); }
  bool RobotFire(float) override {
    Hook("RobotFire");
    return true;
  }
  void RobotChangeCannonIndex() override { Hook("RobotChangeCannonIndex"); }
  void S_UseSkill(const CMD_S_UseSkill& cmd) override { Hook("S_UseSkill:" + std::to_string(cmd.iSkillID)); }
  void S_LaserGun_Fire(const CMD_S_LaserGun_Fire&) override { Hook("S_LaserGun_Fire"); }
  void S_LaserGun_Catch(const CMD_S_LaserGun_Catch&) override { Hook("S_LaserGun_Catch"); }
  void S_SeaRoverEnd(const CMD_S_SeaRoverEnd& cmd) override {
    Hook("S_SeaRoverEnd:" + std::to_string(cmd.iSpecialPlayType));
  }
  void Hook(const std::string& what) { Rec("Seat" + std::to_string(mMade) + "." + what); }
  std::uint16_t mMade;
};

// A room of the room base whose seats record their hooks.
class TestRoom : public AbstractBaseRoom<TestRoom> {
 public:
  TestRoom() {
    for (std::uint16_t chair = 0; chair < CHAIR_COUNT; ++chair)
      mPlayers[chair] = std::make_unique<RecSeat>(chair);
  }
};

// The phase with the test room for every kind.
class BasePhase : public RoomPlayPhase {
 protected:
  IBaseRoom* RoomOf(EGameRoom) override { return &TestRoom::Instance(); }
};

class RoomBaseTest : public engine::testing::EngineTest {
 protected:
  static constexpr double kDt = 0.125;
  static constexpr std::uint16_t kTable = 5;
  static constexpr std::uint32_t kMe = 0x0A0B0C0D;

  void SetUp() override;
  void TearDown() override;

  // Stores rows as the table of the manager M and reloads it.
  template <class M, class Row>
  void Put(const std::vector<Row>& rows) {
    mTables[M::TABLE_NAME] = Row::Schema().EncodeTable(rows);
    M::Instance().LoadTable();
  }
  // A ground row.
  static ZR_GroundCfg Ground(int id, int type, int minLevel = 1, int maxLevel = 10, int coinItem = 1);
  // Ground rows, and the phase and room playing the first of them from the chair.
  void PlayGround(const std::vector<ZR_GroundCfg>& rows, std::uint16_t myChair);
  // Classic levels 1..n costing 10 x level; pearl levels the same.
  void PutCannonLevels(int n);
  // Cannon types with their intervals, each with a built-in ground model.
  void PutCannonTypes(const std::vector<int>& types);
  // The bundle link table lists these bundles (in "room/").
  void LinkBundles(const std::vector<std::string>& names);
  void WriteBuiltin(const std::string& relative, const std::string& text);
  // A room user head.
  static void AddHead(std::uint32_t user, std::uint16_t table, std::uint16_t chair, std::uint8_t status,
                      const std::string& nick);
  // The join snapshot of the four chairs: coins 1000 + chair, level 1 + chair, style 1, diamonds 50 + chair.
  static void PutGameScene();

  void Step() { engine::Engine::Tick(kDt); }
  void StepFor(double seconds);
  // Runs frames until the room reports its load complete (at most the given seconds).
  bool LoadToEnd(double seconds = 10);

  TestRoom& Room() { return TestRoom::Instance(); }
  RoomPlayPhase& Phase() { return RoomPlayPhase::Instance(); }
  RecSeat& Seat(std::uint16_t chair) { return static_cast<RecSeat&>(*Room().mPlayers[chair]); }

  std::filesystem::path mRoot;
  std::map<std::string, std::string> mTables;
  std::vector<ZR_GroundCfg> mGrounds;
  SceneMain* mMain = nullptr;
};

}  // namespace basetest
