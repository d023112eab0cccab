/*
 * Opens a window for giving items, turns its confirm button into one of two web requests and
 * applies the reply. ShowWnd stores the give type and pushes the first update; the window's
 * commands come back through HandleMessage. A confirm runs through OnSure into
 * OnItemGiveOKSecondSureCallback, where the stored give type picks the request and its reply
 * handler. Item counts go down only when a reply carries a record, and both reply handlers end in
 * OnClose.
 */
#include "social/FriendGiveItemWndController.h"

#include <any>
#include <memory>
#include <optional>

#include "net/web/WebReplyRecord.h"
#include "windows/EGameMsg.h"
#include "windows/MessageManager.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebMailActions.h"
#include "player/PlayerDataGLOBAL.h"
#include "rewards/BackpackWndController.h"
#include "social/FriendChatManager.h"
#include "social/MailManager.h"

namespace {

constexpr int MSG = static_cast<int>(EGameMsg::FriendGiveItemWnd);

void ShowWaiting() {
  WaitingWndController::Instance().ShowWnd(FriendGiveItemWndController::WAITING_SECONDS, true, nullptr);
}
void HideWaiting() { WaitingWndController::Instance().HideWnd(); }
void Tip(int id) {
  SystemTipsWndController::Instance().ShowCenterWordTips(FriendGiveItemWndController::TIPS_SECONDS, id);
}

// A plain range test, so it holds only while Warhead1 to Warhead4 keep ascending values in
// EItemType with no other item type between them.
bool IsWarhead(int type) {
  return type >= static_cast<int>(EItemType::Warhead1) && type <= static_cast<int>(EItemType::Warhead4);
}

// Makes the reply callback for a member function fixed at compile time, so the lambda captures
// nothing. The controller is looked up when the reply arrives, and without an instance the reply
// is dropped.
template <void (FriendGiveItemWndController::*Handler)(const GLOBAL::Params&)>
GLOBAL::Callback ToController() {
  return [](const GLOBAL::Params& params) {
    if (FriendGiveItemWndController::HasInstance())
      (FriendGiveItemWndController::Instance().*Handler)(params);
  };
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
// exact: a stored int does not come out as std::int64_t, and the result is empty.
template <class T>
std::optional<T> Arg(const std::any& a) {
  if (const T* v = std::any_cast<T>(&a)) return *v;
  return std::nullopt;
}

}  // namespace

FriendGiveItemWndController::FriendGiveItemWndController() {
  MessageManager::Instance().RegisterHandler(this, MSG, 0);
  mWindow = &FriendGiveItemWnd::Instance();
}

void FriendGiveItemWndController::ShowWnd(std::uint32_t userID, const std::string& nickname,
                                          std::int32_t giveType, std::int32_t default_select_item_type,
                                          GLOBAL::Callback callback) {
  int type = default_select_item_type;
  // A default of 0 means the highest-numbered warhead the player owns, searched from Warhead4
  // down. With no Warhead4, two Warhead3 and five Warhead1 the loop stops at Warhead3; with none
  // at all Warhead4 stays.
  if (type == 0) {
    type = static_cast<int>(EItemType::Warhead4);
    for (EItemType t : {EItemType::Warhead4, EItemType::Warhead3, EItemType::Warhead2, EItemType::Warhead1})
      if (PlayerDataGLOBAL::ItemNum(t) > 0) {
        type = static_cast<int>(t);
        break;
      }
  }
  SoundManager::Instance().PlayWndSound_Open2();
  mCallback = std::move(callback);
  mUserID = userID;
  mNickname = nickname;
  mGiveType = giveType;
  mWindow->Show();
  mMsg.Reset();
  mMsg.updateForShow = true;
  mMsg.mUserID = userID;
  mMsg.mReceiveNickname = nickname;
  mMsg.mGiveType = giveType;
  // A default that is not a warhead is replaced by Warhead4 here, without looking at its count.
  mMsg.mItemType = IsWarhead(type) ? static_cast<EItemType>(type) : EItemType::Warhead4;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void FriendGiveItemWndController::HideWnd() { mWindow->Hide(); }

void FriendGiveItemWndController::HandleMessage(Message* msg) {
  switch (msg->cmd) {
    case Window::UPDATE_WND:
      mWindow->SetUpdateMsg(msg);
      break;
    case FriendGiveItemWnd::BUTTON_CLOSE:
      OnClose();
      break;
    case FriendGiveItemWnd::BUTTON_SURE: {
      const std::optional<EItemType> type = Arg<EItemType>(msg->arg3);
      const std::optional<std::int64_t> num = Arg<std::int64_t>(msg->arg4);
      const std::optional<std::uint32_t> id = Arg<std::uint32_t>(msg->arg5);
      if (type && num && id) OnSure(*type, *num, *id);
      break;
    }
    default:
      break;
  }
}

void FriendGiveItemWndController::OnSure(EItemType itemType, std::int64_t sendNum, std::uint32_t userID) {
  if (PlayerDataGLOBAL::ItemNum(itemType) < sendNum) {
    Tip(TEXT_TOO_FEW);
    return;
  }
  OnItemGiveOKSecondSureCallback(true, itemType, sendNum, userID);
}

void FriendGiveItemWndController::OnItemGiveOKSecondSureCallback(bool ok, EItemType itemType,
                                                                 std::int64_t sendNum, std::uint32_t userID) {
  if (!ok) return;
  if (PlayerDataGLOBAL::ItemNum(itemType) < sendNum) {
    Tip(TEXT_TOO_FEW);
    Refresh();
    return;
  }
  const int type = static_cast<int>(itemType);
  // With a nonzero give type userID is a game id, so it can be compared with the player's own
  // iGameID; with 0 it goes into the friend request as a user id.
  if (mGiveType != 0) {
    const auto& player = PlayerDataGLOBAL::mPlayerData;
    if (player && player->mRoleBaseData.iGameID == userID) {
      Tip(TEXT_OWN_ID);
      return;
    }
    // Must stay ahead of ShowWaiting: a return after it would leave the cover up with no reply to
    // lift it.
    if (!IsWarhead(type)) return;
    ShowWaiting();
    WebGLOBAL::SendActionInLogined(WebRequest_CreateGiveMail(userID, type, sendNum),
                                   ToController<&FriendGiveItemWndController::GiveItemCallback>(), true);
    return;
  }
  ShowWaiting();
  WebGLOBAL::SendActionInLogined(FriendChatManager::WebRequest_GiveFriendProp(userID, type, sendNum),
                                 ToController<&FriendGiveItemWndController::GiveFriendPropCallback>(), true);
}

void FriendGiveItemWndController::Refresh() {
  mMsg.Reset();
  mMsg.updateWnd = true;
  mMsg.cmd = Window::UPDATE_WND;
  HandleMessage(&mMsg);
}

void FriendGiveItemWndController::OnClose() {
  HideWnd();
  GLOBAL::AnswerClosed(mCallback);
}

void FriendGiveItemWndController::GiveFriendPropCallback(const GLOBAL::Params& params) {
  // The cover comes down first because a reply without a record has to lift it too. The amount
  // subtracted below is the one in the record, not the one requested.
  HideWaiting();
  if (auto data = WebReplyRecord::ReadRecord<FriendChatManager::WebResponse_GiveFriendPropData>(params)) {
    PlayerDataGLOBAL::SubItemNum(data->ItemType, data->ItemCount);
    PlayerDataGLOBAL::SyncPlayerData(nullptr);
    MailManager::Instance().GetGiveOrGetRecord(nullptr);
    Tip(TEXT_FRIEND_GIVEN);
  }
  OnClose();
}

void FriendGiveItemWndController::GiveItemCallback(const GLOBAL::Params& params) {
  HideWaiting();
  if (auto data = WebReplyRecord::ReadRecord<WebResponse_CreateGiveMailData>(params)) {
    PlayerDataGLOBAL::SubItemNum(data->ItemType, data->ItemNum);
    MailManager::Instance().GiveWarheadSuccess(data->GameID, data->NickName, data->ItemType, data->ItemNum);
    MailManager::Instance().GetGiveOrGetRecord(nullptr);
    Tip(TEXT_GIVEN);
    BackpackWndController::Instance().RefreshItemPanel();
    BackpackWndController::Instance().RefreshFortPanel(true);
  }
  OnClose();
}
