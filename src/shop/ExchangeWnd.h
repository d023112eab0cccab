#pragma once
// The mall exchange window: two sheets of goods (Cost and gold prices) in a grid of two rows
// filled column by column, the player's Cost and exchange allowance, a ticker of other
// players' exchanges on three pages that the player can swipe or page with buttons, and the
// panel that tells the allowance is used up. It sends commands to ExchangeWndController and
// shows what its update message carries.
//
// Layout "ExchangeWnd": under the root "AniObj" holding "CloseBtn", "RuleBtn", "FreeGetBtn",
// "RecordBtn", "Sheet1Btn" and "Sheet2Btn" (each with "Normal" and "Selected" faces, each face
// with a "RedPoint"), "MyCost" (with "Label"), "ExchangeCount" (with "Obj" holding "Count"),
// "GoodsPanel" (a clipping UIPanel with a UIScrollView, holding "Grid" whose first child
// "Item" is the grid cell: "ExchangeBtn", "TipsIcon" with "Value", "Name", "LessTips",
// "Price" with "Icon", "Disable", "NumZeroTips", "InGameIcon", "EntityIcon" and
// "RealCostIcon" with "Num1".."Num7"), "InfoPanel" (the ticker: "DropObj", "MoveObj" with
// "Page1".."Page3" each holding "Item1".."Item7" with "NickName", "NickNameMore",
// "ShopName", "ShopNameMore" and "ExchangeWord"; "Num1Btn".."Num3Btn" and the page
// indicators "Num1".."Num3"), "BlueFishWithPearls" (an Armature) and
// "ExchangeCountNotEngouhtPanel" (with "AniMove" holding "BtnOk" and "Cancel").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Armature.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class ExchangeWndUpdateMsg;

// What a grid cell shows (ExchangeWndUpdateMsg::ScrollItemInfo).
struct ExchangeScrollItemInfo {
  int ID = 0;
  std::string Name;
  std::string LessNumTips;
  std::string Price;
  std::string PriceIcon;
  bool Disable = false;
  int RewardUseType = 0;
  int IconType = 0;
  std::int64_t RewardNum = 0;
  int LimitVIPLevel = 0;
};

class ExchangeWnd : public Window, public ZR_Singleton<ExchangeWnd> {
 public:
  enum class SheetType { None = 0, Cost = 1, Gold = 2 };

  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEET = 3;
  static constexpr int BUTTON_FREEGET = 4;
  static constexpr int BUTTON_RECORD = 5;
  static constexpr int BUTTON_ITEM_EXCHANGE = 6;
  static constexpr int BUTTON_EXCHANGECOUNTNOTENGOUHTPANEL_OK = 7;
  static constexpr int BUTTON_RECORDGET = 8;
  static constexpr int EXCHANGECOUNTNOTENGOUHT_PANEL_ID = 2;
  static constexpr int RULE_TIPS_TYPE = 8;

  // The grid: cell i sits (i / 2) columns right and (i mod 2) rows down of the first.
  static constexpr float CELL_STEP_X = 198;
  static constexpr float CELL_STEP_Y = 210;
  static constexpr int DRAGGABLE_ABOVE_ROWS = 3;
  static constexpr int PRICE_CENTRE_X = 150;
  static constexpr int PRICE_ICON_WIDTH = 52;

  // The ticker: 21 entries, seven a page, pages at x 344, 0 and -344.
  static constexpr int RECORD_ITEM_COUNT = 21;
  static constexpr int RECORD_PAGE_ITEMS = 7;
  static constexpr float RECORD_PAGE_X = 344;
  static constexpr float RECORD_SPEED = 1032;  // units per real second
  static constexpr double RECORD_REFRESH_SECONDS = 30;
  static constexpr int NICKNAME_WIDTH = 122;
  static constexpr int NICKNAME_SHORT_WIDTH = 84;
  static constexpr int SHOPNAME_WIDTH = 102;
  static constexpr int SHOPNAME_SHORT_WIDTH = 68;
  static constexpr const char* MORE_TEXT = "......";

  class SheetItem {
   public:
    void Init(ExchangeWnd& owner, engine::GameObject* go, int index);
    void Drop();
    void SetSelected(bool selected);
    void SetRedPoint(bool show);

    int mIndex = 0;
    engine::Ref<engine::GameObject> mObj;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
    engine::Ref<engine::GameObject> mNormalRedPoint;
    engine::Ref<engine::GameObject> mSelectedRedPoint;
  };

  // One grid cell.
  class ScrollItem {
   public:
    void Init(engine::GameObject* go);
    void Refresh(const ExchangeScrollItemInfo& info);

    int mID = 0;
    engine::Ref<engine::GameObject> mObj;
    engine::Ref<engine::GameObject> mExchangeBtn;
    engine::Ref<engine::GameObject> mTipsIcon;
    engine::Ref<widgets::UILabel> mTipsValue;
    engine::Ref<widgets::UILabel> mName;
    engine::Ref<widgets::UILabel> mLessTips;
    engine::Ref<widgets::UILabel> mPrice;
    engine::Ref<widgets::UISprite> mPriceIcon;
    engine::Ref<engine::GameObject> mDisable;
    engine::Ref<engine::GameObject> mNumZeroTips;
    engine::Ref<widgets::UISprite> mInGameIcon;
    engine::Ref<widgets::UISprite> mEntityIcon;
    engine::Ref<widgets::UISprite> mRealCostIcon;
    std::array<engine::Ref<widgets::UILabel>, 7> mNums;
    std::shared_ptr<ZR_Button> mButton;
  };

