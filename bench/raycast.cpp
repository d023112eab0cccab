// Ray casts and pointer hit-tests in a room-sized world: 300 fish whose colliders sit on
// models two levels below them, 3,000 other objects, a full-screen window on a UI layer, and
// optionally 10,000 more plain objects (the argument) that should not change the costs.
//
// The anchor (built when CMake finds Box2D, FISH_BENCH_BOX2D): the same 300, 1,000 and 3,000
// turned boxes in Box2D's dynamic tree (each proxy's box fattened as Box2D does, the exact
// test in the callback Box2D's polygon ray cast), cast with the same rays in the same run, the
// answers checked equal before any time is taken.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#if FISH_BENCH_BOX2D
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>
#endif

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/ColliderTree.h"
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

// The pointer's hit test of a full-screen window (its mask and twelve buttons) over a room
// of 300 fish: one test at a point of the screen.
void BM_PointerHitTest(benchmark::State& state) {
  BuildRoom(static_cast<int>(state.range(0)));
  int i = 0, hits = 0;
  for (auto _ : state) {
    float x = static_cast<float>((i * 97) % 1280), y = static_cast<float>((i * 61) % 720);
    if (widgets::UIPointer::HitTest({x, y})) ++hits;
    ++i;
  }
  benchmark::DoNotOptimize(hits);
  engine::Engine::Reset();
}

// --- the same boxes and rays in the engine and in Box2D's tree ----------------------------

// Turned boxes over a screen-sized field (40 x 24 units, the more boxes the denser, like more
// fish in the same room), and rays like bullets': from a point on the field's edge towards a
// point inside, reaching across the whole field.
struct FieldBox {
  float x, y, angle, halfW, halfH;
};
struct FieldRay {
  float ox, oy, dx, dy, reach;
};
constexpr float FIELD_W = 40, FIELD_H = 24, REACH = 60, SHORT_REACH = 3;
constexpr int RAY_COUNT = 1000;

struct Field {
  std::vector<FieldBox> boxes;
  std::vector<FieldRay> rays;
};

// Long rays (the second argument 0) start just outside the field and reach across it; short
// ones (1) start at a point of the field outside every box and reach SHORT_REACH, so that many
// meet nothing.
Field MakeField(int count, int kind = 0) {
  std::uint32_t seed = 2024u + static_cast<std::uint32_t>(count);
  auto next = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  Field f;
  for (int i = 0; i < count; ++i)
    f.boxes.push_back({next(-FIELD_W / 2, FIELD_W / 2), next(-FIELD_H / 2, FIELD_H / 2), next(0, 6.2831853f),
                       next(0.25f, 1.5f), next(0.15f, 0.75f)});
  auto inside = [&](float x, float y) {
    for (const FieldBox& b : f.boxes) {
      float c = std::cos(b.angle), s = std::sin(b.angle), px = x - b.x, py = y - b.y;
      float lx = c * px + s * py, ly = -s * px + c * py;
      if (std::fabs(lx) <= b.halfW + 1e-3f && std::fabs(ly) <= b.halfH + 1e-3f) return true;
    }
    return false;
  };
  while (kind == 1 && static_cast<int>(f.rays.size()) < RAY_COUNT) {
    float ox = next(-FIELD_W / 2, FIELD_W / 2), oy = next(-FIELD_H / 2, FIELD_H / 2), a = next(0, 6.2831853f);
    if (!inside(ox, oy)) f.rays.push_back({ox, oy, std::cos(a), std::sin(a), SHORT_REACH});
  }
  for (int i = 0; kind == 0 && i < RAY_COUNT; ++i) {
    // Just outside the field, so that no ray starts inside a box.
    float ox, oy;
    switch (i % 4) {
      case 0:
        ox = next(-FIELD_W / 2, FIELD_W / 2), oy = -FIELD_H / 2 - 2;
        break;
      case 1:
        ox = next(-FIELD_W / 2, FIELD_W / 2), oy = FIELD_H / 2 + 2;
        break;
      case 2:
        ox = -FIELD_W / 2 - 2, oy = next(-FIELD_H / 2, FIELD_H / 2);
        break;
      default:
        ox = FIELD_W / 2 + 2, oy = next(-FIELD_H / 2, FIELD_H / 2);
        break;
    }
    float tx = next(-FIELD_W / 2, FIELD_W / 2), ty = next(-FIELD_H / 2, FIELD_H / 2);
    float len = std::sqrt((tx - ox) * (tx - ox) + (ty - oy) * (ty - oy));
    f.rays.push_back({ox, oy, (tx - ox) / len, (ty - oy) / len, REACH});
  }
  return f;
}

