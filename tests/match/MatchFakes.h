/*
 * Replaces the match windows' controllers with ones that write each show call as a line of text
 * into the shared Calls() list, so a test can compare the order of calls across windows. Where
 * IsShow is overridden it answers from a plain flag, mUp, which a test may also set by hand.
 * InstallMatchFakes puts them all in place, after which the code under test reaches them through
 * the usual controllers.
 */
#pragma once
// Recording stand-ins of the windows the match manager and the match room open: the
// wait-result cover (its real window, with the calls recorded), the round and session
// results, the remind banner, the overlay and the HUD's seat match panels.

#include <cstdint>
#include <string>

#include "MatchKit.h"
#include "match/MatchGroundWndController.h"
#include "match/MatchRemindWndController.h"
#include "match/MatchRoundResultWndController.h"
#include "match/MatchSessionResultWndController.h"
#include "match/MatchWaitResultWndController.h"
#include "roomui/GroundBaseWndController.h"

namespace matchtest {

// Takes the widest integer used here, so ids, chairs and time stamps all print as plain numbers.
inline std::string N(std::int64_t v) { return std::to_string(v); }

class RecWait : public MatchWaitResultWndController {
 public:
  void ShowWnd() override {
    Calls().push_back("cover shown");
    mUp = true;
  }
  void HideWnd() override {
    Calls().push_back("cover hidden");
    mUp = false;
  }
  bool IsShow() override { return mUp; }
  bool mUp = false;
};

class RecRound : public MatchRoundResultWndController {
 public:
  // Leaves mUp alone, so IsShow does not report a result shown this way.
  void ShowWnd(int matchID, std::int64_t roundStart, int session, GLOBAL::Callback) override {
    Calls().push_back("round result " + N(matchID) + "," + N(roundStart) + "," + N(session));
  }
  // The line is written before the entry is removed, so it comes ahead of anything the removal
  // records.
  void ShowWnd(int matchID, int day, int session, std::int64_t roundEnd, GLOBAL::Callback) override {
    Calls().push_back("pushed result " + N(matchID) + "," + N(day) + "," + N(session) + "," + N(roundEnd));
    if (mRemoves) MatchManager::Instance().RemoveResultPushData(matchID, day, session);
    // By default the result counts as gone as soon as it is shown. With mStays set, IsShow stays
    // true until the test clears mUp or another pushed result is shown with mStays off.
    mUp = mStays;
  }
  bool IsShow() override { return mUp; }
  bool mUp = false;
  bool mStays = false;
  // On by default, so showing a pushed result also takes it out of the manager's data; turn it off
  // to leave the entry there.
  bool mRemoves = true;
};

class RecSession : public MatchSessionResultWndController {
 public:
  void ShowWnd(int matchID, std::int64_t roundStart, int round, int additionPercent, std::int64_t baseScore,
               std::int64_t additionScore, std::int64_t best) override {
    Calls().push_back("session result " + N(matchID) + "," + N(roundStart) + "," + N(round) + "," +
                      N(additionPercent) + "," + N(baseScore) + "," + N(additionScore) + "," + N(best));
  }
  bool IsShow() override { return mUp; }
  // ShowWnd does not touch this; a test sets it to make the session result count as open.
  bool mUp = false;
};

class RecRemind : public MatchRemindWndController {
 public:
  void ShowWnd(int matchID) override { Calls().push_back("remind " + N(matchID)); }
};

class RecOverlay : public MatchGroundWndController {
 public:
  void ShowWnd(int matchID) override { Calls().push_back("overlay " + N(matchID)); }
};

class RecHud : public GroundBaseWndController {
 public:
  // The unnamed arguments are not recorded. Chair 2 with coin 500, score 30 and bullet coin 100
  // gives "seat 2 coin 500 score 30 bullet 100".
  void RefreshPlayerMatchInfo(int, std::uint16_t chair, std::uint16_t, std::int64_t coin, std::int64_t score,
                              std::int64_t bulletCoin) override {
    Calls().push_back("seat " + N(chair) + " coin " + N(coin) + " score " + N(score) + " bullet " + N(bulletCoin));
  }
};

// Installs every stand-in above.
inline void InstallMatchFakes() {
  MatchWaitResultWndController::Install<RecWait>();
  MatchRoundResultWndController::Install<RecRound>();
  MatchSessionResultWndController::Install<RecSession>();
  MatchRemindWndController::Install<RecRemind>();
  MatchGroundWndController::Install<RecOverlay>();
  GroundBaseWndController::Install<RecHud>();
}

}  // namespace matchtest
