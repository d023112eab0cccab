/*
 * Opens and closes the friend request records window and turns the manager's answered requests
 * into its rows. ShowWnd builds the rows anew at each opening and passes them through
 * HandleMessage to the window as an update. A click on the close button comes back through the
 * same handler and ends in OnClose.
 */
#include "social/FriendAddRecordWndController.h"

#include "tables/ZR_StringCfg.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "fx/SoundManager.h"
#include "player/PlayerDataGLOBAL.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::FriendAddRecordWnd);

std::string Text(int id) {
  if (id == 0) return std::string();
  return ZR_StringCfgManager::Instance().GetContent(id).value_or(std::string());
}

}  // namespace

FriendAddRecordWndController::FriendAddRecordWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &FriendAddRecordWnd::Instance();
}

void FriendAddRecordWndController::ShowWnd(GLOBAL::Callback callback) {
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
  // Must follow Show, since it returns at once while the window is hidden.
  RefreshRecordForOpen();
}

void FriendAddRecordWndController::HideWnd() { mWindow->Hide(); }

void FriendAddRecordWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case FriendAddRecordWnd::BUTTON_CLOSE:
      OnClose();
      break;
    default:
      break;
  }
}

// HideWnd alone leaves mCallback unanswered; closing through here hides the window first and then
// answers it.
void FriendAddRecordWndController::OnClose() {
  HideWnd();
  GLOBAL::AnswerClosed(mCallback);
}

int FriendAddRecordWndController::ContentTextID(const FriendChatManager::WebApplyFriendsRecordBase& record,
                                                bool sentByMe) {
  // Only state 2 and refusal reason 1 depend on the side: reason 1 gives 9610 to the sender and
  // 9609 to the receiver, while reason 2 gives 9605 to both.
  switch (record.State) {
    case 1:
      return 9604;
    case 2:
      return sentByMe ? 9607 : 9608;
    case 3:
      switch (record.RefuseReason) {
        case 1:
          return sentByMe ? 9610 : 9609;
        case 2:
          return 9605;
        case 3:
          return 9606;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

void FriendAddRecordWndController::RefreshRecordForOpen() {
  if (!mWindow->isShow()) return;
  mMsg.Reset();
  const std::uint32_t own = PlayerDataGLOBAL::UserID();
  const auto& records = FriendChatManager::Instance().mFriendCheckDatas;
  std::size_t n = 0;
  if (records) {
    for (const auto& r : *records) {
      if (r.RecordID == 0 && r.Sender == 0 && r.Receiver == 0) continue;  // an empty entry
      // Old slots are reused and every field is overwritten below, so nothing from an earlier
      // opening shows. Two records after an opening with five leave the vector at 5 and mListNum
      // at 2.
      if (n >= mMsg.mItemInfos.size()) mMsg.mItemInfos.resize(n + 1);
      FriendAddRecordWndUpdateMsg::ItemInfo& info = mMsg.mItemInfos[n++];
      const bool sentByMe = r.Sender == own;
      info.RecordID = r.RecordID;
      info.UserID = sentByMe ? r.Receiver : r.Sender;
      info.Name = sentByMe ? r.ReceiverNickname : r.SenderNickname;
      info.HeadIcon = PlayerDataGLOBAL::GetHeadIcon(sentByMe ? r.ReceiverFaceID : r.SenderFaceID);
      info.Content = Text(ContentTextID(r, sentByMe));
      info.Time = GLOBAL::ToServerTime(r.UpdateTime).ToString("yyyy/MM/dd");
    }
  }
  mMsg.mListNum = static_cast<int>(n);
  mMsg.updateWnd = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}
