#pragma once
// The start-up update flow: package-control file, resource update, hot-fix scripts and the
// table bundle, run as a state machine while the game status is CheckVersion. The entry
// object calls Update once per frame and moves on to Login once IsUpdateFinish is true.
//
// Every state that starts a task first moves to Waiting, so one task runs at a time; the
// tasks run on the entry object. Questions and errors go to the message box through a hook;
// Error is left only through the box's answer.
//
// The resource folder is filled from the server's resource list: every entry's bytes are
// checked against the list's size and MD5 before they replace the file on the device, files
// the list does not name are deleted, and the server's list then becomes the local list.

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "update/InitLoadingWnd.h"
#include "update/PackageControl.h"
#include "update/ResourceList.h"
#include "foundation/ZR_Singleton.h"
#include "engine/AssetBundle.h"
#include "engine/Files.h"
#include "engine/LuaEnv.h"
#include "engine/Task.h"

class ZR_VersionManager : public ManagerBase<ZR_VersionManager> {
 public:
  enum class UpdateStatus {
    None = 0,
    CheckVersion = 1,
    AskUpdateVersion = 2,
    SystemInMaintenance = 3,
    CheckResource = 4,
    AskUpdateResource = 5,
    DownloadResource = 6,
    LoadHotfix = 7,
    LoadTable = 8,
    Finish = 9,
    Waiting = 10,
    Error = 11,
  };

  // What the flow needs of the window framework and the HTTP sender. Without a message-box
  // hook the window framework's message box asks; an unset address hook does nothing.
  struct Hooks {
    // The message box: its text, whether the mask shows, and the callback that learns the
    // answer (true for OK, false for the close button).
    std::function<void(const std::string& content, bool mask, std::function<void(bool OK)> callback)>
        ShowNormalMsg1;
    // The HTTP API's base address from the package-control record (WebGLOBAL.mURL).
    std::function<void(const std::string& url)> SetWebURL;
  };
  static Hooks& GetHooks();
  // The switches of a package-control record that belong to the subsystems (the shop's payment
  // channels, the lobby's festival effect). Filled when the program loads and kept across
  // resets; unset, the switches are not applied.
  struct PackageHooks {
    std::function<void(const PackageControlInfo& info)> ApplySwitches;
  };
  static PackageHooks& GetPackageHooks();

  // A queue of files: relative name -> the size that weighs the progress bar, in queue order.
  using FileQueue = std::vector<std::pair<std::string, int>>;

  // The client's package version number, the second half of its package-control key.
  static constexpr int SYSTEM_PACKAGEVERSION = 1200;

  // --- texts ---
  static constexpr const char* TIPS_CHECK_VERSION = "ဗားရွင္းစစ္ေဆးျခင္း။";
  static constexpr const char* TIPS_NETWORK_ERROR = "အင္တာနက္ဖြင့္ထားလား ျပန္စစ္ေဆးပါ ၿပီးမွ ဂိမ္းကိုဝင္ပါ။";
  static constexpr const char* TIPS_NEW_VERSION = "ဗားရွင္းအသစ္ရၿပီ သင္ရယူလိုပါသလား။";
  static constexpr const char* TIPS_CHECK_RESOURCE = "အရင္းအျမစ္ စစ္ေဆးျခင္း။";
  static constexpr const char* TIPS_DOWNLOAD = "အရင္းအျမစ္ အသစ္မြမ္းမံျပင္ဆင္ျခင္း…{0}/{1}";
  static constexpr const char* TIPS_COPY = "အရင္းအျမစ္ အသစ္မြမ္းမံျပင္ဆင္ျခင္း(အင္တာနက္ ေဘလ္မကုန္ပါ)။";
  static constexpr const char* TIPS_RESOURCE_ERROR = "အရင္းအျမစ္ ျပင္ဆင္မႈ႕အမွား";
  static constexpr int RESOURCE_ERROR_NUMBER = 2;

  // --- files, relative to the resource folder (or the built-in folder for the package) ---
  static constexpr const char* RESOURCE_LIST_FILE = "MD5/Updata.ver";
  static constexpr const char* HOTFIX_FILE = "data/hotfixs.qx";

  // --- manager hooks ---
  // Marks the entry object's phase as Init, resets the flow, creates the loading window and
  // the list containers.
  void Initialize() override;
  // The current state's action, then the loading window's own update.
  void Update() override;
  bool IsUpdateFinish() const { return mStatus == UpdateStatus::Finish; }
  // Closes the loading window and forgets it.
  void closeLoadWnd();

  // Reads a package-control document and applies the record of this package (else the
  // "Default" record; with neither, nothing changes). False, with nothing changed, when the
  // bytes are not a package-control document.
  bool LoadPackageControlFile(std::span<const std::uint8_t> Data);

  // --- state actions (one per state 1 to 8) ---
  void update_CheckVersion();
  void update_AskUpdateVersion();
  void update_SystemInMaintenance();
  void update_CheckResource();
  void update_AskUpdateResource();
  void update_DownloadResource();
  void update_LoadHotfix();
  void update_LoadTable();

  // --- tasks ---
  engine::Task CheckVersion();
  engine::Task CheckVersionForSystemInMaintenance();
  engine::Task CheckResource();
  engine::Task DownloadResource();
  // One fetch of URL into Output (a path in the resource folder), whose bytes must have the
  // size and MD5 the server list gives for the file; DownloadSize weighs the progress bar.
  // An error of any kind leaves the old file and sets the state to Error.
  engine::Task Download(std::string URL, std::string Output, int DownloadSize, bool Decompress,
                        std::string Tips, bool NeedFormatTips);
  engine::Task LoadHotfix();
  engine::Task LoadingTableSync();

