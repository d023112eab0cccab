/*
 * Passes a camera's image to its destination, plain or through a material that is built from the
 * shader on first use and kept until it is dropped. The derived effect sets its properties before
 * each draw and falls back to the plain copy when there is no material. RegisterKinds lets
 * templates build both components from their properties.
 */
#include "fx/ScreenPostEffectBase.h"

#include "engine/GameObject.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"

engine::Material* ScreenPostEffectBase::Material() {
  // A kept material is returned without another look at the shader, so a changed shader takes
  // effect only after the material has been dropped.
  if (_material) return _material.get();
  // Failure is not remembered: a shader assigned later is picked up by the next call.
  if (!engine::SystemInfo::supportsImageEffects() || !shader || !shader->isSupported()) return nullptr;
  _material = std::make_shared<engine::Material>();
  _material->shader = shader;
  _material->dontSave = true;
  return _material.get();
}

void ScreenPostEffectBase::OnRenderImage(const engine::RenderImage& source, engine::RenderImage& destination) {
  engine::Blit(source, destination);
}

void ZR_WaveWwarp::OnRenderImage(const engine::RenderImage& source, engine::RenderImage& destination) {
  engine::Material* material = Material();
  if (!material) {
    engine::Blit(source, destination);
    return;
  }
  material->SetFloat("_UVScale", uvScale);
  material->SetFloat("_NoiseTimeScale", noiseTimeScale);
  material->SetTexture("_NoiseTex", noiseTexture);
  engine::Blit(source, destination, material);
}

namespace {

void ReadShader(widgets::TemplateProps& p, ScreenPostEffectBase& c) {
  std::string name;
  p.String("shader", name);
  if (!name.empty()) c.shader = engine::Shader::Find(name);
}

}  // namespace

void ScreenPostEffectBase::RegisterKinds() {
  // The lookup lets this function run repeatedly without registering a kind twice.
  if (!widgets::FindComponentKind("ScreenPostEffectBase"))
    widgets::RegisterComponentKind("ScreenPostEffectBase", [](engine::GameObject& node, const nlohmann::json& props,
                                                              std::string& error) {
      ScreenPostEffectBase c;
      widgets::TemplateProps p(node, props, error);
      ReadShader(p, c);
      // The component is added only after the properties are accepted, so a rejected template
      // leaves the node without it.
      if (!p.Finish()) return false;
      node.AddComponentCopy(c);
      return true;
    });
  if (!widgets::FindComponentKind("ZR_WaveWwarp"))
    widgets::RegisterComponentKind("ZR_WaveWwarp", [](engine::GameObject& node, const nlohmann::json& props,
                                                      std::string& error) {
      ZR_WaveWwarp c;
      widgets::TemplateProps p(node, props, error);
      ReadShader(p, c);
      p.String("noiseTexture", c.noiseTexture).Float("noiseTimeScale", c.noiseTimeScale).Float("uvScale", c.uvScale);
      if (!p.Finish()) return false;
      node.AddComponentCopy(c);
      return true;
    });
}
