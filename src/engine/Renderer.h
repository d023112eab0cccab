#pragma once
// Draw state of a renderer: its sorting order and its material. Nothing is drawn.

#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Shader;

struct Material {
  Color color;
  Vector2 mainTextureOffset;
  std::map<std::string, float> floats;
  // The shader it was made from (none for a plain material), its texture properties by name,
  // and whether it stays out of saved scenes.
  std::shared_ptr<const Shader> shader;
  std::map<std::string, std::string> textures;
  bool dontSave = false;

  void SetTexture(const std::string& name, std::string texture) { textures[name] = std::move(texture); }
  // Empty for a property never set.
  std::string GetTexture(const std::string& name) const {
    auto it = textures.find(name);
    return it == textures.end() ? std::string() : it->second;
  }

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  // 0 for a property never set.
  float GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
  }
};

class Renderer : public Cloneable<Renderer> {
 public:
  Renderer();
  Renderer(const Renderer& other);

  int GetSortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order) { mSortingOrder = order; }

  // The material shared with copies of the same template.
  const std::shared_ptr<Material>& GetSharedMaterial() const { return mShared; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: made from the shared one on first use, so changing it
  // changes no other renderer.
  Material& GetMaterial();

 private:
  int mSortingOrder = 0;
  std::shared_ptr<Material> mShared;
  bool mOwnsMaterial = false;
};

}  // namespace engine
