/*
 * Drives the start-up update as a state machine: version check, resource check, download or copy,
 * hot-fix scripts, tables. Update reads mStatus and starts the matching step, which parks the
 * status at Waiting while a coroutine works; the coroutine ends by writing the next status, or
 * Error together with a message box whose answer may resume the flow. The resource check compares
 * the package, server and local lists and fills two queues, which the download step empties
 * through staged files. Those are put in place in groups, partly on worker threads, before the new
 * local list is written.
 */
#include "update/ZR_VersionManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include <algorithm>

#include "foundation/GLOBAL.h"
#include "update/PackageControl.h"
#include "foundation/GameEntry.h"
#include "resources/ResourceManager.h"
#include "popups/SysMessageWnd.h"
#include "foundation/ZR_CryptedTool.h"
#include "engine/DeviceServices.h"
#include "engine/Files.h"
#include "engine/LuaEnv.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "engine/WebRequest.h"

namespace {

// A function-local static is built on first use, so the slot exists whichever static initializer
// asks for it first.
ZR_VersionManager::Hooks& HookSlot() {
  static ZR_VersionManager::Hooks hooks;
  return hooks;
}
// Initializing this constant is what registers the reset; the comma expression merely gives it a
// value.
[[maybe_unused]] const bool kHooksReset =
    (engine::Registry::AddReset("ZR_VersionManager hooks", [] { HookSlot() = {}; }), true);

bool Queued(const ZR_VersionManager::FileQueue& q, const std::string& name) {
  return std::any_of(q.begin(), q.end(), [&](const auto& e) { return e.first == name; });
}
// A name already queued keeps its place and its first size, so callers may enqueue the same file
// twice without harm.
void Enqueue(ZR_VersionManager::FileQueue& q, const std::string& name, int size) {
  if (!Queued(q, name)) q.emplace_back(name, size);
}
void Dequeue(ZR_VersionManager::FileQueue& q, const std::string& name) {
  q.erase(std::remove_if(q.begin(), q.end(), [&](const auto& e) { return e.first == name; }), q.end());
}
// Summed in 64 bits because the int sizes together can pass INT32_MAX: two files of 1500000000
// bytes make 3000000000.
std::int64_t SumSizes(const ZR_VersionManager::FileQueue& q) {
  std::int64_t sum = 0;
  for (const auto& e : q) sum += e.second;
  return sum;
}

// The module a hot-fix asset holds: its file name without the last two extensions
// ("hotfix/login.lua.txt" gives "login").
std::string ModuleName(const std::string& assetPath) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept as
  // the name.
  std::string name = assetPath.substr(assetPath.find_last_of('/') + 1);
  for (int i = 0; i < 2; ++i) {
    const std::size_t dot = name.find_last_of('.');
    // A dot in first position is left alone, so ".lua" does not shrink to an empty name. A name
    // with one extension, such as "login.lua", loses it in the first round and passes the second
    // unchanged.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
  }
  return name;
}

}  // namespace

ZR_VersionManager::Hooks& ZR_VersionManager::GetHooks() { return HookSlot(); }

ZR_VersionManager::PackageHooks& ZR_VersionManager::GetPackageHooks() {
  static PackageHooks hooks;
  return hooks;
}

// --- manager hooks --------------------------------------------------------------------

void ZR_VersionManager::Initialize() {
  // The old task is stopped before the lists and queues are emptied, so that it cannot wake later
  // and fill them again or overwrite mStatus. Discarding the staged files comes last and may
  // block, as it waits for the workers still busy with them.
  GameEntry::SetXEGameStatus(GameEntry::EXEGameStatus::Init);
  if (mTaskId) engine::StopTask(mTaskId);
  mTaskId = 0;
  mStatus = UpdateStatus::None;
  mLoadWnd = std::make_unique<InitLoadingWnd>();
  mP_ResourceData.Clear();
  mS_ResourceData.Clear();
  mL_ResourceData.Clear();
  mL_ResourceFile.clear();
  mNeedDownFilesSize.clear();
  mNeedCopyFilesSize.clear();
  DiscardStagedRes();
}

// One call takes one step. The started steps set Waiting before their task runs, so further calls
// leave the flow alone until the task or a box answer writes another status. The loading window is
// still updated in Waiting, Finish and Error.
void ZR_VersionManager::Update() {
  switch (mStatus) {
    case UpdateStatus::None:
      mStatus = UpdateStatus::CheckVersion;
      break;
    case UpdateStatus::CheckVersion:
      update_CheckVersion();
      break;
    case UpdateStatus::AskUpdateVersion:
      update_AskUpdateVersion();
      break;
    case UpdateStatus::SystemInMaintenance:
      update_SystemInMaintenance();
      break;
    case UpdateStatus::CheckResource:
      update_CheckResource();
      break;
    case UpdateStatus::AskUpdateResource:
      update_AskUpdateResource();
      break;
    case UpdateStatus::DownloadResource:
      update_DownloadResource();
      break;
    case UpdateStatus::LoadHotfix:
      update_LoadHotfix();
      break;
    case UpdateStatus::LoadTable:
      update_LoadTable();
      break;
    case UpdateStatus::Finish:
    case UpdateStatus::Waiting:
    case UpdateStatus::Error:
      break;
  }
  if (mLoadWnd) mLoadWnd->Update();
}

