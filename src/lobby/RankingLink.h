#pragma once
// The lobby's calls into the ranking collection (its red point, its window and its
// currency numbers). The collection's controller is built beside the lobby; until the two
// are linked these calls do nothing and the red point reads as off.

#include "core/ZR_Singleton.h"

class RankingLink : public ZR_Singleton<RankingLink> {
 public:
  // Whether the collection was not yet opened on the current server day.
  virtual bool CheckRedPoint() { return false; }
  // Marks the collection as seen today.
  virtual void SetRedPointFlag() {}
  // Opens the collection on a ranking type.
  virtual void ShowWnd(int type) { (void)type; }
  // Redraws the collection's currency numbers while it shows.
  virtual void RefreshGoldAndDiamond() {}
};
