#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Files.h"
#include "engine/Registry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Ordered by path, then type; looked up by a path's view, so that a load found here makes no
// string of its path.
struct KeyLess {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    const std::string_view pa = a.first, pb = b.first;
    if (const int c = pa.compare(pb); c != 0) return c < 0;
    return a.second < b.second;
  }
};
using CacheMap = std::map<std::pair<std::string, AssetType>, std::shared_ptr<Asset>, KeyLess>;

CacheMap& Cache() {
  static CacheMap cache;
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

// A load's path and type, for the pump step that runs it. Jobs are kept for the next loads
// once their work ran: a path no longer than one seen before is copied into kept room.
struct LoadJob {
  std::string path;
  AssetType type = AssetType::Any;
};

// A job that no request holds (only the list does). Main thread only, as the pumps are.
std::shared_ptr<LoadJob> TakeJob() {
  constexpr std::size_t KEPT = 64;
  static auto* jobs = new std::vector<std::shared_ptr<LoadJob>>();
  for (const auto& j : *jobs)
    if (j.use_count() == 1) return j;
  auto job = std::make_shared<LoadJob>();
  if (jobs->size() < KEPT) jobs->push_back(job);
  return job;
}

}  // namespace

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetType type) {
  auto& cache = Cache();
  if (auto it = cache.find(std::pair<std::string_view, AssetType>(path, type)); it != cache.end())
    return it->second;
  auto asset = Find(path, type);
  if (asset) cache.emplace(std::make_pair(std::string(path), type), asset);
  return asset;
}

ResourceRequest Resources::LoadAsync(std::string_view path, AssetType type) {
  // The path is copied now: the caller's text may go before the next frame.
  std::shared_ptr<LoadJob> job = TakeJob();
  job->path.assign(path);
  job->type = type;
  // A plain pointer keeps the work inside std::function's room; the request holds the job
  // until the work ran.
  const LoadJob* j = job.get();
  return ResourceRequest::Start([j] { return Load(j->path, j->type); }, std::move(job));
}

}  // namespace engine
