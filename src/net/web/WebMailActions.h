/*
 * Carries mail, gifts and broadcasts between C++ structs and the keys of the web API. The mailbox
 * works in two stages: the list reply brings headers with record ids, and a further request with
 * such an id and its mail type fetches the full mail, while deletion and attachment rewards take a
 * whole list of ids. Request constructors copy their arguments into the inherited Data, and the
 * static Fields of each struct binds members to keys. Several replies repeat the mail type or the
 * ids, so a handler can work from the reply alone.
 */
#pragma once
// Mail, gift and broadcast actions of the web API: the mailbox with attachments, item gifts
// between players, the mail red point and the lobby broadcasts.
//
// Mail type numbers in EmailType: 1 system mail, 2 friend mail. The mail contents of a reward
// reply and the system broadcasts travel as WebJson values: their owners parse them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/web/IWebRequestBase.h"
#include "net/web/RewardItemBase.h"

// --- requests ---------------------------------------------------------------------------------

struct WebRequest_GetEmailListData : WebRequestData<WebRequest_GetEmailListData> {
  // 0 is neither of the two mail types; the request's constructor replaces it.
  std::int32_t EmailType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("EmailType", r.EmailType);
  }
};
class WebRequest_GetEmailList : public WebRequestWithData<WebRequest_GetEmailListData> {
 public:
  explicit WebRequest_GetEmailList(std::int32_t emailType) : WebRequestWithData(EActionID::GetEmailList) {
    Data.EmailType = emailType;
  }
};

struct WebRequest_DeleteEmailData : WebRequestData<WebRequest_DeleteEmailData> {
  std::int32_t EmailType = 0;
  // The ids have to come from the mailbox named by EmailType, since one type applies to the whole
  // list.
  std::vector<std::int64_t> RecordIds;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("EmailType", r.EmailType).Field("RecordIds", r.RecordIds);
  }
};
class WebRequest_DeleteEmail : public WebRequestWithData<WebRequest_DeleteEmailData> {
 public:
  // The list is taken by value and then moved into Data: a caller that passes a temporary or moves
  // its own vector in avoids copying the elements, and one that passes a named vector keeps it.
  WebRequest_DeleteEmail(std::int32_t emailType, std::vector<std::int64_t> recordIds)
      : WebRequestWithData(EActionID::DeleteEmail) {
    Data.EmailType = emailType;
    Data.RecordIds = std::move(recordIds);
  }
};

struct WebRequest_GetEmailData : WebRequestData<WebRequest_GetEmailData> {
  std::int64_t RecordID = 0;
  std::int32_t EmailType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RecordID", r.RecordID).Field("EmailType", r.EmailType);
  }
};
class WebRequest_GetEmail : public WebRequestWithData<WebRequest_GetEmailData> {
 public:
  // The record id comes first here, while the delete and reward requests take the mail type first.
  // Both are integers, so a swapped call compiles: (1, 5012) would ask for record 1 of mail type
  // 5012.
  WebRequest_GetEmail(std::int64_t recordID, std::int32_t emailType)
      : WebRequestWithData(EActionID::GetEmail) {
    Data.RecordID = recordID;
    Data.EmailType = emailType;
  }
};

struct WebRequest_GetRedPointInfoData : WebRequestData<WebRequest_GetRedPointInfoData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
class WebRequest_GetRedPointInfo : public WebRequestWithData<WebRequest_GetRedPointInfoData> {
 public:
  WebRequest_GetRedPointInfo() : WebRequestWithData(EActionID::GetRedPointInfo) {}
};

struct WebRequest_CreateGiveMailData : WebRequestData<WebRequest_CreateGiveMailData> {
  // Unsigned, like the other game ids in these structs. The nickname is not sent; it comes back in
  // the reply.
  std::uint32_t GameID = 0;
  std::int32_t ItemType = 0;
  std::int64_t ItemNum = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("GameID", r.GameID).Field("ItemType", r.ItemType).Field("ItemNum", r.ItemNum);
  }
};
class WebRequest_CreateGiveMail : public WebRequestWithData<WebRequest_CreateGiveMailData> {
 public:
  // The receiver's game id, the item type and the count.
  WebRequest_CreateGiveMail(std::uint32_t gameID, std::int32_t itemType, std::int64_t itemNum)
      : WebRequestWithData(EActionID::CreateGiveMail) {
    Data.GameID = gameID;
    Data.ItemType = itemType;
    Data.ItemNum = itemNum;
  }
};

struct WebRequest_GetGiveOrGetListData : WebRequestData<WebRequest_GetGiveOrGetListData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
class WebRequest_GetGiveOrGetList : public WebRequestWithData<WebRequest_GetGiveOrGetListData> {
 public:
  // The action is called GetMailRecords, not after this class, so a search for one name misses the
  // other.
  WebRequest_GetGiveOrGetList() : WebRequestWithData(EActionID::GetMailRecords) {}
};

