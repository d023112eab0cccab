/*
 * Moves each window's root object between two homes: the cache root where LoadWindow parks it, and
 * a layer root from PushTopWindow until PopTopWindow or Forget. The open windows are mCurrentWnd
 * plus mActiveWndList, which does not contain the top one, and mCurDepth supplies the depth handed
 * out at each push. A window's mOnLayer flag is kept apart from the stack, so a window that is
 * fading out can be off the stack and still counted by its layer. Initialize has to run first,
 * since the layers and the cache root exist only after it.
 */
#include "windows/WindowManager.h"

#include <algorithm>

#include "foundation/GLOBAL.h"
#include "resources/ResourceManager.h"
#include "windows/TweenTime.h"
#include "windows/UIShowAnimation.h"
#include "windows/Window.h"
#include "engine/Engine.h"
#include "engine/LayoutTemplate.h"
#include "engine/Resources.h"
#include "widgets/WindowLayers.h"

namespace {

// A scene object of the start-up scene by name; made (as a kept root) when the scene lacks it.
engine::GameObject& SceneObject(const std::string& name, bool& made) {
  engine::GameObject* go = engine::SceneManager::FindObject(name);
  made = go == nullptr;
  return go ? *go : engine::GameObject::Create(name);
}

// A layer root the scene lacks: a UI camera that draws only this layer, above the lower ones.
engine::GameObject& LayerRoot(int layer) {
  // A root found in the scene is used as it stands; only a made one gets a camera. The camera is
  // created before the recursive layer call so that it takes the engine layer too, and its depth
  // is the layer number, so layer 4 draws over layer 3.
  bool made = false;
  engine::GameObject& root = SceneObject(WindowManager::WINDOW_LAYER_NAME + std::to_string(layer), made);
  if (made) {
    engine::GameObject& camGo = engine::GameObject::Create("Camera", &root);
    engine::Camera& cam = camGo.AddComponent<engine::Camera>();
    cam.SetupForUI();
    cam.mCullingMask = 1u << widgets::EngineLayerOf(layer);
    cam.mDepth = static_cast<float>(layer);
    root.SetLayerRecursively(widgets::EngineLayerOf(layer));
  }
  return root;
}

}  // namespace

// --- WindowLayer ---

WindowLayer::WindowLayer(engine::GameObject* go) {
  if (!go) return;
  if (!go->GetParent()) engine::DontDestroyOnLoad(*go);
  if (engine::GameObject* cam = go->FindChild("Camera"))
    mWndCamera.Reset(cam->GetComponent<engine::Camera>());
  mWndLayerRoot.Reset(go);
  go->SetActive(false);
}

// The count rises on each call, even when go is under the root already, so a caller must pair each
// attach with one detach. While the layer is hidden the child is counted but the root stays
// inactive until Hide(false).
void WindowLayer::AttachChild(engine::GameObject* go, bool oneScale) {
  engine::GameObject* root = mWndLayerRoot.Get();
  if (!go || !root) return;
  ++mChildCount;
  if (!mHiding) root->SetActive(true);
  if (go->GetParent() != root) {
    go->SetParent(root, false);
    go->SetLayerRecursively(root->GetLayer());
    go->SetLocalPosition({0, 0, 0});
    if (oneScale) go->SetLocalScale({1, 1, 1});
  }
}

// With two children attached, the first detach leaves the root active and the second, reaching 0,
// deactivates it. The count does not go below 0. Afterwards go has no parent until the caller
// parks it.
void WindowLayer::DetachChild(engine::GameObject* go) {
  engine::GameObject* root = mWndLayerRoot.Get();
  if (!go || mChildCount == 0) return;
  --mChildCount;
  if (mChildCount == 0 && root) root->SetActive(false);
  go->SetParent(nullptr, true);
}

void WindowLayer::Hide(bool hide) {
  if (hide == mHiding) return;
  mHiding = hide;
  engine::GameObject* root = mWndLayerRoot.Get();
  if (!root) return;
  if (hide)
    root->SetActive(false);
  else if (mChildCount >= 1)
    root->SetActive(true);
}

// --- WindowManager ---

WindowManager::WindowManager() = default;

WindowManager::~WindowManager() = default;

void WindowManager::Initialize() {
  UIShowAnimation::RegisterKind();
  TweenTime::RegisterKinds();
  mSystemUIFonts[0] = engine::Resources::Load<engine::Font>("SystemFont/Unicode_New");
  mSystemUIFonts[1] = engine::Resources::Load<engine::Font>("SystemFont/Zawgyi-One");
  // The index is the layer number itself, 1 to 4. A repeated Initialize replaces the layer
  // objects, so their counts restart at 0.
  for (int n = WINDOW_LAYER_MIN; n <= WINDOW_LAYER_COUNT; ++n)
    mWindowLayers[n] = std::make_unique<WindowLayer>(&LayerRoot(n));
  mCachedObjMap.clear();
  mCachedWndMap.clear();
  mActiveWndList.clear();
  mCurrentWnd = nullptr;
  mCurDepth = 0;
  bool made = false;
  engine::GameObject& cache = SceneObject(WINDOW_CACHE_NAME, made);
  if (!cache.GetParent()) engine::DontDestroyOnLoad(cache);
  mGoWndCache.Reset(&cache);
}

