#pragma once
// The rough ground's info window. Its update message carries the jackpot sheet of the first tab
// and the rank sheet of the third;
// the rough toplist window uses the same sheet and place records.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "grounds/RankSheetPanel.h"
#include "grounds/RoughPotRecords.h"
#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/Renderer.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

// The mermaid kill records of the second sheet.
class Sheet2InfoPanelUpdateMsg : public Message {
 public:
  struct RecordInfo {
    std::uint32_t UserID = 0;
    std::string NickName;
    std::int32_t FishID = 0;
    std::int32_t RewardMultiple = 0;
    std::int32_t RewardItemType = 0;
    std::string Content;
  };
  bool updateRecord = false;
  std::int32_t mRecordNum = 0;
  std::vector<RecordInfo> mRecordInfos;
};

class RoughInfoWndUpdateMsg : public Message {
 public:
  using RankInfo = GroundRankInfo;
  using Sheet3InfoPanelUpdateMsg = GroundRankSheetMsg;
  RoughInfoWndUpdateMsg() { major = static_cast<int>(EGameMsg::RoughInfoWnd); }
  // Clears the update flags of every sheet.
  void Reset() {
    mSheet1InfoPanelUpdateMsg.Reset();
    mSheet2InfoPanelUpdateMsg.updateRecord = false;
    mSheet3InfoPanelUpdateMsg.Reset();
  }
  Sheet1InfoPanelUpdateMsg mSheet1InfoPanelUpdateMsg;
  Sheet2InfoPanelUpdateMsg mSheet2InfoPanelUpdateMsg;
  Sheet3InfoPanelUpdateMsg mSheet3InfoPanelUpdateMsg;
};

class RoughInfoWnd : public Window, public ZR_Singleton<RoughInfoWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int SHEET1INFO_PANEL_ID = 2;
  static constexpr int SHEET2INFO_PANEL_ID = 3;
  static constexpr int SHEET3INFO_PANEL_ID = 4;
  static constexpr int BUTTON_SHEET1INFO_MERGE = 5;
  static constexpr int BUTTON_SHEET3INFO_SHEET = 6;
  static constexpr int BUTTON_SHEET3INFO_DAYTYPE = 7;
  static constexpr int BUTTON_SHEET1INFO_MYKEYINFO_SHEET = 8;
  class Sheet1InfoPanel;
  using SheetItem = RankSheetTab;
  // The rank sheet of the window's ranking tab (its panel id 4).
  class Sheet3InfoPanel : public RankSheetPanel {
   public:
    explicit Sheet3InfoPanel(RoughInfoWnd& owner) : RankSheetPanel(Member::RoughInfo, owner, owner.mNotifyMsg) {}
  };

  // The mermaid kill records: rows 42 apart, the first row copied as more are needed.
  class Sheet2InfoPanel : public Panel {
   public:
    static constexpr int PANEL_ID = 3;
    static constexpr int ROW_PITCH = 42;
    struct ItemInfo {
      engine::Ref<engine::GameObject> mGo;
      engine::Ref<widgets::UILabel> mNickName, mContent;
      void Init(engine::GameObject* go);
      void Show(const std::string& nickName, const std::string& content);
      void Hide();
    };
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;
    engine::Ref<widgets::UIScrollView> mUIScrollView;
    engine::Ref<widgets::UIPanel> mUIPanel;
    engine::Ref<engine::GameObject> mNoData;
    std::vector<ItemInfo> mItemInfos;
  };

  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MAIN_SHEET = 3;

  RoughInfoWnd();
  ~RoughInfoWnd() override;
  // Binds the frame (close, the three tabs, the rules and gift-box buttons), the three sheets
  // ("Sheet1Info", "Sheet2Info", "Sheet3Info") and the objects whose sorting orders follow the
  // window's depth.
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnRefresh() override;
  // A command to the controller.
  void Notify(int cmd, int arg1 = 0);
  Message mNotifyMsg;
  std::unique_ptr<Sheet1InfoPanel> mSheet1InfoPanel;
  std::unique_ptr<Sheet2InfoPanel> mSheet2InfoPanel;
  std::unique_ptr<Sheet3InfoPanel> mSheet3InfoPanel;
  engine::Ref<engine::Animator> mWndAniCon;
  SheetItem mSheet1Item, mSheet2Item, mSheet3Item;
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
  // Panels and renderers whose sorting order is the window's base (depth x 100) plus an offset.
  std::vector<std::pair<engine::Ref<widgets::UIPanel>, int>> mResetDepthPanels;
  std::vector<std::pair<engine::Ref<engine::Renderer>, int>> mResetDepthRenderers;
  engine::Ref<engine::Armature> mResetDepthBackground;

 private:
  // Selects the tab of a main sheet and shows that sheet only.
  void SelectSheet(int sheet);
  // The sorting orders from the window's depth.
  void ResetDepthShow();
};
