#pragma once
// Full-screen effects on a camera. The base makes its material from its shader on first use,
// only where the platform supports image effects and the shader; it drops the material when
// switched off. ZR_WaveWwarp distorts the screen through its material with a noise texture.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ImageEffect.h"
#include "engine/Renderer.h"

class ScreenPostEffectBase : public engine::Cloneable<ScreenPostEffectBase> {
 public:
  std::shared_ptr<const engine::Shader> shader;
  std::shared_ptr<engine::Material> _material;

  // The material made from the shader, kept out of saved scenes; null without support.
  engine::Material* Material();
  void OnDisable() override { _material.reset(); }
  // Each rendered image of its camera; the base passes it through unchanged.
  virtual void OnRenderImage(const engine::RenderImage& source, engine::RenderImage& destination);
  // The copy drops the material; each copy makes its own.
  void OnCloned(const engine::CloneMap&) override { _material.reset(); }

  // The template kinds "ScreenPostEffectBase" {"shader"} and "ZR_WaveWwarp" {"shader",
  // "noiseTexture", "noiseTimeScale", "uvScale"}.
  static void RegisterKinds();
};

class ZR_WaveWwarp : public engine::Cloneable<ZR_WaveWwarp, ScreenPostEffectBase> {
 public:
  std::string noiseTexture;
  float noiseTimeScale = 1;
  float uvScale = 0.15f;

  // Without a material the image passes through; with one its three properties are set and
  // the image is drawn through it.
  void OnRenderImage(const engine::RenderImage& source, engine::RenderImage& destination) override;
};
