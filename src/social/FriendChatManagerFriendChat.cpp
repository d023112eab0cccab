// The friend-chat half of the friend-chat manager: the read marks and message caches per
// friend (kept per signed-in player on the device), fetching and sending messages, and the
// poll of the friends' last chat ids.

#include <algorithm>
#include <string>
#include <utility>

#include "net/web/WebReplyRecord.h"
#include "engine/PlayerPrefs.h"
#include "engine/StringFormat.h"
#include "lobby/MainWndController.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/AllChatWndController.h"
#include "social/FriendChatManager.h"

namespace {

// Wraps a member handler as a plain callback for the web layer. The instance is looked up when the
// reply arrives, not when the request is sent, so a reply that outlives the manager is dropped
// instead of reaching a dead object.
template <void (FriendChatManager::*Handler)(const GLOBAL::Params&)>
GLOBAL::Callback ToManager() {
  return [](const GLOBAL::Params& params) {
    if (FriendChatManager::HasInstance()) (FriendChatManager::Instance().*Handler)(params);
  };
}

// Built afresh on each call from the signed-in user id, so loads and saves follow whoever is
// signed in at that moment.
std::string MarksKey() {
  return engine::StringFormat::Format(FriendChatManager::SAVEKEY_FRIENDCHAT_RECORD_IDS,
                                      std::to_string(PlayerDataGLOBAL::UserID()));
}

// Carries both ids, so two players on one device who share a friend keep separate message lists.
std::string RecordsKey(std::uint32_t friendUserID) {
  return engine::StringFormat::Format(FriendChatManager::SAVEKEY_FRIENDCHAT_RECORDS,
                                      std::to_string(PlayerDataGLOBAL::UserID()), std::to_string(friendUserID));
}

// The chat and friend red points both depend on the marks, so code that moves a server or check
// mark calls this afterwards.
void RefreshLobbyRedPoints() {
  MainWndController::Instance().RefreshChatRedPoint();
  MainWndController::Instance().RefreshFriendRedPoint();
}

// A stored text: empty or not JSON (the client never writes such text) reads as absent
// (nullopt); JSON null reads as a null value.
template <class T>
std::optional<std::optional<T>> ReadStored(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::optional<WebJson> json = WebParseJson(text);
  if (!json) return std::nullopt;
  if (json->is_null()) return std::optional<T>{};
  T value{};
  // JSON that parses but does not fit T also counts as absent, so callers start from an empty
  // container instead of half-read data.
  if (!WebJsonReader::Value(*json, value)) return std::nullopt;
  return std::optional<T>{std::move(value)};
}

}  // namespace

// --- read marks -----------------------------------------------------------------------------

void FriendChatManager::LoacLocalFriendChatRecordIDs() {
  // Loads only while no marks are held. MarksOf creates the map when it is missing, so this has to
  // run before the first mark is set; afterwards it returns here and the stored marks are not
  // read.
  if (mFriendChatRecordIDs) return;
  using Marks = std::map<std::uint32_t, FriendChatRecordIDSaveData>;
  auto stored = ReadStored<Marks>(engine::PlayerPrefs::GetString(MarksKey(), ""));
  mFriendChatRecordIDs = stored ? std::move(*stored) : std::optional<Marks>(Marks{});
}

void FriendChatManager::SaveLocalFriendChatRecordIDs() {
  // An empty map is not written, so text stored earlier stays as it was. The same holds when the
  // dump yields no text.
  if (mFriendChatRecordIDs && !mFriendChatRecordIDs->empty()) {
    if (std::optional<std::string> text = WebDumpJson(WebToJson(*mFriendChatRecordIDs)))
      engine::PlayerPrefs::SetString(MarksKey(), *text);
  }
  engine::PlayerPrefs::Save();
}

// Creates the map and the friend's entry on demand, so merely calling this turns "no marks" into
// "has marks" for the checks below. Read-only code uses FindMarks, which leaves the map untouched.
FriendChatManager::FriendChatRecordIDSaveData& FriendChatManager::MarksOf(std::uint32_t friendUserID) {
  if (!mFriendChatRecordIDs) mFriendChatRecordIDs.emplace();
  return (*mFriendChatRecordIDs)[friendUserID];
}

