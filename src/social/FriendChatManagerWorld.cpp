// The world-chat half of the friend-chat manager: settings, records and their device cache,
// the read mark, sending, and the sensitive words.

#include <algorithm>
#include <string>
#include <utility>

#include "net/web/WebReplyRecord.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/StringFormat.h"
#include "lobby/MainWndController.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/AllChatWndController.h"
#include "social/FriendChatManager.h"

// Keeps the world chat in step with the server and with the device. GetWorldChatRecords asks for
// records after mWorldChatLastRecordID; its callback stores the new id, then merges the batch into
// the mWorldChatRecords cache, which is written to PlayerPrefs together with that id. The red
// points are redrawn when the newest id is set or when SetWorldChatCheck moves the read mark.
// Replies reach the manager through ToManager, which looks the instance up again when the reply
// comes. The sensitive words are static instead, so they can be stored and kept without an
// instance.
std::shared_ptr<FriendChatManager::WebResponse_GetSensitiveWordsData>
    FriendChatManager::mWebResponse_GetSensitiveWordsData;

namespace {

// The comma expression registers the reset during static initialisation and then yields true, so
// the constant exists only for its side effect.
[[maybe_unused]] const bool kSensitiveWordsReset =
    (engine::Registry::AddReset("FriendChatManager.mWebResponse_GetSensitiveWordsData",
                                [] { FriendChatManager::mWebResponse_GetSensitiveWordsData.reset(); }),
     true);

// Turns a member function into a callback that captures nothing. A reply that arrives when no
// manager exists is dropped instead of touching a dead object.
template <void (FriendChatManager::*Handler)(const GLOBAL::Params&)>
GLOBAL::Callback ToManager() {
  return [](const GLOBAL::Params& params) {
    if (FriendChatManager::HasInstance()) (FriendChatManager::Instance().*Handler)(params);
  };
}

// The key is built from the user id at each call, so the read mark belongs to an account. The
// record cache uses its keys as they are and is shared by all accounts on the device.
std::string CheckRecordIdKey() {
  return engine::StringFormat::Format(FriendChatManager::SAVEKEY_WORLDCHAT_CHECK_RECORDID,
                                      std::to_string(PlayerDataGLOBAL::UserID()));
}

}  // namespace

// --- cache ----------------------------------------------------------------------------------

void FriendChatManager::LoadLocalWorldChatRecords() {
  mWorldChatLastRecordID = engine::PlayerPrefs::GetInt(SAVEKEY_WORLDCHAT_RECORDID, 0);
  const std::string text = engine::PlayerPrefs::GetString(SAVEKEY_WORLDCHAT_RECORDS, "");
  // An engaged, empty list comes first, so each early return below leaves an empty cache and not a
  // missing one.
  mWorldChatRecords.emplace();
  if (text.empty()) return;
  std::optional<WebJson> json = WebParseJson(text);
  if (!json) return;  // not JSON (the client never writes such text): an empty cache
  // SaveLocalWorldChatRecords writes "null" when there is no list, and this restores that same
  // state.
  if (json->is_null()) {
    mWorldChatRecords.reset();
    return;
  }
  // Read into a local list, so a failure part way through cannot leave half the records in the
  // cache.
  std::vector<WebWorldChatRecordBase> records;
  if (!WebJsonReader::Value(*json, records)) return;  // not a list of records: empty cache
  mWorldChatRecords = std::move(records);
  if (!mWorldChatRecords->empty()) MainWndController::Instance().RefreshChatInfoContent();
}

void FriendChatManager::SaveLocalWorldChatRecords() {
  std::string text;
  if (mWorldChatRecords) {
    text = WebDumpJson(WebToJson(*mWorldChatRecords)).value_or("[]");
  } else {
    text = "null";
  }
  // The id and the records are saved together, because the id decides where the next request
  // continues and the records are what it has already brought in.
  engine::PlayerPrefs::SetInt(SAVEKEY_WORLDCHAT_RECORDID, mWorldChatLastRecordID);
  engine::PlayerPrefs::SetString(SAVEKEY_WORLDCHAT_RECORDS, text);
  engine::PlayerPrefs::Save();
}

