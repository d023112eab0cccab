#pragma once
// The chest tips bubble: what a chest holds (icons and counts) next to the point the player
// touched; a press on "Zone__" closes it.
//
// Layout "BoxTipsWnd": "Zone__" (press zone) and "BG" with the background sprite "Sprite" and
// the item view template "Item" (sprites "ItemIcon" and "CannonIcon", label "ItemNum").

#include <array>
#include <memory>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "rewards/BoxTipsWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

class BoxTipsWnd : public Window, public ZR_Singleton<BoxTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;

  static constexpr float DROP = 40;  // the bubble sits this much below the touch
  static constexpr int ITEM_WIDTH = 60;
  static constexpr int BG_MARGIN = 18;
  static constexpr int BG_HEIGHT = 82;

  // One item view.
  class ItemInfo {
   public:
    void Init(engine::GameObject* go);
    void Setup(const BoxTipsWndUpdateMsg::ItemInfo& info);
    void SetShown(bool on);

    int mID = 0;
    int mIconType = 0;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UISprite> mItemIcon;
    engine::Ref<widgets::UILabel> mItemNum;
    engine::Ref<widgets::UISprite> mCannonIcon;
  };

  BoxTipsWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void OnPressZone(bool pressed);

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mBG;
  engine::Ref<widgets::UISprite> mBGSprite;
  std::vector<std::unique_ptr<ItemInfo>> mItems;  // the template first, then its clones
};