const FriendChatManager::FriendChatRecordIDSaveData* FriendChatManager::FindMarks(std::uint32_t friendUserID) const {
  if (!mFriendChatRecordIDs) return nullptr;
  auto it = mFriendChatRecordIDs->find(friendUserID);
  return it == mFriendChatRecordIDs->end() ? nullptr : &it->second;
}

// Changes memory only. The reply handlers save once after their last change, which spares a store
// write per friend.
void FriendChatManager::SetLocalFriendChatServerRecordID(std::uint32_t friendUserID, std::int64_t serverRecordID) {
  MarksOf(friendUserID).ServerRecordID = serverRecordID;
  RefreshLobbyRedPoints();
}

void FriendChatManager::SetLocalFriendChatDataRecordID(std::uint32_t friendUserID, std::int64_t dataRecordID) {
  MarksOf(friendUserID).DataRecordID = dataRecordID;
}

void FriendChatManager::SetLocalFriendChatCheckRecordID(std::uint32_t friendUserID) {
  FriendChatRecordIDSaveData& marks = MarksOf(friendUserID);
  // Read means caught up with the newest id known from the server: with server mark 12 and check
  // mark 9 the friend shows a red point; after this both are 12 and it goes out.
  marks.CheckRecordID = marks.ServerRecordID;
  SaveLocalFriendChatRecordIDs();
  RefreshLobbyRedPoints();
}

bool FriendChatManager::IsNeedGetFriendChatServerRecords(std::uint32_t friendUserID) const {
  const FriendChatRecordIDSaveData* marks = FindMarks(friendUserID);
  // A friend without marks has never been fetched, so the server must be asked. With marks, data
  // 10 and server 12 needs a fetch, while 12 and 12 is served from the cache.
  return !marks || marks->DataRecordID < marks->ServerRecordID;
}

std::int64_t FriendChatManager::GetLocalFriendChatDataRecordID(std::uint32_t friendUserID) const {
  const FriendChatRecordIDSaveData* marks = FindMarks(friendUserID);
  return marks ? marks->DataRecordID : 0;
}

bool FriendChatManager::IsFriendChatNewRedPoint(std::uint32_t friendUserID) const {
  const FriendChatRecordIDSaveData* marks = FindMarks(friendUserID);
  return !marks || marks->CheckRecordID < marks->ServerRecordID;
}

bool FriendChatManager::IsFriendSheetRedPoint() const {
  if (!mWebResponse_GetMyFriendsData || mWebResponse_GetMyFriendsData->Records.empty()) return false;
  // Without marks, each friend would count as new in the search below, so the answer is known
  // already.
  if (!mFriendChatRecordIDs || mFriendChatRecordIDs->empty()) return true;
  const auto& friends = mWebResponse_GetMyFriendsData->Records;
  return std::any_of(friends.begin(), friends.end(),
                     [this](const WebMyFriendBase& f) { return IsFriendChatNewRedPoint(f.UserID); });
}

// --- message caches -------------------------------------------------------------------------

void FriendChatManager::LoadLocalFriendChatRecords(std::uint32_t friendUserID) {
  // One load per friend: the entry itself marks the load as done, even when it holds an empty list
  // or null. Reading again would overwrite messages added since.
  if (mFriendChatRecords.count(friendUserID)) return;
  using Records = std::vector<WebFriendChatRecordBase>;
  auto stored = ReadStored<Records>(engine::PlayerPrefs::GetString(RecordsKey(friendUserID), ""));
  mFriendChatRecords[friendUserID] = stored ? std::move(*stored) : std::optional<Records>(Records{});
}

void FriendChatManager::SaveLocalFriendChatRecords(std::uint32_t friendUserID) {
  auto it = mFriendChatRecords.find(friendUserID);
  // Unlike the marks, an empty list passes this test and is written. A null entry is skipped.
  if (it != mFriendChatRecords.end() && it->second) {
    if (std::optional<std::string> text = WebDumpJson(WebToJson(*it->second)))
      engine::PlayerPrefs::SetString(RecordsKey(friendUserID), *text);
  }
  engine::PlayerPrefs::Save();
}

