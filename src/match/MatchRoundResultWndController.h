#pragma once
// The match round result window's controller. Only what the match room and the match manager
// call is here so far.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class MatchRoundResultWndController : public ZR_Singleton<MatchRoundResultWndController> {
 public:
  // In the match room at a round's end: the round by its start and number.
  virtual void ShowWnd(int matchID, std::int64_t roundStartTimestamp, int session, GLOBAL::Callback callback) {
    (void)matchID;
    (void)roundStartTimestamp;
    (void)session;
    (void)callback;
  }
  // In the lobby for a stored result push: the round by its day, number and end.
  virtual void ShowWnd(int matchID, int day, int session, std::int64_t roundEndTimestamp,
                       GLOBAL::Callback callback) {
    (void)matchID;
    (void)day;
    (void)session;
    (void)roundEndTimestamp;
    (void)callback;
  }
  virtual bool IsShow() { return false; }
  virtual void HideWnd() {}
};
