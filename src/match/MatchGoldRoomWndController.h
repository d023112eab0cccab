#pragma once
// The lobby window of the gold matches (match type 1); a sign-up the match manager refuses refreshes the list. Everything else is the shared match room window.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "match/MatchRoomWnd.h"

class MatchGoldRoomWndUpdateMsg : public MatchRoomWndUpdateMsg {
 public:
  MatchGoldRoomWndUpdateMsg();
};

class MatchGoldRoomWnd : public MatchRoomWndBase, public ZR_Singleton<MatchGoldRoomWnd> {
 public:
  static constexpr const char* MATCHGOLDROOM_WND = "MatchGoldRoomWnd";
  static const MatchRoomKind KIND;
  MatchGoldRoomWnd();
};

class MatchGoldRoomWndController : public MatchRoomWndControllerBase, public ZR_Singleton<MatchGoldRoomWndController> {
 public:
  MatchGoldRoomWndController();
  MatchGoldRoomWndUpdateMsg mUpdateMsg;

 private:
  static MatchRoomWndControllerBase* Alive();
};
