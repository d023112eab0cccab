#pragma once
// The mail window's one update message: the main tabs, their red dots and one sub-message per
// sub-panel. The controller keeps a single instance, resets it and fills what it changes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/EGameMsg.h"
#include "windows/Message.h"

// The window's two sheets and the friend sheet's two tabs.
enum class SheetType : int { SystemMailList = 1, FriendMailList = 2 };
enum class FriendSheetType : int { MailList = 1, Record = 2 };

// One list row (the friend-mail list uses it too).
struct SystemMailListPanelItemInfo {
  std::string ID;  // the mail's RecordID in decimal; empty for a new entry
  bool OpenFlag = false;
  bool AccessoryFlag = false;
  bool AccessoryGetted = false;
  std::string Desc;
  std::string NickName;
  std::string Day;
};

// One attached item of a detail (the friend detail uses it too).
struct SystemMailDetailPanelItemInfo {
  std::int32_t ID = 0;  // item type, or cannon type for a cannon; 0 hides the slot
  std::string Icon;
  std::string Num;            // count text; empty for a cannon
  std::int32_t IconType = 1;  // 1 item icon, 2 cannon icon
  bool Presented = false;     // marked as a gift
};

class SystemMailListPanelUpdateMsg : public Message {
 public:
  bool updateAll = false;
  std::int32_t mItemNum = 0;
  std::vector<SystemMailListPanelItemInfo> mItemInfos;  // grown as needed, never shrunk
  bool mDelAllFlag = false;                             // delete-all shows disabled
  bool mGetAllFlag = false;                             // collect-all shows disabled
  bool updateRead = false;
  std::string mMailID;
};

class SystemMailDetailPanelUpdateMsg : public Message {
 public:
  static constexpr int CONTENT_TEXT = 1;
  static constexpr int CONTENT_LINES = 2;
  bool updateAll = false;
  std::string mMailID;
  std::string mTitle;
  std::string mTime;
  std::int32_t mContentType = CONTENT_TEXT;
  std::string mContent;
  bool mIsCanGet = false;
  std::int32_t mItemNum = 0;
  std::vector<SystemMailDetailPanelItemInfo> mItemInfos;  // grown as needed
};

// One row of the give/receive log.
struct FriendMailListPanelRecordInfo {
  std::string RecordID;  // empty for a cleared row
  std::string UserID;    // the other player's game id in decimal
  std::string NickName;  // the other player's nickname with its language tag
  std::string ItemName;
  std::string Time;
  bool IsMeGive = false;  // the player was the giver
};

class FriendMailListPanelUpdateMsg : public Message {
 public:
  static constexpr int RECORD_ROWS = 10;
  void Reset() {
    updateSheet = false;
    updateSheet1Data = false;
    updateSheet2Data = false;
    mSheet1DataItemNum = 0;
    mSheet2DataItemNum = 0;
    mSheet = FriendSheetType::MailList;
  }
  bool updateSheet = false;
  FriendSheetType mSheet = FriendSheetType::MailList;
  bool updateSheet1Data = false;
  bool mSheet1DataResetPos = false;
  std::int32_t mSheet1DataItemNum = 0;
  std::vector<SystemMailListPanelItemInfo> mSheet1DataItemInfos;  // grown as needed
  bool mSheet1DataDelAllFlag = false;                             // delete-all shows disabled
  bool mSheet1DataGetAllFlag = false;                             // collect-all shows disabled
  bool updateSheet2Data = false;
  std::int32_t mSheet2DataItemNum = 0;
  std::array<FriendMailListPanelRecordInfo, RECORD_ROWS> mSheet2DataItemInfos;
};

class FriendMailDetailPanelUpdateMsg : public Message {
 public:
  void Reset() {
    updateAll = false;
    mItemNum = 0;
    updateGetted = false;
    for (SystemMailDetailPanelItemInfo& info : mItemInfos) {
      info.ID = 0;
      info.Presented = false;
    }
  }
  bool updateAll = false;
  std::string mMailID;
  std::string mTitle;
  std::string mNickName;  // with its language tag
  std::string mTime;
  std::string mContent;
  bool mIsCanGet = false;
  std::int32_t mItemNum = 0;
  std::vector<SystemMailDetailPanelItemInfo> mItemInfos;  // grown as needed
  bool updateGetted = false;                              // show the mail as collected
};

class MailWndUpdateMsg : public Message {
 public:
  MailWndUpdateMsg() {
    major = static_cast<int>(EGameMsg::MailWnd);
    cmd = 0;
  }

  // Clears the flags and counts; texts and the other fields keep their last values.
  void Reset() {
    updateSheet = false;
    updateSheetRedPoint = false;
    mSystemMailListPanelUpdateMsg.updateAll = false;
    mSystemMailListPanelUpdateMsg.mItemNum = 0;
    mSystemMailListPanelUpdateMsg.updateRead = false;
    mSystemMailDetailPanelUpdateMsg.updateAll = false;
    mSystemMailDetailPanelUpdateMsg.mItemNum = 0;
    for (SystemMailDetailPanelItemInfo& info : mSystemMailDetailPanelUpdateMsg.mItemInfos) {
      info.ID = 0;
      info.Presented = false;
    }
    mFriendMailListPanelUpdateMsg.Reset();
    mFriendMailDetailPanelUpdateMsg.Reset();
  }

  bool updateSheet = false;
  SheetType mSheetType = SheetType::SystemMailList;
  bool updateSheetRedPoint = false;
  bool mSheet1RedPoint = false;
  bool mSheet2RedPoint = false;
  SystemMailListPanelUpdateMsg mSystemMailListPanelUpdateMsg;
  SystemMailDetailPanelUpdateMsg mSystemMailDetailPanelUpdateMsg;
  FriendMailListPanelUpdateMsg mFriendMailListPanelUpdateMsg;
  FriendMailDetailPanelUpdateMsg mFriendMailDetailPanelUpdateMsg;
};
