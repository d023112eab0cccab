/*
 * Polls the web API for the player's friends and friend requests and keeps the latest replies for
 * the windows to read. Start clears the old session and turns the manager on; Update then sends
 * each request whose time has come. A request pushes its next time far ahead, and the reply
 * handlers set the real one. They ignore replies while mStartFlag is off, and store new data
 * before telling windows and red points, which can then read it.
 */
#include "social/FriendChatManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "net/web/WebReplyRecord.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "lobby/MainWndController.h"
#include "net/web/WebGLOBAL.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/AllChatWndController.h"
#include "social/FriendWndController.h"

namespace {

// Answers a reply to the manager, unless it is gone (the program is shutting down).
template <void (FriendChatManager::*Handler)(const GLOBAL::Params&)>
GLOBAL::Callback ToManager() {
  // Captures no pointer and looks the manager up when the reply arrives, so a request in flight
  // may outlive it.
  return [](const GLOBAL::Params& params) {
    if (FriendChatManager::HasInstance()) (FriendChatManager::Instance().*Handler)(params);
  };
}

// {ok} to the callback, when there is one (the list is made only then).
void Answer(const GLOBAL::Callback& callback, bool ok) {
  if (!callback) return;
  const GLOBAL::Callback keep = callback;  // the callback may replace the stored one
  keep(GLOBAL::Params{ok});
}

}  // namespace

// --- lifecycle ------------------------------------------------------------------------------

void FriendChatManager::Initialize() {
  mStartFlag = false;
  LoadLocalWorldChatRecords();
}

// Clear comes first because it turns mStartFlag off and drops the read marks that are loaded again
// below. It also sets the poll times to zero, so all polls are due at the first Update after this.
void FriendChatManager::Start() {
  Clear();
  mStartFlag = true;
  GetSensitiveWords();
  LoacLocalFriendChatRecordIDs();
  LoadFriendApplyCheckRecordID();
  GetWorldChatSettings();
}

void FriendChatManager::Clear() {
  mStartFlag = false;
  mWebResponse_GetWorldChatSettingsData.reset();
  mGetWorldChatRecordsNextGetTime = 0;
  mGetFriendLastChatIDNextGetTime = 0;
  mFriendListNextGetTime = 0;
  mFriendApplyDatasNextGetTime = 0;
  mGetMyFriendsCallback = nullptr;
  mFriendDataList.reset();
  mWebResponse_GetMyFriendsData.reset();
  mFriendApplyDatas.reset();
  mFriendCheckDatas.reset();
  mFriendChatRecordIDs.reset();
  mFriendChatRecords.clear();
}

void FriendChatManager::Update() {
  if (!mStartFlag) return;
  if (mFriendApplyDatasNextGetTime <= Now()) GetFriendApplyDatas();
  // The flag is read again before each further poll, so that none is sent if the one before it
  // ended in Clear.
  if (mStartFlag && mGetWorldChatRecordsNextGetTime <= Now()) GetWorldChatRecords();
  if (mStartFlag && mGetFriendLastChatIDNextGetTime <= Now()) GetFriendLastChatID();
  if (mStartFlag && mFriendListNextGetTime <= Now()) {
    // The poll leaves a caller's waiting callback in place: it is answered by this reply.
    mFriendListNextGetTime = Now() + FRIENDLIST_HOLD_SECONDS;
    SendGetMyFriends();
  }
}

void FriendChatManager::SendGetMyFriends() {
  KeptRequest(mMyFriendsRequest);
  WebGLOBAL::SendActionInLogined(*mMyFriendsRequest, ToManager<&FriendChatManager::GetMyFriendsCallback>(), true);
}

double FriendChatManager::Now() const { return engine::Time::realtimeSinceStartup(); }

std::int32_t FriendChatManager::RandomRange(std::int32_t minInclusive, std::int32_t maxExclusive) const {
  const std::int32_t v =
      mRandomRange ? mRandomRange(minInclusive, maxExclusive) : engine::Random::Range(minInclusive, maxExclusive);
  // mRandomRange can be replaced, so its result is forced into range: for 15 and 45, a returned 45
  // becomes 44. The inner max keeps the bounds ordered for an empty range, where 5 and 5 give 5.
  return std::clamp(v, minInclusive, std::max(minInclusive, maxExclusive - 1));
}

// The upper bound is exclusive, so 1 is added for 44 to be drawn.
double FriendChatManager::NextPollTime() const { return Now() + RandomRange(POLL_AGAIN_MIN, POLL_AGAIN_MAX + 1); }