// The field as engine objects: one object a box, turned about z, its collider one unit deep.
std::vector<GameObject*> BuildEngineField(const Field& f) {
  engine::Engine::Reset();
  engine::Registry::ResetAll();
  engine::Engine::Reset();
  std::vector<GameObject*> objects;
  GameObject& root = GameObject::Create("Field");
  for (const FieldBox& b : f.boxes) {
    GameObject& go = GameObject::Create("Box", &root);
    go.SetLocalPosition({b.x, b.y, 0});
    go.SetLocalEulerAngles({0, 0, b.angle * 57.29578f});
    go.AddComponent<engine::BoxCollider>().SetSize({2 * b.halfW, 2 * b.halfH, 1});
    objects.push_back(&go);
  }
  return objects;
}

engine::Ray EngineRay(const FieldRay& r) { return engine::Ray({r.ox, r.oy, 0}, {r.dx, r.dy, 0}); }

// Which box each ray meets first (-1 for none), and how far.
struct Answer {
  int box;
  float distance;
};

Answer EngineCast(const FieldRay& r, const std::vector<GameObject*>& objects) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(EngineRay(r), hit, r.reach)) return {-1, 0};
  GameObject* go = hit.GetGameObject();
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (objects[i] == go) return {static_cast<int>(i), hit.distance};
  return {-2, 0};
}

// The exact test of one box as the tree makes it: the ray carried into the box's space.
struct BoxColliderShape {
  engine::Matrix4x4 toLocal;
  float lo[3], hi[3];
  explicit BoxColliderShape(const engine::BoxCollider& box) {
    toLocal = box.GetGameObject().GetWorldToLocalMatrix();
    const Vector3 c = box.GetCenter(), s = box.GetSize();
    const float cc[3] = {c.x, c.y, c.z}, ss[3] = {s.x, s.y, s.z};
    for (int i = 0; i < 3; ++i) {
      lo[i] = cc[i] - std::fabs(ss[i]) / 2;
      hi[i] = cc[i] + std::fabs(ss[i]) / 2;
    }
  }
  bool Hit(const engine::Ray& ray, float& t) const {
    return engine::detail::IntersectLocal(ray, toLocal, lo, hi, t);
  }
};

