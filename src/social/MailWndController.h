#pragma once
// The mail window's controller, and the composing of the titles and contents the mail lists
// and detail panels show.

#include <cstdint>
#include <string>

#include "core/GLOBAL.h"
#include "core/ZR_Singleton.h"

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

class MailWndController : public ZR_Singleton<MailWndController> {
 public:
  static constexpr int SHEET_SYSTEMMAIL = 1;  // the system-mail list

  // Opens the mail window on a sheet.
  virtual void ShowWnd(int sheetType, GLOBAL::Callback callback) {
    (void)sheetType;
    (void)callback;
  }
  // Kinds of content MailContent gives.
  static constexpr int CONTENT_TYPE_TEXT = 1;
  static constexpr int CONTENT_TYPE_SERVER_LINES = 2;  // lines separated by "|"

  // Sets the mail window's sheet red points while it is shown.
  virtual void RefreshRedPoint() {}

  // The title to show, from the string table and the mail's show type, its show parameter
  // (narrowed to 32 bits by the caller) and the server title. Server texts only ever fill a
  // placeholder of a table text; they are never read as a format themselves.
  static std::string MailTitle(int showType, int showParam, const std::string& title);
  // The content to show; contentType is set to CONTENT_TYPE_TEXT or CONTENT_TYPE_SERVER_LINES.
  static std::string MailContent(int showType, int showParam, const std::string& title, const std::string& content,
                                 int& contentType);
};
