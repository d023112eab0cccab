#pragma once
// The shop window: its sheets, which callers open it on, and the commands its buttons send
// to the shop's controller. The frame and the goods panels live with the window's own work;
// until then the window loads its layout "ShopWnd" and shows what it is handed.

#include "core/ZR_Singleton.h"
#include "core/ui/EGameMsg.h"
#include "core/ui/EWindowId.h"
#include "core/ui/Message.h"
#include "core/ui/Window.h"

class ShopWndNew : public Window, public ZR_Singleton<ShopWndNew> {
 public:
  enum class SheetType { Gift = 1, Gold = 2, Diamond = 3, Item = 4, Cannon = 5 };

  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GOLDADD = 3;
  static constexpr int BUTTON_DIAMONDADD = 4;
  static constexpr int BUTTON_VIPCHECK = 5;
  static constexpr int BUTTON_THIRDTYPE = 6;
  static constexpr int BUTTON_SHOPTYPE = 7;
  static constexpr int BUTTON_GIFTBUY = 8;
  static constexpr int BUTTON_GOLDITEM = 9;
  static constexpr int BUTTON_DIAMONDITEM = 10;
  static constexpr int BUTTON_ITEMITEM = 11;
  static constexpr int BUTTON_CANNONITEM = 12;
  static constexpr int BUTTON_CANNONITEMBUY = 13;
  static constexpr int BUTTON_CANNONFIRE = 14;
  static constexpr int BUTTON_CHARGERECORD = 15;

  ShopWndNew() : Window("ShopWnd", EWindowId::ShopWndNew) {
    SetLayer(WINDOW_LAYER);
    mNotifyMsg.major = static_cast<int>(EGameMsg::ShopWndNew);
  }

  void OnInit() override {}
  void OnDestroy() override {}

  Message mNotifyMsg;
};
