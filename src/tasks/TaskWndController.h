#pragma once
// The task window's controller, and the shared go-to-ground entry every feature uses to send
// the player to a ground: it refuses what cannot be entered with a tip, offers the unlock of
// a closed ground, leaves the current room first, asks the hall for a seat on the new ground
// and arranges what happens when the player comes out of it (the caller's callback, or the
// lobby).

#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"

class TaskWndController : public ZR_Singleton<TaskWndController> {
 public:
  // Recomputes the task window's sheet red points while it is open.
  virtual void RefreshRedPoint() {}
  // Opens the task window on a sheet (and the main-task sheet).
  virtual void ShowWnd(int sheet, int mainTaskSheet, GLOBAL::Callback callback) {
    (void)sheet;
    (void)mainTaskSheet;
    (void)callback;
  }
  // Quick start (from the lobby and the exchange): outside a room, into the highest classic
  // ground the player may enter.
  virtual void QuickInClassicsRoom();
  // The shared go-to-ground entry: checks the ground, leaves the current room, enters it.
  virtual void GotoGround(int groundID, GLOBAL::Callback callback);

  // Why GotoGround would refuse a ground now, in the order it checks; None: it goes on.
  enum class GotoGroundRefusal { None, AlreadyThere, NoRow, NotEnterable, NotOpen, TicketShort };
  virtual GotoGroundRefusal CheckGotoGround(int groundID) const;
  // Whether GotoGround would go on into the ground now; shows nothing. For callers that
  // prepare the screen before the entry, so that a refusal leaves it as it was.
  bool CanGotoGround(int groundID) const { return CheckGotoGround(groundID) == GotoGroundRefusal::None; }

  // Texts of the text table.
  static constexpr int TEXT_ALREADY_THERE = 2903;
  static constexpr int TEXT_ASK_TO_OPEN = 3000;
  static constexpr int TEXT_ITEM_SHORT = 3001;  // {0}: the ticket item's name
  static constexpr float ALREADY_THERE_SECONDS = 2.0f;
  static constexpr float WAITING_SECONDS = 1000;
  static constexpr int BACKGROUND_STYLE = 2;

  // The pending request: the last one past the already-there test, refused or not; its
  // unlock prompt and retry use it.
  int mGotoGroundID = 0;
  GLOBAL::Callback mGotoGroundCallback;
  // The last request that went on into its ground: the ground left the old room for, and
  // what runs when the player comes out of it. A refused request leaves these alone.
  int mEnterGroundID = 0;
  GLOBAL::Callback mEnterGroundCallback;

  // The answer of the not-open prompt: the unlock offer of the ground.
  void GotoGround_AskToOpenCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  // The VIP or easy-upgrade window closed: on into the ground when it is open now.
  void GotoGround_ShowOtherWndCallback(const GLOBAL::Params& Params);
  // The old room has been left: on into the new ground.
  void GotoGround_ExitOldGroundCallback(const GLOBAL::Params& Params);
  // The player came out of the new ground (or its entry gave up).
  void GotoGround_NewOutGroundCallback(const GLOBAL::Params& Params);
};
