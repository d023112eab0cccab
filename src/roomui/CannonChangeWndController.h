#pragma once
// The cannon-skin change window's controller. So far the equip, which the window, the
// backpack and the reward bookkeeping share, and the opening the function window asks for.

#include <cstdint>
#include <string>
#include <vector>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

class CannonChangeWndController : public ZR_Singleton<CannonChangeWndController> {
 public:
  // One cell of the list.
  struct ItemInfo {
    int ID = 0;            // cannon type
    std::string Icon;      // sprite name
    std::string Name;
    int TimeLimitDay = 0;  // days left; 0 shows no limit
    bool ActivatedFlag = false;  // owned
    bool EquipedFlag = false;
    bool operator==(const ItemInfo&) const = default;
  };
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
  // Opens the cannon change window.
  virtual void ShowWnd() {}
  // Rebuilds the list of the window while it shows.
  virtual void RefreshAllItems(bool /*resetPosFlag*/) {}

 private:
  // Puts a skin on: the player's equipped type, the room's own cannon and the list.
  void Wear(int cannonType);
  void OnEquipAnswer(int cannonType, int previous, const GLOBAL::Params& params);

  bool mSending = false;           // inside the send call
  bool mFailedAtOnce = false;      // the send answered {false} before returning
};
