// Layout templates (window and effect prefabs) as the toolkit builds them from a bundle's
// JSON text; a template that builds is then instantiated into the world, as a window is
// when first shown, and destroyed again.

#include <string>

#include "FuzzInput.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "widgets/LayoutLoader.h"
#include "widgets/Toolkit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = (widgets::InstallToolkit(), true);
  (void)installed;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::unique_ptr<engine::GameObject> root = widgets::LoadTemplate(text, "FuzzWnd", error);
  if (!root) {
    FUZZ_CHECK(!error.empty());
  } else {
    engine::GameObject& live = engine::Instantiate(*root, nullptr, false);
    engine::Destroy(&live);
    engine::Engine::Tick(1.0 / 60);
  }
  root.reset();
  engine::Engine::Reset();
  engine::Registry::ResetAll();
  engine::Engine::Reset();
  return 0;
}
