#pragma once
// The new-ground notice: after a cannon level-up that reaches exactly the minimum cannon level
// of ground 2, 7, 3, 4 or 11, it shows that ground with a button that goes there at once.
//
// Layout "NewGroundOpenWnd": "AniMove" holding "BtnGoto", "CloseBtn" and one picture per
// ground ("Ground2", "Ground3", "Ground4", "Ground11", "Ground7"), each with its animated
// armature.

#include <array>
#include <memory>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Armature.h"
#include "widgets/UIPanel.h"

class NewGroundOpenWndUpdateMsg : public Message {
 public:
  NewGroundOpenWndUpdateMsg();
  void Reset() { updateWnd = false; }

  bool updateWnd = false;
  int mGroundType = 0;
};

class NewGroundOpenWnd : public Window, public ZR_Singleton<NewGroundOpenWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_GOTO = 2;
  static constexpr int BUTTON_CLOSE = 3;
  static constexpr int GROUND_NUM = 5;

  // One picture: its object, the ground it shows and its armature child.
  struct GroundShow {
    int groundType;
    const char* object;
    const char* armature;
  };
  static const std::array<GroundShow, GROUND_NUM>& GroundShows();

  NewGroundOpenWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnRefresh() override;

  void Notify(int cmd);

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mRootPanel;
  std::shared_ptr<ZR_Button> mGotoBtn;
  std::shared_ptr<ZR_Button> mCloseBtn;
  std::array<engine::Ref<engine::GameObject>, GROUND_NUM> mGrounds;
  std::array<engine::Ref<engine::Armature>, GROUND_NUM> mArmatures;
};

class NewGroundOpenWndController : public ZR_Singleton<NewGroundOpenWndController>, public IMessageHandler {
 public:
  NewGroundOpenWndController();

  // Shows the notice when the classic cannon level equals the minimum cannon level of ground
  // 2, 7, 3, 4 or 11 (the first in that order); otherwise nothing happens.
  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnGoto();

  NewGroundOpenWnd* mWindow = nullptr;
  NewGroundOpenWndUpdateMsg mMsg;
  int mGroundType = 0;
};