void ZR_VersionManager::closeLoadWnd() {
  if (mLoadWnd) mLoadWnd->Close();
  mLoadWnd.reset();
}

// --- package control ------------------------------------------------------------------

bool ZR_VersionManager::LoadPackageControlFile(std::span<const std::uint8_t> Data) {
  // False means the document could not be read, and the caller then asks for it again. A readable
  // document without a record for this package counts as success and changes nothing.
  std::string error;
  std::optional<PackageControl> doc = PackageControl::FromBytes(Data, &error);
  if (!doc) {
    GLOBAL::LogError("Package control file not read: " + error);
    return false;
  }
  const PackageControlInfo* info =
      doc->Choose(PackageControl::PackageKey(GLOBAL::BundleIdentifier, SYSTEM_PACKAGEVERSION));
  if (!info) return true;  // no record for this package: the previous values stand
  mNeedUpdate = info->NeedUpdate;
  // The address itself is the signal: an empty one means that no new version is offered.
  mHaveNewVersion = !info->NewVersionURL.empty();
  mNewVersionURL = info->NewVersionURL;
  mServerSourceURL = info->SourceURL;
  GLOBAL::InviteCodeType = info->InviteType;
  // The file comes over plain HTTP, and the engine's requests would read a local file: only
  // web addresses are taken. A refused notice address counts as none.
  if (!info->NoticeURL.empty() && !engine::DeviceServices::IsWebAddress(info->NoticeURL)) {
    GLOBAL::LogError("Notice address refused (not http or https): " + info->NoticeURL);
    GLOBAL::NoticeInfoURL.clear();
  } else {
    GLOBAL::NoticeInfoURL = info->NoticeURL;
  }
  GLOBAL::VistorLogin = info->VistorLogin;
  GLOBAL::PhoneLogin = info->PhoneLogin;
  GLOBAL::FacebookLogin = info->FacebookLogin;
  GLOBAL::CONFIDENTIALITYAGREEMENT_URL = info->PolicyURL;
  GLOBAL::FacebookShareGoToURL = info->FacebookShareGoToURL;
  GLOBAL::FacebookShareURLFormat = info->FacebookShareURLFormat;
  GLOBAL::AdMobUnitID = info->AdMobUnitID;
  mPackageState = info->State;
  mPackageStateWord = info->StateWord;
  // A refused API address leaves the one in force.
  if (!info->LoginURL.empty() && !engine::DeviceServices::IsWebAddress(info->LoginURL))
    GLOBAL::LogError("Login address refused (not http or https), the previous one stays: " + info->LoginURL);
  else if (GetHooks().SetWebURL)
    GetHooks().SetWebURL(info->LoginURL);
  // Called last, so the hook finds the globals and members above already set from the same record.
  if (const auto& apply = GetPackageHooks().ApplySwitches) apply(*info);
  return true;
}

// --- state actions --------------------------------------------------------------------

void ZR_VersionManager::update_CheckVersion() {
  // Waiting is set before the task starts, here and in the steps below. Set afterwards, it could
  // overwrite a status the task had already written, and the flow would stand still.
  mStatus = UpdateStatus::Waiting;
  StartFlowTask(CheckVersion());
}

void ZR_VersionManager::update_AskUpdateVersion() {
  mStatus = UpdateStatus::Waiting;
  ShowMessageBox(TIPS_NEW_VERSION, true, &ZR_VersionManager::AskUpdateVersionCallback);
}

void ZR_VersionManager::update_SystemInMaintenance() {
  mStatus = UpdateStatus::Waiting;
  ShowMessageBox(mPackageStateWord, true, &ZR_VersionManager::SystemInMaintenanceCallback);
}

void ZR_VersionManager::update_CheckResource() {
  mStatus = UpdateStatus::Waiting;
  SetProgress(0);
  StartFlowTask(CheckResource());
}

// Despite its name this step shows no box: it goes on to the download when either queue holds a
// file and otherwise straight to the hot fix.
void ZR_VersionManager::update_AskUpdateResource() {
  // The extra 1 keeps the total above zero, since it later divides the progress. With sizes of 100
  // and 200 the total is 301, and an empty queue gives 1.
  mTotalSize = 1 + SumSizes(mNeedDownFilesSize);
  mDownSize = 0;
  mStatus = mNeedDownFilesSize.empty() && mNeedCopyFilesSize.empty() ? UpdateStatus::LoadHotfix
                                                                     : UpdateStatus::DownloadResource;
}

void ZR_VersionManager::update_DownloadResource() {
  mStatus = UpdateStatus::Waiting;
  StartFlowTask(DownloadResource());
}

