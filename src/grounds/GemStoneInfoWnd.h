#pragma once
// The gem-stone ground's info window: the ships sheet (the three pirate ships to choose from
// and the player's gem stones) and the ranking sheet of the gem-stone score.
//
// Layout "GemStoneInfoWnd": the root (UIPanel, Animator with "Sheet1", "Sheet2",
// "Sheet1Item1" to "Sheet1Item3" and "Sheet2DataChange") holds "AniMove" ("CloseBtn"/
// "CloseBtn", "Sheet1"/"Sheet1Btn" and "Sheet2"/"Sheet2Btn" with "Normal" and "Selected", the
// armature "10PirateFishAnimatio"), "Sheet1Info" ("TipsBtn", "MyGemStoneInfo"/"Num",
// "Item1" to "Item3" each with "Selected" and its ship armature, "TopPanel" with "Item1" to
// "Item3" each with "Selected", the armature "09GemIconAnimation") and "Sheet2Info" (the rank
// sheet, with "TipsBtn" and "GiftBoxBtn").

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "grounds/RankSheetPanel.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class GemStoneInfoWndUpdateMsg : public Message {
 public:
  using RankInfo = GroundRankInfo;
  class Sheet1InfoPanelUpdateMsg : public Message {
   public:
    void Reset() {
      updateSelected = false;
      updateMyGemStoneNum = false;
    }
    bool updateSelected = false;
    int mSelectedIndex = 0;  // 1 to 3
    bool updateMyGemStoneNum = false;
    std::int64_t mMyGemStoneNum = 0;
  };
  using Sheet2InfoPanelUpdateMsg = GroundRankDaySheetMsg;
  GemStoneInfoWndUpdateMsg() { major = static_cast<int>(EGameMsg::GemStoneInfoWnd); }
  void Reset() {
    mSheet1InfoPanelUpdateMsg.Reset();
    mSheet2InfoPanelUpdateMsg.Reset();
  }
  Sheet1InfoPanelUpdateMsg mSheet1InfoPanelUpdateMsg;
  Sheet2InfoPanelUpdateMsg mSheet2InfoPanelUpdateMsg;
};

class GemStoneInfoWnd : public Window, public ZR_Singleton<GemStoneInfoWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int SHEET1INFO_PANEL_ID = 2;
  static constexpr int SHEET2INFO_PANEL_ID = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MAIN_SHEET = 3;
  static constexpr int BUTTON_SHEET1INFO_ITEM = 4;
  static constexpr int BUTTON_SHEET2INFO_DAYTYPE = 5;
  static constexpr double SELECTED_TIME_SCALE = 1.5;
  static constexpr double NORMAL_TIME_SCALE = 0.5;
  using SheetItem = RankSheetTab;

  class Sheet1InfoPanel : public Panel {
   public:
    class ItemInfo {
     public:
      // Shows or hides both "Selected" children; the ship runs faster while chosen.
      void Set(bool selected);
      bool IsSelected() const;
      engine::Ref<engine::GameObject> mGo1;
      engine::Ref<engine::GameObject> mGo2;
      int mID = 0;
      engine::Ref<engine::GameObject> mGo1Selected;
      engine::Ref<engine::GameObject> mGo2Selected;
      engine::Ref<engine::Armature> mShip;
    };
    explicit Sheet1InfoPanel(GemStoneInfoWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;
    // A press on a ship: an unselected ship becomes the only one chosen and is sent on.
    void OnPressItem(int id);

    engine::Ref<widgets::UILabel> mMyGemStoneNumLabel;
    std::array<ItemInfo, 3> mItemInfos;

   private:
    GemStoneInfoWnd& mOwner;
  };

  class Sheet2InfoPanel : public RankSheetPanel {
   public:
    explicit Sheet2InfoPanel(GemStoneInfoWnd& owner)
        : RankSheetPanel(Member::GemStoneInfo, owner, owner.mNotifyMsg) {}
  };

  GemStoneInfoWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnRefresh() override;

  void OnClickSheet(int sheet);
  void Send(int cmd, int arg1);
  void Play(const std::string& state);

  engine::Ref<engine::Animator> mWndAniCon;
  Message mNotifyMsg;
  SheetItem mSheet1Item;
  SheetItem mSheet2Item;
  Sheet1InfoPanel mSheet1InfoPanel;
  Sheet2InfoPanel mSheet2InfoPanel;
  // The drawing layers whose order follows the window's depth.
  std::vector<std::pair<engine::Ref<widgets::UIPanel>, int>> mResetPanels;
  std::vector<std::pair<engine::Ref<engine::Armature>, int>> mResetArmatures;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