// Not loaded, null and empty all give nullptr. Otherwise the pointer shows the live cache: later
// adds change it, and references to its elements may no longer hold after one.
const std::vector<FriendChatManager::WebFriendChatRecordBase>* FriendChatManager::GetCacheFriendChatRecords(
    std::uint32_t friendUserID) const {
  auto it = mFriendChatRecords.find(friendUserID);
  if (it == mFriendChatRecords.end() || !it->second || it->second->empty()) return nullptr;
  return &*it->second;
}

// Adds one record in memory without saving; the list overload saves after its whole batch.
void FriendChatManager::AddCacheFriendChatRecord(std::uint32_t friendUserID, const WebFriendChatRecordBase& record) {
  const std::uint32_t me = PlayerDataGLOBAL::UserID();
  if (record.Sender != friendUserID && record.Receiver != friendUserID) return;
  // Both tests are needed. With me as 10 and the friend as 20, a record from 20 to 30 passes the
  // first and is stopped here.
  if (record.Sender != me && record.Receiver != me) return;
  std::optional<std::vector<WebFriendChatRecordBase>>& entry = mFriendChatRecords[friendUserID];
  if (!entry) entry.emplace();
  std::vector<WebFriendChatRecordBase>& cache = *entry;
  const bool known = std::any_of(cache.begin(), cache.end(),
                                 [&](const WebFriendChatRecordBase& r) { return r.RecordID == record.RecordID; });
  // Drops records already held, so a reply that overlaps the cache adds nothing twice.
  if (known) return;
  // The front is the earliest added record, so a full cache gives that one up and keeps its size.
  if (cache.size() >= MAX_FRIENDCHAT_RECORDS) cache.erase(cache.begin());
  cache.push_back(record);
}

void FriendChatManager::AddCacheFriendChatRecord(std::uint32_t friendUserID,
                                                 std::vector<WebFriendChatRecordBase>& records) {
  if (records.empty()) return;
  if (records.size() >= 2)
    std::stable_sort(records.begin(), records.end(),
                     [](const WebFriendChatRecordBase& a, const WebFriendChatRecordBase& b) { return a.AddTime < b.AddTime; });
  for (const WebFriendChatRecordBase& record : records) AddCacheFriendChatRecord(friendUserID, record);
  SaveLocalFriendChatRecords(friendUserID);
}

// --- fetching and sending -------------------------------------------------------------------

void FriendChatManager::GetFriendChatRecords(std::uint32_t friendUserID, GLOBAL::Callback callback) {
  LoadLocalFriendChatRecords(friendUserID);
  GetFriendChatRecords_FriendUserID = friendUserID;
  mGetFriendChatRecordsCallback = std::move(callback);
  // Counted even when the cache answers below, so a reply still under way for an earlier call can
  // no longer trigger the newer callback.
  const std::uint64_t call = ++mGetFriendChatRecordsCall;
  if (!IsNeedGetFriendChatServerRecords(friendUserID)) {
    // Called through a copy, since the callback may itself start another fetch and replace the
    // member while it is running.
    const GLOBAL::Callback answer = mGetFriendChatRecordsCallback;
    if (answer) answer(GLOBAL::Params{true});
    return;
  }
  const std::int64_t data = GetLocalFriendChatDataRecordID(friendUserID);
  // The start id is at least 1: a data mark of 0 asks from 1, a mark of 7 from 7. A lambda of its
  // own is used because ToManager cannot carry the friend id and call number.
  WebGLOBAL::SendActionInLogined(WebRequest_GetFriendChatRecords(friendUserID, data > 1 ? data : 1),
                                 [friendUserID, call](const GLOBAL::Params& params) {
                                   if (FriendChatManager::HasInstance())
                                     FriendChatManager::Instance().GetFriendChatRecordsCallback(friendUserID, call, params);
                                 },
                                 true);
}

