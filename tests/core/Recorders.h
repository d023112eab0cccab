#pragma once
// Recording stand-ins for the managers the entry object drives, put in place through
// ZR_Singleton::Install, and a one-call builder of the start-up scene.

#include <string>
#include <utility>
#include <vector>

#include "game/SceneMain.h"
#include "game/UserLoginPhase.h"
#include "resources/ResourceManager.h"
#include "windows/WindowManager.h"
#include "engine/GameObject.h"
#include "lobby/BackgroundWndController.h"
#include "room/RoomPlayPhase.h"
#include "shop/QX_WebView.h"

namespace coretest {

// Every call the recorders saw, in order.
std::vector<std::string>& Trace();
void Note(const std::string& what);
// Installs a recorder for each manager, phase and controller the entry object calls.
void InstallRecorders();
// The enter-game sync's fetches answer {true} at once, as if every server replied.
void InstallAnsweringSync();

template <class M>
class Rec : public M {
 public:
  explicit Rec(std::string name) : mName(std::move(name)) {}
  void Initialize() override {
    Note(mName + ".Initialize");
    M::Initialize();
  }
  void Clear() override {
    Note(mName + ".Clear");
    M::Clear();
  }
  void Update() override {
    Note(mName + ".Update");
    M::Update();
  }

 private:
  std::string mName;
};

class RecResourceManager : public Rec<ResourceManager> {
 public:
  RecResourceManager() : Rec<ResourceManager>("Resource") {}
  void ClearPreloadResourceList() override {
    Note("Resource.ClearPreloadResourceList");
    ResourceManager::ClearPreloadResourceList();
  }
  void ManageResources(bool Force) override {
    Note(std::string("Resource.ManageResources(") + (Force ? "true" : "false") + ")");
    ResourceManager::ManageResources(Force);
  }
};

class RecWindowManager : public Rec<WindowManager> {
 public:
  RecWindowManager() : Rec<WindowManager>("Window") {}
  void HideActiveWnds() override { Note("Window.HideActiveWnds"); }
};

class RecRoomPlayPhase : public RoomPlayPhase {
 public:
  void Init() override {
    Note("RoomPlayPhase.Init");
    RoomPlayPhase::Init();
  }
  void Update() override { Note("RoomPlayPhase.Update"); }
  void BackToFont() override {
    Note("RoomPlayPhase.BackToFont");
    ++mBackToFontCount;
  }
  int mBackToFontCount = 0;
};

class RecUserLoginPhase : public UserLoginPhase {
 public:
  void Init() override {
    Note("UserLoginPhase.Init");
    UserLoginPhase::Init();
  }
  void Update() override { Note("UserLoginPhase.Update"); }
};

// Notes the game status and the loading window's state at the moment the background shows.
class RecBackground : public BackgroundWndController {
 public:
  void ShowWnd(int style) override;
  EGameStatus mStatusAtShow = EGameStatus::None;
  bool mLoadingShownAtShow = false;
};

// The start-up scene as the client builds it, plus one object of the scene that is not kept.
struct StartScene {
  engine::Ref<engine::GameObject> entry, movie, webView, ad, other;
  engine::Ref<SceneMain> main;
};
StartScene BuildStartScene();

}  // namespace coretest
