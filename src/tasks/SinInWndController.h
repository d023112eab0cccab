#pragma once
// The monthly sign-in's controller and the calendar rules both sign-in windows share. Every
// date is a date of the server's zone. The server decides each claim; the controller checks
// the rules before it sends and mirrors an accepted reply into the player data.

#include <cstdint>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "engine/Math.h"
#include "tasks/SinInWndUpdateMsg.h"

class SinInWnd;

class SinInWndController : public ZR_Singleton<SinInWndController>, public IMessageHandler {
 public:
  static constexpr int WAIT_SIGNIN_SECONDS = 1000;
  static constexpr int WAIT_CHESTS_SECONDS = 100;

  SinInWndController();

  // Runs the month rollover, plays "open2", keeps the callback and shows the window fully
  // refreshed and scrolled to its focus row.
  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void RefreshChests(bool resetPos);
  void RefreshDayRewards(bool resetPos);
  void RefreshBase();
  // While shown: the three refreshes, leaving the scroll position as it is.
  void RefreshForCheckResult();

  // --- the calendar ---
  // Today's day of the month.
  static int CurDay();
  // The number of days of the current month.
  static int CurMonthDays();
  // Whole calendar days from the registration date to today, plus 1.
  static int CurDayNum();
  // The id of the first month-day row of that day of the month; 0 if none.
  static int MonthDaySignID(int dayNum);
  // The id is in the month's signed days or claimed chests.
  static bool MonthIsSigned(int signID);
  static int MonthSignedDays();
  // Catch-ups left this month (allowance less used, never below 0; 0 without a VIP row).
  static int MonthRestroactiveDays();
  static bool MonthCumulativeIsCanget(int signID);
  static int DayNumForSignID(int id);
  // Whether the lobby's sign-in button shows its red point (no rollover here).
  virtual bool CheckRedPoint();

  // --- clicks and replies ---
  void OnSignIn(int signID);
  void OnChests(int ID, engine::Vector3 screenPos);
  void OnClose();
  void OnSignInSignInCallback(const GLOBAL::Params& params);
  void OnChestsSignInCallback(const GLOBAL::Params& params);
  void RetroactiveSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  void GoToRaiseVIPCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  void GoToRaiseDiamondCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  void OnRetroactiveErrorCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);

  // The price of the next catch-up: count x Add + First; 0 without a VIP row.
  static std::int64_t RetroactivePrice();

  GLOBAL::Callback mCallback;
  SinInWnd* mWindow = nullptr;
  SinInWndUpdateMsg mMsg;
  int mSignInID = 0;

 private:
  void FullRefresh();
  void Deliver();
  void SendSignIn(int type, int id, int waitSeconds, bool chest);
};
