#pragma once
// The in-room chat window's controller. Only what the room phase calls is here so far.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ZR_Singleton.h"

class GroundChatWndController : public ZR_Singleton<GroundChatWndController> {
 public:
  // One kept chat line.
  struct ChatItemInfo {
    std::uint16_t mChair = 0;
    std::uint16_t mSendType = 0;
    std::string mContent;
    std::string mNickName;
  };
  // The lines kept while a table is played; a new table starts without them.
  static inline std::vector<ChatItemInfo> mChatItemInfos;

  // Adds a chat line another seat sent: its chair, the kind of line, the text and the sender's
  // nickname (both with their language tag).
  virtual void AddChatItemInfo(std::uint16_t chair, std::uint16_t sendType, const std::string& content,
                               const std::string& nickName) {
    (void)chair;
    (void)sendType;
    (void)content;
    (void)nickName;
  }
};
