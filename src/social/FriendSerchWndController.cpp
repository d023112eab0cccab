/*
 * Runs the search and add-friend requests behind the window, one at a time, and turns each outcome
 * into an update message. HandleMessage takes the window's commands; OnSerch and OnAdd raise the
 * waiting cover, set their flag and send, and the matching callback clears the flag and pushes the
 * result. The last found record is kept because an add is checked against it and its name and face
 * go into the request. One message object is reused for all pushes, so fields not written again
 * keep their earlier values.
 */
#include "social/FriendSerchWndController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "net/web/WebReplyRecord.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::FriendSerchWnd);
using Mgr = FriendChatManager;

void ShowWaiting() { WaitingWndController::Instance().ShowWnd(FriendSerchWndController::WAITING_SECONDS, true, nullptr); }
void HideWaiting() { WaitingWndController::Instance().HideWnd(); }
void Tip(int id) { SystemTipsWndController::Instance().ShowCenterWordTips(FriendSerchWndController::TIPS_SECONDS, id); }

template <void (FriendSerchWndController::*Handler)(const GLOBAL::Params&)>
GLOBAL::Callback ToController() {
  return [](const GLOBAL::Params& params) {
    if (FriendSerchWndController::HasInstance()) (FriendSerchWndController::Instance().*Handler)(params);
  };
}

}  // namespace

FriendSerchWndController::FriendSerchWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &FriendSerchWnd::Instance();
}

void FriendSerchWndController::Push() {
  mMsg.updateWnd = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

bool FriendSerchWndController::WasAsked(std::uint32_t userID) const {
  return std::find(mAddSendedUserIDs.begin(), mAddSendedUserIDs.end(), userID) != mAddSendedUserIDs.end();
}

void FriendSerchWndController::ShowWnd(GLOBAL::Callback callback) {
  mAddSendedUserIDs.clear();
  mIsSerching = false;
  mIsAdding = false;
  mSerchBackData = nullptr;
  mSerchingGameID = 0;
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mWindow->Show();
  // Comes after Show because the window ignores refreshes while hidden. The searched id was zeroed
  // above, so the input is drawn empty.
  OnReset();
}

void FriendSerchWndController::HideWnd() {
  mAddSendedUserIDs.clear();
  mWindow->Hide();
}

void FriendSerchWndController::HandleMessage(Message* msg) {
  const std::uint32_t* id = std::any_cast<std::uint32_t>(&msg->arg3);
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case FriendSerchWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case FriendSerchWnd::BUTTON_SERCH:
      if (id) OnSerch(*id);
      break;
    case FriendSerchWnd::BUTTON_RESET:
      // Both are cleared before OnReset, which would otherwise write the last searched number back
      // into the input.
      mSerchBackData = nullptr;
      mSerchingGameID = 0;
      OnReset();
      Tip(TEXT_RESET);
      break;
    case FriendSerchWnd::BUTTON_ADD:
      if (id) OnAdd(*id);
      break;
    default:
      break;
  }
}

void FriendSerchWndController::OnClose() {
  HideWnd();
  GLOBAL::AnswerClosed(mCallback);
}

// Hides the result row by sending user id 0 and face -1 but keeps mSerchingGameID in the input:
// after a search for 1234 that finds nobody, 1234 is still there to edit.
void FriendSerchWndController::OnReset() {
  mIsSerching = false;
  mIsAdding = false;
  mMsg.Reset();
  mMsg.mGameID = mSerchingGameID;
  mMsg.mUserID = 0;
  mMsg.mFaceID = -1;
  Push();
}

void FriendSerchWndController::OnSerch(std::uint32_t gameID) {
  if (mIsSerching || mIsAdding) return;
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  if (player && player->mRoleBaseData.iGameID == gameID) {
    Tip(TEXT_SELF);
    return;
  }
  ShowWaiting();
  // The flag is set before sending, so a reply handed back during the call would still pass the
  // test in SearchFriendCallback.
  mIsSerching = true;
  mSerchingGameID = gameID;
  WebGLOBAL::SendActionInLogined(Mgr::WebRequest_SearchFriend(gameID),
                                 ToController<&FriendSerchWndController::SearchFriendCallback>(), true);
}

void FriendSerchWndController::SearchFriendCallback(const GLOBAL::Params& params) {
  HideWaiting();
  // The cover is already down at this point; if OnReset or ShowWnd has cleared the flag, the
  // answer itself is ignored.
  if (!mIsSerching) return;
  mIsSerching = false;
  // A reply without a record found nobody.
  std::optional<Mgr::WebResponse_SearchFriendData> found =
      WebReplyRecord::ReadRecord<Mgr::WebResponse_SearchFriendData>(params);
  if (!found) {
    OnReset();
    return;
  }
  auto data = std::make_shared<Mgr::WebResponse_SearchFriendData>(std::move(*found));
  mSerchBackData = data;
  mMsg.Reset();
  mMsg.mGameID = mSerchingGameID;
  mMsg.mUserID = data->UserID;
  mMsg.mFaceID = data->FaceID;
  mMsg.mNickname = data->Nickname;
  mMsg.mIsAdded = Mgr::Instance().IsMyFriend(data->UserID) || WasAsked(data->UserID);
  Push();
}

void FriendSerchWndController::OnAdd(std::uint32_t userID) {
  if (mIsSerching || mIsAdding) return;
  const auto& found = mSerchBackData;
  // Only the player found last can be added, and not one who is a friend already or was asked in
  // this opening; otherwise the row is hidden through OnReset.
  if (!found || found->UserID != userID || Mgr::Instance().IsMyFriend(userID) || WasAsked(userID)) {
    OnReset();
    return;
  }
  ShowWaiting();
  mIsAdding = true;
  const auto& player = PlayerDataGLOBAL::mPlayerData;
  const std::string nickname = player ? player->mRoleBaseData.szNickName : std::string();
  const std::int32_t faceID = player ? player->mRoleBaseData.iFaceID : 0;
  WebGLOBAL::SendActionInLogined(Mgr::WebRequest_AddFriend(found->UserID, nickname, faceID, found->Nickname,
                                                           found->FaceID),
                                 ToController<&FriendSerchWndController::AddFriendCallback>(), true);
}

void FriendSerchWndController::AddFriendCallback(const GLOBAL::Params& params) {
  HideWaiting();
  if (!mIsAdding) return;
  mIsAdding = false;
  // A request that was never made (transport failure or an error code, which the sender
  // has reported) keeps the add button, so the player can try again.
  const bool accepted = WebReplyRecord::Succeeded(params);
  if (accepted) {
    if (auto data = WebReplyRecord::ReadRecord<Mgr::WebResponse_AddFriendData>(params)) {
      // Keeps the list free of duplicates; SearchFriendCallback reads it to mark the player as
      // added on a repeated search.
      if (!WasAsked(data->FriendID)) mAddSendedUserIDs.push_back(data->FriendID);
      Mgr::Instance().GetFriendApplyDatas();
      Tip(TEXT_ADDED);
    }
  }
  mMsg.Reset();
  mMsg.mGameID = mSerchingGameID;
  // The nickname is not set because mMsg still holds it from the search. Without a kept record, 0
  // and -1 hide the row.
  mMsg.mUserID = mSerchBackData ? mSerchBackData->UserID : 0;
  mMsg.mFaceID = mSerchBackData ? mSerchBackData->FaceID : -1;
  mMsg.mIsAdded = accepted;
  Push();
}
