#pragma once
// The fish list of the ground being played: a scrolling grid, six cells a line, each with the
// fish's name, picture, a background by rarity and its multiple, or for a fish that pays an
// item, the item's icon beside the number. Cells are made once and reused; each show fills
// them for the current ground and scrolls back to the top.
//
// Layout "FishShowWnd": the root panel; "CloseBtn"; under "AniObj"/"ScrollViewObj" the
// clipping panel and scroll view "ScrollView" holding the cell template "Item" with
// "Background" and under it "Name", "Icon1", "Icon2", "Multiple" and "ItemIcon".

#include <memory>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "tables/ZR_FishShowCfg.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"

class FishShowWnd : public Window, public ZR_Singleton<FishShowWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int COLUMNS = 6;
  static constexpr float CELL_WIDTH = 170;   // across
  static constexpr float CELL_HEIGHT = 202;  // down
  static constexpr int MATCH_GROUND_ID = 100;  // the rows every match ground without its own uses

  // One cell of the grid.
  class FishInfo {
   public:
    void Init(engine::GameObject* go);
    // The row's content, shown; hidden without a row.
    void Set(const ZR_FishShowCfg* config);

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UISprite> mBgIcon;
    engine::Ref<widgets::UILabel> mName;
    engine::Ref<widgets::UISprite> mIcon1, mIcon2;
    engine::Ref<widgets::UILabel> mMultiple;
    engine::Ref<widgets::UISprite> mItemIcon;
  };

  FishShowWnd();

  void OnInit() override;
  void OnDestroy() override;
  // The rows of the room's current ground, then the sorting orders.
  void OnShow() override;

  // Fills the grid with the rows of the ground (a match ground without rows of its own takes
  // those of ground 100); cells beyond them are hidden, not destroyed.
  void SetGroundID(int groundID);

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mFishScrollView;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2;
  std::unique_ptr<std::vector<FishInfo>> mFishInfos;  // made on first use
  std::shared_ptr<ZR_Button> mCloseBtn;
};
