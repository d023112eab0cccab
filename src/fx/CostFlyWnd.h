#pragma once
// The empty host window in layer 3 above the in-room HUD that stands shown while a credit
// burst or a cannon level-up effect runs (CostFlyEffectManager draws them).

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"

namespace ZR_FrameForm {

class CostFlyWnd : public Window, public ZR_Singleton<CostFlyWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;

  CostFlyWnd();

  // Every hook is empty: the window only hosts the effects.
  void OnInit() override {}
  void OnDestroy() override {}

  Message mNotifyMsg;
};

}  // namespace ZR_FrameForm

class CostFlyWndController : public ZR_Singleton<CostFlyWndController>, public IMessageHandler {
 public:
  CostFlyWndController();

  virtual void ShowWnd();
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  ZR_FrameForm::CostFlyWnd* mWindow = nullptr;
};
