#pragma once
// The backpack window's controller. Only what the lobby and the shop use is here so far.

#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "room/CannonViewModule.h"

class BackpackWndController : public ZR_Singleton<BackpackWndController> {
 public:
  BackpackWndController() : mCannonViewModule(std::make_unique<CannonViewModule>()) {}

  // Opens the backpack on a sheet with an item selected (-1: none).
  virtual void ShowWnd(int selectedID, int sheet, GLOBAL::Callback callback, GLOBAL::Params params) {
    (void)selectedID;
    (void)sheet;
    (void)callback;
    (void)params;
  }
  // Redraws the item sheet while the backpack shows.
  virtual void RefreshItemPanel() {}
  // Redraws the cannon sheet while it shows; resetPos moves its list back to the start.
  virtual void RefreshFortPanel(bool resetPos) { (void)resetPos; }

  // The client's one cannon preview, shared by the backpack and the shop.
  std::unique_ptr<CannonViewModule> mCannonViewModule;
};
