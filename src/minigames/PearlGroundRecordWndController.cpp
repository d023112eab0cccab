/*
 * Fetches the boss kill records when the window opens and turns the reply into the window's update
 * message. ShowWnd calls Refresh, which raises the waiting cover and sends the request; the answer
 * lands in GetKillBossRecordsCallback, which fills mMsg and passes it through HandleMessage to the
 * window. mMsg is used again for each reply, so its count, not the vector's size, says how many
 * records are valid.
 */
#include "minigames/PearlGroundRecordWndController.h"

#include <cstddef>
#include <optional>
#include <string>

#include "foundation/EGroundType.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebRankActions.h"
#include "net/web/WebReplyRecord.h"
#include "popups/WaitingWnd.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::PearlGroundRecordWnd);

}  // namespace

PearlGroundRecordWndController::PearlGroundRecordWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &PearlGroundRecordWnd::Instance();
}

void PearlGroundRecordWndController::ShowWnd(GLOBAL::Callback callback) {
  mCallback = std::move(callback);
  mWindow->Show();
  // Comes after Show, since the window's OnShow hides the list and would blank one that was
  // already filled.
  Refresh();
  SoundManager::Instance().PlayWndSound_Open2();
}

void PearlGroundRecordWndController::HideWnd() { mWindow->Hide(); }

void PearlGroundRecordWndController::Refresh() {
  WaitingWndController::Instance().ShowWnd(WAITING_TIME, true, nullptr);
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetKillBossRecords(EGroundType::PearlGround),
      [](const GLOBAL::Params& Params) { PearlGroundRecordWndController::Instance().GetKillBossRecordsCallback(Params); },
      true);
}

void PearlGroundRecordWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case PearlGroundRecordWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

void PearlGroundRecordWndController::OnClose() {
  HideWnd();
  if (mCallback) {
    GLOBAL::Callback callback = mCallback;  // a copy: the callback may open this window again
    callback(GLOBAL::Params{});
  }
  SoundManager::Instance().PlayWndSound_Close1();
}

void PearlGroundRecordWndController::GetKillBossRecordsCallback(const GLOBAL::Params& Params) {
  WaitingWndController::Instance().HideWnd();
  // A failed transport or an error code was shown by the sender; a reply that does not read,
  // or one of another ground, leaves the window as it was shown.
  const std::optional<WebResponse_GetKillBossRecordsData> data =
      WebReplyRecord::Read<WebResponse_GetKillBossRecordsData>(Params);
  if (!data || static_cast<int>(data->GroundType) != PEARL_GROUND) return;
  mMsg.update = false;
  mMsg.mItemNum = 0;
  // Entries stay in the vector from one reply to the next, so their old reward types are cleared
  // first.
  for (auto& info : mMsg.mItemInfos) {
    info.mReward1ItemType = 0;
    info.mReward2ItemType = 0;
  }
  for (std::size_t i = 0; i < data->Records.size(); ++i) {
    const WebDtoKillBossRecordInfo& record = data->Records[i];
    // Grows when the reply is longer than the vector: after 8 records, a reply of 5 fills the
    // first five and the size stays 8. The reference below is taken afterwards, since growing may
    // move the entries.
    if (i >= mMsg.mItemInfos.size()) mMsg.mItemInfos.emplace_back();
    PearlGroundRecordWndUpdateMsg::ItemInfo& info = mMsg.mItemInfos[i];
    info.mUserID = std::to_string(record.UserID);
    info.mNickName = record.Nickname;
    info.mTime = record.AddTime;
    // Gives reward k of the record, or type 0 and count 0 when the record has fewer. Rewards from
    // the third on are not passed to the window.
    const auto reward = [&record](std::size_t k, int& type, std::int64_t& num) {
      type = k < record.Rewards.size() ? static_cast<int>(record.Rewards[k].ItemType) : 0;
      num = k < record.Rewards.size() ? static_cast<std::int64_t>(record.Rewards[k].ItemNum) : 0;
    };
    reward(0, info.mReward1ItemType, info.mReward1ItemNum);
    reward(1, info.mReward2ItemType, info.mReward2ItemNum);
  }
  mMsg.mItemNum = static_cast<int>(data->Records.size());
  // Set once entries and count agree; OnRefresh ignores a message whose update flag is false.
  mMsg.update = true;
  HandleMessage(&mMsg);
}
