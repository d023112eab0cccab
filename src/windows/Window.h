#pragma once
// The base of every top-level window. Beyond a panel, a window has a layout name and an id,
// a layer (1..4), a status with loading on first show, a place in the window manager's stack
// of top windows with a drawing depth, an optional open animation (UIShowAnimation on its
// root) and fade (TweenAlpha on its root), sub-panels by id, and the two ends of the message
// bus: SendMessage for its notify message and SetUpdateMsg for its controller's update.
//
// A window family X is three classes:
//   class XWnd : public Window, public ZR_Singleton<XWnd>  (its one instance: Instance())
//     constructor: Window("X", EWindowId::X), SetLayer(WINDOW_LAYER), mNotifyMsg.major = X;
//     a user action sets mNotifyMsg.cmd (1 up) and args and calls SendMessage(&mNotifyMsg).
//   class XWndController : public ZR_Singleton<XWndController>, public IMessageHandler
//     constructor: MessageManager::RegisterHandler(this, X, 0); keeps XWnd::Instance() and
//     its one update message; to update, fills it and passes it to its own HandleMessage,
//     whose command 0 is mWindow->SetUpdateMsg(msg). It shows the window first: an update
//     for a window that is not shown or opening is dropped.
//   class XWndUpdateMsg : public Message  (major = X, cmd = 0, plus what the window shows)

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "windows/EWindowId.h"
#include "windows/Message.h"
#include "windows/Panel.h"
#include "windows/UIShowAnimation.h"
#include "engine/Object.h"
#include "widgets/TweenAlpha.h"
#include "widgets/UIPanel.h"

class Window : public Panel {
 public:
  static constexpr int WND_NONE = 0;  // not loaded
  static constexpr int WND_HIDE = 1;
  static constexpr int WND_SHOW = 2;
  static constexpr int WND_OPENING = 3;
  static constexpr int WND_CLOSING = 4;  // declared; no window enters it
  static constexpr int FRAME_PANEL_ID = 1;
  static constexpr int STYLE_NORMAL_WND = 4;
  static constexpr int STYLE_MODEL_WND = 8;
  static constexpr int REFRESH_WND = 0;
  static constexpr int UPDATE_WND = 0;

  Window(std::string name, EWindowId id);
  // The window manager forgets a window that goes away.
  ~Window() override;

  int layer() const { return mLayer; }
  void SetLayer(int value) { mLayer = value; }
  virtual const std::string& Name() const { return mName; }
  virtual void SetName(std::string value) { mName = std::move(value); }
  virtual EWindowId ID() const { return mID; }
  virtual void SetID(EWindowId value) { mID = value; }
  // The root object (the same as panelNode once initialised).
  engine::GameObject* wndNode() const { return mWndNode.Get(); }

  // Shown or opening.
  bool isShow() const { return mStatus == WND_SHOW || mStatus == WND_OPENING; }
  bool isOpened() const { return mStatus == WND_SHOW; }
  // The controller's update: kept and OnRefresh run only while the panel is shown.
  void SetUpdateMsg(Message* msg) { Refresh(msg); }
  Message* updateMsg() const { return refreshMsg(); }
  // MessageManager::SendMessage: the controller handles it before this returns.
  bool SendMessage(Message* msg);

  // Loads and initialises the window when it is not loaded; false when its layout cannot be
  // loaded.
  bool Open();
  void Init(engine::GameObject* go) override;
  // Puts the window on top of the stack with the next depth (a window already on the stack
  // leaves its old place: it stands there once) and replays its open animation and fade.
  // Showing a window that fades out cancels its hide.
  void Show() override;
  // A shown window hides; with a fade it goes when the fade ends (a fade-out already running
  // is left to end). An opening window hides at once and its animation stops.
  void Hide() override;
  // Leaves the screen and the stack at once: animation and fade stopped, no fade-out.
  void HideAtOnce();
  // The fade towards hidden runs: the window goes when it ends.
  bool IsFadingOut() const;
  void Close() { OnCloseWindow(); }
  // Hide; windows add a close sound or a message to their controller.
  virtual void OnCloseWindow() { Hide(); }
  // Hides the window at once (no fade), then unloads it; the next Show loads it afresh.
  void Destroy() override;
  // OnUpdate, only while the status is WND_SHOW.
  void Update() override;

  void SetStyle(int value) override { Panel::SetStyle(value); }
  // The alpha of the root's drawing panel.
  void SetAlpha(float value) override;
  // Moves every drawing panel of the window to value x 100 plus its own depth (-99..99).
  virtual void SetDepth(int value);
  // The root panel's depth / 100.
  virtual int depth() const;

  // Starts the open animation (the window stays opening until it ends), or marks the window
  // shown at once.
  virtual void ShowEffect();
  void OnEffectCompleted(bool IsOpen);
  void OnTweenAlphaFinished();

  // Sub-panels by id (ids from 2; FRAME_PANEL_ID is the frame); the first of an id stays.
  void AddPanel(int panelId, Panel* panel);
  virtual Panel* FindPanel(int panelId);
  using Panel::FindControl;
  // The sub-panel's registry entry while shown or opening; else null.
  virtual WndControl* FindControl(int panelId, int controlId);
  WndControl* FindInNameSpace(int) override { return nullptr; }
  void InitNameSpace() override {}
  void ClearNameSpace() override;
  // As Panel::Child, under wndNode when parent is null.
  engine::GameObject* Child(const std::string& name, engine::GameObject* parent = nullptr,
                            bool recursion = true) override;
  template <class T>
  T* Control(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = Child(name, parent, true);
    return go ? go->GetComponent<T>() : nullptr;
  }
  void OnLanChange() override {}

  // --- state ---
  int mStatus = WND_NONE;
  engine::Ref<widgets::TweenAlpha> mTweenAlpha;
  bool mTweenAlphaFlag = false;  // the fade runs towards visible
  engine::Ref<UIShowAnimation> mShowAnimation;
  std::vector<engine::Ref<widgets::UIPanel>> mUIPanels;
  std::unique_ptr<std::map<int, Panel*>> mPanelsInNS_IntKey;

 private:
  // Leaves the screen and the stack at once.
  void FinishHide();

  friend class WindowManager;
  bool mOnLayer = false;  // attached to its layer by the window manager

  int mLayer = 3;
  std::string mName;
  EWindowId mID = EWindowId::None;
  engine::Ref<engine::GameObject> mWndNode;
  int mTweenFinishedId = 0;
  int mDepthBand = 0;  // the value of the last SetDepth
  bool mDepthBandSet = false;
};