void WindowManager::Update() {
  // A window's update may show or hide others: work on the stack as it was, copied into a
  // list kept from frame to frame (a nested update, should a window run one, takes its own).
  static std::vector<Window*> kept;
  // Tells a nested call that the shared list is being walked; clearing it there would pull the
  // entries from under the outer loop.
  static bool inUse = false;
  std::vector<Window*> own;
  const bool outer = !inUse;
  std::vector<Window*>& windows = outer ? kept : own;
  windows.clear();
  if (mCurrentWnd) windows.push_back(mCurrentWnd);
  windows.insert(windows.end(), mActiveWndList.begin(), mActiveWndList.end());
  inUse = true;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    Window* wnd = windows[i];
    // The pointer is compared before it is used, because Forget removes a destroyed window from
    // both places this looks at. A window first shown during this pass is not in the copy and
    // waits for the next frame.
    if (wnd != mCurrentWnd &&
        std::find(mActiveWndList.begin(), mActiveWndList.end(), wnd) == mActiveWndList.end())
      continue;  // gone from the stack (or destroyed) meanwhile
    wnd->Update();
  }
  if (outer) inUse = false;
}

// With the id None nothing is stored in the map, so such a call makes a new copy each time.
engine::GameObject* WindowManager::LoadWindow(const std::string& name, EWindowId windowId) {
  auto cached = mCachedObjMap.find(windowId);
  if (cached != mCachedObjMap.end()) {
    if (engine::GameObject* go = cached->second.Get()) return go;
    mCachedObjMap.erase(cached);  // destroyed behind our back: load it again
  }
  std::shared_ptr<engine::LayoutTemplate> layout =
      ResourceManager::Instance().UILoad<engine::LayoutTemplate>(name);
  const engine::GameObject* root = layout ? layout->GetTemplate() : nullptr;
  // The reason from the UI assets is kept for the log unless the built-in layout is found and
  // fails as well, in which case its own reason replaces it.
  std::string why = layout && !root ? layout->GetError() : std::string();
  if (!root) {
    layout = engine::Resources::Load<engine::LayoutTemplate>(BUILTIN_WINDOW_FOLDER + name);
    root = layout ? layout->GetTemplate() : nullptr;
    if (layout && !root) why = layout->GetError();
  }
  if (!root) {
    GLOBAL::LogError(ERROR_LOAD_FAILED + name + (why.empty() ? "" : " (" + why + ")"));
    return nullptr;
  }
  engine::GameObject& copy = engine::Instantiate(*root);
  copy.SetActive(false);
  AddWindowCache(windowId, &copy);
  return &copy;
}

void WindowManager::PreLoadWindow(const std::string& name, EWindowId windowId) { LoadWindow(name, windowId); }

// The first window registered under an id stays; a second is ignored until UncacheWindow or Forget
// removes the first.
void WindowManager::CacheWindow(EWindowId windowId, Window* wnd) { mCachedWndMap.emplace(windowId, wnd); }

void WindowManager::UncacheWindow(EWindowId windowId) { mCachedWndMap.erase(windowId); }

void WindowManager::AddWindowCache(EWindowId windowId, engine::GameObject* go) {
  if (!go) return;
  if (windowId != EWindowId::None) {
    auto [it, added] = mCachedObjMap.emplace(windowId, engine::Ref<engine::GameObject>(go));
    if (!added) {
      // A live object keeps its place and the newcomer is only parked, while an entry whose object
      // is gone takes the new one.
      if (it->second)
        GLOBAL::LogError("WindowManager: a layout is cached already under window id " +
                         std::to_string(static_cast<int>(windowId)));
      else
        it->second.Reset(go);
    }
  }
  go->SetParent(mGoWndCache.Get(), false);
  go->SetLocalPosition({0, 0, 0});
  go->SetLocalRotation({});
  go->SetLocalScale({1, 1, 1});
}

void WindowManager::UnloadWindow(EWindowId windowId) {
  auto it = mCachedObjMap.find(windowId);
  if (it == mCachedObjMap.end()) return;
  engine::GameObject* go = it->second.Get();
  mCachedObjMap.erase(it);
  if (go) engine::Destroy(go);
}

// When wnd is the top, no covered window moves up: the callers set mCurrentWnd themselves right
// after. PopTopWindow is the one that promotes.
void WindowManager::TakeOffStack(Window* wnd) {
  if (wnd == mCurrentWnd) {
    mCurrentWnd = nullptr;
    return;
  }
  auto it = std::find(mActiveWndList.begin(), mActiveWndList.end(), wnd);
  if (it != mActiveWndList.end()) mActiveWndList.erase(it);
}