// Sorts the caller's list in place, then refreshes and saves once for the whole batch rather than
// per record.
void FriendChatManager::AddWorldChatRecords(std::vector<WebWorldChatRecordBase>& records) {
  if (records.empty()) return;
  // Oldest first, because the cache drops from its front when full. The stable sort keeps the
  // received order for records with equal AddTime.
  if (records.size() >= 2)
    std::stable_sort(records.begin(), records.end(), [](const WebWorldChatRecordBase& a, const WebWorldChatRecordBase& b) {
      return a.AddTime < b.AddTime;
    });
  for (const WebWorldChatRecordBase& record : records) AddWorldChatRecords(record);
  MainWndController::Instance().RefreshChatInfoContent();
  SaveLocalWorldChatRecords();
}

// Adds one record without saving or refreshing, which is left to the caller. A record whose
// RecordID is already cached is ignored and the stored copy stays.
void FriendChatManager::AddWorldChatRecords(const WebWorldChatRecordBase& record) {
  if (!mWorldChatRecords) mWorldChatRecords.emplace();
  std::vector<WebWorldChatRecordBase>& cache = *mWorldChatRecords;
  const bool known = std::any_of(cache.begin(), cache.end(),
                                 [&](const WebWorldChatRecordBase& r) { return r.RecordID == record.RecordID; });
  if (known) return;
  // One goes out for one coming in, so a full cache keeps its size. This follows the duplicate
  // check, so a known record never pushes another out.
  if (cache.size() >= MAX_WORLDCHAT_RECORDS) cache.erase(cache.begin());
  cache.push_back(record);
}

// --- read mark ------------------------------------------------------------------------------

void FriendChatManager::LoadFriendApplyCheckRecordID() {
  // Reads under the user id current at this moment, so the id must be known before this is called.
  mWorldChatCheckRecordID = engine::PlayerPrefs::GetInt(CheckRecordIdKey(), 0);
}

void FriendChatManager::SetWorldChatCheck() {
  // The mark only moves forward. With a mark of 40 and a newest id of 45 it becomes 45 and is
  // saved; a second call returns here without writing.
  if (mWorldChatCheckRecordID >= mWorldChatLastRecordID) return;
  mWorldChatCheckRecordID = mWorldChatLastRecordID;
  engine::PlayerPrefs::SetInt(CheckRecordIdKey(), mWorldChatCheckRecordID);
  engine::PlayerPrefs::Save();
  MainWndController::Instance().RefreshChatRedPoint();
}

// Changes the id in memory only; SaveLocalWorldChatRecords puts it on the device.
void FriendChatManager::SetWorldChatNewRecordID(std::int32_t recordID) {
  mWorldChatLastRecordID = recordID;
  AllChatWndController::Instance().RefreshSheet2RedPoint();
  MainWndController::Instance().RefreshChatRedPoint();
}

// --- settings -------------------------------------------------------------------------------

void FriendChatManager::GetWorldChatSettings() {
  // The old settings are dropped before asking, so the pointer stays null until a good reply
  // arrives, and after a failed one.
  mWebResponse_GetWorldChatSettingsData.reset();
  WebGLOBAL::SendActionInLogined(WebRequest_GetWorldChatSettings(),
                                 ToManager<&FriendChatManager::GetWorldChatSettingsCallback>(), true);
}

void FriendChatManager::GetWorldChatSettingsCallback(const GLOBAL::Params& params) {
  if (!mStartFlag || !WebReplyRecord::Succeeded(params)) return;
  std::optional<WebResponse_GetWorldChatSettingsData> record =
      WebReplyRecord::ReadRecord<WebResponse_GetWorldChatSettingsData>(params);
  mWebResponse_GetWorldChatSettingsData =
      record ? std::make_shared<WebResponse_GetWorldChatSettingsData>(std::move(*record)) : nullptr;
}

// --- records --------------------------------------------------------------------------------

