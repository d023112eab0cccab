#include "engine/LayoutTemplate.h"

namespace engine {

namespace {
// Installed once by the UI toolkit at start-up, like its component kinds; not test state.
LayoutTemplate::Factory& TheFactory() {
  static LayoutTemplate::Factory factory;
  return factory;
}
}  // namespace

void LayoutTemplate::SetFactory(Factory factory) { TheFactory() = std::move(factory); }

LayoutTemplate::LayoutTemplate(std::string name, std::string json)
    : Asset(TYPE, std::move(name)), mJson(std::move(json)) {}

LayoutTemplate::~LayoutTemplate() = default;

const GameObject* LayoutTemplate::GetTemplate() {
  if (mBuilt) return mRoot.get();
  if (!IsLoaded()) {
    mError = "layout template " + GetName() + " was unloaded";
    return nullptr;
  }
  const Factory& factory = TheFactory();
  if (!factory) {
    mError = "no layout factory is installed";
    return nullptr;  // tried again once a factory is there
  }
  std::string error;
  mRoot = factory(mJson, GetName(), error);
  mBuilt = true;
  if (!mRoot) mError = error.empty() ? "layout template " + GetName() + " could not be built" : error;
  return mRoot.get();
}

void LayoutTemplate::Release() {
  mRoot.reset();
  std::string().swap(mJson);
  mBuilt = false;
}

}  // namespace engine
