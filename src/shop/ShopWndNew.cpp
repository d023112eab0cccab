#include "shop/ShopWndNew.h"

#include "core/ui/EGameMsg.h"

ShopWndNewUpdateMsg::ShopWndNewUpdateMsg() {
  major = static_cast<int>(EGameMsg::ShopWndNew);
  cmd = 0;
  for (Message* sub :
       {static_cast<Message*>(&mGiftPanelUpdateMsg), static_cast<Message*>(&mGoldPanelUpdateMsg),
        static_cast<Message*>(&mDiamondPanelUpdateMsg), static_cast<Message*>(&mItemPanelUpdateMsg),
        static_cast<Message*>(&mCannonPanelUpdateMsg)})
    sub->major = major;
}

void ShopWndNewUpdateMsg::Reset() {
  updateSheet = false;
  updateThirdTypeExtendGive = false;
  updateBase = false;
  mGiftPanelUpdateMsg.Reset();
  mGoldPanelUpdateMsg.Reset();
  mDiamondPanelUpdateMsg.Reset();
  mItemPanelUpdateMsg.Reset();
  mCannonPanelUpdateMsg.Reset();
}
