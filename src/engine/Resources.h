#pragma once
// Built-in resources: the files of the built-in data folder (Files::GetBuiltinDir), found by
// a "/" separated path relative to it, with or without the file's extension
// ("SystemFont/Unicode_New", "FishRes/NewPrefab/Fish_1"). Without an extension, the files of
// that name in the folder are tried in name order and the first that is of the asked type
// wins. A path that would leave the folder finds nothing.

#include <memory>
#include <string_view>

#include "engine/Asset.h"
#include "engine/AsyncRequest.h"

namespace engine {

using ResourceRequest = AsyncRequest<Asset>;

class Resources {
 public:
  // Null when nothing of that path and type is there. The same asset is given again while
  // the built-in cache keeps it.
  static std::shared_ptr<Asset> Load(std::string_view path, AssetType type = AssetType::Any);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, T::TYPE));
  }
  // The same, completing on a later frame; awaitable from a task.
  static ResourceRequest LoadAsync(std::string_view path, AssetType type = AssetType::Any);
};

}  // namespace engine
