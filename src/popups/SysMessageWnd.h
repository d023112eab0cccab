#pragma once
// The message box: one modal text with an OK button and a close button, shared by every
// subsystem. The caller's callback learns which button closed it (OK true, close false) and
// gets the caller's object list back unchanged.
//
// While the box on screen has a caller waiting for its answer, a new box waits its turn and
// comes in request order once that caller has been answered; a box with no caller (or one
// already answered) is replaced at once. Boxes still waiting when the client goes back to
// login are dropped.
//
// A box hidden by anything but its buttons (the window manager hiding every window, a direct
// hide) is not answered: only the player answers a box. On the next frame it comes back, with
// its text and its caller still waiting, above whatever was shown since; the boxes behind it
// keep waiting. Showing it again later keeps the hider's walk over the windows from hiding it
// at once again.
//
// Layout "SysMessageWnd": "Mask__" (shown when asked for), "MessageBox/CloseBtn",
// "MessageBox/NormalMsg1" with the label "Content", the unused "Cancel" and "BtnOk".

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "engine/FramePump.h"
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

  // Told when the window leaves the screen, whoever hid it.
  std::function<void()> mOnHidden;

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

  // Opens the box with the text, or, while the box on screen waits for its caller's
  // answer, queues it behind the boxes already waiting.
  void ShowNormalMsg1(const std::string& content, Callback callback, bool mask,
                      std::shared_ptr<GLOBAL::Params> Params);
  // The same with a text of the text table; an id it lacks opens the box empty.
  void ShowNormalMsg1(int stringID, Callback callback, bool mask, std::shared_ptr<GLOBAL::Params> Params);
  void ShowWnd();
  // Hides the box and forgets its caller without an answer. The next waiting box, if any,
  // comes up.
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnOK();

  // The box on screen has a caller that has not been answered yet, or the box was hidden
  // from outside and comes back next frame.
  bool IsAsking() const;
  // Whether a box carrying this very list is on screen with its caller waiting, or queued.
  bool IsPending(const std::shared_ptr<GLOBAL::Params>& Params) const;
  // Forgets the boxes that wait for their turn and a box hidden from outside that was to
  // come back, without answering them (the one on screen stays).
  void DropWaiting();

  SysMessageWnd* mWindow = nullptr;
  SysMessageWndUpdateMsg mMsg;
  Callback mCallback;  // cleared before it is called
  std::shared_ptr<GLOBAL::Params> mParams;

  struct Request {
    std::string content;
    Callback callback;
    bool mask = false;
    std::shared_ptr<GLOBAL::Params> params;
  };
  std::deque<Request> mWaiting;  // in request order
  // The box left the screen with its caller unanswered; it comes back next frame.
  bool mShowAgainDue = false;

 private:
  // The window left the screen (by a button or from outside).
  void OnWindowHidden();
  // Shows a box that was hidden from outside again, its caller still waiting.
  void ShowHiddenBoxAgain();
  void Answer(bool ok);
  // Shows the waiting boxes in turn until one asks its caller (or none is left).
  void ShowNext();
  void Display(Request request);

  engine::detail::FramePump mHiddenPump{"SysMessageWnd hidden", [] {
                                          if (HasInstance()) Instance().ShowHiddenBoxAgain();
                                        }};
};
