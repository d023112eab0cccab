#pragma once
// The phase that owns the fishing room: entering, syncing, playing, leaving, reconnecting.

#include "core/ZR_Singleton.h"

struct ZR_GroundCfg;

class RoomPlayPhase : public ZR_Singleton<RoomPlayPhase> {
 public:
  enum class PlayStatus { NONE_ROOM = 0, WAIT_ROOM = 1, SYNC_ROOM = 2, PLAY_ROOM = 3, RECONNECT_ROOM = 4 };

  // Runs on every entry into the game status Playing: no room, no ground.
  virtual void Init() {
    mStatus = PlayStatus::NONE_ROOM;
    mGroundID = 0;
    mGroundCfg = nullptr;
  }
  // Every frame while the game status is Playing.
  virtual void Update() {}
  // After the application was away: drops the room connection and logs on again to resync.
  virtual void BackToFont() {}
  virtual void Clear() {
    mStatus = PlayStatus::NONE_ROOM;
    mGroundID = 0;
    mGroundCfg = nullptr;
  }

  PlayStatus mStatus = PlayStatus::NONE_ROOM;
  int mGroundID = 0;                         // 0: no ground
  const ZR_GroundCfg* mGroundCfg = nullptr;  // the ground table's row of the room being played
};