  // One ticker entry.
  class RecordInfoItem {
   public:
    void Init(engine::GameObject* go);
    void Set(const std::string& nickName, const std::string& shopName);

    engine::Ref<engine::GameObject> mObj;
    engine::Ref<widgets::UILabel> mNickName;
    engine::Ref<widgets::UILabel> mNickNameMore;
    engine::Ref<widgets::UILabel> mShopName;
    engine::Ref<widgets::UILabel> mShopNameMore;
    engine::Ref<engine::GameObject> mExchangeWord;
  };

  class ExchangeCountNotEngouhtPanel : public Panel {
   public:
    explicit ExchangeCountNotEngouhtPanel(ExchangeWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;

   private:
    ExchangeWnd& mOwner;
    std::shared_ptr<ZR_Button> mOkButton;
    std::shared_ptr<ZR_Button> mCancelButton;
  };

  // The reward picture of a goods cell, shared by the exchange windows' lists. By the goods'
  // RewardUseType: 1 the in-game picture "ingameicon_{0}", 2 the phone-credit picture
  // "costicon_{0}" with "{0}Ks" of the reward count on the one value label the IconType picks
  // (1 to 6 the label of that number, any other the seventh), 3 the physical-goods picture
  // "entity_{0}" ({0} the IconType); only the picture of the cell's own use type shows, none
  // for any other use type.
  static void ShowRewardPicture(const engine::Ref<widgets::UISprite>& inGameIcon,
                                const engine::Ref<widgets::UISprite>& realCostIcon,
                                const engine::Ref<widgets::UISprite>& entityIcon,
                                const std::array<engine::Ref<widgets::UILabel>, 7>& realCostNums,
                                int rewardUseType, int iconType, std::int64_t rewardNum);

  ExchangeWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override;
  void OnRefresh() override;

  void Send(int cmd, int arg1 = 0);
  void OnClickSheet(int index);
  void OnClickRule();
  void OnClickRecordStrip();
  void OnRecordDragStart();
  void OnRecordDrag();
  void OnRecordDragEnd();
  void OnRecordPagePress(int page);
  // The current page's indicator full size, the others smaller and paler (page 1 to 3).
  void SetRecordNum(int page);
  float RecordStripX() const;

  Message mNotifyMsg;
  SheetItem mSheetCost;
  SheetItem mSheetGold;
  engine::Ref<widgets::UIPanel> mRootPanel;
  engine::Ref<widgets::UILabel> mMyCost;
  engine::Ref<widgets::UILabel> mMyExchangeCount;
  engine::Ref<widgets::UIPanel> mGoodsPanel;
  engine::Ref<widgets::UIScrollView> mGoodsScrollView;
  engine::Ref<engine::GameObject> mGoodsGrid;
  std::vector<std::unique_ptr<ScrollItem>> mScrollItems;
  engine::Ref<widgets::UIPanel> mInfoPanel;
  engine::Ref<engine::Armature> mBlueFish;
  engine::Ref<engine::GameObject> mMoveObj;
  engine::Ref<engine::GameObject> mDropObj;
  std::array<RecordInfoItem, RECORD_ITEM_COUNT> mRecordItems;
  std::array<engine::Ref<widgets::UISprite>, 3> mRecordNums;
  int mRecordMoveStatu = 0;
  double mRecordMoveStartTime = 0;
  float mRecordMoveStartPointerX = 0;
  float mRecordMoveStartX = 0;
  int mRecordGetStatu = 0;
  double mRecordGetStatuEndTime = 0;
  ExchangeCountNotEngouhtPanel mExchangeCountNotEngouhtPanel;

 private:
  void ApplySheet(SheetType sheet);
  void ApplyItems(const ExchangeWndUpdateMsg& msg);
  void ApplyRecords(const ExchangeWndUpdateMsg& msg);
  void SetRecordStripX(float x);
  void StartRecordMove(int statu);
  // Runs the swipe's end: picks the page to glide to from where the strip stands.
  void RecordDragEndChoice();
  // The strip under the pointer while swiping; true when the swipe went a page wide.
  bool FollowPointer();
  void RunRecordMove();
  ScrollItem& CellAt(std::size_t index);

  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};

class ExchangeWndUpdateMsg : public Message {
 public:
  using ScrollItemInfo = ExchangeScrollItemInfo;
  struct RecordItemInfo {
    std::string nickName;
    std::string shopName;
  };

  ExchangeWndUpdateMsg();
  void Reset();

  bool updateSheet = false;
  bool updateMyCost = false;
  bool updateItems = false;
  bool updateRedPoint = false;
  bool updateShowExchangeCountNotEnoughtPanel = false;
  bool updateRecordInfo = false;

  ExchangeWnd::SheetType mSheetType = ExchangeWnd::SheetType::None;
  std::string mMyCost;
  int mMyExchagneCount = 0;
  int mItemNum = 0;
  std::vector<ScrollItemInfo> mItemInfos;  // only grows; mItemNum leading entries are valid
  bool mPosReset = false;
  bool mSheetCostRedPoint = false;
  int mRecordInfoNum = 0;
  std::vector<RecordItemInfo> mRecordInfos;  // only grows; mRecordInfoNum leading entries are valid
};
