/*
 * Loads asset bundles from the resource folder, keeps their assets in one name-to-asset map, and
 * answers lookups from that map or from the built-in resources. Load tasks run as coroutines over
 * frames and share one load slot, because the current bundle and its downloaded bytes sit in
 * single member fields. Separate lists of names record what is loaded, loading, waiting, due for
 * release, needed, static or blacklisted; callers edit them, and Update acts on releases, the
 * pending scene and the waiting queue once LoadFinish allows it. Releasing a bundle drops its
 * files from the map, so later lookups fall back on built-ins.
 */
#include "resources/ResourceManager.h"

#include <algorithm>
#include <utility>

#include "foundation/GLOBAL.h"
#include "foundation/GameEntry.h"
#include "tables/BundleLinked.h"
#include "tables/TableParser.h"
#include "foundation/ZR_CryptedTool.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WebRequest.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}
// Appends at the end, so the queues built with it are served in the order names were first added.
void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (!Contains(list, name)) list.push_back(name);
}
void Remove(std::vector<std::string>& list, const std::string& name) {
  list.erase(std::remove(list.begin(), list.end(), name), list.end());
}

// Any also means no type check in Cached, so a file without a known kind is matched by name alone.
engine::AssetType AssetTypeOfKind(EAssetKind kind) {
  switch (kind) {
    case EAssetKind::Text:
      return engine::AssetType::TextAsset;
    case EAssetKind::Template:
      return engine::AssetType::LayoutTemplate;
    case EAssetKind::Texture:
      return engine::AssetType::Texture;
    case EAssetKind::Audio:
      return engine::AssetType::AudioClip;
    case EAssetKind::Any:   // not in the link table: any asset
    case EAssetKind::None:  // no kind: load by name alone
      break;
  }
  return engine::AssetType::Any;
}

std::string DuplicateName(const std::string& name) { return "重复的档案名 " + name; }

}  // namespace

// Ends a bundle load on every way out, also when the task is dropped with its host: the
// bundle leaves the loading list, the shared bundle field is cleared and the slot is freed.
class ResourceManager::LoadGuard {
 public:
  // An empty bundle name means the load never entered the loading list, and the destructor then
  // leaves that list alone.
  LoadGuard(ResourceManager& owner, std::string bundle) : mOwner(owner), mBundle(std::move(bundle)) {}
  ~LoadGuard() {
    if (!mBundle.empty()) Remove(mOwner.mLoadingAssetBundle, mBundle);
    if (mHoldsSlot) {
      mOwner.assetbundle.reset();
      mOwner.DownloadData.reset();
      mOwner.mLoadSlotBusy = false;
    }
  }
  LoadGuard(const LoadGuard&) = delete;
  LoadGuard& operator=(const LoadGuard&) = delete;
  // Call this only after AcquireLoadSlot has returned. A task dropped while still waiting must not
  // free the slot or clear the fields that another load is using.
  void HoldSlot() { mHoldsSlot = true; }

 private:
  ResourceManager& mOwner;
  std::string mBundle;
  bool mHoldsSlot = false;
};

// --- manager hooks ----------------------------------------------------------------------

void ResourceManager::Initialize() {
  mNeedAssetbundle.clear();
  mWaitingAssetbundle.clear();
  mReleasingAssetBundle.clear();
  mLoadingAssetBundle.clear();
  mLoadingScene.clear();
  mLoadingSceneBundle.clear();
  mStaticAssetBundle.clear();
  mBlackListAssetBundle.clear();
  mBundleList.clear();
  mFileMap.clear();
  GameEntry::SetXEGameStatus(GameEntry::EXEGameStatus::Init);
  // Tables are read only while the application runs: with the entry object and this manager.
  TableParser::SetSource([](const std::string& tableName) -> std::optional<std::string> {
    if (!GameEntry::Instance() || !ResourceManager::HasInstance()) return std::nullopt;
    std::shared_ptr<engine::TextAsset> asset = ResourceManager::Instance().LoadTable(tableName);
    if (!asset || !asset->IsLoaded()) return std::nullopt;
    // The reference is good only while asset holds the object, so the bytes are copied into the
    // returned string.
    const auto& bytes = asset->GetBytes();
    return std::string(bytes.begin(), bytes.end());
  });
}

