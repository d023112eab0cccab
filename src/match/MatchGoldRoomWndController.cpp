/*
 * Binds the shared match room window and controller to gold matches by supplying their settings,
 * update message and instance lookup.
 */
#include "match/MatchGoldRoomWndController.h"

#include "windows/EGameMsg.h"

const MatchRoomKind MatchGoldRoomWnd::KIND = {"MatchGoldRoomWnd", EWindowId::MatchGoldRoomWnd, static_cast<int>(EGameMsg::MatchGoldRoomWnd),
                                     EMatchType::Gold, true};

MatchGoldRoomWndUpdateMsg::MatchGoldRoomWndUpdateMsg() : MatchRoomWndUpdateMsg(static_cast<int>(EGameMsg::MatchGoldRoomWnd)) {}

MatchGoldRoomWnd::MatchGoldRoomWnd() : MatchRoomWndBase(KIND) {}

MatchGoldRoomWndController::MatchGoldRoomWndController()
    : MatchRoomWndControllerBase(MatchGoldRoomWnd::KIND, MatchGoldRoomWnd::Instance(), mUpdateMsg, &Alive) {}

// Checks HasInstance first, so asking never calls Instance when there is no controller; callers
// must handle null.
MatchRoomWndControllerBase* MatchGoldRoomWndController::Alive() {
  return HasInstance() ? &Instance() : nullptr;
}