// Ray casts among the field's boxes: each round casts every ray once.
void BM_EngineCasts(benchmark::State& state) {
  const Field f = MakeField(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<GameObject*> objects = BuildEngineField(f);
  int hits = 0;
  const engine::detail::CastCounters before = engine::detail::RaycastCounters();
  for (auto _ : state)
    for (const FieldRay& r : f.rays) {
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(EngineRay(r), hit, r.reach)) ++hits;
    }
  benchmark::DoNotOptimize(hits);
  const engine::detail::CastCounters& after = engine::detail::RaycastCounters();
  const double casts = static_cast<double>(after.casts - before.casts);
  state.counters["nodes_per_cast"] = static_cast<double>(after.nodes - before.nodes) / casts;
  state.counters["exact_tests_per_cast"] = static_cast<double>(after.exactTests - before.exactTests) / casts;
  state.SetItemsProcessed(state.iterations() * RAY_COUNT);
  state.counters["ns_per_cast"] =
      benchmark::Counter(static_cast<double>(state.iterations() * RAY_COUNT),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::Engine::Reset();
}

// Every box moves a little, then 100 rays are cast: a frame of swimming fish and bullets.
void BM_EngineSwimAndCast(benchmark::State& state) {
  const Field f = MakeField(static_cast<int>(state.range(0)));
  std::vector<GameObject*> objects = BuildEngineField(f);
  float t = 0;
  int hits = 0;
  for (auto _ : state) {
    t += 0.016f;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      Vector3 p = objects[i]->GetLocalPosition();
      p.x += std::sin(t + static_cast<float>(i)) * 0.01f;
      objects[i]->SetLocalPosition(p);
    }
    for (int k = 0; k < 100; ++k) {
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(EngineRay(f.rays[static_cast<std::size_t>(k)]), hit,
                                   f.rays[static_cast<std::size_t>(k)].reach))
        ++hits;
    }
  }
  benchmark::DoNotOptimize(hits);
  engine::Engine::Reset();
}

// The broad phase not chosen, measured on the same field: a uniform grid over the plane of
// the boxes (cells about the size of a box), each cell listing the boxes whose world bounds
// touch it, walked cell by cell along the ray (Amanatides and Woo) until a cell begins beyond
// the nearest hit; the exact test is the engine's, on the same matrices the tree keeps.
struct GridField {
  struct Item {
    BoxColliderShape shape;
    float lo[2], hi[2];
  };
  std::vector<Item> items;
  std::vector<std::vector<int>> cells;
  std::vector<unsigned> mailbox;  // the last ray that tested each item
  unsigned rayStamp = 0;
  float x0 = 0, y0 = 0, cell = 1;
  int nx = 1, ny = 1;