void ZR_VersionManager::update_LoadHotfix() {
  mStatus = UpdateStatus::Waiting;
  StartFlowTask(LoadHotfix());
}

void ZR_VersionManager::update_LoadTable() {
  mStatus = UpdateStatus::Waiting;
  StartFlowTask(LoadingTableSync());
}

// --- version check --------------------------------------------------------------------

engine::Task ZR_VersionManager::FetchPackageControl(bool& ok, void (ZR_VersionManager::*onError)(bool)) {
  // The result goes into a variable of the awaiting coroutine, whose frame stays alive during the
  // await. When ok stays false, NetworkError has already set Error and opened a box, so the caller
  // must return without touching mStatus.
  ok = false;
  if (engine::DeviceServices::InternetReachability() == engine::NetworkReachability::NotReachable) {
    NetworkError(false, onError);
    co_return;
  }
  engine::WebRequest request =
      engine::WebRequest::Get(GLOBAL::mPackageControlURL + GLOBAL::URL_DYNAMIC_TIME());
  co_await request.Send();
  if (request.HasError()) {
    GLOBAL::LogError("Package control file not fetched: " + request.Error());
    NetworkError(true, onError);
    co_return;
  }
  // A document that cannot be read says nothing about the service: it is asked for again.
  if (!LoadPackageControlFile(request.Bytes())) {
    NetworkError(true, onError);
    co_return;
  }
  ok = true;
}

engine::Task ZR_VersionManager::CheckVersion() {
  SetTips(TIPS_CHECK_VERSION);
  co_await engine::NextFrame{};
  // This global switch skips the package control file altogether; mNeedUpdate, which that file
  // sets, decides separately in CheckResource whether the lists are compared.
  if (!GLOBAL::NeedUpdate) {
    co_await engine::WaitForSeconds{0.3};
    SetProgressForce(0.3f);
    mStatus = UpdateStatus::CheckResource;
    co_return;
  }
  bool ok = false;
  co_await FetchPackageControl(ok, &ZR_VersionManager::CheckVersionErrorTipsCallback);
  if (!ok) co_return;
  // A new version takes precedence over maintenance: with both an address and a nonzero state in
  // the record, the player is asked to update first.
  if (mHaveNewVersion)
    mStatus = UpdateStatus::AskUpdateVersion;
  else if (mPackageState != 0)
    mStatus = UpdateStatus::SystemInMaintenance;
  else
    mStatus = UpdateStatus::CheckResource;
}

// Asked again from the maintenance box. The package state alone picks the way on, and a failed
// fetch leads back to the maintenance box rather than to the start of the version check.
engine::Task ZR_VersionManager::CheckVersionForSystemInMaintenance() {
  bool ok = false;
  co_await FetchPackageControl(ok, &ZR_VersionManager::CheckVersionErrorTipsCallbackForSystemInMaintenance);
  if (!ok) co_return;
  mStatus = mPackageState == 0 ? UpdateStatus::CheckResource : UpdateStatus::SystemInMaintenance;
}

void ZR_VersionManager::AskUpdateVersionCallback(bool OK) {
  if (!OK) {
    // Declining fetches the control file again, so the question returns as long as the record
    // still offers a new version.
    mStatus = UpdateStatus::CheckVersion;
    return;
  }
  // The client quits only once the player has somewhere to get the new version from.
  if (engine::DeviceServices::OpenURL(mNewVersionURL)) {
    engine::DeviceServices::Quit();
    return;
  }
  GLOBAL::LogError("New version address not opened: " + mNewVersionURL);
  mStatus = UpdateStatus::AskUpdateVersion;
}

// Either answer asks the server again; the box offers no way past the maintenance state.
void ZR_VersionManager::SystemInMaintenanceCallback(bool) {
  mStatus = UpdateStatus::Waiting;
  StartFlowTask(CheckVersionForSystemInMaintenance());
}

void ZR_VersionManager::CheckVersionErrorTipsCallback(bool OK) {
  // Any other answer leaves the status at Error, where Update starts nothing more.
  if (OK) mStatus = UpdateStatus::CheckVersion;
}

void ZR_VersionManager::CheckVersionErrorTipsCallbackForSystemInMaintenance(bool) {
  mStatus = UpdateStatus::SystemInMaintenance;
}

void ZR_VersionManager::CheckResourceErrorTipsCallback(bool OK) {
  if (OK) mStatus = UpdateStatus::CheckResource;
}

void ZR_VersionManager::DownloadResourceErrorTipsCallback(bool OK) {
  // DownloadResource clears its queues only after everything is in place, so a retry goes through
  // all queued files again, including those of groups already committed.
  if (OK) mStatus = UpdateStatus::DownloadResource;
}

// --- resource check -------------------------------------------------------------------

void ZR_VersionManager::LoadResourceUpdateFile(std::span<const std::uint8_t> Data,
                                               ResourceList& ResourceData) {
  // The target list is replaced as a whole, so nothing from an earlier read stays in it. Refused
  // lines are logged and do not make the load fail.
  std::vector<std::string> refused;
  ResourceData = ResourceList::Parse(Data, &refused);
  for (const std::string& line : refused) GLOBAL::LogWarning("Resource list entry refused: " + line);
}

