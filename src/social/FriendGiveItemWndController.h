#pragma once
// The give-item window's controller: opens the window on a warhead, rechecks the counts and
// the receiver before sending, sends a friend gift (to a user id) or a gift by game id behind
// the waiting cover, books the reply and closes the window whatever the answer.

#include <cstdint>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "social/FriendGiveItemWnd.h"

class FriendGiveItemWndController : public ZR_Singleton<FriendGiveItemWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr float TIPS_SECONDS = 2;
  static constexpr int TEXT_TOO_FEW = 9805;
  static constexpr int TEXT_FRIEND_GIVEN = 9806;
  static constexpr int TEXT_GIVEN = 507;
  static constexpr int TEXT_OWN_ID = 504;

  FriendGiveItemWndController();

  virtual void ShowWnd(std::uint32_t userID, const std::string& nickname, std::int32_t giveType,
                       std::int32_t default_select_item_type, GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  void OnSure(EItemType itemType, std::int64_t sendNum, std::uint32_t userID);
  void OnItemGiveOKSecondSureCallback(bool ok, EItemType itemType, std::int64_t sendNum,
                                      std::uint32_t userID);
  void Refresh();
  void OnClose();
  void GiveFriendPropCallback(const GLOBAL::Params& params);
  void GiveItemCallback(const GLOBAL::Params& params);

  GLOBAL::Callback mCallback;
  FriendGiveItemWnd* mWindow = nullptr;
  FriendGiveItemWndUpdateMsg mMsg;
  std::uint32_t mUserID = 0;
  std::string mNickname;
  std::int32_t mGiveType = 0;
};
