#pragma once
// The friend request records window's controller: builds one row per answered friend request
// the friend-chat manager holds when the window opens (the other player's side, the status by
// state, refusal reason and side, the date of the last change in the server's zone).

#include <cstdint>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "social/FriendAddRecordWnd.h"
#include "social/FriendChatManager.h"

class FriendAddRecordWndController : public ZR_Singleton<FriendAddRecordWndController>, public IMessageHandler {
 public:
  FriendAddRecordWndController();

  virtual void ShowWnd(GLOBAL::Callback callback);
  void HideWnd();
  // Builds the rows, while shown.
  void RefreshRecordForOpen();
  void RefreshRecord() {}
  void HandleMessage(Message* msg) override;
  void OnClose();

  // The status text id of a record seen by the player; 0 for a state or refusal reason
  // without a text of its own (shown as an empty status).
  static int ContentTextID(const FriendChatManager::WebApplyFriendsRecordBase& record, bool sentByMe);

  GLOBAL::Callback mCallback;
  FriendAddRecordWnd* mWindow = nullptr;
  FriendAddRecordWndUpdateMsg mMsg;
};
