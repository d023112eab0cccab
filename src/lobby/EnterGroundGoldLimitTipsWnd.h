#pragma once
// The gold-limit box: the player's gold is short of a ground's entry need; it says by how
// much and offers the gold sheet of the shop.
//
// Layout "EnterGroundGoldLimitTipsWnd": "AniMove" holding the buttons "BtnOk" and "Cancel"
// and the labels "Word"/"Label1" and "Word"/"Label2".

#include <memory>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class EnterGroundGoldLimitTipsWndUpdateMsg : public Message {
 public:
  EnterGroundGoldLimitTipsWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  std::string mLabel1;
  std::string mLabel2;
};

class EnterGroundGoldLimitTipsWnd : public Window, public ZR_Singleton<EnterGroundGoldLimitTipsWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_OK = 2;
  static constexpr int BUTTON_CANCEL = 3;

  EnterGroundGoldLimitTipsWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void Notify(int cmd);

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mRootPanel;
  std::shared_ptr<ZR_Button> mOkBtn;
  std::shared_ptr<ZR_Button> mCancelBtn;
  engine::Ref<widgets::UILabel> mLabel1;
  engine::Ref<widgets::UILabel> mLabel2;
};

class EnterGroundGoldLimitTipsWndController : public ZR_Singleton<EnterGroundGoldLimitTipsWndController>,
                                              public IMessageHandler {
 public:
  EnterGroundGoldLimitTipsWndController();

  // Shows the box when the ground needs gold and the player lacks at least 1 of it;
  // otherwise nothing happens.
  virtual void ShowWnd(int groundID);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnOK();
  void OnCancel();

  EnterGroundGoldLimitTipsWnd* mWindow = nullptr;
  EnterGroundGoldLimitTipsWndUpdateMsg mMsg;
};
