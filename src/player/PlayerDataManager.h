#pragma once
// The heads of the users in the current room, split into the own head and the others', and
// the last table scene. The three head lists share their head objects: a change made through
// one is seen through the others. It also starts the room-side managers at start-up.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "net/cmd/CMD_S_GameScene.h"
#include "net/cmd/tagUserInfoHead.h"

class PlayerDataManager : public ManagerBase<PlayerDataManager> {
 public:
  using Head = std::shared_ptr<tagUserInfoHead>;

  // Starts the skill, warhead, interim-effect, floor and cannon managers, in that order.
  void Initialize() override;
  // Resets the skill manager only; the heads stay.
  void Clear() override;
  void Update() override {}

  // Forgets every head and the scene (before a room logon or a room switch).
  void ClearRoomData();
  // A user entered: replaces the stored head of that user in place, or appends it.
  void OnTagUserInfoHead(Head data);
  void OnTagUserInfoHead(const tagUserInfoHead& data) {
    OnTagUserInfoHead(std::make_shared<tagUserInfoHead>(data));
  }
  // A user's table, chair and status changed; a user in no list changes nothing.
  void OnUserStatus(const CMD_GR_UserStatus& data);
  // The game data of a chair of the stored scene; null without a scene or for a chair outside it.
  const tagUserGameData* GetTagUserGameData(std::uint16_t chairID) const;
  // The nickname of the first head of that user; nullopt when none entered.
  std::optional<std::string> GetUserNickName(std::uint32_t userID) const;

  std::vector<Head> mRoomTagUserInfoHeads;
  Head mMyTagUserInfoHead;
  std::vector<Head> mOtherTagUserInfoHeads;
  std::shared_ptr<CMD_S_GameScene> mSGameScene;
};
