#pragma once
// Friends, friend requests and chats, and their polling.

#include <memory>
#include <string>

#include "core/ZR_Singleton.h"
#include "social/WebResponse_GetWorldChatSettingsData.h"

class FriendChatManager : public ManagerBase<FriendChatManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}

  // The world-chat settings of the server; null until fetched.
  std::shared_ptr<WebResponse_GetWorldChatSettingsData> mWebResponse_GetWorldChatSettingsData;
  // Clears, marks started and fetches what the chats need first.
  virtual void Start() {}
  // Whether the server's sensitive-word list holds a word found in content; false while the
  // list is absent or empty (it is not fetched yet).
  virtual bool IsSensitiveWord(const std::string& /*content*/) const { return false; }
};
