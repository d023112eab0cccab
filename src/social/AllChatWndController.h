#pragma once
// The chat window's controller: opens the window on its friend sheet (1) or world sheet (2),
// builds the friend list, the conversation with the selected friend and the world chat from
// the friend-chat manager's caches, checks sends (validation, the language tag, the VIP level
// world chat needs, free sends per day, paid sends for diamonds) and passes them to the
// manager. The manager calls back in when new chat data arrived.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "social/AllChatWnd.h"
#include "social/AllChatWndUpdateMsg.h"

class AllChatWndController : public ZR_Singleton<AllChatWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr float TIPS_SECONDS = 2;
  static constexpr int TEXT_NEED_VIP = 9906;
  static constexpr int TEXT_EMPTY = 9909;
  static constexpr int TEXT_PAID_SEND = 9911;
  static constexpr int TEXT_NO_DIAMONDS = 9912;
  static constexpr int TEXT_BAD_MSG = 10006;
  static constexpr const char* TEXT_GETTING_CONFIG = "Getting Config!Please wait a monent.";
  static constexpr int HIGHEST_VIP_LEVEL = 8;
  static constexpr int SEND_TYPE_TEXT = 0;
  static constexpr int SEND_TYPE_FACE = 1;

  AllChatWndController();

  // Opens the chat window on its world sheet.
  virtual void ShowWordWnd(GLOBAL::Callback callback);
  // Plays the open sound and opens the chat window on its friend sheet with that user
  // selected; keeps the callback (may be null).
  virtual void ShowFriendWnd(std::uint32_t userID, GLOBAL::Callback callback);
  virtual void HideWnd();
  // Rebuilds the world chat list (new world records arrived).
  virtual void RefreshWordChatList();
  // While shown: re-arms the window's refresh tick.
  virtual void ResetRefreshNextTime();
  // While shown: sets the world tab's red point.
  virtual void RefreshSheet2RedPoint();
  // Looks for new messages of the selected friend (after a poll of the friends' last chat ids).
  virtual void CheckNewFriendChat();

  void HandleMessage(Message* msg) override;
  void OnClose();
  void OnMainSheet(int sheet);
  void OnChooseFace(int sheet, int faceID);
  void OnMsgSend(int sheet, const std::string& text);
  void OnReqRefreshServerData();
  void OnSelectFriend(std::uint32_t friendUserID);

  void RefreshSheet();
  void RefreshSheet1RedPoint();
  void RefreshWordChatFreedCount();
  void SelectDefaultFriendID();
  void RefreshFriendList();
  void GetFriendChatRecords();
  void RefreshFriendChatList();

  void SendWordChatMsg(const std::string& text);
  void SendWordChatFace(int faceID);
  void SendWordChatMsgRequest(const std::string& text, std::int64_t consumeDiamon);
  void SendWordChatFaceRequest(int faceID, std::int64_t consumeDiamon);
  void SendFriendChatMsg(const std::string& text);
  void SendFriendChatFace(int faceID);
  void SendFriendChatMsgRequest(const std::string& text);
  void SendFriendChatFaceRequest(int faceID, std::uint32_t friendUserID);

  GLOBAL::Callback mCallback;
  AllChatWnd* mWindow = nullptr;
  AllChatWndUpdateMsg mMsg;
  int mMainSheet = 0;
  std::uint32_t mFriendSelectUserID = 0;
  std::string mFriendSelectNickname;
  int mFriendSelectFaceID = 0;
  int mFriendSelectVIPLv = 0;
  int mSendingFaceID = 0;
  std::int64_t mSendingFaceConsumeDiamon = 0;
  std::string mSendingMsg;
  std::int64_t mSendingMsgConsumeDiamon = 0;

 private:
  // A world payload: the text (or the face number in decimal) and its send type.
  struct Payload {
    std::string content;
    int sendType = SEND_TYPE_TEXT;
  };
  void WorldGate(const Payload& payload);
  void SendWorld(const Payload& payload, std::int64_t consumeDiamon);
  void Push();
  bool Shown() const;
};
