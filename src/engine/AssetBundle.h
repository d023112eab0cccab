#pragma once
// A resource bundle (".qx"): a ZIP archive read from memory, one entry per asset.
//
// Entries are listed by their path in the archive, in archive order. An asset is found by its
// whole path, else by its file name, else by its file name without the last extension
// (the first entry in archive order that matches wins); its own name is the file name
// without the last extension. A corrupt archive or entry is a failed load, never a crash.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/AsyncRequest.h"

struct zip;  // libzip's archive

namespace engine {

class AssetBundle;
using AssetBundleCreateRequest = AsyncRequest<AssetBundle>;
using AssetBundleRequest = AsyncRequest<Asset>;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // Null when the bytes are not a readable archive.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes);
  // The same, completing on a later frame; awaitable from a task.
  static AssetBundleCreateRequest LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // Entry paths in archive order (folders left out).
  const std::vector<std::string>& GetAllAssetNames() const { return mNames; }
  bool Contains(std::string_view name) const;

  // Null when no entry has the name, the entry is corrupt, or its content is not of the type
  // asked for. Loading the same entry again gives the same asset while it is alive.
  std::shared_ptr<Asset> LoadAsset(std::string_view name, AssetType type = AssetType::Any);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view name) {
    return std::static_pointer_cast<T>(LoadAsset(name, T::TYPE));
  }
  AssetBundleRequest LoadAssetAsync(std::string_view name, AssetType type = AssetType::Any);
  // Every entry of the type (any type: every entry) that loads, in archive order.
  std::vector<std::shared_ptr<Asset>> LoadAllAssets(AssetType type = AssetType::Any);

  // Closes the bundle; nothing more loads from it. With unloadAllLoadedObjects the assets it
  // gave out are unloaded too (their content dropped); without, they stay usable.
  void Unload(bool unloadAllLoadedObjects);
  bool IsUnloaded() const { return mArchive == nullptr; }

 private:
  struct Loaded {
    std::size_t entry;
    AssetType type;
    std::weak_ptr<Asset> asset;
  };
  AssetBundle() = default;
  // Index of the entry a name finds, or npos.
  std::size_t Find(std::string_view name) const;
  std::shared_ptr<Asset> LoadEntry(std::size_t entry, AssetType type);

  std::vector<std::uint8_t> mBytes;
  ::zip* mArchive = nullptr;
  std::vector<std::string> mNames;
  std::vector<std::uint64_t> mIndexes;  // archive index of each listed entry
  std::vector<Loaded> mLoaded;
};

}  // namespace engine