// At 100 s, a draw of 7 gives 7100, so Update does not repeat the poll while its reply is awaited.
double FriendChatManager::HoldPollTime() const { return Now() + RandomRange(5, 10) * POLL_HOLD_UNIT_SECONDS; }

// --- friends --------------------------------------------------------------------------------

void FriendChatManager::GetMyFriends(GLOBAL::Callback callback) {
  // While off, the callback is neither stored nor called. While on, it replaces one still waiting,
  // which is then not answered.
  if (!mStartFlag) return;
  mGetMyFriendsCallback = std::move(callback);
  mFriendListNextGetTime = Now() + FRIENDLIST_HOLD_SECONDS;
  SendGetMyFriends();
}

std::int64_t FriendChatManager::FriendOrder(const WebMyFriendBase& f) {
  // Formed wider than 64 bits (it cannot overflow there), then clamped once.
  __int128 order = static_cast<__int128>(f.Gold) + static_cast<__int128>(f.VIPLevel) * 10000000000LL;
  // Being online weighs as much as ten VIP levels. VIP 3 with 500 gold gives 30,000,000,500
  // offline and 130,000,000,500 online, so an offline friend of VIP 14 still sorts above the
  // latter.
  if (f.IsOnline) order += 100000000000LL;
  constexpr auto lo = std::numeric_limits<std::int64_t>::min();
  constexpr auto hi = std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(order < lo ? lo : (order > hi ? hi : order));
}

void FriendChatManager::GetMyFriendsCallback(const GLOBAL::Params& params) {
  if (!mStartFlag) return;
  mFriendListNextGetTime = NextPollTime();
  if (!WebReplyRecord::Succeeded(params)) {
    Answer(mGetMyFriendsCallback, false);
    return;
  }
  // Read into the last reply's record when nobody else holds it (a holder keeps what it
  // has), else into a new one.
  std::shared_ptr<WebResponse_GetMyFriendsData> record = std::move(mWebResponse_GetMyFriendsData);
  // The member was moved from, so a count of 1 means this function is the sole holder and may
  // overwrite the record. If reading fails the member stays null, and IsMyFriend then accepts only
  // the player's own id.
  if (!record || record.use_count() != 1) record = std::make_shared<WebResponse_GetMyFriendsData>();
  if (WebReplyRecord::ReadRecordInto(params, *record)) mWebResponse_GetMyFriendsData = std::move(record);
  if (mWebResponse_GetMyFriendsData && mWebResponse_GetMyFriendsData->Records.size() >= 2) {
    std::vector<WebMyFriendBase>& friends = mWebResponse_GetMyFriendsData->Records;
    for (WebMyFriendBase& f : friends) f.Order = FriendOrder(f);
    // Stable, so friends with equal keys keep the order of the reply.
    std::stable_sort(friends.begin(), friends.end(),
                     [](const WebMyFriendBase& a, const WebMyFriendBase& b) { return a.Order > b.Order; });
    if (mFriendDataList) {
      const bool someoneNew = std::any_of(friends.begin(), friends.end(), [this](const WebMyFriendBase& f) {
        return std::none_of(mFriendDataList->begin(), mFriendDataList->end(),
                            [&](const WebMyFriendBase& known) { return known.UserID == f.UserID; });
      });
      // With 7 and 9 known, a reply of 9 and 12 refreshes the red points because of 12; a friend
      // who is merely gone does not. The first list since Clear has nothing to be compared with
      // and refreshes nothing.
      if (someoneNew) {
        MainWndController::Instance().RefreshFriendRedPoint();
        MainWndController::Instance().RefreshChatRedPoint();
      }
    }
    // A copy, so RemoveMyFriendsData, which edits the reply's records, does not change what the
    // next reply is compared with.
    mFriendDataList = friends;
  }
  Answer(mGetMyFriendsCallback, true);
}

bool FriendChatManager::IsMyFriend(std::uint32_t userID) const {
  if (userID == PlayerDataGLOBAL::UserID()) return true;
  if (!mWebResponse_GetMyFriendsData) return false;
  const auto& friends = mWebResponse_GetMyFriendsData->Records;
  return std::any_of(friends.begin(), friends.end(), [&](const WebMyFriendBase& f) { return f.UserID == userID; });
}

