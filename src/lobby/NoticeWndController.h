#pragma once
// The notice board's controller: it fetches the notice document once per run (a GET of the
// configured address, UTF-16 text unless a byte-order mark says otherwise), keeps it, and
// shows the board the first time the login window shows and whenever its notice button asks.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "engine/Task.h"
#include "lobby/NoticeWnd.h"

class NoticeWndController : public ZR_Singleton<NoticeWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 1000;

  NoticeWndController();

  // Start-up: the board is due to be shown once, and nothing is fetched yet.
  static void SysInit();

  // Opens the board once per first-show flag (clearing it): fetching the document when no
  // fetch has ended yet, else showing the cached one.
  virtual void ShowWnd();
  virtual void HideWnd();
  // Whether the cached document holds at least one sheet.
  virtual bool HasNoticeSheet() const;
  void HandleMessage(Message* msg) override;

  // Drops the cached document and starts the fetch behind the waiting cover.
  void GetNoticeInfoData();
  engine::Task GetNoticeInfo(std::string url);
  // The document's text (UTF-16 LE unless a mark chooses) read as the document; null when it
  // does not parse or holds no sheet.
  static std::shared_ptr<NoticeInfos> ParseNoticeInfos(const std::vector<std::uint8_t>& body);

  void RefreshSheet();
  void RefreshContent();
  void OnClose();
  void OnSheet(int index);

  static std::shared_ptr<NoticeInfos> mNoticeInfos;
  static bool mFirstFlag;

  NoticeWnd* mWindow = nullptr;
  NoticeWndUpdateMsg mMsg;
  std::int32_t mSheetSelect = 0;
  bool mGetNoticInfoFinished = false;

 private:
  // Shows the board on the cached document.
  void ShowBoard();
  // Whether a fetch has started in this run: there is at most one.
  bool mFetchStarted = false;
};
