#pragma once
// The message box: one modal text with an OK button and a close button, shared by every
// subsystem. The caller's callback learns which button closed it (OK true, close false) and
// gets the caller's object list back unchanged.
//
// Layout "SysMessageWnd": "Mask__" (shown when asked for), "MessageBox/CloseBtn",
// "MessageBox/NormalMsg1" with the label "Content", the unused "Cancel" and "BtnOk".

#include <functional>
#include <memory>
#include <string>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "core/ui/Message.h"
#include "core/ui/Window.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

class SysMessageWndUpdateMsg : public Message {
 public:
  SysMessageWndUpdateMsg();
  void Reset();

  bool updateWnd = false;
  int style = 1;  // 1: the normal message, the only style
  std::string content;
  bool mask = false;
};

class SysMessageWnd : public Window, public ZR_Singleton<SysMessageWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int BUTTON_CLOSE = 1;
  static constexpr int BUTTON_OK = 2;
  static constexpr int NORMALMSG_PANEL_ID = 2;

  class NormalMsgPanel : public Panel {
   public:
    explicit NormalMsgPanel(SysMessageWnd& owner) : mOwner(owner) {}
    void OnInit() override;
    void OnDestroy() override;

    engine::Ref<widgets::UILabel> mContent;
    engine::Ref<engine::GameObject> mCancel;
    std::shared_ptr<ZR_Button> mBtnOk;

   private:
    SysMessageWnd& mOwner;
  };

  SysMessageWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override;
  void OnRefresh() override;

  void OnClickBtnClose() { OnClose(); }
  // Hide first, then tell the controller: its callback may open the box again at once.
  void OnClose();
  void OnOK();
  void ResetDepthShow(int depth);
  void ResetDepthDestory() { mResetDepth1.Reset(); }

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<engine::GameObject> mMask;
  std::shared_ptr<ZR_Button> mCloseBtn;
  NormalMsgPanel mNormalMsgPanel;
};

class SysMessageWndController : public ZR_Singleton<SysMessageWndController>, public IMessageHandler {
 public:
  // OK: true for the OK button, false for the close button. Params: the caller's list,
  // the very object it passed (null included).
  using Callback = std::function<void(bool OK, std::shared_ptr<GLOBAL::Params> Params)>;

  SysMessageWndController();

  // Opens the box with the text; the callback and Params replace whatever was pending.
  void ShowNormalMsg1(const std::string& content, Callback callback, bool mask,
                      std::shared_ptr<GLOBAL::Params> Params);
  // The same with a text of the text table; an id it lacks opens the box empty.
  void ShowNormalMsg1(int stringID, Callback callback, bool mask, std::shared_ptr<GLOBAL::Params> Params);
  void ShowWnd();
  // Hides the box; no callback runs.
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnOK();

  SysMessageWnd* mWindow = nullptr;
  SysMessageWndUpdateMsg mMsg;
  Callback mCallback;
  std::shared_ptr<GLOBAL::Params> mParams;

 private:
  void Answer(bool ok);
};
