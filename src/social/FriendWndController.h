#pragma once
// The friend window's controller: opens the window on a tab, fills the friend and request
// rows from the friend-chat manager, and sends the delete and approval requests of the rows'
// buttons itself. The lobby and the manager call in to redraw red points and lists.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "social/FriendWndUpdateMsg.h"

class FriendWnd;

class FriendWndController : public ZR_Singleton<FriendWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr float TIPS_SECONDS = 2;
  static constexpr int TEXT_DELETE_SURE = 9508;
  static constexpr int TEXT_REFUSE_SURE = 9513;
  static constexpr int TEXT_APPROVED = 9708;
  static constexpr int TEXT_VISITOR_GIFT = 9807;
  static constexpr int TEXT_VIP_GIFT = 517;

  FriendWndController();

  // Opens the window on a sheet (1 friends, 2 requests).
  virtual void ShowWnd(int sheet, GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnRecord();
  void OnAdd();
  void OnMainSheet(int sheet);
  void RefreshSheet1();
  void RefreshSheet2();
  void GetMyFriendsCallback(const GLOBAL::Params& params);
  void ForceRefreshSheet1();
  // While shown on the request tab: redraws the request list.
  virtual void ForceRefreshSheet2();
  // The friend-list tab's red point and the rows' red points, while shown.
  virtual void RefreshSheet1RedPoint();
  virtual void RefreshSheet1ListRedPoint();
  // While shown: sets the request tab's red point from the pending friend requests.
  virtual void RefreshSheet2RedPoint();

  // Opens the give-item window for a friend (tests record the call instead).
  virtual void OpenGiveItemWnd(std::uint32_t userID, const std::string& nickname, int giveType, int itemType);

  // Row actions.
  static void OnDelFriend(std::uint32_t userID);
  static void OnChatFriend(std::uint32_t userID);
  static void OnGiftFriend(std::uint32_t userID);
  static void OnAgreeFriend(std::int32_t recordID, std::uint32_t userID);
  static void OnRefuseFriend(std::int32_t recordID, std::uint32_t userID);
  static void OnDelFriendSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  static void OnDelFriendCallback(const GLOBAL::Params& params);
  static void OnGiftFriendGoToBlindPhoneSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  static void OnGiftFriendGoToUpVIPLevelSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  static void AgreeApprovalFriendCallback(const GLOBAL::Params& params);
  static void OnRefuseFriendSecondSureCallback(bool OK, std::shared_ptr<GLOBAL::Params> Params);
  static void RefuseApprovalFriendCallback(const GLOBAL::Params& params);

  GLOBAL::Callback mCallback;
  FriendWnd* mWindow = nullptr;
  FriendWndUpdateMsg mMsg;
  int mMainSheet = 0;

 private:
  bool Shown() const;
  void Push();
};