void ResourceManager::Update() {
  // While a load is unfinished nothing is released and no queue moves.
  if (!LoadFinish()) return;

  while (!mReleasingAssetBundle.empty()) {
    // The name is moved out before the erase, since ReleaseAssetbundle takes a reference and the
    // queue element is gone by then.
    std::string name = std::move(mReleasingAssetBundle.front());
    mReleasingAssetBundle.erase(mReleasingAssetBundle.begin());
    if (!name.empty()) ReleaseAssetbundle(name);
  }

  if (!mLoadingScene.empty()) {
    if (StartOnEntry(LoadScene(mLoadingScene, mLoadingSceneBundle)) == 0) {
      // Without the entry object no task can run the load: drop it rather than retry forever.
      GLOBAL::LogError("ResourceManager: no entry object to load scene " + mLoadingScene);
      mLoadingScene.clear();
      mLoadingSceneBundle.clear();
    }
    // The waiting queue is left untouched on a frame that has a scene pending.
    return;
  }

  // Bundles are loaded only by the load tasks their callers run; queued names are dropped,
  // stopping after one that is loaded, loading, empty or has no known folder.
  while (!mWaitingAssetbundle.empty()) {
    // With A unloaded but known, B already loaded, then C in the queue, one Update drops A, drops
    // B and stops; C stays for the next one.
    std::string name = std::move(mWaitingAssetbundle.front());
    mWaitingAssetbundle.erase(mWaitingAssetbundle.begin());
    if (Contains(mBundleList, name) || Contains(mLoadingAssetBundle, name) || name.empty() ||
        BundleLinkedManager::Instance().GetBundlePath_By_BundleName(name).empty())
      break;
  }
}

// --- loading bundles --------------------------------------------------------------------

engine::Task ResourceManager::AcquireLoadSlot() {
  while (mLoadSlotBusy) co_await engine::NextFrame{};
  // No await lies between seeing the slot free and taking it, so of several waiting tasks resumed
  // in turn only the first gets it; the others see it busy and wait on.
  mLoadSlotBusy = true;
}

std::optional<std::string> ResourceManager::LocalBundlePath(const std::string& fullPath) {
  // The folder and name come from the downloaded link table: a bundle must lie inside the
  // resource folder, never elsewhere in the data folder.
  std::optional<std::string> folder = engine::Files::Resolve(GLOBAL::FOLDER_RESOURCE_ROOT(), false);
  std::optional<std::string> path = engine::Files::Resolve(fullPath, false);
  // The slash test stops a sibling folder from passing as a prefix match. With the folder
  // "/data/res" (9 characters), "/data/res/ui/a" has '/' at index 9 and passes, while
  // "/data/res2/a" has '2' there and is refused. The size test refuses the folder itself and keeps
  // the index in range.
  if (!folder || !path || path->size() <= folder->size() + 1 ||
      path->compare(0, folder->size(), *folder) != 0 || (*path)[folder->size()] != '/')
    return std::nullopt;
  return path;
}

