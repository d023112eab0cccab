#pragma once
// Holders of a material for animations and controls: ZR_DragoneMat with its colour setter
// (nothing in the code calls it), and zr_mat, whose colour the task window's sheet buttons set.

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

class ZR_DragoneMat : public engine::Cloneable<ZR_DragoneMat> {
 public:
  std::shared_ptr<engine::Material> material;

  void SetColor(engine::Color color) {
    if (material) material->color = color;
  }
  // The template kinds "ZR_DragoneMat" {"color"} and "zr_mat" {"color"}: each makes its
  // material, shared by the copies of the template.
  static void RegisterKinds();
};

class zr_mat : public engine::Cloneable<zr_mat> {
 public:
  std::shared_ptr<engine::Material> Mat;
};
