#pragma once
// Friends, friend requests and chats, and their polling.

#include "core/ZR_Singleton.h"

class FriendChatManager : public ManagerBase<FriendChatManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}
  // Clears, marks started and fetches what the chats need first.
  virtual void Start() {}
};
