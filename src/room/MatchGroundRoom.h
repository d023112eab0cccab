#pragma once
// The room of a match ground: an ordinary fishing room whose shots cost match coins and whose
// catches earn match scores. It loads the player's match session when it is set up, shows
// the match overlay and the seats' match state on entry, and ends the stay when the round's
// time is up or the server reports the session over: the wait-result cover, the leave, then
// the round or session result.

#include <cstdint>
#include <memory>
#include <optional>

#include "match/MatchManager.h"
#include "net/cmd/CMD_S_Match_Fire.h"
#include "room/AbstractBaseRoom.h"

class MatchGroundRoom : public AbstractBaseRoom<MatchGroundRoom> {
 public:
  MatchGroundRoom() = default;

  // Overlay, base entry, join sync, then each seat's bullet coin and match state.
  void Enter() override;
  // The base update, then the round-time check.
  void Update() override;
  // The match of the room phase's ground and the player's session in it.
  void InitRoomData() override;
  void S_Match_Fire(const CMD_S_Match_Fire& cmd) override { BaseRoom::S_Match_Fire(cmd); }
  void S_Match_Catch(const CMD_S_Match_Catch& cmd) override { BaseRoom::S_Match_Catch(cmd); }
  void S_Match_Bomb(const CMD_S_Match_Bomb& cmd) override { BaseRoom::S_Match_Bomb(cmd); }
  void S_Match_UserDataSync(const CMD_S_Match_UserDataSync& cmd) override { BaseRoom::S_Match_UserDataSync(cmd); }
  // The server ended the session: it is booked into the match data and the stay ends.
  void S_Match_SessionOver(const CMD_S_Match_SessionOver& data) override;

  // The room has been left after a session over / after the round's time is up.
  void ExitGroundCallback(const GLOBAL::Params& params);
  void ExitGroundForMatchRoundEndCallback(const GLOBAL::Params& params);

  std::int32_t mMatchID = 0;
  MatchManager::MatchDataPtr mMatchData;
  std::int32_t mTimeAddition = 0;
  std::int32_t mVIPLevel = 0;
  std::int32_t mVIPAddition = 0;
  CMD_S_Match_SessionOver mSessionData;
  bool mMatchEndFlag = false;
  std::int32_t mMatchDay = 0;
  std::int32_t mMatchRound = 0;
  std::int64_t mMatchRoundStartTimestamp = 0;
  std::int64_t mMatchRoundEndTimestamp = 0;
  std::int64_t mMatchBulletCoin = 0;

 protected:
  // The room base's entry and join sync (a test stands in for them).
  virtual void BaseEnter();
  virtual void BaseJoinSync();
  virtual void BaseUpdate();

 private:
  // The round's best total so far.
  std::int64_t RoundBest() const;
  // Ends the stay: exit flag, end flag, the cover and the leave with the given callback.
  void EndStay(void (MatchGroundRoom::*callback)(const GLOBAL::Params&));
};
