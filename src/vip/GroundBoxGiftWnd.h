#pragma once
// The box gift window: the two box gifts of one special ground side by side, each with its
// bonus lines and items and a buy button (or its disabled twin once bought today); a tap on
// an item opens a small tips panel with its name and description.
//
// Layout "GroundBoxGiftWnd": "Common" ("CloseBtn/CloseBtn", "Left" and "Right" each with
// "BuyBtn" and "BuyBtnDisable"), one panel per ground ("ColorGround", "ColorGround_A",
// "RoughGround", "GemStoneGround", "MagicHuntGround"; each "Left" and "Right" with its items
// "Item1" ... "Item6", sprite "Icon" and label "Value", and its animation under "Right"), and
// "ItemTips" ("Mask__", "AniMove" with "Item/Icon", "Name" and "Desc").

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "vip/GroundBoxGiftWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"

class ZR_Button;

class GroundBoxGiftWnd : public Window, public ZR_Singleton<GroundBoxGiftWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int COLORGROUND_PANEL_ID = 2;
  static constexpr int ROUGHGROUND_PANEL_ID = 3;
  static constexpr int GEMSTONEGROUND_PANEL_ID = 4;
  static constexpr int MAGICHUNTGROUND_PANEL_ID = 5;
  static constexpr int ITEMTIPS_PANEL_ID = 6;
  static constexpr int COLORGROUND_PANEL_ID_A = 7;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_BUY = 3;

  // A ground's panel: the items of both gifts, filled once from rows 1 and 2 of its table.
  class GroundPanel : public Panel {
   public:
    explicit GroundPanel(int ground) : mGround(ground) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override {}
    void OnClickItem(engine::GameObject& go);

    struct Item {
      engine::Ref<engine::GameObject> mGo;
      int mItemType = 0;
      std::int64_t mAmount = 0;  // the percent of a bonus line, 0 for a reward
      std::shared_ptr<ZR_Button> mButton;
    };
    const int mGround;
    std::array<Item, 6> mLeftItems;   // mLeftItem1 ... mLeftItem6; unused ones stay empty
    std::array<Item, 6> mRightItems;
  };
  class ColorGround : public GroundPanel {
   public:
    ColorGround() : GroundPanel(1) {}
  };
  class RoughGround : public GroundPanel {
   public:
    RoughGround() : GroundPanel(2) {}
  };
  class GemStoneGround : public GroundPanel {
   public:
    GemStoneGround() : GroundPanel(3) {}
  };
  class MagicHuntGround : public GroundPanel {
   public:
    MagicHuntGround() : GroundPanel(4) {}
  };
  class ColorGround_A : public GroundPanel {
   public:
    ColorGround_A() : GroundPanel(5) {}
  };

  class ItemTips : public Panel {
   public:
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override {}
    void Show(int itemType, engine::Vector3 position, std::int64_t amount);
    void OnPressMask(engine::GameObject& go, bool pressed);
    using Panel::Show;

    engine::Ref<engine::GameObject> mAniMove;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mName;
    engine::Ref<widgets::UILabel> mDesc;
  };

  GroundBoxGiftWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnRefresh() override;

  void OnClickCloseBtn();
  void OnClickBuyBtn(engine::GameObject& go);
  void ShowItemTips(int itemType, engine::Vector3 position, std::int64_t amount);

  void ResetDepthInit();
  void ResetDepthShow(int depth);
  void ResetDepthDestory();

  engine::Ref<widgets::UIPanel> mResetDepth1;
  std::array<engine::Ref<engine::Armature>, 5> mResetDepth2to6;  // mResetDepth2 ... mResetDepth6
  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mLeftBuyBtn, mLeftBuyBtnDisable, mRightBuyBtn, mRightBuyBtnDisable;
  ColorGround mColorGround;
  ColorGround_A mColorGround_A;
  RoughGround mRoughGround;
  GemStoneGround mGemStoneGround;
  MagicHuntGround mMagicHuntGround;
  ItemTips mItemTips;

 private:
  GroundPanel* PanelOf(int ground);
  std::shared_ptr<ZR_Button> mCloseBtn, mLeftBuyButton, mRightBuyButton;
};
