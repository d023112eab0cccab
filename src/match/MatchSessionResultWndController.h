#pragma once
// The match session result window's controller. Only what the match room and the match
// manager call is here so far.

#include <cstdint>

#include "foundation/ZR_Singleton.h"

class MatchSessionResultWndController : public ZR_Singleton<MatchSessionResultWndController> {
 public:
  // After a session over: the session's addition (tenths of a percent), base and addition
  // scores, and the round's best total.
  virtual void ShowWnd(int matchID, std::int64_t roundStartTimestamp, int round, int additionPercent,
                       std::int64_t baseScore, std::int64_t additionScore, std::int64_t hightestScore) {
    (void)matchID;
    (void)roundStartTimestamp;
    (void)round;
    (void)additionPercent;
    (void)baseScore;
    (void)additionScore;
    (void)hightestScore;
  }
  virtual bool IsShow() { return false; }
  virtual void HideWnd() {}
};
