#pragma once
// The task window's controller.

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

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
  virtual void QuickInClassicsRoom() {}
  // The shared go-to-ground entry: checks the ground, leaves the current room, enters it.
  virtual void GotoGround(int groundID, GLOBAL::Callback callback) {
    (void)groundID;
    (void)callback;
  }
};
