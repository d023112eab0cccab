/*
 * Creates the loading window when the flow is reset, and hides it before freeing it; closing twice
 * is harmless.
 */
#include "core/ZR_VersionManager.h"

#include "core/SceneMain.h"

void ZR_VersionManager::Initialize() {
  SceneMain::SetXEGameStatus(SceneMain::EXEGameStatus::Init);
  mStatus = UpdateStatus::None;
  mLoadWnd = std::make_unique<InitLoadingWnd>();
}

void ZR_VersionManager::closeLoadWnd() {
  if (mLoadWnd) mLoadWnd->Hide();
  mLoadWnd.reset();
}
