#pragma once
// The one place the client obtains its assets. Bundles (".qx") from the local resource
// folder are opened, the assets the link table names are taken into a cache keyed by asset
// name, and the bundle is closed again; a lookup that misses the cache falls back on the
// built-in resources, so the client also runs without downloaded bundles.
//
// Three bundles have a role of their own: the UI bundle "ui.qx" (kept open, read one layout
// at a time and closed once every layout it lists is cached), the table bundle "table.qx" in
// "data/" (every asset cached at once; the configuration tables read from it) and the hot-fix
// bundle (opened by its own loader).
//
// Loads are tasks run on the entry object; one bundle load runs at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "engine/Asset.h"
#include "engine/AssetBundle.h"
#include "engine/Task.h"

class ResourceManager : public ManagerBase<ResourceManager> {
 public:
  static constexpr const char* TABLE_BUNDLE = "table.qx";
  static constexpr const char* TABLE_BUNDLE_PATH = "data/";
  static constexpr const char* UI_BUNDLE = "ui.qx";
  // Built-in copies of the configuration tables: "<built-in folder>/tables/<TableName>.bytes",
  // the same stored form as the entries of the table bundle. The build puts them there.
  static constexpr const char* BUILTIN_TABLE_FOLDER = "tables/";

  ResourceManager() { mLoadSceneFinish = true; }

  // --- manager hooks ---
  // Empties every list and the cache, marks the entry object's phase as Init and makes the
  // table engine read its tables through LoadTable.
  void Initialize() override;
  // Releases queued bundles, starts a queued scene load, drops the waiting list; nothing
  // while a bundle or scene load runs.
  void Update() override;

  // --- loading bundles (tasks the caller runs or awaits) ---
  // Opens FOLDER_RESOURCE_ROOT + BundlePath + BundleName and caches the assets the link table
  // lists for it (every asset, for the table bundle).
  virtual engine::Task LoadAssetbundleSync(std::string BundlePath, std::string BundleName);
  // Opens the UI bundle and keeps it open; nothing is cached yet.
  engine::Task LoadUIAssetbundleSync(std::string BundlePath, std::string BundleName);
  // Loads "table.qx" from "data/".
  engine::Task PreloadTableSync();
  // Marks "ui.qx" static.
  void LoadAllInitResource();

  // --- looking up assets (a miss gives null) ---
  // While the game status is CheckVersion the built-in resource; otherwise the cached asset
  // when it is of the type, else the built-in resource. AssetType::Any accepts any type.
  std::shared_ptr<engine::Asset> Load(const std::string& ResourceName, engine::AssetType type);
  template <class T>
  std::shared_ptr<T> Load(const std::string& ResourceName) {
    return std::static_pointer_cast<T>(Load(ResourceName, TypeOf<T>()));
  }
  // Window layouts and other UI assets: as Load, but a name not cached yet is taken from
  // the open UI bundle (and cached), which is closed once all its listed files are cached.
  std::shared_ptr<engine::Asset> UILoad(const std::string& ResourceName, engine::AssetType type);
  template <class T>
  std::shared_ptr<T> UILoad(const std::string& ResourceName) {
    return std::static_pointer_cast<T>(UILoad(ResourceName, TypeOf<T>()));
  }
  // A configuration table's asset: the cached text asset, else the built-in one. Whatever
  // the game status.
  std::shared_ptr<engine::TextAsset> LoadTable(const std::string& ResourceName);

  // --- managing the lists ---
  void AddLoadList(const std::string& BundleName);
  void AddReleaseList(const std::string& BundleName, bool Force);
  void ReleaseAssetbundle(const std::string& BundleName);
  void AddStaticAssetBundleList(const std::string& BundleName);
  void RemoveStaticAssetBundleList(const std::string& BundleName);
  void AddBlackListAssetbundle(const std::string& BundleName);
  void RemoveBlackListAssetBundle(const std::string& BundleName);
  // Queues every loaded or loading bundle that is not on the preload list for release;
  // static bundles only when forced (they then stop being static).
  virtual void ManageResources(bool Force);
  void ReleaseResource(const std::string& FileName, bool Force);
  void ReleaseResource(const std::vector<std::string>& FileNames, bool Force);
  void ReleaseResource_By_Bundle(const std::string&) {}