void FriendChatManager::GetWorldChatRecords() {
  if (!mStartFlag) return;
  // Holds the next poll time while the request is out; the callback replaces it with
  // NextPollTime().
  mGetWorldChatRecordsNextGetTime = HoldPollTime();
  KeptRequest(mWorldChatRequest, mWorldChatLastRecordID);
  // The request is a member used from poll to poll, so the id has to be written again each time.
  mWorldChatRequest->Data.LastRecordID = mWorldChatLastRecordID;
  WebGLOBAL::SendActionInLogined(*mWorldChatRequest,
                                 ToManager<&FriendChatManager::GetWorldChatRecordsCallback>(), true);
}

void FriendChatManager::GetWorldChatRecordsCallback(const GLOBAL::Params& params) {
  if (!mStartFlag) return;
  // Set before the reply is read, so polling goes on after a failed reply too.
  mGetWorldChatRecordsNextGetTime = NextPollTime();
  if (WebReplyRecord::ReadRecordInto(params, mWorldChatReply)) {
    // Must come before AddWorldChatRecords, which saves this id along with the records.
    SetWorldChatNewRecordID(mWorldChatReply.LastRecordID);
    if (!mWorldChatReply.Records.empty()) {
      AddWorldChatRecords(mWorldChatReply.Records);
      AllChatWndController::Instance().RefreshWordChatList();
    }
  }
  AllChatWndController::Instance().ResetRefreshNextTime();
}

// --- sending --------------------------------------------------------------------------------

void FriendChatManager::SendWorldChat(const std::string& content, std::int32_t sendType, GLOBAL::Callback callback) {
  // When the manager is not started nothing is sent and the callback is not called.
  if (!mStartFlag) return;
  // One callback is held at a time; a later send replaces it.
  mSendWorldChatCallback = std::move(callback);
  WebGLOBAL::SendActionInLogined(WebRequest_SendWorldChat(content, sendType),
                                 ToManager<&FriendChatManager::SendWorldChatCallback>(), true);
}

void FriendChatManager::SendWorldChatCallback(const GLOBAL::Params& params) {
  if (!mStartFlag) return;
  // Works on a copy, so the callback may itself call SendWorldChat and replace the member while it
  // runs.
  const GLOBAL::Callback callback = mSendWorldChatCallback;
  const std::optional<WebResponse_SendWorldChatData> reply =
      WebReplyRecord::ReadRecord<WebResponse_SendWorldChatData>(params);
  if (reply) {
    // The sent message is not added to the cache here; it comes in through a normal poll, started
    // at once.
    GetWorldChatRecords();
    if (callback) callback(GLOBAL::Params{true, reply->RecordID});
  } else if (callback) {
    callback(GLOBAL::Params{false});
  }
}

// --- sensitive words ------------------------------------------------------------------------

void FriendChatManager::GetSensitiveWords() {
  // The callback is static and needs no ToManager, since it writes only the static word list.
  WebGLOBAL::SendActionInLogined(WebRequest_GetSensitiveWords(), &FriendChatManager::GetSensitiveWordsCallback, true);
}

void FriendChatManager::GetSensitiveWordsCallback(const GLOBAL::Params& params) {
  // A failed reply keeps the previous list, while a successful one that cannot be read clears it.
  if (!WebReplyRecord::Succeeded(params)) return;
  std::optional<WebResponse_GetSensitiveWordsData> record =
      WebReplyRecord::ReadRecord<WebResponse_GetSensitiveWordsData>(params);
  mWebResponse_GetSensitiveWordsData =
      record ? std::make_shared<WebResponse_GetSensitiveWordsData>(std::move(*record)) : nullptr;
}

// Answers false while no word list is loaded, so a message then counts as having no sensitive
// word.
bool FriendChatManager::IsSensitiveWord(const std::string& content) const {
  if (!mWebResponse_GetSensitiveWordsData || content.empty()) return false;
  for (const SensitiveWordsBase& word : mWebResponse_GetSensitiveWordsData->Records) {
    // An empty word must be skipped, because find("") succeeds at position 0 and would match every
    // message.
    if (!word.Words || word.Words->empty()) continue;
    // An accurate word must equal the whole message; others match anywhere in it, with case
    // counting. "bad" matches "badge" only when IsAccurate is false.
    if (word.IsAccurate ? content == *word.Words : content.find(*word.Words) != std::string::npos) return true;
  }
  return false;
}