std::vector<std::string> ZR_VersionManager::GetLocalResourceFileList() {
  const std::string root = GLOBAL::FOLDER_RESOURCE_ROOT();
  if (!engine::Files::DirectoryExists(root)) engine::Files::CreateDirectory(root);
  std::optional<std::vector<std::string>> files = engine::Files::ListFiles(root);
  // A folder that cannot be listed counts as empty, so CheckResource then queues every file the
  // server names.
  if (!files) return {};
  // List names use forward slashes and refuse backslashes, so the paths must have the same form
  // for Find to match them.
  for (std::string& f : *files) std::replace(f.begin(), f.end(), '\\', '/');
  return std::move(*files);
}

engine::Task ZR_VersionManager::CheckResource() {
  mP_ResourceData.Clear();
  mS_ResourceData.Clear();
  mL_ResourceData.Clear();
  mL_ResourceFile.clear();
  mNeedDownFilesSize.clear();
  mNeedCopyFilesSize.clear();
  SetTips(TIPS_CHECK_RESOURCE);

  // With updates switched off the queues stay empty as cleared above, and the next step passes on
  // to the hot fix with the files already on disk.
  if (!mNeedUpdate) {
    co_await engine::WaitForSeconds{0.3};
    mStatus = UpdateStatus::AskUpdateResource;
    co_return;
  }

  // The resource server must be a web server: the engine's requests also read local files.
  if (!engine::DeviceServices::IsWebAddress(mServerSourceURL)) {
    GLOBAL::LogError("Resource server address refused (not http or https): " + mServerSourceURL);
    NetworkError(true, &ZR_VersionManager::CheckResourceErrorTipsCallback);
    co_return;
  }

  const std::string root = GLOBAL::FOLDER_RESOURCE_ROOT();
  {
    const std::string path = "file://" + engine::Files::GetBuiltinDir() + "/" + RESOURCE_LIST_FILE;
    engine::WebRequest request = engine::WebRequest::Get(path);
    co_await request.Send();
    // The package list is optional: if it cannot be read, mP_ResourceData stays empty, nothing
    // counts as part of the package, and missing files are downloaded instead of copied.
    if (!request.HasError()) {
      LoadResourceUpdateFile(request.Bytes(), mP_ResourceData);
      GLOBAL::Log("P_UpdatePath Success " + path);
    }
  }
  co_await engine::NextFrame{};

  {
    engine::WebRequest request =
        engine::WebRequest::Get(ServerFileURL(RESOURCE_LIST_FILE) + GLOBAL::URL_DYNAMIC_TIME());
    co_await request.Send();
    bool read = !request.HasError();
    if (read) {
      LoadResourceUpdateFile(request.Bytes(), mS_ResourceData);
      // A list without a single entry is a failed answer, not an order to empty the folder.
      read = !mS_ResourceData.Empty();
      if (!read) GLOBAL::LogError("Server resource list names no file");
    } else {
      GLOBAL::LogError("Server resource list not fetched: " + request.Error());
    }
    if (!read) {
      mS_ResourceData.Clear();
      NetworkError(true, &ZR_VersionManager::CheckResourceErrorTipsCallback);
      co_return;
    }
  }
  co_await engine::NextFrame{};

  // Without a readable local list no file on disk has a recorded MD5, so even files of the right
  // length are fetched again further down.
  const std::string localList = root + RESOURCE_LIST_FILE;
  if (engine::Files::Exists(localList)) {
    engine::WebRequest request = engine::WebRequest::Get("file://" + localList);
    co_await request.Send();
    if (!request.HasError()) LoadResourceUpdateFile(request.Bytes(), mL_ResourceData);
    co_await engine::NextFrame{};
  }

  // Files the server list does not name go; files of the wrong length are fetched again
  // (they stay until their new bytes have arrived and been checked).
  for (const std::string& name : GetLocalResourceFileList()) {
    // The list file is normally not an entry of its own, so without this test the loop would
    // delete it.
    if (name == RESOURCE_LIST_FILE) continue;
    const MD5Tool::MD5Checksum* server = mS_ResourceData.Find(name);
    if (!server) {
      if (!engine::Files::Delete(root + name)) GLOBAL::LogWarning("Not deleted: " + root + name);
      continue;
    }
    // An unreadable length counts as a wrong one. The length is compared with Size, while the
    // queues carry CompressSize, which serves for the progress display.
    std::optional<std::int64_t> length = engine::Files::FileLength(root + name);
    if (length && *length == server->Size)
      mL_ResourceFile.push_back(name);
    else
      Enqueue(mNeedDownFilesSize, name, server->CompressSize);
  }
  co_await engine::NextFrame{};

  // A file may be copied from the package when the package list gives it the same MD5 as the
  // server list.
  auto inPackage = [this](const MD5Tool::MD5Checksum& e) {
    const MD5Tool::MD5Checksum* p = mP_ResourceData.Find(e.FileName);
    return p && p->MD5 == e.MD5;
  };
  auto fetch = [&](const MD5Tool::MD5Checksum& e) {
    if (inPackage(e))
      Enqueue(mNeedCopyFilesSize, e.FileName, e.CompressSize);
    else
      Enqueue(mNeedDownFilesSize, e.FileName, e.CompressSize);
  };
  for (const MD5Tool::MD5Checksum& e : mS_ResourceData.Entries()) {
    // The loop above queued files of the wrong length for download without looking at the package.
    // Those the package holds in the right version move to the copy queue here.
    if (Queued(mNeedDownFilesSize, e.FileName) && inPackage(e)) {
      Dequeue(mNeedDownFilesSize, e.FileName);
      Enqueue(mNeedCopyFilesSize, e.FileName, e.CompressSize);
    }
    const bool present =
        std::find(mL_ResourceFile.begin(), mL_ResourceFile.end(), e.FileName) != mL_ResourceFile.end();
    if (!present) {
      // A file of the wrong length is not in mL_ResourceFile either, so it also gets here; by now
      // it sits in the queue fetch would choose, and Enqueue ignores the repeat.
      fetch(e);
      continue;
    }
    // No file is hashed at this point: the MD5 recorded in the local list is compared with the
    // server's, along with both sizes. A difference in one of the three queues the file.
    const MD5Tool::MD5Checksum* local = mL_ResourceData.Find(e.FileName);
    if (local && local->MD5 == e.MD5 && local->Size == e.Size && local->CompressSize == e.CompressSize)
      continue;
    fetch(e);
  }
  mStatus = UpdateStatus::AskUpdateResource;
}

