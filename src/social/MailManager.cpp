#include "social/MailManager.h"

#include <utility>

#include "core/SceneMain.h"
#include "core/WebReplyRecord.h"
#include "net/web/WebGLOBAL.h"

namespace {
void Finish(const GLOBAL::Callback& callback, bool ok) {
  if (callback) callback(GLOBAL::Params{ok});
}
}  // namespace

void MailManager::Clear() {
  mSystemMails.reset();
  mFriendMails.reset();
  mMailRecords.reset();
}

MailManager* MailManager::Of(std::uint64_t session) {
  return SceneMain::IsSessionOf(session) && HasInstance() ? &Instance() : nullptr;
}

void MailManager::SyncMailInfoForFirstEnter(GLOBAL::Callback callback) {
  const std::uint64_t session = SceneMain::CurrentLoginGeneration();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetEmailList(EMAIL_TYPE_SYSTEM),
      [session, callback](const GLOBAL::Params& Params) {
        MailManager* self = Of(session);
        if (!self) return;
        auto mails = WebReplyRecord::Read<WebResponse_GetEmailListData>(Params);
        if (!mails) return Finish(callback, false);
        self->mSystemMails = std::move(*mails);
        SyncFriendMails(session, callback);
      },
      true);
}

void MailManager::SyncFriendMails(std::uint64_t session, GLOBAL::Callback callback) {
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetEmailList(EMAIL_TYPE_FRIEND),
      [session, callback](const GLOBAL::Params& Params) {
        MailManager* self = Of(session);
        if (!self) return;
        auto mails = WebReplyRecord::Read<WebResponse_GetEmailListData>(Params);
        if (!mails) return Finish(callback, false);
        self->mFriendMails = std::move(*mails);
        SyncMailRecords(session, callback);
      },
      true);
}

void MailManager::SyncMailRecords(std::uint64_t session, GLOBAL::Callback callback) {
  if (MailManager* self = Of(session)) self->mMailRecords.reset();
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetGiveOrGetList(),
      [session, callback](const GLOBAL::Params& Params) {
        MailManager* self = Of(session);
        if (!self) return;
        auto records = WebReplyRecord::Read<WebResponse_GetGiveOrGetListData>(Params);
        if (!records) return Finish(callback, false);
        self->mMailRecords = std::move(*records);
        Finish(callback, true);
      },
      true);
}
