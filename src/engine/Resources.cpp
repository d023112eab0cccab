#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Registry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::map<std::pair<std::string, AssetType>, std::shared_ptr<Asset>>& Cache() {
  static std::map<std::pair<std::string, AssetType>, std::shared_ptr<Asset>> cache;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Registry::AddReset("engine.Resources", [] { cache.clear(); });
  }
  return cache;
}

// The absolute path inside the built-in folder, or nothing.
std::optional<std::string> InBuiltin(std::string_view relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos)
    return std::nullopt;
  const std::string& root = Files::GetBuiltinDir();
  auto resolved = Files::Resolve(root + "/" + std::string(relative));
  if (!resolved || resolved->size() <= root.size() + 1 || resolved->compare(0, root.size(), root) != 0 ||
      (*resolved)[root.size()] != '/')
    return std::nullopt;
  return resolved;
}

std::shared_ptr<Asset> TryFile(const std::string& absolute, AssetType type) {
  auto bytes = Files::ReadAllBytes(absolute);
  if (!bytes) return nullptr;
  return MakeAsset(absolute, type, std::move(*bytes));
}

std::shared_ptr<Asset> Find(std::string_view path, AssetType type) {
  auto full = InBuiltin(path);
  if (!full) return nullptr;
  std::error_code ec;
  if (fs::is_regular_file(*full, ec))
    if (auto a = TryFile(*full, type)) return a;
  // Extension inferred: the files of the folder whose name without its extension matches.
  const fs::path p(*full);
  const std::string stem = p.filename().string();
  std::vector<std::string> candidates;
  for (fs::directory_iterator it(p.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file != stem && AssetNameOf(file) == stem) candidates.push_back(it->path().string());
  }
  std::sort(candidates.begin(), candidates.end());
  for (const auto& c : candidates)
    if (auto a = TryFile(c, type)) return a;
  return nullptr;
}

}  // namespace

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetType type) {
  auto& cache = Cache();
  auto key = std::make_pair(std::string(path), type);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto asset = Find(path, type);
  if (asset) cache.emplace(std::move(key), asset);
  return asset;
}

ResourceRequest Resources::LoadAsync(std::string_view path, AssetType type) {
  std::string p(path);
  return ResourceRequest::Start([p, type] { return Load(p, type); });
}

}  // namespace engine
