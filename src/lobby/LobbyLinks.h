#pragma once
// The lobby's calls into three features built beside it: the ranking collection (its red
// point, its window and its currency numbers), the mall exchange (its window and its cost
// red point) and the check of unfinished payments. Until their controllers are linked here
// these calls do nothing, the red points read as off and the check ends at once.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class LobbyLinks : public ZR_Singleton<LobbyLinks> {
 public:
  // --- the ranking collection ---
  // Whether the collection was not yet opened on the current server day.
  virtual bool RankingCheckRedPoint() { return false; }
  // Marks the collection as seen today.
  virtual void RankingSetRedPointFlag() {}
  // Opens the collection on a ranking type.
  virtual void RankingShowWnd(int type) { (void)type; }
  // Redraws the collection's currency numbers while it shows.
  virtual void RankingRefreshGoldAndDiamond() {}

  // --- the mall exchange ---
  // Opens the exchange window on a sheet (1: paid in cost).
  virtual void ExchangeShowWnd(int sheet) { (void)sheet; }
  // Whether some row paid in cost is affordable and under its limit.
  virtual bool ExchangeCheckCostRedPoint() { return false; }

  // --- unfinished payments ---
  // Asks the server for unfinished orders and offers them for collection; then callback.
  virtual void CheckResidualInfo(GLOBAL::Callback callback) {
    if (callback) callback(GLOBAL::Params{});
  }
};
