#pragma once
// Full-screen image effects: whether the platform supports them, the shaders it knows, and
// the drawing of a rendered image into another, unchanged or through a material. Nothing is
// drawn; the images record what was done to them.

#include <memory>
#include <string>

#include "engine/Renderer.h"

namespace engine {

struct Shader {
  std::string name;

  // Whether the platform can draw it now (every name unless marked otherwise).
  bool isSupported() const;
  static std::shared_ptr<const Shader> Find(const std::string& name);
  static void SetSupported(const std::string& name, bool supported);
};

class SystemInfo {
 public:
  // True unless set otherwise.
  static bool supportsImageEffects();
  static void SetSupportsImageEffects(bool supported);
};

// A camera's rendered image: its content, and the material it was last drawn through (none
// when it was copied unchanged).
struct RenderImage {
  std::string content;
  std::shared_ptr<const Material> drawnWith;
};

// Copies source into destination, through a copy of material when there is one.
void Blit(const RenderImage& source, RenderImage& destination, const Material* material = nullptr);

}  // namespace engine