// Reads, decrypts and opens one bundle file. The caller must hold the load slot, because the bytes
// pass through the shared DownloadData field between awaits. On failure out stays null, which is
// the only sign the caller gets. The strings are taken by value so that they live in the coroutine
// across its awaits.
engine::Task ResourceManager::OpenBundle(std::string fullPath, const char* who,
                                         std::shared_ptr<engine::AssetBundle>& out) {
  out.reset();
  const std::string missing = std::string(who) + " " + fullPath + " not exist!!";
  std::optional<std::string> local = LocalBundlePath(fullPath);
  if (!local || !engine::Files::Exists(*local)) {
    GLOBAL::LogError(missing);
    co_return;
  }
  // The whole file is read with a local-file request, which completes on a later frame.
  {
    engine::WebRequest request = engine::WebRequest::Get("file://" + *local);
    co_await request.Send();
    if (request.HasError()) {
      GLOBAL::LogError(missing);
      co_return;
    }
    DownloadData = request.Bytes();
  }
  // The bytes are moved out, so DownloadData holds nothing usable from here until it is reset
  // below.
  std::vector<std::uint8_t> bytes = ZR_CryptedTool::DecryptedAssetBundle(std::move(*DownloadData));
  std::shared_ptr<engine::AssetBundle> bundle =
      co_await engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes));
  DownloadData.reset();
  out = std::move(bundle);
}

// Loads a bundle and caches its files. If the same bundle is already loading, it returns at once
// without waiting, so its end does not prove the bundle is loaded; mBundleList does.
engine::Task ResourceManager::LoadAssetbundleSync(std::string BundlePath, std::string BundleName) {
  if (BundleName.empty()) co_return;
  if (Contains(mLoadingAssetBundle, BundleName)) co_return;
  mLoadingAssetBundle.push_back(BundleName);
  // Created before the wait for the slot, so a task dropped while waiting still takes its name off
  // the loading list.
  LoadGuard guard(*this, BundleName);

  co_await AcquireLoadSlot();
  guard.HoldSlot();
  assetbundle.reset();

  std::shared_ptr<engine::AssetBundle> bundle;
  // The parts are joined without a separator, so the folder path has to bring its own slashes.
  co_await OpenBundle(GLOBAL::FOLDER_RESOURCE_ROOT() + BundlePath + BundleName, "LoadAssetbundleSync",
                      bundle);
  if (!bundle) co_return;
  assetbundle = bundle;

  // Already loaded: the map keeps the assets it has and this second copy is closed unused.
  if (Contains(mBundleList, BundleName)) {
    bundle->Unload(false);
    co_return;
  }

  if (BundleName == TABLE_BUNDLE) {
    // The table bundle is taken whole under the assets' own names; the link table is not asked for
    // a file list.
    for (std::shared_ptr<engine::Asset>& asset : bundle->LoadAllAssets()) {
      const std::string& name = asset->GetName();
      // On a duplicate name the first asset cached wins and the later one is skipped.
      if (mFileMap.count(name)) {
        engine::LogError(DuplicateName(name));
        continue;
      }
      mFileMap.emplace(name, std::move(asset));
    }
    AddOnce(mBundleList, BundleName);
  } else {
    const std::vector<std::string>* listed = BundleLinkedManager::Instance().GetFiles(BundleName);
    // Without a file list nothing can be cached, and the bundle is not marked as loaded, so a
    // later call tries it again.
    if (!listed || listed->empty()) {
      bundle->Unload(true);
      co_return;
    }
    // The list is the link table's own and is not changed while the application runs.
    for (const std::string& file : *listed) {
      if (mFileMap.count(file)) {
        engine::LogError(DuplicateName(file));
        continue;
      }
      const engine::AssetType type = AssetTypeOfKind(BundleLinkedManager::Instance().GetFileType(file));
      // The map is checked again after this await because UILoad may have cached the same name in
      // the meantime.
      std::shared_ptr<engine::Asset> asset = co_await bundle->LoadAssetAsync(file, type);
      // A listed file the bundle does not hold stays uncached, so lookups fall back on the
      // built-in resource of that name.
      if (asset && !mFileMap.count(file)) mFileMap.emplace(file, std::move(asset));
    }
    // Marked only after the last file, so a bundle dropped halfway never counts as loaded.
    AddOnce(mBundleList, BundleName);
  }
  bundle->Unload(false);
}

