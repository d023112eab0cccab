#pragma once
// The backpack's controller: opens the window on a sheet, fills the item and cannon sheets
// from the player's data and the tables, runs the give checks, the equip and the ways out to
// the shop, and owns the client's one cannon preview (the shop's cannon sheet uses it too).

#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "engine/Task.h"
#include "rewards/BackpackWnd.h"
#include "room/CannonViewModule.h"

class BackpackWndController : public ZR_Singleton<BackpackWndController>, public IMessageHandler {
 public:
  using SheetType = BackpackWnd::SheetType;

  BackpackWndController();

  // Opens the backpack on a sheet (1 items, 2 cannons) with an item type or cannon type
  // chosen (-1: the first item listed, or the equipped cannon); callback and Params are kept
  // for the close.
  virtual void ShowWnd(int selectedID, int sheet, GLOBAL::Callback callback, GLOBAL::Params params);
  // Drops callback and Params and hides the window; no callback runs.
  virtual void HideWnd();
  // The gold and diamond counts, while the window shows.
  virtual void RefreshBase();
  // Rebuilds the item sheet while the backpack shows on it.
  virtual void RefreshItemPanel();
  // Rebuilds the cannon sheet while the backpack shows on it; resetPos moves its list back
  // to the start.
  virtual void RefreshFortPanel(bool resetPos);
  void HandleMessage(Message* msg) override;

  // The client's one cannon preview, shared by the backpack and the shop.
  std::unique_ptr<CannonViewModule> mCannonViewModule;

  GLOBAL::Callback mCallback;
  GLOBAL::Params mParams;
  BackpackWnd* mWindow = nullptr;
  BackpackWndUpdateMsg mMsg;
  int mCurCannonModeId = -1;  // the cannon type the preview stands for; -1 none
  SheetType mSheetType = SheetType::Item;
  int mItemSelectedID = -1;  // the chosen type of the current sheet; -1 none

 private:
  bool ShownOn(SheetType sheet) const;
  void Deliver();
  void RefreshSheet();
  void RefreshItemPanelTips();
  void RefreshFortPanelTips();
  static engine::Task LoadCannonTask(int cannonType);
  void OnSheet(int sheet);
  void OnClose();
  void OnAdd(int shopSheet);
  void OnGive();
  void OnEquip();
  void PreviewOff();

  int mShows = 0;  // opened so often
};