  explicit GridField(const std::vector<GameObject*>& objects) {
    float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    float sizeSum = 0;
    for (GameObject* go : objects) {
      const auto& box = *go->GetComponent<engine::BoxCollider>();
      Item it{BoxColliderShape(box), {}, {}};
      const engine::Matrix4x4 m = go->GetLocalToWorldMatrix();
      const Vector3 half = box.GetSize() * 0.5f, c = m.MultiplyPoint(box.GetCenter());
      const float h[3] = {half.x, half.y, half.z}, w[2] = {c.x, c.y};
      for (int r = 0; r < 2; ++r) {
        float e = 0;
        for (int k = 0; k < 3; ++k) e += std::fabs(m.At(r, k)) * h[k];
        it.lo[r] = w[r] - e - 1e-4f;
        it.hi[r] = w[r] + e + 1e-4f;
        lo[r] = std::min(lo[r], it.lo[r]);
        hi[r] = std::max(hi[r], it.hi[r]);
      }
      sizeSum += (it.hi[0] - it.lo[0]) + (it.hi[1] - it.lo[1]);
      items.push_back(it);
    }
    cell = std::max(1e-3f, sizeSum / static_cast<float>(2 * std::max<std::size_t>(1, items.size())));
    x0 = lo[0];
    y0 = lo[1];
    nx = std::max(1, static_cast<int>(std::ceil((hi[0] - lo[0]) / cell)));
    ny = std::max(1, static_cast<int>(std::ceil((hi[1] - lo[1]) / cell)));
    cells.assign(static_cast<std::size_t>(nx * ny), {});
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Item& it = items[i];
      int ax = CellX(it.lo[0]), bx = CellX(it.hi[0]), ay = CellY(it.lo[1]), by = CellY(it.hi[1]);
      for (int y = ay; y <= by; ++y)
        for (int x = ax; x <= bx; ++x)
          cells[static_cast<std::size_t>(y * nx + x)].push_back(static_cast<int>(i));
    }
    mailbox.assign(items.size(), 0);
  }
  int CellX(float x) const { return std::clamp(static_cast<int>((x - x0) / cell), 0, nx - 1); }
  int CellY(float y) const { return std::clamp(static_cast<int>((y - y0) / cell), 0, ny - 1); }

  Answer Cast(const FieldRay& r) {
    const engine::Ray ray = EngineRay(r);
    ++rayStamp;
    // Clip the ray to the grid's rectangle.
    float t0 = 0, t1 = r.reach;
    const float o[2] = {r.ox, r.oy}, d[2] = {r.dx, r.dy};
    const float glo[2] = {x0, y0},
                ghi[2] = {x0 + cell * static_cast<float>(nx), y0 + cell * static_cast<float>(ny)};
    for (int k = 0; k < 2; ++k) {
      if (std::fabs(d[k]) < 1e-12f) {
        if (o[k] < glo[k] || o[k] > ghi[k]) return {-1, 0};
        continue;
      }
      float a = (glo[k] - o[k]) / d[k], b = (ghi[k] - o[k]) / d[k];
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
    }
    if (t0 > t1) return {-1, 0};
    float px = o[0] + d[0] * t0, py = o[1] + d[1] * t0;
    int x = CellX(px), y = CellY(py);
    const int sx = d[0] > 0 ? 1 : -1, sy = d[1] > 0 ? 1 : -1;
    auto boundary = [&](int c, int s, float origin, float dir, float base) {
      if (std::fabs(dir) < 1e-12f) return INFINITY;
      float edge = base + cell * static_cast<float>(c + (s > 0 ? 1 : 0));
      return (edge - origin) / dir;
    };
    float tx = boundary(x, sx, o[0], d[0], x0), ty = boundary(y, sy, o[1], d[1], y0);
    const float dtx = std::fabs(d[0]) < 1e-12f ? INFINITY : cell / std::fabs(d[0]);
    const float dty = std::fabs(d[1]) < 1e-12f ? INFINITY : cell / std::fabs(d[1]);
    int best = -1;
    float bestT = 0;
    while (x >= 0 && x < nx && y >= 0 && y < ny) {
      for (int i : cells[static_cast<std::size_t>(y * nx + x)]) {
        if (mailbox[static_cast<std::size_t>(i)] == rayStamp) continue;
        mailbox[static_cast<std::size_t>(i)] = rayStamp;
        float t;
        if (items[static_cast<std::size_t>(i)].shape.Hit(ray, t) && t <= r.reach &&
            (best < 0 || t < bestT || (t == bestT && i < best))) {
          best = i;
          bestT = t;
        }
      }
      // The cell's far side: a hit nearer than it cannot be beaten further on.
      float exit = std::min(tx, ty);
      if ((best >= 0 && bestT <= exit) || exit > t1) break;
      if (tx < ty) {
        x += sx;
        tx += dtx;
      } else {
        y += sy;
        ty += dty;
      }
    }
    return {best, bestT};
  }
};

