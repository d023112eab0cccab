#pragma once
// The pay-cancel question: asked when a purchase failed or the player left the payment page,
// whether to go on paying or to give up. The controller hands the answer, with the caller's
// list unchanged, to the callback of the last ShowWnd.
//
// Layout "PayCancelSureWnd": "AniObj" with the label "Content", the buttons
// "CancelBtn/CancelBtn" (label "ZaiKanKanWenZi") and "ContinueBtn/ContinueBtn" (label
// "JiXuZhiFuWenZi"), and the skeletal animation "OrangeFishdong".

#include <functional>
#include <memory>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/Armature.h"
#include "widgets/UIPanel.h"

class PayCancelSureWnd : public Window, public ZR_Singleton<PayCancelSureWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int BUTTON_CLOSE = 1;  // cancel: give up
  static constexpr int BUTTON_OK = 2;     // continue paying
  static constexpr int STRING_CONTENT = 3401;
  static constexpr int STRING_CANCEL = 3402;
  static constexpr int STRING_CONTINUE = 3403;

  PayCancelSureWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;

  void OnClickCancel();
  void OnClickContinue();
  // The root panel draws at depth, the animation just above it.
  void ResetDepthShow(int depth);

  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::Armature> mResetDepth2;
  Message mNotifyMsg;

 private:
  std::shared_ptr<ZR_Button> mCancelBtn;
  std::shared_ptr<ZR_Button> mContinueBtn;
};

class PayCancelSureWndController : public ZR_Singleton<PayCancelSureWndController>, public IMessageHandler {
 public:
  // OK true: go on paying; false: give up. Params: the caller's list, the very object.
  using Callback = std::function<void(bool OK, std::shared_ptr<GLOBAL::Params> Params)>;

  PayCancelSureWndController();

  // Stores the callback and the list (replacing an earlier caller, who is never answered),
  // plays "open2" and shows the window.
  virtual void ShowWnd(Callback callback, std::shared_ptr<GLOBAL::Params> Params);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  // Cancel: "close1", the callback with false, then hidden.
  void OnClose();
  // Continue: the callback with true (no sound), or "close1" without one; then hidden.
  void OnOK();

  PayCancelSureWnd* mWindow = nullptr;
  Callback mCallback;  // kept after use until the next ShowWnd
  std::shared_ptr<GLOBAL::Params> mParams;
};