// --- download -------------------------------------------------------------------------

engine::Task ZR_VersionManager::DownloadResource() {
  // Noted while the queues are still full; UpdateLocalVersionFile reads the flag to decide whether
  // a new list has to be written.
  mUpdateLocalResourceFileList = !mNeedDownFilesSize.empty() || !mNeedCopyFilesSize.empty();
  const std::string root = GLOBAL::FOLDER_RESOURCE_ROOT();

  mTotalSize = 1 + SumSizes(mNeedDownFilesSize);
  mDownSize = 0;
  mLastShownDownSize = 0;
  SetProgress(0);
  // The loop walks a copy held in the coroutine frame, so a change to the member queue during a
  // suspension cannot invalidate its iterators.
  const FileQueue downloads = mNeedDownFilesSize;
  for (const auto& [name, size] : downloads) {
    co_await Download(ServerFileURL(name), root + name, size, false, TIPS_DOWNLOAD, true);
    // Download has no return value and reports failure through mStatus, so the status must be
    // tested after each await, before the next file starts.
    if (mStatus == UpdateStatus::Error) {
      DiscardStagedRes();
      ShowMessageBox(engine::StringFormat::Format(TIPS_DOWNLOAD, mLastShownDownSize, mTotalSize), true,
                     &ZR_VersionManager::DownloadResourceErrorTipsCallback);
      co_return;
    }
  }

  // The copies get a progress count of their own, starting again from zero.
  mTotalSize = 1 + SumSizes(mNeedCopyFilesSize);
  mDownSize = 0;
  SetProgress(0);
  const FileQueue copies = mNeedCopyFilesSize;
  for (const auto& [name, size] : copies) {
    // Package files take the same path as downloads, so their size and MD5 are checked against the
    // server list too.
    co_await Download("file://" + engine::Files::GetBuiltinDir() + "/" + name, root + name, size, false,
                      TIPS_COPY, false);
    if (mStatus == UpdateStatus::Error) {
      DiscardStagedRes();
      ShowMessageBox(TIPS_COPY, true, &ZR_VersionManager::DownloadResourceErrorTipsCallback);
      co_return;
    }
  }

  // The last group in place before the list that vouches for it.
  if (!CommitStagedRes()) {
    SetTips(std::string(TIPS_RESOURCE_ERROR) + std::to_string(RESOURCE_ERROR_NUMBER));
    mStatus = UpdateStatus::Error;
    GLOBAL::LogError("Downloaded resources could not be put in place");
    ShowMessageBox(engine::StringFormat::Format(TIPS_DOWNLOAD, mLastShownDownSize, mTotalSize), true,
                   &ZR_VersionManager::DownloadResourceErrorTipsCallback);
    co_return;
  }
  UpdateLocalVersionFile();
  mNeedDownFilesSize.clear();
  mNeedCopyFilesSize.clear();
  SetProgress(0);
  mStatus = UpdateStatus::LoadHotfix;
}

