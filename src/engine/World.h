#pragma once
// Internal state of the engine's world; only the engine's own sources include this.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine::detail {

struct Pump {
  int id;
  std::string name;
  std::function<void()> fn;
};

struct World {
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<Component*> updatables;
  std::size_t deadSlots = 0;
  std::vector<Ref<GameObject>> pendingObjects;
  std::vector<Ref<Component>> pendingComponents;
  std::vector<Pump> pumps;
  int nextPumpId = 1;
  bool inFrame = false;
  bool tearingDown = false;
  std::string sceneName;
  std::map<std::string, std::function<void()>> sceneBuilders;
  std::optional<std::string> pendingLoad;

  // Objects go first: their components still reach the update list while they die.
  ~World() {
    tearingDown = true;
    while (!roots.empty()) roots.pop_back();
  }
};

World& GetWorld();

// Task runner steps, driven by Engine::Tick.
void RunTasks(bool endOfFrame);
void ResetTasks();

}  // namespace engine::detail