struct WebRequest_DelGiveOrGetListData : WebRequestData<WebRequest_DelGiveOrGetListData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
class WebRequest_DelGiveOrGetList : public WebRequestWithData<WebRequest_DelGiveOrGetListData> {
 public:
  // The action's name differs from the class here too. The payload names no record, so a caller
  // cannot pick which entries are deleted.
  WebRequest_DelGiveOrGetList() : WebRequestWithData(EActionID::BatchDeleteMailRecord) {}
};

struct WebRequest_GetBroadCastInfosData : WebRequestData<WebRequest_GetBroadCastInfosData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
// Its reply has typed records, WebDtoBroadCastInfo, whereas the reply to
// WebRequest_GetSystemBroadcast hands over raw WebJson values.
class WebRequest_GetBroadCastInfos : public WebRequestWithData<WebRequest_GetBroadCastInfosData> {
 public:
  WebRequest_GetBroadCastInfos() : WebRequestWithData(EActionID::GetBroadCastInfos) {}
};

struct WebRequest_GetSystemBroadcastData : WebRequestData<WebRequest_GetSystemBroadcastData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
class WebRequest_GetSystemBroadcast : public WebRequestWithData<WebRequest_GetSystemBroadcastData> {
 public:
  WebRequest_GetSystemBroadcast() : WebRequestWithData(EActionID::GetSystemBroadcast) {}
};

// Has the same keys as the delete payload, so the action id alone decides whether the listed mails
// are deleted or their rewards fetched. A single mail is sent as a list of one.
struct WebRequest_GetEmailRewardData : WebRequestData<WebRequest_GetEmailRewardData> {
  std::int32_t EmailType = 0;
  std::vector<std::int64_t> RecordIds;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("EmailType", r.EmailType).Field("RecordIds", r.RecordIds);
  }
};
class WebRequest_GetEmailReward : public WebRequestWithData<WebRequest_GetEmailRewardData> {
 public:
  WebRequest_GetEmailReward(std::int32_t emailType, std::vector<std::int64_t> recordIds)
      : WebRequestWithData(EActionID::GetEmailReward) {
    Data.EmailType = emailType;
    Data.RecordIds = std::move(recordIds);
  }
};

// --- list records -----------------------------------------------------------------------------

struct WebMailBase : WebRecord<WebMailBase> {
  // Identifies the mail in the later requests for its content, reward or deletion. This header has
  // no text and no items; those are in WebMailDetail.
  std::int64_t RecordID = 0;
  std::uint32_t SendGameID = 0;
  std::string SendNickname;
  std::string Title;
  bool IsRead = false;
  // Divide by 1000 before using it as a time_t: 90,061,000 ms are 90,061 s, which is one day, one
  // hour, one minute and one second after the start.
  std::int64_t SendTime = 0;  // ms since 1970 UTC
  std::int32_t ShowType = 0;
  std::int64_t ShowParam = 0;
  bool HasAttachment = false;
  // Nothing in the record ties this flag to HasAttachment, so look at both before offering an
  // attachment.
  bool AttachmentGetted = false;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RecordID", r.RecordID)
        .Field("SendGameID", r.SendGameID)
        .Field("SendNickname", r.SendNickname)
        .Field("Title", r.Title)
        .Field("IsRead", r.IsRead)
        .Field("SendTime", r.SendTime)
        .Field("ShowType", r.ShowType)
        .Field("ShowParam", r.ShowParam)
        .Field("HasAttachment", r.HasAttachment)
        .Field("AttachmentGetted", r.AttachmentGetted);
  }
};

// Reaches WebRecord only through WebMailBase, so that base knows the header type and not this one.
// Fields is static and hides the inherited one: code that handles a detail as a WebMailBase covers
// the ten header keys and drops the rest.
struct WebMailDetail : WebMailBase {
  std::string Content;
  std::vector<RewardItemBase> Items;
  // A separate key from the inherited SendGameID, just as SenderNickName is separate from
  // SendNickname. Neither pair fills the other.
  std::uint32_t SenderGameID = 0;
  std::string SenderNickName;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    // Adds the header keys. The qualifier is essential: a plain Fields would name this very
    // function and recurse without end.
    WebMailBase::Fields(a, r);
    a.Field("Content", r.Content)
        .Field("Items", r.Items)
        .Field("SenderGameID", r.SenderGameID)
        .Field("SenderNickName", r.SenderNickName);
  }
};

struct WebGiveOrGetBase : WebRecord<WebGiveOrGetBase> {
  std::int64_t RecordID = 0;
  // There is no flag for the direction. Whether the player gave or received follows from comparing
  // their own game id with GiverGameID and GetterGameID.
  std::uint32_t GiverGameID = 0;
  std::string GiverNickName;
  std::uint32_t GetterGameID = 0;
  std::string GetterNickName;
  std::vector<RewardItemBase> Items;
  std::int64_t Time = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("RecordID", r.RecordID)
        .Field("GiverGameID", r.GiverGameID)
        .Field("GiverNickName", r.GiverNickName)
        .Field("GetterGameID", r.GetterGameID)
        .Field("GetterNickName", r.GetterNickName)
        .Field("Items", r.Items)
        .Field("Time", r.Time);
  }
};

