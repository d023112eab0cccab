#pragma once
// The activity window: one sheet with the current activity's artwork and a button opening the
// redeem-code panel, where a typed code is exchanged for rewards.
//
// Layout "ActivityWnd": "AniObj" with "CloseBtn", "Sheet1/Sheet" ("Normal", "Selected") and
// "Sheet1Panel" ("ExchangeBtn"); "ExchangePanel" (a UI panel) with "AniObj/CodeInput",
// "AniObj/CloseBtn" and "AniObj/ExchangeBtn/ExchangeBtn".

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UIInput.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/Window.h"

class ActivityWnd : public Window, public ZR_Singleton<ActivityWnd> {
 public:
  enum class SheetType { Sheet1 = 0 };

  static constexpr int WINDOW_LAYER = 3;
  static constexpr int SHEED1_PANEL_ID = 2;
  static constexpr int EXCHANGE_PANEL_ID = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEET = 3;
  static constexpr int BUTTON_EXCHANGEPANEL_EXCHANGE = 4;
  static constexpr int TEXT_CODE_EMPTY = 92;
  static constexpr float CODE_EMPTY_TIPS_SECONDS = 2;

  struct SheetItem {
    engine::Ref<engine::GameObject> mGo;
    int mSheetIndex = 0;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<engine::GameObject> mSelected;
  };

  class Sheet1Panel : public Panel {
   public:
    explicit Sheet1Panel(ActivityWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;

   private:
    ActivityWnd& mOwner;
    std::shared_ptr<ZR_Button> mExchangeBtn;
  };

  class ExchangePanel : public Panel {
   public:
    explicit ExchangePanel(ActivityWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnClickClose();
    void OnClickExchange();

    engine::Ref<widgets::UIInput> mCodeInput;

   private:
    ActivityWnd& mOwner;
    std::vector<std::shared_ptr<ZR_Button>> mButtons;
  };

  ActivityWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;

  void ShowSheetPanel(SheetType sheetType);
  void ShowExchangePanel(bool flag);

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  Message mNotifyMsg;
  std::array<SheetItem, 1> mSheetItems;
  Sheet1Panel mSheet1Panel;
  ExchangePanel mExchangePanel;

 private:
  std::vector<std::shared_ptr<ZR_Button>> mButtons;
};
