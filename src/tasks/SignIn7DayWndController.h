#pragma once
// The seven-day sign-in's controller, the one way into sign-in: days 1 to 7 counted from the
// registration day show the seven-day window, from day 8 on the monthly sign-in opens. The
// server decides each claim; the controller checks the rules before it sends and mirrors an
// accepted reply into the player data.

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "tasks/SignIn7DayWndUpdateMsg.h"

class SignIn7DayWnd;

class SignIn7DayWndController : public ZR_Singleton<SignIn7DayWndController>, public IMessageHandler {
 public:
  static constexpr int WAIT_SECONDS = 100;
  static constexpr int DAYS = 7;

  SignIn7DayWndController();

  // Shows the seven-day sign-in (the month sign-in from day 8 on), keeping the callback.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // The day number since registration, the registration day being day 1.
  static int CurDayNum();
  // The row's DayNum; 0 without a row.
  static int DayNumForSignID(int id);

  void RefreshBase();
  // As RefreshBase, but the window moves its bar to the new value.
  void RefreshBaseForDayGetted();
  void RefreshChests();
  void RefreshDayRewards();
  // While shown: the totals, the chests and the day cells again.
  void RefreshForCheckResult();

  void OnGet();
  void OnChests(int ID);
  void OnClose();
  void OnGetSignInCallback(const GLOBAL::Params& params);
  void OnChestsSignInCallback(const GLOBAL::Params& params);

  GLOBAL::Callback mCallback;
  SignIn7DayWnd* mWindow = nullptr;
  SignIn7DayWndUpdateMsg mMsg;
  int mOnGetID = 0;
  int mOnChestsID = 0;

 private:
  void Deliver();
  // Past day 7 with the window still open: the monthly sign-in takes over.
  bool HandOverToMonth();
  void FillBase();
};
