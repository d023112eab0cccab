#pragma once
// What the friend window's controller sends the window: the tab to draw, the player's own
// line, the friend and request rows (reused and grown, never shrunk) and what to redraw.

#include <cstdint>
#include <string>
#include <vector>

#include "windows/EGameMsg.h"
#include "windows/Message.h"

class FriendWndUpdateMsg : public Message {
 public:
  struct Sheet1ItemInfo {
    std::uint32_t UserID = 0;
    std::string HeadIcon;
    std::string Name;  // with its language tag
    std::string GoldNum;
    bool IsRedPoint = false;  // unread chat
    std::string VIPLvIcon;
    bool IsOnline = false;
  };
  struct Sheet2ItemInfo {
    std::int32_t RecordID = 0;
    std::uint32_t UserID = 0;  // the requester
    std::string HeadIcon;
    std::string Name;
  };

  FriendWndUpdateMsg() { major = static_cast<int>(EGameMsg::FriendWnd); }
  void Reset() {
    updateWnd = false;
    mListNum = 0;
    updateSheet1ListData = false;
    updateSheet2ListData = false;
    updateSheet1RedPoint = false;
    updateSheet2RedPoint = false;
    updateSheet1ListRedPoint = false;
  }

  bool updateWnd = false;
  int mSheet = 0;
  std::string mMyGameID;
  std::string mMyHeadIcon;
  std::string mMyNickName;
  std::string mMyGoldNum;
  std::string mMyVIPLvIcon;
  int mListNum = 0;
  std::vector<Sheet1ItemInfo> mSheet1ItemInfos;
  std::vector<Sheet2ItemInfo> mSheet2ItemInfos;
  bool updateSheet1ListData = false;
  bool updateSheet2ListData = false;
  bool updateSheet1RedPoint = false;
  bool mSheet1RedPoint = false;
  bool updateSheet2RedPoint = false;
  bool mSheet2RedPoint = false;
  bool updateSheet1ListRedPoint = false;
};
