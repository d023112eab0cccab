#pragma once
// The pearl ground's cannon levels as a horizontal row of cards, one per level of the pearl
// cannon table, each with the level's bet; the levels above the player's are covered by a lock
// with an unlock button showing the cost. PearlCannonLevelUpWndController runs the unlock.
//
// Layout "PearlCannonLevelUpWnd": "AniMove" with "CloseBtn", "MyDiamond" ("Num", "NumBg",
// "WoDeDanTouWenZi"), "JieSuoPaoTai"/"WenZi" and "ScrollViewObj"/"ScrollView" (a clipping
// UIPanel with a UIScrollView) whose "Grid"/"Item" is the first card. A card: "Active"/
// "UnLocked" with "Label1".."Label3", and the lock "Obj" (an Animator with the state "Open")
// holding "Locked" with "Label1".."Label3" and "UnLockBtn" ("Num", "Icon").

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class PearlCannonLevelUpWndUpdateMsg : public Message {
 public:
  PearlCannonLevelUpWndUpdateMsg();
  bool updateCannonLv = false;        // a full refresh
  int mCurCannonLv = 0;               // the player's pearl cannon level
  bool mResetScrollviewPos = false;   // place the list so that the level is in view
  std::int64_t mMyDiamondNum = 0;     // diamonds when filled (the window reads its own)
  bool updateCannonLvOpen = false;    // a level was just unlocked
  int mCannonLvOpenLv = 0;            // that level
  void Reset() {
    updateCannonLv = false;
    updateCannonLvOpen = false;
  }
};

class PearlCannonLevelUpWnd : public Window, public ZR_Singleton<PearlCannonLevelUpWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_UNLOCK = 3;
  static constexpr int TEXT_MY_DIAMOND = 3505;
  static constexpr int TEXT_UNLOCK_TITLE = 3508;
  static constexpr float CARD_SPACING = 260;
  static constexpr const char* OPEN_STATE = "Open";

  struct ItemInfo {
    int mCannonLv = 0;
    engine::Ref<engine::GameObject> mGo;
    std::shared_ptr<ZR_Button> mUnLockBtn;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::GameObject> mObj;  // the lock, shown while the level is locked
  };

  PearlCannonLevelUpWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  // Where the list's panel sits so that the player's level is in view: more than 3 cards only.
  static float ListX(int cardCount, int level);
  // The diamond background's width for the label's width.
  static int DiamondBgWidth(int labelWidth);

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  engine::Ref<widgets::UILabel> mMyDiamondNum;
  engine::Ref<widgets::UISprite> mMyDiamondNumBg;
  engine::Ref<widgets::UIPanel> mScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mUIScrollView;
  std::vector<ItemInfo> mScrollItems;

 private:
  void BuildCards(engine::GameObject* first);
  void RefreshDiamond();
  void PlaceList(int level);
  std::shared_ptr<ZR_Button> mCloseBtn;
};
