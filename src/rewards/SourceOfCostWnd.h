#pragma once
// The window that tells where cost items come from: the player's cost count, a scrolling
// list of ways to earn them (each with a go-to button or a done mark) and a button to the
// mall exchange.
//
// Layout "SourceOfCostWnd": "CloseBtn"; "AniObj/DownBg" with "CurCost" ("Label", "Value") and
// "ExchangeBtn/Label"; "ScrollViewObj/ScrollView/Grid" with the rows "Item0" ... "Item3"
// ("Content", "GettedFlag/Label", "GotoBtn/Label").

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class SourceOfCostWnd : public Window, public ZR_Singleton<SourceOfCostWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int ONEPAGE_ITEMNUM = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_EXCHANGE = 3;
  static constexpr int BUTTON_SCROLLITEM_GOTO = 4;
  static constexpr float ROW_SPACING = 94;

  struct ItemInfo {
    engine::Ref<engine::GameObject> mGo;
    int mID = 0;
    engine::Ref<widgets::UILabel> mContent;
    engine::Ref<engine::GameObject> mGettedFlag;
    engine::Ref<engine::GameObject> mGotoBtn;
    engine::Ref<widgets::UILabel> mGotoBtnLabel;
    std::shared_ptr<ZR_Button> mButton;
  };

  SourceOfCostWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void OnClickClose();
  void OnClickExchange();
  void OnClickGoto(int id);

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mScrollViewObj;
  engine::Ref<widgets::UIPanel> mScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mScrollView;
  std::vector<std::unique_ptr<ItemInfo>> mScrollItems;
  engine::Ref<widgets::UILabel> mCurCost;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2;

 private:
  void BindRow(engine::GameObject* go);
  std::shared_ptr<ZR_Button> mCloseButton, mExchangeButton;
};
