#pragma once
// The in-room chat's controller: sends text lines and quick phrases over the room socket,
// keeps the table's chat list (at most 50 lines, emptied on every ground entry) and takes the
// lines the other seats send.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "roomui/GroundChatWnd.h"

class GroundChatWndController : public ZR_Singleton<GroundChatWndController>, public IMessageHandler {
 public:
  static constexpr int MAX_CHAT_ITEMS = 50;
  static constexpr float TIPS_TIME = 2;
  static constexpr int STRING_EMPTY = 10004;
  static constexpr int STRING_REFUSED = 10006;
  static constexpr int STRING_FAST_CHAT_SENT = 10007;
  static constexpr int SEND_TYPE_TEXT = 0;
  static constexpr int SEND_TYPE_FACE = 1;
  static constexpr int SEND_TYPE_FAST_CHAT = 2;
  static constexpr int MAX_CHAT_FACE_ID = 99;
  static constexpr const char* SAVEKEY_CHATBTN_REDPOINT = "SAVEKEY_GROUNDBASEFUNCTIONWND_CHATBTN_REDPOINT_{0}";
  static constexpr const char* CONTENT_SEPARATOR = "\xE3\x80\x82";  // U+3002

  GroundChatWndController();

  virtual void ShowWnd(GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  // A line received from another chair: content is "{VIP}。{face id}。{payload}".
  virtual void AddChatItemInfo(std::uint16_t chair, std::uint16_t sendType, const std::string& content,
                               const std::string& nickName);
  // Appends one entry; shows the bubble of a text line or a known quick phrase.
  void AddChatItemInfo(std::uint16_t chair, std::uint16_t sendType, const std::string& content,
                       const std::string& nickName, int vipLv, int faceID);
  // Empties the table's chat list (a ground is entered).
  static void ClearChatList() { mChatItemInfos.reset(); }

  void OnClose();
  void OnMainSheet(int sheet);
  void OnMsgSend(const std::string& msg);
  void OnFastChatSelect(int fastChatID);
  void RefreshSheet();
  void RefreshChatList();
  void ResetMsgInput();

  // The table's chat list, oldest first; null until the first line after a ground entry.
  static std::unique_ptr<std::vector<GroundChatWndUpdateMsg::ChatItemInfo>> mChatItemInfos;

  GLOBAL::Callback mCallback;
  GroundChatWnd* mWindow = nullptr;
  GroundChatWndUpdateMsg mMsg;
  int mMainSheet = 0;

 private:
  // Adds an own line with the own nick, VIP level and face id.
  void AddOwn(std::uint16_t sendType, const std::string& content);
};
