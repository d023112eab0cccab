#pragma once
// Control of the table's robot seats by the chair the server names. Only what the room socket
// calls is here so far.

#include "core/ZR_Singleton.h"
#include "net/cmd/CMD_S_BossSummon.h"

class RobotManager : public ZR_Singleton<RobotManager> {
 public:
  // Forgets robot control; called on every link and shut of the room socket.
  virtual void Clear() {}
  // The server names the chair that drives the robots.
  virtual void OnMainChair(const CMD_S_Main& cmd) { (void)cmd; }
};
