#pragma once
// The cross-promotion window and its controller: when the hero-game activity's next reward
// is due, the window offers to open the promoted app when it is installed (a later press
// claims the reward) or its web page when it is not.
//
// Layout "HeroGameRewardWnd": "AniMove" with "CloseBtn", "GetBtn/Label", "GotoBtn/Label" and
// "TitleBg/Title".

#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/GLOBAL.h"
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

class HeroGameRewardWndController : public ZR_Singleton<HeroGameRewardWndController>, public IMessageHandler {
 public:
  // Device preference: 1 once the promoted app was opened from this window.
  static constexpr const char* SAVEKEY_IS_OPEN_HERO_GAME = "SAVEKEY_IS_OPEN_HERO_GAME";

  HeroGameRewardWndController();
  // Fetches the activity afresh and opens the window when its next reward is due.
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void GetHeroGameOpenActivityDataCallback(const GLOBAL::Params& Params);
  void Refresh();
  void OnClose();
  void OnGet();
  void OnGoto();

  HeroGameRewardWnd* mWindow = nullptr;
  HeroGameRewardWndUpdateMsg mMsg;
};
