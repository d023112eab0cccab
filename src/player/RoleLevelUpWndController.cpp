/*
 * Turns a level into reward rows for the level-up popup and answers the messages the popup sends.
 * ShowWnd stores the level and callback, shows the window and calls Refresh, which fills mMsg and
 * hands it to HandleMessage and so to the window. BUTTON_BACK ends the cycle by hiding the window
 * and then running the callback.
 */
#include "player/RoleLevelUpWndController.h"

#include <utility>

#include "engine/StringFormat.h"
#include "player/RoleLevelUpWnd.h"
#include "tables/ZR_CannonTypeConfig.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_PlayerLevelConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::RoleLevelUpWnd);

}  // namespace

RoleLevelUpWndController::RoleLevelUpWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &RoleLevelUpWnd::Instance();
}

void RoleLevelUpWndController::ShowWnd(int level, GLOBAL::Callback callback) {
  if (mWindow->isOpened()) HideWnd();
  mLevel = level;
  mCallback = std::move(callback);
  // Shown before the refresh, because the window's OnRefresh ignores a message while it isn't
  // shown.
  mWindow->Show();
  Refresh();
}

void RoleLevelUpWndController::HideWnd() { mWindow->Hide(); }

void RoleLevelUpWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case RoleLevelUpWnd::BUTTON_BACK:
      OnBack();
      break;
    case RoleLevelUpWnd::BUTTON_SHARE:
      OnShare();
      break;
    default:
      break;
  }
}

void RoleLevelUpWndController::Refresh() {
  // Clears the flag and the count but not the rows; the window reads only the first mItemInfoNum
  // rows, and those are written again below.
  mMsg.Reset();
  mMsg.mLevel = engine::StringFormat::Format("{0}", mLevel);
  int n = 0;
  // Without a table row for the level, n stays 0 and the popup shows the level with no rewards.
  if (const ZR_PlayerLevelConfig* row = ZR_PlayerLevelConfigManager::Instance().GetItem(mLevel)) {
    const std::pair<int, std::int64_t> rewards[4] = {{row->OpenReward1ItemType, row->OpenReward1ItemNum},
                                                     {row->OpenReward2ItemType, row->OpenReward2ItemNum},
                                                     {row->OpenReward3ItemType, row->OpenReward3ItemNum},
                                                     {row->OpenReward4ItemType, row->OpenReward4ItemNum}};
    for (const auto& [type, num] : rewards) {
      // A reward needs both a type and a number of at least 1. Since n grows only for a filled
      // row, skipped rewards leave no gap: if just the first and third are set, they land in rows
      // 0 and 1.
      if (type < 1 || num < 1 || n >= RoleLevelUpWndUpdateMsg::ITEM_MAX) continue;
      RoleLevelUpWndUpdateMsg::ItemInfo& info = mMsg.mItemInfos[static_cast<std::size_t>(n++)];
      info.ID = type;
      info.Icon = ZR_ItemTypeConfigManager::GetNormalIcon(type);
      info.IconType = 1;
      info.Num = ZR_ItemTypeConfigManager::GetNumString(type, num, false, false);
    }
    if (row->OpenRewardCannonType > 0 && n < RoleLevelUpWndUpdateMsg::ITEM_MAX)
      if (const ZR_CannonTypeConfig* cannon = ZR_CannonTypeConfigManager::Instance().GetItem(row->OpenRewardCannonType)) {
        RoleLevelUpWndUpdateMsg::ItemInfo& info = mMsg.mItemInfos[static_cast<std::size_t>(n++)];
        info.ID = cannon->CannonType;
        info.Icon = ZR_CannonTypeConfigManager::GetIcon(cannon->CannonType);
        info.IconType = 2;
        info.Num.clear();
      }
  }
  mMsg.mItemInfoNum = n;
  mMsg.updateWnd = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void RoleLevelUpWndController::OnBack() {
  HideWnd();
  if (mCallback) {
    // The callback may call ShowWnd again, which replaces mCallback; the copy keeps the running
    // function alive.
    GLOBAL::Callback keep = mCallback;
    keep(GLOBAL::Params{});
  }
}

void RoleLevelUpWndController::OnShare() { GLOBAL::ShowFunctionNotOpenTips(); }
