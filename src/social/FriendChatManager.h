#pragma once
// Friends, friend requests and chats, and their polling.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ZR_Singleton.h"
#include "social/WebResponse_GetWorldChatSettingsData.h"

class FriendChatManager : public ManagerBase<FriendChatManager> {
 public:
  // One world-chat message.
  struct WebWorldChatRecordBase {
    std::int64_t RecordID = 0;
    std::int32_t SendType = 0;  // 0 a text, 1 a face (Content: the face number)
    std::uint32_t Sender = 0;   // the sender's user id
    std::string Nickname;
    std::int32_t VipLevel = 0;
    std::int32_t FaceID = 0;
    std::string Content;
    std::int64_t AddTime = 0;
  };

  void Initialize() override {}
  void Clear() override {}
  void Update() override {}

  // The world-chat settings of the server; null until fetched.
  std::shared_ptr<WebResponse_GetWorldChatSettingsData> mWebResponse_GetWorldChatSettingsData;
  // The cached world-chat messages, oldest first; may be null.
  std::shared_ptr<std::vector<WebWorldChatRecordBase>> mWorldChatRecords;
  // Whether world messages newer than the last one seen are held.
  virtual bool IsWorldChatCheckRedPoint() { return false; }
  // Whether a friend has a chat message not seen yet.
  virtual bool IsFriendSheetRedPoint() { return false; }
  // Whether friend requests are pending.
  virtual bool IsFriendApplyRedPoint() { return false; }
  // Clears, marks started and fetches what the chats need first.
  virtual void Start() {}
  // Whether the server's sensitive-word list holds a word found in content; false while the
  // list is absent or empty (it is not fetched yet).
  virtual bool IsSensitiveWord(const std::string& /*content*/) const { return false; }
};
