#pragma once
// Control of the table's robot seats by the chair the server names. While this client is the
// main one, each robot seat fires straight ahead every 100 to 400 ms and changes its cannon
// every 2 to 8 s through the room phase.

#include <array>
#include <cstdint>
#include <functional>

#include "core/ZR_Singleton.h"
#include "engine/Task.h"
#include "net/cmd/CMD_S_BossSummon.h"

// Which seats the server plays as robots. The room socket does not deliver this record, so
// only the flags are held; the robots' user records stay out.
struct CMD_S_RobotChair {
  std::array<bool, 4> IsRobot{};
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
  // Marks the robot seats; a seat that is no robot loses its pending flags.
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

  // The wait count n of a routine, 1 to 4; uniform from the engine's random source unless a
  // test injects another source. A value outside 1..4 is clamped into it.
  std::function<int()> mDrawSteps;

  std::uint16_t mMainChair = NO_CHAIR;
  bool mMainIsMeFlag = false;                       // the main chair is this client's own chair
  std::int64_t mMainServerTime = 0;                 // room clock (ms) when the main chair last changed
  std::array<bool, CHAIR_COUNT> mIsRobot{};         // per chair: the seat is a robot
  std::array<bool, CHAIR_COUNT> mFireingFlag{};     // per chair: a firing routine is pending
  std::array<bool, CHAIR_COUNT> mCannonIndexFlag{}; // per chair: a cannon-change routine is pending

 private:
  int DrawSteps();
  void ClearPending();
  engine::Task FireRoutine(std::uint16_t chair, double seconds);
  engine::Task CannonRoutine(std::uint16_t chair, double seconds);

  engine::TaskScope mTasks;  // last: its tasks end before the other members go
};
