// Ray casts and pointer hit-tests in a room-sized world: 300 fish whose colliders sit on
// models two levels below them, 3,000 other objects, a full-screen window on a UI layer, and
// optionally 10,000 more plain objects (the argument) that should not change the costs.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Registry.h"
#include "widgets/UIButton.h"
#include "widgets/UIPanel.h"
#include "widgets/UIPointer.h"
#include "widgets/UISprite.h"
#include "widgets/WindowLayers.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int FISH_LAYER = 5;
constexpr int FISH_COUNT = 300;
constexpr int OTHER_COUNT = 3000;

struct Room {
  engine::Camera* camera = nullptr;
  std::vector<GameObject*> fish;
};

void AddPlainObjects(int count, const std::string& name) {
  // Groups of ten under one parent, like effects and seat decorations.
  GameObject& root = GameObject::Create(name);
  GameObject* group = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i % 10 == 0) group = &GameObject::Create("Group", &root);
    GameObject::Create("Part", group).SetLocalPosition({static_cast<float>(i % 7), 0, 0});
  }
}

Room BuildRoom(int extra) {
  engine::Engine::Reset();
  engine::Registry::ResetAll();
  engine::Engine::Reset();
  Room room;
  GameObject& camGo = GameObject::Create("Main Camera");
  camGo.SetTag("MainCamera");
  camGo.SetLocalPosition({0, 0, -10});
  room.camera = &camGo.AddComponent<engine::Camera>();
  room.camera->mCullingMask = 1u << FISH_LAYER;

  GameObject& fishRoot = GameObject::Create("FishRoot");
  for (int i = 0; i < FISH_COUNT; ++i) {
    GameObject& fish = GameObject::Create("Fish" + std::to_string(i), &fishRoot);
    fish.SetLocalPosition({static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 7, 0});
    fish.SetLocalEulerAngles({0, 0, static_cast<float>(i * 13 % 360)});
    GameObject& model = GameObject::Create("Model", &fish);
    model.SetLocalScale({0.5f, 0.5f, 0.5f});
    GameObject& body = GameObject::Create("Body", &model);
    body.SetLayer(FISH_LAYER);
    body.SetTag("Fish");
    body.AddComponent<engine::BoxCollider>().SetSize({1.2f, 0.6f, 0.5f});
    room.fish.push_back(&fish);
  }
  AddPlainObjects(OTHER_COUNT, "Scenery");

  // A full-screen window: a mask behind everything and a row of buttons.
  const int uiLayer = widgets::EngineLayerOf(3);
  GameObject& layerRoot = GameObject::Create("WindowLayer3");
  GameObject& uiCam = GameObject::Create("Camera", &layerRoot);
  auto& cam = uiCam.AddComponent<engine::Camera>();
  cam.SetupForUI();
  cam.mCullingMask = 1u << uiLayer;
  cam.mDepth = 3;
  GameObject& wnd = GameObject::Create("RoomWnd", &layerRoot);
  wnd.AddComponent<widgets::UIPanel>();
  auto widget = [&](const std::string& name, float x, float y, int w, int h) -> GameObject& {
    GameObject& go = GameObject::Create(name, &wnd);
    go.SetLocalPosition({x, y, 0});
    auto& s = go.AddComponent<widgets::UISprite>();
    s.mWidth = w;
    s.mHeight = h;
    go.AddComponent<engine::BoxCollider>().SetSize({static_cast<float>(w), static_cast<float>(h), 0});
    return go;
  };
  widget("Zone", 0, 0, 1280, 720);
  for (int i = 0; i < 12; ++i) {
    GameObject& btn = widget("Btn" + std::to_string(i), -550 + 100.0f * static_cast<float>(i), -300, 80, 60);
    btn.AddComponent<widgets::UIButton>();
  }
  layerRoot.SetLayerRecursively(uiLayer);

  if (extra > 0) AddPlainObjects(extra, "Extra");
  return room;
}

// Every frame each fish moves along its path, then bullets cast their rays.
void BM_RaycastsWhileFishSwim(benchmark::State& state) {
  Room room = BuildRoom(static_cast<int>(state.range(0)));
  float t = 0;
  int hits = 0;
  for (auto _ : state) {
    t += 0.016f;
    for (std::size_t i = 0; i < room.fish.size(); ++i) {
      Vector3 p = room.fish[i]->GetLocalPosition();
      p.x += std::sin(t + static_cast<float>(i)) * 0.01f;
      room.fish[i]->SetLocalPosition(p);
    }
    for (int r = 0; r < 100; ++r) {
      float sx = 40.0f + 12.0f * static_cast<float>(r);
      float sy = 100.0f + 5.0f * static_cast<float>(r);
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(room.camera->ScreenPointToRay({sx, sy, 0}), hit,
                                   engine::Physics::INFINITE_DISTANCE, 1u << FISH_LAYER))
        ++hits;
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * 100);
  engine::Engine::Reset();
}

// The finger held on the screen and moved: twenty moves per round.
void BM_PointerMoves(benchmark::State& state) {
  BuildRoom(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    widgets::UIPointer::Press({100, 100});
    for (int i = 1; i <= 20; ++i) widgets::UIPointer::Move({100.0f + 50.0f * i, 100.0f + 20.0f * i});
    widgets::UIPointer::Release();
  }
  state.SetItemsProcessed(state.iterations() * 20);
  engine::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_RaycastsWhileFishSwim)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerMoves)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
