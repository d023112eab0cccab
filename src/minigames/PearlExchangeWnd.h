#pragma once
// The pearl exchange window (id 78, major 76, layer 3): two sheets of exchange rows from
// ZR_PearlExchangeConfig (ID 51 and above on sheet 1, 50 and below on sheet 2), laid side by
// side on a strip of which one row shows at a time. The strip steps by the previous and next
// buttons or by drags; every row has a count chooser (1 to 99) with its totals and an exchange
// button.
//
// Layout "PearlExchangeWnd", everything under "AniMove": "CloseBtn"; "Sheet1"/"Sheet1Btn" and
// "Sheet2"/"Sheet2Btn" with "Normal" and "Selected"; "FontPanel" (UIPanel) with
// "FontMoveBtn"/"FontMoveBtn" and /"FontMoveDisable", "NextMoveBtn"/"NextMoveBtn" and
// /"NextMoveDisable"; "Background"/"BlueFishAnimation" (armature); "Sheet1Info" with the
// header "MyWarhead" and "Sheet2Info" with "MyPearl" (each "Icon" and "Num"), and under each
// "OptionPanel" (clipping UIPanel) / "MoveObj" / "Item", the first row: "Item1" and "Item2"
// ("Icon", "Num"), "MiniItemLeft" and "MiniItemRight" ("Icon"), "ExchangeNum" ("ShuZi",
// "SubBtn", "AddBtn", "MaxBtn"), "ExchangeBtn" and "Reward" ("Icon", "ShuZi").

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/RankSheetPanel.h"
#include "tables/ZR_PearlExchangeConfig.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/EGameMsg.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class PearlExchangeWndUpdateMsg : public Message {
 public:
  PearlExchangeWndUpdateMsg() { major = static_cast<int>(EGameMsg::PearlExchangeWnd); }
  void Reset() { updateWnd = false; }
  // The shown sheet returns its strip to the visible row and rewrites its header and hints.
  bool updateWnd = false;
};

