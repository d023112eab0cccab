#pragma once
// The connection to a room server. Only the lifecycle the network manager drives is here so
// far; logon and the room messages land with their own work.

#include "core/ZR_Singleton.h"

class RoomSocketManager : public ManagerBase<RoomSocketManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
};
