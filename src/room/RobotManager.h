#pragma once
// Control of the table's robot seats by the chair the server names. While this client is the
// main one, each robot seat fires straight ahead every 100 to 400 ms and changes its cannon
// every 2 to 8 s through the room phase.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "tables/ZR_SkillConfig.h"
#include "engine/Task.h"
#include "net/cmd/CMD_S_BossSummon.h"

// A robot's account levels.
struct tagFishAccData {
  std::int32_t iUserLv = 0;
  std::int32_t iVipLv = 0;
  std::int32_t iCannonLv = 0;
};

// A robot's user record: its levels and its items as two parallel lists of types and counts.
struct tagFishUserData {
  tagFishAccData Acc;
  std::vector<std::int32_t> iPackageType;
  std::vector<std::int64_t> lPackageNum;
};

// Which seats the server plays as robots, with their user records. The room socket does not
// deliver this record yet; it is held in this form until it does.
struct CMD_S_RobotChair {
  std::array<bool, 4> IsRobot{};
  std::array<tagFishUserData, 4> stUserData{};
};

class RobotManager : public ZR_Singleton<RobotManager> {
 public:
  static constexpr std::uint16_t CHAIR_COUNT = 4;

  static constexpr std::uint16_t NO_CHAIR = 0xFFFF;

  static constexpr double FIRE_STEP_SECONDS = 0.1;    // a shot every n steps
  static constexpr double CANNON_STEP_SECONDS = 2.0;  // a cannon change every n steps
  static constexpr float ROBOT_FIRE_ANGLE = 90.0f;    // straight ahead

  RobotManager();
  virtual ~RobotManager() = default;

  // Forgets robot control and every pending routine flag; called on every link and shut of the
  // room socket, at a room logon and by the room's clear.
  virtual void Clear();
  // Per frame while a room is played: starts the waiting routines of the robot seats.
  virtual void Update();
  // The server names the chair that drives the robots. A new main chair is kept with the room
  // clock of the change; a record naming another client's chair clears the pending flags,
  // changed or not.
  virtual void OnMainChair(const CMD_S_Main& cmd);
  void OnMainChair(std::uint16_t mainChair);
  // Marks the robot seats and keeps their user records; a seat that is no robot loses its
  // pending flags.
  virtual void OnRobotChair(const CMD_S_RobotChair& cmd);
  // Whether this client drives the seat at the chair as a robot: only while it is the main
  // client and the seat is marked as one; false for a chair outside the table.
  virtual bool IsRobot(std::uint16_t chair) const {
    return mMainIsMeFlag && chair < CHAIR_COUNT && mIsRobot[chair];
  }
  // A robot seat's shot and cannon change, through the room phase.
  virtual void Fire(std::uint16_t chair, float angle);
  virtual void ChangeCannonIndex(std::uint16_t chair);
  // Whether the seat at the chair is flagged as a robot.
  bool RobotExit(std::uint16_t chair) const { return chair < CHAIR_COUNT && mIsRobot[chair]; }

  // A robot's count of an item; 0 when the chair is no robot or the item is not held.
  std::int64_t ItemNum(std::uint16_t chair, int itemType) const;
  // Changes the count of an item the robot holds; nothing for an item it does not hold. A
  // count never goes below 0 and saturates at the ends of its range.
  void AddItem(std::uint16_t chair, int itemType, std::int64_t itemCount);
  void SubItem(std::uint16_t chair, int itemType, std::int64_t itemCount);
  // The robot's account levels; 0 when the chair is no robot.
  int VIPLevel(std::uint16_t chair) const;
  int CannonLevel(std::uint16_t chair) const;
  int RoleLevel(std::uint16_t chair) const;
  // Whether the robot may use the skill of the type open at its levels: it holds the first or
  // the second price of the skill's row. skillId is the skill's id then, else -1.
  bool IsCanUserSkill(std::uint16_t chair, ESkillType skillType, int& skillId) const;
  // The first warhead (101 to 104) the robot holds; itemType 0 and false when it holds none.
  bool UseItemKillFish(std::uint16_t chair, int& itemType) const;

  // The wait count n of a routine, 1 to 4; uniform from the engine's random source unless a
  // test injects another source. A value outside 1..4 is clamped into it.
  std::function<int()> mDrawSteps;

  std::uint16_t mMainChair = NO_CHAIR;
  bool mMainIsMeFlag = false;                       // the main chair is this client's own chair
  std::int64_t mMainServerTime = 0;                 // room clock (ms) when the main chair last changed
  std::array<bool, CHAIR_COUNT> mIsRobot{};         // per chair: the seat is a robot
  std::array<tagFishUserData, CHAIR_COUNT> mRobotUserDatas{};  // per chair: the robot's record
  std::array<bool, CHAIR_COUNT> mFireingFlag{};     // per chair: a firing routine is pending
  std::array<bool, CHAIR_COUNT> mCannonIndexFlag{}; // per chair: a cannon-change routine is pending

 private:
  int DrawSteps();
  // The robot's record at the chair; null when the chair is no robot.
  const tagFishUserData* RobotData(std::uint16_t chair) const;
  // The slot of a held item in the record's lists; -1 when not held.
  static int ItemSlot(const tagFishUserData& data, int itemType);
  void ClearPending();
  engine::Task FireRoutine(std::uint16_t chair, double seconds);
  engine::Task CannonRoutine(std::uint16_t chair, double seconds);

  engine::TaskScope mTasks;  // last: its tasks end before the other members go
};
