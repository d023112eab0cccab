#pragma once
// The cannon-skin change window's controller: opens the window with the list of skins, equips
// an owned skin (the window, the backpack and the reward bookkeeping share the equip) and
// leads to the window where a skin not owned is obtained.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "roomui/CannonChangeWnd.h"

class CannonChangeWndController : public ZR_Singleton<CannonChangeWndController>, public IMessageHandler {
 public:
  using ItemInfo = CannonChangeWndUpdateMsg::ItemInfo;

  CannonChangeWndController();

  // The list of the window for the equipped type: the key-0 row, then the owned skins by the
  // ranges 301-400, 401-500, 501-700, 1-100, 101-200 (each in table order), then the skins
  // shown in this window that are not owned.
  static std::vector<ItemInfo> BuildList(int equipedType);

  // Equips an owned skin: nothing for the equipped one. The server is told (action 1007) and
  // the skin and the room's own cannon change at once. When the server refuses it with an
  // error code, or the request is answered {false} before the send returns (not sent, or
  // refused while another equip is pending), the previous skin comes back; a {false} later
  // (the link ended) keeps the new skin for the next sync to decide.
  virtual void OnItemEquip(int cannonType);
  // Opens the window with the list from the top; the callback (may be null) runs with an
  // empty list on close instead of the close sound.
  virtual void ShowWnd(GLOBAL::Callback callback = nullptr);
  virtual void HideWnd();
  // Rebuilds the list of the window while it shows.
  virtual void RefreshAllItems(bool resetPosFlag);
  void HandleMessage(Message* msg) override;

  // Hides the window; runs the callback when there is one, else plays the close sound.
  void OnClose();
  // Leads to where a skin is obtained; this window hides when another one opened for it and
  // comes back when that one calls back (it stays when that one called back at once).
  void OnItemActivate(int cannonType);
  void OnItemActivateCallback(const GLOBAL::Params& params);

  static bool IntIsInIntArry(int x, const std::vector<int>& arry);

  GLOBAL::Callback mCallback;
  CannonChangeWnd* mWindow = nullptr;
  CannonChangeWndUpdateMsg mMsg;
  int mEquipedID = 0;  // the equipped type when the window was opened

 private:
  // Puts a skin on: the player's equipped type, the room's own cannon and the list.
  void Wear(int cannonType);
  void OnEquipAnswer(int cannonType, int previous, const GLOBAL::Params& params);

  bool mActivating = false;        // inside the call that leads to where a skin is obtained
  bool mCalledBackAtOnce = false;  // that window called back before the call returned
  bool mSending = false;           // inside the send call
  bool mFailedAtOnce = false;      // the send answered {false} before returning
};