engine::Task ResourceManager::LoadUIAssetbundleSync(std::string BundlePath, std::string BundleName) {
  // The old UI bundle is let go before the name is checked, so an empty name simply leaves no UI
  // bundle open.
  uiAssetbundle.reset();
  if (BundleName.empty()) co_return;
  // The UI bundle is not entered in the loading list; the guard is here only for the slot.
  LoadGuard guard(*this, std::string());
  co_await AcquireLoadSlot();
  guard.HoldSlot();

  std::shared_ptr<engine::AssetBundle> bundle;
  co_await OpenBundle(GLOBAL::FOLDER_RESOURCE_ROOT() + BundlePath + BundleName, "LoadUIAssetbundleSync",
                      bundle);
  uiAssetbundle = std::move(bundle);
  if (!uiAssetbundle) GLOBAL::LogError("LoadUIAssetbundleSync uiAssetbundle = null!!");
}

engine::Task ResourceManager::PreloadTableSync() {
  co_await LoadAssetbundleSync(TABLE_BUNDLE_PATH, TABLE_BUNDLE);
}

void ResourceManager::LoadAllInitResource() { AddStaticAssetBundleList(UI_BUNDLE); }

// --- looking up assets ------------------------------------------------------------------

bool ResourceManager::InCheckVersion() {
  const GameEntry* main = GameEntry::Instance();
  return main && main->GameStatus() == EGameStatus::CheckVersion;
}

std::shared_ptr<engine::Asset> ResourceManager::Builtin(const std::string& name, engine::AssetType type) {
  if (name.empty()) return nullptr;
  return engine::Resources::Load(name, type);
}

// A cached asset of another type counts as not found. A name cached as a TextAsset and asked for
// as a Texture gives null here, and Load then tries the built-in texture of that name.
std::shared_ptr<engine::Asset> ResourceManager::Cached(const std::string& name,
                                                       engine::AssetType type) const {
  auto it = mFileMap.find(name);
  if (it == mFileMap.end() || !it->second) return nullptr;
  if (type != engine::AssetType::Any && it->second->GetType() != type) return nullptr;
  return it->second;
}

std::shared_ptr<engine::Asset> ResourceManager::Load(const std::string& ResourceName,
                                                     engine::AssetType type) {
  // During the version check the cache is passed over, and only built-in resources are served.
  if (InCheckVersion()) return Builtin(ResourceName, type);
  if (auto cached = Cached(ResourceName, type)) return cached;
  return Builtin(ResourceName, type);
}

std::shared_ptr<engine::Asset> ResourceManager::UILoad(const std::string& ResourceName,
                                                       engine::AssetType type) {
  if (InCheckVersion()) return Builtin(ResourceName, type);
  if (!mFileMap.count(ResourceName)) {
    if (!uiAssetbundle) return Builtin(ResourceName, type);
    // The bundle is asked for the link table's type, not the caller's; the caller's type is
    // applied afterwards by Cached.
    const engine::AssetType listed =
        AssetTypeOfKind(BundleLinkedManager::Instance().GetFileType(ResourceName));
    std::shared_ptr<engine::Asset> asset = uiAssetbundle->LoadAsset(ResourceName, listed);
    if (!asset) asset = Builtin(ResourceName, type);
    if (!asset) return nullptr;
    // A built-in found in place of a bundle file is cached too, so CloseUIBundleWhenComplete
    // counts that file as taken. The entry must be in the map before that call, or the last file
    // would not close the bundle.
    mFileMap.emplace(ResourceName, std::move(asset));
    CloseUIBundleWhenComplete();
  }
  if (auto cached = Cached(ResourceName, type)) return cached;
  return Builtin(ResourceName, type);
}

void ResourceManager::CloseUIBundleWhenComplete() {
  if (!uiAssetbundle) return;
  const std::vector<std::string>* listed = BundleLinkedManager::Instance().GetFiles(UI_BUNDLE);
  // With nothing listed there is no way to tell when every layout was taken: keep it open.
  if (!listed || listed->empty()) return;
  // With "a" and "b" listed and only "a" cached, the bundle stays open; once "b" is cached too, it
  // is closed.
  for (const std::string& file : *listed)
    if (!file.empty() && !mFileMap.count(file)) return;
  uiAssetbundle->Unload(false);
  uiAssetbundle.reset();
}

