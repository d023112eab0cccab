#pragma once
// The base of every piece of UI the client shows: each window (through Window) and each
// sub-panel inside a window. A panel is bound to one object of the UI tree, knows whether it
// is shown, may own a touch mask (a descendant named "__Mask__") and gives its subclass a
// fixed set of hooks. Hooks run only on real transitions: OnShow and OnHide alternate.
//
// A sub-panel is a class nested in its window, registered with Window::AddPanel from the
// window's constructor, bound with Init(child) in the window's OnInit, destroyed in its
// OnDestroy and shown, hidden, updated and refreshed by the window itself.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "windows/Message.h"
#include "windows/ZR_Button.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "widgets/IAlphaTarget.h"

// One entry of a panel's control registry: a UI object under an integer id.
struct WndControl {
  engine::Ref<engine::GameObject> go;
  int groupID = 0;
  int tag = 0;
  bool active = false;
  int controlId = 0;

  void Show() const {
    if (engine::GameObject* g = go.Get()) g->SetActive(true);
  }
  void Hide() const {
    if (engine::GameObject* g = go.Get()) g->SetActive(false);
  }
};

class Panel {
 public:
  static constexpr int STYLE_TOUCH_HIDE = 1;  // a touch on the mask hides the panel
  static constexpr int STYLE_BLACK_MASK = 2;  // the mask is dark
  static constexpr const char* MASK_NAME = "__Mask__";
  static constexpr float MASK_ALPHA_CLEAR = 0.005f;  // invisible, still catching touches
  static constexpr float MASK_ALPHA_DARK = 0.7f;

  using ZR_ClickButtonMethod = ZR_Button::ClickMethod;
  using CheckButtonMethod = std::function<bool(int tag)>;
  using ClickButtonMethod = std::function<void()>;
  using PressButtonMethod = std::function<void()>;
  using NotifyButtonMethod = std::function<void(bool)>;

  Panel() = default;
  virtual ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // The panel's root object: set by Init, cleared by Destroy.
  engine::GameObject* panelNode() const { return mPanelNode.Get(); }
  // The last message Refresh delivered while the panel was shown (not owned).
  Message* refreshMsg() const { return mRefreshMsg; }

  // The alpha of the panel object's widget (or drawing panel), when it has one.
  virtual void SetAlpha(float value);
  // Bit 0: a press on the mask hides the panel; bit 1: the mask is dark. Nothing without a
  // mask.
  virtual void SetStyle(int value);

  // --- hooks ---
  virtual void OnInit() = 0;     // bind child objects, buttons and sub-panels
  virtual void OnDestroy() = 0;  // drop references
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnUpdate() {}
  virtual void OnRefresh() {}
  // A press on the touch mask: hides the panel when the style asks for it.
  virtual void OnTouchMask();
  virtual void OnVisible(bool val);
  // Re-apply language-dependent texts and fonts; runs on every show, after OnShow.
  virtual void OnLanChange() {}

  // --- lifecycle ---
  // Binds the panel to go, sets up the mask, runs OnInit and leaves the panel hidden.
  virtual void Init(engine::GameObject* go);
  virtual void Destroy();
  virtual void Show();
  virtual void Hide();
  virtual void Update();
  // Keeps msg and runs OnRefresh, only while shown; a hidden panel drops it.
  virtual void Refresh(Message* msg);

  // --- lookups ---
  // The registry entry of controlId while shown, else null.
  virtual WndControl* FindInNameSpace(int controlId);
  virtual void InitNameSpace() {}
  virtual void ClearNameSpace();
  // A child by name under parent (the panel's root when null): direct children first, then,
  // with recursion, each child's subtree in child order. Null when not found.
  virtual engine::GameObject* Child(const std::string& name, engine::GameObject* parent = nullptr,
                                    bool recursion = true);
  // The T component of Child(name, parent, true); null when the child or the component is
  // missing.
  template <class T>
  T* Control(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = Child(name, parent, true);
    return go ? go->GetComponent<T>() : nullptr;
  }

  // Wraps go in a click button (see ZR_Button); null for a null go.
  std::shared_ptr<ZR_Button> SetupClickButton(ZR_ClickButtonMethod clickMethod, engine::GameObject* go,
                                              bool buttoneffect);

  // --- the control registry (left empty by windows that look objects up by name) ---
  // Adds {controlId, go} unless the id is present (the first wins).
  void AddControl(engine::GameObject* go, int controlId);
  WndControl* FindControl(int controlId);
  WndControl* FindControl(const engine::GameObject* go);
  // Replaces or adds the entry, only when the registry exists.
  void SetupControl(int controlId, const WndControl& ctrl);
  // The mask's press handler: a press runs OnTouchMask(); a release does nothing.
  void OnTouchMask(engine::GameObject& go, bool state);

  // Searches like Child: direct children of parent first, then each child's subtree.
  static engine::GameObject* FindChildObj(const std::string& name, engine::GameObject* parent,
                                          bool recursion);

  // --- state ---
  bool mShowState = false;
  bool mTouchHide = false;
  engine::Ref<engine::GameObject> mPanelMask;
  std::unique_ptr<std::map<int, WndControl>> mControlsInNS;
  engine::Ref<engine::Component> mPanel;  // the root's widget (or drawing panel), found on first SetAlpha
  engine::Ref<engine::GameObject> mPanelNode;
  Message* mRefreshMsg = nullptr;

 private:
  void SetMaskAlpha(float alpha);
  // The mask's listener calls back into this panel: it must not outlive the binding.
  void ReleaseMaskListener();
};