// The numbers are written out because they are shared with the server, so inserting a kind must
// not shift the others. The enum can also hold a value without a name, such as 14, so a switch
// over it needs a default branch.
enum class EBroadCastType {
  NoviceFishingGroundKill = 1,
  BulletKill = 2,
  MallExchange = 3,
  Lottery = 4,
  GemstoneFishingGroundBoat = 5,
  GemstoneFishingGroundTurntable = 6,
  MagicHuntingGroupExchange = 7,
  StoneFishingGroundJackpot = 8,
  StoneFishingGroundKill = 9,
  RoughPotOpenReward = 10,
  GemMazeBigReward = 11,
  KingKongPrize = 12,
  LuckyTreasureReward = 13,
};

struct WebDtoBroadCastInfo : WebRecord<WebDtoBroadCastInfo> {
  std::uint32_t UserID = 0;
  std::string Nickname;
  // Starts as BulletKill and not as an invalid kind, so a record without a kind looks like a real
  // bullet kill.
  EBroadCastType BroadCastType = EBroadCastType::BulletKill;
  // Plain strings whose number is not fixed here; check the size before indexing.
  std::vector<std::string> Params;
  std::int64_t AddTime = 0;
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("UserID", r.UserID)
        .Field("Nickname", r.Nickname)
        .Field("BroadCastType", r.BroadCastType)
        .Field("Params", r.Params)
        .Field("AddTime", r.AddTime)
        .Field("Rewards", r.Rewards);
  }
};

// --- replies ----------------------------------------------------------------------------------

struct WebResponse_GetEmailListData : WebRecord<WebResponse_GetEmailListData> {
  std::vector<WebMailBase> Records;
  // Sent as a value of its own and not computed from Records, so do not use it as the bound of a
  // loop over them.
  std::int32_t TotalCount = 0;
  std::int32_t EmailType = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records).Field("TotalCount", r.TotalCount).Field("EmailType", r.EmailType);
  }
};

struct WebResponse_DeleteEmailData : WebRecord<WebResponse_DeleteEmailData> {
  // Starts at 1, system mail, while the list reply starts at 0. An unfilled reply therefore reads
  // as one about system mail.
  std::int32_t EmailType = 1;
  std::vector<std::int64_t> RecordIds;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("EmailType", r.EmailType).Field("RecordIds", r.RecordIds);
  }
};

// The member bears the name of its own type and hides it inside this struct. The leading ::
// reaches the type at global scope; without it the declaration would change the meaning of a name
// already used in the class.
struct WebResponse_GetEmailData : WebRecord<WebResponse_GetEmailData> {
  ::WebMailDetail WebMailDetail;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("WebMailDetail", r.WebMailDetail);
  }
};

struct WebResponse_GetRedPointInfoData : WebRecord<WebResponse_GetRedPointInfoData> {
  // Both flags start true, so a reply object that nothing has filled reports waiting mail in both
  // boxes.
  bool HasSystemEmail = true;
  bool HasGiveEmail = true;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("HasSystemEmail", r.HasSystemEmail).Field("HasGiveEmail", r.HasGiveEmail);
  }
};

// Repeats the three request values and adds the nickname, enough to confirm the gift without the
// request at hand.
struct WebResponse_CreateGiveMailData : WebRecord<WebResponse_CreateGiveMailData> {
  std::uint32_t GameID = 0;
  std::string NickName;
  std::int32_t ItemType = 0;
  std::int64_t ItemNum = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("GameID", r.GameID)
        .Field("NickName", r.NickName)
        .Field("ItemType", r.ItemType)
        .Field("ItemNum", r.ItemNum);
  }
};

struct WebResponse_GetGiveOrGetListData : WebRecord<WebResponse_GetGiveOrGetListData> {
  std::vector<WebGiveOrGetBase> Records;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records);
  }
};

// Has no content: unlike the mail deletion's reply it lists no ids, so the caller updates its own
// list by itself.
struct WebResponse_DelGiveOrGetListData : WebRecord<WebResponse_DelGiveOrGetListData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};

struct WebResponse_GetBroadCastInfosData : WebRecord<WebResponse_GetBroadCastInfosData> {
  std::vector<WebDtoBroadCastInfo> Records;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records);
  }
};

// Records: the lobby's system-broadcast records.
struct WebResponse_GetSystemBroadcastData : WebRecord<WebResponse_GetSystemBroadcastData> {
  // The elements are still unparsed, so a missing or oddly shaped value shows up only when their
  // owner reads them.
  std::vector<WebJson> Records;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Records", r.Records);
  }
};

// EmailItems: the mail contents by record id, parsed by the mail window.
struct WebResponse_GetEmailRewardData : WebRecord<WebResponse_GetEmailRewardData> {
  std::int32_t EmailType = 1;
  // A std::map is sorted by key: mails asked for as 30, 7 are visited as 7, 30. Look ids up with
  // find, because operator[] would insert an empty value for an id the reply does not contain.
  std::map<std::int64_t, WebJson> EmailItems;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("EmailType", r.EmailType).Field("EmailItems", r.EmailItems);
  }
};
