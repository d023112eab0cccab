#pragma once
// The easy-upgrade gift window: one of six styles with its animation, the gift's three
// rewards, an OK button that buys and a close button.
//
// Layout "EasyUpGiftNewWnd": "AniMove" with "Type1" ... "Type6" (each "Cartoon" holding one
// armature), "Item1" ... "Item3" (sprite "Icon", label "Tips1"), "CloseBtn" and
// "OKBtn/OKBtn".

#include <array>
#include <memory>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "vip/EasyUpGiftWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"

// The six styles' animation colours: Show(index) turns the one of that style white.
class EasyUpGiftNewWndCartoonCon {
 public:
  void Show(int index);
  std::array<engine::Ref<engine::Armature>, 6> mDragonBonesMats;
};

class EasyUpGiftWnd : public Window, public ZR_Singleton<EasyUpGiftWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_OK = 3;
  static constexpr int BUTTON_STARTCLOSE = 4;
  static constexpr int STYLE_COUNT = 6;
  static constexpr const char* ARMATURES[STYLE_COUNT] = {"002MechanicalCrab",   "004SongOfSeaMonster",
                                                         "003PirateCaptain",    "005GoldenDragonAndS",
                                                         "006AncientPterosaur", "PurpleOctopusAnimation"};

  struct Item {
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mTips1;
  };

  EasyUpGiftWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void OnClickClose();
  void OnClickOK();

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mPanel;
  engine::Ref<engine::GameObject> mAniMove;
  EasyUpGiftNewWndCartoonCon mCartoonCon;
  std::array<engine::Ref<engine::GameObject>, STYLE_COUNT> mTypes;
  std::array<engine::Ref<engine::Armature>, STYLE_COUNT> mArmatures;
  std::array<Item, 3> mItems;

 private:
  std::shared_ptr<ZR_Button> mCloseBtn;
  std::shared_ptr<ZR_Button> mOKBtn;
};
