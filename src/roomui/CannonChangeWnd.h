#pragma once
// The cannon skins in a scrolling grid of five columns: the owned ones (with the days left of
// time-limited ones), each with an equip button or marked equipped, then the ones still to be
// obtained, each with an activate button. Cells are made on demand from the template cell and
// kept, at most 50. Scrolling stays locked for 0.7 s of real time after a show.
//
// Layout "CannonChangeWnd": "MoveAni" holding "ScrollViewObj" -> "ScrollView" (clipping panel
// and scroll view) -> "Grid" -> "Item" (the template cell), and "CloseBtn". A cell holds "Obj"
// with "Icon", "Name", "TimeLimit" (with the label "Day"), "Activated_Normal" (with
// "EquipBtn"), "Activated_Equip" and "UnActivated" (with "ActivateBtn").

#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class CannonChangeWndUpdateMsg : public Message {
 public:
  // One cell of the list.
  struct ItemInfo {
    int ID = 0;            // cannon type
    std::string Icon;      // sprite name
    std::string Name;
    int TimeLimitDay = 0;  // days left; 0 shows no limit
    bool ActivatedFlag = false;  // owned
    bool EquipedFlag = false;
    bool operator==(const ItemInfo&) const = default;
  };

  CannonChangeWndUpdateMsg();
  void Reset() {
    updateAll = false;
    mItemNum = 0;
  }

  bool updateAll = false;
  bool mResetPosFlag = false;  // scroll back to the top
  int mItemNum = 0;            // entries in use
  std::vector<ItemInfo> mItemInfos;  // grown as needed and reused
};

class CannonChangeWnd : public Window, public ZR_Singleton<CannonChangeWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int MAX_ITEM = 50;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_ACTIVATE = 3;
  static constexpr int BUTTON_EQUIP = 4;
  static constexpr int COLUMNS = 5;
  static constexpr float CELL_WIDTH = 202;
  static constexpr float CELL_HEIGHT = 250;
  // Below this many cells the grid always starts at the top.
  static constexpr int KEEP_SCROLL_FROM = 11;
  static constexpr float SCROLL_LOCK_SECONDS = 0.7f;

  // One grid cell.
  class ItemInfo {
   public:
    void Init(engine::GameObject* go);
    // Fills the cell from an entry and shows it.
    void Set(const CannonChangeWndUpdateMsg::ItemInfo& info);
    // Hides the cell.
    void Clear();
    // The day counter from a fractional count: shown above 0, rounded up.
    void TimeLimit(float days);

    engine::Ref<engine::GameObject> mGO;
    int mID = 0;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mName;
    engine::Ref<engine::GameObject> mTimeLimit;
    engine::Ref<widgets::UILabel> mTimeLimitDay;
    engine::Ref<engine::GameObject> mActivatedNormal;
    engine::Ref<engine::GameObject> mActivatedNormalEquipBtn;
    engine::Ref<engine::GameObject> mActivatedEquip;
    engine::Ref<engine::GameObject> mUnActivated;
    engine::Ref<engine::GameObject> mUnActivatedActivateBtn;

   private:
    void ShowDays(int days);
  };

  CannonChangeWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;

  // --- state ---
  engine::Ref<widgets::UIPanel> mResetDepth1;  // the root's drawing panel
  engine::Ref<widgets::UIPanel> mResetDepth2;  // the scroll view's
  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mScrollView;
  std::vector<std::unique_ptr<ItemInfo>> mIteminfos;  // entry 0 is the template cell "Item"
  bool mShowFlag = false;    // scrolling still locked after a show
  double mShowEndTime = 0;   // real-time clock: when scrolling is unlocked

 private:
  // Binds a cell object (the template or a copy) and appends it.
  void BindItem(engine::GameObject* go);
  // The cell at index i: the one made before, or a new copy of the template.
  ItemInfo* CellAt(int i);
  void OnClickEquip(std::size_t cell);
  void OnClickActivate(std::size_t cell);
  void Send(int cmd, int arg1);
  void ScrollToTop();
};
