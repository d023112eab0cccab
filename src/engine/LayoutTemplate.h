#pragma once
// A layout template asset: the JSON text of an object tree (a window or effect prefab). The
// tree is built on first use by the factory that the UI toolkit installs, since only the
// toolkit knows the component kinds a template carries.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/GameObject.h"

namespace engine {

class LayoutTemplate : public Asset {
 public:
  static constexpr AssetType TYPE = AssetType::LayoutTemplate;
  // Builds the detached root of a template from its JSON text; on failure returns null and
  // says why in error.
  using Factory = std::function<std::unique_ptr<GameObject>(std::string_view json, const std::string& name,
                                                            std::string& error)>;
  static void SetFactory(Factory factory);

  LayoutTemplate(std::string name, std::string json);
  ~LayoutTemplate() override;

  const std::string& GetJson() const { return mJson; }
  // The template root (detached: Instantiate copies it into the world), built on the first
  // call; null when the factory fails or none is installed, with the reason in GetError().
  const GameObject* GetTemplate();
  const std::string& GetError() const { return mError; }

 private:
  void Release() override;
  std::string mJson;
  std::unique_ptr<GameObject> mRoot;
  std::string mError;
  bool mBuilt = false;
};

}  // namespace engine