void BM_GridCasts(benchmark::State& state) {
  const Field f = MakeField(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<GameObject*> objects = BuildEngineField(f);
  GridField grid(objects);
  // The grid's answers are the engine's, or the comparison says nothing.
  for (const FieldRay& r : f.rays) {
    Answer a = EngineCast(r, objects), b = grid.Cast(r);
    if (a.box != b.box && !(a.box >= 0 && b.box >= 0 && std::fabs(a.distance - b.distance) < 1e-3f)) {
      state.SkipWithError("the grid and the engine answer differently");
      return;
    }
  }
  int met = 0;
  for (auto _ : state)
    for (const FieldRay& r : f.rays)
      if (grid.Cast(r).box >= 0) ++met;
  benchmark::DoNotOptimize(met);
  state.counters["ns_per_cast"] =
      benchmark::Counter(static_cast<double>(state.iterations() * RAY_COUNT),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["cells"] = static_cast<double>(grid.cells.size());
  engine::Engine::Reset();
}

// A fish caught and one born between two casts: one collider switched off and on, with a
// cast after each (the tree follows both beside it).
void BM_ColliderGoneAndBack(benchmark::State& state) {
  const Field f = MakeField(static_cast<int>(state.range(0)));
  std::vector<GameObject*> objects = BuildEngineField(f);
  auto* last = objects.back()->GetComponent<engine::BoxCollider>();
  int hits = 0;
  for (auto _ : state)
    for (bool on : {false, true}) {
      last->SetEnabled(on);
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(EngineRay(f.rays[0]), hit, f.rays[0].reach)) ++hits;
    }
  benchmark::DoNotOptimize(hits);
  engine::Engine::Reset();
}

// The tree built anew: a sixteenth of the colliders switched off, a cast, switched on again
// (more new colliders than the tree follows beside it), a cast.
void BM_TreeRebuild(benchmark::State& state) {
  const Field f = MakeField(static_cast<int>(state.range(0)));
  std::vector<GameObject*> objects = BuildEngineField(f);
  std::vector<engine::BoxCollider*> some;
  for (std::size_t i = 0; i < objects.size(); i += 16)
    some.push_back(objects[i]->GetComponent<engine::BoxCollider>());
  int hits = 0;
  const std::uint64_t before = engine::detail::RaycastCounters().rebuilds;
  for (auto _ : state)
    for (bool on : {false, true}) {
      for (engine::BoxCollider* c : some) c->SetEnabled(on);
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(EngineRay(f.rays[0]), hit, f.rays[0].reach)) ++hits;
    }
  benchmark::DoNotOptimize(hits);
  state.counters["rebuilds_per_round"] =
      static_cast<double>(engine::detail::RaycastCounters().rebuilds - before) /
      static_cast<double>(state.iterations());
  engine::Engine::Reset();
}

// Building the grid afresh (what a frame of moved boxes costs it) against a rebuild of the tree.
void BM_GridBuild(benchmark::State& state) {
  const Field f = MakeField(static_cast<int>(state.range(0)));
  std::vector<GameObject*> objects = BuildEngineField(f);
  for (auto _ : state) {
    GridField grid(objects);
    benchmark::DoNotOptimize(grid.cells.data());
  }
  engine::Engine::Reset();
}

#if FISH_BENCH_BOX2D

// The field in Box2D: one proxy a box in a dynamic tree, its polygon kept for the exact test.
struct Box2DField {
  b2DynamicTree tree;
  std::vector<b2PolygonShape> shapes;
  std::vector<b2Transform> transforms;
  std::vector<int> proxies;
  mutable std::uint64_t leaves = 0;  // the boxes its tree handed to the exact test

  explicit Box2DField(const Field& f) {
    for (std::size_t i = 0; i < f.boxes.size(); ++i) {
      const FieldBox& b = f.boxes[i];
      b2PolygonShape shape;
      shape.SetAsBox(b.halfW, b.halfH);
      b2Transform xf(b2Vec2(b.x, b.y), b2Rot(b.angle));
      b2AABB aabb;
      shape.ComputeAABB(&aabb, xf, 0);
      shapes.push_back(shape);
      transforms.push_back(xf);
      // CreateProxy fattens the box by b2_aabbExtension, as a body's fixture gets.
      proxies.push_back(tree.CreateProxy(aabb, reinterpret_cast<void*>(static_cast<std::uintptr_t>(i))));
    }
  }

  // The nearest box the ray meets, as b2World::RayCast's closest-hit callback finds it.
  struct Closest {
    const Box2DField* field;
    int best = -1;
    float fraction = 1;
    float RayCastCallback(const b2RayCastInput& input, int proxyId) {
      ++field->leaves;
      auto i = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(field->tree.GetUserData(proxyId)));
      b2RayCastOutput out;
      if (!field->shapes[i].RayCast(&out, input, field->transforms[i], 0)) return input.maxFraction;
      best = static_cast<int>(i);
      fraction = out.fraction;
      return out.fraction;
    }
  };

  Answer Cast(const FieldRay& r) const {
    b2RayCastInput input;
    input.p1.Set(r.ox, r.oy);
    input.p2.Set(r.ox + r.dx * r.reach, r.oy + r.dy * r.reach);
    input.maxFraction = 1;
    Closest closest{this};
    tree.RayCast(&closest, input);
    return {closest.best, closest.fraction * r.reach};
  }

  void Move(std::size_t i, float dx) {
    transforms[i].p.x += dx;
    b2AABB aabb;
    shapes[i].ComputeAABB(&aabb, transforms[i], 0);
    tree.MoveProxy(proxies[i], aabb, b2Vec2(dx, 0));
  }
};

