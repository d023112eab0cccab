#pragma once
// The lobby window of the grand-prix matches (match type 2); a sign-up the match manager refuses only shows why. Everything else is the shared match room window.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "match/MatchRoomWnd.h"

class MatchGrandPrixRoomWndUpdateMsg : public MatchRoomWndUpdateMsg {
 public:
  MatchGrandPrixRoomWndUpdateMsg();
};

class MatchGrandPrixRoomWnd : public MatchRoomWndBase, public ZR_Singleton<MatchGrandPrixRoomWnd> {
 public:
  static constexpr const char* MATCHGRANDPRIXROOM_WND = "MatchGrandPrixRoomWnd";
  static const MatchRoomKind KIND;
  MatchGrandPrixRoomWnd();
};

class MatchGrandPrixRoomWndController : public MatchRoomWndControllerBase, public ZR_Singleton<MatchGrandPrixRoomWndController> {
 public:
  MatchGrandPrixRoomWndController();
  MatchGrandPrixRoomWndUpdateMsg mUpdateMsg;

 private:
  static MatchRoomWndControllerBase* Alive();
};
