/*
 * Binds the shared match room window and its controller to the grand-prix match type by handing
 * both the same constant record, plus an update message that carries the matching message id.
 */
#include "match/MatchGrandPrixRoomWndController.h"

#include "windows/EGameMsg.h"

const MatchRoomKind MatchGrandPrixRoomWnd::KIND = {"MatchGrandPrixRoomWnd", EWindowId::MatchGrandPrixRoomWnd, static_cast<int>(EGameMsg::MatchGrandPrixRoomWnd),
                                     EMatchType::GrandPrix, false};

MatchGrandPrixRoomWndUpdateMsg::MatchGrandPrixRoomWndUpdateMsg() : MatchRoomWndUpdateMsg(static_cast<int>(EGameMsg::MatchGrandPrixRoomWnd)) {}

MatchGrandPrixRoomWnd::MatchGrandPrixRoomWnd() : MatchRoomWndBase(KIND) {}

MatchGrandPrixRoomWndController::MatchGrandPrixRoomWndController()
    : MatchRoomWndControllerBase(MatchGrandPrixRoomWnd::KIND, MatchGrandPrixRoomWnd::Instance(), mUpdateMsg, &Alive) {}

MatchRoomWndControllerBase* MatchGrandPrixRoomWndController::Alive() {
  // Gives null while no controller exists, without going through Instance().
  return HasInstance() ? &Instance() : nullptr;
}
