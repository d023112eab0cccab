#pragma once
// The gem maze's rule window (window 119, layer 3, message major 117): three sheets, the
// currency icons and labels of the bet item, and on sheet 2 the pay table (link lengths 4 to
// 15 by gem colour, as multiples of the bet).
//
// Layout "GemMazeRuleWnd": "BackBtn"/"BackBtn"; "Background" (panel) with "haicai" holding the
// skeletal animations "shanhu000002", "heisehaicao" and "shanhu000001"; "Types" with
// "Sheet1".."Sheet3", each "SheetBtn" with "Normal" (the tab) and "Selected" (the tab and the
// sheet's content under "Info"). Sheet 2's "Info"/"Count" holds the rows "Count4".."Count15"
// with the labels "Blue", "Green", "Purple", "Yellow" and "Red".

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/Armature.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UISprite.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class GemMazeRuleWndUpdateMsg : public Message {
 public:
  GemMazeRuleWndUpdateMsg();
  bool update = false;
  int mItemType = 1;
};

class GemMazeRuleWnd : public Window, public ZR_Singleton<GemMazeRuleWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;

  struct TypeItem {
    engine::Ref<engine::GameObject> mGo, mNormal, mSelected;
    void Select(bool on);
  };
  struct Type2CountItem {
    engine::Ref<widgets::UILabel> mBlue, mGreen, mPurple, mYellow, mRed;
  };

  GemMazeRuleWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;
  void RefreshForItemType(int itemType);
  void SelectSheet(int index);

  Message mNotifyMsg;
  std::array<TypeItem, 3> mTypes;
  std::map<int, Type2CountItem> mType2CountItems;
  engine::Ref<widgets::UISprite> mSheet1Icon1, mSheet1Icon2;
  engine::Ref<widgets::UILabel> mSheet1Label7, mSheet1Label8, mSheet1Label7_Pearl, mSheet1Label8_Pearl;
  engine::Ref<widgets::UILabel> mSheet2Label3, mSheet2Label3_Pearl;
  std::array<engine::Ref<widgets::UISprite>, 5> mSheet3Icons;
  engine::Ref<widgets::UILabel> mSheet3Label3, mSheet3Label3_Pearl;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth8;
  engine::Ref<engine::Armature> mResetDepth9, mResetDepth10, mResetDepth11;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
