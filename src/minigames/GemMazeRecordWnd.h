#pragma once
// The gem maze record window (id 118, layer 3): the big links of the current bet item,
// newest first, in a recycling list that fills half a second after the window opens.
//
// Layout "GemMazeRecordWnd": "AniMove" with "CloseBtn" and "SupperScrollView" (holding
// "NoRankData", "ScrollView" — a clipping UIPanel with a UIScrollView holding the
// UIRecycleList "Wrapper" — and the row template "Item", whose "Type" holds "Label1",
// the object "Label2" (holding the label "Num",
// which holds the sprite "Icon"), "Label3" and "Label4").

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "minigames/GemMazeRecordWndUpdateMsg.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIRecycleList.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

// One row of the record list: puts a record's five ready-made texts into its labels and sprite
// and aligns the gem number with its icon. Its controls are found once, on the first Set, and
// kept while the list reuses the row for other records.
class ZR_GemMazeRecordWndScrollViewItem : public engine::Cloneable<ZR_GemMazeRecordWndScrollViewItem> {
 public:
  ZR_GemMazeRecordWndScrollViewItem() = default;
  // A copy finds its own children again.
  ZR_GemMazeRecordWndScrollViewItem(const ZR_GemMazeRecordWndScrollViewItem&) {}
  void Set(const GemMazeRecordWndUpdateMsg::RecordInfo& rankInfo);
  // Finds the controls under "Type" (each name in the whole subtree below the one before it),
  // unless they are bound already.
  void AttackCompoment();

  engine::Ref<widgets::UILabel> mLabel1;       // the combo count
  engine::Ref<widgets::UILabel> mLabel2Num;    // "Label2"/"Num": the linked gems
  engine::Ref<widgets::UISprite> mLabel2Icon;  // "Num"/"Icon": the gem kind
  engine::Ref<widgets::UILabel> mLabel3;       // the score
  engine::Ref<widgets::UILabel> mLabel4;       // the time

 private:
  bool mBound = false;
};

class GemMazeRecordWnd : public Window, public ZR_Singleton<GemMazeRecordWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_REFRESH = 3;
  static constexpr int LIST_INITIAL_SIZE = 10;
  static constexpr float REFRESH_DELAY = 0.5f;

  GemMazeRecordWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;
  void FillRow(engine::GameObject& row, int index);

  Message mNotifyMsg;
  int mStatu = 0;
  float mStatuEndTime = 0;
  engine::Ref<engine::GameObject> mNoData;
  engine::Ref<widgets::UIScrollView> mScrollView;
  engine::Ref<widgets::UIPanel> mScrollPanel;
  engine::Ref<widgets::UIRecycleList> wrapper;
  engine::Ref<engine::GameObject> mItem;
  int wrapperMyKeyInfosRewardNum = 0;
  std::vector<GemMazeRecordWndUpdateMsg::RecordInfo> wrapperMyKeyInfosItemInfos;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;

 private:
  void SetListShown(bool shown);
  std::shared_ptr<ZR_Button> mCloseButton;
};