void FriendChatManager::GetFriendChatRecordsCallback(std::uint32_t friendUserID, std::uint64_t call,
                                                     const GLOBAL::Params& params) {
  if (!mStartFlag) return;
  // The reply names no friend: it is applied to the friend its own request asked about.
  std::optional<WebResponse_GetFriendChatRecordsData> reply =
      WebReplyRecord::ReadRecord<WebResponse_GetFriendChatRecordsData>(params);
  if (reply) {
    // Messages are stored before the marks move. Were the marks saved first and the messages lost,
    // the data mark would claim records the cache lacks and they would not be fetched again.
    if (!reply->Records.empty()) AddCacheFriendChatRecord(friendUserID, reply->Records);
    SetLocalFriendChatDataRecordID(friendUserID, reply->LastRecordID);
    // Both marks take the same id, so further calls are answered from the cache until a send or
    // the poll raises the server mark.
    SetLocalFriendChatServerRecordID(friendUserID, reply->LastRecordID);
    SaveLocalFriendChatRecordIDs();
  }
  // Example: call 4 asks for one friend, then call 5 for another. Reply 4 still updates its own
  // friend's cache and marks above, but only reply 5 gives an answer.
  if (call != mGetFriendChatRecordsCall) return;  // a later call holds the callback now
  const GLOBAL::Callback answer = mGetFriendChatRecordsCallback;
  if (answer) answer(GLOBAL::Params{reply.has_value()});
}

void FriendChatManager::SendFriendChat(const std::string& content, std::int32_t sendType, std::uint32_t friendUserID,
                                       GLOBAL::Callback callback) {
  mSendFriendChatCallback = std::move(callback);
  WebGLOBAL::SendActionInLogined(WebRequest_SendChat(content, sendType, friendUserID),
                                 ToManager<&FriendChatManager::SendFriendChatCallback>(), true);
}

void FriendChatManager::SendFriendChatCallback(const GLOBAL::Params& params) {
  if (!mStartFlag) return;
  const std::optional<WebResponse_SendChatData> reply =
      WebReplyRecord::ReadRecord<WebResponse_SendChatData>(params);
  if (!reply) {
    const GLOBAL::Callback answer = mSendFriendChatCallback;
    if (answer) answer(GLOBAL::Params{false});
    return;
  }
  // Raising the server mark to the sent message's id puts it ahead of the data mark, so the fetch
  // below asks the server and brings the new message into the cache. The sender's callback is
  // answered by that fetch.
  SetLocalFriendChatServerRecordID(reply->FriendID, reply->RecordID);
  GetFriendChatRecords(reply->FriendID, mSendFriendChatCallback);
}

// --- friends' last chat ids -----------------------------------------------------------------

void FriendChatManager::GetFriendLastChatID() {
  if (!mStartFlag) return;
  // Put on hold while the request is out; the empty-list branch or the reply sets the next regular
  // time.
  mGetFriendLastChatIDNextGetTime = HoldPollTime();
  std::vector<std::uint32_t> ids;
  if (mWebResponse_GetMyFriendsData) {
    for (const WebMyFriendBase& f : mWebResponse_GetMyFriendsData->Records) {
      const FriendChatRecordIDSaveData* marks = FindMarks(f.UserID);
      // Equal marks are included, since a fully read friend may have written since: check 5 and
      // server 5 is asked, check 6 and server 5 is not.
      if (!marks || marks->CheckRecordID <= marks->ServerRecordID) ids.push_back(f.UserID);
    }
  }
  if (ids.empty()) {
    AllChatWndController::Instance().CheckNewFriendChat();
    mGetFriendLastChatIDNextGetTime = NextPollTime();
    return;
  }
  WebGLOBAL::SendActionInLogined(WebRequest_GetFriendLastChatID(std::move(ids)),
                                 ToManager<&FriendChatManager::GetFriendLastChatIDCallback>(), true);
}

void FriendChatManager::GetFriendLastChatIDCallback(const GLOBAL::Params& params) {
  if (!mStartFlag) return;
  // Set before the success test, so a failed reply also schedules the next poll.
  mGetFriendLastChatIDNextGetTime = NextPollTime();
  if (!WebReplyRecord::Succeeded(params)) return;
  auto reply = WebReplyRecord::ReadRecord<WebResponse_GetFriendLastChatIDData>(params);
  if (reply && !reply->Records.empty()) {
    for (const FriendChatRecordIDBase& r : reply->Records) SetLocalFriendChatServerRecordID(r.FriendID, r.LastRecordID);
    // One save covers the whole batch of marks set in the loop.
    SaveLocalFriendChatRecordIDs();
  }
  // Reached after a successful reply even if it held no records, but not after a failed one.
  AllChatWndController::Instance().CheckNewFriendChat();
}
