#pragma once
// A per-frame pump that a service registers on first use and that comes back by itself
// after the engine's world was reset (Engine::Reset drops every pump).

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace engine::detail {

class FramePump {
 public:
  FramePump(std::string name, std::function<void()> fn) : mName(std::move(name)), mFn(std::move(fn)) {}
  FramePump(const FramePump&) = delete;
  FramePump& operator=(const FramePump&) = delete;
  // Leaves the world alone: at process exit the world may be gone before the owner.
  ~FramePump() = default;

  // Registers the pump unless it is registered already.
  void Ensure();
  void Remove();
  bool Registered() const;

 private:
  std::string mName;
  std::function<void()> mFn;
  Engine::PumpId mId = 0;
};

}  // namespace engine::detail
