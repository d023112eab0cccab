#pragma once
// Control of the table's robot seats by the chair the server names. Only what the room socket
// and the room read is here so far.

#include <array>
#include <cstdint>

#include "core/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"

class RobotManager : public ZR_Singleton<RobotManager> {
 public:
  static constexpr std::uint16_t CHAIR_COUNT = 4;

  static constexpr std::uint16_t NO_CHAIR = 0xFFFF;

  // Forgets robot control; called on every link and shut of the room socket.
  virtual void Clear();
  // Per frame while a room is played: drives the robot seats.
  virtual void Update() {}
  // The server names the chair that drives the robots.
  // A new main chair is kept with the room clock of the change.
  virtual void OnMainChair(const CMD_S_Main& cmd);
  // Whether this client drives the seat at the chair as a robot: only while it is the main
  // client and the seat is marked as one; false for a chair outside the table.
  virtual bool IsRobot(std::uint16_t chair) const {
    return mMainIsMeFlag && chair < CHAIR_COUNT && mIsRobot[chair];
  }

  std::uint16_t mMainChair = NO_CHAIR;
  bool mMainIsMeFlag = false;                // the main chair is this client's own chair
  std::int64_t mMainServerTime = 0;          // room clock (ms) when the main chair last changed
  std::array<bool, CHAIR_COUNT> mIsRobot{};  // per chair: the seat is a robot
};