std::shared_ptr<engine::TextAsset> ResourceManager::LoadTable(const std::string& ResourceName) {
  // The type check in Cached is what permits the unchecked cast.
  if (auto cached = Cached(ResourceName, engine::AssetType::TextAsset))
    return std::static_pointer_cast<engine::TextAsset>(cached);
  if (ResourceName.empty()) return nullptr;
  return engine::Resources::Load<engine::TextAsset>(std::string(BUILTIN_TABLE_FOLDER) + ResourceName);
}

// --- managing the lists -----------------------------------------------------------------

void ResourceManager::AddLoadList(const std::string& BundleName) {
  if (Contains(mBlackListAssetBundle, BundleName)) return;
  // Cancels a pending release before the loaded check, so a loaded bundle that is wanted again
  // stays. A blacklisted name returns earlier and keeps its pending release.
  Remove(mReleasingAssetBundle, BundleName);
  if (Contains(mBundleList, BundleName) || Contains(mLoadingAssetBundle, BundleName)) return;
  AddOnce(mWaitingAssetbundle, BundleName);
}

// Queues a release that Update carries out later. A static bundle is spared unless forced, and
// forcing also ends its static mark. Taking the name off the waiting list mirrors AddLoadList, so
// a name is never in both queues.
void ResourceManager::AddReleaseList(const std::string& BundleName, bool Force) {
  if (Contains(mStaticAssetBundle, BundleName)) {
    if (!Force) return;
    Remove(mStaticAssetBundle, BundleName);
  }
  Remove(mWaitingAssetbundle, BundleName);
  AddOnce(mReleasingAssetBundle, BundleName);
}

void ResourceManager::ReleaseAssetbundle(const std::string& BundleName) {
  if (!Contains(mBundleList, BundleName)) return;
  Remove(mBundleList, BundleName);
  // Only the map's hold is dropped; an asset lives on while someone else still shares it.
  if (const std::vector<std::string>* files = BundleLinkedManager::Instance().GetFiles(BundleName))
    for (const std::string& file : *files) mFileMap.erase(file);
}

void ResourceManager::AddStaticAssetBundleList(const std::string& BundleName) {
  AddOnce(mStaticAssetBundle, BundleName);
}
void ResourceManager::RemoveStaticAssetBundleList(const std::string& BundleName) {
  Remove(mStaticAssetBundle, BundleName);
}
void ResourceManager::AddBlackListAssetbundle(const std::string& BundleName) {
  AddOnce(mBlackListAssetBundle, BundleName);
}
void ResourceManager::RemoveBlackListAssetBundle(const std::string& BundleName) {
  Remove(mBlackListAssetBundle, BundleName);
}

// Queues for release what is loaded or loading but not needed. With A and B loaded, C loading and
// only B needed, A and C are queued.
void ResourceManager::ManageResources(bool Force) {
  std::vector<std::string> candidates = mBundleList;
  candidates.insert(candidates.end(), mLoadingAssetBundle.begin(), mLoadingAssetBundle.end());
  for (const std::string& name : candidates)
    if (!name.empty() && !Contains(mNeedAssetbundle, name)) AddReleaseList(name, Force);
}

void ResourceManager::ReleaseResource(const std::string& FileName, bool Force) {
  if (FileName.empty()) return;
  // An empty bundle name may be queued here; Update skips it.
  AddReleaseList(BundleLinkedManager::Instance().GetBundleName(FileName), Force);
}

void ResourceManager::ReleaseResource(const std::vector<std::string>& FileNames, bool) {
  // Each file is released unforced whatever flag is passed, so static bundles stay.
  for (const std::string& file : FileNames) ReleaseResource(file, false);
}

// --- the preload list -------------------------------------------------------------------

void ResourceManager::AddPreloadResourceList_By_Bundle(const std::string& BundleName) {
  if (!BundleName.empty()) AddOnce(mNeedAssetbundle, BundleName);
}

