#pragma once
// The lobby's calls into three features beside it: the ranking collection (its red point,
// its window and its currency numbers), the mall exchange (its window and its cost red point)
// and the check of unfinished payments. One place, so that the lobby's tests can stand a
// recording fake in for all three.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class LobbyLinks : public ZR_Singleton<LobbyLinks> {
 public:
  // --- the ranking collection ---
  // Whether the collection was not yet opened on the current server day.
  virtual bool RankingCheckRedPoint();
  // Marks the collection as seen today.
  virtual void RankingSetRedPointFlag();
  // Opens the collection on a ranking type.
  virtual void RankingShowWnd(int type);
  // Redraws the collection's currency numbers while it shows.
  virtual void RankingRefreshGoldAndDiamond();

  // --- the mall exchange ---
  // Opens the exchange window on a sheet (1: paid in cost).
  virtual void ExchangeShowWnd(int sheet);
  // Whether some row paid in cost is affordable and under its limit.
  virtual bool ExchangeCheckCostRedPoint();

  // --- unfinished payments ---
  // Asks the server for unfinished orders and offers them for collection; then callback.
  virtual void CheckResidualInfo(GLOBAL::Callback callback);
};