// The strings are taken by value so that they live in the coroutine frame across the suspensions
// below.
engine::Task ZR_VersionManager::Download(std::string URL, std::string Output, int DownloadSize, bool,
                                         std::string Tips, bool NeedFormatTips) {
  const std::string root = GLOBAL::FOLDER_RESOURCE_ROOT();
  // The entry is looked up by the path below the root. An Output outside the root gives an empty
  // name, which no list can contain, and so ends as a file the server list does not name.
  const std::string name =
      Output.compare(0, root.size(), root) == 0 ? Output.substr(root.size()) : std::string();
  // Adds the arrived share of this file to the finished ones. With 300 done, a file of 200 half
  // received and a total of 501, done is 400 and the progress about 0.8.
  auto show = [&](float fraction) {
    const std::int64_t done =
        mDownSize + static_cast<std::int64_t>(fraction * static_cast<float>(DownloadSize));
    SetProgress(static_cast<float>(static_cast<double>(done) / static_cast<double>(mTotalSize)));
    if (NeedFormatTips) {
      SetTips(engine::StringFormat::Format(Tips, done, mTotalSize));
      mLastShownDownSize = done;
    } else {
      SetTips(Tips);
    }
  };

  engine::WebRequest request = engine::WebRequest::Get(URL);
  // The MD5 is taken as the bytes arrive, while the server sends the rest.
  request.ComputeBodyMd5();
  // The send is not awaited, so that the loop can show the progress once per frame.
  request.Send();
  while (!request.IsDone()) {
    show(request.DownloadProgress());
    co_await engine::NextFrame{};
  }
  mDownSize += DownloadSize;

  std::string error;
  const MD5Tool::MD5Checksum* entry = mS_ResourceData.Find(name);
  // The tests build on one another: the entry must exist before its size and MD5 are read, and the
  // bytes reach ReplaceLocalRes only after all of them have passed.
  if (request.HasError()) {
    error = request.Error();
  } else if (!entry) {
    error = "not named by the server list";
  } else if (request.Bytes().size() != static_cast<std::size_t>(entry->Size)) {
    error = "size " + std::to_string(request.Bytes().size()) + " instead of " + std::to_string(entry->Size);
  } else if (request.BodyMd5() != entry->MD5) {
    error = "MD5 differs from the server list";
  } else if (!ReplaceLocalRes(Output, request.Bytes())) {
    error = "cannot write " + Output;
  }
  // Success leaves the status as it was, and the calling loop goes on to the next file.
  if (error.empty()) co_return;
  SetTips(std::string(TIPS_RESOURCE_ERROR) + std::to_string(RESOURCE_ERROR_NUMBER));
  mStatus = UpdateStatus::Error;
  GLOBAL::LogError("Download of " + URL + " failed: " + error);
}

bool ZR_VersionManager::ReplaceLocalRes(const std::string& FilePathName,
                                        const std::vector<std::uint8_t>& data) {
  // Staged, so that the disk flushes of a whole group of files are shared; the old file
  // stays until the group is put in place.
  std::optional<engine::Files::StagedFile> staged = engine::Files::StageWrite(FilePathName, data);
  if (!staged) return false;
  mStagedBytes += staged->size;
  // A large file is flushed at once on a worker of its own; small ones wait for their group's
  // flush, whose threads share the journal's commits (a thread per small file costs more).
  if (staged->size >= EARLY_FLUSH_BYTES) {
    try {
      // The future has to be kept: one returned by std::async blocks in its destructor, so
      // dropping it would make the flush synchronous. The path is copied into the lambda because
      // staged is moved from below.
      mEarlyFlushes.push_back(std::async(std::launch::async, [temp = staged->temp] {
        const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;  // the group's commit flushes it and finds any fault
        ::fsync(fd);
        ::close(fd);
      }));
    } catch (const std::system_error&) {
      // No thread to spare: the group's commit flushes the file as before.
    }
  }
  mStagedFiles.push_back(std::move(*staged));
  // Below the limit the file simply waits for its group. At the limit a commit starts, and false
  // can then mean that the previous group failed, not this file.
  return mStagedBytes < mStagedBytesLimit || StartCommitStagedRes();
}

// Must run before the staged files are committed or discarded, as the workers open them by their
// temporary names.
void ZR_VersionManager::WaitEarlyFlushes() {
  for (auto& f : mEarlyFlushes) f.wait();
  mEarlyFlushes.clear();
}

void ZR_VersionManager::DiscardStagedRes() {
  // A group on its way is not called back: its files are whole, new ones, as before a crash.
  WaitCommittingRes();
  WaitEarlyFlushes();
  engine::Files::DiscardStaged(mStagedFiles);
  mStagedBytes = 0;
}

bool ZR_VersionManager::WaitCommittingRes() {
  // No group under way counts as success. get() blocks until the worker is done and leaves the
  // future invalid, so a group's failure is reported once, to the first caller that waits for it.
  if (!mCommitting.valid()) return true;
  const bool ok = mCommitting.get();
  if (ok)
    for (const std::string& name : mCommittingNames) GLOBAL::Log("ReplaceLocalRes: " + name);
  mCommittingNames.clear();
  return ok;
}

