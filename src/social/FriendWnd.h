#pragma once
// The friend window: the friend list (own line, count, one row per friend, a delete mode
// that swaps the gift buttons for delete buttons) and the pending friend requests, on two
// tabs. It sends commands to FriendWndController and draws FriendWndUpdateMsg.
//
// Layout "FriendWnd": a root panel with "AniMove" ("CloseBtn", tabs "Sheet1"/"Sheet2" each
// "Normal" with "Label" and "RedPoint" and "Selected" with "Label"), and the pages
// "Sheet1_SupperScrollView" ("MyGameID" with "Word"/"Value", "MyInfo", "AddBtn", "DelBtn",
// "CancelDelBtn", "Tips", "NoRankData", "ScrollView"/"Wrapper", row template "Item") and
// "Sheet2_SupperScrollView" ("RecordBtn", "NoRankData", "Tips", "ScrollView"/"Wrapper",
// "Item").

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Object.h"
#include "social/FriendWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class FriendWnd : public Window, public ZR_Singleton<FriendWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr const char* LAYOUT_NAME = "FriendWnd";
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MAIN_SHEET = 3;
  static constexpr int BUTTON_RECORD = 4;
  static constexpr int BUTTON_ADD = 5;
  static constexpr int LIST_INITIAL_ROWS = 5;
  static constexpr int MAX_FRIENDS = 100;
  static constexpr int TEXT_COUNT = 9510;

  class SheetItem {
   public:
    void Init(engine::GameObject* go, int sheetIndex);
    void Set(bool selected);
    void SetRedPoint(bool isShow);

    engine::Ref<engine::GameObject> mGo;
    int mSheetIndex = 0;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
    engine::Ref<engine::GameObject> mNormalRedPoint;
  };

  // One page's list.
  struct ListView {
    engine::Ref<widgets::UIScrollView> wrapperUIScrollView;
    engine::Ref<widgets::UIPanel> wrapperUIPanel;
    engine::Ref<widgets::UIRecycleList> wrapper;
    engine::Ref<engine::GameObject> mItem;
    engine::Ref<engine::GameObject> mNoData;
  };

  FriendWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override {}
  void OnRefresh() override;

  void Send(int cmd, int arg1 = 0);
  // Enters or leaves delete mode and fills the visible rows again.
  void SetDelType(bool delType);

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  engine::Ref<widgets::UIPanel> mResetDepth3;
  Message mNotifyMsg;
  SheetItem mSheet1Item;
  SheetItem mSheet2Item;
  engine::Ref<engine::GameObject> mSheet1Info;
  engine::Ref<widgets::UILabel> mMyGameIDValue;
  engine::Ref<widgets::UISprite> mMyHeadIcon;
  engine::Ref<widgets::UILabel> mMyNickName;
  engine::Ref<widgets::UILabel> mMyGoldNum;
  engine::Ref<widgets::UISprite> mMyVIPLvIcon;
  engine::Ref<engine::GameObject> mAddBtn;
  engine::Ref<engine::GameObject> mDelBtn;
  engine::Ref<engine::GameObject> mCancelDelBtn;
  engine::Ref<widgets::UILabel> mSheet1InfoNumTis;
  ListView mSheet1List;
  int wrapperMyKeyInfosRewardNum_Sheet1 = 0;
  std::vector<FriendWndUpdateMsg::Sheet1ItemInfo>* wrapperMyKeyInfosItemInfos_Sheet1 = nullptr;
  bool mDelType_Sheet1 = false;
  engine::Ref<engine::GameObject> mSheet2Info;
  engine::Ref<engine::GameObject> mRecordBtn;
  ListView mSheet2List;
  int wrapperMyKeyInfosRewardNum_Sheet2 = 0;
  const std::vector<FriendWndUpdateMsg::Sheet2ItemInfo>* wrapperMyKeyInfosItemInfos_Sheet2 = nullptr;

 private:
  void BindList(ListView& list, engine::GameObject* page, std::function<void(engine::GameObject&, int)> fill);
  void DrawList(ListView& list, int count);
  void DrawSheet1(FriendWndUpdateMsg& msg);
  void DrawSheet2(FriendWndUpdateMsg& msg);
  void DrawCount(int count);
  void FillSheet1Row(engine::GameObject& row, int index);
  void FillSheet2Row(engine::GameObject& row, int index);
};
