#pragma once
// The slot machine window's update message. Reset clears the flags only.

#include <cstdint>

#include "net/web/WebKingKongActions.h"
#include "windows/Message.h"

class KingKongMainWndUpdateMsg : public Message {
 public:
  KingKongMainWndUpdateMsg();
  void Reset() {
    update = false;
    updateForBet = false;
    updateBaseInfo = false;
    updateBetError = false;
    updateForShow = false;
  }

  bool update = false;        // the bet list has loaded
  bool updateForBet = false;  // a bet reply follows in mBetResult
  WebResponse_KingKongBetData mBetResult;
  bool updateBaseInfo = false;  // redraw the head and the balance
  bool updateBetError = false;  // the bet failed
  bool updateForShow = false;   // the window opens
  std::int32_t mItemType = 1;
};
