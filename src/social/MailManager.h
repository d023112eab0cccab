#pragma once
// The client's copy of the mailbox: the system and friend mail lists, the give/receive
// records, and the red-point polling that keeps the lists current.
//
// The poll runs on the game clock while switched on (after each game entry), every 5 to 14
// whole seconds; a failed poll switches it off until the next game entry.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/RewardItemBase.h"
#include "net/web/WebMailActions.h"

// One collected mail of a reward reply (its EmailItems by record id).
struct EmailDetailInfo : WebRecord<EmailDetailInfo> {
  std::int32_t ShowType = 0;
  std::int64_t ShowParam = 0;
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ShowType", r.ShowType).Field("ShowParam", r.ShowParam).Field("Rewards", r.Rewards);
  }
};

class MailManager : public ManagerBase<MailManager> {
 public:
  static constexpr std::int32_t EMAIL_TYPE_SYSTEM = 1;
  static constexpr std::int32_t EMAIL_TYPE_FRIEND = 2;
  // The first poll after a game entry, in seconds of the game clock.
  static constexpr double FIRST_CHECK_DELAY = 10.0;
  // Whole seconds between polls, both ends included.
  static constexpr std::int32_t CHECK_INTERVAL_MIN = 5;
  static constexpr std::int32_t CHECK_INTERVAL_MAX = 14;

  // Polling off.
  void Initialize() override;
  // Polling off; the mail lists emptied. The give/receive records stay.
  void Clear() override;
  // The red-point poll.
  void Update() override;
  // Polling on, the first poll 10 s from now.
  virtual void StartCheckRedPoint();
  virtual void StopCheckRedPoint();

  // Loads the list of a mail type; the callback (of this request) gets {true} or {false}.
  // The list is stored under the type its reply names.
  void GetWebMailInfo(std::int32_t emailType, GLOBAL::Callback callback);
  // The stored list of a type; null when none.
  const WebResponse_GetEmailListData* GetEmailListData(std::int32_t emailType) const;
  void SetSystemEmailRead(std::int64_t recordID);
  void SetFriendEmailRead(std::int64_t recordID);
  // Some mail unread, or with an attachment not collected.
  virtual bool CheckSysMailRedPoint() const;
  virtual bool CheckFriendMailRedPoint() const;

  // Loads the give/receive records when none are held; {true} at once when they are.
  void GetGiveOrGetRecord(GLOBAL::Callback callback);
  // A local record of a gift the player made (confirmed by the server).
  void GiveWarheadSuccess(std::uint32_t getterGameID, const std::string& getterNickName, std::int32_t itemType,
                          std::int64_t itemNum);
  // Local records of the friend gifts a reward reply collected.
  void GetFriendMailsRewardSuccess(const WebResponse_GetEmailRewardData& reply);

  // The system list, the friend list, then the records afresh; {true} once all three came,
  // {false} at the first failure, exactly once. A session that ended on the way goes no further.
  virtual void SyncMailInfoForFirstEnter(GLOBAL::Callback callback);

  bool mCheckRedPointFlag = false;
  double mNextCheckRedPointTime = 0;
  std::optional<std::map<std::int32_t, WebResponse_GetEmailListData>> mEmailListDatas;
  // The give/receive records; none when not loaded.
  std::optional<WebResponse_GetGiveOrGetListData> mWebResponse_GetGiveOrGetListData;
  GLOBAL::Callback mSyncMailInfoForFirstEnterCallback;

  // Whole random numbers in [min, max) for the poll interval; engine::Random by default.
  std::function<std::int32_t(std::int32_t, std::int32_t)> mRandomRange;

 private:
  void CheckRedPoint();
  void CheckRedPointCallback(const GLOBAL::Params& params);
  // Files a mail list reply under its type; false when it did not read.
  bool OnMailList(std::int32_t emailType, const GLOBAL::Params& params);

  // Kept between polls, so that a poll's request and reply reuse their room.
  std::optional<WebRequest_GetRedPointInfo> mRedPointRequest;
  WebResponse_GetRedPointInfoData mRedPointReply;
  std::map<std::int32_t, WebRequest_GetEmailList> mMailListRequests;
  // Per requested type: the list read last but one, whose room the next reply reuses.
  std::map<std::int32_t, WebResponse_GetEmailListData> mMailListSpares;
  void SetEmailRead(std::int32_t emailType, std::int64_t recordID);
  bool CheckRedPoint(std::int32_t emailType) const;
  // Newest first.
  void SortRecords();
  WebResponse_GetGiveOrGetListData& Records();

  static void SyncFriendMails(std::uint64_t session);
  static void SyncMailRecords(std::uint64_t session);
  static void FinishSync(std::uint64_t session, bool ok);
  // The manager of the session that asked, or null when that session is over.
  static MailManager* Of(std::uint64_t session);
};
