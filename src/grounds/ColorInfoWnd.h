#pragma once
// The colour ground's info window (both colour grounds): the exchange tab, which trades sets
// of the ground's five colour items for rewards, and the rank tab with the grounds' daily
// score rankings.
//
// Layout "ColorInfoWnd": the root (UIPanel, Animator with "Sheet1Change" and "Sheet2Change")
// holds "AniMove" ("CloseBtn", "Sheet1"/"Sheet1Btn" and "Sheet2"/"Sheet2Btn" with "Normal"
// and "Selected", the armature "1PlayingFish"), "Sheet1Info" ("DangQianYongYou" with
// "TipsBtn"/"TipsBtn" and "MyColorInfp"/"Color1" … "Color5" each with "ShuZi" and "Icon";
// "ScrollViewObj"/"ScrollView" (UIPanel, UIScrollView) / "Grid" / "Item0", the row template
// with "ExchangeBtn", "FastExchangeBtn", their "…Disable" looks, "Name", "Consume"/"Item" and
// "Rewards"/"Item"), "Sheet2Info" (the rank sheet, with "TipsBtn" and "GiftBoxBtn") and
// "FirstExchangeGuide" (UIPanel) / "AniMove" / "ExchangeBtn".

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/Armature.h"
#include "foundation/ZR_Singleton.h"
#include "grounds/GroundRankRecords.h"
#include "grounds/RankSheetPanel.h"
#include "tables/ZR_ColorExchangeConfig.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISprite.h"
#include "windows/EGameMsg.h"
#include "windows/Window.h"

class ColorInfoWndUpdateMsg : public Message {
 public:
  using RankInfo = GroundRankInfo;
  class Sheet1InfoPanelUpdateMsg : public Message {
   public:
    void Reset() {
      updateColorsNum = false;
      mIsA = false;
    }
    bool updateColorsNum = false;
    bool mIsA = false;
    std::int64_t mColor1Num = 0;
    std::int64_t mColor2Num = 0;
    std::int64_t mColor3Num = 0;
    std::int64_t mColor4Num = 0;
    std::int64_t mColor5Num = 0;
  };
  using Sheet2InfoPanelUpdateMsg = GroundRankSheetMsg;
  ColorInfoWndUpdateMsg() { major = static_cast<int>(EGameMsg::ColorInfoWnd); }
  void Reset() {
    updateWnd = false;
    mIsA = false;
    mSheet1InfoPanelUpdateMsg.Reset();
    mSheet2InfoPanelUpdateMsg.Reset();
  }
  // A message with this flag is ignored by the window; nothing sets it.
  bool updateWnd = false;
  bool mIsA = false;
  Sheet1InfoPanelUpdateMsg mSheet1InfoPanelUpdateMsg;
  Sheet2InfoPanelUpdateMsg mSheet2InfoPanelUpdateMsg;
};

class ColorInfoWnd : public Window, public ZR_Singleton<ColorInfoWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int SHEET1INFO_PANEL_ID = 2;
  static constexpr int SHEET2INFO_PANEL_ID = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_MAIN_SHEET = 3;
  static constexpr int BUTTON_SHEET2INFO_SHEET = 4;
  static constexpr int BUTTON_SHEET2INFO_DAYTYPE = 5;
  static constexpr int BUTTON_SHEET1INFO_EXCHANGE = 6;
  static constexpr int BUTTON_SHEET1INFO_FASTEXCHANGE = 7;
  static constexpr float ROW_PITCH = 78;
  static constexpr float CONSUME_PITCH = 62;
  static constexpr float CONSUME_HALF = 31;
  using SheetItem = RankSheetTab;

  // The exchange tab.
  class Sheet1InfoPanel : public Panel {
   public:
    // One exchange row.
    class ItemInfo {
     public:
      void Init(engine::GameObject* go);
      void SetData(const ZR_ColorExchangeConfig& row);
      void SetData_A(const ZR_ColorExchangeConfig& row) { SetData(row); }
      void ResetConsumeShow(const ZR_ColorExchangeConfig& row);
      void ResetRewardShow(const ZR_ColorExchangeConfig& row);
      void ResetConsumeShow_A(const ZR_ColorExchangeConfig& row) { ResetConsumeShow(row); }
      void ResetRewardShow_A(const ZR_ColorExchangeConfig& row) { ResetRewardShow(row); }
      void RefreshBtnStatu(const ZR_ColorExchangeConfig& row);
      void RefreshBtnStatu_A(const ZR_ColorExchangeConfig& row) { RefreshBtnStatu(row); }
      void Hide();
      void Destroy();

      engine::Ref<engine::GameObject> mGo;
      const ZR_ColorExchangeConfig* mConfig = nullptr;  // never filled
      engine::Ref<engine::GameObject> mName;
      engine::Ref<engine::GameObject> mExchangeBtn;
      engine::Ref<engine::GameObject> mFastExchangeBtn;
      engine::Ref<engine::GameObject> mExchangeBtnDisable;
      engine::Ref<engine::GameObject> mFastExchangeBtnDisable;
      engine::Ref<engine::GameObject> mConsumeObj;
      engine::Ref<engine::GameObject> mConsumeItemObj;
      std::vector<engine::Ref<engine::GameObject>> mConsumeItemObjs;
      engine::Ref<engine::GameObject> mRewardObj;
      engine::Ref<engine::GameObject> mRewardItemObj;
      std::vector<engine::Ref<engine::GameObject>> mRewardItemObjs;

     private:
      // Slot k of a slot list, copied from the template when it does not exist yet.
      engine::GameObject* Slot(std::vector<engine::Ref<engine::GameObject>>& slots,
                               const engine::Ref<engine::GameObject>& tpl, std::size_t k);
    };

    explicit Sheet1InfoPanel(ColorInfoWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnRefresh() override;
    void OnClickRow(engine::GameObject& go);

    std::array<engine::Ref<widgets::UILabel>, 5> mColorNums;
    std::array<engine::Ref<widgets::UISprite>, 5> mColorIcons;
    bool mIsA = false;
    engine::Ref<engine::GameObject> mScrollViewGridObj;
    engine::Ref<engine::GameObject> mScrollViewItemObj;
    engine::Ref<widgets::UIPanel> mScrollViewPanel;
    engine::Ref<widgets::UIScrollView> mUIScrollView;
    std::vector<std::unique_ptr<ItemInfo>> mScrollItems;

   private:
    ColorInfoWnd& mOwner;
    std::vector<std::shared_ptr<ZR_Button>> mButtons;
  };

  // The rank sheet of the rank tab.
  class Sheet2InfoPanel : public RankSheetPanel {
   public:
    explicit Sheet2InfoPanel(ColorInfoWnd& owner) : RankSheetPanel(Member::ColorInfo, owner, owner.mNotifyMsg) {}
  };

  ColorInfoWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnRefresh() override;

  void OnClickMainSheet(int sheet);
  void OnClickGuideExchange();
  void Send(int cmd, int arg1);

  std::vector<std::pair<engine::Ref<widgets::UIPanel>, int>> mResetDepths;
  engine::Ref<engine::Armature> mResetDepthFish;
  Message mNotifyMsg;
  engine::Ref<engine::Animator> mWndAniCon;
  SheetItem mSheet1Item;
  SheetItem mSheet2Item;
  Sheet1InfoPanel mSheet1InfoPanel;
  Sheet2InfoPanel mSheet2InfoPanel;
  engine::Ref<engine::GameObject> mFirstExchangeGuide;
  bool mIsA = false;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
