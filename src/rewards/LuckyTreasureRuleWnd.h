#pragma once
// The lucky-treasure raffle's rule page (window 135, layer 3, message major 133): a static
// page of the layout's text; the code opens, closes and orders it.
//
// Layout "LuckyTreasureRuleWnd": "AniMove" holds "CloseBtn" and "ScrollViewObj" with the
// scrolling panel "ScrollView".

#include <memory>

#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class LuckyTreasureRuleWnd : public Window, public ZR_Singleton<LuckyTreasureRuleWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;

  LuckyTreasureRuleWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1, mResetDepth2;
  std::shared_ptr<ZR_Button> mCloseBtn;
};

class LuckyTreasureRuleWndController : public ZR_Singleton<LuckyTreasureRuleWndController>, public IMessageHandler {
 public:
  LuckyTreasureRuleWndController();
  // Shows the page with the open sound.
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  LuckyTreasureRuleWnd* mWindow = nullptr;
};