class PearlExchangeWnd : public Window, public ZR_Singleton<PearlExchangeWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_EXCHANGE = 3;
  static constexpr int SHEET1INFO_PANEL_ID = 2;
  static constexpr int SHEET2INFO_PANEL_ID = 3;
  static constexpr float ROW_PITCH = 644;
  static constexpr float DRAG_THRESHOLD = 10;
  static constexpr int MAX_EXCHANGE_NUM = 99;
  // Sheet 1 holds the rows from this ID on, sheet 2 the rows below it.
  static constexpr int SHEET1_FIRST_ID = 51;

  // The strip's motion states.
  static constexpr int MOVE_REST = 0;
  static constexpr int MOVE_FONT = 1;
  static constexpr int MOVE_NEXT = 10;
  static constexpr int MOVE_DRAG = 20;
  static constexpr int MOVE_BACK_FROM_RIGHT = 30;
  static constexpr int MOVE_TO_FONT = 31;
  static constexpr int MOVE_BACK_FROM_LEFT = 40;
  static constexpr int MOVE_TO_NEXT = 41;

  // Screen units the strip has moved t seconds after a motion began.
  static float MoveDistance(float t) { return 2000 * t + 2500 * t * t; }

  using SheetItem = RankSheetTab;

  // One sheet: its header, its rows on the strip and the strip's motion. The two sheets
  // differ only in their ID range, their header's name and the item their hint icons show.
  class SheetInfoPanel : public Panel {
   public:
    class ExchangeItem {
     public:
      void Init(SheetInfoPanel& sheet, engine::GameObject* go, const ZR_PearlExchangeConfig& config,
                int index);
      void Destroy();
      // Drops the count back to 1 when the stock does not cover it, then writes the totals.
      void Refresh();
      void RefreshTotals();
      void ShowMiniItem(int curIndex);
      void NumAdd();
      void NumSub();
      void NumMax();

      engine::Ref<engine::GameObject> mGo;
      ZR_PearlExchangeConfig mExchangeConfig;
      int mIndex = 0;
      int mExchangeNum = 1;
      engine::Ref<engine::GameObject> mMiniItemLeftObj;
      engine::Ref<widgets::UISprite> mMiniItemLeftIcon;
      engine::Ref<engine::GameObject> mMiniItemRightObj;
      engine::Ref<widgets::UISprite> mMiniItemRightIcon;
      engine::Ref<engine::GameObject> mNumSubBtn;
      engine::Ref<engine::GameObject> mNumAddBtn;
      engine::Ref<engine::GameObject> mNumMaxBtn;
      engine::Ref<engine::GameObject> mExchangeBtn;
      engine::Ref<widgets::UILabel> mExchangeNumLabel;
      engine::Ref<widgets::UILabel> mRewardNumLabel;
      engine::Ref<widgets::UISprite> mRewardIcon;

     private:
      int mHintItemType = 0;
    };

    SheetInfoPanel(PearlExchangeWnd& owner, int sheetIndex, const char* headerName, bool hintShowsReward)
        : mOwner(owner),
          mSheetIndex(sheetIndex),
          mHeaderName(headerName),
          mHintShowsReward(hintShowsReward) {}
    void OnInit() override;
    void OnDestroy() override;
    // From hidden to shown: back to the first row at rest.
    void OnShow() override;
    void OnUpdate() override;
    void OnRefresh() override;

    // The header and every row's hints for the visible row.
    using Panel::Refresh;
    void Refresh();
    // The rows of this sheet's ID range, in table order.
    bool Holds(int id) const;
    int RowCount() const { return static_cast<int>(mExchangeItems.size()); }
    bool IsMoving() const { return mMoveStatu != MOVE_REST; }
    void OnFont();
    void OnNext();
    void OnDragStart();
    void OnDragEnd();
    void OnClickExchange(const ExchangeItem& item);

    engine::Ref<widgets::UISprite> mMyWarheadIcon;
    engine::Ref<widgets::UILabel> mMyWarheadNum;
    int mCurIndex = 0;
    engine::Ref<engine::GameObject> mOptionMoveObj;
    int mMoveStatu = MOVE_REST;
    float mMoveStatuStartTime = 0;
    engine::Vector3 mMoveStartPos{};
    engine::Vector3 mMoveStartMousePos{};
    float mMoveTargetPosX = 0;
    std::vector<std::unique_ptr<ExchangeItem>> mExchangeItems;

   private:
    friend class ExchangeItem;
    void StartMotion(int statu);
    void SetStripX(float x);
    void ListenDrags(engine::GameObject* go);

    PearlExchangeWnd& mOwner;
    int mSheetIndex;
    const char* mHeaderName;
    bool mHintShowsReward;
    std::vector<std::shared_ptr<ZR_Button>> mButtons;
    std::vector<engine::Ref<engine::GameObject>> mListened;
  };

  class Sheet1InfoPanel : public SheetInfoPanel {
   public:
    explicit Sheet1InfoPanel(PearlExchangeWnd& owner) : SheetInfoPanel(owner, 1, "MyWarhead", false) {}
  };
  class Sheet2InfoPanel : public SheetInfoPanel {
   public:
    explicit Sheet2InfoPanel(PearlExchangeWnd& owner) : SheetInfoPanel(owner, 2, "MyPearl", true) {}
  };

  PearlExchangeWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickSheet1Btn() { SelectSheet(1); }
  void OnClickSheet2Btn() { SelectSheet(2); }
  void OnClickFontMoveBtn();
  void OnClickNextMoveBtn();
  // The previous and next buttons for the selected sheet's visible row.
  void RefreshMoveBtns();
  // The sheet whose tab is selected (sheet 1 when neither is).
  SheetInfoPanel& SelectedSheet();
  void SendExchange(int exchangeID, int exchangeCount);

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Armature> mResetDepth2;
  engine::Ref<widgets::UIPanel> mResetDepth3;
  engine::Ref<widgets::UIPanel> mResetDepth4;
  engine::Ref<widgets::UIPanel> mResetDepth5;
  Message mNotifyMsg;
  SheetItem mSheet1Item;
  SheetItem mSheet2Item;
  engine::Ref<engine::GameObject> mFontMoveBtn;
  engine::Ref<engine::GameObject> mFontMoveDisable;
  engine::Ref<engine::GameObject> mNextMoveBtn;
  engine::Ref<engine::GameObject> mNextMoveDisable;
  Sheet1InfoPanel mSheet1InfoPanel;
  Sheet2InfoPanel mSheet2InfoPanel;

 private:
  void SelectSheet(int sheet);
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
