/*
 * Keeps the cannon skin list in step with the player's data and carries out the window's clicks.
 * BuildList reads ownership and the worn type afresh, and RefreshAllItems hands its result to the
 * window through HandleMessage, where the equip and activate clicks also arrive with the cannon
 * type in arg1. An equip is applied before a late server answer and undone by OnEquipAnswer if
 * refused. Both outgoing calls may answer before they return, so a pair of flags around each one
 * tells such an early answer from a late one.
 */
#include "roomui/CannonChangeWndController.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "tables/ZR_CannonTypeConfig.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebShopActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/BackpackWndController.h"
#include "room/RoomPlayPhase.h"

namespace {

std::string CellName(const ZR_CannonTypeConfig& row) { return "[b]" + row.CannonName + "[-]"; }

// Days left as shown: none for a skin without a limit, the permanent marker or a negative
// count.
int DaysShown(const ZR_CannonTypeConfig& row) {
  if (row.ValidTime < 1) return 0;
  const int days = PlayerDataGLOBAL::CannonTypeLessDay(row.CannonType);
  // Zero hides the day counter: with a limit set and 12 days left the result is 12, while -1 or
  // the largest 32-bit value gives 0.
  return days == std::numeric_limits<std::int32_t>::max() || days < 0 ? 0 : days;
}

}  // namespace

CannonChangeWndController::CannonChangeWndController() {
  MessageManager::Instance().RegisterHandler(this, static_cast<int>(EGameMsg::CannonChangeWnd), 0);
  mWindow = &CannonChangeWnd::Instance();
}

void CannonChangeWndController::ShowWnd(GLOBAL::Callback callback) {
  mEquipedID = PlayerDataGLOBAL::UsingCannonType();
  mCallback = std::move(callback);
  // Show has to come before the refresh, because RefreshAllItems returns at once for a window that
  // is not showing and the list would stay unfilled.
  mWindow->Show();
  RefreshAllItems(true);
  SoundManager::Instance().PlayWndSound_Open2();
}

void CannonChangeWndController::HideWnd() { mWindow->Hide(); }

void CannonChangeWndController::RefreshAllItems(bool resetPosFlag) {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  const std::vector<ItemInfo> list = BuildList(PlayerDataGLOBAL::UsingCannonType());
  // The vector grows but does not shrink: after 12 skins and then 9 it still holds 12 entries, the
  // last three stale, and mItemNum says 9. Readers must stop at mItemNum, not at size().
  if (mMsg.mItemInfos.size() < list.size()) mMsg.mItemInfos.resize(list.size());
  std::copy(list.begin(), list.end(), mMsg.mItemInfos.begin());
  mMsg.mItemNum = static_cast<int>(list.size());
  mMsg.mResetPosFlag = resetPosFlag;
  mMsg.updateAll = true;
  HandleMessage(&mMsg);
}

void CannonChangeWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case CannonChangeWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case CannonChangeWnd::BUTTON_ACTIVATE:
      OnItemActivate(msg->arg1);
      break;
    case CannonChangeWnd::BUTTON_EQUIP:
      OnItemEquip(msg->arg1);
      break;
    default:
      break;
  }
}

void CannonChangeWndController::OnClose() {
  // Hidden before the callback runs, so a callback that opens this window again is not undone by
  // the hide.
  HideWnd();
  GLOBAL::AnswerClosed(mCallback);
}

void CannonChangeWndController::OnItemActivate(int cannonType) {
  // Both flags are set before the call, since the callback may run inside it and reads mActivating
  // to know that.
  mActivating = true;
  mCalledBackAtOnce = false;
  const bool opened = ZR_CannonTypeConfigManager::GotoActivate(cannonType, [](const GLOBAL::Params& params) {
    CannonChangeWndController::Instance().OnItemActivateCallback(params);
  });
  mActivating = false;
  // Another window took over: this one comes back when that one calls back. One that called
  // back before it returned (the shop with no payment channel open) has already gone, so this
  // window stays rather than vanish with nothing in its place.
  if (opened && !mCalledBackAtOnce) HideWnd();
}

void CannonChangeWndController::OnItemActivateCallback(const GLOBAL::Params& /*params*/) {
  if (mActivating) {
    mCalledBackAtOnce = true;
    return;
  }
  // The list is built anew here, so a skin obtained in the meantime moves to the owned part once
  // the player's data has it.
  ShowWnd(nullptr);
}

