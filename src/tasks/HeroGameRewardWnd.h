#pragma once
// The cross-promotion window: "GetBtn" when the promoted app is installed, "GotoBtn" (its web
// page) when it is not.
//
// Layout "HeroGameRewardWnd": "AniMove" with "CloseBtn", "GetBtn/Label", "GotoBtn/Label" and
// "TitleBg/Title".

#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ZR_Singleton.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"

class HeroGameRewardWndUpdateMsg : public Message {
 public:
  HeroGameRewardWndUpdateMsg();
  void Reset() { update = false; }
  bool update = false;
  bool mIsShowGetBtn = false;  // the promoted app is installed
};

class HeroGameRewardWnd : public Window, public ZR_Singleton<HeroGameRewardWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_GET = 3;
  static constexpr int BUTTON_GOTO = 4;
  static constexpr int TEXT_TITLE = 10301;
  static constexpr int TEXT_GET = 10302;
  static constexpr int TEXT_GOTO = 10303;
  static constexpr const char* OPEN_LABEL = "Open";

  HeroGameRewardWnd();
  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  Message mNotifyMsg;
  engine::Ref<engine::GameObject> mGetBtn, mGotoBtn;
  engine::Ref<widgets::UILabel> mGetBtnLabel;
  engine::Ref<widgets::UIPanel> mPanel;

 private:
  std::shared_ptr<ZR_Button> mCloseButton, mGetButton, mGotoButton;
};