bool ZR_VersionManager::StartCommitStagedRes() {
  // At most one group is being committed at a time, so a slow disk holds up the next group here
  // instead of letting work pile up.
  if (!WaitCommittingRes()) {
    DiscardStagedRes();
    return false;
  }
  // The worker owns its group and the flushes already on their way: the staged list starts
  // empty for the next files.
  struct Group {
    std::vector<engine::Files::StagedFile> files;
    std::vector<std::future<void>> flushes;
    bool Commit() {
      // The early flushes read the temporary files, so they must end before the commit puts those
      // files in place.
      for (auto& f : flushes) f.wait();
      return engine::Files::CommitStaged(files);
    }
  };
  // Shared, so that this function still holds the group if std::async throws, and can then commit
  // it in the catch block.
  auto group = std::make_shared<Group>(Group{std::move(mStagedFiles), std::move(mEarlyFlushes)});
  // A moved-from vector has unspecified contents; clearing makes both lists certainly empty for
  // the next group.
  mStagedFiles.clear();
  mEarlyFlushes.clear();
  mStagedBytes = 0;
  // Collected before the worker starts, so that this thread does not read the group's files while
  // the worker is using them.
  std::vector<std::string> names;
  for (const auto& f : group->files) names.push_back(f.target);
  try {
    mCommitting = std::async(std::launch::async, [group] { return group->Commit(); });
  } catch (const std::system_error&) {
    // No thread to spare: the group is put in place here, as before.
    const bool ok = group->Commit();
    if (ok)
      for (const std::string& name : names) GLOBAL::Log("ReplaceLocalRes: " + name);
    return ok;
  }
  mCommittingNames = std::move(names);
  return true;
}

// The final commit runs on the calling thread, so its result is known before the local list is
// written. A failure of the group still on its way discards the remaining staged files.
bool ZR_VersionManager::CommitStagedRes() {
  if (!WaitCommittingRes()) {
    DiscardStagedRes();
    return false;
  }
  WaitEarlyFlushes();
  std::vector<std::string> names;
  for (const auto& f : mStagedFiles) names.push_back(f.target);
  const bool ok = engine::Files::CommitStaged(mStagedFiles);
  mStagedBytes = 0;
  if (ok)
    for (const std::string& name : names) GLOBAL::Log("ReplaceLocalRes: " + name);
  return ok;
}

bool ZR_VersionManager::UpdateLocalVersionFile() {
  // Nothing was queued, so the list on disk is left as it is, and that counts as success.
  if (!mUpdateLocalResourceFileList) return true;
  const std::string root = GLOBAL::FOLDER_RESOURCE_ROOT();
  engine::Files::CreateDirectory(root + "MD5/");
  // The server list becomes the local one, and the next CheckResource compares against it.
  if (!engine::Files::WriteAllBytes(root + RESOURCE_LIST_FILE, mS_ResourceData.ToBytes())) {
    GLOBAL::LogError("Local resource list not written: " + root + RESOURCE_LIST_FILE);
    return false;
  }
  return true;
}

// --- hot fix --------------------------------------------------------------------------

std::optional<std::string> ZR_VersionManager::CustomMyLoader(std::string_view fileName) {
  // ModuleName and this lookup fit together: the asset "hotfix/login.lua.txt" is required as
  // "login" and loaded here as "login.lua". The text is returned as a copy, since the asset may be
  // released on return.
  if (!mHotfixAssetbundle) return std::nullopt;
  std::shared_ptr<engine::TextAsset> asset =
      mHotfixAssetbundle->LoadAsset<engine::TextAsset>(std::string(fileName) + ".lua");
  if (!asset) return std::nullopt;
  return std::string(asset->GetText());
}

engine::Task ZR_VersionManager::LoadHotfix() {
  // No failure in this step stops the flow: a missing, refused or unreadable bundle, or a failing
  // script, still leads on to the tables.
  const std::string root = GLOBAL::FOLDER_RESOURCE_ROOT();
  const std::string path = root + HOTFIX_FILE;
  // Only a bundle the resource update brought and recorded runs: its bytes must have the
  // MD5 the local list gives for it.
  std::optional<std::vector<std::uint8_t>> bytes;
  if (engine::Files::Exists(path)) {
    bytes = engine::Files::ReadAllBytes(path);
    // The list is read from disk because mS_ResourceData is empty when the update was switched
    // off. A missing list leaves local empty, and the bundle is then not run.
    std::optional<std::vector<std::uint8_t>> listBytes =
        engine::Files::ReadAllBytes(root + RESOURCE_LIST_FILE);
    ResourceList local;
    if (listBytes) LoadResourceUpdateFile(*listBytes, local);
    const MD5Tool::MD5Checksum* entry = local.Find(HOTFIX_FILE);
    // The hash covers the bytes as stored, before decryption, which is the form Download checked
    // against the same MD5.
    if (bytes && (!entry || entry->MD5 != MD5Tool::CalculateMD5Hash(*bytes))) {
      GLOBAL::LogWarning("Hot-fix bundle not run: it is not the one the resource list names");
      bytes.reset();
    }
  }
  if (bytes) {
    GLOBAL::Log("Get File From FOLDER_RESOURCE_ROOT " + path);
    mHotfixDownloadData = ZR_CryptedTool::DecryptedAssetBundle(std::move(*bytes));
    mHotfixAssetbundle = engine::AssetBundle::LoadFromMemory(std::move(*mHotfixDownloadData));
    mHotfixDownloadData.reset();
    if (!mHotfixAssetbundle) GLOBAL::LogError("Hot-fix bundle not readable: " + path);
  }
  if (mHotfixAssetbundle) {
    engine::LuaEnv env;
    env.SetInstructionLimit(mHotfixInstructionLimit);
    env.SetModuleLoader([this](std::string_view module) { return CustomMyLoader(module); });
    for (const std::string& asset : mHotfixAssetbundle->GetAllAssetNames()) {
      // The module name goes in as an argument, never spliced into script text.
      engine::LuaEnv::Result r = env.CallFunction("require", {ModuleName(asset)});
      if (!r.mOk) GLOBAL::LogError("Hot-fix script " + asset + " failed: " + r.mError);
    }
  }
  mStatus = UpdateStatus::LoadTable;
  // Nothing else here suspends; this statement is what makes the function a coroutine that returns
  // a Task.
  co_return;
}

