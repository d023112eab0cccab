#pragma once
// What the rough pot's load chain hands to the views: the jackpot figures, the history rows of
// ended phases, the key-sheet header and the key list. The row lists are reused: rows are added
// when a list is too short and never removed; the count fields say how many rows are valid.

#include <cstdint>
#include <string>
#include <vector>

#include "windows/Message.h"

struct HistoryInfoItemInfo {
  std::int64_t mPhase = 0;
  std::int64_t mRewardKeyNum = 0;
  std::int64_t mRewardTime = 0;
  std::string mRewardNickName;
  std::int64_t mRewardItemNum = 0;
  std::uint32_t mUserID = 0;
};

struct MyKeyInfoItemInfo {
  std::int64_t mKeyNum = 0;
  std::int64_t mTime = 0;
};

// The key-sheet header and the key list, shared by the jackpot sheet and the key merge window.
class RoughKeySheetMsg : public Message {
 public:
  static constexpr int IS_WIN = 1;
  static constexpr int NOT_WIN = 2;
  static constexpr int NO_PREVIOUS_KEY = 3;

  bool updateMyKeyInfoSheet = false;
  std::int32_t mMyKeyInfoSheetSeleted = 1;  // 1 running phase, 2 previous phase
  std::int64_t mMyKeyInfoSheetPhase = 0;    // the running phase
  std::int32_t mMyKeyInfoSheetIsWin = NO_PREVIOUS_KEY;
  bool updateMyKeyInfos = false;
  std::int32_t mMyKeyInfosNum = 0;
  std::int64_t mMyKeyInfosPhase = 0;
  std::int64_t mMyKeyInfosRewardNum = 0;  // the winning number to compare with; 0 for the running phase
  std::vector<MyKeyInfoItemInfo> mMyKeyInfosItemInfos;
};

class Sheet1InfoPanelUpdateMsg : public RoughKeySheetMsg {
 public:
  void Reset() { updateJackPotInfos = updateHistoryInfos = updateMyKeyInfoSheet = updateMyKeyInfos = false; }

  bool updateJackPotInfos = false;
  std::int64_t mJackPotInfosPotNum = 0;
  std::int64_t mJackPotInfosPlayerNum = 0;
  std::int64_t mJackPotInfosKeyNum = 0;
  bool updateHistoryInfos = false;
  std::int32_t mHistoryInfosNum = 0;
  std::vector<HistoryInfoItemInfo> mHistoryInfosItemInfos;
};

class MyKeyInfoPanelUpdateMsg : public RoughKeySheetMsg {
 public:
  void Reset() { updateMyKeyInfoSheet = updateMyKeyInfos = false; }
};