  // --- the preload list ---
  void AddPreloadResourceList_By_Bundle(const std::string& BundleName);
  void AddPreloadResourceList(const std::string& FileName);
  void AddPreloadResourceList(const std::vector<std::string>&) {}
  virtual void ClearPreloadResourceList();
  void PreloadLoadingTexture(const std::string& TextureName);
  // Queues the preload list and starts WaitLoading; its task id (0 without an entry object).
  virtual engine::TaskId ManageResourcesAndPreload();
  engine::TaskId PreloadAssetbundle(const std::string& BundleName);
  engine::TaskId PreloadResource(const std::string& FileName);
  engine::TaskId PreloadResource(const std::vector<std::string>& FileNames);
  void LoadAssetbundle(const std::string&, const std::string&) {}
  void PreloadTable() {}

  // Ends once nothing is queued, loading or releasing and no scene load is pending.
  engine::Task WaitLoading();

  // --- scenes ---
  // Queues the scene for the per-frame update and starts WaitLoading.
  engine::TaskId LoadLevelAsync(const std::string& SceneName);
  engine::TaskId PreLoadScenes();
  engine::Task StartPreLoadScenes();
  engine::Task LoadScene(std::string SceneName, std::string BundleName = {});

  bool LoadFinish() const { return mLoadingAssetBundle.empty() ? mLoadSceneFinish : false; }
  bool IsResoureceReady() const {
    return mReleasingAssetBundle.empty() && mWaitingAssetbundle.empty() && mLoadingAssetBundle.empty() &&
           mLoadingScene.empty() && LoadFinish();
  }

  // --- state (bundle names carry their extension, bundle paths end in "/") ---
  std::vector<std::string> mNeedAssetbundle;       // preload list: never released by ManageResources
  std::vector<std::string> mWaitingAssetbundle;    // queued by AddLoadList
  std::vector<std::string> mReleasingAssetBundle;  // released by the next update
  std::vector<std::string> mLoadingAssetBundle;    // bundles whose load task runs
  std::string mLoadingScene;
  std::string mLoadingSceneBundle;
  std::vector<std::string> mStaticAssetBundle;     // kept by ManageResources unless forced
  std::vector<std::string> mBlackListAssetBundle;  // ignored by AddLoadList
  std::vector<std::string> mBundleList;            // loaded: their assets are cached
  std::unordered_map<std::string, std::shared_ptr<engine::Asset>> mFileMap;
  bool mLoadSceneFinish = true;
  std::shared_ptr<engine::AssetBundle> uiAssetbundle;
  std::shared_ptr<engine::AssetBundle> assetbundle;
  std::optional<std::vector<std::uint8_t>> DownloadData;

 private:
  template <class T>
  static constexpr engine::AssetType TypeOf() {
    if constexpr (std::is_same_v<T, engine::Asset>)
      return engine::AssetType::Any;
    else
      return T::TYPE;
  }
  static bool InCheckVersion();
  static std::shared_ptr<engine::Asset> Builtin(const std::string& name, engine::AssetType type);
  // The cached asset when it is of the type, else null.
  std::shared_ptr<engine::Asset> Cached(const std::string& name, engine::AssetType type) const;
  // Reads a bundle file into DownloadData and builds it into out; null (and logged) when the
  // file is missing or unreadable. The caller holds the load slot.
  // The absolute path of a bundle file inside the resource folder; nothing for a path that
  // leaves it.
  static std::optional<std::string> LocalBundlePath(const std::string& fullPath);
  engine::Task OpenBundle(std::string fullPath, const char* who, std::shared_ptr<engine::AssetBundle>& out);
  // Waits until no other bundle load runs, then takes the slot.
  engine::Task AcquireLoadSlot();
  class LoadGuard;
  engine::TaskId StartOnEntry(engine::Task task);
  void CloseUIBundleWhenComplete();

  // True while a task holds the bundle-load slot (the shared DownloadData and assetbundle).
  bool mLoadSlotBusy = false;
  engine::TaskScope mTasks;  // last: its tasks end before the other members go
};