// The answers of both for every ray: the same box, or (where two boxes are met at the same
// point) the same distance.
bool SameAnswers(const Field& f, int& compared, int& hits) {
  std::vector<GameObject*> objects = BuildEngineField(f);
  Box2DField b2(f);
  compared = hits = 0;
  bool same = true;
  for (const FieldRay& r : f.rays) {
    Answer a = EngineCast(r, objects), b = b2.Cast(r);
    ++compared;
    if (a.box >= 0) ++hits;
    if (a.box == b.box) continue;
    if (a.box >= 0 && b.box >= 0 && std::fabs(a.distance - b.distance) < 1e-3f) continue;
    std::fprintf(stderr, "ray %d: engine %d at %g, Box2D %d at %g\n", compared - 1, a.box,
                 static_cast<double>(a.distance), b.box, static_cast<double>(b.distance));
    same = false;
  }
  engine::Engine::Reset();
  return same;
}

void BM_Box2DCasts(benchmark::State& state) {
  const Field f = MakeField(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  int compared = 0, hits = 0;
  if (!SameAnswers(f, compared, hits)) {
    state.SkipWithError("the engine and Box2D answer differently");
    return;
  }
  Box2DField b2(f);
  int met = 0;
  for (auto _ : state)
    for (const FieldRay& r : f.rays)
      if (b2.Cast(r).box >= 0) ++met;
  benchmark::DoNotOptimize(met);
  state.SetItemsProcessed(state.iterations() * RAY_COUNT);
  state.counters["ns_per_cast"] =
      benchmark::Counter(static_cast<double>(state.iterations() * RAY_COUNT),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["exact_tests_per_cast"] =
      static_cast<double>(b2.leaves) / static_cast<double>(state.iterations() * RAY_COUNT);
  state.counters["rays_checked_equal"] = compared;
  state.counters["rays_that_hit"] = hits;
}

void BM_Box2DSwimAndCast(benchmark::State& state) {
  const Field f = MakeField(static_cast<int>(state.range(0)));
  Box2DField b2(f);
  float t = 0;
  int met = 0;
  for (auto _ : state) {
    t += 0.016f;
    for (std::size_t i = 0; i < f.boxes.size(); ++i) b2.Move(i, std::sin(t + static_cast<float>(i)) * 0.01f);
    for (int k = 0; k < 100; ++k)
      if (b2.Cast(f.rays[static_cast<std::size_t>(k)]).box >= 0) ++met;
  }
  benchmark::DoNotOptimize(met);
}

#endif  // FISH_BENCH_BOX2D

BENCHMARK(BM_RaycastsWhileFishSwim)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerMoves)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerHitTest)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineCasts)
    ->ArgsProduct({{300, 1000, 3000}, {0, 1}})
    ->ArgNames({"boxes", "short"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridCasts)
    ->ArgsProduct({{300, 1000, 3000}, {0, 1}})
    ->ArgNames({"boxes", "short"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridBuild)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColliderGoneAndBack)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TreeRebuild)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineSwimAndCast)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
#if FISH_BENCH_BOX2D
BENCHMARK(BM_Box2DCasts)
    ->ArgsProduct({{300, 1000, 3000}, {0, 1}})
    ->ArgNames({"boxes", "short"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DSwimAndCast)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
#endif
