#pragma once
// What the chat window's controller sends its window: one kind of change per update (the
// controller resets every flag and count first). The three row lists only grow: a refresh
// reuses the records below the list's size and says in the count field how many are valid.

#include <cstdint>
#include <string>
#include <vector>

#include "windows/EGameMsg.h"
#include "windows/Message.h"

class AllChatWndUpdateMsg : public Message {
 public:
  struct FriendItemInfo {
    std::uint32_t UserID = 0;
    std::string HeadIcon;
    std::string Name;
    std::string VIPLvIcon;  // empty below VIP level 1
    bool IsSelected = false;
    bool RedPoint = false;  // unread chat
    bool IsOnLine = false;
  };
  struct FriendChatItemInfo {
    std::uint32_t UserID = 0;  // the sender
    std::string HeadIcon;
    std::string VIPLvIcon;
    std::string MsgContent;  // tagged text; empty for a face
    std::string FaceIcon;    // empty for a text
    bool IsMe = false;
  };
  struct WordChatItemInfo {
    std::uint32_t UserID = 0;  // the sender
    std::string HeadIcon;
    std::string VIPLvIcon;
    std::string Nickname;  // tagged name
    std::string MsgContent;
    std::string FaceIcon;
    bool IsMe = false;
  };

  AllChatWndUpdateMsg() { major = static_cast<int>(EGameMsg::AllChatWnd); }

  void Reset() {
    updateWnd = false;
    updateSheet = false;
    mSheet = 0;
    updateWordChatFreeCount = false;
    mWordChatFreeCount = 0;
    mWordChatMaxFreeCount = 0;
    updateResetInput = false;
    updateFriendList = false;
    mFriendListOnlineCount = 0;
    mFriendListCount = 0;
    mFriendListSelectedIndex = 0;
    updateFriendChatList = false;
    mFriendChatListCount = 0;
    updateWordChatList = false;
    mWordChatListCount = 0;
    updateSheet1RedPoint = false;
    mSheet1RedPoint = false;
    updateSheet2RedPoint = false;
    mSheet2RedPoint = false;
    updateResetRefreshNextTime = false;
    updateFriendSelected = false;
    mFriendSelectedUserID = 0;
  }

  bool updateWnd = false;
  bool updateSheet = false;
  int mSheet = 0;
  bool updateWordChatFreeCount = false;
  int mWordChatFreeCount = 0;
  int mWordChatMaxFreeCount = 0;
  bool updateResetInput = false;
  bool updateFriendList = false;
  int mFriendListOnlineCount = 0;
  int mFriendListCount = 0;
  int mFriendListSelectedIndex = 0;
  std::vector<FriendItemInfo> mFriendItemInfos;
  bool updateFriendChatList = false;
  int mFriendChatListCount = 0;
  std::vector<FriendChatItemInfo> mFriendChatItemInfos;
  bool updateWordChatList = false;
  int mWordChatListCount = 0;
  std::vector<WordChatItemInfo> mWordChatItemInfos;
  bool updateSheet1RedPoint = false;
  bool mSheet1RedPoint = false;
  bool updateSheet2RedPoint = false;
  bool mSheet2RedPoint = false;
  bool updateResetRefreshNextTime = false;
  bool updateFriendSelected = false;
  std::uint32_t mFriendSelectedUserID = 0;
};