std::string FriendChatManager::GetFriendNickName(std::uint32_t userID) const {
  if (!mWebResponse_GetMyFriendsData) return {};
  for (const WebMyFriendBase& f : mWebResponse_GetMyFriendsData->Records)
    if (f.UserID == userID) return f.Nickname;
  return {};
}

void FriendChatManager::RemoveMyFriendsData(std::uint32_t userID) {
  if (!mWebResponse_GetMyFriendsData) return;
  auto& friends = mWebResponse_GetMyFriendsData->Records;
  auto it = std::find_if(friends.begin(), friends.end(), [&](const WebMyFriendBase& f) { return f.UserID == userID; });
  if (it != friends.end()) friends.erase(it);
}

// --- friend requests ------------------------------------------------------------------------

void FriendChatManager::GetFriendApplyDatas() {
  if (!mStartFlag) return;
  // This hold spans both requests of the cycle. The second reply's handler sets the real time, or
  // the first one's when its request failed.
  mFriendApplyDatasNextGetTime = HoldPollTime();
  KeptRequest(mApplyRequest, false);
  WebGLOBAL::SendActionInLogined(*mApplyRequest,
                                 ToManager<&FriendChatManager::GetFriendApplyDatasCallback>(), true);
}

void FriendChatManager::GetFriendApplyDatasCallback(const GLOBAL::Params& params) {
  if (!mStartFlag) return;
  if (!WebReplyRecord::Succeeded(params)) {
    mFriendApplyDatasNextGetTime = NextPollTime();
    return;
  }
  const bool read = WebReplyRecord::ReadRecordInto(params, mApplyReply);
  const bool hadRecords = mFriendApplyDatas && !mFriendApplyDatas->empty();
  if (read && !mApplyReply.Records.empty()) {
    // Worked out before the swap, while both lists are at hand. Holding 12, 11 against a reply of
    // 12, 11 counts as the same; 13, 12, 11 differs and refreshes the request tab.
    const bool same = hadRecords && mFriendApplyDatas->size() == mApplyReply.Records.size() &&
                      mFriendApplyDatas->front().RecordID == mApplyReply.Records.front().RecordID;
    // Swapped in: the list it replaces keeps its room for the next reply.
    if (!mFriendApplyDatas) mFriendApplyDatas.emplace();
    mFriendApplyDatas->swap(mApplyReply.Records);
    SetFriendApplyNewRecordID(mFriendApplyDatas->front().RecordID);
    if (!same) FriendWndController::Instance().ForceRefreshSheet2();
  } else {
    mFriendApplyDatas.reset();
    if (hadRecords) FriendWndController::Instance().ForceRefreshSheet2();
  }
  // The window may have turned the manager off; the cycle then ends here.
  if (!mStartFlag) return;
  KeptRequest(mCheckRequest, true);
  WebGLOBAL::SendActionInLogined(*mCheckRequest,
                                 ToManager<&FriendChatManager::GetFriendCheckDatasCallback>(), true);
}

void FriendChatManager::GetFriendCheckDatasCallback(const GLOBAL::Params& params) {
  if (!mStartFlag) return;
  // Set before the success check, so a failed reply is followed by another poll too; the answered
  // list held so far then stays.
  mFriendApplyDatasNextGetTime = NextPollTime();
  if (!WebReplyRecord::Succeeded(params)) return;
  if (WebReplyRecord::ReadRecordInto(params, mApplyReply) && !mApplyReply.Records.empty()) {
    if (!mFriendCheckDatas) mFriendCheckDatas.emplace();
    mFriendCheckDatas->swap(mApplyReply.Records);
  } else {
    mFriendCheckDatas.reset();
  }
}

// Both tests are needed, as RemoveFriendApplyData can empty the list without making it null.
bool FriendChatManager::IsFriendApplyRedPoint() const { return mFriendApplyDatas && !mFriendApplyDatas->empty(); }

void FriendChatManager::RemoveFriendApplyData(std::int32_t recordID) {
  if (!mFriendApplyDatas) return;
  auto it = std::find_if(mFriendApplyDatas->begin(), mFriendApplyDatas->end(),
                         [&](const WebApplyFriendsRecordBase& r) { return r.RecordID == recordID; });
  if (it != mFriendApplyDatas->end()) mFriendApplyDatas->erase(it);
}

void FriendChatManager::SetFriendApplyNewRecordID(std::int32_t /*recordID*/) {
  FriendWndController::Instance().RefreshSheet2RedPoint();
  MainWndController::Instance().RefreshFriendRedPoint();
}
