/*
 * Keeps the platform's support switches in one State, made on first use and never freed, which
 * Shader and SystemInfo read and write; Blit touches only the two images.
 */
#include "engine/ImageEffect.h"

#include <set>

#include "engine/Registry.h"

namespace engine {

namespace {

struct State {
  bool supportsImageEffects = true;
  std::set<std::string> unsupported;
};

State& GetState() {
  static State* state = [] {
    auto* s = new State();
    // Assigns a fresh State in place, so the static pointer stays good.
    Registry::AddReset("ImageEffect", [s] { *s = State(); });
    return s;
  }();
  return *state;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
  auto shader = std::make_shared<Shader>();
  shader->name = name;
  return shader;
}

bool Shader::isSupported() const { return GetState().unsupported.count(name) == 0; }

void Shader::SetSupported(const std::string& name, bool supported) {
  if (supported)
    GetState().unsupported.erase(name);
  else
    GetState().unsupported.insert(name);
}

bool SystemInfo::supportsImageEffects() { return GetState().supportsImageEffects; }

void SystemInfo::SetSupportsImageEffects(bool supported) { GetState().supportsImageEffects = supported; }

void Blit(const RenderImage& source, RenderImage& destination, const Material* material) {
  destination.content = source.content;
  // Copies the material, so later changes to the caller's do not alter the record.
  destination.drawnWith = material ? std::make_shared<const Material>(*material) : nullptr;
}

}  // namespace engine
