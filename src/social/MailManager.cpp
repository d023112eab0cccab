#include "social/MailManager.h"

#include <algorithm>
#include <any>
#include <tuple>
#include <utility>

#include "foundation/GameEntry.h"
#include "net/web/WebReplyRecord.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"

namespace {

// A {true} answer of one of our own steps.
bool IsTrue(const GLOBAL::Params& params) {
  const bool* ok = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
  return ok && *ok;
}

void Answer(const GLOBAL::Callback& callback, bool ok) {
  if (callback) callback(GLOBAL::Params{ok});
}

std::int64_t ServerNow() {
  const GameEntry* main = GameEntry::Instance();
  return main ? main->ServerTimeStamp() : 0;
}

// The player's own game id and nickname.
std::pair<std::uint32_t, std::string> Me() {
  if (!PlayerDataGLOBAL::mPlayerData) return {0, {}};
  const RoleBaseData& base = PlayerDataGLOBAL::mPlayerData->mRoleBaseData;
  return {base.iGameID, base.szNickName};
}

}  // namespace

// --- lifecycle and polling ------------------------------------------------------------------

void MailManager::Initialize() { mCheckRedPointFlag = false; }

void MailManager::Clear() {
  mCheckRedPointFlag = false;
  mEmailListDatas.emplace();
}

void MailManager::StartCheckRedPoint() {
  mCheckRedPointFlag = true;
  mNextCheckRedPointTime = engine::Time::time() + FIRST_CHECK_DELAY;
}

void MailManager::StopCheckRedPoint() { mCheckRedPointFlag = false; }

void MailManager::Update() {
  if (!mCheckRedPointFlag || engine::Time::time() < mNextCheckRedPointTime) return;
  CheckRedPoint();
}

void MailManager::CheckRedPoint() {
  const std::int32_t max = CHECK_INTERVAL_MAX + 1;
  std::int32_t seconds =
      mRandomRange ? mRandomRange(CHECK_INTERVAL_MIN, max) : engine::Random::Range(CHECK_INTERVAL_MIN, max);
  seconds = std::clamp(seconds, CHECK_INTERVAL_MIN, CHECK_INTERVAL_MAX);
  mNextCheckRedPointTime = engine::Time::time() + seconds;
  KeptRequest(mRedPointRequest);
  WebGLOBAL::SendActionInLogined(
      *mRedPointRequest,
      [](const GLOBAL::Params& params) {
        if (HasInstance()) Instance().CheckRedPointCallback(params);
      },
      true);
}

void MailManager::CheckRedPointCallback(const GLOBAL::Params& params) {
  if (!mCheckRedPointFlag) return;
  if (!WebReplyRecord::ReadInto(params, mRedPointReply)) {
    mCheckRedPointFlag = false;  // off until the next game entry
    return;
  }
  if (mRedPointReply.HasGiveEmail) GetWebMailInfo(EMAIL_TYPE_FRIEND, nullptr);
  GetWebMailInfo(EMAIL_TYPE_SYSTEM, nullptr);
}

// --- mail lists -----------------------------------------------------------------------------

void MailManager::GetWebMailInfo(std::int32_t emailType, GLOBAL::Callback callback) {
  auto request = mMailListRequests.find(emailType);
  if (request == mMailListRequests.end())
    request = mMailListRequests.try_emplace(emailType, emailType).first;
  else
    request->second.RefreshIdentity();
  if (!callback) {
    // The poll's own lists: a callback small enough to travel without an allocation.
    WebGLOBAL::SendActionInLogined(
        request->second,
        [emailType](const GLOBAL::Params& params) {
          if (HasInstance()) Instance().OnMailList(emailType, params);
        },
        true);
    return;
  }
  WebGLOBAL::SendActionInLogined(
      request->second,
      [emailType, callback = std::move(callback)](const GLOBAL::Params& params) {
        const bool ok = HasInstance() ? Instance().OnMailList(emailType, params)
                                      : WebReplyRecord::Read<WebResponse_GetEmailListData>(params).has_value();
        Answer(callback, ok);
      },
      true);
}

bool MailManager::OnMailList(std::int32_t emailType, const GLOBAL::Params& params) {
  // Read into the spare of the requested type, then swapped in under the type the reply
  // names: the list it replaces becomes the spare, so steady polling reuses both.
  WebResponse_GetEmailListData& spare = mMailListSpares[emailType];
  if (!WebReplyRecord::ReadInto(params, spare)) return false;
  if (!mEmailListDatas) mEmailListDatas.emplace();
  std::swap((*mEmailListDatas)[spare.EmailType], spare);
  return true;
}

const WebResponse_GetEmailListData* MailManager::GetEmailListData(std::int32_t emailType) const {
  if (!mEmailListDatas) return nullptr;
  auto it = mEmailListDatas->find(emailType);
  return it == mEmailListDatas->end() ? nullptr : &it->second;
}

void MailManager::SetEmailRead(std::int32_t emailType, std::int64_t recordID) {
  if (!mEmailListDatas) return;
  auto it = mEmailListDatas->find(emailType);
  if (it == mEmailListDatas->end()) return;
  auto& mails = it->second.Records;
  auto mail = std::find_if(mails.begin(), mails.end(), [&](const WebMailBase& m) { return m.RecordID == recordID; });
  if (mail != mails.end()) mail->IsRead = true;
}

void MailManager::SetSystemEmailRead(std::int64_t recordID) { SetEmailRead(EMAIL_TYPE_SYSTEM, recordID); }