// --- tables ---------------------------------------------------------------------------

engine::Task ZR_VersionManager::LoadingTableSync() {
  ResourceManager& resources = ResourceManager::Instance();
  resources.ManageResources(true);
  co_await resources.PreloadTableSync();
  resources.AddStaticAssetBundleList(ResourceManager::TABLE_BUNDLE);
  // Written after the awaited preload, so whoever sees Finish finds that step ended.
  mStatus = UpdateStatus::Finish;
}

// --- helpers --------------------------------------------------------------------------

void ZR_VersionManager::StartFlowTask(engine::Task task) {
  GameEntry* main = GameEntry::Instance();
  // Zero stands for no task. It becomes an error only while the status is still Waiting, so a
  // status the task has already written is not overwritten.
  mTaskId = main ? mTasks.Start(main->GetGameObject(), std::move(task)) : 0;
  if (!mTaskId && mStatus == UpdateStatus::Waiting) {
    GLOBAL::LogError("ZR_VersionManager: no entry object to run the update on");
    mStatus = UpdateStatus::Error;
  }
}

std::string ZR_VersionManager::ServerFileURL(std::string_view name) const {
  return JoinURL(mServerSourceURL, name);
}

// Leaves exactly one slash at the joint when the base ends in at most one: "res" and "/MD5/a" give
// "res/MD5/a", as do "res/" and "MD5/a".
std::string ZR_VersionManager::JoinURL(std::string_view base, std::string_view name) {
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  std::string url(base);
  if (url.empty() || url.back() != '/') url.push_back('/');
  url.append(name);
  return url;
}

void ZR_VersionManager::ShowMessageBox(const std::string& content, bool mask,
                                       void (ZR_VersionManager::*callback)(bool)) {
  // Each box takes a new number, and its answer counts only while that number is current. Box 5
  // raises the number to 6 when answered, so a second click on it is dropped.
  const std::uint64_t serial = ++mBoxSerial;
  auto answer = [this, serial, callback](bool OK) {
    // Tested before any member is read, because the box may outlive this manager.
    if (!HasInstance() || &Instance() != this) return;  // the flow it asked for is gone
    if (serial != mBoxSerial) return;                   // a later box replaced this one, or it was answered
    // Raised before the callback, so that a box the callback opens gets a newer number and stays
    // valid.
    ++mBoxSerial;
    (this->*callback)(OK);
  };
  if (const auto& show = GetHooks().ShowNormalMsg1) {
    show(content, mask, std::move(answer));
    return;
  }
  // Without a hook the window framework's own box asks: a question or an error is never
  // left unshown with the flow waiting on its answer.
  SysMessageWndController::Instance().ShowNormalMsg1(
      content, [answer](bool OK, std::shared_ptr<GLOBAL::Params>) { answer(OK); }, mask, nullptr);
}

void ZR_VersionManager::NetworkError(bool mask, void (ZR_VersionManager::*callback)(bool)) {
  SetTips(TIPS_NETWORK_ERROR);
  // Error must be set before the box is shown: if the answer came at once, setting it afterwards
  // would overwrite the status the callback had chosen.
  mStatus = UpdateStatus::Error;
  ShowMessageBox(TIPS_NETWORK_ERROR, mask, callback);
}

void ZR_VersionManager::SetTips(const std::string& text) {
  // The window is gone after closeLoadWnd, so this and the two progress setters then do nothing.
  if (mLoadWnd) mLoadWnd->SetTips(text);
}
void ZR_VersionManager::SetProgress(float value) {
  if (mLoadWnd) mLoadWnd->SetProgress(value);
}
void ZR_VersionManager::SetProgressForce(float value) {
  if (mLoadWnd) mLoadWnd->SetProgressForce(value);
}
