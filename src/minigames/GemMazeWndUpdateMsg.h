#pragma once
// The gem maze window's update message: what the window shows (balance, bet, bomb count,
// combo, a cell, the win) and one flag per kind of update. Reset clears the flags only; the
// data fields keep their last values.

#include <cstdint>

#include "windows/Message.h"

class GemMazeWndUpdateMsg : public Message {
 public:
  GemMazeWndUpdateMsg();
  void Reset() {
    updateForEnter = false;
    updateGoldNum = false;
    updateCurBetNum = false;
    updateForRoundFinished = false;
    updateForRoundStart = false;
    updateForGameRandDrop = false;
    updateForGamePressDrop = false;
    updateForGameLink = false;
    updateForGameDemolish = false;
    updateForShowWinScore = false;
    updateForClearGems = false;
    updateForUnLock = false;
    updateForPassEffect = false;
    updateForClearGemsInRoundStart = false;
    updateForTurnCardEnd = false;
  }

  std::int64_t mGoldNum = 0;  // the balance to show
  std::int64_t mCurBetNum = 0;
  bool mStartFlag = false;
  bool mAutoStartFlag = false;
  std::int32_t mBombCount = 0;  // the cumulative bomb count to show
  std::int32_t mComboCount = 0;
  std::int32_t mItemType = 1;
  std::int32_t mLine = 0;  // a cell in window coordinates
  std::int32_t mRow = 0;
  std::int64_t mWinScore = 0;

  bool updateForEnter = false;
  bool updateGoldNum = false;
  bool updateCurBetNum = false;
  bool updateForRoundFinished = false;
  bool updateForRoundStart = false;
  bool updateForGameRandDrop = false;
  bool updateForGamePressDrop = false;
  bool updateForGameLink = false;
  bool updateForGameDemolish = false;
  bool updateForShowWinScore = false;
  bool updateForClearGems = false;
  bool updateForUnLock = false;
  bool updateForPassEffect = false;
  bool updateForClearGemsInRoundStart = false;
  bool updateForTurnCardEnd = false;
};