void MailManager::SetFriendEmailRead(std::int64_t recordID) { SetEmailRead(EMAIL_TYPE_FRIEND, recordID); }

bool MailManager::CheckRedPoint(std::int32_t emailType) const {
  const WebResponse_GetEmailListData* list = GetEmailListData(emailType);
  if (!list) return false;
  return std::any_of(list->Records.begin(), list->Records.end(),
                     [](const WebMailBase& m) { return !m.IsRead || (m.HasAttachment && !m.AttachmentGetted); });
}

bool MailManager::CheckSysMailRedPoint() const { return CheckRedPoint(EMAIL_TYPE_SYSTEM); }

bool MailManager::CheckFriendMailRedPoint() const { return CheckRedPoint(EMAIL_TYPE_FRIEND); }

// --- give/receive records -------------------------------------------------------------------

void MailManager::GetGiveOrGetRecord(GLOBAL::Callback callback) {
  if (mWebResponse_GetGiveOrGetListData) {
    Answer(callback, true);
    return;
  }
  WebGLOBAL::SendActionInLogined(
      WebRequest_GetGiveOrGetList(),
      [callback = std::move(callback)](const GLOBAL::Params& params) {
        std::optional<WebResponse_GetGiveOrGetListData> records =
            WebReplyRecord::Read<WebResponse_GetGiveOrGetListData>(params);
        if (records && HasInstance()) Instance().mWebResponse_GetGiveOrGetListData = std::move(*records);
        Answer(callback, records.has_value());
      },
      true);
}

WebResponse_GetGiveOrGetListData& MailManager::Records() {
  if (!mWebResponse_GetGiveOrGetListData) mWebResponse_GetGiveOrGetListData.emplace();
  return *mWebResponse_GetGiveOrGetListData;
}

void MailManager::SortRecords() {
  auto& records = Records().Records;
  std::stable_sort(records.begin(), records.end(),
                   [](const WebGiveOrGetBase& a, const WebGiveOrGetBase& b) { return a.Time > b.Time; });
}

void MailManager::GiveWarheadSuccess(std::uint32_t getterGameID, const std::string& getterNickName,
                                     std::int32_t itemType, std::int64_t itemNum) {
  WebGiveOrGetBase record;
  record.RecordID = 0;
  std::tie(record.GiverGameID, record.GiverNickName) = Me();
  record.GetterGameID = getterGameID;
  record.GetterNickName = getterNickName;
  RewardItemBase item;
  item.ItemType = itemType;
  item.ItemNum = itemNum;
  item.BindFlag = false;
  record.Items.push_back(item);
  record.Time = ServerNow();
  Records().Records.push_back(std::move(record));
  SortRecords();
}

void MailManager::GetFriendMailsRewardSuccess(const WebResponse_GetEmailRewardData& reply) {
  if (reply.EmailItems.empty()) return;
  Records();
  const WebResponse_GetEmailListData* friendMails = GetEmailListData(EMAIL_TYPE_FRIEND);
  for (const auto& [recordID, detailJson] : reply.EmailItems) {
    if (!friendMails) break;
    auto mail = std::find_if(friendMails->Records.begin(), friendMails->Records.end(),
                             [&](const WebMailBase& m) { return m.RecordID == recordID; });
    if (mail == friendMails->Records.end()) continue;
    EmailDetailInfo detail;
    if (!detailJson.is_null() && !WebFromJson(detailJson, detail)) detail = EmailDetailInfo{};
    WebGiveOrGetBase record;
    record.RecordID = 0;
    record.GiverGameID = mail->SendGameID;
    record.GiverNickName = mail->SendNickname;
    std::tie(record.GetterGameID, record.GetterNickName) = Me();
    record.Items = detail.Rewards;
    record.Time = ServerNow();
    Records().Records.push_back(std::move(record));
  }
  SortRecords();
}

// --- game-entry sync ------------------------------------------------------------------------

MailManager* MailManager::Of(std::uint64_t session) {
  return GameEntry::IsSessionOf(session) && HasInstance() ? &Instance() : nullptr;
}

void MailManager::FinishSync(std::uint64_t session, bool ok) {
  MailManager* self = Of(session);
  if (!self) return;
  const GLOBAL::Callback callback = self->mSyncMailInfoForFirstEnterCallback;
  Answer(callback, ok);
}

void MailManager::SyncMailInfoForFirstEnter(GLOBAL::Callback callback) {
  const std::uint64_t session = GameEntry::CurrentLoginGeneration();
  mSyncMailInfoForFirstEnterCallback = std::move(callback);
  GetWebMailInfo(EMAIL_TYPE_SYSTEM, [session](const GLOBAL::Params& params) {
    if (!Of(session)) return;
    if (!IsTrue(params)) return FinishSync(session, false);
    SyncFriendMails(session);
  });
}

void MailManager::SyncFriendMails(std::uint64_t session) {
  MailManager* self = Of(session);
  if (!self) return;
  self->GetWebMailInfo(EMAIL_TYPE_FRIEND, [session](const GLOBAL::Params& params) {
    if (!Of(session)) return;
    if (!IsTrue(params)) return FinishSync(session, false);
    SyncMailRecords(session);
  });
}

void MailManager::SyncMailRecords(std::uint64_t session) {
  MailManager* self = Of(session);
  if (!self) return;
  self->mWebResponse_GetGiveOrGetListData.reset();
  self->GetGiveOrGetRecord(
      [session](const GLOBAL::Params& params) { FinishSync(session, IsTrue(params)); });
}
