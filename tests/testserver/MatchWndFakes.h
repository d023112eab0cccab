/*
 * Swaps seven controller singletons for subclasses whose overrides only append a line of text to
 * one shared list. A test calls InstallMatchWndFakes first, drives a match window, then compares
 * the result of TakeMatchCalls with the lines it expects, which checks order and arguments
 * together. The callbacks handed to these overrides are dropped and never run, so nothing that
 * waits for an opened window to close will continue.
 */
#pragma once
// Recording stand-ins for what the match windows open or run outside themselves: the window
// sounds, the rule and ticket windows, the shop, the background, the go-to-ground and the
// room's leave. Every call lands in one list, in order.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fx/SoundManager.h"
#include "lobby/BackgroundWndController.h"
#include "match/MatchRuleWnd.h"
#include "match/MatchTicketGetWndController.h"
#include "room/RoomPlayPhase.h"
#include "shop/ShopWndNewController.h"
#include "tasks/TaskWndController.h"

namespace testservertest {

// The static inside an inline function gives one list to every source file that includes this
// header.
inline std::vector<std::string>& MatchCalls() {
  static std::vector<std::string> calls;
  return calls;
}
// Hands the lines over and leaves the list empty, so the next take holds only later calls.
inline std::vector<std::string> TakeMatchCalls() { return std::exchange(MatchCalls(), {}); }

class RecMatchSound : public SoundManager {
 public:
  void PlayWndSound(const std::string& name) override { MatchCalls().push_back("sound " + name); }
};
class RecMatchRule : public MatchRuleWndController {
 public:
  // Type value 1 with match 12 is recorded as "rule 1,12".
  void ShowWnd(EMatchType type, int matchID, GLOBAL::Callback) override {
    MatchCalls().push_back("rule " + std::to_string(static_cast<int>(type)) + "," + std::to_string(matchID));
  }
};
class RecMatchTicket : public MatchTicketGetWndController {
 public:
  void ShowWnd(std::int64_t target, GLOBAL::Callback) override {
    MatchCalls().push_back("ticket " + std::to_string(target));
  }
};
class RecMatchShop : public ShopWndNewController {
 public:
  void ShowWnd(ShopWndNew::SheetType sheet, GLOBAL::Callback) override {
    MatchCalls().push_back("shop " + std::to_string(static_cast<int>(sheet)));
  }
};
class RecMatchBackground : public BackgroundWndController {
 public:
  void ShowWnd(int style) override { MatchCalls().push_back("background " + std::to_string(style)); }
};
class RecMatchTasks : public TaskWndController {
 public:
  void GotoGround(int groundID, GLOBAL::Callback) override {
    MatchCalls().push_back("goto ground " + std::to_string(groundID));
  }
};
class RecMatchPhase : public RoomPlayPhase {
 public:
  // The ground is read at the moment of the call.
  void ExitRoom() override { MatchCalls().push_back("exit room from ground " + std::to_string(mGroundID)); }
};

inline void InstallMatchWndFakes() {
  SoundManager::Install<RecMatchSound>();
  MatchRuleWndController::Install<RecMatchRule>();
  MatchTicketGetWndController::Install<RecMatchTicket>();
  ShopWndNewController::Install<RecMatchShop>();
  BackgroundWndController::Install<RecMatchBackground>();
  TaskWndController::Install<RecMatchTasks>();
  RoomPlayPhase::Install<RecMatchPhase>();
  // Comes last to drop lines left by an earlier test in the same process.
  TakeMatchCalls();
}

}  // namespace testservertest
