#pragma once
// The client's one source of friend and chat data: the friend list, the friend requests, the
// world chat (settings, records and their device cache), the friend chats (messages and read
// marks per friend, kept per signed-in player on the device) and the sensitive words, all
// polled from the web API while the manager is started.
//
// Polls run on the real-time clock. Each poll pushes its next time far ahead while its
// request is in flight and sets the real one (15 to 44 s later) when the reply comes; the
// sender answers every request, {false} on a time-out, so a lost reply reschedules too.
// Replies that arrive while the manager is off are dropped whole (the sensitive words'
// excepted).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "net/web/IWebRequestBase.h"
#include "social/WebResponse_GetWorldChatSettingsData.h"

class FriendChatManager : public ManagerBase<FriendChatManager> {
 public:
  // --- records --------------------------------------------------------------------------------

  // One friend. `Order` is a sort key the client computes.
  struct WebMyFriendBase : WebRecord<WebMyFriendBase> {
    std::uint32_t UserID = 0;
    std::string Nickname;  // with its language tag
    std::int32_t FaceID = 0;
    std::int64_t Gold = 0;
    std::int32_t VIPLevel = 0;
    bool IsOnline = false;
    std::int64_t Order = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("UserID", r.UserID)
          .Field("Nickname", r.Nickname)
          .Field("FaceID", r.FaceID)
          .Field("Gold", r.Gold)
          .Field("VIPLevel", r.VIPLevel)
          .Field("IsOnline", r.IsOnline)
          .Field("Order", r.Order);
    }
  };

  // One friend request.
  struct WebApplyFriendsRecordBase : WebRecord<WebApplyFriendsRecordBase> {
    std::int32_t RecordID = 0;
    std::uint32_t Sender = 0;
    std::string SenderNickname;
    std::int32_t SenderFaceID = 0;
    std::uint32_t Receiver = 0;
    std::string ReceiverNickname;
    std::int32_t ReceiverFaceID = 0;
    std::int32_t State = 0;         // 1, 2 or 3
    std::int32_t RefuseReason = 0;  // 1 to 3 when State is 3
    std::int64_t AddTime = 0;       // server ms
    std::int64_t UpdateTime = 0;    // server ms
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("RecordID", r.RecordID)
          .Field("Sender", r.Sender)
          .Field("SenderNickname", r.SenderNickname)
          .Field("SenderFaceID", r.SenderFaceID)
          .Field("Receiver", r.Receiver)
          .Field("ReceiverNickname", r.ReceiverNickname)
          .Field("ReceiverFaceID", r.ReceiverFaceID)
          .Field("State", r.State)
          .Field("RefuseReason", r.RefuseReason)
          .Field("AddTime", r.AddTime)
          .Field("UpdateTime", r.UpdateTime);
    }
  };

  // One world message: SendType 0 a text with its language tag, 1 a face (its id in decimal).
  struct WebWorldChatRecordBase : WebRecord<WebWorldChatRecordBase> {
    std::int64_t RecordID = 0;
    std::int32_t SendType = 0;
    std::uint32_t Sender = 0;
    std::string Nickname;
    std::int32_t VipLevel = 0;
    std::int32_t FaceID = 0;
    std::string Content;
    std::int64_t AddTime = 0;  // server ms
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("RecordID", r.RecordID)
          .Field("SendType", r.SendType)
          .Field("Sender", r.Sender)
          .Field("Nickname", r.Nickname)
          .Field("VipLevel", r.VipLevel)
          .Field("FaceID", r.FaceID)
          .Field("Content", r.Content)
          .Field("AddTime", r.AddTime);
    }
  };

  using WebWorldChatSettingBase = ::WebWorldChatSettingBase;
  using WebResponse_GetWorldChatSettingsData = ::WebResponse_GetWorldChatSettingsData;

  // One sensitive word: IsAccurate, the whole text must equal it; else found anywhere.
  struct SensitiveWordsBase : WebRecord<SensitiveWordsBase> {
    WebText Words;
    bool IsAccurate = false;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("Words", r.Words).Field("IsAccurate", r.IsAccurate);
    }
  };

  // --- requests and replies -------------------------------------------------------------------

  class WebRequest_GetMyFriends : public IWebRequestBase {
   public:
    WebRequest_GetMyFriends() : IWebRequestBase(EActionID::GetMyFriends) {}
  };
  struct WebResponse_GetMyFriendsData : WebRecord<WebResponse_GetMyFriendsData> {
    std::vector<WebMyFriendBase> Records;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("Records", r.Records);
    }
  };

  struct WebRequest_SearchFriendData : WebRequestData<WebRequest_SearchFriendData> {
    std::uint32_t GameID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("GameID", r.GameID);
    }
  };
  class WebRequest_SearchFriend : public WebRequestWithData<WebRequest_SearchFriendData> {
   public:
    explicit WebRequest_SearchFriend(std::uint32_t gameID) : WebRequestWithData(EActionID::SearchFriend) {
      Data.GameID = gameID;
    }
  };
  struct WebResponse_SearchFriendData : WebRecord<WebResponse_SearchFriendData> {
    std::uint32_t UserID = 0;
    std::string Nickname;
    std::int32_t FaceID = 0;
    std::int64_t Gold = 0;
    std::int32_t VIPLevel = 0;
    bool IsOnline = false;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("UserID", r.UserID)
          .Field("Nickname", r.Nickname)
          .Field("FaceID", r.FaceID)
          .Field("Gold", r.Gold)
          .Field("VIPLevel", r.VIPLevel)
          .Field("IsOnline", r.IsOnline);
    }
  };

  struct WebRequest_DeleteFriendData : WebRequestData<WebRequest_DeleteFriendData> {
    std::uint32_t FriendID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendID", r.FriendID);
    }
  };
  class WebRequest_DeleteFriend : public WebRequestWithData<WebRequest_DeleteFriendData> {
   public:
    explicit WebRequest_DeleteFriend(std::uint32_t friendID) : WebRequestWithData(EActionID::DeleteFriend) {
      Data.FriendID = friendID;
    }
  };
  struct WebResponse_DeleteFriendData : WebRecord<WebResponse_DeleteFriendData> {
    std::uint32_t FriendID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendID", r.FriendID);
    }
  };

  struct WebRequest_AddFriendData : WebRequestData<WebRequest_AddFriendData> {
    std::uint32_t FriendID = 0;
    std::string Nickname;  // the player's own
    std::int32_t FaceID = 0;
    std::string FriendNickname;
    std::int32_t FriendFaceID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendID", r.FriendID)
          .Field("Nickname", r.Nickname)
          .Field("FaceID", r.FaceID)
          .Field("FriendNickname", r.FriendNickname)
          .Field("FriendFaceID", r.FriendFaceID);
    }
  };
  class WebRequest_AddFriend : public WebRequestWithData<WebRequest_AddFriendData> {
   public:
    WebRequest_AddFriend(std::uint32_t friendID, std::string nickname, std::int32_t faceID,
                         std::string friendNickname, std::int32_t friendFaceID)
        : WebRequestWithData(EActionID::AddFriend) {
      Data.FriendID = friendID;
      Data.Nickname = std::move(nickname);
      Data.FaceID = faceID;
      Data.FriendNickname = std::move(friendNickname);
      Data.FriendFaceID = friendFaceID;
    }
  };
  struct WebResponse_AddFriendData : WebRecord<WebResponse_AddFriendData> {
    std::uint32_t FriendID = 0;
    std::string Nickname;
    std::int32_t FaceID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendID", r.FriendID).Field("Nickname", r.Nickname).Field("FaceID", r.FaceID);
    }
  };

  struct WebRequest_ApprovalFriendData : WebRequestData<WebRequest_ApprovalFriendData> {
    std::int32_t RecordID = 0;
    bool IsAgree = false;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("RecordID", r.RecordID).Field("IsAgree", r.IsAgree);
    }
  };
  class WebRequest_ApprovalFriend : public WebRequestWithData<WebRequest_ApprovalFriendData> {
   public:
    WebRequest_ApprovalFriend(std::int32_t recordID, bool isAgree) : WebRequestWithData(EActionID::ApprovalFriend) {
      Data.RecordID = recordID;
      Data.IsAgree = isAgree;
    }
  };
  struct WebResponse_ApprovalFriendData : WebRecord<WebResponse_ApprovalFriendData> {
    std::int32_t RecordID = 0;
    bool IsAgree = false;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("RecordID", r.RecordID).Field("IsAgree", r.IsAgree);
    }
  };

  struct WebRequest_GetApplyFriendsRecordsData : WebRequestData<WebRequest_GetApplyFriendsRecordsData> {
    bool IsApproval = false;  // false: still waiting for an answer; true: answered
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("IsApproval", r.IsApproval);
    }
  };
  class WebRequest_GetApplyFriendsRecords : public WebRequestWithData<WebRequest_GetApplyFriendsRecordsData> {
   public:
    explicit WebRequest_GetApplyFriendsRecords(bool isApproval)
        : WebRequestWithData(EActionID::GetApplyFriendsRecords) {
      Data.IsApproval = isApproval;
    }
  };
  struct WebResponse_GetApplyFriendsRecordsData : WebRecord<WebResponse_GetApplyFriendsRecordsData> {
    std::vector<WebApplyFriendsRecordBase> Records;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("Records", r.Records);
    }
  };

  struct WebRequest_GiveFriendPropData : WebRequestData<WebRequest_GiveFriendPropData> {
    std::uint32_t FriendID = 0;
    std::int32_t ItemType = 0;
    std::int64_t ItemCount = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendID", r.FriendID).Field("ItemType", r.ItemType).Field("ItemCount", r.ItemCount);
    }
  };
  class WebRequest_GiveFriendProp : public WebRequestWithData<WebRequest_GiveFriendPropData> {
   public:
    WebRequest_GiveFriendProp(std::uint32_t friendID, std::int32_t itemType, std::int64_t itemCount)
        : WebRequestWithData(EActionID::GiveFriendProp) {
      Data.FriendID = friendID;
      Data.ItemType = itemType;
      Data.ItemCount = itemCount;
    }
  };
  struct WebResponse_GiveFriendPropData : WebRecord<WebResponse_GiveFriendPropData> {
    std::uint32_t FriendID = 0;
    std::int32_t ItemType = 0;
    std::int64_t ItemCount = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendID", r.FriendID).Field("ItemType", r.ItemType).Field("ItemCount", r.ItemCount);
    }
  };

  struct WebRequest_SendWorldChatData : WebRequestData<WebRequest_SendWorldChatData> {
    std::string Content;
    std::int32_t SendType = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("Content", r.Content).Field("SendType", r.SendType);
    }
  };
  class WebRequest_SendWorldChat : public WebRequestWithData<WebRequest_SendWorldChatData> {
   public:
    WebRequest_SendWorldChat(std::string content, std::int32_t sendType)
        : WebRequestWithData(EActionID::SendWorldChat) {
      Data.Content = std::move(content);
      Data.SendType = sendType;
    }
  };
  struct WebResponse_SendWorldChatData : WebRecord<WebResponse_SendWorldChatData> {
    std::int32_t RecordID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("RecordID", r.RecordID);
    }
  };

  struct WebRequest_GetWorldChatRecordsData : WebRequestData<WebRequest_GetWorldChatRecordsData> {
    std::int32_t LastRecordID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("LastRecordID", r.LastRecordID);
    }
  };
  class WebRequest_GetWorldChatRecords : public WebRequestWithData<WebRequest_GetWorldChatRecordsData> {
   public:
    explicit WebRequest_GetWorldChatRecords(std::int32_t lastRecordID)
        : WebRequestWithData(EActionID::GetWorldChatRecords) {
      Data.LastRecordID = lastRecordID;
    }
  };
  struct WebResponse_GetWorldChatRecordsData : WebRecord<WebResponse_GetWorldChatRecordsData> {
    std::vector<WebWorldChatRecordBase> Records;
    std::int32_t LastRecordID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("Records", r.Records).Field("LastRecordID", r.LastRecordID);
    }
  };

  class WebRequest_GetWorldChatSettings : public IWebRequestBase {
   public:
    WebRequest_GetWorldChatSettings() : IWebRequestBase(EActionID::GetWorldChatSettings) {}
  };

  class WebRequest_GetSensitiveWords : public IWebRequestBase {
   public:
    WebRequest_GetSensitiveWords() : IWebRequestBase(EActionID::GetSensitiveWords) {}
  };
  struct WebResponse_GetSensitiveWordsData : WebRecord<WebResponse_GetSensitiveWordsData> {
    std::vector<SensitiveWordsBase> Records;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("Records", r.Records);
    }
  };

  // One friend-chat message: SendType 0 a text with its language tag, 1 a face.
  struct WebFriendChatRecordBase : WebRecord<WebFriendChatRecordBase> {
    std::int64_t RecordID = 0;
    std::int32_t SendType = 0;
    std::uint32_t Sender = 0;
    std::uint32_t Receiver = 0;
    std::string Content;
    std::int64_t AddTime = 0;  // server ms
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("RecordID", r.RecordID)
          .Field("SendType", r.SendType)
          .Field("Sender", r.Sender)
          .Field("Receiver", r.Receiver)
          .Field("Content", r.Content)
          .Field("AddTime", r.AddTime);
    }
  };

  // The newest record of one friend's chat.
  struct FriendChatRecordIDBase : WebRecord<FriendChatRecordIDBase> {
    std::uint32_t FriendID = 0;
    std::int64_t LastRecordID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendID", r.FriendID).Field("LastRecordID", r.LastRecordID);
    }
  };

  // The read marks of one friend's chat (record ids).
  struct FriendChatRecordIDSaveData : WebRecord<FriendChatRecordIDSaveData> {
    std::int64_t CheckRecordID = 0;   // ServerRecordID when the messages were last on screen
    std::int64_t DataRecordID = 0;    // the local cache is filled up to this one
    std::int64_t ServerRecordID = 0;  // the newest the server reported
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("CheckRecordID", r.CheckRecordID)
          .Field("DataRecordID", r.DataRecordID)
          .Field("ServerRecordID", r.ServerRecordID);
    }
  };

  struct WebRequest_SendChatData : WebRequestData<WebRequest_SendChatData> {
    std::string Content;
    std::int32_t SendType = 0;
    std::uint32_t FriendID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("Content", r.Content).Field("SendType", r.SendType).Field("FriendID", r.FriendID);
    }
  };
  class WebRequest_SendChat : public WebRequestWithData<WebRequest_SendChatData> {
   public:
    WebRequest_SendChat(std::string content, std::int32_t sendType, std::uint32_t friendID)
        : WebRequestWithData(EActionID::SendChat) {
      Data.Content = std::move(content);
      Data.SendType = sendType;
      Data.FriendID = friendID;
    }
  };
  struct WebResponse_SendChatData : WebRecord<WebResponse_SendChatData> {
    std::int64_t RecordID = 0;
    std::uint32_t FriendID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("RecordID", r.RecordID).Field("FriendID", r.FriendID);
    }
  };

  struct WebRequest_GetFriendChatRecordsData : WebRequestData<WebRequest_GetFriendChatRecordsData> {
    std::uint32_t FriendID = 0;
    std::int64_t LastRecordID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendID", r.FriendID).Field("LastRecordID", r.LastRecordID);
    }
  };
  class WebRequest_GetFriendChatRecords : public WebRequestWithData<WebRequest_GetFriendChatRecordsData> {
   public:
    WebRequest_GetFriendChatRecords(std::uint32_t friendID, std::int64_t lastRecordID)
        : WebRequestWithData(EActionID::GetFriendChatRecords) {
      Data.FriendID = friendID;
      Data.LastRecordID = lastRecordID;
    }
  };
  struct WebResponse_GetFriendChatRecordsData : WebRecord<WebResponse_GetFriendChatRecordsData> {
    std::vector<WebFriendChatRecordBase> Records;
    std::int64_t LastRecordID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("Records", r.Records).Field("LastRecordID", r.LastRecordID);
    }
  };

  // The friends whose last chat ids are asked for.
  struct WebRequest_GetFriendLastChatIDData : WebRequestData<WebRequest_GetFriendLastChatIDData> {
    std::vector<std::uint32_t> FriendIDs;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendIDs", r.FriendIDs);
    }
  };
  class WebRequest_GetFriendLastChatID : public WebRequestWithData<WebRequest_GetFriendLastChatIDData> {
   public:
    explicit WebRequest_GetFriendLastChatID(std::vector<std::uint32_t> friendIDs)
        : WebRequestWithData(EActionID::GetFriendLastChatID) {
      Data.FriendIDs = std::move(friendIDs);
    }
  };
  struct WebResponse_GetFriendLastChatIDData : WebRecord<WebResponse_GetFriendLastChatIDData> {
    std::vector<FriendChatRecordIDBase> Records;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("Records", r.Records);
    }
  };

  // --- constants ------------------------------------------------------------------------------

  static constexpr const char* SAVEKEY_WORLDCHAT_CHECK_RECORDID = "SAVEKEY_WORLDCHAT_CHECK_RECORDID_{0}";
  static constexpr const char* SAVEKEY_WORLDCHAT_RECORDS = "SAVEKEY_WORLDCHAT_RECORDS";
  static constexpr const char* SAVEKEY_WORLDCHAT_RECORDID = "SAVEKEY_WORLDCHAT_RECORDID";
  static constexpr const char* SAVEKEY_FRIENDCHAT_RECORD_IDS = "SAVEKEY_FRIENDCHAT_RECORD_IDS_{0}";
  static constexpr const char* SAVEKEY_FRIENDCHAT_RECORDS = "SAVEKEY_FRIENDCHAT_RECORDS_{0}_{1}";
  // Most world records kept in the cache, and most messages per friend.
  static constexpr std::size_t MAX_WORLDCHAT_RECORDS = 50;
  static constexpr std::size_t MAX_FRIENDCHAT_RECORDS = 50;
  // How far a poll is pushed ahead while its request is in flight.
  static constexpr double FRIENDLIST_HOLD_SECONDS = 1000.0;
  static constexpr double POLL_HOLD_UNIT_SECONDS = 1000.0;  // × 5 to 9
  // A poll is due again this many whole seconds after its reply (both ends included).
  static constexpr std::int32_t POLL_AGAIN_MIN = 15;
  static constexpr std::int32_t POLL_AGAIN_MAX = 44;

  // --- lifecycle ------------------------------------------------------------------------------

  // Off; loads the world-chat cache.
  void Initialize() override;
  // Off; drops the session's friends, requests and settings (the world cache, its ids, the
  // send callbacks and the sensitive words stay).
  void Clear() override;
  // The poll schedule, while started.
  void Update() override;
  // After the enter-game sync: clears, starts, fetches the sensitive words, loads the read
  // marks of the signed-in player and fetches the world-chat settings.
  virtual void Start();
  bool IsStarted() const { return mStartFlag; }

  // --- friends --------------------------------------------------------------------------------

  // Fetches the friend list; the callback (the latest one only) gets {true} on a reply with
  // error code 0, else {false}. Nothing while off.
  void GetMyFriends(GLOBAL::Callback callback);
  // The player's own id, or a friend of the last friend list.
  virtual bool IsMyFriend(std::uint32_t userID) const;
  std::string GetFriendNickName(std::uint32_t userID) const;
  void RemoveMyFriendsData(std::uint32_t userID);
  // The friend-list sort key: gold + VIP × 10^10, plus 10^11 when online; saturated at the
  // 64-bit limits (gold or VIP levels the server sends may be that large).
  static std::int64_t FriendOrder(const WebMyFriendBase& friendData);

  // --- friend requests ------------------------------------------------------------------------

  // One request cycle: the waiting requests, then the answered ones. Nothing while off.
  virtual void GetFriendApplyDatas();
  virtual bool IsFriendApplyRedPoint() const;
  void RemoveFriendApplyData(std::int32_t recordID);
  // The pending list changed: the friend window's request tab and the lobby's friend button.
  void SetFriendApplyNewRecordID(std::int32_t recordID);

  // --- world chat -----------------------------------------------------------------------------

  void LoadLocalWorldChatRecords();
  void SaveLocalWorldChatRecords();
  // The world-chat read mark of the signed-in player.
  void LoadFriendApplyCheckRecordID();
  // Drops the settings and fetches them (whether started or not).
  void GetWorldChatSettings();
  // One records poll at once. Nothing while off.
  void GetWorldChatRecords();
  void AddWorldChatRecords(std::vector<WebWorldChatRecordBase>& records);
  void AddWorldChatRecords(const WebWorldChatRecordBase& record);
  // Sends a world message (0 text, 1 face); the callback gets {true, record id} or {false}.
  // Nothing while off (the callback is never called).
  void SendWorldChat(const std::string& content, std::int32_t sendType, GLOBAL::Callback callback);
  virtual bool IsWorldChatCheckRedPoint() const { return mWorldChatCheckRecordID < mWorldChatLastRecordID; }
  // The world list was seen: stores the read mark for the signed-in player.
  void SetWorldChatCheck();
  void SetWorldChatNewRecordID(std::int32_t recordID);

  // Fetches the sensitive words (whether started or not).
  static void GetSensitiveWords();
  // Whether the text equals an exact word or holds a free one (case-sensitive); never for an
  // empty text, false while no list is held.
  virtual bool IsSensitiveWord(const std::string& content) const;

  // --- friend chat ----------------------------------------------------------------------------

  // One poll of the friends' last chat ids at once. Nothing while off.
  void GetFriendLastChatID();

  // The read marks of the signed-in player (loaded when none are held), and their saving
  // (only a map with an entry is written).
  void LoacLocalFriendChatRecordIDs();
  void SaveLocalFriendChatRecordIDs();
  // The three mark setters create the map and the friend's entry when missing. The server
  // id and the check setters refresh the lobby's chat and friend red points; the check
  // setter (the messages were on screen) also saves.
  void SetLocalFriendChatServerRecordID(std::uint32_t friendUserID, std::int64_t serverRecordID);
  void SetLocalFriendChatDataRecordID(std::uint32_t friendUserID, std::int64_t dataRecordID);
  void SetLocalFriendChatCheckRecordID(std::uint32_t friendUserID);
  // No entry for the friend: true; else DataRecordID < ServerRecordID.
  bool IsNeedGetFriendChatServerRecords(std::uint32_t friendUserID) const;
  std::int64_t GetLocalFriendChatDataRecordID(std::uint32_t friendUserID) const;
  // No map, an empty map or no entry: true; else CheckRecordID < ServerRecordID.
  bool IsFriendChatNewRedPoint(std::uint32_t friendUserID) const;
  // No friend list: false; no marks: true; else whether some friend has a new message.
  virtual bool IsFriendSheetRedPoint() const;

  // A friend's message cache: loaded from the device on first use, saved after each batch.
  void LoadLocalFriendChatRecords(std::uint32_t friendUserID);
  void SaveLocalFriendChatRecords(std::uint32_t friendUserID);
  // The friend's cache, oldest first; null when not held or empty.
  const std::vector<WebFriendChatRecordBase>* GetCacheFriendChatRecords(std::uint32_t friendUserID) const;
  // A message enters only when the friend and the player are each its sender or receiver.
  void AddCacheFriendChatRecord(std::uint32_t friendUserID, const WebFriendChatRecordBase& record);
  void AddCacheFriendChatRecord(std::uint32_t friendUserID, std::vector<WebFriendChatRecordBase>& records);

  // Brings the friend's cache up to the server: {true} at once when nothing is needed, else
  // after the fetch ({false} when it failed). Each reply lands on the friend of its own
  // request; only the latest call's callback is answered.
  void GetFriendChatRecords(std::uint32_t friendUserID, GLOBAL::Callback callback);
  // Sends a message; the callback is answered once, by the fetch that follows a success, or
  // {false}.
  void SendFriendChat(const std::string& content, std::int32_t sendType, std::uint32_t friendUserID,
                      GLOBAL::Callback callback);

  // --- state ----------------------------------------------------------------------------------

  bool mStartFlag = false;
  GLOBAL::Callback mGetMyFriendsCallback;
  // The friend list of the last comparison (to find friends new to it); null before.
  std::optional<std::vector<WebMyFriendBase>> mFriendDataList;
  // The last friend-list reply, sorted; null until one came (or when it had no record).
  std::shared_ptr<WebResponse_GetMyFriendsData> mWebResponse_GetMyFriendsData;
  double mFriendListNextGetTime = 0;
  std::int32_t mWorldChatCheckRecordID = 0;
  // The waiting requests and the answered ones; null when there are none.
  std::optional<std::vector<WebApplyFriendsRecordBase>> mFriendApplyDatas;
  std::optional<std::vector<WebApplyFriendsRecordBase>> mFriendCheckDatas;
  double mFriendApplyDatasNextGetTime = 0;
  // The world-chat settings of the server; null until fetched, while fetching and after Clear.
  std::shared_ptr<WebResponse_GetWorldChatSettingsData> mWebResponse_GetWorldChatSettingsData;
  // The world cache, oldest first; null when the stored text read as null.
  std::optional<std::vector<WebWorldChatRecordBase>> mWorldChatRecords;
  std::int32_t mWorldChatLastRecordID = 0;
  double mGetWorldChatRecordsNextGetTime = 0;
  GLOBAL::Callback mSendWorldChatCallback;
  // The read marks by friend user id; null when the stored text read as null.
  std::optional<std::map<std::uint32_t, FriendChatRecordIDSaveData>> mFriendChatRecordIDs;
  // The message caches loaded so far, by friend; an entry may be null (stored as null).
  std::map<std::uint32_t, std::optional<std::vector<WebFriendChatRecordBase>>> mFriendChatRecords;
  GLOBAL::Callback mGetFriendChatRecordsCallback;
  std::uint32_t GetFriendChatRecords_FriendUserID = 0;
  GLOBAL::Callback mSendFriendChatCallback;
  double mGetFriendLastChatIDNextGetTime = 0;
  // One for the whole program; kept across Clear.
  static std::shared_ptr<WebResponse_GetSensitiveWordsData> mWebResponse_GetSensitiveWordsData;

  // Whole random numbers in [min, max) for the poll times; engine::Random by default.
  std::function<std::int32_t(std::int32_t, std::int32_t)> mRandomRange;

 private:
  // Kept between polls, so that a poll's requests and replies reuse their room.
  std::optional<WebRequest_GetMyFriends> mMyFriendsRequest;
  std::optional<WebRequest_GetApplyFriendsRecords> mApplyRequest;
  std::optional<WebRequest_GetApplyFriendsRecords> mCheckRequest;
  WebResponse_GetApplyFriendsRecordsData mApplyReply;
  std::optional<WebRequest_GetWorldChatRecords> mWorldChatRequest;
  WebResponse_GetWorldChatRecordsData mWorldChatReply;

  void SendGetMyFriends();
  double Now() const;
  double NextPollTime() const;  // now + 15 to 44 s
  double HoldPollTime() const;  // now + (5 to 9) × 1000 s
  std::int32_t RandomRange(std::int32_t minInclusive, std::int32_t maxExclusive) const;

  void GetMyFriendsCallback(const GLOBAL::Params& params);
  void GetFriendApplyDatasCallback(const GLOBAL::Params& params);
  void GetFriendCheckDatasCallback(const GLOBAL::Params& params);
  void GetWorldChatSettingsCallback(const GLOBAL::Params& params);
  void GetWorldChatRecordsCallback(const GLOBAL::Params& params);
  void SendWorldChatCallback(const GLOBAL::Params& params);
  void GetFriendLastChatIDCallback(const GLOBAL::Params& params);
  void GetFriendChatRecordsCallback(std::uint32_t friendUserID, std::uint64_t call, const GLOBAL::Params& params);
  void SendFriendChatCallback(const GLOBAL::Params& params);
  FriendChatRecordIDSaveData& MarksOf(std::uint32_t friendUserID);
  const FriendChatRecordIDSaveData* FindMarks(std::uint32_t friendUserID) const;

  // Counts GetFriendChatRecords calls, so only the latest one's reply answers the callback.
  std::uint64_t mGetFriendChatRecordsCall = 0;
  static void GetSensitiveWordsCallback(const GLOBAL::Params& params);
};
