#pragma once
// The controller of the dice window: opens it on the reward of a catch with the room's music
// paused, turns each of the server's results for my seat into the animation and face that fit
// the guess, sends the guesses and the cash-out, and on the close lets the room fire and play
// its music again.

#include <cstdint>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/DiceWnd.h"
#include "net/cmd/CMD_S_BossSummon.h"
#include "windows/Message.h"

class DiceWndController : public ZR_Singleton<DiceWndController>, public IMessageHandler {
 public:
  DiceWndController();

  // Whether the dice window is shown (or opening).
  virtual bool IsShow();
  // Opens the window on the starting reward, the round and the face shown; the callback (may be
  // null) runs with an empty list when the game closes.
  virtual void ShowWnd(std::int64_t startScore, int curCount, int curDiceNum, GLOBAL::Callback callback = nullptr);
  // The server's answer to a bet of mine; only while the window is shown.
  virtual void SetBetResult(const CMD_S_DiceFish_Bet& data);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // Keeps the guess (1 high, 2 low) and sends it.
  void OnResult(int chooseResult);
  // Sends the cash-out (bet 0), then closes.
  void OnExit();
  // Hides, calls back, plays the close sound, resumes the music and ends the seat's play.
  void OnClose();

  GLOBAL::Callback mCallback;
  DiceWnd* mWindow = nullptr;
  DiceWndUpdateMsg mMsg;
  int mChooseResult = -1;
};
