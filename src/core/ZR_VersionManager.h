#pragma once
// The start-up update flow: package-control file, resource update, hot-fix scripts and the
// table bundle, run as a state machine while the game status is CheckVersion.

#include <memory>

#include "core/InitLoadingWnd.h"
#include "core/ZR_Singleton.h"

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

  // Marks the entry object's phase as Init, resets the flow and creates the loading window.
  void Initialize() override;
  void Update() override {
    if (mLoadWnd) mLoadWnd->Update();
  }
  bool IsUpdateFinish() const { return mStatus == UpdateStatus::Finish; }
  // Closes the loading window and forgets it.
  void closeLoadWnd();

  UpdateStatus mStatus = UpdateStatus::None;
  std::unique_ptr<InitLoadingWnd> mLoadWnd;
};
