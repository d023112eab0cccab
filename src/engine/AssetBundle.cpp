/*
 * Reads assets out of a zip archive held in memory, through libzip. Loading opens the archive over
 * the bundle's own bytes and lists its file entries; mNames and mIndexes run in parallel, so a
 * position in one is valid in the other. A lookup turns a name into such a position, and LoadEntry
 * inflates that entry, checks it and passes it to MakeAsset. The bundle tracks loaded assets only
 * weakly, so their holders decide how long they live. The bytes must stay in place for as long as
 * the archive is open.
 */
#include "engine/AssetBundle.h"

#include "engine/AsciiCase.h"

#include <zip.h>

#include "engine/Log.h"

namespace engine {

namespace {

// Larger entries are refused rather than inflated into memory.
constexpr std::uint64_t MAX_ENTRY_SIZE = 256ull << 20;

std::string_view FileNameOf(std::string_view path) {
  auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
  // The smallest archive is its 22-byte end record; the library would take no bytes at all
  // for an empty archive, but an empty file is a failed download, not a bundle.
  if (bytes.size() < 22) {
    LogWarning("AssetBundle.LoadFromMemory: not a readable bundle");
    return nullptr;
  }
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->mBytes = std::move(bytes);
  zip_error_t error;
  zip_error_init(&error);
  // The source only reads the bundle's own copy of the bytes, which outlives the archive.
  zip_source_t* source = zip_source_buffer_create(bundle->mBytes.data(), bundle->mBytes.size(), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    return nullptr;
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  zip_error_fini(&error);
  if (!archive) {
    // A successful open hands the source to the archive; after a failed one it still belongs to
    // the caller.
    zip_source_free(source);
    LogWarning("AssetBundle.LoadFromMemory: not a readable bundle");
    return nullptr;
  }
  // Stored before the entries are read, so that the early return below closes the archive through
  // the destructor.
  bundle->mArchive = archive;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    if (!name) return nullptr;
    std::string_view n(name);
    if (n.empty() || n.back() == '/') continue;  // a folder entry
    bundle->mNames.emplace_back(n);
    // Skipped folders make positions differ from archive indexes: with "ui/" and "ui/a.png",
    // position 0 maps to index 1.
    bundle->mIndexes.push_back(static_cast<std::uint64_t>(i));
  }
  return bundle;
}

AssetBundleCreateRequest AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
  // Holding the bytes through a shared pointer lets the lambda be copied without copying them.
  // They are moved out when it runs, so it can produce the bundle only once.
  auto held = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
  return AssetBundleCreateRequest::Start([held] { return LoadFromMemory(std::move(*held)); });
}

AssetBundle::~AssetBundle() {
  // Runs before the members are destroyed, so mBytes is still there while the archive closes.
  if (mArchive) zip_discard(mArchive);
}

// Within a pass, full paths come before file names, and those before names without extension; the
// first entry in archive order wins. For "ui/Login.png", "Login" matches in the first pass and
// "login" in the second.
std::size_t AssetBundle::Find(std::string_view name) const {
  if (name.empty()) return std::string::npos;
  // Exact matches first, then the same without letter case.
  for (int pass = 0; pass < 2; ++pass) {
    auto same = [&](std::string_view a) { return pass == 0 ? a == name : EqualsIgnoreCase(a, name); };
    for (std::size_t i = 0; i < mNames.size(); ++i)
      if (same(mNames[i])) return i;
    for (std::size_t i = 0; i < mNames.size(); ++i)
      if (same(FileNameOf(mNames[i]))) return i;
    for (std::size_t i = 0; i < mNames.size(); ++i)
      if (same(AssetNameOf(mNames[i]))) return i;
  }
  return std::string::npos;
}

bool AssetBundle::Contains(std::string_view name) const { return Find(name) != std::string::npos; }

std::shared_ptr<Asset> AssetBundle::LoadEntry(std::size_t entry, AssetType type) {
  if (!mArchive || entry >= mNames.size()) return nullptr;
  // Settled before the search below, so that Any and the explicit type share one loaded asset.
  if (type == AssetType::Any) type = AssetTypeOfPath(mNames[entry]);
  // While somebody holds the asset, the same object is returned; once it has expired, the entry is
  // read again.
  for (auto& l : mLoaded)
    if (l.entry == entry && l.type == type)
      if (auto a = l.asset.lock()) return a;

  const zip_uint64_t index = mIndexes[entry];
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(mArchive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      st.size > MAX_ENTRY_SIZE) {
    LogWarning("AssetBundle: entry " + mNames[entry] + " cannot be read");
    return nullptr;
  }
  zip_file_t* file = zip_fopen_index(mArchive, index, 0);
  if (!file) {
    LogWarning("AssetBundle: entry " + mNames[entry] + " cannot be opened");
    return nullptr;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.size));
  std::size_t got = 0;
  bool ok = true;
  // One read may return fewer bytes than asked for; an end or error before the stated size counts
  // as corrupt.
  while (got < bytes.size()) {
    zip_int64_t n = zip_fread(file, bytes.data() + got, bytes.size() - got);
    if (n <= 0) {
      ok = false;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  // Reading on to the end makes the archive check the entry's checksum.
  std::uint8_t extra;
  if (ok && zip_fread(file, &extra, 1) != 0) ok = false;
  zip_fclose(file);
  if (!ok) {
    LogWarning("AssetBundle: entry " + mNames[entry] + " is corrupt");
    return nullptr;
  }
  auto asset = MakeAsset(mNames[entry], type, std::move(bytes));
  if (!asset) return nullptr;
  mLoaded.push_back({entry, type, asset});
  return asset;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name, AssetType type) {
  if (!mArchive) return nullptr;
  std::size_t entry = Find(name);
  if (entry == std::string::npos) return nullptr;
  return LoadEntry(entry, type);
}

AssetBundleRequest AssetBundle::LoadAssetAsync(std::string_view name, AssetType type) {
  // The request keeps the bundle alive and owns a copy of the name, since the caller's view may be
  // gone when it runs. The bundle must already be owned by a shared_ptr.
  std::shared_ptr<AssetBundle> self = shared_from_this();
  std::string n(name);
  return AssetBundleRequest::Start([self, n, type] { return self->LoadAsset(n, type); });
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets(AssetType type) {
  std::vector<std::shared_ptr<Asset>> out;
  for (std::size_t i = 0; i < mNames.size(); ++i) {
    // Filters by extension alone, so a ".txt" entry is not tried as a texture here, although
    // LoadAsset can read it as one. Entries that fail to load are left out.
    if (type != AssetType::Any && AssetTypeOfPath(mNames[i]) != type) continue;
    if (auto a = LoadEntry(i, type)) out.push_back(std::move(a));
  }
  return out;
}

// The archive closes before its bytes are freed. Assets left loaded keep working, as they hold
// their own content, but clearing mLoaded means a later call with true no longer reaches them. The
// names stay listed, so Contains still finds them while loading gives null.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (mArchive) {
    zip_discard(mArchive);
    mArchive = nullptr;
  }
  if (unloadAllLoadedObjects)
    for (auto& l : mLoaded)
      if (auto a = l.asset.lock()) a->Unload();
  mLoaded.clear();
  std::vector<std::uint8_t>().swap(mBytes);
}

}  // namespace engine