void ResourceManager::AddPreloadResourceList(const std::string& FileName) {
  AddPreloadResourceList_By_Bundle(BundleLinkedManager::Instance().GetBundleName(FileName));
}

void ResourceManager::ClearPreloadResourceList() { mNeedAssetbundle.clear(); }

void ResourceManager::PreloadLoadingTexture(const std::string& TextureName) {
  AddPreloadResourceList(TextureName);
}

// Queues the needed bundles and returns a task to wait on. It releases nothing and opens no bundle
// itself.
engine::TaskId ResourceManager::ManageResourcesAndPreload() {
  std::vector<std::string> preload = mNeedAssetbundle;
  for (const std::string& name : preload) AddLoadList(name);
  return StartOnEntry(WaitLoading());
}

engine::TaskId ResourceManager::PreloadAssetbundle(const std::string& BundleName) {
  // Also put on the needed list, so that ManageResources does not queue it for release.
  AddPreloadResourceList_By_Bundle(BundleName);
  AddLoadList(BundleName);
  return StartOnEntry(WaitLoading());
}

engine::TaskId ResourceManager::PreloadResource(const std::string& FileName) {
  const std::string bundle = BundleLinkedManager::Instance().GetBundleName(FileName);
  if (!bundle.empty()) {
    AddPreloadResourceList_By_Bundle(bundle);
    AddLoadList(bundle);
  }
  // A file with no bundle queues nothing, but the caller still gets a task to wait on.
  return StartOnEntry(WaitLoading());
}

engine::TaskId ResourceManager::PreloadResource(const std::vector<std::string>& FileNames) {
  for (const std::string& file : FileNames) {
    const std::string bundle = BundleLinkedManager::Instance().GetBundleName(file);
    if (bundle.empty()) continue;
    AddPreloadResourceList_By_Bundle(bundle);
    AddLoadList(bundle);
  }
  return StartOnEntry(WaitLoading());
}

engine::Task ResourceManager::WaitLoading() {
  while (!IsResoureceReady()) co_await engine::NextFrame{};
}

// --- scenes -----------------------------------------------------------------------------

engine::TaskId ResourceManager::LoadLevelAsync(const std::string& SceneName) {
  // Only records the request; Update starts the load itself.
  mLoadingScene = SceneName;
  return StartOnEntry(WaitLoading());
}

engine::TaskId ResourceManager::PreLoadScenes() { return StartOnEntry(StartPreLoadScenes()); }

engine::Task ResourceManager::StartPreLoadScenes() { co_await engine::NextFrame{}; }

// The name is taken by value because Update passes mLoadingScene, which is cleared at the end of
// this task and may be replaced while it is suspended.
engine::Task ResourceManager::LoadScene(std::string SceneName, std::string) {
  if (SceneName.empty()) co_return;
  mLoadSceneFinish = false;
  if (engine::SceneManager::GetActiveSceneName() == SceneName) {
    if (!engine::SceneManager::LoadScene(SceneName)) GLOBAL::LogError("LoadScene: no scene " + SceneName);
    co_await engine::NextFrame{};
  } else {
    // Assets are freed as their last holder lets go; there is no collection pass to run.
    co_await engine::NextFrame{};
    if (!engine::SceneManager::LoadScene(SceneName)) GLOBAL::LogError("LoadScene: no scene " + SceneName);
    co_await engine::NextFrame{};
  }
  // Reached for a missing scene too, which is only logged; clearing the request keeps Update from
  // starting it again.
  mLoadSceneFinish = true;
  mLoadingScene.clear();
  mLoadingSceneBundle.clear();
}

// Runs the task on the entry object's game object. Without that object the task is discarded and 0
// is returned, which Update reads as not started.
engine::TaskId ResourceManager::StartOnEntry(engine::Task task) {
  GameEntry* main = GameEntry::Instance();
  if (!main) return 0;
  return mTasks.Start(main->GetGameObject(), std::move(task));
}
