#pragma once
// The red-envelope exchange window: the player's red envelopes and a horizontal list of the
// mall goods priced in red envelopes, each with its exchange button. It sends commands to
// RedEnvelopesExchangeWndController and shows what its update message carries.
//
// Layout "RedEnvelopesExchangeWnd": under the root "AniObj" holding "CloseBtn", "RuleBtn" and
// the label "RedEnvelopesNum"; "ScrollViewObj" holding "ScrollView" (a clipping UIPanel with
// a UIScrollView) with "Grid" and its rows "Item1".."Item4"; each row holds "TipsIcon",
// "LessTips", "Name", "ExchangeBtn", "Price" (with the sprite "Icon"), "Disable",
// "EntityIcon", "InGameIcon" and "RealCostIcon" with the labels "Num1".."Num7".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class RedEnvelopesExchangeWndUpdateMsg : public Message {
 public:
  struct ItemInfo {
    int ID = 0;
    bool Recommend = false;
    std::string Icon;
    std::string LessCount;
    std::string Name;
    std::string Price;
    std::string PriceIcon;
    bool Disable = false;
    int RewardUseType = 0;
    int IconType = 0;
    std::int64_t RewardNum = 0;
  };

  RedEnvelopesExchangeWndUpdateMsg();
  void Reset();

  bool updateBase = false;
  std::string mRedEnvelopesNum;
  std::string mRedEnvelopesIcon;
  bool updateItemInfos = false;
  int mItemInfoNum = 0;
  std::vector<ItemInfo> mItemInfos;  // only grows; mItemInfoNum leading entries are valid
  bool mItemInfosResetPos = false;
};

class RedEnvelopesExchangeWnd : public Window, public ZR_Singleton<RedEnvelopesExchangeWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_ITEM = 3;
  static constexpr int RULE_TIPS_TYPE = 7;
  static constexpr int LAYOUT_ROWS = 4;
  static constexpr float ROW_STEP_X = 252;
  static constexpr int DRAGGABLE_ABOVE_ROWS = 4;
  static constexpr int PRICE_CENTRE_X = 54;
  static constexpr int PRICE_ICON_WIDTH = 54;

  // One goods row.
  class ItemInfo {
   public:
    void Init(engine::GameObject* go);
    // Shows the entry, or empties and hides the row for none.
    void Set(const RedEnvelopesExchangeWndUpdateMsg::ItemInfo* info);

    engine::Ref<engine::GameObject> mGO;
    int mID = 0;
    engine::Ref<engine::GameObject> mRecommendFlag;
    engine::Ref<widgets::UILabel> mLessCount;
    engine::Ref<widgets::UILabel> mName;
    engine::Ref<engine::GameObject> mBuyBtn;
    engine::Ref<widgets::UILabel> mPrice;
    engine::Ref<widgets::UISprite> mPriceIcon;
    engine::Ref<engine::GameObject> mDisable;
    engine::Ref<widgets::UISprite> mEntityIcon;
    engine::Ref<widgets::UISprite> mInGameIcon;
    engine::Ref<widgets::UISprite> mRealCostIcon;
    std::array<engine::Ref<widgets::UILabel>, 7> mRealCostNums;
    std::shared_ptr<ZR_Button> mButton;
  };

  RedEnvelopesExchangeWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void Send(int cmd, int arg1 = 0);
  void OnClickRule();

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  Message mNotifyMsg;
  engine::Ref<widgets::UILabel> mRedEnvelopesNum;
  engine::Ref<widgets::UIPanel> mItemInfoScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mItemInfoUIScrollView;
  std::vector<std::unique_ptr<ItemInfo>> mItemInfos;

 private:
  void ApplyItems(const RedEnvelopesExchangeWndUpdateMsg& msg);
  void SetListShown(bool shown);
  void BindRow(ItemInfo& row);

  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
