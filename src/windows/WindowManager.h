#pragma once
// Keeps the four window layers, loads window layouts on first use and keeps them, keeps the
// stack of open windows with the drawing depth of each, updates the open windows every frame
// and hides them all on request. Also holds the two system fonts for text players type.
//
// Window layer n (1..4) is the scene object "WindowLayer<n>" with a child "Camera"; a window
// attached to it takes the layer root's engine layer (widgets/WindowLayers.h). Loaded layouts
// that are not shown are parked under the scene object "WindowCache".

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/EWindowId.h"
#include "engine/Asset.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class Window;

// One window layer: its root, its camera and how many windows and effects it holds. The
// root is active exactly while something is attached and the layer is not hidden.
class WindowLayer {
 public:
  // Keeps go across scene loads and deactivates it; the camera is that of go's child
  // "Camera".
  explicit WindowLayer(engine::GameObject* go);

  // Parents go under the root (once) in the root's engine layer at local position zero, and
  // with oneScale at scale one. Nothing for null.
  void AttachChild(engine::GameObject* go, bool oneScale);
  // Takes go off the root; the root deactivates when nothing is left. Nothing for null or
  // when nothing is attached.
  void DetachChild(engine::GameObject* go);
  // Hides the whole layer, or shows it again when something is attached.
  void Hide(bool hide);

  engine::Camera* WndCamera() const { return mWndCamera.Get(); }
  engine::GameObject* WndLayerRoot() const { return mWndLayerRoot.Get(); }

  engine::Ref<engine::GameObject> mWndLayerRoot;
  engine::Ref<engine::Camera> mWndCamera;
  int mChildCount = 0;
  bool mHiding = false;
};

class WindowManager : public ManagerBase<WindowManager> {
 public:
  static constexpr int DESIGN_WIDTH = 1280;
  static constexpr int DESIGN_HEIGHT = 720;
  static constexpr int WINDOW_LAYER_MIN = 1;
  static constexpr int WINDOW_LAYER_COUNT = 4;
  static constexpr const char* ERROR_LOAD_FAILED = "Error : Load window failed - ";
  // Built-in window layouts: "<built-in folder>/Windows/<Name>.prefab".
  static constexpr const char* BUILTIN_WINDOW_FOLDER = "Windows/";
  static constexpr const char* WINDOW_CACHE_NAME = "WindowCache";
  static constexpr const char* WINDOW_LAYER_NAME = "WindowLayer";  // followed by 1..4

  WindowManager();
  ~WindowManager() override;

  // Loads the system fonts, takes the layer roots and the parking root from the scene (a
  // missing one is made, with a UI camera drawing just its layer, layer 4 on top) and
  // empties the caches and the stack.
  void Initialize() override;
  // Update of the top window, then of every covered one, most recently covered first.
  void Update() override;

  // The cached layout instance of the id, or a fresh inactive copy of the layout named name
  // (the UI assets first, then the built-in window layouts); null when neither has it.
  engine::GameObject* LoadWindow(const std::string& name, EWindowId windowId);
  // Loads and caches the layout without creating the window's panels.
  void PreLoadWindow(const std::string& name, EWindowId windowId);
  void CacheWindow(EWindowId windowId, Window* wnd);
  void UncacheWindow(EWindowId windowId);
  // Parks go under "WindowCache" (position and rotation zero, scale one) and, for an id other
  // than None, caches it under the id.
  void AddWindowCache(EWindowId windowId, engine::GameObject* go);
  // Forgets and destroys the cached layout instance of the id.
  void UnloadWindow(EWindowId windowId);

  // The window becomes the top window with the next depth and is attached to its layer. A
  // window already on the stack leaves its old place first, so it stands there once.
  void PushTopWindow(Window* wnd);
  // The window leaves the stack (the most recently covered one becomes the top when it was
  // the top), is detached from its layer and parked.
  void PopTopWindow(Window* wnd);
  // Hides every window of the stack and the top window; the depth counter restarts at 0.
  // The stack is empty afterwards; a window fading out stays on its layer until its fade
  // ends, and every other one is hidden and detached at once.
  virtual void HideActiveWnds();

  // Layer numbers outside 1..4 mean layer 4.
  void AttachWindow(int layer, engine::GameObject* go);
  void DetachWindow(int layer, engine::GameObject* go);
  // Layer 1..4; null for any other number.
  engine::Camera* WndCamera(int layer) const;
  engine::GameObject* WndLayer(int layer) const;

  // --- state ---
  std::array<std::unique_ptr<WindowLayer>, 5> mWindowLayers;  // 1..4; 0 stays empty
  std::map<EWindowId, engine::Ref<engine::GameObject>> mCachedObjMap;
  std::map<EWindowId, Window*> mCachedWndMap;
  std::vector<Window*> mActiveWndList;  // below the top one, the most recently covered first
  Window* mCurrentWnd = nullptr;
  int mCurDepth = 0;
  engine::Ref<engine::GameObject> mGoWndCache;
  // [0] "SystemFont/Unicode_New", [1] "SystemFont/Zawgyi-One" (by the text language tag).
  std::array<std::shared_ptr<engine::Font>, 2> mSystemUIFonts;

 private:
  friend class Window;
  // Drops every reference to a window that is being destroyed.
  void Forget(Window* wnd);
  // Takes the window out of the stack without touching the depth counter or its layer.
  void TakeOffStack(Window* wnd);
  WindowLayer* Layer(int layer) const;
};