bool CannonChangeWndController::IntIsInIntArry(int x, const std::vector<int>& arry) {
  return std::find(arry.begin(), arry.end(), x) != arry.end();
}

std::vector<CannonChangeWndController::ItemInfo> CannonChangeWndController::BuildList(int equipedType) {
  std::vector<ItemInfo> list;
  const std::vector<ZR_CannonTypeConfig>* rows = ZR_CannonTypeConfigManager::Instance().GetAllItem();
  if (!rows || rows->empty()) return list;
  // The key-0 row goes in without an ownership check or a day count. Type 0 lies outside the
  // ranges below and is skipped by the last loop, so it is not listed twice.
  if (const ZR_CannonTypeConfig* first = ZR_CannonTypeConfigManager::Instance().GetItem(0)) {
    list.push_back({first->CannonType, "0", CellName(*first), 0, true, first->CannonType == equipedType});
  }
  static constexpr int RANGES[5][2] = {{301, 400}, {401, 500}, {501, 700}, {1, 100}, {101, 200}};
  // The ranges are the outer loop, so they decide the order before the table does: owned types 5,
  // 150 and 310 come out as 310, 5, 150. An owned type outside the ranges, such as 250, is not
  // listed, so a new number range needs an entry here.
  for (const auto& range : RANGES) {
    for (const ZR_CannonTypeConfig& row : *rows) {
      if (row.CannonType < range[0] || row.CannonType > range[1]) continue;
      if (!PlayerDataGLOBAL::HadCannonType(row.CannonType)) continue;
      list.push_back({row.CannonType, ZR_CannonTypeConfigManager::GetIcon(row.CannonType), CellName(row),
                      DaysShown(row), true, row.CannonType == equipedType});
    }
  }
  for (const ZR_CannonTypeConfig& row : *rows) {
    if (row.CannonType == 0 || PlayerDataGLOBAL::HadCannonType(row.CannonType)) continue;
    if (!ZR_CannonTypeConfigManager::IsShowInCannonChangeWnd(row.CannonType)) continue;
    list.push_back({row.CannonType, ZR_CannonTypeConfigManager::GetIcon(row.CannonType), CellName(row),
                    DaysShown(row), false, row.CannonType == equipedType});
  }
  return list;
}

void CannonChangeWndController::Wear(int cannonType) {
  // The type is stored first because the refresh reads it back through UsingCannonType to mark the
  // equipped cell.
  PlayerDataGLOBAL::SetUsingCannonType(cannonType);
  RoomPlayPhase::Instance().C_BaseStyle(cannonType);
  RefreshAllItems(false);
}

void CannonChangeWndController::OnItemEquip(int cannonType) {
  // Kept for the answer: by the time a refusal arrives, UsingCannonType already gives the new
  // skin.
  const int previous = PlayerDataGLOBAL::UsingCannonType();
  if (cannonType == previous) return;
  const WebRequest_CannonTypeChange request(cannonType);
  mSending = true;
  mFailedAtOnce = false;
  WebGLOBAL::SendCommonLogic(static_cast<std::int32_t>(request.ActionId), request, request.Data,
                             [this, cannonType, previous](const GLOBAL::Params& params) {
                               OnEquipAnswer(cannonType, previous, params);
                             });
  mSending = false;
  // Not sent or refused outright: the skin stays as it was.
  if (mFailedAtOnce) return;
  Wear(cannonType);
}

void CannonChangeWndController::OnEquipAnswer(int cannonType, int previous, const GLOBAL::Params& params) {
  const std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
  if (!reply) {
    // {false}: at once it means the equip never left; later, only that the link ended.
    if (mSending) mFailedAtOnce = true;
    return;
  }
  // Accepted: OnItemEquip puts the skin on itself, so there is nothing left to do.
  if (reply->ErrorCode == 0) return;
  // Refused while still inside the send: the new skin has not been put on yet, so the flag alone
  // stops OnItemEquip and no restore is needed.
  if (mSending) {
    mFailedAtOnce = true;
    return;
  }
  // Refused: back to the skin before, unless another one was put on since; the backpack's
  // cannon sheet, when it shows, moves its mark back too.
  if (PlayerDataGLOBAL::UsingCannonType() != cannonType) return;
  Wear(previous);
  if (BackpackWndController::HasInstance()) BackpackWndController::Instance().RefreshFortPanel(false);
}