// Example: with A at depth 1 covered by B at 2, showing A again empties the list, puts B at its
// front and gives A depth 3.
void WindowManager::PushTopWindow(Window* wnd) {
  if (!wnd) return;
  // A window shown again leaves its old place: it stands on the stack once, on top.
  TakeOffStack(wnd);
  if (mCurrentWnd) mActiveWndList.insert(mActiveWndList.begin(), mCurrentWnd);
  ++mCurDepth;
  mCurrentWnd = wnd;
  wnd->SetDepth(mCurDepth);
  // Attached once, however often it is shown, so the layer counts its windows exactly.
  if (!wnd->mOnLayer) {
    // The flag is set only when there is a root object, matching AttachChild, which does not count
    // null; otherwise the next push tries again.
    AttachWindow(wnd->layer(), wnd->wndNode());
    wnd->mOnLayer = wnd->wndNode() != nullptr;
  }
}

// Also works for a window that has left the stack already, as after HideActiveWnds: the stack part
// finds nothing, but the window is still detached and parked.
void WindowManager::PopTopWindow(Window* wnd) {
  if (!wnd) return;
  if (wnd == mCurrentWnd) {
    if (mActiveWndList.empty()) {
      mCurrentWnd = nullptr;
    } else {
      mCurrentWnd = mActiveWndList.front();
      mActiveWndList.erase(mActiveWndList.begin());
    }
    // Only removing the top lowers the counter. With depths 1, 2 and 3, taking out the middle
    // window leaves it at 3, so the next window gets 4 and not the 3 still in use.
    --mCurDepth;
  } else {
    auto it = std::find(mActiveWndList.begin(), mActiveWndList.end(), wnd);
    if (it != mActiveWndList.end()) mActiveWndList.erase(it);
  }
  if (wnd->mOnLayer) {
    DetachWindow(wnd->layer(), wnd->wndNode());
    wnd->mOnLayer = false;
  }
  // None parks the object without touching the map, so the entry made by LoadWindow stays and the
  // next load finds it.
  AddWindowCache(EWindowId::None, wnd->wndNode());
}

void WindowManager::HideActiveWnds() {
  // Each window leaves the stack now; one that fades out stays on screen (attached to its
  // layer) until its fade ends, and anything that could not hide goes at once, so no
  // window is left visible after its hide.
  auto hide = [this](Window* wnd) {
    wnd->Hide();
    if (std::find(mActiveWndList.begin(), mActiveWndList.end(), wnd) == mActiveWndList.end() &&
        wnd != mCurrentWnd)
      return;  // gone from the stack already
    if (!wnd->IsFadingOut()) wnd->HideAtOnce();
    TakeOffStack(wnd);
  };
  while (!mActiveWndList.empty()) hide(mActiveWndList.front());
  if (mCurrentWnd) hide(mCurrentWnd);
  mCurrentWnd = nullptr;
  mCurDepth = 0;
}

WindowLayer* WindowManager::Layer(int layer) const {
  if (layer < WINDOW_LAYER_MIN || layer > WINDOW_LAYER_COUNT) return nullptr;
  return mWindowLayers[layer].get();
}

void WindowManager::AttachWindow(int layer, engine::GameObject* go) {
  if (layer < WINDOW_LAYER_MIN || layer > WINDOW_LAYER_COUNT) layer = WINDOW_LAYER_COUNT;
  if (WindowLayer* l = Layer(layer)) l->AttachChild(go, true);
}

// Maps numbers as AttachWindow does, so a window with layer 7 joins and leaves layer 4. A window's
// layer number must not change while it is attached, since the count that drops is that of the
// layer given here.
void WindowManager::DetachWindow(int layer, engine::GameObject* go) {
  if (layer < WINDOW_LAYER_MIN || layer > WINDOW_LAYER_COUNT) layer = WINDOW_LAYER_COUNT;
  if (WindowLayer* l = Layer(layer)) l->DetachChild(go);
}

engine::Camera* WindowManager::WndCamera(int layer) const {
  WindowLayer* l = Layer(layer);
  return l ? l->WndCamera() : nullptr;
}

engine::GameObject* WindowManager::WndLayer(int layer) const {
  WindowLayer* l = Layer(layer);
  return l ? l->WndLayerRoot() : nullptr;
}

// No covered window is promoted and the depth counter stays as it is. The window may be registered
// under more than one id, so the whole map is searched by pointer.
void WindowManager::Forget(Window* wnd) {
  if (wnd->mOnLayer) {
    DetachWindow(wnd->layer(), wnd->wndNode());
    wnd->mOnLayer = false;
  }
  if (mCurrentWnd == wnd) mCurrentWnd = nullptr;
  mActiveWndList.erase(std::remove(mActiveWndList.begin(), mActiveWndList.end(), wnd), mActiveWndList.end());
  for (auto it = mCachedWndMap.begin(); it != mCachedWndMap.end();)
    it = it->second == wnd ? mCachedWndMap.erase(it) : std::next(it);
}
