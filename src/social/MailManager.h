#pragma once
// The mail lists and the mail red-point polling.

#include <cstdint>
#include <optional>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"
#include "net/web/WebMailActions.h"

class MailManager : public ManagerBase<MailManager> {
 public:
  static constexpr std::int32_t EMAIL_TYPE_SYSTEM = 1;
  static constexpr std::int32_t EMAIL_TYPE_FRIEND = 2;

  void Initialize() override {}
  // Empties the cached mail lists; a fetch still on its way is not finished.
  void Clear() override;
  void Update() override {}
  // Whether the stored system mails, or friend mails, hold an unread mail or uncollected
  // attachments.
  virtual bool CheckSysMailRedPoint() { return false; }
  virtual bool CheckFriendMailRedPoint() { return false; }
  // Stops the mail red-point polling.
  virtual void StopCheckRedPoint() {}
  // The system mails, the friend mails, then (reset first) the give/receive records, each
  // kept as it arrives; {true} when all three arrived, {false} at the first failure (the
  // sender shows its error). A session that ended on the way goes no further.
  virtual void SyncMailInfoForFirstEnter(GLOBAL::Callback callback);
  // Starts the mail red-point polling, the first check 10 s later.
  virtual void StartCheckRedPoint() {}

  std::optional<WebResponse_GetEmailListData> mSystemMails;
  std::optional<WebResponse_GetEmailListData> mFriendMails;
  std::optional<WebResponse_GetGiveOrGetListData> mMailRecords;

 private:
  static void SyncFriendMails(std::uint64_t session, GLOBAL::Callback callback);
  static void SyncMailRecords(std::uint64_t session, GLOBAL::Callback callback);
  // The manager of the session that asked, or null when that session is over.
  static MailManager* Of(std::uint64_t session);
};
