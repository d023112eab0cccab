#pragma once
// The friend search window's controller: one search (by game id) or one add-friend request
// at a time; an answer that arrives after a reset or a new opening is dropped. The players
// asked during one opening show as added until the window closes.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "social/FriendChatManager.h"
#include "social/FriendSerchWnd.h"

class FriendSerchWndController : public ZR_Singleton<FriendSerchWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr float TIPS_SECONDS = 2;
  static constexpr int TEXT_RESET = 9704;
  static constexpr int TEXT_SELF = 9709;
  static constexpr int TEXT_ADDED = 9710;

  FriendSerchWndController();

  virtual void ShowWnd(GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnSerch(std::uint32_t gameID);
  void OnAdd(std::uint32_t userID);
  void OnReset();
  void SearchFriendCallback(const GLOBAL::Params& params);
  void AddFriendCallback(const GLOBAL::Params& params);

  GLOBAL::Callback mCallback;
  FriendSerchWnd* mWindow = nullptr;
  FriendSerchWndUpdateMsg mMsg;
  bool mIsSerching = false;
  std::shared_ptr<FriendChatManager::WebResponse_SearchFriendData> mSerchBackData;
  std::uint32_t mSerchingGameID = 0;
  bool mIsAdding = false;
  std::vector<std::uint32_t> mAddSendedUserIDs;

 private:
  void Push();
  bool WasAsked(std::uint32_t userID) const;
};
