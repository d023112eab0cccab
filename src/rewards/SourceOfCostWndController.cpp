/*
 * Fills the cost-source window from its config table and answers the clicks that come back from
 * it. Data runs from the table rows into the reused message mMsg and through HandleMessage to the
 * window; clicks arrive at the same HandleMessage and are told apart by cmd. The stored callback
 * belongs to the close button: leaving for the exchange or a go-to target hides the window without
 * running it.
 */
#include "rewards/SourceOfCostWndController.h"

#include <utility>

#include "engine/StringFormat.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"
#include "popups/SystemTipsWnd.h"
#include "rewards/SourceOfCostWnd.h"
#include "room/RoomPlayPhase.h"
#include "shop/ExchangeWndController.h"
#include "tables/ZR_SourceOfCostConfig.h"
#include "tasks/SignIn7DayWndController.h"
#include "tasks/TaskWndController.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::SourceOfCostWnd);

}  // namespace

SourceOfCostWndController::SourceOfCostWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &SourceOfCostWnd::Instance();
}

// A row with another FinishedType is reported as not done, and the task check is skipped for it.
bool SourceOfCostWndController::IsSourceOfCostFinished(const ZR_SourceOfCostConfig& config) {
  return config.FinishedType == static_cast<int>(ESourceOfCostFinishType::NoviceTask) &&
         PlayerDataGLOBAL::IsNoviceTaskAllFinished();
}

void SourceOfCostWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  Refresh();
  SoundManager::Instance().PlayWndSound_Open2();
}

void SourceOfCostWndController::HideWnd() { mWindow->Hide(); }

void SourceOfCostWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case SourceOfCostWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case SourceOfCostWnd::BUTTON_EXCHANGE:
      OnExchange();
      break;
    case SourceOfCostWnd::BUTTON_SCROLLITEM_GOTO:
      OnScrollItemGoto(msg->arg1);
      break;
    default:
      break;
  }
}

void SourceOfCostWndController::Refresh() {
  mMsg.Reset();
  mMsg.mItemNum = 0;
  const auto* rows = ZR_SourceOfCostConfigManager::Instance().GetAllItem();
  if (rows) {
    for (std::size_t i = 0; i < rows->size(); ++i) {
      // Entries are reused and each field is overwritten. After a table of 5 rows, one of 3 leaves
      // 5 entries with mItemNum at 3, so entries 3 and 4 are old and must not be read.
      if (i >= mMsg.mItemInfos.size()) mMsg.mItemInfos.emplace_back();
      SourceOfCostWndUpdateMsg::ItemInfo& info = mMsg.mItemInfos[i];
      const ZR_SourceOfCostConfig& row = (*rows)[i];
      info.ID = row.ID;
      info.Content = row.Content;
      info.Gotoword = row.GotoBtnWord;
      info.Finished = IsSourceOfCostFinished(row);
    }
    mMsg.mItemNum = static_cast<std::int32_t>(rows->size());
  }
  mMsg.updateItems = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void SourceOfCostWndController::OnClose() {
  HideWnd();
  // The callback takes the place of the close sound. It runs from a copy, so it may call ShowWnd,
  // which overwrites mCallback, while it is still running.
  if (GLOBAL::Callback callback = mCallback)
    callback(GLOBAL::Params{});
  else
    SoundManager::Instance().PlayWndSound_Close1();
}

void SourceOfCostWndController::OnExchange() {
  HideWnd();
  ExchangeWndController::Instance().ShowWnd(ExchangeWnd::SheetType::Cost);
}

void SourceOfCostWndController::OnScrollItemGoto(int id) {
  const ZR_SourceOfCostConfig* row = ZR_SourceOfCostConfigManager::Instance().GetItem(id);
  if (!row) {
    GLOBAL::Log(engine::StringFormat::Format("ZR_SourceOfCostConfig Not Found!ID:{0}", id));
    return;
  }
  switch (static_cast<ESourceOfCostGotoType>(row->GotoType)) {
    case ESourceOfCostGotoType::Ground: {
      const int ground = RoomPlayPhase::Instance().mGroundID;
      // A ground of 0 never counts as a match. On a match the window stays open and just the tip
      // appears.
      if (ground != 0 && ground == row->GotoTypeParam) {
        SystemTipsWndController::Instance().ShowCenterWordTips(ALREADY_ON_GROUND_SECONDS, TEXT_ALREADY_ON_GROUND);
        return;
      }
      HideWnd();
      TaskWndController::Instance().GotoGround(row->GotoTypeParam, nullptr);
      return;
    }
    case ESourceOfCostGotoType::SignIn:
      // Coming back from the sign-in reopens this window with a null callback, so the one from the
      // earlier ShowWnd is gone and the next close plays the close sound.
      SignIn7DayWndController::Instance().ShowWnd([](const GLOBAL::Params&) {
        if (HasInstance()) Instance().ShowWnd(nullptr);
      });
      HideWnd();
      return;
    default:
      GLOBAL::ShowFunctionNotOpenTips();
      return;
  }
}