  // --- helpers ---
  // Writes one file atomically, creating its folders; false when it could not be written.
  bool ReplaceLocalRes(const std::string& FilePathName, const std::vector<std::uint8_t>& data);
  static void LoadResourceUpdateFile(std::span<const std::uint8_t> Data, ResourceList& ResourceData);
  // Every file below the resource folder, relative to it with "/" separators; creates the
  // folder when it is missing.
  std::vector<std::string> GetLocalResourceFileList();
  // Writes the server list as the local list (only when a file was queued); false when the
  // file could not be written.
  bool UpdateLocalVersionFile();
  // The hot-fix bundle's script of a module: the text asset named fileName + ".lua".
  std::optional<std::string> CustomMyLoader(std::string_view fileName);
  // A file's address on the resource server: the source address and the file's relative
  // name joined by exactly one "/".
  std::string ServerFileURL(std::string_view name) const;
  static std::string JoinURL(std::string_view base, std::string_view name);

  // --- message-box callbacks ---
  void AskUpdateVersionCallback(bool OK);
  void SystemInMaintenanceCallback(bool OK);
  void CheckVersionErrorTipsCallback(bool OK);
  void CheckVersionErrorTipsCallbackForSystemInMaintenance(bool OK);
  void CheckResourceErrorTipsCallback(bool OK);
  void DownloadResourceErrorTipsCallback(bool OK);

  // --- state ---
  UpdateStatus mStatus = UpdateStatus::None;
  std::unique_ptr<InitLoadingWnd> mLoadWnd;
  // From the package control.
  bool mNeedUpdate = false;
  bool mHaveNewVersion = false;
  std::string mNewVersionURL;
  std::string mServerSourceURL;
  int mPackageState = 0;
  std::string mPackageStateWord;
  // The resource lists: package, server, local.
  ResourceList mP_ResourceData;
  ResourceList mS_ResourceData;
  ResourceList mL_ResourceData;
  std::vector<std::string> mL_ResourceFile;  // local files whose length matches the server's size
  FileQueue mNeedDownFilesSize;              // download queue
  FileQueue mNeedCopyFilesSize;              // copy queue (from the package)
  std::int64_t mTotalSize = 0;               // 1 + the sizes of the current phase's queue
  std::int64_t mDownSize = 0;                // bytes counted as done in the current phase
  bool mUpdateLocalResourceFileList = false;
  // The hot-fix bundle, kept open once built.
  // Most Lua instructions one hot-fix module may run; a module that runs past it (a loop that
  // never ends) is stopped as a script error and the update goes on.
  std::uint64_t mHotfixInstructionLimit = engine::LuaEnv::DEFAULT_INSTRUCTION_LIMIT;
  std::shared_ptr<engine::AssetBundle> mHotfixAssetbundle;
  std::optional<std::vector<std::uint8_t>> mHotfixDownloadData;
  // Downloaded files written beside their targets and not yet in place; they are put in
  // place together once this many bytes wait, and at the end of the download step. A full
  // group is flushed and put in place on a worker thread while the next files download; the
  // group after it waits for that one before its own starts, and the last one (then the
  // local list) waits for every earlier group.
  static constexpr std::size_t STAGED_BYTES_LIMIT = 16u * 1024 * 1024;
  std::size_t mStagedBytesLimit = STAGED_BYTES_LIMIT;
  std::vector<engine::Files::StagedFile> mStagedFiles;
  std::size_t mStagedBytes = 0;

 private:
  // Puts every staged file in place, after the group on its way; false (and nothing staged
  // left) when one could not be, in this group or the one before.
  bool CommitStagedRes();
  // Hands the staged files to a worker that puts them in place, once the group before is in
  // place; false when that group could not be.
  bool StartCommitStagedRes();
  // Waits for the group on its way; false when one of its files could not be put in place.
  bool WaitCommittingRes();
  void DiscardStagedRes();
  // Runs a task on the entry object; without one the flow cannot go on and stops in Error.
  void StartFlowTask(engine::Task task);
  // Shows a box whose answer goes to the callback only if no later box replaced it.
  void ShowMessageBox(const std::string& content, bool mask, void (ZR_VersionManager::*callback)(bool));
  // The tips line shows the network error, the state becomes Error and the box asks.
  void NetworkError(bool mask, void (ZR_VersionManager::*callback)(bool));
  void SetTips(const std::string& text);
  void SetProgress(float value);
  void SetProgressForce(float value);
  // Fetches the package-control document; false after an error (shown already).
  engine::Task FetchPackageControl(bool& ok, void (ZR_VersionManager::*onError)(bool));

  engine::TaskId mTaskId = 0;
  std::uint64_t mBoxSerial = 0;         // the box whose answer counts
  std::int64_t mLastShownDownSize = 0;  // bytes done as the tips line last showed them
  // Each staged file of the group being filled is flushed to the disk on a worker of its own
  // as soon as it is written; the group's commit waits for them, so that at the end of the
  // download only the last files are still on their way.
  std::vector<std::future<void>> mEarlyFlushes;
  static constexpr std::size_t EARLY_FLUSH_BYTES = 1024u * 1024;
  void WaitEarlyFlushes();
  // The group being put in place on its worker, with its files' names for the log.
  std::future<bool> mCommitting;
  std::vector<std::string> mCommittingNames;
  engine::TaskScope mTasks;             // last: its tasks end before the other members go
};
