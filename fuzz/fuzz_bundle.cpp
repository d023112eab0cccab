// Bundles as the resource manager reads them: a ZIP archive from memory, every entry
// listed, looked up and loaded with the type its extension names. In the second mode the
// rest is one entry's content, made into an asset of the chosen kind (text, layout
// template, texture, audio clip, font), so the content readers are reached without the
// archive's checksums.

#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/Asset.h"
#include "engine/AssetBundle.h"
#include "engine/LayoutTemplate.h"
#include "engine/Registry.h"
#include "widgets/Toolkit.h"

namespace {

const char* const kEntryPaths[] = {
    "a/notes.txt", "a/Window.prefab", "a/LoginWnd.json", "a/icon.png",    "a/music.ogg",
    "a/hit.wav",   "a/sound.mp3",     "a/font.ttf",      "a/table.bytes", "a/noext",
};

void Use(const std::shared_ptr<engine::Asset>& asset) {
  if (!asset) return;
  if (auto layout = std::dynamic_pointer_cast<engine::LayoutTemplate>(asset)) (void)layout->GetTemplate();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = (widgets::InstallToolkit(), true);
  (void)installed;
  FuzzInput in(data, size);
  const std::uint8_t mode = in.Byte();
  auto rest = in.Rest();
  std::vector<std::uint8_t> bytes(rest.begin(), rest.end());
  if (mode & 1) {
    const char* path = kEntryPaths[(mode >> 1) % std::size(kEntryPaths)];
    Use(engine::MakeAsset(path, engine::AssetType::Any, std::move(bytes)));
    engine::Registry::ResetAll();
    return 0;
  }
  std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes));
  if (!bundle) return 0;
  const std::vector<std::string> names = bundle->GetAllAssetNames();
  for (const std::string& name : names) {
    FUZZ_CHECK(bundle->Contains(name));
    Use(bundle->LoadAsset(name));
  }
  std::vector<std::shared_ptr<engine::Asset>> all = bundle->LoadAllAssets();
  FUZZ_CHECK(all.size() <= names.size());
  bundle->Unload(true);
  FUZZ_CHECK(bundle->LoadAsset(names.empty() ? "x" : names.front()) == nullptr);
  engine::Registry::ResetAll();
  return 0;
}
