#pragma once
// The ranking collection window: a sheet list of the ten rankings and two content panels
// (the special grounds' score rankings; the gold and warhead rankings). The window sends a
// command for every click and shows what its controller sends back.
//
// Layout "RankingCollectionWnd": "BackBtn", "TipsBtn", "Gold" and "Diamond" (each "Value"
// and "AddBtn"), "Background" (with "haicai"), the sheet list "Types"/"ScrollView"/"Grid",
// and the panels "Type1Info" and "Type2Info", each with "NoRankData", "FastMovePanel" and the
// list "SupperScrollView" ("ScrollView" with "Wrapper", and the hidden row template "Item").

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/EGameMsg.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"
#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "ranking/RankingCollectionWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class RankingCollectionWnd : public Window, public ZR_Singleton<RankingCollectionWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr const char* LAYOUT_NAME = "RankingCollectionWnd";
  static constexpr int TYPE1_PANEL_ID = 2;
  static constexpr int TYPE2_PANEL_ID = 2;
  static constexpr int LIST_ROWS = 10;

  // Commands to the controller; the ranking kind travels in arg3.
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEETTYPES = 3;
  static constexpr int BUTTON_TYPE1INFO_FIRSTGOTO = 4;
  static constexpr int BUTTON_TYPE1INFO_TODAY = 5;
  static constexpr int BUTTON_TYPE1INFO_YESTERDAY = 6;
  static constexpr int BUTTON_TYPE2INFO_REGETDATA = 7;
  static constexpr int BUTTON_TIPS = 8;

  // Group stacking of the sheet list: the step below a folded and an unfolded group.
  static constexpr float SHEET_STEP = -90;
  static constexpr float SHEET_STEP_UNFOLDED = -265;

  // The sheet list: seven groups, three of which unfold into a lucky-score and a score sheet.
  class SheetTypes {
   public:
    struct Group {
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<engine::GameObject> mNormal;
      engine::Ref<engine::GameObject> mSelected;
      engine::Ref<engine::GameObject> mSmall;
      engine::Ref<engine::GameObject> mSmall1Normal;
      engine::Ref<engine::GameObject> mSmall1Selected;
      engine::Ref<engine::GameObject> mSmall2Normal;
      engine::Ref<engine::GameObject> mSmall2Selected;
      ERankingCollectionType mKind1 = ERankingCollectionType::None;  // the group's sheet (lucky score)
      ERankingCollectionType mKind2 = ERankingCollectionType::None;  // the score sheet of a two-level group
      bool Has(ERankingCollectionType kind) const;
    };

    void Init(RankingCollectionWnd& wnd, engine::GameObject* go);
    // Selects the group of kind, unfolds it when it has two sheets, stacks the groups and
    // shows the list from its top.
    void Layout(ERankingCollectionType kind);

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIPanel> mScrollPanel;
    engine::Ref<widgets::UIScrollView> mScrollView;
    std::array<Group, 7> mGroups;
  };

  // The jump button of a list: to the player's rank, to the end, to the top, in turn.
  class FastMove {
   public:
    static constexpr int STATU_TOP = 1;
    static constexpr int STATU_MYRANK = 2;
    static constexpr int STATU_END = 3;

    void Init(engine::GameObject* button);
    // The player's rank in the list shown (below 1: not ranked).
    void Set(int myRank);
    // The progress the current state scrolls to, or a negative value for none; then the
    // next state.
    float Advance(int totalRankNum, int myRankNum);
    void ShowIcons();

    int mStatu = STATU_END;
    int mMyRank = 0;
    engine::Ref<engine::GameObject> mTop;
    engine::Ref<engine::GameObject> mMyRankIcon;
    engine::Ref<engine::GameObject> mEnd;
  };

  // What both content panels share: the list with its template, the jump button and the
  // no-data marker.
  class ListPanel : public Panel {
   public:
    void Destroy() override;
    // Binds the list parts and makes the list; the row template gets its row component.
    template <class Row>
    void InitList() {
      BindList();
      if (engine::GameObject* item = mItem.Get()) {
        if (!item->GetComponent<Row>()) item->AddComponent<Row>();
      }
      MakeList();
    }
    // Hides the jump button, the no-data marker and the list.
    void HideList();
    // The list of recordNum rows, or the no-data marker.
    void ShowList(int recordNum);
    void OnFastMoveClick();
    virtual void FillRow(engine::GameObject& row, int index) = 0;

    RankingCollectionWnd* mWnd = nullptr;
    ERankingCollectionType mType = ERankingCollectionType::None;
    engine::Ref<engine::GameObject> mNoRankData;
    engine::Ref<engine::GameObject> mFastMovePanel;
    FastMove mFastMove;
    engine::Ref<widgets::UIScrollView> mScrollView;
    engine::Ref<widgets::UIPanel> mScrollPanel;
    engine::Ref<widgets::UIRecycleList> mWrapper;
    engine::Ref<engine::GameObject> mItem;
    int mMyRankNum = 0;
    int mTotalRankNum = 0;
    int wrapperMyKeyInfosRewardNum = 0;

   private:
    void BindList();
    void MakeList();
  };

  // The score panel: today's and yesterday's tabs, the player's block, the first place and
  // the places.
  class Type1Info : public ListPanel {
   public:
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;
    void FillRow(engine::GameObject& row, int index) override;

    struct Tab {
      engine::Ref<engine::GameObject> mNormal;
      engine::Ref<engine::GameObject> mSelected;
      engine::Ref<widgets::UILabel> mNormalDate;
      engine::Ref<widgets::UILabel> mSelectedDate;
    };
    struct RewardShow {
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<widgets::UISprite> mIcon;
      engine::Ref<widgets::UISprite> mNumBg;
      engine::Ref<widgets::UILabel> mNum;
    };
    Tab mToday;
    Tab mYesterday;
    engine::Ref<widgets::UILabel> mRank;
    engine::Ref<engine::GameObject> mRankNone;
    engine::Ref<engine::GameObject> mRewardNone;
    RewardShow mReward1;
    RewardShow mReward2;
    engine::Ref<widgets::UILabel> mTotalScore;
    engine::Ref<widgets::UILabel> mAdditionScore;
    engine::Ref<widgets::UILabel> mAdditionPercent;
    engine::Ref<engine::GameObject> mFirstNone;
    engine::Ref<widgets::UISprite> mFirstHeadIcon;
    engine::Ref<widgets::UILabel> mFirstNickName;
    engine::Ref<widgets::UILabel> mFirstVIPLevel;
    engine::Ref<engine::GameObject> mGoToBtn;
    std::array<engine::Ref<engine::GameObject>, 5>
        mBadges;  // Colors, Roughs, GemStones, MagicHunts, Colors_A
    const std::vector<RankingCollectionWndUpdateMsg::Type1RankInfo>* wrapperMyKeyInfosItemInfos = nullptr;

   private:
    void ShowReward(RewardShow& show, std::int32_t type, std::int64_t num);
  };

  // The gold and warhead panel: the top three, the player's block, the countdown to the
  // next ranking and the rows.
  class Type2Info : public ListPanel {
   public:
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnRefresh() override;
    void FillRow(engine::GameObject& row, int index) override;
    // Draws the time left; sends command 7 once when it has run out.
    void DrawCountTime();

    struct Top {
      engine::Ref<widgets::UISprite> mHeadIcon;
      engine::Ref<widgets::UILabel> mName;
      engine::Ref<engine::GameObject> mNone;
    };
    std::array<Top, 3> mTops;
    engine::Ref<widgets::UILabel> mCountTime;
    std::int64_t mLessTime = 0;
    float mRecordLessTime = 0;
    engine::Ref<widgets::UISprite> mRankIcon;
    engine::Ref<widgets::UILabel> mRank;
    engine::Ref<engine::GameObject> mNoneRank;
    engine::Ref<widgets::UISprite> mHeadIcon;
    engine::Ref<widgets::UILabel> mNickName;
    engine::Ref<engine::GameObject> mSheet1Data;
    std::array<engine::Ref<widgets::UILabel>, 3> mSheet1Values;
    engine::Ref<engine::GameObject> mSheet2Data;
    engine::Ref<widgets::UILabel> mSheet2Value1;
    const std::vector<RankingCollectionWndUpdateMsg::Type2RankInfo>* wrapperMyKeyInfosItemInfos = nullptr;
  };

  RankingCollectionWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // Sends a command with the kind in arg3 (arg3 kept as it was when kind is None).
  void Send(int cmd, ERankingCollectionType kind = ERankingCollectionType::None);
  void DrawGoldAndDiamond();
  void ApplyRenderOrders();

  Message mNotifyMsg;
  engine::Ref<widgets::UILabel> mGoldValue;
  engine::Ref<widgets::UILabel> mDiamondValue;
  engine::Ref<engine::GameObject> mTipsBtn;
  SheetTypes mSheetTypes;
  Type1Info mType1Info;
  Type2Info mType2Info;

  // The objects whose render order the window sets on show, and their offsets.
  struct PanelOrder {
    engine::Ref<widgets::UIPanel> mPanel;
    int mOffset = 0;
  };
  struct ArmatureOrder {
    engine::Ref<engine::Armature> mArmature;
    int mOffset = 0;
  };
  struct RendererOrder {
    engine::Ref<engine::Renderer> mRenderer;
    int mOffset = 0;
  };
  std::vector<PanelOrder> mPanelOrders;
  std::vector<ArmatureOrder> mArmatureOrders;
  std::vector<RendererOrder> mRendererOrders;
};
