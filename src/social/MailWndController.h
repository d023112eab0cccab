#pragma once
// The mail window's controller (the system mail list, its detail, collecting and deleting),
// and the composing of the titles and contents the mail lists and detail panels show.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "net/web/RewardItemBase.h"
#include "net/web/WebMailActions.h"
#include "social/MailWnd.h"
#include "social/MailWndUpdateMsg.h"

// What a mail is about (the ShowType of a mail record).
enum class EMailShowType : int {
  MonthCardDayReward = 1,
  RoleLevelUpReward = 2,
  SignIn7DayReward = 3,
  SignInMonthReward = 4,
  FriendGift = 5,
  ClassicCannonLevelUpReward = 6,
  PlatformSend = 7,
  GroundScoreRankReward = 8,
  RoughPotOpenReward = 9,
  ChargeAccumulativeReward = 10,
  DailyGiftReward = 11,
  MatchRankReward = 12,
  LuckyTreasureReward = 13,
  LuckyTreasurePass = 14,
};

class MailWndController : public ZR_Singleton<MailWndController>, public IMessageHandler {
 public:
  static constexpr int SHEET_SYSTEMMAIL = 1;  // the system-mail list
  static constexpr int SHEET_FRIENDMAIL = 2;
  // Kinds of content MailContent gives.
  static constexpr int CONTENT_TYPE_TEXT = 1;
  static constexpr int CONTENT_TYPE_SERVER_LINES = 2;  // lines separated by "|"
  static constexpr float WAITING_SECONDS = 100;
  // Item type of a cannon reward; its count is the cannon type.
  static constexpr std::int32_t ITEM_TYPE_CANNON = 200000;
  // A month-card mail with more items than this marks its last one as a gift.
  static constexpr std::size_t PRESENTED_AFTER = 6;
  // Message boxes.
  static constexpr int TEXT_NOTHING_TO_DELETE = 906;
  static constexpr int TEXT_DELETED_ALL = 907;
  static constexpr int TEXT_DELETED_ONE = 908;
  static constexpr int TEXT_CLEAR_RECORDS_ASK = 902;
  static constexpr int TEXT_FRIEND_DELETED_ONE = 903;
  static constexpr int TEXT_FRIEND_DELETE_ALL_ASK = 904;
  static constexpr int TEXT_FRIEND_DELETED_ALL = 905;
  // Rows of the give/receive log.
  static constexpr std::size_t RECORD_ROWS = FriendMailListPanelUpdateMsg::RECORD_ROWS;

  // Registers for the window's commands.
  MailWndController();

  // Opens the mail window on a sheet (a SheetType value); the callback, when given, runs with
  // an empty list on close in place of the close sound.
  virtual void ShowWnd(int sheetType, GLOBAL::Callback callback);
  virtual void HideWnd();
  // Sets the mail window's sheet red points while it is shown.
  virtual void RefreshRedPoint();
  void HandleMessage(Message* msg) override;

  // The title to show, from the string table and the mail's show type, its show parameter
  // (narrowed to 32 bits by the caller) and the server title. Server texts only ever fill a
  // placeholder of a table text; they are never read as a format themselves.
  static std::string MailTitle(int showType, int showParam, const std::string& title);
  // The content to show; contentType is set to CONTENT_TYPE_TEXT or CONTENT_TYPE_SERVER_LINES.
  static std::string MailContent(int showType, int showParam, const std::string& title, const std::string& content,
                                 int& contentType);

  // The rewards of a reward reply's EmailItems that count: no null entries, item types above
  // 0 and counts above 0, in reply order.
  static std::vector<RewardItemBase> KeptRewards(const WebResponse_GetEmailRewardData& reply);
  // The kept rewards merged by item type for showing: counts added (held at the 64-bit limit),
  // bound when any part is.
  static std::vector<RewardItemBase> MergeRewards(const std::vector<RewardItemBase>& rewards);

  GLOBAL::Callback mCallback;
  MailWnd* mWindow = nullptr;
  MailWndUpdateMsg mMsg;
  SheetType mSheetType = SheetType::SystemMailList;
  FriendSheetType mFriendSheetType = FriendSheetType::MailList;

 protected:
  // The inner tabs, then the friend mail list (position reset) and the log; only while the
  // friend sheet is in front.
  virtual void RefreshFriendSheet();
  // Each acts only while its inner tab is the current one.
  virtual void RefreshFriendMailList(bool resetPosition);
  virtual void RefreshFriendRecord();

 private:
  void Push();
  void OnClose();
  void OnSheet(SheetType sheet);
  void DrawSheet();
  // Reloads the system list and redraws it while on the system sheet.
  void ReloadSystemList();
  // Reloads the system list, then redraws it and the friend-mail list.
  void ReloadAfterChange();
  void RefreshSystemMailList();
  void OpenSystemMail(const std::string& id);
  void ShowSystemMailDetail(const WebMailDetail& mail);
  void GetReward(std::vector<std::int64_t> ids);
  void GetRewardCallback(const GLOBAL::Params& params);
  void GetAllSystemRewards();
  void DeleteSystemMails(std::vector<std::int64_t> ids, int doneText);
  void DeleteAllSystemMails();

  void OnFriendSheet(int sheet);
  void OpenFriendMail(const std::string& id);
  void ShowFriendMailDetail(const WebMailDetail& mail);
  // Collects the gifts of the mails; single: the one shown in the detail.
  void GetFriendReward(std::vector<std::int64_t> ids, bool single);
  void GetFriendRewardCallback(const GLOBAL::Params& params, bool single);
  // Books a friend reward reply: the log, the player's items and the rewards popup.
  void BookFriendRewards(const WebResponse_GetEmailRewardData& reply);
  // Reloads the friend list; then, after a single collect, the system list and the friend
  // list are redrawn, else the friend list alone.
  void ReloadFriendList(bool afterSingleCollect, bool resetPosition);
  void GetAllFriendRewards();
  void DeleteFriendMails(std::vector<std::int64_t> ids, int doneText, bool hideDetail);
  void DeleteAllFriendMails();
  void ClearRecords();
};
